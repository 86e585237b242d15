#pragma once

#include "app/views/Subscriptions.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/tween/Tween.h"
#include "ui/widgets/UiImage.h"

/// A row of key slots. An animated one shows only while a new key flies into it. Template "KeyRow".
class KeysUiView final : public Script, public IAnyKeysListener {
public:
    /// Fills so many slots, from the left.
    void SetKeys(int32_t unlockPosition);

    void OnAnyKeys(GameEntity entity, int value) override;
    void Bind(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    /// Flies the last of `keys` into its slot, from a pixel.
    void Fly(Vector2 source, int32_t keys);
    void Land(int32_t keys);
    void ShowForAWhile();

    bool _animated = true;
    std::vector<Handle<UiImage>> _keys;
    Handle<CanvasGroup> _keyCanvasGroup;
    Resource<Sprite> _unlockedKey, _lockedKey;
    Handle<Transform> _flyingKey;

    Subscriptions _subscriptions;
    Tween _showAnimation, _flyingKeyTween;
};
