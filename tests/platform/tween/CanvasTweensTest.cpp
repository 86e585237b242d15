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
    EXPECT_EQ(icon->color(), (Color{1, 0, 0, 0.25f}));
    EXPECT_EQ(icon->rectTransform().anchoredPosition(), Vector2(0, 30));

    icon->gameObject().Destroy();
    Scenes::DestroyPending();
    Tweens::Update();
    Tweens::Update();
    EXPECT_EQ(group.alpha(), 0.5f);
    EXPECT_EQ(Tweens::activeCount(), 0);
}
