/*
 * Feeds two conditions from saved data and from live events. Construct keeps the repository and
 * subscribes; Evaluate reads the saved state on request, while a matching event goes through
 * OnSourceChanged, which marks the condition met and ends the subscription. The saved read covers
 * what happened before the subscription began.
 */
#include "game/progression/conditions/completion_conditions.h"

#include "game/app/bridges/puzzle_bus.h"
#include "game/app/events/quest_events.h"

namespace zarv {

void PuzzleCompleteCondition::Describe(Fields& fields) {
    Condition::Describe(fields);
    fields("puzzle", puzzle);
}

void PuzzleCompleteCondition::Construct(RDataPuzzle& repository) {
    puzzleData = repository;
    PuzzleBusSystem::OnPuzzleStateChanged.Add(this, &PuzzleCompleteCondition::OnPuzzleStateChanged);
}

void PuzzleCompleteCondition::Dispose() {
    PuzzleBusSystem::OnPuzzleStateChanged.RemoveAll(this);
}

// Each puzzle keeps its state in its own record, so a new kind needs its own case. A value without
// one reads as Inactive, which Evaluate takes as unmet.
PuzzleState PuzzleCompleteCondition::SavedState() const {
    switch (puzzle) {
        case Puzzles::BottlePuzzle: return puzzleData->GetBottlePuzzleRData().state;
        case Puzzles::BreakablePuzzle: return puzzleData->GetBreakablePuzzleRData().state;
        case Puzzles::EnergyPuzzle: return puzzleData->GetEnergyPuzzleRData().state;
        case Puzzles::PhysicalPuzzle: return puzzleData->GetPhysicalPuzzleRData().state;
        case Puzzles::ShellPuzzle: return puzzleData->GetShellPuzzleRData().state;
        case Puzzles::TravelPuzzle: return puzzleData->GetTravelPuzzleRData().state;
    }
    return PuzzleState::Inactive;
}

void PuzzleCompleteCondition::OnPuzzleStateChanged(Puzzles changed, PuzzleState state) {
    // Claimed is also the state that Evaluate looks for, so the event and the save agree on when
    // the condition is met.
    if (changed == puzzle && state == PuzzleState::Claimed) OnSourceChanged(true);
}

void QuestCompleteCondition::Describe(Fields& fields) {
    Condition::Describe(fields);
    fields("targetQuest", targetQuest);
}

void QuestCompleteCondition::Construct(RDataQuest& repository) {
    questData = repository;
    EventManager::Quest::OnQuestRemoved.Add(this, &QuestCompleteCondition::OnQuestRemoved);
}

void QuestCompleteCondition::Evaluate() {
    // The repository is asked by text, and the enumerator's own spelling is the key; renaming an
    // enumerator changes which quest is looked up.
    SetIsMet(questData->GetQuest(std::string(EnumName(targetQuest)))->questDetailData->isQuestCompleted);
}

void QuestCompleteCondition::Dispose() {
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

void QuestCompleteCondition::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    if (quest->name == targetQuest) OnSourceChanged(true);
}

}  // namespace zarv
