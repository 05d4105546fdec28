#pragma once

#include "game/framework/r_behaviour.h"
#include "game/persistence/repositories/r_data_mail_box.h"
#include "game/progression/mailbox/mail_box_manager.h"

namespace zarv {

/// The screens of live events. For now it only opens the mailbox, which the events' rewards will also reach.
class RuntimeEventUIController : public RBehaviour {
public:
    void Describe(Fields& fields) override { fields("mailBoxManager", mailBoxManager); }
    void Construct(RDataMailBox& dataMailBox) {
        if (mailBoxManager) mailBoxManager->Initialize(dataMailBox);
    }

private:
    Ref<MailBoxManager> mailBoxManager;
};

}  // namespace zarv
