#include "app/ads/AdService.h"
#include "app/hosting/HostedGame.h"
#include "idle/income/IdleIncome.h"
#include "idle/screens/IdleBuildUiView.h"
#include "idle/world/IdleSceneView.h"
#include "model/config/IIdleConfig.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectTransform.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/text/Localization.h"
#include "ui/widgets/UiButtonBase.h"
#include "ui/widgets/UiLabel.h"

/// Offers a multiple of all the waiting income for a video. It shows while any area is ready.
class IdleCollectAllButton final : public IdleSceneView,
                                   public IAnyIdleAreaReadyToCollectListener,
                                   public IAnyIdleAreaReadyToCollectRemovedListener,
                                   public IAnyIdleAreaSelectedListener,
                                   public IAnyIdleAreaSelectedRemovedListener {
    void Bind(Fields& fields) override { BIND(_canvasGroup, _button, _amount, _multiplier, _raisedBy); }

    void OnCreated() override {
        _button->AddClickListener(this, [this] { CollectAll(); });
        _restingY = RectTransform::Of(*this).anchoredPosition().y;
        Link(contexts(), contexts().game.CreateEntity());
    }

    void Link(Contexts& contexts, GameEntity entity) override {
        IdleSceneView::Link(contexts, entity);
        const std::string multiplier = std::to_string(contexts.config.idle().CollectAllMultiplier());
        _multiplier->Text(contexts.app.localization().value->IdleCollectAll(multiplier));
        Listen<IAnyIdleAreaReadyToCollectListener, IAnyIdleAreaReadyToCollectRemovedListener,
               IAnyIdleAreaSelectedListener, IAnyIdleAreaSelectedRemovedListener>(this);
        _rideTween.Kill();
        RectTransform::Of(*this).anchoredPosition({RectTransform::Of(*this).anchoredPosition().x, _restingY});
        _canvasGroup->alpha(0);
        _visible.reset();
        Update();
    }

    void OnAnyIdleAreaReadyToCollect(GameEntity) override { Update(); }
    void OnAnyIdleAreaReadyToCollectRemoved(GameEntity) override { Update(); }
    void OnAnyIdleAreaSelected(GameEntity, int, int) override { Ride(true); }
    void OnAnyIdleAreaSelectedRemoved(GameEntity) override {
        UpdateAmount();
        // The end of one selection is told after the start of the next, when both fall in one frame.
        if (!contexts().game.hasIdleAreaSelected())
            Ride(false);
    }

    /// Goes up and down with the build panel, which would cover it.
    void Ride(bool raised) {
        _rideTween.Kill();
        _rideTween = Tweens::AnchoredMoveY(RectTransform::Of(*this), _restingY + (raised ? _raisedBy : 0),
                                           IdleBuildUiView::SlideSeconds);
    }

    void Update() {
        UpdateVisible();
        UpdateAmount();
    }

    void UpdateVisible() {
        constexpr float FadeSeconds = 0.5f;
        const bool visible = !IdleIncome::ReadyAreas(contexts().game).empty();
        if (std::exchange(_visible, visible) == visible)
            return;
        _showHideTween.Kill();
        _showHideTween = Tweens::Fade(_canvasGroup, visible ? 1 : 0, FadeSeconds);
        _button->IsInteractable = visible;
        // Unseen, it must not catch a drag of the world.
        _canvasGroup->blocksRaycasts(visible);
    }

    void UpdateAmount() { _amount->Text(fmt::format("+{}", IdleIncome::ReadyTotal(contexts().game))); }

    void CollectAll() {
        const auto reward = [&contexts = contexts(), from = Vector2(_button->transform().position())](bool earned) {
            if (earned)
                IdleIncome::CollectAll(contexts, from);
        };
        AdService::Instance().ShowRewardedVideo(HostedGame::scope(), "idle_collect_all", reward);
    }

    Handle<CanvasGroup> _canvasGroup;
    Handle<UiButtonBase> _button;
    Handle<UiLabel> _amount, _multiplier;

    /// Nothing until it has first been worked out.
    std::optional<bool> _visible;
    Tween _showHideTween;
    /// How far it rises while the build panel shows.
    float _raisedBy = 0;
    float _restingY = 0;
    Tween _rideTween;
};

REGISTER_SCRIPT(IdleCollectAllButton);
