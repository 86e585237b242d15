#pragma once

#include <string>
#include <string_view>

/// The region that the player is in, which decides the privacy rules that apply.
class LocaleService {
public:
    /// Asks the region endpoint at `baseUrl`, and blocks for up to three seconds. Without a full answer it takes the
    /// last one that there was, or else the device's country. An empty address asks nobody.
    explicit LocaleService(std::string_view baseUrl = {});

    /// The process's own, which the localization feature sets at start-up.
    static const LocaleService& Instance();
    static void Instance(LocaleService service);

    /// A country's two capital letters; empty when unknown.
    const std::string& Region() const { return _region; }
    /// As the endpoint reports it, such as "USCA"; the country when it comes from the device.
    const std::string& SubRegion() const { return _subRegion; }

    /// For a `Region`.
    static bool NeedsGdprConsent(std::string_view countryCode);
    /// For a `SubRegion`.
    static bool NeedsCcpaConsent(std::string_view countryCode);
    /// For a `Region`: whether attribution may track only in part there.
    static bool IsLimitedAdjustTracking(std::string_view countryCode);

private:
    bool AskEndpoint(std::string_view baseUrl);

    std::string _region;
    std::string _subRegion;
};
