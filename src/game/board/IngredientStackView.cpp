/*
 * Turns drags into swipe requests and the game's answers into motion for one stack. Swipe only
 * creates an entity; the result comes back through the listeners, as OnFold on the stack that
 * flips and as OnIngredientStack where the pieces change. _delaySequence spans the wait until a
 * flip lands, and each later fold or change of pieces kills it first. The landing that completes
 * the puzzle serves the dish, which tap counts then bite and the level's end clears.
 */
#include "game/board/IngredientStackView.h"

#include "game/board/DishServer.h"
#include "game/board/StackFlipper.h"
#include "game/board/StackPieces.h"
#include "game/eat/EatFeature.h"
#include "game/food/Feedback.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/EngineRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(IngredientStackView);

namespace {

constexpr float DropHeight = 10, DropSeconds = 0.4f, LongestDropDelay = 0.5f;
constexpr float FoldVolume = 0.6f;
constexpr int LandingParticles = 20;

/// A tie counts as vertical.
FoldDirection DirectionOfDrag(Vector2 delta) {
    // A drag of (-5, 3) is Left, and (3, -3) is a tie and so Down. No movement at all also gives
    // Down.
    if (std::abs(delta.x) > std::abs(delta.y))
        return delta.x > 0 ? FoldDirection::Right : FoldDirection::Left;
    return delta.y > 0 ? FoldDirection::Up : FoldDirection::Down;
}

Tween LandingBounce(Transform& transform) {
    return Tweens::PunchScale(transform, {0, 0, 0.1f}, 0.2f);
}

} // namespace

void IngredientStackView::Bind(Fields& fields) {
    BIND(_pieces, _flipper, _dish, _foldParticleSystem);
}

void IngredientStackView::Link(Contexts& contexts, GameEntity entity) {
    EngineView::Link(contexts, entity);
    gameObject().KeepAcrossLoads();
    Listen<IIngredientPositionListener, IIngredientStackListener, IFoldListener, IAnyTapCountListener,
           IAnyLevelCompleteListener, IInvalidFoldListener>(this);
}

void IngredientStackView::OnBeginDrag(const PointerEvent& event) {
    // A stack still dropping in ignores drags until DropIn clears the flag.
    if (!LinkedEntity().isIngredientSpawn())
        Swipe(DirectionOfDrag(event.delta));
}

// Folds nothing itself. A stack without an id, or a puzzle already complete, makes no request.
void IngredientStackView::Swipe(FoldDirection direction) {
    GameContext& game = contexts().game;
    if (LinkedEntity().hasIngredientStackId() && !game.isPlyfoldComplete())
        game.CreateEntity().AddIngredientSwipe(direction, LinkedEntity().ingredientStackId().Value);
}

void IngredientStackView::OnIngredientPosition(GameEntity entity, Vector2Int value) {
    if (entity.isIngredientSpawn())
        DropIn({value, 0});
    else
        transform().position({value, 0});
}

// The flag is cleared only after the bounce, so the stack takes no drags for 0.6 to 1.1 seconds,
// depending on the random wait.
void IngredientStackView::DropIn(Vector3 cell) {
    transform().position(cell + Axis::Back * DropHeight);
    Tweens::Sequence(linkScope())
        .Wait(EngineRandom::Range(0.0f, LongestDropDelay))
        .Append(Tweens::Move(transform(), cell, DropSeconds).Eased(Ease::OutSine))
        .Append(LandingBounce(transform()).Eased(Ease::OutSine))
        .OnComplete([this] { LinkedEntity().isIngredientSpawn(false); });
}

void IngredientStackView::OnIngredientStack(GameEntity entity, const std::vector<int32_t>& value) {
    // Comes before Match, so that a landing still pending from an earlier fold does not play on
    // the new pieces.
    _delaySequence.Kill();
    if (value.size() == 1 && IsNewIngredient(value.front()))
        _pieces->EnableSign();
    else
        _pieces->DisableSign();

    _pieces->Match(value, entity.hasDirection() ? std::optional(entity.direction().Value) : std::nullopt);
    // An undo also changes the pieces, so it is told apart by its component. A single piece
    // without one has nothing landing on it and needs no wait.
    if (entity.hasUndo())
        UnfoldAnimation(entity.undo().Direction, entity.undo().HeightFrom);
    else if (value.size() > 1)
        AwaitLanding();
}

// An id without a skin counts as not new, and is sorted out before the entity lookup needs the
// skin's id.
bool IngredientStackView::IsNewIngredient(int32_t id) const {
    const auto skin = Plyfold::IngredientService::GetIngredientWithId(id);
    return skin && contexts().game.GetEntityWithSkinId(skin->Id).isRecentlyUnlockedIngredient();
}

// The pieces that a fold adds are already there, hidden. They take over from the flipping stack as it lands.
void IngredientStackView::AwaitLanding() {
    // If the wait is cut short, Land never runs, so this shows the hidden pieces and undoes a
    // bounce stopped halfway.
    const auto putBack = [this] {
        _pieces->Reveal();
        _pieces->transform().localScale(Vector3(1));
    };
    _delaySequence = Tweens::Sequence(linkScope())
                         .Wait(_flipper->foldDuration())
                         .Call([this] { Land(); })
                         .Append(LandingBounce(_pieces->transform()))
                         .OnKill(putBack);
}

// The particles burst at the top piece, index count - 1. The dish waits for this moment so that it
// is not served while the last fold is still in the air.
void IngredientStackView::Land() {
    _pieces->Reveal();
    _foldParticleSystem->transform().localPosition(StackPieces::GetLocalPosition(_pieces->count() - 1));
    _foldParticleSystem->Emit(LandingParticles);
    if (contexts().game.isPlyfoldComplete())
        _dish->StartFloatingAnimation(contexts());
}

// After a valid fold this view has handed its pieces over, so it hides them and closes once the
// flip ends. A refused fold keeps the view, but in a challenge level it fails the level at once,
// without waiting for the animation.
void IngredientStackView::OnFold(GameEntity, FoldDirection direction, int, int heightTo, int, int, bool isValid) {
    _pieces->DisableSign();
    _delaySequence.Kill();
    if (isValid) {
        Accompany(_flipper->Flip({direction, heightTo})).OnComplete([this] {
            _pieces->gameObject().SetActive(false);
            Close();
        });
        return;
    }

    const bool isFatal = LevelService::IsPlaying(LevelType::Challenge);
    _flipper->FlipRefused({direction, heightTo}, !isFatal);
    if (isFatal)
        contexts().game.isLevelFailed(true);
}

void IngredientStackView::UnfoldAnimation(FoldDirection direction, int heightFrom) {
    // Removed first, so that the next change of the stack is not taken for another undo.
    LinkedEntity().RemoveUndo();
    _pieces->Reveal();
    Accompany(_flipper->Unflip({direction, heightFrom}));
}

Tween IngredientStackView::Accompany(Tween flip) {
    Feedback::PlaySound(contexts(), contexts().config.plyfold().FoldSound(), FoldVolume);
    return flip.OwnedBy(linkScope()).OnComplete([this] { Feedback::Knock(contexts()); });
}

void IngredientStackView::OnInvalidFold(GameEntity, FoldDirection value) {
    // Killing the wait puts the pieces back to full view and scale before they shake.
    _delaySequence.Kill();
    _flipper->Shake(value);
}

// The value counts down the taps left, so BitesPerDish - 1 shows one bite and 0 shows them all.
// The full count means nothing is bitten yet. Every linked stack hears this, so those already
// folded away are passed over.
void IngredientStackView::OnAnyTapCount(GameEntity, int value) {
    if (value != EatFeature::BitesPerDish && !LinkedEntity().isDestroyed())
        _dish->Bite(EatFeature::BitesPerDish - value);
}

void IngredientStackView::OnAnyLevelComplete(GameEntity) {
    _dish->Celebrate(contexts());
}
