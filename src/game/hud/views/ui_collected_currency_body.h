#pragma once

#include <memory>
#include <vector>

#include "game/player/stomach/ui_capacity.h"
#include "game/vocabulary/quest_details.h"

namespace zarv {

/// The quest items in the wallet, each for as long as the player holds any.
class UICollectedCurrencyBody : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    using Entries = std::vector<Ref<UICollectedCurrency>>;

    Task<> Init();
    void CreateAllActiveUIs();
    void ClearUIs();
    void OnQuestAdded(const std::shared_ptr<QuestDetails>& quest) { Refresh(quest->need->type); }
    /// Adds, updates or removes the entry of that currency.
    void Refresh(CurrencyType type);
    void AddToUI(CurrencyType type, double amount);
    void ClearFromUI(CurrencyType type);
    Entries::iterator FindEntry(CurrencyType type);
    UICollectedCurrency& CreateUI(CurrencyType type);

    Template collectedCurrencyPrefab;
    Ref<Transform> parent;
    Entries activeCollectedCurrencies;
};

}  // namespace zarv
