/*
 * Turns pointer clicks on an object into a signal for other code to listen to.
 */
#pragma once

#include "platform/core/Signal.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Script.h"

/// Passes on the clicks on its object.
class OnPointerClickHandler final : public Script, public IPointerClickHandler {
public:
    Signal<> OnPointerClicked;

    // Without a listener the object does not respond.
    bool RespondsToInteraction() const override { return !OnPointerClicked.empty(); }
    void OnPointerClick(const PointerEvent&) override { OnPointerClicked.Invoke(); }
};
