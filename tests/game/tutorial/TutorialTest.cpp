/*
 * Follows the tutorial's hand by comparing its transform with world points projected through the
 * game camera. The tests set the game state directly (a level start, a tap, a path, completion)
 * and let WaitForHandAt poll until the hand gets there. The last one checks instead that an old
 * save key is carried over to the new one and suppresses the tutorial.
 */
#include "app/views/IView.h"
#include "game/level/LevelService.h"
#include "harness/BoardTest.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Settings.h"

namespace {

class TutorialTest : public BoardTest {
protected:
    /// Waits for the fingertip to pass a point of the world.
    void WaitForHandAt(Vector3 point) {
        // The point is projected again at each poll, so the target stays right while the camera
        // moves. Being nearer than 4 units is enough, as no frame need land exactly on the point.
        const auto isThere = [&] {
            const Vector2 hand = game().tutorialEntity().view().Value->gameObject().transform().position();
            return glm::distance(hand, Vector2(game().camera().Value->WorldToScreenPoint(point))) < 4;
        };
        WaitUntil(isThere, "the hand", 3);
    }
};

TEST_F(TutorialTest, TheHandLoopsOverItsSwipeAndFollowsTheCameraToAnotherBoard) {
    PlayLevel(1);
    LevelService::StartLevel(4);
    RunFrames(2);
    const auto [start, end] = game().tutorialSwipe();
    EXPECT_FLOAT_EQ(start.z, -0.3f);
    // Meeting the start a second time is what proves the loop.
    for (const Vector3 point : {start, end, start})
        WaitForHandAt(point);
}

TEST_F(TutorialTest, TheHandAlsoTapsAndTracesPathsAndLeavesWithTheTutorial) {
    PlayLevel(1);
    game().SetTutorialTap({1, 2, 0});
    WaitForHandAt({1, 2, 0});
    const std::vector<Vector3> path = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    game().SetTutorialPath(path);
    for (const Vector3 point : path)
        WaitForHandAt(point);

    game().isTutorialComplete(true);
    RunFrames(2);
    EXPECT_FALSE(game().isTutorial() || game().hasTutorialTap() || game().hasTutorialPath());
}

TEST_F(TutorialTest, AnOlderSaveThatFinishedItShowsNoHand) {
    SeedSave({{"TutorialComplete", 1}});
    PlayLevel(1);
    EXPECT_FALSE(game().isTutorial());
    EXPECT_EQ(Settings::GetInt("Tutorial.Complete"), 1);
    EXPECT_FALSE(Settings::HasKey("TutorialComplete"));
}

} // namespace
