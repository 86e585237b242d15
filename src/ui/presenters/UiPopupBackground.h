#pragma once

#include "platform/tween/Tween.h"
#include "ui/widgets/UiBackground.h"

/// Dims and blocks all that is beneath the popups of one category, the stacks below theirs included: the pointer, and
/// the keyboard of a field that had it when the popup came. Its canvas sorts directly below their stack, of which only
/// the top one shows, so it is in its place whichever opens or closes, on either canvas. Each category of popups has
/// one.
class UiPopupBackground final : public UiWidget, public IAnyModalStackListener {
public:
    Handle<UiBackground> Background;
    ModalCategory Category = ModalCategory::Popup;

    /// Whether a dimmer shows fully in front of the canvas that holds `object`, so that what moves there is dimmed and
    /// mostly hidden behind a popup. While the dimmer fades in or out, what is beneath it still shows, and so moves.
    static bool Dims(const SceneObject& object);

    void Bind(Fields& fields) override;
    void OnAnyModalStack(AppEntity entity, ModalCategory category, const std::vector<GameEntity>& value) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateState() override { Background->Sprite(theme().PopupBackground().Sprite); }
    void Show(GameEntity top);
    void Hide();
    /// Whether its canvas sorts above the one that holds `object`.
    bool Covers(const SceneObject& object) const;
    /// The world's scenery, the water, holds still while a dimmer hides it, as the canvas's does (`Dims`).
    static void HoldScenery();

    Subscriptions _subscriptions;
    Tween _tween;
    bool _isShowing = false;
    /// The fade in has ended.
    bool _isDark = false;
};
