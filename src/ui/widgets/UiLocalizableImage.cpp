/*
 * Turns a text key into a name through the localization, and shows the first sprite found for it.
 */
#include "ui/widgets/UiLocalizableImage.h"

#include "platform/scene/ScriptFields.h"
#include "ui/text/Localization.h"

REGISTER_SCRIPT(UiLocalizableImage);

void UiLocalizableImage::LocalizeImageKey(std::string_view key) {
    _localizeImageKey = key;
    Localize();
}

void UiLocalizableImage::Localize() {
    AppContext& app = Contexts::sharedInstance().app;
    if (!IsLocalizable || !app.hasLocalization())
        return;
    const std::string name = app.localization().value->Item(_localizeImageKey);
    // For the name "Logo" in "German" this tries "Logo_German" and then "Logo".
    for (const std::string& candidate : {name + "_" + app.language().Value, name})
        if (Resource<::Sprite> sprite = Resources::Load<::Sprite>(candidate))
            return Sprite(std::move(sprite));
}

void UiLocalizableImage::Bind(Fields& fields) {
    UiImage::Bind(fields);
    BIND(IsLocalizable, _localizeImageKey);
}

void UiLocalizableImage::OnEnabled() {
    // OnDisabled drops the subscription, so a localization that changed meanwhile went unheard.
    // Hence the fresh lookup after it.
    _subscriptions.Listen<IAnyLocalizationListener>(this);
    Localize();
}
