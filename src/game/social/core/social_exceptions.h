#pragma once

#include <stdexcept>
#include <string>

namespace zarv::inline QuillmorSocial::inline Core {

/// What the social client's awaited operations fail with.
class QuillmorSocialException : public std::runtime_error {
public:
    explicit QuillmorSocialException(const std::string& message) : std::runtime_error(message) {}
};

/// The chat could not connect.
class ConnectionException : public QuillmorSocialException {
public:
    using QuillmorSocialException::QuillmorSocialException;
};

}  // namespace zarv::inline QuillmorSocial::inline Core
