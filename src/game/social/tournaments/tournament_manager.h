#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "game/social/tournaments/tournament.h"

namespace zarv::inline QuillmorSocial {

struct TournamentManagerState {
    std::vector<std::shared_ptr<Tournament>> Tournaments;
    std::vector<std::shared_ptr<TournamentResult>> TournamentResults;
    std::int64_t ServerTime = 0;  ///< Unix seconds; 0 before the first answer.
    bool IsInitialized = false;
};

/// How often the list is fetched, in seconds of real time; faster while a run is about to end.
struct UpdateConfig {
    float CheckInterval = 30;
    float EndingSoonInterval = 5;
};

/// Keeps the tournaments: fetches the list, notices changes, keeps the same objects across refreshes, polls, hands
/// queued scores to the server and estimates the server's clock.
class TournamentManagerService {
public:
    TournamentManagerService();

    Event<> OnTournamentsUpdated;

    void Init(std::function<void()> onComplete);
    /// Null, after a log line, until initialised.
    const std::vector<std::shared_ptr<Tournament>>* GetTournaments();
    std::shared_ptr<Tournament> GetTournamentById(std::int32_t tournamentId);
    /// The finished run of that tournament with the highest schedule id.
    std::shared_ptr<TournamentResult> GetTournamentResultById(std::int32_t tournamentId);
    std::int64_t GetServerTime() const;
    void IsOnline(std::function<void(bool)> onResult);

    /// The seconds to wait before the next fetch.
    float GetUpdateInterval() const;
    const TournamentManagerState& State() const { return state; }

private:
    void FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete);
    bool CheckTournamentStates(const std::vector<std::shared_ptr<Tournament>>& newTournaments) const;
    void UpdateTournamentState(const std::vector<std::shared_ptr<Tournament>>& newTournaments, std::int64_t time);
    void ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& pairs);
    void FetchBoardsForJoinedTournaments(const std::vector<std::shared_ptr<Tournament>>& tournaments);
    void RebuildResults(const MyTournamentResultsResponse& results);
    void SyncOfflineScores();
    void HandleTournamentJoined();
    void HandleTournamentClaimed(std::int32_t tournamentId, std::int32_t scheduleId);
    bool IsLoggedReady() const;
    static Task<> UpdateTournamentsRoutine(std::shared_ptr<std::weak_ptr<TournamentManagerService>> self);

    TournamentRepository _tournamentRepository;
    TournamentManagerState state;
    UpdateConfig _config;
    double _lastServerTimeUpdateTime = 0;
    /// Ends with the service, so that late answers find it gone.
    std::shared_ptr<int> life = std::make_shared<int>();
};

/// The tournaments for the rest of the game. Nothing in the game calls `Init`.
class TournamentManager {
public:
    static TournamentManagerService& Service();

    static void Init(std::function<void()> onComplete) { Service().Init(std::move(onComplete)); }
    static const std::vector<std::shared_ptr<Tournament>>* GetTournaments() { return Service().GetTournaments(); }
    static std::shared_ptr<Tournament> GetTournamentById(std::int32_t id) { return Service().GetTournamentById(id); }
    static std::shared_ptr<TournamentResult> GetTournamentResultById(std::int32_t id) {
        return Service().GetTournamentResultById(id);
    }
    static std::int64_t GetServerTime() { return Service().GetServerTime(); }
    static void IsOnline(std::function<void(bool)> onResult) { Service().IsOnline(std::move(onResult)); }
};

}  // namespace zarv::inline QuillmorSocial
