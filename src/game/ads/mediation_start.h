#pragma once

#include <string>

#include "engine/async/task.h"
#include "game/ads/ad_wrapper_state.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

class AdRequestPath;
class MediationListener;

/// How the wrapper's outside services start: the analytics SDK as the wrapper wakes, then the mediation with the
/// player's privacy choices, the header bidder, the segments and the player's id, and the word that the ads are up
/// once the attribution's device id has come or its wait has run out.
class MediationStart {
public:
    MediationStart(const RBehaviour& owner, MediationListener& listener, AdWrapperState& state,
                   const AdRequestPath& requests)
        : owner(owner), listener(listener), state(state), requests(requests) {}

    /// Starts the analytics SDK, and hands it the player's ids and choices.
    void StartAnalytics() const;
    /// Once only, unless the publisher's configuration switches the ads off.
    void StartMediation(const std::string& sdkKey);
    /// Whether the mediation was handed the listener, which must be taken back from it.
    bool IsAttached() const { return attached; }
    /// Tells that the mediation is up once the attribution's device id has come, or its wait has run out.
    Task<> InitializedEventRoutine() const;

private:
    void AnalyticsStarted() const;
    /// Gives the mediation the publisher's user id with the attribution id, once the attribution id has come.
    static Task<> UserIdRoutine();

    const RBehaviour& owner;
    MediationListener& listener;
    AdWrapperState& state;
    const AdRequestPath& requests;
    bool hasInitMediationStarted = false;
    bool attached = false;
};

}  // namespace zarv
