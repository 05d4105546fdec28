/*
 * Evaluates arithmetic by recursive descent and computes the value while it reads, with no tree in
 * between. Sums ask for products and products for terms; a term recurses, asks the caller's
 * `valueOf` for a name or reads a number. All of them consume the same shrinking view `rest`, so
 * each begins where the last one stopped.
 */
#include "engine/model/expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>

#include "engine/core/errors.h"

namespace zarv {
namespace {

class Parser {
public:
    // Keeps a view and a reference, so a parser must not outlive the text or the callback.
    Parser(std::string_view text, const std::function<double(std::string_view)>& valueOf)
        : whole(text), rest(text), valueOf(valueOf) {}

    double Whole() {
        const double value = Sum();
        // The last failed `Take` has already dropped trailing spaces, so what is left is a real
        // leftover: "2 3" stops at "3" and fails.
        if (!rest.empty()) Fail();
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (true) {
            if (Take('+')) {
                value += Product();
            } else if (Take('-')) {
                value -= Product();
            } else {
                return value;
            }
        }
    }

    double Product() {
        double value = Term();
        while (true) {
            if (Take('*')) {
                value *= Term();
            } else if (Take('/')) {
                // The running value is always the left operand, so "8 / 4 / 2" is 1, not 4.
                value /= Term();
            } else {
                return value;
            }
        }
    }

    double Term() {
        if (Take('-')) return -Term();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        std::size_t letters = 0;
        while (letters < rest.size() && std::isalpha(static_cast<unsigned char>(rest[letters]))) ++letters;
        // `from_chars` skips no spaces itself; the `Take` calls above have done so.
        if (letters == 0) return Number();
        const std::string_view name = rest.substr(0, letters);
        rest.remove_prefix(letters);
        return valueOf(name);
    }

    double Number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) Fail();
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    bool Take(char symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        // Spaces stay dropped even when the symbol does not match.
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { throw FormatError(fmt::format("cannot work out \"{}\"", whole)); }

    std::string_view whole;
    std::string_view rest;
    const std::function<double(std::string_view)>& valueOf;
};

}  // namespace

double EvaluateExpression(std::string_view text, const std::function<double(std::string_view)>& valueOf) {
    return Parser(text, valueOf).Whole();
}

}  // namespace zarv
