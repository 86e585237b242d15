/*
 * Runs one block from its drop to its landing. Linking places it over the tower and starts two
 * movements: the mesh falls in while the block slides to and fro. A tap stops the slide, and
 * StackingRules judges the collider against the drop bounds: a miss finishes the tower, a perfect
 * hit snaps to the centre, and any other landing shrinks the bounds, which sets SliceView to work.
 * Hits also schedule the next block.
 */
#include "game/stacking/StackBlockView.h"

#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "game/stacking/StackingRules.h"
#include "game/stacking/StackingTowerView.h"
#include "game/stacking/Tower.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

#include <cmath>

REGISTER_SCRIPT(Plyfold::StackBlockView);

namespace Plyfold {

void StackBlockView::Bind(Fields& fields) {
    BIND(IngredientMeshFilter, IngredientMeshRenderer, Particles, _collider, _rb, _missSound);
}

void StackBlockView::Link(Contexts& contexts, GameEntity entity) {
    StackingView::Link(contexts, entity);
    Listen<IAnyLockStackListener, IAnyStackTutorialActiveListener, IPosition3Listener, IStackBlockIngredientListener>(
        this);
    GameContext& game = contexts.game;
    game.ReplaceHighestStackBlock(gameObject());
    // Kept for the block's whole life: the shared stack height moves on with the tap, while this
    // block's place and slide direction must not.
    _height = game.stackHeight().Value;

    transform().SetParent(&StackingTowerView::Of(game).transform(), Keep::Local);
    // The closing bread is whole, however narrow the top has become.
    if (_height != Tower::TargetHeight(contexts)) {
        // World X and Z become local X and Y, as the tower's local Z runs along its height. If
        // SliceWidth were 2, a top of 1.5 by 2 would give a scale of 0.75 by 1.
        const Vector3 top = game.dropBounds().Value.size() / StackingRules::SliceWidth;
        transform().localScale({top.x, top.z, 1});
    }
    DropIn();
    Slide();
}

void StackBlockView::OnStackBlockIngredient(GameEntity, int id) {
    Setup(IngredientService::GetIngredientWithId(id));
}

void StackBlockView::OnPosition3(GameEntity, Vector3 value) {
    // The value is an offset, added to the present place.
    transform().localPosition(transform().localPosition() + value);
}

void StackBlockView::Setup(std::shared_ptr<IngredientSkinData> skin) {
    SkinInfo = std::move(skin);
    MaterialPropertyBlock block;
    IngredientMeshRenderer->GetPropertyBlock(block);
    block.SetTexture("_BaseMap", SkinInfo->Texture);
    IngredientMeshRenderer->SetPropertyBlock(block);
    IngredientMeshFilter->mesh(SkinInfo->Meshes().front());
}

void StackBlockView::DropIn() {
    constexpr float FallSeconds = 0.5f, SettleSeconds = 0.2f;
    Transform& mesh = IngredientMeshFilter->transform();
    // The fall moves the mesh's transform and the slide the block's own, so both tweens can run at
    // once. Clicks are enabled after 0.5 s of fall and 0.2 s of settling.
    mesh.localPosition(Axis::Back * StackingTowerView::DropHeight);
    Tweens::LocalMoveZ(mesh, 0, FallSeconds).Eased(Ease::OutSine).OwnedBy(linkScope()).OnComplete([this] {
        Tweens::After(linkScope(), SettleSeconds, [this] {
            contexts().game.ReplaceStackClickEnabled(true);
        }).InRealTime();
    });
}

void StackBlockView::Slide() {
    const IPlyfoldConfig& config = contexts().config.plyfold();
    const Vector3 direction = StackingRules::SlideDirection(_height);
    // The configured distance is the whole path: 6 means from -3 to +3 around the top's centre.
    const Vector3 reach = Vector3(direction.x, direction.z, 0) * (config.StackingMoveDistance() / 2);
    // The multiplier is raised to the level index: 2 s with 0.9 at index 2 gives 1.62 s, so a
    // value below 1 makes later levels faster.
    const float seconds = config.StackingMoveDuration() *
                          std::pow(config.StackingSpeedMultiplier(), static_cast<float>(LevelService::CurrentLevel()));
    transform().localPosition(CentredPosition() - reach);
    _moveTween = Tweens::LocalMove(transform(), CentredPosition() + reach, seconds)
                     .Eased(Ease::InOutSine)
                     .Yoyo()
                     .Delayed(StackingRules::SlideDelay);
}

Vector3 StackBlockView::CentredPosition() const {
    const Vector3 top = contexts().game.dropBounds().Value.center() / StackingRules::SliceWidth;
    return {top.x, top.z, -static_cast<float>(_height)};
}

void StackBlockView::OnAnyStackTutorialActive(GameEntity) {
    // Once a tap has ended the slide, the block must stay where it was judged.
    if (!_moveTween.active())
        return;
    _moveTween.Kill();
    // A long frame may have carried it on, and the lesson promises a perfect drop.
    transform().localPosition(CentredPosition());
}

void StackBlockView::OnAnyLockStack(GameEntity) {
    using StackingRules::Landing;
    constexpr float NextBlockSeconds = 0.5f;
    // A block that has landed may still be listening, and a later tap must not judge it again.
    if (std::exchange(_isJudged, true))
        return;
    // Stopped before the bounds are read, so that the block is judged where the tap caught it.
    _moveTween.Kill();
    _collider->isTrigger(false);

    GameContext& game = contexts().game;
    const Bounds block = _collider->bounds(), top = game.dropBounds().Value;
    const Landing landing =
        StackingRules::Judge(block, top, _height, contexts().config.plyfold().StackingGraceDistance());
    if (landing == Landing::Miss)
        return Miss();
    SpawnBlockAfter(NextBlockSeconds);
    if (landing == Landing::Perfect)
        return Snap();
    // The slicer hears of these.
    game.ReplaceLateStack(landing == Landing::Late);
    // SliceView acts on the bounds and reads the late flag as it does so, hence the flag is set
    // first. A perfect hit has returned above and leaves the top at its full size.
    game.ReplaceDropBounds(StackingRules::Overlap(block, top));
}

void StackBlockView::Snap() {
    constexpr int32_t Sparkles = 50;
    constexpr float HopSeconds = 0.3f;
    // A perfect hit leaves the bounds as they were, so the block is moved onto their centre to
    // take out the small error that was let pass.
    const Vector3 rest = CentredPosition();
    transform().localPosition(rest);
    Particles->Emit(Sparkles);
    Tweens::Sequence(this)
        .Append(Tweens::LocalMoveZ(transform(), rest.z - 1, HopSeconds).Eased(Ease::InOutSine))
        .Append(Tweens::LocalMoveZ(transform(), rest.z, HopSeconds).Eased(Ease::OutBack));

    GameContext& game = contexts().game;
    game.isPerfectStack(true);
    // A perfect block joins the tower whole; for a trimmed one SliceView adds the kept hull
    // instead.
    Tower::AddPiece(game, {gameObject(), SkinInfo->Meshes(), IngredientMeshFilter});
    game.stackTowerEntity().isSqueeze(true);
}

void StackBlockView::Miss() {
    constexpr float Heavier = 10;
    GameContext& game = contexts().game;
    // Physics forces do not move a kinematic body, so this comes before LetFall.
    _rb->isKinematic(false);
    _rb->mass(_rb->mass() * Heavier);
    StackingTowerView::Of(game).LetFall(*_rb, _collider->center() - game.dropBounds().Value.center());
    CreateGameAudio(contexts().audio, _missSound);

    // Its event has gone out earlier in this pass; set now, the flag would be cleaned up before anyone heard it.
    Tweens::After(linkScope(), 0, [&game] { game.isDisableTapText(true); });
    Console::Log("move not valid, ending level");
    Tower::Finish(contexts(), StackingRules::StarsAfterMiss(game.stackScore().Value));
}

} // namespace Plyfold
