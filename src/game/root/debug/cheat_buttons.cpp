/*
 * Gives the debug menu its actions: granting a currency, setting the game speed, hiding the menu
 * and striking down the player. The buttons keep almost no state and act through the game's own
 * paths, `EconomyManager`, `Time` and the event buses.
 */
#include "game/root/debug/cheat_buttons.h"

#include "engine/core/time.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/r_event_handler.h"
#include "game/app/zones/zone_manager.h"
#include "game/economy/wallet/currency_manager.h"
#include "game/economy/wallet/economy_manager.h"
#include "game/framework/extensions/currency_format.h"
#include "game/framework/extensions/string_extensions.h"

namespace zarv {

namespace {

/// `q_skull` reads SKULL, `mq_gt_key_blue` GT KEY BLUE; the energy store's unit, one long word after its prefix,
/// reads ENERGY.
std::string ShownName(CurrencyType type) {
    // The rule below would read CARGOCAPACITY.
    if (type == CurrencyType::energy_cargocapacity) return "ENERGY";
    const std::string name = EnumName(type);
    const std::size_t first = name.find('_');
    // Cuts only up to the first underscore, so `mq_gt_key_blue` keeps `gt_key_blue`, whose other
    // underscores become spaces. A name without one stays whole.
    std::string shown(first == std::string_view::npos ? name : name.substr(first + 1));
    for (char& letter : shown)
        if (letter == '_') letter = ' ';
    return ToUpperEn(shown);
}

}  // namespace

void CheatCurrencyButton::Init() {
    _button = &Require<Button>();
    // Without this a second `Init` would add the handler again, and one click would pay twice.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &CheatCurrencyButton::Click);
    const std::string name = EnumName(currencyType);
    // These are granted one at a time, whatever amount the button held. It must precede `SetName`,
    // which prints the amount.
    if (name.starts_with("q_") || name.starts_with("mq_")) _amount = 1;
    if (_imgIcon) {
        // A currency that the configuration gives no picture shows its name alone.
        const Sprite icon = CurrencyManager::GetIconByType(currencyType);
        _imgIcon->SetSprite(icon);
        _imgIcon->GetObject().SetActive(static_cast<bool>(icon));
    }
    SetName();
}

void CheatCurrencyButton::SetName() {
    _button = &Require<Button>();
    if (_txtAmount) _txtAmount->SetText(ToCurrencyFormat(_amount, 2, 1000));
    const std::string shown = ShownName(currencyType);
    if (_txtCurrencyName) _txtCurrencyName->SetText(shown);
    GetObject().SetName("Button " + shown);
}

void CheatCurrencyButton::Click() {
    EconomyManager::IncreaseCurrency(currencyType, _amount, "cheat_currency_button");
}

void CheatCurrencyButton::OnDestroy() {
    // The button is still null if neither `Init` nor `SetName` has run.
    if (_button) _button->OnClick.RemoveAll(this);
}

void CheatGameSpeedButton::OnClick() {
    Time::SetScale(gameSpeed);
}

void CheatHideMenu::HideUnhideCheatMenu() {
    isHiding = !isHiding;
    if (CheatButtonImage) {
        // Hidden by a zero alpha, so the image's object stays active; only its first child is
        // switched off.
        CheatButtonImage->SetColor(isHiding ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1});
        Transform& image = CheatButtonImage->GetTransform();
        if (image.ChildCount() > 0) image.Child(0).GetObject().SetActive(!isHiding);
    }
    ZoneBus::OnZoneChange.Invoke(isHiding ? ZoneTypes::HideAll : ZoneTypes::Default);
    if (buttonText) buttonText->SetText(isHiding ? "Show Cheat Menu" : "Hide Cheat Menu");
}

void KillRespawnButton::OnClick() {
    // Raises the damage event instead of touching the player, so the death depends on that event's
    // listeners.
    REventHandler::PlayerActions::OnDamagePlayer.Invoke(100'000'000.f, EnemyType::Carp, false);
    EventManager::HUD::OnSettingsViewClosed.Invoke();
}

}  // namespace zarv
