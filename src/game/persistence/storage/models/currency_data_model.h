#pragma once

#include <memory>

#include "engine/core/fields.h"
#include "game/persistence/storage/models/currency_data.h"
#include "game/vocabulary/carriage.h"
#include "game/vocabulary/currency_amount.h"
#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

/// The wallet and the stomach.
struct CurrencyDataModel {
    SharedList<CurrencyAmount> Quest = NewList<CurrencyAmount>();  ///< Every currency that has no field in `Main`.
    SharedList<zarv::Carriage> Carriage = NewList<zarv::Carriage>();
    std::shared_ptr<CollectedCurrency> Collected = std::make_shared<CollectedCurrency>();
    std::shared_ptr<CurrencyData> Main = std::make_shared<CurrencyData>();

    void Describe(Fields& fields) {
        fields("Quest", Quest)("Carriage", Carriage)("Collected", Collected)("Main", Main);
    }
};

}  // namespace zarv::inline GAME::inline DAL
