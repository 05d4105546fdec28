/*
 * Derives the figures that the calculator and the panels read from the shared farm data.
 */
#include "game/buildings/farm/farm_local_data.h"

#include "game/buildings/farm/farm_graphic.h"
#include "game/buildings/farm/panels/farm_hud.h"
#include "game/economy/stats/stat_manager.h"
#include "game/framework/extensions/currency_format.h"

namespace zarv {

namespace {

StatName IncomeStatOf(FarmType type) {
    switch (type) {
        case FarmType::Level9GreenEssence: return StatName::GreenEsncIncome;
        case FarmType::Level9RedEssence: return StatName::RedEsncIncome;
        case FarmType::Level9PurpleEssence: return StatName::PurpleEsncIncome;
        default: return StatName::FarmIncome;
    }
}

}  // namespace

// The stat is read at each call, so a change counts from the next tick. A table value of 120 is
// stored as 2, and a stat of 1.5 makes it 3; the caller still applies the time factor.
float FarmLocalData::IncomePerSecond() const {
    if (!isActive) return 0;
    return incomePerSecond * static_cast<float>(StatManager::GetStatByName(IncomeStatOf(configs->type)).Value());
}

// With no capacity the store counts as empty, which avoids a division by zero.
float FarmLocalData::Fullness() const {
    return details.maxCapacity > 0 ? Clamp01(details.collectedAmount / details.maxCapacity) : 0;
}

std::string FarmLocalData::StoreText(int decimals) const {
    return ToCurrencyFormat(details.collectedAmount, decimals) + "/" + ToCurrencyFormat(details.maxCapacity, decimals);
}

// The record, `isActive` and `incomePerSecond` are not listed, as the controller fills them at run
// time.
void FarmLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("camera", camera)("graphic", graphic)("interaction", interaction);
    fields("incomeHelper", incomeHelper)("capacityHelper", capacityHelper);
}

}  // namespace zarv
