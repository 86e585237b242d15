#include "harness/MonkeyWatch.h"

#include "platform/storage/Settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>

namespace {

/// What may come and go on a settled level besides a leak: a hint's pointer, a banner, a pool's entity, and what the
/// player's progress has added since (an opened island's areas, the listeners of a screen seen once). A leak outgrows
/// these within a long run.
constexpr int EntitySlack = 48, ObjectSlack = 32, TweenSlack = 8;

/// The saved numbers that only go up while the game is closed and started again: with the campaign's levels, the
/// counts of the towers and the challenges played out.
const std::regex& KeptNumbers() {
    static const std::regex kept(
        R"(Plyfold\.(CompletedLevels|HighestLevel)|(Stacking|Challenge)\.Level|Game\.(Currency|Keys)|)"
        R"(Game\.Idle\.(Building|Decoration|Upgrade)\..*\.Level|Game\.Idle\.Island\..*\.Unlocked)");
    return kept;
}

const std::regex& CampaignLevels() {
    static const std::regex levels(R"(Plyfold\.(CompletedLevels|HighestLevel))");
    return levels;
}

constexpr std::string_view IngredientsKey = "Plyfold.Skin.Unlocked";

std::set<std::string> SavedIngredients() {
    std::set<std::string> ingredients;
    const std::string list = Settings::GetString(IngredientsKey);
    for (size_t begin = 0; begin < list.size();) {
        const size_t end = std::min(list.find(", ", begin), list.size());
        ingredients.insert(list.substr(begin, end - begin));
        begin = end + 2;
    }
    return ingredients;
}

} // namespace

void MonkeyWatch::See(const DriverAnswer& screen) {
    // The island opens its buttons, its build panel and its level display together, as layers of one screen. What it
    // shows is its map, and over it, once an area is chosen, the build panel with that area's cards.
    static const std::set<std::string, std::less<>> IslandLayers{"IdleUi", "IdleBuildUi", "IdleLevelUi"};
    for (const DriverAnswer& modal : screen["modals"]) {
        const auto name = modal.get<std::string>();
        _screens.insert(IslandLayers.contains(name) ? "Island" : name);
    }
    for (const DriverAnswer& control : screen["controls"])
        if (control["path"].get<std::string>().find("/IdleBuildUi/Panel/") != std::string::npos)
            _screens.insert("IslandBuildPanel");
    // Views known by the paths of the labels and controls in them: the build panel's card for the area's island
    // upgrade, whose labels show even while its button is locked, and the HUD that a level in play shows for its
    // kind: the game's on a normal board and a tower, a challenge's own in its place, and on a tower the view that
    // takes the drops.
    static const std::set<std::string, std::less<>> Views{"IdleIslandUi", "Plyfold GameUi", "Plyfold ChallengeGameUi",
                                                          "StackPlayerInputView"};
    for (const char* list : {"texts", "controls"})
        for (const DriverAnswer& item : screen[list]) {
            const std::string& path = item["path"].get_ref<const std::string&>();
            for (size_t begin = 0; begin < path.size();) {
                const size_t end = std::min(path.find('/', begin), path.size());
                if (const auto view = Views.find(std::string_view(path).substr(begin, end - begin));
                    view != Views.end())
                    _screens.insert(*view);
                begin = end + 1;
            }
        }
    // The local ad provider's card.
    if (screen["ad"] == true)
        _screens.insert("TestAdCard");
}

std::vector<std::string> MonkeyWatch::ProgressKeys() {
    std::vector<std::string> keys = Settings::KeysAsked();
    std::erase_if(keys, [](const std::string& key) { return !std::regex_match(key, KeptNumbers()); });
    return keys;
}

MonkeyWatch::Progress MonkeyWatch::Saved(const std::vector<std::string>& keys) {
    Progress progress{.ingredients = SavedIngredients()};
    for (const std::string& key : keys)
        if (Settings::HasKey(key))
            progress.numbers[key] = Settings::GetInt(key);
    return progress;
}

std::string MonkeyWatch::Lost(std::string_view when, const Progress& before, const Progress& now, bool levelNumbers) {
    std::vector<std::string> lost;
    for (const auto& [key, value] : before.numbers) {
        if (!levelNumbers && std::regex_match(key, CampaignLevels()))
            continue;
        const auto found = now.numbers.find(key);
        if (const int64_t after = found == now.numbers.end() ? 0 : found->second; after < value)
            lost.push_back(fmt::format("{} was {}, now {}", key, value, after));
    }
    for (const std::string& ingredient : before.ingredients)
        if (!now.ingredients.contains(ingredient))
            lost.push_back(fmt::format("the ingredient {}", ingredient));
    return lost.empty() ? "" : fmt::format("{} lost {}", when, fmt::join(lost, "; "));
}

std::string MonkeyWatch::Check(const DriverAnswer& stats, const DriverAnswer& screen, int64_t coins, int64_t keys) {
    See(screen);
    if (stats["errors"] != 0)
        return fmt::format("{} errors were caught", stats["errors"].get<int64_t>());
    if (coins < 0 || keys < 0)
        return fmt::format("a negative balance: {} coins and {} keys", coins, keys);
    return {};
}

std::string MonkeyWatch::Compare(const std::string& kind, const std::string& level, int size,
                                 const DriverAnswer& stats) {
    const Counts now{Census::OfEntities(), Census::OfObjects(), stats["tweens"]};
    const auto [first, isFirst] = _first.try_emplace({kind + " " + level, size}, now);
    if (isFirst)
        return {};
    ++_comparisons;
    ++_comparisonsByKind[kind];
    const Counts& was = first->second;
    if (now.entities.total > was.entities.total + EntitySlack || now.objects.total > was.objects.total + ObjectSlack ||
        now.tweens > was.tweens + TweenSlack)
        return fmt::format("on {} {} at size {}, entities, objects and tweens grew from {}, {}, {} to {}, {}, {}; "
                           "the entities that grew: {}; the objects that grew: {}",
                           kind, level, size, was.entities.total, was.objects.total, was.tweens, now.entities.total,
                           now.objects.total, now.tweens, now.entities.GrowthSince(was.entities),
                           now.objects.GrowthSince(was.objects));
    return {};
}
