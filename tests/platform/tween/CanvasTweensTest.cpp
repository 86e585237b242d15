/*
 * Tweens run on canvas elements, with Time and Tweens::Update stepped by hand. The first test
 * destroys an element in the middle of a sequence. The others slow the ambient clock and compare
 * the scale shown in each frame with the scale of an unpaced twin, or with the steps the clock
 * marks as shared.
 */
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/tween/Tweens.h"
#include "support/ProcessTest.h"

using CanvasTweensTest = ProcessTest;

TEST_F(CanvasTweensTest, ASequenceGoesOnWhenAnElementIsDestroyedUnderIt) {
    SceneObject& panel = SceneObject::Create<RectTransform>("Panel");
    CanvasGroup& group = panel.Add<CanvasGroup>();
    const Handle<Image> icon = SceneObject::Create<RectTransform>("Icon", &panel.transform()).Add<Image>();
    icon->color(Color::Red);
    Tweens::Sequence(panel)
        .Append(Tweens::Fade(icon, 0, 1))
        .Join(Tweens::AnchoredMoveY(icon->rectTransform(), 40, 1).OnKill([] { ADD_FAILURE(); }))
        .Append(Tweens::Fade(group, 0.5f, 0.5f));
    Time::Instance().BeginFrame(0.5f);
    Tweens::Update();
    // Half way through its second the default ease has covered 0.75 of the change: alpha falls
    // from 1 to 0.25, and the height reaches 30 of 40.
    EXPECT_EQ(icon->color(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(icon->rectTransform().anchoredPosition(), Vector2(0, 30));

    icon->gameObject().Destroy();
    Scenes::DestroyPending();
    // No new frame is begun, so each Update advances by the same 0.5 s again. With the first that
    // makes 1.5 s, the whole length of the sequence: the steps of the dead icon keep their time,
    // and the group's fade still ends on its value.
    Tweens::Update();
    Tweens::Update();
    EXPECT_EQ(group.alpha(), 0.5f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(CanvasTweensTest, AnAmbientTweenOfAnElementOnTheScreenStepsByThePixelWhereTheClockIsSlowed) {
    // The same breath on an element of a screen canvas, and on an object of the world, which is never paced.
    SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
    canvas.Add<Canvas>();
    SceneObject& button = SceneObject::Create<RectTransform>("Button", &canvas.transform());
    RectTransform& element = *button.Get<RectTransform>();
    element.FixSize({300, 100});
    Transform& twin = SceneObject::Create("Twin").transform();
    // Half the element's size, which is how far a corner lies from the centre. Its length is about
    // 158, so a scale that lags by 0.006 moves the corner by nearly a pixel.
    const Vector2 corner(150, 50);
    // At 20 the element must skip some poses; at 0 nothing is slowed, and it must match the twin
    // in each frame.
    for (const int rate : {20, 0}) {
        Time::Instance() = Time{};
        Time::Instance().ambientRate = rate;
        for (Transform* breathing : {static_cast<Transform*>(&element), &twin}) {
            breathing->localScale(Vector3(0.95f));
            Tweens::Scale(*breathing, 1, 0.6f).Eased(Ease::InOutSine).Yoyo().Ambient().OwnedBy(canvas);
        }
        int passedOver = 0;
        std::vector<float> moments;
        // Ninety frames are 1.5 s, more than the 1.2 s of one breath in and out.
        for (int frame = 0; frame < 90; ++frame) {
            Time::Instance().BeginFrame(1 / 60.0f);
            Tweens::Update();
            const float shown = element.localScale().x, now = twin.localScale().x;
            moments.push_back(now);
            // Each pose shown is that of a moment that the clock stepped to, and one passed over lies within a pixel.
            EXPECT_THAT(moments, testing::Contains(shown)) << frame;
            EXPECT_LT(std::abs(now - shown) * glm::length(corner), 1) << frame;
            passedOver += shown != now;
        }
        if (rate > 0)
            EXPECT_GT(passedOver, 0);
        else
            EXPECT_EQ(passedOver, 0);
        // These tweens never end by themselves and would go on writing the same scales in the next
        // round.
        Tweens::KillAll(canvas);
    }
}

TEST_F(CanvasTweensTest, SlowAmbientTweensOnTheScreenStepTogetherOnTheStepsThatTheClockShares) {
    // Two breaths on the screen, neither moving a corner a pixel a step, of periods that share few steps by chance.
    SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
    canvas.Add<Canvas>();
    std::vector<RectTransform*> elements;
    // The first corner is about 112 from the centre and travels 5.6 pixels in 14 steps of 0.05 s.
    // Even at the middle of the sine, its fastest part, that is about 0.6 a step.
    for (const auto& [size, seconds] : {std::pair(Vector2(200, 100), 0.7f), std::pair(Vector2(120, 120), 1.1f)}) {
        RectTransform& element =
            *SceneObject::Create<RectTransform>("Breath", &canvas.transform()).Get<RectTransform>();
        element.FixSize(size);
        element.localScale(Vector3(0.95f));
        Tweens::Scale(element, 1, seconds).Eased(Ease::InOutSine).Yoyo().Ambient().OwnedBy(canvas);
        elements.push_back(&element);
    }
    Time::Instance().ambientRate = 20;
    std::vector<float> shown(elements.size(), 0.95f);
    int changes = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Time::Instance().BeginFrame(1 / 60.0f);
        Tweens::Update();
        for (size_t i = 0; i < elements.size(); ++i) {
            const float now = elements[i]->localScale().x;
            // The exchange runs in the first frame too, which makes that frame's scale the one to
            // compare with; only the counting is skipped.
            if (now == std::exchange(shown[i], now) || frame == 0)
                continue;
            ++changes;
            EXPECT_TRUE(Time::Instance().ambientStepShared) << frame << " " << i;
        }
    }
    // Without this the test would also pass if nothing moved.
    EXPECT_GT(changes, 10);
}
