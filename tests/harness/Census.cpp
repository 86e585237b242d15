/*
 * Counts live entities or active scene objects under a text key for their kind, and compares two
 * such counts. A test takes one census before and one after some play, then asks the later one for
 * its growth since the earlier. Entities are keyed by context and components, objects by their
 * path in the scene.
 */
#include "harness/Census.h"

#include "model/Contexts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

namespace {

constexpr int ObjectPathDepth = 4;
// The sign on a new ingredient comes and goes with what has been unlocked, not with what has been played.
constexpr std::string_view NewIngredientSign = "NewSign";

} // namespace

Census Census::OfEntities() {
    Census census;
    const auto countKinds = [&census](auto& context) {
        for (const auto& entity : context.GetEntities()) {
            std::string kind = fmt::format("{}:", context.name());
            // Walking the slots in index order gives entities with the same components the same
            // key, in whatever order those were added.
            for (int slot = 0; slot < context.totalComponents(); ++slot)
                if (entity.Has(slot))
                    kind += fmt::format(" {}", context.componentName(slot));
            census.Count(kind);
        }
    };
    Contexts& contexts = Contexts::sharedInstance();
    countKinds(contexts.app);
    countKinds(contexts.audio);
    countKinds(contexts.config);
    countKinds(contexts.game);
    countKinds(contexts.gameState);
    countKinds(contexts.input);
    return census;
}

Census Census::OfObjects() {
    Census census;
    const auto count = [&census](const auto& self, const Transform& transform, const std::string& path,
                                 int depth) -> void {
        // Returning here skips the whole subtree, so active children of an inactive object are not
        // counted either.
        if (!transform.gameObject().activeSelf() || transform.gameObject().name() == NewIngredientSign)
            return;
        census.Count(path);
        // The path stops growing at four names: below A/B/C/D, a child E and its own children are
        // all counted as A/B/C/D.
        for (const Transform* child : transform.children())
            self(self, *child, depth > 1 ? path + "/" + child->gameObject().name() : path, depth - 1);
    };
    for (const Transform* root : Scenes::roots())
        count(count, *root, root->gameObject().name(), ObjectPathDepth);
    return census;
}

std::string Census::GrowthSince(const Census& was) const {
    std::string growth;
    for (const auto& [kind, count] : byKind) {
        const auto before = was.byKind.find(kind);
        // A kind missing from the earlier census counts from 0. Going from 3 to 5 gives "+2",
        // while kinds that shrank or vanished are left out.
        const int more = count - (before == was.byKind.end() ? 0 : before->second);
        if (more > 0)
            growth += fmt::format("{}{} +{}", growth.empty() ? "" : ", ", kind, more);
    }
    return growth;
}
