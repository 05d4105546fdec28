#pragma once

#include "engine/core/date_time.h"
#include "engine/core/fields.h"

namespace zarv::inline GAME {

/// A calendar date that content and saves hold as three numbers.
class SerializableDateTime {
public:
    int year = 0;
    int month = 0;
    int day = 0;

    /// Midnight of the date as last rebuilt; reading the numbers from JSON does not rebuild it.
    zarv::DateTime DateTime() const { return dateTime; }
    bool IsValid() const { return zarv::DateTime::IsValidDate(year, month, day); }

    /// These throw `OutOfRangeError`, and keep the date they had, when the numbers form none.
    void ReloadTime() { dateTime = zarv::DateTime(year, month, day); }
    void SetTime(int newYear, int newMonth, int newDay) {
        year = newYear;
        month = newMonth;
        day = newDay;
        ReloadTime();
    }

    void SetTodayDate() {
        const auto today = zarv::DateTime::Today();
        SetTime(today.Year(), today.Month(), today.Day());
    }

    void Describe(Fields& fields) { fields("year", year)("month", month)("day", day); }

private:
    zarv::DateTime dateTime;
};

}  // namespace zarv::inline GAME
