#include "harness/MonkeyWatch.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

/// What may come and go on a settled level besides a leak: a hint's pointer, a banner, a pool's entity, and what the
/// player's progress has added since (an opened island's areas, the listeners of a screen seen once). A leak outgrows
/// these within a long run.
constexpr int EntitySlack = 48, ObjectSlack = 32, TweenSlack = 8;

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
    const Counts now{Census::OfEntities(), Census::OfObjects(), stats["tweens"]};
    const auto [first, isFirst] = _first.try_emplace({level, stacks}, now);
    if (isFirst)
        return {};
    const Counts& was = first->second;
    if (now.entities.total > was.entities.total + EntitySlack || now.objects.total > was.objects.total + ObjectSlack ||
        now.tweens > was.tweens + TweenSlack)
        return fmt::format("on {} with {} stacks, entities, objects and tweens grew from {}, {}, {} to {}, {}, {}; "
                           "the entities that grew: {}; the objects that grew: {}",
                           level, stacks, was.entities.total, was.objects.total, was.tweens, now.entities.total,
                           now.objects.total, now.tweens, now.entities.GrowthSince(was.entities),
                           now.objects.GrowthSince(was.objects));
    return {};
}
