/*
 * Drives the app through start, pause, resume, quit and restart, and checks the start gates,
 * sessions, threads, safe area, scenes and log on the way. StartHeld keeps a pending step before
 * each gate, so that a test decides when each one opens, and ReleaseFirstGate ends the first. Wait
 * and RunFrames let the app's time pass, and a second start after Quit shows what was saved.
 */
#include "app/logging/Logger.h"
#include "app/rating/AppRating.h"
#include "app/safearea/SafeAreaUtil.h"
#include "app/scenes/SceneFeature.h"
#include "app/startup/StartUpStep.h"
#include "app/time/TimeService.h"
#include "app/views/IView.h"
#include "harness/AppTest.h"
#include "launch/Games.h"
#include "model/System.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Screen.h"
#include "platform/ecs/MainThreadDispatcher.h"
#include "platform/host/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"
#include "platform/storage/Settings.h"

#include <thread>

namespace {

class StartUpTest : public AppTest {
protected:
    /// Starts the app with a bare game, and with a step of the test's own pending before each gate.
    void StartHeld() {
        HostedGames() = {[] { return std::make_shared<TestGame>(); }};
        // Both steps begin before Start, so neither gate can open too early. `this` is the key
        // that the matching End call has to give.
        BeginPreInitializationStep(app(), this);
        BeginInitializationStep(app(), this);
        Start();
        Wait(1);
    }

    void ReleaseFirstGate() {
        EndPreInitializationStep(app(), this);
        // The one initialization still pending is the test's own, so from here on only
        // EndInitializationStep keeps the second gate shut.
        WaitUntil([] {
            return app().doInitializeServices() && app().GetGroup(AppMatcher::PendingInitialization).count() == 1;
        });
    }

    void PauseFor(double seconds) {
        Send("pause");
        Wait(seconds);
        Send("resume");
        // A resume runs no frame by itself, so its effects show only after these.
        RunFrames(2);
    }
};

} // namespace

TEST_F(StartUpTest, TheGatesOpenInTurnUnderTheSplash) {
    StartHeld();
    int callbacks = 0;
    app().CreateEntity().AddPostServicesInitializedCallback([&] { ++callbacks; });
    // An empty callback must neither be called nor stay behind, as the check for an empty group
    // shows.
    app().CreateEntity().AddPostServicesInitializedCallback({});
    EXPECT_FALSE(app().doInitializeServices());
    EXPECT_EQ(Application::Instance().targetFrameRate, 60);

    ReleaseFirstGate();
    // The services have been told to start, but the callbacks wait for the second gate as well.
    EXPECT_FALSE(app().isAppInitialized());
    EXPECT_EQ(callbacks, 0);

    EndInitializationStep(app(), this);
    RunFrames();
    EXPECT_TRUE(app().isActiveGame());
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(app().GetGroup(AppMatcher::PostServicesInitializedCallback).empty());
    // This one comes after the event and is not called.
    app().CreateEntity().AddPostServicesInitializedCallback([&] { ++callbacks; });
    RunFrames();
    EXPECT_EQ(callbacks, 1);

    EXPECT_NE(Scenes::Find("Splash"), nullptr);
    EXPECT_FALSE(Application::Instance().usable);
    // An initialized app still stays under the splash and unusable. Only the game's own report
    // lifts it.
    app().isGameReady(true);
    Wait(1);
    EXPECT_EQ(Scenes::Find("Splash"), nullptr);
    EXPECT_TRUE(Application::Instance().usable);
}

TEST_F(StartUpTest, OnlyTheGateStartsTheFirstSessionAndOnlyOnce) {
    StartHeld();
    // Nothing has opened yet, so coming back from this pause must not start a session.
    PauseFor(5);
    EXPECT_FALSE(app().hasSessionStart());
    ReleaseFirstGate();
    // A second pause, now between the gates. The count of 1 below shows that it adds no session
    // either.
    Send("pause");
    Send("resume");
    EndInitializationStep(app(), this);
    RunFrames(2);
    EXPECT_TRUE(app().isFirstSession());
    EXPECT_EQ(app().totalSessions().Value, 1);
    EXPECT_EQ(app().lastSessionStart().Value, DateTime());
}

TEST_F(StartUpTest, SessionsAreCountedAndTimedAcrossPausesAndRestarts) {
    BootBare();
    const DateTime install = app().appInstall().Value, firstStart = app().sessionStart().Value;
    Wait(2.5);
    // While an ad is showing, a pause of 30 s belongs to the running session. The pause of 100 s
    // further down has no ad and begins a second one.
    app().isShowingAd(true);
    PauseFor(30);
    app().isShowingAd(false);
    EXPECT_TRUE(app().isFirstSession());
    EXPECT_EQ(app().totalSessions().Value, 1);

    const float firstLength = app().totalSessionLength().Value;
    // Between 2.5 and 3 s: the wait and the frames around it, without the 30 s pause.
    EXPECT_NEAR(firstLength, 2.75, 0.25);
    PauseFor(100);
    EXPECT_FALSE(app().isFirstSession());
    EXPECT_EQ(app().lastSessionStart().Value, firstStart);
    Wait(1.2);
    const DateTime secondStart = app().sessionStart().Value;
    const float length = app().totalSessionLength().Value;

    Quit();
    // Held at the first gate, the app has not begun a third session, so the checks below read what
    // the save gave back.
    StartHeld();
    EXPECT_FALSE(app().isFirstSession());
    EXPECT_EQ(app().appInstall().Value, install);
    EXPECT_EQ(app().lastSessionStart().Value, secondStart);
    EXPECT_EQ(app().totalSessions().Value, 2);
    // The added second is the one that StartHeld waits: play time grows even while the gates are
    // shut.
    EXPECT_NEAR(app().totalSessionLength().Value, length + 1, 0.02);
    // The first session's length stopped at the value read before the long pause, and later play
    // does not change it.
    EXPECT_EQ(app().totalSessionLengthFirstSession().Value, firstLength);
}

TEST_F(StartUpTest, BrokenTimesCountAsUnknownAndALongPlayTimeStillGrows) {
    // Near 1,000,000 a float moves in steps of 0.0625, so a frame of 1/60 s added straight to it
    // would be rounded away. The total still has to grow by the 3 s waited.
    constexpr float ManyDays = 1'000'000;
    // The first time is no number. The second fits in 64 signed bits, but is not accepted as a
    // time.
    SeedSave({{"Tessaro.App.Install", "yesterday"},
              {"Tessaro.Session.LastSession", "9000000000000000000"},
              {"Tessaro.Session.TotalLength", ManyDays}});
    BootBare();
    Wait(3);
    // An unreadable install time becomes the time of this start, and the save is corrected to
    // match. An unreadable session start just counts as none.
    EXPECT_EQ(app().appInstall().Value, DateTime::FromUnixSeconds(options.clock));
    EXPECT_EQ(Settings::GetString("Tessaro.App.Install"), app().appInstall().Value.TicksText());
    EXPECT_EQ(app().lastSessionStart().Value, DateTime());
    EXPECT_NEAR(app().totalSessionLength().Value, ManyDays + 3, 0.5);
}

TEST_F(StartUpTest, ARatingIsRemembered) {
    // A stored 2 does not count as rated.
    SeedSave({{"Tessaro.AppRating.IsAppRated", 2}});
    BootBare();
    EXPECT_FALSE(app().isAppRated());
    AppRating::Rate();
    Quit();
    BootBare();
    EXPECT_TRUE(app().isAppRated());
}

TEST_F(StartUpTest, EachPauseReportRunsAFrameAndAResumeRunsNone) {
    // Notes, in each pass of the game's systems, whether the app is paused.
    struct PauseProbe final : ::System {
        PauseProbe(Contexts& contexts, std::string& notes) : ::System(contexts), _notes(notes) {}
        void Execute() override { _notes += _app.isAppPaused() ? 'P' : '-'; }
        std::string& _notes;
    };
    std::string notes;
    BootBare([&](Feature& systems, Contexts& contexts) { systems.Add<PauseProbe>(contexts, notes); });
    // Drops the passes made while booting, so that the notes begin with the first pause.
    notes.clear();
    Send("pause");
    Send("pause");
    // Adds no pass: the two P's come from the two pause messages, not from time going by.
    Wait(1);
    Send("resume");
    EXPECT_EQ(notes, "PP");
    RunFrames();
    EXPECT_EQ(notes, "PP-");
}

TEST_F(StartUpTest, WorkFromAnotherThreadWaitsOutAPause) {
    BootBare();
    bool ran = false;
    // The dispatcher is fetched here, on the main thread, so that the other thread does not touch
    // the app's entities. The join makes sure that the work is queued before the pause.
    std::thread([&, dispatcher = app().mainThreadDispatcher().Value] {
        dispatcher->Queue([&] { ran = true; });
    }).join();
    Send("pause");
    // The pause ran a frame, and even that one left the work in the queue.
    EXPECT_FALSE(ran);
    Send("resume");
    RunFrames();
    EXPECT_TRUE(ran);
}

TEST_F(StartUpTest, CanvasesAndCamerasKeepClearOfANotch) {
    options.notch = 96;
    WriteAsset("templates/Fitted.xml",
               R"(<Object><Camera orthographic="true" orthographicSize="9"/><SafeAreaCamera/></Object>)");
    BootBare();
    const Handle<Camera> camera = Resources::Load<Template>("Fitted")->Instantiate<Camera>();
    RunFrames();
    // The notch takes 96 of 960 pixels and leaves 864. For the original 18 units to fill those,
    // the half-height grows to 9 * 960 / 864 = 10.
    EXPECT_NEAR(camera->orthographicSize(), 10, 1e-4);
    // Raised by 1, the camera sees from -9 to 11. The notch covers the top 2 units, and -9 to 9
    // stays clear.
    EXPECT_NEAR(camera->transform().position().y, 1, 1e-4);

    EXPECT_EQ(SafeAreaUtil::CalculatePhysicalHeight(96), 211);
    const Rect content =
        RectTransform::From(&game().gameCanvasEntity().view().Value->gameObject().transform())->worldRect();
    // The canvas gives up height at the top only, so its lower edge stays at 0.
    EXPECT_NEAR(content.y, 0, 0.5);
    EXPECT_NEAR(content.height, 960 - 96, 0.5);

    Quit();
    // A notch of 301 pixels is not believed, and gives no inset at all.
    options.notch = 301;
    BootBare();
    EXPECT_EQ(app().safeArea().Top, 0);
}

TEST_F(StartUpTest, PreloadedScenesOpenTheirGate) {
    WriteAsset("scenes/A.xml", "<Scene/>");
    WriteAsset("scenes/B.xml", "<Scene/>");
    WriteAsset("config/Scene Config.json", R"({"StartIndex": 1, "EndIndex": 3})");
    Resources::AddFolder(options.assets);
    // The feature stands alone here, without a booted app, so each Execute is a pass made by hand.
    SceneFeature feature(contexts());
    feature.Initialize();
    app().doInitializeServices(true);
    feature.Execute();
    // The first pass only asks for the scenes. They arrive with SceneManager::Update, and the next
    // pass notices them.
    EXPECT_FALSE(app().areAllScenesPreloaded());

    SceneManager::Update();
    feature.Execute();
    EXPECT_TRUE(app().areAllScenesPreloaded());
    EXPECT_TRUE(SceneManager::GetSceneByName("B"));
    EXPECT_TRUE(app().GetGroup(AppMatcher::Progress).empty());
}

TEST_F(StartUpTest, NamedLoggersReachTheConsoleAsPlainLinesOnceStarted) {
    constexpr Logger logger{"Probe"};
    logger.Error("too early");
    EXPECT_THAT(logLines, testing::IsEmpty());
    BootBare();
    logger.Error("{} left", 3);
    EXPECT_EQ(logLines.back(), "[ERROR] Probe: 3 left");
    // Even an error goes to the ordinary log lines.
    EXPECT_THAT(errorLines, testing::IsEmpty());
}

TEST_F(StartUpTest, ASpanReadsAsItsTwoLargestUnits) {
    // A negative span reads as zero, and fractions are cut, not rounded. 172799 s is one second
    // short of two days: 1d 23h, with the 59m 59s left out.
    const std::pair<double, std::string_view> cases[] = {{-7200, "0s"},    {0, "0s"},        {59.9, "59s"},
                                                         {60, "1m 0s"},    {61.5, "1m 1s"},  {3600, "1h 0m"},
                                                         {5400, "1h 30m"}, {86400, "1d 0h"}, {172799, "1d 23h"}};
    const DateTime start = DateTime::FromUnixSeconds(0);
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimeService(nullptr).GetReadableTimeSpan(start, start.AddSeconds(seconds)), text);
}
