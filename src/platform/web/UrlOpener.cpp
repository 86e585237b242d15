/*
 * Filters links by scheme, journals those that pass, and starts a program only after `UseDesktop`;
 * without it, `Open` still returns true.
 */
#include "platform/web/UrlOpener.h"

#include "platform/core/Console.h"
#include "platform/core/Global.h"
#include "platform/storage/Journal.h"

#include <SDL_error.h>
#include <SDL_misc.h>
#include <re2/re2.h>

namespace {

struct UrlOpenerState {
    bool desktop = false;
};

} // namespace

bool UrlOpener::Open(std::string_view url) {
    const std::string link(url);
    // The whole text must match, so a control character anywhere, or nothing after the scheme,
    // refuses the link.
    if (!RE2::FullMatch(link, R"((?i)(https?://|mailto:)[^\x00-\x1f\x7f]+)")) {
        Console::LogWarning("Only http, https and mailto links can be opened.");
        return false;
    }
    Journal::Append("url", "open", {{"url", link}});
    if (Global<UrlOpenerState>().desktop && SDL_OpenURL(link.c_str()) != 0) {
        Console::LogWarning("Cannot open a link: {}", SDL_GetError());
        return false;
    }
    return true;
}

void UrlOpener::UseDesktop() {
    Global<UrlOpenerState>().desktop = true;
}
