/*
 * Checks the chat token and the report pages that carry one. A helper takes a token apart,
 * verifies its signature and returns the claims, and both groups of tests use it. The report tests
 * install recording versions of the link opener and the analytics service, then compare the
 * addresses opened and the events sent. Remote settings choose between browser and web view and
 * between the two server paths.
 */
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"
#include "engine/net/signing.h"
#include "game/social/chat/jwt_helper.h"
#include "game/social/core/report_manager.h"
#include "platform/publisher/publisher_services.h"
#include "support/social_test.h"

namespace zarv {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// The claims of a token, after checking its signature with the secret.
nlohmann::ordered_json Claims(const std::string& token, const std::string& secret) {
    // The token is header, claims and signature joined by dots. The signature covers all text
    // before the second dot, so a change to the header breaks it too.
    const auto firstDot = token.find('.');
    const auto secondDot = token.find('.', firstDot + 1);
    EXPECT_EQ(token.find_first_of("+/="), std::string::npos);
    EXPECT_EQ(token.substr(secondDot + 1),
              signing::ToBase64Url(signing::HmacSha256(secret, token.substr(0, secondDot))));
    std::string claims = token.substr(firstDot + 1, secondDot - firstDot - 1);
    // The decoder needs the plain alphabet and a length divisible by four. Claims of 18
    // characters, for example, get two '=' signs.
    for (char& each : claims) each = each == '-' ? '+' : each == '_' ? '/' : each;
    while (claims.size() % 4) claims += '=';
    std::string decoded(claims.size(), '\0');
    // EVP_DecodeBlock counts the padding as zero bytes: 20 characters with two '=' signs give 15
    // although 13 are real. The zeros at the end are therefore cut off below.
    const int length =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(claims.data()), static_cast<int>(claims.size()));
    decoded.resize(static_cast<std::size_t>(length));
    while (!decoded.empty() && decoded.back() == '\0') decoded.pop_back();
    return nlohmann::ordered_json::parse(decoded);
}

TEST(ChatToken, ClaimsTheUserGameAndYearAndEscapesWhatItIsGiven) {
    // 1 << 31 is reached in January 2038, so a date in 2040 shows whether the times are cut to 32
    // bits. The clock is shared, so it is set back before any check runs.
    WallClock::UseVirtual(DateTime::Parse("2040-06-01 12:00:00"));
    const std::string token = JwtHelper::GenerateJwtToken("user-1", "game-1", "secret");
    WallClock::UseSystem();
    EXPECT_THAT(token, StartsWith(signing::ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "."));
    const auto claims = Claims(token, "secret");
    EXPECT_EQ(claims.size(), 4u);
    EXPECT_EQ(claims["sub"], "user-1");
    EXPECT_EQ(claims["iss"], "game-1");
    EXPECT_GT(claims["iat"].get<std::int64_t>(), std::int64_t{1} << 31) << "past 2038 the times need 64 bits";
    // 31,104,000 seconds are 360 days of 86,400 seconds.
    EXPECT_EQ(claims["exp"].get<std::int64_t>() - claims["iat"].get<std::int64_t>(), 31'104'000);

    EXPECT_EQ(Claims(JwtHelper::GenerateJwtToken("u", "g", "s", ""), "s").size(), 4u) << "an empty id is no id";
    // Pasted in unescaped, this id would end its own string and read as three claims, which makes
    // seven in all.
    const auto withId = Claims(JwtHelper::GenerateJwtToken("u", "g", "s", R"(x","admin":true,"y":")"), "s");
    EXPECT_EQ(withId.size(), 5u) << "a quoted id stays one claim";
    EXPECT_EQ(withId["social_id"], R"(x","admin":true,"y":")");
    EXPECT_EQ(std::prev(withId.end()).key(), "social_id");
}

struct RecordedLinks : WebLinks {
    void OpenInWebView(const std::string& url) override { opened.push_back("view " + url); }
    void OpenInBrowser(const std::string& url) override { opened.push_back("browser " + url); }
    std::vector<std::string> opened;
};

struct RecordedAnalytics : AnalyticsService {
    void SendEvent(std::string_view name, int, const EventParams&) override { events.emplace_back(name); }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
    std::vector<std::string> events;
};

class ReportTest : public SocialTest {
protected:
    // Members are built before the constructor's body runs, so both pointers are set when they are
    // installed.
    ReportTest() {
        PublisherServices::Install(links);
        PublisherServices::Install(analytics);
    }

    std::shared_ptr<RecordedLinks> links = std::make_shared<RecordedLinks>();
    std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
};

TEST_F(ReportTest, AReportOpensItsPageWithTheEscapedIdAndCountsIt) {
    ReportManager::ReportPlayer("eel & co");
    ASSERT_EQ(links->opened.size(), 1u);
    // In the query a space becomes '+' and '&' becomes %26; a bare '&' would start a new
    // parameter.
    const std::string prefix =
        "browser " + server.Address() + "/report_server/report?target_social_id=eel+%26+co&type=player&token=";
    EXPECT_THAT(links->opened[0], StartsWith(prefix));
    // The token is the last parameter, so all text after the prefix belongs to it.
    EXPECT_EQ(Claims(links->opened[0].substr(prefix.size()), SocialTestServer::kSecret)["iss"],
              SocialTestServer::kGameId);
    EXPECT_THAT(analytics->events, ElementsAre("player_reported"));

    // The message id alone is enough; an empty channel stays in the address as an empty parameter.
    ReportManager::ReportMessage("m1", "");
    EXPECT_THAT(links->opened[1], testing::HasSubstr("?message_id=m1&channel=&type=message&token="));

    SetRemote(R"({"quillmor_report_dev_enabled": true, "quillmor_report_webview_enabled": true})");
    ReportManager::ReportTeam("t1");
    EXPECT_THAT(links->opened[2],
                StartsWith("view " + server.Address() + "/dev/report_server/report?team_id=t1&type=team"));
    EXPECT_THAT(analytics->events, ElementsAre("player_reported", "message_reported", "team_reported"));
}

TEST_F(ReportTest, AReportWithoutAnIdOpensNothing) {
    ReportManager::ReportPlayer("");
    ReportManager::ReportTeam("");
    ReportManager::ReportMessage("", "team_1");
    EXPECT_THAT(links->opened, IsEmpty());
    EXPECT_THAT(analytics->events,
                ElementsAre("player_report_null_id", "team_report_null_id", "message_report_null_id"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("[ReportManager] targetSocialId is null or empty",
                                              "[ReportManager] targetTeamId is null or empty",
                                              "[ReportManager] messageId is null or empty"));
}

}  // namespace

}  // namespace zarv
