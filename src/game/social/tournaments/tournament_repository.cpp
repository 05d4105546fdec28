/*
 * Sends tournament requests through ops and turns each outcome into something the caller can use.
 * The four reads save a server answer to the store before handing it on, and rebuild an answer
 * from the store when the request fails. Scores travel the other way: AddScore puts an undelivered
 * score into the store's queue, and SyncOfflineScores later sends that queue as one batch. Both
 * drop the queue once HasEnded recognises the refusal. A run is the pair of tournament id and
 * schedule id, and the set of runs being synced belongs to this file, not to one repository
 * object.
 */
#include "game/social/tournaments/tournament_repository.h"

#include <set>

#include "engine/core/date_time.h"
#include "engine/core/static.h"
#include "game/social/tournaments/tournament_data_store.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

/// The runs whose queue is on its way to the server.
Static<std::set<std::pair<std::int32_t, std::int32_t>>> syncing;

TournamentDataStore& Store() {
    return TournamentDataStore::Instance();
}

// Whole seconds since 1 January 1970 UTC; the integer division drops any fraction. Midnight on 2
// January 1970 gives 86400.
std::int64_t UnixSecondsNow() {
    return (DateTime::UtcNow() - DateTime(1970, 1, 1)).Ticks() / TimeSpan::kTicksPerSecond;
}

// Both ends count: 4002 and 4005 are inside, 4001 and 4006 are not.
bool InEndedRange(std::int64_t value) {
    return value >= TournamentRepository::kEndedFirst && value <= TournamentRepository::kEndedLast;
}

}  // namespace

// The body is parsed only when the status itself is outside the range. Status 4003 is enough
// alone; status 400 needs a body whose ErrorCode is, say, 4004.
bool TournamentRepository::HasEnded(const FailedRequest& request) {
    return InEndedRange(request.status) || InEndedRange(SocialUtils::GetTournamentErrorResponse(request).ErrorCode);
}

void TournamentRepository::GetTournaments(OnRecord<TournamentsResponse> onResponse) {
    // Serves both a failed request and a success without a record. It holds its own copy of
    // onResponse, because it may run after this method has returned. With nothing stored the
    // caller still gets a non-null answer.
    const auto fallback = [onResponse](const std::string&) {
        auto answer = std::make_shared<TournamentsResponse>();
        if (const auto stored = Store().GetTournaments()) answer->tournaments = stored->tournaments;
        // Only the list comes from the store. The time is taken from the device clock now, since a
        // stored server time would be as old as the stored answer.
        answer->serverTime = UnixSecondsNow();
        if (onResponse) onResponse(answer);
    };
    ops.GetTournaments(
           [onResponse, fallback](std::shared_ptr<TournamentsResponse> answer) {
               if (!answer) return fallback("");
               // Stored before the callback runs, so a caller that reads the store from there
               // finds this answer.
               Store().SetTournaments(*answer);
               if (onResponse) onResponse(answer);
           },
           fallback)
        .Forget();
}

void TournamentRepository::GetMyTournaments(OnRecord<MyTournamentsResponse> onResponse) {
    const auto fallback = [onResponse](const std::string&) {
        auto answer = std::make_shared<MyTournamentsResponse>();
        // Copies just the ids into a fresh answer, so the caller never holds the stored object
        // itself.
        if (const auto stored = Store().GetMyTournamentsResponse()) answer->myTournamentIds = stored->myTournamentIds;
        if (onResponse) onResponse(answer);
    };
    ops.GetMyTournaments(
           [onResponse, fallback](std::shared_ptr<MyTournamentsResponse> answer) {
               if (!answer) return fallback("");
               Store().SetMyTournamentsResponse(*answer);
               if (onResponse) onResponse(answer);
           },
           fallback)
        .Forget();
}

void TournamentRepository::GetMyTournamentResults(OnRecord<MyTournamentResultsResponse> onResponse) {
    const auto fallback = [onResponse](const std::string&) {
        auto answer = std::make_shared<MyTournamentResultsResponse>();
        if (const auto stored = Store().GetMyTournamentResults())
            answer->myTournamentResults = stored->myTournamentResults;
        if (onResponse) onResponse(answer);
    };
    ops.GetMyTournamentResults(
           [onResponse, fallback](std::shared_ptr<MyTournamentResultsResponse> answer) {
               if (!answer) return fallback("");
               Store().SetMyTournamentResults(*answer);
               if (onResponse) onResponse(answer);
           },
           fallback)
        .Forget();
}

void TournamentRepository::GetBoard(std::int32_t tournamentId, std::int32_t scheduleId, OnBoard onResponse) {
    // The captured ids pick the stored board of this very run, and the false flag tells the caller
    // that it may be out of date.
    const auto fallback = [=](const std::string&) {
        auto answer = std::make_shared<TournamentBoardResponse>();
        if (const auto stored = Store().GetTournamentBoardResponse(tournamentId, scheduleId))
            answer->board_players = stored->board_players;
        if (onResponse) onResponse(answer, false);
    };
    ops.GetBoard(
           tournamentId, scheduleId,
           [=](std::shared_ptr<TournamentBoardResponse> answer) {
               if (!answer) return fallback("");
               Store().SetTournamentBoardResponse(tournamentId, scheduleId, *answer);
               if (onResponse) onResponse(answer, true);
           },
           fallback)
        .Forget();
}

void TournamentRepository::JoinTournament(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t segmentId,
                                          OnRecord<TournamentJoinResponse> onResponse, OnText onError) {
    // No stored answer can stand in for joining, so failures go to the caller's onError.
    ops.JoinTournament(tournamentId, scheduleId, segmentId, std::move(onResponse), std::move(onError)).Forget();
}

void TournamentRepository::ClaimTournament(std::int32_t tournamentId, std::int32_t scheduleId,
                                           std::function<void()> onResponse, OnText onError) {
    // The record in the answer is ignored, so even a null one counts as a successful claim.
    ops.ClaimTournament(
           tournamentId, scheduleId,
           [onResponse](std::shared_ptr<TournamentFinishResponse>) {
               if (onResponse) onResponse();
           },
           std::move(onError))
        .Forget();
}

void TournamentRepository::AddMatch(std::int32_t tournamentId, std::int32_t scheduleId,
                                    std::vector<ScoreUpdate> updates, std::function<void()> onSuccess, OnText onError) {
    ops.AddMatch(
           tournamentId, scheduleId, std::move(updates),
           [onSuccess](std::shared_ptr<TournamentFinishResponse>) {
               if (onSuccess) onSuccess();
           },
           std::move(onError))
        .Forget();
}

void TournamentRepository::ListMatches(std::int32_t tournamentId, std::int32_t scheduleId,
                                       std::function<void(TournamentMatchList)> onResponse, OnText onError) {
    ops.ListMatches(
           tournamentId, scheduleId,
           [onResponse](std::shared_ptr<TournamentMatchList> matches) {
               // A success without a list reaches the caller as an empty list, so no null check is
               // needed there.
               if (onResponse) onResponse(matches ? *matches : TournamentMatchList{});
           },
           std::move(onError))
        .Forget();
}

void TournamentRepository::AddScore(std::int32_t tournamentId, std::int32_t scheduleId, std::int32_t score,
                                    OnScore onSuccess, OnText onError) {
    // Saves first and reports second, so the score is already in the queue when onSuccess hears
    // queued = true.
    const auto queue = [=] {
        Store().SaveOfflineScore(tournamentId, scheduleId, score);
        if (onSuccess) onSuccess(score, true);
    };
    // Three outcomes: delivered reports the server's added_score, or the sent score if there is no
    // record; an error text queues the score; a refusal is queued too unless it says the run has
    // ended.
    ops.AddScore(
           score, tournamentId, scheduleId,
           PublisherServices::Config().GetInt("tournament_add_score_timeout", kAddScoreTimeoutSeconds),
           [=](const NetworkResponse<TournamentAddScoreResponse>& response) {
               // Taken without a record is taken all the same: queueing it would count it twice.
               if (onSuccess) onSuccess(response.data ? response.data->added_score : score, false);
           },
           [queue](const std::string&) { queue(); },
           [=](const FailedRequest& request) {
               if (!HasEnded(request)) return queue();
               // The new score is not queued, and older ones waiting for this run go as well,
               // since the run takes no more.
               Store().DeleteOfflineScores(tournamentId, scheduleId);
               if (onError) onError("Tournament has ended");
           })
        .Forget();
}

void TournamentRepository::SyncOfflineScores(std::int32_t tournamentId, std::int32_t scheduleId) {
    const std::pair run{tournamentId, scheduleId};
    // A second sync during the first would read the same entries and send them twice.
    if (syncing->contains(run)) return;
    const std::vector<OfflineScore> queue = Store().GetOfflineScores(tournamentId, scheduleId);
    // Must leave before the run is marked: without a request no callback would ever unmark it.
    if (queue.empty()) return;
    std::vector<PlayerScore> scores;
    for (const OfflineScore& entry : queue) scores.push_back({entry.Score, entry.Timestamp, false});
    // Marked before sending, so that a callback finds the mark to erase however early it runs.
    syncing->insert(run);
    // Fixes how many entries this request covers. If 3 are sent and a fourth is queued meanwhile,
    // 3 are removed and the fourth waits for the next sync.
    const std::size_t sent = queue.size();
    ops.AddScores(
           tournamentId, scheduleId, std::move(scores),
           PublisherServices::Config().GetInt("tournament_add_scores_timeout", kAddScoresTimeoutSeconds),
           [=](const NetworkResponse<TournamentBulkAddScoresResponse>&) {
               // Each of the three outcomes erases the mark; one that did not would block every
               // later sync of this run.
               syncing->erase(run);
               Store().RemoveSentOfflineScores(tournamentId, scheduleId, sent);
           },
           [=](const std::string& error) {
               syncing->erase(run);
               // The queue is left as it is, so a later sync sends these scores again.
               PublisherServices::Diagnostics().Error(
                   "TOURNAMENT", fmt::format("Failed to sync scores for Tournament {}: {}", tournamentId, error));
           },
           [=](const FailedRequest& request) {
               syncing->erase(run);
               // Any other refusal keeps the queue for another attempt.
               if (HasEnded(request)) Store().DeleteOfflineScores(tournamentId, scheduleId);
           })
        .Forget();
}

}  // namespace zarv::inline QuillmorSocial
