/*
 * Draws all the variants of the given recipes into square cells of one size, then lays the cells
 * out in a single picture. A texture gives one cell; a model gives one, or four with all views,
 * and two more if it is edible. The recipes are read and posed by the same functions as in baking,
 * but nothing is written to disk.
 */
#include "ContactSheet.h"

#include "Baker.h"
#include "Portrait.h"
#include "platform/math/Scalar.h"

#include <fmt/format.h>

namespace models {

namespace {

constexpr Color32 SheetColor{0xCF, 0xE8, 0xE2, 0xFF};

/// Shows the texture one and a half times, so that a seam would be seen.
Picture TextureCell(const Picture& texture, int pixels) {
    Picture cell(pixels, pixels);
    // With 256 pixels the texture starts again at about x = 171, which puts the seam inside the
    // cell.
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x)
            cell.at(x, y) = Color32::From(texture.Sample(Vector2(x, y) * 1.5f / Vector2(pixels)));
    return cell;
}

void AddModelCells(const std::string& name, const Recipe& recipe, const SheetOptions& options,
                   std::vector<Picture>& cells) {
    const Model model = Model::Build(recipe);
    const Vector3 size = model.mesh.bounds.size();
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f}\n", name, model.mesh.triangleCount(), size.x, size.y,
               size.z);
    const auto add = [&](const Mesh& mesh, Vector2 view) {
        cells.push_back(
            DrawPortrait(mesh, model.texture ? &*model.texture : nullptr, Pose(recipe, view), options.cellPixels));
    };
    // A view from the options replaces the icon's for the first cell, and the view from behind
    // follows it; the others are fixed.
    const Vector2 view = options.view.value_or(IconView(recipe));
    add(model.mesh, view);
    if (!options.allViews)
        return;
    const Step* edible = recipe.FindOrder("edible");
    // An edible model is shown from below instead of from behind, as it lies flat.
    for (const Vector2 other : {edible ? Vector2(0, -70) : view + Vector2(180, 0), Vector2(0, 8), Vector2(0, 90)})
        add(model.mesh, other);
    if (edible)
        for (const Mesh& bitten : BiteInto(model, *edible))
            add(bitten, {135, 50});
}

} // namespace

Picture DrawContactSheet(const std::filesystem::path& assets, const std::vector<std::filesystem::path>& files,
                         const SheetOptions& options) {
    const int side = options.cellPixels;
    std::vector<Picture> cells;
    for (const std::filesystem::path& file : files) {
        for (const auto& [variant, recipe] : ReadVariants(assets, file)) {
            if (file.extension() == ".texture")
                cells.push_back(TextureCell(PaintTexture(recipe), side));
            else
                AddModelCells(file.stem().string() + variant, recipe, options, cells);
        }
    }

    // Rows are rounded up: 7 cells in 6 columns need (7 + 5) / 6 = 2. At least one cell is
    // expected, since the columns divide.
    const int count = cells.size(), columns = std::min(options.columns, count), rows = (count + columns - 1) / columns;
    Picture sheet(columns * side, rows * side, SheetColor);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const Color color = cells[i].at(x, y).ToColor();
                // The first cells go into the row with the highest y: of two rows, cell 0 starts
                // at y = side and cell 6 at y = 0. The cell's alpha mixes it with the sheet's
                // colour, so a clear background shows the sheet.
                sheet.at(i % columns * side + x, (rows - 1 - i / columns) * side + y) =
                    Color32::From(Lerp(SheetColor.ToColor(), Color{color.r, color.g, color.b}, color.a));
            }
        }
    }
    return sheet;
}

} // namespace models
