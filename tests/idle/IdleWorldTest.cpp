// The shipped islands in the world: the camera, and the views of areas, structures and signs.
#include "app/core/Assets.h"
#include "harness/IdleTest.h"
#include "idle/structures/IdleStructureId.h"
#include "platform/audio/AudioSource.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/TextLabel.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {

// Runs on the shipped islands, not the small world, so positions and object names come from the
// game's own assets. Tests enter the world through one helper, act by touch or by setting
// entities, and wait out the camera's movement before they read positions.
class IdleWorldTest : public IdleTest {
protected:
    /// Longer than a flight of the camera, and than a glide.
    static constexpr double FlightSeconds = 1.2, GlideSeconds = 4;

    void Enter(std::map<std::string, SavedValue> save = {}) {
        // Inserting does not overwrite, so a test that passes its own value for one of these keys
        // keeps it.
        save.insert({{"Plyfold.CompletedLevels", 20}, {"Game.Currency", 5000}});
        SeedSave(save);
        BootIntoLevel();
        OpenWorld();
    }

    static Vector3 CameraAt() { return game().idleWorldCamera().Value->transform().position(); }

    /// An object of the first island, by its path below an area's content.
    static SceneObject& In(std::string_view area, std::string_view path) {
        return Named("Islands/Island-1").transform().Find(fmt::format("{}/Content/{}", area, path))->gameObject();
    }

    /// The names of the looks that a building shows.
    static std::vector<std::string> Looks(const SceneObject& site) {
        std::vector<std::string> names;
        // Inactive looks stay out. A building at rest should give exactly one name, and none or
        // two means that a swap went wrong.
        for (const Transform* child : site.transform().children())
            if (child->gameObject().activeSelf() && child->gameObject().name().starts_with("Building_"))
                names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(IdleWorldTest, ADragGlidesOnAndIsPulledBackToTheLine) {
    Enter({{"Game.Idle.Building.0-0-0.Level", 1}});
    const Vector3 start = CameraAt();
    const auto line = game().idleIslandCameraLine();
    EXPECT_FLOAT_EQ(line.MinX, Building(0, 2, 0).position3().Value.x - 5);
    EXPECT_FLOAT_EQ(line.MaxX, Building(0, 2, 2).position3().Value.x + 7.5f);

    // From a bubble, from an area, and from the sea.
    const Vector3 bubble =
        game().idleWorldCamera().Value->WorldToScreenPoint(In("Area1", "Bubble/Whole").transform().position());
    for (const Vector2 from :
         {Vector2(bubble.x, options.height - bubble.y - 30), Vector2(150, 400), Vector2(270, 120)}) {
        const float before = CameraAt().x;
        // Dragging 30 pixels to the left moves the camera to the right. It must go on by more than
        // 0.5 after the release, and the touch must not count as a tap on the area.
        Send("drag {} {} {} {}", from.x, from.y, from.x - 30, from.y);
        const float released = CameraAt().x;
        Wait(GlideSeconds);
        EXPECT_GT(released, before);
        EXPECT_GT(CameraAt().x, released + 0.5f);
        EXPECT_FALSE(game().hasIdleAreaSelected());
        // Drags the same distance back, so that the next starting point finds the camera near
        // where this one did.
        Send("drag 240 120 270 120");
        Wait(GlideSeconds);
    }

    float farthest = 0;
    for (int flick = 0; flick < 8; ++flick) {
        // Flicks follow each other without a wait, so the camera is pushed past the end of its
        // line before it can return. It may get 15 beyond the end, and afterwards comes back to
        // it.
        Send("drag 530 300 10 300");
        farthest = std::max(farthest, CameraAt().x);
    }
    EXPECT_NEAR(farthest, line.MaxX + 15, 0.01f);
    Wait(2 * GlideSeconds);
    EXPECT_LE(CameraAt().x, line.MaxX + 0.1f);
    // Dragging changes x alone; height and depth stay as they were at the start.
    EXPECT_NEAR(glm::distance(Vector2(CameraAt().y, CameraAt().z), Vector2(start.y, start.z)), 0, 0.01f);

    // In frames without time, a speed worked out as distance over time would divide by zero. Both
    // comparisons below also fail for a position that is not a number.
    Time::Instance().timeScale = 0;
    Send("drag 100 300 300 300");
    Time::Instance().timeScale = 1;
    Wait(GlideSeconds);
    EXPECT_THAT(CameraAt().x, testing::AllOf(testing::Gt(line.MinX), testing::Lt(line.MaxX))) << "frames without time";
}

TEST_F(IdleWorldTest, ATapFocusesAnAreaAndTheNextLeavesTheCameraOverIt) {
    Enter({{"Game.Idle.Building.0-0-0.Level", 1}});
    const float height = CameraAt().y;
    const Handle<CanvasGroup> bubble = In("Area1", "Bubble/Whole").Get<CanvasGroup>();
    EXPECT_EQ(bubble->alpha(), 1);
    EXPECT_FALSE(CanTap("Area2/Bubble")) << "it earns nothing";

    Tap("Area2");
    Wait(FlightSeconds);
    EXPECT_EQ(game().idleAreaSelected().AreaIndex, 1);
    // Focusing brings the camera down by more than a fifth of its height and hides the bubbles,
    // which then take no taps.
    EXPECT_LT(CameraAt().y, 0.8f * height);
    EXPECT_EQ(bubble->alpha(), 0);
    EXPECT_FALSE(CanTap("Area1/Bubble"));

    // The second tap gives up the selection and the height comes back, but x stays over the area
    // instead of returning to where the flight began.
    Tap("Area2");
    Wait(FlightSeconds);
    EXPECT_FALSE(game().hasIdleAreaSelected());
    EXPECT_NEAR(CameraAt().y, height, 0.01f);
    EXPECT_NEAR(CameraAt().x, Area(0, 1).position3().Value.x, 0.01f);
    EXPECT_EQ(bubble->alpha(), 1);
}

TEST_F(IdleWorldTest, APurchaseIsShownAndThenTheCameraReturnsToTheArea) {
    Enter();
    const SceneObject& site = In("Area1", "Building1");
    EXPECT_EQ(site.GetInChildren<CanvasGroup>()->alpha(), 1) << "the hint";
    Tap("IdleWorldBuyButton");
    Wait(FlightSeconds);
    const Vector3 focused = CameraAt();

    Tap("IdleBuildingUi/buyButton");
    // Half a second in, the show is under way: the selection is set aside, the camera aims at the
    // site, and the old look still stands.
    Wait(0.5);
    EXPECT_FALSE(game().hasIdleAreaSelected());
    EXPECT_EQ(game().idleCameraTargetPosition().Value, site.transform().position());
    EXPECT_THAT(Looks(site), testing::ElementsAre("Building_0"));
    EXPECT_EQ(site.GetInChildren<CanvasGroup>()->alpha(), 0);
    EXPECT_GT(In("Area1", "Bubble").transform().position().y, 4) << "over the cart that is about to appear";

    // When the show is over the new look is there, the selection is back, and the camera is where
    // it was before the purchase.
    Wait(2 + FlightSeconds);
    EXPECT_THAT(Looks(site), testing::ElementsAre("Building_1"));
    EXPECT_TRUE(game().hasIdleAreaSelected());
    EXPECT_NEAR(glm::distance(CameraAt(), focused), 0, 0.01f);
}

TEST_F(IdleWorldTest, LevelsInQuickSuccessionAlwaysLeaveOneLookAndStartOverAfterTheLast) {
    // Has to be set before the boot. With three looks, levels 1 to 5 show looks 1, 2, 3, 1 and 2,
    // so the test ends on Building_2.
    options.overrides.push_back("Idle Config:MaxBuildingVisuals=3");
    Enter();
    const SceneObject& site = In("Area1", "Building1");
    for (int level = 1; level <= 5; ++level) {
        Building(0, 0).doIdleStructureUpgrade(true);
        // Shorter than the show of one level, so each upgrade interrupts the one before it. At no
        // such point may the site stand empty or show two looks.
        Wait(0.3);
        EXPECT_EQ(Looks(site).size(), 1u);
    }
    Wait(3);
    EXPECT_THAT(Looks(site), testing::ElementsAre("Building_2"));
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
    EXPECT_EQ(In("Area2", "Building1").GetInChildren<CanvasGroup>()->alpha(), 1) << "the next area's turn has come";
}

TEST_F(IdleWorldTest, TheBubbleCountsDownWithoutDaysAndCopesWithNoWait) {
    // One wait for each area. 90000 seconds are 25 hours, so just after collecting, one day and
    // 00:59:5x are left, and the day is not written.
    options.overrides.push_back("Idle Config:IdleCooldownInSeconds=[90000, 0, 1]");
    Enter({{"Game.Idle.Building.0-0-0.Level", 1},
           {"Game.Idle.Building.0-0-1.Level", 1},
           {"Game.Idle.Building.0-1-0.Level", 1}});
    const auto fill = [](std::string_view area) {
        return In(area, "Bubble/Whole/Ready/visuals/progress").Get<Image>()->fillAmount();
    };
    // The second area has no wait, so there is no length to divide by, and its bar must simply be
    // full.
    EXPECT_EQ(fill("Area2"), 1);

    Tap("Area1/Bubble");
    Wait(0.5);
    EXPECT_TRUE(ShowsText("00:59:5"));
    // The tap on a bubble that is not ready starts no payment.
    EXPECT_EQ(Coins(), 5000);
    Send("clock 45000");
    Wait(1.5);
    // Half the wait is over and about 12:29:58 is left. The text has gone by now, and the bar
    // alone shows the half.
    EXPECT_FALSE(ShowsText(":29:"));
    EXPECT_NEAR(fill("Area1"), 0.5f, 0.01f);
}

TEST_F(IdleWorldTest, TheSignCountsLevelsAndBurstsOnce) {
    Enter();
    const GameEntity island = game().GetEntityWithIdleIsland(1);
    const int required = island.idleIslandConfig().Value.UnlockAmountRequired;
    // Looked up anew on each call, because closing the world unloads its scene and opening brings
    // new objects.
    const auto sign = [] { return Named("Islands/Island-1").transform().Find("signParent")->children()[0]; };
    // The sign names the level being played, one above the 20 completed.
    EXPECT_EQ(sign()->gameObject().GetInChildren<TextLabel>()->text(), fmt::format("Level 21/{}", required));

    // Leaving in the middle of the show keeps it for the next visit.
    game().ReplaceCompletedLevels(required + 5);
    Wait(0.5);
    // With five levels more than needed, the sign stops at the required number.
    EXPECT_EQ(sign()->gameObject().GetInChildren<TextLabel>()->text(), fmt::format("Level {0}/{0}", required));
    // The line already reaches past the new island's building while the show is still running.
    EXPECT_GT(game().idleIslandCameraLine().MaxX, Building(1, 0, 1).position3().Value.x);
    CloseWorld();
    // Unlocked but not yet seen: this flag is what makes the next visit aim the camera at the sign
    // and play the show from there.
    EXPECT_FALSE(island.isIdleIslandUnlockSeen());
    OpenWorld();
    EXPECT_EQ(game().idleCameraTargetPosition().Value, sign()->position());
    Wait(2);
    EXPECT_TRUE(island.isIdleIslandUnlockSeen());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());

    CloseWorld();
    OpenWorld();
    EXPECT_FALSE(sign()->gameObject().activeSelf());
    EXPECT_FALSE(game().hasIdleCameraTargetPosition());
}

TEST_F(IdleWorldTest, ClosedViewsStopListeningEvenInTheMiddleOfAShow) {
    // Adds up the listeners on one building and one area. Views that stay subscribed after closing
    // would make the sum grow with each visit.
    const auto listeners = [] {
        return ecs::ListenerSlot(Building(0, 0), IIdleStructureLevelListener::ListenedEvent::Slot).list().size() +
               ecs::ListenerSlot(Area(0, 0), IAnyIdleStructureAffordableListener::ListenedEvent::Slot).list().size() +
               ecs::ListenerSlot(Area(0, 0), IIdleLastCollectedListener::ListenedEvent::Slot).list().size();
    };
    Enter();
    const size_t first = listeners();
    for (int visit = 0; visit < 3; ++visit) {
        Building(0, 0).doIdleStructureUpgrade(true);
        // Leaves 0.1, 0.7 and 1.3 seconds after the upgrade, so that the world closes in different
        // stages of the show.
        Wait(0.6 * visit + 0.1);
        CloseWorld();
        EXPECT_FALSE(game().isIdleWorld() || game().hasIdleWorldCamera() || game().hasIdleCameraTargetPosition());
        // An upgrade while no world is open must not reach views that are gone, nor start a show
        // at the next opening.
        Decoration(0, 0).doIdleStructureUpgrade(true);
        RunFrames(2);
        OpenWorld();
        EXPECT_FALSE(game().hasIdleCameraTargetPosition());
    }
    EXPECT_EQ(listeners(), first);
}

TEST_F(IdleWorldTest, TheSeaFollowsTheSoundSwitch) {
    Enter();
    for (const bool muted : {true, false, true}) {
        audio().isMuted(muted);
        RunFrames(2);
        EXPECT_EQ(On<AudioSource>("Surf").mute(), muted);
    }
    CloseWorld();
    OpenWorld();
    // The surf is a new object after reopening, so it has to take over the switch's state when it
    // appears and not wait for a change.
    EXPECT_TRUE(On<AudioSource>("Surf").mute());
}

TEST_F(IdleWorldTest, APuzzleObjectHidesWhileTheWorldIsOpenAndTakesItsEntityAlong) {
    WriteAsset("templates/HiddenInTheWorld.xml", "<Object><DisableOnIdleView/></Object>");
    SeedSave({{"Plyfold.CompletedLevels", 20}});
    BootIntoLevel();
    SceneObject& hidden = Assets::Instantiate(false, "HiddenInTheWorld");
    // The second round shows that the object still hears of the world after having been inactive
    // once.
    for (int visit = 0; visit < 2; ++visit) {
        OpenWorld();
        EXPECT_FALSE(hidden.activeSelf());
        CloseWorld();
        EXPECT_TRUE(hidden.activeSelf());
    }
    // Counted after the last visit, so the difference of one is the entity that belonged to the
    // object.
    const size_t entities = game().count();
    hidden.Destroy();
    RunFrames();
    EXPECT_EQ(game().count(), entities - 1);
}

TEST_F(IdleWorldTest, EveryStructureStandsInTheWorldAndHasALookAndAPictureForEachLevel) {
    Enter();
    for (GameEntity structure : game().GetGroup(GameMatcher::IdleStructureMaxLevel)) {
        const IdleStructureId id = IdleStructureId::Of(structure);
        EXPECT_TRUE(structure.hasPosition3()) << id.AssetName(0);
        // Level 0 is left out here and needs neither picture nor look; above, it just names the
        // structure in the message.
        for (int level = 1; level <= structure.idleStructureMaxLevel().Value; ++level) {
            EXPECT_TRUE(Assets::Load<Sprite>(true, id.IconName(level))) << id.IconName(level);
            // Buildings share one template for each level, whereas the other kinds have their own,
            // named after the structure.
            const bool shared = id.Kind == IdleStructureKind::Building;
            EXPECT_NO_THROW(
                Assets::Instantiate(true, shared ? fmt::format("Buildings/Building_{}", level) : id.AssetName(level)));
        }
    }
}

} // namespace
