/*
 * Splits a serial day count, whose fraction is the time of day, into calendar fields.
 */
#include "platform/office/Variant.h"

#include <cmath>

namespace plat::office {

CalendarTime ToCalendar(double serial) {
    // Rounding to whole seconds comes before the split, so 1.999999 carries over to day 2 at
    // 00:00:00 and never shows 60 seconds.
    long long seconds = std::llround(serial * 86400.0);
    // Rounds down below zero too, which keeps rest within 0 to 86399: -21600 seconds give day -1
    // and rest 64800.
    long long days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    long long rest = seconds - days * 86400;
    // Days from 1899-12-30 to 1970-01-01 are 25569; then the civil-from-days algorithm.
    long long z = days - 25569 + 719468;
    // Years are counted from 1 March, so a leap day falls at the end. Serial 45351 gives z 739250,
    // era 5, doe 8765, yoe 23, doy 365 and mp 11: 29 February.
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long d = doy - (153 * mp + 2) / 5 + 1;
    long long m = mp < 10 ? mp + 3 : mp - 9;
    CalendarTime t;
    // January and February belong to the year begun the March before, so they need one more: 2023
    // becomes 2024 in the example.
    t.year = int(y + (m <= 2));
    t.month = int(m);
    t.day = int(d);
    t.hour = int(rest / 3600);
    t.minute = int(rest / 60 % 60);
    t.second = int(rest % 60);
    return t;
}

}  // namespace plat::office
