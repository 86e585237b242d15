#pragma once

#include "app/core/Singleton.h"
#include "model/haptics/ImpactFeedback.h"
#include "model/haptics/NotificationFeedback.h"

/// Turns each kind of haptic feedback into a pulse of the vibrator. Ask for feedback with a request entity instead.
class TapticFeedbackService final : public Singleton<TapticFeedbackService> {
public:
    TapticFeedbackService();

    void Notification(NotificationFeedback feedback) const;
    void Impact(ImpactFeedback feedback) const;
    /// A plain vibrator has no pulse as fine as a selection's tick, so it stays still.
    void Selection() const {}
};
