/*
 * Counts the entities of six contexts by the set of components they hold, and tells which sets
 * have become more numerous. Take reads the contexts as they are at that moment, so two results
 * taken at different times can be compared.
 */
#include "harness/EntityCensus.h"

#include "model/Contexts.h"

#include <fmt/format.h>

namespace {

// A template, because each context is a type of its own with its own components.
template <class C>
void CountKinds(C& context, EntityCensus& census) {
    for (const auto& entity : context.GetEntities()) {
        std::string kind = fmt::format("{}:", context.name());
        for (int slot = 0; slot < context.totalComponents(); ++slot)
            if (entity.Has(slot))
                kind += fmt::format(" {}", context.componentName(slot));
        ++census.byKind[kind];
        ++census.total;
    }
}

} // namespace

EntityCensus EntityCensus::Take() {
    Contexts& contexts = Contexts::sharedInstance();
    EntityCensus census;
    CountKinds(contexts.app, census);
    CountKinds(contexts.audio, census);
    CountKinds(contexts.config, census);
    CountKinds(contexts.game, census);
    CountKinds(contexts.gameState, census);
    CountKinds(contexts.input, census);
    return census;
}

std::string EntityCensus::GrowthSince(const EntityCensus& was) const {
    std::string growth;
    for (const auto& [kind, count] : byKind) {
        const auto before = was.byKind.find(kind);
        // Two now and none before gives "+2"; two now and five before gives -3, which is not
        // reported.
        const int more = count - (before == was.byKind.end() ? 0 : before->second);
        if (more > 0)
            growth += fmt::format("{}{} +{}", growth.empty() ? "" : ", ", kind, more);
    }
    return growth;
}
