#include "platform/core/Global.h"

#include <vector>

namespace {

std::vector<void (*)()>& GlobalDestroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void detail::RegisterGlobal(void (*destroy)()) {
    GlobalDestroyers().push_back(destroy);
}

void ResetProcessState() {
    auto& destroyers = GlobalDestroyers();
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}
