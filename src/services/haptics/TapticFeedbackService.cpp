/*
 * Expresses feedback as the length of a vibration, since strength is not set here: the stronger
 * the impact, the longer the pulse. `None` leaves the vibrator alone.
 */
#include "services/haptics/TapticFeedbackService.h"

#include "platform/vendors/Haptics.h"

namespace {

constexpr int64_t LightMilliseconds = 10, MediumMilliseconds = 20, HeavyMilliseconds = 50;

} // namespace

TapticFeedbackService::TapticFeedbackService() {
    Haptics::Init();
}

// The kinds share one pulse of 20 ms, so they feel the same as each other and as a Medium impact.
void TapticFeedbackService::Notification(NotificationFeedback feedback) const {
    if (feedback != NotificationFeedback::None)
        Haptics::Vibrate(MediumMilliseconds);
}

void TapticFeedbackService::Impact(ImpactFeedback feedback) const {
    if (feedback == ImpactFeedback::Light)
        Haptics::Vibrate(LightMilliseconds);
    else if (feedback == ImpactFeedback::Medium)
        Haptics::Vibrate(MediumMilliseconds);
    else if (feedback == ImpactFeedback::Heavy)
        Haptics::Vibrate(HeavyMilliseconds);
}
