/*
 * Joins one item's configuration to the core that holds its level, and shows the result. LoadData
 * must come first: until then HasData() is false and redraws do nothing. Levels, prices and locks
 * are worked out on request from the core's current state, so nothing here goes stale after a
 * level-up, though the texts change only on a redraw. Each completed redraw raises OnRefresh,
 * which is how the buy button and the lock follow along through their interfaces.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/panel/upgrade_core_roles.h"
#include "game/economy/panel/views/upgrade_ui_item_roles.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Shows one item of a panel: its title, description, icon and progress.
template <class TUpgradeType>
class UpgradeUIItem : public RBehaviour, public IUpgradeUIItem, public IUpgradeUIItemLock {
public:
    void Describe(Fields& fields) override {
        fields("titleText", titleText)("descriptionText", descriptionText)("progressText", progressText);
        fields("progressFillBar", progressFillBar)("iconImage", iconImage);
    }

    void OnEnable() override { RefreshUI(); }

    /// `data` belongs to the core's configuration.
    void LoadData(IUpgradeCoreUpgrading<TUpgradeType>& core, const UpgradeItemData<TUpgradeType>& data) {
        // Both halves of the data are set before the object is activated, so a redraw started by
        // OnEnable already finds them. The explicit redraw covers a view that was active before.
        upgradeCore = core;
        upgradeItemData = &data;
        GetObject().SetActive(true);
        RefreshUI();
    }

    void RefreshUI() {
        if (!HasData()) return;
        const int level = GetUpgradeItemLevel();
        const int maxLevel = GetUpgradeMaxLevel();
        titleText->SetText(upgradeItemData->GetTitle(PanelLevel(), level));
        descriptionText->SetText(upgradeItemData->GetDescription(PanelLevel(), level));
        iconImage->SetSprite(upgradeItemData->Icon());
        progressText->SetText(fmt::format("{}/{}", level, maxLevel));
        // The casts keep the fraction: level 3 of 4 fills 0.75, where whole-number division would
        // give 0. An item with no levels gets an empty bar instead of a division by zero.
        progressFillBar->SetFillAmount(maxLevel == 0 ? 0 : static_cast<float>(level) / static_cast<float>(maxLevel));
        OnRefresh.Invoke();
    }

    // Takes no payment and checks neither price, lock nor maximum, so the caller has to settle
    // those first. The redraw afterwards passes the new level on to the OnRefresh listeners.
    void UpgradeItem() final {
        upgradeCore->UpgradeItemLevel(upgradeItemData->UpgradeType());
        RefreshUI();
    }

    // These are the configured amounts. Each still has to go through GetCalculatedPrice to become
    // what the player pays.
    int FillUpgradeCostsNonAlloc(std::span<CurrencyAmountStruct> buffer) const final {
        return upgradeItemData->FillUpgradeCostsNonAlloc(buffer, PanelLevel(), GetUpgradeItemLevel());
    }

    bool HasData() const final { return upgradeItemData && upgradeCore; }
    double GetCalculatedPrice(double price) const final { return upgradeCore->GetCalculatedPrice(price); }
    int GetUpgradeItemLevel() const final { return upgradeCore->GetUpgradeItemLevel(upgradeItemData->UpgradeType()); }
    // The maximum depends on the panel's level, so an item that is maxed now may not be after a
    // level-up.
    int GetUpgradeMaxLevel() const final { return upgradeItemData->GetUpgradeMaxLevel(PanelLevel()); }
    bool IsLocked() const final { return upgradeItemData->IsUpgradeLocked(PanelLevel()); }
    int GetLockLevel() const final { return upgradeItemData->LockLevel(); }
    Sprite GetLockIcon() const final { return upgradeCore->GetLockIcon(GetLockLevel()); }

private:
    int PanelLevel() const { return upgradeCore->Level(); }

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Text> progressText;
    Ref<Image> progressFillBar;
    Ref<Image> iconImage;
    Ref<IUpgradeCoreUpgrading<TUpgradeType>> upgradeCore;
    // Not owned; null until LoadData, and it must outlive this view's use of it.
    const UpgradeItemData<TUpgradeType>* upgradeItemData = nullptr;
};

}  // namespace zarv
