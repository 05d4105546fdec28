#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarv {

/// The setting of the C library that keeps the heap on large pages.
inline constexpr std::string_view kLargePages = "glibc.malloc.hugetlb=1";
/// How many freed blocks of each size the heap keeps at hand for the next request of that size, instead of 7. An
/// enemy's tree starts and ends coroutines, and its tasks come and go, in every frame: a block taken again at once is
/// still in the cache, and is found without a search of the heap.
inline constexpr std::string_view kBlocksKept = "glibc.malloc.tcache_count=1024";

/// The C library's settings for a process, as they stand in `GLIBC_TUNABLES` (`current`, null when unset), with its
/// heap on large pages and `kBlocksKept` added, each unless they name it already; none when they already say whether
/// to use large pages, as a player's own choice would.
std::optional<std::string> TunablesWithLargePages(const char* current);

/// Starts the program again, at once and with the same arguments, with its heap on large pages, unless it already is
/// or its settings say otherwise. A frame reads every enemy's tree, agent and transform from all over the heap: on
/// small pages most of those reads first wait for the page's address. Nothing changes but the time; when the program
/// cannot be started again, it goes on as it is. Call it first thing in `main`, before any thread starts.
void UseLargePages(char** argv);

}  // namespace zarv
