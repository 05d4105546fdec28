#pragma once

#include <memory>
#include <optional>

#include "engine/render/sprite.h"
#include "game/app/services/r_converter_asset.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/companions/building/rizid_building_events.h"
#include "game/persistence/repositories/r_data_main_quest.h"
#include "game/vocabulary/companion.h"

namespace zarv {

class RizidBuildingHUD;
class RizidBuildingGraphic;
class RizidBuildingInteraction;
class RizidBuildingDataHandler;

/// An upgrade line's table, converted from its CSV file: a value and the prices in each row.
using RizidBuildingUpgradeCSV = RConverterAsset;

/// One upgrade line of the building. Row L of its table holds the value at level L and the price of going on to
/// level L + 1; the last row is the line's maximum.
struct RizidBuildingUpgradeConfigs {
    Sprite icon;
    std::string title;
    /// Placed before the change of value.
    std::string description;
    RizidBuildingUpgradeCSV upgrades;

    void Describe(Fields& fields) {
        fields("icon", icon)("title", title)("description", description)("upgrades", upgrades);
    }
};

struct RizidBuildingUpgrade {
    RizidBuildingUpgradeTypes type{};
    Asset<RizidBuildingUpgradeConfigs> config;

    void Describe(Fields& fields) { fields("type", type)("config", config); }
};

struct RizidBuildingConfigs {
    Sprite icon;
    std::string title;
    std::vector<RizidBuildingUpgrade> upgrades;

    void Describe(Fields& fields) { fields("icon", icon)("title", title)("upgrades", upgrades); }
};

namespace RizidBuildingExtensions {

/// Null when no line of that type is configured.
const RizidBuildingUpgradeConfigs* GetUpgradeConfigByType(const std::vector<RizidBuildingUpgrade>& upgrades,
                                                          RizidBuildingUpgradeTypes type);
const UpdateSettings& GetCurrentSettings(const RizidBuildingUpgradeConfigs& configs, int level);
const UpdateSettings& GetNextSettings(const RizidBuildingUpgradeConfigs& configs, int level);
/// The last level, counted from 0; -1 when the line is missing or its table empty.
int MaxLevel(const std::vector<RizidBuildingUpgrade>& upgrades, RizidBuildingUpgradeTypes type);
bool DidMaxLevelled(const std::vector<RizidBuildingUpgrade>& upgrades, RizidBuildingUpgradeTypes type, int level);
std::optional<double> GetValue(const std::vector<RizidBuildingUpgradeData>& upgrades, RizidBuildingUpgradeTypes type);

}  // namespace RizidBuildingExtensions

/// What every part of the building shares.
struct RizidBuildingLocalData {
    Asset<RizidBuildingConfigs> configs;
    RizidBuildingEvents Events;
    /// The saved record itself.
    std::shared_ptr<RizidBuildingData> data;
    Ref<RizidBuildingHUD> hud;
    Ref<RizidBuildingGraphic> graphic;
    Ref<RizidBuildingInteraction> interaction;
    Ref<RizidBuildingDataHandler> dataHandler;

    void Describe(Fields& fields);

    /// 0 when the line has no saved entry.
    int GetUpgradeLevel(RizidBuildingUpgradeTypes type) const;
    /// Something can be bought now.
    bool HasPurchasable() const;
};

/// Loads the building's saved levels, and makes an entry at level 0 for each configured line that has none.
class RizidBuildingDataHandler : public RBehaviour {
public:
    void Initialise(RizidBuildingLocalData& localData);
    void LoadData();
    void SaveData();

private:
    /// True when an entry was added.
    bool CreateUpgradeDatasIfNeeded();
    /// True when a level was brought back into its table.
    bool ClampLevelsToTables();

    RizidBuildingLocalData* _localData = nullptr;
};

class RizidBuildingGraphic : public BaseGraphic {
public:
    void Describe(Fields& fields) override {
        BaseGraphic::Describe(fields);
        fields("graphic", graphic);
    }
    void Enable() { graphic->SetActive(true); }
    void Disable() { graphic->SetActive(false); }

    Ref<Object> graphic;
};

class RizidBuildingInteraction : public BaseInteraction {};

/// Rizid's den: it sells the upgrades of the companion's damage, action time and cooldown. It opens once Rizid is
/// freed.
class RizidBuildingController : public InteractableBase {
public:
    static constexpr std::string_view kQuest = "MainQuest_Rizid";

    void Describe(Fields& fields) override { fields("localData", localData); }
    void Construct(RDataMainQuest& mainQuestData);
    void OnDestroy() override;

    void Show() override;
    void Hide() override;

    RizidBuildingLocalData& LocalData() { return localData; }
    /// Shut, with nothing of it to be seen, until Rizid is freed.
    bool IsOpen() const { return isOpen; }

private:
    void Initialise();
    void OnRizidCompleted() { SetOpen(true); }
    void SetOpen(bool open);
    void UpdateCanvas();

    RizidBuildingLocalData localData;
    Ref<RDataMainQuest> _mainQuestData;
    bool isOpen = true;
};

}  // namespace zarv
