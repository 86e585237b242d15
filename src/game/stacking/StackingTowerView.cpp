/*
 * Runs the tower's show from the opening to the last bite. Link starts the opening sequence, whose
 * end calls BeginBuilding, and that asks for the first block. Perfect drops then make the tower
 * bounce and chime, until FinishCelebration lifts, turns and straightens it and hands over to
 * eating. Each bite swaps the meshes of the pieces listed in TowerIngredients, so that list must
 * hold every standing piece, bottom bread first and top last. Plate and table hang on the detached
 * stage and have to be moved and destroyed separately.
 */
#include "game/stacking/StackingTowerView.h"

#include "game/eat/EatFeature.h"
#include "game/food/PlateView.h"
#include "game/level/LevelService.h"
#include "game/stacking/StackingRules.h"
#include "game/stacking/Tower.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Console.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

#include <array>

REGISTER_SCRIPT(Plyfold::StackingTowerView);

namespace Plyfold {
namespace {
/// How high the finished tower is held up, and so how far its plate falls back.
constexpr float ServingHeight = 1.5f;
constexpr int32_t ConfettiPerBurst = 50;
} // namespace

StackingTowerView& StackingTowerView::Of(GameContext& game) {
    // Needs a standing tower whose view is already attached; a view of another type makes the cast
    // throw.
    return dynamic_cast<StackingTowerView&>(*game.stackTowerEntity().view().Value);
}

void StackingTowerView::Bind(Fields& fields) {
    BIND(PlateTemplate, FoundationIngredientCollider, BottomBread, BottomBreadFilter, BreadMeshes, CompleteConfetti,
         EatParticles, _stage, _table, _perfectSound);
}

void StackingTowerView::Link(Contexts& contexts, GameEntity entity) {
    // The base call comes first because it stores the level's lifetime, on which SpawnBlockAfter
    // and the closing at clean-up depend.
    StackingView::Link(contexts, entity);
    Listen<IAnyPerfectStackListener, IFinishCelebrationListener, IAnyTapCountListener, IAnyLevelCompleteListener>(this);
    _stage->SetParent(nullptr, Keep::Local);
    Open();
    contexts.game.isIsEating(false);
    // The bottom bread is the first piece, so the list is not empty when a bite asks for its last
    // entry.
    Tower::AddPiece(contexts.game, {BottomBread->gameObject(), BreadMeshes, BottomBreadFilter});
}

void StackingTowerView::OnDestroying() {
    // The stage left the tower's hierarchy in Link, so it does not go with the tower's own object.
    // Fallen pieces hang on it and go along.
    if (_stage)
        _stage->gameObject().Destroy();
}

void StackingTowerView::Open() {
    const Vector3 rest = transform().position();
    _plate = PlateTemplate->Instantiate<PlateView>(&*_stage);
    Transform& plate = _plate->transform();
    const Vector3 plateStart = rest + Axis::Down * 5.0f + Axis::Back * 0.2f, plateRest = rest + Axis::Down * 0.1f;
    plate.position(plateStart);
    const Vector3 tableRest = _table->position();
    // The table starts off by the same vector as the plate, 4.9 down and 0.2 back, so with equal
    // time and easing both rise as one.
    _table->position(tableRest + plateStart - plateRest);
    // In the tower's own space Back points up the stack, so the bread starts 17 units above its
    // place.
    BottomBread->localPosition(BottomBread->localPosition() + Axis::Back * DropHeight);
    BottomBread->localRotation(Euler(80, 30, -20));

    // Each Append waits for the step before it and each Join runs beside it: plate and table
    // arrive, the bread falls, then the tower hops by 0.5 and settles. Building begins only after
    // the last step.
    _floatSequence = Tweens::Sequence(this)
                         .Append(Tweens::Move(plate, plateRest, 1).Eased(Ease::OutQuart))
                         .Join(Tweens::Move(_table, tableRest, 1).Eased(Ease::OutQuart))
                         .Append(Tweens::LocalMove(BottomBread, {}, 0.85f).Eased(Ease::InSine))
                         .Join(Tweens::LocalRotate(BottomBread, {}, 0.5f).Eased(Ease::InSine))
                         .Append(Tweens::LocalMoveY(transform(), rest.y + 0.5f, 0.3f).Eased(Ease::OutSine))
                         .Join(Tweens::LocalRotate(BottomBread, Euler(8, 5, 5), 0.2f).Eased(Ease::InOutSine))
                         .Wait(0.05f)
                         .Append(Tweens::LocalMoveY(transform(), rest.y, 0.25f).Eased(Ease::InSine))
                         .Join(Tweens::LocalRotate(BottomBread, {}, 0.2f).Eased(Ease::InOutSine))
                         .OnComplete([this] { BeginBuilding(); });
}

void StackingTowerView::BeginBuilding() {
    constexpr int32_t LastBeginnersLevel = 1;
    constexpr float BeginnersPause = 0.7f;
    // The tower takes over the slice's size before the bread is reset to 1; the other way round
    // the size would be lost. From here one local unit is one slice, so the block of height k can
    // stand at z = -k.
    transform().localScale(BottomBread->localScale());
    BottomBread->localScale(Vector3(1));
    // Measured after the landing, since a box taken during the hop would lie off the tower's
    // resting place.
    contexts().game.ReplaceDropBounds(FoundationIngredientCollider->bounds());
    // Ordinals 0 and 1 get a pause of 0.7 s before the first block; from 2 on it is requested at
    // once.
    if (LevelService::CurrentLevel() > LastBeginnersLevel)
        contexts().game.isSpawnStackBlock(true);
    else
        SpawnBlockAfter(BeginnersPause);
}

void StackingTowerView::LetFall(RigidBody& piece, Vector3 outwards) {
    constexpr float Speed = 1.4f, Tipping = 0.4f, Far = 100;
    piece.transform().SetParent(&*_stage);
    // The height is dropped, so the push is level however `outwards` is tilted. It must have some
    // length along x or z to give a direction.
    const Vector3 way = Normalized(Vector3(outwards.x, 0, outwards.z));
    // A blast of such reach, from right behind it, is a plain push.
    piece.AddExplosionImpulse(Speed * piece.mass(), piece.gameObject().Get<Collider>()->center() - way, Far);
    // The axis is level and at right angles to the push, so the piece tips over the way it flies.
    // Both impulses grow with the mass, so a thin remnant is not flung off faster than a whole
    // slice.
    piece.AddTorqueImpulse(glm::cross(Axis::Up, way) * (Tipping * piece.mass()));
}

void StackingTowerView::OnAnyPerfectStack(GameEntity) {
    Chime();
    // Completed rather than killed: height and scale are read next as the resting values, and from
    // the middle of a bounce they would drift with every perfect drop.
    _bounceTween.Complete();
    const float y = transform().localPosition().y;
    // Only z is stretched, which is the tower's height in its own space. The factors all refer to
    // `rest`, so 1.25, 0.9 and 1 do not multiply up and the last one restores the scale.
    const auto stretch = [this, rest = transform().localScale()](float factor, float seconds) {
        return Tweens::Scale(transform(), rest * Vector3(1, 1, factor), seconds);
    };
    _bounceTween = Tweens::Sequence(this)
                       .Append(Tweens::LocalMoveY(transform(), y + 0.4f, 0.3f).Eased(Ease::InOutSine))
                       .Join(stretch(1.25f, 0.3f).Eased(Ease::InOutSine))
                       .Append(Tweens::LocalMoveY(transform(), y, 0.3f).Eased(Ease::InOutSine))
                       .Join(stretch(0.9f, 0.3f).Eased(Ease::InOutSine))
                       .Append(stretch(1, 0.2f).Eased(Ease::InSine));
}

// A run of perfect drops climbs the scale.
void StackingTowerView::Chime() {
    constexpr std::array Pitches{1.0f, 9.0f / 8, 5.0f / 4, 4.0f / 3, 3.0f / 2, 5.0f / 3, 2.0f};
    const int32_t height = contexts().game.stackHeight().Value;
    // The exchange stores the new height and yields the old one. After a perfect drop at 4, one at
    // 5 matches 4 + 1 and lengthens the streak; one at 6 does not and resets it to 0.
    _streak = height == std::exchange(_streakHeight, height) + 1 ? _streak + 1 : 0;
    // From a streak of 6 on, the index stays at the last pitch, 2.0.
    CreateGameAudio(contexts().audio, _perfectSound).AddPitch(Pitches[std::min(_streak, Pitches.size() - 1)]);
}

void StackingTowerView::OnFinishCelebration(GameEntity) {
    constexpr int32_t ConfettiBelowTop = 3;
    GameContext& game = contexts().game;
    // Merely killed, it would leave the tower squashed.
    _bounceTween.Complete();
    Tower::PlaySoftly(contexts(), contexts().config.plyfold().WinSound());
    // A stack height of 10 puts the confetti at local z = -7.
    const auto confettiHeight = static_cast<float>(game.stackHeight().Value - ConfettiBelowTop);
    CompleteConfetti->transform().position(transform().TransformPoint(Axis::Back * confettiHeight));
    // Two stars mean a score above 0.5; at exactly 0.5 there is no burst.
    if (StackingRules::StarsAfterMiss(game.stackScore().Value) > 1)
        CompleteConfetti->Emit(ConfettiPerBurst);
    LiftAndTurn();
    LineUpPieces();
}

// Half a turn brings the corner that is bitten round to the player.
void StackingTowerView::LiftAndTurn() {
    const TweenSequence serving = Tweens::Sequence(this);
    // The plate is not a child of the tower, so it needs the same lift and turn to stay under it.
    for (Transform* part : {&transform(), &_plate->transform()})
        serving.Join(Tweens::LocalMoveY(part, part->localPosition().y + ServingHeight, 0.5f).Eased(Ease::InOutSine))
            .Join(Tweens::Turn(part, 180, Axis::Down, 2).Eased(Ease::InOutSine));
    // Runs after the longest part, the 2 s turn, so eating does not begin while the tower still
    // moves.
    serving.OnComplete([&game = contexts().game] {
        Console::Log("plyfold complete");
        game.isPlyfoldComplete(true);
        game.isIsEating(true);
    });
}

void StackingTowerView::LineUpPieces() {
    constexpr float Seconds = 0.5f;
    for (const TowerIngredient& piece : contexts().game.towerIngredients().Value) {
        // A piece that was cut keeps the block's origin, so on the axis its remnant would stick out to one side like
        // an overhang. The tower is served whole, as every bite shows it.
        piece.MeshFilter->mesh(piece.Meshes.front());
        Transform& place = piece.Ingredient->transform();
        // Only x and y go to 0; z holds the piece's height in the stack and must stay.
        Tweens::LocalMoveX(place, 0, Seconds).Eased(Ease::InOutQuart);
        Tweens::LocalMoveY(place, 0, Seconds).Eased(Ease::InOutQuart);
        Tweens::Scale(place, 1.0f, Seconds).Eased(Ease::InOutQuart);
    }
}

void StackingTowerView::OnAnyTapCount(GameEntity, int bitesLeft) {
    constexpr int32_t CrumbsPerBite = 20;
    // The full count means that no bite has been taken yet. A tower already marked as destroyed is
    // left alone as well.
    if (bitesLeft == EatFeature::BitesPerDish || LinkedEntity().isDestroyed())
        return;
    const std::vector<TowerIngredient>& pieces = contexts().game.towerIngredients().Value;
    EatParticles->transform().position(pieces.back().Ingredient->transform().position());
    EatParticles->Emit(CrumbsPerBite);
    // Ends the last punch at its proper scale before the next one starts from it, for taps can
    // come faster than 0.3 s.
    _bitePunch.Complete();
    _bitePunch = Tweens::PunchScale(transform(), Vector3(0.1f), 0.3f);

    if (bitesLeft == 0) {
        gameObject().SetActive(false);
        CompleteConfetti->Emit(ConfettiPerBurst * static_cast<int32_t>(pieces.size()));
        return;
    }
    // The index is the number of bites taken: with 4 bites per dish and 3 left it is 1, while mesh
    // 0 is the whole piece. `at` throws if a piece has too few meshes.
    for (const TowerIngredient& piece : pieces)
        piece.MeshFilter->mesh(piece.Meshes.at(EatFeature::BitesPerDish - bitesLeft));
}

void StackingTowerView::OnAnyLevelComplete(GameEntity) {
    // The opening may still be moving the plate when the level ends, and would pull against the
    // settling.
    _floatSequence.Kill();
    Transform& plate = _plate->transform();
    // Takes back the lift that LiftAndTurn gave the plate.
    _plate->Settle(contexts(),
                   Tweens::LocalMoveY(plate, plate.localPosition().y - ServingHeight, 0.4f).Eased(Ease::InQuad));
}

} // namespace Plyfold
