/*
 * Puts a currency trade on screen and carries it out. Starting the site hands `localData` down
 * through the HUD to the button over the building and to the panel, which builds one row per
 * offer; pressing the button opens the panel. A row's press checks the balance, moves the
 * currencies through `EconomyManager`, then raises `OnTraded`, on which the panel redraws its
 * rows, and last the exchanger event for listeners elsewhere.
 */
#include "game/buildings/exchanger/exchanger.h"

#include "engine/ui/rect_transform.h"
#include "game/app/events/exchanger_events.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/economy/wallet/missing_currency.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

constexpr const char* kSource = "Exchanger";

}  // namespace

void ExchangerLocalData::Initialise() {
    hud->Initialise(*this);
}

void ExchangerBase::OnStart() {
    // Has to precede `InitialiseCanvas`: it gives the canvases their data and builds the rows,
    // which the later call then draws.
    localData.Initialise();
    localData.interaction->Activate();
    localData.hud->InitialiseCanvas();
}

void ExchangerBase::Show() {
    InteractableBase::Show();
    localData.hud->world->SetView(true, /*isSave=*/false);
    localData.hud->UpdateCanvas();
}

// Closes the panel as well, so that it can't stay open once the site is hidden; `Show` brings back
// only the button.
void ExchangerBase::Hide() {
    InteractableBase::Hide();
    localData.hud->world->SetView(false, /*isSave=*/false);
    localData.hud->space->SetView(false, /*isSave=*/false);
}

void ExchangerHUD::Initialise(ExchangerLocalData& data) {
    world->Initialise(data);
    space->Initialise(data);
    // Must follow `space->Initialise`, because it reads the offers through the pointer set there.
    space->SetExchangers();
}

void ExchangerHUD::InitialiseCanvas() {
    world->InitialiseCanvas();
    space->InitialiseCanvas();
}

void ExchangerHUD::UpdateCanvas() {
    world->UpdateCanvas();
    space->UpdateCanvas();
}

void ExchangerCanvasWorld::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("fromCurrencyImage", fromCurrencyImage)("toCurrencyImage", toCurrencyImage)("button", button);
}

void ExchangerCanvasWorld::OnEnable() {
    button->OnClick.Add(this, &ExchangerCanvasWorld::OnClick);
}

void ExchangerCanvasWorld::OnDisable() {
    button->OnClick.RemoveAll(this);
}

void ExchangerCanvasWorld::UpdateCanvas() {
    // Before the data arrives, or with an empty list, the icons stay as they are; `front()` on an
    // empty list would be undefined.
    if (!_localData || _localData->configs->exchangerSettingsList.empty()) return;
    const ExchangerSettings& first = _localData->configs->exchangerSettingsList.front();
    fromCurrencyImage->SetSprite(CurrencyManager::GetIconByType(first.from));
    toCurrencyImage->SetSprite(CurrencyManager::GetIconByType(first.to));
}

void ExchangerCanvasWorld::OnClick() {
    _localData->hud->space->SetView(true, /*isSave=*/true);
    // Balances may have changed while the panel was closed, so the rows are checked again on
    // opening.
    _localData->hud->space->UpdateCanvas();
}

void ExchangerCanvasSpace::Describe(Fields& fields) {
    BaseCanvas::Describe(fields);
    fields("uiExchangerPrefab", uiExchangerPrefab)("parent", parent)("exitButton", exitButton);
}

void ExchangerCanvasSpace::OnEnable() {
    exitButton->OnClick.Add(this, &ExchangerCanvasSpace::OnExit);
}

void ExchangerCanvasSpace::OnDisable() {
    exitButton->OnClick.RemoveAll(this);
}

// Appends without removing earlier rows, so a second call would show each offer twice in a parent
// sized for one set.
void ExchangerCanvasSpace::SetExchangers() {
    const std::vector<ExchangerSettings>& offers = _localData->configs->exchangerSettingsList;
    Vec2 size = parent->SizeDelta();
    // Three offers at 155 each give a height of 465; the width is kept.
    size.y = kRowHeight * static_cast<float>(offers.size());
    parent->SetSizeDelta(size);
    for (const ExchangerSettings& offer : offers) {
        auto& row = Instantiate(uiExchangerPrefab, *parent).Require<UIExchanger>();
        // Named by place, so that each can be told from the others: "Offer1", "Offer2"...
        row.GetObject().SetName(fmt::format("Offer{}", _uiExchangers.size() + 1));
        // `Set` comes first because `UpdateCanvas` draws from the stored offer.
        row.Set(offer);
        row.UpdateCanvas();
        // A trade may leave another offer of the same currency unaffordable.
        row.OnTraded.Add(this, &ExchangerCanvasSpace::UpdateCanvas);
        _uiExchangers.emplace_back(row);
    }
}

void ExchangerCanvasSpace::UpdateCanvas() {
    for (const Ref<UIExchanger>& row : _uiExchangers) {
        if (row) row->UpdateCanvas();
    }
}

void UIExchanger::Describe(Fields& fields) {
    fields("fromCurrencyImage", fromCurrencyImage)("fromCurrencyText", fromCurrencyText);
    fields("toCurrencyImage", toCurrencyImage)("toCurrencyText", toCurrencyText);
    fields("exchangeButton", exchangeButton)("buttonShiny", buttonShiny);
}

void UIExchanger::OnEnable() {
    exchangeButton->OnClick.Add(this, &UIExchanger::OnExchangeClick);
}

void UIExchanger::OnDisable() {
    exchangeButton->OnClick.RemoveAll(this);
}

void UIExchanger::UpdateCanvas() {
    UpdateCurrencies();
    const bool affordable = IsInteractable();
    exchangeButton->SetInteractable(affordable);
    if (buttonShiny) buttonShiny->SetEnabled(affordable);
}

void UIExchanger::UpdateCurrencies() {
    fromCurrencyImage->SetSprite(CurrencyManager::GetIconByType(_settings.from));
    toCurrencyImage->SetSprite(CurrencyManager::GetIconByType(_settings.to));
    fromCurrencyText->SetText(ToCurrencyFormat(_settings.fromValue, 2, 1000));
    toCurrencyText->SetText(ToCurrencyFormat(_settings.toValue, 2, 1000));
}

bool UIExchanger::IsInteractable() const {
    // Holding exactly the price is enough: 50 held against a price of 50 passes.
    return EconomyManager::GetCurrencyAmount(_settings.from) >= _settings.fromValue;
}

void UIExchanger::OnExchangeClick() {
    // A trade out of reach, or one whose currency another trade took in the same frame, says what it lacks.
    if (!IsInteractable()) {
        SayWhatIsMissing({CurrencyAmount{_settings.from, _settings.fromValue}});
        return;
    }
    // One press makes one trade at the full values: with an offer of 100 for 5, a balance of 250
    // drops to 150 and the row stays affordable.
    EconomyManager::DecreaseCurrency(_settings.from, _settings.fromValue, kSource);
    EconomyManager::IncreaseCurrency(_settings.to, _settings.toValue, kSource);
    exchangeButton->SetInteractable(IsInteractable());
    OnTraded.Invoke();
    EventManager::Exchanger::OnExchangerUpdate.Invoke();
}

}  // namespace zarv
