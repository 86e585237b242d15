/*
 * Polls the back key in each pass and answers a press with at most one action.
 */
#include "app/modals/GoBackSystem.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"

void GoBackSystem::Execute() {
    const int64_t frame = Time::Instance().frameCount;
    // The exchange runs only on a press. A later pass in the same frame finds its own number there
    // and stops.
    if (!Input::backPressed() || std::exchange(_answeredFrame, frame) == frame)
        return;
    std::vector<GoBackAction>& actions = _app.goBackActions().Value;
    std::erase_if(actions, [](const GoBackAction& action) { return !action.Owner.alive(); });
    if (actions.empty())
        return;
    // A copy, since it may take itself off the list.
    if (const std::function<void()> newest = actions.back().Action)
        newest();
}
