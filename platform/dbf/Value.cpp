/*
 * Brings table values into the forms that comparing and printing need. NumberOf turns the three
 * numeric kinds into one decimal type, and ValueLess relies on it, so an integer and a double
 * compare by amount rather than by kind. TextOf and DateDigits pick out one sort of value and give
 * an empty result for the rest.
 */
#include "platform/dbf/Value.h"

#include <cstdio>

namespace plat::dbf {

std::optional<Decimal> NumberOf(const Value& v) {
    if (const auto* d = std::get_if<Decimal>(&v)) {
        return *d;
    }
    if (const auto* i = std::get_if<std::int32_t>(&v)) {
        return Decimal(*i, 0);
    }
    if (const auto* x = std::get_if<double>(&v)) {
        return Decimal::FromDouble(*x);
    }
    return std::nullopt;
}

const std::string* TextOf(const Value& v) {
    const auto* t = std::get_if<Text>(&v);
    return t ? &t->utf8 : nullptr;
}

std::string DateDigits(const Value& v) {
    const Date* d = std::get_if<Date>(&v);
    if (const auto* dt = std::get_if<DateTime>(&v)) {
        d = &dt->date;
    }
    if (!d || d->Empty()) {
        return {};
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d%02d%02d", d->year, d->month, d->day);
    return buf;
}

bool ValueLess(const Value& a, const Value& b) {
    auto na = NumberOf(a);
    auto nb = NumberOf(b);
    if (na && nb) {
        return *na < *nb;
    }
    // Null is the first alternative, so it sorts before every other kind.
    if (a.index() != b.index()) {
        return a.index() < b.index();
    }
    return std::visit(
        [&b](const auto& x) -> bool {
            using T = std::decay_t<decltype(x)>;
            // Both values hold the same alternative by now, so this get cannot throw.
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, Null>) {
                return false;
            } else if constexpr (std::is_same_v<T, Text> || std::is_same_v<T, Raw>) {
                // Bytes compare unsigned, as the table's machine order does.
                return std::string_view(x.bytes) < std::string_view(y.bytes);
            } else if constexpr (std::is_same_v<T, double>) {
                return x < y;  // NaN (never a stored sort key) compares false both ways
            } else {
                return x < y;
            }
        },
        a);
}

// Day 2451545 passes through n = 68, i = 99 and j = 11 and comes out as 1 January 2000.
Date DateFromJulianDay(std::int64_t jdn) {
    // Gregorian calendar from a Julian day number (Fliegel and Van Flandern).
    std::int64_t l = jdn + 68569;
    std::int64_t n = 4 * l / 146097;
    l = l - (146097 * n + 3) / 4;
    std::int64_t i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    std::int64_t j = 80 * l / 2447;
    Date d;
    d.day = static_cast<int>(l - 2447 * j / 80);
    // Months count from March here: j of 11 or 12 is January or February, and l = 1 then moves the
    // year on.
    l = j / 11;
    d.month = static_cast<int>(j + 2 - 12 * l);
    d.year = static_cast<int>(100 * (n - 49) + i + l);
    return d;
}

}  // namespace plat::dbf
