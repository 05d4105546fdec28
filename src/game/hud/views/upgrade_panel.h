#pragma once

#include <vector>

#include "game/hud/views/click_handler.h"
#include "game/hud/views/ui_upgrade.h"
#include "game/vocabulary/upgrade_type_event.h"

namespace zarv {

/// Fills in the cards each time their panel opens.
class UIUpgradeBody : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("upgrades", upgrades); }
    void Construct();
    void OnEnable() override { InitialiseCards(); }

private:
    void InitialiseCards();

    std::vector<Ref<UIUpgrade>> upgrades;
    bool injected = false;
};

/// The panel's currency bar, which shows exactly the currencies that its cards ask for.
class UICurrencyBodyForUpgrades : public RBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { RequestUpdate(); }

private:
    void RequestUpdate();
    Task<> UpdateAfterCards();
    std::vector<CurrencyType> RequiredCurrencies() const;
    void MakeRoomFor(std::size_t counterCount);

    std::vector<Ref<UIUpgradeBase>> upgradeButtons;
    Ref<Transform> currencyParent;
    /// What lies below the bar and gives way to a second line of it; optional.
    Ref<RectTransform> layoutBottom;
    bool updatePending = false;
};

/// The badge on the upgrade button, shown while any upgrade can be bought.
class UIUpgradeNotification : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("notification", notification); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void UpdateNotification();
    void SetNotification(bool shown) { notification->SetActive(shown); }

private:
    Ref<Object> notification;
    bool didInitialise = false;
};

class UpgradePanelOpener : public ClickHandler {
public:
    void OpenPanel();

private:
    void OnClick() override { OpenPanel(); }
};

class UpgradePanelCloser : public ClickHandler {
public:
    void ClosePanel();

private:
    void OnClick() override { ClosePanel(); }
};

}  // namespace zarv
