#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/field_type.h"
#include "game/social/core/social_base_data.h"

namespace zarv {
class Fields;
}

// The records that the team area exchanges with the social services. Requests carry the envelope first.
namespace zarv::inline QuillmorSocial::inline Model {

/// REQUESTED is a player who asked to join and is not yet accepted.
ZARV_ENUM(TeamMemberRole, REQUESTED, MEMBER, COLEADER, LEADER);
/// An OPEN team takes anyone at once; a CLOSED one accepts each request.
ZARV_ENUM(TeamType, OPEN, CLOSED);
/// How a statistic changes: added to, or set. On the wire only as "incr" and "set".
ZARV_ENUM(StatOp, Incr, Set);

/// Writes a `StatOp` as "set" or "incr"; reads "set" as Set and anything else as Incr.
struct StatOpJsonConverter {
    StatOpJsonConverter() = default;
    StatOpJsonConverter(StatOp op) : value(op) {}  // NOLINT: stands for the operation itself

    StatOp value = StatOp::Incr;

    void ReadJson(const Json& json);
    void WriteJson(Json& json) const;
};

/// One statistic of a player.
struct MemberStat {
    std::string Name;
    std::string StatMetaId;  ///< The statistic's key.
    std::int64_t ScheduleId = 0;
    std::int64_t Value = 0;

    void Describe(Fields& fields);
};

/// A player's public profile, as a team lists it.
struct PlayerInfo {
    std::string PlayerName;
    std::string ProfilePicture;
    std::int32_t Status = 0;
    std::int32_t Badge = 0;
    std::string Country;
    std::int64_t Level = 0;
    bool IsOnline = false;
    std::int64_t LastSeen = 0;

    void Describe(Fields& fields);
};

/// One team objective; `Id` is the statistic's key.
struct Objective {
    std::string Id;
    std::string Name;
    std::string Description;
    std::int64_t Value = 0;
    std::int64_t Goal = 0;
    std::int64_t EndDate = 0;

    void Describe(Fields& fields);
};

struct TeamStat {
    std::shared_ptr<std::vector<Objective>> PreviousObjectives;
    std::shared_ptr<std::vector<Objective>> CurrentObjectives;

    void Describe(Fields& fields);
};

/// One member of a team, or one pending join request (role REQUESTED).
struct TeamMemberResponse {
    std::int32_t Helps = 0;
    std::shared_ptr<Model::PlayerInfo> PlayerInfo;
    std::int32_t Role = 0;
    std::int32_t Score = 0;
    std::int32_t Score2 = 0;
    std::string SocialId;
    std::string TeamId;
    std::int32_t Status = 0;
    std::shared_ptr<std::vector<MemberStat>> Stats;

    void Describe(Fields& fields);
};

/// One team as the server sends it.
struct TeamResponse {
    std::int32_t Badge = 0;
    std::int32_t Capacity = 0;
    std::string Description;
    std::string Name;
    std::int32_t RequiredLevel = 0;
    std::int32_t ServerId = 0;
    std::int32_t Size = 0;
    std::string TeamId;
    std::shared_ptr<std::vector<TeamMemberResponse>> TeamMembers;
    std::int32_t TeamType = 0;
    std::int32_t OnlineCount = 0;
    std::string Country;
    std::shared_ptr<Model::TeamStat> TeamStat;

    void Describe(Fields& fields);
};

struct Player;

struct TeamTopStatEntry {
    std::string Name;
    std::string StatMetaId;
    std::int64_t ScheduleId = 0;
    std::string Dimension;
    std::int64_t Value = 0;
    std::shared_ptr<TeamResponse> Team;

    void Describe(Fields& fields);
};

struct PlayerTopStatEntry {
    std::string Name;
    std::string StatMetaId;
    std::int64_t ScheduleId = 0;
    std::string Dimension;
    std::int64_t Value = 0;
    std::shared_ptr<Model::Player> Player;

    void Describe(Fields& fields);
};

using TeamsListResponse = std::vector<TeamResponse>;
using JoinRequestsResponse = std::vector<TeamMemberResponse>;
using PlayerJoinRequestsResponse = std::vector<TeamMemberResponse>;
using TeamTopStatResponse = std::vector<TeamTopStatEntry>;
using PlayerTopStatResponse = std::vector<PlayerTopStatEntry>;

struct SuggestTeamsRequest : SocialBaseData {
    std::int64_t Level = 0;
    void Describe(Fields& fields);
};

struct SearchTeamsRequest : SocialBaseData {
    std::string SearchTerm;
    void Describe(Fields& fields);
};

struct GetTeamRequest : SocialBaseData {
    std::optional<std::string> TeamId;
    void Describe(Fields& fields);
};

struct CreateTeamRequest : SocialBaseData {
    std::int32_t Badge = 0;
    std::int32_t Capacity = 0;
    std::string Name;
    std::int32_t RequiredLevel = 0;
    std::int32_t TeamType = 0;
    std::string Description;
    void Describe(Fields& fields);
};

struct UpdateTeamRequest : SocialBaseData {
    std::int32_t Badge = 0;
    std::int32_t Capacity = 0;
    std::string Description;
    std::string Name;
    std::int32_t RequiredLevel = 0;
    std::int32_t TeamType = 0;
    void Describe(Fields& fields);
};

struct JoinTeamRequest : SocialBaseData {
    std::string TeamId;
    void Describe(Fields& fields);
};

struct LeaveTeamRequest : SocialBaseData {};
struct JoinRequestsRequest : SocialBaseData {};
struct PlayerJoinRequestsRequest : SocialBaseData {};

/// Names the member, or the requesting player, acted on.
struct TargetedRequest : SocialBaseData {
    std::string TargetSocialId;
    void Describe(Fields& fields);
};
struct PromoteMemberRequest : TargetedRequest {};
struct DemoteMemberRequest : TargetedRequest {};
struct KickMemberRequest : TargetedRequest {};
struct AcceptJoinRequest : TargetedRequest {};
struct RejectJoinRequest : TargetedRequest {};

struct IncrementStatRequest : SocialBaseData {
    std::int32_t IncrementValue = 0;
    std::string StatId;
    void Describe(Fields& fields);
};

struct UpdateStatRequest : SocialBaseData {
    std::string StatMetaId;
    StatOpJsonConverter Op;
    std::int64_t Val = 0;
    void Describe(Fields& fields);
};

struct TopStatRequest : SocialBaseData {
    std::string StatMetaId;
    std::int32_t Limit = 0;
    void Describe(Fields& fields);
};

struct TeamCoopEventRequest : SocialBaseData {
    std::int32_t CoopEventId = 0;
    void Describe(Fields& fields);
};

struct TeamCoopEventIncrementRequest : SocialBaseData {
    std::int32_t CoopEventId = 0;
    std::int64_t Score = 0;
    void Describe(Fields& fields);
};

struct TeamCoopEventSetClaimedRequest : SocialBaseData {
    std::int32_t CoopEventId = 0;
    std::int32_t RewardId = 0;
    std::int32_t ScheduleId = 0;
    void Describe(Fields& fields);
};

struct TeamCoopEventCheckRewardsRequest : SocialBaseData {};

struct TeamCoopEventMember {
    std::string SocialId;
    std::int32_t Score = 0;
    std::shared_ptr<Model::PlayerInfo> PlayerInfo;
    void Describe(Fields& fields);
};

struct TeamCoopEventReward {
    std::int32_t RewardId = 0;
    std::int64_t Goal = 0;
    bool Claimed = false;
    void Describe(Fields& fields);
};

struct TeamCoopEventResponse {
    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    std::int64_t TotalScore = 0;
    std::int64_t EndDate = 0;
    std::shared_ptr<std::vector<TeamCoopEventMember>> Members;
    std::shared_ptr<std::vector<TeamCoopEventReward>> Rewards;
    std::int32_t ScheduleId = 0;
    void Describe(Fields& fields);
};

struct TeamWarRequest : SocialBaseData {
    std::string TeamWarId;
    void Describe(Fields& fields);
};

struct TeamWarRankingRequest : TeamWarRequest {
    /// Left out of the body when absent: the server then ranks without a team.
    std::optional<std::string> TeamId;
    void Describe(Fields& fields);
};

struct TeamWarPhaseRankingRequest : TeamWarRankingRequest {
    std::int32_t Phase = 0;
    void Describe(Fields& fields);
};

struct TeamWarAddScoreRequest : TeamWarRequest {
    std::int64_t Score = 0;
    std::int32_t Phase = 0;
    void Describe(Fields& fields);
};

struct WarTeamPhase {
    std::string TeamId;
    std::int64_t PhaseScore = 0;
    std::string MvpSocialId;
    void Describe(Fields& fields);
};

struct WarPhase {
    std::int32_t Phase = 0;
    std::string PhaseEndsAt;
    std::shared_ptr<WarTeamPhase> Mine;
    std::shared_ptr<WarTeamPhase> Enemy;
    void Describe(Fields& fields);
};

struct WarState {
    std::string EndDate;
    std::string Phase1StartDate;
    std::string MyTeamId;
    std::string EnemyTeamId;
    std::shared_ptr<std::vector<WarPhase>> Phases;
    std::string Outcome;
    void Describe(Fields& fields);

    /// The moment in UTC; a text without zone counts as UTC. The zero date for a text that is no date.
    static DateTime ParseUtc(std::string_view text);
    DateTime EndDateUtc() const { return ParseUtc(EndDate); }
    DateTime StartDateUtc() const { return ParseUtc(Phase1StartDate); }
    bool IsFinished() const { return !Outcome.empty() && Outcome != "unfinished"; }
};

struct TeamWarStateResponse {
    std::shared_ptr<WarState> State;
    void Describe(Fields& fields);
};

struct WarRankingEntry {
    std::string SocialId;
    std::int64_t Score = 0;
    void Describe(Fields& fields);
};

struct WarRanking {
    std::shared_ptr<std::vector<WarRankingEntry>> Board;
    void Describe(Fields& fields);
};

struct TeamWarRankingResponse {
    std::shared_ptr<WarRanking> Ranking;
    void Describe(Fields& fields);
};

}  // namespace zarv::inline QuillmorSocial::inline Model
