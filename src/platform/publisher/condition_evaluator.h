#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zarv {

/// Decides the publisher's conditions, such as `level >= 5 && !isBuyer`, over named values. A condition compares
/// names, numbers and `true` or `false` with `==`, `!=`, `<`, `<=`, `>` and `>=`, and joins the comparisons with
/// `&&`, `||`, `!` and brackets; a name alone stands for its truth. Numbers of every kind compare as numbers.
class ConditionEvaluator {
public:
    using Value = std::variant<bool, double>;
    using Context = std::map<std::string, Value, std::less<>>;

    /// Throws `FormatError` for a condition it cannot read or a name the context lacks.
    static bool Evaluate(std::string_view condition, const Context& context);
};

}  // namespace zarv
