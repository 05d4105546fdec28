/*
 * Fills an event's parameter list through `Set`, which the constructor and `Append` also use, so
 * one rule covers every entry: a known key gets its new value in place, and only a new key is
 * counted against the limit.
 */
#include "platform/publisher/event_params.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zarv {

EventParams::EventParams(std::initializer_list<Entry> initial) {
    for (const Entry& entry : initial) Set(entry.key, entry.value);
}

EventParams& EventParams::Set(std::string key, Value value) {
    const auto hasSameType = [&value](const Entry& entry) { return entry.value.index() == value.index(); };
    if (const auto known = std::ranges::find(entries, key, &Entry::key); known != entries.end()) {
        known->value = std::move(value);
    } else if (std::ranges::count_if(entries, hasSameType) >= kMaxKeysPerType) {
        Log::Error("An event takes {} parameters of one type at most, so {} is left out", kMaxKeysPerType, key);
    } else {
        entries.push_back({std::move(key), std::move(value)});
    }
    return *this;
}

// Appending an object to itself is fine: every key is already known, so the list doesn't grow
// during the loop.
EventParams& EventParams::Append(const EventParams& more) {
    for (const Entry& entry : more.entries) Set(entry.key, entry.value);
    return *this;
}

}  // namespace zarv
