#pragma once

#include "game/stacking/StackingView.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tween.h"

class AudioClip;
class Collider;
class ParticleSystem;
class PlateView;
class RigidBody;
class Template;

namespace Plyfold {

/// The parent of all blocks. It serves the plate and the bottom bread, bounces at a perfect drop, and shows the
/// finished tower off while it is eaten. Template "StackingTower".
class StackingTowerView final : public StackingView,
                                public IAnyPerfectStackListener,
                                public IFinishCelebrationListener,
                                public IAnyTapCountListener,
                                public IAnyLevelCompleteListener {
public:
    /// From how many slices above its place a piece drops in.
    static constexpr float DropHeight = 17;

    /// The view of the tower that is being built.
    static StackingTowerView& Of(GameContext& game);

    /// Takes a piece off the tower and tips it `outwards`. Wherever it comes to lie, it goes when the tower does.
    void LetFall(RigidBody& piece, Vector3 outwards);

    void Bind(Fields& fields) override;
    void Link(Contexts& contexts, GameEntity entity) override;

    void OnAnyPerfectStack(GameEntity) override;
    void OnFinishCelebration(GameEntity) override;
    void OnAnyTapCount(GameEntity, int bitesLeft) override;
    void OnAnyLevelComplete(GameEntity) override;

    Resource<Template> PlateTemplate;
    /// Its box is the first top.
    Handle<Collider> FoundationIngredientCollider;
    /// Its scale is a slice's size in the world, and becomes the tower's once it has landed.
    Handle<Transform> BottomBread;
    Handle<MeshFilter> BottomBreadFilter;
    std::vector<Resource<Mesh>> BreadMeshes;
    Handle<ParticleSystem> CompleteConfetti, EatParticles;

private:
    void OnDestroying() override;

    void Open();
    void BeginBuilding();
    void Chime();
    void LiftAndTurn();
    void LineUpPieces();

    /// All that does not move with the tower. It is taken out of the template and stands in the world.
    Handle<Transform> _stage;
    Handle<Transform> _table;
    Resource<AudioClip> _perfectSound;

    Handle<PlateView> _plate;
    Tween _floatSequence, _bounceTween, _bitePunch;
    /// The perfect drops in a row, and `StackHeight` after the last of them.
    size_t _streak = 0;
    int32_t _streakHeight = 0;
};

} // namespace Plyfold
