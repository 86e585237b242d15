/*
 * Loads the fold game's assets by name, puts the configs into the config context and creates the
 * game's views. All of it happens in `Initialize`, so a system's place in `GameFeatures` decides
 * from when on its config can be read. The work may be repeated within one process, because a tree
 * made after `Plyfold::Reset` has new initializers.
 */
#include "launch/GameInitializers.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/core/Assets.h"
#include "app/random/RandomService.h"
#include "model/config/AssetPlyfoldConfig.h"
#include "model/config/AssetPlyfoldSkinsConfig.h"
#include "model/config/TemplateChallengeConfig.h"
#include "model/config/TemplateCurrencyConfig.h"
#include "model/config/TemplateGameConfig.h"
#include "model/config/TemplateLevelConfig.h"
#include "model/config/TemplateLightingConfig.h"
#include "model/config/TemplatePhysicsConfig.h"
#include "model/config/TemplateSkinConfig.h"
#include "platform/render/RenderPipelineAsset.h"

namespace Plyfold {

void InitializeGameSystem::Initialize() {
    RenderPipelineAsset::Current(Assets::Load<RenderPipelineAsset>(/*cache=*/false, "Plyfold RenderPipelineAsset"));
    _config.ReplacePlyfoldConfig(AssetPlyfoldConfig::Load("Plyfold Config"));
    _config.ReplaceGameConfig(TemplateGameConfig::Load("Plyfold GameConfig"));
    // The game gets a source of its own, made from one number drawn from the app's. Later draws by
    // the game therefore do not shift the app's sequence, but a further draw from the app's source
    // before this line would change the game's.
    RandomService::Game(std::make_unique<RandomService>(RandomService::App().Int()));
    // The views come after the configs, so that they can read these as soon as they are created.
    ViewGameContextExtension::CreateGameCanvasView(_game, "Plyfold GameUi", /*isPooled=*/true);
    ViewGameContextExtension::CreateGameScreen(_game, "Plyfold MainMenu", /*isPooled=*/true);
}

void InitializeCurrencyFeatureSystem::Initialize() {
    _config.ReplaceCurrencyConfig(TemplateCurrencyConfig::Load("Plyfold CurrencyConfig"));
}

void InitializeLevelFeatureSystem::Initialize() {
    _config.ReplaceLevelConfig(TemplateLevelConfig::Load("Plyfold LevelConfig"));
    ViewGameContextExtension::CreateGameCanvasView(_game, "Plyfold BottomUiSkip", /*isPooled=*/true);
}

void InitializeLightingFeatureSystem::Initialize() {
    _config.ReplaceLightingConfig(TemplateLightingConfig::Load("Plyfold Lighting Config"));
}

void InitializePhysicsFeatureSystem::Initialize() {
    _config.ReplacePhysicsConfig(TemplatePhysicsConfig::Load("Plyfold Physics Config"));
}

void InitializeSkinFeatureSystem::Initialize() {
    _config.ReplaceSkinConfig(TemplateSkinConfig::Load("Plyfold SkinConfig"));
    // The catalogue also implements the general `ISkinsConfig`, through which its ingredients can
    // be listed as plain skins.
    _config.ReplaceSkinsConfig(AssetPlyfoldSkinsConfig::Load("Plyfold SkinsConfig"));
}

void InitializeChallengeFeatureSystem::Initialize() {
    _config.ReplaceChallengeConfig(TemplateChallengeConfig::Load("Plyfold ChallengeConfig"));
    ViewGameContextExtension::CreateGameCanvasView(_game, "Plyfold ChallengeGameUi", /*isPooled=*/true);
}

} // namespace Plyfold
