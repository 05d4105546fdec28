#pragma once

#include "engine/ui/text.h"
#include "game/progression/conditions/condition_handler.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

/// Writes what a handler's conditions ask for, each time the site above it is shown.
class ConditionStatusFeedback : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

protected:
    virtual void Reveal(bool hasText);

    Ref<Text> feedbackText;
    Ref<Object> background;

private:
    void UpdateFeedbackText();

    Ref<ConditionHandler> conditionHandler;
    std::vector<Ref<IConditionStatusFeedback>> conditionStatusFeedbacks;
};

/// The same for a text in the sea, which stays hidden until the site is first shown.
class ConditionStatusFeedbackWorld : public ConditionStatusFeedback {
public:
    void OnCreate() override;

private:
    void Reveal(bool hasText) override;
};

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
