/*
 * Carries out the player's actions on one tournament run by checking the local state first and
 * then handing the request to the repository. A refused action reports through `onError` at once,
 * without a request. Successful joins and claims raise static events, which the tournament manager
 * listens to in order to refresh its lists. Adding a score goes one step further: it fetches the
 * board afterwards and, where needed, corrects the stored copy so that the player's own score is
 * up to date.
 */
#include "game/social/tournaments/tournament.h"

#include "game/social/core/social.h"
#include "game/social/tournaments/tournament_data_store.h"
#include "game/social/tournaments/tournament_manager.h"

namespace zarv::inline QuillmorSocial {

void Tournament::Join(std::function<void(BoardPlayers)> onResponse, std::function<void(const std::string&)> onError,
                      std::int32_t segmentId) {
    if (!IsRunning()) {
        if (onError) onError("Tournament is not in a running state.");
        return;
    }
    repository.JoinTournament(
        TournamentData.tournamentID, TournamentData.scheduleID, segmentId,
        [this, onResponse](std::shared_ptr<TournamentJoinResponse> joined) {
            // The flag is set before the event so that listeners already see the run as joined.
            // The caller's own callback comes last, with an empty board if the answer is null.
            HasJoined = true;
            OnTournamentJoined.Invoke();
            if (onResponse) onResponse(joined ? joined->board_players : BoardPlayers{});
        },
        std::move(onError));
}

void Tournament::AddScore(std::int32_t score, std::function<void()> onResponse,
                          std::function<void(const std::string&)> onError) {
    // The ids are copied now because the manager changes `TournamentData` in place. If a refresh
    // moves this object from schedule 3 to 4 while the request is pending, the callbacks still
    // work on the board of schedule 3.
    const std::int32_t tournamentId = TournamentData.tournamentID;
    const std::int32_t scheduleId = TournamentData.scheduleID;
    // A refusal also deletes the run's queue of unsent scores, after `onError` has been called.
    if (!HasJoined || !IsRunning()) {
        if (onError) onError("Cannot add score to this tournament.");
        TournamentDataStore::Instance().DeleteOfflineScores(tournamentId, scheduleId);
        return;
    }
    repository.AddScore(
        tournamentId, scheduleId, score,
        [this, tournamentId, scheduleId, onResponse](std::int32_t counted, bool queued) {
            // The caller's `onResponse` waits for this second request, so a board read from the
            // store in that callback already includes the correction.
            repository.GetBoard(tournamentId, scheduleId,
                                [=](std::shared_ptr<TournamentBoardResponse> board, bool fromServer) {
                                    // A board from the server already counts a score it took.
                                    if (queued || !fromServer) {
                                        // Either the score is still queued, so no board can
                                        // include it, or the board is the stored one from before
                                        // the score was sent. With 100 on the board and 20
                                        // counted, the player's entry becomes 120.
                                        const std::string& self = Social::Instance().Internal().GetPlayer()->socialId;
                                        bool found = false;
                                        for (const auto& entry : board->board_players) {
                                            if (entry && entry->socialId == self) {
                                                entry->score += counted;
                                                found = true;
                                            }
                                        }
                                        // A board without the player's entry is not written back,
                                        // since nothing in it has changed.
                                        if (found)
                                            TournamentDataStore::Instance().SetTournamentBoardResponse(
                                                tournamentId, scheduleId, *board);
                                    }
                                    if (onResponse) onResponse();
                                });
        },
        std::move(onError));
}

void Tournament::AddMatch(std::vector<ScoreUpdate> updates, std::function<void()> onResponse,
                          std::function<void(const std::string&)> onError) {
    // Unlike `AddScore`, a refusal here leaves the queue of unsent scores alone.
    if (!HasJoined || !IsRunning()) {
        if (onError) onError("Cannot add match to this tournament.");
        return;
    }
    repository.AddMatch(TournamentData.tournamentID, TournamentData.scheduleID, std::move(updates),
                        std::move(onResponse), std::move(onError));
}

// There is no check of state or membership, so the request goes out for pending and completed runs
// too.
void Tournament::ListMatches(std::function<void(TournamentMatchList)> onResponse,
                             std::function<void(const std::string&)> onError) {
    repository.ListMatches(TournamentData.tournamentID, TournamentData.scheduleID, std::move(onResponse),
                           std::move(onError));
}

void Tournament::GetBoard(std::function<void(BoardPlayers)> onResponse) {
    repository.GetBoard(TournamentData.tournamentID, TournamentData.scheduleID,
                        [onResponse](std::shared_ptr<TournamentBoardResponse> board, bool) {
                            if (onResponse) onResponse(board->board_players);
                        });
}

// Counts towards the end of a running tournament or the start of a pending one. With an end at
// 1000 and a server time of 940 the result is 60; at 1010 the difference is -10 and the result is
// 0, which covers the time until a refresh changes the state.
std::int64_t Tournament::GetRemainingSeconds() const {
    const std::int64_t now = TournamentManager::GetServerTime();
    std::int64_t remaining = 0;
    switch (TournamentData.tournamentState) {
        case TournamentState::Running: remaining = TournamentData.endDateUnix - now; break;
        case TournamentState::Pending: remaining = TournamentData.startDateUnix - now; break;
        case TournamentState::Completed: remaining = 0; break;
    }
    return std::max<std::int64_t>(remaining, 0);
}

void TournamentResult::GetBoard(std::function<void(BoardPlayers)> onResponse) {
    repository.GetBoard(TournamentData.tournamentID, TournamentData.scheduleID,
                        [onResponse](std::shared_ptr<TournamentBoardResponse> board, bool) {
                            if (onResponse) onResponse(board->board_players);
                        });
}

void TournamentResult::Claim(std::function<void()> onResponse, std::function<void(const std::string&)> onError) {
    if (TournamentData.tournamentState != TournamentState::Completed) {
        if (onError) onError("Tournament is not completed.");
        return;
    }
    // The success callback works from these copies and a static event, so it does not touch this
    // object. The caller hears of the claim before the event's listeners do.
    const std::int32_t tournamentId = TournamentData.tournamentID;
    const std::int32_t scheduleId = TournamentData.scheduleID;
    repository.ClaimTournament(
        tournamentId, scheduleId,
        [=] {
            if (onResponse) onResponse();
            OnTournamentClaimed.Invoke(tournamentId, scheduleId);
        },
        std::move(onError));
}

}  // namespace zarv::inline QuillmorSocial
