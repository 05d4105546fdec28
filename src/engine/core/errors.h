#pragma once

#include <stdexcept>

namespace zarv {

/// The base of every error that the engine and the game raise.
struct Error : std::runtime_error {
    using runtime_error::runtime_error;
};

struct ArgumentError : Error {
    using Error::Error;
};

struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

/// A text that does not read as what was asked for.
struct FormatError : Error {
    using Error::Error;
};

/// JSON that is malformed or does not fit its type. The message starts with the member's path.
struct JsonError : FormatError {
    using FormatError::FormatError;
};

/// A broken content file. The message names the file and the path within it.
struct ContentError : Error {
    using Error::Error;
};

/// A `Ref` was used while empty or after its target was destroyed.
struct DeadReferenceError : Error {
    using Error::Error;
};

/// Unwinds a cancelled task. It is no `std::exception`, so a handler of errors lets it pass.
struct Cancelled {};

}  // namespace zarv
