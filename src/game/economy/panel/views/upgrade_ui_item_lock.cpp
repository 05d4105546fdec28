/*
 * Shows or hides an item's lock cover, following the item's redraws while enabled.
 */
#include "game/economy/panel/views/upgrade_ui_item_lock.h"

namespace zarv {

void UpgradeUIItemLock::Describe(Fields& fields) {
    fields("upgradeUIItem", upgradeUIItem)("lockContainer", lockContainer)("lockImage", lockImage);
}

void UpgradeUIItemLock::OnEnable() {
    // Redraws that happened while this was disabled were not heard, so the state is read once on
    // enabling.
    RefreshLockState();
    upgradeUIItem->OnRefresh.Add(this, &UpgradeUIItemLock::RefreshLockState);
}

void UpgradeUIItemLock::OnDisable() {
    if (upgradeUIItem) upgradeUIItem->OnRefresh.RemoveAll(this);
}

void UpgradeUIItemLock::RefreshLockState() {
    if (!upgradeUIItem->HasData()) return;
    lockContainer->SetActive(upgradeUIItem->IsLocked());
    // The icon is fetched only for a locked item, when the cover is visible.
    if (upgradeUIItem->IsLocked()) lockImage->SetSprite(upgradeUIItem->GetLockIcon());
}

}  // namespace zarv
