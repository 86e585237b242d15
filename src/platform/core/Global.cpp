/*
 * Keeps two stacks of callbacks and empties them on reset, preparations before destroyers.
 */
#include "platform/core/Global.h"

#include <vector>

namespace {

using ResetActions = std::vector<void (*)()>;

struct ResetPlan {
    ResetActions preparations, destroyers;
};

ResetPlan& TheResetPlan() {
    // Never destroyed, like the globals that it lists.
    static auto& plan = *new ResetPlan;
    return plan;
}

void RunNewest(ResetActions& actions) {
    // Taken off before it runs, because the action may register another and so change the vector.
    const auto action = actions.back();
    actions.pop_back();
    action();
}

} // namespace

void detail::RegisterGlobal(void (*destroy)()) {
    TheResetPlan().destroyers.push_back(destroy);
}

void BeforeProcessReset(void (*action)()) {
    TheResetPlan().preparations.push_back(action);
}

void ResetProcessState() {
    auto& [preparations, destroyers] = TheResetPlan();
    // Chooses afresh at each step, so that whatever an action registers also runs before the loop
    // ends.
    while (!preparations.empty() || !destroyers.empty())
        RunNewest(preparations.empty() ? destroyers : preparations);
}
