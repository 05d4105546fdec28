#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace zarv {

namespace detail {
/// The current generation of every handle slot. Slot 0 belongs to no one and matches no handle.
extern constinit std::uint32_t* slotGenerations;
}  // namespace detail

/// The identity of one `Tracked` thing. It is never mistaken for a later thing that reuses the slot.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool Alive() const { return detail::slotGenerations[slot] == generation; }
    /// True for a handle that never named anything.
    bool Empty() const { return slot == 0; }
    /// True once the thing it named is gone.
    bool Expired() const { return !Empty() && !Alive(); }

    auto operator<=>(const Handle&) const = default;
};

class Tracked;

/// Something that must end when its owner does, such as a task.
class Possession {
public:
    Possession() = default;
    Possession(const Possession&) = delete;
    Possession& operator=(const Possession&) = delete;

    const Tracked* Owner() const { return owner; }
    /// Null leaves it without an owner.
    void SetOwner(const Tracked* newOwner);

protected:
    ~Possession() { SetOwner(nullptr); }

private:
    friend class Tracked;

    virtual void OnOwnerEnded() = 0;

    const Tracked* owner = nullptr;
    Possession* previous = nullptr;
    Possession* next = nullptr;
};

/// The base of whatever a `Ref` can point to and of whatever owns subscriptions, tasks and tweens:
/// objects, components, and plain classes that listen or wait. A copy is a new thing that owns nothing.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Handle GetHandle() const { return handle; }
    /// How the log names it.
    virtual std::string DebugName() const;

    static int LiveCount();

protected:
    /// Expires the handle and ends all that it owns. The destructor does this at the latest; call it first in a
    /// derived destructor when a waiting task has locals whose destructors use the derived class's members.
    void EndLife();

private:
    friend class Possession;

    Handle handle;
    mutable Possession* possessions = nullptr;
};

}  // namespace zarv
