#include "progression/currency/CurrencyFeature.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/userdata/UserDataSystem.h"
#include "platform/core/Numbers.h"
#include "platform/vendors/AnalyticsClient.h"
#include "progression/currency/FlyingBurst.h"

namespace {

struct InitializeFlyingCurrencySystem final : System {
    using System::System;
    void Initialize() override {
        ViewGameContextExtension::CreateGameCanvasView(_game, "FlyingCurrency", /*isPooled=*/true);
    }
};

struct CurrencyUserDataSystem final : UserDataSystem<GameEntity, CurrencyComponent> {
    explicit CurrencyUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts,
                         {.Key = "Game.Currency", .LegacyKey = "currency", .SaveOnTearDown = true, .Minimum = 0}) {}
};

/// Adds a pass's pickups to the balance in one change, and starts the bursts of those that have a source.
class CollectCurrencySystem final : public GameReactiveSystem {
public:
    explicit CollectCurrencySystem(Contexts& contexts)
        : ReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::CurrencyAmount, GameMatcher::CurrencyCollected)) {}

    /// No pass follows a quit to take what was picked up during the tear-down.
    void TearDown() override { ReactiveSystem::Execute(); }

private:
    void Execute(const GameEntities& pickups) override {
        int64_t balance = _game.currency().Value;
        for (GameEntity pickup : pickups) {
            const int32_t amount = pickup.currencyAmount().Value;
            StartFlyingBurst(_contexts, pickup, FlyingParticleType::Currency, amount);
            balance += amount;
            if (pickup.hasCurrencyPaysWin())
                pickup.currencyPaysWin().Save();
            pickup.isDestroyed(true);
        }
        _game.ReplaceCurrency(Saturate(balance));
    }
};

/// Also tells analytics.
class TotalCurrencySpentUserDataSystem final : public UserDataSystem<GameEntity, TotalCurrencySpentComponent> {
public:
    explicit TotalCurrencySpentUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Game.CurrencySpent"}) {}

    void Initialize() override {
        UserDataSystem::Initialize();
        Report(_game.totalCurrencySpent().Value);
    }

private:
    void Save(const int32_t& total) override {
        UserDataSystem::Save(total);
        Report(total);
    }

    static void Report(int32_t total) {
        AnalyticsClient::Instance().SetUserProperty("total_coins_spent", std::to_string(total));
    }
};

/// Counts any fall of the balance between two passes as spending.
class TotalCurrencySpentSystem final : public GameReactiveSystem {
public:
    explicit TotalCurrencySpentSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::Currency) {}

    void Initialize() override { _lastBalance = _game.currency().Value; }

private:
    void Execute(const GameEntities&) override {
        const int32_t balance = _game.currency().Value;
        if (const int64_t fall = int64_t{_lastBalance} - balance; fall > 0)
            _game.ReplaceTotalCurrencySpent(Saturate(_game.totalCurrencySpent().Value + fall));
        _lastBalance = balance;
    }

    int32_t _lastBalance = 0;
};

} // namespace

CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    // The balance is saved in the pass that pays it, and a win with the pickup that pays its coins, so that no frame's
    // commit holds a win, a watched video or a price without the coins that came with it; and at tear-down, after the
    // pickups that came during it. The total spent is counted and saved in the same pass as the balance that it comes
    // from, whoever lowered it.
    AddAll<InitializeFlyingCurrencySystem, CollectCurrencySystem, CurrencyUserDataSystem>(contexts);
    AddAll<TotalCurrencySpentSystem, TotalCurrencySpentUserDataSystem>(contexts);
}
