/*
 * Probe scripts write their callbacks to the log, and each test compares the log with the exact
 * sequence it expects. A probe can also run an action inside a callback, so a test can change the
 * scene while the scene is being worked on. RunFrame drives scripts and delayed destruction by
 * hand, and TakeCalls empties the log, so a check sees just what came since the one before.
 */
#include "platform/core/Error.h"
#include "platform/scene/Scenes.h"
#include "support/ProcessTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Logs each callback, and then runs the action given for it.
class CallbackProbe final : public Script {
public:
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& callback) {
        Console::Log("{} {}", gameObject().name(), callback);
        // Indexing a missing key would insert an empty function, and calling that throws
        // std::bad_function_call, so the key is looked up first.
        if (on.contains(callback))
            on[callback]();
    }

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroying() override { Note("destroying"); }
};

class SceneObjectTest : public ProcessTest {
protected:
    static CallbackProbe& Probe(std::string name, const Script* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? &parent->transform() : nullptr).Add<CallbackProbe>();
    }

    // Scripts run before pending destructions, so an active child of a destroyed object still gets
    // "b frame" ahead of "b disabled".
    static void RunFrame() {
        Scenes::RunScripts();
        Scenes::DestroyPending();
    }

    std::vector<std::string> TakeCalls() { return std::exchange(logLines, {}); }
};

TEST_F(SceneObjectTest, CallbacksComeInOrderAndCascade) {
    CallbackProbe& a = Probe("a");
    const Handle<CallbackProbe> b = Probe("b", &a);
    RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a created", "a enabled", "b created", "b enabled", "a start", "b start",
                                         "a frame", "b frame"));

    a.gameObject().SetActive(false);
    RunFrame();
    // Its object is inactive, so this logs nothing; it only keeps the script silent when the
    // object comes back.
    a.enabled(false);
    a.gameObject().SetActive(true);
    RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disabled", "b disabled", "b enabled", "b frame"));

    // Neither the second call nor the one on the child repeats a callback. The script of a was
    // disabled already, so only b logs "disabled".
    a.gameObject().Destroy();
    a.gameObject().Destroy();
    b->gameObject().Destroy();
    RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("b frame", "b disabled", "a destroying", "b destroying"));
    EXPECT_THROW(b->enabled(), Error);
    EXPECT_EQ(Scenes::objectCount(), 0);
}

TEST_F(SceneObjectTest, AScriptIsCreatedAtItsFirstActivationAndMayUndoIt) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    // Switching the object off from "created" suppresses "enabled" and "start". The next
    // activation logs "enabled" alone, since creation happens once.
    object.Add<CallbackProbe>().on["created"] = [&] { object.SetActive(false); };
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object.SetActive(true);
    RunFrame();
    EXPECT_THAT(TakeCalls(), ElementsAre("a created"));
    object.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a enabled"));
}

TEST_F(SceneObjectTest, DyingScriptsMayRescueDestroyAndThrow) {
    CallbackProbe& dying = Probe("dying");
    CallbackProbe& rescued = Probe("rescued", &dying);
    const Handle<CallbackProbe> other = Probe("other");
    dying.on["destroying"] = [&] {
        rescued.transform().SetParent(nullptr);
        Probe("late", &dying);
        other->DestroyScript();
        Fail("Planted.");
    };
    ExpectCaughtErrors(1);

    dying.gameObject().Destroy();
    RunFrame();
    TakeCalls();
    RunFrame();

    EXPECT_THAT(TakeCalls(), ElementsAre("rescued frame"));
    EXPECT_FALSE(other);
    // The two are the rescued object and the one named other, which lost only its script; "late"
    // went down with its dying parent.
    EXPECT_EQ(Scenes::objectCount(), 2);
}

TEST_F(SceneObjectTest, AResetTakesDownALiveScene) {
    const Handle<CallbackProbe> probe = Probe("a");
    TakeCalls();
    RestartProcess();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disabled", "a destroying"));
    EXPECT_FALSE(probe);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldOrTheLocalPlacement) {
    Transform& parent = SceneObject::Create("parent").transform();
    parent.localPosition({1, 2, 3});
    parent.localRotation(Euler(0, 90, 0));
    parent.localScale({2, 3, 4});
    Transform& child = SceneObject::Create("child").transform();
    child.localPosition({5, 0, 0});

    child.SetParent(&parent, Keep::World);
    // The child stood at (5, 0, 0) unturned and unscaled, so its point (1, 1, 1) must still land
    // on (6, 1, 1) under the turned and scaled parent.
    EXPECT_LT(glm::distance(Vector3(child.localToWorld() * Vector4(1, 1, 1, 1)), Vector3(6, 1, 1)), 1e-4f);
    // A parent cannot move below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), Error);

    const Vector3 local = child.localPosition();
    child.SetParent(nullptr, Keep::Local);
    EXPECT_EQ(child.position(), local);
}

} // namespace
