/*
 * Makes the game's level provider and its feature tree when they are first asked for.
 */
#include "launch/Plyfold.h"

#include "game/module/CustomLevelProvider.h"
#include "launch/GameFeatures.h"

namespace Plyfold {

std::shared_ptr<ILevelProvider> Plyfold::LevelProvider() {
    if (!_levelProvider)
        _levelProvider = std::make_shared<CustomLevelProvider>(Contexts::sharedInstance());
    return _levelProvider;
}

// After `Reset` the next call builds a fresh tree, while the level provider is kept.
std::shared_ptr<Feature> Plyfold::ViewBarrierSystems() {
    if (!_features)
        _features = std::make_shared<GameFeatures>(Contexts::sharedInstance());
    return _features;
}

} // namespace Plyfold
