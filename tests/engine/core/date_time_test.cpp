/*
 * Pins the calendar arithmetic, parsing and formatting of dates and spans to known values,
 * including what happens at both ends of the calendar. The clock's mode and the time zone belong
 * to the whole process, so the tests that change them put them back at their end.
 */
#include "engine/core/date_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/core/errors.h"

namespace zarv {
namespace {

TEST(DateTimeTest, CountsTicksFromYearOneAndStaysInsideTheCalendar) {
    // The 719'162 days from year 1 to 1970, at 864'000'000'000 ticks of 100 ns each.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // The pattern's h runs on twelve hours, so 23 is written 11, and the fraction is cut short
    // rather than rounded up.
    EXPECT_EQ(DateTime::MaxValue().ToString("yy/M/d h:mm:ss.fff"), "99/12/31 11:59:59.999");
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2027, 3, 1).DayOfWeek(), 1);
    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime::FromTicks(-1), OutOfRangeError);
}

TEST(DateTimeTest, ArithmeticStopsAtTheEndsOfTheCalendar) {
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime());
    EXPECT_EQ(DateTime(9999, 12, 31, 23).AddHours(2), DateTime::MaxValue());
    // So many days do not fit in a 64-bit count of ticks, so the limit has to be applied before
    // the conversion overflows.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue() - TimeSpan::FromDays(-1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2, 1, 1) - TimeSpan::FromDays(1e300), DateTime());
    // An hour from the end the sum still fits and must be exact, not clamped early.
    EXPECT_EQ(DateTime(9999, 12, 31, 23).AddSeconds(60), DateTime(9999, 12, 31, 23, 1, 0));
}

TEST(DateTimeTest, ParsesItsFormsAndNothingElse) {
    // With slashes the month comes first, and 12:05 AM is five past midnight.
    for (const char* text :
         {"2027-03-01 00:05:00", " 2027-3-1T00:05 ", "3/1/2027 12:05:00 AM", "03/01/2027 00:05:00.0"}) {
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2027, 3, 1, 0, 5)) << text;
    }
    for (const char* text :
         {"", "soon", "2027-02-30", "2027-03-01 24:00:00", "2027-03-01 10", "2027-03-01 10:00:00x"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    EXPECT_EQ(DateTime::TryParseExact("2027-03-01 10:00:09", DateTime::kPattern), DateTime(2027, 3, 1, 10, 0, 9));
    EXPECT_EQ(DateTime::TryParseExact("2027-3-1 10:00:09", DateTime::kPattern), std::nullopt);
}

TEST(DateTimeTest, FileTimesAreUniversalOnBothSidesOfDaylightSaving) {
    WallClock::UseSystem();
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    // In this zone the clocks go from 2:00 to 3:00 on that morning, so the two readings are two
    // hours apart on the wall but one in real time.
    const DateTime winter(2027, 3, 28, 1, 30);
    const DateTime summer(2027, 3, 28, 3, 30);
    EXPECT_EQ(summer.ToFileTime() - winter.ToFileTime(), TimeSpan::kTicksPerHour);
    EXPECT_EQ(DateTime::FromFileTime(winter.ToFileTime()), winter);
    // One in the morning at an hour east of Greenwich is the Unix epoch itself, counted here from
    // 1601.
    EXPECT_EQ(DateTime(1970, 1, 1, 1).ToFileTime(), 116'444'736'000'000'000);
    EXPECT_EQ(DateTime::FromFileTime(INT64_MAX), DateTime::MaxValue());
    unsetenv("TZ");
    tzset();
}

TEST(DateTimeTest, TheVirtualClockMovesOnlyWhenAdvanced) {
    WallClock::UseVirtual(DateTime(2027, 3, 1));
    WallClock::Advance(90.5);
    EXPECT_EQ((DateTime::Now() - DateTime::Today()).ToString(), "00:01:30.5000000");
    WallClock::UseSystem();
}

TEST(DateTimeTest, SpansReadBackWhatTheyWrite) {
    // The sign covers the whole span, days and ticks alike; the custom pattern below leaves it
    // out.
    const TimeSpan span = -(TimeSpan(3, 4, 5, 6) + TimeSpan::FromTicks(7));
    EXPECT_EQ(span.ToString(), "-3.04:05:06.0000007");
    EXPECT_EQ(TimeSpan::Parse(span.ToString()), span);
    EXPECT_EQ(span.ToString(R"(d\d h\h)"), "3d 4h");
    EXPECT_THROW(TimeSpan::Parse("4:5"), FormatError);
}

}  // namespace
}  // namespace zarv
