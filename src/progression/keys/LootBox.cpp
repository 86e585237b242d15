/*
 * Moves a chest between its idle hop and its open pose. `_motion` holds whatever currently drives
 * it, so `Open` and `Close` settle the old motion before they start their own. Closing leads back
 * into the hop.
 */
#include "progression/keys/LootBox.h"

#include "platform/core/EngineRandom.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

REGISTER_SCRIPT(LootBox);

namespace {

const Vector3 SquashedChest{1.1f, 0.85f, 1.1f};
constexpr float SquashSeconds = 0.1f, LidSeconds = 0.3f;

} // namespace

void LootBox::Open() {
    constexpr float OpenDegrees = 100;
    // A second call changes nothing and does not restart the motion.
    if (std::exchange(_isOpen, true))
        return;
    Settle();
    // Takes 0.1 + 0.3 = 0.4 s, as long as `ChestButtonView` waits with the prize.
    _motion = Tweens::Sequence(this)
                  .Append(Tweens::Scale(_body, SquashedChest, SquashSeconds))
                  .Append(Tweens::Scale(_body, 1.0f, LidSeconds).Eased(Ease::OutBack))
                  .Join(Tweens::LocalRotate(_lid, Euler(OpenDegrees, 0, 0), LidSeconds).Eased(Ease::OutBack));
}

void LootBox::Close() {
    if (!std::exchange(_isOpen, false))
        return;
    Settle();
    _motion = Tweens::LocalRotate(_lid, {}, LidSeconds).OwnedBy(this).OnComplete([this] { Bounce(); });
}

void LootBox::Bind(Fields& fields) {
    BIND(_body, _lid);
}

void LootBox::OnStart() {
    // The chest may have been opened before its start, and the hop would then replace the opening.
    if (!_isOpen)
        Bounce();
}

void LootBox::Bounce() {
    // One round lasts 0.1 + 0.16 + 0.16 + 2.4 = 2.82 s.
    constexpr float RestSeconds = 2.4f, Height = 0.2f, RiseSeconds = 0.16f, RattleDegrees = 12;
    // Each chest keeps its own time, so that a grid of them is never still and never in step.
    _motion = Tweens::Sequence(this)
                  .Append(Tweens::Scale(_body, SquashedChest, SquashSeconds))
                  .Append(Tweens::LocalMoveY(_body, Height, RiseSeconds))
                  .Join(Tweens::Scale(_body, 1.0f, RiseSeconds))
                  .Join(Tweens::LocalRotate(_lid, Euler(RattleDegrees, 0, 0), RiseSeconds))
                  .Append(Tweens::LocalMoveY(_body, 0, RiseSeconds).Eased(Ease::InQuad))
                  .Join(Tweens::LocalRotate(_lid, {}, RiseSeconds).Eased(Ease::InQuad))
                  .Wait(RestSeconds)
                  .Delayed(EngineRandom::Range(0.0f, RestSeconds))
                  .Looped()
                  .Ambient();
}

void LootBox::Settle() {
    // The lid is left as it is, so the next motion turns it on from its present angle without a
    // jump.
    _motion.Kill();
    _body->localPosition({});
    _body->localScale(Vector3(1));
}
