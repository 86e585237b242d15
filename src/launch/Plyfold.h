#pragma once

#include "app/hosting/IGame.h"
#include "game/provider/ILevelBasedGame.h"

namespace Plyfold {

/// The fold game, as the app hosts it.
class Plyfold final : public IGame, public ILevelBasedGame {
public:
    std::string Name() const override { return "Plyfold"; }
    /// The same one for as long as the app runs.
    std::shared_ptr<ILevelProvider> LevelProvider() override;
    std::shared_ptr<Feature> ViewBarrierSystems() override;
    std::shared_ptr<Feature> AfterEventsBarrierSystems() override { return nullptr; }
    void Reset() override { _features = nullptr; }

private:
    std::shared_ptr<ILevelProvider> _levelProvider;
    std::shared_ptr<Feature> _features;
};

} // namespace Plyfold
