/*
 * Finds the player's region once, in the constructor, from the first source that has one: the
 * endpoint, the saved answer, the device. The consent questions are static and look a given code
 * up in fixed lists, so callers must pass them the region or sub-region themselves.
 */
#include "app/locale/LocaleService.h"

#include "platform/core/Global.h"
#include "platform/storage/Settings.h"
#include "platform/vendors/Device.h"
#include "platform/web/WebClient.h"

#include <array>

namespace {

constexpr std::string_view RegionKey = "Tessaro.Locale.Region";
constexpr std::string_view SubRegionKey = "Tessaro.Locale.SubRegion";
constexpr float LookupTimeoutSeconds = 3;

constexpr std::array AdjustCountryCodes = {"US"};
// "US" stands beside "USCA" for the device's answer, which names no state: a device in "US" gives
// "US" as its sub-region and so needs consent, while an endpoint's "USNY" does not.
constexpr std::array CcpaCountryCodes = {"US", "USCA"};
constexpr std::array GdprCountryCodes = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE",
                                         "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT",
                                         "RO", "SK", "SI", "ES", "SE", "GB", "IS", "NO", "LI"};

// Compares text, not pointers, since `code` is a `string_view`. Case counts: "us" is not listed.
bool IsListed(std::string_view code, const auto& codes) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

} // namespace

LocaleService::LocaleService(std::string_view baseUrl) {
    if (AskEndpoint(baseUrl)) {
        // Both keys are written together and only after a full answer, so finding the first is
        // enough to read both back.
        Settings::SetString(RegionKey, _region);
        Settings::SetString(SubRegionKey, _subRegion);
    } else if (Settings::HasKey(RegionKey)) {
        _region = Settings::GetString(RegionKey);
        _subRegion = Settings::GetString(SubRegionKey);
    } else {
        // Not saved, so a guess from the device never passes for an earlier answer of the
        // endpoint.
        _region = _subRegion = Device::Instance().country();
    }
}

const LocaleService& LocaleService::Instance() {
    return Global<LocaleService>();
}

void LocaleService::Instance(LocaleService service) {
    Global<LocaleService>() = std::move(service);
}

bool LocaleService::NeedsGdprConsent(std::string_view countryCode) {
    return IsListed(countryCode, GdprCountryCodes);
}

bool LocaleService::NeedsCcpaConsent(std::string_view countryCode) {
    return IsListed(countryCode, CcpaCountryCodes);
}

// The list names the exceptions, so an empty, unknown region counts as limited.
bool LocaleService::IsLimitedAdjustTracking(std::string_view countryCode) {
    return !IsListed(countryCode, AdjustCountryCodes);
}

// May leave partial values in the fields when it fails; the constructor's other branches overwrite
// both.
bool LocaleService::AskEndpoint(std::string_view baseUrl) {
    if (baseUrl.empty())
        return false;
    WebRequest request;
    request.url = std::string(baseUrl) + "/b.txt";
    request.timeoutSeconds = LookupTimeoutSeconds;
    WebAnswer answer = WebClient::SendAndWait(request);
    _region = answer.headers["x-client-region"];
    _subRegion = answer.headers["x-client-sub-region"];
    // A captive portal answers with success too, and must not make a known region be forgotten.
    return answer.succeeded() && !_region.empty() && !_subRegion.empty();
}
