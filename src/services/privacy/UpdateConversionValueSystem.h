#pragma once

#include "app/logging/Logger.h"
#include "app/web/WebRequestHelper.h"
#include "model/System.h"
#include "model/ads/LtvPredictionResponse.h"

/// Reports a conversion value: from the day of the install in the first session, and from a prediction after the first,
/// third, fifth... interstitial.
class UpdateConversionValueSystem final : public AppReactiveSystem {
public:
    explicit UpdateConversionValueSystem(Contexts& contexts) : ReactiveSystem(contexts, AppMatcher::Interstitial) {}
    void Initialize() override;

private:
    static constexpr Logger _logger{"UpdateConversionValueSystem"};

    void Execute(const AppEntities&) override;
    void OnResponse(const WebResponse& response);
    void Apply(const LtvPredictionResponse& prediction);
};
