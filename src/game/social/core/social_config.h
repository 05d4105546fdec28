#pragma once

#include "engine/core/enum.h"

namespace zarv::inline QuillmorSocial {

/// Which of the publisher's two set-ups of the social services the client talks to.
ZARV_ENUM(QuillmorEnvironment, Development, Production);

struct SocialConfig {
    explicit SocialConfig(QuillmorEnvironment environment = QuillmorEnvironment::Production)
        : quillmorEnvironment(environment) {}

    QuillmorEnvironment quillmorEnvironment;
};

}  // namespace zarv::inline QuillmorSocial
