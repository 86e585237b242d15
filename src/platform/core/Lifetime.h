// Views close, levels restart and games are switched while tweens, timers, listeners and ad callbacks are pending.
// Each of those names an owner by its `Lifetime`, and ends with it. Main thread only.
#pragma once

#include <cstdint>
#include <utility>

class Tracked;

namespace detail {
/// The present generation of every slot. It outlasts a reset, so that an old lifetime can never come back.
extern const uint32_t* lifetimeGenerations;
} // namespace detail

/// Tells whether something still exists, without keeping it alive. A default one is already over.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked& owner);
    Lifetime(const Tracked* owner);

    /// For work that belongs to the process itself.
    static Lifetime Forever() { return {0, 1}; }

    bool alive() const { return detail::lifetimeGenerations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    Lifetime(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Base of whatever can own pending work or be held by a `Handle`.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime lifetime() const { return _lifetime; }

protected:
    ~Tracked() { EndLifetime(); }

    /// Makes every handle to this dead, ahead of its destructor.
    void EndLifetime();
    /// Ends the present lifetime and begins another.
    void RenewLifetime();

private:
    Lifetime _lifetime;
};

/// An owner for a stretch of something's life: one level, one opening of a pooled view.
class Scope final : public Tracked {
public:
    /// Ends all that this scope owns. It can then own new work.
    void Reset() { RenewLifetime(); }
};

inline Lifetime::Lifetime(const Tracked& owner) : Lifetime(owner.lifetime()) {}
inline Lifetime::Lifetime(const Tracked* owner) : Lifetime(owner ? owner->lifetime() : Lifetime()) {}

/// Wraps `action` so that it does nothing once `owner` is gone. This is what makes it safe to capture `this`.
template <class Action>
auto Guarded(Lifetime owner, Action action) {
    return [owner, action = std::move(action)](auto&&... arguments) mutable {
        if (owner.alive())
            action(std::forward<decltype(arguments)>(arguments)...);
    };
}
