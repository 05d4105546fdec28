/*
 * Checks formatting by pattern, the parsing of whole texts into numbers, and conversions that
 * saturate, in one fixed number style that does not follow the system's locale.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/numbers.h"

#include "engine/core/errors.h"

namespace zarv {
namespace {

TEST(FormatTest, WritesNumbersInTheOneCulture) {
    // Ties go to the even digit: 2.5 gives 2, 3.5 gives 4 and 999.5 gives 1,000. A negative that
    // rounds to zero loses its sign, as -0.01 does in F1.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1:D2}:{0:D2} {{{2}}}", 5, -7, "x"), "-07:05 {x}"},
        {Format("{0} {1} {2} {3}", 0.1f, 2.0, true, 1e21), "0.1 2 True 1E+21"},
        {Format("{0:F2} {1:F0} {2:F0} {3:F1}", 3, 2.5, 3.5, -0.01), "3.00 2 4 0.0"},
        {Format("{0:N0} {1:N1} {2:N0}", 999.5, -1234567.25, INT64_MIN),
         "1,000 -1,234,567.2 -9,223,372,036,854,775,808"},
        {Format("{0:00} {1:0.##} {2:0.000} {3:X2}", 7.2f, 1.5, 0.25, 10), "07 1.5 0.250 0A"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FormatTest, RefusesBrokenPatterns) {
    // The only argument is the double 1.5, so "{1}" points past the end and "{0:D2}" asks for a
    // whole number.
    for (const char* pattern : {"{1}", "{-1}", "{0", "0}", "{}", "{0:Q}", "{0:D2}", "{0:F100}"}) {
        EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
    }
}

TEST(FormatTest, ParsesWholeTextsOnlyAndSaturatesConversions) {
    EXPECT_EQ(ParseDouble(" +1,234.5e1 "), 12345.0);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    // The last text is one above the largest int and must be refused, not wrapped.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    EXPECT_EQ(Saturate<std::int64_t>(9.3e18), INT64_MAX);
    EXPECT_EQ(Saturate<int>(-1e10), INT32_MIN);
    EXPECT_EQ(Saturate<int>(std::nan("")), 0);
    // 0.125 is exact in binary, so this is a true tie and goes to the even 0.12.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
}

}  // namespace
}  // namespace zarv
