/*
 * Runs the app with small probe views and checks how views, modals, pools and games come and go.
 * The constructor of the fixture writes templates that name the probe scripts; a test boots,
 * creates view entities, and lets frames or time pass so that the views are made and linked. The
 * probes write what they hear and do into one global diary, which TakeNotes reads and empties, so
 * each check covers what happened since the last. Other tests count entities, objects and tweens
 * before and after to show that nothing stays behind.
 */
#include "app/canvas/ViewGameContextExtension.h"
#include "app/core/Assets.h"
#include "app/hosting/GameSwitcherService.h"
#include "app/hosting/HostedGame.h"
#include "app/modals/ModalEngineView.h"
#include "app/modals/ModalService.h"
#include "app/tracking/TrackingService.h"
#include "app/views/ResetableObjectPool.h"
#include "harness/AppTest.h"
#include "launch/Games.h"
#include "platform/canvas/Canvas.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"

using testing::ElementsAre;
using testing::IsEmpty;
using namespace ViewGameContextExtension;

namespace {

// Kept as a global because the probes are created from templates, which leaves a test no way to
// hand them a place to write to.
struct ViewDiary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Global<ViewDiary>().lines.push_back(std::move(line));
}

std::vector<std::string> TakeNotes() {
    // The exchange leaves an empty list behind, so a call is also a way to forget earlier notes.
    return std::exchange(Global<ViewDiary>().lines, {});
}

/// Notes all that it hears, and the end of a timer that each link starts.
class ProbeView final : public EngineView, public IAnyCurrencyListener, public IAnyScoreListener {
    void Link(Contexts& contexts, GameEntity entity) override {
        // The base links first, since linkScope and the listening belong to the link it sets up.
        // One timer is tied to that link and the other to the view object; a pooled view outlives
        // its link, so the two may end at different times.
        EngineView::Link(contexts, entity);
        Listen<IAnyCurrencyListener, IAnyScoreListener>(this);
        Tweens::After(linkScope(), 1, [] { Note("link's timer"); });
        Tweens::After(this, 1, [] { Note("view's timer"); });
    }

    void OnAnyCurrency(GameEntity, int value) override { Note(fmt::format("coins {}", value)); }
    void OnAnyScore(GameStateEntity, int value) override { Note(fmt::format("score {}", value)); }
};

/// Notes its transitions, and takes half a second to hide.
class ProbeModal final : public ModalEngineView {
    void Show(Completion done) override {
        // Capturing by reference is fine here because NoteThen runs the action before it returns.
        NoteThen("show", [&] { ModalEngineView::Show(done); });
    }
    void Suspend(Completion done) override {
        NoteThen("suspend", [&] { ModalEngineView::Suspend(done); });
    }
    void Resume(Completion done) override {
        NoteThen("resume", [&] { ModalEngineView::Resume(done); });
    }

    void Hide(Completion done) override {
        // The inner lambda runs half a second later, when the parameters of Hide are gone, so it
        // copies done. The timer belongs to the link: if the link ends first, the base Hide is not
        // reached.
        NoteThen("hide", [&] { Tweens::After(linkScope(), 0.5f, [this, done] { ModalEngineView::Hide(done); }); });
    }

    void NoteThen(std::string_view transition, const std::function<void()>& carryOut) {
        // The note is written before the transition starts, so the diary shows the order in which
        // transitions begin, not the order in which they finish.
        Note(fmt::format("{} {}", transition, name()));
        carryOut();
    }
};

/// Links the probe below it to its own entity, as a view links the parts that it shows, and then fails.
class FaultyModal final : public ModalEngineView, public IAnyCurrencyListener {
    void Link(Contexts& contexts, GameEntity entity) override {
        // By the time it fails, this modal is linked and listening, and so is the probe below it
        // with its timers running. All of that has to be undone by whoever catches the error.
        ModalEngineView::Link(contexts, entity);
        Listen<IAnyCurrencyListener>(this);
        // The result is dereferenced unchecked, so the template must have a ProbeView below this
        // script, as Faulty.xml does.
        EngineView& probe = *gameObject().GetInChildren<ProbeView>();
        probe.Link(contexts, entity);
        Fail("Planted.");
    }

    void OnAnyCurrency(GameEntity, int) override { Note("the faulty modal heard coins"); }
    void Show(Completion done) override {
        Note("show Faulty");
        ModalEngineView::Show(done);
    }
};

// Writes to a list owned by the test, because the tracker itself is given away to the service. The
// list has to outlive the tracker's last report.
class VisitTracker final : public ITracker {
    void TrackScreen(OptionalText game, Text screen) override { _visits.push_back(game.value_or("") + "/" + screen); }
    void TrackSessionStart() override { _visits.push_back("start"); }
    void TrackSessionEnd(int duration) override { _visits.push_back(fmt::format("end {}", duration)); }

    std::vector<std::string>& _visits;

public:
    explicit VisitTracker(std::vector<std::string>& visits) : _visits(visits) {}
};

class ViewsTest : public AppTest {
protected:
    ViewsTest() {
        // The file names are the names that tests pass when they create a view. A, B, C and the
        // menu popup share one script and differ just in name, which is what the notes show.
        WriteAsset("templates/Probe.xml", "<Element><ProbeView/></Element>");
        WriteAsset("templates/Faulty.xml", "<Element><FaultyModal/><Element><ProbeView/></Element></Element>");
        for (const char* name : {"A", "B", "C", "Test MainMenu Popup"})
            WriteAsset(fmt::format("templates/{}.xml", name), "<Element><ProbeModal/></Element>");
    }

    // The entity must already have its view, so frames have to run between creating it and calling
    // this. The handle turns false once the object is destroyed, which lets tests watch an object
    // die.
    static Handle<SceneObject> ObjectOf(GameEntity entity) { return entity.view().Value->gameObject(); }
    static int SortingOrderOf(GameEntity entity) { return ObjectOf(entity)->Get<Canvas>()->sortingOrder(); }

    void Close(GameEntity entity) {
        // Marks the entity and lets the systems take it down over the next frames, so a modal gets
        // to hide. Calling Destroy on the entity skips that step.
        entity.isDestroyed(true);
        RunFrames();
    }

    void SwitchTo(std::string name, GameSwitcherService::Parameters parameters = {}) {
        GameSwitcherService::Instance().SwitchGame(std::move(name), std::move(parameters));
        RunFrames();
    }
};

} // namespace

// The templates refer to these scripts by name, and registering them is what lets the name be
// found.
REGISTER_SCRIPT(ProbeView);
REGISTER_SCRIPT(ProbeModal);
REGISTER_SCRIPT(FaultyModal);

TEST_F(ViewsTest, APooledViewIsReusedWithNothingLeftOfItsLastLink) {
    BootBare();
    const GameEntity first = CreateGameCanvasView(game(), "Probe", true);
    // Half of the one-second timers has run when the view is closed. If they survived, they would
    // go off during the 0.75 seconds after the second link, where the notes are expected to hold
    // nothing but the two changes.
    Wait(0.5);
    const Handle<SceneObject> object = ObjectOf(first);
    Close(first);
    // Changed while the view lies in its pool, where it must not be listening. The diary has no
    // "score 1" later on.
    gameState().ReplaceScore(1);
    RunFrames();
    EXPECT_FALSE(object->activeSelf());

    // The first view sat on the game canvas and this one goes on the app canvas, yet it is the
    // same object: the pool serves both, and the object is moved below its new parent.
    const GameEntity second = CreateAppCanvasView(game(), "Probe", true);
    game().ReplaceCurrency(5);
    gameState().ReplaceScore(2);
    Wait(0.75);
    EXPECT_EQ(ObjectOf(second), object);
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_EQ(object->path(), "Safe App Canvas/SafeArea/Content/Probe");
    // The coins were changed first, but the score is heard first, so the order of changes within a
    // frame is not the order of the calls.
    EXPECT_THAT(TakeNotes(), ElementsAre("score 2", "coins 5"));
    Wait(0.5);
    EXPECT_THAT(TakeNotes(), ElementsAre("link's timer", "view's timer"));
}

TEST_F(ViewsTest, APoolPassesOverAViewThatDiedWithItsParent) {
    BootBare();
    const GameEntity parent = CreateGameCanvasView(game(), "Probe");
    RunFrames();
    // The pooled child lives below another view. Closing it returns it to the pool, but its object
    // stays under the parent and dies when the parent is closed.
    const GameEntity child = CreateCanvasView(game(), "Probe", parent.view().Value, true);
    RunFrames();
    const Handle<SceneObject> childObject = ObjectOf(child);
    Close(child);
    Close(parent);
    EXPECT_FALSE(childObject);

    // The pool still has an entry for the dead object. It has to skip that entry and make a new
    // view.
    const GameEntity next = CreateGameCanvasView(game(), "Probe", true);
    RunFrames();
    EXPECT_TRUE(ObjectOf(next)->activeInHierarchy());
}

TEST_F(ViewsTest, ModalsOfOneCategoryStackAcrossBothCanvases) {
    BootBare();
    const GameEntity a = CreateAppPopup(game(), "A");
    RunFrames();
    // Both are created in the same frame, so just the topmost is shown: B waits below C without a
    // "show" and first appears through "resume B".
    const GameEntity b = CreateGamePopup(game(), "B"), c = CreateGamePopup(game(), "C");
    RunFrames();
    EXPECT_THAT(Modals(), ElementsAre("A", "B", "C"));
    EXPECT_THAT(TakeNotes(), ElementsAre("show A", "show C", "suspend A"));
    EXPECT_LT(SortingOrderOf(a), SortingOrderOf(b));
    EXPECT_LT(SortingOrderOf(b), SortingOrderOf(c));

    const Handle<SceneObject> closing = ObjectOf(c);
    Close(c);
    // The modal beneath is resumed before the closing one hides. The object of C is still there
    // because hiding takes half a second.
    EXPECT_THAT(TakeNotes(), ElementsAre("resume B", "hide C"));
    EXPECT_TRUE(closing);
    // A lies under B, so closing it uncovers nothing and no modal is resumed.
    Close(a);
    EXPECT_THAT(TakeNotes(), ElementsAre("hide A"));
    Wait(1);
    EXPECT_FALSE(closing);

    // A screen belongs to another category, so it neither suspends the popup B nor is held back by
    // it. It sorts below the popup although it was created later.
    const GameEntity screen = CreateGameScreen(game(), "A");
    RunFrames();
    EXPECT_THAT(TakeNotes(), ElementsAre("show A"));
    EXPECT_THAT(Modals(), ElementsAre("A", "B"));
    EXPECT_LT(SortingOrderOf(screen), SortingOrderOf(b));

    // Destroys the entity outright, without the closing steps. The popup stack must still let go
    // of it, and the history must keep the screen.
    b.Destroy();
    RunFrames();
    EXPECT_THAT(app().GetEntityWithModalStack(ModalCategory::Popup).modalStack().Value, IsEmpty());
    EXPECT_THAT(game().modalHistory().Value, ElementsAre(screen));
}

TEST_F(ViewsTest, AViewThatFailsToLinkIsTakenApartAndTheGameGoesOn) {
    BootBare();
    game().ReplaceCurrency(0);
    const auto census = [this] {
        // Two seconds are longer than the probes' one-second timers and the half second of hiding,
        // so the counts are taken when nothing is still running.
        Wait(2);
        const DriverAnswer stats = Send("stats");
        return std::array<int, 3>{stats["entities"], stats["objects"], stats["tweens"]};
    };
    auto expected = census();
    ++expected[0]; // The pool stays, empty.
    for (const bool pooled : {false, true}) {
        // The planted error is caught inside the app, and the harness has to be told to expect one
        // in each pass.
        ExpectCaughtErrors(1);
        // The popup after it in the same frame still gets its view.
        const GameEntity faulty = CreateAppPopup(game(), "Faulty", pooled), next = CreateAppPopup(game(), "A");
        RunFrames();
        EXPECT_FALSE(faulty.isEnabled()) << pooled;
        EXPECT_THAT(Modals(), ElementsAre("A")) << pooled;
        EXPECT_THAT(TakeNotes(), ElementsAre("show A")) << pooled;

        // Neither the faulty view nor the probe that it had linked hears or counts down any more.
        game().ReplaceCurrency(pooled ? 7 : 3);
        // Longer than the one-second timers that the probe started, so a timer that had survived
        // would show up in the diary.
        Wait(1.5);
        EXPECT_THAT(TakeNotes(), IsEmpty()) << pooled;
        EXPECT_THAT(Scenes::FindAll<FaultyModal>(Search::All), IsEmpty()) << pooled;
        Close(next);
        Wait(1);
        EXPECT_THAT(TakeNotes(), ElementsAre("hide A")) << pooled;
        EXPECT_FALSE(ModalService::Instance().HasAnyModalUi()) << pooled;
    }
    EXPECT_EQ(census(), expected);
}

TEST_F(ViewsTest, TheModalServiceFindsAndClosesByClassAndCategory) {
    BootBare();
    ModalService& modals = ModalService::Instance();
    const GameEntity popup = CreateAppPopup(game(), "A");
    EXPECT_TRUE(modals.HasAnyModalUi());
    // No frame has run, so there is an entity but no view yet. A question about any modal can be
    // answered from the entity, while one about a class needs the view.
    EXPECT_FALSE(modals.HasModal<ProbeModal>());
    RunFrames();
    EXPECT_EQ(modals.GetPopupEntity<ProbeModal>(), popup);
    EXPECT_FALSE(modals.HasScreen<ProbeModal>());
    EXPECT_FALSE(modals.HasModal<ProbeView>());

    CreateAppScreen(game(), "B");
    CreateAppScreen(game(), "C");
    RunFrames();
    // The effect is checked without running a frame, so both screens must have left the list by
    // the time this returns. The popup stays.
    modals.CloseAllScreens();
    EXPECT_THAT(Modals(), ElementsAre("A"));
    modals.CloseModal<ProbeModal>();
    EXPECT_FALSE(modals.HasAnyModalUi());
}

TEST_F(ViewsTest, ScreensAndSessionsAreReported) {
    BootBare();
    std::vector<std::string> visits;
    TrackingService::Trackers trackers;
    trackers.push_back(std::make_unique<VisitTracker>(visits));
    TrackingService::MakeInstance(contexts(), std::move(trackers)).SetGdprConsent(true);

    // The popup's name leads to the screen "main" of the game "Test". An ad covers it for a while,
    // and closing the popup falls back to "game".
    const GameEntity popup = CreateGamePopup(game(), "Test MainMenu Popup");
    RunFrames(2);
    for (const bool showing : {true, false}) {
        app().isShowingAd(showing);
        RunFrames();
    }
    Close(popup);
    // The session's length is reported in whole seconds, rounded down: 59.5 becomes 59. Pausing
    // ends the session and resuming starts the next.
    Send("clock 59.5");
    Send("pause");
    Send("resume");
    RunFrames();
    EXPECT_THAT(visits, ElementsAre("Test/main", "Test/ad", "Test/main", "Test/game", "end 59", "start"));
}

TEST_F(ViewsTest, TheBackKeyRunsTheNewestLivingActionOnce) {
    BootBare();
    Scope older, newer;
    // Each action is tied to a scope. The newest with a living scope runs, so "newer" goes first,
    // "older" gets its turn after the newer scope is reset, and the third key press finds nothing.
    app().goBackActions().Value = {{older, [] { Note("older"); }}, {newer, [] { Note("newer"); }}};
    Send("back");
    // Pausing and resuming must not run the action of the last key press again.
    Send("pause");
    Send("resume");
    newer.Reset();
    Send("back");
    older.Reset();
    Send("back");
    EXPECT_THAT(TakeNotes(), ElementsAre("newer", "older"));
}

TEST_F(ViewsTest, AGameIsTornDownAndBroughtUpAgainWithNothingLeftOver) {
    // This runs at each bring-up, so the game makes the same things when it returns. Putting
    // something into the audio, config and game state contexts as well shows that those are
    // cleared too, since leftovers would raise the census.
    BootBare([](Feature&, Contexts& contexts) {
        CreateGameScreen(contexts.game, "A", true);
        CreateGameCanvasView(contexts.game, "Probe");
        contexts.gameState.SetScore(0);
        contexts.audio.CreateEntity();
        contexts.config.CreateEntity();
    });
    const auto census = [this] {
        Wait(2);
        const DriverAnswer stats = Send("stats");
        return std::array<int, 3>{stats["entities"], stats["objects"], stats["tweens"]};
    };
    const auto atFirst = census();

    // One pooled view waits in its pool, one is in use, and one is still hiding when its pool goes.
    const GameEntity waiting = CreateGameCanvasView(game(), "Probe", true), hiding = CreateGamePopup(game(), "B", true);
    CreateGameCanvasView(game(), "Probe", true);
    RunFrames();
    Close(waiting);
    Close(hiding);
    // Taken before the switch because the game that comes up has the same name. The dead scope
    // proves that the old one was really torn down and not simply kept.
    const Lifetime gameScope = HostedGame::scope();
    SwitchTo("Test");
    EXPECT_FALSE(gameScope.alive());
    EXPECT_EQ(census(), atFirst);
    EXPECT_THAT(Modals(), ElementsAre("A"));

    // An unknown name still tears the running game down and leaves none active.
    SwitchTo("No such game");
    Wait(2);
    EXPECT_FALSE(app().isActiveGame());
    // A count above zero would mean that something still holds the barrier on behalf of a game
    // that is gone.
    EXPECT_EQ(app().appSystemsViewBarrier().Value->count(), 0);
    EXPECT_TRUE(game().GetEntitiesWithGameTag("Test").empty());
    EXPECT_TRUE(game().GetGroup(GameMatcher::ObjectPool).empty());
    EXPECT_THAT(Scenes::FindAll<ProbeView>(Search::All), IsEmpty());
    EXPECT_THAT(Scenes::FindAll<ProbeModal>(Search::All), IsEmpty());
}

TEST_F(ViewsTest, SeveralGamesWaitForAChoiceAndTheLastRequestWins) {
    struct Greeting final : IGameSwitcherParameter {};
    // Counts the parameters while the game comes up, since they are gone afterwards, as the last
    // check shows.
    const auto noteBringUp = [](Feature&, Contexts&) {
        Note(
            fmt::format("{} {}", HostedGame::Name(), GameSwitcherService::Instance().GetParameters<Greeting>().size()));
    };
    // With more than one hosted game, booting doesn't pick one: the app is ready but no game is
    // active until a switch is asked for.
    HostedGames() = {[=] { return std::make_shared<TestGame>(noteBringUp, "One"); },
                     [=] { return std::make_shared<TestGame>(noteBringUp, "Two"); }};
    Boot();
    EXPECT_TRUE(app().isGameReady());
    EXPECT_FALSE(app().isActiveGame());

    // No frame runs between the two requests, so the second replaces the first and "One" leaves no
    // note of being brought up.
    GameSwitcherService::Instance().SwitchGame("One");
    SwitchTo("Two", {std::make_shared<Greeting>()});
    EXPECT_THAT(TakeNotes(), ElementsAre("Two 1"));
    EXPECT_EQ(GameSwitcherService::Instance().GetParameter<Greeting>(), nullptr);
}

TEST_F(ViewsTest, ACachedMissIsRememberedUntilTheCachesAreCleared) {
    BootBare();
    struct Late {
        static Resource<Late> Load(std::string_view) {
            // Finds the resource if the diary has a note, and uses that note up. A second lookup
            // that wrongly got this far would therefore succeed, while the cached miss leaves the
            // note for the lookup after the clearing.
            return TakeNotes().empty() ? nullptr : std::make_shared<Late>();
        }
    };
    EXPECT_EQ(Assets::Load<Late>(true, "Late"), nullptr);
    Note("now it exists");
    EXPECT_EQ(Assets::Load<Late>(true, "Late"), nullptr);
    Assets::ClearCaches();
    Resources::UnloadUnused();
    EXPECT_NE(Assets::Load<Late>(true, "Late"), nullptr);
    EXPECT_THROW(Assets::Instantiate(true, "No such template"), Error);
}

TEST_F(ViewsTest, AResetablePoolSwitchesWhatLeavesAndReturns) {
    int made = 0;
    // The factory numbers its objects, so the notes tell reuse from creation: object 1 goes out,
    // returns and goes out again, and 2 is made when the pool is empty. The second callback hears
    // true on leaving and false on returning.
    ResetableObjectPool<int> pool([&] { return ++made; },
                                  [](int object, bool inUse) { Note(fmt::format("{} {}", object, inUse)); });
    pool.Push(pool.Get());
    pool.Get();
    pool.Get();
    EXPECT_THAT(TakeNotes(), ElementsAre("1 true", "1 false", "1 true", "2 true"));
}
