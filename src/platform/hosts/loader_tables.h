#pragma once

#include <cstdint>
#include <vector>

namespace zarv {

/// A range of addresses: `begin` up to, not including, `end`.
struct AddressRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;

    bool operator==(const AddressRange&) const = default;
};

/// The whole pages of `pageSize` bytes that lie inside `range`, none when no whole page does: a page that the range
/// only shares with its neighbours is left to them.
AddressRange WholePagesWithin(AddressRange range, std::uintptr_t pageSize);

/// The tables that only the loader reads, and only as it loads a program or library: the relocations that fill in the
/// addresses of its vtables, type information and function tables, 24 bytes for each such address (1.2 MB of the
/// release driver, 1.4 MB of the libraries that it starts with, OpenSSL's the most). Those of the program and of every
/// library loaded so far, each lying in a read-only part of its file; a table that lies anywhere else is left out.
std::vector<AddressRange> LoaderTables();

/// Gives the whole pages of the loader's tables back: the loader read every one of them to start the program, and they
/// would otherwise count in its resident set until it ends. Nothing else reads them, and were anything to, the file's
/// cache would give the same bytes again. Call it first thing in `main`, after `UseLargePages`, and again once a window
/// has loaded its libraries: a library loaded later keeps its own until then. Pages already given back cost nothing.
void ReleaseLoaderTables();

}  // namespace zarv
