#include "model/Contexts.h"

#include "platform/core/Global.h"

Contexts::Contexts() = default;

Contexts::~Contexts() {
    // What a record of one context holds may use another as it goes, so all are emptied while all still stand.
    Reset();
}

Contexts& Contexts::sharedInstance() {
    return Global<Contexts>();
}

std::array<ecs::ContextBase*, 6> Contexts::allContexts() {
    return {&app, &audio, &config, &game, &gameState, &input};
}

void Contexts::Reset() {
    for (ecs::ContextBase* context : allContexts())
        context->Reset();
}
