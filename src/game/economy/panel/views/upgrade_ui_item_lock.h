#pragma once

#include "engine/ui/image.h"
#include "game/economy/panel/views/upgrade_ui_item_roles.h"
#include "game/framework/r_behaviour.h"

namespace zarv {

/// Covers an item that a later panel level unlocks.
class UpgradeUIItemLock : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshLockState();

private:
    Ref<IUpgradeUIItemLock> upgradeUIItem;
    Ref<Object> lockContainer;
    Ref<Image> lockImage;
};

}  // namespace zarv
