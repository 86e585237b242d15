#pragma once

#include "app/views/Subscriptions.h"
#include "model/config/IThemeConfig.h"
#include "platform/scene/SceneObject.h"

/// The widget that a `UiElement` keeps informed.
class IUiElementDelegate {
public:
    virtual void OnEnabledChanged(bool isEnabled) = 0;
    virtual void OnParentEnabledChanged(bool isEnabled) = 0;
    virtual void OnThemeChanged(const IThemeConfig& themeConfig) = 0;

protected:
    ~IUiElementDelegate() = default;
};

/// Stands beside every widget, and gives it the theme and its enabled state.
class UiElement final : public Script, public IAnyThemeConfigListener {
public:
    /// When false, the widget keeps the look that its template gave it.
    bool IsThemeable = true;

    const IThemeConfig& Theme();

    /// The widget's own flag, which has nothing to do with its object being active. The widget and those directly
    /// below it hear of a change.
    bool IsEnabled() const { return _isEnabled; }
    void IsEnabled(bool value);
    /// Whether it and the unbroken chain of elements above it are all enabled.
    bool IsEnabledInHierarchy() const;

    void Bind(Fields& fields) override;
    void OnAnyThemeConfig(ConfigEntity entity, const std::shared_ptr<IThemeConfig>& value) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ParentEnabledChanged(bool isEnabled);
    Handle<IUiElementDelegate> Delegate() const { return gameObject().Get<IUiElementDelegate>(); }

    std::shared_ptr<IThemeConfig> _themeConfig;
    Subscriptions _subscriptions;
    bool _isEnabled = true;
};

namespace UiElementExtension {

/// The elements on the direct children, in their order.
std::vector<Handle<UiElement>> GetTopLevelChildren(const Transform& transform);

} // namespace UiElementExtension
