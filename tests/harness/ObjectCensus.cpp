/*
 * Walks the scene tree from its roots and tallies the active objects under paths cut to four
 * names. The recursive count fills one census, which a caller keeps and later hands to a newer one
 * to learn which paths have grown. Since deep objects are tallied under their ancestor's path,
 * growth far down still shows.
 */
#include "harness/ObjectCensus.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"

#include <fmt/format.h>

namespace {

constexpr int Depth = 4;

void Count(const Transform& transform, const std::string& path, int depth, ObjectCensus& census) {
    // The sign on a new ingredient comes and goes with what has been unlocked, not with what has been played.
    constexpr std::string_view NewIngredientSign = "NewSign";
    // Returning before the loop leaves out the whole subtree, so active children of an inactive
    // parent are not counted either.
    if (!transform.gameObject().activeSelf() || transform.gameObject().name() == NewIngredientSign)
        return;
    ++census.byPath[path];
    ++census.total;
    // From the fourth name on, children inherit the path: E in A/B/C/D/E counts under A/B/C/D.
    for (const Transform* child : transform.children())
        Count(*child, depth > 1 ? path + "/" + child->gameObject().name() : path, depth - 1, census);
}

} // namespace

ObjectCensus ObjectCensus::Take() {
    ObjectCensus census;
    for (const Transform* root : Scenes::roots())
        Count(*root, root->gameObject().name(), Depth, census);
    return census;
}

std::string ObjectCensus::GrowthSince(const ObjectCensus& was) const {
    std::string growth;
    // Paths found only in `was` never come up, and a shrunken one gives a negative `more`, so
    // losses go unreported.
    for (const auto& [path, count] : byPath) {
        const auto before = was.byPath.find(path);
        const int more = count - (before == was.byPath.end() ? 0 : before->second);
        if (more > 0)
            growth += fmt::format("{}{} +{}", growth.empty() ? "" : ", ", path, more);
    }
    return growth;
}
