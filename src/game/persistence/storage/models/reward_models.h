/*
 * Holds the saved state of everything that hands out rewards: mail box, milestones, rewarded-video
 * passes, the watch-TV offer and the daily login calendar. The structs are plain data described
 * through Fields; only the daily calendar adds logic, which decides from its own stored values
 * whether a claim is due.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/fields.h"
#include "game/vocabulary/mail_box.h"
#include "game/vocabulary/milestone.h"
#include "game/vocabulary/shared_list.h"
#include "game/vocabulary/stat_event_data.h"

namespace zarv::inline GAME::inline DAL {

struct MailBoxDataModel {
    // The type is written as zarv::MailBox because the member has the same name.
    std::shared_ptr<zarv::MailBox> MailBox = std::make_shared<zarv::MailBox>();

    void Describe(Fields& fields) { fields("MailBox", MailBox); }
};

struct Milestone {
    zarv::MilestoneType MilestoneType{};
    int CurrentIndex = 0;

    void Describe(Fields& fields) { fields("type", MilestoneType)("indx", CurrentIndex); }
};

struct RewardDataModel {
    SharedList<Milestone> Milestones = NewList<Milestone>();
    // Starts null, unlike Milestones, so test it before use.
    std::shared_ptr<StatEventDataList> StatEvents{};

    void Describe(Fields& fields) { fields("Milestones", Milestones)("StatEvents", StatEvents); }
};

/// The rewarded-video pass.
struct RWGeneralRData {
    int SeenRWCount = 0;
    std::vector<int> CollectedOrders{};

    void Describe(Fields& fields) { fields("RWCount", SeenRWCount)("COrder", CollectedOrders); }
};

/// The weekly rewarded-video pass.
struct RWWeeklyRData {
    int RewardPlayerLevel = 0;
    int SeenRWCount = 0;
    std::vector<int> CollectedOrders{};
    std::int64_t StartDate = 0;  ///< File time.

    void Describe(Fields& fields) {
        // StartDate is saved as "EDate"; existing saves depend on that name.
        fields("PLevel", RewardPlayerLevel)("RWCount", SeenRWCount)("COrder", CollectedOrders)("EDate", StartDate);
    }
};

/// The watch-TV offer.
struct RWOfferDataModel {
    bool isActive = false;
    bool isExpired = false;
    // Starts at -1, so "nothing claimed" differs from a claim of index 0.
    int claimedIndex = -1;
    std::int64_t startDate = 0;  ///< File time, 0 when not set.

    void Describe(Fields& fields) {
        fields("isActive", isActive)("isExpired", isExpired)("claimedIndex", claimedIndex)("startDate", startDate);
    }
};

/// The daily login calendar.
struct DailyRewardDataModel {
    int LastClaimedIndex = 0;
    int WeekIndex = 0;
    int FakeWeekIndex = 0;
    std::int64_t LastClaimedTime = 0;  ///< File time.

    // A full 24 hours must pass; a new calendar day is not enough. After a claim at 20:00, 19:59
    // the next day gives false and 20:00 gives true. The initial 0 is a date in 1601, so a fresh
    // model can claim at once, while a last claim in the future gives a negative difference and
    // therefore false.
    bool CanClaimReward() const {
        return DateTime::Now() - DateTime::FromFileTime(LastClaimedTime) >= TimeSpan::FromDays(1);
    }
    // Adds one without wrapping or changing the model: a fresh calendar gives 1. Any upper limit
    // is up to the caller.
    int GetNextClaimedIndex() const { return LastClaimedIndex + 1; }

    void Describe(Fields& fields) {
        fields("LastClaimedIndex", LastClaimedIndex)("WeekIndex", WeekIndex)("FakeWeekIndex", FakeWeekIndex);
        fields("LastClaimedTime", LastClaimedTime);
    }
};

}  // namespace zarv::inline GAME::inline DAL
