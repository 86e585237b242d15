/*
 * Turns one recipe file into the meshes, pictures and materials of all its variants, held in
 * memory until `Write` puts them on disk. `Bake` picks the path by extension: a texture is
 * painted, anything else is built as a model, with bites and an icon where the recipe orders them.
 * Once a variant is baked, the recipe is checked for words that nothing asked for. `ReadVariants`,
 * `PaintTexture`, `BiteInto`, `Pose` and `IconView` also serve the contact sheet, so both show the
 * same thing.
 */
#include "Baker.h"

#include "Bites.h"
#include "Painter.h"
#include "Portrait.h"
#include "platform/core/Error.h"
#include "platform/math/Quaternion.h"
#include "platform/mesh/MeshFile.h"

#include <glm/gtx/transform.hpp>

#include <fstream>

namespace models {

namespace {

namespace fs = std::filesystem;

constexpr float EdibleThickness = 0.2f;
constexpr int IconPixels = 256;

void BakeEdible(const Model& model, const Step& edible, const std::string& name, Batch& batch) {
    const std::array<Mesh, 2> bitten = BiteInto(model, edible);
    batch.meshes["models/" + name + "Bite1.mesh"] = bitten[0];
    batch.meshes["models/" + name + "Bite2.mesh"] = bitten[1];
    batch.texts["materials/" + name + "Cut.json"] =
        fmt::format(R"({{"color": "{}", "texture": "Textures/Crumb"}})", edible.Word("inside"));
}

void BakeModel(const Recipe& recipe, const std::string& name, Batch& batch) {
    const Model model = Model::Build(recipe);
    const Step *edible = recipe.FindOrder("edible"), *icon = recipe.FindOrder("icon");
    batch.meshes["models/" + name + ".mesh"] = model.mesh;
    if (model.texture)
        batch.pictures["textures/" + name + ".png"] = *model.texture;
    if (edible)
        BakeEdible(model, *edible, name, batch);
    // An edible model gets an icon without ordering one. The order can give the icon another name
    // than the model's.
    if (edible || icon)
        batch.pictures["icons/" + (icon && icon->Has("name") ? icon->Word("name") : name) + ".png"] =
            DrawPortrait(model.mesh, model.texture ? &*model.texture : nullptr, Pose(recipe, IconView(recipe)),
                         icon ? icon->Count("pixels", 16, IconPixels) : IconPixels);
}

} // namespace

Batch Batch::Bake(const fs::path& assets, const fs::path& file) {
    // The folders below the root stay in the name: textures/wood/Oak.texture becomes "wood/Oak",
    // and its variant "Dark" is "wood/OakDark".
    const std::string name = file.lexically_relative(RecipeRoot(assets, file)).replace_extension();
    Batch batch;
    for (const auto& [variant, recipe] : ReadVariants(assets, file)) {
        if (file.extension() == ".texture")
            batch.pictures["textures/" + name + variant + ".png"] = PaintTexture(recipe);
        else
            BakeModel(recipe, name + variant, batch);
        // This has to follow the baking, since baking is what asks for the words. The variant
        // orders are left out because `ReadVariants` has checked them.
        recipe.body.RequireAllAsked();
        for (const Step& order : recipe.orders)
            if (order.verb != "variant")
                order.RequireAllAsked();
        batch.sources.insert(recipe.files.begin(), recipe.files.end());
    }
    return batch;
}

void Batch::Write(const fs::path& folder) const {
    const auto prepared = [&](const std::string& name) {
        fs::create_directories((folder / name).parent_path());
        return folder / name;
    };
    for (const auto& [name, mesh] : meshes)
        WriteMeshFile(mesh, prepared(name));
    for (const auto& [name, picture] : pictures)
        picture.WritePng(prepared(name));
    // `std::endl` flushes, so that a failed write shows in the stream's state before it is tested.
    for (const auto& [name, text] : texts)
        Require((std::ofstream(prepared(name)) << text << std::endl).good(), "{}: cannot be written", name);
}

fs::path RecipeRoot(const fs::path& assets, const fs::path& file) {
    return assets / (file.extension() == ".texture" ? "textures" : "models");
}

std::map<std::string, Recipe> ReadVariants(const fs::path& assets, const fs::path& file) {
    std::map<std::string, Recipe> recipes{{"", Recipe::Read(RecipeRoot(assets, file), file)}};
    // Adding variants to the map during this loop is sound, because inserting into a `std::map`
    // leaves references to its other elements valid.
    for (const Step& order : recipes[""].orders) {
        if (order.verb == "variant") {
            const std::string name = order.Word("");
            // The unvaried recipe already holds the empty name, so a variant can take neither that
            // nor the name of an earlier one.
            order.Require(recipes.emplace(name, Recipe::Read(RecipeRoot(assets, file), file, order)).second,
                          "has a name that is taken");
            order.RequireAllAsked();
        }
    }
    return recipes;
}

Picture PaintTexture(const Recipe& recipe) {
    const Step* pixels = recipe.FindOrder("pixels");
    return Paint(recipe.body, pixels ? Easel{pixels->Count("", 1)} : Easel{});
}

std::array<Mesh, 2> BiteInto(const Model& model, const Step& edible) {
    edible.Require(model.texture.has_value(), "needs a paint block beside it");
    // The laid-open face has one uv and one colour throughout. `Bitten` also knows that face by
    // this pair when it drops loose crumbs.
    return Bitten(model.mesh, {.uv = Model::PlainUv, .color = Color32::From(edible.Colour("inside"))});
}

Matrix4 Pose(const Recipe& recipe, Vector2 view) {
    // The scale stands on the right and so applies first, flattening the model along its own z
    // before it turns. The usual view (-14, 56) gives 34 degrees about x and -14 about z.
    if (recipe.FindOrder("edible"))
        return glm::mat4_cast(Euler(90 - view.y, 0, view.x)) * glm::scale(Vector3(1, 1, EdibleThickness));
    return glm::mat4_cast(Euler(-view.y, 0, 0) * Euler(0, view.x, 0));
}

Vector2 IconView(const Recipe& recipe) {
    // These are turn and tilt in degrees; z is there for `Vector` and plays no part in the view.
    const Vector3 usual = recipe.FindOrder("edible") ? Vector3(-14, 56, 0) : Vector3(30, 25, 0);
    const Step* icon = recipe.FindOrder("icon");
    return icon ? icon->Vector("view", usual) : usual;
}

} // namespace models
