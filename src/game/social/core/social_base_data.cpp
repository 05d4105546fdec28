/*
 * Stamps each new request body with the session's publisher members and the current timestamp, and
 * lists both for serialization.
 */
#include "game/social/core/social_base_data.h"

#include "engine/core/fields.h"
#include "platform/publisher/publisher_services.h"

namespace zarv::inline QuillmorSocial {

SocialBaseData::SocialBaseData() {
    Fill(SessionStart());
    requestId = PublisherServices::Times().Timestamp();
}

void SocialBaseData::Describe(Fields& fields) {
    // Without this call the body would lack the publisher's members.
    PublisherRequestBase::Describe(fields);
    fields("request_id", requestId);
}

}  // namespace zarv::inline QuillmorSocial
