#pragma once

#include "platform/core/Global.h"
#include "platform/storage/Parameter.h"

#include <map>

/// Events and user properties; "analytics" in the journal. Collection starts switched off. Events logged meanwhile are
/// dropped, while the user's id and properties wait, and are reported when it is switched on.
class AnalyticsClient {
public:
    /// The service's standard events.
    static constexpr std::string_view LevelStartEvent = "level_start", LevelEndEvent = "level_end",
                                      ScreenViewEvent = "screen_view", LoginEvent = "login",
                                      AddToWishlistEvent = "add_to_wishlist";
    /// Its standard parameters.
    static constexpr std::string_view LevelParameter = "level", ScreenNameParameter = "screen_name",
                                      ScreenClassParameter = "screen_class", ValueParameter = "value",
                                      ContentTypeParameter = "content_type";

    static AnalyticsClient& Instance() { return Global<AnalyticsClient>(); }

    void SetCollectionEnabled(bool enabled);
    void SetUserId(std::string id);
    void SetUserProperty(const std::string& name, std::string value);
    void LogEvent(std::string_view name, const Parameters& parameters = {}) const;

    const std::string& userId() const { return _userId; }
    const std::map<std::string, std::string>& userProperties() const { return _userProperties; }

private:
    void ReportUserId() const;
    void ReportUserProperty(const std::string& name) const;

    bool _collecting = false;
    std::string _userId;
    std::map<std::string, std::string> _userProperties;
};
