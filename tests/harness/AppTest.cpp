/*
 * Boots the app for a test and moves it on, either by a number of frames or until a condition
 * holds. BootBare first replaces the list of hosted games, so that Boot brings up a TestGame,
 * whose systems come from the given builder.
 */
#include "harness/AppTest.h"

#include "launch/Games.h"

std::shared_ptr<Feature> TestGame::ViewBarrierSystems() {
    // Built on the first request and kept, so that later requests get the same list until Reset
    // drops it.
    if (!_systems) {
        _systems = std::make_shared<Feature>();
        if (_build)
            _build(*_systems, Contexts::sharedInstance());
    }
    return _systems;
}

void AppTest::Boot() {
    Start();
    WaitUntil([] { return app().isAppInitialized(); }, "the app to pass its gates");
}

void AppTest::BootBare(TestGame::Builder build) {
    HostedGames() = {[build] { return std::make_shared<TestGame>(build); }};
    Boot();
    app().isGameReady(true);
    RunFrames();
}

void AppTest::RunFrames(int count) {
    Wait(static_cast<double>(count) / Driver::FramesPerSecond);
}

std::vector<std::string> AppTest::Modals() {
    return Send("screen")["modals"];
}

void AppTest::WaitForModal(std::string_view name) {
    const auto isOpen = [&] {
        return std::ranges::any_of(game().GetEntities(GameMatcher::TopModal),
                                   [&](GameEntity top) { return top.asset().Value == name; });
    };
    WaitUntil(isOpen, fmt::format("\"{}\" to come to the top", name));
}
