#include "platform/core/Lifetime.h"

#include <vector>

namespace {

// Slot 0 never changes: generation 1 of it is "for ever", generation 0 "already over".
constexpr uint32_t ReservedGeneration = 1;

struct LifetimeSlots {
    std::vector<uint32_t> generations{ReservedGeneration};
    std::vector<uint32_t> free;
};

LifetimeSlots& Slots() {
    // Never destroyed, so that tracked objects may die in any order at exit.
    static auto& slots = *new LifetimeSlots;
    return slots;
}

} // namespace

const uint32_t* detail::lifetimeGenerations = &ReservedGeneration;

Tracked::Tracked() {
    RenewLifetime();
}

void Tracked::EndLifetime() {
    if (!_lifetime.alive())
        return;
    ++Slots().generations[_lifetime._slot];
    Slots().free.push_back(_lifetime._slot);
}

void Tracked::RenewLifetime() {
    EndLifetime();
    auto& [generations, free] = Slots();
    if (free.empty()) {
        free.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(1);
        detail::lifetimeGenerations = generations.data();
    }
    _lifetime = Lifetime(free.back(), generations[free.back()]);
    free.pop_back();
}
