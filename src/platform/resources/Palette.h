#pragma once

#include "platform/math/Color.h"

/// The named colours of assets/palette.json. Authored data writes one as "$Name".
class Palette {
public:
    static std::optional<Color> Find(std::string_view name);
    /// It is an error when there is none of that name.
    static Color Get(std::string_view name);
};
