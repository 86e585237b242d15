/*
 * Plays levels through driver commands and checks what the player sees: flips, badges, bites, the
 * plate, the props and the camera's framing. The helpers lead from a cell to the view of its stack
 * and on to its pieces, or from HUD parts and grabbing points to rectangles on the screen. Three
 * spaces meet here: screen points count y from the bottom, driver commands count it from the top,
 * and up in the world is -z. Layouts and screen options are set before PlayLevel, and a test that
 * goes on to another screen calls Quit first.
 */
#include "app/views/IView.h"
#include "driver/library/DriverCommand.h"
#include "game/board/StackPieces.h"
#include "game/fold/Board.h"
#include "game/food/IngredientView.h"
#include "game/food/PlateView.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "harness/BoardTest.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/canvas/WorldCanvas.h"
#include "platform/input/Picking.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scenes.h"

namespace {

using enum FoldDirection;

class BoardViewsTest : public BoardTest {
protected:
    static SceneObject& ViewAt(Vector2Int cell) {
        return Plyfold::Board(game()).StackAt(cell).view().Value->gameObject();
    }
    static Handle<IngredientView> PieceAt(Vector2Int cell, int index) {
        return ViewAt(cell).GetInChildren<StackPieces>()->pieces().at(index);
    }
    static Camera& camera() { return *game().camera().Value; }
    // The pick goes through the point's place on the screen, so whatever stands in front of it
    // wins. A hit on any part below the view counts, because the pick returns the object that was
    // hit, not its stack.
    static bool Picks(Vector3 world, const SceneObject& view) {
        const SceneObject* picked = Picking::Pick(camera().WorldToScreenPoint(world));
        return picked && picked->transform().IsChildOf(view.transform());
    }

    /// The room that a HUD leaves to the board: the width of the screen, from the lowest of the parts `above` to the
    /// highest of those `below`.
    static Rect RoomBetween(std::initializer_list<std::string_view> above,
                            std::initializer_list<std::string_view> below) {
        const Rect screen = Picking::ScreenRect();
        // The room starts as the whole screen and can only shrink. On a screen 960 high, a row
        // above with its lower edge at 860 and a button below with its upper edge at 100 leave a
        // height of 760.
        float top = screen.max().y, bottom = screen.y;
        for (const std::string_view part : above)
            top = std::min(top, ScreenRectOf(part).y);
        for (const std::string_view part : below)
            bottom = std::max(bottom, ScreenRectOf(part).max().y);
        return Rect::MinMax({screen.x, bottom}, {screen.max().x, top});
    }

    /// Spanned by the stacks' grabbing points, on the screen.
    Rect GrabsOnScreen() {
        // Infinite limits let the first stack set both corners, so the board must hold at least
        // one.
        Vector2 least(INFINITY), most(-INFINITY);
        const DriverAnswer board = Send("board");
        for (const DriverAnswer& stack : board["stacks"]) {
            // The driver's pixels count y from the top and the HUD's rectangles from the bottom,
            // so the two can be compared only after this step.
            const Vector2 at = DriverPixels::ToScreen(stack["at"][0], stack["at"][1]);
            least = glm::min(least, at);
            most = glm::max(most, at);
        }
        return Rect::MinMax(least, most);
    }

    // The slack grows with the room: 0.015 of a width of 540 is 8.1 pixels. A board too large for
    // its room could be centred too, so the room must also contain the grabbing points.
    static void ExpectInTheMiddle(const Rect& grabs, const Rect& room, std::string_view board) {
        // Far rows look smaller, so the outer stacks' middles stand a little off the middle of the board's edges.
        constexpr float Slack = 0.015f;
        EXPECT_NEAR(grabs.center().x, room.center().x, room.width * Slack) << board;
        EXPECT_NEAR(grabs.center().y, room.center().y, room.height * Slack) << board;
        EXPECT_TRUE(room.Contains(grabs)) << board;
    }
};

TEST_F(BoardViewsTest, AFlipStartsAtOnceArcsOverTheTableAndHandsOverWhereItLands) {
    UseLayout("BoB/ooo/.o.");
    PlayLevel(6);
    for (const FoldDirection direction : FoldDirectionExtensions::Directions) {
        // Each pass folds one neighbour onto the middle cell, so the layout has to fill all four
        // cells around (1, 1). For the direction (1, 0) the piece comes from (0, 1).
        const Vector2Int way = FoldDirectionExtensions::GetVector2Int(direction), target(1, 1);
        const Handle<IngredientView> flying = PieceAt(target - way, 0);
        const Vector3 start = flying->transform().position();
        const Vector2Int at = camera().WorldToScreenPoint(start);
        Send("press {} {}", at.x, options.height - at.y);
        // The finger goes 20 pixels along the fold and 15 across it, so a slanted swipe has to
        // count by its longer part. For the way (0, 1), x grows by 15 and the driver's y falls by
        // 20.
        Send("move {} {}", at.x + way.x * 20 + way.y * 15, options.height - at.y - way.y * 20 + way.x * 15);
        // The finger is still down here: the flip begins with the move, not with the release.
        EXPECT_NE(flying->transform().position(), start);

        // The target already holds its new piece, hidden until the flying one arrives, so that the
        // two are not shown together.
        const auto landed = ViewAt(target).GetInChildren<StackPieces>()->pieces().back();
        while (flying->gameObject().activeInHierarchy()) {
            EXPECT_LE(flying->transform().position().z, start.z);
            EXPECT_FALSE(landed->gameObject().activeSelf());
            // Sending a command also lets the game run on, which is what brings the loop to its
            // end.
            Send("release");
        }
        EXPECT_TRUE(landed->gameObject().activeSelf());
        EXPECT_LT(glm::distance(flying->transform().position(), landed->transform().position()), 0.02f);
        Wait(0.3);
        EXPECT_FALSE(flying);
    }
}

TEST_F(BoardViewsTest, ATallStackIsTakenByItsTopYetLeavesTheCellBehindItWithinReach) {
    UseLayout("B.../Boo./oooo");
    PlayLevel(6);
    // The last row of a layout is y = 0. The pile grows to 2 and 3 pieces at (2, 0), to 4 and 5 at
    // (1, 0) and to 6 at (0, 0), and only the two breads behind it are left.
    const Swipe pileUp[] = {{{3, 0}, Left}, {{2, 1}, Down}, {{2, 0}, Left}, {{1, 1}, Down}, {{1, 0}, Left}};
    for (const auto& [cell, direction] : pileUp)
        DragStack(cell, direction);
    // Twelve ids are twice what the folds could pile up on this board.
    Plyfold::Board(game()).StackAt({0, 0}).ReplaceIngredientStack(std::vector<int32_t>(12, 1));
    Wait(1);
    // The first point lies 2.4 above the table, high up on the pile, and the second only 0.2 above
    // the cell behind.
    EXPECT_TRUE(Picks({-0.3f, 0, -2.4f}, ViewAt({0, 0})));
    EXPECT_TRUE(Picks({0, 1, -0.2f}, ViewAt({0, 1})));
}

TEST_F(BoardViewsTest, ANewIngredientWearsItsBadgeWhileItLiesAlone) {
    UseLayout("BBo/.oo");
    PlayLevel(6);
    // Badges are counted by their canvases, which works as long as the board shows no other world
    // canvas; the check for zero makes sure of that.
    const auto badges = [] { return Scenes::FindAll<WorldCanvas>().size(); };
    EXPECT_EQ(badges(), 0u);

    Plyfold::IngredientService::UnlockIngredient();
    LevelService::StartCurrentLevel();
    RunFrames();
    WaitForBoard();
    EXPECT_EQ(badges(), 1u);

    const auto stacks = Plyfold::Board(game()).Stacks();
    // The whole list of ids is compared, so only a stack of that one piece matches. This relies on
    // the board dealing the newly unlocked id 4.
    const Vector2Int cell = std::ranges::find(stacks, std::vector{4}, &Plyfold::FoldRules::PlacedStack::ids)->cell;
    // Covers the new piece with a neighbour. If it lies at (2, 0), the piece at (1, 0) goes right;
    // otherwise the one at (2, 0) goes up to (2, 1) or left to (1, 0).
    DragStack(cell == Vector2Int(2, 0) ? Vector2Int(1, 0) : Vector2Int(2, 0), cell.y == 1   ? Up
                                                                              : cell.x == 2 ? Right
                                                                                            : Left);
    Wait(0.5);
    EXPECT_EQ(badges(), 0u);
    Tap("UndoButton");
    EXPECT_EQ(badges(), 1u);
}

TEST_F(BoardViewsTest, AFullBoardFitsNarrowWideAndNotchedScreens) {
    UseLayout("oooo/oBBo/oooo/oooo");
    for (const auto& [width, height, notch] : {std::tuple(540, 960, 0), {400, 1000, 120}, {1280, 720, 0}}) {
        std::tie(options.width, options.height, options.notch) = std::tuple(width, height, notch);
        PlayLevel(6);
        // Cells are one unit wide and centred on whole coordinates, so four of them reach from
        // -0.5 to 3.5.
        for (const Vector3 corner : {Vector3(-0.5f, -0.5f, 0), {3.5f, -0.5f, 0}, {-0.5f, 3.5f, 0}, {3.5f, 3.5f, 0}})
            EXPECT_TRUE(Picking::ScreenRect().Contains(camera().WorldToScreenPoint(corner))) << width;
        Quit();
    }
}

TEST_F(BoardViewsTest, TheCameraStandsAsHighAsTheBoardItselfAsks) {
    // Boards of up to three columns or rows are framed like three. A portrait screen is bound by its width, unless a
    // notch takes enough of its height.
    const struct {
        std::string_view rows;
        int width, height, notch;
        // Measured from the plane z = 0. Where the width decides, it grows with the columns: 7.541
        // for three becomes 7.541 * 4 / 3 = 10.055 for four. The board of two columns and four
        // rows asks for more than three columns do only under the notch.
        float distance;
    } boards[] = {
        {"BB/oo", 540, 960, 0, 7.541f},
        {"BBo/ooo", 540, 960, 0, 7.541f},
        {"Bo/oo/oo/oB", 540, 960, 0, 7.541f},
        {"Bo/oo/oo/oB", 540, 960, 200, 8.329f},
        {"oooo/oBBo/oooo/oooo", 540, 960, 0, 10.055f},
        {"oooo/oBBo/oooo/oooo", 1080, 2400, 0, 12.628f},
    };
    for (const auto& [rows, width, height, notch, distance] : boards) {
        std::tie(options.width, options.height, options.notch) = std::tuple(width, height, notch);
        UseLayout(rows);
        PlayLevel(6);
        const Vector3 eye = camera().transform().position();
        const std::string board = fmt::format("{} at {}x{}, notch {}", rows, width, height, notch);
        EXPECT_NEAR(-eye.z, distance, 0.005f) << board;
        // Straight in front of the board's middle, as the room that the HUD leaves it spans the screen's width.
        EXPECT_NEAR(eye.x, game().levelBounds().Value.center().x, 0.001f) << board;
        Quit();
    }
}

TEST_F(BoardViewsTest, EachBoardSitsInTheMiddleOfTheRoomThatTheHudLeavesIt) {
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2400}}) {
        std::tie(options.width, options.height) = std::pair(width, height);
        PlayLevel(1);
        // Measured once, as the twenty levels share these HUD parts. The challenge has its own,
        // and so its own room.
        const Rect room = RoomBetween({"Plyfold GameUi/TopRow", "Plyfold GameUi/Coins"},
                                      {"Plyfold BottomUiSkip/UndoButton", "Plyfold BottomUiSkip/SkipButton"});
        // The shipped levels, from two by two cells to four across and four along.
        for (int level = 1; level <= 20; ++level) {
            // PlayLevel has already dealt level 1; the later ones are switched to within the same
            // run.
            if (level > 1) {
                Send("option Level {}", level);
                WaitForBoard();
            }
            ExpectInTheMiddle(GrabsOnScreen(), room, fmt::format("level {} at {}x{}", level, width, height));
        }

        game().CreateEntity().AddStartChallenge(0);
        RunFrames();
        WaitForBoard();
        ExpectInTheMiddle(
            GrabsOnScreen(),
            RoomBetween({"Plyfold ChallengeGameUi/TopRow"}, {"Plyfold ChallengeGameUi/whileFolding/Rule"}),
            fmt::format("the first challenge at {}x{}", width, height));
        Quit();
    }
}

TEST_F(BoardViewsTest, ThePropsKeepToTheCornersOfATallScreen) {
    UseLayout("oooo/oBBo/oooo/oooo");
    std::vector<float> laid; // across the screen, as a part of its width
    for (const auto& [width, height] : {std::pair(540, 960), {1080, 2400}}) {
        std::tie(options.width, options.height) = std::pair(width, height);
        PlayLevel(6);
        const auto props = Named("Corners").transform().children();
        // On the first screen the list is still shorter than the props, so each place is stored.
        // On the second it is full, and each prop is compared with its own earlier place.
        for (size_t i = 0; i < props.size(); ++i) {
            const float across = camera().WorldToScreenPoint(props[i]->position()).x / static_cast<float>(width);
            if (laid.size() < props.size())
                laid.push_back(across);
            else
                EXPECT_NEAR(across, laid[i], 0.03f) << "prop " << i;
        }
        Quit();
    }
}

TEST_F(BoardViewsTest, EachTapTakesOneBiteButADoubleTapOnlyOne) {
    UseLayout("BBo");
    PlayLevel(6);
    // The second dish meets the pooled tap catcher again.
    for (int dish = 0; dish < 2; ++dish) {
        FinishDish();
        const Handle<IngredientView> bread = PieceAt(Plyfold::Board(game()).Stacks().at(0).cell, 0);
        // The index is the number of bites taken: meshes[1] after the first, meshes[2] after the
        // second.
        const auto meshes = Plyfold::IngredientService::GetIngredientWithId(0)->Meshes();
        for (int bites = 1; bites <= 2; ++bites) {
            Tap("PlayerInputView");
            // This tap follows right behind the other and must not bite. If it did, the bread
            // would already wear meshes[2] after the first pair.
            Send("tap 270 480");
            EXPECT_EQ(bread->gameObject().GetInChildren<MeshFilter>()->mesh(), meshes[bites]);
        }
        EXPECT_FALSE(game().isLevelComplete());
        // The third bite ends the level, and hides the bread instead of giving it another mesh.
        Tap("PlayerInputView");
        EXPECT_TRUE(game().isLevelComplete());
        EXPECT_FALSE(bread->gameObject().activeSelf());

        LevelService::StartCurrentLevel();
        RunFrames();
    }
}

TEST_F(BoardViewsTest, TheDishStandsOnTheTableWhileItIsServedAndHighOnTheScreen) {
    // The plate comes only once the serving is under way; until then the handle is empty and the
    // frame is not checked.
    const auto china = [] {
        const auto plates = Scenes::FindAll<PlateView>();
        return plates.empty() ? Handle<MeshRenderer>() : plates.at(0)->gameObject().GetInChildren<MeshRenderer>();
    };
    // From where a small board and a full one have the camera stand. A dish of sixteen pieces, seen from as close to
    // its top as a short one, reaches down to the hint.
    for (const auto& [rows, clearOfTheHint] : {std::pair("BBo", true), {"oooo/oBBo/oooo/oooo", false}}) {
        UseLayout(rows);
        PlayLevel(6);
        FinishDish();
        // Up is -z, and the top of the cloth lies at z = 0: the plate's foot stays on it, and so its shadow meets it.
        for (int frame = 0; frame < 4 * 60; ++frame) {
            RunFrames();
            if (const Handle<MeshRenderer> plate = china()) {
                ASSERT_NEAR(plate->bounds().max.z, 0, 0.03f) << rows << ", frame " << frame;
            }
        }
        // The loop also passes if no plate ever comes, so one has to be there at its end.
        ASSERT_TRUE(china()) << rows;
        if (clearOfTheHint) {
            EXPECT_GT(camera().WorldToScreenPoint(china()->bounds().center()).y,
                      static_cast<float>(options.height) / 2);
        }
        Quit();
    }
}

TEST_F(BoardViewsTest, NothingOfALevelReachesIntoTheNext) {
    UseLayout("BBo");
    PlayLevel(6);
    // Both are taken before the first dish, as the state that every restart has to bring back.
    const Vector3 framing = camera().transform().position();
    const size_t views = Scenes::roots().size();

    // While the dish flips, while it is served, and while it waits to be eaten.
    for (const double seconds : {0.0, 0.5, 1.2}) {
        FinishDish();
        Wait(seconds);
        // The second restart cuts into the start of the first. The three seconds after it give
        // anything left over from the old level time to show up.
        LevelService::StartCurrentLevel();
        Wait(0.3);
        LevelService::StartCurrentLevel();
        Wait(3);
        EXPECT_FALSE(CanTap("PlayerInputView"));
        EXPECT_EQ(camera().transform().position(), framing);
        EXPECT_EQ(Scenes::roots().size(), views);
    }
}

} // namespace
