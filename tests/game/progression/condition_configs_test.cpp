/*
 * Checks the conditions that content attaches to deals, from their JSON to the answer whether they
 * are met. A config is read first and makes its condition when first asked, then keeps it, so what
 * is in place at that moment can matter. Answers depend on shared state: a virtual clock, the
 * player's level, saved quests and the tutorial flag. Tests set that state, ask, change it and ask
 * again.
 */
#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "game/app/bridges/progress_flags.h"
#include "game/economy/economy_test.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/progression/conditions/condition_helper.h"

namespace zarv {
namespace {

using namespace Conditions;

/// The conditions of a deal, read as content writes them.
std::vector<ConditionConfigRef> Read(std::string_view json) {
    // Strict reading turns an unknown kind or field into a JsonError, so a misspelt condition
    // cannot slip through as one that is absent.
    std::vector<ConditionConfigRef> configs;
    FillFromJson(json, configs, {.strict = true});
    return configs;
}

class ConditionConfigs : public EconomyTest {
protected:
    // The economy has to stand before the quest manager is built on its data. The tutorial flag is
    // static and outlives a test, so it is cleared here.
    void SetUp() override {
        EconomyTest::SetUp();
        StartEconomy();
        Make<QuestManager>().Construct(Get<RDataQuest>());
        *TutorialFlag::isTutorial = false;
    }

    // Gains exactly the experience missing for the next level, and repeats until the level is
    // reached. Levels count from zero here, so GrowTo(4) gives what the player sees as level 5. A
    // level already reached is left alone.
    static void GrowTo(int level) {
        while (ExperienceManager::GetCurrentLevel() < level) {
            const auto [experience, needed] = ExperienceManager::GetCurrentAndMaxExp();
            ExperienceManager::Gain(static_cast<float>(needed - experience), false);
        }
    }

    // Keeps the state and the completed flag in step, as a save would otherwise contradict itself.
    // The quest must be known, since the result is used without a null check.
    static void SetState(const char* quest, QuestState state) {
        const std::shared_ptr<QuestData> saved = QuestManager::GetQuestDetails(quest);
        saved->questDetailData->state = state;
        saved->questDetailData->isQuestCompleted = state == QuestState::Completed;
        QuestManager::SetQuestDetails(saved);
    }
};

TEST_F(ConditionConfigs, AWeekdayWindowRunsFromOneSecondPastMidnightForItsDuration) {
    WallClock::UseVirtual(DateTime::Parse("2027-03-06 00:00:01"));  // a Saturday
    struct Case {
        float duration;
        std::string_view now;
        bool met;
    };
    // Both ends are excluded. A duration of 3600 opens after 00:00:01 and closes at 01:00:01, so
    // 01:00:00 is inside. A full day still ends with its weekday: Sunday 00:00:00 is out although
    // 86400 seconds have not quite passed. A duration of 0 leaves no moment inside.
    const Case cases[] = {
        {86400, "2027-03-06 00:00:01", false}, {86400, "2027-03-06 00:00:02", true},
        {86400, "2027-03-06 23:59:59", true},  {86400, "2027-03-07 00:00:00", false},
        {3600, "2027-03-06 01:00:00", true},   {3600, "2027-03-06 01:00:01", false},
        {0, "2027-03-06 00:30:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} s at {}", c.duration, c.now));
        // Goes back to the start of the Saturday, because the case before left the clock
        // elsewhere. The condition is made and given its duration at that moment, and the clock
        // then moves on to the time being asked about.
        WallClock::UseVirtual(DateTime::Parse("2027-03-06 00:00:01"));
        auto configs = Read(R"([{"Date": {"targetDate": {"dateType": "DayOfWeek", "dayOfWeek": 6}}}])");
        configs[0]->GetCondition<DateCondition>()->SetExpirationDuration(c.duration);
        WallClock::UseVirtual(DateTime::Parse(c.now));
        EXPECT_EQ(ConditionHelper::AreAllConditionsMet(configs), c.met);
    }
}

TEST_F(ConditionConfigs, ACustomWindowIsOpenStrictlyInsideIt) {
    const auto at = [](std::string_view customDate, std::string_view now) {
        auto configs = Read(fmt::format(
            R"([{{"Date": {{"targetDate": {{"dateType": "CustomDate", "customDate": "{}"}}}}}}])", customDate));
        configs[0]->GetCondition<DateCondition>()->SetExpirationDuration(3600);
        WallClock::UseVirtual(DateTime::Parse(now));
        return ConditionHelper::AreAllConditionsMet(configs);
    };
    // The window runs from 10:00 to 11:00, and both of these moments are outside it. A date text
    // that cannot be read leaves the condition unmet and does not throw.
    EXPECT_FALSE(at("2027-05-01 10:00:00", "2027-05-01 10:00:00"));
    EXPECT_TRUE(at("2027-05-01 10:00:00", "2027-05-01 10:30:00"));
    EXPECT_FALSE(at("2027-05-01 10:00:00", "2027-05-01 11:00:00"));
    EXPECT_FALSE(at("", "2027-05-01 10:30:00"));
    EXPECT_FALSE(at("May Day", "2027-05-01 10:30:00"));
}

TEST_F(ConditionConfigs, OnlyDatesLevelsAndEventsWaitForTheTutorial) {
    WallClock::UseVirtual(DateTime::Parse("2027-05-01 10:30:00"));
    // All that the six conditions need is set up here, so each is met outside the tutorial. A
    // false answer later can then come from the flag alone.
    GrowTo(4);
    *ConditionSources::dataMainQuest = Get<RDataMainQuest>();
    Get<RDataMainQuest>().SetQuest("MainQuest_Rizid", true);
    SetState("BoneFeast", QuestState::Completed);
    SetState("KingOfTheSeas", QuestState::Ongoing);
    auto configs = Read(R"([
        {"Date": {"targetDate": {"dateType": "CustomDate", "customDate": "2027-05-01 10:00:00"}}},
        {"Level": {"requiredLevel": 5}}, {"Event": {"requiredEvent": {"eventType": "Halloween"}}},
        {"Rizid_Open": {}}, {"Tutorial_Complete": {}}, {"Zarvboss_Open": {}}])");
    configs[0]->GetCondition<DateCondition>()->SetExpirationDuration(3600);
    // In the order of the configs above: the first three turn unmet during the tutorial, the last
    // three do not care.
    const bool waits[] = {true, true, true, false, false, false};
    for (std::size_t i = 0; i < configs.size(); ++i) {
        SCOPED_TRACE(EnumName(configs[i]->ConditionType()));
        *TutorialFlag::isTutorial = false;
        EXPECT_TRUE(configs[i]->GetCondition().IsConditionMet());
        *TutorialFlag::isTutorial = true;
        // The same condition object is asked again, so the flag is read at each question and not
        // stored when the condition is made.
        EXPECT_EQ(configs[i]->GetCondition().IsConditionMet(), !waits[i]);
    }
}

TEST_F(ConditionConfigs, ProgressConditionsReadTheSavesWhenAsked) {
    auto configs = Read(R"([{"Level": {"requiredLevel": 5}}, {"Rizid_Open": {}}, {"Tutorial_Complete": {}},
        {"Zarvboss_Open": {}}])");
    GrowTo(3);
    EXPECT_FALSE(configs[0]->GetCondition().IsConditionMet());
    GrowTo(4);
    EXPECT_TRUE(configs[0]->GetCondition().IsConditionMet()) << "level 5 as the player sees it";

    // Made before the deals had the repository, the condition keeps its empty one.
    Get<RDataMainQuest>().SetQuest("MainQuest_Rizid", true);
    EXPECT_FALSE(configs[1]->GetCondition().IsConditionMet());
    *ConditionSources::dataMainQuest = Get<RDataMainQuest>();
    // Dropping the kept condition makes the next question build a new one, which picks up the
    // repository now in place.
    configs[1]->Condition.reset();
    EXPECT_TRUE(configs[1]->GetCondition().IsConditionMet());

    EXPECT_FALSE(configs[2]->GetCondition().IsConditionMet()) << "no saved record";
    EXPECT_FALSE(configs[3]->GetCondition().IsConditionMet());
    SetState("KingOfTheSeas", QuestState::Ongoing);
    EXPECT_TRUE(configs[3]->GetCondition().IsConditionMet()) << "accepted is enough";
    // An ongoing quest was enough for Zarvboss_Open, but Tutorial_Complete wants its quest
    // completed.
    SetState("BoneFeast", QuestState::Ongoing);
    EXPECT_FALSE(configs[2]->GetCondition().IsConditionMet());
    SetState("BoneFeast", QuestState::Completed);
    EXPECT_TRUE(configs[2]->GetCondition().IsConditionMet());
}

TEST(ConditionLists, AreSearchedByKindAndEvent) {
    auto configs = Read(R"([{"Level": {"requiredLevel": 99}}, {"Event": {"requiredEvent": {"eventType": "Halloween"}}},
        {"Event": {"requiredEvent": {"eventType": "Christmas", "directGrants": [{"currencyType": "c_pearl",
        "currencyAmount": 40}]}}}])");
    // An empty list counts as met, so a deal without conditions is not held back.
    EXPECT_TRUE(ConditionHelper::AreAllConditionsMet({}));
    EXPECT_FALSE(ConditionHelper::AreAllConditionsMet(configs));
    // Two configs are of this kind, and the first in list order is returned. The pointer refers
    // into the list, which must outlive it.
    EXPECT_EQ(ConditionHelper::FindConditionConfigOfType<EventConditionConfig>(configs), configs[1].config.get());
    EXPECT_EQ(ConditionHelper::FindConditionConfigOfType<DateConditionConfig>(configs), nullptr);
    auto* christmas =
        ConditionHelper::FindConditionConfigOfEventType<EventConditionConfig>(configs, RuntimeEventType::Christmas);
    ASSERT_EQ(christmas, configs[2].config.get());
    EXPECT_EQ(christmas->GetCondition<EventCondition>()->DirectGrants().at(0).currencyAmount, 40);
    EXPECT_EQ(ConditionHelper::FindConditionConfigOfEventType<EventConditionConfig>(configs, RuntimeEventType::None),
              nullptr);

    // Asked for another kind, a config makes itself afresh and answers nothing.
    EXPECT_EQ(configs[0]->GetCondition<DateCondition>(), nullptr);
    EXPECT_NE(dynamic_cast<LevelCondition*>(configs[0]->Condition.get()), nullptr);

    EXPECT_THROW(Read(R"([{"Weather": {}}])"), JsonError);
    EXPECT_THROW(Read(R"([{"Level": {"requiredLvl": 3}}])"), JsonError);
}

TEST(ConditionLists, ASavedCountdownLosesTheTimeSinceItsSave) {
    // A fixed clock keeps the one-second margins below exact, however long the test takes.
    WallClock::UseVirtual(DateTime::Parse("2027-05-01 10:00:00"));
    const auto saved = [](double secondsAgo) {
        return OfferDealData{.countdown = 600, .offlineString = DateTime::Now().AddSeconds(-secondsAgo).ToString()};
    };
    // A countdown of 600 saved 601 seconds ago has run out, and one saved 599 seconds ago has a
    // second left. When the save time cannot be read nothing is deducted, so the countdown stays
    // active.
    EXPECT_FALSE(ConditionHelper::IsCountdownActive(saved(601)));
    EXPECT_TRUE(ConditionHelper::IsCountdownActive(saved(599)));
    EXPECT_TRUE(ConditionHelper::IsCountdownActive(OfferDealData{.countdown = 600, .offlineString = "never"}));
    EXPECT_FALSE(ConditionHelper::IsCountdownActive(OfferDealData{}));
}

}  // namespace
}  // namespace zarv
