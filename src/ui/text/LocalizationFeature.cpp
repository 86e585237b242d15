/*
 * Drives the texts from the App context's language. One system sets it from the device at the
 * start and stores each change; the other answers the same change by loading the tables and
 * publishing a new `Localization`.
 */
#include "ui/text/LocalizationFeature.h"

#include "app/locale/LocaleService.h"
#include "model/System.h"
#include "model/config/IServiceConfig.h"
#include "platform/core/Error.h"
#include "platform/resources/TextAsset.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/Device.h"
#include "ui/text/Localization.h"

namespace {

/// Records the language. It is never read back: every start follows the device.
class LanguageUserDataSystem final : public AppReactiveSystem {
public:
    explicit LanguageUserDataSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::Language) {}

    // Replacing the value also sets off the reaction to `Language`, through which the first
    // `Localization` gets built.
    void Initialize() override { _app.ReplaceLanguage(Device::Instance().language()); }

private:
    void Execute(const AppEntities&) override {
        Settings::SetString("Tessaro.Localization.Language", _app.language().Value);
    }
};

class LocalizationSystem final : public AppReactiveSystem {
public:
    explicit LocalizationSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::Language) {}

    void Initialize() override {
        LocaleService::Instance(LocaleService(_config.hasServiceConfig() ? _config.service().RegionUrl() : ""));
    }

private:
    void Execute(const AppEntities&) override {
        const Resource<TextAsset> base = TextAsset::Load(BaseTextTable);
        // The base table is required, and its absence is an error. The translation may be missing:
        // then the second text is empty and the base stands alone.
        Require(base != nullptr, "There is no text table \"{}\"", BaseTextTable);
        const Resource<TextAsset> translation = TextAsset::Load(_app.language().Value);
        // Each change publishes a new object instead of altering the present one, so whoever still
        // shares the old one keeps a consistent set of texts.
        _app.ReplaceLocalization(std::make_shared<Localization>(base->text, translation ? translation->text : ""));
    }
};

} // namespace

LocalizationFeature::LocalizationFeature(Contexts& contexts) {
    AddAll<LanguageUserDataSystem, LocalizationSystem>(contexts);
}
