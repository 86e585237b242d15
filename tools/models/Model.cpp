/*
 * Builds a model by walking the tree of steps. `BuildStep` makes a shape in its own space, colours
 * it with the `Finish` handed down, lets the steps under it change it or add to it in their order,
 * and last moves the result into the parent's space. `Model::Build` starts the walk, then adds the
 * texture when there is a `paint` order, and finishes the mesh at the very end.
 */
#include "Model.h"

#include "Extrusion.h"
#include "MeshEdits.h"
#include "Modifiers.h"
#include "Painter.h"
#include "Solids.h"

namespace models {

namespace {

/// A model's own texture reaches a little beyond the unit square, which keeps its white corner out of sight.
constexpr Easel OwnEasel{.pixels = 320, .span = 1.125f, .tiles = false};
constexpr int PlainCornerPixels = 5;

/// How shapes are coloured. A group hands it down to the shapes in it.
struct Finish {
    bool painted = false;
    std::optional<Color> color;
    Color tint = Color::White;

    // A step's colour replaces the inherited one, while tints multiply: 0.5 in a group and 0.5 in
    // a shape give 0.25.
    Finish With(const Step& step) const {
        return {painted, step.Has("color") ? step.Colour("color") : color, tint * step.Colour("tint", Color::White)};
    }

    void Apply(Mesh& mesh) const {
        for (Vertex& vertex : mesh.vertices) {
            vertex.color = Color32::From(color.value_or(Color::White) * tint);
            // On a painted model a coloured shape points at the white corner, so that the texture
            // leaves its colour alone. The others take their uv from the shape's own space, before
            // modifiers and placement.
            vertex.uv = painted && color ? Model::PlainUv : Vector2(vertex.position) + 0.5f;
        }
    }
};

Mesh BuildSolid(const Step& step) {
    static const std::map<std::string, Mesh (*)(const Step&)> Builders{
        {"box", BuildBox},     {"sphere", BuildSphere}, {"cylinder", BuildCylinder}, {"torus", BuildTorus},
        {"lathe", BuildLathe}, {"tube", BuildTube},     {"extrude", BuildExtrusion}};
    step.Require(Builders.contains(step.verb), "is no solid, group or modifier");
    return Builders.at(step.verb)(step);
}

/// A solid or a group, with all that is under it, in its parent's space.
Mesh BuildStep(const Step& step, const Finish& inherited) {
    const Finish finish = inherited.With(step);
    Mesh mesh = step.verb == "group" || step.verb == "recipe" ? Mesh() : BuildSolid(step);
    finish.Apply(mesh);
    for (const Step& child : step.children) {
        const bool extruded = step.verb == "extrude" && IsFlat(child);
        // A modifier changes what has been built so far, not the steps after it, so the order of
        // children matters.
        if (!extruded && !Modify(mesh, child))
            Append(mesh, BuildStep(child, finish));
    }
    Transform(mesh, step.Placement());
    return mesh;
}

void AddOwnTexture(Model& model, const Step& paint) {
    Easel easel = OwnEasel;
    easel.pixels = paint.Count("pixels", easel.pixels, easel.pixels);
    model.texture = Paint(paint, easel);
    // The corner keeps its share of the picture, 5 pixels at 320 and 10 at 640, so `PlainUv` stays
    // within it.
    for (int y = 0; y < PlainCornerPixels * easel.pixels / OwnEasel.pixels; ++y)
        std::fill_n(&model.texture->at(0, y), PlainCornerPixels * easel.pixels / OwnEasel.pixels,
                    Color32::From(Color::White));
    // Shapes on the white corner must stay there. For the rest 0 becomes 0.056 and 1 becomes
    // 0.944.
    for (Vertex& vertex : model.mesh.vertices)
        if (vertex.uv != Model::PlainUv)
            vertex.uv = (vertex.uv - 0.5f) / easel.span + 0.5f;
}

} // namespace

Model Model::Build(const Recipe& recipe) {
    const Step* paint = recipe.FindOrder("paint");
    Model model{BuildStep(recipe.body, {.painted = paint != nullptr})};
    recipe.body.Require(!model.mesh.indices.empty(), "builds nothing");
    if (paint)
        AddOwnTexture(model, *paint);
    // Changes no uv, so the paint stays where it was on the shape.
    if (recipe.FindOrder("edible"))
        Fit(model.mesh, Vector3(1));
    model.mesh.Finish();
    return model;
}

} // namespace models
