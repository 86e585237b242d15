#pragma once

#include "app/userdata/UserDataSystem.h"

/// Keeps the switch that turns all haptics on and off.
struct VibrationUserDataSystem final : UserDataSystem<AppEntity, VibrationEnabledComponent> {
    explicit VibrationUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.Vibration.Enabled", .Default = true}) {}
};

/// Plays the strongest of a frame's requests for haptic feedback: any notification before any impact.
class TapticFeedbackSystem final : public AppReactiveSystem {
public:
    explicit TapticFeedbackSystem(Contexts& contexts)
        : ReactiveSystem(contexts, {AppMatcher::TapticSelectionFeedback, AppMatcher::TapticImpactFeedback,
                                    AppMatcher::TapticNotificationFeedback}) {}

    void Initialize() override;

private:
    void Execute(const AppEntities& requests) override;
};
