#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/event.h"

namespace zarv {

/// The source of a stat bonus: a member of any enumeration. Equal numbers of two enumerations are two sources.
class StatKey {
public:
    template <NamedEnum E>
    StatKey(E member) : enumeration(&EnumInfoOf<E>()), value(static_cast<int>(member)) {}

    bool operator==(const StatKey&) const = default;
    std::string ToString() const { return fmt::format("{}.{}", enumeration->Name(), enumeration->NameOf(value)); }

private:
    const EnumInfo* enumeration;
    int value;
};

/// A stat's bonuses of one kind, one for each source.
class StatValueList {
public:
    using Entry = std::pair<StatKey, double>;

    Event<double> OnCurrentValueUpdated;

    /// Replaces the bonus that the source gave before.
    void AddStat(StatKey key, double value);
    void RemoveStat(StatKey key);

    const std::vector<Entry>& Values() const { return values; }
    int Count() const { return static_cast<int>(values.size()); }
    double CurrentValue() const { return GetCalculatedValue(); }

protected:
    ~StatValueList() = default;

    double Sum() const;

private:
    virtual double GetCalculatedValue() const = 0;

    std::vector<Entry> values;
};

class StatValueAdditiveList final : public StatValueList {
    double GetCalculatedValue() const override { return Sum(); }
};

/// The product of the factors; one of 0 is a bonus not yet bought, and is skipped.
class StatValueMultiplyList final : public StatValueList {
    double GetCalculatedValue() const override;
};

/// Percentages, which come to a factor: 20 and 30 give 1.5. With none it is 0.
class StatValueRatioList final : public StatValueList {
    double GetCalculatedValue() const override;
};

}  // namespace zarv
