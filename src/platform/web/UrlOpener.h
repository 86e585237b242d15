#pragma once

#include <string_view>

/// Hands links to the player's browser or mail program.
class UrlOpener {
public:
    /// Journals the link as "url" / "open" and, on a desktop, opens it, without a shell. Anything but an http, https or
    /// mailto link is refused with a warning. Returns whether it was handed over.
    static bool Open(std::string_view url);

    /// Lets `Open` start real programs. Only the windowed host calls this.
    static void UseDesktop();
};
