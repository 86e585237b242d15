/*
 * Plays the finale of a finished stack. StartFloatingAnimation makes the plate and puts toss,
 * squash and turn on one shared sequence. Bites then use a separate punch, so they can fall into
 * the running sequence. Celebrate ends that sequence and takes the plate off the pieces before it
 * settles.
 */
#include "game/board/DishServer.h"

#include "game/board/StackPieces.h"
#include "game/fold/Board.h"
#include "game/food/Feedback.h"
#include "game/food/IngredientView.h"
#include "game/food/PlateView.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/core/EngineRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/ScriptFields.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(DishServer);

namespace {

/// Where the plate's face lies while it stands on the table, and where it slides in from.
const Vector3 PlateRest{0, 0, -0.2f}, PlateEntry{0, -5, -0.2f};
constexpr float PlateSlideSeconds = 0.4f, PlateFallSeconds = 0.3f;

constexpr float TossRiseSeconds = 0.15f, TossFallSeconds = 0.2f;
/// How much later the top piece falls than the bottom one.
constexpr float TossStagger = 0.25f;
/// How much the gaps in the air widen from piece to piece.
constexpr float TossSpread = 1.0f / 30;

constexpr float TurnSeconds = 2.5f;
/// Turns the corner that is bitten towards the player.
constexpr float TurnDegrees = 135;

constexpr int CrumbsPerBite = 20, WinParticles = 50;

} // namespace

void DishServer::Bind(Fields& fields) {
    BIND(_pieces, _crumbs, _plateTemplate, _winParticlesTemplate);
}

void DishServer::StartFloatingAnimation(Contexts& contexts) {
    Feedback::PlaySound(contexts, contexts.config.plyfold().WinSound(), 1);
    _plate = _plateTemplate->Instantiate<PlateView>(&transform());
    // Kept from before the plate becomes a child of the pieces, whose squash and punches stretch
    // it; Celebrate puts it back.
    _plateScale = _plate->transform().localScale();
    _plate->transform().localPosition(PlateEntry);

    _floatSequence =
        Tweens::Sequence(this).Append(Tweens::LocalMove(_plate->transform(), PlateRest, PlateSlideSeconds));
    for (int index = 0; index < _pieces->count(); ++index)
        TossPiece(index);
    // Squash appends its steps while Turn inserts at a fixed time, so the turn runs from 0.4 to
    // 2.9 seconds alongside them.
    Squash();
    Turn();
}

// Each piece rises at once, hangs, and falls later the higher it sits. Of four pieces, piece 2 has
// share 0.5 and delay 0.125: it rises for 0.175 seconds, starts to fall at 0.275 and lands at
// 0.475, while piece 0 lands at 0.35.
void DishServer::TossPiece(int index) {
    const Handle<Transform> piece = _pieces->pieces()[index]->transform();
    const Vector3 rest = StackPieces::GetLocalPosition(index);
    // Both sides are cast, since whole-number division would give 0 for every piece. The count
    // cannot be zero here, as the caller loops over the pieces.
    const float share = static_cast<float>(index) / static_cast<float>(_pieces->count());
    const float delay = TossStagger * share;
    const float riseSeconds = TossRiseSeconds + TossFallSeconds * delay;
    const Vector3 top = Axis::Back + rest * (1 + TossSpread * static_cast<float>(index));
    const Quaternion fanned = Euler(15 * share, -10 * share, static_cast<float>(EngineRandom::Range(-3, 3)));

    _floatSequence.Insert(0, Tweens::LocalMove(piece, top, riseSeconds))
        .Insert(0, Tweens::LocalRotate(piece, fanned, riseSeconds))
        .Insert(TossRiseSeconds + delay,
                Tweens::LocalMove(piece, PlateRest + rest, TossFallSeconds).Eased(Ease::InQuad))
        .Insert(TossRiseSeconds + delay, Tweens::LocalRotate(piece, {}, TossFallSeconds).Eased(Ease::InQuad));
}

// Pressed to 0.9, then swinging over 1.1, 1.0 and 1.02 in 0.9 seconds. The last step must be 1.0,
// or the dish would stay stretched.
void DishServer::Squash() {
    _floatSequence.Append(Tweens::Scale(_pieces->transform(), {1, 1, 0.9f}, 0.1f));
    for (const float height : {1.1f, 1.0f, 1.02f, 1.0f})
        _floatSequence.Append(Tweens::Scale(_pieces->transform(), {1, 1, height}, 0.2f).Eased(Ease::InOutSine));
}

// The dish stays standing on the table, so that its shadow meets the plate; the camera comes close instead.
void DishServer::Turn() {
    // Runs when the plate has finished sliding in. As a child of the pieces it then turns and
    // squashes with them.
    const auto board = [this] {
        _plate->transform().SetParent(&_pieces->transform(), Keep::Local);
        _plate->transform().localPosition(PlateRest);
    };
    const auto turn = [this](float t) { _pieces->transform().localRotation(Euler(0, 0, TurnDegrees * t)); };
    _floatSequence.CallAt(PlateSlideSeconds, board)
        .Insert(PlateSlideSeconds, Tweens::Progress(this, TurnSeconds, turn));
}

// Takes the number of bites so far, not one more. The crumbs start halfway up the stack. A punch
// still running is completed first, so that quick bites do not start from a scale in mid-swing.
void DishServer::Bite(int bites) {
    _crumbs->transform().localPosition(Axis::Back *
                                       (Plyfold::LayerThickness * static_cast<float>(_pieces->count()) / 2));
    _crumbs->Emit(CrumbsPerBite);
    _bitePunch.Complete();
    _bitePunch = Tweens::PunchScale(_pieces->transform(), Vector3(0.1f), 0.3f);
    for (const Handle<IngredientView>& piece : _pieces->pieces())
        piece->SetMeshStates(bites);
}

// May come before the turn is over, so the sequence is killed to stop it moving the dish. If the
// dish was never served there is no plate, and only the confetti shows.
void DishServer::Celebrate(Contexts& contexts) {
    _winParticlesTemplate->Instantiate<ParticleSystem>(&transform())->Emit(WinParticles);
    _floatSequence.Kill();
    if (!_plate)
        return;

    Transform& plate = _plate->transform();
    plate.SetParent(&transform());
    // It may have been caught in the squash of a bite.
    plate.localScale(_plateScale);
    // Only z is moved, so the plate drops straight down from where it stands.
    _plate->Settle(contexts, Tweens::LocalMoveZ(plate, PlateRest.z, PlateFallSeconds).Eased(Ease::InQuad));
}
