/*
 * Drives the HUD pieces around Rizid's summoning: the button, one icon element per skill, and a
 * first-use hint. The static RizidEvents bring in the skill list, cooldown progress and state
 * changes, and a press goes back out as OnSummoned. The button keeps the last announced state and
 * its text, because a press is answered from them. It has to be subscribed before the skills are
 * announced, since its icons are made in that handler. The hint follows the use count of its own
 * data object instead.
 */
#include "game/companions/companion/ui_rizid_summon_button.h"

#include "game/app/events/base_events.h"
#include "game/app/widgets/info_text.h"
#include "game/companions/companion/rizid_companion.h"
#include "game/companions/companion/rizid_skills.h"
#include "game/framework/utilities.h"

namespace zarv::CompanionSystem {

void UIRizidSkillElement::Initialize(RizidSkill* skill) {
    // Without a skill the element keeps an empty reference and never subscribes.
    if (!skill) return;
    skillInfo = skill;
    if (skillIconImage) skillIconImage->SetSprite(skill->skillIcon);
    RizidEvents::OnSkillStateUpdated.Add(this, &UIRizidSkillElement::HandleSkillStateUpdated);
}

void UIRizidSkillElement::HandleSkillStateUpdated(RizidSkill& skill) {
    // The event is shared by all skills, so each element compares addresses and leaves the others'
    // updates alone.
    if (&skill != skillInfo.Get()) return;
    if (skillFillImage) skillFillImage->SetFillAmount(skill.CooldownProgressPercentage);
    // Progress is a fraction that reaches 1 when the skill is ready: at 0.4 the fill is 0.4 and
    // both images take alpha 0.5, and from 1 on they take alpha 1.
    UpdateSkillIconAlpha(skill.CooldownProgressPercentage >= 1 ? kReadyAlpha : kCoolingAlpha);
}

void UIRizidSkillElement::UpdateSkillIconAlpha(float alpha) {
    for (const Ref<Image>& image : {skillFillImage, skillIconImage}) {
        if (image) image->SetColor(SetAlphaValue(image->GetColor(), alpha));
    }
}

void UIRizidSummonButton::Describe(Fields& fields) {
    fields("summonButton", summonButton)("summonButtonImage", summonButtonImage);
    fields("pressedButtonImage", pressedButtonImage)("summonButtonIcon", summonButtonIcon);
    fields("summonCooldownText", summonCooldownText)("actionCooldownText", actionCooldownText);
    fields("skillContainer", skillContainer)("skillElementTemplate", skillElementTemplate);
}

void UIRizidSummonButton::Initialize() {
    summonButton->OnClick.Add(this, &UIRizidSummonButton::HandleSummonButtonClicked);
    RizidEvents::OnSkillsInitialize.Add(this, &UIRizidSummonButton::HandleSkillsInitializeUpdated);
    RizidEvents::OnStateUpdated.Add(this, &UIRizidSummonButton::HandleRizidStateUpdated);
}

// The RizidEvents are static and outlive this button, so its handlers must be removed here or they
// would be called on a destroyed object.
void UIRizidSummonButton::OnDestroy() {
    if (summonButton) summonButton->OnClick.RemoveAll(this);
    RizidEvents::OnSkillsInitialize.RemoveAll(this);
    RizidEvents::OnStateUpdated.RemoveAll(this);
}

void UIRizidSummonButton::HandleSkillsInitializeUpdated(const std::vector<Ref<RizidSkill>>& skills) {
    if (skills.empty() || !skillElementTemplate || !skillContainer) return;
    for (const Ref<RizidSkill>& skill : skills) {
        UIRizidSkillElement& element = Instantiate(*skillElementTemplate, *skillContainer);
        // New icons start hidden, whatever state was announced before; the next state update sets
        // their visibility through ToggleSkillVisibility.
        element.GetObject().SetActive(false);
        element.Initialize(skill.Get());
        _skillInfoElements.emplace_back(&element);
    }
}

void UIRizidSummonButton::HandleSummonButtonClicked() {
    // Before the first state update shownState is empty, which compares unequal to Cooldown, so a
    // press goes on to OnSummoned. While he rests with the text "0:12", it shows "Rizid rests:
    // back in 0:12".
    if (shownState == RizidStates::Cooldown) {
        InfoText::ShowInfo(shownStateInfo.empty() ? "Rizid is resting" : "Rizid rests: back in " + shownStateInfo,
                           true);
        return;
    }
    RizidEvents::OnSummoned.Invoke();
}

void UIRizidSummonButton::HandleRizidStateUpdated(RizidStates state, const std::string& stateInfo) {
    // Kept for the click handler, which runs later and is given no state.
    shownState = state;
    shownStateInfo = stateInfo;
    switch (state) {
        case RizidStates::Cooldown:
            ToggleSkillVisibility(false);
            UpdateButtonState(summonButtonImage, pressedButtonImage, true, kDimmedAlpha);
            SetSummonCooldownTextVisibility(true, stateInfo);
            break;
        case RizidStates::Available:
            ToggleSkillVisibility(false);
            UpdateButtonState(summonButtonImage, pressedButtonImage, true, kFullAlpha);
            SetSummonCooldownTextVisibility(false, "");
            break;
        case RizidStates::Action:
            ToggleSkillVisibility(true);
            // The two images swap roles here: the pressed one is shown and the normal one hidden.
            UpdateButtonState(pressedButtonImage, summonButtonImage, true, kDimmedAlpha);
            SetSummonCooldownTextVisibility(false, "");
            UpdateActionCooldownText(stateInfo);
            break;
    }
    // A resting Rizid's button still answers, with the time he needs; one that is out has nothing to answer.
    SetSummonButtonInteractable(state != RizidStates::Action);
}

// The hidden image gets the opposite of `active`, so the two never show together. The icon lies
// outside this swap and takes the shown image's alpha.
void UIRizidSummonButton::UpdateButtonState(const Ref<Image>& shown, const Ref<Image>& hidden, bool active,
                                            float alpha) {
    if (shown) shown->GetObject().SetActive(active);
    if (hidden) hidden->GetObject().SetActive(!active);
    UpdateImageAlpha(shown, alpha);
    UpdateImageAlpha(summonButtonIcon, alpha);
}

void UIRizidSummonButton::UpdateImageAlpha(const Ref<Image>& image, float alpha) {
    if (image) image->SetColor(SetAlphaValue(image->GetColor(), alpha));
}

void UIRizidSummonButton::SetSummonCooldownTextVisibility(bool visible, const std::string& text) {
    if (!summonCooldownText) return;
    summonCooldownText->GetObject().SetActive(visible);
    summonCooldownText->SetText(text);
}

void UIRizidSummonButton::UpdateActionCooldownText(const std::string& text) {
    if (!actionCooldownText) return;
    actionCooldownText->GetObject().SetActive(true);
    actionCooldownText->SetText(text);
}

void UIRizidSummonButton::ToggleSkillVisibility(bool visible) {
    for (const Ref<UIRizidSkillElement>& element : _skillInfoElements) {
        if (element) element->GetObject().SetActive(visible);
    }
}

void UIRizidHintHandler::Construct(RDataRizid& dataRizid) {
    // Must be stored before Init, which dereferences it.
    _dataRizid = &dataRizid;
    Init();
}

void UIRizidHintHandler::Init() {
    _dataRizid->OnRizidUseCountChanged.Add(this, &UIRizidHintHandler::OnRizidUseCountChanged);
    // The event reports later changes only, so the present count is applied once by hand: 0 shows
    // the hint, 1 hides it.
    OnRizidUseCountChanged(_dataRizid->GetRizidUseCount());
}

void UIRizidHintHandler::OnDestroy() {
    // Still null if Construct never ran.
    if (_dataRizid) _dataRizid->OnRizidUseCountChanged.RemoveAll(this);
}

void UIRizidHintHandler::OnRizidUseCountChanged(int count) {
    if (hintObject) hintObject->SetActive(count == 0);
}

}  // namespace zarv::CompanionSystem
