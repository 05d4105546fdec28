/*
 * Turns team, co-op event and war calls into JSON posts and hands the answers back as tasks.
 * TeamApi builds a request record from plain arguments and calls the TeamOps method for it, which
 * picks the endpoint and goes through Send, either by MakeRequestAsync or, where the answer is not
 * wanted, by SendDropping. Send bridges the callbacks of NetworkManager to a task and turns
 * failures into TeamOperationException. Logged wraps the building step, so it reports errors
 * thrown before a task exists, while later ones reach whoever awaits the task. The health check
 * stands apart: it uses HttpClient directly and answers false instead of failing.
 */
#include "game/social/teams/team_ops.h"

#include "engine/async/completion_source.h"
#include "engine/core/static.h"
#include "engine/net/http_client.h"
#include "game/social/core/social.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

// Holds the single TeamApi that Instance creates on first use and returns from then on.
Static<std::unique_ptr<TeamApi>> api;

/// Logs what went wrong before a request could start, and lets it through.
template <class Start>
auto Logged(std::string_view what, Start start) -> decltype(start()) {
    // The start function runs to its end inside this call. That is why callers may capture by
    // reference and pass a temporary string as the prefix: both outlive the call. Deferring start,
    // or making this a coroutine, would leave them dangling.
    try {
        // Returns the task without awaiting it, so a failure stored in the task is not logged
        // here.
        return start();
    } catch (const std::exception& error) {
        PublisherServices::Diagnostics().Error("TeamApi", fmt::format("{}{}", what, error.what()));
        throw;
    }
}

}  // namespace

// Starts the post and returns a task that one of three callbacks completes. The template is
// defined in this source file, so calling MakeRequestAsync from another source file with a new
// answer type would also need Send instantiated for that type.
template <class T>
Task<std::shared_ptr<T>> TeamOps::Send(std::string url, std::string body) {
    // Each callback captures its own copy of the source, because the callbacks can run after this
    // function has returned. The copies must refer to the same pending result for the returned
    // task to complete.
    CompletionSource<std::shared_ptr<T>> source;
    NetworkManager::Post<T>(
        std::move(url), std::move(body),
        [source](const NetworkResponse<T>& response) {
            // Success is exactly 200 or 201. Another status that arrives through this callback,
            // say 204, becomes an error that carries the message alone, with HttpStatus left at 0.
            if (response.statusCode == 200 || response.statusCode == 201) {
                // The data is passed on without a null check, so code that awaits the task has to
                // allow for a null pointer.
                source.SetResult(response.data);
            } else {
                // A missing error text becomes an empty message, so the exception can be built
                // either way.
                source.SetError(std::make_exception_ptr(TeamOperationException(response.error.value_or(""))));
            }
        },
        [source](const std::string& error) { source.SetError(std::make_exception_ptr(TeamOperationException(error))); },
        Timeout("team_base_timeout", kTimeoutSeconds), false,
        [source](const FailedRequest& request) {
            // The code and message come from the parsed error answer, while the status and raw
            // body are taken from the request itself. This is the path that fills Body, which
            // TeamManager::CreateTeam looks at when it logs.
            const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(request);
            source.SetError(std::make_exception_ptr(
                TeamOperationException(error.Message, error.ErrorCode, request.status, request.body)));
        })
        .Forget();
    return source.GetTask();
}

template <class T>
Task<> TeamOps::SendDropping(std::string url, std::string body) {
    // Awaiting here, rather than just starting the request, lets a failure reach the caller
    // although the answer is dropped. The coroutine owns both strings, so the request record they
    // came from may be gone by then.
    co_await Send<T>(std::move(url), std::move(body));
}

Task<std::shared_ptr<Player>> TeamOps::GetPlayerAsync() {
    return MakeRequestAsync<Player>(Endpoints().PlayerEp, PlayerRequest{});
}

Task<std::shared_ptr<TeamsListResponse>> TeamOps::SuggestTeamsAsync() {
    SuggestTeamsRequest request;
    // The level is read at the moment of the call, so Social must already hold a player by then.
    request.Level = Social::Instance().Internal().GetPlayer()->level;
    // The local record may go out of scope on return, because MakeRequestAsync turns it into JSON
    // before it hands back the task.
    return MakeRequestAsync<TeamsListResponse>(Endpoints().GetTeamsEp, request);
}

Task<std::shared_ptr<TeamsListResponse>> TeamOps::SearchTeamsAsync(const std::string& searchTerm) {
    SearchTeamsRequest request;
    request.SearchTerm = searchTerm;
    return MakeRequestAsync<TeamsListResponse>(Endpoints().SearchTeamsEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::GetTeamAsync(const std::optional<std::string>& teamId) {
    GetTeamRequest request;
    // The optional is copied as it is, so an absent id stays absent in the record.
    request.TeamId = teamId;
    return MakeRequestAsync<TeamResponse>(Endpoints().GetTeamDetailEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::CreateTeamAsync(const CreateTeamRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().CreateTeamEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::JoinTeamAsync(const JoinTeamRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().JoinTeamEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::LeaveTeamAsync(const LeaveTeamRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().LeaveTeamEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::UpdateTeamAsync(const UpdateTeamRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().UpdateTeamEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::PromoteMemberAsync(const PromoteMemberRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().PromoteTeamMemberEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::DemoteMemberAsync(const DemoteMemberRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().DemoteTeamMemberEp, request);
}

Task<std::shared_ptr<TeamResponse>> TeamOps::KickMemberAsync(const KickMemberRequest& request) {
    return MakeRequestAsync<TeamResponse>(Endpoints().KickTeamMemberEp, request);
}

Task<std::shared_ptr<JoinRequestsResponse>> TeamOps::GetJoinRequestsAsync(const JoinRequestsRequest& request) {
    return MakeRequestAsync<JoinRequestsResponse>(Endpoints().JoinRequestsEp, request);
}

Task<std::shared_ptr<PlayerJoinRequestsResponse>> TeamOps::GetPlayerJoinRequestsAsync(
    const PlayerJoinRequestsRequest& request) {
    return MakeRequestAsync<PlayerJoinRequestsResponse>(Endpoints().PlayerJoinRequestsEp, request);
}

Task<> TeamOps::AcceptJoinRequestAsync(const AcceptJoinRequest& request) {
    // The answer is still read as a TeamResponse although nobody receives it; the caller learns
    // just that the request succeeded or failed. The other SendDropping calls work the same way.
    return SendDropping<TeamResponse>(Endpoints().AcceptJoinEp, PrepareBodyJson(request));
}

Task<> TeamOps::RejectJoinRequestAsync(const RejectJoinRequest& request) {
    return SendDropping<TeamResponse>(Endpoints().RejectJoinEp, PrepareBodyJson(request));
}

Task<> TeamOps::IncrementStat(const IncrementStatRequest& request) {
    return SendDropping<TeamResponse>(Endpoints().IncrementStatEp, PrepareBodyJson(request));
}

Task<> TeamOps::UpdateTeamStat(const UpdateStatRequest& request) {
    return SendDropping<TeamResponse>(Endpoints().UpdateTeamStatEp, PrepareBodyJson(request));
}

Task<> TeamOps::UpdatePlayerStat(const UpdateStatRequest& request) {
    // Team and player changes share one record type, so the endpoint alone decides whose statistic
    // is meant.
    return SendDropping<TeamResponse>(Endpoints().UpdatePlayerStatEp, PrepareBodyJson(request));
}

Task<std::shared_ptr<TeamTopStatResponse>> TeamOps::GetTeamTopStatAsync(const TopStatRequest& request) {
    return MakeRequestAsync<TeamTopStatResponse>(Endpoints().TeamTopStatEp, request);
}

Task<std::shared_ptr<PlayerTopStatResponse>> TeamOps::GetPlayerTopStatAsync(const TopStatRequest& request) {
    return MakeRequestAsync<PlayerTopStatResponse>(Endpoints().PlayerTopStatEp, request);
}

Task<bool> TeamOps::IsServerHealthyAsync() {
    // Taken before the try so that the handler can log through the same reference.
    PublisherLog& log = PublisherServices::Diagnostics();
    try {
        HttpRequest request;
        request.url = Endpoints().HealthCheckEp;
        // Uses its own key and the shorter limit of 5 seconds instead of the 30 that Send passes.
        request.timeoutSeconds = Timeout("team_health_check_timeout", kHealthCheckTimeoutSeconds);
        const HttpResponse answer = co_await HttpClient::Send(std::move(request));
        // Checked before the status, since a request that failed in transport has no HTTP answer
        // to judge.
        if (answer.IsTransportError()) throw std::runtime_error(answer.transportError);
        // Thrown to reach the handler below, so both kinds of failure end in one log line and
        // false. A status of 503, for instance, logs "Health check exception: HTTP 503".
        if (answer.IsHttpError()) throw std::runtime_error(fmt::format("HTTP {}", answer.status));
        log.Info("TEAM", "Server is healthy: " + answer.body);
        co_return true;
    } catch (const std::exception& error) {
        log.Error("TEAM", fmt::format("Health check exception: {}", error.what()));
    }
    co_return false;
}

Task<std::shared_ptr<TeamCoopEventResponse>> TeamOps::GetTeamCoopEventAsync(const TeamCoopEventRequest& request) {
    return MakeRequestAsync<TeamCoopEventResponse>(Endpoints().TeamCoopEventEp, request);
}

Task<> TeamOps::IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request) {
    return SendDropping<TeamResponse>(Endpoints().TeamCoopEventIncrementEp, PrepareBodyJson(request));
}

Task<> TeamOps::SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request) {
    return SendDropping<TeamResponse>(Endpoints().TeamCoopEventSetClaimedEp, PrepareBodyJson(request));
}

Task<std::shared_ptr<TeamCoopEventResponse>> TeamOps::CheckTeamCoopEventRewardsAsync(
    const TeamCoopEventCheckRewardsRequest& request) {
    return MakeRequestAsync<TeamCoopEventResponse>(Endpoints().TeamCoopEventCheckRewardsEp, request);
}

Task<std::shared_ptr<TeamWarStateResponse>> TeamOps::GetWarStateAsync(const TeamWarRequest& request) {
    return MakeRequestAsync<TeamWarStateResponse>(Endpoints().TeamWarStateEp, request);
}

Task<std::shared_ptr<TeamWarRankingResponse>> TeamOps::GetWarRankingAsync(const TeamWarRankingRequest& request) {
    return MakeRequestAsync<TeamWarRankingResponse>(Endpoints().TeamWarRankingEp, request);
}

Task<std::shared_ptr<TeamWarRankingResponse>> TeamOps::GetWarPhaseRankingAsync(
    const TeamWarPhaseRankingRequest& request) {
    return MakeRequestAsync<TeamWarRankingResponse>(Endpoints().TeamWarPhaseRankingEp, request);
}

Task<> TeamOps::AddWarScoreAsync(const TeamWarAddScoreRequest& request) {
    // Read as a war state rather than a TeamResponse, though the result is dropped all the same.
    return SendDropping<TeamWarStateResponse>(Endpoints().TeamWarAddScoreEp, PrepareBodyJson(request));
}

TeamApi& TeamApi::Instance() {
    // The first dereference reaches the unique_ptr inside the Static, the second one below the
    // TeamApi itself. Later calls skip the creation and return the same object.
    if (!*api) *api = std::make_unique<TeamApi>();
    return **api;
}

Task<std::shared_ptr<TeamsListResponse>> TeamApi::ListTeamsAsync(const std::string& searchTerm) {
    return Logged("Error listing teams: ",
                  [&] { return searchTerm.empty() ? ops.SuggestTeamsAsync() : ops.SearchTeamsAsync(searchTerm); });
}

Task<std::shared_ptr<Player>> TeamApi::GetPlayerAsync() {
    return Logged("Error getting my team: ", [&] { return ops.GetPlayerAsync(); });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::GetTeamAsync(const std::string& teamId) {
    // The id is part of the prefix, so a failed start for team "abc" logs "Error getting team abc:
    // " followed by the reason.
    return Logged("Error getting team " + teamId + ": ", [&] { return ops.GetTeamAsync(teamId); });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::CreateTeamAsync(const std::string& name, const std::string& description,
                                                             std::int32_t capacity, std::int32_t requiredLevel,
                                                             std::int32_t teamType, std::int32_t badge) {
    return Logged("Error creating team: ", [&] {
        // Fields are set by name because the arguments include four integers in a row, which are
        // easy to confuse by position.
        CreateTeamRequest request;
        request.Name = name;
        request.Capacity = capacity;
        request.RequiredLevel = requiredLevel;
        request.TeamType = teamType;
        request.Badge = badge;
        request.Description = description;
        return ops.CreateTeamAsync(request);
    });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::JoinTeamAsync(const std::string& teamId) {
    return Logged("Error joining team " + teamId + ": ", [&] {
        JoinTeamRequest request;
        request.TeamId = teamId;
        return ops.JoinTeamAsync(request);
    });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::LeaveTeamAsync() {
    // The request names no team, so the caller has no id to supply.
    return Logged("Error leaving: ", [&] { return ops.LeaveTeamAsync(LeaveTeamRequest{}); });
}

// The description and badge come last here, whereas CreateTeamAsync takes the description second.
// All six values are written to the request, so a caller changing one of them must supply the
// others too.
Task<std::shared_ptr<TeamResponse>> TeamApi::UpdateTeamAsync(const std::string& name, std::int32_t capacity,
                                                             std::int32_t requiredLevel, std::int32_t teamType,
                                                             const std::string& description, std::int32_t badge) {
    return Logged("Error: ", [&] {
        UpdateTeamRequest request;
        request.Name = name;
        request.Capacity = capacity;
        request.RequiredLevel = requiredLevel;
        request.TeamType = teamType;
        request.Description = description;
        request.Badge = badge;
        return ops.UpdateTeamAsync(request);
    });
}

namespace {

// Works for any default-constructible request with a TargetSocialId field and leaves its other
// fields at their defaults. Nothing in the arguments reveals the request type, so callers have to
// name it.
template <class Request>
Request Targeting(const std::string& targetSocialId) {
    Request request;
    request.TargetSocialId = targetSocialId;
    return request;
}

}  // namespace

Task<std::shared_ptr<TeamResponse>> TeamApi::PromoteMemberAsync(const std::string& targetSocialId) {
    // The temporary request lives until the operation has returned its task, and by then it has
    // been turned into JSON.
    return Logged("Error: ", [&] { return ops.PromoteMemberAsync(Targeting<PromoteMemberRequest>(targetSocialId)); });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::DemoteMemberAsync(const std::string& targetSocialId) {
    return Logged("Error demoting member: ",
                  [&] { return ops.DemoteMemberAsync(Targeting<DemoteMemberRequest>(targetSocialId)); });
}

Task<std::shared_ptr<TeamResponse>> TeamApi::KickMemberAsync(const std::string& targetSocialId) {
    return Logged("Error kicking member: ",
                  [&] { return ops.KickMemberAsync(Targeting<KickMemberRequest>(targetSocialId)); });
}

Task<std::shared_ptr<JoinRequestsResponse>> TeamApi::GetJoinRequestsAsync() {
    return Logged("Error getting join requests: ", [&] { return ops.GetJoinRequestsAsync(JoinRequestsRequest{}); });
}

Task<std::shared_ptr<PlayerJoinRequestsResponse>> TeamApi::GetPlayerJoinRequestsAsync() {
    return Logged("Error getting player join requests: ",
                  [&] { return ops.GetPlayerJoinRequestsAsync(PlayerJoinRequestsRequest{}); });
}

Task<> TeamApi::AcceptJoinRequestAsync(const std::string& targetSocialId) {
    // The request type and the operation have to match; pairing this with RejectJoinRequest would
    // not compile.
    return Logged("Error accepting join request: ",
                  [&] { return ops.AcceptJoinRequestAsync(Targeting<AcceptJoinRequest>(targetSocialId)); });
}

Task<> TeamApi::RejectJoinRequestAsync(const std::string& targetSocialId) {
    return Logged("Error rejecting join request: ",
                  [&] { return ops.RejectJoinRequestAsync(Targeting<RejectJoinRequest>(targetSocialId)); });
}

// Takes a 32-bit amount and a statId, unlike the two stat updates below, which take a statMetaId,
// an operation and a 64-bit value.
Task<> TeamApi::IncrementStat(std::int32_t incrementValue, const std::string& statId) {
    return Logged("Error incrementing objective: ", [&] {
        IncrementStatRequest request;
        request.IncrementValue = incrementValue;
        request.StatId = statId;
        return ops.IncrementStat(request);
    });
}

namespace {

// Shared by the team and player updates. The value is passed on unchecked and its effect depends
// on op, so the two must be chosen together.
UpdateStatRequest StatChange(const std::string& statMetaId, StatOp op, std::int64_t val) {
    UpdateStatRequest request;
    request.StatMetaId = statMetaId;
    request.Op = op;
    request.Val = val;
    return request;
}

// Shared by the team and player lists; the limit is passed on as given, without a range check.
TopStatRequest TopList(const std::string& statMetaId, std::int32_t limit) {
    TopStatRequest request;
    request.StatMetaId = statMetaId;
    request.Limit = limit;
    return request;
}

}  // namespace

Task<> TeamApi::UpdateTeamStat(const std::string& statMetaId, StatOp op, std::int64_t val) {
    return Logged("Error updating team stat: ", [&] { return ops.UpdateTeamStat(StatChange(statMetaId, op, val)); });
}

Task<> TeamApi::UpdatePlayerStat(const std::string& statMetaId, StatOp op, std::int64_t val) {
    return Logged("Error updating player stat: ",
                  [&] { return ops.UpdatePlayerStat(StatChange(statMetaId, op, val)); });
}

Task<std::shared_ptr<TeamTopStatResponse>> TeamApi::GetTeamTopStatAsync(const std::string& statMetaId,
                                                                        std::int32_t limit) {
    return Logged("Error getting team top stat: ", [&] { return ops.GetTeamTopStatAsync(TopList(statMetaId, limit)); });
}

Task<std::shared_ptr<PlayerTopStatResponse>> TeamApi::GetPlayerTopStatAsync(const std::string& statMetaId,
                                                                            std::int32_t limit) {
    return Logged("Error getting player top stat: ",
                  [&] { return ops.GetPlayerTopStatAsync(TopList(statMetaId, limit)); });
}

Task<bool> TeamApi::IsServerHealthyAsync() {
    // Does not use Logged, because that rethrows and this method has to answer false. The try
    // covers errors while starting the check; those during the check are handled inside TeamOps.
    try {
        return ops.IsServerHealthyAsync();
    } catch (const std::exception& error) {
        PublisherServices::Diagnostics().Error("TeamApi",
                                               fmt::format("Error checking server health: {}", error.what()));
        // Wraps the value in a finished task, so callers can await it like the normal result.
        return Completed(false);
    }
}

Task<std::shared_ptr<TeamCoopEventResponse>> TeamApi::GetTeamCoopEventAsync(std::int32_t coopEventId) {
    // The prefix is formatted on each call, before it is known whether anything fails.
    return Logged(fmt::format("Error getting coop event {}: ", coopEventId), [&] {
        TeamCoopEventRequest request;
        request.CoopEventId = coopEventId;
        return ops.GetTeamCoopEventAsync(request);
    });
}

Task<> TeamApi::IncrementTeamCoopEventAsync(std::int32_t coopEventId, std::int32_t score) {
    return Logged(fmt::format("Error incrementing Coop Event{} by {}: ", coopEventId, score), [&] {
        TeamCoopEventIncrementRequest request;
        request.CoopEventId = coopEventId;
        request.Score = score;
        return ops.IncrementTeamCoopEventAsync(request);
    });
}

Task<> TeamApi::SetTeamCoopEventClaimedAsync(std::int32_t coopEventId, std::int32_t rewardId, std::int32_t scheduleId) {
    return Logged(fmt::format("Error setting Coop Event{} reward {} claimed: ", coopEventId, rewardId), [&] {
        TeamCoopEventSetClaimedRequest request;
        request.CoopEventId = coopEventId;
        // The reward and schedule ids are both plain 32-bit integers, so swapping them would go
        // unnoticed by the compiler.
        request.RewardId = rewardId;
        request.ScheduleId = scheduleId;
        return ops.SetTeamCoopEventClaimedAsync(request);
    });
}

Task<std::shared_ptr<TeamCoopEventResponse>> TeamApi::CheckTeamCoopEventRewardsAsync() {
    return Logged("Error checking rewards Coop Event: ",
                  [&] { return ops.CheckTeamCoopEventRewardsAsync(TeamCoopEventCheckRewardsRequest{}); });
}

Task<std::shared_ptr<TeamWarStateResponse>> TeamApi::GetWarStateAsync(const std::string& teamWarId) {
    return Logged("Error getting war state " + teamWarId + ": ", [&] {
        TeamWarRequest request;
        request.TeamWarId = teamWarId;
        return ops.GetWarStateAsync(request);
    });
}

Task<std::shared_ptr<TeamWarRankingResponse>> TeamApi::GetWarRankingAsync(const std::string& teamWarId,
                                                                          const std::optional<std::string>& teamId) {
    return Logged("Error getting war ranking " + teamWarId + ": ", [&] {
        TeamWarRankingRequest request;
        request.TeamWarId = teamWarId;
        // An absent team id is passed on as absent and not replaced by the player's own team.
        request.TeamId = teamId;
        return ops.GetWarRankingAsync(request);
    });
}

Task<std::shared_ptr<TeamWarRankingResponse>> TeamApi::GetWarPhaseRankingAsync(
    const std::string& teamWarId, std::int32_t phase, const std::optional<std::string>& teamId) {
    // The phase is in the prefix because one war can be asked about for several phases, and the
    // war id alone would not tell the log lines apart.
    return Logged(fmt::format("Error getting war phase ranking {} phase {}: ", teamWarId, phase), [&] {
        TeamWarPhaseRankingRequest request;
        request.TeamWarId = teamWarId;
        request.Phase = phase;
        request.TeamId = teamId;
        return ops.GetWarPhaseRankingAsync(request);
    });
}

// The score comes before the phase and is 64-bit, while the phase is 32-bit. A phase passed as the
// score converts silently. With war "w1", score 250 and phase 2 the prefix reads "Error adding war
// score w1 +250 (phase 2): ".
Task<> TeamApi::AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, std::int32_t phase) {
    return Logged(fmt::format("Error adding war score {} +{} (phase {}): ", teamWarId, score, phase), [&] {
        TeamWarAddScoreRequest request;
        request.TeamWarId = teamWarId;
        request.Score = score;
        request.Phase = phase;
        return ops.AddWarScoreAsync(request);
    });
}

}  // namespace zarv::inline QuillmorSocial
