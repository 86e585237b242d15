#pragma once

#include "model/Feature.h"

#include <string_view>

/// Finds which privacy rules apply, keeps the player's choices, and holds the outside services back until a player who
/// must be asked has answered.
class GdprFeature final : public Feature {
public:
    /// While this saved value is 1, both sets of rules apply whatever the region.
    static constexpr std::string_view ForceGdprPopupKey = "Cheats.Gdpr.ForceGdprPopup";

    explicit GdprFeature(Contexts& contexts);
};
