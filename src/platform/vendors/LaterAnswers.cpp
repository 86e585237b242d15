/*
 * Queues callbacks, each guarded by its owner's lifetime, until `Deliver` runs them.
 */
#include "platform/vendors/LaterAnswers.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Global.h"

namespace {

struct WaitingAnswers {
    std::vector<std::function<void()>> list;
};

} // namespace

void LaterAnswers::Add(Lifetime owner, std::function<void()> answer) {
    Global<WaitingAnswers>().list.push_back(Guarded(owner, std::move(answer)));
}

void LaterAnswers::Deliver() {
    // The list is emptied before anything runs, so an answer that adds another leaves this loop
    // intact and the new one waits for the next `Deliver`.
    for (const auto& answer : std::exchange(Global<WaitingAnswers>().list, {}))
        ErrorBoundary::Run(answer);
}

bool LaterAnswers::Waiting() {
    return !Global<WaitingAnswers>().list.empty();
}
