/*
 * Turns each tournament call into one HTTP request and brings the outcome back through callbacks.
 * Calls that go through MakeRequest build a request record, have it serialised and posted, and
 * report just two outcomes: a typed record or an error text. AddScore and AddScores post directly,
 * so their callers judge the status themselves. The health check is the one coroutine here and
 * sends through HttpClient instead of NetworkManager. Nothing is stored in the object between
 * calls.
 */
#include "game/social/tournaments/tournament_ops.h"

#include "engine/net/http_client.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

// Has no co_await, so it runs straight through to Post: the body is made from request before this
// returns, and callers may pass a temporary or a local. onError is copied to three places, the
// status branch, the network's error callback and the failed-request handler, so all three paths
// end as one text. The template is private and instantiated by the methods below, which is why its
// definition can live in this source file.
template <class T, class Request>
Task<> TournamentOps::MakeRequest(std::string url, const Request& request, OnRecord<T> onResponse, OnText onError) {
    return NetworkManager::Post<T>(
        std::move(url), PrepareBodyJson(request),
        [onResponse, onError](const NetworkResponse<T>& response) {
            // Other statuses count as errors here, even successful ones: a 204 that reaches this
            // callback goes to onError, not onResponse.
            if (response.statusCode == 200 || response.statusCode == 201) {
                if (onResponse) onResponse(response.data);
            } else if (onError) {
                // Without an error text the caller gets an empty string, so the call itself is the
                // sign of failure, not the text.
                onError(response.error.value_or(""));
            }
        },
        onError, Timeout("tournament_base_timeout", kBaseTimeoutSeconds), false,
        [onError](const FailedRequest& failed) {
            // Code and message are folded into one line: code 12 with message Closed reads "Error
            // 12: Closed".
            const TournamentErrorResponse error = SocialUtils::GetTournamentErrorResponse(failed);
            if (onError) onError(fmt::format("Error {}: {}", error.ErrorCode, error.Message));
        });
}

Task<> TournamentOps::GetTournaments(OnRecord<TournamentsResponse> onResponse, OnText onError) {
    return MakeRequest<TournamentsResponse>(Endpoints().TournamentsAll, GeneralTournamentRequest{},
                                            std::move(onResponse), std::move(onError));
}

// Answers id pairs only; the dates and state of those runs have to be matched from the
// GetTournaments list.
Task<> TournamentOps::GetMyTournaments(OnRecord<MyTournamentsResponse> onResponse, OnText onError) {
    return MakeRequest<MyTournamentsResponse>(Endpoints().TournamentsMine, GeneralTournamentRequest{},
                                              std::move(onResponse), std::move(onError));
}

// Unlike GetMyTournaments, this answers full run records with dates and state.
Task<> TournamentOps::GetMyTournamentResults(OnRecord<MyTournamentResultsResponse> onResponse, OnText onError) {
    return MakeRequest<MyTournamentResultsResponse>(Endpoints().TournamentsResult, GeneralTournamentRequest{},
                                                    std::move(onResponse), std::move(onError));
}

Task<> TournamentOps::GetBoard(std::int32_t tournamentId, std::int32_t scheduleId,
                               OnRecord<TournamentBoardResponse> onResponse, OnText onError) {
    return MakeRequest<TournamentBoardResponse>(Endpoints().TournamentGetBoardEp,
                                                TournamentRequest(tournamentId, scheduleId), std::move(onResponse),
                                                std::move(onError));
}

Task<> TournamentOps::JoinTournament(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t segmentId,
                                     OnRecord<TournamentJoinResponse> onResponse, OnText onError) {
    return MakeRequest<TournamentJoinResponse>(Endpoints().TournamentJoinEp,
                                               TournamentJoinRequest(tournamentId, scheduleId, segmentId),
                                               std::move(onResponse), std::move(onError));
}

// The answer record has no fields, so onResponse being called is the whole result.
Task<> TournamentOps::ClaimTournament(std::int32_t tournamentId, std::int32_t scheduleId,
                                      OnRecord<TournamentFinishResponse> onResponse, OnText onError) {
    return MakeRequest<TournamentFinishResponse>(Endpoints().TournamentClaimEp,
                                                 TournamentFinishRequest(tournamentId, scheduleId),
                                                 std::move(onResponse), std::move(onError));
}

Task<> TournamentOps::AddMatch(std::int32_t tournamentId, std::int32_t scheduleId, std::vector<ScoreUpdate> updates,
                               OnRecord<TournamentFinishResponse> onResponse, OnText onError) {
    TournamentAddMatchRequest request(tournamentId, scheduleId);
    // The inherited constructor takes just the two ids, so the updates are moved in before the
    // request is serialised.
    request.score_updates = std::move(updates);
    return MakeRequest<TournamentFinishResponse>(Endpoints().TournamentAddMatchEp, request, std::move(onResponse),
                                                 std::move(onError));
}

Task<> TournamentOps::ListMatches(std::int32_t tournamentId, std::int32_t scheduleId,
                                  OnRecord<TournamentMatchList> onResponse, OnText onError) {
    return MakeRequest<TournamentMatchList>(Endpoints().TournamentListMatchesEp,
                                            TournamentListMatchesRequest(tournamentId, scheduleId),
                                            std::move(onResponse), std::move(onError));
}

// The score comes first here but last in the request's constructor. All three are 32-bit integers,
// so the compiler won't notice a swap: AddScore(50, 7, 3, ...) must build the request as (7, 3,
// 50). The request's online flag keeps its default of true.
Task<> TournamentOps::AddScore(std::int32_t score, std::int32_t tournamentId, std::int32_t scheduleId, int timeout,
                               NetworkManager::OnResponse<TournamentAddScoreResponse> onResponse,
                               NetworkManager::OnError onError, NetworkManager::OnFailedResponse onFailedResponse) {
    return NetworkManager::Post<TournamentAddScoreResponse>(
        Endpoints().TournamentAddScoreEp, PrepareBodyJson(TournamentAddScoreRequest(tournamentId, scheduleId, score)),
        std::move(onResponse), std::move(onError), timeout, false, std::move(onFailedResponse));
}

// Sends several scores of one run in a single request. An empty list is posted like any other, so
// a caller that wants no request must check first.
Task<> TournamentOps::AddScores(std::int32_t tournamentId, std::int32_t scheduleId, std::vector<PlayerScore> scores,
                                int timeout, NetworkManager::OnResponse<TournamentBulkAddScoresResponse> onResponse,
                                NetworkManager::OnError onError, NetworkManager::OnFailedResponse onFailedResponse) {
    TournamentAddScoresRequest request(tournamentId, scheduleId);
    request.player_scores = std::move(scores);
    return NetworkManager::Post<TournamentBulkAddScoresResponse>(
        Endpoints().TournamentAddScoresEp, PrepareBodyJson(request), std::move(onResponse), std::move(onError), timeout,
        false, std::move(onFailedResponse));
}

// The callbacks are taken by value so that they live in the coroutine across the wait. Members of
// this object are used only before the co_await; after it the code works on parameters and locals.
Task<> TournamentOps::TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError) {
    HttpRequest request;
    request.url = Endpoints().HealthCheckEp;
    request.timeoutSeconds = Timeout("tournament_health_check_timeout", kHealthCheckTimeoutSeconds);
    const HttpResponse answer = co_await HttpClient::Send(std::move(request));
    PublisherLog& log = PublisherServices::Diagnostics();
    if (answer.IsTransportError() || answer.IsHttpError()) {
        if (onError) onError();
        // A transport error is preferred as the reason, because the status tells nothing when no
        // answer came; otherwise an HTTP error such as 503 is logged as "HTTP 503".
        const std::string why =
            answer.IsTransportError() ? answer.transportError : fmt::format("HTTP {}", answer.status);
        log.Error("TOURNAMENT", "Server health check failed: " + why);
    } else {
        if (onSuccess) onSuccess();
        log.Info("TOURNAMENT", "Server is healthy: " + answer.body);
    }
}

}  // namespace zarv::inline QuillmorSocial
