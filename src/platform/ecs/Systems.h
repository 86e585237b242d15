#pragma once

#include "platform/ecs/System.h"

#include <memory>
#include <utility>
#include <vector>

namespace ecs {

/// An ordered group of systems, which hands each pass to its children in the order they were added. A running child
/// may change the group: one that is added is still reached by the present pass, one that is removed is not.
class Systems : public System, public ICleanupSystem {
public:
    Systems& Add(std::shared_ptr<System> system);

    /// Makes a `T` from the arguments and adds it.
    template <class T, class... Args>
    Systems& Add(Args&&... arguments) {
        System* system = new T(std::forward<Args>(arguments)...);
        return Add(std::shared_ptr<System>(system));
    }

    /// Does nothing for null or for what is not a child.
    void Remove(const std::shared_ptr<System>& system);

    int count() const;
    /// The children in the order they run. While a pass runs, one removed during it is null until the pass ends.
    const std::vector<std::shared_ptr<System>>& children() const { return _children; }

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;
    void ActivateReactiveSystems() override;
    void DeactivateReactiveSystems() override;

private:
    template <class Child, class Pass>
    void Run(const std::vector<Child>& children, Pass pass);
    void CloseGaps();

    /// While a pass runs, a removed child leaves a null in both lists and waits in `_removed`.
    std::vector<std::shared_ptr<System>> _children;
    std::vector<ICleanupSystem*> _cleaners;
    std::vector<std::shared_ptr<System>> _removed;
    int _runningPasses = 0;
};

} // namespace ecs
