#pragma once

#include <string>
#include <variant>
#include <vector>

namespace zarv {

/// The named values of one analytics event, in the order in which they were first set.
class EventParams {
public:
    using Value = std::variant<std::string, int, double, bool>;

    struct Entry {
        std::string key;
        Value value;

        bool operator==(const Entry&) const = default;
    };

    static constexpr int kMaxKeysPerType = 8;

    EventParams() = default;
    EventParams(std::initializer_list<Entry> initial);

    /// A new key beyond the limit of its type is refused with a logged error.
    EventParams& Set(std::string key, Value value);
    EventParams& Append(const EventParams& more);
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace zarv
