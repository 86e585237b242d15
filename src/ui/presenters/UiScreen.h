#pragma once

#include "ui/presenters/UiPresenter.h"

/// Slides a screen by its anchors: it comes from the right, waits on the left while suspended, and leaves to the right.
class UiScreen : public UiPresenter {
public:
    /// Holds the screen the fraction `drag` of its way: out if it is the top one, in if it is suspended. The next
    /// transition goes on from there.
    void Drag(float drag, ModalState state);

protected:
    virtual float AnimationDuration() const { return theme().ScreenAnimationDuration(); }
    virtual Ease AnimationEase() const { return theme().ScreenAnimationEase(); }
    /// Where its bottom left corner rests in `state`, as a fraction of the canvas.
    virtual Vector2 AnchorMin(ModalState state) const;

private:
    void OnCreated() override;
    void UpdateState() override {}
    TweenSequence MakeTransition(ModalState state) override;
    bool BlocksGoBack() const override { return false; }
    void KillTweens() override;
    TweenSequence Slide(ModalState state, float seconds, Ease ease);

    TweenSequence _dragTween;
};
