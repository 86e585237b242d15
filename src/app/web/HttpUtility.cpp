/*
 * Turns a link's query into a sorted map of entries, and such a map back into text.
 */
#include "app/web/HttpUtility.h"

#include "platform/web/PercentEncoding.h"

#include <algorithm>

HttpUtility::Query HttpUtility::ParseQueryString(Uri uri) {
    // Cut first, so that a "?" inside the fragment starts no query.
    const std::string_view beforeFragment = uri.text.substr(0, uri.text.find('#'));
    const size_t mark = beforeFragment.find('?');
    return mark == std::string_view::npos ? Query() : ParseQueryString(beforeFragment.substr(mark + 1));
}

HttpUtility::Query HttpUtility::ParseQueryString(std::string_view query) {
    Query entries;
    while (!query.empty()) {
        const std::string_view piece = query.substr(0, query.find('&'));
        // The last piece has no "&" after it to remove.
        query.remove_prefix(std::min(piece.size() + 1, query.size()));
        if (std::ranges::count(piece, '=') != 1)
            continue;
        const size_t equals = piece.find('=');
        // Decoding follows the splitting: %26 in a value becomes "&" without ending the entry.
        entries.emplace(PercentDecode(piece.substr(0, equals)), PercentDecode(piece.substr(equals + 1)));
    }
    return entries;
}

std::string HttpUtility::ToString(const Query& query) {
    std::string text;
    for (const auto& [key, value] : query)
        text += (text.empty() ? "" : "&") + key + "=" + value;
    return text;
}
