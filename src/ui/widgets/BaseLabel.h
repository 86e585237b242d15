#pragma once

#include "platform/canvas/TextLabel.h"
#include "ui/text/TextKey.h"
#include "ui/widgets/UiWidget.h"

/// Keeps the `TextLabel` on its object in the theme's style and, when it has a key, in the present language.
class BaseLabel : public UiWidget, public IAnyLocalizationListener {
public:
    Handle<TextLabel> Label;
    bool IsLocalizable = true;

    const std::string& Text() const { return Label->text(); }
    void Text(std::string_view value);
    ::Color Color() const { return Label->color(); }
    void Color(::Color value) { Label->color(value); }

    /// Setting it changes the text at once. A label with the empty key keeps the text that it was given.
    const std::string& LocalizeTextKey() const { return _localizeTextKey; }
    void LocalizeTextKey(std::string_view key);
    void Localize();

    void Bind(Fields& fields) override;
    void OnAnyLocalization(AppEntity, const std::shared_ptr<Localization>&) override { Localize(); }

protected:
    /// The font that the label should have now.
    virtual Resource<Font> GetFont() const = 0;

    /// The first of the theme's `overwrites` for the present language, or null.
    template <class Overwrite>
    static const Overwrite* ForLanguage(const std::vector<Overwrite>& overwrites) {
        const auto found = std::ranges::find(overwrites, CurrentLanguage(), &Overwrite::Language);
        return found == overwrites.end() ? nullptr : &*found;
    }

    /// The font of an overwrite if there is one, else the style's, or the template's for a label that is not themeable.
    template <class Overwrite, class Style>
    Resource<Font> ChooseFont(const std::vector<Overwrite>& overwrites, const Style& style) const {
        const Overwrite* overwrite = ForLanguage(overwrites);
        return overwrite ? overwrite->Font : isThemeable() ? style.Font : _initialFont;
    }

    template <class Style>
    void Apply(const Style& style) {
        Label->font(GetFont());
        Label->color(style.Color);
        Label->format.fontSize = style.MaxSize;
    }

private:
    static const std::string& CurrentLanguage();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    TextKey _localizeTextKey;
    Resource<Font> _initialFont;
    Subscriptions _subscriptions;
};
