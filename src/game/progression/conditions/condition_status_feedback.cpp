/*
 * Joins the feedback of a handler's conditions into one text and displays it. The sources are
 * collected once, in OnCreate, and the text is rebuilt each time the parent InteractableBase
 * raises OnShow. Reveal is the step that the world variant replaces, so that its text appears only
 * then.
 */
#include "game/progression/conditions/condition_status_feedback.h"

#include "game/buildings/frame/interactable_base.h"

namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem {

void ConditionStatusFeedback::Describe(Fields& fields) {
    fields("conditionHandler", conditionHandler)("feedbackText", feedbackText)("background", background);
}

void ConditionStatusFeedback::OnCreate() {
    for (auto* source : conditionHandler->FindAllInChildren<IConditionStatusFeedback>()) {
        conditionStatusFeedbacks.emplace_back(source);
    }
    // Without such a parent nothing is subscribed, and OnCreate leaves the text as it is.
    if (auto* site = FindInParents<InteractableBase>()) {
        site->OnShow.Add(this, &ConditionStatusFeedback::UpdateFeedbackText);
    }
}

void ConditionStatusFeedback::UpdateFeedbackText() {
    if (!feedbackText) return;
    std::string joined;
    for (const Ref<IConditionStatusFeedback>& source : conditionStatusFeedbacks) {
        // A Condition answers with its met text once it is met, so that text joins the line too
        // unless it is empty.
        const std::string text = source->UnmetFeedback();
        // The texts "A", "" and "B" give "A AND B": empty ones are skipped, so no separator is
        // left hanging.
        if (!text.empty()) joined += joined.empty() ? text : " AND " + text;
    }
    feedbackText->SetText(joined);
    Reveal(!joined.empty());
}

void ConditionStatusFeedback::Reveal(bool hasText) {
    if (background) background->SetActive(hasText);
}

void ConditionStatusFeedbackWorld::OnCreate() {
    ConditionStatusFeedback::OnCreate();
    if (feedbackText) feedbackText->GetObject().SetActive(false);
    if (background) background->SetActive(false);
}

void ConditionStatusFeedbackWorld::Reveal(bool hasText) {
    if (background && hasText) background->SetActive(true);
    // UpdateFeedbackText returns before calling Reveal when feedbackText is not set, so it needs
    // no check here.
    feedbackText->GetObject().SetActive(true);
}

}  // namespace zarv::inline GAME::inline BusinessLogic::inline ConditionSystem
