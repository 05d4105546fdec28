#pragma once

#include <algorithm>
#include <functional>
#include <memory>

#include "game/vocabulary/shared_list.h"

namespace zarv::inline GAME::inline DAL {

// A saved list holds one entry for each key, and the first match wins. Any list or record of a loaded model may be
// null; these replace it by an empty one before use.

template <class T>
const std::shared_ptr<T>& Ensured(std::shared_ptr<T>& pointer) {
    if (!pointer) pointer = std::make_shared<T>();
    return pointer;
}

template <class T>
T& Ensure(std::shared_ptr<T>& pointer) {
    return *Ensured(pointer);
}

/// The entry whose `member` equals the key, or null. The pointer lasts until the list next grows.
template <class Entry, class Member, class Key>
Entry* FindBy(SharedList<Entry>& list, Member member, const Key& key) {
    const auto entry = std::ranges::find(Ensure(list), key, member);
    return entry == list->end() ? nullptr : &*entry;
}

/// A copy of the entry, or a blank one when there is none.
template <class Entry, class Member, class Key>
Entry ValueOf(SharedList<Entry>& list, Member member, const Key& key) {
    const Entry* entry = FindBy(list, member, key);
    return entry ? *entry : Entry{};
}

template <class Entry, class Member, class Key>
Entry& FindOrAdd(SharedList<Entry>& list, Member member, const Key& key) {
    if (Entry* entry = FindBy(list, member, key)) return *entry;
    Entry& added = list->emplace_back();
    added.*member = key;
    return added;
}

/// Replaces the entry that has the same key, or appends.
template <class Entry, class Member>
void Store(SharedList<Entry>& list, Member member, std::type_identity_t<Entry> entry) {
    if (Entry* stored = FindBy(list, member, std::invoke(member, entry))) {
        *stored = std::move(entry);
    } else {
        list->push_back(std::move(entry));
    }
}

}  // namespace zarv::inline GAME::inline DAL
