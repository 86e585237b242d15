/*
 * Drives a one-scene game through the driver's text commands and checks the answers, the pictures
 * and the save that results. The game's script counts taps in memory and writes them to the
 * settings on a pause change, so the count found after a restart or a kill tells whether a pause
 * came first. The fixture writes the scene before a test starts the game. Two tests skip that
 * start: one feeds lines straight into a driver, the other runs the driver's program as its own
 * process.
 */
#include "harness/PlayTest.h"
#include "platform/canvas/TextLabel.h"
#include "platform/core/EngineRandom.h"
#include "platform/core/Time.h"
#include "platform/host/Application.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/ScriptFields.h"
#include "platform/storage/Settings.h"

#include <sstream>

/// A tiny game that, like the real one, stores its last changes only when it hears of a pause.
class TapCounter final : public Script, public IPointerClickHandler, public IDragHandler {
    void Bind(Fields& fields) override { BIND(_label); }

    void OnStart() override {
        _taps = Settings::GetInt("Taps");
        Application::Instance().pauseChanged.Add(this, [this](bool paused) {
            Settings::SetInt("Taps", _taps);
            if (paused)
                Settings::SetInt("Pauses", Settings::GetInt("Pauses") + 1);
        });
    }

    void OnFrame() override { _label->text(fmt::format("{} taps", _taps)); }
    void OnPointerClick(const PointerEvent&) override { ++_taps; }
    void OnDrag(const PointerEvent& event) override { transform().position(Vector3(event.position, 0)); }

    Handle<TextLabel> _label;
    int32_t _taps = 0;
};
REGISTER_SCRIPT(TapCounter);

namespace {

class DriverTest : public PlayTest {
protected:
    DriverTest() {
        WriteAsset("scenes/Main.xml", R"(
            <Scene>
              <Object name="Events"><EventSystem/></Object>
              <Element name="Hud">
                <Canvas/><CanvasScaler referenceResolution="540 960"/>
                <Element name="Counter" size="200 100" position="0 300">
                  <Image color="#FF0000"/>
                  <TapCounter/>
                  <Element name="label"><TextLabel fontSize="24"/></Element>
                </Element>
              </Element>
            </Scene>)");
    }

    static std::string Clock() { return std::to_string(Time::Instance().utcNow.UnixSeconds()); }
};

TEST_F(DriverTest, PointsAndPicturesCountFromTheTopLeft) {
    Start();
    const DriverAnswer control = Send("screen")["controls"].at(0);
    EXPECT_EQ(control["path"], "Hud/Counter");
    // The element lies 300 above the middle of a 540 x 960 canvas, so x is 540 / 2 = 270 and y,
    // from the top, is 480 - 300 = 180.
    EXPECT_EQ(control["at"], DriverAnswer({270, 180}));
    EXPECT_THAT(control["scripts"].get<std::vector<std::string>>(), testing::IsSupersetOf({"TapCounter", "Canvas"}));

    // 780 is 960 - 180, the same spot counted from the bottom. This tap must miss, and the drag
    // must not count as a tap, which leaves 1.
    Send("tap 270 780");
    Send("tap 270 180");
    Send("drag 270 180 120 700");

    const DriverAnswer text = Send("screen")["texts"].at(0);
    EXPECT_EQ(text["text"], "1 taps");
    EXPECT_NEAR(text["rect"][1].get<double>() + text["rect"][3].get<double>() / 2, 700, 1);
    // One frame for the start, two for each tap and eight for the drag; asking for the screen runs
    // none.
    EXPECT_EQ(Send("stats")["frames"], 1 + 2 + 2 + 8);
    // The counter is 200 wide and centred on x 120 after the drag, so it begins at 20 and x 30 is
    // on its red.
    EXPECT_EQ(Shot().at(30, options.height - 700), (Color32{255, 0, 0, 255}));
}

TEST_F(DriverTest, QuittingPausesFirstSoTheLastChangeIsKept) {
    SeedSave({{"Taps", 5}});
    Start();
    Tap("Counter");
    Restart();
    EXPECT_THAT(Texts(), testing::ElementsAre("6 taps"));

    // The pause stores 7. The tap after the resume makes 8 in memory, but a kill reports no pause,
    // so the next start reads 7.
    Tap("TapCounter");
    Send("pause");
    Send("resume");
    Tap("Hud/Counter");
    Kill();
    Start();
    EXPECT_THAT(Texts(), testing::ElementsAre("7 taps"));
}

TEST_F(DriverTest, QuittingWhilePausedReportsNoSecondPause) {
    Start();
    Send("pause");
    Restart();
    EXPECT_EQ(Settings::GetInt("Pauses"), 1);
}

TEST_F(DriverTest, TheClockAndTheSeedAreInjected) {
    options.clock = 1000;
    Start();
    const uint64_t random = EngineRandom::Bits();
    Wait(60);
    Send("pause");
    Wait(3600);
    Send("clock -100");
    // 1000 + 60 + 3600 - 100 = 4560: the clock runs on through a pause. Frames do not: 60 seconds
    // at 60 a second, and the one of the start, make 3601.
    EXPECT_EQ(Clock(), "4560");
    EXPECT_EQ(Send("stats")["frames"], 3601);

    Restart(40);
    EXPECT_EQ(Clock(), "4600");
    EXPECT_EQ(EngineRandom::Bits(), random);
}

TEST_F(DriverTest, EveryLineGetsOneAnswerAndABadOneChangesNothing) {
    const std::vector<std::string> bad{"",
                                       "dance",
                                       "tap 1",
                                       "tap 1 2 3",
                                       "tap nan 1",
                                       "wait -1",
                                       "wait 1e99",
                                       "back now",
                                       "push [",
                                       "click \xFF",
                                       "shot /dev/null/shot.png"};
    std::stringstream input, output;
    input << fmt::format("{}\nstats\r\nquit\nstats\n", fmt::join(bad, "\n"));

    Driver(options).Serve(input, output);

    std::vector<DriverAnswer> answers;
    for (std::string line; std::getline(output, line);)
        answers.push_back(DriverAnswer::parse(line));
    // The eleven bad lines, the stats and the quit are answered; the stats after the quit is not.
    // Stopping here on a mismatch keeps the indexing below in range.
    ASSERT_EQ(answers.size(), bad.size() + 2);
    for (size_t i = 0; i < bad.size(); ++i)
        EXPECT_TRUE(answers[i]["ok"] == false && answers[i].contains("error")) << bad[i];
    EXPECT_EQ(answers[bad.size()]["frames"], 0);
}

TEST_F(DriverTest, FramesThatAreNotDrawnLoadNoGraphicsDriver) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("plyfold-drive");
    const auto exitCode = [&](std::string_view commands, std::string_view arguments) {
        // With no vendor library to load, making a graphics context fails.
        return WEXITSTATUS(
            std::system(fmt::format("printf '{}' | __EGL_VENDOR_LIBRARY_FILENAMES=/none '{}' --data '{}' {} >'{}' 2>&1",
                                    commands, program, options.data.string(), arguments, (folder() / "out").string())
                            .c_str()));
    };

    // The wait and the screen need no graphics. The shot does and fails, yet a refused command
    // leaves the exit code at 0.
    EXPECT_EQ(exitCode(fmt::format("wait 5\nscreen\nshot {}/a.png\n", folder().string()), "--size 360x640"), 0);
    EXPECT_THAT(Resources::ReadFile(folder() / "out"),
                testing::ContainsRegex("\"ok\":true.*\"ok\":true.*\"ok\":false"));
    EXPECT_EQ(exitCode("", "--size 0x0"), 1);
    EXPECT_EQ(exitCode("", "--set Nothing:Price=1"), 1);
}

} // namespace
