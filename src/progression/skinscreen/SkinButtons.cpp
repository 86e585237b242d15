// The buttons that open the skin screen.
#include "app/canvas/ViewGameContextExtension.h"
#include "app/tracking/TrackingService.h"
#include "app/views/Subscriptions.h"
#include "game/skin/IngredientService.h"
#include "model/config/ISkinConfig.h"
#include "platform/scene/ScriptFields.h"
#include "ui/widgets/UiButton.h"

/// Base of the two that appear at some level, and call for attention when there is a reason to look.
class SkinSelectorButton : public Script, public IAnyCurrentLevelListener {
protected:
    // Refresh asks this only when there is a current level, so an override may read the level
    // without a test.
    virtual bool IsAvailable() const = 0;
    // Asked only of an available button.
    virtual bool HasNews() const = 0;

    // An override has to call this first part too, or the button gets neither its click nor its
    // level listener.
    void OnCreated() override {
        _subscriptions.Listen<IAnyCurrentLevelListener>(this);
        _button->AddClickListener(this, [this] {
            TrackingService::Instance().TrackSkinSelectorButton();
            ViewGameContextExtension::CreateGamePopup(_game, "SkinScreen", /*isPooled=*/true);
        });
    }

    void Refresh() {
        // The order matters: SkinButton reads the current level in IsAvailable, which needs the
        // component to exist.
        const bool available = _game.hasCurrentLevel() && IsAvailable();
        // A button that is switched off here gets no OnEnabled by itself, so it relies on the
        // listeners to call Refresh and bring it back.
        gameObject().SetActive(available);
        UiAnimationExtensions::Toggle(_animations, available && HasNews());
    }

    // Shared with the derived buttons, which add their own listeners to the same subscriptions.
    GameContext& _game = Contexts::sharedInstance().game;
    Subscriptions _subscriptions;

private:
    void Bind(Fields& fields) override { BIND(_button, _animations); }
    void OnEnabled() override { Refresh(); }
    void OnAnyCurrentLevel(GameEntity, int) override { Refresh(); }

    Handle<UiButtonBase> _button;
    std::vector<Handle<UiAnimation>> _animations;
};

/// For any game's skins: it calls while one is unseen or can be bought.
class SkinButton final : public SkinSelectorButton,
                         public IAnyCanPurchaseThemeListener,
                         public IAnyCanPurchaseThemeRemovedListener,
                         public IAnyUnseenThemesListener,
                         public IAnyUnseenThemesRemovedListener {
    void OnCreated() override {
        SkinSelectorButton::OnCreated();
        _subscriptions.Listen<IAnyCanPurchaseThemeListener, IAnyCanPurchaseThemeRemovedListener,
                              IAnyUnseenThemesListener, IAnyUnseenThemesRemovedListener>(this);
    }

    bool IsAvailable() const override {
        // The button appears one level ahead of the configured number: with 5 configured, a
        // current level of 4 is enough, since 4 + 1 >= 5. The sum is made in 64 bits, so the
        // largest level cannot overflow.
        return int64_t{_game.currentLevel().Value} + 1 >= Contexts::sharedInstance().config.skin().SkinUnlockLevel();
    }

    bool HasNews() const override {
        // One entity in either group is enough. The four listeners below cover both groups filling
        // and emptying, so the animation also stops when the last reason goes.
        return !_game.GetGroup(GameMatcher::UnseenThemes).empty() ||
               !_game.GetGroup(GameMatcher::CanPurchaseTheme).empty();
    }

    void OnAnyCanPurchaseTheme(GameEntity, const std::string&) override { Refresh(); }
    void OnAnyCanPurchaseThemeRemoved(GameEntity) override { Refresh(); }
    void OnAnyUnseenThemes(GameEntity, const std::string&) override { Refresh(); }
    void OnAnyUnseenThemesRemoved(GameEntity) override { Refresh(); }
};

namespace Plyfold {

/// For the ingredients: it shows from the first milestone on, and calls while the next one can be bought.
class CustomSkinButton final : public SkinSelectorButton,
                               public IAnyCurrencyListener,
                               public IAnyRecentlyUnlockedIngredientListener {
    void OnCreated() override {
        SkinSelectorButton::OnCreated();
        _subscriptions.Listen<IAnyCurrencyListener, IAnyRecentlyUnlockedIngredientListener>(this);
    }

    bool IsAvailable() const override { return IngredientService::HasReachedFirstMilestone(); }

    bool HasNews() const override {
        // A negative id means that no ingredient is left to buy, and the price is then not asked
        // for.
        return IngredientService::GetNextIngredientId() >= 0 &&
               _game.currency().Value >= IngredientService::GetUnlockPrice();
    }

    // Coins gained or spent can turn the call for attention on or off. The amount passed in is not
    // used, as HasNews reads the currency itself.
    void OnAnyCurrency(GameEntity, int) override { Refresh(); }
    void OnAnyRecentlyUnlockedIngredient(GameEntity) override { Refresh(); }
};

} // namespace Plyfold

/// A plain button, which opens it among the screens rather than the popups.
class CustomLevelSkinButton final : public Script {
    void Bind(Fields& fields) override { BIND(_button); }

    // Has no level condition and no animation, so it stays as the scene shows it. The handler
    // captures nothing and looks the game context up at each tap.
    void OnCreated() override {
        _button->AddClickListener(this, [] {
            ViewGameContextExtension::CreateGameScreen(Contexts::sharedInstance().game, "SkinScreen",
                                                       /*isPooled=*/true);
        });
    }

    Handle<UiButton> _button;
};

// Only the concrete buttons are registered; SkinSelectorButton is abstract and cannot be created.
REGISTER_SCRIPT(SkinButton);
REGISTER_SCRIPT(Plyfold::CustomSkinButton);
REGISTER_SCRIPT(CustomLevelSkinButton);
