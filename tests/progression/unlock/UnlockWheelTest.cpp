#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/GameSwitcherService.h"
#include "game/skin/IngredientService.h"
#include "game/skin/SkinService.h"
#include "harness/RewardTest.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/storage/Settings.h"
#include "progression/unlock/AllIngredientRenderView.h"

#include <limits>

namespace {

using Plyfold::IngredientService;

class UnlockWheelTest : public RewardTest {
protected:
    UnlockWheelTest() { PlayLevel(3); }

    GameEntity OpenWheel() {
        const GameEntity wheel = ViewGameContextExtension::CreateGamePopup(game(), "UnlockWheelPopup");
        Wait(1);
        return wheel;
    }

    void TapAnywhere() { Send("tap 270 300"); }
    static int32_t Earned() { return IngredientService::GetUnlockCount(); }
};

TEST_F(UnlockWheelTest, ATapSkipsTheSpinAndADoubleTapTakesOneIngredient) {
    OpenWheel();
    EXPECT_FALSE(CanTap("unlockAnotherButton"));
    TapAnywhere();
    EXPECT_TRUE(CanTap("unlockAnotherButton"));
    EXPECT_TRUE(ShowsText("Fried egg"));
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(game().isWheelIsOpen());

    TapAnywhere();
    TapAnywhere();
    WaitForBoard();
    EXPECT_EQ(Earned(), 1);
    EXPECT_FALSE(game().isWheelIsOpen());
}

TEST_F(UnlockWheelTest, ItsOfferAndHintStandClearOfTheBarUnderIt) {
    OpenWheel();
    TapAnywhere();
    const Rect offer = On<RectTransform>("bottomCanvasGroup").worldRect();
    for (const char* button : {"UndoButton", "SkipButton"})
        EXPECT_TRUE(offer.Intersection(On<RectTransform>(button).worldRect()).empty()) << button;
}

TEST_F(UnlockWheelTest, AVideoSpinsAgainUntilNothingIsLeft) {
    LeaveLocked(2);
    OpenWheel();
    WatchVideo("unlockAnotherButton");
    Wait(7);
    EXPECT_TRUE(ShowsText("Honeycomb"));
    EXPECT_TRUE(ShowsText("Continue"));
    EXPECT_FALSE(CanTap("unlockAnotherButton"));
    EXPECT_TRUE(game().isWheelIsOpen());
    EXPECT_EQ(IngredientService::GetNextIngredientId(), IngredientService::GetMaxIngredientId());

    TapAnywhere();
    EXPECT_EQ(IngredientService::GetNextIngredientId(), -1);

    // One more has nothing to give, and only closes.
    OpenWheel();
    TapAnywhere();
    TapAnywhere();
    WaitForBoard();
}

TEST_F(UnlockWheelTest, APaidWheelUnlocksHoweverItEnds) {
    OpenWheel().isDestroyed(true);
    WaitForBoard();
    EXPECT_EQ(Earned(), 1);

    OpenWheel();
    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(1);
    EXPECT_EQ(Earned(), 2);

    OpenWheel();
    Quit();
    Boot();
    EXPECT_EQ(Earned(), 3);
}

TEST_F(UnlockWheelTest, AStartGivesWhatWheelsOweButNoMoreThanIsLeft) {
    constexpr const char* Owed = "Plyfold.Skin.PaidWheels";
    LeaveLocked(3);
    Wait(0.1);
    Quit();
    SeedSave({{Owed, 2}});
    Boot();
    EXPECT_EQ(IngredientService::GetNextIngredientId(), IngredientService::GetMaxIngredientId());

    Quit();
    SeedSave({{Owed, std::numeric_limits<int32_t>::max()}});
    Boot();
    EXPECT_EQ(IngredientService::GetNextIngredientId(), -1);
    EXPECT_EQ(Settings::GetInt(Owed, -1), 0);

    Quit();
    SeedSave({{Owed, -4}});
    Boot();
    EXPECT_THAT(logLines, testing::Contains("The saved Plyfold.Skin.PaidWheels is -4, which counts as 0."));
}

TEST_F(UnlockWheelTest, TheGridHasNineToARowAndTexturesOnlyWhatIsUnlocked) {
    const SceneObject& grid = Resources::Load<Template>("IngredientGridRender")->Instantiate(nullptr);
    const auto view = grid.Get<Plyfold::AllIngredientRenderView>();
    view->Setup(SkinService::As<Plyfold::IngredientSkinData>(SkinService::GetAllSkins(Plyfold::SkinType::Ingredients)),
                8);
    const auto renderers = grid.GetAllInChildren<MeshRenderer>();
    const auto textureOf = [&](int k) {
        MaterialPropertyBlock block;
        renderers.at(k)->GetPropertyBlock(block);
        return block.texture();
    };

    EXPECT_EQ(renderers.at(9)->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(textureOf(9));
    EXPECT_NE(renderers[9]->material(), renderers[8]->material());

    view->UpdateMaxUnlocked(9);
    EXPECT_EQ(textureOf(9), IngredientService::GetIngredientWithId(9)->Texture);
    EXPECT_EQ(renderers[9]->material(), renderers[8]->material());
}

} // namespace
