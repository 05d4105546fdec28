#pragma once

#include "game/persistence/repositories/r_data_puzzle.h"
#include "game/persistence/repositories/r_data_quest.h"
#include "game/progression/conditions/condition.h"
#include "game/vocabulary/quest_details.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem::inline Components {

/// Met once the reward of a puzzle has been claimed.
class PuzzleCompleteCondition : public Condition {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataPuzzle& repository);
    void Evaluate() override { SetIsMet(puzzleData && SavedState() == PuzzleState::Claimed); }
    void Dispose() override;

    /// As if its puzzle had just been claimed.
    void Force_Met() { OnSourceChanged(true); }

private:
    std::string Requirement() const override { return std::string(EnumName(puzzle)); }
    PuzzleState SavedState() const;
    void OnPuzzleStateChanged(Puzzles changed, PuzzleState state);

    Puzzles puzzle{};
    Ref<RDataPuzzle> puzzleData;
};

/// Met once a quest has been completed.
class QuestCompleteCondition : public Condition {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataQuest& repository);
    void Evaluate() override;
    void Dispose() override;

private:
    std::string Requirement() const override { return std::string(EnumName(targetQuest)); }
    void OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest);

    QuestNameLibrary targetQuest{};
    Ref<RDataQuest> questData;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem::inline Components
