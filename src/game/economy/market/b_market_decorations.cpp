/*
 * Refreshes three market decorations from the events of one upgrade core: the progress display,
 * the text on the next level's bonus and the purchase animation. None keeps a copy of the market's
 * state; each refresh reads the core again. The progress display listens only while enabled, so it
 * also refreshes on enabling to catch up with what it missed.
 */
#include "game/economy/market/b_market_decorations.h"

#include "engine/ui/ui_tweens.h"
#include "game/framework/extensions/number_extensions.h"

namespace zarv {

void BMarketProgressUI::Describe(Fields& fields) {
    fields("bMarketCore", bMarketCore)("progressFillImage", progressFillImage)("progressText", progressText);
    fields("percentageText", percentageText);
}

void BMarketProgressUI::OnEnable() {
    bMarketCore->OnLevelUp.Add(this, &BMarketProgressUI::Refresh);
    bMarketCore->OnItemUpgraded.Add(this, &BMarketProgressUI::Refresh);
    Refresh();
}

void BMarketProgressUI::OnDisable() {
    if (!bMarketCore) return;
    bMarketCore->OnLevelUp.RemoveAll(this);
    bMarketCore->OnItemUpgraded.RemoveAll(this);
}

void BMarketProgressUI::Refresh() {
    constexpr float kPercent = 100;
    // A fraction from 0 to 1: 0.426 fills that much of the image and reads as 43%.
    const float progress = bMarketCore->Progress();
    progressFillImage->SetFillAmount(progress);
    percentageText->SetText(fmt::format("{}%", RoundToInt(progress * kPercent)));
    progressText->SetText(fmt::format("{}/{}", bMarketCore->SumOfCurrentLevels(), bMarketCore->SumOfMaxLevels()));
}

void BMarketLevelUpStatBonusUI::Describe(Fields& fields) {
    fields("upgradeCore", upgradeCore)("statBonusData", statBonusData)("descriptionText", descriptionText);
}

void BMarketLevelUpStatBonusUI::OnCreate() {
    // Subscribed once at creation and not on each enabling, so `OnStart` is enough to set the
    // first text.
    upgradeCore->OnLevelUp.Add(this, &BMarketLevelUpStatBonusUI::UpdateText);
    upgradeCore->OnItemUpgraded.Add(this, &BMarketLevelUpStatBonusUI::UpdateText);
}

void BMarketLevelUpStatBonusUI::UpdateText() {
    // Below the top level the text can still be empty, as a level need not have a bonus.
    descriptionText->SetText(upgradeCore->IsPanelLevelMaxed() ? "<color=green>MAXIMUM LEVEL REACHED</color>"
                                                              : statBonusData->GetDescription());
}

void BMarketUpgradeAnimation::Describe(Fields& fields) {
    fields("upgradeLevelUpCore", upgradeLevelUpCore)("arrowIcon", arrowIcon)("punchContainer", punchContainer);
    fields("punchScale", punchScale);
}

void BMarketUpgradeAnimation::Play() {
    constexpr float kStepSeconds = 0.15f;
    // Ends the run before, so two quick purchases don't animate the same arrow and container at
    // once.
    activeTween.Kill(true);
    arrowIcon->SetFillAmount(0);
    activeTween = Sequence(this)
                      .Append(tween::Fill(arrowIcon, 1, kStepSeconds).Ease(Ease::Linear))
                      .Append(tween::PunchScale(punchContainer, punchScale, kStepSeconds))
                      .OnComplete([this] { arrowIcon->SetFillAmount(0); });
}

}  // namespace zarv
