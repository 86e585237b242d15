/*
 * Creates the TimeService over the engine's clock in the initialize pass, so the service must not
 * be needed before then.
 */
#include "app/time/TimeFeature.h"

#include "app/time/EngineTimeProvider.h"
#include "app/time/TimeService.h"
#include "model/System.h"

namespace {

class TimeSystem final : public System {
public:
    using System::System;

    void Initialize() override { TimeService::MakeInstance(std::make_unique<EngineTimeProvider>()); }
};

} // namespace

TimeFeature::TimeFeature(Contexts& contexts) {
    Add<TimeSystem>(contexts);
}
