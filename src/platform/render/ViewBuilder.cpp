/*
 * Turns the running scene into the sorted, instanced draw lists of one CameraPass. Build has Aim
 * and Illuminate fill in the view and the light first, as culling, ranking and shadows read them.
 * Renderers then call back through Submit into AddMesh and AddQuads, which store entries and sort
 * keys, and Flush puts these into the pass in order, joining equal neighbours.
 */
#include "platform/render/ViewBuilder.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/QuadRenderer.h"
#include "platform/scene/Running.h"
#include "platform/scene/SceneObject.h"

#include <glm/gtc/matrix_access.hpp>

namespace {
/// The seconds after which all waves of the water shader are back where they began.
constexpr double WaterPeriod = 20 * std::numbers::pi;

RenderPipelineAsset Quality() {
    return RenderPipelineAsset::Current() ? *RenderPipelineAsset::Current() : RenderPipelineAsset();
}

/// Resets all but the memory of the lists.
void Reset(CameraPass& pass) {
    // The temporary takes over the lists' buffers before the assignment overwrites `pass`; fields
    // not named here go back to their defaults.
    pass = {.draws = std::move(pass.draws),
            .shadowCasters = std::move(pass.shadowCasters),
            .instances = std::move(pass.instances),
            .quads = std::move(pass.quads)};
    pass.draws.clear();
    pass.shadowCasters.clear();
    pass.instances.clear();
    pass.quads.Clear();
}
} // namespace

void ViewBuilder::Build(const Camera* camera, CameraPass& pass) {
    Reset(pass);
    pass.size = {Screen::Instance().width, Screen::Instance().height};
    if (!camera)
        return;

    _pass = &pass;
    _rig = camera->rig();
    _rigs.clear();
    _entries.clear();
    _order.clear();
    _casters.clear();
    // The rigs of all running cameras are needed, not just this one's, as InRig gives an object to
    // the nearest rig above it.
    for (const Camera* other : Running<Camera>::All())
        if (other->rig())
            _rigs.push_back(other->rig());

    Aim(*camera);
    Illuminate();
    for (Renderer* renderer : Running<Renderer>::All())
        if (camera->SeesLayer(renderer->gameObject().layer()) && InRig(*renderer))
            renderer->Submit(*this);
    Flush();
}

// Multiplies up the parents and stops at the rig, whose own placement counts as identity. With a
// rig, `transform` must be the rig or lie beneath it, or the climb runs out of parents.
Matrix4 ViewBuilder::Place(const Transform& transform) const {
    if (!_rig)
        return transform.localToWorld();
    return &transform == _rig ? Matrix4(1) : Place(*transform.parent()) * transform.localToParent();
}

void ViewBuilder::AddMesh(const Resource<Mesh>& mesh, Submesh part, const Material& material, const Matrix4& place,
                          bool castsShadow, int32_t sortingOrder) {
    const Bounds bounds = mesh->bounds.Transformed(place);
    const bool backdrop = material.shading == Shading::Ground || material.shading == Shading::Water;
    const bool seen = IsInSight(bounds);
    // Asked whether or not the camera sees the mesh, since one out of sight can still throw a
    // shadow into view.
    const bool casts = castsShadow && !backdrop && !material.transparent && _shadowFit && _shadowFit->Add(bounds);
    if (part.indexCount == 0 || !(seen || casts))
        return;
    if (seen && _shadowFit && material.shading != Shading::Unlit)
        _shadowFit->Receive(bounds);

    // A negative determinant, as from a scale of (-1, 1, 1), means that the placement reverses the
    // triangles' winding. The colour moves to the instance, so that meshes differing only in
    // colour still share a draw.
    MeshDraw draw{mesh, part.firstIndex, part.indexCount, material, glm::determinant(glm::mat3(place)) < 0};
    draw.material.color = Color::White;
    _entries.push_back({std::move(draw), {place, material.color}});

    // Sizes bring equal meshes together as well as addresses would, and in the same order on every run.
    const auto likeness = static_cast<int64_t>(mesh->vertices.size() << 32 | part.indexCount);
    if (casts)
        _casters.push_back({static_cast<uint32_t>(_entries.size() - 1), likeness, bounds});
    if (seen && material.transparent)
        Enqueue(Queue::SeeThrough, sortingOrder, NearnessOf(bounds.center()));
    else if (seen && backdrop)
        // Ground lies on ground, the smaller on the larger: from the smallest, what lies on top hides the rest first.
        Enqueue(Queue::Backdrop, 0, glm::length(bounds.extents()));
    else if (seen)
        Enqueue(Queue::Solid, likeness, -NearnessOf(bounds.center()));
    if (seen && material.shading == Shading::Water)
        _pass->waterPhase = static_cast<float>(std::fmod(Time::Instance().sceneryTime, WaterPeriod));
}

void ViewBuilder::AddQuads(QuadRenderer& renderer) {
    QuadList& quads = _pass->quads;
    // With 3 batches before Fill and 5 after, first is 3 and count is 2. The range must hold this
    // renderer's batches alone, as its placement applies to all of them.
    const auto first = static_cast<uint32_t>(quads.batches().size());
    quads.EndBatch();
    quads.Clip(std::nullopt);
    renderer.Fill(quads);

    const Matrix4 place = Place(renderer.transform());
    const auto count = static_cast<uint32_t>(quads.batches().size()) - first;
    _entries.push_back({QuadDraw{place, first, count, renderer.onTop()}});
    Enqueue(renderer.onTop() ? Queue::OnTop : Queue::SeeThrough, renderer.sortingOrder(), NearnessOf(place[3]));
}

void ViewBuilder::Aim(const Camera& camera) {
    const Matrix4 place = Place(camera.transform());
    _cameraRotation = LookRotation(place[2], place[1]);
    Matrix4 pose = glm::mat4_cast(_cameraRotation);
    pose[3] = place[3];

    _pass->target = camera.targetTexture();
    _pass->size = {camera.pixelWidth(), camera.pixelHeight()};
    _pass->samples = Quality().antiAliasing;
    _pass->edgeSmoothing = Quality().edgeSmoothing;
    _pass->background = _rig ? Color::Clear : camera.backgroundColor();
    _pass->toClip = camera.projection() * glm::inverse(pose);
    _pass->up = pose[1];
    _pass->forward = pose[2];
    _pass->eye = pose[3];
}

void ViewBuilder::Illuminate() {
    const Vector3 overTheShoulder = glm::normalize(Vector3(-0.4f, 0.65f, -0.65f));
    _pass->towardsLight = _cameraRotation * overTheShoulder;
    // Each light overwrites the one before, so the last in the rig decides; with none, the light
    // over the camera's shoulder stands.
    for (const Light* light : Running<Light>::All()) {
        if (!InRig(*light))
            continue;
        _pass->towardsLight = -Normalized(Vector3(Place(light->transform())[2]));
        _pass->lightColor = light->color() * light->intensity();
        _pass->shadowStrength = light->shadowStrength();
    }
    if (!_rig)
        _pass->air = RenderSettings::Active();

    // Made last, as it is given the pass with the view and light already in it. While it is empty,
    // no mesh casts.
    _shadowFit.reset();
    if (_pass->shadowStrength > 0)
        _shadowFit.emplace(*_pass, Quality());
}

// Climbs to the nearest rig and compares it with the camera's. Null equals null, so a camera
// without a rig takes just what lies beneath no rig.
bool ViewBuilder::InRig(const Script& script) const {
    const Transform* holder = _rigs.empty() ? nullptr : &script.transform();
    while (holder && std::ranges::find(_rigs, holder) == _rigs.end())
        holder = holder->parent();
    return holder == _rig;
}

bool ViewBuilder::IsInSight(const Bounds& bounds) const {
    const Vector4 center(bounds.center(), 1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // The extents add the box's farthest reach towards the plane. With w = 1 and clip x =
            // x / 10, a box at 12 with extent 1 gives 1 - 1.2 + 0.1 = -0.1 and is culled; extent 3
            // gives 0.1 and stays.
            const Vector4 plane = glm::row(_pass->toClip, 3) + side * glm::row(_pass->toClip, axis);
            if (glm::dot(plane, center) + glm::dot(glm::abs(Vector3(plane)), bounds.extents()) < 0)
                return false;
        }
    }
    return true;
}

void ViewBuilder::Enqueue(Queue queue, int64_t group, float rank) {
    // Refers to the entry pushed last, so it must follow that push. A NaN would break the ordering
    // that std::sort relies on.
    _order.push_back({queue, group, std::isnan(rank) ? 0 : rank, static_cast<uint32_t>(_entries.size() - 1)});
}

// Grows towards the camera: 10 units ahead gives -10, 2 ahead gives -2. Ascending order draws the
// far one first; solids negate the value to start with the near one.
float ViewBuilder::NearnessOf(Vector3 point) const {
    return glm::dot(_pass->eye - point, _pass->forward);
}

void ViewBuilder::Flush() {
    auto& draws = _pass->draws;
    auto& casters = _pass->shadowCasters;
    // Only now is all that takes shadows known, and so which casters can shade any of it.
    for (const Caster& caster : _casters)
        if (_shadowFit->Reaches(caster.bounds))
            _order.push_back({Queue::Caster, caster.likeness, 0, caster.entry});
    std::sort(_order.begin(), _order.end());
    for (const SortKey& key : _order) {
        // Copied, not moved, as a mesh that is seen and also casts has two keys for one entry.
        Entry entry = _entries[key.entry];
        MeshDraw* next = std::get_if<MeshDraw>(&entry.draw);
        if (key.queue == Queue::Caster) {
            next->material = {};
            if (!Joins(casters.empty() ? nullptr : &casters.back(), *next, entry.instance))
                casters.push_back(std::move(*next));
        } else if (!next ||
                   !Joins(draws.empty() ? nullptr : std::get_if<MeshDraw>(&draws.back()), *next, entry.instance)) {
            draws.push_back(std::move(entry.draw));
        }
    }
    _entries.clear();

    if (!casters.empty())
        _pass->shadowFrame = _shadowFit->Frame();
    _pass->textureVersions = SumOfTextureVersions(*_pass);
}

/// Stores the instance and gives it to `last` when that draws the same thing, or else to `next`.
bool ViewBuilder::Joins(MeshDraw* last, MeshDraw& next, const MeshInstance& instance) {
    // Instances are appended in drawing order, so each draw's lie in one unbroken run: equal
    // meshes at 5, 6 and 7 become one draw with firstInstance 5 and a count of 3.
    next.firstInstance = static_cast<uint32_t>(_pass->instances.size());
    _pass->instances.push_back(instance);
    const bool joins = last && last->mesh == next.mesh && last->firstIndex == next.firstIndex &&
                       last->mirrored == next.mirrored && last->material == next.material;
    ++(joins ? *last : next).instanceCount;
    return joins;
}
