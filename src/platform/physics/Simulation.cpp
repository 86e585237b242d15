#include "platform/physics/Simulation.h"

#include "platform/physics/Bullet.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Running.h"

namespace {

constexpr float FixedStep = 1.0f / 120;
/// A frame longer than this many steps slows the bodies down instead of taking longer still.
constexpr int MostStepsPerFrame = 16;
/// In radians a second. A thin sliver would otherwise spin into a blur at the slightest twist.
constexpr float FastestSpin = 7;

/// The dynamic body that `collider` gives its shape to, or null.
RigidBody* DynamicBodyOf(Collider& collider) {
    RigidBody* body = collider.gameObject().Get<RigidBody>().get();
    const bool dynamic = body && body->isActiveAndEnabled() && !body->isKinematic();
    return dynamic && collider.gameObject().Get<Collider>().get() == &collider ? body : nullptr;
}

/// Decides which pairs push one another.
class ContactFilter final : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && Meet(*a, *b);
    }

    /// The library goes on solving the contacts it has found, even of a pair that no longer meets.
    void DropOutdatedContacts() {
        for (int i = 0; i < getNumManifolds(); ++i) {
            btPersistentManifold& contacts = *getManifoldByIndexInternal(i);
            if (!Meet(*contacts.getBody0(), *contacts.getBody1()))
                contacts.clearManifold();
        }
    }

private:
    static bool Meet(const btCollisionObject& a, const btCollisionObject& b) {
        const Collider &first = ColliderOf(a), &second = ColliderOf(b);
        return !first.isTrigger() && !second.isTrigger() && !Carries(a, second) && !Carries(b, first) &&
               Physics::LayersMeet(first.gameObject().layer(), second.gameObject().layer());
    }

    static const Collider& ColliderOf(const btCollisionObject& object) {
        return *static_cast<const Collider*>(object.getUserPointer());
    }

    static bool Carries(const btCollisionObject& object, const Collider& other) {
        return !object.isStaticObject() && other.transform().IsChildOf(ColliderOf(object).transform());
    }
};

/// The library's pools are sized for thousands of bodies; they fall back on the heap when they run out.
btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int Pairs = 128;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = Pairs;
    return pools;
}

} // namespace

struct Simulation::World {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    ContactFilter filter{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&filter, &broadphase, &solver, &configuration};
};

/// One collider in the library's world. When its shape or mass changes, a new proxy takes over.
class Simulation::Proxy {
public:
    Proxy(btDynamicsWorld& world, Collider& collider)
        : _world(world), _collider(collider), _body(DynamicBodyOf(collider)), _mass(_body ? _body->mass() : 0),
          _solid(collider.solid()), _shown(PoseOf(collider)), _object(_mass, &_shown, _solid.get(), Inertia()),
          _writtenPlacement(collider.transform().localToWorld()) {
        _object.setUserPointer(&collider);
        if (_body) {
            _object.setLinearVelocity(ToBullet(_body->_motion.velocity));
            _object.setAngularVelocity(ToBullet(_body->_motion.angularVelocity));
            // What a body rests on may be moved or destroyed at any time.
            _object.setActivationState(DISABLE_DEACTIVATION);
        }
        _world.addRigidBody(&_object);
    }

    ~Proxy() { _world.removeRigidBody(&_object); }

    bool Mirrors(const Collider& collider) const { return _collider.get() == &collider; }

    bool IsStale() const {
        if (!_collider || !_collider->isActiveAndEnabled() || _collider->solid() != _solid)
            return true;
        const RigidBody* body = DynamicBodyOf(*_collider);
        if (!body)
            return _mass != 0;
        const bool movedByHand = _collider->transform().localToWorld() != _writtenPlacement;
        return body != _body.get() || body->mass() != _mass || movedByHand;
    }

    void ReadScene() {
        if (!_body) {
            _object.setWorldTransform(PoseOf(*_collider));
            return;
        }
        _object.applyCentralImpulse(ToBullet(std::exchange(_body->_motion.impulse, {})));
        _object.applyTorqueImpulse(ToBullet(std::exchange(_body->_motion.torqueImpulse, {})));
        if (const float spin = _object.getAngularVelocity().length(); spin > FastestSpin)
            _object.setAngularVelocity(_object.getAngularVelocity() * (FastestSpin / spin));
    }

    void WriteScene() {
        if (!_body)
            return;
        // This pose lies between the last two steps, so that motion is even at any frame rate.
        const btTransform& pose = _shown.m_graphicsWorldTrans;
        Transform& transform = _collider->transform();
        transform.rotation(FromBullet(pose.getRotation()));
        transform.position(transform.position() + FromBullet(pose.getOrigin()) - _collider->center());
        _writtenPlacement = transform.localToWorld();
        _body->_motion.velocity = FromBullet(_object.getLinearVelocity());
        _body->_motion.angularVelocity = FromBullet(_object.getAngularVelocity());
    }

private:
    btVector3 Inertia() const {
        btVector3 inertia(0, 0, 0);
        _solid->calculateLocalInertia(_mass, inertia);
        return inertia;
    }

    btDynamicsWorld& _world;
    Handle<Collider> _collider;
    /// Empty, and the mass 0, unless it is dynamic.
    Handle<RigidBody> _body;
    float _mass;
    std::shared_ptr<btConvexShape> _solid;
    btDefaultMotionState _shown;
    btRigidBody _object;
    Matrix4 _writtenPlacement;
};

Simulation::Simulation() : _world(std::make_unique<World>()) {}

Simulation::~Simulation() = default;

void Simulation::Advance(float seconds) {
    std::erase_if(_proxies, [](const auto& proxy) { return proxy->IsStale(); });
    for (Collider* collider : Running<Collider>::All())
        Mirror(*collider);
    _world->filter.DropOutdatedContacts();
    _world->dynamics.setGravity(ToBullet(Physics::gravity()));
    _world->dynamics.stepSimulation(seconds, MostStepsPerFrame, FixedStep);
    for (const auto& proxy : _proxies)
        proxy->WriteScene();
}

void Simulation::Mirror(Collider& collider) {
    const auto found = std::ranges::find_if(_proxies, [&](const auto& proxy) { return proxy->Mirrors(collider); });
    if (found != _proxies.end())
        (*found)->ReadScene();
    else
        _proxies.emplace_back(std::make_unique<Proxy>(_world->dynamics, collider))->ReadScene();
}
