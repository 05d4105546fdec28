/*
 * Evaluates a condition in the same pass that reads it, building no tree: each parser method
 * consumes its share of the text from the shared position `at` and returns the result straight
 * away. `Evaluate` makes a parser for one call, and `Whole` runs it and insists that nothing is
 * left over. Names are looked up in the context as they are met, and an error leaves as a
 * `FormatError`, so there is no partial result.
 */
#include "platform/publisher/condition_evaluator.h"

#include <cctype>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/numbers.h"

namespace zarv {

namespace {

/// Reads one condition by recursive descent: or, then and, then not, then a comparison of two operands.
class Parser {
public:
    Parser(std::string_view text, const ConditionEvaluator::Context& context) : text(text), context(context) {}

    bool Whole() {
        const bool result = Or();
        Skip();
        if (at != text.size()) Fail("unexpected text");
        return result;
    }

private:
    using Value = ConditionEvaluator::Value;

    /// A condition comes from the remote settings, so its brackets and negations are counted: a text of nothing
    /// but "(" or "!" must fail as unreadable, not run the reader down the whole stack.
    static constexpr int kDeepest = 64;
    struct Nesting {
        // The 64th open level passes and the 65th throws. A constructor that throws gets no
        // destructor call, so `depth` then stays raised, which is harmless because the exception
        // ends this parser's only run.
        explicit Nesting(Parser& parser) : parser(parser) {
            if (++parser.depth > kDeepest) parser.Fail("brackets and negations are nested too deeply");
        }
        ~Nesting() { --parser.depth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        Parser& parser;
    };

    // The right side is called first, before `|| result`, so it is read even when the left side is
    // already true. Written the other way round, `true || false` would stop before `false`, and
    // `Whole` would report it as unexpected text. An unknown name on the right therefore fails
    // whatever the left side gives. `And` keeps the same order for the same reason.
    bool Or() {
        bool result = And();
        while (Take("||")) result = And() || result;
        return result;
    }

    bool And() {
        bool result = Not();
        while (Take("&&")) result = Not() && result;
        return result;
    }

    // A negation covers the whole comparison after it, not just the first operand: with `level` at
    // 5, `!level == 5` reads as not (level == 5) and gives false. It ends before `&&` and `||`.
    bool Not() {
        Skip();
        if (at < text.size() && text[at] == '!' && !Next("!=")) {
            ++at;
            const Nesting nested(*this);
            return !Not();
        }
        return Comparison();
    }

    bool Comparison() {
        Skip();
        // A bracket holds a whole condition and its truth is returned at once, so it cannot be one
        // side of a comparison: `(level) > 3` ends in "unexpected text".
        if (Take("(")) {
            const Nesting nested(*this);
            const bool inner = Or();
            if (!Take(")")) Fail("a bracket is not closed");
            return inner;
        }
        const Value left = Operand();
        // The longer operators must be tried before their prefixes. With `<` first, `level <= 5`
        // would lose only the `<`, and the operand would then start at `= 5`.
        for (const std::string_view op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (!Take(op)) continue;
            return Compare(left, op, Operand());
        }
        return Truth(left);
    }

    static bool Compare(const Value& left, std::string_view op, const Value& right) {
        // A truth and a number are never converted to each other: `true == 1` is false and `true
        // != 1` is true, while `true < 1` throws.
        if (left.index() != right.index()) {
            if (op == "==" || op == "!=") return (op == "!=");
            throw FormatError("a truth is compared with a number");
        }
        if (const bool* flag = std::get_if<bool>(&left)) {
            const bool other = std::get<bool>(right);
            if (op == "==") return *flag == other;
            if (op == "!=") return *flag != other;
            throw FormatError("truths only compare as equal or not");
        }
        const double a = std::get<double>(left);
        const double b = std::get<double>(right);
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == "<=") return a <= b;
        if (op == ">") return a > b;
        return a >= b;
    }

    static bool Truth(const Value& value) {
        if (const bool* flag = std::get_if<bool>(&value)) return *flag;
        return std::get<double>(value) != 0;
    }

    Value Operand() {
        Skip();
        const std::size_t start = at;
        // The cast matters because the character tests are undefined for a negative `char`, which
        // a byte outside ASCII may be.
        if (at < text.size() && (std::isalpha(static_cast<unsigned char>(text[at])) || text[at] == '_')) {
            while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '_')) ++at;
            const std::string_view name = text.substr(start, at - start);
            // These words are tested before the lookup, so a context entry named `true` or `false`
            // can't be reached.
            if (name == "true") return true;
            if (name == "false") return false;
            const auto found = context.find(name);
            if (found == context.end()) Fail(fmt::format("no value named '{}'", name));
            return found->second;
        }
        // Only a minus, digits and dots are gathered, and `ParseDouble` decides whether they make
        // a number. Exponents are not read: `1e5` gives 1 and leaves `e5` behind.
        if (at < text.size() && text[at] == '-') ++at;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.')) ++at;
        const std::optional<double> number = ParseDouble(text.substr(start, at - start));
        if (!number) Fail("a name or a number is missing");
        return *number;
    }

    void Skip() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }

    bool Next(std::string_view token) const { return text.substr(at, token.size()) == token; }

    bool Take(std::string_view token) {
        Skip();
        if (!Next(token)) return false;
        at += token.size();
        return true;
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw FormatError(fmt::format("Cannot read the condition '{}' at {}: {}", text, at, why));
    }

    std::string_view text;
    const ConditionEvaluator::Context& context;
    std::size_t at = 0;
    int depth = 0;
};

}  // namespace

bool ConditionEvaluator::Evaluate(std::string_view condition, const Context& context) {
    return Parser(condition, context).Whole();
}

}  // namespace zarv
