#pragma once

#include <string>

#include "engine/core/errors.h"

namespace zarv {

/// A library that could not be loaded, or lacks a function that the game calls. The message names both, in one line.
struct LibraryError : Error {
    using Error::Error;
};

/// A shared library loaded when the game first needs it, rather than with the program: one that a run may never
/// call (a window's, when nothing is drawn) then maps none of its pages, nor those of the libraries it brings in.
/// It is never unloaded: what it made may outlive any one owner.
class SharedLibrary {
public:
    /// Loads it by its file name, as the system's loader finds it. Throws `LibraryError`.
    explicit SharedLibrary(std::string name);

    /// Sets `function` to the library's function of that name. Throws `LibraryError` when the library lacks it.
    template <typename Function>
    void Resolve(const char* function, Function*& address) const {
        address = reinterpret_cast<Function*>(Find(function));
    }

    const std::string& Name() const { return name; }

private:
    void* Find(const char* function) const;

    std::string name;
    void* handle = nullptr;
};

}  // namespace zarv
