#pragma once

#include "platform/core/Error.h"
#include "ui/widgets/UiElement.h"

/// Makes a script of the class `Base` a widget: one that has a `UiElement` beside it, and brings its look up to date
/// when it is enabled and whenever that element reports a change.
template <class Base>
class Themed : public Base, public IUiElementDelegate {
public:
    ::UiElement& UiElement() const {
        if (!_uiElement) {
            _uiElement = this->gameObject().template Get<::UiElement>();
            Require(static_cast<bool>(_uiElement), "The widget \"{}\" needs a UiElement.", this->gameObject().path());
        }
        return *_uiElement;
    }

    void OnEnabledChanged(bool) final { UpdateState(); }
    void OnParentEnabledChanged(bool) final { UpdateState(); }
    void OnThemeChanged(const IThemeConfig&) final { UpdateState(); }

protected:
    virtual void UpdateState() = 0;

    const IThemeConfig& theme() const { return UiElement().Theme(); }
    bool isThemeable() const { return UiElement().IsThemeable; }

    void OnEnabled() override { UpdateState(); }

private:
    mutable Handle<::UiElement> _uiElement;
};

using UiWidget = Themed<Script>;
