/*
 * Checks that handles, scopes and signals notice when what they refer to has ended, even if it
 * ends in the middle of a call.
 */
#include "platform/core/Error.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "support/ProcessTest.h"

namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
};

// The interface knows nothing of tracking, so a handle to it has to work through the complete
// object.
struct Greeter final : Tracked, IGreeter {};

TEST(HandleTest, StaysDeadWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Greeter>();
    const Handle<IGreeter> handle = first.get();
    EXPECT_EQ(handle.As<Greeter>().get(), first.get());

    first.reset();
    // A new object may take over the freed slot, which must not revive the old handle.
    const Greeter second;
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_THROW(*handle, Error);
}

TEST(ScopeTest, ResetEndsOnlyEarlierWork) {
    Scope scope;
    std::string calls;
    auto early = Guarded(scope, [&] { calls += "early"; });
    scope.Reset();
    auto late = Guarded(scope, [&] { calls += "late"; });
    early();
    late();
    EXPECT_EQ(calls, "late");
}

TEST(SignalTest, SurvivesChangesFromItsOwnCallbacks) {
    auto signal = std::make_unique<Signal<>>();
    Scope staying, leaving;
    std::string calls;
    signal->Add(staying, [&] {
        calls += "a";
        // Added during the round, so it is not called in it.
        signal->Add(staying, [&] { calls += "added"; });
        leaving.Reset();
        // Destroys the signal while it is still calling; "b" must run all the same, and "dead"
        // must not.
        signal.reset();
    });
    signal->Add(leaving, [&] { calls += "dead"; });
    signal->Remove(signal->Add(staying, [&] { calls += "removed"; }));
    signal->Add(staying, [&] { calls += "b"; });

    signal->Invoke();
    EXPECT_EQ(calls, "ab");
}

} // namespace
