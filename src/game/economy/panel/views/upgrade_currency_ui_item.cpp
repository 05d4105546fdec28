/*
 * Draws one currency's icon and wallet amount, and punches both when the amount changes.
 * `LoadData` chooses the currency, and wallet events for other currencies are dropped. The events
 * are heard only while the chip is enabled, so enabling it also redraws it to catch up with what
 * changed in between.
 */
#include "game/economy/panel/views/upgrade_currency_ui_item.h"

#include "engine/ui/ui_tweens.h"
#include "game/app/events/economy_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr float kPunchIncrease = 0.15f;
constexpr float kPunchDecrease = -0.1f;
constexpr float kPunchDuration = 0.1f;

void Punch(Tween& running, Transform& element, bool isIncreased) {
    // Brings a punch that is still running to its end, so that the next one starts from the
    // resting scale and quick changes do not add up.
    running.Complete();
    const Vec3 punch(isIncreased ? kPunchIncrease : kPunchDecrease);
    running = tween::PunchScale(element, punch, kPunchDuration).Ease(Ease::InOutSine).Unscaled();
}

}  // namespace

void UpgradeCurrencyUIItemAnimation::Describe(Fields& fields) {
    fields("backgroundImg", backgroundImg)("currencyIconImg", currencyIconImg)("currencyText", currencyText);
}

void UpgradeCurrencyUIItemAnimation::PlayIncreaseAnim() {
    PunchIcon(true);
    PunchText(true);
}

void UpgradeCurrencyUIItemAnimation::PlayDecreaseAnim() {
    PunchIcon(false);
    PunchText(false);
}

void UpgradeCurrencyUIItemAnimation::PunchIcon(bool isIncreased) {
    Punch(iconPunchTween, currencyIconImg->GetTransform(), isIncreased);
}

void UpgradeCurrencyUIItemAnimation::PunchText(bool isIncreased) {
    Punch(textPunchTween, currencyText->GetTransform(), isIncreased);
}

void UpgradeCurrencyUIItemAnimation::Fade(float duration) {
    for (const Ref<Graphic>& graphic : std::array<Ref<Graphic>, 3>{backgroundImg, currencyIconImg, currencyText}) {
        tween::Fade(graphic, 1, duration).Unscaled();
    }
}

void UpgradeCurrencyUIItem::OnEnable() {
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType type) { OnCurrencyChanged(type, true); });
    EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType type) { OnCurrencyChanged(type, false); });
    RefreshUI();
}

void UpgradeCurrencyUIItem::OnDisable() {
    // This override replaces the base's, which ends the icon's punch, so the base has to be called
    // by name.
    UpgradeCurrencyUIItemAnimation::OnDisable();
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
}

void UpgradeCurrencyUIItem::LoadData(CurrencyType currency) {
    currencyType = currency;
    RefreshUI();
    // Raised last, so that listeners find the chip already holding and showing the new currency.
    OnCurrencyLoad.Invoke(currency);
}

void UpgradeCurrencyUIItem::RefreshUI() {
    // `OnEnable` can come before the first `LoadData`, when there is no currency to draw yet.
    if (!currencyType) return;
    currencyIconImg->SetSprite(CurrencyManager::GetIconByType(*currencyType));
    currencyText->SetText(ToCurrencyFormat(EconomyManager::GetCurrencyAmount(*currencyType)));
}

void UpgradeCurrencyUIItem::OnCurrencyChanged(CurrencyType type, bool isIncreased) {
    // An empty optional equals no currency, so before the first `LoadData` every event ends here.
    if (type != currencyType) return;
    isIncreased ? PlayIncreaseAnim() : PlayDecreaseAnim();
    RefreshUI();
}

}  // namespace zarv
