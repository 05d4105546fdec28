#pragma once

#include "game/progression/conditions/condition.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem::inline Components {

/// Met once a level has reached `requirmentLevel`.
class LevelCondition : public Condition {
public:
    void Describe(Fields& fields) override;
    void Evaluate() override { SetIsMet(IsReached()); }

    int requirmentLevel = 0;

protected:
    virtual int CurrentLevel() const = 0;
    void OnLevelIncreased() { OnSourceChanged(IsReached()); }

private:
    bool IsReached() const { return CurrentLevel() >= requirmentLevel; }
};

/// Asks for a player level, counted as the player sees it.
class ShownLevelCondition : public LevelCondition {
public:
    void Construct();
    void Dispose() override;

private:
    int CurrentLevel() const override;
    std::string Requirement() const override { return std::to_string(requirmentLevel); }
};

class PlayerLevelCondition : public ShownLevelCondition {};

/// Despite its name it asks for the same level. Being a class of its own, it can sit beside a `PlayerLevelCondition`
/// and be overridden with it.
class PlayerLevelMinusOneCondition : public ShownLevelCondition {};

/// Asks for a level of the black market, counted from 0.
class BlackMarketLevelCondition : public LevelCondition {
public:
    void Construct();
    void Dispose() override;

private:
    int CurrentLevel() const override;
    std::string Requirement() const override { return std::to_string(requirmentLevel + 1); }
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem::inline Components

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

struct ConditionHelper {
    /// Sets the player level that the object asks for, and gives it such a condition if it has none.
    static void OverrideRequirmentLevel(Object& object, int level);
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
