/*
 * Lists a record's members, copies one described value into another, and reads map keys from text.
 * A record is walked by handing its type's `describe` a private `Fields` visitor that gathers a
 * `Field` for each member. `CopyField` recurses through records, lists, nullables and maps until
 * it meets a kind that is assigned whole. Members are paired by position, so both records must
 * describe theirs in the same order.
 */
#include "engine/core/fields.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/core/json.h"

namespace zarv {
namespace {

class MemberCollector final : public Fields {
public:
    std::vector<NamedField> members;

private:
    void Visit(std::string_view name, Field field, FieldOptions options) override {
        members.push_back({name, field, options});
    }
};

/// The fields of a record's members, in the order of its `Describe`. Nearly every record has only a few, so they are
/// kept on the stack: a copy made during play visits dozens of records, and growing two lists on the heap for each of
/// them was much of what copying a record cost.
class MemberFields final : public Fields {
public:
    std::size_t Size() const { return count; }

    /// Throws `std::out_of_range` past the last member.
    Field At(std::size_t index) const {
        if (index >= count) throw std::out_of_range("a record has fewer members than its twin");
        // Index 31 is the last one held on the stack; index 32 is `beyond[0]`.
        return index < kOnStack ? onStack[index] : beyond[index - kOnStack];
    }

private:
    static constexpr std::size_t kOnStack = 32;

    void Visit(std::string_view, Field field, FieldOptions) override {
        if (count < kOnStack) {
            onStack[count] = field;
        } else {
            beyond.push_back(field);
        }
        ++count;
    }

    std::array<Field, kOnStack> onStack;
    std::vector<Field> beyond;
    std::size_t count = 0;
};

}  // namespace

std::vector<NamedField> MembersOf(Field record) {
    MemberCollector collector;
    record.type->describe(record.value, collector);
    // A member of a local object is not moved implicitly on return; without the explicit move the
    // vector would be copied.
    return std::move(collector.members);
}

std::int64_t detail::ParseIntegerKey(std::string_view key) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    // `from_chars` stops at the first character it cannot use, so "12a" is caught by the `end`
    // check, while an empty or overflowing key sets `error`.
    if (error != std::errc() || end != key.end()) throw FormatError(fmt::format("\"{}\" is not a whole number", key));
    return number;
}

int detail::ParseEnumKey(const EnumInfo& info, std::string_view key) {
    // Names go first, in any letter case. Other text must be a whole number that fits an int, and
    // is returned even when no member has that value.
    if (const EnumInfo::Member* member = info.Find(key, LetterCase::Ignore)) return member->value;
    int number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    if (error != std::errc() || end != key.end()) {
        throw FormatError(fmt::format("\"{}\" is not a member of {}", key, info.Name()));
    }
    return number;
}

void CopyField(Field from, Field to, const std::function<void(Field)>& onReference) {
    const FieldType& type = *from.type;
    switch (type.kind) {
        case FieldKind::Record: {
            MemberFields sources;
            MemberFields targets;
            type.describe(from.value, sources);
            to.type->describe(to.value, targets);
            // A target with fewer members throws from `At` after the earlier ones are already
            // copied.
            for (std::size_t index = 0; index < sources.Size(); ++index) {
                CopyField(sources.At(index), targets.At(index), onReference);
            }
            break;
        }
        case FieldKind::List:
        case FieldKind::Nullable:
            type.refill(to.value, type.size(from.value));
            for (std::size_t index = 0; index < type.size(from.value); ++index) {
                CopyField(type.element(from.value, index), type.element(to.value, index), onReference);
            }
            break;
        case FieldKind::Map:
            // Starts from an empty map, so that keys the source lacks do not linger.
            type.refill(to.value, 0);
            for (const auto& [key, entry] : type.entries(from.value)) {
                CopyField(entry, type.insert(to.value, key), onReference);
            }
            break;
        default:
            type.assign(to.value, from.value);
            // Comes after the assignment and passes the target, so the callback meets the copied
            // reference.
            if (type.kind == FieldKind::Reference && onReference) onReference(to);
    }
}

}  // namespace zarv
