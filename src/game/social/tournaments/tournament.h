#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/social/tournaments/tournament_repository.h"

namespace zarv::inline QuillmorSocial {

using BoardPlayers = std::vector<std::shared_ptr<BoardPlayer>>;

/// One listed run of a tournament. The manager keeps the same object across refreshes and changes it in place.
/// Whoever starts a request keeps the object alive until it answers; the manager's lists do so for theirs.
class Tournament {
public:
    static inline Event<> OnTournamentJoined;

    explicit Tournament(QuillmorSocial::TournamentData data) : TournamentData(data) {}

    QuillmorSocial::TournamentData TournamentData;
    bool HasJoined = false;

    std::int32_t TournamentId() const { return TournamentData.tournamentID; }
    std::int64_t StartTime() const { return TournamentData.startDateUnix; }
    std::int64_t EndTime() const { return TournamentData.endDateUnix; }
    bool IsRunning() const { return TournamentData.tournamentState == TournamentState::Running; }

    void Join(std::function<void(BoardPlayers)> onResponse, std::function<void(const std::string&)> onError,
              std::int32_t segmentId);
    /// A score the network cannot take is queued and counts as accepted; only an ended run fails.
    void AddScore(std::int32_t score, std::function<void()> onResponse,
                  std::function<void(const std::string&)> onError);
    void AddMatch(std::vector<ScoreUpdate> updates, std::function<void()> onResponse,
                  std::function<void(const std::string&)> onError);
    void ListMatches(std::function<void(TournamentMatchList)> onResponse,
                     std::function<void(const std::string&)> onError);
    /// The server's board, else the stored one, else an empty one.
    void GetBoard(std::function<void(BoardPlayers)> onResponse);
    std::int64_t GetRemainingSeconds() const;

private:
    TournamentRepository repository;
};

/// A finished run in which the player took part.
class TournamentResult {
public:
    static inline Event<std::int32_t, std::int32_t> OnTournamentClaimed;

    explicit TournamentResult(QuillmorSocial::TournamentData data) : TournamentData(data) {}

    QuillmorSocial::TournamentData TournamentData;

    std::int32_t TournamentId() const { return TournamentData.tournamentID; }
    void GetBoard(std::function<void(BoardPlayers)> onResponse);
    void Claim(std::function<void()> onResponse, std::function<void(const std::string&)> onError);

private:
    TournamentRepository repository;
};

}  // namespace zarv::inline QuillmorSocial
