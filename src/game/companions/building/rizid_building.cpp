/*
 * Runs the building that sells Rizid's upgrades: it loads and repairs the saved levels, opens or
 * shuts the building by quest progress, and keeps its canvas up to date. The lookup functions join
 * two lists by upgrade type, the configured tables and the saved entries. The controller, the data
 * handler and the screens work on one shared RizidBuildingLocalData. Levels have to be loaded and
 * clamped before a table row is read, because row access throws outside the table. A purchase
 * reaches the controller as an event, and the controller then saves.
 */
#include "game/companions/building/rizid_building.h"

#include <algorithm>

#include "game/app/events/base_events.h"
#include "game/app/events/economy_events.h"
#include "game/companions/building/rizid_building_screens.h"
#include "game/companions/companion/companion_manager.h"

namespace zarv {

namespace RizidBuildingExtensions {

// A line that is absent and a line whose config is unset both give null, so callers have one case
// to check. If a type is listed twice, the first entry counts.
const RizidBuildingUpgradeConfigs* GetUpgradeConfigByType(const std::vector<RizidBuildingUpgrade>& upgrades,
                                                          RizidBuildingUpgradeTypes type) {
    const auto found = std::ranges::find(upgrades, type, &RizidBuildingUpgrade::type);
    return found == upgrades.end() || !found->config ? nullptr : found->config.Get();
}

const UpdateSettings& GetCurrentSettings(const RizidBuildingUpgradeConfigs& configs, int level) {
    // The checked access throws std::out_of_range for a level outside the table;
    // ClampLevelsToTables keeps saved levels within it.
    return configs.upgrades.upgrades.at(level);
}

// The level must be below the maximum. With four rows, level 2 reads row 3, and level 3 would
// throw.
const UpdateSettings& GetNextSettings(const RizidBuildingUpgradeConfigs& configs, int level) {
    return configs.upgrades.upgrades.at(level + 1);
}

int MaxLevel(const std::vector<RizidBuildingUpgrade>& upgrades, RizidBuildingUpgradeTypes type) {
    const RizidBuildingUpgradeConfigs* configs = GetUpgradeConfigByType(upgrades, type);
    // The size is made signed before 1 is taken off, so an empty table gives -1 and not a huge
    // unsigned number.
    return configs ? static_cast<int>(configs->upgrades.upgrades.size()) - 1 : -1;
}

bool DidMaxLevelled(const std::vector<RizidBuildingUpgrade>& upgrades, RizidBuildingUpgradeTypes type, int level) {
    // A missing or empty line has the maximum -1, so even level 0 counts as finished and nothing
    // is offered for it.
    return level >= MaxLevel(upgrades, type);
}

std::optional<double> GetValue(const std::vector<RizidBuildingUpgradeData>& upgrades, RizidBuildingUpgradeTypes type) {
    const auto found = std::ranges::find(upgrades, type, &RizidBuildingUpgradeData::type);
    if (found == upgrades.end()) return std::nullopt;
    return found->value;
}

}  // namespace RizidBuildingExtensions

void RizidBuildingLocalData::Describe(Fields& fields) {
    fields("configs", configs)("hud", hud)("graphic", graphic)("interaction", interaction)("dataHandler", dataHandler);
}

int RizidBuildingLocalData::GetUpgradeLevel(RizidBuildingUpgradeTypes type) const {
    if (!data || !data->upgrades) return 0;
    const auto found = std::ranges::find(*data->upgrades, type, &RizidBuildingUpgradeData::type);
    return found == data->upgrades->end() ? 0 : found->level;
}

bool RizidBuildingLocalData::HasPurchasable() const {
    const RizidBuildingCanvasSpace* space = hud && hud->space ? hud->space.Get() : nullptr;
    const RizidBuildingUIUpgradeLayout* layout = space ? space->UpgradeLayout() : nullptr;
    // The answer depends on the upgrade layout, so without a hud, a space or a layout nothing
    // counts as purchasable.
    if (!layout || !layout->IsPurchaseAvailable()) return false;
    // At least one configured line must still be below its maximum. An empty list of lines gives
    // false, since all_of holds for it.
    return !std::ranges::all_of(configs->upgrades, [this](const RizidBuildingUpgrade& upgrade) {
        return RizidBuildingExtensions::DidMaxLevelled(configs->upgrades, upgrade.type, GetUpgradeLevel(upgrade.type));
    });
}

void RizidBuildingDataHandler::Initialise(RizidBuildingLocalData& localData) {
    _localData = &localData;
    LoadData();
}

void RizidBuildingDataHandler::LoadData() {
    _localData->data = CompanionManager::GetBuildingData(Companions::Rizid);
    // A first run may have no record or no list; both are created here, because the steps below
    // dereference them.
    if (!_localData->data) _localData->data = std::make_shared<RizidBuildingData>();
    if (!_localData->data->upgrades) _localData->data->upgrades = NewList<RizidBuildingUpgradeData>();
    // Missing entries are added first, so the clamping covers them too. The clamp stands on the
    // left of the test below because a true value there would skip it.
    const bool added = CreateUpgradeDatasIfNeeded();
    if (ClampLevelsToTables() || added) SaveData();
}

/// A saved level beyond its line's table, from a damaged file or a shorter table than the save was made with, is
/// read as the table's last row, so that every row the building reads exists.
bool RizidBuildingDataHandler::ClampLevelsToTables() {
    bool clamped = false;
    for (RizidBuildingUpgradeData& saved : *_localData->data->upgrades) {
        const int maxLevel = RizidBuildingExtensions::MaxLevel(_localData->configs->upgrades, saved.type);
        // With a maximum of 3, a saved 7 becomes 3 and a saved -2 becomes 0. A missing table gives
        // -1, which is lifted to 0 because std::clamp needs its upper bound not to be below its
        // lower one.
        const int level = std::clamp(saved.level, 0, std::max(maxLevel, 0));
        if (level == saved.level) continue;
        saved.level = level;
        // The stored value has to follow the corrected level. Without a table there is no row to
        // take it from, so the old value stays.
        if (maxLevel >= 0) {
            const RizidBuildingUpgradeConfigs* config =
                RizidBuildingExtensions::GetUpgradeConfigByType(_localData->configs->upgrades, saved.type);
            saved.value = RizidBuildingExtensions::GetCurrentSettings(*config, level).value;
        }
        clamped = true;
    }
    return clamped;
}

/// A save that lacks a line, from before the line existed or from a damaged file, gets that line at level 0, so that
/// buying it raises a level.
bool RizidBuildingDataHandler::CreateUpgradeDatasIfNeeded() {
    std::vector<RizidBuildingUpgradeData>& saved = *_localData->data->upgrades;
    bool added = false;
    for (const RizidBuildingUpgrade& upgrade : _localData->configs->upgrades) {
        // The search also sees entries added in this loop, so a type configured twice still gets
        // one entry.
        if (std::ranges::count(saved, upgrade.type, &RizidBuildingUpgradeData::type) > 0) continue;
        const RizidBuildingUpgradeConfigs* config =
            RizidBuildingExtensions::GetUpgradeConfigByType(_localData->configs->upgrades, upgrade.type);
        const bool hasRows = config && !config->upgrades.upgrades.empty();
        // The starting value is that of row 0, or 0 when the line has no table or an empty one.
        saved.push_back({upgrade.type, 0, hasRows ? config->upgrades.upgrades.front().value : 0});
        added = true;
    }
    return added;
}

void RizidBuildingDataHandler::SaveData() {
    CompanionManager::SetBuildingData(Companions::Rizid, *_localData->data);
}

void RizidBuildingController::Construct(RDataMainQuest& mainQuestData) {
    _mainQuestData = &mainQuestData;
    if (localData.hud) localData.hud->Initialise(localData);
    // Loads the saved levels, which the upgrade rows need when they are drawn, so this goes before
    // Initialise.
    if (localData.dataHandler) localData.dataHandler->Initialise(localData);
    Initialise();
    // The purchase has already changed the shared record when this event arrives, so writing the
    // record is enough.
    localData.Events.OnUpgradePurchased.Add(this, [this] {
        if (localData.dataHandler) localData.dataHandler->SaveData();
    });
    // A change of the wallet can make an upgrade affordable or not, so the canvas is redrawn in
    // both directions.
    EventManager::Economy::OnCurrencyIncreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::Economy::OnCurrencyDecreased.Add(this, [this](CurrencyType) { UpdateCanvas(); });
    EventManager::Base::OnRizidCompleted.Add(this, &RizidBuildingController::OnRizidCompleted);
    // Closing comes last because Initialise has activated the interaction and set the mark, which
    // SetOpen then undoes.
    if (!_mainQuestData->GetQuestCompleted(std::string(kQuest))) SetOpen(false);
}

void RizidBuildingController::Initialise() {
    if (localData.interaction) localData.interaction->Activate();
    if (localData.hud) localData.hud->InitialiseCanvas();
    if (localData.graphic) localData.graphic->SetMark(MarkType::YellowExclamation);
}

/// A closed den shows nothing of itself: no building, no ring and no mark over the empty lot.
void RizidBuildingController::SetOpen(bool open) {
    isOpen = open;
    if (localData.graphic) {
        if (open) {
            localData.graphic->Enable();
        } else {
            localData.graphic->Disable();
        }
        localData.graphic->SetMark(open ? MarkType::YellowExclamation : MarkType::Null);
    }
    // The graphic and the interaction are each optional, so a building without an interaction
    // still shows or hides its graphic.
    if (!localData.interaction) return;
    if (open) {
        localData.interaction->Activate();
    } else {
        localData.interaction->Inactivate();
    }
    if (localData.interaction->detectorIndicator) localData.interaction->detectorIndicator->SetActive(open);
}

// The economy and base events are shared and hold handlers bound to this controller, so they must
// be dropped before it goes, or a later event would call into a destroyed object.
void RizidBuildingController::OnDestroy() {
    localData.Events.OnUpgradePurchased.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    EventManager::Base::OnRizidCompleted.RemoveAll(this);
    if (localData.hud) localData.hud->Dispose();
}

void RizidBuildingController::Show() {
    InteractableBase::Show();
    if (localData.hud && localData.hud->world) localData.hud->world->SetView(true, false);
    if (localData.graphic) localData.graphic->SetMark(MarkType::Null);
    // The amounts and levels are brought up to date on each approach.
    UpdateCanvas();
}

void RizidBuildingController::Hide() {
    InteractableBase::Hide();
    if (!localData.hud) return;
    if (localData.hud->world) localData.hud->world->SetView(false, false);
    // Show opens just the world canvas, but the space canvas may have been opened since, so
    // leaving shuts both.
    if (localData.hud->space) localData.hud->space->SetView(false, false);
}

void RizidBuildingController::UpdateCanvas() {
    if (localData.hud) localData.hud->UpdateCanvas();
}

}  // namespace zarv
