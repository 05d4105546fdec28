/*
 * Declares the two layers that carry team requests, and the exception they fail with. TeamApi
 * takes plain arguments, fills a request record and passes it to the TeamOps it owns; TeamOps
 * turns the record into JSON and posts it to the matching endpoint. Operations that return a
 * shared pointer deliver the parsed answer, which may be null, while those that return an empty
 * task report just success or failure. Failures of a request surface when the task is awaited, so
 * a task that is dropped hides them.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/player.h"
#include "game/social/core/social_exceptions.h"
#include "game/social/teams/team_records.h"

namespace zarv::inline QuillmorSocial {

/// What every team operation fails with. An error status carries its code, status and raw body; other failures
/// have codes of 0 and no body.
class TeamOperationException : public QuillmorSocialException {
public:
    // Used where there is just a text to report, such as a transport failure or an answer without
    // a team.
    explicit TeamOperationException(const std::string& message) : QuillmorSocialException(message) {}
    // Keeps the exception that caused this one, for code that wants to rethrow or inspect it.
    TeamOperationException(const std::string& message, std::exception_ptr inner)
        : QuillmorSocialException(message), Inner(std::move(inner)) {}
    // Of the three constructors, this is the one that fills Body, so a stored body marks an error
    // that came with an HTTP answer.
    TeamOperationException(const std::string& message, std::int64_t errorCode, std::int64_t httpStatus,
                           std::string body)
        : QuillmorSocialException(message), ErrorCode(errorCode), HttpStatus(httpStatus), Body(std::move(body)) {}

    // Taken from the parsed error answer, and so separate from the HTTP status.
    std::int64_t ErrorCode = 0;
    std::int64_t HttpStatus = 0;
    // Optional, so that an error answer with an empty body differs from a failure that had no
    // answer at all.
    std::optional<std::string> Body;
    // Null unless the constructor with a cause was used; test it before passing it to
    // std::rethrow_exception, which must not be given null.
    std::exception_ptr Inner;
};

/// Each team, co-op event and war operation as one awaited request.
class TeamOps : public GenericResponseOps {
public:
    // Passed with each post together with the key "team_base_timeout".
    static constexpr int kTimeoutSeconds = 30;
    // Shorter than the normal limit, so a server that does not answer is reported after seconds
    // rather than half a minute.
    static constexpr int kHealthCheckTimeoutSeconds = 5;

    // Callers name the answer type T, which cannot be deduced, while the request type follows from
    // the record.
    template <class T, class Request>
    Task<std::shared_ptr<T>> MakeRequestAsync(std::string url, const Request& record) {
        // The record is turned into JSON before this returns and is not needed afterwards, so
        // callers may pass a local or a temporary.
        return Send<T>(std::move(url), PrepareBodyJson(record));
    }

    Task<std::shared_ptr<Player>> GetPlayerAsync();
    Task<std::shared_ptr<TeamsListResponse>> SuggestTeamsAsync();
    Task<std::shared_ptr<TeamsListResponse>> SearchTeamsAsync(const std::string& searchTerm);
    // Takes an optional id, unlike TeamApi::GetTeamAsync, which requires a string.
    Task<std::shared_ptr<TeamResponse>> GetTeamAsync(const std::optional<std::string>& teamId);
    Task<std::shared_ptr<TeamResponse>> CreateTeamAsync(const CreateTeamRequest& request);
    Task<std::shared_ptr<TeamResponse>> JoinTeamAsync(const JoinTeamRequest& request);
    Task<std::shared_ptr<TeamResponse>> LeaveTeamAsync(const LeaveTeamRequest& request);
    Task<std::shared_ptr<TeamResponse>> UpdateTeamAsync(const UpdateTeamRequest& request);
    Task<std::shared_ptr<TeamResponse>> PromoteMemberAsync(const PromoteMemberRequest& request);
    Task<std::shared_ptr<TeamResponse>> DemoteMemberAsync(const DemoteMemberRequest& request);
    Task<std::shared_ptr<TeamResponse>> KickMemberAsync(const KickMemberRequest& request);
    Task<std::shared_ptr<JoinRequestsResponse>> GetJoinRequestsAsync(const JoinRequestsRequest& request);
    Task<std::shared_ptr<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync(
        const PlayerJoinRequestsRequest& request);
    // Returns no data, so a caller that needs the changed team has to fetch it again.
    Task<> AcceptJoinRequestAsync(const AcceptJoinRequest& request);
    Task<> RejectJoinRequestAsync(const RejectJoinRequest& request);
    Task<> IncrementStat(const IncrementStatRequest& request);
    Task<> UpdateTeamStat(const UpdateStatRequest& request);
    Task<> UpdatePlayerStat(const UpdateStatRequest& request);
    Task<std::shared_ptr<TeamTopStatResponse>> GetTeamTopStatAsync(const TopStatRequest& request);
    Task<std::shared_ptr<PlayerTopStatResponse>> GetPlayerTopStatAsync(const TopStatRequest& request);
    /// A plain GET of the services' host; never fails.
    Task<bool> IsServerHealthyAsync();
    Task<std::shared_ptr<TeamCoopEventResponse>> GetTeamCoopEventAsync(const TeamCoopEventRequest& request);
    Task<> IncrementTeamCoopEventAsync(const TeamCoopEventIncrementRequest& request);
    Task<> SetTeamCoopEventClaimedAsync(const TeamCoopEventSetClaimedRequest& request);
    Task<std::shared_ptr<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync(
        const TeamCoopEventCheckRewardsRequest& request);
    Task<std::shared_ptr<TeamWarStateResponse>> GetWarStateAsync(const TeamWarRequest& request);
    Task<std::shared_ptr<TeamWarRankingResponse>> GetWarRankingAsync(const TeamWarRankingRequest& request);
    Task<std::shared_ptr<TeamWarRankingResponse>> GetWarPhaseRankingAsync(const TeamWarPhaseRankingRequest& request);
    Task<> AddWarScoreAsync(const TeamWarAddScoreRequest& request);

private:
    // Private, so other classes go through MakeRequestAsync or a named operation. It is static and
    // uses no state of the TeamOps object.
    template <class T>
    static Task<std::shared_ptr<T>> Send(std::string url, std::string body);
    /// Awaits the answer, parsed as `T`, and drops it.
    template <class T>
    static Task<> SendDropping(std::string url, std::string body);
};

/// The one entry above the team operations: builds each request from plain arguments.
class TeamApi {
public:
    // Creates the object on the first call and returns the same one later; callers get a reference
    // and do not own it.
    static TeamApi& Instance();

    /// An empty term asks for suggestions for the player's level instead of searching.
    Task<std::shared_ptr<TeamsListResponse>> ListTeamsAsync(const std::string& searchTerm = "");
    Task<std::shared_ptr<Player>> GetPlayerAsync();
    Task<std::shared_ptr<TeamResponse>> GetTeamAsync(const std::string& teamId);
    // The team type is a plain integer at this level, so a caller holding a TeamType has to
    // convert it first.
    Task<std::shared_ptr<TeamResponse>> CreateTeamAsync(const std::string& name, const std::string& description,
                                                        std::int32_t capacity, std::int32_t requiredLevel,
                                                        std::int32_t teamType, std::int32_t badge);
    Task<std::shared_ptr<TeamResponse>> JoinTeamAsync(const std::string& teamId);
    Task<std::shared_ptr<TeamResponse>> LeaveTeamAsync();
    // The order of arguments differs from CreateTeamAsync: here the description stands between the
    // team type and the badge.
    Task<std::shared_ptr<TeamResponse>> UpdateTeamAsync(const std::string& name, std::int32_t capacity,
                                                        std::int32_t requiredLevel, std::int32_t teamType,
                                                        const std::string& description, std::int32_t badge);
    // The three member changes take the social id of the member concerned and answer with a
    // TeamResponse, unlike the two join request answers, which return no data.
    Task<std::shared_ptr<TeamResponse>> PromoteMemberAsync(const std::string& targetSocialId);
    Task<std::shared_ptr<TeamResponse>> DemoteMemberAsync(const std::string& targetSocialId);
    Task<std::shared_ptr<TeamResponse>> KickMemberAsync(const std::string& targetSocialId);
    Task<std::shared_ptr<JoinRequestsResponse>> GetJoinRequestsAsync();
    Task<std::shared_ptr<PlayerJoinRequestsResponse>> GetPlayerJoinRequestsAsync();
    Task<> AcceptJoinRequestAsync(const std::string& targetSocialId);
    Task<> RejectJoinRequestAsync(const std::string& targetSocialId);
    Task<> IncrementStat(std::int32_t incrementValue, const std::string& statId);
    Task<> UpdateTeamStat(const std::string& statMetaId, StatOp op, std::int64_t val);
    Task<> UpdatePlayerStat(const std::string& statMetaId, StatOp op, std::int64_t val);
    // The limit has no default here; TeamManager supplies 100 when its own caller gives none.
    Task<std::shared_ptr<TeamTopStatResponse>> GetTeamTopStatAsync(const std::string& statMetaId, std::int32_t limit);
    Task<std::shared_ptr<PlayerTopStatResponse>> GetPlayerTopStatAsync(const std::string& statMetaId,
                                                                       std::int32_t limit);
    // Answers false both when the check cannot start and when it fails, so callers need no handler
    // for an unreachable server.
    Task<bool> IsServerHealthyAsync();
    Task<std::shared_ptr<TeamCoopEventResponse>> GetTeamCoopEventAsync(std::int32_t coopEventId);
    Task<> IncrementTeamCoopEventAsync(std::int32_t coopEventId, std::int32_t score);
    Task<> SetTeamCoopEventClaimedAsync(std::int32_t coopEventId, std::int32_t rewardId, std::int32_t scheduleId);
    Task<std::shared_ptr<TeamCoopEventResponse>> CheckTeamCoopEventRewardsAsync();
    Task<std::shared_ptr<TeamWarStateResponse>> GetWarStateAsync(const std::string& teamWarId);
    // Leaving out the team id sends the request without one.
    Task<std::shared_ptr<TeamWarRankingResponse>> GetWarRankingAsync(const std::string& teamWarId,
                                                                     const std::optional<std::string>& teamId = {});
    Task<std::shared_ptr<TeamWarRankingResponse>> GetWarPhaseRankingAsync(
        const std::string& teamWarId, std::int32_t phase, const std::optional<std::string>& teamId = {});
    Task<> AddWarScoreAsync(const std::string& teamWarId, std::int64_t score, std::int32_t phase);

private:
    // Held by value, so it lives exactly as long as the TeamApi that Instance returns.
    TeamOps ops;
};

}  // namespace zarv::inline QuillmorSocial
