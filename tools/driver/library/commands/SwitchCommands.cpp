/*
 * Adds to the `screen` answer the switches that are active and enabled, each with its path and
 * whether it is on.
 */
#include "driver/library/DriverCommand.h"
#include "platform/scene/Scenes.h"
#include "ui/widgets/UiSwitch.h"

DRIVER_COMMAND(screen, "") {
    DriverAnswer switches = DriverAnswer::array();
    for (const Handle<UiSwitch>& found : Scenes::FindAll<UiSwitch>())
        if (found->isActiveAndEnabled())
            switches.push_back({{"path", found->gameObject().path()}, {"on", found->IsToggled()}});
    call.answer["switches"] = std::move(switches);
}
