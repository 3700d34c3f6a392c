#pragma once
// A value as the spreadsheet's object model hands it over: a cell's value, or a property of a
// range whose cells may disagree (Null then).

#include <string>
#include <vector>

namespace plat::office {

enum class VariantType {
    Empty = 0,     // VT_EMPTY
    Null = 1,      // VT_NULL: the cells of a range disagree
    I4 = 3,        // VT_I4
    R8 = 5,        // VT_R8
    CY = 6,        // VT_CY: a number in a currency format
    DATE = 7,      // VT_DATE: a serial day number in a date format
    BSTR = 8,      // VT_BSTR
    Error = 10,    // VT_ERROR: an error value such as #DIV/0!
    Bool = 11,     // VT_BOOL
    Array = 8204,  // VT_ARRAY | VT_VARIANT
};

struct Variant {
    VariantType type = VariantType::Empty;
    double number = 0;           // R8, CY, DATE (serial days since 1899-12-30), I4, Bool (-1/0)
    std::string text;            // BSTR (UTF-8), Error ("#DIV/0!")
    std::vector<Variant> items;  // Array

    static Variant Number(double v) { return {VariantType::R8, v, {}, {}}; }
    static Variant Long(int v) { return {VariantType::I4, double(v), {}, {}}; }
    static Variant Text(std::string s) { return {VariantType::BSTR, 0, std::move(s), {}}; }
    static Variant Boolean(bool b) { return {VariantType::Bool, b ? -1.0 : 0.0, {}, {}}; }
    static Variant Mixed() { return {VariantType::Null, 0, {}, {}}; }

    bool operator==(const Variant&) const = default;
};

// Calendar fields of a DATE value (days since 1899-12-30, time as the fraction), rounded to the
// second as the platform's conversion does.
struct CalendarTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};
CalendarTime ToCalendar(double serial);

}  // namespace plat::office
