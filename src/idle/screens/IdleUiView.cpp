// The screen "IdleUi", and its buttons for leaving and for building.
#include "app/views/EngineView.h"
#include "idle/IdleService.h"
#include "platform/scene/ScriptFields.h"
#include "platform/tween/Tweens.h"
#include "ui/widgets/UiImageButton.h"

/// Only carries the world's buttons. It is a plain view, so that the two screens above it do not suspend it.
class IdleUiView final : public EngineView {};

/// Base of the buttons whose attention animations end five seconds into a visit.
class IdleAttentionButton : public Script {
protected:
    /// Whether a visit also starts them.
    explicit IdleAttentionButton(bool drawsTheEye) : _drawsTheEye(drawsTheEye) {}

    virtual void OnClick(GameContext& game) = 0;

private:
    void Bind(Fields& fields) override { BIND(_button, _animations); }

    void OnCreated() override {
        _button->AddClickListener(this, [this] { OnClick(Contexts::sharedInstance().game); });
    }

    void OnEnabled() override {
        constexpr float AttentionSeconds = 5;
        if (_drawsTheEye)
            UiAnimationExtensions::Play(_animations);
        _delayedStopAnimations =
            Tweens::After(this, AttentionSeconds, [this] { UiAnimationExtensions::Stop(_animations); }).InRealTime();
    }

    void OnDisabled() override { _delayedStopAnimations.Kill(); }

    Handle<UiImageButton> _button;
    std::vector<Handle<UiAnimation>> _animations;
    Tween _delayedStopAnimations;
    const bool _drawsTheEye;
};

/// Goes back to the puzzle. It is no call to act, so it only quiets what moves on it.
class IdleWorldCloseButton final : public IdleAttentionButton {
public:
    IdleWorldCloseButton() : IdleAttentionButton(false) {}

private:
    void OnClick(GameContext& game) override {
        IdleService::ClearSelectionAndFocus();
        game.CreateEntity().isIdleCloseWorld(true);
    }
};

/// Opens the build panel of the world's first area.
class IdleWorldBuyButton final : public IdleAttentionButton {
public:
    IdleWorldBuyButton() : IdleAttentionButton(true) {}

private:
    void OnClick(GameContext& game) override { game.ReplaceIdleAreaSelected(0, 0); }
};

REGISTER_SCRIPT(IdleUiView);
REGISTER_SCRIPT(IdleWorldCloseButton);
REGISTER_SCRIPT(IdleWorldBuyButton);
