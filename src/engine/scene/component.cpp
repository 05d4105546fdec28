/*
 * Moves a component between created, enabled and disabled as its own switch and its object's state
 * change. `Reconcile` compares the wanted state with the recorded one, and each flag is set before
 * its callback runs, so a callback may change the state again and re-enter it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/object.h"

namespace zarv {

// Every object has a transform and most a few components: what they all hold alike is kept to one line of memory.
static_assert(sizeof(Component) <= 64);

int ComponentType::NextIndex() {
    static int count = 0;
    return count++;
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag changes; the `Reconcile` that creates the component reads it
    // then.
    const bool was = enabledSelf;
    enabledSelf = enabled;
    if (was != enabled && createWasCalled) Reconcile();
}

void Component::Reconcile() {
    const auto isActive = [this] { return GetObject().ActiveInHierarchy() && !beingDestroyed; };
    if (isActive() && !createWasCalled) {
        createWasCalled = true;
        Guard([this] { OnCreate(); });
    }

    // Asked afresh, since `OnCreate` may have switched the object or the component off. If it
    // called `SetEnabled(false)`, `wanted` is false here and `OnEnable` does not run.
    const bool wanted = enabledSelf && isActive();
    if (receivingCallbacks == wanted) return;
    receivingCallbacks = wanted;
    if (wanted) {
        Callbacks::Join(*this);
        Guard([this] { OnEnable(); });
    } else {
        // Leaving comes before the callback, so the update lists have let go of the component even
        // if `OnDisable` throws.
        Callbacks::Leave(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::InjectFrom(Resolver& resolver) {
    if (Type().inject) Type().inject(*this, resolver);
}

std::string Component::DebugName() const {
    return fmt::format("{}:{}", GetObject().Path(), Type().name);
}

void Component::LogCurrentException() const {
    Log::CurrentException(DebugName());
}

}  // namespace zarv
