/*
 * Plays the deep sea's main story as a player would: drones bring news to the seismograph, its
 * portal wakes, Chutulu's statue takes six stones and Rizid is freed with seven keys. Late stages
 * are set up by writing the save, and a restart then lets the sites read it. After that the tests
 * swim up to a site, press what is on the screen, and compare the screen with the saved data. Many
 * checks run again after a restart, as a reward paid twice or a scene played twice would show up
 * there. The last two tests leave the touching to the autoplayer.
 */
#include <set>
#include "driver/autoplayer/autoplayer.h"

#include "engine/camera/virtual_camera.h"
#include "engine/navigation/navigation.h"
#include "engine/render/mesh_renderer.h"
#include "game/app/events/base_events.h"
#include "game/app/events/boss_hunt_events.h"
#include "game/app/events/quest_events.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/chutulu/chutulu_quest_manager.h"
#include "game/mainquest/chutulu/chutulu_statue.h"
#include "game/mainquest/chutulu/main_quest_chutulu.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"
#include "game/mainquest/firezone/main_quest_portal.h"
#include "game/mainquest/firezone/main_quest_seismograph.h"
#include "game/mainquest/firezone/seismograph_drone.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/mainquest/rizid/rizid_controller.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

// The six side quests that are counted as "n/6" at the seismograph. The quest that opens the site,
// Seismograph, is not among them, so handing in that one and MeltingField reads "1/6".
constexpr std::array kSeismographQuests{QuestNameLibrary::MeltingField,     QuestNameLibrary::Seismometer_1,
                                        QuestNameLibrary::MoldField,        QuestNameLibrary::Seismometer_2,
                                        QuestNameLibrary::ResearchFacility, QuestNameLibrary::Seismometer_3};
// The six quests behind the "6/6" at the statue. TreasuresOfChutulu, which opens the statue, is
// not one of them.
constexpr std::array kChutuluQuests{QuestNameLibrary::Chutulu1, QuestNameLibrary::Chutulu2, QuestNameLibrary::Chutulu3,
                                    QuestNameLibrary::Chutulu4, QuestNameLibrary::Chutulu5, QuestNameLibrary::Chutulu6};

class DeepStory : public DeepSeaTest {
protected:
    // The site is looked up anew on each call, because a restart builds new objects. Call it again
    // after Restart instead of keeping the reference. A game must be running, as the pointer is
    // not checked.
    static MainQuestSeismograph& Seismograph() { return *MainQuestSeismograph::Instance(); }
    static MainQuestChutulu& Chutulu() { return *MainQuestChutulu::Instance(); }
    static RizidController& Rizid() { return *RizidController::Instance(); }
    static MainQuestPortal& Portal() { return *FindInScenes<MainQuestPortal>(); }
    // Goes by the name of the live camera's object. A hint puts another camera in charge, such as
    // "HintCamera", so a false here means that some view is being shown.
    static bool CameraFollowsPlayer() { return VirtualCamera::Live()->GetObject().Name() == "PlayerCamera"; }
    static RDataMainQuest& MainQuests() {
        return FindInScenes<LifetimeScope>()->GetResolver().Resolve<RDataMainQuest>();
    }
    // Quests are stored under the text of their enum name, so renaming an enumerator changes the
    // key that is asked for.
    static bool IsSaved(QuestNameLibrary mainQuest) { return MainQuests().GetQuestCompleted(EnumName(mainQuest)); }
    /// Each name is looked for below the one before, from the object that holds the site's pieces.
    static Object& Part(const Component& site, std::initializer_list<std::string_view> names) {
        // The search starts at the parent, since the pieces are siblings of the component's object
        // or lie below them. Going down name by name tells like-named pieces apart:
        // {"Stone_green", "Gem"} and {"Stone_purple", "Gem"} end at different gems. The names must
        // exist, as a failed search is not caught.
        Transform* found = site.GetTransform().Parent();
        for (const std::string_view name : names) found = found->FindDescendant(name);
        return found->GetObject();
    }

    /// As if the quest had been handed in in an earlier run; it counts from the next start.
    static void SaveAsCompleted(QuestNameLibrary name) {
        // Changes the quest's shared data in place and raises no event, so the running sites are
        // not told. Call Restart afterwards. The state and the flag are set together to keep the
        // two in agreement.
        const std::shared_ptr<QuestDetailData> saved = QuestManager::GetQuestDetails(EnumName(name))->questDetailData;
        saved->state = QuestState::Completed;
        saved->isQuestCompleted = true;
    }

    static void SetWallet(CurrencyType type, double amount) {
        // The amount owned is read once, so at most one of the two branches runs, and none when
        // the amounts are equal. With 0.5 owned and 1 wanted, 0.5 is added; with 3 owned and 1
        // wanted, 2 are taken.
        const double owned = Wallet(type);
        if (amount > owned) EconomyManager::IncreaseCurrency(type, amount - owned, "Test");
        if (amount < owned) EconomyManager::DecreaseCurrency(type, owned - amount, "Test");
    }

    /// Swims up to the site's front anew, so that it shows itself.
    void Approach(const Component& site) {
        // The player is met on the side opposite to the site's forward direction, hence the minus.
        // The stop at 6 units comes first so that a creature already standing close leaves before
        // it comes back to 2.
        const Vec3 front = -site.GetTransform().Forward();
        WarpTo(site.GetTransform().Position() + front * 6.f);
        WarpTo(site.GetTransform().Position() + front * 2.f);
        Wait(0.5);
    }

    /// Once its drone's news is read, a converter shows where its reagent is hunted, until that hint is closed.
    void ShowsTheConvertersGround() {
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's next
        // steps still run.
        ASSERT_TRUE(game->RunUntil([] { return OnScreen("QuestHint/Continue").has_value(); }, 5)) << "no ground shown";
        // The view has to be away from the player while the hint is up. Without this check, the
        // wait below would also pass if the camera had never moved.
        EXPECT_FALSE(CameraFollowsPlayer());
        Press("QuestHint/Continue");
        EXPECT_TRUE(game->RunUntil(CameraFollowsPlayer, 3));
    }

    /// Hands the quest in by touch and collects its pop-up.
    void HandIn(QuestNameLibrary name) {
        // The order is fixed: a quest is taken, then finished, and then its reward pop-up can be
        // collected. A test that has to look at the screen while the pop-up is still open calls
        // Take and Finish itself.
        Take(name);
        Finish(name);
        Press("Collect");
        Wait(0.5);
    }
};

TEST_F(DeepStory, TheSeismographOpensWithItsQuestAndEachDroneBringsItsNews) {
    StartInTheDeepSea();
    // A closed site has its interaction collider off and its reach hidden. Both are checked before
    // the quest, so that the checks after it show a change.
    EXPECT_FALSE(Seismograph().GetLocalData().interaction->coll->Enabled()) << "closed before its quest";
    EXPECT_FALSE(Part(Seismograph(), {"Site", "Reach"}).ActiveSelf());

    HandIn(QuestNameLibrary::Seismograph);
    EXPECT_EQ(FireZoneQuestManager::GetSeismographData().state, SeismographState::Idle);
    EXPECT_TRUE(Part(Seismograph(), {"Site", "Reach"}).ActiveSelf()) << "the reach shows once it is open";

    HandIn(QuestNameLibrary::MeltingField);
    // The drone has to fly in before its news shows, so the wait is longer than for a plain
    // pop-up.
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("A drone is back!").has_value(); }, 12)) << "no drone came";
    EXPECT_TRUE(OnScreen("The melting field is warm again. The needle twitches: something big stirs in the east."));
    EXPECT_FALSE(CameraFollowsPlayer());

    // Far enough away to be out of the site's range. The news must wait for its own button and not
    // for the player's distance.
    WarpTo(Seismograph().GetTransform().Position() - kForward * 30.f);
    Wait(1);
    EXPECT_TRUE(OnScreen("A drone is back!")) << "swimming off leaves the news up, and the view on the site";
    Press("Continue");
    ShowsTheConvertersGround();

    // The first round checks the running game, the second one the game loaded from its save. The
    // restart at the end of that round is followed by no more checks.
    for (int restart = 0; restart < 2; ++restart) {
        Approach(Seismograph());
        EXPECT_TRUE(OnScreen("1/6"));
        Press("Readings");
        Wait(0.5);
        // One drone of six is in, so the panel opens but its button must not respond.
        EXPECT_FALSE(CanPress("Wake the portal"));
        Press("Close");
        Restart();
        DismissScreens();
    }
}

TEST_F(DeepStory, TheRopesShowTheSideQuestsDoneAndTheNextOne) {
    /// A letter for each rope, the portal's last: '-' hidden, 'g' green, 'd' the grey of one that is done.
    const auto ropes = [] {
        // The letters come in the order of the names below, so the last one stands for the portal.
        std::string letters;
        for (const std::string_view name : {"Rope0", "Rope1", "Rope2", "Rope3", "Rope4", "Rope5", "Portal"}) {
            const Object& rope = Part(Seismograph(), {"Ropes", name});
            const Color color = rope.Require<MeshRenderer>().GetMaterial().color;
            // Being hidden is tested first, so a hidden rope gives '-' whatever its color. A rope
            // counts as green when its green is over one and a half times its blue: 0.6 against
            // 0.3 gives 'g', as 0.6 > 0.45, while equal parts give 'd'. For the portal, 'd'
            // therefore means shown and not green.
            letters += !rope.ActiveSelf() ? '-' : color.g > color.b * 1.5f ? 'g' : 'd';
        }
        return letters;
    };
    StartInTheDeepSea();
    // Replaces the saved data as a whole. The restart then has to load PreQuest and still keep the
    // site closed.
    FireZoneQuestManager::SetSeismographData({.state = SeismographState::PreQuest});
    Restart();
    Wait(1);
    EXPECT_FALSE(Seismograph().GetLocalData().interaction->coll->Enabled()) << "a saved pre-quest keeps it closed";

    // The first and the third are done, in whatever order.
    SaveAsCompleted(QuestNameLibrary::MoldField);
    SaveAsCompleted(QuestNameLibrary::MeltingField);
    Restart();
    Wait(1);
    // The save said PreQuest and the Seismograph quest was never handed in here, so the done side
    // quests alone must have moved the state to Idle.
    EXPECT_EQ(FireZoneQuestManager::GetSeismographData().state, SeismographState::Idle) << "a done side quest opens it";
    // The ropes show how many quests are done, not which ones. With the first and the third done,
    // ropes 0 and 1 are grey, rope 2 is green as the next one, and 3 to 5 stay hidden.
    EXPECT_EQ(ropes(), "ddg---d");
    Approach(Seismograph());
    EXPECT_TRUE(OnScreen("2/6"));
}

TEST_F(DeepStory, ADroneFlightIsTimedToAPointFarBelowTheSite) {
    StartInTheDeepSea();
    // The start and the target lie at the same height, so the distance between them is exactly the
    // number in the table.
    const Vec3 below = Flat(Seismograph().GetTransform().Position()) - kUp * 20.f;
    Object& drone = Template("story/drone").Instantiate(below, kNoRotation);
    // The three cases fit a flight of 10 units a second that is held between 2 and 7.5 seconds: 40
    // units take 4, 5 units would take 0.5 but get 2, and 100 units would take 10 but get 7.5.
    for (const auto& [distance, seconds] : {std::pair(40.f, 4.f), {5.f, 2.f}, {100.f, 7.5f}}) {
        EXPECT_FLOAT_EQ(drone.Require<SeismographDrone>().FlightSeconds(below - kForward * distance), seconds)
            << distance;
    }
}

TEST_F(DeepStory, AllSixDronesLetThePlayerWakeThePortalOnceAndPointToTheHunt) {
    StartInTheDeepSea();
    for (const QuestNameLibrary quest : kSeismographQuests) SaveAsCompleted(quest);
    Restart();
    Wait(1);
    int hunts = 0;
    // Added after the restart, because the owner handed over has to be the seismograph of the
    // running game. The comparison adds 1 for Brumaloth and 0 for another boss, so a wrong hunt
    // leaves the count at 0.
    EventManager::BossHunt::OnShowBossHunt.Add(&Seismograph(),
                                               [&](BossHuntTypes type) { hunts += type == BossHuntTypes::Brumaloth; });

    Approach(Seismograph());
    EXPECT_TRUE(OnScreen("6/6"));
    Press("Readings");
    Press("Wake the portal");
    // Read before the presentation is on the screen: quest and portal must be saved by the press
    // itself and not by closing what follows.
    EXPECT_TRUE(IsSaved(QuestNameLibrary::MainQuest_Seismograph));
    EXPECT_TRUE(FireZoneQuestManager::GetSeismographPortalData().didActivate);
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("The portal wakes!").has_value(); }, 3));
    Press("To the hunt");
    EXPECT_EQ(hunts, 1);
    EXPECT_TRUE(game->RunUntil(CameraFollowsPlayer, 3));

    Restart();
    Wait(2);
    EXPECT_FALSE(OnScreen("The portal wakes!")) << "the presentation is not shown again";
    EXPECT_TRUE(CameraFollowsPlayer());
    Approach(Portal());
    EXPECT_TRUE(OnScreen("Bones to open it")) << "the portal asks for its price once it is awake";
}

TEST_F(DeepStory, ThePortalsButtonFollowsTheWalletAndLeadsNowhereYet) {
    StartInTheDeepSea();
    // The price comes from the portal's own settings, so a change of balance does not break the
    // test. Half of it and twice it give one wallet on each side.
    const CurrencyAmount price = Portal().LocalData().configs->requireCurrency;
    SetWallet(price.currencyType, price.currencyValue / 2);
    Approach(Portal());
    EXPECT_FALSE(OnScreen("Bones to open it")) << "hidden until the seismograph wakes it";
    EXPECT_FALSE(CanPress(PortalCanvasWorld::kButtonText));

    SetWallet(price.currencyType, price.currencyValue * 2);
    Wait(0.5);
    // Twice the price is owned, yet the progress must read the price itself and not the whole
    // wallet.
    EXPECT_EQ(Portal().LocalData().ProgressAmount(), price.currencyValue) << "the amount stops at the price";
    // The portal has not been woken in this test. What changed since the button could not be
    // pressed is the wallet alone.
    Press(PortalCanvasWorld::kButtonText);
    Wait(1);
    // Pressing must cost nothing and start no scene, so the full double amount is still there.
    EXPECT_EQ(Wallet(price.currencyType), price.currencyValue * 2);
    EXPECT_TRUE(CameraFollowsPlayer());
}

TEST_F(DeepStory, ChutuluRisesWhenTheCreatureMeetsTheHeatAndStandsAtOnceInLaterRuns) {
    constexpr Vec3 kWayIntoTheCinders{968, -20, -39};
    StartInTheDeepSea();
    Wait(5);
    EXPECT_TRUE(ChutuluQuestManager::IsRised()) << "true while he has not risen";
    EXPECT_FALSE(Part(Chutulu(), {"Body"}).ActiveSelf());

    WarpTo(kWayIntoTheCinders);
    DismissScreens();
    // IsRised works the other way round from its name and turns false once he has risen, hence the
    // negation. Code that asks it has to do the same.
    ASSERT_TRUE(game->RunUntil([] { return !ChutuluQuestManager::IsRised(); }, 10));
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_TRUE(Part(Chutulu(), {"Body"}).ActiveSelf());
        // His body comes to rest at a local height of -1.2, so the sum nears 0. The wait leaves
        // time for the rise in the first round.
        EXPECT_TRUE(game->RunUntil(
            [] { return std::abs(Part(Chutulu(), {"Body"}).GetTransform().LocalPosition().y + 1.2f) < 1e-3f; }, 5))
            << "he stands on the floor";
        Restart();
        Wait(1);
    }
}

TEST_F(DeepStory, TheDeepSeasChainCanBeWalkedAndPaysEveryStoneAndKey) {
    StartInTheDeepSea();
    std::vector<QuestManBasic*> givers = Givers();
    // Keeps the givers of map level 2 and drops the others, whose quests would not fit the chain
    // checked below.
    std::erase_if(givers, [](const QuestManBasic* giver) { return giver->GetSettings()->mapLevel != 2; });
    // The chain starts from the Coral Sea's last quest.
    std::set<QuestNameLibrary> earlier{QuestNameLibrary::KingOfTheSeas};
    std::set<CurrencyType> items;
    std::set<CurrencyType> rewards;
    for (QuestManBasic* giver : givers) {
        const QuestDetails& quest = *giver->Details();
        SCOPED_TRACE(EnumName(quest.name));
        // The set holds the start and the quests already passed, so a quest is accepted when its
        // condition came before it in the list. This needs the givers in story order: a quest
        // listed ahead of its condition fails even if the chain itself is whole.
        EXPECT_TRUE(earlier.contains(quest.conditionQuestName));
        // The insert both adds the quest for those that follow and catches a name that appears
        // twice.
        EXPECT_TRUE(earlier.insert(quest.name).second);
        // The giver must stand within half a unit of ground that can be swum to, or the player
        // could not get to it.
        EXPECT_TRUE(Navigation::SamplePosition(giver->GetTransform().Position(), 0.5f));
        EXPECT_TRUE(items.insert(quest.need->type).second) << "a deposit would wipe out another quest's items";
        rewards.insert(quest.reward.type);
        // The enemies hunted for a quest may not be of a higher level than the one the quest asks
        // of the player.
        const SpawnerSystem& spawner = *giver->GetQuestArea()->GetSpawner();
        EXPECT_LE(EnemyExtensions::GetEnemyCollection()->GetEnemy(spawner.GetEnemyType())->enemyLevel,
                  giver->GetSettings()->questRequiredLevel);
    }
    EXPECT_EQ(givers.size(), 21u);
    // Checked after the whole walk, as a stone or key may be paid by whichever quest of the chain.
    for (const CurrencyType stone : kChutuluStones) EXPECT_TRUE(rewards.contains(stone)) << EnumName(stone);
    for (const CurrencyType key : kRizidKeys) EXPECT_TRUE(rewards.contains(key)) << EnumName(key);
}

/// A save may have its statue open before the melting field is done; the field's news must not close it then.
class DeepStoryStatueOpening : public DeepStory, public testing::WithParamInterface<bool> {};

TEST_P(DeepStoryStatueOpening, ComesWithItsQuestWhicheverIsDoneFirst) {
    const bool isOpenAlready = GetParam();
    StartInTheDeepSea();
    if (isOpenAlready) {
        // Writes the statue as open while none of its quests is done, then restarts so that the
        // site loads it that way.
        ChutuluQuestManager::SetChutuluData({.state = CthulhuState::Idle});
        Restart();
        Wait(1);
    }
    EXPECT_EQ(ChutuluQuestManager::GetChutuluData().state,
              isOpenAlready ? CthulhuState::Idle : CthulhuState::Inactivated);
    HandIn(QuestNameLibrary::Seismograph);
    HandIn(QuestNameLibrary::MeltingField);
    // Read right after the hand-in, before the drone is waited for. The melting field lifts a
    // closed statue from Inactivated to PreQuest, but one that is already Idle must not be set
    // back.
    EXPECT_EQ(ChutuluQuestManager::GetChutuluData().state, isOpenAlready ? CthulhuState::Idle : CthulhuState::PreQuest);
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("A drone is back!").has_value(); }, 12));
    Press("Continue");
    ShowsTheConvertersGround();
    // In the story order this quest opens the statue. With the open save it is left out, so the
    // Idle below must have lasted on its own.
    if (!isOpenAlready) HandIn(QuestNameLibrary::TreasuresOfChutulu);
    EXPECT_EQ(ChutuluQuestManager::GetChutuluData().state, CthulhuState::Idle);
    Approach(Chutulu());
    EXPECT_TRUE(OnScreen("0/6"));
}

// Bool runs the test with false and then true. The function turns these into readable endings for
// the test names, which must differ from each other.
INSTANTIATE_TEST_SUITE_P(DeepStory, DeepStoryStatueOpening, testing::Bool(),
                         [](const auto& info) { return info.param ? "OpenInTheSave" : "InTheStoryOrder"; });

TEST_F(DeepStory, AWholeStoneTakesItsHollowAtTheStart) {
    StartInTheDeepSea();
    // Half a stone must leave the hollow empty and a whole one must fill it. The smaller amount
    // goes first, so the gem is seen to be missing before it is seen in place.
    for (const auto& [owned, placed] : {std::pair(0.5, false), {1.0, true}}) {
        SetWallet(mq_ch_stone_green, owned);
        Restart();
        Wait(1);
        EXPECT_EQ(Part(Chutulu(), {"Stone_green", "Gem"}).ActiveSelf(), placed) << owned;
    }
}

TEST_F(DeepStory, TheFirstStoneWalksToChutuluWhoShowsWhereItGoes) {
    StartInTheDeepSea();
    SaveAsCompleted(QuestNameLibrary::MeltingField);
    SaveAsCompleted(QuestNameLibrary::Seismograph);
    Restart();
    Wait(1);
    HandIn(QuestNameLibrary::TreasuresOfChutulu);
    // Taken and finished without HandIn, because that would collect the reward before the test
    // could look at the screen beneath it.
    Take(QuestNameLibrary::Chutulu1);
    Finish(QuestNameLibrary::Chutulu1);

    constexpr std::string_view kWord =
        "My first stone is coming home! Five more are out there, little one. Bring them all.";
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Collect").has_value(); }, 5)) << "no reward for the hand-in";
    // Gives Chutulu time to speak too early. Checking at once would pass even if his words came up
    // a moment later.
    Wait(3);
    EXPECT_FALSE(OnScreen(kWord)) << "Chutulu speaks over the reward";
    Press("Collect");
    // The wallet has the stone as soon as the reward is collected, well before the gem shows up in
    // the hollow.
    EXPECT_EQ(Wallet(mq_ch_stone_purple), 1) << "paid as it sets off";
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Got it").has_value(); }, 5)) << "Chutulu says nothing";
    EXPECT_TRUE(OnScreen(kWord));
    Press("Got it");
    ASSERT_TRUE(game->RunUntil([] { return VirtualCamera::Live()->GetObject().Name() == "HintCamera"; }, 3));
    // This button belongs to the hint at the hollow and not to the words closed above, which is
    // why the camera is waited for in between.
    ASSERT_TRUE(game->RunUntil([] { return OnScreen("Got it").has_value(); }, 3));
    Wait(2);
    EXPECT_EQ(VirtualCamera::Live()->GetObject().Name(), "HintCamera") << "the hollow stays in view until closed";
    Press("Got it");

    // The index moves from 0 to 1 when the stone arrives. It travels to the statue first, so the
    // wait is a long one.
    ASSERT_TRUE(game->RunUntil([] { return Chutulu().GetLocalData().currentQuestIndex == 1; }, 40)) << "no stone came";
    EXPECT_TRUE(game->RunUntil(CameraFollowsPlayer, 5));
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_TRUE(Part(Chutulu(), {"Stone_purple", "Gem"}).ActiveSelf());
        // Still 1 in both rounds: filling the hollow does not use up the stone, and loading the
        // save does not pay it again.
        EXPECT_EQ(Wallet(mq_ch_stone_purple), 1);
        Restart();
        Wait(1);
    }
}

TEST_F(DeepStory, SixStonesCompleteTheStatueOnceAcrossARestart) {
    StartInTheDeepSea();
    ChutuluQuestManager::SetChutuluData({.state = CthulhuState::Idle});
    for (const QuestNameLibrary quest : kChutuluQuests) SaveAsCompleted(quest);
    for (const CurrencyType stone : kChutuluStones) SetWallet(stone, 1);
    Restart();
    Wait(1);
    int completions = 0;
    // Counts from after the restart, so completions during loading do not blur the count for the
    // button.
    EventManager::Base::OnChutuluCompleted.Add(&Chutulu(), [&] { ++completions; });
    Approach(Chutulu());
    EXPECT_TRUE(OnScreen("6/6"));
    Press("Stones");
    Press("Awaken Chutulu");
    EXPECT_EQ(completions, 1);

    Restart();
    Wait(1);
    EXPECT_TRUE(IsSaved(QuestNameLibrary::MainQuest_Chutulu));
    // Waking him must leave the stones in the wallet, and so must the restart.
    for (const CurrencyType stone : kChutuluStones) EXPECT_EQ(Wallet(stone), 1) << EnumName(stone);

    // Awake, he no longer offers to be woken: the button bids farewell and only closes the panel.
    int woken = 0;
    // A fresh counter for the second visit, which has to stay at 0.
    EventManager::Base::OnChutuluCompleted.Add(&Chutulu(), [&] { ++woken; });
    Approach(Chutulu());
    Press("Stones");
    Wait(0.5);
    EXPECT_FALSE(OnScreen("Awaken Chutulu"));
    Press("Farewell");
    EXPECT_TRUE(game->RunUntil([] { return !OnScreen("Farewell"); }, 2));
    EXPECT_EQ(woken, 0);
}

TEST_F(DeepStory, RizidCountsHisKeysAndIsFreedOnceWithAllSeven) {
    StartInTheDeepSea();
    // The first five keys are given and two are left out, so that both kinds of label can be
    // counted.
    for (std::size_t key = 0; key < 5; ++key) SetWallet(kRizidKeys[key], 1);
    Restart();
    Wait(1);
    Approach(Rizid());
    const auto count = [](std::string_view text) {
        // Compares the whole text, so "1" does not also count the "0/1" labels.
        return std::ranges::count_if(QueryScreen(), [&](const ScreenItem& item) { return item.text == text; });
    };
    EXPECT_EQ(count("1"), 5);
    EXPECT_EQ(count("0/1"), 2);
    Press("Rizid");
    Wait(0.5);
    EXPECT_TRUE(OnScreen("5/7"));
    EXPECT_FALSE(CanPress("Free Rizid"));
    Press("Close");

    // These have to be the two keys that the loop above left out, or Rizid could not be freed.
    SetWallet(mq_gt_key_red, 1);
    SetWallet(mq_gt_key_yellow, 1);
    Restart();
    Wait(1);
    // Taken just before he is freed, so the test asks for one portrait more than before and does
    // not depend on what the save held.
    const double portraits = Wallet(mq_rizid_portrait);
    Approach(Rizid());
    Press("Rizid");
    Press("Free Rizid");
    EXPECT_EQ(Wallet(mq_rizid_portrait), portraits + 1);

    Restart();
    Wait(1);
    EXPECT_TRUE(IsSaved(QuestNameLibrary::MainQuest_Rizid));
    EXPECT_EQ(Wallet(mq_rizid_portrait), portraits + 1);
    Approach(Rizid());
    EXPECT_FALSE(CanPress("Rizid")) << "a free Rizid has nothing more to ask";
}

TEST_F(DeepStory, AKeyStatueOfNoKeyShowsNoLookAndStillArrives) {
    StartInTheDeepSea();
    int arrivals = 0;
    EventManager::Quest::OnRizidReceivedStatue.Add(&Rizid(), [&] { ++arrivals; });
    Object& statue =
        Template("story/rizid_key").Instantiate(Rizid().GetTransform().Position() - kForward * 30.f, kNoRotation);
    // A fishbone is a currency but no key, so no look fits it. The statue must still set off and
    // report its arrival.
    statue.Require<RizidStatue>().SetType(c_fishbone);
    EXPECT_FALSE(statue.GetTransform().FindDescendant("blue")->GetObject().ActiveSelf());
    statue.Require<RizidStatue>().Spawn(Rizid());
    ASSERT_TRUE(game->RunUntil([&] { return arrivals == 1; }, 10));
    // The object is read after its arrival, so the test relies on it being switched off and not
    // destroyed.
    EXPECT_FALSE(statue.ActiveSelf());
}

TEST_F(DeepStory, TheAutoplayerFinishesEachSiteByTouchOnceItsQuestsAreIn) {
    StartInTheDeepSea(13);
    for (const QuestNameLibrary quest : kSeismographQuests) SaveAsCompleted(quest);
    for (const QuestNameLibrary quest : kChutuluQuests) SaveAsCompleted(quest);
    // Quests, state, stones and keys are all written before the single restart. What is left for
    // the autoplayer is to visit the three sites and press their buttons.
    ChutuluQuestManager::SetChutuluData({.state = CthulhuState::Idle});
    for (const CurrencyType stone : kChutuluStones) SetWallet(stone, 1);
    for (const CurrencyType key : kRizidKeys) SetWallet(key, 1);
    Restart();
    const double portraits = Wallet(mq_rizid_portrait);
    const auto isAllDone = [] {
        return IsSaved(QuestNameLibrary::MainQuest_Seismograph) && IsSaved(QuestNameLibrary::MainQuest_Chutulu) &&
               IsSaved(QuestNameLibrary::MainQuest_Rizid);
    };
    Autoplayer autoplayer(*game);
    // Play stops when the three quests are saved or its time is used up. In the second case the
    // autoplayer's last deed tells where it got stuck.
    const bool reached = autoplayer.Play(600, isAllDone).reached;
    ASSERT_TRUE(reached) << autoplayer.LastDeed();
    Wait(3);
    for (int restart = 0; restart < 2; ++restart) {
        EXPECT_TRUE(isAllDone());
        EXPECT_TRUE(FireZoneQuestManager::GetSeismographPortalData().didActivate);
        EXPECT_EQ(Wallet(mq_rizid_portrait), portraits + 1) << "paid once";
        Restart();
    }
}

TEST_F(DeepStory, TheAutoplayerOpensTheSeismographAndSendsItsFirstDronesByTouch) {
    StartInTheDeepSea();
    Autoplayer autoplayer(*game);
    // Listed in the order in which they are played, with a time limit of its own for each. A
    // failure thus names the quest that was not reached.
    for (const QuestNameLibrary quest :
         {QuestNameLibrary::Seismograph, QuestNameLibrary::MeltingField, QuestNameLibrary::Seismometer_1}) {
        const Autoplayer::Outcome outcome = autoplayer.Play(1800, Autoplayer::QuestCompleted(EnumName(quest)));
        ASSERT_TRUE(outcome.reached) << EnumName(quest) << ": " << autoplayer.LastDeed();
        std::printf("%s after %.0f s\n", EnumName(quest).c_str(), outcome.playedSeconds);
    }
    // Two drones must have arrived, those of MeltingField and Seismometer_1. The quest counts as
    // completed before its drone is in, so the index is waited for.
    ASSERT_TRUE(game->RunUntil([] { return Seismograph().GetLocalData().currentQuestIndex == 2; }, 60));
}

}  // namespace
}  // namespace zarv
