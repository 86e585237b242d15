/*
 * Runs small trees of systems and reads the order of their calls from one shared log string. A
 * group passes each call on to its children in the order of adding, and a nested group is just
 * another child. A group may also change while a pass goes through it, and the pass then follows
 * the changed list.
 */
#include "platform/ecs/Systems.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

/// Writes its letter to a log: as it is for `Execute`, and after a mark for the other passes.
struct Step final : ecs::System, ecs::ICleanupSystem {
    Step(std::string& log, std::string letter) : log(log), letter(std::move(letter)) {}

    void Initialize() override { log += "+" + letter; }
    void Cleanup() override { log += "~" + letter; }
    void TearDown() override { log += "-" + letter; }

    void Execute() override {
        if (action)
            action();
        log += letter;
    }

    std::string& log;
    std::string letter;
    std::function<void()> action;
};

} // namespace

TEST(SystemsTest, EveryPassGoesDepthFirstInTheOrderOfAdding) {
    std::string log;
    const auto branch = std::make_shared<ecs::Systems>();
    ecs::Systems root;
    root.Add<Step>(log, "a").Add(branch).Add<Step>(log, "c");
    // The root shares the branch rather than a copy of it, so a step added this late still runs
    // between "a" and "c".
    branch->Add<Step>(log, "b");

    root.Initialize();
    root.Execute();
    root.Cleanup();
    // Removing only detaches: the branch gets no TearDown, and so no "-b" appears.
    root.Remove(branch);
    root.Remove(nullptr);
    root.Cleanup();
    root.TearDown();
    EXPECT_EQ(log, "+a+b+c"
                   "abc"
                   "~a~b~c"
                   "~a~c"
                   "-a-c");
}

TEST(SystemsTest, ARunningChildMayChangeItsGroupAndEvenRemoveItself) {
    std::string log;
    auto first = std::make_shared<Step>(log, "a"), second = std::make_shared<Step>(log, "b");
    const Lifetime firstLife = first->lifetime();
    ecs::Systems root;
    root.Add(first).Add(second).Add<Step>(log, "c");
    first->action = [&] {
        // With the local pointer emptied, only the running pass still keeps the step alive. It has
        // to, because this action and the letter written after it are members of that step.
        root.Remove(std::exchange(first, nullptr));
        root.Remove(second);
        root.Cleanup();
        root.Add<Step>(log, "d");
        EXPECT_TRUE(firstLife.alive());
    };

    root.Execute();
    // The cleanup reaches only "c", as both others are already removed. "b" loses its turn, and
    // "d" gets one in the pass that was running when it was added.
    EXPECT_EQ(log, "~c"
                   "acd");
    EXPECT_FALSE(firstLife.alive());
    EXPECT_EQ(root.count(), 2);
}
