/*
 * Shows what the player would see, as a picture or as lists. The points and script names that
 * `screen` gives for controls are ones that `tap` and `click` accept.
 */
#include "driver/library/DriverCommand.h"
#include "driver/library/NamedControls.h"
#include "platform/canvas/Canvases.h"
#include "platform/host/Frame.h"
#include "platform/render/Graphics.h"

DRIVER_COMMAND(shot, "FILE") {
    const std::filesystem::path file = call.Text();
    // Frames run by the driver are not drawn, so the picture must be composed before it is
    // captured.
    Frame::Compose();
    Graphics::Capture().WritePng(file);
}

DRIVER_COMMAND(screen, "") {
    DriverAnswer texts = DriverAnswer::array(), controls = DriverAnswer::array();
    for (const auto& [label, rect] : Canvases::VisibleTexts())
        texts.push_back({{"path", label->gameObject().path()},
                         {"text", label->plainText()},
                         {"rect", DriverPixels::FromScreen(rect)},
                         {"clipped", label->clipped()}});
    for (const auto& [object, at] : Picking::Controls())
        controls.push_back(
            {{"path", object->path()}, {"at", DriverPixels::FromScreen(at)}, {"scripts", ScriptNamesAbove(*object)}});
    call.answer["texts"] = std::move(texts);
    call.answer["controls"] = std::move(controls);
}
