/*
 * Runs two interactable sites. The portal loads its saved activation flag, compares the player's
 * wallet with a price and shows the result on a world canvas, whose button raises
 * OnPortalCompleted. When the seismograph is completed it reloads the flag and can show a camera
 * view with an info panel, whose continue button leads on to the boss hunt. The quest graphic is
 * simpler: its interaction opens once an earlier quest is completed. Canvases read everything
 * through a pointer to their site's local data, so that pointer has to be set before any canvas is
 * initialised.
 */
#include "game/mainquest/firezone/main_quest_portal.h"

#include <algorithm>

#include "game/app/events/boss_hunt_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/quest_events.h"
#include "game/app/widgets/info_text.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/mainquest/firezone/fire_zone_quest_manager.h"

namespace zarv {

void PortalConfigs::Describe(Fields& fields) {
    fields("icon", icon)("title", title)("description", description)("questTitle", questTitle);
    fields("descriptionAsleep", descriptionAsleep)("descriptionDone", descriptionDone)("pressedLine", pressedLine);
    fields("requireCurrency", requireCurrency);
}

void PortalLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("camera", camera)("interaction", interaction)("awake", awake);
}

void PortalLocalData::Initialise() {
    hud->world->Initialise(*this);
    hud->spacedInfo->Initialise(*this);
}

// Reads the wallet afresh on each call and caps it at the price, so the progress text never runs
// past its target. With a price of 500, owning 320 gives 320 and owning 720 gives 500.
double PortalLocalData::ProgressAmount() const {
    const CurrencyAmount& price = configs->requireCurrency;
    const auto owned = static_cast<float>(EconomyManager::GetCurrencyAmount(price.currencyType));
    return std::min(owned, static_cast<float>(price.currencyValue));
}

// Because progress is capped, this holds exactly when the wallet covers the price. Nothing is
// stored, so spending the currency elsewhere turns it false again.
bool PortalLocalData::DidCompleted() const {
    return ProgressAmount() >= configs->requireCurrency.currencyValue;
}

void PortalCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("icon", icon)("title", title)("description", description)("questBody", questBody);
    fields("currencyImage", currencyImage)("titleText", titleText)("progressText", progressText);
    fields("buttonText", buttonText)("button", button);
}

void PortalCanvasWorld::Initialise(PortalLocalData& data) {
    // Keeps a pointer and no copy, so later changes to didActivated show at the next update. The
    // data has to outlive the canvas's use of it.
    _localData = &data;
    button->OnClick.Add(this, &PortalCanvasWorld::OnButtonClick);
}

void PortalCanvasWorld::OnDestroy() {
    if (button) button->OnClick.RemoveAll(this);
}

void PortalCanvasWorld::InitialiseCanvas() {
    ConfigSettings();
    UpdateCanvas();
}

void PortalCanvasWorld::ConfigSettings() {
    const PortalConfigs& configs = *_localData->configs;
    icon->SetSprite(configs.icon);
    title->SetText(configs.title);
    currencyImage->SetSprite(CurrencyManager::GetIconByType(configs.requireCurrency.currencyType));
    titleText->SetText(configs.questTitle);
    buttonText->SetText(kButtonText);
    UpdateProgress();
}

// Redraws all that depends on the wallet or on activation. Activation is tested first, so a
// sleeping portal shows its asleep text even when the price is met.
void PortalCanvasWorld::UpdateCanvas() {
    UpdateProgress();
    questBody->SetActive(_localData->didActivated);
    const bool isAffordable = _localData->DidCompleted();
    const PortalConfigs& configs = *_localData->configs;
    const std::string& stage = !_localData->didActivated ? configs.descriptionAsleep
                               : isAffordable            ? configs.descriptionDone
                                                         : configs.description;
    // The asleep and done texts are optional in the configs; an empty one falls back to the plain
    // description.
    description->SetText(stage.empty() ? configs.description : stage);
    button->GetObject().SetActive(isAffordable);
    button->SetInteractable(isAffordable);
}

void PortalCanvasWorld::UpdateProgress() {
    progressText->SetText(
        fmt::format("{0}/{1}", _localData->ProgressAmount(), _localData->configs->requireCurrency.currencyValue));
}

// Only announces the press and shows the optional line. No currency is taken here, so charging the
// price is up to the event's listeners.
void PortalCanvasWorld::OnButtonClick() {
    _localData->OnPortalCompleted.Invoke();
    if (const std::string& line = _localData->configs->pressedLine; !line.empty()) InfoText::ShowInfo(line, false);
}

void PortalCanvasSpacedInfo::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("info", info)("continueButton", continueButton);
}

// Subscribes on enable and unsubscribes on disable, so showing the panel repeatedly does not leave
// several handlers on one button.
void PortalCanvasSpacedInfo::OnEnable() {
    continueButton->OnClick.Add(this, &PortalCanvasSpacedInfo::OnContinueClick);
}

void PortalCanvasSpacedInfo::OnDisable() {
    if (continueButton) continueButton->OnClick.RemoveAll(this);
}

void PortalCanvasSpacedInfo::UpdateCanvas() {
    info->SetText(_localData->configs->description);
}

// Ends the hint that OnSeismographCompleted began: it closes the panel, saving that view state,
// releases the camera and only then asks for the boss hunt.
void PortalCanvasSpacedInfo::OnContinueClick() {
    SetView(false, /*isSave=*/true);
    _localData->camera->Inactivate();
    EventManager::BossHunt::OnShowBossHunt.Invoke(BossHuntTypes::Brumaloth);
}

void PortalHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    spacedInfo->InitialiseCanvas();
}

void PortalHUD::UpdateCanvas() {
    world->UpdateCanvas();
    spacedInfo->UpdateCanvas();
}

// The order matters: the canvases get their data pointer, the saved flag is loaded, and then the
// first drawing uses both. Currency events are subscribed last, so their redraws find canvases
// that are ready.
void MainQuestPortal::Construct() {
    localData.Initialise();
    LoadData();
    Initialise();
    EventManager::Economy::OnCurrencyIncreased.Add(this, &MainQuestPortal::OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &MainQuestPortal::OnCurrencyChanged);
    EventManager::Quest::OnSeismographCompleted.Add(this, &MainQuestPortal::OnSeismographCompleted);
}

void MainQuestPortal::OnDestroy() {
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    EventManager::Quest::OnSeismographCompleted.RemoveAll(this);
}

void MainQuestPortal::LoadData() {
    localData.didActivated = FireZoneQuestManager::GetSeismographPortalData().didActivate;
}

// Runs at construction and again when the seismograph is completed, so each step has to bear
// repeating. The awake object is optional.
void MainQuestPortal::Initialise() {
    if (localData.awake) localData.awake->SetActive(localData.didActivated);
    localData.hud->InitialiseCanvas();
    localData.interaction->Activate();
}

// Reads the saved flag again, so the portal's record has to be written before this event is
// raised. Without the hint the portal is just refreshed, and the camera and the panel stay as they
// are.
void MainQuestPortal::OnSeismographCompleted(bool showHint) {
    LoadData();
    Initialise();
    if (!showHint) return;
    localData.camera->Activate();
    localData.hud->spacedInfo->SetView(true, /*isSave=*/false);
}

// Refreshes on a change in any currency, which costs a redraw but needs no comparison with the
// price's type.
void MainQuestPortal::OnCurrencyChanged(CurrencyType /*type*/) {
    localData.hud->UpdateCanvas();
}

void MainQuestPortal::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
    localData.hud->UpdateCanvas();
}

void MainQuestPortal::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
}

void QuestGraphicCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("icon", icon)("title", title);
}

void QuestGraphicCanvasWorld::InitialiseCanvas() {
    icon->SetSprite(_localData->configs->icon);
    title->SetText(_localData->configs->title);
}

void MainQuestGraphic::Construct() {
    // Hands the canvas its data before the check below, which initialises the HUD.
    localData.hud->world->Initialise(localData);
    CheckPreQuestCompleted();
    EventManager::Quest::OnQuestRemoved.Add(this, &MainQuestGraphic::OnQuestRemoved);
}

void MainQuestGraphic::OnDestroy() {
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
}

// Sets the interaction from the quest's current state, so it can be called at any time after the
// canvas has its data.
void MainQuestGraphic::CheckPreQuestCompleted() {
    IsQuestCompleted(preQuest.Name()) ? localData.interaction->Activate() : localData.interaction->Inactivate();
    localData.hud->InitialiseCanvas();
}

void MainQuestGraphic::OnQuestRemoved(const std::shared_ptr<QuestDetails>& quest) {
    // Removal alone opens nothing: the check asks again whether the quest was completed, so one
    // removed unfinished leaves the interaction inactive.
    if (quest && quest->name == preQuest.Name()) CheckPreQuestCompleted();
}

void MainQuestGraphic::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
}

void MainQuestGraphic::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
}

}  // namespace zarv
