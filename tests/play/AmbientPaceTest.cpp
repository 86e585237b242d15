// How often a screen on which only scenery moves is drawn, on each clock that a window may choose.

#include "harness/IdleTest.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"

namespace {

class AmbientPaceTest : public IdleTest {
protected:
    /// Of a second's frames, those that would show something new, as the window would find them.
    int FramesDrawnInASecond() {
        Frame::Compose();
        Graphics::Capture();
        int drawn = 0;
        for (int frame = 0; frame < Driver::FramesPerSecond; ++frame) {
            RunFrames();
            Frame::Compose();
            if (Graphics::Changed()) {
                ++drawn;
                Graphics::Capture();
            }
        }
        return drawn;
    }
};

TEST_F(AmbientPaceTest, AScreenAtRestIsDrawnAtTheAmbientPaceOnTheCpuAndWithEveryFrameOnAGpu) {
    struct Case {
        std::string_view name;
        std::function<void()> reach;
        /// Whether all that moves on it is scenery so slow that it steps by the pixel, less often than the clock.
        bool slow = false;
    };
    const Case screens[] = {
        // Its button breathes by the pixel too, and at some steps nothing moves that far.
        {"the main menu", [this] { Boot(); }, true},
        {"the consent popup",
         [this] {
             options.country = "DE";
             Start();
             WaitForModal("GdprPopup");
         },
         true},
        {"the settings",
         [this] {
             Boot();
             Tap("SettingsButton");
         },
         true},
        {"the ingredients",
         [this] {
             BootIntoLevel();
             Tap("IngredientsButton");
         }},
        {"a level-end popup",
         [this] {
             BootIntoLevel();
             Send("option LevelComplete");
             WaitForModal("Plyfold LevelCompletePopup");
         }},
        {"the island",
         [this] {
             BootIntoLevel();
             OpenWorld();
         }},
    };
    const DriveOptions usual = options;
    for (const auto& [screen, reach, slow] : screens) {
        options = usual;
        options.data = folder() / screen;
        options.ambientPace = true;
        SeedSave({{"Plyfold.CompletedLevels", 20}, {"Plyfold.HighestLevel", 20}, {"Tutorial.Complete", 1}});
        reach();
        // Past every entrance, and the confetti of a level's end.
        Wait(5);
        const int drawn = FramesDrawnInASecond();
        if (slow) {
            EXPECT_LT(drawn, Application::AmbientRateOnTheCpu) << screen;
            EXPECT_GT(drawn, 0) << screen;
        } else {
            EXPECT_EQ(drawn, Application::AmbientRateOnTheCpu) << screen;
        }
        // What a window on a GPU chooses.
        Time::Instance().ambientRate = 0;
        EXPECT_EQ(FramesDrawnInASecond(), Driver::FramesPerSecond) << screen;
        Quit();
        RestartProcess();
    }
}

} // namespace
