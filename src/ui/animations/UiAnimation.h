#pragma once

#include "platform/scene/Script.h"
#include "platform/tween/Tween.h"

#include <span>

/// A looping motion that draws the eye. A request to play waits until the object is active; deactivating the object
/// stops the motion and withdraws the request.
class UiAnimation : public Script {
public:
    /// The last request.
    bool Active() const { return _active; }

    void Play() { Toggle(true); }
    void Stop() { Toggle(false); }
    void Toggle(bool active);

protected:
    /// Runs once, before the first start or stop.
    virtual void Initialize() {}
    /// Both give the motion that they began, if any. The one before it has been killed.
    virtual Tween StartAnimation() = 0;
    virtual Tween StopAnimation() = 0;

private:
    void OnEnabled() override { Toggle(_active); }
    void OnDisabled() override { Toggle(false); }

    Tween _tween;
    bool _initialized = false;
    bool _active = false;
    bool _playing = false;
};

namespace UiAnimationExtensions {

void Toggle(std::span<const Handle<UiAnimation>> animations, bool animate);

inline void Play(std::span<const Handle<UiAnimation>> animations) {
    Toggle(animations, true);
}

inline void Stop(std::span<const Handle<UiAnimation>> animations) {
    Toggle(animations, false);
}

} // namespace UiAnimationExtensions
