/*
 * Keeps LevelEndCurrency in step with LevelComplete. One system reacts to the flag being set and
 * cleared, and reads its present state to choose between setting the amount and removing it.
 */
#include "game/level/LevelCurrencyFeature.h"

#include "app/random/RandomService.h"
#include "game/level/LevelService.h"
#include "model/System.h"
#include "model/config/ICurrencyConfig.h"
#include "platform/core/Numbers.h"

namespace {

class LevelCompleteCurrencySystem final : public GameReactiveSystem {
public:
    explicit LevelCompleteCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete.AddedOrRemoved()) {}

private:
    void Execute(const GameEntities&) override {
        if (_game.isLevelComplete() && _config.hasCurrencyConfig())
            _game.ReplaceLevelEndCurrency(Reward(_config.currency()));
        else if (!_game.isLevelComplete() && _game.hasLevelEndCurrency())
            _game.RemoveLevelEndCurrency();
    }

    /// Seeded by the level, so that playing it again never pays better.
    static int32_t Reward(const ICurrencyConfig& config) {
        // CompletedLevels moves on only with the next start, so it still names the level just won.
        // A configured range of 10 to 20 is passed on as 10 and 21.
        return RandomService(LevelService::CompletedLevels())
            .Int(config.CurrencyFromLevelCompleteMin(), SaturatingAdd(config.CurrencyFromLevelCompleteMax(), 1));
    }
};

} // namespace

LevelCurrencyFeature::LevelCurrencyFeature(Contexts& contexts) {
    Add<LevelCompleteCurrencySystem>(contexts);
}
