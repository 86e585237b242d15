/*
 * Feeds the Time singleton hand-made frame lengths and compares its ambient clock with the
 * ordinary one. Without a rate the ambient clock moves with every frame. With a rate it stands
 * still for some frames and then makes up the whole gap in one step. The scenery clock follows the
 * ambient one until it is held, and afterwards goes on from the held value.
 */
#include "platform/core/Time.h"

#include "support/ProcessTest.h"

using TimeTest = ProcessTest;

TEST_F(TimeTest, AmbientMotionStepsWithEveryFrameUntilARateIsSet) {
    Time& time = Time::Instance();
    time.timeScale = 0.5f;
    for (const float seconds : {1 / 60.0f, 0.0f, 1 / 7.0f, 1 / 60.0f}) {
        time.BeginFrame(seconds);
        EXPECT_EQ(time.ambientDeltaTime, time.deltaTime);
        EXPECT_EQ(time.ambientUnscaledDeltaTime, time.unscaledDeltaTime);
        EXPECT_EQ(time.ambientTime, time.time);
    }
}

TEST_F(TimeTest, AmbientMotionStepsAtItsRateWhateverTheFramesAndLosesNoTime) {
    constexpr int Rate = 20;
    // The lengths of the frames, taken in turn for a little over two seconds, and the steps that they make.
    const std::pair<std::vector<float>, int> cases[] = {
        {{1 / 60.0f}, 40},
        {{1 / 90.0f, 1 / 45.0f}, 40},
        {{1 / 144.0f}, 40},
        {{1 / 30.0f}, 40},
        // Slower than the rate: every frame is a step.
        {{1 / 10.0f}, 21},
    };
    for (const auto& [lengths, expectedSteps] : cases) {
        // Each case needs its clocks at zero, because both the loop's limit and `lastStep` count
        // from there.
        RestartProcess();
        Time& time = Time::Instance();
        time.ambientRate = Rate;
        time.timeScale = 0.5f;
        int steps = 0;
        double stepped = 0, steppedUnscaled = 0, lastStep = 0;
        for (size_t frame = 0; time.unscaledTime < 2.01; ++frame) {
            time.BeginFrame(lengths[frame % lengths.size()]);
            stepped += time.ambientDeltaTime;
            steppedUnscaled += time.ambientUnscaledDeltaTime;
            if (time.ambientUnscaledDeltaTime == 0) {
                EXPECT_EQ(time.ambientDeltaTime, 0);
                continue;
            }
            ++steps;
            // Never more than a frame late, and never early.
            const double gap = time.unscaledTime - std::exchange(lastStep, time.unscaledTime);
            EXPECT_LT(gap, 1.0 / Rate + time.unscaledDeltaTime + 1e-6) << lengths.front();
            EXPECT_GT(gap, 1.0 / Rate - time.unscaledDeltaTime - 1e-6) << lengths.front();
            EXPECT_EQ(time.ambientTime, time.time);
            // The sums can match the clocks only on a frame that steps, so frames between steps
            // have left the loop body by now.
            EXPECT_NEAR(stepped, time.time, 1e-5);
            EXPECT_NEAR(steppedUnscaled, time.unscaledTime, 1e-5);
        }
        // At a rate of 20 a step is due every 0.05 s, which makes 40 in 2 s. Frames of 1/30 s step
        // at about 0.067, 0.1, 0.167 and 0.2 s: some are late, but the count holds. At 1/10 s the
        // loop runs 21 frames and each one steps.
        EXPECT_EQ(steps, expectedSteps) << lengths.front();
    }
}

TEST_F(TimeTest, TheSceneryHoldsStillWhileHeldAndGoesOnFromWhereItStood) {
    Time& time = Time::Instance();
    time.ambientRate = 20;
    const auto run = [&](double seconds) {
        for (const double end = time.unscaledTime + seconds; time.unscaledTime < end;)
            time.BeginFrame(1 / 60.0f);
    };
    run(1);
    EXPECT_EQ(time.sceneryTime, time.ambientTime) << "never held, the same clock";
    time.sceneryHeld = true;
    run(0.2);
    const double held = time.sceneryTime;
    run(1);
    EXPECT_EQ(time.sceneryTime, held);
    time.sceneryHeld = false;
    run(0.5);
    EXPECT_GT(time.sceneryTime, held);
    // The hold lasted about 1.2 s, so a clock that caught up would land far outside the tolerance,
    // which leaves room for steps of 0.05 s.
    EXPECT_NEAR(time.sceneryTime, held + 0.5, 0.1) << "no jump over the time that it was held";
}
