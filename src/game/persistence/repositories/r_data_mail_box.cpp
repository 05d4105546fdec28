/*
 * Keeps the mail in a box that storage may not hold yet; adding mail creates it, reading does not.
 */
#include "game/persistence/repositories/r_data_mail_box.h"

#include <algorithm>

#include "game/persistence/repositories/keyed_list.h"
#include "game/persistence/storage/r_storage.h"

namespace zarv::inline GAME::inline DAL {
namespace {

constexpr const char* kKey = "MAILBOX";

MailBoxDataModel& Model() {
    return *RStorage::Instance().MailBoxDataModel;
}

}  // namespace

std::shared_ptr<MailBox> RDataMailBox::GetMailBox() {
    return Model().MailBox ? Model().MailBox : std::make_shared<MailBox>();
}

int RDataMailBox::AddMailBoxData(MailBoxData data) {
    auto& mails = Ensure(Model().MailBox).MailBoxDatas;
    // The new id follows the highest one present, not the count: ids 1, 2 and 5 give 6. An id set
    // by the caller is overwritten.
    data.Id = mails.empty() ? 1 : std::ranges::max_element(mails, {}, &MailBoxData::Id)->Id + 1;
    return mails.emplace_back(std::move(data)).Id;
}

void RDataMailBox::MarkRewardAsClaimed(int id) {
    // Without a stored box this searches a temporary empty one and changes nothing; an unknown id
    // is ignored too.
    const auto box = GetMailBox();
    if (const auto mail = std::ranges::find(box->MailBoxDatas, id, &MailBoxData::Id); mail != box->MailBoxDatas.end()) {
        mail->IsClaimed = true;
    }
}

void RDataMailBox::FormatMailBox() {
    // A new box replaces the old one, so earlier pointers keep the old mail and ids restart at 1.
    Model().MailBox = std::make_shared<MailBox>();
}

void RDataMailBox::CopyDataToStorage() {
    Model().MailBox = repository.GetLegacy<MailBox>(kKey);
}

bool RDataMailBox::HasKey() {
    return repository.Exists(kKey);
}

}  // namespace zarv::inline GAME::inline DAL
