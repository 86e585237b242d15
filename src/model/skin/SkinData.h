#pragma once

#include "model/skin/SkinUnlockType.h"
#include "platform/resources/Resources.h"

#include <cstdint>
#include <string>

class Fields;
struct Sprite;

/// One skin of the catalogue.
struct SkinData {
    virtual ~SkinData() = default;

    /// The type of skin, by which selections, costs and pages are kept.
    virtual std::string Type() const = 0;

    std::string Id;
    /// The text key of its name.
    std::string LocalizedName;
    /// Its place in the unlock order, and the amount that some unlock types ask for. Start-up may overwrite it.
    int32_t UnlockOrder = 0;
    bool UnlockedByDefault = false;
    SkinUnlockType UnlockType = SkinUnlockType::Money;
    Resource<Sprite> Icon;
    /// When given, the progress view shows this in place of `Icon`.
    Resource<Sprite> ProgressIconOverride;

    void Bind(Fields& fields);
};
