/*
 * Drives the gauges over a converter and the warning with its two answers. What the gauges show
 * follows from the shared ConverterLocalData: UpdateCanvas hides all the bodies, shows those that
 * fit the state, and lets the smaller update methods fill in numbers and hints. Initialise has to
 * set that data before InitialiseCanvas or an update runs. Presses leave here as calls to the
 * panel or as events on the data; the batch itself is not changed in this code.
 */
#include "game/buildings/converter/panels/converter_canvas_world.h"

#include <cmath>

#include "engine/core/errors.h"
#include "game/app/ads/r_ad_manager.h"
#include "game/app/events/hud_events.h"
#include "game/buildings/converter/panels/converter_hud.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr int kSecondsInAMinute = 60;
constexpr Color kSkipWithVideo{0, 1, 0, 1};
constexpr Color kSkipWithoutVideo{0.5F, 0.5F, 0.5F, 1};

// The part of the batch still to run: 90 seconds left of 120 give 0.75. It falls below 0 if the
// timer overshoots, which is why the callers test for <= 0. The duration divides, so the configs
// must hold one above 0.
float TimeLeftShare(const ConverterLocalData& data) {
    return data.currentConvertTime / static_cast<float>(data.configs.convertDuration);
}

}  // namespace

std::string ConverterTimerText(float secondsLeft) {
    // Parts of a second are cut off, so 245.9 becomes 245 and reads "04m. 05s.". There is no field
    // for hours: 3661 reads "61m. 01s.". Time below 0 would print a minus sign, so callers show
    // the text only while time is left.
    const auto seconds = static_cast<int>(std::floor(secondsLeft));
    return fmt::format("{:02}m. {:02}s.", seconds / kSecondsInAMinute, seconds % kSecondsInAMinute);
}

float ConverterLoadedPercentage(const ConverterLocalData& data) {
    // Halves go to the even tenth, as everywhere in the game.
    return std::nearbyint(data.CurrentCollectedPercentage() * 1000.0F) / 10.0F;
}

void ConverterCanvasWorld::ConverterWorldLoaded::Describe(Fields& fields) {
    fields("body", body)("iconImage", iconImage)("progressBar", progressBar)("hintImage", hintImage);
    fields("titleText", titleText)("percentageText", percentageText);
}

void ConverterCanvasWorld::ConverterWorldProgress::Describe(Fields& fields) {
    fields("body", body)("iconImage", iconImage)("progressBar", progressBar)("hintImage", hintImage);
    fields("titleText", titleText)("timerText", timerText)("timerBody", timerBody)("readyBody", readyBody);
}

void ConverterCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("loaded", loaded)("progress", progress)("skip", skip)("skipButtonBG", skipButtonBG);
    fields("loadedButton", loadedButton)("progressButton", progressButton);
    fields("loadSpriteBody", loadSpriteBody)("completeSpriteBody", completeSpriteBody);
    fields("loadedButtonImage", loadedButtonImage)("progressButtonImage", progressButtonImage);
}

// Both gauges share a handler, as UpdateCanvas never shows the two at once. Each Add is undone in
// OnDisable by a Remove with the same method, so a button added here has to be added there too.
void ConverterCanvasWorld::OnEnable() {
    loadedButton->OnClick.Add(this, &ConverterCanvasWorld::OnClickWorldButton);
    progressButton->OnClick.Add(this, &ConverterCanvasWorld::OnClickWorldButton);
    skip.button->OnClick.Add(this, &ConverterCanvasWorld::OnClickSkipButton);
}

void ConverterCanvasWorld::OnDisable() {
    loadedButton->OnClick.Remove(this, &ConverterCanvasWorld::OnClickWorldButton);
    progressButton->OnClick.Remove(this, &ConverterCanvasWorld::OnClickWorldButton);
    skip.button->OnClick.Remove(this, &ConverterCanvasWorld::OnClickSkipButton);
}

// The helpers set the icons and texts that come from the configs and do not change with the state.
// UpdateCanvas comes last because it alone decides which bodies are visible.
void ConverterCanvasWorld::InitialiseCanvas() {
    InitialiseLoaded();
    InitialiseProgress();
    InitialiseSkip();
    UpdateCanvas();
}

void ConverterCanvasWorld::InitialiseLoaded() {
    const ConverterConfigs& configs = _localData->configs;
    loaded.iconImage->SetSprite(CurrencyManager::GetIconByType(configs.currencyNeed));
    loaded.hintImage->SetSprite(configs.hintImage);
    loaded.titleText->SetText(configs.loadedText);
    UpdateLoaded();
}

void ConverterCanvasWorld::InitialiseProgress() {
    const ConverterConfigs& configs = _localData->configs;
    progress.iconImage->SetSprite(CurrencyManager::GetIconByType(configs.currencyConvert));
    progress.hintImage->SetSprite(configs.hintImage);
    progress.titleText->SetText(configs.progressText);
    UpdateProgress();
}

void ConverterCanvasWorld::InitialiseSkip() {
    skip.iconImage->SetSprite(_localData->configs.skipImage);
    // Whole minutes only: a skipDuration of 300 seconds reads "SKIP 5 MIN.", and so does one of
    // 330.
    skip.skipText->SetText(fmt::format("SKIP {} MIN.", _localData->configs.skipDuration / kSecondsInAMinute));
    UpdateSkip();
}

void ConverterCanvasWorld::UpdateCanvas() {
    // Everything is hidden and both buttons get the ordinary sprite first, so nothing of the
    // previous state lingers and each case below states only what differs.
    loaded.body->SetActive(false);
    progress.body->SetActive(false);
    skip.body->SetActive(false);
    loadedButtonImage->SetSprite(loadSpriteBody);
    progressButtonImage->SetSprite(loadSpriteBody);
    switch (_localData->state) {
        // These two states leave all three bodies hidden.
        case ConverterState::Inactivated:
        case ConverterState::PreQuest: break;
        case ConverterState::Idle:
            loaded.body->SetActive(true);
            UpdateLoaded();
            if (_localData->HasFullLoaded()) loadedButtonImage->SetSprite(completeSpriteBody);
            break;
        case ConverterState::Converting:
            progress.body->SetActive(true);
            // Decided at a full refresh only. A timer tick does not come through here, so the
            // offer stays as it is until the next UpdateCanvas.
            skip.body->SetActive(RAdManager::CheckIsRewardedAvailable());
            UpdateProgress();
            UpdateSkip();
            break;
        case ConverterState::Collect:
            progress.body->SetActive(true);
            progressButtonImage->SetSprite(completeSpriteBody);
            UpdateProgress();
            break;
        // A state added to the enum without a case here fails loudly instead of leaving the
        // building without a gauge.
        default: throw OutOfRangeError("state");
    }
}

void ConverterCanvasWorld::UpdateLoaded() {
    // The bar takes the share itself, from 0 to 1, while the text takes the same share in percent.
    loaded.progressBar->SetFillAmount(_localData->CurrentCollectedPercentage());
    loaded.percentageText->SetText(ToCurrencyFormat(ConverterLoadedPercentage(*_localData), 1, 0) + "%");
    loaded.hintImage->GetObject().SetActive(_localData->HasAnyUpgradePurchasable());
}

void ConverterCanvasWorld::UpdateProgress() {
    const float left = _localData->currentConvertTime;
    // Covers the gap in which the time has run out but the state has not yet moved on to Collect.
    const bool isDone = _localData->state == ConverterState::Converting && TimeLeftShare(*_localData) <= 0;
    progress.timerBody->SetActive(!isDone);
    progress.readyBody->SetActive(isDone);
    if (!isDone) {
        progress.timerText->SetText(ConverterTimerText(left));
        // The bar fills as the time falls: with 30 seconds left of 120 it stands at 0.75.
        progress.progressBar->SetFillAmount(1 - TimeLeftShare(*_localData));
    }
    progress.hintImage->GetObject().SetActive(_localData->HasAnyUpgradePurchasable());
    // Has to stay after the lines above: isDone is false in Collect, so they have just switched
    // the timer on.
    if (_localData->state == ConverterState::Collect) {
        progress.timerBody->SetActive(false);
        progress.readyBody->SetActive(true);
    }
}

void ConverterCanvasWorld::UpdateSkip() {
    // Hidden first, so that the early return leaves no button when there is no time left to skip.
    skip.button->GetObject().SetActive(false);
    if (_localData->state != ConverterState::Converting || TimeLeftShare(*_localData) <= 0) return;
    skip.button->GetObject().SetActive(true);
    // Only the colour tells whether a video is ready. The button stays active, and a press without
    // a video opens a notice instead.
    skipButtonBG->SetColor(RAdManager::CheckIsRewardedAvailable() ? kSkipWithVideo : kSkipWithoutVideo);
}

void ConverterCanvasWorld::OnClickWorldButton() {
    ConverterCanvasSpace& space = *_localData->hud->space;
    // The panel is reached through the HUD kept in the shared data, so both hud and space must be
    // set before a gauge can be pressed.
    space.SetView(true, /*isSave=*/true);
    space.OnConvertClick();
}

void ConverterCanvasWorld::OnClickSkipButton() {
    // Tested again at the press, since a video that was ready when the offer was drawn may be gone
    // by now.
    if (!RAdManager::CheckIsRewardedAvailable()) {
        EventManager::HUD::OnADSNotAvaliableViewOpened.Invoke();
        return;
    }
    // The press itself skips nothing: the event is raised from the callback handed to the ad
    // manager.
    RAdManager::ShowRewarded(this, [this] { Invoke_OnForwardTimeClicked(); }, RewardedName::factorySkipOffer);
}

// Only announces the skip; taking time off the batch is left to the listeners. Without an events
// object nothing happens.
void ConverterCanvasWorld::Invoke_OnForwardTimeClicked() {
    if (_localData->events) _localData->events->OnForwardTimeClicked.Invoke();
}

void ConverterCanvasSpaceWarning::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("warningText", warningText)("continueButton", continueButton)("cancelButton", cancelButton);
}

void ConverterCanvasSpaceWarning::OnEnable() {
    continueButton->OnClick.Add(this, &ConverterCanvasSpaceWarning::OnContinueClicked);
    cancelButton->OnClick.Add(this, &ConverterCanvasSpaceWarning::OnCancelClicked);
}

void ConverterCanvasSpaceWarning::OnDisable() {
    continueButton->OnClick.Remove(this, &ConverterCanvasSpaceWarning::OnContinueClicked);
    cancelButton->OnClick.Remove(this, &ConverterCanvasSpaceWarning::OnCancelClicked);
}

// The text is set here only, as this canvas has an empty UpdateCanvas.
void ConverterCanvasSpaceWarning::InitialiseCanvas() {
    warningText->SetText(_localData->configs.warningText);
}

// Both answers close the warning and differ only in the event, which is raised before the view
// closes.
void ConverterCanvasSpaceWarning::OnContinueClicked() {
    if (_localData->events) _localData->events->OnWarningContinueClicked.Invoke();
    SetView(false, /*isSave=*/true);
}

void ConverterCanvasSpaceWarning::OnCancelClicked() {
    if (_localData->events) _localData->events->OnWarningCancelClicked.Invoke();
    SetView(false, /*isSave=*/true);
}

}  // namespace zarv
