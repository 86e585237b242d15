/*
 * Loads the stored session data, saves it again as it changes, and puts these systems together
 * with the ones that run the sessions. The loading systems are listed before those that start,
 * count and time sessions, so that the latter build on stored values.
 */
#include "app/sessions/SessionFeature.h"

#include "app/sessions/SessionSystems.h"
#include "app/userdata/UserDataSystem.h"

namespace {

/// Only the key's presence counts: it is written in the first frame ever.
class FirstSessionUserDataSystem final : public AppReactiveSystem {
public:
    explicit FirstSessionUserDataSystem(Contexts& contexts)
        : ReactiveSystem(contexts, AppMatcher::FirstSession.AddedOrRemoved()) {}

    // Without the key the flag is raised. That change triggers Execute, which writes the key, so
    // the next launch finds it and does not count as the first session.
    void Initialize() override { _app.isFirstSession(!Settings::HasKey(Key)); }

private:
    static constexpr std::string_view Key = "Tessaro.Session.FirstSession";

    // The value is never read here, and writing it again when the flag is cleared changes nothing.
    void Execute(const AppEntities&) override { Settings::SetInt(Key, 0); }
};

/// What is saved as this session's start is loaded as the last one's.
class LastSessionUserDataSystem final : public AppReactiveSystem {
public:
    explicit LastSessionUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::SessionStart) {}

    // Has to read the key before this run's first session start overwrites it.
    void Initialize() override { _app.SetLastSessionStart(UserData::Load<DateTime>(Key)); }
    // Catches a start that was set after the last Execute.
    void TearDown() override { Save(); }

private:
    static constexpr std::string_view Key = "Tessaro.Session.LastSession";

    void Execute(const AppEntities&) override { Save(); }

    void Save() {
        // If the app is torn down before a session has started, the stored start is left as it
        // was.
        if (_app.hasSessionStart())
            UserData::Save(Key, _app.sessionStart().Value);
    }
};

struct TotalSessionsUserDataSystem final : UserDataSystem<AppEntity, TotalSessionsComponent> {
    explicit TotalSessionsUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.Session.TotalSessions", .SaveOnTearDown = true}) {}
};

// `TotalSessionLengthSystem` writes the value in place between whole seconds, without a replace to
// react to. Saving on tear down keeps that last part of a second.
struct TotalSessionLengthUserDataSystem final : UserDataSystem<AppEntity, TotalSessionLengthComponent> {
    explicit TotalSessionLengthUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.Session.TotalLength", .SaveOnTearDown = true}) {}
};

// Stops growing once `FirstSession` is cleared, which `SessionSystem` does on a resume.
struct TotalSessionLengthFirstSessionUserDataSystem final
    : UserDataSystem<AppEntity, TotalSessionLengthFirstSessionComponent> {
    explicit TotalSessionLengthFirstSessionUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Tessaro.Session.TotalLengthFirstSession", .SaveOnTearDown = true}) {}
};

} // namespace

SessionFeature::SessionFeature(Contexts& contexts) {
    // `StartInitialSessionSystem` comes before `SessionSystem`, so that the initial start, with
    // its frame number, is recorded before a resume in the same frame is looked at.
    AddAll<FirstSessionUserDataSystem, LastSessionUserDataSystem, TotalSessionsUserDataSystem,
           TotalSessionLengthUserDataSystem, TotalSessionLengthFirstSessionUserDataSystem, StartInitialSessionSystem,
           SessionSystem, TotalSessionsSystem, TotalSessionLengthSystem>(contexts);
}
