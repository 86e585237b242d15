/*
 * Settles the player's privacy state at start-up and holds the start-up step open until consent is
 * dealt with. The systems hand their results on in the order in which the feature adds them: the
 * region flags come first, then the old saved choice is carried over, then the three choices are
 * set up with a default that depends on the flags, and last the popup is shown or skipped.
 * Changing that order would let a system read a flag or choice that is not there yet.
 */
#include "services/consent/GdprFeature.h"

#include "app/canvas/ViewGameContextExtension.h"
#include "app/locale/LocaleService.h"
#include "app/logging/Logger.h"
#include "app/startup/StartUpStep.h"
#include "app/userdata/UserDataSystem.h"

namespace {

// These names address choices already saved on players' devices, so renaming one loses its choice.
// They are arrays with static storage because they serve as template arguments, which a string
// literal cannot.
constexpr char AdvertisingKey[] = "Tessaro.Gdpr.Consent.Advertising";
constexpr char AnalyticsKey[] = "Tessaro.Gdpr.Consent.Analytics";
constexpr char AgeKey[] = "Tessaro.Gdpr.Consent.Age";

class GdprSystem final : public System {
public:
    using System::System;

    void Initialize() override {
        const LocaleService& locale = LocaleService::Instance();
        const bool forced = UserData::Load<bool>(GdprFeature::ForceGdprPopupKey);
        _app.isUserAffectedByGdpr(forced || LocaleService::NeedsGdprConsent(locale.Region()));
        _app.isUserAffectedByCcpa(forced || LocaleService::NeedsCcpaConsent(locale.SubRegion()));
    }
};

/// Older versions kept one choice for everything.
class GdprMigration0390System final : public System {
public:
    using System::System;

    void Initialize() override {
        if (!Settings::HasKey(LegacyKey)) {
            _logger.Info("Gdpr migration 0.39.0: not necessary");
            return;
        }
        for (const char* key : {AdvertisingKey, AnalyticsKey, AgeKey})
            Migrate(key);
        // `Migrate` reads the old key each time, so it may be deleted only after all three have
        // been handled. Its absence then makes later starts return early.
        Settings::DeleteKey(LegacyKey);
    }

private:
    static constexpr Logger _logger{"GdprMigration0390System"};
    static constexpr std::string_view LegacyKey = "Tessaro.Gdpr.Consent";
    /// Not a `GdprStatus`: those versions numbered their answers differently.
    static constexpr int LegacyOptIn = 2;

    static void Migrate(std::string_view key) {
        // Only the old value 2 is carried over. With any other value nothing is written, and the
        // new keys stay as they were.
        if (Settings::GetInt(LegacyKey) == LegacyOptIn) {
            UserData::Save(key, GdprStatus::OptIn);
            _logger.Info("Gdpr migration 0.39.0: opt in consent for {}", key);
        } else {
            _logger.Info("Gdpr migration 0.39.0 - not necessary: {}", key);
        }
    }
};

/// Keeps one choice. A player who must be asked has consented to nothing until then.
template <class Record, const char* Key>
class GdprUserDataSystem final : public UserDataSystem<AppEntity, Record> {
    using Base = UserDataSystem<AppEntity, Record>;

public:
    explicit GdprUserDataSystem(Contexts& contexts) : Base(contexts, {.Key = Key}) {}

    void Initialize() override {
        // Chosen here and not in the constructor, because `GdprSystem` sets the flag in its own
        // `Initialize`. It must precede the base call, so that the base starts with the right
        // default.
        this->_rule.Default = this->_app.isUserAffectedByGdpr() ? GdprStatus::OptOut : GdprStatus::NotAffected;
        Base::Initialize();
    }
};

using GdprAdvertisingUserDataSystem = GdprUserDataSystem<GdprAdvertisingComponent, AdvertisingKey>;
using GdprAnalyticsUserDataSystem = GdprUserDataSystem<GdprAnalyticsComponent, AnalyticsKey>;
using GdprAgeUserDataSystem = GdprUserDataSystem<GdprAgeComponent, AgeKey>;

class ShowGdprPopupSystem final : public AppReactiveSystem {
public:
    explicit ShowGdprPopupSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::ContinueWithGdprConsent) {}

    void Initialize() override {
        // Begun before the branch, because both ways end in `Execute`: the flag is set either at
        // once below or later, after the popup.
        BeginPreInitializationStep(_app, this);
        // The age answer decides whether to ask. An affected player without a stored `OptIn` there
        // sees the popup again at the next start, whatever the other two choices are.
        if (_app.isUserAffectedByGdpr() && _app.gdprAge().Value != GdprStatus::OptIn)
            ViewGameContextExtension::CreateAppPopup(_game, "GdprPopup");
        else
            _app.isContinueWithGdprConsent(true);
    }

private:
    void Execute(const AppEntities&) override { EndPreInitializationStep(_app, this); }
};

} // namespace

GdprFeature::GdprFeature(Contexts& contexts) {
    AddAll<GdprSystem, GdprMigration0390System, GdprAdvertisingUserDataSystem, GdprAnalyticsUserDataSystem,
           GdprAgeUserDataSystem, ShowGdprPopupSystem>(contexts);
}
