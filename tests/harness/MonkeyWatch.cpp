#include "harness/MonkeyWatch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// What may come and go on a settled level: a hint's pointer, a banner, a particle or two, a pool's entity.
constexpr int64_t EntitySlack = 16, ObjectSlack = 16, TweenSlack = 8;

} // namespace

void MonkeyWatch::See(const DriverAnswer& screen) {
    for (const DriverAnswer& modal : screen["modals"])
        _screens.insert(modal.get<std::string>());
}

std::string MonkeyWatch::Check(const DriverAnswer& stats, const DriverAnswer& screen, int64_t coins, int64_t keys) {
    See(screen);
    if (stats["errors"] != 0)
        return fmt::format("{} errors were caught", stats["errors"].get<int64_t>());
    if (coins < 0 || keys < 0)
        return fmt::format("a negative balance: {} coins and {} keys", coins, keys);
    return {};
}

std::string MonkeyWatch::Compare(const std::string& level, int stacks, const DriverAnswer& stats) {
    ++_comparisons;
    const Counts now{stats["entities"], stats["tweens"], ObjectCensus::Take()};
    const auto [first, isFirst] = _first.try_emplace({level, stacks}, now);
    if (isFirst)
        return {};
    const Counts& was = first->second;
    if (now.entities > was.entities + EntitySlack || now.objects.total > was.objects.total + ObjectSlack ||
        now.tweens > was.tweens + TweenSlack)
        return fmt::format("on {} with {} stacks, entities, objects and tweens grew from {}, {}, {} to {}, {}, {}; "
                           "the objects that grew: {}",
                           level, stacks, was.entities, was.objects.total, was.tweens, now.entities, now.objects.total,
                           now.tweens, now.objects.GrowthSince(was.objects));
    return {};
}
