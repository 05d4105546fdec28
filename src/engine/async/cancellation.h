#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/event.h"
#include "engine/core/time.h"

namespace zarv {

class CancellationRegistration;

/// Tells whether its source has cancelled. The empty token, `{}`, never cancels.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return state && state->cancelled; }
    bool CanBeCancelled() const { return state != nullptr; }
    /// Asks the processor for what `IsCancelled` reads, for one who will ask it soon. Only a hint.
    void FetchAhead() const { __builtin_prefetch(state.get()); }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled{};
    }

    /// `callback` runs inside `Cancel`, newest first; or right now when the token is already cancelled.
    [[nodiscard]] CancellationRegistration Register(Action callback) const;

    bool operator==(const CancellationToken&) const = default;

private:
    friend class CancellationSource;
    friend class CancellationRegistration;
    struct State;
    struct Flag {
        bool cancelled = false;
    };

    State& GetState() const;

    std::shared_ptr<Flag> state;
};

/// Keeps a cancellation callback registered until it is disposed, replaced or destroyed.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept { *this = std::move(other); }
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Dispose(); }

    void Dispose();

private:
    friend class CancellationToken;

    CancellationToken token;
    int id = 0;
};

/// Cancels the waits that were given its token. Copies share the state; destroying a source cancels nothing.
class CancellationSource {
public:
    CancellationSource();
    /// A source that also cancels when any of the tokens does.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    CancellationToken Token() const { return token; }
    bool IsCancelled() const { return token.IsCancelled(); }

    void Cancel();
    void CancelAfter(float seconds, Clock clock);
    /// Cancels what is running, starts afresh and returns the new token.
    CancellationToken Renew();

private:
    CancellationToken token;
};

}  // namespace zarv
