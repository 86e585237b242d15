/*
 * A session begins by writing `SessionStart`, and a pause reports the time since then. The frame
 * of the initial start is remembered, so that a resume in that frame does not begin a second
 * session. The total length is kept apart from this: it adds up frame times while the app is not
 * paused.
 */
#include "app/sessions/SessionSystems.h"

#include "app/time/TimeService.h"
#include "app/tracking/TrackingService.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"

namespace {

void StartSession(AppContext& app) {
    // The first call in a run adds the component and later ones replace it; `SessionSystem`
    // handles the two cases differently.
    app.ReplaceSessionStart(TimeService::Instance().UtcNow());
    TrackingService::Instance().TrackSessionStart();
}

} // namespace

void StartInitialSessionSystem::Execute(const AppEntities&) {
    StartSession(_app);
}

SessionSystem::SessionSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::AppPaused.AddedOrRemoved()) {
    _app.OnComponentAdded<SessionStartComponent>(
        this, [this](AppEntity, const SessionStartComponent&) { _initialSessionFrame = Time::Instance().frameCount; });
    // Only a replaced start becomes the last one. The initial start replaces nothing, so the value
    // loaded from the previous run stays until the next resume.
    _app.OnComponentReplaced<SessionStartComponent>(this, [this](AppEntity, const SessionStartComponent& previous) {
        _app.ReplaceLastSessionStart(previous.Value);
    });
}

void SessionSystem::Execute(const AppEntities&) {
    if (_app.isAppPaused()) {
        // Needs a session start to measure from. The length is cut to whole seconds, so 59.9 is
        // reported as 59.
        const TimeSpan duration = TimeService::Instance().UtcNow() - _app.sessionStart().Value;
        TrackingService::Instance().TracKSessionEnd(TruncateToInt(duration.TotalSeconds()));
    } else if (Time::Instance().frameCount != _initialSessionFrame) {
        // A resume in the frame in which the gate opens has its session already.
        _app.isFirstSession(false);
        StartSession(_app);
    }
}

void TotalSessionsSystem::Execute(const AppEntities&) {
    // At the largest integer the count stays there instead of wrapping to a negative number.
    _app.ReplaceTotalSessions(SaturatingAdd(_app.totalSessions().Value, 1));
}

void TotalSessionLengthSystem::Execute() {
    if (_app.isAppPaused())
        return;
    // The sum is kept as a double because a float would lose short frames: beyond 524288 seconds
    // its steps are 0.0625, and adding 0.016 would change nothing.
    const double before = std::exchange(_seconds, _seconds + TimeService::Instance().DeltaTime());
    const auto total = static_cast<float>(_seconds);
    // Within the same second the value is changed in place, which triggers no reactive system.
    // Going from 4.99 to 5.01 crosses a whole second and makes a proper replace, so reactions come
    // about once a second.
    if (std::trunc(before) == std::trunc(_seconds)) {
        _app.totalSessionLength().Value = total;
        if (_app.isFirstSession())
            _app.totalSessionLengthFirstSession().Value = total;
    } else {
        _app.ReplaceTotalSessionLength(total);
        if (_app.isFirstSession())
            _app.ReplaceTotalSessionLengthFirstSession(total);
    }
}
