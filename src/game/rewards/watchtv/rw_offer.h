#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/app/services/expire_service.h"
#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_rw_offer.h"
#include "game/progression/conditions/condition_handler.h"
#include "game/progression/liveevents/event_dates.h"
#include "game/vocabulary/currency_type.h"

namespace zarv {

/// The watch-TV offer's tuning, read from the remote key `rw_offer_watch_tv`.
struct RWOfferRemote {
    std::string version;
    std::string description;
    /// The shown level, counted from 1, at which the offer opens.
    int requirementLevel = 0;
    /// Seconds that a window lasts.
    double duration = 0;
    /// Seconds of rest after a window.
    double offlineDuration = 0;
    int totalAdCount = 0;
    std::vector<CurrencyType> rewardTypeList;
    std::vector<float> rewardAmountList;

    /// How many rewards can be paid: the count, held to the lists that name them.
    int PayableCount() const;

    void Describe(Fields& fields);
};

/// A timed row of rewards, one for each video watched through the offer.
class IRWOffer {
public:
    /// Reward `claimed + 1` exists. False before the offer opens.
    virtual bool IsThereAnyToClaim() const = 0;
    virtual bool IsClaimed(int index) const = 0;
    virtual void Initialize() = 0;
    /// Takes the next reward; the callers ask `IsThereAnyToClaim` first.
    virtual void Claim() = 0;
    virtual void Expire() = 0;
    virtual void ResetOffer() = 0;

protected:
    virtual ~IRWOffer() = default;
};

class RWOfferRemoteService : public RBehaviour {
public:
    void OnCreate() override { Run(LoadRemote()); }

    /// Reads the record again, and applies its level to the offer's condition.
    Task<bool> LoadRemote();
    /// Empty until the first read.
    const std::optional<RWOfferRemote>& Remote() const { return remote; }

private:
    std::optional<RWOfferRemote> remote;
};

class RWOffer : public RBehaviour, public IRWOffer {
public:
    static inline Event<> OnInitialized;
    static inline Event<> OnAllClaimed;
    /// The index just claimed.
    static inline Event<int> OnClaimed;

    void Describe(Fields& fields) override { fields("conditionHandler", _conditionHandler); }
    void Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService);

    bool IsThereAnyToClaim() const override { return _claimedAdCount < _totalAdCount - 1; }
    bool IsClaimed(int index) const override { return _claimedAdCount >= index; }
    void Initialize() override { Run(Open()); }
    void Claim() override;
    void Expire() override;
    void ResetOffer() override;

    int TotalAdCount() const { return _totalAdCount; }
    int ClaimedAdCount() const { return _claimedAdCount; }

private:
    Task<> Open();

    Ref<ConditionHandler> _conditionHandler;
    int _totalAdCount = 0;
    int _claimedAdCount = -1;
    Ref<RDataRWOffer> _data;
    Ref<RWOfferRemoteService> _remoteService;
    /// Counts the openings, so that one overtaken by a reset gives up.
    int openings = 0;
};

/// The offer's window: it ends after `duration`, rests for `offlineDuration`, and then the offer starts again.
class RWOfferDateService : public RBehaviour {
public:
    static inline Event<> OnExpire;

    void Construct(RDataRWOffer& data, RWOfferRemoteService& remoteService, RWOffer& offer,
                   IExpireService& expireService);

    /// Before the end; negative after it; zero before the first window is built.
    TimeSpan GetRemainingTime() const;
    const std::optional<DateEvent>& Window() const { return window; }

private:
    /// Builds the window from the saved start, or from now while none is saved.
    Task<bool> SetDateEvent();
    Task<> SettleAtStart();
    Task<> OnOfferInitialize();
    void OnAllClaimedHandler();
    void OnExpired();
    void OnRestart();
    /// Only the latest of each is live: an expiry of an earlier registration is ignored.
    void RegisterEnd();
    void RegisterRestart();

    std::optional<DateEvent> window;
    Ref<RWOffer> _offer;
    Ref<RDataRWOffer> _data;
    Ref<RWOfferRemoteService> _remoteService;
    Ref<IExpireService> _expireService;
    std::shared_ptr<ExpireRegisterData> endRegistration;
    std::shared_ptr<ExpireRegisterData> restartRegistration;
};

/// Pays each claimed reward as it is claimed, then shows it in the reward pop-up.
class RWOfferPayment : public RBehaviour {
public:
    void Construct(RWOfferRemoteService& remoteService);

private:
    void OnClaimed(int index);

    Ref<RWOfferRemoteService> _remoteService;
};

}  // namespace zarv
