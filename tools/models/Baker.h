#pragma once

#include "Model.h"

namespace models {

/// Everything that one recipe makes, by file name below the folder of baked assets.
struct Batch {
    std::map<std::string, Mesh> meshes;
    std::map<std::string, Picture> pictures;
    std::map<std::string, std::string> texts;
    /// The recipes that were read.
    std::set<std::filesystem::path> sources;

    /// Bakes a recipe that lies below `assets`/models or `assets`/textures.
    static Batch Bake(const std::filesystem::path& assets, const std::filesystem::path& file);

    void Write(const std::filesystem::path& folder) const;
};

/// The folder that the names of `file` and of the recipes it uses start from.
std::filesystem::path RecipeRoot(const std::filesystem::path& assets, const std::filesystem::path& file);

/// The recipe as it is written, under the empty name, and each of its variants under its own.
std::map<std::string, Recipe> ReadVariants(const std::filesystem::path& assets, const std::filesystem::path& file);

/// The picture that a texture's recipe makes.
Picture PaintTexture(const Recipe& recipe);

/// An edible model after one bite and after two.
std::array<Mesh, 2> BiteInto(const Model& model, const Step& edible);

/// The model turned about y and then about x by `view`. An edible one is as flat as on the board, and turns about z.
Matrix4 Pose(const Recipe& recipe, Vector2 view);

/// The view of the model's icon.
Vector2 IconView(const Recipe& recipe);

} // namespace models
