#pragma once

#include "engine/core/event.h"
#include "game/framework/r_behaviour.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

class IConditionStatusFeedback {
public:
    virtual std::string MetFeedback() const = 0;
    virtual std::string UnmetFeedback() const = 0;

protected:
    virtual ~IConditionStatusFeedback() = default;
};

/// One requirement of a locked object. It listens to its source from its injection until it is met, and stays met.
class Condition : public RBehaviour, public IConditionStatusFeedback {
public:
    /// Raised once, when the source's event makes it met.
    Event<> OnConditionMet;

    void Describe(Fields& fields) override { fields("metFeedback", metFeedback)("unmetFeedback", unmetFeedback); }

    bool IsMet() const { return isMet; }
    void SetIsMet(bool value) { isMet = value; }
    /// Reads the source, and raises nothing.
    virtual void Evaluate() = 0;
    /// Stops listening to the source.
    virtual void Dispose() = 0;

    /// Both give the text for the state that it is in.
    std::string MetFeedback() const override { return GetFeedback(); }
    std::string UnmetFeedback() const override { return GetFeedback(); }

protected:
    /// What stands for "{0}" in the unmet text.
    virtual std::string Requirement() const = 0;
    /// Answers an event of the source that concerns this condition.
    void OnSourceChanged(bool isFulfilled);

private:
    std::string GetFeedback() const;

    std::string metFeedback;
    std::string unmetFeedback;
    bool isMet = false;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
