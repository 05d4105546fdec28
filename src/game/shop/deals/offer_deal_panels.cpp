/*
 * Shows a deal to the player as a HUD button and a panel with its price, grants and remaining
 * time. Button and panel do not call each other: both hold the same OfferDealLocalData, where a
 * click on the button raises an event that refreshes and shows the panel, and a click on a
 * purchase button raises another that asks for the purchase. Each kind of panel writes its fixed
 * texts once in InitialiseUI and puts what changes into UpdateUI, which countdown ticks repeat
 * while the view is shown. Initialise must come first, since the other methods read the shared
 * data.
 */
#include "game/shop/deals/offer_deal_panels.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "game/app/analytics/r_analytics.h"
#include "game/app/services/time_formatter.h"
#include "game/framework/colors.h"
#include "game/framework/extensions/currency_format.h"
#include "game/shop/deals/offer_deal_extensions.h"

namespace zarv {

namespace {

constexpr int kAmountDecimals = 1;
constexpr double kWholeUnder = 1000;  ///< Amounts below it show no decimals.
// No amount from 0 upwards lies below this threshold, so none loses its decimals.
constexpr double kAlwaysDecimals = 0;

/// Written in the highlight colour, green-yellow.
std::string Highlighted(std::string_view text) {
    return fmt::format("<color={}>{}</color>", ColorHelper::GreenYellowHtml(), text);
}

// Text references are optional in a layout; one that is not set is skipped.
void SetText(const Ref<Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// A missing product gives an empty price, which leaves the button without text instead of failing.
std::string PriceOf(const Asset<RProductData>& product) {
    return product ? product->GetPrice() : "";
}

// The address is checked before loading, so an empty or unknown one gives an empty price as well.
std::string PriceOf(const std::string& address) {
    return !address.empty() && Asset<RProductData>::Exists(address) ? Asset<RProductData>::Load(address)->GetPrice()
                                                                    : "";
}

// Null when the deal's config is of another kind, so callers test the result before they read it.
// The pointer is owned by the shared data and must not outlive it.
template <class T>
T* ConfigAs(const OfferDealLocalData& data) {
    return dynamic_cast<T*>(data.configs.get());
}

}  // namespace

// --- the HUD button

void OfferDealButton::Initialise(std::shared_ptr<OfferDealLocalData> data) {
    // The data is shared with the panel, not copied: the countdown shown here and the event raised
    // on a click are the ones the panel uses.
    _localData = std::move(data);
    if (button) button->OnClick.Add(this, &OfferDealButton::OnClicked);
}

void OfferDealButton::OnDestroy() {
    if (button) button->OnClick.Remove(this, &OfferDealButton::OnClicked);
}

void OfferDealButton::SetButtonIcon() {
    if (icon) icon->SetSprite(_localData->configs->buttonIcon);
}

void OfferDealButton::UpdateCountdownText() {
    SetText(countdownText, TimeFormatter::FormatTime(_localData->countdown));
}

// The panel hears of the click through the shared event; the button itself only raises it and then
// reports the pop-up under the deal's id in lower case.
void OfferDealButton::OnClicked() {
    _localData->OnButtonClicked.Invoke();
    RAnalytics::EconomyInfo::IAPPopUpShown(ToLower(EnumName(_localData->configs->id)), "button");
}

// --- the panel

void OfferDealPanelBase::Describe(Fields& fields) {
    fields("uiView", uiView)("description", description)("countdownText", countdownText)("purchasePriceButtonText",
                                                                                         purchasePriceButtonText);
    fields("exitButton", exitButton)("backgroundExitButton", backgroundExitButton)("mainPurchaseButton",
                                                                                   mainPurchaseButton);
}

// The data is stored first, because the panel's name and the subscription to the button's event
// both come from it. The grants and texts are not written here but in InitialiseUI.
void OfferDealPanelBase::Initialise(std::shared_ptr<OfferDealLocalData> data) {
    _localData = std::move(data);
    panelName = std::string(EnumName(_localData->configs->id));
    AddButtonListeners();
    _localData->OnButtonClicked.Add(this, &OfferDealPanelBase::OnOfferDealButtonClicked);
}

// The data is tested because a panel can be destroyed without ever having been initialised. The
// subscription has to go, since the shared data may outlive the panel.
void OfferDealPanelBase::OnDestroy() {
    RemoveButtonListeners();
    if (_localData) _localData->OnButtonClicked.Remove(this, &OfferDealPanelBase::OnOfferDealButtonClicked);
}

// Both exit buttons lead to the same handler. What is added here must be matched in
// RemoveButtonListeners.
void OfferDealPanelBase::AddButtonListeners() {
    if (exitButton) exitButton->OnClick.Add(this, &OfferDealPanelBase::OnExitClicked);
    if (backgroundExitButton) backgroundExitButton->OnClick.Add(this, &OfferDealPanelBase::OnExitClicked);
    if (mainPurchaseButton) mainPurchaseButton->OnClick.Add(this, &OfferDealPanelBase::OnPurchaseClicked);
}

void OfferDealPanelBase::RemoveButtonListeners() {
    if (exitButton) exitButton->OnClick.Remove(this, &OfferDealPanelBase::OnExitClicked);
    if (backgroundExitButton) backgroundExitButton->OnClick.Remove(this, &OfferDealPanelBase::OnExitClicked);
    if (mainPurchaseButton) mainPurchaseButton->OnClick.Remove(this, &OfferDealPanelBase::OnPurchaseClicked);
}

// Catches up before the view appears, if ticks were skipped while it was hidden. After ten skipped
// ticks the texts are written once, not ten times, and the player does not see an old countdown.
void OfferDealPanelBase::ShowView() {
    if (std::exchange(behind, false)) UpdateUI();
    if (uiView) uiView->Show();
}

// A hidden view is not rewritten; the tick only marks it as behind, and ShowView makes up for it.
// A panel without a view reference is updated on each tick.
void OfferDealPanelBase::CountdownTicked() {
    if (uiView && !uiView->IsShown()) {
        behind = true;
        return;
    }
    UpdateUI();
}

void OfferDealPanelBase::HideView() {
    if (uiView) uiView->Hide();
}

// Refreshes in any case, because more than the countdown may have changed. The mark is cleared
// first, or ShowView would write the same texts a second time.
void OfferDealPanelBase::OnOfferDealButtonClicked() {
    behind = false;
    UpdateUI();
    ShowView();
}

// The queue is cancelled before the purchase is requested, so the handlers of the event run with
// the waiting pop-ups already called off.
void OfferDealPanelBase::OnPurchaseClicked() {
    PopUpQueueSystem::CancelQueue();
    _localData->OnPurchaseButtonClicked.Invoke();
}

void OfferDealPanelBase::UpdateCountdownText() {
    SetText(countdownText, "FOR THE NEXT: " + Highlighted(OfferDealExtensions::UpdateCountdown(_localData->countdown)));
}

void OfferDealPanelBase::WriteDescription() {
    SetText(description, _localData->configs->description);
}

void OfferDealPanelBase::WritePurchaseCount(const Ref<Text>& text, int purchasableCount) {
    SetText(text, fmt::format("AVAILABLE TO PURCHASE {} TIMES.", Highlighted(std::to_string(purchasableCount))));
}

// The amount is calculated anew from the shared data on each call, so a refresh picks up a changed
// value. The threshold decides from which size decimals appear.
std::string OfferDealPanelBase::Amount(const OfferDealGrant& grant, double threshold) const {
    return ToCurrencyFormat(OfferDealExtensions::CalculateCurrencyAmount(*_localData, grant), kAmountDecimals,
                            threshold);
}

// Elements and grants are paired by position. With three elements and two grants the third element
// is hidden; with four grants the fourth is not shown. An element that is not set still uses up
// its position, so its grant is left out and the later pairs do not shift.
void OfferDealPanelBase::ShowGrants(const std::vector<Ref<UICurrencyElement>>& elements,
                                    const std::vector<OfferDealGrant>& grants, double threshold) const {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (!elements[i]) continue;
        const bool shown = i < grants.size();
        elements[i]->GetObject().SetActive(shown);
        if (!shown) continue;
        if (elements[i]->icon)
            elements[i]->icon->SetSprite(OfferDealExtensions::GetCurrencyIcon(*_localData, grants[i]));
        if (elements[i]->amount) elements[i]->amount->SetText(Amount(grants[i], threshold));
    }
}

void OfferDealPanelBase::Hide(const std::vector<Ref<UICurrencyElement>>& elements) {
    for (const Ref<UICurrencyElement>& element : elements) {
        if (element) element->GetObject().SetActive(false);
    }
}

// --- Ad

void OfferDealPanelAd::Describe(Fields& fields) {
    OfferDealPanelBase::Describe(fields);
    fields("purchaseCountText", purchaseCountText)("currencies", currencies);
}

// The currency elements are hidden once and stay so, as this panel's UpdateUI does not touch them.
void OfferDealPanelAd::InitialiseUI() {
    WriteDescription();
    Hide(currencies);
    UpdateUI();
}

// Writes the bare countdown, without the lead-in text of the base panel. The reward index counts
// from 0, so index 1 of 3 reads as video 2 of 3. With no rewards the count text is left as it was.
void OfferDealPanelAd::UpdateUI() {
    SetText(countdownText, Highlighted(OfferDealExtensions::UpdateCountdown(_localData->countdown)));
    // Which video is next, as the player counts them.
    if (_localData->TotalRewardsCount() > 0)
        SetText(purchaseCountText,
                fmt::format("VIDEO {} OF {}", Highlighted(std::to_string(_localData->RewardIndex() + 1)),
                            _localData->TotalRewardsCount()));
}

// --- DaySale

void OfferDealPanelDaySale::Describe(Fields& fields) {
    OfferDealPanelBase::Describe(fields);
    fields("saleAmountText", saleAmountText);
}

// A config that is not a day sale shows 0 percent and leaves the button's text alone.
void OfferDealPanelDaySale::InitialiseUI() {
    WriteDescription();
    SetText(saleAmountText, fmt::format("<color=white>UP TO </color>{}<color=white> BONUS</color>",
                                        Highlighted(fmt::format("{}%", GetHighestSalePercentage()))));
    if (const auto* sale = ConfigAs<OfferDealDaySaleConfigs>(*_localData))
        SetText(purchasePriceButtonText, sale->buttonText);
    UpdateUI();
}

// Bonuses of 20, 50 and 35 give 50. The empty list is ruled out first, because std::ranges::max
// needs at least one element.
double OfferDealPanelDaySale::GetHighestSalePercentage() const {
    const auto* sale = ConfigAs<OfferDealDaySaleConfigs>(*_localData);
    if (!sale || sale->saleAmounts.empty()) return 0;
    return std::ranges::max(sale->saleAmounts, {}, &OfferDealSaleAmount::bonusAmount).bonusAmount;
}

// --- Direct

void OfferDealPanelDirect::Describe(Fields& fields) {
    OfferDealPanelBase::Describe(fields);
    fields("purchaseCountText", purchaseCountText)("currencies", currencies);
}

void OfferDealPanelDirect::InitialiseUI() {
    WriteDescription();
    if (const auto* direct = ConfigAs<OfferDealDirectConfigs>(*_localData))
        SetText(purchasePriceButtonText, PriceOf(direct->productData));
    Hide(currencies);
    UpdateUI();
}

// The grants are rewritten along with the countdown. With this threshold 250 appears as a whole
// number, while 1500 is formatted with decimals allowed.
void OfferDealPanelDirect::UpdateUI() {
    ShowGrants(currencies, _localData->DirectGrants(), kWholeUnder);
    if (const auto* direct = ConfigAs<OfferDealDirectConfigs>(*_localData))
        WritePurchaseCount(purchaseCountText, direct->purchasableCount);
    UpdateCountdownText();
}

// --- PlusOne

void OfferDealPanelPlusOne::Describe(Fields& fields) {
    OfferDealPanelBase::Describe(fields);
    fields("purchaseCountText", purchaseCountText)("left", left)("right", right);
}

// The count text carries a fixed line here, so it is set once and UpdateUI leaves it alone.
void OfferDealPanelPlusOne::InitialiseUI() {
    WriteDescription();
    SetText(purchaseCountText, "BUY ONE, TAKE ONE FROM US!");
    if (const auto* plusOne = ConfigAs<OfferDealPlusOneConfigs>(*_localData))
        SetText(purchasePriceButtonText, PriceOf(plusOne->productData));
    UpdateUI();
}

void OfferDealPanelPlusOne::UpdateUI() {
    for (const Ref<OfferSelectableItem>& item : {left, right}) {
        if (!item) continue;
        // Everything is hidden first, because the icon step only switches elements on. Without
        // this an element whose grant is gone would stay visible.
        item->DeactivateCurrencyElements();
        item->UpdateIconCurrencyElements(*_localData, [this](Image& image, const OfferDealGrant& grant) {
            image.SetSprite(OfferDealExtensions::GetCurrencyIcon(*_localData, grant));
        });
        item->UpdateAmountCurrencyElements(*_localData, [this](Text& text, const OfferDealGrant& grant) {
            text.SetText(Amount(grant, kAlwaysDecimals));
        });
    }
    UpdateCountdownText();
}

// --- Selectable

void OfferDealPanelSelectable::Describe(Fields& fields) {
    OfferDealPanelBase::Describe(fields);
    fields("purchaseCountText", purchaseCountText)("small", small)("medium", medium)("large", large);
}

// The panel's main button carries the price of the pack of type All, while small, medium and large
// each price their own button.
void OfferDealPanelSelectable::InitialiseUI() {
    WriteDescription();
    if (const auto* selectable = ConfigAs<OfferDealSelectableConfigs>(*_localData)) {
        WritePurchaseCount(purchaseCountText, selectable->purchasableCount);
        // Kept in a local variable, since the search returns a pointer into this list.
        const std::vector<SelectableGrants> packs = _localData->SelectableGrants();
        if (const SelectableGrants* all = OfferDealExtensions::FindSelectableGrantByType(packs, SelectableType::All))
            SetText(purchasePriceButtonText, PriceOf(all->productData));
    }
    for (const Ref<OfferSelectableItem>& item : {small, medium, large}) {
        if (item) item->UpdatePurchaseButtonText(*_localData);
    }
    UpdateUI();
    // The pack buttons are connected here and not in UpdateUI, which runs again on ticks and would
    // add the handlers repeatedly.
    if (small && small->purchaseButton)
        small->purchaseButton->OnClick.Add(this, &OfferDealPanelSelectable::OnSmallClicked);
    if (medium && medium->purchaseButton)
        medium->purchaseButton->OnClick.Add(this, &OfferDealPanelSelectable::OnMediumClicked);
    if (large && large->purchaseButton)
        large->purchaseButton->OnClick.Add(this, &OfferDealPanelSelectable::OnLargeClicked);
}

void OfferDealPanelSelectable::UpdateUI() {
    for (const Ref<OfferSelectableItem>& item : {small, medium, large}) {
        if (!item) continue;
        item->DeactivateCurrencyElements();
        item->UpdateIconCurrencyElements(*_localData, [this](Image& image, const OfferDealGrant& grant) {
            image.SetSprite(OfferDealExtensions::GetCurrencyIcon(*_localData, grant));
        });
        // Unlike the plus-one panel, amounts under 1000 are shown whole here.
        item->UpdateAmountCurrencyElements(
            *_localData, [this](Text& text, const OfferDealGrant& grant) { text.SetText(Amount(grant, kWholeUnder)); });
    }
    UpdateCountdownText();
}

// Removes the handlers that InitialiseUI added, then lets the base release its own buttons and the
// shared event.
void OfferDealPanelSelectable::OnDestroy() {
    if (small && small->purchaseButton)
        small->purchaseButton->OnClick.Remove(this, &OfferDealPanelSelectable::OnSmallClicked);
    if (medium && medium->purchaseButton)
        medium->purchaseButton->OnClick.Remove(this, &OfferDealPanelSelectable::OnMediumClicked);
    if (large && large->purchaseButton)
        large->purchaseButton->OnClick.Remove(this, &OfferDealPanelSelectable::OnLargeClicked);
    OfferDealPanelBase::OnDestroy();
}

void OfferDealPanelSelectable::Buy(SelectableType type) {
    // The chosen pack is stored before the purchase event goes out, so that its handlers find the
    // right type. The qualified call runs the base version directly, without dispatching to an
    // override.
    _localData->selectableType = type;
    OfferDealPanelBase::OnPurchaseClicked();
}

// --- one pack

void OfferSelectableItem::Describe(Fields& fields) {
    fields("type", type)("purchaseButton", purchaseButton)("purchaseButtonText", purchaseButtonText)("currencies",
                                                                                                     currencies);
}

void OfferSelectableItem::DeactivateCurrencyElements() {
    for (const Ref<UICurrencyElement>& element : currencies) {
        if (element) element->GetObject().SetActive(false);
    }
}

// When the deal has no pack of this item's type, the button keeps the text it had.
void OfferSelectableItem::UpdatePurchaseButtonText(OfferDealLocalData& data) {
    const std::vector<SelectableGrants> packs = data.SelectableGrants();
    if (const SelectableGrants* pack = OfferDealExtensions::FindSelectableGrantByType(packs, type))
        SetText(purchaseButtonText, PriceOf(pack->productData));
}

// Works out which grants belong to this item from the kind of config. Selectable deals look the
// pack up by type; a deal of neither kind gives an empty list. The grants are returned as a copy,
// because the list searched here ends with the call.
std::vector<OfferDealGrant> OfferSelectableItem::Grants(OfferDealLocalData& data) const {
    if (ConfigAs<OfferDealSelectableConfigs>(data)) {
        const std::vector<SelectableGrants> packs = data.SelectableGrants();
        const SelectableGrants* pack = OfferDealExtensions::FindSelectableGrantByType(packs, type);
        return pack ? pack->grants : std::vector<OfferDealGrant>{};
    }
    if (ConfigAs<OfferDealPlusOneConfigs>(data)) {
        const std::vector<PlusOneGrants> groups = data.PlusOneGrants();
        // In a plus-one deal the type serves as a position: Medium takes the second group, other
        // types the first. If there is only one group, a Medium item gets no grants and stays
        // empty.
        const std::size_t group = type == SelectableType::Medium ? 1 : 0;
        return group < groups.size() ? groups[group].grants : std::vector<OfferDealGrant>{};
    }
    return {};
}

// Switches on just the elements that have a grant, so it relies on DeactivateCurrencyElements
// having run before. The shorter of the two lists sets the end.
void OfferSelectableItem::UpdateIconCurrencyElements(OfferDealLocalData& data, const IconSetter& setIcon) {
    const std::vector<OfferDealGrant> grants = Grants(data);
    for (std::size_t i = 0; i < grants.size() && i < currencies.size(); ++i) {
        if (!currencies[i]) continue;
        currencies[i]->GetObject().SetActive(true);
        if (currencies[i]->icon) setIcon(*currencies[i]->icon, grants[i]);
    }
}

// Pairs by position like the icon step but does not switch elements on, so that step has to run
// for the amounts to be seen.
void OfferSelectableItem::UpdateAmountCurrencyElements(OfferDealLocalData& data, const AmountSetter& setAmount) {
    const std::vector<OfferDealGrant> grants = Grants(data);
    for (std::size_t i = 0; i < grants.size() && i < currencies.size(); ++i) {
        if (currencies[i] && currencies[i]->amount) setAmount(*currencies[i]->amount, grants[i]);
    }
}

}  // namespace zarv
