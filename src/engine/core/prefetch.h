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

}  // namespace zarv
