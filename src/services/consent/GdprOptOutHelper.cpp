/*
 * Carries the player's two data requests to the outside: deletion as a web request with a JSON
 * body, and access as a mail draft that the player sends. The first reports through a callback,
 * the second through its return value, which tells only whether the draft could be opened. Both
 * take the endpoint or address from the config.
 */
#include "services/consent/GdprOptOutHelper.h"

#include "model/Contexts.h"
#include "model/config/IAppConfig.h"
#include "model/config/IServiceConfig.h"
#include "platform/host/Application.h"
#include "platform/web/PercentEncoding.h"
#include "platform/web/UrlOpener.h"
#include "ui/text/Localization.h"

#include <nlohmann/json.hpp>

namespace {

struct DeleteDataRequestData {
    std::string EmailAddress, Idfv, AdvertisingId;

    std::string ToJson() const {
        // `ordered_json` keeps the fields in the order written here, and `dump` escapes quotes and
        // backslashes in what the player typed.
        return nlohmann::ordered_json{{"EmailAddress", EmailAddress}, {"Idfv", Idfv}, {"AdvertisingId", AdvertisingId}}
            .dump();
    }
};

/// The at sign is part of a mailto link's grammar, and must stay as it is.
std::string EncodeMailAddress(std::string_view address) {
    const size_t at = address.rfind('@');
    if (at == std::string_view::npos)
        return PercentEncode(address);
    return PercentEncode(address.substr(0, at)) + '@' + PercentEncode(address.substr(at + 1));
}

} // namespace

void GdprOptOutHelper::SendDeleteDataRequest(Contexts& contexts, const std::string& email, const std::string& idfv,
                                             const std::string& advertisingId,
                                             std::function<void(const WebResponse&)> onComplete) {
    const IAppConfig& config = contexts.config.app();
    const auto build = [&](WebRequest& request) {
        request.body = DeleteDataRequestData{email, idfv, advertisingId}.ToJson();
        request.headers = {{"Content-Type", "application/json"},
                           {"x-api-key", config.GdprDeleteDataKey()},
                           {"x-api-version", config.GdprDeleteDataVersion()}};
    };
    // The request is tied to no popup, so it goes on after the form closes. `onComplete` must
    // therefore guard whatever it uses that may be gone by then.
    WebRequestHelper::SendWebRequest(Lifetime::Forever(), config.GdprDeleteDataUrl(), "DELETE", build,
                                     std::move(onComplete));
}

bool GdprOptOutHelper::OpenAccessDataMail(Contexts& contexts, const std::string& email, const std::string& idfv,
                                          const std::string& advertisingId) {
    const std::string& address = contexts.config.service().DataRequestAddress();
    // Without a configured address there is nobody to write to, so no mail is opened and the
    // caller gets false.
    if (address.empty())
        return false;
    const Localization& texts = *contexts.app.localization().value;
    const std::string body =
        fmt::format("{}\r\n\r\n{}: {}\r\n{}: {}\r\n{}: {}", texts.GdprDataAccessMail(), texts.GdprDataEmailLabel(),
                    email, texts.GdprDataAdvertisingIdLabel(), advertisingId, texts.GdprDataDeviceId(), idfv);
    // Subject and body are encoded so that an ampersand or line break in them cannot end the field
    // early. The body's line breaks become %0D%0A, as mailto links require.
    return UrlOpener::Open(fmt::format("mailto:{}?subject={}&body={}", EncodeMailAddress(address),
                                       PercentEncode(texts.GdprDataAccessSubject(Application::Name)),
                                       PercentEncode(body)));
}
