/*
 * Builds a listing's address from one shared pattern and opens it; until a pattern is set,
 * requests are only journalled.
 */
#include "platform/vendors/StorePage.h"

#include "platform/core/Global.h"
#include "platform/storage/Journal.h"
#include "platform/web/PercentEncoding.h"
#include "platform/web/UrlOpener.h"

#include <re2/re2.h>

namespace {

struct StoreAddress {
    std::string pattern;
};

} // namespace

void StorePage::SetUrlPattern(std::string pattern) {
    Global<StoreAddress>().pattern = std::move(pattern);
}

void StorePage::Open(std::string_view appId) {
    Journal::Append("store", "openPage", {{"appId", appId}});
    std::string url = Global<StoreAddress>().pattern;
    if (url.empty())
        return;
    // Replaces every placeholder, with or without a leading dollar sign: "id={0}", "id=${app}" and
    // "id={}" all end in the encoded id.
    RE2::GlobalReplace(&url, R"(\$?\{\w*\})", PercentEncode(appId));
    UrlOpener::Open(url);
}
