/*
 * Plays quests given by characters on the map: taking one, gathering its items, depositing them at
 * the giver and collecting the reward. Progress lives partly in the wallet and partly in the
 * quest's deposit, so many tests restart the game in between to see that both are restored and
 * that leftovers are cleared. Other tests cover the areas where the items are found, namely their
 * spawned members, the hint camera that shows them and the lookups by enemy or quest. Helpers move
 * the player and dismiss screens, since an open screen can hold up the step that follows.
 */
#include <set>

#include "engine/camera/virtual_camera.h"
#include "engine/injection/lifetime_scope.h"
#include "engine/navigation/navigation.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/events/tutorial_events.h"
#include "game/app/levels/base_manager.h"
#include "game/economy/experience/experience_manager.h"
#include "game/mainquest/quests/quest_manager.h"
#include "game/progression/quest_areas/quest_area_collection.h"
#include "game/progression/quest_areas/quest_man_time_calculator.h"
#include "support/quest_test.h"

namespace zarv {
namespace {

using enum CurrencyType;

class QuestGiverTest : public QuestTest {
protected:
    static std::vector<Ref<IEnemy>> Members(QuestNameLibrary name) {
        return Area(name).GetSpawner()->enemyContainer.GetActiveEnemies();
    }
    static bool IsCatchable(const Ref<IEnemy>& member) { return member.As<ICatchable>()->IsCatchable(); }
    static bool IsHintCameraLive() { return VirtualCamera::Live()->GetObject().Name() == "HintCamera"; }

    void ReachLevel(int shownLevel) {
        // The shown level is read again after each gain, as one gain, however large, is not taken
        // to reach the target. Screens raised by a new level are dismissed before the next round.
        while (ExperienceManager::GetShowingLevel() < shownLevel) {
            ExperienceManager::Gain(1e9f, true);
            DismissScreens();
        }
    }

    /// Follows the area's members until that many of its items are in the wallet.
    void Hunt(QuestNameLibrary name, double items) {
        // Capacity is raised before the hunt so that a full hold does not stop the player from
        // gathering.
        SetStat(StatName::CargoCapacity, 500);
        const CurrencyType item = Giver(name).Need()->type;
        WarpTo(Area(name).GetTransform().Position());
        for (int attempt = 0; attempt < 100 && Wallet(item) < items; ++attempt) {
            if (!Members(name).empty()) WarpTo(Members(name).front()->GetTransform().Position());
            // Each attempt runs with a limit of 2 and then aims again at the first member, which
            // may have moved or been eaten. If a screen is waiting with "Continue", it is pressed
            // so the next attempt can make progress.
            if (!game->RunUntil([&] { return Wallet(item) >= items; }, 2) && CanPress("Continue")) Press("Continue");
        }
        // A fatal assertion in a helper leaves only the helper. The calling test carries on, so
        // its later checks may fail as well.
        ASSERT_GE(Wallet(item), items);
    }
};

TEST_F(QuestGiverTest, TheChainCanBeWalkedAndPaysEveryKey) {
    Start();
    // Null is put in beforehand because a quest without a condition names it. The first quest of
    // the chain would otherwise fail the lookup.
    std::set<QuestNameLibrary> earlier{Null};
    std::set<CurrencyType> items;
    std::set<CurrencyType> keys;
    std::vector<QuestManBasic*> coralSea = Givers();
    // Givers of other maps are dropped, as the chain below is checked for map level 1 alone.
    std::erase_if(coralSea, [](const QuestManBasic* giver) { return giver->GetSettings()->mapLevel != 1; });
    ASSERT_EQ(coralSea.size(), 15u);
    for (QuestManBasic* giver : coralSea) {
        const QuestDetails& quest = *giver->Details();
        SCOPED_TRACE(EnumName(quest.name));
        // The condition is looked up before the quest's own name goes in, so a quest that waits
        // for itself or for a later one is caught. The insertion then rejects a name that occurs
        // twice.
        EXPECT_TRUE(earlier.contains(quest.conditionQuestName));
        EXPECT_TRUE(earlier.insert(quest.name).second);
        EXPECT_TRUE(Navigation::SamplePosition(giver->GetTransform().Position(), 0.5f));
        // The comparison relies on the key currencies standing together in the enumeration, with
        // blue first and yellow last. A key added outside that range would not be counted.
        if (quest.reward.type >= mq_key_blue && quest.reward.type <= mq_key_yellow) keys.insert(quest.reward.type);
        // A farm level is reached and not gathered, so such a quest has no item or spawner to
        // check.
        if (quest.need->type == mq_farmLevel) continue;
        EXPECT_TRUE(items.insert(quest.need->type).second) << "a deposit would wipe out another quest's items";
        const SpawnerSystem& spawner = *giver->GetQuestArea()->GetSpawner();
        EXPECT_LE(EnemyExtensions::GetEnemyCollection()->GetEnemy(spawner.GetEnemyType())->enemyLevel,
                  giver->GetSettings()->questRequiredLevel);
        // Placed objects have to cover the whole need at once: an area that holds fewer than the
        // amount could not complete its quest.
        if (QuestArea::PlacesObjects(quest.name)) EXPECT_GE(spawner.maxCount, quest.need->amount);
    }
    EXPECT_EQ(keys.size(), 8u);
}

TEST_F(QuestGiverTest, TheFirstQuestFromTheOfferToTheReward) {
    Start();
    int accepted = 0;
    EventManager::Tutorial::OnFirstQuestAccepted.Add(nullptr, [&] { ++accepted; });
    Visit(BoneFeast);
    EXPECT_TRUE(OnScreen("Help Captain Barnaby first, then come back."));
    EXPECT_FALSE(OnScreen("Offer/Button"));

    OpenPanel(Abyss);
    EXPECT_EQ(State(Abyss), QuestState::Ongoing);
    Press("Close");
    Wait(1);
    EXPECT_TRUE(IsHintCameraLive());
    EXPECT_FALSE(OnScreen("Continue"));
    // Waiting alone does not end the hint. The camera stays until "Continue" is pressed, and the
    // acceptance is counted by then.
    Wait(5);
    EXPECT_TRUE(IsHintCameraLive());
    Press("Continue");
    Wait(1);
    EXPECT_FALSE(IsHintCameraLive());
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(OnScreen("Quests (1)"));

    Hunt(Abyss, 8);
    EXPECT_EQ(State(Abyss), QuestState::NeedCollected);
    EXPECT_FALSE(OnScreen("Quest/Find"));
    DismissScreens();
    OpenPanel(Abyss);
    // Opening the panel has moved the fish from the wallet into the quest's deposit.
    EXPECT_EQ(Wallet(q_fish), 0);
    // Read after the deposit and before "Complete", so that the two presses can be told apart:
    // completing changes nothing in the wallet, collecting adds the 80.
    const double before = Wallet(c_fishbone);
    Press("Complete");
    EXPECT_EQ(Wallet(c_fishbone), before);
    Press("Collect");
    EXPECT_EQ(Wallet(c_fishbone), before + 80);
    EXPECT_FALSE(OnScreen("Quests (1)"));
    EXPECT_TRUE(Giver(BoneFeast).GetTransform().FindDescendant("YellowExclamation")->GetObject().ActiveSelf());
    EXPECT_EQ(Analytics("quest_started").size(), 1u);
    EXPECT_EQ(Analytics("quest_completed").size(), 1u);
}

TEST_F(QuestGiverTest, DepositsAddUpAcrossRestartsAndLeftoversArePurgedUnlessALaterQuestGathersThem) {
    Start();
    Take(Abyss);
    Earn(q_fish, 3);
    OpenPanel(Abyss);
    EXPECT_EQ(OnScreen("Need/Bar/Label")->text, "3/8");
    EXPECT_FALSE(CanPress("Complete"));

    Restart();
    Earn(q_fish, 7);
    // The label adds deposit and wallet: 3 handed in before the restart and 7 newly caught make 10
    // of 8.
    EXPECT_EQ(OnScreen("Quest/Amount")->text, "10/8");
    EXPECT_FALSE(OnScreen("Quest/Find")) << "more than enough is done too";
    Visit(Abyss);
    // All 7 are taken although 5 would have been enough.
    EXPECT_EQ(Wallet(q_fish), 0);

    Restart();
    OpenPanel(Abyss);
    EXPECT_EQ(State(Abyss), QuestState::NeedCollected);
    Press("Complete");
    Press("Collect");
    // These two are earned after the reward, when no running quest wants them. The restart is what
    // removes them.
    Earn(q_fish, 2);
    Restart();
    EXPECT_EQ(Wallet(q_fish), 0);
    EXPECT_FALSE(Giver(Abyss).GetObject().ActiveSelf());

    // The Deep Sea's suspicious fishes ask for the same fish: once that quest is begun, the fish held are its own.
    const std::shared_ptr<QuestData> later = QuestManager::GetQuestDetails("SuspiciousFishes");
    // The later quest is set to running directly in its record, since its giver is not visited
    // here. The same fish that were purged above must now survive the restart.
    later->questDetailData->state = QuestState::Ongoing;
    later->questDetailData->questNeed = std::make_shared<QuestNeed>(QuestNeed{.type = q_fish, .amount = 44});
    QuestManager::SetQuestDetails(later);
    Earn(q_fish, 5);
    Restart();
    EXPECT_EQ(Wallet(q_fish), 5);
    EXPECT_FALSE(Giver(Abyss).GetObject().ActiveSelf());
}

TEST_F(QuestGiverTest, TheListFindsTheAreaAfterARestartAndADeathFreesTheHintCamera) {
    Start();
    Take(Abyss);
    Restart();
    Press("Quest/Find");
    Wait(3);
    ASSERT_TRUE(IsHintCameraLive());

    // Damage far beyond the player's health kills at once while the camera is still held, so
    // "Continue" is never pressed.
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(1e9f, EnemyType::Shark, false);
    Wait(5);
    EXPECT_FALSE(IsHintCameraLive());
}

TEST_F(QuestGiverTest, AnAreaThatWasShownByItsHintStreamsAwayAgain) {
    Start();
    Take(Abyss);
    const SpawnerActivity& activity = Area(Abyss).Require<SpawnerActivity>();
    // Far enough from the area for its members to be taken away. A null random enemy is the sign
    // that none are left, and the hint shown earlier must not keep them there.
    WarpTo({82, 0, 24});
    EXPECT_TRUE(game->RunUntil([&] { return activity.GetRandomEnemy() == nullptr; }, 20));
}

TEST_F(QuestGiverTest, ARemoteRecordRetunesARunningQuest) {
    Start();
    Take(Abyss);
    Earn(q_fish, 3);
    // The game is quit before it is destroyed so that the running quest is saved, and the remote
    // file is named in the options before the next start reads them.
    game->Quit();
    game.reset();
    options.remoteConfig = dataFolder.Path() / "remote.json";
    dataFolder.Write("remote.json", R"({"quest_settings_data_v1_12_0": [{"questName": "Abyss", "needType": "q_fish",
        "needAmount": 2, "rewardType": "c_pearl", "rewardAmount": 7,
        "extraRewardType": "c_shell_blue", "extraRewardAmount": 4}]})");
    Start();
    const double pearls = Wallet(c_pearl);

    // Three fish are held and the need has dropped from 8 to 2, so the quest counts as collected
    // without another catch.
    EXPECT_EQ(State(Abyss), QuestState::NeedCollected);
    OpenPanel(Abyss);
    Press("Complete");
    Press("Collect");
    EXPECT_EQ(Wallet(c_pearl), pearls + 7);
    EXPECT_EQ(Wallet(c_shell_blue), 4) << "a listed extra reward is paid, whatever its currency";
}

TEST_F(QuestGiverTest, FixedObjectsWaitForTheQuestAndStayEaten) {
    StartWithOffer(Infestation);
    Wait(1);
    EXPECT_EQ(Members(Infestation).size(), 12u);
    // The objects can be seen before the quest is taken, but they cannot be caught yet.
    EXPECT_TRUE(std::ranges::none_of(Members(Infestation), IsCatchable));
    ReachLevel(3);
    Take(Infestation);
    Hunt(Infestation, 2);
    Visit(Infestation);
    Wait(3);
    // Eaten objects may be in the deposit or still in the wallet, as the player can catch more on
    // the way. Both are added to learn how many of the 12 must be gone.
    const double eaten = Giver(Infestation).Need()->depositAmount + Wallet(q_pirate_head_1);

    Restart();
    Wait(1);
    EXPECT_EQ(Members(Infestation).size(), 12 - eaten);
    EXPECT_TRUE(std::ranges::all_of(Members(Infestation), IsCatchable));
    // Objects of a quest that was not played keep their full number, so the loss is recorded by
    // area.
    EXPECT_EQ(Members(StrayAnchors).size(), 12u);

    Finish(Infestation);
    Restart();
    WarpTo(Area(Infestation).GetTransform().Position());
    Wait(2);
    EXPECT_TRUE(Members(Infestation).empty());
}

TEST_F(QuestGiverTest, ReachingLevelSevenStartsTheKingsQuest) {
    Start();
    ReachLevel(6);
    EXPECT_EQ(State(KingOfTheSeas), QuestState::Null);
    // A single gain is used in place of ReachLevel, which would dismiss the screen whose
    // "Continue" is waited for below.
    ExperienceManager::Gain(1e9f, true);
    EXPECT_EQ(State(KingOfTheSeas), QuestState::Ongoing);
    ASSERT_TRUE(game->RunUntil([] { return CanPress("Continue"); }, 30));
    EXPECT_FALSE(IsHintCameraLive());
    Press("Continue");
    EXPECT_TRUE(game->RunUntil(IsHintCameraLive, 30));
}

TEST_F(QuestGiverTest, ASpecialEnemyReplacesTheLastEvenWhileTheHintCameraHoldsTheArea) {
    Start();
    Object& place = Template("quests/special_area").Instantiate(Vec3(0, 0, 20), kNoRotation);
    // The area is created from a template by hand, so its dependencies have to be injected before
    // it is asked to spawn.
    FindInScenes<LifetimeScope>()->GetResolver().Inject(place);
    QuestArea& area = place.Require<QuestArea>();
    // The second round starts while the camera called at the end of the first still holds the
    // area. A count of 1 then means that the earlier enemy was removed and not joined by the new
    // one.
    for (const EnemyType type : {EnemyType::MiniSubmarine, EnemyType::Orka2}) {
        const auto spawning = area.SpawnSpecial(type);
        DismissScreens();
        ASSERT_TRUE(spawning.IsDone());
        ASSERT_EQ(area.GetSpawner()->enemyContainer.GetEnemyCount(), 1);
        const IEnemy& enemy = *area.GetSpawner()->enemyContainer.GetRandomEnemy();
        EXPECT_EQ(enemy.GetConfig().enemyType, type);
        EXPECT_TRUE(enemy.GetSceneObject().Find<QuestTransform>());
        area.HintCamera();
    }
}

TEST_F(QuestGiverTest, LookupsSkipAreasWithoutASpawnerAndEstimatesNeedAnEnemy) {
    Start();
    Object::Create("Bare").Add<QuestArea>();
    QuestAreaCollection& areas = *FindInScenes<QuestAreaCollection>();
    // Run again so that the collection gathers the bare area too. The enemy lookups then have to
    // pass over it without a spawner to ask.
    areas.Construct();
    Wait(0.1);
    EXPECT_EQ(areas.GetQuestAreaByEnemyName(EnemyType::Koi), &Area(AquaClean));
    EXPECT_EQ(areas.GetQuestAreaByEnemyName(EnemyType::WizardFrog), nullptr);
    // The lookup by quest finds nothing until the quest is taken, although the area itself already
    // exists.
    EXPECT_EQ(areas.GetQuestAreaByQuestName(Abyss), nullptr);
    Take(Abyss);
    EXPECT_EQ(areas.GetQuestAreaByQuestName(Abyss), &Area(Abyss));

    Object::Create("Home").Add<BaseManager>().Construct();
    for (const QuestNameLibrary name : {Infestation, Control, WantMore}) {
        auto& calculator = Giver(name).Require<QuestManTimeCalculator>();
        calculator.CalculateFishEatTime();
        // Of the three, Infestation alone must give an estimate above zero; the other two have to
        // stay at zero without failing.
        EXPECT_EQ(calculator.TotalTime() > 0, name == Infestation) << EnumName(name);
    }
}

TEST(QuestEffortTest, AddsTripsHomeOnlyBeyondOneStomach) {
    QuestEffort effort{.targetAmount = 10,
                       .moveSpeed = 5,
                       .cargoCapacity = 20,
                       .catchTime = 1.5f,
                       .enemyCapacity = 2,
                       .maxCount = 4,
                       .startPosition = {10, 0, 0},
                       .basePosition = {0, 0, 25}};
    // Ten catches at 1.5 seconds give the 15. Ten enemies of size 2 fill the capacity of 20
    // exactly, so no trip home is added yet.
    EXPECT_DOUBLE_EQ(effort.Seconds(), 4 + 15 + 24);
    effort.cargoCapacity = 8;
    // The same load of 20 against a capacity of 8 is 2.5 fillings, rounded up to 3 trips. 25 units
    // there and back at speed 5 take 10 seconds for each.
    EXPECT_DOUBLE_EQ(effort.Seconds(), 3 * 10 + 4 + 15 + 24);
}

}  // namespace
}  // namespace zarv
