#pragma once

#include "app/logging/Logger.h"
#include "services/startup/ServiceStartSystem.h"

/// Starts the social service with the player's choices, and after it the ads, which must find those choices in place.
class InitFacebookSystem final : public ServiceStartSystem {
public:
    explicit InitFacebookSystem(Contexts& contexts) : ServiceStartSystem(contexts) {}

private:
    static constexpr Logger _logger{"InitFacebookSystem"};

    void Start() override;
};
