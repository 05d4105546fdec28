#pragma once

#include <cstdint>

#include "platform/publisher/request_base.h"

namespace zarv::inline QuillmorSocial {

/// The envelope of every request body: the publisher's members and the moment the request was made.
struct SocialBaseData : PublisherRequestBase {
    SocialBaseData();

    std::int64_t requestId = 0;  ///< Unix milliseconds, UTC.

    void Describe(Fields& fields);
};

}  // namespace zarv::inline QuillmorSocial
