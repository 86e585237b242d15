/*
 * Keeps the back key's entries in the App context, sorted by the sorting order of their canvas,
 * with at most one for each owner.
 */
#include "ui/presenters/GoBackList.h"

#include "model/Contexts.h"
#include "platform/canvas/Canvas.h"

namespace GoBackList {

void Add(const Script& owner, std::function<void()> action) {
    auto& actions = Contexts::sharedInstance().app.goBackActions().Value;
    // An owner that is already listed keeps its old place and its old action.
    if (std::ranges::find(actions, owner.lifetime(), &GoBackAction::Owner) != actions.end())
        return;
    const Handle<Canvas> canvas = owner.gameObject().GetInParent<Canvas>();
    const int layer = canvas ? canvas->sortingOrder() : 0;
    // With layers 0, 0 and 10 present, a new 0 goes in before the 10, and a new 10 goes to the
    // end.
    const auto infront =
        std::ranges::find_if(actions, [layer](const GoBackAction& entry) { return entry.Layer > layer; });
    actions.insert(infront, {owner.lifetime(), std::move(action), layer});
}

void Remove(Lifetime owner) {
    std::erase_if(Contexts::sharedInstance().app.goBackActions().Value,
                  [owner](const GoBackAction& entry) { return entry.Owner == owner; });
}

} // namespace GoBackList
