/*
 * Carries out the team operations by sending each one through TeamApi and turning the answer into
 * what the callers use. Nearly all go through Serve, which awaits the request, converts the answer
 * and turns failures into a logged TeamOperationException. Two queries, for the own team ID and
 * for the server's health, log the failure and return a plain fallback value instead. Joining and
 * leaving also raise events once the answer is in, and the Trigger methods raise events for
 * messages handed to them. At the end, server records are turned into Team objects or written over
 * existing ones.
 */
#include "game/social/teams/team_service.h"

#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

void LogError(const std::string& text) {
    PublisherServices::Diagnostics().Error("TeamService", text);
}

/// The writes that let the network's own failure through, with its codes.
enum class Failure { Wrapped, PassedThrough };

// Picks the signature of the converter. The void case needs its own specialization because a
// function type may not take a parameter whose template type turns out to be void.
template <class Answer, class Result>
struct ConvertOf {
    using Type = std::function<Result(Answer)>;
};
template <class Result>
struct ConvertOf<void, Result> {
    using Type = std::function<Result()>;
};

/// Awaits one request and converts its answer. A failure is logged as `logText` and the failure's message, and
/// becomes a `TeamOperationException` with `message`, unless it is passed through.
template <class Answer, class Result>
Task<Result> Serve(std::function<Task<Answer>()> start, typename ConvertOf<Answer, Result>::Type convert,
                   std::string logText, std::string message, Failure failure = Failure::Wrapped) {
    // The arguments are taken by value, so they live in the coroutine's frame across the wait.
    // Both the start of the request and the conversion lie inside the try, so an exception from a
    // converter is logged and wrapped just like one from the network.
    try {
        if constexpr (std::is_void_v<Answer>) {
            co_await start();
            // With neither answer nor result, the converter is not called at all, so a side effect
            // placed in it would not run.
            if constexpr (!std::is_void_v<Result>) co_return convert();
        } else {
            Answer answer = co_await start();
            if constexpr (std::is_void_v<Result>) {
                // Here the converter runs only for its effect, as when LeaveTeamAsync raises its
                // event.
                convert(std::move(answer));
            } else {
                co_return convert(std::move(answer));
            }
        }
    } catch (const std::exception& error) {
        // Passing through covers only a TeamOperationException, which is rethrown unchanged and
        // without a log entry here. Any other exception, such as a parse error, is still wrapped
        // even for these writes.
        if (failure == Failure::PassedThrough && dynamic_cast<const TeamOperationException*>(&error)) throw;
        LogError(logText + error.what());
        // std::current_exception must be taken inside the handler; it hands the original failure
        // to the new exception. A wrapped TeamOperationException therefore keeps its own details
        // only in that inner one.
        throw TeamOperationException(message, std::current_exception());
    }
}

// Hands the answer on untouched, so a null pointer from the API reaches the caller as null and
// does not count as a failure.
template <class T>
std::function<T(T)> AsIs() {
    return [](T answer) { return answer; };
}

// Only fills the converter's place for requests without an answer; Serve<void, void> does not call
// it.
std::function<void()> Nothing() {
    return [] {};
}

// For requests whose answer is a team record that the caller does not get. No Team object is
// updated from it.
template <class T>
std::function<void(T)> Drop() {
    return [](T) {};
}

// Called inside the start functions, so the instance is looked up when Serve runs, and an
// exception from the lookup is handled there as well.
TeamApi& Api() {
    return TeamApi::Instance();
}

}  // namespace

// A null message is dropped, so listeners of this event and of the two below can rely on a message
// being present.
void TeamService::TriggerMemberJoined(std::shared_ptr<const JoinAcceptMessage> message) {
    if (message) OnMemberJoined.Invoke(message);
}

void TeamService::TriggerMemberLeft(std::shared_ptr<const MemberLeftMessage> message) {
    if (message) OnMemberLeft.Invoke(message);
}

void TeamService::TriggerMemberRoleUpdated(std::shared_ptr<const MemberRoleUpdatedMessage> message) {
    if (message) OnMemberRoleUpdated.Invoke(message);
}

Task<std::shared_ptr<Player>> TeamService::GetPlayerAsync() {
    return Serve<std::shared_ptr<Player>, std::shared_ptr<Player>>(
        [] { return Api().GetPlayerAsync(); }, AsIs<std::shared_ptr<Player>>(),
        "Error getting my team: ", "Failed to retrieve team information");
}

// Does not use Serve, because a failure must give an empty text and not an exception. The caller
// cannot tell "no player", "no team" and "request failed" apart by the result; only the last one
// is logged.
Task<std::string> TeamService::GetMyTeamIdAsync() {
    try {
        const std::shared_ptr<Player> player = co_await Api().GetPlayerAsync();
        co_return player && player->team ? player->team->TeamId : std::string();
    } catch (const std::exception& error) {
        LogError(fmt::format("Error getting my team ID: {}", error.what()));
    }
    // Reached only after a logged failure.
    co_return std::string();
}

Task<std::vector<TeamResponse>> TeamService::GetTeamsAsync(std::string searchTerm) {
    return Serve<std::shared_ptr<TeamsListResponse>, std::vector<TeamResponse>>(
        [searchTerm] { return Api().ListTeamsAsync(searchTerm); },
        [](std::shared_ptr<TeamsListResponse> list) { return list ? *list : std::vector<TeamResponse>{}; },
        "Error getting teams: ", "Failed to retrieve teams list");
}

Task<std::shared_ptr<TeamResponse>> TeamService::GetTeamAsync(std::string teamId) {
    // The ID is copied into the lambda and not moved, because the two texts read it too and the
    // order in which arguments are evaluated is not fixed. For "42" the failure is logged as
    // "Error getting team 42: " plus its message.
    return Serve<std::shared_ptr<TeamResponse>, std::shared_ptr<TeamResponse>>(
        [teamId] { return Api().GetTeamAsync(teamId); }, AsIs<std::shared_ptr<TeamResponse>>(),
        "Error getting team " + teamId + ": ", "Failed to retrieve team " + teamId);
}

Task<std::shared_ptr<TeamResponse>> TeamService::CreateTeamAsync(std::string name, std::int32_t capacity,
                                                                 std::int32_t requiredLevel, TeamType teamType,
                                                                 std::int32_t badge, std::string description) {
    return Serve<std::shared_ptr<TeamResponse>, std::shared_ptr<TeamResponse>>(
        [=] {
            // The API wants the description second, while this method takes it last. The numbers
            // are all plain integers, so a swapped pair would compile without complaint.
            return Api().CreateTeamAsync(name, description, capacity, requiredLevel, static_cast<int>(teamType), badge);
        },
        AsIs<std::shared_ptr<TeamResponse>>(), "Error creating team: ", "Failed to create team",
        Failure::PassedThrough);
}

Task<std::shared_ptr<TeamResponse>> TeamService::JoinTeamAsync(std::string teamId) {
    return Serve<std::shared_ptr<TeamResponse>, std::shared_ptr<TeamResponse>>(
        [teamId] { return Api().JoinTeamAsync(teamId); },
        [](std::shared_ptr<TeamResponse> team) {
            // Serve catches this throw, so the caller sees "Failed to join team" with the ID, and
            // this text appears in the log.
            if (!team) throw std::runtime_error("The answer holds no team");
            // Joining a CLOSED team only files a request, so the event must wait for acceptance
            // and is not raised here.
            if (team->TeamType == static_cast<int>(TeamType::OPEN)) OnTeamJoined.Invoke();
            return team;
        },
        "Error joining team " + teamId + ": ", "Failed to join team " + teamId);
}

// The event is raised after the server has answered, even if the answer is null, and not at all if
// the request fails.
Task<> TeamService::LeaveTeamAsync() {
    return Serve<std::shared_ptr<TeamResponse>, void>([] { return Api().LeaveTeamAsync(); },
                                                      [](std::shared_ptr<TeamResponse>) { OnDispose.Invoke(); },
                                                      "Error leaving team: ", "Failed to leave team");
}

// Here the description comes before the badge, the reverse of CreateTeamAsync, and the type is
// already a number.
Task<std::shared_ptr<TeamResponse>> TeamService::UpdateTeamAsync(std::string name, std::int32_t capacity,
                                                                 std::int32_t requiredLevel, std::int32_t teamType,
                                                                 std::string description, std::int32_t badge) {
    return Serve<std::shared_ptr<TeamResponse>, std::shared_ptr<TeamResponse>>(
        [=] { return Api().UpdateTeamAsync(name, capacity, requiredLevel, teamType, description, badge); },
        AsIs<std::shared_ptr<TeamResponse>>(), "Error updating team: ", "Failed to update team",
        Failure::PassedThrough);
}

// Like demoting and kicking, this uses the default handling: the caller gets the fixed message,
// and the network's failure only as the inner exception.
Task<> TeamService::PromoteMemberAsync(std::string targetSocialId) {
    return Serve<std::shared_ptr<TeamResponse>, void>(
        [targetSocialId] { return Api().PromoteMemberAsync(targetSocialId); }, Drop<std::shared_ptr<TeamResponse>>(),
        "Error promoting member: ", "Failed to promote team member");
}

Task<> TeamService::DemoteMemberAsync(std::string targetSocialId) {
    return Serve<std::shared_ptr<TeamResponse>, void>(
        [targetSocialId] { return Api().DemoteMemberAsync(targetSocialId); }, Drop<std::shared_ptr<TeamResponse>>(),
        "Error demoting member: ", "Failed to demote team member");
}

Task<> TeamService::KickMemberAsync(std::string targetSocialId) {
    return Serve<std::shared_ptr<TeamResponse>, void>(
        [targetSocialId] { return Api().KickMemberAsync(targetSocialId); }, Drop<std::shared_ptr<TeamResponse>>(),
        "Error kicking member: ", "Failed to kick team member");
}

Task<std::vector<std::shared_ptr<TeamMember>>> TeamService::GetJoinRequestsAsync() {
    return Serve<std::shared_ptr<JoinRequestsResponse>, std::vector<std::shared_ptr<TeamMember>>>(
        [] { return Api().GetJoinRequestsAsync(); },
        [](std::shared_ptr<JoinRequestsResponse> requests) {
            // A missing list is an error here, unlike in GetTeamsAsync; an empty list is fine and
            // gives an empty vector.
            if (!requests) throw std::runtime_error("The answer holds no join requests");
            std::vector<std::shared_ptr<TeamMember>> members;
            for (const TeamMemberResponse& each : *requests) members.push_back(TeamMember::FromServerModel(each));
            return members;
        },
        "Error getting join requests: ", "Failed to get team join requests");
}

// The player's own pending requests, reduced to the IDs of the teams asked. Order and repeats stay
// as the server sent them.
Task<std::vector<std::string>> TeamService::GetPlayerJoinRequestsAsync() {
    return Serve<std::shared_ptr<PlayerJoinRequestsResponse>, std::vector<std::string>>(
        [] { return Api().GetPlayerJoinRequestsAsync(); },
        [](std::shared_ptr<PlayerJoinRequestsResponse> requests) {
            if (!requests) throw std::runtime_error("The answer holds no join requests");
            std::vector<std::string> teams;
            for (const TeamMemberResponse& each : *requests) teams.push_back(each.TeamId);
            return teams;
        },
        "Error getting player join requests: ", "Failed to get team join requests");
}

Task<> TeamService::AcceptJoinRequestAsync(std::string targetSocialId) {
    return Serve<void, void>([targetSocialId] { return Api().AcceptJoinRequestAsync(targetSocialId); }, Nothing(),
                             "Error accepting join request: ", "Failed to accept join request");
}

Task<> TeamService::RejectJoinRequestAsync(std::string targetSocialId) {
    return Serve<void, void>([targetSocialId] { return Api().RejectJoinRequestAsync(targetSocialId); }, Nothing(),
                             "Error rejecting join request: ", "Failed to reject join request");
}

// Passed through so that the caller can act on the network's own codes; the same goes for the two
// stat updates below.
Task<> TeamService::IncrementStatAsync(std::int32_t incrementValue, std::string statId) {
    return Serve<void, void>([=] { return Api().IncrementStat(incrementValue, statId); }, Nothing(),
                             "Error incrementing objective: ", "Failed to increment objective", Failure::PassedThrough);
}

Task<> TeamService::UpdateTeamStatAsync(std::string statMetaId, StatOp op, std::int64_t val) {
    return Serve<void, void>([=] { return Api().UpdateTeamStat(statMetaId, op, val); }, Nothing(),
                             "Error updating team stat: ", "Failed to update team stat", Failure::PassedThrough);
}

// Differs from UpdateTeamStatAsync only in the API call: the same key, operation and value go to
// the player's statistic and not the team's.
Task<> TeamService::UpdatePlayerStatAsync(std::string statMetaId, StatOp op, std::int64_t val) {
    return Serve<void, void>([=] { return Api().UpdatePlayerStat(statMetaId, op, val); }, Nothing(),
                             "Error updating player stat: ", "Failed to update player stat", Failure::PassedThrough);
}

Task<TeamTopStatResponse> TeamService::GetTeamTopStatAsync(std::string statMetaId, std::int32_t limit) {
    return Serve<std::shared_ptr<TeamTopStatResponse>, TeamTopStatResponse>(
        [=] { return Api().GetTeamTopStatAsync(statMetaId, limit); },
        [](std::shared_ptr<TeamTopStatResponse> list) { return list ? *list : TeamTopStatResponse{}; },
        "Error getting team top stat for " + statMetaId + ": ", "Failed to retrieve team top stat");
}

Task<PlayerTopStatResponse> TeamService::GetPlayerTopStatAsync(std::string statMetaId, std::int32_t limit) {
    return Serve<std::shared_ptr<PlayerTopStatResponse>, PlayerTopStatResponse>(
        [=] { return Api().GetPlayerTopStatAsync(statMetaId, limit); },
        [](std::shared_ptr<PlayerTopStatResponse> list) { return list ? *list : PlayerTopStatResponse{}; },
        "Error getting player top stat for " + statMetaId + ": ", "Failed to retrieve player top stat");
}

// False means either that the server reported so or that the check itself failed; only the second
// leaves a log entry.
Task<bool> TeamService::IsServerHealthyAsync() {
    try {
        co_return co_await Api().IsServerHealthyAsync();
    } catch (const std::exception& error) {
        LogError(fmt::format("Error checking server health: {}", error.what()));
    }
    co_return false;
}

// For event 7 the log text starts with "Error getting Coop Event7: ". A null answer is passed on
// as null.
Task<std::shared_ptr<TeamCoopEventResponse>> TeamService::GetTeamCoopEventAsync(std::int32_t coopEventId) {
    return Serve<std::shared_ptr<TeamCoopEventResponse>, std::shared_ptr<TeamCoopEventResponse>>(
        [=] { return Api().GetTeamCoopEventAsync(coopEventId); }, AsIs<std::shared_ptr<TeamCoopEventResponse>>(),
        fmt::format("Error getting Coop Event{}: ", coopEventId), "Failed to get team coop_event");
}

Task<> TeamService::IncrementTeamCoopEventAsync(std::int32_t coopEventId, std::int32_t score) {
    return Serve<void, void>([=] { return Api().IncrementTeamCoopEventAsync(coopEventId, score); }, Nothing(),
                             fmt::format("Error incrementing Coop Event{}: ", coopEventId),
                             "Failed to increment team coop_event");
}

// The log names event and reward but not the schedule, so a failure for event 7 and reward 2 reads
// the same for every schedule.
Task<> TeamService::SetTeamCoopEventClaimedAsync(std::int32_t coopEventId, std::int32_t rewardId,
                                                 std::int32_t scheduleId) {
    return Serve<void, void>([=] { return Api().SetTeamCoopEventClaimedAsync(coopEventId, rewardId, scheduleId); },
                             Nothing(), fmt::format("Error claiming Coop Event{} reward {}: ", coopEventId, rewardId),
                             "Failed to claim team Coop Eventreward");
}

Task<std::shared_ptr<TeamCoopEventResponse>> TeamService::CheckTeamCoopEventRewardsAsync() {
    return Serve<std::shared_ptr<TeamCoopEventResponse>, std::shared_ptr<TeamCoopEventResponse>>(
        [] { return Api().CheckTeamCoopEventRewardsAsync(); }, AsIs<std::shared_ptr<TeamCoopEventResponse>>(),
        "Error checking rewards Coop Event: ", "Failed to check team coop_event rewards");
}

// Unwraps the envelope record. Null comes back both when there is no answer and when the answer
// holds no state, so callers must test the result.
Task<std::shared_ptr<WarState>> TeamService::GetWarStateAsync(std::string teamWarId) {
    return Serve<std::shared_ptr<TeamWarStateResponse>, std::shared_ptr<WarState>>(
        [=] { return Api().GetWarStateAsync(teamWarId); },
        [](std::shared_ptr<TeamWarStateResponse> answer) { return answer ? answer->State : nullptr; },
        "Error getting team war state: ", "Failed to get team war state");
}

// An absent team ID is passed on as absent and not as an empty text; the request record drops the
// key only for an absent value.
Task<std::shared_ptr<WarRanking>> TeamService::GetWarRankingAsync(std::string teamWarId,
                                                                  std::optional<std::string> teamId) {
    return Serve<std::shared_ptr<TeamWarRankingResponse>, std::shared_ptr<WarRanking>>(
        [=] { return Api().GetWarRankingAsync(teamWarId, teamId); },
        [](std::shared_ptr<TeamWarRankingResponse> answer) { return answer ? answer->Ranking : nullptr; },
        "Error getting team war ranking: ", "Failed to get team war ranking");
}

// The order here is war, phase, team, and the same null rule applies as for the whole war's
// ranking.
Task<std::shared_ptr<WarRanking>> TeamService::GetWarPhaseRankingAsync(std::string teamWarId, std::int32_t phase,
                                                                       std::optional<std::string> teamId) {
    return Serve<std::shared_ptr<TeamWarRankingResponse>, std::shared_ptr<WarRanking>>(
        [=] { return Api().GetWarPhaseRankingAsync(teamWarId, phase, teamId); },
        [](std::shared_ptr<TeamWarRankingResponse> answer) { return answer ? answer->Ranking : nullptr; },
        "Error getting team war phase ranking: ", "Failed to get team war phase ranking");
}

// Score comes before phase, and both are integers, so a swap would go unnoticed by the compiler.
// Unlike the stat writes, failures are wrapped.
Task<> TeamService::AddWarScoreAsync(std::string teamWarId, std::int64_t score, std::int32_t phase) {
    return Serve<void, void>([=] { return Api().AddWarScoreAsync(teamWarId, score, phase); }, Nothing(),
                             "Error adding team war score: ", "Failed to add team war score");
}

namespace {

// Puts a fresh vector in place before the early return, so the member list is never null
// afterwards, only empty. Whoever still holds the previous vector keeps the old list unchanged.
void FillMembers(const TeamResponse& response, Team& team) {
    team.members = std::make_shared<std::vector<std::shared_ptr<TeamMember>>>();
    if (!response.TeamMembers) return;
    for (const TeamMemberResponse& each : *response.TeamMembers)
        team.members->push_back(TeamMember::FromServerModel(each));
}

// Any number other than CLOSED counts as OPEN, so an unknown value still gives a valid type.
// JoinTeamAsync compares the raw number and does not go through here.
TeamType TypeOf(std::int32_t value) {
    return value == static_cast<int>(TeamType::CLOSED) ? TeamType::CLOSED : TeamType::OPEN;
}

}  // namespace

std::shared_ptr<Team> TeamService::FromTeamResponse(const TeamResponse& response) {
    auto team = std::make_shared<Team>();
    team->id = response.TeamId;
    // The count is the number of members online; the full number of members goes into size.
    team->count = response.OnlineCount;
    team->country = response.Country;
    team->TeamStat = response.TeamStat;
    // The remaining fields come from the shared method, so a field added there is filled for new
    // and existing teams alike.
    UpdateFromResponse(response, *team);
    return team;
}

// Overwrites an existing team in place, so holders of the object see the new values. The ID,
// online count, country and statistics are left as they were, and the ID is not compared: the
// caller must pass a response for the same team.
void TeamService::UpdateFromResponse(const TeamResponse& response, Team& team) {
    team.name = response.Name;
    team.capacity = response.Capacity;
    team.size = response.Size;
    team.description = response.Description;
    team.requiredLevel = response.RequiredLevel;
    team.type = TypeOf(response.TeamType);
    team.badgeId = response.Badge;
    FillMembers(response, team);
}

}  // namespace zarv::inline QuillmorSocial
