#pragma once

#include <map>
#include <string>
#include <string_view>

/// Reads and writes the query part of links.
class HttpUtility {
public:
    using Query = std::map<std::string, std::string>;

    /// A whole link, as opposed to its query text.
    struct Uri {
        std::string_view text;
    };

    /// The entries of the link's query; none when it has no query.
    static Query ParseQueryString(Uri uri);
    /// The percent-decoded entries of "a=1&b=2". A piece without exactly one "=" is dropped, and of a repeated key the
    /// first value wins.
    static Query ParseQueryString(std::string_view query);

    /// Joins the entries, unescaped: it is for the log.
    static std::string ToString(const Query& query);
};
