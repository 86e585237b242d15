#include "platform/web/PercentEncoding.h"

#include <curl/curl.h>

#include <memory>

namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

} // namespace

// Both treat the empty text apart, because to libcurl the length 0 means "up to the first NUL".

std::string PercentEncode(std::string_view text) {
    if (text.empty())
        return {};
    const CurlText encoded(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

std::string PercentDecode(std::string_view text) {
    if (text.empty())
        return {};
    int length = 0;
    const CurlText decoded(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length),
                           &curl_free);
    return decoded ? std::string(decoded.get(), length) : "";
}
