/*
 * Shows that work queued on another thread waits for a run on the main one, that the main thread's
 * own work runs at once, and that a failing piece does not stop the rest.
 */
#include "platform/ecs/MainThreadDispatcher.h"

#include "platform/core/Error.h"
#include "support/ProcessTest.h"

using MainThreadDispatcherTest = ProcessTest;

TEST_F(MainThreadDispatcherTest, WorkFromAnotherThreadWaitsForTheMainThreadsRun) {
    ecs::MainThreadDispatcher dispatcher(std::this_thread::get_id());
    std::string log;
    std::thread([&] {
        dispatcher.Queue([&] { log += "a"; });
        dispatcher.Queue([] { Fail("planted"); });
        dispatcher.Queue([&] { dispatcher.Queue([&] { log += "b"; }); });
        // A run on this thread must do nothing, or "a" would come before "now ".
        dispatcher.Run();
    }).join();
    dispatcher.Queue([&] { log += "now "; });

    ExpectCaughtErrors(1);
    dispatcher.Run();
    dispatcher.Run();
    EXPECT_EQ(log, "now ab");
}
