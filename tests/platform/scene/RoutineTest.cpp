/*
 * Runs coroutines frame by frame and checks in which frame each wait ends, and that errors, owners
 * and stops end them. RunFrames plays the part of the main loop: clock, web answers, then the two
 * routine steps. Mark logs the frame number along with each event, so the log shows the timing.
 */
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/scene/WaitForAnswer.h"
#include "support/ProcessTest.h"

namespace {

class RoutineTest : public ProcessTest {
protected:
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            Time::Instance().BeginFrame(1 / 60.0f);
            WebClient::Update();
            Routines::Update(RoutineStep::AfterTweens);
            Routines::Update(RoutineStep::EndOfFrame);
        }
    }

    static void Mark(std::string_view what) { Console::Log("{} {}", what, Time::Instance().frameCount); }

    static Routine Nothing() { co_return; }

    static Routine Sleep(double seconds) {
        co_await WaitForSeconds(seconds);
        Mark("slept");
    }

    static Routine Throw() {
        co_await WaitForNextFrame();
        Fail("Planted.");
    }

    static Routine Tour() {
        Mark("started");
        co_await WaitForNextFrame();
        co_await WaitForEndOfFrame();
        Mark("ended");
        // So many awaits of a routine that ends at once must neither cost a frame nor use up the
        // stack.
        for (int i = 0; i < 200'000; ++i)
            co_await Nothing();
        co_await Sleep(1);
        const WebRequest nowhere;
        const WebAnswer answer = co_await WaitForAnswer(nowhere);
        Mark(answer.succeeded() ? "answered" : "refused");
        co_await Throw();
        Mark("unreachable");
    }

    // The routine's frame holds its own copy of the pointer, so the use count tells whether that
    // frame has been destroyed.
    static Routine Hold(std::shared_ptr<int> count, Scope* resetAtThree) {
        while (true) {
            if (++*count == 3 && resetAtThree)
                resetAtThree->Reset();
            co_await Sleep(0);
        }
    }

    Scope owner;
};

TEST_F(RoutineTest, WaitsNestsAndReportsWhatItThrows) {
    ExpectCaughtErrors(1);
    const Handle<RunningRoutine> tour = Routines::Start(owner, Tour());
    RunFrames(70);
    // Start runs the routine up to its first wait, still in frame 0. Both waits then end in frame
    // 1, and a second of 60 frames leads to 61.
    EXPECT_THAT(logLines,
                testing::ElementsAre("started 0", "ended 1", "slept 61", "refused 62", testing::HasSubstr("Planted.")));
    EXPECT_FALSE(tour);
}

TEST_F(RoutineTest, EndsWithItsOwnerOrAStopAndFreesItsLocals) {
    const auto dying = std::make_shared<int>(), stopped = std::make_shared<int>();
    Routines::Start(owner, Hold(dying, &owner));
    Routines::Start(Lifetime::Forever(), Hold(stopped, nullptr));
    RunFrames(5);
    Routines::StopAll(Lifetime::Forever());
    RunFrames(5);

    // Start counts 1 and each frame adds one, so the reset comes in frame 2 at a count of 3. The
    // other routine reaches 1 + 5 = 6 before StopAll.
    EXPECT_EQ(*dying, 3);
    EXPECT_EQ(*stopped, 6);
    EXPECT_EQ(dying.use_count() + stopped.use_count(), 2);
}

} // namespace
