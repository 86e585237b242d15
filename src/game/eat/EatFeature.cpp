/*
 * Turns a finished dish into a countdown of taps that completes the level. Completion of the dish
 * sets the tap count and, a second later, opens the view that catches taps. EatSystem then
 * consumes tap entities and lowers the shared count until it reaches zero.
 */
#include "game/eat/EatFeature.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "game/level/LevelService.h"
#include "model/System.h"
#include "platform/core/Console.h"
#include "platform/tween/Tweens.h"

namespace {

/// Lays the tap catcher over the game, once the dish has had time to reach its plate.
class ActivateEatSystem final : public GameReactiveSystem {
public:
    explicit ActivateEatSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::PlyfoldComplete) {}

private:
    static constexpr float ServingSeconds = 1;

    void Execute(const GameEntities&) override {
        Console::Log("calling player input view");
        // The delay belongs to the level's lifetime, and the callback captures the game context
        // alone, not this system.
        Tweens::After(LevelService::LevelLifetime(), ServingSeconds, [&game = _game] {
            ViewGameContextExtension::CreateGameCanvasView(game, "PlayerInputView", /*isPooled=*/true);
        });
    }
};

class SetTapCountSystem final : public GameReactiveSystem {
public:
    explicit SetTapCountSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::PlyfoldComplete) {}

private:
    void Execute(const GameEntities&) override { _game.SetTapCount(EatFeature::BitesPerDish); }
};

class EatSystem final : public GameReactiveSystem {
public:
    explicit EatSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::TapInput) {}

private:
    void Execute(const GameEntities& taps) override {
        for (GameEntity tap : taps) {
            // Taps before the count is set or after it reaches zero are ignored. With one bite
            // left and two taps in the same run, the first completes the level and the second does
            // nothing.
            if (_game.hasTapCount() && _game.tapCount().Value > 0)
                Bite();
            // Destroyed whether it counted or not, so that no tap is left behind to be taken for a
            // new one.
            tap.isDestroyed(true);
        }
    }

    void Bite() {
        _game.ReplaceTapCount(_game.tapCount().Value - 1);
        if (_game.tapCount().Value == 0)
            _game.isLevelComplete(true);
    }
};

} // namespace

EatFeature::EatFeature(Contexts& contexts) {
    AddAll<ActivateEatSystem, SetTapCountSystem, EatSystem>(contexts);
}
