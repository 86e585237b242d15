/*
 * Plays presses, drags and taps on small scenes and reads from the log which handlers were called.
 * The probe scripts write a line for each call, and the scenes are XML that names them as
 * elements. Some cases ask the picking code directly which object lies under a point, as both the
 * pointer's events and the list of reachable controls depend on that. Pointer moves take effect
 * when a frame runs, so the order of moves, frames and releases is part of each case.
 */
#include "platform/input/Input.h"
#include "platform/input/Picking.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Running.h"
#include "platform/scene/ScriptFields.h"
#include "support/CanvasTest.h"

using testing::ElementsAre;

struct PressProbe : Script, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IPointerExitHandler {
    bool responds = true;

    void OnPointerDown(const PointerEvent&) override { Console::Log("down {}", gameObject().name()); }
    void OnPointerUp(const PointerEvent&) override { Console::Log("up"); }
    void OnPointerClick(const PointerEvent&) override { Console::Log("click"); }
    void OnPointerExit(const PointerEvent&) override { Console::Log("exit"); }
    bool RespondsToInteraction() const override { return responds; }
    // Lets a scene set the field as an attribute, as `responds="false"` does below.
    void Bind(Fields& fields) override { BIND(responds); }
};
REGISTER_SCRIPT(PressProbe);

struct DragProbe : Script, IDragHandler {
    void OnBeginDrag(const PointerEvent& event) override { Console::Log("begin {}", event.delta.x); }
    void OnDrag(const PointerEvent& event) override { Console::Log("drag {}", event.delta.x); }
    void OnEndDrag(const PointerEvent& event) override { Console::Log("end {}", event.delta.x); }
};
REGISTER_SCRIPT(DragProbe);

/// A unit square that faces the camera.
struct WallProbe : Script, PickableShape {
    SceneObject& pickedObject() const override { return gameObject(); }
    Bounds bounds() const override { return Bounds::Around(transform().position(), {1, 1, 0}); }
    // Meets the wall's plane first and then checks that the point lies within the unit square. A
    // ray that misses the plane has no distance, so the test for it must come before the distance
    // is read.
    std::optional<float> Raycast(const Ray& ray) const override {
        const auto distance = Plane{transform().position(), Axis::Back}.Raycast(ray);
        const bool within = distance && Rect::MinMax(bounds().min, bounds().max).Contains(ray.GetPoint(*distance));
        return within ? distance : std::nullopt;
    }
    // Picking finds shapes through this list, so a wall has to join when it is enabled and leave
    // when it is disabled.
    void OnEnabled() override { Running<PickableShape>::Join(*this); }
    void OnDisabled() override { Running<PickableShape>::Leave(*this); }
};
REGISTER_SCRIPT(WallProbe);

namespace {

class PointerTest : public CanvasTest {
protected:
    // The handler sits on the outer element and the image on its child, so a hit on the image has
    // to be passed up to the parent. The image is fully transparent and can still be hit.
    static constexpr std::string_view Button =
        R"(<Element name="Button" size="200"><PressProbe/><Element><Image color="#0000"/></Element></Element>)";
    const Vector2 middle{270, 480};

    std::string PickedName(Vector2 point) {
        const SceneObject* picked = Picking::Pick(point);
        return picked ? picked->name() : "nothing";
    }
};

} // namespace

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnOneObject) {
    Show(Button);
    Drag(middle, middle + 30.0f);
    Release();
    Drag(middle, middle + 200.0f);
    Release();
    Drag(middle + 200.0f, middle);
    Release();
    // The first press ends on the button and clicks. The second ends off it, so it gets "exit" and
    // "up" but no click. The third starts outside and is released on the button, which logs
    // nothing.
    EXPECT_THAT(logLines, ElementsAre("down Button", "up", "click", "down Button", "exit", "up"));
}

TEST_F(PointerTest, ADragTakesThePressAwayAndCarriesEachFramesMovement) {
    Show(fmt::format("<Element><DragProbe/>{}</Element>", Button));
    Drag(middle, middle + Vector2(6, 0), 1);
    Input::MovePointer(middle + Vector2(11, 0));
    Input::MovePointer(middle + Vector2(14, 0));
    RunFrames();
    Release();
    // A movement of 6 is too small to begin a drag. The next two moves fall into one frame and
    // count as one, from 6 to 14, hence 8. When the drag begins the button gets "up" without a
    // click.
    EXPECT_THAT(logLines, ElementsAre("down Button", "begin 8", "up", "drag 8", "end 8"));

    Drag(middle, middle + Vector2(40, 0));
    // Frames without movement bring the delta back to 0, so the end of the drag does not repeat
    // the last movement.
    RunFrames(5);
    Release();
    EXPECT_EQ(logLines.back(), "end 0");
}

TEST_F(PointerTest, ADragDoesNotBeginUnderWhatHasCoveredItsPressSince) {
    Show(fmt::format("<Element><DragProbe/>{}</Element>", Button));
    Drag(middle, middle, 1);
    // Adds the cover on top and keeps the button below it, so the press outlives the change while
    // the object under the pointer is now another one.
    Show(R"(<Element name="Cover"><Image color="#0000"/></Element>)");
    ASSERT_EQ(PickedName(middle), "Cover");
    Input::MovePointer(middle + Vector2(40, 0));
    RunFrames(3);
    Release();
    EXPECT_THAT(logLines, ElementsAre("down Button", "exit", "up"));

    // Once the cover has gone, a new press drags again.
    Element("Cover").gameObject().Destroy();
    RunFrames();
    Drag(middle, middle + Vector2(40, 0));
    // The log still holds the lines of the first press, so this looks for one entry only. The
    // delta of 10 is the movement of the frame in which the drag began, not the whole 40.
    EXPECT_THAT(logLines, testing::Contains("begin 10"));
}

TEST_F(PointerTest, APressThatIsCancelledOrLosesItsObjectNeverClicks) {
    Show(Button);
    Drag(middle, middle);
    Input::CancelPointer();
    Release();
    Drag(middle, middle);
    Element("Button").gameObject().Destroy();
    RunFrames();
    Release();
    // The cancelled press gets "up" but no click, and its later release adds nothing. The
    // destroyed button logs no more than its "down".
    EXPECT_THAT(logLines, ElementsAre("down Button", "up", "down Button"));
}

TEST_F(PointerTest, TheBackKeyIsDownForOneFrame) {
    Input::PressBack();
    RunFrames();
    EXPECT_TRUE(Input::backPressed());
    RunFrames();
    EXPECT_FALSE(Input::backPressed());
}

TEST_F(PointerTest, PickingGoesScreenCanvasesThenWorldCanvasesThenShapes) {
    // "Front" is picked in spite of its alpha of 0. "Inner" is 2000 wide but can be hit only
    // inside its parent's clip of 40. The last two elements let the pointer through, one by its
    // group and one by its own image.
    Show(R"(<Element name="Front" size="20"><Canvas sortingOrder="1"/><CanvasGroup alpha="0"/><Image/></Element>
            <Element name="Clipped" size="40"><RectClip/><Element name="Inner" size="2000"><Image/></Element></Element>
            <Element><CanvasGroup blocksRaycasts="false"/><Element><Image/></Element></Element>
            <Element><Image raycastTarget="false"/></Element>)");
    WriteFile("templates/World.xml", R"(<Object>
        <Object position="0 0 -10"><Camera orthographic="true" orthographicSize="2.4" hiddenLayers="3"/></Object>
        <Element name="Sign" size="50" scale="0.01" position="0 0 5"><WorldCanvas/><Image/></Element>
        <Object name="Far" position="0 0 1"><WallProbe/></Object>
        <Object name="Near"><WallProbe/><PressProbe/></Object>
        <Object name="Unseen" position="0 0 -1" layer="3"><WallProbe/></Object></Object>)");
    Resources::Load<Template>("World")->Instantiate();

    // The camera shows 2.4 units over half the height, 480 pixels, so a unit is 200 pixels. The
    // sign is 50 * 0.01 = 0.5 units wide and reaches 50 pixels from the middle, the walls 100. So
    // 30 meets the sign, though it stands behind the walls, 80 the nearer visible wall, and 120
    // nothing. "Unseen" is nearer still, but its layer is hidden.
    const std::pair<float, std::string_view> cases[] = {
        {0, "Front"}, {8, "Inner"}, {30, "Sign"}, {80, "Near"}, {120, "nothing"}};
    for (const auto& [offset, name] : cases)
        EXPECT_EQ(PickedName(middle + Vector2(offset, 0)), name);
    ASSERT_EQ(Picking::Controls().size(), 1u);
    // The wall's centre is covered by the canvases, so the point given for a control has to be one
    // where it can really be hit.
    EXPECT_EQ(PickedName(Picking::Controls()[0].at), "Near");
}

TEST_F(PointerTest, ControlsAreWhatATapWouldReach) {
    Show(R"(<Element name="Covered" size="100"><Image/><PressProbe/></Element>
            <Element name="HalfCovered" size="600 100" position="0 200"><Image/><PressProbe/></Element>
            <Element name="Dead" size="100" anchor="top"><Image/><PressProbe responds="false"/></Element>
            <Element name="Aside" size="100" position="2000 0"><Image/><PressProbe/></Element>
            <Element size="300 600"><Image/></Element>)");
    // The last element lies over the middle and hides "Covered". It is 300 wide, so "HalfCovered"
    // with its 600 sticks out on both sides. "Dead" does not respond, and "Aside" is off the
    // screen.
    const std::vector<Picking::Control> controls = Picking::Controls();
    ASSERT_EQ(controls.size(), 1u);
    Tap(controls[0].at);
    EXPECT_THAT(logLines, ElementsAre("down HalfCovered", "up", "click"));
}
