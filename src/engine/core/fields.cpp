#include "engine/core/fields.h"

#include <charconv>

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

}  // namespace

std::vector<NamedField> MembersOf(Field record) {
    MemberCollector collector;
    record.type->describe(record.value, collector);
    return std::move(collector.members);
}

std::int64_t detail::ParseIntegerKey(std::string_view key) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(key.begin(), key.end(), number);
    if (error != std::errc() || end != key.end()) throw FormatError(fmt::format("\"{}\" is not a whole number", key));
    return number;
}

int detail::ParseEnumKey(const EnumInfo& info, std::string_view key) {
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
            const std::vector<NamedField> sources = MembersOf(from);
            const std::vector<NamedField> targets = MembersOf(to);
            for (std::size_t index = 0; index < sources.size(); ++index) {
                CopyField(sources[index].field, targets.at(index).field, onReference);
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
            type.refill(to.value, 0);
            for (const auto& [key, entry] : type.entries(from.value)) {
                CopyField(entry, type.insert(to.value, key), onReference);
            }
            break;
        default:
            type.assign(to.value, from.value);
            if (type.kind == FieldKind::Reference && onReference) onReference(to);
    }
}

}  // namespace zarv
