/*
 * Looks up farm upgrades and icons by type, and settles the level-up prices. Price text passes
 * through `ParsePrices`, which turns empty, null or malformed JSON into an empty list, so that
 * `ReadLevelUpPrices` needs just one length check to refuse them all.
 */
#include "game/buildings/farm/farm_configs.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zarv {

namespace {

constexpr std::size_t kFewestLevelUpPrices = 4;

std::vector<CurrencyAmount> ParsePrices(const std::string& text) {
    if (text.empty()) return {};
    try {
        const auto settings = FromJson<std::optional<FarmConfigs::FarmLevelUpSettings>>(text);
        return settings ? settings->AmountsForLevelUps : std::vector<CurrencyAmount>();
    } catch (const JsonError& error) {
        Log::Warning("The prices in farm_level_up_data are ignored: {}", error.what());
        return {};
    }
}

}  // namespace

void FarmUpgradeConfigs::Describe(Fields& fields) {
    fields("icon", icon)("title", title)("description", description)("upgrades", upgrades);
}

const FarmUpgrade* FarmUpgradeCollections::Get(FarmUpgradeType type) const {
    const auto found = std::ranges::find(upgrades, type, &FarmUpgrade::type);
    // The pointer leads into `upgrades` itself, so changing that list may invalidate it.
    return found == upgrades.end() ? nullptr : &*found;
}

// The built-in `jsonStr` stands in only for an empty remote text; a remote text that is malformed
// or holds 3 prices leaves the present prices untouched.
void FarmConfigs::ReadLevelUpPrices(const std::string& remoteText) {
    std::vector<CurrencyAmount> prices = ParsePrices(remoteText.empty() ? jsonStr.text : remoteText);
    if (prices.size() < kFewestLevelUpPrices) {
        Log::Info("Farm Level Up Datasında yetersiz level up amount! En az 4 eleman olmalı.");
        return;
    }
    levelUpSettings.AmountsForLevelUps = std::move(prices);
}

int FarmConfigs::MaxLevel() const {
    // The highest index of the first collection's list, so 6 entries give 5; `at(0)` throws when
    // there is no collection.
    return static_cast<int>(collections->upgrades.at(0).configs->upgrades.size()) - 1;
}

void FarmConfigs::Describe(Fields& fields) {
    fields("type", type)("currency", currency)("farmCalcTime", farmCalcTime)("collections", collections);
    fields("levelUpSettings", levelUpSettings)("jsonStr", jsonStr)("levelIcons", levelIcons);
    fields("worldButtonIcon", worldButtonIcon)("worldButtonText", worldButtonText)("spaceHeadText", spaceHeadText);
}

Sprite FarmIconCollectionSO::GetIcon(FarmUpgradeType type) const {
    const auto found = std::ranges::find(upgradeIcons, type, &UpgradeIconPair::upgradeType);
    return found == upgradeIcons.end() ? Sprite() : found->icon;
}

}  // namespace zarv
