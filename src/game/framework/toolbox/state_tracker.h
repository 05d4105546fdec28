#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/event.h"

namespace zarv::inline Calvane::inline Core {

/// Stands for one request to a state tracker.
template <class T>
class IStateToken {
public:
    virtual ~IStateToken() = default;

    virtual const T& State() const = 0;
};

/// Tracks overlapping requests for one state, such as the reasons for a pause: it is active while any of them is.
template <class T>
class StateTracker {
public:
    using Token = std::shared_ptr<IStateToken<T>>;

    bool IsActive() const { return !activeTokens.empty(); }
    /// In the order in which they started.
    const std::vector<Token>& ActiveTokens() const { return activeTokens; }

    Token StartState(T stateData) {
        const Token token = std::make_shared<StateToken>(std::move(stateData));
        if (!IsActive()) OnStateActive.Invoke();
        activeTokens.push_back(token);
        return token;
    }

    void StopState(Token token) {
        if (!token) throw ArgumentNullError("token");
        if (!dynamic_cast<StateToken*>(token.get())) {
            throw InvalidOperationError("The given token is not from this state tracker");
        }
        if (std::erase(activeTokens, token) == 0) throw InvalidOperationError("The given token is not active");
        if (!IsActive()) OnStateInactive.Invoke();
    }

    /// Just before the first request counts.
    Event<> OnStateActive;
    /// After the last request has stopped.
    Event<> OnStateInactive;

private:
    struct StateToken final : IStateToken<T> {
        explicit StateToken(T state) : state(std::move(state)) {}
        const T& State() const override { return state; }

        T state;
    };

    std::vector<Token> activeTokens;
};

}  // namespace zarv::inline Calvane::inline Core
