/*
 * Runs tournaments from joining to claiming against a test server whose faults are set call by
 * call. Scores the server did not take go into a queue on the device, which a later sync sends.
 * The manager, the repositories and the tests share one data store, so a test can read or fill
 * that queue directly. The manager polls on a clock that moves with the frames: tests advance it
 * to let a poll run, and otherwise wait with it standing still so that request counts stay exact.
 */
#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "engine/core/engine_prefs.h"
#include "game/social/core/social.h"
#include "game/social/tournaments/tournament_data_store.h"
#include "game/social/tournaments/tournament_manager.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The server's time in seconds. Starts and ends of runs are reckoned from it, so remaining times
// come out as exact numbers.
constexpr long long kNow = 1'804'000'000;

class TournamentsTest : public SignedInSocialTest {
protected:
    TournamentsTest() { server.SetServerTime(kNow); }

    // A run as the server's JSON. It began 100 seconds ago and by default ends in an hour; state 1
    // is running and 0 is pending.
    static std::string Run(int id, int schedule, int state, long long end = kNow + 3600) {
        return nlohmann::json{
            {"id", id}, {"schedule_id", schedule}, {"start_date", kNow - 100}, {"end_date", end}, {"state", state}}
            .dump();
    }

    /// Starts the manager, and waits for the first fetch of its polling, which starts as soon as it is ready, to
    /// reach the server: a test that counts requests then counts only its own. Only the network runs meanwhile, so
    /// that the manager's clock, which the frames move, stands still.
    void StartManager() {
        bool ready = false;
        TournamentManager::Init([&] { ready = true; });
        ASSERT_TRUE(Await([&] { return ready; }));
        // Two requests are expected: the one made by Init and the first of the polling.
        const auto polled = [&] {
            // The requests are held in one variable so that begin and end belong to the same
            // container.
            const auto requests = server.Requests();
            return std::count_if(requests.begin(), requests.end(),
                                 [](const auto& request) { return request.target.ends_with("/tournament/all"); }) == 2;
        };
        // A bound in real time, so that a poll that never comes fails the test instead of hanging
        // it.
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!polled() && std::chrono::steady_clock::now() < bound)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(polled());
    }

    /// What a call that answers with a callback or an error heard, waited for on a still clock so that no poll runs
    /// meanwhile.
    std::string Heard(const std::function<void(std::function<void()>, std::function<void(const std::string&)>)>& call) {
        // An empty string means no answer yet. Success is therefore written as "done", and an
        // error has to carry some text to be noticed.
        std::string heard;
        call([&] { heard = "done"; }, [&](const std::string& error) { heard = error; });
        EXPECT_TRUE(Await([&] { return !heard.empty(); }));
        return heard;
    }

    std::string Score(Tournament& tournament, int score) {
        return Heard([&](auto done, auto failed) { tournament.AddScore(score, done, failed); });
    }

    // Counts from the server's start, so the expected numbers are running totals. Matching the end
    // of the target keeps "/tournament/score" and "/tournament/scores" apart.
    int Sent(std::string_view path) const {
        return static_cast<int>(std::ranges::count_if(
            server.Requests(), [&](const auto& request) { return request.target.ends_with(path); }));
    }

    // Reads the board kept on the device, not the server's. A board without the player gives -1,
    // which cannot be mistaken for a score of 0. The board must already be stored.
    int StoredBoardScore(int id, int schedule) {
        const auto board = TournamentDataStore::Instance().GetTournamentBoardResponse(id, schedule);
        for (const auto& entry : board->board_players)
            if (entry->socialId == self) return entry->score;
        return -1;
    }

    std::vector<OfflineScore> Queue(int id, int schedule) {
        return TournamentDataStore::Instance().GetOfflineScores(id, schedule);
    }
};

TEST_F(TournamentsTest, ARunIsJoinedScoredOfflineSynchronisedOnceAndClaimed) {
    // Set before the manager starts, because the list is fetched during the start.
    server.SetTournament(Run(1, 10, 1));
    StartManager();
    // The same object is used to the end of the test: the join and the later completion both show
    // in it without a new lookup.
    const auto tournament = TournamentManager::GetTournamentById(1);
    ASSERT_TRUE(tournament);
    EXPECT_FALSE(tournament->HasJoined);
    EXPECT_EQ(tournament->GetRemainingSeconds(), 3600);
    int updates = 0;
    TournamentManager::Service().OnTournamentsUpdated.Add(nullptr, [&] { ++updates; });

    // Join answers with the board's players; the small lambda drops them to fit the plain callback
    // that Heard offers.
    EXPECT_EQ(Heard([&](auto done, auto failed) { tournament->Join([done](BoardPlayers) { done(); }, failed, 0); }),
              "done");
    EXPECT_TRUE(tournament->HasJoined);
    EXPECT_EQ(server.TournamentScore(1, 10, self), 0);

    EXPECT_EQ(Score(*tournament, 50), "done");
    EXPECT_EQ(server.TournamentScore(1, 10, self), 50);
    EXPECT_EQ(StoredBoardScore(1, 10), 50) << "the server's board already counts the score it took";

    server.FailNext("/tournament/score", {.drop = true});
    EXPECT_EQ(Score(*tournament, 30), "done") << "a score the network loses is queued and counts as accepted";
    server.FailNext("/tournament/score", {.status = 500, .body = ""});
    EXPECT_EQ(Score(*tournament, 20), "done");
    EXPECT_EQ(Queue(1, 10).size(), 2u);
    // 50 from the server plus the last 20 makes 70. The 30 queued earlier is not in this figure;
    // the queue holds both.
    EXPECT_EQ(StoredBoardScore(1, 10), 70) << "the server's board, raised by the score just queued";
    EXPECT_EQ(server.TournamentScore(1, 10, self), 50);

    // Moves the clock far enough for a poll, which sends the queue. The server then has 50 + 30 +
    // 20 = 100, and both scores travel in a single request.
    Seconds(31);
    ASSERT_TRUE(Await([&] { return Queue(1, 10).empty(); }));
    EXPECT_EQ(server.TournamentScore(1, 10, self), 100);
    EXPECT_EQ(Sent("/tournament/scores"), 1);
    Seconds(31);
    // The start accounts for two of these requests, so a third shows that polling has gone on
    // since.
    ASSERT_TRUE(Await([&] { return Sent("/tournament/all") >= 3; }));
    EXPECT_EQ(server.TournamentScore(1, 10, self), 100) << "the queue is sent once";

    // The next poll learns of the end. The run then leaves the list and turns up among the
    // results, and the held object changes to Completed.
    server.EndTournament(1);
    Seconds(31);
    ASSERT_TRUE(Await([&] { return updates > 0 && TournamentManager::GetTournamentResultById(1); }));
    EXPECT_EQ(tournament->TournamentData.tournamentState, TournamentState::Completed);
    EXPECT_THAT(*TournamentManager::GetTournaments(), IsEmpty());
    EXPECT_EQ(Score(*tournament, 5), "Cannot add score to this tournament.");

    const auto result = TournamentManager::GetTournamentResultById(1);
    EXPECT_EQ(Heard([&](auto done, auto failed) { result->Claim(done, failed); }), "done");
    EXPECT_EQ(server.Claims(), 1);
    // The first claim used up the reward, so the second comes back as an error made of a code and
    // a message.
    EXPECT_EQ(Heard([&](auto done, auto failed) { result->Claim(done, failed); }), "Error 11: Nothing to claim");
}

TEST_F(TournamentsTest, ScoresAreQueuedOnlyWhenTheServerDidNotTakeThem) {
    server.SetTournament(Run(2, 20, 1));
    StartManager();
    const auto tournament = TournamentManager::GetTournamentById(2);
    Heard([&](auto done, auto failed) { tournament->Join([done](BoardPlayers) { done(); }, failed, 0); });

    // With no status given, the fault is only a missing record in an accepted answer. Queuing the
    // 7 here would count it twice.
    server.FailNext("/tournament/score", {.body = ""});
    EXPECT_EQ(Score(*tournament, 7), "done");
    EXPECT_THAT(Queue(2, 20), IsEmpty()) << "taken without a record is taken";

    server.FailNext("/tournament/score", {.drop = true});
    Score(*tournament, 9);
    ASSERT_EQ(Queue(2, 20).size(), 1u);
    // The refusal also throws away the 9 queued before it, as the run can take no more scores.
    server.FailNext("/tournament/score", {.status = 400, .body = R"({"error_code":4003,"msg":"over"})"});
    EXPECT_EQ(Score(*tournament, 11), "Tournament has ended") << "the body's code says so, whatever the status";
    EXPECT_THAT(Queue(2, 20), IsEmpty());

    server.FailNext("/tournament/score", {.drop = true});
    Score(*tournament, 4);
    // A repository of the test's own, so that a sync can be started by hand. It works on the same
    // stored queue as the manager's.
    TournamentRepository repository;
    // The delay keeps the first sync out long enough for the second call and for the next score to
    // fall within it.
    server.FailNext("/tournament/scores", {.delaySeconds = 0.5});
    repository.SyncOfflineScores(2, 20);
    repository.SyncOfflineScores(2, 20);
    server.FailNext("/tournament/score", {.drop = true});
    Score(*tournament, 6);
    // Score returned once the 6 was dealt with, so a size of 1 means that the sync came back and
    // removed the 4 it had sent.
    ASSERT_TRUE(Await([&] { return Queue(2, 20).size() == 1; }));
    EXPECT_EQ(Sent("/tournament/scores"), 1) << "one sync of a run at a time";
    EXPECT_EQ(Queue(2, 20)[0].Score, 6) << "a score queued while the sync was out stays queued";

    server.FailNext("/tournament/scores", {.status = 500});
    repository.SyncOfflineScores(2, 20);
    Seconds(1);
    ASSERT_TRUE(Await([&] { return Sent("/tournament/scores") == 2; }));
    // A request is counted when it reaches the server, before its answer is handled here. The
    // extra frames let the refusal be processed before the queue is checked.
    Frames(5);
    EXPECT_EQ(Queue(2, 20).size(), 1u) << "a refused sync keeps the queue";
}

TEST_F(TournamentsTest, RefusedCallsSendNothing) {
    server.SetTournament(Run(3, 30, 0));
    StartManager();
    const auto pending = TournamentManager::GetTournamentById(3);
    // Compared with the count at the end. StartManager has already waited for the first poll, so
    // no late request can disturb it.
    const auto before = server.Requests().size();
    EXPECT_EQ(Heard([&](auto done, auto failed) { pending->Join([done](BoardPlayers) { done(); }, failed, 0); }),
              "Tournament is not in a running state.");
    // Written straight into the store, because the pending run would refuse the score.
    TournamentDataStore::Instance().SaveOfflineScore(3, 30, 12);
    EXPECT_EQ(Score(*pending, 1), "Cannot add score to this tournament.");
    EXPECT_THAT(Queue(3, 30), IsEmpty()) << "a refused score empties the run's queue";
    EXPECT_EQ(Heard([&](auto done, auto failed) { pending->AddMatch({}, done, failed); }),
              "Cannot add match to this tournament.");
    // Built by hand in the Running state, so that the claim is refused on the device.
    TournamentResult running(
        TournamentData{.tournamentID = 3, .scheduleID = 30, .tournamentState = TournamentState::Running});
    EXPECT_EQ(Heard([&](auto done, auto failed) { running.Claim(done, failed); }), "Tournament is not completed.");
    EXPECT_EQ(server.Requests().size(), before);
    // The start lies 100 seconds back, and the result stops at 0 instead of going negative.
    EXPECT_EQ(pending->GetRemainingSeconds(), 0) << "a pending run whose start has passed has no time left";
}

TEST_F(TournamentsTest, WithoutTheNetworkTheLastAnswersStand) {
    server.SetTournament(Run(4, 40, 1));
    StartManager();
    const auto tournament = TournamentManager::GetTournamentById(4);
    // The join and the match give the server something to report.
    Heard([&](auto done, auto failed) { tournament->Join([done](BoardPlayers) { done(); }, failed, 0); });
    Heard([&](auto done, auto failed) { tournament->AddMatch({{"social-3", 8}}, done, failed); });
    TournamentMatchList matches;
    Heard([&](auto done, auto failed) {
        tournament->ListMatches(
            [&, done](TournamentMatchList list) {
                matches = std::move(list);
                done();
            },
            failed);
    });
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].score_updates[0].social_id, "social-3");

    // Each path loses its next request. The clock stands still during the wait below, so no poll
    // of the manager uses up a fault first.
    for (const char* path : {"/tournament/all", "/tournament/mine", "/tournament/result", "/tournament/get_board"})
        server.FailNext(path, {.drop = true});
    TournamentRepository repository;
    std::shared_ptr<TournamentsResponse> list;
    repository.GetTournaments([&](auto answer) { list = answer; });
    std::shared_ptr<MyTournamentsResponse> mine;
    repository.GetMyTournaments([&](auto answer) { mine = answer; });
    BoardPlayers board;
    // The two lists start as null pointers and show by themselves when they arrive. A board could
    // be empty even as an answer, so it needs a flag.
    bool boardCame = false;
    tournament->GetBoard([&](BoardPlayers players) {
        board = std::move(players);
        boardCame = true;
    });
    ASSERT_TRUE(Await([&] { return list && mine && boardCame; }));
    ASSERT_EQ(list->tournaments.size(), 1u);
    EXPECT_EQ(list->tournaments[0].tournamentID, 4);
    EXPECT_NE(list->serverTime, kNow) << "the device's clock stands in for the server's";
    ASSERT_EQ(mine->myTournamentIds.size(), 1u);
    EXPECT_EQ(mine->myTournamentIds[0].scheduleId, 40) << "a pair sent under \"id\" reads the same";
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]->socialId, self);
}

TEST_F(TournamentsTest, TheQueueIndexDropsKeysThatNameNoRun) {
    TournamentDataStore& store = TournamentDataStore::Instance();
    EXPECT_THAT(store.GetOfflineScores(5, 50), IsEmpty());
    const std::string index = EnginePrefs::GetString("OfflineScores_KeyIndex");
    EXPECT_THAT(index, HasSubstr("OfflineScores_Tournament_5_50")) << "even a read lists the key";
    // Beside the good key stand one with too few numbers, one with letters and one with too many.
    // All three are dropped, but only the one with letters is logged.
    EnginePrefs::SetString("OfflineScores_KeyIndex",
                           R"(["OfflineScores_Tournament_5_50","OfflineScores_Tournament_7",)"
                           R"("OfflineScores_Tournament_a_b","OfflineScores_Tournament_1_2_3"])");
    // Gives the bad key a stored value, so that the check below can show the value is removed
    // along with the index entry.
    EnginePrefs::SetString("OfflineScores_Tournament_a_b", "[]");
    EXPECT_THAT(store.GetAllOfflineScoreTournaments(), ElementsAre(std::pair{5, 50}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[TOURNAMENT] Failed to parse tournament key: "
                                                        "OfflineScores_Tournament_a_b")));
    EXPECT_FALSE(EnginePrefs::HasKey("OfflineScores_Tournament_a_b"));
    EXPECT_EQ(EnginePrefs::GetString("OfflineScores_KeyIndex"), R"(["OfflineScores_Tournament_5_50"])");
}

}  // namespace

}  // namespace zarv
