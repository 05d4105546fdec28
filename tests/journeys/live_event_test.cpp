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

int EventFishOut() {
    int out = 0;
    for (const SpawnerSystem* area : FindAllInScenes<SpawnerSystem>())
        if (area->GetEnemyType() == EnemyType::EventPirateEnemy) out += area->GetActiveEnemyCount();
    return out;
}

/// The autoplayer's game at level 6, on the shipped schedule: the pirates' event runs from 1 to 11 March 2027, and
/// Atlantis's from the 15th.
class LiveEventJourney : public Journey {
protected:
    LiveEventJourney() {
        namespace fs = std::filesystem;
        const fs::path project = fs::canonical(Application::ShippedContentFolder()).parent_path();
        fs::copy(project / "tests/journeys/sturdiness/saves/late", dataFolder.Path());
        options.now = DateTime::Parse("2027-03-01 10:00:00");
    }
};

TEST_F(LiveEventJourney, AnEventIsPlayedByTouchEndsWithItsMailAndTheNextOneFollows) {
    Start();
    ASSERT_EQ(Events().currentEventType, AgeOfPirates);
    EXPECT_TRUE(OnScreen("EventButton"));
    Wait(3);
    EXPECT_GT(EventFishOut(), 0);

    // It opens the event, hunts its fish and claims the first step of its track.
    Autoplayer player(*game);
    const auto firstStepClaimed = [] { return Events().GetMilestoneCurrentIndex() >= 0; };
    EXPECT_TRUE(player.Play(20 * 60, firstStepClaimed).reached) << player.LastDeed();
    EXPECT_FALSE(Analytics("live_event_panel_opened").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_unlocked").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_collected").empty());
    const double hooks = EconomyManager::GetCurrencyAmount(CurrencyType::e_pirates_hook);
    EXPECT_GE(hooks, 10);

    // Across a restart the event and its progress stay.
    Restart(3600);
    EXPECT_EQ(Events().currentEventType, AgeOfPirates);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::e_pirates_hook), hooks);
    EXPECT_EQ(EventMails(), 0);

    // Back after the event's end: its band is mailed once, and its currency is gone.
    Restart(11 * 24 * 3600);
    EXPECT_EQ(Events().currentEventType, None);
    EXPECT_FALSE(OnScreen("EventButton"));
    EXPECT_EQ(EventMails(), 1);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::e_pirates_hook), 0);
    EXPECT_EQ(Events().GetNextEventStartDate(), DateTime(2027, 3, 15));

    Restart(4 * 24 * 3600);
    EXPECT_EQ(Events().currentEventType, AncientAtlantis);
    EXPECT_TRUE(OnScreen("EventButton"));
    EXPECT_EQ(EventMails(), 1);
    log.TakeWarnings();
    log.TakeInfos();
}

}  // namespace
}  // namespace zarv
