#include "driver/autoplayer/chest_opener.h"

#include "engine/navigation/navigation.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/player/claws/crab_claws_controller.h"
#include "game/player/controller/player_controller.h"
#include "game/puzzles/breakable/breakable_items.h"
#include "game/puzzles/breakable/breakable_puzzle.h"
#include "game/puzzles/breakable/breakable_quest.h"

namespace zarv {
namespace {

/// Bottles and the chest are worked only in sight.
constexpr float kInSight = 30;
constexpr float kAtThePiece = 1.5F;
/// Within the chest's reach, and a place outside it.
constexpr float kAtTheChest = 3;
constexpr Vec3 kOutOfTheChest{0, 0, -9};

bool IsWithinReach(Vec3 place) {
    return Navigation::CalculatePath(PlayerController::GetAgentPosition(), place).status == PathStatus::Complete;
}

}  // namespace

// The chest's gauge shows while the creature is at the chest, which also hands in what it holds of the currency.
Deed ChestOpener::Pursue() {
    BreakablePuzzle* chest = FindInScenes<BreakablePuzzle>();
    BreakablePuzzleQuest* quest = FindInScenes<BreakablePuzzleQuest>();
    if (!chest || !quest || !chest->OnRunning()) return {};
    const Vec3 site = quest->GetTransform().Position();
    if (FlatDistance(PlayerController::GetAgentPosition(), site) > kInSight || !IsWithinReach(site)) return {};
    const std::shared_ptr<QuestNeed> need = quest->Need();
    const PuzzleState state = chest->CurrentPuzzleState();
    if (state == PuzzleState::Completed) {
        if (const Deed deed = Press("BreakableChest/Claim")) return deed;
        hands.SwimToward(site, kAtThePiece);
        return "claiming the chest";
    }
    if (state != PuzzleState::InQuest || !need) return {};
    if (quest->GetQuestState() == QuestState::Completed) {
        if (const Deed deed = Press("BreakableChest/OpenQuest")) return deed;
        hands.SwimToward(site, kAtThePiece);
        return "sending for the chest's key";
    }
    const double held = EconomyManager::GetCurrencyAmount(CurrencyType::puzzle_currency);
    // A quest filled in an earlier run of the game counts as full again only at the next arrival.
    if (held + need->collectAmount >= need->amount) {
        // The chest takes it as the creature arrives: one that is already there backs out first.
        const bool there = FlatDistance(PlayerController::GetAgentPosition(), site) < kAtTheChest;
        hands.SwimToward(there ? site + kOutOfTheChest : site, kAtThePiece);
        return "handing in the chest's currency";
    }
    // Only the claws crack bottles.
    const CrabClawsController* claws = FindInScenes<CrabClawsController>();
    if (!claws || !claws->OnRunning()) return {};
    for (BreakableQuestItem* bottle : FindAllInScenes<BreakableQuestItem>()) {
        if (bottle->IsBroken()) continue;
        const Vec3 place = bottle->GetTransform().Position();
        if (!fetcher.Pursues(*bottle, place)) continue;
        hands.SwimToward(place, kAtThePiece);
        return "cracking the chest's bottles";
    }
    return {};
}

}  // namespace zarv
