#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

namespace zarv::inline Calvane::inline Extensions::inline RExtensionsList {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::shared_ptr<std::vector<T>>& list) {
    return !list || list->empty();
}

/// Appends an item that is neither null nor already listed, and says whether it did.
template <class T>
bool AddIfNotExists(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if constexpr (requires { item.operator->(); } || std::is_pointer_v<T>) {
        if (!item) return false;
    }
    if (std::find(list.begin(), list.end(), item) != list.end()) return false;
    list.push_back(item);
    return true;
}

/// Replaces the first match, or else appends.
template <class T, class Predicate>
void AddOrUpdate(std::vector<T>& list, std::type_identity_t<T> item, Predicate predicate) {
    if (const auto match = std::ranges::find_if(list, predicate); match != list.end()) {
        *match = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

/// Replaces the first match, if there is one.
template <class T, class Predicate>
void Update(std::vector<T>& list, std::type_identity_t<T> item, Predicate predicate) {
    if (const auto match = std::ranges::find_if(list, predicate); match != list.end()) *match = std::move(item);
}

/// The first match, or T's default (null for shared records).
template <class T, class Predicate>
T TryGetValue(const std::vector<T>& list, Predicate predicate) {
    const auto match = std::ranges::find_if(list, predicate);
    return match != list.end() ? *match : T{};
}

/// T's default for an empty list.
template <class T>
T RandomItem(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Range(0, static_cast<int>(list.size()))];
}

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count - 1; ++i) std::iter_swap(list.begin() + i, list.begin() + Random::Range(i, count));
}

}  // namespace zarv::inline Calvane::inline Extensions::inline RExtensionsList
