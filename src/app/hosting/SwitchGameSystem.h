#pragma once

#include "model/System.h"

/// Tears the active game down and brings the requested one up. It tags what a game creates, to find it again.
class SwitchGameSystem final : public AppReactiveSystem {
public:
    explicit SwitchGameSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::RequestGameSwitch) {}

    void Initialize() override;

private:
    void Execute(const AppEntities& entities) override;

    void BringUp(IGame& game);
    void TearDownGame(IGame& game);
    void RetireEntities(const std::string& gameName);

    /// A request made during the tear-down's own pass must wait for the present switch.
    bool Filter(AppEntity entity) override { return entity.hasRequestGameSwitch() && !_switching; }

    bool _switching = false;
};
