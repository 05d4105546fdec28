/*
 * Lets a source, its copies and its tokens share one state, which holds a cancelled flag and a
 * list of callbacks. Cancelling sets the flag and then runs the callbacks inside the call, logging
 * what they throw so that the rest still run. Linked sources register such a callback with each
 * parent.
 */
#include "engine/async/cancellation.h"

#include "engine/async/wait.h"
#include "engine/core/log.h"

namespace zarv {

struct CancellationToken::State : Flag {
    struct Callback {
        int id;
        Action run;
    };

    void Cancel() {
        // Set first, so that a callback registered while these run is called at once and not added
        // to the list.
        cancelled = true;
        // One at a time, so that a callback may dispose of those still to come.
        while (!callbacks.empty()) {
            const Action run = std::move(callbacks.back().run);
            callbacks.pop_back();
            try {
                run();
            } catch (...) {
                Log::CurrentException("a cancellation callback");
            }
        }
    }

    std::vector<Callback> callbacks;
    std::vector<CancellationRegistration> linksToParents;
    int lastId = 0;
};

namespace {

Task<> CancelLater(CancellationSource source, float seconds, Clock clock) {
    const double end = Time::Now(clock) + seconds;
    // Also ends on an earlier cancel, so that this copy of the source doesn't hold the state until
    // the time is up.
    co_await Until([&] { return source.IsCancelled() || Time::Now(clock) >= end; });
    source.Cancel();
}

}  // namespace

CancellationToken::State& CancellationToken::GetState() const {
    return static_cast<State&>(*state);
}

CancellationRegistration CancellationToken::Register(Action callback) const {
    CancellationRegistration registration;
    if (IsCancelled()) {
        callback();
    } else if (state) {
        registration.token = *this;
        registration.id = ++GetState().lastId;
        GetState().callbacks.push_back({registration.id, std::move(callback)});
    }
    return registration;
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        token = std::exchange(other.token, {});
        id = other.id;
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    // Emptied first, so that a second call does nothing; the local copy keeps the state alive
    // during the erasure.
    const CancellationToken registeredOn = std::exchange(token, {});
    if (!registeredOn.state) return;
    std::erase_if(registeredOn.GetState().callbacks, [&](const auto& callback) { return callback.id == id; });
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    for (const CancellationToken& parent : tokens) {
        // Weak, because the child's state holds this registration and, through it, the parent's
        // state: a strong pointer would close a cycle.
        source.token.GetState().linksToParents.push_back(parent.Register([child = std::weak_ptr(source.token.state)] {
            if (const auto state = child.lock()) static_cast<CancellationToken::State&>(*state).Cancel();
        }));
    }
    return source;
}

void CancellationSource::Cancel() {
    // A callback may replace or destroy this source.
    const CancellationToken held = token;
    if (!held.IsCancelled()) held.GetState().Cancel();
}

void CancellationSource::CancelAfter(float seconds, Clock clock) {
    CancelLater(*this, seconds, clock).Forget();
}

// A pending `CancelAfter` keeps the old state, so it can't cancel the new token.
CancellationToken CancellationSource::Renew() {
    Cancel();
    *this = CancellationSource();
    return token;
}

}  // namespace zarv
