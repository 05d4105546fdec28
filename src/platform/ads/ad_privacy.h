#pragma once

#include <optional>

#include "engine/core/event.h"

namespace zarv {

/// The player's choices about the data that ads may use, as the publisher keeps them: whether the ads may be
/// personalised with it, and whether it may be sold on. Neither is decided until the player chooses; the choices
/// outlive the run in a publisher file.
class AdPrivacy {
public:
    static constexpr const char* FileName = "privacy_choices";

    /// Raised as the player changes a choice, with whether they now accept.
    static inline Event<bool> OnDataConsentChanged;
    static inline Event<bool> OnPrivacyOptOutChanged;

    /// The choices of this device, read on first use.
    static AdPrivacy& Get();

    std::optional<bool> DataConsent() const { return dataConsent; }
    std::optional<bool> SaleAccepted() const { return saleAccepted; }
    /// Writes the file, and raises the event when the choice changed.
    void SetDataConsent(bool accepted);
    void SetSaleAccepted(bool accepted);

private:
    void Load();
    void Save() const;

    std::optional<bool> dataConsent;
    std::optional<bool> saleAccepted;
};

}  // namespace zarv
