/*
 * Plays UI animations in a bare booted UI and checks the scale, anchors and active flags they
 * leave after a stretch of simulated time. Each test shows its markup, asks for or enables an
 * animation, waits, and reads the objects by name.
 */
#include "ui/animations/UiAnimation.h"

#include "harness/UiTest.h"
#include "ui/widgets/UiElement.h"

namespace {

class UiAnimationTest : public UiTest {
protected:
    UiAnimationTest() { BootBare(); }
};

TEST_F(UiAnimationTest, ARequestWaitsForActivationAndDeactivationWithdrawsIt) {
    Show(R"(<Element name="Bouncer" scale="2" active="false"><UiScaleBounce/></Element>)");
    SceneObject& object = Named("Bouncer");
    const auto scaleAfter = [&](double seconds) {
        Wait(seconds);
        return object.transform().localScale().x;
    };
    // The object is still inactive, so the request stays pending: the scale keeps its authored 2
    // and reaches 2.2 only after activation.
    object.Get<UiAnimation>()->Play();
    EXPECT_EQ(scaleAfter(0.6), 2);
    object.SetActive(true);
    EXPECT_NEAR(scaleAfter(0.6), 2.2f, 0.01f);

    // Stopping eases back instead of snapping: 0.3 seconds later the scale is halfway from 2.2 to
    // 2.
    object.Get<UiAnimation>()->Stop();
    EXPECT_NEAR(scaleAfter(0.3), 2.1f, 0.02f);
    object.Get<UiAnimation>()->Play();
    Wait(0.3);
    // Deactivation drops the running request, so switching the object on again leaves the scale at
    // exactly 2.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(scaleAfter(0.3), 2);
}

TEST_F(UiAnimationTest, AButtonsAnimationsPlayWhileItIsEnabled) {
    Show(R"(<Include template="PrimaryButton" name="Go"><UiPulse/><UiButton Animations="., Badge, Glint"/>
              <Override object="Body"><Include template="Badge" name="Badge"/><Include template="Glint" name="Glint"/></Override>
            </Include>)");
    Wait(0.4);
    EXPECT_NEAR(Named("Go").transform().localScale().x, 0.95f, 0.001f);
    EXPECT_NEAR(On<RectTransform>("Bubble").anchoredPosition().y, 30, 0.001f);
    // The waits add up, so the stripe is sampled about 1.15 seconds after the button was shown.
    Wait(0.75);
    EXPECT_NEAR(On<RectTransform>("Stripe").anchorMin().x, 0.5f, 0.1f);

    On<UiElement>("Go").IsEnabled(false);
    EXPECT_FALSE(Named("Bubble").activeSelf());
    EXPECT_FALSE(Named("Stripe").activeSelf());
}

} // namespace
