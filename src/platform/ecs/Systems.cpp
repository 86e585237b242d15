/*
 * Runs an ordered list of child systems, with a second list for those that take part in cleanup.
 * Every pass goes through `Run`, which counts the passes under way. A removal during a pass only
 * nulls entries, and the lists are compacted when the outermost pass ends.
 */
#include "platform/ecs/Systems.h"

#include "platform/core/Error.h"

#include <algorithm>

namespace ecs {

Systems& Systems::Add(std::shared_ptr<System> system) {
    Require(system != nullptr, "A group of systems was given no system to add");
    if (auto* cleaner = dynamic_cast<ICleanupSystem*>(system.get()))
        _cleaners.push_back(cleaner);
    _children.push_back(std::move(system));
    return *this;
}

void Systems::Remove(const std::shared_ptr<System>& system) {
    const auto child = std::ranges::find(_children, system);
    // Null is turned away because the search could otherwise match a gap left by an earlier
    // removal.
    if (!system || child == _children.end())
        return;
    if (auto* cleaner = dynamic_cast<ICleanupSystem*>(system.get()))
        *std::ranges::find(_cleaners, cleaner) = nullptr;
    // The move leaves the null in place, while `_removed` keeps the system alive, as it may be the
    // very one that is running.
    _removed.push_back(std::move(*child));
    CloseGaps();
}

int Systems::count() const {
    // Each waiting removal accounts for one null among the children: four entries with one removed
    // count as 3.
    return static_cast<int>(_children.size() - _removed.size());
}

template <class Child, class Pass>
void Systems::Run(const std::vector<Child>& children, Pass pass) {
    // A destructor does the counting down, so a child that throws still ends the pass. In nested
    // passes only the last to end reaches zero and closes the gaps.
    struct Running {
        Systems& group;
        explicit Running(Systems& group) : group(group) { ++group._runningPasses; }
        ~Running() {
            --group._runningPasses;
            group.CloseGaps();
        }
    } running(*this);

    // By place, and against the present size, since the list may grow meanwhile.
    for (size_t place = 0; place < children.size(); ++place)
        if (const Child& child = children[place])
            pass(*child);
}

// Erasing earlier would shift later children down under a running loop, which would then skip one.
void Systems::CloseGaps() {
    if (_runningPasses > 0 || _removed.empty())
        return;
    std::erase(_children, nullptr);
    std::erase(_cleaners, nullptr);
    _removed.clear();
}

void Systems::Initialize() {
    Run(_children, [](System& child) { child.Initialize(); });
}

void Systems::Execute() {
    Run(_children, [](System& child) { child.Execute(); });
}

void Systems::Cleanup() {
    Run(_cleaners, [](ICleanupSystem& child) { child.Cleanup(); });
}

void Systems::TearDown() {
    Run(_children, [](System& child) { child.TearDown(); });
}

void Systems::ActivateReactiveSystems() {
    Run(_children, [](System& child) { child.ActivateReactiveSystems(); });
}

void Systems::DeactivateReactiveSystems() {
    Run(_children, [](System& child) { child.DeactivateReactiveSystems(); });
}

} // namespace ecs
