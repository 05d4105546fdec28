/*
 * Passes the game's team calls on to TeamService, logs failures, and then either answers with a
 * fallback or lets the exception through. Service events travel the other way: ListenToService
 * attaches the Forward functions one time, and these invoke TeamManager's own events. Each
 * operation reaches ListenToService before it calls the service, so republishing is running once
 * any of them has been used. Read and Write hold the shared pattern of awaiting and logging, while
 * methods that check the answer or format ids into the log text spell the pattern out themselves.
 */
#include "game/social/teams/team_manager.h"

#include "engine/core/static.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

// Set by the first ListenToService call and not cleared in this code, so the handlers are attached
// a single time.
Static<bool> listening;

void LogError(const std::string& text) {
    PublisherServices::Diagnostics().Error("TeamManager", text);
}

// The forwarders are free functions, so ListenToService can hand over their addresses and no
// object has to stay alive for them.
void ForwardTeamJoined() {
    TeamManager::OnTeamJoined.Invoke();
}
void ForwardPlayerKicked() {
    TeamManager::OnPlayerKicked.Invoke();
}
void ForwardMemberJoined(const std::shared_ptr<const JoinAcceptMessage>& message) {
    TeamManager::OnMemberJoined.Invoke(message);
}
void ForwardMemberLeft(const std::shared_ptr<const MemberLeftMessage>& message) {
    TeamManager::OnMemberLeft.Invoke(message);
}
void ForwardMemberRoleUpdated(const std::shared_ptr<const MemberRoleUpdatedMessage>& message) {
    TeamManager::OnMemberRoleUpdated.Invoke(message);
}

// Keeps the order of the answers and any duplicates; an empty list gives an empty result.
std::vector<std::shared_ptr<Team>> Teams(const std::vector<TeamResponse>& answers) {
    std::vector<std::shared_ptr<Team>> teams;
    for (const TeamResponse& each : answers) teams.push_back(TeamService::FromTeamResponse(each));
    return teams;
}

/// Awaits a read; a failure is logged and answered with `fallback`.
template <class T>
Task<T> Read(Task<T> read, std::string logText, T fallback) {
    // The call that made the task has already returned by now, so this covers failures that come
    // out of awaiting it.
    try {
        co_return co_await read;
    } catch (const std::exception& error) {
        // The prefix is joined straight to the message, so logText must bring its own separator:
        // "Error getting my team ID: " and "timeout" log as "Error getting my team ID: timeout".
        LogError(logText + error.what());
    }
    co_return fallback;
}

/// Awaits a write; a failure is logged and let through.
Task<> Write(Task<> write, std::string logText) {
    try {
        co_await write;
    } catch (const std::exception& error) {
        LogError(logText + error.what());
        // A bare throw passes on the same exception, so a TeamOperationException keeps its code,
        // status and body for the caller.
        throw;
    }
}

}  // namespace

void TeamManager::ListenToService() {
    // Without this check, each further operation would attach the handlers again and one service
    // event would be republished several times.
    if (*listening) return;
    *listening = true;
    TeamService::OnTeamJoined.Add(&ForwardTeamJoined);
    TeamService::OnPlayerKicked.Add(&ForwardPlayerKicked);
    TeamService::OnMemberJoined.Add(&ForwardMemberJoined);
    TeamService::OnMemberLeft.Add(&ForwardMemberLeft);
    TeamService::OnMemberRoleUpdated.Add(&ForwardMemberRoleUpdated);
}

Task<std::vector<std::shared_ptr<Team>>> TeamManager::SuggestedTeams() {
    // Shares Search's logging and empty-list fallback, and relies on an empty term meaning
    // suggestions, as it does in TeamApi::ListTeamsAsync.
    return Search("");
}

// The term is taken by value so that the coroutine keeps its own copy across the await; a
// reference could dangle by then.
Task<std::vector<std::shared_ptr<Team>>> TeamManager::Search(std::string term) {
    ListenToService();
    try {
        co_return Teams(co_await TeamService::GetTeamsAsync(term));
    } catch (const std::exception& error) {
        LogError(fmt::format("Error getting suggested teams: {}", error.what()));
    }
    co_return std::vector<std::shared_ptr<Team>>{};
}

Task<std::shared_ptr<Team>> TeamManager::CreateTeam(std::string name, std::int32_t badge, std::string description,
                                                    TeamType type, std::int32_t requiredLevel, std::int32_t capacity) {
    ListenToService();
    try {
        // The service takes these arguments in another order than this method. Capacity, level and
        // badge are all 32-bit integers, so the compiler would not notice a swap.
        const auto created =
            co_await TeamService::CreateTeamAsync(name, capacity, requiredLevel, type, badge, description);
        // A null answer counts as a failure here. The exception has no Body, so the handler below
        // logs the short form and rethrows it.
        if (!created) throw TeamOperationException("The answer holds no team");
        co_return TeamService::FromTeamResponse(*created);
    } catch (const TeamOperationException& error) {
        // Tests whether a body was stored, not whether it has text: an error with status 409, code
        // 12 and an empty body still logs http=409 code=12.
        if (error.Body) {
            LogError(fmt::format("Error creating team: http={} code={} msg=\"{}\" body=\"{}\"", error.HttpStatus,
                                 error.ErrorCode, error.what(), *error.Body));
        } else {
            LogError(fmt::format("Error creating team: {}", error.what()));
        }
        throw;
    } catch (const std::exception& error) {
        LogError(fmt::format("Error creating team: {}", error.what()));
        throw;
    }
}

Task<std::shared_ptr<Team>> TeamManager::GetTeam(std::string teamId) {
    ListenToService();
    try {
        const auto found = co_await TeamService::GetTeamAsync(teamId);
        // Thrown inside the try, so a null answer ends in the same log line and fallback as a
        // failed request.
        if (!found) throw TeamOperationException("The answer holds no team");
        co_return TeamService::FromTeamResponse(*found);
    } catch (const std::exception& error) {
        LogError(fmt::format("Error getting team: {}", error.what()));
    }
    // The fallback is an object rather than a null pointer, so callers detect failure by the
    // missing id.
    co_return std::make_shared<Team>();
}

Task<std::string> TeamManager::GetMyTeamId() {
    ListenToService();
    return Read(TeamService::GetMyTeamIdAsync(), "Error getting my team ID: ", std::string());
}

Task<std::vector<std::string>> TeamManager::GetMyJoinRequests() {
    ListenToService();
    return Read(TeamService::GetPlayerJoinRequestsAsync(),
                "Error getting my join requests : ", std::vector<std::string>{});
}

Task<bool> TeamManager::IsUserOnline() {
    ListenToService();
    // A false answer and a failed check look the same to the caller; the failed check also leaves
    // a log line here.
    return Read(TeamService::IsServerHealthyAsync(), "Error checking online status: ", false);
}

Task<TeamCoopEventResponse> TeamManager::GetTeamCoopEvent(std::int32_t coopEventId) {
    ListenToService();
    try {
        const auto event = co_await TeamService::GetTeamCoopEventAsync(coopEventId);
        // Unlike in GetTeam, a null answer is no failure here: it gives a default event without a
        // log line.
        co_return event ? *event : TeamCoopEventResponse{};
    } catch (const std::exception& error) {
        LogError(fmt::format("Error getting Coop Event {}: {}", coopEventId, error.what()));
    }
    co_return TeamCoopEventResponse{};
}

Task<> TeamManager::IncrementTeamCoopEvent(std::int32_t coopEventId, std::int32_t score) {
    ListenToService();
    try {
        co_await TeamService::IncrementTeamCoopEventAsync(coopEventId, score);
    } catch (const std::exception& error) {
        LogError(fmt::format("Error incrementing Coop Event {} by {}: {}", coopEventId, score, error.what()));
        // Rethrown so that the caller learns the score was not confirmed.
        throw;
    }
}

Task<> TeamManager::SetTeamCoopEventClaimed(std::int32_t coopEventId, std::int32_t rewardId, std::int32_t scheduleId) {
    ListenToService();
    try {
        co_await TeamService::SetTeamCoopEventClaimedAsync(coopEventId, rewardId, scheduleId);
    } catch (const std::exception& error) {
        LogError(fmt::format("Error setting Coop Event {} reward {} claimed: {}", coopEventId, rewardId, error.what()));
        throw;
    }
}

Task<TeamTopStatResponse> TeamManager::GetTeamTopStat(std::string statMetaId, std::int32_t limit) {
    ListenToService();
    return Read(TeamService::GetTeamTopStatAsync(statMetaId, limit),
                "Error getting team top stat for " + statMetaId + ": ", TeamTopStatResponse{});
}

Task<PlayerTopStatResponse> TeamManager::GetPlayerTopStat(std::string statMetaId, std::int32_t limit) {
    ListenToService();
    return Read(TeamService::GetPlayerTopStatAsync(statMetaId, limit),
                "Error getting player top stat for " + statMetaId + ": ", PlayerTopStatResponse{});
}

Task<TeamCoopEventResponse> TeamManager::CheckTeamCoopEventRewards() {
    ListenToService();
    try {
        const auto event = co_await TeamService::CheckTeamCoopEventRewardsAsync();
        co_return event ? *event : TeamCoopEventResponse{};
    } catch (const std::exception& error) {
        LogError(fmt::format("Error checking rewards Coop Event: {}", error.what()));
    }
    co_return TeamCoopEventResponse{};
}

Task<std::shared_ptr<WarState>> TeamManager::GetWarState(std::string teamWarId) {
    ListenToService();
    // The fallback is a null pointer, so callers must test the result before using it; both
    // ranking reads below do the same.
    return Read(TeamService::GetWarStateAsync(teamWarId),
                "Error getting team war state: ", std::shared_ptr<WarState>());
}

Task<std::shared_ptr<WarRanking>> TeamManager::GetWarRanking(std::string teamWarId, std::optional<std::string> teamId) {
    ListenToService();
    return Read(TeamService::GetWarRankingAsync(teamWarId, teamId),
                "Error getting team war ranking: ", std::shared_ptr<WarRanking>());
}

Task<std::shared_ptr<WarRanking>> TeamManager::GetWarPhaseRanking(std::string teamWarId, std::int32_t phase,
                                                                  std::optional<std::string> teamId) {
    ListenToService();
    return Read(TeamService::GetWarPhaseRankingAsync(teamWarId, phase, teamId),
                "Error getting team war phase ranking: ", std::shared_ptr<WarRanking>());
}

Task<> TeamManager::AddWarScore(std::string teamWarId, std::int64_t score, std::int32_t phase) {
    ListenToService();
    // Goes through Write, not Read, so a failure reaches the caller after it has been logged.
    return Write(TeamService::AddWarScoreAsync(teamWarId, score, phase), "Error adding team war score: ");
}

}  // namespace zarv::inline QuillmorSocial
