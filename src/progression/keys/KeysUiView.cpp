/*
 * Draws the key count as a row of filled and empty slots. `OnAnyKeys` either sets the slots
 * directly or starts a flight, during which the newest slot stays empty until `Land` fills it. The
 * row's fade runs beside the flight on a tween of its own.
 */
#include "progression/keys/KeysUiView.h"

#include "app/random/RandomService.h"
#include "model/config/IPlyfoldConfig.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

REGISTER_SCRIPT(KeysUiView);

void KeysUiView::SetKeys(int32_t unlockPosition) {
    // With a count of 2, slots 0 and 1 are filled and the rest are empty. A count past the end
    // just fills the row.
    for (int32_t i = 0; i < std::ssize(_keys); ++i)
        _keys[i]->Sprite(i < unlockPosition ? _unlockedKey : _lockedKey);
}

void KeysUiView::OnAnyKeys(GameEntity entity, int value) {
    // Zero must not reach `Fly`, which looks up slot `keys - 1`.
    if (!_animated || value <= 0 || !entity.hasKeySourcePosition())
        return SetKeys(value);
    Fly(entity.keySourcePosition().Value, value);
    ShowForAWhile();
}

void KeysUiView::Bind(Fields& fields) {
    BIND(_animated, _keys, _keyCanvasGroup, _unlockedKey, _lockedKey, _flyingKey);
}

void KeysUiView::OnCreated() {
    _flyingKey->gameObject().SetActive(false);
    if (_animated)
        _keyCanvasGroup->alpha(0);
}

void KeysUiView::OnEnabled() {
    _subscriptions.Listen<IAnyKeysListener>(this);
    // Replays the present count, so a row enabled late is up to date. An animated one flies a key
    // again if the entity has a source position.
    if (const GameEntity keys = Contexts::sharedInstance().game.keysEntity())
        OnAnyKeys(keys, keys.keys().Value);
}

void KeysUiView::Fly(Vector2 source, int32_t keys) {
    constexpr float Seconds = 1, StartScale = 3;
    // It first swings away from its slot, by this share of the way.
    constexpr float WindUp = 0.1f, LeastWindUpDegrees = 90, MostWindUpDegrees = 270;

    // `at` throws for a count larger than the number of slots.
    const Vector3 start(source, 0), target = _keys.at(keys - 1)->transform().position();
    SetKeys(keys - 1);
    _flyingKey->gameObject().SetActive(true);
    _flyingKey->position(start);
    _flyingKey->localScale(Vector3(StartScale));
    Contexts& contexts = Contexts::sharedInstance();
    CreateGameAudio(contexts.audio, contexts.config.plyfold().KeySpawn());

    const Quaternion turn = Euler(0, 0, RandomService::View().Float(LeastWindUpDegrees, MostWindUpDegrees));
    // Turning the way by 90 to 270 degrees never points it towards the slot. For a slot 500 to the
    // right and a turn of 90, the key first swings 50 upwards.
    const Vector3 windUp = start + WindUp * (turn * Vector3(Vector2(target - start), 0));
    // Killed, not completed, so that the old flight does not land with its outdated count.
    _flyingKeyTween.Kill();
    _flyingKeyTween =
        Tweens::Sequence(this)
            .Append(Tweens::MoveAlong(_flyingKey, {windUp, target}, Seconds, PathShape::Smooth).Eased(Ease::InQuad))
            .Join(Tweens::Scale(_flyingKey, 1.0f, Seconds))
            .OnComplete([this, keys] { Land(keys); });
}

void KeysUiView::Land(int32_t keys) {
    Contexts& contexts = Contexts::sharedInstance();
    CreateGameAudio(contexts.audio, contexts.config.plyfold().KeyCollect());
    contexts.app.CreateEntity().AddTapticImpactFeedback(ImpactFeedback::Light);
    SetKeys(keys);
    _flyingKey->gameObject().SetActive(false);
}

void KeysUiView::ShowForAWhile() {
    constexpr float InSeconds = 0.2f, HoldSeconds = 3, OutSeconds = 0.5f;
    // In all 3.7 s. The key lands after 1 s, well within the hold.
    _showAnimation.Complete();
    _showAnimation = Tweens::Sequence(this)
                         .Append(Tweens::Fade(_keyCanvasGroup, 1, InSeconds))
                         .Wait(HoldSeconds)
                         .Append(Tweens::Fade(_keyCanvasGroup, 0, OutSeconds));
}
