#pragma once

#include "model/System.h"
#include "platform/ecs/Collector.h"

/// Reports the screen that the player is on, whenever the modal history changes or an ad comes or goes.
class TrackTopModalSystem final : public System {
public:
    explicit TrackTopModalSystem(Contexts& contexts);

    void Execute() override;

private:
    std::string ScreenName(const std::string& gameName) const;

    ecs::Collector _historyChanges, _adChanges;
};
