/*
 * Saves the hint as optional user data, and drops it when CompletedLevels no longer matches the
 * count it was bought at.
 */
#include "game/level/LevelHintFeature.h"

#include "app/userdata/UserDataSystem.h"

namespace {

struct LevelHintUserDataSystem final : UserDataSystem<GameEntity, LevelHintComponent> {
    explicit LevelHintUserDataSystem(Contexts& contexts)
        : UserDataSystem(contexts, {.Key = "Game.Level.Hint", .Optional = true}) {}
};

class RemoveLevelHintSystem final : public GameReactiveSystem {
public:
    explicit RemoveLevelHintSystem(Contexts& contexts) : ReactiveSystem(contexts, GameMatcher::CompletedLevels) {}

private:
    void Execute(const GameEntities&) override {
        // Setting CompletedLevels to the same number also comes through here: a hint of 7 survives
        // another 7 and goes at 8.
        if (_game.hasLevelHint() && _game.levelHint().Value != _game.completedLevels().Value)
            _game.RemoveLevelHint();
    }
};

} // namespace

LevelHintFeature::LevelHintFeature(Contexts& contexts) {
    AddAll<LevelHintUserDataSystem, RemoveLevelHintSystem>(contexts);
}
