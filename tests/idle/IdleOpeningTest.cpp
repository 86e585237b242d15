/*
 * Checks that the idle world opens and closes as asked, even when requests arrive while its scene
 * is still loading. Requests are entities that the app's systems pick up. One helper issues them
 * without running a frame, and another waits and then compares scene, pipeline, camera, pause,
 * modals and close button with a single flag, so a half-opened state fails. A counter fed by the
 * scene manager tells how many loads a run of requests cost.
 */
#include "app/hosting/GameSwitcherService.h"
#include "app/hosting/HostedGame.h"
#include "app/modals/ModalService.h"
#include "game/level/LevelService.h"
#include "harness/IdleTest.h"
#include "idle/opening/IdleWorldLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/scene/SceneManager.h"

namespace {

class IdleOpeningTest : public IdleTest {
protected:
    void SetUp() override {
        UseSmallWorld();
        // The odd distance marks this pipeline, so that ExpectWorld can tell it from whichever one
        // was current before.
        WriteAsset("pipelines/Idle RenderPipelineAsset.json", R"({"shadowDistance": 123})");
        BootIntoLevel();
        // Subscribed after the boot, so that the first scene's own load is not counted.
        SceneManager::sceneLoaded().Add(_scope, [this](Scene&) { ++loads; });
    }

    /// Makes the request and runs the systems, but not the frame, so that the scene has no time to follow.
    static void Ask(bool open) {
        if (open)
            game().CreateEntity().isIdleOpenWorld(true);
        else
            game().CreateEntity().isIdleCloseWorld(true);
        app().appSystems().value->Execute();
        app().appSystems().value->Cleanup();
    }

    void ExpectWorld(bool open) {
        Wait(SettleSeconds);
        EXPECT_EQ(static_cast<bool>(SceneManager::GetSceneByName(IdleWorldLoader::SceneName)), open);
        EXPECT_EQ(SceneManager::activeScene()->name(), open ? IdleWorldLoader::SceneName : SceneManager::FirstScene);
        // With no current pipeline the left side is false, which also counts as closed.
        EXPECT_EQ(RenderPipelineAsset::Current() && RenderPipelineAsset::Current()->shadowDistance == 123, open);
        EXPECT_EQ(game().camera().Value->isActiveAndEnabled(), !open);
        EXPECT_EQ(gameState().isPause(), open);
        EXPECT_EQ(game().hasIdleRevertProperties(), open);
        EXPECT_EQ(std::ranges::count_if(Modals(), [](const std::string& name) { return name.starts_with("Idle"); }),
                  open ? 3 : 0);
        EXPECT_EQ(CanTap("IdleWorldCloseButton"), open);
        EXPECT_FALSE(app().isAsyncLoading());
    }

    int loads = 0;

private:
    Scope _scope;
};

TEST_F(IdleOpeningTest, TheLastRequestComesTrueWhateverTheSceneIsDoing) {
    struct Step {
        std::vector<bool> requests;
        int loads;
    };
    // Each step starts from what the one before it left. {true} after an open world loads nothing,
    // {false, true} closes and loads once more, and {true, false} costs a load although the world
    // ends up closed.
    const Step steps[] = {{{true, true}, 1}, {{true}, 0},        {{false, true}, 1},      {{false, false}, 0},
                          {{false}, 0},      {{true, false}, 1}, {{true, false, true}, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::PrintToString(step.requests));
        loads = 0;
        for (const bool open : step.requests)
            Ask(open);
        ExpectWorld(step.requests.back());
        EXPECT_EQ(loads, step.loads);
    }
}

TEST_F(IdleOpeningTest, ASecondClickOfTheLevelEndButtonStillLeavesAWayOut) {
    for (int click = 0; click < 2; ++click) {
        // Closes whatever screens the first click has brought up. The second request must still
        // end with three idle modals and a close button.
        ModalService::Instance().CloseAllScreens();
        game().CreateEntity().isIdleOpenWorld(true);
        RunFrames();
    }
    ExpectWorld(true);
}

TEST_F(IdleOpeningTest, ClosingClearsTheFocusAndGoesOnOnlyAfterAWin) {
    OpenWorld();
    game().ReplaceIdleAreaSelected(0, 0);
    game().ReplaceIdleCameraTargetPosition({}, 0, false);
    CloseWorld();
    EXPECT_FALSE(game().hasIdleAreaSelected() || game().hasIdleCameraTargetPosition());
    EXPECT_EQ(LevelService::CurrentLevel(), 0);

    OpenWorld();
    // The flag stands for a win. Closing moves on from level 0 to 1 and uses the flag up, whereas
    // the close above, without it, stayed on level 0.
    game().isLevelComplete(true);
    CloseWorld();
    EXPECT_EQ(LevelService::CurrentLevel(), 1);
    EXPECT_FALSE(game().isLevelComplete());
}

TEST_F(IdleOpeningTest, TheWorldDoesNotOutlastTheGame) {
    for (const bool stillLoading : {false, true}) {
        SCOPED_TRACE(stillLoading);
        if (!stillLoading)
            OpenWorld();
        GameSwitcherService::Instance().SwitchGame(HostedGame::Name());
        // Asked right after the switch, this request must not bring the world back.
        Ask(true);
        ExpectWorld(false);
    }
}

} // namespace
