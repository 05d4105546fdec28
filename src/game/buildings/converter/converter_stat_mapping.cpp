/*
 * Carries bought converter upgrades over to the creature's stats and to analytics. Both classes
 * listen to OnConverterUpgradePurchased, whose only argument is the line's type, so each looks up
 * the rest in the converters' records. ConverterStatMapping totals a line over every converter,
 * while CovnerterRAnalytics reads just its own one.
 */
#include "game/buildings/converter/converter_stat_mapping.h"

#include "game/app/analytics/r_analytics.h"
#include "game/app/events/upgrade_events.h"
#include "game/economy/experience/experience_manager.h"

namespace zarv {

namespace {

/// The bought value of that line in a converter's record; 0 for a line that it does not have.
double BoughtValue(const ConverterData& record, ConverterUpgradeType type) {
    const auto found = std::ranges::find(record.upgradesData, type, &ConverterUpgradeData::type);
    return found == record.upgradesData.end() ? 0 : found->value;
}

}  // namespace

void ConverterStatMapping::Construct(RDataConverter& dataConverter) {
    *_dataConverter = dataConverter;
    // Applies what was bought earlier, since the event speaks only of purchases made from now on.
    Initialize();
    EventManager::Upgrade::OnConverterUpgradePurchased.Add(this, &ConverterStatMapping::OnUpgradeItem);
}

void ConverterStatMapping::OnDestroy() {
    EventManager::Upgrade::OnConverterUpgradePurchased.RemoveAll(this);
}

void ConverterStatMapping::Initialize() {
    for (const StatMapDataItem<ConverterUpgradeType>& row : _statMapData->statMapDataItems) {
        OnUpgradeItem(row.upgradeName);
    }
}

void ConverterStatMapping::OnUpgradeItem(ConverterUpgradeType type) {
    // Summed from zero on each call, so a repeated call hands over the same total instead of
    // adding to it: values 5, 0 and 3 give 8.
    double sum = 0;
    for (const ConverterType converter : EnumValues<ConverterType>()) {
        sum += BoughtValue(*(*_dataConverter)->GetData(converter), type);
    }
    _statMapData->Apply(type, sum);
}

void CovnerterRAnalytics::Construct(RDataConverter& dataConverter) {
    _dataConverter = dataConverter;
    EventManager::Upgrade::OnConverterUpgradePurchased.Add(this, &CovnerterRAnalytics::OnConverterUpgradePurchased);
}

void CovnerterRAnalytics::OnDestroy() {
    EventManager::Upgrade::OnConverterUpgradePurchased.RemoveAll(this);
}

void CovnerterRAnalytics::OnConverterUpgradePurchased(ConverterUpgradeType type) {
    const ConverterType converter = _converter->LocalData().configs.type;
    const std::shared_ptr<ConverterData> record = _dataConverter->GetData(converter);
    if (!record) return;
    const auto entry = std::ranges::find(record->upgradesData, type, &ConverterUpgradeData::type);
    // A converter that lacks the bought line reports nothing.
    if (entry == record->upgradesData.end()) return;
    RAnalytics::Upgrade::UpgradeMade(converter, type, entry->level, entry->value);
}

}  // namespace zarv
