/*
 * Gives the rest of the game a wholly static entry point for teams, so there is no service object
 * to create or pass around. Callers start a request through a method that returns a `Task` and
 * await its result. News that concerns other listeners travels separately, through static events
 * that the `Trigger` methods raise. Two plain, synchronous helpers turn a `TeamResponse` into a
 * `Team` or bring an existing `Team` up to date. The events are the state the class itself
 * declares, and the whole program shares them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/social/chat/chat_records.h"
#include "game/social/teams/team.h"
#include "game/social/teams/team_ops.h"

namespace zarv::inline QuillmorSocial {

/// Every team operation passes through here once: one request, one conversion, one log line and one
/// `TeamOperationException` with a fixed message when it fails. It also carries the team's events.
class TeamService {
public:
    // `static inline` gives the program a single event object however many source files include
    // the header, so a listener added in one file hears a trigger from another.
    static inline Event<> OnTeamJoined;
    static inline Event<> OnPlayerKicked;
    /// The current team chat ends.
    static inline Event<> OnDispose;
    // Listeners receive a shared pointer to a const message: they can keep it after the call
    // returns, but cannot alter it through that pointer for the listeners that follow.
    static inline Event<std::shared_ptr<const JoinAcceptMessage>> OnMemberJoined;
    static inline Event<std::shared_ptr<const MemberLeftMessage>> OnMemberLeft;
    static inline Event<std::shared_ptr<const MemberRoleUpdatedMessage>> OnMemberRoleUpdated;

    static void TriggerTeamJoined() { OnTeamJoined.Invoke(); }
    static void TriggerPlayerKicked() { OnPlayerKicked.Invoke(); }
    static void TriggerDispose() { OnDispose.Invoke(); }
    static void TriggerMemberJoined(std::shared_ptr<const JoinAcceptMessage> message);
    static void TriggerMemberLeft(std::shared_ptr<const MemberLeftMessage> message);
    static void TriggerMemberRoleUpdated(std::shared_ptr<const MemberRoleUpdatedMessage> message);

    static Task<std::shared_ptr<Player>> GetPlayerAsync();
    /// Empty when the player has no team, and when the request fails.
    static Task<std::string> GetMyTeamIdAsync();
    // Text is taken by value in the asynchronous methods because a `Task` can outlive the caller's
    // expression; a reference to a temporary could dangle while the request is pending.
    static Task<std::vector<TeamResponse>> GetTeamsAsync(std::string searchTerm = "");
    static Task<std::shared_ptr<TeamResponse>> GetTeamAsync(std::string teamId);
    static Task<std::shared_ptr<TeamResponse>> CreateTeamAsync(std::string name, std::int32_t capacity,
                                                               std::int32_t requiredLevel, TeamType teamType,
                                                               std::int32_t badge, std::string description);
    /// Joining an OPEN team raises `OnTeamJoined`; a CLOSED one waits for the leader's answer.
    static Task<std::shared_ptr<TeamResponse>> JoinTeamAsync(std::string teamId);
    static Task<> LeaveTeamAsync();
    // The order differs from `CreateTeamAsync`: here the description comes before the badge, and
    // the team type is a plain integer. Capacity, level and type are three integers in a row, so
    // the compiler does not notice if two are swapped.
    static Task<std::shared_ptr<TeamResponse>> UpdateTeamAsync(std::string name, std::int32_t capacity,
                                                               std::int32_t requiredLevel, std::int32_t teamType,
                                                               std::string description, std::int32_t badge);
    static Task<> PromoteMemberAsync(std::string targetSocialId);
    static Task<> DemoteMemberAsync(std::string targetSocialId);
    static Task<> KickMemberAsync(std::string targetSocialId);
    static Task<std::vector<std::shared_ptr<TeamMember>>> GetJoinRequestsAsync();
    /// The teams the player has asked to join.
    static Task<std::vector<std::string>> GetPlayerJoinRequestsAsync();
    static Task<> AcceptJoinRequestAsync(std::string targetSocialId);
    static Task<> RejectJoinRequestAsync(std::string targetSocialId);
    // The amount comes first and the id second, the reverse of `UpdateTeamStatAsync` and
    // `UpdatePlayerStatAsync`, which also take a 64-bit value.
    static Task<> IncrementStatAsync(std::int32_t incrementValue, std::string statId);
    static Task<> UpdateTeamStatAsync(std::string statMetaId, StatOp op, std::int64_t val);
    static Task<> UpdatePlayerStatAsync(std::string statMetaId, StatOp op, std::int64_t val);
    static Task<TeamTopStatResponse> GetTeamTopStatAsync(std::string statMetaId, std::int32_t limit);
    static Task<PlayerTopStatResponse> GetPlayerTopStatAsync(std::string statMetaId, std::int32_t limit);
    static Task<bool> IsServerHealthyAsync();
    static Task<std::shared_ptr<TeamCoopEventResponse>> GetTeamCoopEventAsync(std::int32_t coopEventId);
    static Task<> IncrementTeamCoopEventAsync(std::int32_t coopEventId, std::int32_t score);
    static Task<> SetTeamCoopEventClaimedAsync(std::int32_t coopEventId, std::int32_t rewardId,
                                               std::int32_t scheduleId);
    static Task<std::shared_ptr<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync();
    static Task<std::shared_ptr<WarState>> GetWarStateAsync(std::string teamWarId);
    // The default for `teamId` is an empty optional, which is a different value from an optional
    // that holds an empty string.
    static Task<std::shared_ptr<WarRanking>> GetWarRankingAsync(std::string teamWarId,
                                                                std::optional<std::string> teamId = {});
    static Task<std::shared_ptr<WarRanking>> GetWarPhaseRankingAsync(std::string teamWarId, std::int32_t phase,
                                                                     std::optional<std::string> teamId = {});
    // The score comes before the phase: `AddWarScoreAsync(id, 500, 2)` passes score 500 for phase
    // 2. Both are integers, so swapped arguments can still compile.
    static Task<> AddWarScoreAsync(std::string teamWarId, std::int64_t score, std::int32_t phase);

    // Use `UpdateFromResponse` instead when other code already holds the `Team`, so that it sees
    // the new values in the same object.
    static std::shared_ptr<Team> FromTeamResponse(const TeamResponse& response);
    /// Refreshes the team in place; its id, online count, country and objectives stay.
    static void UpdateFromResponse(const TeamResponse& response, Team& team);
};

}  // namespace zarv::inline QuillmorSocial
