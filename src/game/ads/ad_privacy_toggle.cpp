/*
 * Links the settings' switch to the stored privacy choice, writing both consents together.
 */
#include "game/ads/ad_privacy_toggle.h"

#include "platform/ads/ad_privacy.h"

namespace zarv {

void AdPrivacyToggle::OnCreate() {
    if (toggle) toggle->OnValueChanged.Add(this, &AdPrivacyToggle::Choose);
}

void AdPrivacyToggle::OnEnable() {
    // Set silently, so that merely opening the settings is not taken as a choice.
    if (toggle) toggle->SetOnSilently(AdPrivacy::Get().DataConsent().value_or(true));
}

void AdPrivacyToggle::Choose(bool accepted) {
    AdPrivacy& privacy = AdPrivacy::Get();
    privacy.SetDataConsent(accepted);
    privacy.SetSaleAccepted(accepted);
}

}  // namespace zarv
