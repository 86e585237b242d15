/*
 * Turns snippets of XML into canvases and plays a pointer over them frame by frame. Show() has to
 * come first, as the other methods work on what it instantiated; earlier canvases stay, so element
 * names should differ between them.
 */
#include "support/CanvasTest.h"

#include "platform/canvas/Canvases.h"
#include "platform/core/Error.h"
#include "platform/host/Frame.h"
#include "platform/input/Input.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Template.h"

void CanvasTest::Show(std::string_view elements) {
    const std::string name = fmt::format("Canvas{}", _shown++);
    WriteFile("templates/" + name + ".xml",
              fmt::format("<Element><Canvas/><CanvasScaler/><EventSystem/>{}</Element>", elements));
    Resources::AddFolder(folder());
    Resources::Load<Template>(name)->Instantiate();
    RunFrames();
}

void CanvasTest::RunFrames(int count) {
    // Frames have a fixed length, so timing does not depend on the machine.
    for (int frame = 0; frame < count; ++frame)
        Frame::Run(1 / 60.0f);
}

RectTransform& CanvasTest::Element(std::string_view name) {
    for (const Handle<RectTransform> element : Scenes::FindAll<RectTransform>(Search::All))
        if (element->gameObject().name() == name)
            return *element;
    Fail("There is no element \"{}\"", name);
}

Rect CanvasTest::PlaceOf(std::string_view name) {
    const Rect pixels = Element(name).worldRect();
    // A pixel is two canvas units, 540 to 1080. Rounding the edges absorbs float noise: 10.2
    // pixels become 20.
    return Rect::MinMax(glm::round(pixels.min() * 2.0f), glm::round(pixels.max() * 2.0f));
}

void CanvasTest::Tap(Vector2 point) {
    // With no steps the drag is a press and one frame, and nothing is divided by zero.
    Drag(point, point, 0);
    Release();
}

void CanvasTest::Drag(Vector2 from, Vector2 to, int steps) {
    Input::PressPointer(from);
    RunFrames();
    for (int step = 1; step <= steps; ++step) {
        // Four steps stop at 0.25, 0.5, 0.75 and exactly at `to`.
        Input::MovePointer(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        RunFrames();
    }
}

void CanvasTest::Release() {
    Input::ReleasePointer();
    RunFrames();
}

QuadList CanvasTest::Painted() {
    QuadList quads;
    Canvases::Paint(quads);
    return quads;
}

void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << fmt::format("[{} {} {} {}]", rect.x, rect.y, rect.width, rect.height);
}
