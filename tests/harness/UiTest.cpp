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

std::string UiTest::PointOf(std::string_view name) {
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
