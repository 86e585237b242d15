/*
 * Creates both sets of blockers at start-up, then keeps one entry in the general set for as long
 * as modals cover the game. That entry hides the default views too, since their visibility test
 * includes the general one.
 */
#include "ui/hud/GameUiFeature.h"

#include "model/System.h"
#include "ui/hud/GameUiBlockers.h"

namespace {

struct GameUiBlockersSystem final : System {
    using System::System;
    // The views and the setters read this set without asking whether it exists, so an empty one
    // must be there first.
    void Initialize() override { _game.SetGameUiBlockers({}); }
};

struct DefaultGameUiBlockersSystem final : System {
    using System::System;
    void Initialize() override { _game.SetDefaultGameUiBlockers({}); }
};

class GameUiModalStackBlockerSystem final : public GameReactiveSystem {
public:
    explicit GameUiModalStackBlockerSystem(Contexts& contexts)
        : ReactiveSystem(contexts,
                         {GameMatcher::Modal.AddedOrRemoved(), GameMatcher::GameUiIgnoreModal.AddedOrRemoved()}),
          _modalGroup(_game.GetGroup(GameMatcher::AllOf(GameMatcher::ModalCategory)
                                         .NoneOf(GameMatcher::GameUiIgnoreModal, GameMatcher::Destroyed))) {}

private:
    // Counts afresh rather than looking at the entities passed in. The system is the owner, so two
    // open modals still make one entry.
    void Execute(const GameEntities&) override { SetGameUiBlocked(_game, this, _modalGroup.count() > 0); }

    GameGroup _modalGroup;
};

} // namespace

GameUiFeature::GameUiFeature(Contexts& contexts) {
    AddAll<GameUiBlockersSystem, DefaultGameUiBlockersSystem, GameUiModalStackBlockerSystem>(contexts);
}
