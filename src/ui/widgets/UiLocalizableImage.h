#pragma once

#include "app/views/Subscriptions.h"
#include "ui/text/TextKey.h"
#include "ui/widgets/UiImage.h"

/// Shows the sprite that a text key names, or that sprite's version for the present language: "Name_German".
class UiLocalizableImage final : public UiImage, public IAnyLocalizationListener {
public:
    bool IsLocalizable = true;

    const std::string& LocalizeImageKey() const { return _localizeImageKey; }
    void LocalizeImageKey(std::string_view key);
    /// Keeps the present sprite when there is none of either name.
    void Localize();

    void Bind(Fields& fields) override;
    void OnAnyLocalization(AppEntity, const std::shared_ptr<Localization>&) override { Localize(); }

private:
    void OnEnabled() override;
    void OnDisabled() override { _subscriptions.Clear(); }

    TextKey _localizeImageKey;
    Subscriptions _subscriptions;
};
