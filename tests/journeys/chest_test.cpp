#include "game/app/bridges/puzzle_bus.h"
#include "game/app/events/player_events.h"
#include "game/economy/market/black_market_manager.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"
#include "support/deep_sea_test.h"

namespace zarv {
namespace {

/// The breakable chest in Ashfall Reach, with the claws on the hero: its shipped cycle needs 10 puzzle currency, lasts
/// an hour and pays 25 pearls and 1500 fishbones.
class ChestJourney : public DeepSeaTest {
protected:
    static constexpr double kPearls = 25;
    static constexpr double kCycleSeconds = 3600;

    void StartWithClaws() {
        StartInTheDeepSea();
        SetStat(StatName::CrabClawsCooldown, 2);
        SetStat(StatName::CrabClawsDamage, 25);
        SetStat(StatName::CargoCapacity, 100000);
        const auto marker = BlackMarketUpgradeType::Aquaman;
        BlackMarketManager::SetUpgradeDetails(marker, {.type = marker, .marketLevel = 2});
        EventManager::Player::OnPlayerGraphicsUpdated.Invoke();
        ASSERT_TRUE(game->RunUntil([] { return Bottles().size() == 6; }, 5)) << "a cycle lays out its batch";
        ASSERT_EQ(Chest().CurrentPuzzleState(), PuzzleState::InQuest);
    }

    static BreakablePuzzle& Chest() { return *FindInScenes<BreakablePuzzle>(); }
    static BreakablePuzzleQuest& ChestQuest() { return *FindInScenes<BreakablePuzzleQuest>(); }
    /// In the chest's reach and its lock's trigger, before its front.
    static Vec3 ChestPlace() { return ChestQuest().GetTransform().Position() + Vec3(0, 0, -2); }
    static BreakablePuzzlePiece* Key() { return FindInScenes<BreakablePuzzlePiece>(); }

    /// That place, at the height where the creature swims.
    static Vec3 AtSwimHeight(Vec3 place) { return {place.x, PlayerController::GetAgentPosition().y, place.z}; }

    /// The bottles standing whole.
    static std::vector<BreakableQuestItem*> Bottles() {
        std::vector<BreakableQuestItem*> whole;
        for (BreakableQuestItem* bottle : FindAllInScenes<BreakableQuestItem>()) {
            if (!bottle->IsBroken()) whole.push_back(bottle);
        }
        return whole;
    }

    /// Stops just behind a bottle, facing it, until the claws have cracked it.
    void CrackABottle() {
        BreakableQuestItem& bottle = *Bottles().at(0);
        const Vec3 ahead = Normalized(Flat(Part("Claws").GetTransform().Forward()));
        WarpTo(AtSwimHeight(bottle.GetTransform().Position()) - ahead * 2.2f);
        ASSERT_TRUE(game->RunUntil([&] { return bottle.IsBroken(); }, 10)) << "the claws strike the bottle";
    }

    /// Swims to the chest with the quest's need, hands it in and completes the quest on its screen.
    void FillTheQuest() {
        Earn(CurrencyType::puzzle_currency, 10 - Wallet(CurrencyType::puzzle_currency));
        WarpTo(ChestPlace() + Vec3(0, 0, -12));
        WarpTo(ChestPlace());
        ASSERT_EQ(ChestQuest().GetQuestState(), QuestState::Completed);
        EXPECT_EQ(Wallet(CurrencyType::puzzle_currency), 0);
        Press("OpenQuest");
        Press("Complete");
        Wait(0.5);
        ASSERT_EQ(Chest().CurrentPuzzleState(), PuzzleState::InProgress);
        EXPECT_TRUE(OnScreen("KEY SPAWNED"));
        Press("Close");
    }

    /// Takes the key that has come out and swims it into the chest's lock.
    void BringTheKey() {
        ASSERT_TRUE(game->RunUntil([] { return Key() != nullptr; }, 3));
        BreakablePuzzlePiece& key = *Key();
        WarpTo(AtSwimHeight(key.GetTransform().Position()));
        ASSERT_TRUE(game->RunUntil([&] { return key.GetPuzzlePieceState() != PuzzlePieceState::Wait; }, 5));
        WarpTo(ChestPlace());
        ASSERT_TRUE(game->RunUntil([] { return Chest().CurrentPuzzleState() == PuzzleState::Completed; }, 10));
    }

    /// How far the lock stands turned from its rest, as the cosine of half the angle: 1 at rest.
    static float LockAtRest() {
        const Transform& lock = *ChestQuest().GetTransform().FindDescendant("Lock");
        return std::abs(glm::dot(lock.LocalRotation(), FromEuler({0, 180, 0})));
    }
};

TEST_F(ChestJourney, BottlesCrackedByTheClawsFillTheQuestAndTheKeyOpensTheChestForOnePrize) {
    StartWithClaws();
    CrackABottle();
    EXPECT_EQ(Analytics("breakable_bottle_cracked").size(), 1u);
    FillTheQuest();
    BringTheKey();
    EXPECT_EQ(Key()->GetPuzzlePieceState(), PuzzlePieceState::Dropped);
    EXPECT_LT(LockAtRest(), 0.9f) << "the key has turned in the lock";
    EXPECT_FALSE(Analytics("breakable_key_placed").empty());
    EXPECT_FALSE(Analytics("breakable_chest_opened").empty());

    const double pearls = Wallet(CurrencyType::c_pearl);
    Press("Claim");
    Wait(0.5);
    EXPECT_FALSE(CanPress("Claim")) << "the claim goes dead at the tap";
    EXPECT_EQ(Chest().CurrentPuzzleState(), PuzzleState::Claimed);
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls + kPearls);
    EXPECT_TRUE(game->RunUntil([] { return Key() == nullptr && Bottles().empty(); }, 2)) << "a claim clears the world";

    Restart();
    Wait(2);
    EXPECT_EQ(Chest().CurrentPuzzleState(), PuzzleState::Claimed);
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls + kPearls) << "a claimed chest pays nothing again at a start";
    EXPECT_TRUE(Bottles().empty());
}

TEST_F(ChestJourney, ACycleThatEndsStartsAgainFromNothingAndTheSecondChestIsClaimedToo) {
    StartWithClaws();
    FillTheQuest();
    BringTheKey();
    Press("Claim");
    Press("Collect");
    const double pearls = Wallet(CurrencyType::c_pearl);

    Earn(CurrencyType::puzzle_currency, 4);
    WallClock::Advance(kCycleSeconds);
    ASSERT_TRUE(game->RunUntil([] { return Chest().CurrentPuzzleState() == PuzzleState::InQuest; }, 3));
    EXPECT_EQ(Wallet(CurrencyType::puzzle_currency), 0) << "a new cycle takes what the last left in the wallet";
    EXPECT_THAT(Analytics("breakable_puzzle_resetted").back(), testing::HasSubstr("\"collected_currency_amount\":4"));
    EXPECT_EQ(ChestQuest().DepositAmount(), 0);
    EXPECT_TRUE(game->RunUntil([] { return Bottles().size() == 6; }, 3));
    EXPECT_EQ(Key(), nullptr) << "the last cycle's key is gone";
    EXPECT_NEAR(LockAtRest(), 1, 1e-3) << "the lock is turned back for the next key";

    // The second cycle of a run needs one key, and its claim button answers again.
    FillTheQuest();
    BringTheKey();
    Press("Claim");
    Press("Collect");
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls + kPearls);
}

TEST_F(ChestJourney, AChestLeftOpenWhenItsCycleEndsLosesItsPrizeAndAKeyOutComesBackAfterARestart) {
    StartWithClaws();
    FillTheQuest();
    ASSERT_TRUE(game->RunUntil([] { return Key() != nullptr; }, 3));

    Restart();
    Wait(2);
    EXPECT_EQ(Chest().CurrentPuzzleState(), PuzzleState::InProgress);
    ASSERT_NE(Key(), nullptr) << "the key that was out is laid out again";
    BringTheKey();

    const double pearls = Wallet(CurrencyType::c_pearl);
    WallClock::Advance(kCycleSeconds);
    ASSERT_TRUE(game->RunUntil([] { return Chest().CurrentPuzzleState() == PuzzleState::InQuest; }, 3));
    EXPECT_FALSE(CanPress("Claim"));
    EXPECT_EQ(Wallet(CurrencyType::c_pearl), pearls);
    EXPECT_TRUE(game->RunUntil([] { return Key() == nullptr; }, 2));
}

}  // namespace
}  // namespace zarv
