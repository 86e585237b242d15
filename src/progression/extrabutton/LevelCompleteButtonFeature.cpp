/*
 * Picks a button by priority when a level completes. The first system clears the earlier choice;
 * each one after it tests its own condition and writes its button only if none is set. Bonus coins
 * come first, then the islands, then a skin purchase, and the rating button takes what is left.
 * The choice lives in one component of the game context, which is how the systems see each other's
 * decision.
 */
#include "progression/extrabutton/LevelCompleteButtonFeature.h"

#include "app/util/IntExtensions.h"
#include "game/level/LevelService.h"
#include "game/skin/IngredientService.h"
#include "model/System.h"
#include "model/config/ICurrencyConfig.h"
#include "model/config/IIdleConfig.h"

namespace Plyfold {

namespace {

class ResetLevelCompleteButtonSystem final : public GameReactiveSystem {
public:
    explicit ResetLevelCompleteButtonSystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    void Execute(const GameEntities&) override {
        // A button left from the last win would keep the systems below from choosing.
        if (_game.hasLevelCompleteButton())
            _game.RemoveLevelCompleteButton();
    }
};

/// Chooses its button, unless a system before it has chosen.
template <LevelCompleteButton ButtonType>
class LevelCompleteButtonSystem : public GameReactiveSystem {
public:
    explicit LevelCompleteButtonSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::LevelComplete) {}

private:
    virtual bool Visible() const = 0;

    void Execute(const GameEntities&) final {
        // The earlier choice is checked first, so Visible is not even called once a button is set.
        if (!_game.hasLevelCompleteButton() && Visible())
            _game.ReplaceLevelCompleteButton(ButtonType);
    }
};

struct LevelCompleteBonusCurrencyButtonSystem final : LevelCompleteButtonSystem<LevelCompleteButton::BonusCurrency> {
    using LevelCompleteButtonSystem::LevelCompleteButtonSystem;

    bool Visible() const override {
        const ICurrencyConfig& config = _config.currency();
        return IntExtensions::IsInIntervalSequence(LevelService::CompletedLevels(),
                                                   config.CurrencyMultiplierLevelStart(),
                                                   config.CurrencyMultiplierLevelInterval());
    }
};

struct LevelCompleteIdleWorldButtonSystem final : LevelCompleteButtonSystem<LevelCompleteButton::IdleWorld> {
    using LevelCompleteButtonSystem::LevelCompleteButtonSystem;

    bool Visible() const override {
        // Something to upgrade or something to collect is enough, but only from the configured
        // level on: with a minimum of 5, 4 completed levels are too few.
        return (!_upgradableBuildings.empty() || !_collectableAreas.empty()) &&
               LevelService::CompletedLevels() >= _config.idle().MinLevelForIdleWorld();
    }

    // Default initialisers run after the base constructor, even an inherited one, so _game can be
    // used here.
    GameGroup _upgradableBuildings =
        _game.GetGroup(GameMatcher::AllOf(GameMatcher::IdleStructureUpgradable, GameMatcher::IdleStructureAffordable));
    GameGroup _collectableAreas = _game.GetGroup(GameMatcher::IdleAreaReadyToCollect);
};

struct LevelCompleteBuySkinButtonSystem final : LevelCompleteButtonSystem<LevelCompleteButton::Skin> {
    using LevelCompleteButtonSystem::LevelCompleteButtonSystem;

    bool Visible() const override {
        // A balance equal to the price is enough, and a negative id counts as nothing left to
        // unlock. Before the first milestone, neither is looked at.
        return IngredientService::HasReachedFirstMilestone() &&
               _game.currency().Value >= IngredientService::GetUnlockPrice() &&
               IngredientService::GetNextIngredientId() >= 0;
    }
};

struct LevelCompleteRateUsButtonSystem final : LevelCompleteButtonSystem<LevelCompleteButton::RateUs> {
    using LevelCompleteButtonSystem::LevelCompleteButtonSystem;

    // Always true, so a chooser added after this one would never get its turn.
    bool Visible() const override { return true; }
};

} // namespace

LevelCompleteButtonFeature::LevelCompleteButtonFeature(Contexts& contexts) {
    // The order is the priority. If neither bonus coins nor the islands apply and a balance of 120
    // meets a price of 100, with an ingredient left and the milestone reached, the skin button is
    // set and the rating system leaves it alone.
    AddAll<ResetLevelCompleteButtonSystem, LevelCompleteBonusCurrencyButtonSystem, LevelCompleteIdleWorldButtonSystem,
           LevelCompleteBuySkinButtonSystem, LevelCompleteRateUsButtonSystem>(contexts);
}

} // namespace Plyfold
