/*
 * Checks the order of the steps in a frame, and that an object may be destroyed from within any of
 * its callbacks. The script registers with the signal, tween, routine and pointer systems, and
 * each of their calls ends in one function that logs it and may destroy the canvas. The fixture
 * builds the scene, presses the pointer and then drives frames by hand. What the log holds
 * afterwards shows which work still ran.
 */
#include "platform/host/Frame.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/core/Signal.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/WaitForAnswer.h"
#include "platform/tween/Tweens.h"
#include "support/ProcessTest.h"

namespace {

/// Has work of every kind pending, all of which touches its members, and destroys itself from one of them.
class BusyScript final : public Script, public IDragHandler {
public:
    BusyScript(std::string fatalCall, Signal<>& signal) : _fatalCall(std::move(fatalCall)), _signal(signal) {}

private:
    void OnCreated() override {
        Tweens::Scale(transform(), 2, 0.1f).Yoyo();
        Tweens::Progress(this, 10, [this](float) { Called("tween"); });
        Tweens::Sequence(this).Wait(0.05f).Call([this] { Called("sequence"); }).Yoyo();
        Routines::Start(this, Repeat());
        _signal.Add(this, [this] { Called("signal"); });
    }

    Routine Repeat() {
        const WebRequest nowhere;
        while (true) {
            co_await WaitForAnswer(nowhere);
            Called("routine");
            co_await WaitForEndOfFrame();
            Called("end of frame");
        }
    }

    void OnFrame() override { Called("frame"); }
    void OnDrag(const PointerEvent&) override { Called("drag"); }

    // Logs before it compares, so the fatal call still shows up. It destroys the parent, the
    // canvas, and the script goes with it while its own callback is still on the stack.
    void Called(const std::string& call) {
        Console::Log("{}", call);
        if (call == _fatalCall)
            transform().parent()->gameObject().Destroy();
    }

    std::string _fatalCall;
    Signal<>& _signal;
};

class FrameTest : public ProcessTest {
protected:
    Handle<BusyScript> StartBusyScript(std::string fatalCall) {
        SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
        canvas.Add<EventSystem>();
        canvas.Add<CanvasScaler>();
        canvas.Add<Canvas>();
        SceneObject& busy = SceneObject::Create<RectTransform>("Busy", &canvas.transform());
        busy.Get<RectTransform>()->Stretch();
        busy.Add<Image>();
        // Runs before the script is added, so it leaves nothing in the log; its length of 0 moves
        // no clock on.
        Frame::Run(0);
        Input::PressPointer({100, 100});
        return busy.Add<BusyScript>(std::move(fatalCall), signal);
    }

    // The signal is invoked outside the frame and before it, which is why "signal" leads the log.
    // Each pass moves the pointer 15 further, so every frame has a movement to drag by.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            signal.Invoke();
            Input::MovePointer({pointerX += 15, 100});
            Frame::Run(1 / 60.0f);
            Frame::Compose();
        }
    }

    Signal<> signal;
    // Belongs to the fixture and is not reset by a restart, so it keeps growing from case to case
    // while each press starts at 100.
    float pointerX = 100;
};

TEST_F(FrameTest, StepsComeInOrder) {
    StartBusyScript("");
    RunFrames(1);
    // "sequence" is absent because one frame of 1/60 s falls short of its wait of 0.05 s.
    EXPECT_THAT(logLines, testing::ElementsAre("signal", "drag", "frame", "tween", "routine", "end of frame"));
}

TEST_F(FrameTest, AnObjectMayDieFromAnyCallbackAndAllItsWorkEnds) {
    for (const char* fatalCall : {"signal", "drag", "frame", "tween", "sequence", "routine", "end of frame"}) {
        SCOPED_TRACE(fatalCall);
        RestartProcess();
        const Handle<BusyScript> script = StartBusyScript(fatalCall);
        // Six frames make 0.1 s, enough for the sequence's wait of 0.05 s, so each of the named
        // calls gets its turn to be fatal.
        RunFrames(6);
        ASSERT_FALSE(script);

        logLines.clear();
        RunFrames(6);
        EXPECT_THAT(logLines, testing::IsEmpty());
        // Neither count can be negative, so a sum of 0 means that no tween and no object is left.
        EXPECT_EQ(Tweens::activeCount() + Scenes::objectCount(), 0);
    }
}

} // namespace
