/*
 * Trims a block that landed partly beside the tower. StackBlockView stores whether the tap was
 * late and then the shrunken drop bounds; their event brings the knife to the new edge, where the
 * highest block's mesh is split into two hulls. One falls until DestroyFallingBlocksSystem removes
 * it, the other joins the tower. The late flag picks the edge, the offcut and the push, so these
 * choices must change together.
 */
#include "game/stacking/StackBlockView.h"
#include "game/stacking/StackingTowerView.h"
#include "game/stacking/Tower.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Console.h"
#include "platform/mesh/Slicer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

/// The knife. Its object is the cutting plane, which faces along its up. When the tower's top has shrunk, it cuts the
/// overhang off the highest block. Template "StackSlicer".
class SliceView final : public Plyfold::StackingView, public IAnyDropBoundsListener {
public:
    void Bind(Fields& fields) override { BIND(_cutSound); }

    void Link(Contexts& contexts, GameEntity entity) override {
        StackingView::Link(contexts, entity);
        Listen<IAnyDropBoundsListener>(this);
        transform().SetParent(&tower().transform(), Keep::Local);
    }

    void OnAnyDropBounds(GameEntity, Bounds top) override {
        GameContext& game = contexts().game;
        const int32_t height = game.stackHeight().Value;
        Console::Log("bounds changed, checking for slicing: stackheight: {}", height);
        // Without a late flag, a highest block and a height of at least 2, the new bounds are not
        // treated as a landing to trim.
        if (!game.hasLateStack() || !game.hasHighestStackBlock() || height < 2)
            return;

        // The plane faces against the way that the block set off, so a late block's overhang is its lower hull.
        const bool late = game.lateStack().Value, slidAlongX = height % 2 == 0;
        // At height 4 the slide counts as along X, so a late block is cut at top.max and an early
        // one at top.min; at height 5 it is the other way round.
        transform().position(late == slidAlongX ? top.max : top.min);
        // Local Z runs along the tower's height, so the unturned plane faces along local Y, and
        // the quarter turn lays its facing along X.
        transform().localRotation(Euler(0, 0, slidAlongX ? 90 : 0));
        Slice(*game.highestStackBlock().Value->Get<Plyfold::StackBlockView>(), late);
    }

private:
    static constexpr int SliceLayer = 8;

    Plyfold::StackingTowerView& tower() const { return Plyfold::StackingTowerView::Of(contexts().game); }

    void Slice(const Plyfold::StackBlockView& block, bool late) {
        Console::Log("slicing");
        const MeshFilter& whole = *block.IngredientMeshFilter;
        std::optional<SlicedHulls> hulls =
            ::Slice(*whole.mesh(), {transform().position(), transform().up()}, whole.transform().localToWorld());
        if (!hulls)
            return;
        SceneObject& lower = CreateHull(block, std::move(hulls->lower));
        SceneObject& upper = CreateHull(block, std::move(hulls->upper));
        // Hidden, not destroyed: its SkinInfo is still read for the kept piece below.
        block.gameObject().SetActive(false);
        CreateGameAudio(contexts().audio, _cutSound);
        DropOffcut(late ? lower : upper, late ? -transform().up() : transform().up());
        KeepOnTower(late ? upper : lower, *block.SkinInfo);
    }

    SceneObject& CreateHull(const Plyfold::StackBlockView& block, Mesh mesh) const {
        SceneObject& hull = SceneObject::Create("Hull", &tower().transform());
        hull.layer(SliceLayer);
        hull.transform().localPosition(block.transform().localPosition());
        hull.transform().localScale(block.transform().localScale());
        hull.Add<MeshFilter>().mesh(std::make_shared<const Mesh>(std::move(mesh)));

        // StackBlockView puts the ingredient's texture into the property block and not into the
        // material, so without this copy the hulls would lose it.
        MaterialPropertyBlock skin;
        block.IngredientMeshRenderer->GetPropertyBlock(skin);
        MeshRenderer& renderer = hull.Add<MeshRenderer>();
        renderer.materials({block.IngredientMeshRenderer->material(), block.SkinInfo->InnerMaterial});
        renderer.SetPropertyBlock(skin);
        return hull;
    }

    void DropOffcut(SceneObject& offcut, Vector3 outwards) {
        constexpr float Push = 1, PushRadius = 10, Lift = 1, Twist = 0.7f;
        // This entity is how DestroyFallingBlocksSystem finds the offcut; without it that system
        // would never remove the piece.
        contexts().game.CreateEntity().AddFallingBlock(offcut.transform());
        offcut.Add<MeshCollider>();
        RigidBody& body = offcut.Add<RigidBody>();
        tower().LetFall(body, outwards);
        body.AddExplosionImpulse(Push, {}, PushRadius, Lift);
        body.AddTorqueImpulse(Axis::Up * Twist);
    }

    void KeepOnTower(SceneObject& piece, const Plyfold::IngredientSkinData& skin) {
        constexpr float Hop = 0.6f, HopSeconds = 0.2f;
        piece.Add<BoxCollider>();
        Plyfold::Tower::AddPiece(contexts().game, {piece, skin.Meshes(), piece.Get<MeshFilter>()});
        // Taken before the tween moves the piece. Negative Z is up: a piece resting at -4 rises to
        // -4.6 and settles back at -4.
        const float rest = piece.transform().localPosition().z;
        Tweens::Sequence(this)
            .Append(Tweens::LocalMoveZ(piece.transform(), rest - Hop, HopSeconds).Eased(Ease::InSine))
            .Append(Tweens::LocalMoveZ(piece.transform(), rest, HopSeconds).Eased(Ease::OutBack));
    }

    Resource<AudioClip> _cutSound;
};
REGISTER_SCRIPT(SliceView);
