#pragma once

#include <memory>

#include "game/persistence/repositories/migrating_r_data.h"
#include "game/vocabulary/mail_box.h"

namespace zarv::inline GAME::inline DAL {

/// The player's mail.
class RDataMailBox : public MigratingRData {
public:
    using MigratingRData::MigratingRData;

    /// The stored mailbox, or an empty one that is not stored.
    std::shared_ptr<MailBox> GetMailBox();
    /// Appends the mail under the next free id, and returns that id.
    int AddMailBoxData(MailBoxData data);
    void MarkRewardAsClaimed(int id);
    void FormatMailBox();

    void CopyDataToStorage() override;

protected:
    bool HasKey() override;
};

}  // namespace zarv::inline GAME::inline DAL
