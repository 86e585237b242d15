#include "services/privacy/PrivacyFeature.h"

#include "app/userdata/UserDataSystem.h"
#include "services/privacy/PrivacyService.h"

/// The settings store has only single precision.
template <>
struct UserDataFormat<double> {
    static double Load(std::string_view key, double fallback) {
        return UserData::Load<float>(key, static_cast<float>(fallback));
    }
    static void Save(std::string_view key, double value) { Settings::SetFloat(key, static_cast<float>(value)); }
};

namespace {

struct LtvUserDataSystem final : UserDataSystem<AppEntity, LtvComponent> {
    explicit LtvUserDataSystem(Contexts& contexts) : UserDataSystem(contexts, {.Key = "Tessaro.Ads.Ltv"}) {}
};

class PrivacyServiceSystem final : public System {
public:
    using System::System;
    void Initialize() override { PrivacyService::MakeInstance(_contexts); }
};

} // namespace

PrivacyFeature::PrivacyFeature(Contexts& contexts) {
    AddAll<LtvUserDataSystem, PrivacyServiceSystem>(contexts);
}
