#pragma once

#include <cstddef>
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
    constexpr std::size_t kLine = 64;
    const auto* bytes = reinterpret_cast<const std::byte*>(&object);
    for (std::size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(bytes + offset);
}

}  // namespace zarv
