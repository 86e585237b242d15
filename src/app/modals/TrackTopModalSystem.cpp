/*
 * Two collectors gather changes between calls, and Execute turns whatever they hold into at most
 * one screen report. The name comes from the newest entry of the modal history, reduced to its
 * distinctive part, unless an ad is showing.
 */
#include "app/modals/TrackTopModalSystem.h"

#include "app/hosting/HostedGame.h"
#include "app/tracking/TrackingService.h"

#include <cctype>

namespace {

constexpr std::string_view ScreenNameFilters[] = {"popup", "menu", "screen"};

std::string LowerCased(std::string text) {
    // The unsigned parameter matters: std::tolower is undefined for the negative values that a
    // plain char can have.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

void RemoveEvery(std::string& text, std::string_view part) {
    // An empty part would match at every position without shortening the text and so loop forever;
    // the game name is empty when no game is active.
    for (size_t at = 0; !part.empty() && (at = text.find(part, at)) != text.npos;)
        text.erase(at, part.size());
}

/// Whether the collector held anything.
bool TakeChanges(ecs::Collector& collector) {
    if (collector.empty())
        return false;
    // Which entities changed does not matter; they are drained so that the same change is not
    // reported again.
    std::vector<ecs::Entity> changed;
    collector.Drain(changed);
    return true;
}

} // namespace

TrackTopModalSystem::TrackTopModalSystem(Contexts& contexts) : System(contexts) {
    _historyChanges.Watch(_game.FindGroup(GameMatcher::ModalHistory.slot), ecs::GroupEvent::Added);
    _adChanges.Watch(_app.FindGroup(AppMatcher::ShowingAd.slot), ecs::GroupEvent::AddedOrRemoved);
}

void TrackTopModalSystem::Execute() {
    // Both collectors are emptied before either result is tested. Joining the calls with || would
    // leave an ad change behind for a second report.
    const bool historyChanged = TakeChanges(_historyChanges), adChanged = TakeChanges(_adChanges);
    if (!historyChanged && !adChanged)
        return;
    const auto gameName = _app.isActiveGame() ? std::optional(HostedGame::Name()) : std::nullopt;
    TrackingService::Instance().TrackScreen(gameName, ScreenName(gameName.value_or("")));
}

std::string TrackTopModalSystem::ScreenName(const std::string& gameName) const {
    if (_app.isShowingAd())
        return "ad";
    const GameEntities& history = _game.modalHistory().Value;
    // "Shop Popup" becomes "shop popup", then "shoppopup", and is reported as "shop".
    std::string screen = history.empty() ? "game" : LowerCased(history.back().asset().Value);
    RemoveEvery(screen, " ");
    RemoveEvery(screen, LowerCased(gameName));
    for (const std::string_view filter : ScreenNameFilters)
        RemoveEvery(screen, filter);
    return screen;
}
