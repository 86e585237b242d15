// Every frame of a few stretches of play, drawn both ways: into the kept picture, where only what changed is drawn
// again, and anew. A pixel that differs is one that a frame failed to count as changed.
#include "game/fold/Board.h"
#include "harness/BoardTest.h"
#include "model/fold/FoldDirectionExtensions.h"
#include "platform/core/Screen.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"

#include <functional>

namespace {

class PartialRedrawPlayTest : public BoardTest {
protected:
    /// Draws the frame both ways, and fails at the first that differs.
    void Compare(std::string_view when) {
        Frame::Compose();
        const Picture partial = Graphics::Capture();
        const Screen& screen = Screen::Instance();
        _partialFrames += Graphics::statistics().redrawnPixels < int64_t{screen.width} * screen.height;
        _framesOverLayer += Graphics::statistics().overLayer;
        _framesOverUnderlay += Graphics::statistics().overUnderlay > 0;
        ++_frames;
        const Picture whole = Graphics::CaptureWhole();
        ASSERT_EQ(partial.width, whole.width);
        Vector2Int low(whole.width, whole.height), high(-1);
        for (int y = 0; y < whole.height; ++y)
            for (int x = 0; x < whole.width; ++x)
                if (partial.at(x, y) != whole.at(x, y)) {
                    low = glm::min(low, Vector2Int(x, y));
                    high = glm::max(high, Vector2Int(x, y));
                }
        ASSERT_LT(high.x, 0) << "stale pixels from " << low.x << ", " << low.y << " to " << high.x << ", " << high.y
                             << " in frame " << _frames << ", " << when;
    }

    void Frames(int count, std::string_view when) {
        for (int i = 0; i < count && !HasFatalFailure(); ++i) {
            Send("wait 0.01");
            Compare(when);
        }
    }

    /// Input of the driver's that runs one frame.
    void Input(const std::string& line) {
        SendLine(line);
        Compare(line);
    }

    /// Presses at `from`, moves to `to` in steps, and lets go.
    void Drag(Vector2Int from, Vector2Int to) {
        Input(fmt::format("press {} {}", from.x, from.y));
        for (int step = 1; step <= 4 && !HasFatalFailure(); ++step) {
            const Vector2Int at = from + (to - from) * step / 4;
            Input(fmt::format("move {} {}", at.x, at.y));
        }
        Input("release");
    }

    void FoldAny() {
        constexpr int DragPixels = 90;
        const auto stacks = Plyfold::Board(game()).Stacks();
        const auto move = Plyfold::FoldRules::Moves(stacks).front();
        const Vector2Int cell = stacks[move.origin].cell;
        const DriverAnswer board = Send("board");
        for (const DriverAnswer& stack : board["stacks"])
            if (stack["cell"][0] == cell.x && stack["cell"][1] == cell.y) {
                const Vector2Int at(stack["at"][0].get<int>(), stack["at"][1].get<int>());
                const Vector2Int way = FoldDirectionExtensions::GetVector2Int(move.direction) * DragPixels;
                return Drag(at, {at.x + way.x, at.y - way.y});
            }
        FAIL() << "no stack at the move's cell";
    }

    struct Case {
        const char* name;
        std::function<void()> play;
        /// Whether some of its frames change so little that they are drawn in part.
        bool partly;
        /// Whether a popup's dimmer shows still in some of them, over a kept picture of what lies beneath.
        bool overLayer = false;
        /// Whether a camera's picture is drawn in some of them over a kept picture of the canvas beneath it.
        bool overUnderlay = false;
    };

    Case MenuAndSettings() {
        return {"the main menu and settings, where scenery moves behind opaque parts of pictures",
                [&] {
                    Boot();
                    Frames(60, "the menu");
                    Input("tap " + PointOf("SettingsButton"));
                    Frames(60, "settings");
                },
                true};
    }

    Case PopupInAndOut() {
        return {"a popup's entrance and exit",
                [&] {
                    PlayLevel(8);
                    Input("open ChestUnlockPopup");
                    Frames(60, "coming in");
                    Input("back");
                    Frames(45, "going");
                },
                true, true};
    }

    Case LevelEndPopup() {
        return {"the level-end popup, with its turning rays, over the sea",
                [&] {
                    options.ambientPace = true;
                    PlayLevel(1);
                    WinLevel();
                    Frames(150, "coming in");
                    Input("tap " + PointOf("ContinueButton"));
                    Frames(45, "going");
                },
                true, true};
    }

    Case IngredientsScreen() {
        return {"the Ingredients screen",
                [&] {
                    // Between steps of the sway, scrolling alone brings new rows into view.
                    options.ambientPace = true;
                    Boot();
                    Input("open SkinScreen");
                    Frames(45, "coming in");
                    // Each row that comes into view shows its ingredients at once, down and back up.
                    Drag({270, 500}, {270, 300});
                    Frames(30, "scrolled");
                    Drag({270, 700}, {270, 150});
                    Frames(20, "scrolled to the end");
                    Drag({270, 200}, {270, 800});
                    Frames(20, "scrolled back");
                },
                // The menu's clouds and sun move behind its turning grid; once they are gone, the cells beneath the
                // swaying ingredients hold still.
                false, false, true};
    }

    void Play(const Case& each) {
        SCOPED_TRACE(each.name);
        _frames = _partialFrames = _framesOverLayer = _framesOverUnderlay = 0;
        options.data = folder() / each.name;
        each.play();
        if (HasFatalFailure())
            return;
        EXPECT_GT(_frames, 50);
        if (each.partly) {
            EXPECT_GT(_partialFrames, 0);
        }
        if (each.overLayer) {
            EXPECT_GT(_framesOverLayer, 0);
        }
        if (each.overUnderlay) {
            EXPECT_GT(_framesOverUnderlay, 0);
        }
        Quit();
    }

    int _frames = 0, _partialFrames = 0, _framesOverLayer = 0, _framesOverUnderlay = 0;
};

TEST_F(PartialRedrawPlayTest, EveryFrameLooksAsIfItWereDrawnWhole) {
    const Case cases[] = {
        {"a level with a fold and an undo",
         [&] {
             PlayLevel(8);
             Frames(10, "at rest");
             FoldAny();
             Frames(40, "folding");
             Input("tap " + PointOf("UndoButton"));
             Frames(40, "undoing");
         },
         true},
        PopupInAndOut(),
        LevelEndPopup(),
        MenuAndSettings(),
        IngredientsScreen(),
        {"the island",
         [&] {
             PlayLevel(8);
             game().CreateEntity().isIdleOpenWorld(true);
             Frames(60, "opening");
             Drag({400, 300}, {250, 300});
             Frames(20, "dragged");
         },
         false},
    };
    const DriveOptions usual = options;
    for (const Case& each : cases) {
        options = usual;
        Play(each);
        if (HasFatalFailure())
            return;
    }
}

// Where the window keeps its picture from one frame to the next, as on the CPU, a frame drawn in part is drawn into
// it alone; the capture stands in for it.
TEST_F(PartialRedrawPlayTest, AndSoInAWindowThatKeepsItsPicture) {
    Graphics::windowKeepsItsPicture(true);
    const Case cases[] = {MenuAndSettings(), PopupInAndOut(), LevelEndPopup(), IngredientsScreen()};
    const DriveOptions usual = options;
    for (const Case& each : cases) {
        options = usual;
        Play(each);
        if (HasFatalFailure())
            return;
    }
}

} // namespace
