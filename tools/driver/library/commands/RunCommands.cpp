/*
 * Controls the passing of time and reports running totals. Only `wait` runs frames; `clock` shifts
 * the time without any, and after `pause` a wait moves just the clock.
 */
#include "driver/library/DriverCommand.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"

DRIVER_COMMAND(wait, "SECONDS") {
    const auto [seconds] = call.Numbers<1>();
    call.RequireUsage(seconds >= 0);
    const int64_t frames = std::llround(seconds * Driver::FramesPerSecond);
    // Half a second is 30 frames. A wait of 0.001 rounds to none but still runs one, and only 0
    // asks for none.
    call.driver.RunFrames(seconds > 0 ? std::max<int64_t>(frames, 1) : 0);
}

DRIVER_COMMAND(clock, "SECONDS") {
    call.driver.MoveClock(TimeSpan::FromSeconds(call.Numbers<1>().front()));
}

DRIVER_COMMAND(pause, "") {
    call.driver.run().Pause();
}

DRIVER_COMMAND(resume, "") {
    call.driver.run().Resume();
}

DRIVER_COMMAND(quit, "") {
    call.driver.Quit();
}

DRIVER_COMMAND(stats, "") {
    call.answer["frames"] = Time::Instance().frameCount;
    call.answer["errors"] = ErrorBoundary::count();
    call.answer["objects"] = Scenes::objectCount();
    call.answer["tweens"] = Tweens::activeCount();
}
