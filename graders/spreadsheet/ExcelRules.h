#pragma once
// The comparison rules of the spreadsheet graders: how a value becomes text, how numbers are
// compared, how number formats and pivot data fields are matched.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/office/Variant.h"

namespace graders::spreadsheet {

using plat::office::Variant;
using plat::office::VariantType;

// The text of a value as the object model's conversion gives it: a text as it stands, a number
// with up to 15 significant digits, a date as "YYYY/M/D" (with " H:MM:SS" when it has a time),
// a truth value "True"/"False", nothing as "". A value that cannot be converted (an error value,
// an array, cells that disagree) raises plat::office::Error ("类型不匹配。").
std::string TextOf(const Variant& value);
// A string property taken as it comes; nothing when the value is not a text.
std::optional<std::string> StringOf(const Variant& value);

// Whether `text` equals one of `accepted`, or contains every one of `parts`.
bool OneOf(std::string_view text, std::initializer_list<std::string_view> accepted);
bool ContainsAll(std::string_view text, std::initializer_list<std::string_view> parts);
// A property as a 32-bit integer (I4, or a number truncated); nothing for any other value.
std::optional<int> IntOf(const Variant& value);
// A truth property: true for any nonzero truth value or number.
bool TruthOf(const Variant& value);

// Whether `value` contains `part` (both UTF-8: never across a character boundary).
bool Contains(std::string_view value, std::string_view part);
// The length of a text in GBK bytes.
std::size_t GbkLength(std::string_view utf8);
// The C library's atoi, without its undefined overflow: leading white space, an optional sign,
// decimal digits up to the first other character; saturated at the int range.
int Atoi(std::string_view text);

// A floating value truncated toward zero (23.75 -> 23, -0.5 -> 0); nothing when it is not a
// finite value in the int range.
std::optional<int> WholeNumber(double value);
// A number read as a whole number: R8 (or I4) truncated, anything else nothing.
std::optional<int> WholeNumber(const Variant& value);
// Two decimals compared at two places: equal when both, times 100, round to the same integer.
bool ScaledEqual(double a, double b);
// A number value (R8) scaled-equal to `expected`; any other type fails.
bool NumberIs(const Variant& value, double expected);

// A number format with locale-only tags dropped, currency tags reduced to their sign, backslash
// escapes resolved and a section's trailing padding ("_x", an escaped blank) dropped.
std::string NormaliseFormat(std::string_view format);
// A number format read (a string) against the expected one, both normalised.
bool FormatIs(const Variant& value, std::string_view expected);

// A pivot data field named as expected ("求和项:X", "计数项:X"), or named as LibreOffice names
// it for the same summary function and source field ("Sum - X", "Count - X").
bool DataFieldIs(std::string_view name, std::string_view expected);

}  // namespace graders::spreadsheet
