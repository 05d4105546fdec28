/*
 * Runs a converter as a state machine: locked until its pre-quest is done, then Idle while reagent
 * is loaded, Converting while the batch is timed, Collect until the product is taken, and Idle
 * again. `ConverterLocalData` is the one live state, shared by the controller, the data handler
 * and the panels. The handler copies it to and from the repository, adds the time away, and calls
 * back into the controller to restart the matching loop. Two cancellable loops tick once a second,
 * one for the batch and one for automatic income. Panel buttons arrive as events, and most
 * handlers change the state, save it, then refresh the canvas.
 */
#include "game/buildings/converter/converter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "game/app/bridges/feedback.h"
#include "game/app/events/base_events.h"
#include "game/app/events/economy_events.h"
#include "game/app/events/hud_events.h"
#include "game/app/events/quest_events.h"
#include "game/buildings/converter/converter_spawner.h"
#include "game/buildings/converter/panels/converter_hud.h"
#include "game/economy/wallet/economy_manager.h"

namespace zarv {

namespace {

/// What the creature can carry without end; the converter only ever takes up to its capacity.
constexpr double kEndlessNeed = 99'999'999'999;

// The state is copied from the save unchecked, so a value outside the enum is caught here before
// it is acted on.
void RequireState(ConverterState state) {
    if (!IsDeclared(state)) throw OutOfRangeError("state");
}

/// The site cannot be reached before the pre-quest is done.
bool IsLocked(ConverterState state) {
    return state == ConverterState::Inactivated || state == ConverterState::PreQuest;
}

}  // namespace

CurrencyType ConverterHelper::GetFakeDropType(ConverterType converterType) {
    if (!IsDeclared(converterType)) throw OutOfRangeError("converterType");
    // Relies on the order of `CurrencyType`: each converter owns a run of four entries, in the
    // order of `ConverterType`. A converter with value 2 lands 8 entries after the first one's.
    // Inserting or moving a currency within these runs shifts every later converter to a wrong
    // one.
    return static_cast<CurrencyType>(static_cast<int>(CurrencyType::q_gem_red_notDeposit) +
                                     4 * static_cast<int>(converterType));
}

CurrencyType ConverterHelper::GetTotalConvertedCurrencyType(ConverterType converterType) {
    if (!IsDeclared(converterType)) throw OutOfRangeError("converterType");
    // The same stride of four, counted from the first converter's total.
    return static_cast<CurrencyType>(static_cast<int>(CurrencyType::c_fusioncell_totalConverted) +
                                     4 * static_cast<int>(converterType));
}

void ConverterConfigs::Describe(Fields& fields) {
    fields("type", type)("currencyNeed", currencyNeed)("currencyConvert", currencyConvert);
    fields("skipDuration", skipDuration)("convertDuration", convertDuration)("skipAmount", skipAmount);
    fields("headerText", headerText)("loadedText", loadedText)("progressText", progressText);
    fields("convertTabText", convertTabText)("milestoneTabText", milestoneTabText);
    fields("hintImage", hintImage)("skipImage", skipImage);
    fields("headerInfoText", headerInfoText)("collectInfoText", collectInfoText)("warningText", warningText);
    fields("level1Icon", level1Icon)("level2Icon", level2Icon)("upgradeImage", upgradeImage);
    fields("levelInfoText", levelInfoText)("levelUpgradeInfo", levelUpgradeInfo);
    fields("levelUpAmount", levelUpAmount)("upgrades", upgrades);
}

const ConverterUpgradeConfigs* ConverterConfigs::GetUpgradeConfigsByType(ConverterUpgradeType upgradeType) const {
    const auto found = std::ranges::find(upgrades, upgradeType, &ConverterUpgrade::type);
    return found == upgrades.end() ? nullptr : found->configs.Get();
}

int ConverterLocalData::GetUpgradeLevel(ConverterUpgradeType upgradeType) const {
    // Searched from the back, so a later duplicate wins: with Capacity at level 1 and again at
    // level 3, the answer is 3.
    const auto found =
        std::ranges::find(upgradesData.rbegin(), upgradesData.rend(), upgradeType, &ConverterUpgradeData::type);
    return found == upgradesData.rend() ? 0 : found->level;
}

float ConverterLocalData::CurrentValue(ConverterUpgradeType upgradeType) const {
    const ConverterUpgradeConfigs* line = configs.GetUpgradeConfigsByType(upgradeType);
    // Each test guards the next one, since `front()` must not be called on an empty list. A line
    // without any rows counts as 0.
    if (!line || line->upgrades.empty() || line->upgrades.front().upgrades.empty()) return 0;
    return ConverterHelper::GetCurrentSettings(*line, GetUpgradeLevel(upgradeType)).value;
}

bool ConverterLocalData::HasConversionCompleted() const {
    // True only between the timer running out and `ConversionComplete` moving the state on to
    // Collect.
    return state == ConverterState::Converting && currentConvertTime / static_cast<float>(configs.convertDuration) <= 0;
}

double ConverterLocalData::SkipAmount() const {
    const auto full = static_cast<float>(configs.skipAmount.currencyValue);
    if (state != ConverterState::Converting) return full;
    const float left = std::clamp(currentConvertTime / static_cast<float>(configs.convertDuration), 0.0F, 1.0F);
    // With a full price of 100, a duration of 600 and 150 seconds left, the share is 0.25 and the
    // price 25. The clamp keeps the price between nothing and the full amount, even if the time
    // left exceeds the duration.
    return left * full;
}

void ConverterHandlerData::Initialise(ConverterLocalData& localData, RDataConverter* rDataConverter) {
    _localData = &localData;
    repository = rDataConverter;
}

void ConverterHandlerData::LoadData() {
    if (!_localData) return;
    // The result is ignored on purpose of flow: without a record the live state stays as it is,
    // and the time away is still applied to it.
    GetData();
    CalculateOffline();
}

// Returns false, with the live state untouched, when there is no repository or no record for this
// type.
bool ConverterHandlerData::GetData() {
    if (!repository) return false;
    const std::shared_ptr<ConverterData> saved = repository->GetData(_localData->configs.type);
    if (!saved) return false;
    ConverterLocalData& local = *_localData;
    local.state = saved->state;
    local.currentCollect = saved->currentCollect;
    local.didLevelUpBuilding = saved->didLevelUpBuilding;
    local.offlineTime = saved->offlineTime;
    // A batch never has more time left than a whole one takes: a damaged save's wild or unreadable time left
    // restarts the batch rather than stand for years on the gauge.
    const auto whole = static_cast<float>(local.configs.convertDuration);
    const float left = saved->lastConvertTime;
    // The finite test comes first because `clamp` lets a NaN through. With a duration of 600, a
    // saved 900 becomes 600 and a saved -5 becomes 0. Outside Converting the timer is set to a
    // whole batch, ready for the next start.
    local.currentConvertTime =
        local.state == ConverterState::Converting && std::isfinite(left) ? std::clamp(left, 0.0F, whole) : whole;
    GetUpgradesData(*saved);
    return true;
}

void ConverterHandlerData::GetUpgradesData(const ConverterData& saved) {
    std::vector<ConverterUpgradeData>& upgrades = _localData->upgradesData;
    upgrades.clear();
    // A saved list is taken whole. A configured line that it lacks is not added, and
    // `GetUpgradeLevel` then reads it as level 0.
    if (!saved.upgradesData.empty()) {
        upgrades = saved.upgradesData;
        return;
    }
    for (const ConverterUpgrade& upgrade : _localData->configs.upgrades) upgrades.push_back({upgrade.type, 0, 0});
}

void ConverterHandlerData::CalculateOffline() {
    RequireState(_localData->state);
    // Only these two states move with time; a batch waiting to be collected and a locked site stay
    // as saved.
    switch (_localData->state) {
        case ConverterState::Idle: CalculateOfflineForIdle(); break;
        case ConverterState::Converting: CalculateOfflineForConverting(); break;
        default: break;
    }
}

namespace {

/// Seconds from the saved time to now; none when there is no time or it does not read back.
std::optional<double> SecondsSince(const std::optional<std::string>& offlineTime) {
    if (!offlineTime) return std::nullopt;
    const std::optional<DateTime> left = DateTime::TryParse(*offlineTime);
    if (!left) return std::nullopt;
    // Negative when the saved time lies ahead of the clock.
    return (DateTime::Now() - *left).TotalSeconds();
}

}  // namespace

void ConverterHandlerData::CalculateOfflineForIdle() {
    ConverterLocalData& local = *_localData;
    const std::optional<double> seconds = SecondsSince(local.offlineTime);
    if (local.HasAutoIncomeActive() && seconds) {
        // A clock set back counts as time passed, as it always has for the income.
        const double gained = std::abs(*seconds) * (local.CurrentIncomeRate() / 60.0);
        local.currentCollect = static_cast<float>(
            std::min(static_cast<double>(local.currentCollect) + gained, static_cast<double>(local.CurrentCapacity())));
    }
    // Called even when nothing was gained, since `CheckForAutoIncome` decides for itself whether a
    // loop is due.
    if (checkForAutoIncome) checkForAutoIncome();
}

void ConverterHandlerData::CalculateOfflineForConverting() {
    ConverterLocalData& local = *_localData;
    if (const std::optional<double> seconds = SecondsSince(local.offlineTime)) {
        // With 200 seconds left and 300 away, the timer stops at 0.
        local.currentConvertTime =
            static_cast<float>(std::max(static_cast<double>(local.currentConvertTime) - *seconds, 0.0));
    }
    // Needed at 0 as well: the restarted loop then has nothing to wait for and goes straight on to
    // `ConversionComplete`. `CheckForConvert` also saves, so the record gets the shortened time
    // with a new time stamp and the same absence is not subtracted twice.
    if (checkForConvert) checkForConvert();
}

void ConverterHandlerData::SaveData() {
    if (!_localData) return;
    ConverterLocalData& local = *_localData;
    // Stamped together with the amounts below, because offline progress is counted from this pair.
    // It is set before the repository test, so that a pause can be made up for even without a
    // repository.
    local.offlineTime = DateTime::Now().ToString();
    if (!repository) return;
    // A new record for each save, so a record handed over earlier is not changed through this
    // pointer.
    auto saved = std::make_shared<ConverterData>();
    saved->state = local.state;
    saved->currentCollect = local.currentCollect;
    saved->didLevelUpBuilding = local.didLevelUpBuilding;
    saved->offlineTime = local.offlineTime;
    saved->lastConvertTime = local.currentConvertTime;
    saved->upgradesData = local.upgradesData;
    repository->SetData(local.configs.type, std::move(saved));
}

void ConverterController::Describe(Fields& fields) {
    fields("preQuest", preQuest)("configs", configs)("events", events)("hud", hud)("graphic", graphic);
    fields("interaction", interaction)("spawner", spawner)("seismographDrone", seismographDrone);
}

void ConverterController::Construct(RDataConverter& rDataConverter) {
    // Copied first, as the timer, the handler and the panels all work from `localData.configs`.
    if (configs) localData.configs = *configs;
    localData.currentConvertTime = static_cast<float>(localData.configs.convertDuration);
    dataHandler.Initialise(localData, &rDataConverter);
    // Both callbacks must be set before `LoadData`, which uses them to restart the loops; set
    // later, a saved batch would stand still until the next load.
    dataHandler.checkForConvert = [this] { CheckForConvert(); };
    dataHandler.checkForAutoIncome = [this] { CheckForAutoIncome(); };
    if (!events) events = GetObject().Find<ConverterEvents>();
    localData.events = events;
    localData.hud = hud;
    // The panels get the shared state before loading, because resuming a batch already refreshes
    // the canvas.
    if (hud) hud->Initialise(localData);
    dataHandler.LoadData();
    ForEachButton([this](Event<>& button, void (ConverterController::*handler)()) { button.Add(this, handler); });
    EventManager::Quest::OnQuestAdded.Add(this, &ConverterController::Quest_OnQuestAdded);
    EventManager::Quest::OnQuestRemoved.Add(this, &ConverterController::Quest_OnQuestRemoved);
    EventManager::Economy::OnCurrencyIncreased.Add(this, &ConverterController::Economy_OnCurrencyChanged);
    EventManager::Economy::OnCurrencyDecreased.Add(this, &ConverterController::Economy_OnCurrencyChanged);
    Run(Init());
}

Task<> ConverterController::Init() {
    co_await WaitForSystemUpAndRunning();
    // A save restored behind the scene's back reaches the record only now; loading again from the same record is
    // harmless, since the state is taken from it afresh and the loops are replaced.
    dataHandler.LoadData();
    // The interaction, spawner and panels get their first setting here, after the second load, so
    // they start from the final state.
    UpdateComponentsForState();
}

void ConverterController::UpdateCanvas() {
    if (hud) hud->UpdateCanvas();
}

void ConverterController::UpdateTimer() {
    if (hud) hud->UpdateTimer();
}

void ConverterController::OnDestroy() {
    // The loops would otherwise wake on a converter that is gone.
    if (_conversionCts) _conversionCts->Cancel();
    if (_autoIncomeCts) _autoIncomeCts->Cancel();
    // Goes through the same list as the subscription, so the two cannot drift apart. The handler
    // is not needed, since everything of this listener is removed.
    ForEachButton([this](Event<>& button, void (ConverterController::*)()) { button.RemoveAll(this); });
    EventManager::Quest::OnQuestAdded.RemoveAll(this);
    EventManager::Quest::OnQuestRemoved.RemoveAll(this);
    EventManager::Economy::OnCurrencyIncreased.RemoveAll(this);
    EventManager::Economy::OnCurrencyDecreased.RemoveAll(this);
    // The last stamp; the next start counts its offline time from here.
    dataHandler.SaveData();
}

template <class F>
void ConverterController::ForEachButton(F&& visit) {
    // Without an events component there are no buttons to serve, and the converter runs on without
    // them.
    if (!events) return;
    visit(events->OnForwardTimeClicked, &ConverterController::OnForwardTimeClicked);
    visit(events->OnConvertClicked, &ConverterController::OnConvertClicked);
    visit(events->OnSkipClicked, &ConverterController::OnSkipClicked);
    visit(events->OnCollectClicked, &ConverterController::OnCollectClicked);
    visit(events->OnWarningContinueClicked, &ConverterController::OnWarningContinueClicked);
    visit(events->OnWarningCancelClicked, &ConverterController::OnWarningCancelClicked);
    visit(events->OnLevelUpClicked, &ConverterController::OnLevelUpClicked);
    visit(events->OnUpgradeClicked, &ConverterController::OnUpgradeClicked);
}

void ConverterController::OnPause(bool paused) {
    if (paused) {
        dataHandler.SaveData();
    } else {
        // Replaces the live state with the record, adds the time away and restarts the loop that
        // fits. This works because the pause saved first; live changes made since the last save
        // would be lost.
        dataHandler.LoadData();
    }
}

void ConverterController::OnFocus(bool focused) {
    // Losing focus is handled as a pause. If both arrive for one absence, the second load starts
    // again from the record rather than adding to the first result.
    OnPause(!focused);
}

std::string ConverterController::GetQuestNameLibrary() const {
    // This name also labels the converter's wallet changes with their source.
    return std::string(EnumName(localData.configs.type));
}

// Runs at the start, after a pre-quest change and on every wallet change, so whatever is added
// here must bear being repeated.
void ConverterController::UpdateComponentsForState() {
    RequireState(localData.state);
    if (IsLocked(localData.state)) {
        if (interaction) interaction->Inactivate();
    } else {
        if (spawner) spawner->Activate();
        if (interaction) interaction->Activate();
    }
    if (graphic) graphic->SetMark(MarkType::Null);
    if (hud) {
        hud->InitialiseCanvas();
    } else {
        // With no panels of its own, the converter announces its state by event instead.
        EventManager::Base::OnConverterStateChanged.Invoke(localData.configs.type, localData.state);
    }
    CheckForSpawners();
}

void ConverterController::CheckForSpawners() {
    RequireState(localData.state);
    if (IsLocked(localData.state)) return;
    // Drops fall only while Idle, matching `Deposit`, which takes nothing in the other states.
    if (spawner) localData.state == ConverterState::Idle ? spawner->EnableDrops() : spawner->DisableDrops();
    // Rebuilt each time because it carries the current reagent drop, which an upgrade can change.
    CreateFakeQuestForSpawner();
}

// Presents the converter as a quest, so that the creature can carry reagent to it through the
// `IQuestMan` interface. `Need` hands out this quest's need.
void ConverterController::CreateFakeQuestForSpawner() {
    _fakeQuest = QuestDetails();
    _fakeQuest.name = QuestNameLibrary::FakeForConverter;
    _fakeQuest.conditionQuestName = QuestNameLibrary::Null;
    _fakeQuest.need->type = ConverterHelper::GetFakeDropType(localData.configs.type);
    _fakeQuest.need->amount = kEndlessNeed;
    // Not a payment: the reward slot carries the size of the reagent drop, hence `nocurrency`.
    _fakeQuest.reward = {CurrencyType::nocurrency, localData.CurrentReagentDrop()};
    if (spawner) spawner->SetQuests(_fakeQuest);
}

void ConverterController::Show() {
    InteractableBase::Show();
    if (hud) hud->world->SetView(true, /*isSave=*/false);
    UpdateCanvas();
    dataHandler.SaveData();
}

void ConverterController::Hide() {
    InteractableBase::Hide();
    if (hud) {
        hud->world->SetView(false, /*isSave=*/false);
        hud->space->SetView(false, /*isSave=*/false);
    }
    dataHandler.SaveData();
}

void ConverterController::Deposit(double amount) {
    // Reagent brought while a batch runs or waits is lost, as it always has been.
    if (localData.state != ConverterState::Idle) return;
    // With a capacity of 100 and 95 loaded, a delivery of 10 leaves the load at 100.
    localData.currentCollect =
        std::clamp(localData.currentCollect + static_cast<float>(amount), 0.0F, localData.CurrentCapacity());
    EconomyManager::IncreaseCurrency(localData.configs.currencyNeed, amount, GetQuestNameLibrary());
    if (amount > 0) Feedback::PlaySFX(SFXType::quest_give);
    dataHandler.SaveData();
    UpdateCanvas();
}

void ConverterController::OnConvertClicked() {
    // Stopped before the load is judged, so that income does not go on adding to it behind the
    // warning or during the batch.
    if (_autoIncomeCts) _autoIncomeCts->Cancel();
    // Half a load starts at once; less asks first. With a capacity of 200, 100 starts the batch
    // and 99 opens the warning. The state stays Idle while the warning is open.
    if (localData.CurrentCollectedPercentage() >= 0.5F) {
        CheckForConvert();
    } else if (hud) {
        hud->spaceWarning->SetView(true, /*isSave=*/true);
    }
    CheckForSpawners();
}

void ConverterController::OnWarningContinueClicked() {
    // Starts with whatever is loaded, without testing for half again.
    CheckForConvert();
    CheckForSpawners();
}

void ConverterController::OnWarningCancelClicked() {
    // Resumes the income that `OnConvertClicked` stopped; the state is still Idle, as the loop
    // requires.
    CheckForAutoIncome();
    CheckForSpawners();
    // The Convert button made itself unusable when it was pressed.
    UpdateCanvas();
}

// Starts a new batch and also resumes a saved one. It does not set the timer, so callers must have
// it ready: loading restores it, and collecting refills it.
void ConverterController::CheckForConvert() {
    localData.state = ConverterState::Converting;
    dataHandler.SaveData();
    UpdateCanvas();
    // Two loops on one timer would each take off a second, and the batch would run at double
    // speed.
    if (_conversionCts) _conversionCts->Cancel();
    // A cancelled source stays cancelled, so the new loop needs a new one.
    _conversionCts.emplace();
    Run(StartConversionAsync(_conversionCts->Token()));
}

Task<> ConverterController::StartConversionAsync(CancellationToken token) {
    while (localData.currentConvertTime > 0) {
        co_await Delay(1.0, Clock::Scaled, token);
        // Checked right after the wait and before any member is touched, as the batch may have
        // been replaced or the converter destroyed meanwhile.
        if (token.IsCancelled()) co_return;
        // From 2.5 the timer goes to 1.5, 0.5 and 0, so a part of a second costs a whole tick.
        // Ticks are not saved; the last saved time left and its stamp are enough to work out the
        // rest.
        localData.currentConvertTime = std::max(localData.currentConvertTime - 1, 0.0F);
        UpdateTimer();
    }
    ConversionComplete();
}

void ConverterController::ConversionComplete() {
    // Only the state changes. The reagent stays in `currentCollect`, and the product is worked out
    // when it is collected.
    localData.state = ConverterState::Collect;
    dataHandler.SaveData();
    UpdateCanvas();
}

void ConverterController::OnForwardTimeClicked() {
    // With a skip of 300 seconds and 200 left, the timer becomes 0 and the restarted loop
    // completes the batch without waiting.
    localData.currentConvertTime =
        std::max(localData.currentConvertTime - static_cast<float>(localData.configs.skipDuration), 0.0F);
    // Replaces the loop that is in the middle of its wait. A batch must be running when this is
    // called, since the new loop ends in Collect.
    if (_conversionCts) _conversionCts->Cancel();
    _conversionCts.emplace();
    dataHandler.SaveData();
    UpdateCanvas();
    Run(StartConversionAsync(_conversionCts->Token()));
}

void ConverterController::OnSkipClicked() {
    // Priced before the state changes: outside Converting, `SkipAmount` gives the full price
    // instead of the share for the time left.
    EconomyManager::DecreaseCurrency(localData.configs.skipAmount.currencyType, localData.SkipAmount(),
                                     GetQuestNameLibrary());
    // Otherwise the old loop would go on counting and complete the batch a second time, perhaps
    // after it was collected.
    if (_conversionCts) _conversionCts->Cancel();
    localData.state = ConverterState::Collect;
    dataHandler.SaveData();
    UpdateCanvas();
}

void ConverterController::OnCollectClicked() {
    // Worked out before the load is cleared below: 80 loaded at an efficiency of 0.5 pays 40. The
    // efficiency is read now, so an upgrade bought during the batch already counts.
    const auto product = static_cast<double>(localData.currentCollect * localData.CurrentEfficiencyRate());
    const std::string source = GetQuestNameLibrary();
    EconomyManager::IncreaseCurrency(localData.configs.currencyConvert, product, source);
    // The running total gets the same amount as the payment.
    EconomyManager::IncreaseCurrency(ConverterHelper::GetTotalConvertedCurrencyType(localData.configs.type), product,
                                     source);
    EventManager::HUD::OnCurrencyGlobalInfo.Invoke({{localData.configs.currencyConvert, product}}, nullptr,
                                                   RewardCollectedType::None, std::string());
    localData.currentCollect = 0;
    localData.state = ConverterState::Idle;
    localData.currentConvertTime = static_cast<float>(localData.configs.convertDuration);
    // Saved with the payment, so that a crash can never pay the same batch twice.
    dataHandler.SaveData();
    UpdateCanvas();
    // Has to follow the change to Idle, since in any other state no income loop is started.
    CheckForAutoIncome();
    CheckForSpawners();
}

void ConverterController::CheckForAutoIncome() {
    // Income also needs at least level 1 of its line.
    if (localData.state != ConverterState::Idle || !localData.HasAutoIncomeActive()) return;
    if (_autoIncomeCts) _autoIncomeCts->Cancel();
    _autoIncomeCts.emplace();
    Run(StartAutoIncomeAsync(_autoIncomeCts->Token()));
}

Task<> ConverterController::StartAutoIncomeAsync(CancellationToken token) {
    // Read once, so a new rate takes effect only when the loop is restarted, as `OnUpgradeClicked`
    // does. A rate of 30 a minute adds 0.5 each second.
    const float perSecond = localData.CurrentIncomeRate() / 60.0F;
    // The loop ends for good at a full load; a collect, an upgrade or a load from the record
    // starts it again. The capacity is read anew on each pass.
    while (localData.currentCollect < localData.CurrentCapacity()) {
        co_await Delay(1.0, Clock::Scaled, token);
        if (token.IsCancelled()) co_return;
        localData.currentCollect = std::min(localData.currentCollect + perSecond, localData.CurrentCapacity());
        UpdateCanvas();
    }
}

void ConverterController::OnLevelUpClicked() {
    localData.didLevelUpBuilding = true;
    EconomyManager::DecreaseCurrency(localData.configs.levelUpAmount.currencyType,
                                     localData.configs.levelUpAmount.currencyValue, GetQuestNameLibrary());
    // One save after both the flag and the payment.
    dataHandler.SaveData();
    UpdateCanvas();
}

void ConverterController::OnUpgradeClicked() {
    // Restarts the loop at the new rate, or starts the first one when this was the first income
    // level. Should the loop have ended at a full load, a raised capacity sets it going again.
    CheckForAutoIncome();
    dataHandler.SaveData();
    UpdateCanvas();
    // Gives the spawner a quest with the new drop size.
    CheckForSpawners();
}

void ConverterController::Quest_OnQuestAdded(std::shared_ptr<QuestDetails> quest) {
    if (!quest || quest->name != preQuest) return;
    // Still a locked state, so the site stays shut while the quest is open.
    localData.state = ConverterState::PreQuest;
    dataHandler.SaveData();
    UpdateComponentsForState();
}

// The removal of the pre-quest is taken as its completion and opens the converter.
void ConverterController::Quest_OnQuestRemoved(std::shared_ptr<QuestDetails> quest) {
    if (!quest || quest->name != preQuest) return;
    localData.state = ConverterState::Idle;
    dataHandler.SaveData();
    UpdateComponentsForState();
    // Sent only from here and not on loading, so the drone does not fly again at later starts.
    SpawnDrone();
}

void ConverterController::SpawnDrone() {
    constexpr QuestNameLibrary kSendingDrones[] = {QuestNameLibrary::MeltingField, QuestNameLibrary::MoldField,
                                                   QuestNameLibrary::ResearchFacility};
    // Pre-quests outside the list, and converters without a template, send no drone.
    if (std::ranges::count(kSendingDrones, preQuest) == 0 || !seismographDrone) return;
    const Vec3 position = GetTransform().Position();
    Object& copy = Instantiate(seismographDrone, position, kNoRotation);
    ISeismographDrone* drone = copy.Find<ISeismographDrone>();
    // A template without the interface is a setup mistake and is reported loudly, unlike a missing
    // template.
    if (!drone) throw InvalidOperationError("the seismograph drone has no ISeismographDrone");
    // The callback runs later, when the drone's news has been read, and the converter may be gone
    // by then; hence the `WhileAlive` wrapper.
    drone->Spawn(position, WhileAlive(this, [this] {
                     if (spawner) spawner->HintTarget();
                 }));
}

void ConverterController::Economy_OnCurrencyChanged(CurrencyType /*type*/) {
    // The currency is not looked at: any change can decide what the panels offer, so everything is
    // refreshed.
    UpdateComponentsForState();
}

}  // namespace zarv
