#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/social/teams/team_service.h"

namespace zarv::inline QuillmorSocial {

/// The team area for the rest of the game. Reads never fail: they log and answer an empty or default value. Team
/// creation and the writes of co-op events and wars log and let the failure through.
class TeamManager {
public:
    static inline Event<> OnTeamJoined;
    static inline Event<> OnPlayerKicked;
    static inline Event<std::shared_ptr<const JoinAcceptMessage>> OnMemberJoined;
    static inline Event<std::shared_ptr<const MemberLeftMessage>> OnMemberLeft;
    static inline Event<std::shared_ptr<const MemberRoleUpdatedMessage>> OnMemberRoleUpdated;

    /// Starts republishing the team service's events; every operation does so too.
    static void ListenToService();

    static Task<std::vector<std::shared_ptr<Team>>> SuggestedTeams();
    static Task<std::vector<std::shared_ptr<Team>>> Search(std::string term);
    static Task<std::shared_ptr<Team>> CreateTeam(std::string name, std::int32_t badge, std::string description,
                                                  TeamType type, std::int32_t requiredLevel, std::int32_t capacity = 0);
    /// A team without an id when the fetch fails.
    static Task<std::shared_ptr<Team>> GetTeam(std::string teamId);
    static Task<std::string> GetMyTeamId();
    static Task<std::vector<std::string>> GetMyJoinRequests();
    /// Whether the team server answers, not whether the player is online.
    static Task<bool> IsUserOnline();
    static Task<TeamCoopEventResponse> GetTeamCoopEvent(std::int32_t coopEventId);
    static Task<> IncrementTeamCoopEvent(std::int32_t coopEventId, std::int32_t score);
    static Task<> SetTeamCoopEventClaimed(std::int32_t coopEventId, std::int32_t rewardId, std::int32_t scheduleId);
    static Task<TeamTopStatResponse> GetTeamTopStat(std::string statMetaId, std::int32_t limit = 100);
    static Task<PlayerTopStatResponse> GetPlayerTopStat(std::string statMetaId, std::int32_t limit = 100);
    static Task<TeamCoopEventResponse> CheckTeamCoopEventRewards();
    static Task<std::shared_ptr<WarState>> GetWarState(std::string teamWarId);
    static Task<std::shared_ptr<WarRanking>> GetWarRanking(std::string teamWarId,
                                                           std::optional<std::string> teamId = {});
    static Task<std::shared_ptr<WarRanking>> GetWarPhaseRanking(std::string teamWarId, std::int32_t phase,
                                                                std::optional<std::string> teamId = {});
    static Task<> AddWarScore(std::string teamWarId, std::int64_t score, std::int32_t phase);
};

}  // namespace zarv::inline QuillmorSocial
