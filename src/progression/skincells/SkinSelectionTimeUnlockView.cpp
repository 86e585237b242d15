/*
 * Counts down to the skin's unlock time in a routine that RefreshView restarts and OnDisabled
 * stops. The countdown only writes the label; it does not unlock the skin.
 */
#include "app/time/TimeService.h"
#include "platform/scene/Routine.h"
#include "platform/scene/ScriptFields.h"
#include "progression/skincells/SkinSelectionBase.h"

/// The cell of a skin that waits for a time: it counts down to that.
class SkinSelectionTimeUnlockView final : public SkinSelectionBase {
    void Bind(Fields& fields) override {
        SkinSelectionBase::Bind(fields);
        BIND(_remainingTime);
    }

    void RefreshView() override {
        SkinSelectionBase::RefreshView();
        // Stopping first keeps a repeated refresh from leaving two countdowns on one label.
        Routines::StopAll(this);
        if (gameObject().activeInHierarchy() && LinkedEntity().hasSkinUnlockTime())
            Routines::Start(this, CountDown(LinkedEntity().skinUnlockTime().Value));
    }

    void OnDisabled() override { Routines::StopAll(this); }

    Routine CountDown(DateTime target) {
        while (true) {
            const DateTime now = TimeService::Instance().UtcNow();
            _remainingTime->Text(TimeService::Instance().GetReadableTimeSpan(now, target));
            // Tested after the label is written, so the text for the reached target is shown too.
            if (now >= target)
                co_return;
            const TimeSpan intoSecond{now.Ticks % TimeSpan::TicksPerSecond};
            // Wakes at the next whole second: at 12.3 s it waits 0.7 s, so delays do not add up.
            co_await WaitForSeconds(1 - intoSecond.TotalSeconds());
        }
    }

    Handle<UiLabel> _remainingTime;
};

REGISTER_SCRIPT(SkinSelectionTimeUnlockView);
