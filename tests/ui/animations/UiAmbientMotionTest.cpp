#include "harness/UiTest.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"

namespace {

class UiAmbientMotionTest : public UiTest {
protected:
    UiAmbientMotionTest() {
        options.ambientPace = true;
        BootBare();
    }
};

TEST_F(UiAmbientMotionTest, SlowSceneryStepsOnTheStepsOfTheLargestWhereTheClockIsSlowed) {
    // As the menu's turning sun, which moves about a pixel every second step, and its swaying logo, far slower.
    Show(R"(<Element name="Sun" size="1400"><Image sprite="Shapes/Sunburst"/><UiAmbientMotion spin="-3"/></Element>
            <Element name="Logo" size="969 370"><Image/><UiAmbientMotion sway="0 8" period="4"/></Element>)");
    Transform &sun = Named("Sun").transform(), &logo = Named("Logo").transform();
    Quaternion turn = sun.localRotation();
    Vector3 place = logo.localPosition();
    int sunSteps = 0, logoSteps = 0;
    for (int frame = 0; frame < 4 * Driver::FramesPerSecond; ++frame) {
        RunFrames();
        const bool sunStepped = sun.localRotation() != std::exchange(turn, sun.localRotation());
        const bool logoStepped = logo.localPosition() != std::exchange(place, logo.localPosition());
        sunSteps += sunStepped;
        logoSteps += logoStepped;
        EXPECT_TRUE(sunStepped || !logoStepped) << frame;
        EXPECT_TRUE(Time::Instance().ambientStepShared || !sunStepped) << frame;
    }
    // The sun every second step of the clock, the logo on some of those.
    EXPECT_NEAR(sunSteps, 4 * Application::AmbientRateOnTheCpu / 2, 2);
    EXPECT_GT(logoSteps, 4);
}

} // namespace
