/*
 * Follows the modal stack of one category: a stack with entries shows the dimmer, an empty one
 * hides it. `_isShowing` tells where the dimmer is heading and `_isDark` that it has got there;
 * only the latter holds the scenery and counts for `Dims`. Enabled dimmers are listed in
 * `Running`, through which the static methods see them all.
 */
#include "ui/presenters/UiPopupBackground.h"

#include "app/canvas/SortOrder.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/presenters/ModalCategoryReader.h"

REGISTER_SCRIPT(UiPopupBackground);

bool UiPopupBackground::Dims(const SceneObject& object) {
    const auto showing = [](const UiPopupBackground* dimmer) { return dimmer->_isDark; };
    const auto dimmers = Running<UiPopupBackground>::All();
    // Spares the canvas lookups of `Covers` while no dimmer is dark.
    if (std::ranges::none_of(dimmers, showing))
        return false;
    return std::ranges::any_of(
        dimmers, [&](const UiPopupBackground* dimmer) { return showing(dimmer) && dimmer->Covers(object); });
}

bool UiPopupBackground::Covers(const SceneObject& object) const {
    const Handle<Canvas> canvas = object.GetInParent<Canvas>();
    const Handle<Canvas> own = gameObject().GetInParent<Canvas>();
    // Strictly above: an object on a canvas of the same order is not covered, nor is one without a
    // canvas.
    return canvas && own && own->sortingOrder() > canvas->sortingOrder();
}

void UiPopupBackground::Bind(Fields& fields) {
    BIND(Background, Category);
}

void UiPopupBackground::OnAnyModalStack(AppEntity, ModalCategory category, const std::vector<GameEntity>& value) {
    if (category != Category)
        return;
    if (value.empty())
        Hide();
    else
        Show(value.back());
}

void UiPopupBackground::OnCreated() {
    gameObject().Get<Canvas>()->sortingOrder(SortOrder::Dimmer(Category));
    // Subscribed here rather than on enabling, because the object is switched off just below and a
    // change of the stack must still reach it to switch it on.
    _subscriptions.Listen<IAnyModalStackListener>(this);
    Background->Color(theme().PopupBackground().Color);
    Background->Alpha(0);
    gameObject().SetActive(false);
}

void UiPopupBackground::OnEnabled() {
    UiWidget::OnEnabled();
    Running<UiPopupBackground>::Join(*this);
}

void UiPopupBackground::OnDisabled() {
    // Leaves before the recount, so that its own `_isDark` no longer holds the scenery.
    Running<UiPopupBackground>::Leave(*this);
    HoldScenery();
}

void UiPopupBackground::HoldScenery() {
    // Counted anew over all dimmers, since another one may still be dark when this one goes.
    Time::Instance().sceneryHeld = std::ranges::any_of(Running<UiPopupBackground>::All(), &UiPopupBackground::_isDark);
}

void UiPopupBackground::Show(GameEntity top) {
    // If the popup takes 0.3 seconds, the background takes 0.2.
    constexpr float TimesAsFastAsThePopup = 1.5f;
    // Has to be read before the activation in the next line, after which it could no longer tell.
    const bool wasGone = !gameObject().activeSelf();
    gameObject().SetActive(true);
    // Coming back, the background takes its style's colour at full strength; it fades in from nothing instead.
    if (wasGone)
        Background->Alpha(0);
    // Also fades out a dimmer that an earlier popup of the stack had brought up.
    if (top.isHidePopupBackground())
        return Hide();
    // What it keeps the pointer from can no longer be typed into either.
    const Handle<IKeyboardHandler> typist = Input::keyboardFocus();
    if (const SceneObject* field = typist ? typist->keyboardObject() : nullptr; field && Covers(*field))
        Input::keyboardFocus(nullptr);
    // A further popup on the stack must not restart the fade. The focus was dealt with before this
    // return, because each new top popup may cover a field.
    if (std::exchange(_isShowing, true))
        return;
    // Stops a fade out that is still running, whose completion would switch the object off again.
    _tween.Kill();
    _tween = Tweens::Tint(Background->Image->Image, theme().PopupBackground().Color,
                          theme().PopupAnimationDuration() / TimesAsFastAsThePopup)
                 .OwnedBy(this)
                 .OnComplete([this] {
                     _isDark = true;
                     HoldScenery();
                 });
}

void UiPopupBackground::Hide() {
    // Also when it was never visible: left active, it would block the pointer for good.
    _isShowing = _isDark = false;
    // Done before the fade, not after it: the scenery shows through as soon as the dimmer starts
    // to lighten, and so has to move again.
    HoldScenery();
    _tween.Kill();
    _tween =
        Tweens::Fade(Background->Image->Image, 0, theme().PopupAnimationDuration()).OwnedBy(this).OnComplete([this] {
            gameObject().SetActive(false);
        });
}
