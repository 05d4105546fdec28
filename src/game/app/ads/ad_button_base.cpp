/*
 * Ties an ad button's click to the subclass's `StartAD` for as long as the component is enabled.
 * `Init` holds `InitializeButton` back until the system is running, but `OnEnable` does not wait
 * for it.
 */
#include "game/app/ads/ad_button_base.h"

#include "engine/core/format.h"
#include "game/app/ads/r_ad_manager.h"

namespace zarv {

void ADButtonBase::Describe(Fields& fields) {
    fields("container", _container)("adButton", _adButton)("adRewardImage", _adRewardImage);
    fields("adRewardText", _adRewardText)("adMultiplyText", _adMultiplyText)("multiplierTextInfo", _multiplierTextInfo);
}

Task<> ADButtonBase::Init() {
    co_await WaitForSystemUpAndRunning();
    InitializeButton();
}

void ADButtonBase::OnEnable() {
    if (!_adButton) return;
    _adButton->SetInteractable(RAdManager::CheckIsRewardedAvailable());
    _adButton->OnClick.Add(this, &ADButtonBase::StartAD);
}

void ADButtonBase::OnDisable() {
    // Without this, an enable after a disable would add a second handler and one press would call
    // `StartAD` twice.
    if (_adButton) _adButton->OnClick.RemoveAll(this);
}

void ADButtonBase::SetMultiplierText(float value) {
    if (_adMultiplyText) _adMultiplyText->SetText(Format(_multiplierTextInfo, value));
}

}  // namespace zarv
