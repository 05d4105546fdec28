#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/render/sprite.h"
#include "game/app/services/r_converter_asset.h"
#include "game/buildings/frame/base_graphic.h"
#include "game/buildings/frame/base_interaction.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/persistence/repositories/r_data_converter.h"
#include "game/player/interaction/quest_man.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

class ConverterHUD;
class ConverterEvents;
class ConverterSpawner;

/// One upgrade line of a converter: how it is shown, and its table of levels. Only the first table is read.
struct ConverterUpgradeConfigs {
    Sprite icon;
    std::string title;
    std::string description;
    std::vector<RConverterAsset> upgrades{};

    void Describe(Fields& fields) {
        fields("icon", icon)("title", title)("description", description)("upgrades", upgrades);
    }
};

struct ConverterUpgrade {
    ConverterUpgradeType type{};
    Asset<ConverterUpgradeConfigs> configs;

    void Describe(Fields& fields) { fields("type", type)("configs", configs); }
};

/// A level's value and what the next level costs.
struct ConverterUpgradeSettings {
    float value = 0;
    std::vector<CurrencyAmount> costs{};
};

/// The currencies that belong to one converter alone, and the rules of its upgrade lines.
class ConverterHelper {
public:
    /// What the creature carries from the converter's hunting grounds. Throws `ArgumentOutOfRangeError` for a type
    /// that is not a converter's.
    static CurrencyType GetFakeDropType(ConverterType converterType);
    /// Everything the converter has ever made.
    static CurrencyType GetTotalConvertedCurrencyType(ConverterType converterType);

    /// Capacity and efficiency are named after the converter ("Melting Field Capacity"); the other lines are not.
    static std::string UpdateUpgradeTitle(const std::string& headerText, const std::string& configTitle,
                                          ConverterUpgradeType type);
    /// The lines that deal in the reagent show its icon beside their title.
    static bool HasIconInUpgradeTitle(ConverterUpgradeType type);
    /// Before the building's level-up the list sells the lines that lead to it; after it, the stat lines.
    static bool HasUpgradeShowable(ConverterUpgradeType type, bool didLevelUpBuilding);
    /// The row of that level, held to the table.
    static ConverterUpgradeSettings GetCurrentSettings(const ConverterUpgradeConfigs& configs, int level);
    /// The row after that level; ask only below the top level.
    static ConverterUpgradeSettings GetNextSettings(const ConverterUpgradeConfigs& configs, int level);
};

/// How a converter is tuned, with the texts and pictures of its panels.
struct ConverterConfigs {
    ConverterType type{};
    CurrencyType currencyNeed{};     ///< The reagent as it is loaded.
    CurrencyType currencyConvert{};  ///< The product.
    int skipDuration = 0;            ///< Seconds that one ad takes off a conversion.
    int convertDuration = 0;         ///< Seconds of one conversion.
    CurrencyAmount skipAmount{};     ///< The full price of finishing a conversion at once.
    std::string headerText;
    std::string loadedText;
    std::string progressText;
    std::string convertTabText;
    std::string milestoneTabText;
    Sprite hintImage;
    Sprite skipImage;
    std::string headerInfoText;
    std::string collectInfoText;
    std::string warningText;
    Sprite level1Icon;
    Sprite level2Icon;
    Sprite upgradeImage;
    std::string levelInfoText;
    std::string levelUpgradeInfo;
    CurrencyAmount levelUpAmount{};  ///< The one level-up of the building.
    std::vector<ConverterUpgrade> upgrades{};

    /// The line of the first entry of that type, or null.
    const ConverterUpgradeConfigs* GetUpgradeConfigsByType(ConverterUpgradeType upgradeType) const;

    void Describe(Fields& fields);
};

/// The converter's live state and what is derived from it.
struct ConverterLocalData {
    ConverterConfigs configs{};
    float currentConvertTime = 0;  ///< Seconds left of the conversion.
    ConverterState state = ConverterState::Inactivated;
    float currentCollect = 0;  ///< Reagent loaded, up to the capacity.
    bool didLevelUpBuilding = false;
    std::optional<std::string> offlineTime{};
    std::vector<ConverterUpgradeData> upgradesData{};
    /// The panels; may be null, as in a converter without any.
    Ref<ConverterHUD> hud;
    Ref<ConverterEvents> events;

    /// The level of the last entry of that type, 0 when there is none.
    int GetUpgradeLevel(ConverterUpgradeType upgradeType) const;
    /// The value of the current row of that type's first table; 0 without a table.
    float CurrentValue(ConverterUpgradeType upgradeType) const;

    float CurrentCapacity() const { return CurrentValue(ConverterUpgradeType::Capacity); }
    float CurrentEfficiencyRate() const { return CurrentValue(ConverterUpgradeType::Efficiency); }
    /// Reagent per minute.
    float CurrentIncomeRate() const { return CurrentValue(ConverterUpgradeType::ReagentIncome); }
    float CurrentReagentDrop() const { return CurrentValue(ConverterUpgradeType::ReagentDrop); }
    bool HasAutoIncomeActive() const { return GetUpgradeLevel(ConverterUpgradeType::ReagentIncome) > 0; }
    float CurrentCollectedPercentage() const { return currentCollect / CurrentCapacity(); }
    bool HasFullLoaded() const { return currentCollect >= CurrentCapacity(); }
    float ConvertableEfficiency() const { return currentCollect * CurrentEfficiencyRate(); }
    bool HasConversionCompleted() const;
    /// The price of finishing now, shrinking with the time left.
    double SkipAmount() const;

    /// Levels bought of the three lines that lead to the building's level-up.
    float CurrentUpgradeCount() const;
    /// Their top levels, over the lines that the upgrade list sells.
    float TotalUpgradeCount() const;
    bool HasUpgradesFulled() const { return CurrentUpgradeCount() >= TotalUpgradeCount(); }
    /// Whether the wallet pays a step of those three lines; false until the wallet is there.
    bool HasAnyUpgradePurchasable() const;
};

/// What the converter's panels ask of it. The controller is the only listener.
class ConverterEvents : public RBehaviour {
public:
    Event<> OnForwardTimeClicked;
    Event<> OnConvertClicked;
    Event<> OnSkipClicked;
    Event<> OnCollectClicked;
    Event<> OnWarningContinueClicked;
    Event<> OnWarningCancelClicked;
    Event<> OnLevelUpClicked;
    Event<> OnUpgradeClicked;
};

/// The converter's look: it never shows a mark.
class ConverterGraphic : public BaseGraphic {};

/// The converter's reach, shut while the converter is locked.
class ConverterInteraction : public BaseInteraction {};

/// What flies from a converter to the seismograph once the converter's pre-quest is done. The seismograph's quest
/// line gives the drone; once the player has read the news that it brings, it runs the callback that it was given.
class ISeismographDrone {
public:
    /// `onComplete` may be empty.
    virtual void Spawn(Vec3 position, Action onComplete) = 0;

protected:
    virtual ~ISeismographDrone() = default;
};

/// Loading, offline progress and saving of a converter.
class ConverterHandlerData {
public:
    void Initialise(ConverterLocalData& localData, RDataConverter* repository);
    void LoadData();
    void SaveData();
    /// Applies the time the game was closed.
    void CalculateOffline();

    std::function<void()> checkForConvert;
    std::function<void()> checkForAutoIncome;

private:
    bool GetData();
    void GetUpgradesData(const ConverterData& saved);
    void CalculateOfflineForIdle();
    void CalculateOfflineForConverting();

    ConverterLocalData* _localData = nullptr;
    Ref<RDataConverter> repository;
};

/// A production building of the Deep Sea: it takes reagent that the creature brings from its hunting grounds, turns
/// it into its product in a timed batch, also while the game is closed, and pays it on collect. It sits on the
/// object of the site's trigger.
class ConverterController : public InteractableBase, public IQuestMan {
public:
    void Describe(Fields& fields) override;
    void Construct(RDataConverter& rDataConverter);
    void OnDestroy() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { dataHandler.SaveData(); }

    void Show() override;
    void Hide() override;

    std::shared_ptr<QuestNeed> Need() const override { return _fakeQuest.need; }
    void Deposit(double amount) override;
    void SetDepositDirectly(double) override {}
    std::string GetQuestNameLibrary() const override;

    const ConverterLocalData& LocalData() const { return localData; }
    ConverterSpawner* Spawner() const { return spawner.Get(); }

    /// The panel's buttons.
    void OnConvertClicked();
    void OnWarningContinueClicked();
    void OnWarningCancelClicked();
    /// After a rewarded ad has been watched to its end.
    void OnForwardTimeClicked();
    void OnSkipClicked();
    void OnCollectClicked();
    void OnLevelUpClicked();
    /// After an upgrade has been paid and its level raised.
    void OnUpgradeClicked();

private:
    Task<> Init();
    void UpdateComponentsForState();
    void CheckForSpawners();
    void CreateFakeQuestForSpawner();
    void CheckForConvert();
    void CheckForAutoIncome();
    Task<> StartConversionAsync(CancellationToken token);
    Task<> StartAutoIncomeAsync(CancellationToken token);
    void ConversionComplete();
    void SpawnDrone();
    void UpdateCanvas();
    void UpdateTimer();

    void Quest_OnQuestAdded(std::shared_ptr<QuestDetails> quest);
    void Quest_OnQuestRemoved(std::shared_ptr<QuestDetails> quest);
    void Economy_OnCurrencyChanged(CurrencyType type);
    /// Each of the panels' events with its handler.
    template <class F>
    void ForEachButton(F&& visit);

    /// The quest giver's quest that opens the converter.
    QuestNameLibrary preQuest{};
    Asset<ConverterConfigs> configs;
    Ref<ConverterEvents> events;
    Ref<ConverterHUD> hud;
    Ref<ConverterGraphic> graphic;
    Ref<ConverterInteraction> interaction;
    Ref<ConverterSpawner> spawner;
    /// Has an `ISeismographDrone`; none leaves the pre-quest's end without a drone.
    Template seismographDrone;
    ConverterLocalData localData;
    ConverterHandlerData dataHandler;
    std::optional<CancellationSource> _conversionCts;
    std::optional<CancellationSource> _autoIncomeCts;
    QuestDetails _fakeQuest;
};

}  // namespace zarv
