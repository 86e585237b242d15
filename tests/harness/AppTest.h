#pragma once

#include "app/hosting/IGame.h"
#include "harness/PlayTest.h"
#include "model/Contexts.h"

/// A game with no systems but those that `build` adds to its list, each time it is brought up.
class TestGame final : public IGame {
public:
    using Builder = std::function<void(Feature& systems, Contexts& contexts)>;

    explicit TestGame(Builder build = {}, std::string name = "Test")
        : _build(std::move(build)), _name(std::move(name)) {}

    std::string Name() const override { return _name; }
    std::shared_ptr<Feature> ViewBarrierSystems() override;
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { _systems.reset(); }

private:
    Builder _build;
    std::string _name;
    std::shared_ptr<Feature> _systems;
};

/// Runs the real app in this process, with its contexts at hand. They are new after each restart, so keep no reference.
class AppTest : public PlayTest {
protected:
    static Contexts& contexts() { return Contexts::sharedInstance(); }
    static AppContext& app() { return contexts().app; }
    static AudioContext& audio() { return contexts().audio; }
    static ConfigContext& config() { return contexts().config; }
    static GameContext& game() { return contexts().game; }
    static GameStateContext& gameState() { return contexts().gameState; }

    /// Starts the app, and waits until it has passed its gates and brought its game up.
    void Boot();
    /// The same with a `TestGame` in place of the real one: the app's services and canvases under an empty screen.
    /// For a second run, `Quit` and call it again.
    void BootBare(TestGame::Builder build = {});

    void RunFrames(int count = 1);

    /// The template names of the open screens and popups, bottom first.
    std::vector<std::string> Modals();
    void WaitForModal(std::string_view name);
};
