/*
 * Holds the theme and the enabled state of one element and reports changes to its widget.
 * IsEnabled sends a change down to the child elements, while IsEnabledInHierarchy asks upwards
 * through the parents. The theme is cached, and the listener renews it while the element is
 * enabled.
 */
#include "ui/widgets/UiElement.h"

#include "platform/scene/ScriptFields.h"

REGISTER_SCRIPT(UiElement);

const IThemeConfig& UiElement::Theme() {
    // An element that is not running hears of no change, so it must not trust what it saw last.
    if (!_themeConfig || !isActiveAndEnabled())
        _themeConfig = Contexts::sharedInstance().config.themeConfig().value;
    return *_themeConfig;
}

void UiElement::IsEnabled(bool value) {
    // Setting the same value again notifies nobody.
    if (std::exchange(_isEnabled, value) == value)
        return;
    if (const Handle<IUiElementDelegate> widget = Delegate())
        widget->OnEnabledChanged(value);
    for (const Handle<UiElement>& child : UiElementExtension::GetTopLevelChildren(transform()))
        child->ParentEnabledChanged(value);
}

bool UiElement::IsEnabledInHierarchy() const {
    const Transform* parent = transform().parent();
    // Asks the direct parent alone, so an object without a UiElement ends the chain and counts as
    // enabled. GetTopLevelChildren likewise looks just one level down.
    const Handle<UiElement> above = parent ? parent->gameObject().Get<UiElement>() : nullptr;
    return _isEnabled && (!above || above->IsEnabledInHierarchy());
}

void UiElement::Bind(Fields& fields) {
    BIND(IsThemeable, _isEnabled);
}

void UiElement::OnAnyThemeConfig(ConfigEntity, const std::shared_ptr<IThemeConfig>& value) {
    // Stored before the widget is told, so that a widget asking for the theme in response gets the
    // new one.
    _themeConfig = value;
    if (const Handle<IUiElementDelegate> widget = Delegate())
        widget->OnThemeChanged(*value);
}

void UiElement::OnEnabled() {
    // Changes went unheard while the element was disabled, so the next call to Theme has to fetch
    // the present one.
    _themeConfig.reset();
    _subscriptions.Listen<IAnyThemeConfigListener>(this);
}

void UiElement::OnDisabled() {
    _subscriptions.Clear();
}

void UiElement::ParentEnabledChanged(bool isEnabled) {
    if (const Handle<IUiElementDelegate> widget = Delegate())
        widget->OnParentEnabledChanged(isEnabled);
}

std::vector<Handle<UiElement>> UiElementExtension::GetTopLevelChildren(const Transform& transform) {
    std::vector<Handle<UiElement>> elements;
    for (const Transform* child : transform.children())
        if (const Handle<UiElement> element = child->gameObject().Get<UiElement>())
            elements.push_back(element);
    return elements;
}
