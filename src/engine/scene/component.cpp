#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/object.h"

namespace zarv {

int ComponentType::NextIndex() {
    static int count = 0;
    return count++;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabledSelf, enabled) != enabled && createWasCalled) Reconcile();
}

void Component::Reconcile() {
    const auto isActive = [this] { return GetObject().ActiveInHierarchy() && !beingDestroyed; };
    if (isActive() && !std::exchange(createWasCalled, true)) Guard([this] { OnCreate(); });

    const bool wanted = enabledSelf && isActive();
    if (std::exchange(receivingCallbacks, wanted) == wanted) return;
    if (wanted) {
        Callbacks::Join(*this);
        Guard([this] { OnEnable(); });
    } else {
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
