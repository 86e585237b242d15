/*
 * Keeps a label's text and font in step with the present language. LocalizeTextKey stores the key
 * and Localize resolves it, going through Text so that the font is chosen anew along with the
 * words.
 */
#include "ui/widgets/BaseLabel.h"

#include "platform/vendors/Device.h"
#include "ui/text/Localization.h"
#include "ui/widgets/Beside.h"

void BaseLabel::Text(std::string_view value) {
    Label->font(GetFont());
    Label->text(value);
}

void BaseLabel::LocalizeTextKey(std::string_view key) {
    _localizeTextKey = key;
    Localize();
}

void BaseLabel::Localize() {
    AppContext& app = Contexts::sharedInstance().app;
    if (IsLocalizable && !_localizeTextKey.empty() && app.hasLocalization())
        Text(app.localization().value->Item(_localizeTextKey));
}

void BaseLabel::Bind(Fields& fields) {
    Label = Beside<TextLabel>(*this, fields, "TextLabel");
    BIND(IsLocalizable, _localizeTextKey);
}

const std::string& BaseLabel::CurrentLanguage() {
    AppContext& app = Contexts::sharedInstance().app;
    return app.hasLanguage() ? app.language().Value : Device::Instance().language();
}

void BaseLabel::OnCreated() {
    _initialFont = Label->font();
}

// OnDisabled drops the subscription, so the state and the text are brought up to date here for
// changes missed meanwhile.
void BaseLabel::OnEnabled() {
    _subscriptions.Listen<IAnyLocalizationListener>(this);
    UpdateState();
    Localize();
}
