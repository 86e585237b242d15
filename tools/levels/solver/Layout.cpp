/*
 * Converts a small board between text rows, pictures, lists of stacks and a comparable number.
 * Reading fills the fixed grid cell by cell, while the ways out go through `Stacks`, whose order
 * follows the cell index, column by column. `WritePng` and `Shape` also crop that list, so a
 * board's place on the grid is lost there. `Shape` builds on `Orientations` and takes the smallest
 * code among them.
 */
#include "levels/solver/Layout.h"

#include "model/fold/IngredientIds.h"
#include "platform/core/Error.h"
#include "platform/mesh/Picture.h"

namespace {

// These must stay the BreadColor and IngredientColor of "Plyfold Config".
constexpr Color32 BreadPixel{0xFF, 0xC2, 0x33, 0xFF};
constexpr Color32 IngredientPixel{0x1E, 0x9E, 0x68, 0xFF};
// Used for writing alone: on reading, a pixel of any colour but the two above leaves its cell
// empty.
constexpr Color32 EmptyPixel{0xFF, 0xFF, 0xFF, 0xFF};

using Stacks = std::vector<Plyfold::FoldRules::PlacedStack>;

bool HoldsBread(const Plyfold::FoldRules::PlacedStack& stack) {
    return stack.ids.front() == Plyfold::IngredientIds::Bread;
}

/// Moves the stacks against the axes, and returns the size of the grid that then holds them.
Vector2Int Crop(Stacks& stacks) {
    // The bounds start inside out, so the first stack sets both. At least one stack is needed for
    // a meaningful size.
    Vector2Int min(Layout::Side), max(-Layout::Side);
    for (const auto& stack : stacks) {
        min = glm::min(min, stack.cell);
        max = glm::max(max, stack.cell);
    }
    for (auto& stack : stacks)
        stack.cell -= min;
    return max - min + 1;
}

uint32_t Encode(Stacks stacks) {
    Crop(stacks);
    uint32_t code = 0;
    // Two bits a cell, 1 for bread and 2 for an ingredient. The last cell, index 15, is shifted by
    // 30, so a Side of 4 just fills the 32 bits. Bread at (0, 0) beside an ingredient at (1, 0)
    // gives 1 + (2 << 8) = 513.
    for (const auto& stack : stacks)
        code |= (HoldsBread(stack) ? 1u : 2u) << 2 * (stack.cell.x * Layout::Side + stack.cell.y);
    return code;
}

} // namespace

size_t Layout::IndexOf(Vector2Int cell) {
    Require(Contains(cell), "The cell ({}, {}) is off the {} x {} board.", cell.x, cell.y, Side, Side);
    return static_cast<size_t>(cell.x * Side + cell.y);
}

Layout Layout::FromRows(std::string_view rows) {
    Layout layout;
    // The top row has the highest y: "B./.o" puts bread at (0, 3) and an ingredient at (1, 2).
    Vector2Int cell(0, Side - 1);
    for (const char mark : rows) {
        if (mark == '/') {
            cell = {0, cell.y - 1};
            continue;
        }
        Require(Contains(cell), "The rows \"{}\" make a board larger than {} x {}.", rows, Side, Side);
        layout.at(cell) = mark == 'B' ? Cell::Bread : mark == 'o' ? Cell::Ingredient : Cell::Empty;
        ++cell.x;
    }
    return layout;
}

Layout Layout::ReadPng(const std::filesystem::path& file) {
    const Picture picture = Picture::ReadPng(file);
    Require(picture.width <= Side && picture.height <= Side,
            "{}: a board of {} x {} cells, larger than the {} x {} that the level tools take.", file.string(),
            picture.width, picture.height, Side, Side);
    Layout layout;
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y)
            if (const Color32 pixel = picture.at(x, y); pixel == BreadPixel || pixel == IngredientPixel)
                layout.at({x, y}) = pixel == BreadPixel ? Cell::Bread : Cell::Ingredient;
    return layout;
}

void Layout::WritePng(const std::filesystem::path& file) const {
    auto stacks = Stacks();
    const Vector2Int size = Crop(stacks);
    Picture picture(size.x, size.y, EmptyPixel);
    for (const auto& stack : stacks)
        picture.at(stack.cell.x, stack.cell.y) = HoldsBread(stack) ? BreadPixel : IngredientPixel;
    picture.WritePng(file);
}

Stacks Layout::Stacks(int ingredientCount) const {
    ::Stacks stacks;
    int ingredients = 0;
    for (int x = 0; x < Side; ++x) {
        for (int y = 0; y < Side; ++y) {
            // The ingredients are numbered across the whole board: with three kinds, the fourth
            // one found is 1 again. The count must not be zero, as it divides.
            if (at({x, y}) == Cell::Bread)
                stacks.push_back({{x, y}, {Plyfold::IngredientIds::Bread}});
            else if (at({x, y}) == Cell::Ingredient)
                stacks.push_back({{x, y}, {1 + ingredients++ % ingredientCount}});
        }
    }
    return stacks;
}

std::vector<Layout> Layout::Orientations() const {
    // Mirroring along the diagonal and along an axis, in turn, passes through all the symmetries of a square.
    std::vector<Layout> all{*this};
    for (int step = 1; step < 8; ++step) {
        Layout mirrored;
        // Odd steps flip x and even ones swap x and y. The corner (0, 0) goes to (3, 0), (0, 3),
        // (3, 3) and back the same way; an eighth step would give the first layout again.
        for (int x = 0; x < Side; ++x)
            for (int y = 0; y < Side; ++y)
                mirrored.at(step % 2 ? Vector2Int(Side - 1 - x, y) : Vector2Int(y, x)) = all.back().at({x, y});
        all.push_back(mirrored);
    }
    return all;
}

uint32_t Layout::Shape() const {
    uint32_t smallest = UINT32_MAX;
    for (const Layout& layout : Orientations())
        smallest = std::min(smallest, Encode(layout.Stacks()));
    return smallest;
}
