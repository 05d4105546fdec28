/*
 * Gives the shared upgrade panel views types of their own for the markets, binding those that
 * depend on an item type to `BlackMarketUpgradeType`. They are classes and not aliases, so other
 * code can refer to exactly these, as `BMarketButtonMovement` does with its button. The behaviour
 * lies in the base views, and a change there reaches other panels built on them.
 */
#pragma once

#include "game/economy/panel/views/upgrade_currency_ui.h"
#include "game/economy/panel/views/upgrade_level_up_button.h"
#include "game/economy/panel/views/upgrade_level_up_ui.h"
#include "game/economy/panel/views/upgrade_ui.h"
#include "game/economy/panel/views/upgrade_ui_item_lock.h"
#include "game/economy/panel/views/upgrade_ui_item_upg_button.h"
#include "game/vocabulary/market.h"

// The upgrade panel's views under the names by which the markets' content asks for them.
namespace zarv {

class BMarketUpgradeUI final : public UpgradeUI<BlackMarketUpgradeType> {};
class BMarketHeaderUI final : public UpgradeHeaderUI {};
class BMarketUpgradeUIItem final : public UpgradeUIItem<BlackMarketUpgradeType> {};
class BMarketUpgradeUIItemUpgButton final : public UpgradeUIItemUpgButton {};
class BMarketUpgradeUIItemLock final : public UpgradeUIItemLock {};
class BMarketUpgradeLevelUpUI final : public UpgradeLevelUpUI<BlackMarketUpgradeType> {};
class BMarketUpgradeLevelUpButton final : public UpgradeLevelUpButton<BlackMarketUpgradeType> {};
class BMarketUpgradeCurrencyUI final : public UpgradeCurrencyUI<BlackMarketUpgradeType> {};
class BMarketUpgradeCurrencyUIItem final : public UpgradeCurrencyUIItem {};

}  // namespace zarv
