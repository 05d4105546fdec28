#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/cancellation.h"
#include "engine/scene/template.h"
#include "game/app/services/r_converter_asset.h"
#include "game/buildings/frame/interactable_base.h"
#include "game/persistence/repositories/r_data_converter.h"
#include "game/player/interaction/quest_man.h"
#include "game/vocabulary/converter.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// The currencies that belong to one converter alone.
class ConverterHelper {
public:
    /// What the creature carries from the converter's hunting grounds. Throws `ArgumentOutOfRangeError` for a type
    /// that is not a converter's.
    static CurrencyType GetFakeDropType(ConverterType converterType);
    /// Everything the converter has ever made.
    static CurrencyType GetTotalConvertedCurrencyType(ConverterType converterType);
};

/// What a converter sends off to the seismograph when its giver's quest opens it.
class IConverterDrone {
public:
    /// `onComplete` runs when the player has read the seismograph's news; it may be empty.
    virtual void Spawn(Vec3 spawnPosition, Action onComplete) = 0;

protected:
    ~IConverterDrone() = default;
};

/// The tables of one upgrade type.
struct ConverterUpgrade {
    ConverterUpgradeType type{};
    std::vector<RConverterAsset> configs{};

    void Describe(Fields& fields) { fields("type", type)("configs", configs); }
};

/// How a converter is tuned. The panels' texts and images live with the panels.
struct ConverterConfigs {
    ConverterType type{};
    CurrencyType currencyNeed{};     ///< The reagent as it is loaded.
    CurrencyType currencyConvert{};  ///< The product.
    int skipDuration = 0;            ///< Seconds that one ad takes off a conversion.
    int convertDuration = 0;         ///< Seconds of one conversion.
    CurrencyAmount skipAmount{};     ///< The full price of finishing a conversion at once.
    CurrencyAmount levelUpAmount{};
    std::vector<ConverterUpgrade> upgrades{};

    /// The tables of the first entry of that type, or null.
    const std::vector<RConverterAsset>* GetUpgradeConfigsByType(ConverterUpgradeType upgradeType) const;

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
    RDataConverter* repository = nullptr;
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

    /// Raised when the panels should show the converter afresh; true while the warning of a half-empty load shows.
    Event<bool> OnChanged;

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
    /// Only the three converters of the seismograph's story send one.
    void SpawnDrone();
    void Refresh(bool warning = false) { OnChanged.Invoke(warning); }

    void Quest_OnQuestAdded(std::shared_ptr<QuestDetails> quest);
    void Quest_OnQuestRemoved(std::shared_ptr<QuestDetails> quest);
    void Economy_OnCurrencyChanged(CurrencyType type);
    /// Each of the panels' events with its handler.
    template <class F>
    void ForEachButton(F&& visit);

    /// The quest giver's quest that opens the converter.
    QuestNameLibrary preQuest{};
    Asset<ConverterConfigs> configs;
    /// Its root implements `IConverterDrone`; unset, no drone flies.
    Template seismographDrone;
    Ref<ConverterEvents> events;
    ConverterLocalData localData;
    ConverterHandlerData dataHandler;
    std::optional<CancellationSource> _conversionCts;
    std::optional<CancellationSource> _autoIncomeCts;
    QuestDetails _fakeQuest;
};

}  // namespace zarv
