#pragma once

#include "app/views/Subscriptions.h"
#include "platform/math/Rect.h"
#include "platform/scene/Script.h"

/// Base of the scripts that follow the safe area. They get `OnAnySafeArea` as they start, and on every change.
class AbstractSafeArea : public Script, public IAnySafeAreaListener {
public:
    /// The screen without those insets, in pixels.
    static Rect CalculateSafeAreaRect(int top, int bottom, int left, int right);

protected:
    void OnStart() override;

private:
    Subscriptions _subscriptions;
};
