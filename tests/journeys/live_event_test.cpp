#include <filesystem>

#include "driver/autoplayer/autoplayer.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/app/events/player_events.h"
#include "game/app/levels/level_system.h"
#include "game/app/streaming/addressable_loader.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/enemies/spawning/spawner_system.h"
#include "game/framework/extensions/currency_format.h"
#include "game/persistence/repositories/r_data_experience.h"
#include "game/persistence/storage/r_storage.h"
#include "game/progression/liveevents/rank_tab_manager.h"
#include "game/progression/liveevents/runtime_event_system.h"
#include "support/journey.h"

namespace zarv {
namespace {

using enum RuntimeEventType;
using testing::AllOf;
using testing::Ge;
using testing::Le;

const RuntimeEventSystem& Events() {
    return *FindInScenes<RuntimeEventSystem>();
}

std::vector<MailBoxData> EventMailList() {
    std::vector<MailBoxData> mails;
    if (const auto& box = RStorage::Instance().MailBoxDataModel->MailBox) {
        std::ranges::copy_if(box->MailBoxDatas, std::back_inserter(mails),
                             [](const MailBoxData& mail) { return mail.rewardInfo == "EVENT REWARD"; });
    }
    return mails;
}

int EventMails() {
    return static_cast<int>(EventMailList().size());
}

double Candy() {
    return EconomyManager::GetCurrencyAmount(CurrencyType::e_halloween_candycorn);
}

const RankTabManager& Ranking() {
    return *FindInScenes<RankTabManager>(Search::IncludeInactive);
}

/// The band of the ladder that holds so much of the event's currency today.
const RankObjectData& BandHolding(double amount) {
    for (const Ref<RankObject>& row : Ranking().Rows()) {
        if (row->MinCurrency() <= amount && amount < row->MaxCurrency()) return row->Data();
    }
    throw std::runtime_error("no band holds that amount");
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

    /// Opens the event's screen on its ranking by touch, reads the position on the player's own row, and closes it.
    int ShownPosition() {
        // A step just claimed leaves its reward on the screen.
        if (OnScreen("RewardPopUp/Body/Reward/Collect")) Press("RewardPopUp/Body/Reward/Collect");
        // It may still be open from claiming a step.
        if (!OnScreen("LiveEvent/Body/Panel/Close")) Press("EventButton");
        Press("Tabs/Ranking");
        // The list scrolls to the player's row.
        EXPECT_TRUE(game->RunUntil([] { return OnScreen("Current/Position").has_value(); }, 5));
        const std::optional<ScreenItem> line = OnScreen("Current/Position");
        Press("LiveEvent/Body/Panel/Close");
        Wait(1);
        if (!line) throw std::runtime_error("the player's row shows no position");
        std::string digits;
        std::ranges::copy_if(line->text, std::back_inserter(digits), [](char c) { return std::isdigit(c) != 0; });
        return std::stoi(digits);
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

TEST_F(LiveEventJourney, TheHiddenSeaMakesTheEventsFishAndBaseOnlyOnceItIsShown) {
    Start();
    ASSERT_EQ(Events().currentEventType, Halloween);
    Wait(3);
    Object& deep = *LevelSystem::GetLevelDirectly(2)->levelGo;
    ASSERT_FALSE(deep.ActiveSelf());
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch), 0);
    const Transform& corner = *deep.GetTransform().FindChild("LiveEvent");
    // The corner's spawners know the event's fish, but nothing is streamed in anywhere in the hidden sea.
    for (const SpawnerSystem* area : corner.FindAllInChildren<SpawnerSystem>(Search::IncludeInactive))
        EXPECT_EQ(area->GetEnemyType(), EnemyType::EventHalloweenWitch);
    for (const AddressableLoader* loader : deep.FindAllInChildren<AddressableLoader>(Search::IncludeInactive))
        EXPECT_EQ(loader->LoadingState(), AssetLoadingState::None) << loader->GetObject().Path();
    EXPECT_EQ(corner.FindChild("Base")->ChildCount(), 0);

    auto& experience = FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataExperience>();
    auto level = std::make_shared<LevelData>(*experience.GetLevel());
    level->level = 6;
    experience.SetLevel(level);
    EventManager::Player::OnLevelIncreased.Invoke();
    Wait(3);
    ASSERT_TRUE(deep.ActiveSelf());
    EXPECT_GT(EventFishOut(EnemyType::EventHalloweenWitch, true), 0);
    EXPECT_EQ(corner.FindChild("Base")->ChildCount(), 1);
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

    // With nothing caught yet the player stands at the foot of the ladder, a little way up it: a place that the
    // ladder's random nudge keeps from being a round number.
    ASSERT_EQ(Candy(), 0);
    CloseDealPanels();
    const int footOfTheLadder = ShownPosition();
    EXPECT_THAT(footOfTheLadder, AllOf(Ge(5000 - 49), Le(5000 - 5)));
    EXPECT_EQ(OnScreen("EventButton/Place/Text")->text, ToCurrencyFormat(footOfTheLadder, 1));

    // It opens the event, hunts its fish and claims the first step of its track.
    Autoplayer player(*game);
    const auto firstStepClaimed = [] { return Events().GetMilestoneCurrentIndex() >= 0; };
    EXPECT_TRUE(player.Play(20 * 60, firstStepClaimed).reached) << player.LastDeed();
    EXPECT_FALSE(Analytics("live_event_panel_opened").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_unlocked").empty());
    EXPECT_FALSE(Analytics("live_event_reward_step_collected").empty());
    EXPECT_GE(Candy(), 10);

    // What it caught has lifted it into a band above the last, and to a place inside that band's range.
    const int climbed = ShownPosition();
    const double candy = Candy();
    const RankObjectData& band = BandHolding(candy);
    EXPECT_LT(band.RankIndex, RankTabManager::kBandCount);
    EXPECT_THAT(climbed, AllOf(Ge(band.MaximumRank), Le(band.MinimumRank)));
    EXPECT_LT(climbed, footOfTheLadder);
    EXPECT_EQ(OnScreen("EventButton/Place/Text")->text, ToCurrencyFormat(climbed, 1));
    const std::vector<CurrencyAmount> bandsRewards = band.Rewards;

    // Across a restart the event and its progress stay, and a step claimed is not paid again.
    const int stepsClaimed = Events().GetMilestoneCurrentIndex();
    const double bones = EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone);
    Restart(3600);
    EXPECT_EQ(Events().currentEventType, Halloween);
    EXPECT_EQ(Candy(), candy);
    EXPECT_EQ(Events().GetMilestoneCurrentIndex(), stepsClaimed);
    EXPECT_EQ(EconomyManager::GetCurrencyAmount(CurrencyType::c_fishbone), bones);
    EXPECT_EQ(EventMails(), 0);

    // Back after the event's end: its band is mailed once, and its currency is gone.
    Restart(11 * 24 * 3600);
    EXPECT_EQ(Events().currentEventType, None);
    EXPECT_FALSE(OnScreen("EventButton"));
    ASSERT_EQ(EventMails(), 1);
    EXPECT_EQ(EventMailList()[0].Rewards, bandsRewards) << "the mail pays the band the player last stood in";
    EXPECT_EQ(Candy(), 0);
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

TEST_F(LiveEventJourney, TheEventScreensShownTabIsTheYellowOneAsOnEveryScreen) {
    Start();
    CloseDealPanels();
    Press("EventButton");
    Wait(1);
    const auto tab = [](std::string_view name) -> Button& {
        const std::optional<ScreenItem> item = OnScreen(fmt::format("Tabs/{}", name));
        if (!item) throw std::runtime_error("the event screen shows no such tab");
        return *item->object->Find<Button>();
    };
    const Sprite selected("ui/button_yellow");
    // The shown tab's button is idle and shows the selected picture; the other stands in the event's own colour.
    for (const auto& [shown, other] : {std::pair{"Track", "Ranking"}, std::pair{"Ranking", "Track"}}) {
        if (std::string_view(shown) == "Ranking") Press("Tabs/Ranking");
        SCOPED_TRACE(shown);
        EXPECT_FALSE(tab(shown).Interactable());
        EXPECT_TRUE(tab(other).Interactable());
        EXPECT_NE(tab(other).GetObject().Find<Image>()->GetSprite(), selected);
    }
    log.TakeWarnings();
    log.TakeInfos();
}

}  // namespace
}  // namespace zarv
