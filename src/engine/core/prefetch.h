#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace zarv {

/// Asks the processor for the object that a loop over scattered objects comes to a few steps later, so that it is in
/// the cache by then. A frame walks every enemy's waits, nodes and agents, each one elsewhere in memory, and would
/// otherwise wait for each in turn. Only a hint: nothing changes but the time.
template <class T>
void FetchAhead(std::span<T* const> items, std::size_t index) {
    if (index < items.size()) __builtin_prefetch(items[index]);
}

/// The same for every cache line of one object, for a loop that reads more of each than its first line.
template <class T>
void FetchWhole(const T& object) {
    // From the line that holds its first byte to the one that holds its last: an object that starts part way into a
    // line reaches one line further than its size.
    constexpr std::uintptr_t kLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(&object);
    for (std::uintptr_t line = start & ~(kLine - 1); line < start + sizeof(T); line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace zarv
