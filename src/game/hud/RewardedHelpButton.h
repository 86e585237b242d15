#pragma once

#include "app/views/Subscriptions.h"
#include "ui/hud/BottomUiButton.h"

/// A button of the bottom bar whose help costs a rewarded video. It is disabled while the video runs.
class RewardedHelpButton : public BottomUiButton, public IAnyCurrentLevelListener, public IAnyLevelFailedListener {
public:
    void OnAnyCurrentLevel(GameEntity, int) override { UpdateEnabled(); }
    void OnAnyLevelFailed(GameEntity) override { UpdateEnabled(); }

protected:
    /// `grant` is a plain function, since the player has earned the help whatever becomes of the button.
    RewardedHelpButton(const char* placement, void (*grant)(GameContext&)) : _placement(placement), _grant(grant) {}

    void OnStart() override;
    /// Whether the help can be had in a level that has not failed.
    virtual bool IsOffered() const { return true; }
    void UpdateEnabled();

    Subscriptions _subscriptions;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowVideo();

    const char* _placement;
    void (*_grant)(GameContext&);
};
