#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/sprite.h"
#include "game/app/services/expire_service.h"
#include "game/progression/conditions/condition_handler.h"
#include "game/progression/liveevents/event_dates.h"
#include "game/rewards/pass/rw_pass_records.h"

namespace zarv {

/// Hands on each video watched to its end, whatever paid for it.
class RWService : public RBehaviour {
public:
    static inline Event<> OnRWWatched;

    void OnCreate() override;
    void OnDestroy() override;

private:
    static void Invoke_RWWatched() { OnRWWatched.Invoke(); }
};

/// A pass track that opens once its record is read and its conditions hold, and then counts videos.
class IRWTrackService {
public:
    Event<> OnInitialized;
    /// The new count.
    Event<int> OnRWCountChanged;

    virtual bool Initialized() const = 0;

protected:
    virtual ~IRWTrackService() = default;
};

class IRWGeneralService : public IRWTrackService {};

class IRWWeeklyService : public IRWTrackService {
public:
    /// A new week: the count and the collected rewards go, and the track opens again on the level of now.
    virtual void ResetProgress() = 0;
};

/// The rewards of a track: which are locked, claimable or collected, and the claims.
class IRWRewardService {
public:
    Event<> OnRewardListUpdate;
    Event<RWRewardData> OnRewardClaimed;
    Event<std::vector<RWRewardData>> OnAllRewardClaimed;

    virtual int GetRewardsCount() const = 0;
    virtual int GetPerStep() const = 0;
    /// Not collected, enough videos seen, and there.
    virtual bool CanClaim(int order) const = 0;
    virtual const std::vector<RWRewardData>& GetRewards() const = 0;
    virtual std::optional<RWRewardData> GetReward(int order) const = 0;
    /// The one after the highest collected.
    virtual std::optional<RWRewardData> GetNextReward() const = 0;
    virtual std::vector<RWRewardData> ClaimAll() = 0;
    virtual std::optional<RWRewardData> Claim(int order) = 0;
    virtual bool IsClaimed(int order) const = 0;
    /// Only the next reward in order is looked at.
    virtual bool IsThereAnyToClaim() const = 0;
    virtual int GetRequireRWCount(int order) const = 0;
    virtual int GetSeenRWCount() const = 0;

protected:
    virtual ~IRWRewardService() = default;
};

class IRWGeneralRewardService : public IRWRewardService {};
class IRWWeeklyRewardService : public IRWRewardService {};

/// The common work of both tracks: opening, and counting.
template <class Interface, class RemoteService, class Record>
class RWTrackServiceOf : public RBehaviour, public Interface {
public:
    void Describe(Fields& fields) override { fields("conditionHandler", _conditionHandler); }
    void Construct(RemoteService& remoteService, std::shared_ptr<Record> record);
    void OnEnable() override;
    void OnDisable() override;

    bool Initialized() const override { return initialized; }
    Record& Data() const { return *_data; }
    RemoteService& Remote() const { return *_remoteService; }

protected:
    Task<> Initialize();

private:
    void OnRWWatch();

    Ref<ConditionHandler> _conditionHandler;
    std::shared_ptr<Record> _data;
    Ref<RemoteService> _remoteService;
    bool initialized = false;
};

class RWGeneralService : public RWTrackServiceOf<IRWGeneralService, RWGeneralRemoteService, DAL::RWGeneralRData> {
public:
    void Construct(RWGeneralRemoteService& remoteService);
};

class RWWeeklyService : public RWTrackServiceOf<IRWWeeklyService, RWWeeklyRemoteService, DAL::RWWeeklyRData> {
public:
    void Construct(RWWeeklyRemoteService& remoteService);
    void ResetProgress() override;
};

/// The rewards of a track over its saved record, and its claims.
template <class Interface, class Track>
class RWRewardServiceOf : public RBehaviour, public Interface {
public:
    int GetRewardsCount() const override { return static_cast<int>(rewards.size()); }
    int GetPerStep() const override { return perStep; }
    bool CanClaim(int order) const override;
    const std::vector<RWRewardData>& GetRewards() const override { return rewards; }
    std::optional<RWRewardData> GetReward(int order) const override;
    std::optional<RWRewardData> GetNextReward() const override;
    std::vector<RWRewardData> ClaimAll() override;
    std::optional<RWRewardData> Claim(int order) override;
    bool IsClaimed(int order) const override;
    bool IsThereAnyToClaim() const override;
    int GetRequireRWCount(int order) const override { return perStep * (order + 1); }
    int GetSeenRWCount() const override { return track ? track->Data().SeenRWCount : 0; }
    int GetRewardOrder(const RWRewardData& reward) const;

protected:
    void Attach(Track& service);
    virtual void TakeTable() = 0;
    int NextOrder() const;

    Ref<Track> track;
    int perStep = 5;
    std::vector<RWRewardData> rewards;
};

class RWGeneralRewardService : public RWRewardServiceOf<IRWGeneralRewardService, RWGeneralService> {
public:
    void Construct(RWGeneralService& service) { Attach(service); }

protected:
    void TakeTable() override;
};

class RWWeeklyRewardService : public RWRewardServiceOf<IRWWeeklyRewardService, RWWeeklyService> {
public:
    void Construct(RWWeeklyService& service) { Attach(service); }

protected:
    void TakeTable() override;
};

/// The weekly track's calendar: seven days from the moment a week begins.
class IRWWeeklyLifeTimeService {
public:
    virtual const DateEvent& Time() const = 0;

protected:
    virtual ~IRWWeeklyLifeTimeService() = default;
};

class RWWeeklyLifeTimeService : public RBehaviour, public IRWWeeklyLifeTimeService {
public:
    void Construct(RWWeeklyService& weeklyService, IExpireService& expireService);

    const DateEvent& Time() const override { return *time; }

private:
    void Initialize();
    void BeginNewWeek();
    void RegisterEnd();

    Ref<RWWeeklyService> _weeklyService;
    Ref<IExpireService> _expireService;
    std::optional<DateEvent> time;
    std::shared_ptr<ExpireRegisterData> endRegistration;
};

/// Pays both tracks' claims as they are made and saves them, then shows them in the reward pop-up.
class RWRewardPayService : public RBehaviour {
public:
    void Construct(RWGeneralRewardService& general, RWWeeklyRewardService& weekly);

private:
    static void Pay(const std::vector<RWRewardData>& claimed);
};

class IRWRewardMetaDataService {
public:
    virtual std::string GetRewardValueString(const RWRewardData& reward) const = 0;
    virtual Sprite GetRewardIcon(const RWRewardData& reward) const = 0;

protected:
    virtual ~IRWRewardMetaDataService() = default;
};

class RWRewardMetaDataService : public RBehaviour, public IRWRewardMetaDataService {
public:
    std::string GetRewardValueString(const RWRewardData& reward) const override;
    Sprite GetRewardIcon(const RWRewardData& reward) const override;
};

class ContainerBuilder;

/// Registers the pass's services, the reward services before the screens that build their lists from them.
void RegisterPassServices(ContainerBuilder& builder);

}  // namespace zarv
