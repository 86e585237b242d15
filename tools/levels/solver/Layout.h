#pragma once

#include "game/fold/FoldRules.h"

#include <array>
#include <filesystem>

/// A level as it starts: which cells of a small grid hold bread, and which an ingredient.
class Layout {
public:
    static constexpr int Side = 4;
    enum class Cell : uint8_t { Empty, Bread, Ingredient };

    /// Reads rows of 'B' (bread), 'o' (ingredient) and '.', the top one first, parted by '/'.
    static Layout FromRows(std::string_view rows);
    static Layout ReadPng(const std::filesystem::path& file);

    /// Writes one pixel a cell, cropped to the occupied ones.
    void WritePng(const std::filesystem::path& file) const;

    Cell& at(Vector2Int cell) { return _cells.at(cell.x * Side + cell.y); }
    Cell at(Vector2Int cell) const { return _cells.at(cell.x * Side + cell.y); }

    /// The stacks in the order in which the game makes them, with the ingredients 1 to `ingredientCount` in turn.
    std::vector<Plyfold::FoldRules::PlacedStack> Stacks(int ingredientCount = 1) const;

    /// The layout turned and mirrored in all eight ways, itself first.
    std::vector<Layout> Orientations() const;

    /// Equal for layouts that are alike under shifting, turning and mirroring.
    uint32_t Shape() const;

private:
    std::array<Cell, Side * Side> _cells{};
};
