/*
 * Lists once a frame which colliders touch each running trigger, and reports the differences from
 * the list before. Colliders on the trigger's own object and on layers that do not meet its own
 * are left out. Two touching triggers make two entries, so each hears of the other.
 */
#include "platform/physics/Triggers.h"

#include "platform/core/ErrorBoundary.h"
#include "platform/physics/Bullet.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Running.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace {

/// Two solids this close count as touching, so that one that lies exactly on another does not flicker.
constexpr float TouchDistance = 0.01f;

bool AreTouching(Collider& a, Collider& b) {
    const Bounds first = a.bounds(), second = b.bounds();
    // Negative on an axis where the boxes overlap. One wide gap is enough to skip the costlier
    // test of the solids.
    const Vector3 gap = glm::max(first.min - second.max, second.min - first.max);
    if (std::max({gap.x, gap.y, gap.z}) > TouchDistance)
        return false;
    const btConvexShape &solidA = *a.solid(), &solidB = *b.solid();
    btGjkEpaSolver2::sResults cores;
    const bool apart = btGjkEpaSolver2::Distance(&solidA, PoseOf(a), &solidB, PoseOf(b), btVector3(1, 0, 0), cores);
    // The solver measures without margins, and returns false when the cores overlap. Cores 0.018
    // apart with margins of 0.005 each leave 0.008, which counts as touching.
    return !apart || cores.distance - solidA.getMargin() - solidB.getMargin() <= TouchDistance;
}

} // namespace

void Triggers::Update() {
    // The last list becomes the previous one, and the older one's storage is filled anew.
    _previous.swap(_present);
    _present.clear();
    for (Collider* trigger : Running<Collider>::All()) {
        if (!trigger->isTrigger())
            continue;
        const SceneObject& object = trigger->gameObject();
        for (Collider* other : Running<Collider>::All())
            if (&other->gameObject() != &object && Physics::LayersMeet(object.layer(), other->gameObject().layer()) &&
                AreTouching(*trigger, *other))
                _present.push_back({trigger, other});
    }
    // Handlers run only after both walks over the running colliders, as they may enable or destroy
    // some.
    ReportMissing(_previous, _present, &ITriggerHandler::OnTriggerExit);
    ReportMissing(_present, _previous, &ITriggerHandler::OnTriggerEnter);
}

void Triggers::ReportMissing(const std::vector<Touch>& touches, const std::vector<Touch>& from, Report report) {
    // A trigger that is gone gets no report, but `other` is passed on even when its handle is
    // dead.
    for (const Touch& touch : touches)
        if (touch.trigger && std::ranges::find(from, touch) == from.end())
            for (const Handle<ITriggerHandler>& handler : touch.trigger->gameObject().GetAll<ITriggerHandler>())
                ErrorBoundary::Run([&] { ((*handler).*report)(touch.other); });
}
