#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"
#include "idle/income/IdleIncome.h"
#include "model/config/IIdleConfig.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiLabel.h"

/// Offers a multiple of all the waiting income for a video. It shows while any area is ready.
class IdleCollectAllButton final : public Script,
                                   public IAnyIdleAreaReadyToCollectListener,
                                   public IAnyIdleAreaReadyToCollectRemovedListener,
                                   public IAnyIdleAreaSelectedRemovedListener {
    void Bind(Fields& fields) override { BIND(_canvasGroup, _button, _amount, _multiplier); }

    void OnCreated() override {
        _button->AddClickListener(this, [this] { CollectAll(); });
    }

    void OnEnabled() override {
        _subscriptions.Listen<IAnyIdleAreaReadyToCollectListener, IAnyIdleAreaReadyToCollectRemovedListener,
                              IAnyIdleAreaSelectedRemovedListener>(this);
        const std::string multiplier = std::to_string(_contexts.config.idle().CollectAllMultiplier());
        _multiplier->Text(_contexts.app.localization().value->IdleCollectAll(multiplier));
        _canvasGroup->alpha(0);
        _visible.reset();
        Update();
    }

    void OnDisabled() override { _subscriptions.Clear(); }

    void OnAnyIdleAreaReadyToCollect(GameEntity) override { Update(); }
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity) override { Update(); }
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override { UpdateAmount(); }

    void Update() {
        UpdateVisible();
        UpdateAmount();
    }

    void UpdateVisible() {
        constexpr float FadeSeconds = 0.5f;
        const bool visible = !IdleIncome::ReadyAreas(_contexts.game).empty();
        if (std::exchange(_visible, visible) == visible)
            return;
        _showHideTween.Kill();
        _showHideTween = Tweens::Fade(_canvasGroup, visible ? 1 : 0, FadeSeconds);
        _button->IsInteractable = visible;
        // Unseen, it must not catch a drag of the world.
        _canvasGroup->blocksRaycasts(visible);
    }

    void UpdateAmount() { _amount->Text(fmt::format("+{}", IdleIncome::ReadyTotal(_contexts.game))); }

    void CollectAll() {
        const auto reward = [&contexts = _contexts, from = Vector2(_button->transform().position())](bool earned) {
            if (earned)
                IdleIncome::CollectAll(contexts, from);
        };
        AdService::Instance().ShowRewardedVideo(HostedGame::scope(), "idle_collect_all", reward);
    }

    Handle<CanvasGroup> _canvasGroup;
    Handle<UiButtonBase> _button;
    Handle<UiLabel> _amount, _multiplier;

    Contexts& _contexts = Contexts::sharedInstance();
    Subscriptions _subscriptions;
    /// Nothing until it has first been worked out.
    std::optional<bool> _visible;
    Tween _showHideTween;
};

REGISTER_SCRIPT(IdleCollectAllButton);
