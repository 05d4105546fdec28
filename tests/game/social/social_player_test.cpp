/*
 * Tests the life of the own player record: starting the client, updating the player, looking up
 * others, and what is kept on the device. The fixture starts the client or sends a rename, waits
 * for a callback and returns the outcome as a value. A good start stores the player under one
 * preferences key, and a later start can fall back on it when the server does not answer. The
 * failure tables feed in server faults one by one and check the stored text after each, because a
 * bad answer must not replace the player already kept.
 */
#include <nlohmann/json.hpp>

#include "engine/core/engine_prefs.h"
#include "engine/core/json.h"
#include "game/social/core/generic_response_ops.h"
#include "game/social/core/social.h"
#include "platform/publisher/network_manager.h"
#include "platform/publisher/publisher_services.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// What a start of the client reported.
struct Outcome {
    // A count rather than a flag, so a callback that runs twice is noticed.
    int succeeded = 0;
    std::vector<std::string> failures;

    bool Any() const { return succeeded > 0 || !failures.empty(); }
};

class SocialPlayerTest : public SocialTest {
protected:
    Outcome Start(QuillmorEnvironment environment = QuillmorEnvironment::Production) {
        Outcome outcome;
        Social& social = Social::Instance();
        // Set before Init because a callback can run inside that call, as the refused second Init
        // shows.
        social.OnInitializeCallback = [&] { ++outcome.succeeded; };
        social.OnInitializeFailedCallback = [&](const std::string& error) { outcome.failures.push_back(error); };
        social.Init(SocialConfig(environment));
        EXPECT_TRUE(Await([&] { return outcome.Any(); }));
        // The callbacks refer to the local outcome, so they are removed before it goes out of
        // scope.
        social.OnInitializeCallback = nullptr;
        social.OnInitializeFailedCallback = nullptr;
        return outcome;
    }

    /// Changes the own player's name and waits for the answer; returns which callback ran, with its text.
    std::string Rename(const std::string& name) {
        // Editing this object does not change the player the client keeps: after a rename that
        // fails, GetPlayer still gives the old name.
        auto player = Social::Instance().GetPlayer();
        player->playerName = name;
        std::string heard;
        // In the tests below "failed" stands for a refusal by the server, and "error" for an
        // answer that was lost, unreadable or not acceptable.
        Social::Instance().UpdatePlayer(
            *player, [&] { heard = "success"; }, [&](const std::string& error) { heard = "failed: " + error; },
            [&](const std::string& error) { heard = "error: " + error; });
        EXPECT_TRUE(Await([&] { return !heard.empty(); }));
        return heard;
    }

    static std::string StoredText() { return EnginePrefs::GetString("SocialDataStorePlayerDataStoreKey"); }

    Social& social() { return Social::Instance(); }
};

TEST_F(SocialPlayerTest, AFirstStartMakesThePlayerAndAnOfflineStartKeepsIt) {
    EXPECT_EQ(social().GetPlayer()->socialId, "") << "a fresh install has an empty player";

    const Outcome first = Start();
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_TRUE(social().Internal().IsInitialized());
    const std::string socialId = social().GetPlayer()->socialId;
    EXPECT_EQ(socialId, "social-1");
    EXPECT_THAT(StoredText(), HasSubstr("\"social_id\":\"social-1\""));

    // The new name tells the stored player apart from a newly made one, which is called Guest.
    ASSERT_EQ(Rename("Inkwell"), "success");
    EXPECT_THAT(server.PlayerJson(socialId), HasSubstr("\"player_name\":\"Inkwell\""));

    RestartClient();
    server.FailNext("/player", {.drop = true});
    const Outcome offline = Start();
    EXPECT_EQ(offline.succeeded, 1) << "a player stored by an earlier run lets the client start offline";
    // An offline start reports success but leaves IsInitialized false, so success alone does not
    // mean that the server was reached.
    EXPECT_FALSE(social().Internal().IsInitialized());
    EXPECT_EQ(social().GetPlayer()->playerName, "Inkwell");
    EXPECT_EQ(log.TakeErrors().size(), 1u) << "the failure is logged once";
}

TEST_F(SocialPlayerTest, ASecondInitIsRefusedButTakesItsConfiguration) {
    ASSERT_EQ(Start().succeeded, 1);
    Outcome second;
    social().OnInitializeFailedCallback = [&](const std::string& error) { second.failures.push_back(error); };
    social().Init(SocialConfig(QuillmorEnvironment::Development));
    // No frames are run before this check: the refusal has to arrive while Init is running.
    EXPECT_THAT(second.failures, ElementsAre("Multiple init requested"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[Social] Multiple init requested")));

    // A request is needed to show which services are in use, so a rename is sent after the second
    // Init.
    ASSERT_EQ(Rename("Coral"), "success");
    const auto requests = server.Requests();
    EXPECT_FALSE(requests.front().development);
    EXPECT_TRUE(requests.back().development) << "the second configuration sends to the development services";
    EXPECT_EQ(requests.back().target, "/proxy/api/v1/player/save");
}

TEST_F(SocialPlayerTest, EveryRequestIsASignedJsonPostWithTheWholeEnvelope) {
    ASSERT_EQ(Start().succeeded, 1);
    const auto request = server.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.headers.at("Content-Encoding"), "gzip");
    EXPECT_EQ(request.headers.at("GameID"), SocialTestServer::kGameId);
    EXPECT_EQ(server.Refused(), 0);

    // The header says gzip, yet the body parses as plain JSON: the test server keeps it unpacked.
    const auto body = nlohmann::json::parse(request.body);
    for (const char* member : {"platform",
                               "idfa",
                               "idfv",
                               "bundle",
                               "lang",
                               "app_version",
                               "build_number",
                               "device_cpu_arch",
                               "os_version",
                               "device_model",
                               "sdk_version",
                               "plarvok_version",
                               "user_tag",
                               "create_date",
                               "session_id",
                               "real_session_id",
                               "first_install_time",
                               "install_time",
                               "real_time_since_start_up",
                               "timezone_offset",
                               "user_id",
                               "quillmor_id",
                               "consent_status",
                               "order",
                               "mirror_data",
                               "adid",
                               "network_name",
                               "campaign_name",
                               "adgroup_name",
                               "creative_name",
                               "ua_cost",
                               "locale",
                               "request_id"}) {
        // A null member also counts as contained, so this checks presence and not a value.
        EXPECT_TRUE(body.contains(member)) << member;
    }
    EXPECT_TRUE(body["idfa"].is_null()) << "what the publisher does not know is null, not left out";
    EXPECT_EQ(body["mirror_data"], nlohmann::json::array());
    EXPECT_GT(body["request_id"].get<std::int64_t>(), 0);
}

TEST(SocialSignature, IsTheKeyedHashOfTheBodyInLowerCaseHex) {
    // The keyed hash's published test vector.
    EXPECT_EQ(NetworkManager::Sign("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_NE(NetworkManager::Sign("what do ya want for nothing!", "Jefe"),
              NetworkManager::Sign("what do ya want for nothing?", "Jefe"));
}

TEST_F(SocialPlayerTest, ARequestSignedWithTheWrongSecretIsRefusedAndChangesNothing) {
    ASSERT_EQ(Start().succeeded, 1);
    const std::string stored = StoredText();
    // Takes the valid settings and changes just the secret, so the signature is the only reason
    // for a refusal.
    SocialSettings wrong = server.Settings();
    wrong.gameSecret = "not-the-secret";
    PublisherServices::Install(wrong);
    EXPECT_EQ(Rename("Forged"), "failed: The request is not signed by this game");
    EXPECT_EQ(server.Refused(), 1);
    EXPECT_EQ(StoredText(), stored);
    EXPECT_THAT(server.PlayerJson("social-1"), Not(HasSubstr("Forged")));
}

/// A stored player without a social id cannot stand in for the server, so every bad answer fails the start with a
/// clear text, leaves the stored player as it was and logs the text.
TEST_F(SocialPlayerTest, ABadAnswerToTheFirstFetchFailsTheStartAndKeepsTheStoredPlayer) {
    struct Case {
        const char* name;
        SocialTestServer::Fault fault;
        const char* failure;
    };
    // The id is valid JSON text without odd characters; its length alone makes it ill-formed. At
    // about five megabytes the answer still gets through, unlike the nine-megabyte one in the
    // table.
    const std::string hugeId = R"({"social_id":")" + std::string(5'000'000, 'x') + R"("})";
    // Each failure is a part of the expected text, and an empty one accepts any wording. 9 << 20
    // is 9,437,184 bytes of spaces; that answer ends with the same text as a dropped connection,
    // not with a parser's message.
    const Case cases[] = {
        {"error status", {.status = 503, .body = R"({"error_code":12,"msg":"Down for upkeep"})"}, "Down for upkeep"},
        {"error status, empty body", {.status = 500, .body = ""}, "Error code is null"},
        {"error status, body not json", {.status = 502, .body = "<html>"}, "Error parsing response, error: "},
        {"empty body", {.body = ""}, "The player answer holds no player"},
        {"null body", {.body = "null"}, "The player answer holds no player"},
        {"malformed body", {.body = "{\"player_name\":"}, ""},
        {"wrong types", {.body = R"({"social_id":"x","level":"very high"})"}, ""},
        {"a list for an object", {.body = "[1,2]"}, ""},
        {"answer to another request", {.body = R"({"request_id":1,"social_id":"social-1"})"}, "not "},
        {"an error code in a success", {.body = R"({"error_code":5,"msg":"Banned"})"}, "Banned"},
        {"no social id", {.body = R"({"player_name":"Nobody"})"}, "no well-formed social id"},
        {"empty social id", {.body = R"({"social_id":""})"}, "no well-formed social id"},
        {"control character in the social id", {.body = R"({"social_id":"social\u0007one"})"}, "no well-formed"},
        {"a social id of five million characters", {.body = hugeId}, "no well-formed social id"},
        {"an answer of nine megabytes", {.body = std::string(9 << 20, ' ')}, "No complete answer"},
        {"time limit", {.delaySeconds = 3}, "the time limit was reached"},
        {"dropped connection", {.drop = true}, "No complete answer"},
        {"dropped mid-body", {.dropMidBody = true}, "No complete answer"},
    };
    // The limit of one second is shorter than the three-second delay in the table.
    SetRemote(R"({"social_player_timeout": 1})");
    EnginePrefs::SetString("SocialDataStorePlayerDataStoreKey", R"({"player_name":"Kept","social_id":""})");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        server.FailNext("/player", each.fault);
        // The client is not restarted between rounds, so a failed start has to leave Init free to
        // run again; otherwise the next round would hear "Multiple init requested".
        const Outcome outcome = Start();
        EXPECT_EQ(outcome.succeeded, 0);
        ASSERT_EQ(outcome.failures.size(), 1u);
        EXPECT_THAT(outcome.failures[0], HasSubstr(each.failure));
        EXPECT_FALSE(social().Internal().IsInitialized());
        EXPECT_EQ(social().GetPlayer()->playerName, "Kept");
        EXPECT_EQ(StoredText(), R"({"player_name":"Kept","social_id":""})");
        // The log must carry the same text the callback got. Taking the lines also empties the log
        // for the next round.
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("[Social] " + outcome.failures[0])));
    }
    EXPECT_EQ(Start().succeeded, 1) << "the client can start once the server answers again";
}

/// A limit of 0 or less would let a silent server hold the request for good.
TEST_F(SocialPlayerTest, ARemoteTimeLimitOutsideOneToThreeHundredSecondsGivesWayToTheDefault) {
    struct Case {
        const char* remote;
        int seconds;
    };
    // Both bounds are included: 1 and 300 are kept, while 0 and 301 give the default of 5. The
    // quoted NaN is a JSON string and not a number.
    const Case cases[] = {
        {"0", 5}, {"-1", 5}, {"\"NaN\"", 5}, {"301", 5}, {"1000000000", 5}, {"1", 1}, {"300", 300},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.remote);
        // Doubled braces are literal braces to fmt, so "301" gives {"social_player_timeout": 301}.
        SetRemote(fmt::format(R"({{"social_player_timeout": {}}})", each.remote));
        EXPECT_EQ(GenericResponseOps::Timeout("social_player_timeout", 5), each.seconds);
    }
    // The first bad value, 0, is the one in the warning; the same key with -1 adds no second one.
    const auto warnings = log.TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr("social_player_timeout is 0, outside 1 to 300 seconds")));
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("is -1")))) << "each key is named once";

    SetRemote(R"({"social_player_timeout": 0})");
    // Eight seconds are longer than the default of five. Were 0 taken as no limit, the answer
    // would arrive late and the start would succeed.
    server.FailNext("/player", {.delaySeconds = 8});
    const Outcome outcome = Start();
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_THAT(outcome.failures[0], HasSubstr("the time limit was reached"));
    log.TakeErrors();
}

TEST_F(SocialPlayerTest, AnUpdateWithoutARecordSucceedsAndKeepsTheStoredPlayer) {
    ASSERT_EQ(Start().succeeded, 1);
    const std::string stored = StoredText();
    struct Case {
        const char* name;
        SocialTestServer::Fault fault;
        const char* heard;
    };
    // A 201 or an empty 200 is a success even without a record, and nothing is stored. A 204 is an
    // error, so not every 2xx status passes. An error code counts even in a successful answer, and
    // as a string as well as a number. A record is refused unless it carries the own player's id.
    const Case cases[] = {
        {"created, with a body", {.status = 201}, "success"},
        {"created, empty", {.status = 201, .body = ""}, "success"},
        {"ok, empty", {.body = ""}, "success"},
        {"ok, body not json", {.body = "{]"}, "error: "},
        {"other success status", {.status = 204, .body = ""}, "error: "},
        {"refused with a code",
         {.status = 409, .body = R"({"error_code":7,"msg":"Name taken"})"},
         "failed: Name taken"},
        {"refused, empty", {.status = 404, .body = ""}, "failed: Error code is null"},
        {"dropped", {.drop = true}, "error: No complete answer"},
        {"an error code in a success", {.body = R"({"error_code":"9","msg":"Later"})"}, "failed: Later"},
        {"another player's record", {.body = R"({"social_id":"social-2","player_name":"Changed"})"}, "error: "},
        {"a record without a social id", {.body = R"({"player_name":"Changed"})"}, "error: "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        server.FailNext("/player/save", each.fault);
        EXPECT_THAT(Rename("Changed"), HasSubstr(each.heard));
        EXPECT_EQ(StoredText(), stored);
        EXPECT_EQ(social().GetPlayer()->playerName, "Guest");
    }
}

TEST_F(SocialPlayerTest, OtherPlayersAreFetchedOnceUnlessRefreshed) {
    ASSERT_EQ(Start().succeeded, 1);
    // The slash and the space must be escaped in the path; a bare slash would split the id into
    // two segments.
    server.AddPlayer(R"({"social_id":"reef/one two","player_name":"Urchin","level":4})");
    const auto requestsBefore = server.Requests().size();

    std::vector<std::shared_ptr<Player>> heard;
    const auto lookUp = [&](const std::string& id, bool refresh) {
        // Stays empty when a player is delivered; the "error: " prefix tells the two failure
        // callbacks apart.
        std::string failed;
        // Counted before the call, since a cached player can be handed over before GetPlayer
        // returns.
        const auto count = heard.size();
        social().GetPlayer(
            id, [&](std::shared_ptr<Player> player) { heard.push_back(std::move(player)); },
            [&](const std::string& message) { failed = message; },
            [&](const std::string& message) { failed = "error: " + message; }, refresh);
        EXPECT_TRUE(Await([&] { return heard.size() > count || !failed.empty(); }));
        return failed;
    };
    EXPECT_EQ(lookUp("reef/one two", false), "");
    EXPECT_EQ(server.Requests().back().target, "/proxy/api/v1/player/reef%2Fone%20two/detail");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]->playerName, "Urchin");

    EXPECT_EQ(lookUp("reef/one two", false), "");
    EXPECT_EQ(heard[1], heard[0]) << "the cached record itself, at once";
    EXPECT_EQ(server.Requests().size(), requestsBefore + 1);

    EXPECT_EQ(lookUp("reef/one two", true), "");
    EXPECT_EQ(server.Requests().size(), requestsBefore + 2);
    // A refresh hands over a new object and not the one given out before.
    EXPECT_NE(heard[2], heard[0]);

    EXPECT_EQ(lookUp("nobody", false), "No such player");
    EXPECT_FALSE(social().Internal().PlayerCache().IsPlayerCached("nobody"));

    // The answer is a valid record, but its id is not the one asked for. Caching it would put
    // another player's data under "eel".
    server.FailNext("/player/eel/detail",
                    {.status = 200, .body = R"({"social_id":"social-1","player_name":"Forged"})"});
    EXPECT_EQ(lookUp("eel", false), "error: The answer is for another player than the one asked for");
    EXPECT_FALSE(social().Internal().PlayerCache().IsPlayerCached("eel"));
    // There is one line only: the unknown player above was told to the caller but not logged as an
    // error.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[Social] The answer is for another player")));
}

TEST_F(SocialPlayerTest, AStoredPlayerThatCannotBeReadIsLoggedAndLeftInPlace) {
    EnginePrefs::SetString("SocialDataStorePlayerDataStoreKey", "{not json");
    // Unreadable text gives the caller an empty player, and that empty player is not written over
    // the stored text.
    EXPECT_EQ(social().GetPlayer()->socialId, "");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("[TournamentDataStoreInternalJson]")));
    EXPECT_EQ(StoredText(), "{not json");
    EXPECT_EQ(SocialDataStore::Load<Player>("NeverWritten"), nullptr);
}

TEST(SocialPlayerRecord, StatisticsAndCopies) {
    Player player;
    EXPECT_EQ(player.GetStatValue("fish"), 0);
    // Two entries share the key "fish", with 12 and 99 as values, so the lookup has to settle on
    // one.
    player.stats = std::make_shared<std::vector<MemberStat>>(
        std::vector<MemberStat>{{"Fish", "fish", 1, 12}, {"Fish again", "fish", 2, 99}, {"Gold", "gold", 1, 3}});
    EXPECT_EQ(player.GetStatValue("fish"), 12) << "the first of two entries";
    EXPECT_EQ(player.GetStatValue(""), 0);
    EXPECT_EQ(player.GetStatValue("pearls"), 0);

    player.playerName = "Original";
    const auto copy = player.Clone();
    copy->playerName = "Changed";
    EXPECT_EQ(player.playerName, "Original");
    // A change made through the copy's list would therefore show in the player as well.
    EXPECT_EQ(copy->stats, player.stats) << "the statistics are shared";
}

}  // namespace

}  // namespace zarv
