/*
 * Drives the running app with text commands, as a player would, and reads the laid-out scene back.
 * Opening and going back wait out the transition, so rectangles read afterwards are at rest.
 * Lookups by name go through one search that fails the test when nothing matches, so callers use
 * the result without a check.
 */
#include "harness/UiTest.h"

#include "app/core/Assets.h"
#include "app/views/IView.h"
#include "driver/library/DriverCommand.h"
#include "platform/canvas/Canvases.h"

void UiTest::Open(std::string_view name) {
    Send("open {}", name);
    Wait(SettleSeconds);
}

void UiTest::Back() {
    Send("back");
    Wait(SettleSeconds);
}

void UiTest::Show(std::string_view elements) {
    const std::string name = fmt::format("Shown{}", ++_shown);
    // The counter gives each call its own template, Shown1 and then Shown2. Elements of earlier
    // calls stay on the canvas beside the new ones.
    WriteAsset("templates/" + name + ".xml", fmt::format("<Element>{}</Element>", elements));
    Resources::AddFolder(options.assets);
    Assets::Instantiate(false, name, &game().gameCanvasEntity().view().Value->gameObject().transform());
    RunFrames();
}

SceneObject& UiTest::Named(std::string_view name) {
    for (const Handle<Transform>& found : Scenes::FindAll<Transform>(Search::All))
        if (found->gameObject().name() == name)
            return found->gameObject();
    Fail("There is no object \"{}\".", name);
}

Rect UiTest::ScreenRectOf(std::string_view name) {
    // The first slash parts the object from the path below it. Without one, substr(0, npos) is the
    // whole name and the object itself is measured.
    const size_t slash = name.find('/');
    const Transform& object = Named(name.substr(0, slash)).transform();
    const Transform* found = slash == std::string_view::npos ? &object : object.Find(name.substr(slash + 1));
    Require(found, "There is no object \"{}\".", name);
    return found->gameObject().Get<RectTransform>()->worldRect();
}

std::vector<std::string> UiTest::Overlaps(std::initializer_list<std::string_view> these,
                                          std::initializer_list<std::string_view> those) {
    std::vector<std::string> overlaps;
    for (const std::string_view one : these)
        for (const std::string_view other : those)
            if (!ScreenRectOf(one).Intersection(ScreenRectOf(other)).empty())
                overlaps.push_back(fmt::format("{} and {}", one, other));
    return overlaps;
}

std::string UiTest::PointOf(std::string_view name) {
    // Turns the screen point into the driver's own coordinates and writes it as "x y", ready to
    // paste into a command.
    const DriverAnswer middle = DriverPixels::FromScreen(On<RectTransform>(name).worldRect().center());
    return middle[0].dump() + " " + middle[1].dump();
}

std::vector<std::string> UiTest::UnfitTexts() {
    std::vector<std::string> unfit;
    for (const Canvases::VisibleText& text : Canvases::VisibleTexts())
        if (text.label->clipped() || text.label->hasMissingGlyphs())
            unfit.push_back(text.label->gameObject().path() + ": " + text.label->plainText());
    return unfit;
}
