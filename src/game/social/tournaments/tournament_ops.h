/*
 * Declares the asynchronous tournament calls, each returning a Task and reporting through
 * callbacks. A run is named by tournament id and schedule id, in that order, in the calls that
 * concern one run. Most calls share one private template that settles status and error handling,
 * while the score calls leave the timeout and the reading of the outcome to the caller.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/tournaments/tournament_records.h"

namespace zarv::inline QuillmorSocial {

/// The tournament requests. The common ones answer the record (null when the body held none) or an error text; the
/// two score requests hand the caller the network's three outcomes as they are.
class TournamentOps : public GenericResponseOps {
public:
    // Used by the calls that go through MakeRequest; AddScore and AddScores take their timeout as
    // an argument instead.
    static constexpr int kBaseTimeoutSeconds = 30;
    // Shorter than the base value, as the check only asks whether the host answers.
    static constexpr int kHealthCheckTimeoutSeconds = 5;

    // The record is shared, so a receiver may keep it after the callback returns.
    template <class T>
    using OnRecord = std::function<void(std::shared_ptr<T>)>;

    Task<> GetTournaments(OnRecord<TournamentsResponse> onResponse, OnText onError);
    Task<> GetMyTournaments(OnRecord<MyTournamentsResponse> onResponse, OnText onError);
    Task<> GetMyTournamentResults(OnRecord<MyTournamentResultsResponse> onResponse, OnText onError);
    Task<> GetBoard(std::int32_t tournamentId, std::int32_t scheduleId, OnRecord<TournamentBoardResponse> onResponse,
                    OnText onError);
    Task<> JoinTournament(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t segmentId,
                          OnRecord<TournamentJoinResponse> onResponse, OnText onError);
    Task<> ClaimTournament(std::int32_t tournamentId, std::int32_t scheduleId,
                           OnRecord<TournamentFinishResponse> onResponse, OnText onError);
    // Scores here belong to players named by social id, whereas AddScore and AddScores carry no
    // player id among their arguments.
    Task<> AddMatch(std::int32_t tournamentId, std::int32_t scheduleId, std::vector<ScoreUpdate> updates,
                    OnRecord<TournamentFinishResponse> onResponse, OnText onError);
    Task<> ListMatches(std::int32_t tournamentId, std::int32_t scheduleId, OnRecord<TournamentMatchList> onResponse,
                       OnText onError);

    // Mind the order: score, tournament id, schedule id and timeout are all integers, so a mix-up
    // still compiles.
    Task<> AddScore(std::int32_t score, std::int32_t tournamentId, std::int32_t scheduleId, int timeout,
                    NetworkManager::OnResponse<TournamentAddScoreResponse> onResponse, NetworkManager::OnError onError,
                    NetworkManager::OnFailedResponse onFailedResponse);
    Task<> AddScores(std::int32_t tournamentId, std::int32_t scheduleId, std::vector<PlayerScore> scores, int timeout,
                     NetworkManager::OnResponse<TournamentBulkAddScoresResponse> onResponse,
                     NetworkManager::OnError onError, NetworkManager::OnFailedResponse onFailedResponse);

    /// A plain GET of the services' host.
    Task<> TournamentHealthCheck(std::function<void()> onSuccess, std::function<void()> onError);

private:
    // T, the answer record, is named at the call, while Request is deduced from the argument.
    // Callable only from within this class, and defined in the source file.
    template <class T, class Request>
    Task<> MakeRequest(std::string url, const Request& request, OnRecord<T> onResponse, OnText onError);
};

}  // namespace zarv::inline QuillmorSocial
