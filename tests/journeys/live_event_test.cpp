#include <filesystem>

#include "driver/autoplayer/autoplayer.h"
#include "engine/scene/application.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "support/journey.h"

namespace zarv {
namespace {

using enum RuntimeEventType;

const RuntimeEventSystem& Events() {
    return *FindInScenes<RuntimeEventSystem>();
}

int EventMails() {
    const auto& box = RStorage::Instance().MailBoxDataModel->MailBox;
    if (!box) return 0;
    return static_cast<int>(std::ranges::count_if(
        box->MailBoxDatas, [](const MailBoxData& mail) { return mail.rewardInfo == "EVENT REWARD"; }));
}

/// The event's fish out in one sea: the Deep Sea lies far along x.
int EventFishOut(EnemyType kind, bool deep = false) {
    int out = 0;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>()) {
        if (area->GetEnemyType() != kind || (area->GetTransform().Position().x > 500) != deep) continue;
        out += area->GetActiveEnemyCount();
    }
    return out;
}

/// A copy of one of the sturdiness saves, on the shipped schedule: Halloween runs from 1 to 11 March 2027, and
/// Christmas from the 15th.
class EventJourney : public Journey {
protected:
    explicit EventJourney(const std::string& save) {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves" / save, dataFolder.Path());
        options.now = DateTime::Parse("2027-03-01 10:00:00");
    }
};

/// The autoplayer's game at level 6.
class LiveEventJourney : public EventJourney {
protected:
    LiveEventJourney() : EventJourney("late") {}
};

/// The autoplayer's game at level 4, a level short of the events.
class EventOpeningJourney : public EventJourney {
protected:
    EventOpeningJourney() : EventJourney("middle") {}
};

/// The autoplayer's game at level 7, with the Deep Sea open.
class DeepSeaEventJourney : public EventJourney {
protected:
    DeepSeaEventJourney() : EventJourney("last") {}
};

TEST_F(DeepSeaEventJourney, TheRunningEventsFishFillBothSeasCorners) {
    Start();
    ASSERT_EQ(Events().currentEventType, Halloween);
    Wait(3);
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch), 0);
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch, true), 0);
    log.TakeWarnings();
    log.TakeInfos();
}

TEST_F(EventOpeningJourney, TheLevelUpToTheEventsLevelOpensTheRunningEventInThatVeryRun) {
    Start();
    EXPECT_EQ(Events().currentEventType, None);
    EXPECT_FALSE(OnScreen("EventButton"));

    Autoplayer player(*game);
    ASSERT_TRUE(player.Play(40 * 60, Autoplayer::LevelReached(5)).reached) << player.LastDeed();
    EXPECT_EQ(Events().currentEventType, Halloween);
    EXPECT_EQ(Events().currentEventDay, 1);
    // Once the level-up has been celebrated, the button waits on the HUD.
    player.Play(20);
    EXPECT_TRUE(OnScreen("EventButton"));
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch), 0);
    log.TakeWarnings();
    log.TakeInfos();
}

TEST_F(LiveEventJourney, AnEventIsPlayedByTouchEndsWithItsMailAndTheNextOneFollows) {
    Start();
    ASSERT_EQ(Events().currentEventType, Halloween);
    EXPECT_TRUE(OnScreen("EventButton"));
    Wait(3);
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch), 0);

    // It opens the event, hunts its fish and claims the first step of its track.
    Autoplayer player(*game);
    const auto firstStepClaimed = [] { return Events().GetMilestoneCurrentIndex() >= 0; };
    EXPECT_TRUE(player.Play(20 * 60, firstStepClaimed).reached) << player.LastDeed();
    EXPECT_FALSE(Analytics("live_event_panel_opened").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_unlocked").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_collected").empty());
    const double candy = EconomyManager::GetCurrencyAmount(CurrencyType::e_halloween_candycorn);
    EXPECT_GE(candy, 10);

    // Across a restart the event and its progress stay.
    Restart(3600);
    EXPECT_EQ(Events().currentEventType, Halloween);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::e_halloween_candycorn), candy);
    EXPECT_EQ(EventMails(), 0);

    // Back after the event's end: its band is mailed once, and its currency is gone.
    Restart(11 * 24 * 3600);
    EXPECT_EQ(Events().currentEventType, None);
    EXPECT_FALSE(OnScreen("EventButton"));
    EXPECT_EQ(EventMails(), 1);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::e_halloween_candycorn), 0);
    EXPECT_EQ(Events().GetNextEventStartDate(), DateTime(2027, 3, 15));

    Restart(4 * 24 * 3600);
    EXPECT_EQ(Events().currentEventType, Christmas);
    EXPECT_TRUE(OnScreen("EventButton"));
    Wait(3);
    EXPECT_GT(EventFishOut(EnemyType::EventChristmasSanta), 0);
    EXPECT_EQ(EventMails(), 1);
    log.TakeWarnings();
    log.TakeInfos();
}

}  // namespace
}  // namespace zarv
