#pragma once

namespace Plyfold {

/// The types of skin in this game.
struct SkinType {
    static constexpr const char* Ingredients = "Ingredients";
};

} // namespace Plyfold
