#pragma once
// One value of a table record, by the field's type: character fields give text (decoded from
// GBK, blanks kept), numeric and float fields exact decimals, integer, double and currency
// fields numbers, date and date-time fields calendar dates, logical fields true or false, and a
// field marked null in the record's null flags gives Null.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/dbf/Decimal.h"

namespace plat::dbf {

struct Null {
    bool operator==(const Null&) const = default;
};

// A character field: its text in UTF-8 and its bytes as stored (GBK), blanks kept.
struct Text {
    std::string utf8;
    std::string bytes;
    bool operator==(const Text&) const = default;
};

// A calendar date; all zero is the empty date (a blank date field).
struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    bool Empty() const { return year == 0 && month == 0 && day == 0; }
    auto operator<=>(const Date&) const = default;
};

struct DateTime {
    Date date;
    std::int32_t milliseconds = 0;  // since midnight
    auto operator<=>(const DateTime&) const = default;
};

// The bytes of a field of a type this reader does not interpret (memo, general, varchar...).
struct Raw {
    std::string bytes;
    bool operator==(const Raw&) const = default;
};

using Value = std::variant<Null, Text, Decimal, std::int32_t, double, Date, DateTime, bool, Raw>;

inline bool IsNull(const Value& v) {
    return std::holds_alternative<Null>(v);
}

// The number a value holds exactly: numeric, float and currency fields as stored, integers
// whole, doubles as the shortest decimal that reads back as them. Nothing for Null and for
// values that are not numbers.
std::optional<Decimal> NumberOf(const Value& v);

// The text of a character field (UTF-8); nothing for any other value.
const std::string* TextOf(const Value& v);

// A date or date-time's day as "%d%02d%02d" ("20070518"); empty for an empty date and any
// other value.
std::string DateDigits(const Value& v);

// Order of a sort: Null first, then numbers by value, texts by their stored bytes, dates and
// date-times by time, false before true. Values of different kinds keep the order of the
// alternatives above.
bool ValueLess(const Value& a, const Value& b);

// The day of a Julian day number (the date-time fields' day count).
Date DateFromJulianDay(std::int64_t jdn);

}  // namespace plat::dbf
