#pragma once

#include "platform/math/Quaternion.h"
#include "platform/render/DrawList.h"
#include "platform/render/ShadowFit.h"

class Camera;
class QuadRenderer;

/// Gathers what one camera sees: culls it, puts it in order and joins what can share a draw call. It keeps its
/// memory from one use to the next.
class ViewBuilder {
public:
    /// Fills `pass`. With no camera that is an empty, black screen.
    void Build(const Camera* camera, CameraPass& pass);

    /// From an object's space to the one that is drawn: the world, or the camera's rig.
    Matrix4 Place(const Transform& transform) const;
    Quaternion cameraRotation() const { return _cameraRotation; }

    void AddMesh(const Resource<Mesh>& mesh, Submesh part, const Material& material, const Matrix4& place,
                 bool castsShadow, int32_t sortingOrder);
    void AddQuads(QuadRenderer& renderer);

private:
    /// In the order of drawing. Backdrops come after the solids, so that their hidden pixels are never shaded.
    enum class Queue { Caster, Solid, Backdrop, SeeThrough, OnTop };

    struct Entry {
        std::variant<MeshDraw, QuadDraw> draw;
        MeshInstance instance;
    };

    struct SortKey {
        Queue queue;
        int64_t group;
        /// See-through things go from the back, to blend rightly; solids from the front, to shade less.
        float rank;
        uint32_t entry;

        auto operator<=>(const SortKey&) const = default;
    };

    /// A mesh that may cast a shadow on what is seen.
    struct Caster {
        uint32_t entry;
        int64_t likeness;
        Bounds bounds;
    };

    void Aim(const Camera& camera);
    void Illuminate();
    bool InRig(const Script& script) const;
    bool IsInSight(const Bounds& bounds) const;
    void Enqueue(Queue queue, int64_t group, float rank);
    float NearnessOf(Vector3 point) const;
    void Flush();
    bool Joins(MeshDraw* last, MeshDraw& next, const MeshInstance& instance);

    CameraPass* _pass = nullptr;
    const Transform* _rig = nullptr;
    Quaternion _cameraRotation;
    std::optional<ShadowFit> _shadowFit;
    std::vector<const Transform*> _rigs;
    std::vector<Entry> _entries;
    std::vector<SortKey> _order;
    std::vector<Caster> _casters;
};
