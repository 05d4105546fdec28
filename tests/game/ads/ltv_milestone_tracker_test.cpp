/*
 * Adds revenue through LtvManager and checks which milestones LtvMilestoneTracker reports to the
 * analytics service. The tracker compares the total with its rising list of amounts during a
 * frame, and sends a token and an event for those newly passed. Its place in the list is saved in
 * RDataLTVMilestoneTracker, so a restart is played as SaveAndStart followed by Begin, which spawns
 * a new tracker on the loaded data. Reports gathers what was sent and outlives such restarts
 * within a test.
 */
#include "game/ads/milestones/ltv_milestone_tracker.h"

#include <locale>

#include "engine/core/format.h"
#include "game/app/ads/ltv_manager.h"
#include "game/app/events/game_events.h"
#include "game/persistence/persistence_test.h"
#include "platform/publisher/publisher_services.h"

namespace zarv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Keeps the milestones reported, to attribution by token and to analytics by parameter name.
struct Reports : AnalyticsService {
    std::vector<std::string> tokens;
    std::vector<std::string> reached;
    void SendEvent(std::string_view name, int, const EventParams& params) override {
        if (name != LtvMilestoneTracker::LtvReachedEvent) return;
        for (const auto& [key, value] : params.Entries()) {
            // std::get throws unless the value is held as a double, so the parameter's type is
            // checked here too.
            reached.push_back(fmt::format("{}={}", key, std::get<double>(value)));
        }
    }
    void SendTransaction(std::string_view, int, std::int64_t, std::int64_t, std::string_view) override {}
    void LevelStarted(int, std::string_view) override {}
    void LevelCompleted(int, std::string_view) override {}
    void SendAttribution(std::string_view token, double, std::string_view) override { tokens.emplace_back(token); }
};

/// Amounts that a float holds exactly, so that the sums below are what they say.
constexpr std::string_view kTracker = R"({ "name": "Milestones", "components": { "LtvMilestoneTracker": {
    "milestones": [{"Revenue": 0.25, "Token": "aaaaaa"}, {"Revenue": 0.5, "Token": "bbbbbb"},
                   {"Revenue": 1, "Token": "cccccc"}, {"Revenue": 2, "Token": "dddddd"}] } } })";

class LtvMilestoneTrackerTest : public PersistenceTest {
protected:
    void SetUp() override { Begin(); }
    void Begin() {
        Start();
        // Installed before the tracker is spawned, so that anything sent while it starts up is
        // caught.
        PublisherServices::Install(reports);
        Spawn(std::string(kTracker)).Require<LtvMilestoneTracker>().Construct(Data<RDataLTVMilestoneTracker>());
        Frames(2);
    }
    // UpdateRevenue by itself reports nothing; the frames after it give the tracker its chance to
    // check.
    void Earn(float revenue) {
        LtvManager::GetInstance().UpdateRevenue(revenue);
        Frames(2);
    }
    int SavedIndex() { return Data<RDataLTVMilestoneTracker>().GetCurrentLtvIndex(); }

    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
};

TEST_F(LtvMilestoneTrackerTest, OneImpressionReportsEveryAmountItPassesInOrderAndOnlyOnce) {
    int saves = 0;
    const Object& listener = Object::Create("Listener");
    EventManager::Game::OnSaveGameForAndroid.Add(&listener, [&] { ++saves; });
    // 0.625 passes 0.25 and 0.5 in one go but not 1, and the two reports share a single save.
    Earn(0.625f);
    EXPECT_EQ(saves, 1) << "the reported milestones are kept at once";
    EXPECT_THAT(reports->tokens, ElementsAre("aaaaaa", "bbbbbb"));
    EXPECT_THAT(reports->reached, ElementsAre("Rev_0.25=0.25", "Rev_0.5=0.5"));
    // The index names the next milestone to report: 2 stands for the third entry, whose amount is
    // 1.
    EXPECT_EQ(SavedIndex(), 2);

    Earn(0.25f);
    EXPECT_THAT(reports->tokens, ElementsAre("aaaaaa", "bbbbbb")) << "0.875 passes nothing more";
    EXPECT_EQ(saves, 1);
    Earn(0.125f);
    EXPECT_THAT(reports->tokens, ElementsAre("aaaaaa", "bbbbbb", "cccccc")) << "reaching an amount is enough";
}

TEST_F(LtvMilestoneTrackerTest, ChangesOfACentOrLessWaitUntilTheyAddUp) {
    // These amounts are whole multiples of 1/256, so their float sums are exact: 0.2421875 and
    // 0.0078125 make just 0.25.
    Earn(0.2421875f);
    EXPECT_THAT(reports->tokens, IsEmpty());
    Earn(0.0078125f);
    EXPECT_THAT(reports->tokens, IsEmpty()) << "0.25 is reached, by less than a cent since the last check";
    // Together the two small gains come to 0.01171875, more than a cent since the check at
    // 0.2421875, so the tracker looks again and finds 0.25 passed.
    Earn(0.00390625f);
    EXPECT_THAT(reports->tokens, ElementsAre("aaaaaa"));
}

TEST_F(LtvMilestoneTrackerTest, ASavedPlayerIsReportedFromItsNextAmountOnTheNextRevenueAndNeverAgainOnceAllArePassed) {
    Earn(0.25f);
    EXPECT_THAT(reports->tokens, ElementsAre("aaaaaa"));
    // No frame runs between this and the save, so 1.25 is stored while the index still stands at
    // 1. Calling Earn here would report the next two milestones before the restart.
    LtvManager::GetInstance().UpdateRevenue(1.0f);
    SaveAndStart();
    // Cleared before Begin, not after, so that a report sent during start-up would show.
    reports->tokens.clear();
    Begin();
    Frames(5);
    EXPECT_THAT(reports->tokens, IsEmpty()) << "nothing at start-up, though 1.25 is past two more";
    // The total is now 1.75, which is past 0.5 and 1 but short of 2.
    Earn(0.5f);
    EXPECT_THAT(reports->tokens, ElementsAre("bbbbbb", "cccccc"));

    Earn(1.0f);
    EXPECT_THAT(reports->tokens, ElementsAre("bbbbbb", "cccccc", "dddddd"));
    EXPECT_EQ(SavedIndex(), 4);
    SaveAndStart();
    reports->tokens.clear();
    Begin();
    // The index of 4 is one past the last milestone, and even a large gain must leave it there.
    Earn(50.0f);
    EXPECT_THAT(reports->tokens, IsEmpty());
    EXPECT_EQ(SavedIndex(), 4);
}

/// A language that writes a decimal comma.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(LtvMilestoneTrackerTest, TheParameterAlwaysHasADecimalPoint) {
    // The locale owns the facet made with new and deletes it when the last locale using it goes.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const std::string cents = LtvMilestoneTracker::ParameterName(0.05);
    const std::string whole = LtvMilestoneTracker::ParameterName(10);
    // The global locale belongs to the whole process, so it is put back as soon as both names are
    // built.
    std::locale::global(before);
    EXPECT_EQ(cents, "Rev_0.05");
    EXPECT_EQ(whole, "Rev_10");
}

}  // namespace
}  // namespace zarv
