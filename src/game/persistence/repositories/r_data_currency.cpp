/*
 * Keeps the player's amounts in one storage model: a main currency in its own field, any other in
 * a list keyed by type. CurrencyMapping decides which place a type uses, for reading, writing and
 * migration alike. The collected record and the carriage list are handed out as shared pointers,
 * so edits through them reach the model directly.
 */
#include "game/persistence/repositories/r_data_currency.h"

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/persistence/prefs/local_prefs.h"
#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"
#include "game/persistence/storage/storage_repair.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* KEY_SUFFIX = "_AMOUNT";
constexpr const char* Collected_Prefix = "Last_Collected_";
constexpr const char* kCarriageKey = "Last_Collected_Carriage";

/// How older versions kept an amount.
struct Amount {
    double value = 0;

    void Describe(Fields& fields) { fields("value", value); }
};

CurrencyDataModel& Model() {
    return *RStorage::Instance().CurrencyDataModel;
}

}  // namespace

// Touches the storage's model at once, so the model must exist before this object is made.
RDataCurrency::RDataCurrency(IRepository& repository) : MigratingRData(repository) {
    CheckIfCurrenciesNull();
}

bool RDataCurrency::IsMainCurrency(CurrencyType type) {
    // The mapping gives a pointer to a member of the main record, or null for a type without a
    // field there.
    return CurrencyMapping(type) != nullptr;
}

double RDataCurrency::GetCurrencyValue(CurrencyType type) {
    const auto field = CurrencyMapping(type);
    return field ? Ensure(Model().Main).*field : 0;
}

double RDataCurrency::GetCurrencyAmount(CurrencyType type) {
    if (IsMainCurrency(type)) {
        return GetCurrencyValue(type);
    }
    return ValueOf(Model().Quest, &CurrencyAmount::currencyType, type).currencyValue;
}

void RDataCurrency::SetCurrencyAmount(CurrencyType type, double wanted) {
    // Not-a-number is handled apart because clamping would let it through: it fails every
    // comparison. So -5 becomes 0, while not-a-number keeps the present amount.
    const double amount = std::isnan(wanted) ? GetCurrencyAmount(type) : std::clamp(wanted, 0.0, kLargestSavedAmount);
    // Not-a-number differs from any value, so this test reports it too.
    if (amount != wanted) Log::Warning("The wallet cannot hold {} of {}", wanted, type);
    if (const auto field = CurrencyMapping(type)) {
        Ensure(Model().Main).*field = amount;
    }
    // A main currency gets a list entry too. Nothing reads it, but saves have always carried it.
    Store(Model().Quest, &CurrencyAmount::currencyType, {type, amount});
}

std::shared_ptr<CollectedCurrency> RDataCurrency::GetCollectedCurrency() {
    return Ensured(Model().Collected);
}

SharedList<Carriage> RDataCurrency::GetCarriage() {
    return Ensured(Model().Carriage);
}

void RDataCurrency::SetCollectedCurrency(std::shared_ptr<CollectedCurrency> collected) {
    // A null given here is replaced by an empty record at the next read.
    Model().Collected = std::move(collected);
}

void RDataCurrency::SetCarriage(SharedList<Carriage> carriage) {
    Model().Carriage = std::move(carriage);
}

void RDataCurrency::SaveData() {
    // Called as the player collects, where a refusal of the device is no fault of theirs: it is told once, as a full
    // disk goes on refusing, and the wallet is in the next save.
    try {
        repository.Save();
        files::ReportSave(LocalPrefs::kWriter);
    } catch (const FileError& error) {
        // Only a file error ends here; any other exception goes on to the caller.
        files::ReportFailedSave(error, LocalPrefs::kWriter);
    }
}

// Fills the null parts of a loaded model and leaves existing ones alone, so it can be called
// repeatedly.
void RDataCurrency::CheckIfCurrenciesNull() {
    Ensure(Model().Carriage);
    Ensure(Model().Collected);
    Ensure(Model().Quest);
    Ensure(Model().Main);
}

void RDataCurrency::CopyDataToStorage() {
    for (const auto& [type, key] : LegacyKeys<CurrencyType>("", KEY_SUFFIX)) {
        const double amount = repository.GetLegacy<Amount>(key)->value;
        // Writes the field alone, without the list entry that SetCurrencyAmount adds for a main
        // currency.
        if (const auto field = CurrencyMapping(type)) {
            Ensure(Model().Main).*field = amount;
        } else {
            Store(Model().Quest, &CurrencyAmount::currencyType, {type, amount});
        }
    }
    if (repository.Exists(kCarriageKey)) {
        SetCarriage(repository.GetLegacy<std::vector<Carriage>>(kCarriageKey));
    }
    // The prefix serves as a complete key here, with nothing appended.
    if (repository.Exists(Collected_Prefix)) {
        SetCollectedCurrency(repository.GetLegacy<CollectedCurrency>(Collected_Prefix));
    }
}

// Any one of the three kinds of legacy data is enough to start the copy, which then checks each
// kind by itself.
bool RDataCurrency::HasKey() {
    return !LegacyKeys<CurrencyType>("", KEY_SUFFIX).empty() || AnyExists({kCarriageKey, Collected_Prefix});
}

}  // namespace zarv::inline GAME::inline DAL
