/*
 * Converts between ticks, calendar fields, text and file times, and supplies the current time.
 * Calendar work goes through std::chrono days counted from the first day of year 1, while
 * arithmetic stays in ticks and is clamped to the calendar. Both parsers collect fields in a
 * DateParts, which is validated only once the text has been read to its end. Now and the zone
 * conversions depend on WallClock, whose optional virtual time is the one piece of shared state
 * here and replaces both the system time and the local offset.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/core/time_pattern.h"

namespace zarv {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr std::string_view kFieldLetters = "yMdHhmsf";
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr std::int64_t TicksAt(chrono::year_month_day date) {
    return (chrono::sys_days(date) - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

// The last tick of year 9999, found as one less than the start of year 10000.
constexpr std::int64_t kMaxTicks = TicksAt(chrono::year(kLastYear + 1) / 1 / 1) - 1;
constexpr std::int64_t kFileTimeEpoch = TicksAt(chrono::year(1601) / 1 / 1);

// Held in UTC. While it is set, UtcOffset is zero, so local and universal time coincide.
std::optional<DateTime> virtualNow;

// Ticks are never negative in a DateTime, so the truncating division gives the day that contains
// the moment.
chrono::year_month_day CalendarDate(std::int64_t ticks) {
    return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay);
}

// FromTicks throws outside the calendar; clamping first lets arithmetic and zone conversions stop
// at its ends instead.
DateTime Clamped(std::int64_t ticks) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, kMaxTicks));
}

// Fields that the text does not give keep these defaults: a date alone means midnight, and a
// pattern with only a time yields 1 January of year 1.
struct DateParts {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;

    bool IsValid() const {
        const auto below = [](int part, int limit) { return part >= 0 && part < limit; };
        return DateTime::IsValidDate(year, month, day) && below(hour, 24) && below(minute, 60) && below(second, 60);
    }

    std::optional<DateTime> Assemble() const {
        if (!IsValid()) return std::nullopt;
        return DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(fraction);
    }
};

// Four leading digits commit to the year-first form. "5/6/2024" fails that test and is read as
// month, day, year, which relies on a failed TakeNumber leaving the reader where it was.
bool ReadDate(detail::TimeReader& reader, DateParts& parts) {
    if (reader.TakeNumber(parts.year, 4, 4)) {
        return reader.Take('-') && reader.TakeNumber(parts.month, 1, 2) && reader.Take('-') &&
               reader.TakeNumber(parts.day, 1, 2);
    }
    return reader.TakeNumber(parts.month, 1, 2) && reader.Take('/') && reader.TakeNumber(parts.day, 1, 2) &&
           reader.Take('/') && reader.TakeNumber(parts.year, 4, 4);
}

bool ReadTime(detail::TimeReader& reader, DateParts& parts) {
    if (!reader.TakeNumber(parts.hour, 1, 2) || !reader.Take(':') || !reader.TakeNumber(parts.minute, 2, 2)) {
        return false;
    }
    if (reader.Take(':') && !reader.TakeNumber(parts.second, 2, 2)) return false;
    if (reader.Take('.') && !reader.TakeFraction(parts.fraction)) return false;
    // Twelve wraps to zero before the half-day is added: 12 AM gives 0, 12 PM gives 12 and 3 PM
    // gives 15. After an hour above 12 the suffix stays unread, so the caller's end check refuses
    // "13:00 PM".
    if (parts.hour <= 12 && reader.Take(" AM")) parts.hour %= 12;
    if (parts.hour <= 12 && reader.Take(" PM")) parts.hour = parts.hour % 12 + 12;
    return true;
}

bool ReadPiece(detail::TimeReader& reader, detail::PatternPiece piece, DateParts& parts) {
    // The width is the least number of digits: "M" accepts one or two, "MM" exactly two and "yyyy"
    // exactly four.
    const auto number = [&](int& part) { return reader.TakeNumber(part, piece.width, std::clamp(piece.width, 2, 4)); };
    // Width 0 marks a literal, so a quoted 'd' is matched as that character and not read as a day.
    switch (piece.width == 0 ? '\0' : piece.letter) {
        case 'y': return number(parts.year);
        case 'M': return number(parts.month);
        case 'd': return number(parts.day);
        case 'H':
        case 'h': return number(parts.hour);
        case 'm': return number(parts.minute);
        case 's': return number(parts.second);
        case 'f': return reader.TakeFraction(parts.fraction);
        default: return reader.Take(piece.letter);
    }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!DateParts{year, month, day, hour, minute, second}.IsValid()) {
        throw OutOfRangeError(
            fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02} is not a date", year, month, day, hour, minute, second));
    }
    ticks = TicksAt(chrono::year(year) / month / day) + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return WallClock::UtcNow();
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw OutOfRangeError("The date lies outside the years 1 to 9999");
    DateTime date;
    date.ticks = ticks;
    return date;
}

DateTime DateTime::operator+(TimeSpan span) const {
    std::int64_t sum = 0;
    // After an overflow the sum has wrapped and means nothing, so the span's sign picks the end of
    // the calendar.
    if (__builtin_add_overflow(ticks, span.Ticks(), &sum)) sum = span.Ticks() > 0 ? kMaxTicks : 0;
    return Clamped(sum);
}

DateTime DateTime::operator-(TimeSpan span) const {
    std::int64_t difference = 0;
    // Ticks are at least 0, so only a hugely negative span can overflow here, and that leads to
    // the last moment.
    if (__builtin_sub_overflow(ticks, span.Ticks(), &difference)) difference = span.Ticks() > 0 ? 0 : kMaxTicks;
    return Clamped(difference);
}

bool DateTime::IsValidDate(int year, int month, int day) {
    const bool inRange = year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    // The ranges are checked first because chrono's month and day hold small unsigned values that
    // a large int would not fit. ok() then refuses days the month lacks, such as 29 February 2023.
    return inRange && (chrono::year(year) / month / day).ok();
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    // The file time is clamped before the epoch is added, so the sum cannot overflow; the outer
    // clamp then brings it back into the calendar.
    return Clamped(kFileTimeEpoch + std::clamp<std::int64_t>(fileTime, 0, kMaxTicks)).ToLocalTime();
}

std::int64_t DateTime::ToFileTime() const {
    return std::max<std::int64_t>(ToUniversalTime().ticks - kFileTimeEpoch, 0);
}

DateTime DateTime::ToUniversalTime() const {
    // The offset belongs to the moment being sought; a first guess at it is enough to land on the right side of a
    // daylight-saving change.
    const DateTime guess = Clamped(ticks - WallClock::UtcOffset(*this).Ticks());
    return Clamped(ticks - WallClock::UtcOffset(guess).Ticks());
}

DateTime DateTime::ToLocalTime() const {
    // These ticks are taken as UTC; calling this on a date that is already local would add the
    // offset twice.
    return Clamped(ticks + WallClock::UtcOffset(*this).Ticks());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day()));
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(chrono::weekday(CalendarDate(ticks)).c_encoding());
}

int DateTime::DayOfYear() const {
    // 1 February lies 31 whole days after 1 January and so gives 32.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    for (const auto [letter, width] : detail::SplitPattern(pattern, kFieldLetters)) {
        const auto padded = [width](int part) { return fmt::format("{:0{}}", part, width); };
        switch (width == 0 ? '\0' : letter) {
            // One or two letters write the year within its century: 2024 becomes "24" with "yy".
            case 'y': text += padded(width <= 2 ? Year() % 100 : Year()); break;
            case 'M': text += padded(Month()); break;
            case 'd': text += padded(Day()); break;
            case 'H': text += padded(Hour()); break;
            // Maps 0 to 12, 12 to 12 and 13 to 1.
            case 'h': text += padded((Hour() + 11) % 12 + 1); break;
            case 'm': text += padded(Minute()); break;
            case 's': text += padded(Second()); break;
            case 'f': text += detail::FractionDigits(ticks, width); break;
            default: text += letter;
        }
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    detail::TimeReader reader(Trim(text));
    DateParts parts;
    if (!ReadDate(reader, parts)) return std::nullopt;
    // The time is optional, but once a separator is taken a valid time must follow.
    if ((reader.Take(' ') || reader.Take('T')) && !ReadTime(reader, parts)) return std::nullopt;
    return reader.AtEnd() ? parts.Assemble() : std::nullopt;
}

// Unlike TryParse, this does not trim, so surrounding spaces must be in the pattern.
std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    detail::TimeReader reader(text);
    DateParts parts;
    for (const detail::PatternPiece piece : detail::SplitPattern(pattern, kFieldLetters)) {
        if (!ReadPiece(reader, piece, parts)) return std::nullopt;
    }
    return reader.AtEnd() ? parts.Assemble() : std::nullopt;
}

DateTime DateTime::Parse(std::string_view text) {
    if (const auto date = TryParse(text)) return *date;
    throw FormatError(fmt::format("'{}' is not a date", text));
}

void WallClock::UseVirtual(DateTime now) {
    virtualNow = now;
}

void WallClock::UseSystem() {
    virtualNow.reset();
}

void WallClock::Advance(double seconds) {
    // Does nothing while the system clock is in use.
    if (virtualNow) *virtualNow += TimeSpan::FromSeconds(seconds);
}

DateTime WallClock::UtcNow() {
    if (virtualNow) return *virtualNow;
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    // The system clock counts from 1970, so its time is cut to whole ticks and added to UnixEpoch.
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan WallClock::UtcOffset(DateTime utc) {
    if (virtualNow) return {};
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return {};
    // tm_gmtoff is in seconds east of UTC and includes daylight saving at that moment, so two
    // hours ahead gives 7200.
    return TimeSpan::FromTicks(local.tm_gmtoff * TimeSpan::kTicksPerSecond);
}

}  // namespace zarv
