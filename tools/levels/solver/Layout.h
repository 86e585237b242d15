#pragma once

#include "game/fold/FoldRules.h"

#include <array>
#include <filesystem>

/// A level as it starts: which cells of a small grid hold bread, and which an ingredient. The game takes a picture of
/// any size; these tools take the boards that fit the grid, which are all that the campaign makes.
class Layout {
public:
    static constexpr int Side = 4;
    enum class Cell : uint8_t { Empty, Bread, Ingredient };

    /// Reads rows of 'B' (bread), 'o' (ingredient) and '.', the top one first, parted by '/'. Throws for more rows,
    /// or longer ones, than the grid has.
    static Layout FromRows(std::string_view rows);
    /// Throws, naming the file, for a picture that cannot be read or is larger than the grid.
    static Layout ReadPng(const std::filesystem::path& file);

    /// Writes one pixel a cell, cropped to the occupied ones.
    void WritePng(const std::filesystem::path& file) const;

    static bool Contains(Vector2Int cell) { return cell.x >= 0 && cell.x < Side && cell.y >= 0 && cell.y < Side; }
    /// Throws for a cell off the grid.
    Cell& at(Vector2Int cell) { return _cells[IndexOf(cell)]; }
    Cell at(Vector2Int cell) const { return _cells[IndexOf(cell)]; }

    /// The stacks in the order in which the game makes them, with the ingredients 1 to `ingredientCount` in turn.
    std::vector<Plyfold::FoldRules::PlacedStack> Stacks(int ingredientCount = 1) const;

    /// The layout turned and mirrored in all eight ways, itself first.
    std::vector<Layout> Orientations() const;

    /// Equal for layouts that are alike under shifting, turning and mirroring.
    uint32_t Shape() const;

private:
    static size_t IndexOf(Vector2Int cell);

    std::array<Cell, Side * Side> _cells{};
};
