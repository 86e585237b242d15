#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "ui/animations/UiAnimation.h"
#include "ui/widgets/UiWidget.h"

/// What all buttons share: when they respond, their sounds and their listeners. A child named "Body" sinks in while
/// the button is held, which leaves the button's own scale to its view.
class UiButtonBase : public UiWidget,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    /// Stops the button from responding, without changing its look.
    bool IsInteractable = true;
    /// These play while the button is enabled.
    std::vector<Handle<UiAnimation>> Animations;

    /// The callback takes the button, or nothing. It ends with `owner`.
    template <class Callback>
    SignalToken AddClickListener(Lifetime owner, Callback callback) {
        if constexpr (std::invocable<Callback&>)
            return _onClick.Add(owner, [callback = std::move(callback)](UiButtonBase&) mutable { callback(); });
        else
            return _onClick.Add(owner, std::move(callback));
    }

    void RemoveClickListener(SignalToken token) { _onClick.Remove(token); }
    void RemoveClickListener(Lifetime owner) { _onClick.Remove(owner); }
    void RemoveAllClickListeners() { _onClick.Clear(); }

    /// Whether it is interactable, enabled, and has a listener.
    bool RespondsToInteraction() const final;

    void Bind(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent& event) final;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    enum class Look { Up, Down, Disabled };

    struct ButtonSound {
        Resource<AudioClip> clip;
        /// The click plays the clip again at this pitch, unless it is 0.
        float clickPitch = 0;
    };

    /// Called only for a themeable button.
    virtual void ShowLook(Look look) = 0;
    virtual ButtonSound sound() const = 0;

    template <class Style>
    static Color ColorFor(const Style& style, Look look) {
        return look == Look::Up ? style.UpColor : look == Look::Down ? style.DownColor : style.DisabledColor;
    }

private:
    void UpdateState() final;
    void ShowRestingLook();
    void Sink(bool down);

    Signal<UiButtonBase&> _onClick;
    Tween _sinking;
    bool _isDown = false;
};
