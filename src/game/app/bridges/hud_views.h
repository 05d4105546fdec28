#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace zarv {

/// The few views that features show directly, and not by an event of `EventManager::HUD`.
class IViewSystem {
public:
    virtual void ShowLevelUpView() = 0;
    virtual void ShowUpgradeButtonView() = 0;
    virtual void HideUpgradeButtonView() = 0;

protected:
    virtual ~IViewSystem() = default;
};

/// The way to the view system for the features below it. Requests do nothing while none is installed.
class HudViews {
public:
    static void Install(Ref<IViewSystem> views);

    static void ShowLevelUpView();
    static void ShowUpgradeButtonView();
    static void HideUpgradeButtonView();
};

struct JoystickBus {
    static inline Event<> OnResetFinger;

    /// Lets go of the joystick, so that a held finger does not steer behind a panel. It must touch again to steer.
    static void Invoke_ResetFinger() { OnResetFinger.Invoke(); }
};

struct RewardPopUpBus {
    /// The player has collected the reward that `EventManager::HUD::OnCurrencyGlobalInfo` showed.
    static inline Event<> OnHide;
};

}  // namespace zarv
