/*
 * Tweens write to plain floats, and callbacks leave their names in a list, so values and the order
 * of events can both be checked. Frame sets the clock and updates the tweens, and nothing moves
 * between frames unless a test seeks or completes a tween. Slide is linear to keep the expected
 * numbers simple. The tests go from single tweens through loops and rival writers to sequences,
 * and end with callbacks that kill or throw.
 */
#include "platform/core/Error.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "support/ProcessTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public ProcessTest {
protected:
    static void Frame(float seconds) {
        Time::Instance().BeginFrame(seconds);
        Tweens::Update();
    }

    // Holds the float by reference, so it must outlive the tween. The start is read through a
    // function, which lets the tween fetch it when it begins and not when it is made.
    Tween Slide(float& value, float to, float duration) {
        const auto read = [&value] { return value; };
        return Tweens::Property(owner, to, duration, read, [&value](float now) { value = now; }).Eased(Ease::Linear);
    }

    Tween::Callback Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    Scope owner;
    float x = 0, y = 0;
    std::vector<std::string> events;
};

TEST_F(TweenTest, EasesHaveTheirKnownShapesAndNoJumps) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutBack, 0.58f, 1.1f},     {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutCirc, 0.8f, 0.95826f}};
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4f) << int(ease);
    // Neighbouring moments may differ by at most 0.04, which even the steep eases keep to, so a
    // gap where two pieces of a curve meet would show.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease)
        for (int i = 0; i < 2000; ++i)
            ASSERT_NEAR(Evaluate(Ease(ease), i / 2000.0f), Evaluate(Ease(ease), (i + 1) / 2000.0f), 0.04f) << ease;
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayThenCompletesThenIsKilled) {
    const Tween tween = Slide(x, 0.1f, 1).Delayed(1).OnKill(Note("kill")).OnComplete(Note("complete"));
    Frame(0.5f);
    // Changed during the delay, so the tween has to start from here: half way from 100.1 to 0.1 is
    // 50.1.
    x = 100.1f;
    Frame(1);
    EXPECT_NEAR(x, 50.1f, 1e-4f);
    Frame(0.5f);
    EXPECT_EQ(x, 0.1f);
    EXPECT_FALSE(tween.active());
    // The tween is over, so neither call may run a callback again.
    tween.Kill();
    tween.Complete();
    EXPECT_THAT(events, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, KillingRunsOnlyTheKillCallbackAndADeadOwnerRunsNone) {
    Slide(x, 1, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Tweens::KillAll(owner);
    EXPECT_THAT(events, ElementsAre("kill"));

    Scope other;
    const Tween owned = Slide(x, 1, 1).OwnedBy(other).OnKill(Note("owned"));
    other.Reset();
    owned.Kill();
    // The callback ends its own tween's owner, after which the kill callback must stay silent.
    Tweens::After(other, 0, [&] { other.Reset(); }).OnKill(Note("after its owner"));
    Frame(1);
    EXPECT_EQ(x, 0);
    EXPECT_THAT(events, ElementsAre("kill"));
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, LoopsRestartOrReverseAndWaitOnlyOnce) {
    Slide(x, 1, 1).Delayed(1).Looped(3);
    const Tween endless = Slide(y, 1, 1).Yoyo().OnComplete(Note("complete"));
    std::vector<Vector2> seen;
    for (const float seconds : {1.25f, 1.0f, 1.5f, 1000.0f}) {
        Frame(seconds);
        seen.emplace_back(x, y);
    }
    // The times are 1.25, 2.25, 3.75 and 1003.75. At 2.25 x is 0.25 into its second pass, so the
    // delay was not repeated. For y, 1003.75 leaves 1.75 of a 2 s round trip, which is 0.25 on the
    // way back.
    EXPECT_THAT(seen, ElementsAre(Vector2(0.25, 0.75), Vector2(0.25), Vector2(0.75, 0.25), Vector2(1, 0.25)));
    // An endless tween has no end to reach, so it just stops, without its callback.
    endless.Complete();
    EXPECT_FALSE(endless.active());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTimeStandsAndTheNewerRivalWritesLast) {
    Time::Instance().timeScale = 0;
    Tweens::After(owner, 1, Note("scaled"));
    Tweens::After(owner, 1, Note("real")).InRealTime();
    // With a duration of 0 both slides finish even while time stands, and the later one has the
    // last word.
    Slide(x, 1, 0);
    Slide(x, 2, 0);
    Frame(1);
    EXPECT_THAT(events, ElementsAre("real"));
    EXPECT_EQ(x, 2);
}

TEST_F(TweenTest, AnAmbientTweenMovesOnlyAtTheAmbientStepsAndHoldsItsPropertyBetween) {
    Time::Instance().ambientRate = 20;
    // This older tween writes in each frame, so the ambient one must write its held value again
    // between steps or x would turn negative.
    Slide(x, -1, 1);
    Tweens::Progress(owner, 1, [this](float t) { x = t; }).Eased(Ease::Linear).Ambient();
    std::vector<float> seen;
    for (int frame = 0; frame < 6; ++frame) {
        Frame(1 / 60.0f);
        seen.push_back(x);
    }
    // The steps fall at 0.05 and 0.1 s; the older rival never shows.
    EXPECT_THAT(seen, ElementsAre(0, 0, testing::FloatNear(0.05f, 1e-5f), testing::FloatNear(0.05f, 1e-5f),
                                  testing::FloatNear(0.05f, 1e-5f), testing::FloatNear(0.1f, 1e-5f)));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderAtAnyFrameRate) {
    for (const int frames : {1, 7, 400}) {
        x = y = 0;
        events.clear();
        const auto noteValues = [this] { events.push_back(fmt::format("{} {}", x, y)); };
        // The slide of y starts 0.5 s late and ends at 1.5, the wait brings the end to 2, and the
        // nested sequence adds 1, which makes 3. The call at 0.1 is added last but runs in its
        // place.
        const Tween sequence = Tweens::Sequence(owner)
                                   .Call(Note("first"))
                                   .Append(Slide(x, 1, 1).OnKill(Note("step killed")))
                                   .Join(Slide(y, 4, 1).Delayed(0.5f))
                                   .Wait(0.5f)
                                   .Call(noteValues)
                                   .Append(Tweens::Sequence(owner).Append(Slide(x, 3, 1)).OnComplete(noteValues))
                                   .CallAt(0.1f, Note("inserted"))
                                   .OnComplete(Note("complete"));
        EXPECT_EQ(sequence.duration(), 3);
        // The extra 0.001 keeps rounding from leaving the last of 400 frames short of the end.
        for (int i = 0; i < frames; ++i)
            Frame(3.001f / frames);
        // Even when one frame covers everything, the first note must see x at 1 and not at its
        // final 3. The kill callback of a step waits until the whole sequence has completed.
        EXPECT_THAT(events, ElementsAre("first", "inserted", "1 4", "3 4", "complete", "step killed")) << frames;
    }
}

TEST_F(TweenTest, ALoopingSequenceStartsEachPassFromItsFirstValues) {
    Tweens::Sequence(owner)
        .Call(Note("start"))
        .Wait(1)
        .Append(Slide(x, 2, 1))
        .Append(Slide(x, 6, 1))
        .Call(Note("end"))
        .Looped();
    // A pass takes 3 s, so this is half way through the slide from 2 to 6.
    Frame(2.5f);
    EXPECT_EQ(x, 4);
    Frame(1);
    // Half a second into the second pass it is still waiting, with x put back to its first value
    // and not left at 6.
    EXPECT_EQ(x, 0);
    Frame(2);
    EXPECT_EQ(x, 4);
    EXPECT_THAT(events, ElementsAre("start", "end", "start"));
}

TEST_F(TweenTest, APausedSequenceSeeksBothWaysSilentlyAndAnEasedOneBendsTime) {
    const Tween drag =
        Tweens::Sequence(owner).Append(Slide(x, 2, 1)).Call(Note("call")).Append(Slide(x, 6, 1)).Paused();
    // Times beyond either end are clamped. The frame after each seek shows that the paused
    // sequence stays where it was put.
    for (const auto& [time, expected] : {std::pair{9.0f, 6.0f}, {0.5f, 1}, {1.5f, 4}, {-1, 0}}) {
        drag.Seek(time);
        Frame(1);
        EXPECT_EQ(x, expected);
    }
    EXPECT_THAT(events, IsEmpty());
    drag.Eased(Ease::InQuad).Play();
    Frame(1);
    // After 1 of 2 s the ease gives 0.5 * 0.5 = 0.25, which is 0.5 s of the sequence and half of
    // the first slide.
    EXPECT_EQ(x, 1);
    drag.Complete();
    EXPECT_EQ(x, 6);
    EXPECT_THAT(events, ElementsAre("call"));
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnSequenceAndStartOthers) {
    TweenSequence sequence = Tweens::Sequence(owner);
    sequence
        .Call([&] {
            sequence.Kill();
            // Added to a sequence already killed, so it must never write its 5.
            sequence.Append(Slide(x, 5, 0));
            for (int i = 0; i < 100; ++i)
                Slide(y, 1, 0);
        })
        .Append(Slide(x, 1, 1))
        .OnKill(Note("kill"));
    Frame(1);
    // Tweens started from a callback wait for the next update.
    EXPECT_EQ(y, 0);
    Frame(1);
    EXPECT_EQ(Vector2(x, y), Vector2(0, 1));
    EXPECT_THAT(events, ElementsAre("kill"));
}

TEST_F(TweenTest, AStepThatLosesItsTargetOrThrowsHarmsNothingElse) {
    // One error is the write and one the call. The tween that throws is killed, or the second
    // frame would add a third.
    ExpectCaughtErrors(2);
    Scope target;
    Tweens::Progress(owner, 9, [](float) { Fail("write"); }).OnKill(Note("kill"));
    // The step whose owner is gone writes nothing, and the calls after it still run, even the one
    // behind a call that threw.
    Tweens::Sequence(owner).Append(Slide(x, 1, 1).OwnedBy(target)).Call([] { Fail("call"); }).Call(Note("after"));
    target.Reset();
    Frame(1);
    Frame(1);
    EXPECT_EQ(x, 0);
    EXPECT_THAT(events, ElementsAre("kill", "after"));
}
