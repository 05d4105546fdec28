#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarv {

/// The setting of the C library that keeps the heap on large pages.
inline constexpr std::string_view kLargePages = "glibc.malloc.hugetlb=1";

/// The C library's settings for a process, as they stand in `GLIBC_TUNABLES` (`current`, null when unset), with its
/// heap on large pages added; none when they already say whether to use large pages, as a player's own choice would.
/// The count of freed blocks that the heap keeps at hand stays the library's: a thousand of each size, as once set
/// here, held 4 to 8 megabytes more for good over two hours of play, and the game was no faster for it.
std::optional<std::string> TunablesWithLargePages(const char* current);

/// Starts the program again, at once and with the same arguments, with its heap on large pages, unless it already is
/// or its settings say otherwise. A frame reads every enemy's tree, agent and transform from all over the heap: on
/// small pages most of those reads first wait for the page's address. Nothing changes but the time; when the program
/// cannot be started again, it goes on as it is. Call it first thing in `main`, before any thread starts.
void UseLargePages(char** argv);

}  // namespace zarv
