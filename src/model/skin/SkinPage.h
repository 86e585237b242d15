#pragma once

#include <string>
#include <vector>

class Fields;

/// The skins of one page, in the order shown.
struct SkinsOnPage {
    std::vector<std::string> SkinIds;

    void Bind(Fields& fields);
};

/// One page of the skin screen.
struct SkinPage {
    /// The text key of its title.
    std::string LocalizedName;
    /// The type of its skins.
    std::string Type;
    SkinsOnPage Skins;

    void Bind(Fields& fields);
};

using SkinPageList = std::vector<SkinPage>;
