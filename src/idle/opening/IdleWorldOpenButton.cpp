/*
 * Decides when the puzzle shows its button to the idle world, when the button animates, and when a
 * click counts. Visibility follows the number of completed levels; the animation follows queries
 * over the game's entities, run afresh at each event rather than counted along. A click only
 * creates an entity with the IdleOpenWorld flag, and the system reacting to that flag does the
 * opening.
 */
#include "app/views/Subscriptions.h"
#include "idle/income/IdleIncome.h"
#include "model/config/IIdleConfig.h"
#include "platform/scene/ScriptFields.h"
#include "ui/widgets/UiButtonBase.h"

/// The puzzle's way into the idle world. It calls for attention while something there can be bought or collected.
class IdleWorldOpenButton final : public Script,
                                  public IAnyCompletedLevelsListener,
                                  public IAnyIdleStructureAffordableListener,
                                  public IAnyIdleStructureAffordableRemovedListener,
                                  public IAnyIdleStructureUnlockableListener,
                                  public IAnyIdleStructureUnlockableRemovedListener,
                                  public IAnyIdleAreaReadyToCollectListener,
                                  public IAnyIdleAreaReadyToCollectRemovedListener {
    void Bind(Fields& fields) override { BIND(_button, _animations); }

    void OnCreated() override {
        _button->AddClickListener(this, [this] { Open(); });
        // Nothing here drops these on disabling, so a hidden button still hears the level count
        // that brings it back.
        _subscriptions.Listen<IAnyCompletedLevelsListener, IAnyIdleStructureAffordableListener,
                              IAnyIdleStructureAffordableRemovedListener, IAnyIdleStructureUnlockableListener,
                              IAnyIdleStructureUnlockableRemovedListener, IAnyIdleAreaReadyToCollectListener,
                              IAnyIdleAreaReadyToCollectRemovedListener>(this);
    }

    void OnEnabled() override { UpdateVisible(); }

    void OnAnyCompletedLevels(GameEntity, int) override { UpdateVisible(); }
    void OnAnyIdleStructureAffordable(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureAffordableRemoved(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureUnlockable(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleStructureUnlockableRemoved(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleAreaReadyToCollect(GameEntity) override { UpdateNotificationsVisible(); }
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity) override { UpdateNotificationsVisible(); }

    /// It shows from the level of that number on, which is one before so many are completed.
    void UpdateVisible() {
        // With a minimum of 5, 4 completed levels show it (4 + 1 >= 5) and 3 hide it; without a
        // count it stays hidden. The sum is made in 64 bits so that the largest count cannot
        // overflow.
        gameObject().SetActive(_game.hasCompletedLevels() && int64_t{_game.completedLevels().Value} + 1 >=
                                                                 _contexts.config.idle().MinLevelForIdleWorld());
        UpdateNotificationsVisible();
    }

    void UpdateNotificationsVisible() {
        // One structure that is both upgradable and affordable is enough, as is one area ready to
        // collect.
        const GameGroup buyable = _game.GetGroup(
            GameMatcher::AllOf(GameMatcher::IdleStructureUpgradable, GameMatcher::IdleStructureAffordable));
        UiAnimationExtensions::Toggle(_animations, !buyable.empty() || !IdleIncome::ReadyAreas(_game).empty());
    }

    void Open() {
        // A click does nothing while the level is complete or failed, a popup is stacked or a
        // blocker is listed.
        const bool underPopup = !_contexts.app.GetEntityWithModalStack(ModalCategory::Popup).modalStack().Value.empty();
        if (!_game.isLevelComplete() && !_game.isLevelFailed() && !underPopup &&
            _game.idleOpenButtonBlockers().Value.empty())
            _game.CreateEntity().isIdleOpenWorld(true);
    }

    Handle<UiButtonBase> _button;
    std::vector<Handle<UiAnimation>> _animations;

    Contexts& _contexts = Contexts::sharedInstance();
    // Initialised from _contexts, so it has to stay declared after it.
    GameContext& _game = _contexts.game;
    Subscriptions _subscriptions;
};

REGISTER_SCRIPT(IdleWorldOpenButton);
