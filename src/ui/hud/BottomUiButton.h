#pragma once

#include "ui/widgets/UiBottomUiButton.h"

/// Base of the scripts that give the bottom bar's buttons their meaning. It stands beside its widget.
class BottomUiButton : public Script {
public:
    /// Called once, when the bar is created. An override calls its base's first, and subscribes to what it shows.
    virtual void Setup(Contexts& contexts) { _contexts = &contexts; }
    void SetEnabled(bool isEnabled);

    void Bind(Fields& fields) override;

protected:
    Handle<UiBottomUiButton> _button;
    Contexts* _contexts = nullptr;
};
