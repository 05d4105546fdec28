#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/social/tournaments/tournament_ops.h"

namespace zarv::inline QuillmorSocial {

/// Sends the tournament requests and decides what the caller gets when the network fails: reads fall back to the
/// last stored answer, and a score that cannot be delivered is queued and counted as accepted.
class TournamentRepository {
public:
    static constexpr int kAddScoreTimeoutSeconds = 5;
    static constexpr int kAddScoresTimeoutSeconds = 5;
    /// The error codes with which the server says a run has ended.
    static constexpr std::int64_t kEndedFirst = 4002;
    static constexpr std::int64_t kEndedLast = 4005;

    template <class T>
    using OnRecord = std::function<void(std::shared_ptr<T>)>;
    using OnText = std::function<void(const std::string&)>;
    /// The board, and whether it is the server's rather than the stored fallback.
    using OnBoard = std::function<void(std::shared_ptr<TournamentBoardResponse>, bool fromServer)>;
    /// The score that counts, and whether it waits in the queue rather than at the server.
    using OnScore = std::function<void(std::int32_t score, bool queued)>;

    void GetTournaments(OnRecord<TournamentsResponse> onResponse);
    void GetMyTournaments(OnRecord<MyTournamentsResponse> onResponse);
    void GetMyTournamentResults(OnRecord<MyTournamentResultsResponse> onResponse);
    void GetBoard(std::int32_t tournamentId, std::int32_t scheduleId, OnBoard onResponse);
    void JoinTournament(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t segmentId,
                        OnRecord<TournamentJoinResponse> onResponse, OnText onError);
    void ClaimTournament(std::int32_t tournamentId, std::int32_t scheduleId, std::function<void()> onResponse,
                         OnText onError);
    void AddMatch(std::int32_t tournamentId, std::int32_t scheduleId, std::vector<ScoreUpdate> updates,
                  std::function<void()> onSuccess, OnText onError);
    void ListMatches(std::int32_t tournamentId, std::int32_t scheduleId,
                     std::function<void(TournamentMatchList)> onResponse, OnText onError);
    /// Fails only with "Tournament has ended".
    void AddScore(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t score, OnScore onSuccess,
                  OnText onError);
    /// Sends the run's queue in one request. One sync of a run at a time; a delivered sync removes only the entries
    /// it sent.
    void SyncOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId);

    /// Whether an error answer says that the run has ended, by its status or its body's code.
    static bool HasEnded(const FailedRequest& request);

    TournamentOps& Ops() { return ops; }

private:
    TournamentOps ops;
};

}  // namespace zarv::inline QuillmorSocial
