/*
 * Builds one row per configured item by copying a hidden template, binds each copy to the core and
 * its data, and redraws the rows whenever the panel levels up. The order matters: OnCreate hides
 * the template before OnStart copies it, and the rows react to level-ups only once they exist. A
 * second, smaller view writes the panel's title once, on creation.
 */
#pragma once

#include "game/economy/panel/views/upgrade_ui_item.h"

namespace zarv {

/// The list of a panel's items. It is built once, locked items included, and afterwards only redrawn.
template <class TUpgradeType>
class UpgradeUI : public RBehaviour {
public:
    // Raised after the existing rows have been redrawn. Building the list does not raise it.
    Event<> OnUIRefresh;

    void Describe(Fields& fields) override {
        fields("filters", filters)("upgradeCore", upgradeCore)("upgradeUIItem", upgradeUIItem);
        fields("upgradeUIItemContainer", upgradeUIItemContainer);
    }

    void OnCreate() override {
        upgradeUIItem->GetObject().SetActive(false);
        upgradeCore->OnLevelUp.Add(this, [this] {
            // A level-up that comes before the rows exist needs no redraw, because LoadData reads
            // the current level when they are built. The check also keeps OnUIRefresh from being
            // raised for an unbuilt list.
            if (uiCreated) RefreshUpgradeItems();
        });
    }

    void OnStart() override { CreateUpgradeItems(); }

    void RefreshUpgradeItems() {
        for (const Ref<Item>& view : upgradeUIItemCollection) view->RefreshUI();
        OnUIRefresh.Invoke();
    }

private:
    using Item = UpgradeUIItem<TUpgradeType>;

    void CreateUpgradeItems() {
        // Sized to the core's count beforehand, so that the fill has a slot for each item.
        std::vector<const UpgradeItemData<TUpgradeType>*> items(upgradeCore->GetUpgradeCount());
        upgradeCore->FillUpgradeItemsNonAlloc(items);
        for (const UpgradeItemData<TUpgradeType>* item : items) {
            // An empty filter lets everything through. Otherwise an item needs at least one match,
            // and naming a type twice in the filter does not list it twice.
            if (!filters.empty() && std::ranges::count(filters, item->UpgradeType()) == 0) continue;
            Item& view = Instantiate(upgradeUIItem->GetObject(), upgradeUIItemContainer.Get()).template Require<Item>();
            view.GetObject().SetName(std::string(EnumName(item->UpgradeType())));
            view.LoadData(*upgradeCore, *item);
            upgradeUIItemCollection.push_back(view);
        }
        uiCreated = true;
    }

    /// The items to list; all of them when it is empty.
    std::vector<TUpgradeType> filters;
    Ref<IUpgradeCoreUpgrading<TUpgradeType>> upgradeCore;
    /// Hidden, and copied for each item.
    Ref<Item> upgradeUIItem;
    Ref<Transform> upgradeUIItemContainer;
    std::vector<Ref<Item>> upgradeUIItemCollection;
    bool uiCreated = false;
};

/// Writes a panel's title.
class UpgradeHeaderUI : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("upgradeCore", upgradeCore)("titleText", titleText); }
    void OnCreate() override { titleText->SetText(upgradeCore->GetTitle()); }

private:
    Ref<IUpgradeCoreHeader> upgradeCore;
    Ref<Text> titleText;
};

}  // namespace zarv
