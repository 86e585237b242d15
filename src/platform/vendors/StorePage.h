#pragma once

#include <string>

/// Opens an app's listing in the store.
class StorePage {
public:
    /// The address of a listing, with "{0}" or any other word in braces where the app's id goes.
    static void SetUrlPattern(std::string pattern);

    /// Journals the request as "store" / "openPage" and, when there is a pattern, opens the page.
    static void Open(std::string_view appId);
};
