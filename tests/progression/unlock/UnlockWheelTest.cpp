/*
 * Tests the wheel that gives out an ingredient and the grid that renders them. The wheel tests
 * open the popup directly over a level and compare the ingredient shown with the number really
 * unlocked, which rises only when the wheel is taken, respun or ended. A wheel that is cut short
 * still owes its ingredient, and a start pays what the save says is owed. The grid tests
 * instantiate its template alone and inspect materials, textures and rotation.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "app/hosting/GameSwitcherService.h"
#include "game/skin/IngredientService.h"
#include "game/skin/SkinService.h"
#include "harness/RewardTest.h"
#include "platform/render/Camera.h"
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

    // Creates the popup without a purchase and returns while the wheel is still spinning, so that
    // a test can skip the spin or cut it short.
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
    // The spin has only revealed the ingredient. It is unlocked by the next tap.
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(game().isWheelIsOpen());

    TapAnywhere();
    // The second tap arrives while the popup is closing and must not take another ingredient.
    TapAnywhere();
    WaitForBoard();
    EXPECT_EQ(Earned(), 1);
    EXPECT_FALSE(game().isWheelIsOpen());
}

TEST_F(UnlockWheelTest, ItsOfferAndHintStandClearOfTheBarUnderIt) {
    OpenWheel();
    TapAnywhere();
    // Compared in world space, because the offer and the level's buttons have different parents.
    const Rect offer = On<RectTransform>("bottomCanvasGroup").worldRect();
    for (const char* button : {"UndoButton", "SkipButton"})
        EXPECT_TRUE(offer.Intersection(On<RectTransform>(button).worldRect()).empty()) << button;
}

TEST_F(UnlockWheelTest, AVideoSpinsAgainUntilNothingIsLeft) {
    LeaveLocked(2);
    OpenWheel();
    // Accepting another spin also takes the ingredient already shown. Of the two left locked, only
    // the last remains, and the wheel now shows it.
    WatchVideo("unlockAnotherButton");
    Wait(7);
    EXPECT_TRUE(ShowsText("Honeycomb"));
    EXPECT_TRUE(ShowsText("Continue"));
    // Nothing would be left for a further spin, so no video is offered.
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
    // The popup is destroyed in mid-spin, before any tap could take the ingredient.
    OpenWheel().isDestroyed(true);
    WaitForBoard();
    EXPECT_EQ(Earned(), 1);

    OpenWheel();
    GameSwitcherService::Instance().SwitchGame("Plyfold");
    Wait(1);
    EXPECT_EQ(Earned(), 2);

    OpenWheel();
    // Quitting leaves the wheel no time to finish, so the third ingredient has to be there after
    // the next start.
    Quit();
    Boot();
    EXPECT_EQ(Earned(), 3);
}

TEST_F(UnlockWheelTest, AStartGivesWhatWheelsOweButNoMoreThanIsLeft) {
    constexpr const char* Owed = "Plyfold.Skin.PaidWheels";
    // Three locked and two owed leave exactly one, the last id.
    LeaveLocked(3);
    Wait(0.1);
    Quit();
    SeedSave({{Owed, 2}});
    Boot();
    EXPECT_EQ(IngredientService::GetNextIngredientId(), IngredientService::GetMaxIngredientId());

    Quit();
    // One ingredient is left against the largest possible debt: the start must stop when nothing
    // remains and clear the rest, not carry it on.
    SeedSave({{Owed, std::numeric_limits<int32_t>::max()}});
    Boot();
    EXPECT_EQ(IngredientService::GetNextIngredientId(), -1);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings::GetInt(Owed, -1), 0);

    Quit();
    SeedSave({{Owed, -4}});
    Boot();
    EXPECT_THAT(logLines, testing::Contains("The saved Plyfold.Skin.PaidWheels is -4, which counts as 0."));
}

TEST_F(UnlockWheelTest, TheGridHasNineToARowAndTexturesOnlyWhatIsUnlocked) {
    const SceneObject& grid = Resources::Load<Template>("IngredientGridRender")->Instantiate(nullptr);
    const auto view = grid.Get<Plyfold::AllIngredientRenderView>();
    // The 8 is the highest unlocked id and is inclusive, so index 8 is textured and index 9 is
    // not.
    view->Setup(SkinService::As<Plyfold::IngredientSkinData>(SkinService::GetAllSkins(Plyfold::SkinType::Ingredients)),
                8);
    const auto renderers = grid.GetAllInChildren<MeshRenderer>();
    const auto textureOf = [&](int k) {
        // The texture is read from the renderer's own property block, since ingredients share
        // their material.
        MaterialPropertyBlock block;
        renderers.at(k)->GetPropertyBlock(block);
        return block.texture();
    };

    // Indices 0 to 8 fill the first row, so index 9 opens the second at x 0, y 1.
    EXPECT_EQ(renderers.at(9)->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_FALSE(textureOf(9));
    EXPECT_NE(renderers[9]->material(), renderers[8]->material());

    view->UpdateMaxUnlocked(9);
    EXPECT_EQ(textureOf(9), IngredientService::GetIngredientWithId(9)->Texture);
    EXPECT_EQ(renderers[9]->material(), renderers[8]->material());
}

TEST_F(UnlockWheelTest, TheGridKeepsEveryIngredientMovingYetNeverShowsOneEdgeOn) {
    const SceneObject& grid = Resources::Load<Template>("IngredientGridRender")->Instantiate(nullptr);
    grid.Get<Plyfold::AllIngredientRenderView>()->Setup(
        SkinService::As<Plyfold::IngredientSkinData>(SkinService::GetAllSkins(Plyfold::SkinType::Ingredients)), 8);
    const auto renderers = grid.GetAllInChildren<MeshRenderer>();
    const Vector3 sight = grid.GetInChildren<Camera>()->transform().forward();
    // How much of its face an ingredient, which lies in its xy plane, shows to the camera: 1 face on, 0 edge on.
    const auto facing = [&](const Handle<MeshRenderer>& ingredient) {
        // The absolute value lets an ingredient seen from behind count like one seen from the
        // front.
        return std::abs(glm::dot(ingredient->transform().forward(), sight));
    };

    // Starting at the opposite extremes lets the first frame replace both values.
    std::vector<float> least(renderers.size(), 1), most(renderers.size(), 0);
    // More than one whole cycle, frame by frame.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        for (size_t k = 0; k < renderers.size(); ++k) {
            // Turned no more than 60 degrees away, it shows at least half its width.
            ASSERT_GE(facing(renderers[k]), 0.5f) << "ingredient " << k << " at frame " << frame;
            least[k] = std::min(least[k], facing(renderers[k]));
            most[k] = std::max(most[k], facing(renderers[k]));
        }
        RunFrames();
    }
    // Each swings from facing the camera through a good part of that bound.
    for (size_t k = 0; k < renderers.size(); ++k) {
        // As cosines, 0.99 means within about 8 degrees of face on, and 0.8 means turned away by
        // at least about 37, so an ingredient standing still would fail one of the two.
        EXPECT_GT(most[k], 0.99f) << k;
        EXPECT_LT(least[k], 0.8f) << k;
    }
}

} // namespace
