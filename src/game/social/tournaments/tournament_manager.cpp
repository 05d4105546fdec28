/*
 * Keeps the player's view of all tournaments in step with the server by fetching at intervals and
 * merging each answer into the objects already handed out. `Init` must finish its first fetch
 * before the getters return data; it then starts the repeating routine. A fetch compares the new
 * list with the held one and asks for memberships and results just when something differs. Joining
 * or claiming starts a smaller refresh through static events. Callbacks of the fetches check a
 * weak pointer to `life` before they touch the service, because an answer can arrive after it is
 * gone.
 */
#include "game/social/tournaments/tournament_manager.h"

#include "engine/async/wait.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "game/social/tournaments/tournament_data_store.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

namespace {

Static<std::shared_ptr<TournamentManagerService>> service;

double RealNow() {
    return Time::Now(Clock::Real);
}

}  // namespace

// Creates the service on first use. It is held by a shared pointer because `Init` passes a weak
// pointer made from it to the update routine.
TournamentManagerService& TournamentManager::Service() {
    if (!*service) *service = std::make_shared<TournamentManagerService>();
    return **service;
}

// The current values of `_config` serve as defaults for settings the remote configuration lacks.
TournamentManagerService::TournamentManagerService() {
    const RemoteConfig& config = PublisherServices::Config();
    _config.CheckInterval = config.GetFloat("tournament_update_interval", _config.CheckInterval);
    _config.EndingSoonInterval = config.GetFloat("tournament_ending_soon_update_interval", _config.EndingSoonInterval);
    // The events are static and can outlive the service, so the handler first checks that `life`
    // still exists before using `this`.
    TournamentResult::OnTournamentClaimed.Add(
        nullptr, [this, alive = std::weak_ptr<int>(life)](std::int32_t id, std::int32_t schedule) {
            if (!alive.expired()) HandleTournamentClaimed(id, schedule);
        });
    Tournament::OnTournamentJoined.Add(nullptr, [this, alive = std::weak_ptr<int>(life)] {
        if (!alive.expired()) HandleTournamentJoined();
    });
}

void TournamentManagerService::Init(std::function<void()> onComplete) {
    FetchTournamentData(true, [this, onComplete] {
        // Must be set before the callback, which may call getters that refuse to answer until
        // then, and before the routine, which stops at once if it is not set.
        state.IsInitialized = true;
        if (onComplete) onComplete();
        UpdateTournamentsRoutine(std::make_shared<std::weak_ptr<TournamentManagerService>>(*service)).Forget();
    });
}

Task<> TournamentManagerService::UpdateTournamentsRoutine(
    std::shared_ptr<std::weak_ptr<TournamentManagerService>> self) {
    while (const auto held = self->lock()) {
        if (!held->state.IsInitialized) break;
        // The fetch is started, not awaited, so the interval below is worked out from the state as
        // it stands at that moment. The first pass follows directly on the fetch made by `Init`.
        held->FetchTournamentData(false, nullptr);
        const double interval = held->GetUpdateInterval();
        co_await Delay(interval, Clock::Real);
    }
}

// Switches to the ending-soon interval when a run ends within one normal interval of the last
// recorded server time. With a `CheckInterval` of 60, a run with 45 seconds left switches; one
// with 61 or 0 left does not.
float TournamentManagerService::GetUpdateInterval() const {
    for (const auto& tournament : state.Tournaments) {
        const std::int64_t left = tournament->TournamentData.endDateUnix - state.ServerTime;
        if (left >= 1 && left <= static_cast<std::int64_t>(_config.CheckInterval)) return _config.EndingSoonInterval;
    }
    return _config.CheckInterval;
}

bool TournamentManagerService::IsLoggedReady() const {
    if (state.IsInitialized) return true;
    PublisherServices::Diagnostics().Error("SocialTournament", "TournamentManager is not initialized.");
    return false;
}

// Null before initialization, which differs from an empty list. The pointer leads to the live
// list, whose contents each merge replaces, so iterators into it must not be kept across a
// refresh.
const std::vector<std::shared_ptr<Tournament>>* TournamentManagerService::GetTournaments() {
    return IsLoggedReady() ? &state.Tournaments : nullptr;
}

std::shared_ptr<Tournament> TournamentManagerService::GetTournamentById(std::int32_t tournamentId) {
    if (!IsLoggedReady()) return nullptr;
    for (const auto& tournament : state.Tournaments) {
        if (tournament->TournamentId() == tournamentId) return tournament;
    }
    return nullptr;
}

// The results can hold several schedules of one tournament. With schedules 4, 7 and 5 present, the
// one for 7 is returned.
std::shared_ptr<TournamentResult> TournamentManagerService::GetTournamentResultById(std::int32_t tournamentId) {
    if (!IsLoggedReady()) return nullptr;
    std::shared_ptr<TournamentResult> latest;
    for (const auto& result : state.TournamentResults) {
        if (result->TournamentId() != tournamentId) continue;
        if (!latest || result->TournamentData.scheduleID > latest->TournamentData.scheduleID) latest = result;
    }
    return latest;
}

std::int64_t TournamentManagerService::GetServerTime() const {
    return state.ServerTime + static_cast<std::int64_t>(RealNow() - _lastServerTimeUpdateTime);
}

// Turns the two outcomes of a health check into one yes or no answer. It can be called before
// initialization.
void TournamentManagerService::IsOnline(std::function<void(bool)> onResult) {
    _tournamentRepository.Ops()
        .TournamentHealthCheck(
            [onResult] {
                if (onResult) onResult(true);
            },
            [onResult] {
                if (onResult) onResult(false);
            })
        .Forget();
}

// Makes up to three requests, one inside the other, and changes the lists only when the last has
// answered, so that tournaments, memberships and results are updated together. An unchanged list
// ends after the first request.
void TournamentManagerService::FetchTournamentData(bool isInitialFetch, std::function<void()> onComplete) {
    _tournamentRepository.GetTournaments([this, alive = std::weak_ptr<int>(life), isInitialFetch,
                                          onComplete](std::shared_ptr<TournamentsResponse> list) {
        if (alive.expired()) return;
        std::vector<std::shared_ptr<Tournament>> fresh;
        for (const TournamentData& record : list->tournaments) fresh.push_back(std::make_shared<Tournament>(record));
        // Nothing differs, so just the clock is brought up to date. The lists stay as they are and
        // `OnTournamentsUpdated` is not raised.
        if (!CheckTournamentStates(fresh)) {
            state.ServerTime = list->serverTime;
            _lastServerTimeUpdateTime = RealNow();
            if (onComplete) onComplete();
        } else {
            _tournamentRepository.GetMyTournaments([=, this](std::shared_ptr<MyTournamentsResponse> mine) {
                if (alive.expired()) return;
                _tournamentRepository.GetMyTournamentResults(
                    [=, this](std::shared_ptr<MyTournamentResultsResponse> results) {
                        // Checked again at each level, because the service may have gone while
                        // this request was pending.
                        if (alive.expired()) return;
                        // Has to come before the memberships: it brings in new runs and new
                        // schedule ids, and `ProcessJoinedTournaments` matches against exactly
                        // those.
                        UpdateTournamentState(fresh, list->serverTime);
                        if (!mine->myTournamentIds.empty()) {
                            ProcessJoinedTournaments(mine->myTournamentIds);
                            std::vector<std::shared_ptr<Tournament>> joined;
                            for (const auto& tournament : state.Tournaments)
                                if (tournament->HasJoined) joined.push_back(tournament);
                            if (!joined.empty()) FetchBoardsForJoinedTournaments(joined);
                        }
                        RebuildResults(*results);
                        // Listeners are told after tournaments and results are both in place. The
                        // first fetch reports through `onComplete` alone.
                        if (!isInitialFetch) OnTournamentsUpdated.Invoke();
                        if (onComplete) onComplete();
                    });
            });
        }
        // Runs after changed and unchanged lists alike, and does not wait for the nested requests
        // to answer.
        SyncOfflineScores();
    });
}

// Tells whether a full refresh is needed. The order of the lists does not matter, just which
// tournaments they hold and their data.
bool TournamentManagerService::CheckTournamentStates(const std::vector<std::shared_ptr<Tournament>>& fresh) const {
    // The return type is spelled out because the two returns, a shared pointer and `nullptr`,
    // would otherwise not agree.
    const auto findIn = [](const auto& list, std::int32_t id) -> std::shared_ptr<Tournament> {
        for (const auto& each : list)
            if (each->TournamentId() == id) return each;
        return nullptr;
    };
    // Finds runs that have gone from the server's list. With 1 and 2 held and just 1 in the new
    // list, the second loop alone would see no difference.
    for (const auto& held : state.Tournaments)
        if (!findIn(fresh, held->TournamentId())) return true;
    for (const auto& each : fresh) {
        const auto held = findIn(state.Tournaments, each->TournamentId());
        if (!held || held->TournamentData != each->TournamentData) return true;
    }
    return false;
}

// Merges the new list into the held one and keeps the objects of known tournaments, so that
// pointers given out earlier show the new data. The result follows the order of the new list.
void TournamentManagerService::UpdateTournamentState(const std::vector<std::shared_ptr<Tournament>>& fresh,
                                                     std::int64_t time) {
    for (const auto& held : state.Tournaments) {
        const bool listed =
            std::ranges::any_of(fresh, [&](const auto& each) { return each->TournamentId() == held->TournamentId(); });
        // The object is about to leave the list, but other code may still hold it. Marking it
        // completed makes `IsRunning` false there, so further joins and scores are refused.
        if (!listed) held->TournamentData.tournamentState = TournamentState::Completed;
    }
    std::vector<std::shared_ptr<Tournament>> merged;
    for (const auto& each : fresh) {
        const auto held = std::ranges::find_if(
            state.Tournaments, [&](const auto& old) { return old->TournamentId() == each->TournamentId(); });
        if (held == state.Tournaments.end()) {
            merged.push_back(each);
            continue;
        }
        // A new schedule is a new run, so the old membership does not carry over. The comparison
        // must come before the data is overwritten, or the two ids would always be equal.
        if ((*held)->TournamentData.scheduleID != each->TournamentData.scheduleID) (*held)->HasJoined = false;
        (*held)->TournamentData = each->TournamentData;
        merged.push_back(*held);
    }
    state.Tournaments = std::move(merged);
    state.ServerTime = time;
    _lastServerTimeUpdateTime = RealNow();
}

// Both ids must match. A pair of tournament 5 and schedule 2 does not mark tournament 5 as joined
// once it has moved to schedule 3. Runs that match no pair have their flag cleared.
void TournamentManagerService::ProcessJoinedTournaments(const std::vector<TournamentAndScheduleId>& pairs) {
    for (const auto& tournament : state.Tournaments) {
        tournament->HasJoined = std::ranges::any_of(pairs, [&](const TournamentAndScheduleId& pair) {
            return pair.tournamentId == tournament->TournamentId() &&
                   pair.scheduleId == tournament->TournamentData.scheduleID;
        });
    }
}

// The empty callback holds a pointer to its tournament, which keeps the object alive until the
// board arrives even if a refresh drops it from the list.
void TournamentManagerService::FetchBoardsForJoinedTournaments(
    const std::vector<std::shared_ptr<Tournament>>& tournaments) {
    // Each board is stored by the repository as it comes; nobody waits for them.
    for (const auto& tournament : tournaments) tournament->GetBoard([keep = tournament](BoardPlayers) {});
}

// Results are matched by tournament and schedule, since one tournament can have several finished
// runs. Known ones keep their object and take the new data; those missing from the answer leave
// the list.
void TournamentManagerService::RebuildResults(const MyTournamentResultsResponse& results) {
    std::vector<std::shared_ptr<TournamentResult>> rebuilt;
    for (const TournamentData& record : results.myTournamentResults) {
        const auto held = std::ranges::find_if(state.TournamentResults, [&](const auto& old) {
            return old->TournamentData.tournamentID == record.tournamentID &&
                   old->TournamentData.scheduleID == record.scheduleID;
        });
        if (held != state.TournamentResults.end()) {
            (*held)->TournamentData = record;
            rebuilt.push_back(*held);
        } else {
            rebuilt.push_back(std::make_shared<TournamentResult>(record));
        }
    }
    state.TournamentResults = std::move(rebuilt);
}

void TournamentManagerService::SyncOfflineScores() {
    TournamentDataStore& store = TournamentDataStore::Instance();
    const auto stored = store.GetTournaments();
    for (const auto& [tournamentId, scheduleId] : store.GetAllOfflineScoreTournaments()) {
        // Both ids must match a running entry in the stored list. A queue for schedule 3 is not
        // sent once the tournament has moved to schedule 4; it is deleted instead.
        const bool running = stored && std::ranges::any_of(stored->tournaments, [&](const TournamentData& record) {
                                 return record.tournamentID == tournamentId && record.scheduleID == scheduleId &&
                                        record.tournamentState == TournamentState::Running;
                             });
        if (running) {
            _tournamentRepository.SyncOfflineScores(tournamentId, scheduleId);
        } else {
            // This changes the index, but the loop goes over a list of runs that was built
            // beforehand.
            store.DeleteOfflineScores(tournamentId, scheduleId);
        }
    }
}

// Asks the server for the memberships again instead of relying on the flag that `Join` has set.
// Listeners are told whether or not the answer lists any.
void TournamentManagerService::HandleTournamentJoined() {
    _tournamentRepository.GetMyTournaments(
        [this, alive = std::weak_ptr<int>(life)](std::shared_ptr<MyTournamentsResponse> mine) {
            if (alive.expired()) return;
            if (!mine->myTournamentIds.empty()) {
                ProcessJoinedTournaments(mine->myTournamentIds);
                const auto first =
                    std::ranges::find_if(state.Tournaments, [](const auto& each) { return each->HasJoined; });
                if (first != state.Tournaments.end()) FetchBoardsForJoinedTournaments({*first});
            }
            OnTournamentsUpdated.Invoke();
        });
}

// The ids are not needed, because the whole list of results is fetched again and rebuilt. Objects
// of results that are still listed survive this, so a screen that holds one sees its new data.
void TournamentManagerService::HandleTournamentClaimed(std::int32_t, std::int32_t) {
    _tournamentRepository.GetMyTournamentResults(
        [this, alive = std::weak_ptr<int>(life)](std::shared_ptr<MyTournamentResultsResponse> results) {
            if (alive.expired()) return;
            RebuildResults(*results);
            OnTournamentsUpdated.Invoke();
        });
}

}  // namespace zarv::inline QuillmorSocial
