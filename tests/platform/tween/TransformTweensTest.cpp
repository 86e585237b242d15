/*
 * One object is moved, turned, punched and led along a path, and its transform is compared with
 * values worked out by hand. Most tests use Seek to reach a moment directly; the first runs a real
 * frame to show that two tweens can share one position. The last test steps SmoothTowards alone,
 * without a scene.
 */
#include "platform/core/Time.h"
#include "platform/math/Smoothing.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "support/ProcessTest.h"

class TransformTweensTest : public ProcessTest {
protected:
    static void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
        EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
    }

    Transform& moved = SceneObject::Create("Moved").transform();
};

TEST_F(TransformTweensTest, TweensOfSingleAxesLeaveTheOthersAlone) {
    moved.localPosition({0, 0, 7});
    // An inactive object is still tweened.
    moved.gameObject().SetActive(false);
    Tweens::LocalMoveX(moved, 4, 1);
    Tweens::MoveY(moved, 8, 1).Eased(Ease::Linear);
    Time::Instance().BeginFrame(0.5f);
    Tweens::Update();
    // After half the time x has the default ease's 0.75 of 4, and y has half of 8. The z that no
    // tween names is left at 7.
    ExpectNear(moved.position(), {3, 4, 7});
}

TEST_F(TransformTweensTest, RotationsTakeTheShortWayAndTurnsTheGivenOne) {
    moved.localRotation(Euler(0, 0, 10));
    Tweens::LocalRotate(moved, Euler(0, 0, 350), 1).Eased(Ease::Linear).Seek(0.5f);
    // From 10 to 350 degrees the short way is 20 back, so half of it stands at 0. The long way
    // would be at 180 and point left.
    ExpectNear(moved.right(), Axis::Right);
    Tweens::Turn(moved, 360, Axis::Forward, 1).Eased(Ease::Linear).Seek(0.75f);
    // Three quarters of 360 is 270 degrees from the upright pose above, which points right down. A
    // rotation between two orientations would not move at all, since 360 equals 0.
    ExpectNear(moved.right(), Axis::Down);
}

TEST_F(TransformTweensTest, APunchSwingsOutAndBackAndEndsOnItsStart) {
    // With no elasticity or no vibrato the scale never swings below its start of 2; the default
    // punch reaches 1.2 on the way back.
    for (const auto& [punch, lowest] : {std::pair{Punch{}, 1.2f}, {{.elasticity = 0}, 2}, {{.vibrato = 0}, 2}}) {
        moved.localScale(Vector3(2));
        const Tween tween = Tweens::PunchScale(moved, {1, 0, 0}, 0.5f, punch);
        std::vector<float> widths;
        // The last step is 150 / 300 = 0.5 s, the exact end, where the scale must equal the start
        // without tolerance.
        for (int i = 0; i <= 150; ++i) {
            tween.Seek(i / 300.0f);
            widths.push_back(moved.localScale().x);
        }
        EXPECT_NEAR(std::ranges::max(widths), 3, 1e-3f);
        EXPECT_NEAR(std::ranges::min(widths), lowest, 1e-3f);
        EXPECT_EQ(moved.localScale(), Vector3(2));
    }
}

TEST_F(TransformTweensTest, APathStartsWhereTheTargetStandsAndIsWalkedEvenly) {
    const std::vector<Vector3> points{{0, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    const Tween straight = Tweens::MoveAlong(moved, points, 4, PathShape::Straight).Eased(Ease::Linear);
    // The path is 3 + 1 = 4 long and takes 4 s, so 3.5 s is half way up the second leg. Time
    // shared equally between the legs would give another point.
    straight.Seek(3.5f);
    ExpectNear(moved.position(), {3, 0.5f, 0});

    const Path smooth({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathShape::Smooth);
    ExpectNear(smooth.At(0.5f), {1, 1, 0});
    // On a straight leg from (0, 0) to (1, 1) y would equal x, so the difference shows the bow of
    // the curve.
    EXPECT_GT(smooth.At(0.4f).y, smooth.At(0.4f).x + 0.05f);
    EXPECT_EQ(smooth.At(1), Vector3(2, 0, 0));
}

TEST(SmoothingTest, ArrivesWithoutSwingingAndAlikeAtAnyFrameRate) {
    const auto after = [](float seconds, int frames) {
        float value = 10, velocity = 0;
        for (int i = 0; i < frames; ++i) {
            // The velocity is carried from step to step by reference, so it must live outside the
            // loop.
            value = SmoothTowards(value, 0.0f, velocity, 0.5f, seconds / frames);
            EXPECT_GE(value, 0);
        }
        return value;
    };
    EXPECT_NEAR(after(0.5f, 2), after(0.5f, 100), 1e-3f);
    EXPECT_LT(after(3, 90), 0.01f);
}
