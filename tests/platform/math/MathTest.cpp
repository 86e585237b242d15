/*
 * Checks rotations, colours and curves against values that can be worked out by hand.
 */
#include "platform/math/AnimationCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "support/ProcessTest.h"

TEST(QuaternionTest, EulerAnglesComposeAndComeBack) {
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * Axis::Up, Axis::Forward), 1e-5f);
    EXPECT_LT(glm::distance(LookRotation(Axis::Down) * Axis::Forward, Axis::Down), 1e-5f);
    // A rotation has many sets of angles, and a quaternion and its negative turn alike, so the
    // rotations are compared, by the size of their dot product. An x angle of 90 is the case where
    // the y and z turns share an axis.
    for (const Vector3 angles : {Vector3(10, 20, 30), Vector3(-70, 200, 95), Vector3(90, 40, 10), Vector3(180, 0, 0)})
        EXPECT_NEAR(std::abs(glm::dot(Euler(EulerAngles(Euler(angles))), Euler(angles))), 1, 1e-5f);
}

TEST(ColorTest, ParsesHexadecimalForms) {
    EXPECT_EQ(Color::Parse("#F00"), Color::Red);
    EXPECT_EQ(Color32::From(*Color::Parse("#24364B80")), (Color32{0x24, 0x36, 0x4B, 0x80}));
    for (const char* text : {"", "#", "F00", "#12345", "#GG0000"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(AnimationCurveTest, FollowsTangentsAndIsFlatOutside) {
    // The keys give x squared: slope 0 at 0 and slope 4 at 2, so 1.5 gives 2.25. Beyond the keys
    // the end values 0 and 4 hold.
    const AnimationCurve parabola{{{0, 0, 0, 0}, {2, 4, 4, 4}}};
    EXPECT_FLOAT_EQ(parabola.Evaluate(1.5f), 2.25f);
    EXPECT_EQ(parabola.Evaluate(-1), 0);
    EXPECT_EQ(parabola.Evaluate(9), 4);
}
