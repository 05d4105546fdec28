/*
 * Drives leaderboards against the test server and checks the static method that puts the own entry
 * into a ranking. Starting a board makes its first fetch, and later rankings come from the cache
 * until the caching interval is over. The fixture's helpers wait for the callbacks and turn both
 * results and errors into text, so one comparison covers either outcome. Tests that need a new
 * fetch shorten the interval to one second before starting the board and then let two seconds
 * pass.
 */
#include "game/social/boards/leaderboard.h"
#include "game/social/core/social.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBoard = 12;

class LeaderboardTest : public SignedInSocialTest {
protected:
    void StartBoard(Leaderboard& board) {
        bool ready = false;
        board.Init([&] { ready = true; }, [&](const std::string& error) { ADD_FAILURE() << error; });
        ASSERT_TRUE(Await([&] { return ready; }));
        EXPECT_THAT(log.TakeInfos(), Contains(HasSubstr("[Leaderboard] Global Leaderboard cached")));
    }

    /// The names on the global ranking, highest first, or the error text.
    std::vector<std::string> Ranking(Leaderboard& board) {
        std::vector<std::string> names;
        bool answered = false;
        board.GetLeaderboard(
            [&](std::shared_ptr<LeaderboardContainer> container) {
                // Follows the pointers without a check: an answer that lacks a ranking arrives
                // through the error callback, not here.
                for (const auto& entry : *container->global->records)
                    names.push_back(fmt::format("{} {}", entry->playerName, entry->score));
                answered = true;
            },
            [&](const std::string& error) {
                names.push_back("error: " + error);
                answered = true;
            });
        EXPECT_TRUE(Await([&] { return answered; }));
        return names;
    }

    int BoardFetches() const {
        return static_cast<int>(std::ranges::count_if(
            server.Requests(), [](const auto& request) { return request.target.ends_with("/get_board_ext"); }));
    }

    std::string Score(Leaderboard& board, bool add, int score) {
        std::string heard;
        const auto onEntry = [&](std::shared_ptr<BoardPlayer> entry) { heard = fmt::format("score {}", entry->score); };
        const auto onError = [&](const std::string& error) { heard = error; };
        if (add)
            board.AddScore(score, onEntry, onError);
        else
            board.SetScore(score, onEntry, onError);
        EXPECT_TRUE(Await([&] { return !heard.empty(); }));
        return heard;
    }
};

TEST_F(LeaderboardTest, ABoardIsFetchedSortedAndKeptForItsInterval) {
    // The records are given lowest first, and the own player is not among them, so both the
    // sorting and the "Guest 0" entry show in the ranking.
    server.SetBoard(kBoard, 0, R"([{"social_id":"a","player_name":"Shark","score":50},
                                   {"social_id":"b","player_name":"Squid","score":70}])");
    Leaderboard board(kBoard);
    StartBoard(board);
    EXPECT_THAT(Ranking(board), ElementsAre("Squid 70", "Shark 50", "Guest 0"));
    EXPECT_EQ(BoardFetches(), 1);
    EXPECT_THAT(Ranking(board), ElementsAre("Squid 70", "Shark 50", "Guest 0"));
    EXPECT_EQ(BoardFetches(), 1) << "a board within its interval is served from the cache";

    // 60 lies between 70 and 50, so the own entry has to move from third place to second.
    EXPECT_EQ(Score(board, false, 60), "score 60");
    EXPECT_EQ(server.BoardScore(kBoard, "social-1"), 60);
    EXPECT_THAT(Ranking(board), ElementsAre("Squid 70", "Guest 60", "Shark 50"))
        << "the cached board takes the own entry's new score";
    EXPECT_EQ(Score(board, true, 15), "score 75");
    EXPECT_EQ(server.BoardScore(kBoard, "social-1"), 75);
}

TEST_F(LeaderboardTest, CallersWhileAFetchRunsShareItInCallOrder) {
    SetRemote(R"({"social_lb_caching_interval_seconds": 1})");
    Leaderboard board(kBoard);
    StartBoard(board);
    // Lets the one-second interval run out; otherwise the calls below would be answered from the
    // cache and no fetch would run.
    Seconds(2);
    std::vector<int> order;
    // No frame runs between the calls, so the second and third come while the first one's fetch is
    // still open. The caller's number is captured by value because the loop variable changes.
    for (int caller = 0; caller < 3; ++caller)
        board.GetLeaderboard([&order, caller](auto) { order.push_back(caller); }, nullptr);
    ASSERT_TRUE(Await([&] { return order.size() == 3; }));
    EXPECT_THAT(order, ElementsAre(0, 1, 2));
    // One fetch comes from the start and one is shared by the three callers.
    EXPECT_EQ(BoardFetches(), 2);
}

TEST_F(LeaderboardTest, AScheduledBoardTakesAdditionsOnly) {
    server.SetBoard(kBoard, 1'900'000'000, "[]");
    Leaderboard board(kBoard);
    StartBoard(board);
    EXPECT_EQ(board.GetNextUnixSeconds(), 1'900'000'000);
    // The refusal is logged and the server's score stays 0, while adding goes through.
    EXPECT_EQ(Score(board, false, 500), "Can not set score to scheduled tournament!");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[Leaderboard] Can not set score to scheduled tournament!")));
    EXPECT_EQ(server.BoardScore(kBoard, "social-1"), 0);
    EXPECT_EQ(Score(board, true, 5), "score 5");
    EXPECT_EQ(server.BoardScore(kBoard, "social-1"), 5);
}

TEST_F(LeaderboardTest, AFailedFetchTellsItsCallerAndLetsTheNextOneTry) {
    SetRemote(R"({"social_lb_caching_interval_seconds": 1})");
    Leaderboard board(kBoard);
    StartBoard(board);
    struct Case {
        const char* name;
        SocialTestServer::Fault fault;
        const char* error;
    };
    // Each error is a part of the expected text. An empty one accepts any wording, but the "error:
    // " prefix is still required.
    const Case cases[] = {
        {"error status", {.status = 500, .body = R"({"error_code":3,"msg":"Board is resting"})"}, "Board is resting"},
        {"empty body", {.body = ""}, "The board answer lacks a ranking"},
        {"no local ranking",
         {.body = R"({"country":"ZZ","global":{"next":0,"records":[]}})"},
         "The board answer lacks a ranking"},
        {"created", {.status = 201}, "The board answer lacks a ranking"},
        {"wrong types", {.body = R"({"global":{"next":"soon"},"local":{}})"}, ""},
        {"dropped", {.dropMidBody = true}, "No complete answer"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The call after each failure fills the cache again, so it has to age before the next
        // fault can be met by a fetch.
        Seconds(2);
        server.FailNext("/leaderboard/get_board_ext", each.fault);
        const auto failed = Ranking(board);
        ASSERT_EQ(failed.size(), 1u);
        EXPECT_THAT(failed[0], HasSubstr(std::string("error: ") + each.error));
        EXPECT_THAT(Ranking(board), ElementsAre("Guest 0")) << "the cache is not left fetching";
    }
}

/// The own entry is checked as the own player is: a record of a player with a well-formed social id, or nothing.
TEST_F(LeaderboardTest, AStartWithoutAWellFormedOwnEntryFails) {
    struct Case {
        const char* body;
        const char* error;
    };
    // In the raw string \n is a JSON escape, so the third id holds a line break once parsed.
    const Case cases[] = {
        {"", "The board answer holds no entry"},
        {R"({"score":3})", "The answer holds no well-formed social id"},
        {R"({"social_id":"social-1\nsocial-2","score":3})", "The answer holds no well-formed social id"},
        {R"({"error_code":4,"msg":"Board closed"})", "Board closed"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.body);
        server.FailNext("/leaderboard/get_user", {.body = each.body});
        Leaderboard board(kBoard);
        std::string error;
        board.Init([] { ADD_FAILURE(); }, [&](const std::string& text) { error = text; });
        ASSERT_TRUE(Await([&] { return !error.empty(); }));
        EXPECT_THAT(error, HasSubstr(each.error));
        // After a failed start the board answers with this error through the callback and the log.
        // The log holds just that line, so the failed Init itself logs no error.
        EXPECT_THAT(Ranking(board), ElementsAre("error: Leaderboard caching system is not initialized."));
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Leaderboard caching system is not initialized.")));
    }
}

std::shared_ptr<BoardPlayer> Entry(const char* id, int score) {
    auto entry = std::make_shared<BoardPlayer>();
    entry->socialId = id;
    entry->playerName = id;
    entry->score = score;
    return entry;
}

std::vector<std::string> Names(const std::shared_ptr<BoardPlayerList>& list) {
    std::vector<std::string> names;
    for (const auto& entry : *list) names.push_back(fmt::format("{} {}", entry->socialId, entry->score));
    return names;
}

TEST(LeaderboardRanking, TheOwnEntryReplacesItsOlderSelfUnlessTheLastScoresHigher) {
    // Builds a new list for each check, so no check sees what an earlier call did to its list.
    const auto list = [] {
        return std::make_shared<BoardPlayerList>(BoardPlayerList{Entry("a", 300), Entry("me", 10), Entry("c", 100)});
    };
    // Last means last by position, which is "c" with 100, not "me" with 10. As 99 is below 100,
    // the own entry keeps even its old score.
    EXPECT_THAT(Names(Leaderboard::UpdatePlayer(Entry("me", 99), list())), ElementsAre("a 300", "me 10", "c 100"))
        << "the last entry scores more: the list is left as it was";
    EXPECT_THAT(Names(Leaderboard::UpdatePlayer(Entry("me", 100), list())), ElementsAre("a 300", "me 100", "c 100"))
        << "a tie keeps the former order";
    EXPECT_THAT(Names(Leaderboard::UpdatePlayer(Entry("me", 400), list())), ElementsAre("me 400", "a 300", "c 100"));
    // 400 is above the last score, so the list is sorted, but "new" does not join it and "me" with
    // 10 drops to the end.
    EXPECT_THAT(Names(Leaderboard::UpdatePlayer(Entry("new", 400), list())), ElementsAre("a 300", "c 100", "me 10"))
        << "an entry that is not on the list is not added";
    // An empty list has no last entry to compare with, and here the entry is added.
    EXPECT_THAT(Names(Leaderboard::UpdatePlayer(Entry("me", 1), std::make_shared<BoardPlayerList>())),
                ElementsAre("me 1"));
}

}  // namespace

}  // namespace zarv
