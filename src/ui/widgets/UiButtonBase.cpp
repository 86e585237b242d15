/*
 * Turns pointer events into a button's look, sounds, sinking motion and click signal. A press
 * sinks the body, and a release or a state update brings back the resting look. Sink records the
 * press in _isDown, which OnPointerUp reads to know whether there is anything to undo.
 */
#include "ui/widgets/UiButtonBase.h"

#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/audio/AudioRequests.h"

namespace {

constexpr float SunkScale = 0.93f;
constexpr float SinkSeconds = 0.06f;
constexpr float RiseSeconds = 0.25f;

// Searches the direct children alone, and gives null when none has the name.
Transform* BodyOf(const Transform& button) {
    for (Transform* child : button.children())
        if (child->gameObject().name() == "Body")
            return child;
    return nullptr;
}

} // namespace

bool UiButtonBase::RespondsToInteraction() const {
    return IsInteractable && !_onClick.empty() && UiElement().IsEnabledInHierarchy();
}

void UiButtonBase::Bind(Fields& fields) {
    BIND(IsInteractable, Animations);
}

void UiButtonBase::OnPointerDown(const PointerEvent&) {
    if (!RespondsToInteraction())
        return;
    Sink(true);
    if (isThemeable())
        ShowLook(Look::Down);
    CreateAppAudio(Contexts::sharedInstance().audio, sound().clip);
}

void UiButtonBase::OnPointerUp(const PointerEvent&) {
    // Also when it has stopped responding under the finger, or it would stay pressed.
    if (_isDown)
        ShowRestingLook();
}

void UiButtonBase::OnPointerClick(const PointerEvent&) {
    // Asked again because the button may have been disabled or lost its listeners since the press.
    if (!RespondsToInteraction())
        return;
    if (const ButtonSound click = sound(); click.clickPitch != 0)
        CreateAppAudio(Contexts::sharedInstance().audio, click.clip).AddPitch(click.clickPitch);
    _onClick.Invoke(*this);
}

void UiButtonBase::UpdateState() {
    ShowRestingLook();
    UiAnimationExtensions::Toggle(Animations, UiElement().IsEnabledInHierarchy());
}

void UiButtonBase::ShowRestingLook() {
    Sink(false);
    if (isThemeable())
        ShowLook(UiElement().IsEnabledInHierarchy() ? Look::Up : Look::Disabled);
}

void UiButtonBase::Sink(bool down) {
    Transform* body = BodyOf(transform());
    // The exchange comes first, so that the press is recorded even for a button without a body. A
    // repeated state returns here and leaves a running tween alone.
    if (std::exchange(_isDown, down) == down || !body)
        return;
    // Otherwise a quick release would have two tweens driving the same scale.
    _sinking.Kill();
    _sinking = down ? Tweens::Scale(body, SunkScale, SinkSeconds)
                    : Tweens::Scale(body, 1.0f, RiseSeconds).Eased(Ease::OutBack);
}
