/*
 * Keeps the values of one type in a map sorted by key, behind an interface that lets a caller
 * holding just a key act on tables of differing types. Searches by value scan the map and give
 * back keys, which can then be passed on for removal. Reads return copies, so a changed result
 * reaches the table through `SetPref`.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/errors.h"

namespace zarv::inline Halmbrig::inline LocalPreferences {

/// What every table can do, whatever it holds.
class IPrefs {
public:
    virtual ~IPrefs() = default;

    virtual int Count() const = 0;
    virtual bool ContainsKey(const std::string& key) const = 0;
    /// Moves the value, replacing any under the new key, and returns the key it now has.
    virtual std::string ChangeKey(const std::string& oldKey, const std::string& newKey) = 0;
    virtual bool RemoveKey(const std::string& key) = 0;
    virtual void ClearAll() = 0;
};

/// One typed table of the local preferences.
template <class T>
class Prefs final : public IPrefs {
public:
    /// The stored value. A missing key stores the default.
    T GetPref(const std::string& key, T defaultValue) {
        // The default goes in only when the key is absent: with 5 stored, a default of 0 returns
        // 5, and without an entry 0 is stored and `Count` grows by one.
        return dictionary.try_emplace(key, std::move(defaultValue)).first->second;
    }
    T SetPref(const std::string& key, T value) {
        return dictionary.insert_or_assign(key, std::move(value)).first->second;
    }

    void Add(const std::string& key, T value) {
        // Unlike `SetPref`, a duplicate is refused and the held value stays. Rebuilding a table
        // from a file relies on this to reject a key listed twice.
        if (!dictionary.emplace(key, std::move(value)).second) throw ArgumentError("The table already holds " + key);
    }

    // Looks without storing anything, unlike `GetPref`.
    std::optional<T> TryGetValue(const std::string& key) const {
        const auto entry = dictionary.find(key);
        return entry == dictionary.end() ? std::nullopt : std::optional(entry->second);
    }

    int Count() const override { return static_cast<int>(dictionary.size()); }
    bool ContainsKey(const std::string& key) const override { return dictionary.contains(key); }
    bool ContainsValue(const T& value) const { return KeyByValue(value).has_value(); }

    std::string ChangeKey(const std::string& oldKey, const std::string& newKey) override {
        // The entry is taken out before the new one is set, so renaming a key to itself keeps its
        // value. A missing old key returns here, before anything under the new key is touched.
        auto entry = dictionary.extract(oldKey);
        if (!entry) return oldKey;
        SetPref(newKey, std::move(entry.mapped()));
        return newKey;
    }

    // Several matches give the first in key order: if "b" and "a" both hold 3, the answer is "a".
    std::optional<std::string> KeyByValue(const T& value) const {
        const auto keys = KeysByValue(value);
        return keys.empty() ? std::nullopt : std::optional(keys.front());
    }

    std::vector<std::string> KeysByValue(const T& value) const {
        std::vector<std::string> keys;
        for (const auto& [key, stored] : dictionary) {
            if (stored == value) keys.push_back(key);
        }
        return keys;
    }

    // Ascending by key, whatever the order of insertion. The file image pairs keys with values by
    // index and depends on this.
    std::vector<std::string> AllKeys() const {
        std::vector<std::string> keys;
        keys.reserve(dictionary.size());
        for (const auto& entry : dictionary) keys.push_back(entry.first);
        return keys;
    }

    /// In the order of AllKeys.
    std::vector<T> AllValues() const {
        std::vector<T> values;
        values.reserve(dictionary.size());
        for (const auto& entry : dictionary) values.push_back(entry.second);
        return values;
    }

    bool RemoveKey(const std::string& key) override { return dictionary.erase(key) > 0; }

    void RemoveKeys(std::span<const std::string> keys) {
        for (const std::string& key : keys) RemoveKey(key);
    }

    void ClearAll() override { dictionary.clear(); }

private:
    std::map<std::string, T> dictionary;
};

}  // namespace zarv::inline Halmbrig::inline LocalPreferences
