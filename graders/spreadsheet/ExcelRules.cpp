/*
 * Brings cell values and office strings into a form that can be compared with a task's reference
 * answers. TextOf converts strictly and throws on a value it can't turn into text, while StringOf,
 * IntOf, TruthOf and NumberIs answer nothing or false for a type they don't accept. For number
 * formats, FormatIs sends both sides through NormaliseFormat, which splits them at semicolons and
 * has NormaliseSection rewrite each part. No function keeps state between calls.
 */
#include "graders/spreadsheet/ExcelRules.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>

#include "platform/base/Text.h"
#include "platform/office/Error.h"

namespace graders::spreadsheet {

namespace {

using plat::office::Error;
using plat::office::ErrorKind;

// Fifteen digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", and 2500 gives "2500" without
// a decimal point.
std::string NumberText(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

// The length of the UTF-8 character that starts at s[i].
std::size_t CharLength(std::string_view s, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A character cut off at the end of the text counts only the bytes that are there, which keeps
    // the callers' index and padding count within the text.
    return std::min(n, s.size() - i);
}

// Whether a text shows the same unquoted in a number format: currency and other signs, no
// letter, digit or format code.
bool ShowsAsItself(std::string_view text) {
    // Every byte of a non-ASCII character passes, so a quoted 元 loses its quotes just as a quoted
    // $ does. An empty quoted text keeps its quotes.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 ||
               std::string_view("$-+() ").find(c) != std::string_view::npos;
    });
}

// One section of a number format, normalised.
std::string NormaliseSection(std::string_view s) {
    std::string out;
    std::size_t padding = 0;  // bytes of padding (or an escaped blank) that the section ends in
    for (std::size_t i = 0; i < s.size();) {
        // Cleared for each token, so that only padding at the very end of the section is still
        // counted after the loop.
        padding = 0;
        if (s.substr(i, 2) == "[$") {
            std::size_t end = s.find(']', i);
            if (end == std::string_view::npos) {
                out.append(s.substr(i));
                break;
            }
            // "[$¥-804]" leaves "¥" and "[$-804]" leaves nothing. Without a dash, find gives npos
            // and the whole tag is kept.
            std::string_view tag = s.substr(i + 2, end - i - 2);
            out.append(tag.substr(0, tag.find('-')));  // the currency sign, if any
            i = end + 1;
        } else if (std::size_t end;
                   s[i] == '"' && (end = s.find('"', i + 1)) != std::string_view::npos) {
            // a quoted text of signs is shown as those signs, as they are unquoted; a quoted
            // letter or digit stays quoted, since unquoted it would be a code
            std::string_view text = s.substr(i + 1, end - i - 1);
            if (ShowsAsItself(text)) {
                out.append(text);
            } else {
                out.append(s.substr(i, end + 1 - i));
            }
            i = end + 1;
        } else if ((s[i] == '\\' || s[i] == '_') && i + 1 < s.size()) {
            // an escaped character is shown as itself; padding as wide as the next character
            // shows nothing
            std::size_t n = CharLength(s, i + 1);
            if (s[i] == '_') {
                out.push_back('_');
                padding = 1 + n;
            } else if (s[i + 1] == ' ') {
                padding = 1;
            }
            out.append(s.substr(i + 1, n));
            i += 1 + n;
        } else {
            std::size_t n = CharLength(s, i);
            out.append(s.substr(i, n));
            i += n;
        }
    }
    // The counted bytes were all appended above, so this can't go below zero. For "0_)" the output
    // is "0_)" with a padding of 2, which leaves "0".
    out.resize(out.size() - padding);
    // both yen signs read as the full-width one
    for (std::size_t p; (p = out.find("\xC2\xA5")) != std::string::npos;) {
        out.replace(p, 2, "\xEF\xBF\xA5");
    }
    return out;
}

}  // namespace

std::string TextOf(const Variant& v) {
    switch (v.type) {
        case VariantType::Empty:
            return "";
        case VariantType::BSTR:
            return v.text;
        case VariantType::R8:
        case VariantType::I4:
        case VariantType::CY:
            return NumberText(v.number);
        case VariantType::Bool:
            return v.number != 0 ? "True" : "False";
        case VariantType::DATE: {
            // A date that is not finite leaves the switch and reaches the throw below, as an
            // unsupported type does.
            if (!std::isfinite(v.number)) {
                break;
            }
            auto t = plat::office::ToCalendar(v.number);
            char buf[64];
            // A time of exactly midnight can't be told from no time, so only the date is written.
            // Minutes and seconds get two digits, the hour does not: "2003/5/1 9:05:00".
            if (t.hour || t.minute || t.second) {
                std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", t.year, t.month, t.day,
                              t.hour, t.minute, t.second);
            } else {
                std::snprintf(buf, sizeof buf, "%d/%d/%d", t.year, t.month, t.day);
            }
            return buf;
        }
        default:
            break;
    }
    throw Error(ErrorKind::BadFile, "类型不匹配。");
}

std::optional<std::string> StringOf(const Variant& v) {
    if (v.type != VariantType::BSTR) {
        return std::nullopt;
    }
    return v.text;
}

bool OneOf(std::string_view text, std::initializer_list<std::string_view> accepted) {
    for (std::string_view a : accepted) {
        if (text == a) {
            return true;
        }
    }
    return false;
}

bool ContainsAll(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view p : parts) {
        if (!Contains(text, p)) {
            return false;
        }
    }
    return true;
}

std::optional<int> IntOf(const Variant& v) {
    return WholeNumber(v);
}

// A text is not converted: "True" held as a string counts as false.
bool TruthOf(const Variant& v) {
    return (v.type == VariantType::Bool || v.type == VariantType::I4 ||
            v.type == VariantType::R8) &&
           v.number != 0;
}

bool Contains(std::string_view value, std::string_view part) {
    // UTF-8 is self-synchronising: a match of whole characters never starts mid-character.
    return value.find(part) != std::string_view::npos;
}

std::size_t GbkLength(std::string_view utf8) {
    // A Chinese character takes two bytes in GBK and an ASCII one takes one, so "成绩A" has length
    // 5.
    return plat::text::to_gbk(utf8).size();
}

int Atoi(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i++] == '-';
    }
    long long n = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // The cap keeps the next multiplication by ten far from overflow, yet lies above the int
        // range, so the clamp below still saturates: "99999999999" gives 2147483647.
        n = std::min<long long>(n * 10 + (s[i] - '0'), 1LL << 40);
    }
    n = negative ? -n : n;
    return int(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

std::optional<int> WholeNumber(double v) {
    if (!std::isfinite(v)) {
        return std::nullopt;
    }
    double t = std::trunc(v);
    // Tested before the cast, because converting an out-of-range double to int is undefined. The
    // truncated value is what counts, so 2147483647.9 is accepted.
    if (t < double(INT_MIN) || t > double(INT_MAX)) {
        return std::nullopt;
    }
    return int(t);
}

std::optional<int> WholeNumber(const Variant& v) {
    if (v.type != VariantType::R8 && v.type != VariantType::I4) {
        return std::nullopt;
    }
    return WholeNumber(v.number);
}

bool ScaledEqual(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return false;
    }
    // 2.344 and 2.34 both round to 234 and are equal; 2.346 rounds to 235 and is not.
    double x = std::round(a * 100), y = std::round(b * 100);
    return x == y;
}

bool NumberIs(const Variant& v, double expected) {
    return v.type == VariantType::R8 && ScaledEqual(v.number, expected);
}

std::string NormaliseFormat(std::string_view format) {
    std::string out;
    std::size_t start = 0;
    bool quoted = false;
    // Runs one step past the end so that the last section is flushed by the same branch as the
    // others.
    for (std::size_t i = 0; i <= format.size(); ++i) {
        if (i < format.size() && format[i] == '"') {
            // A semicolon inside quotes is text and must not split the format.
            quoted = !quoted;
        }
        if (i == format.size() || (format[i] == ';' && !quoted)) {
            // `start` is 0 only for the first section, so the separator goes between sections and
            // empty ones keep their place. "0.00_);(0.00)" becomes "0.00;(0.00)".
            if (start) {
                out.push_back(';');
            }
            out += NormaliseSection(format.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

bool FormatIs(const Variant& value, std::string_view expected) {
    auto text = StringOf(value);
    return text && NormaliseFormat(*text) == NormaliseFormat(expected);
}

bool DataFieldIs(std::string_view name, std::string_view expected) {
    if (name == expected) {
        return true;
    }
    static constexpr std::pair<std::string_view, std::string_view> kFunctions[] = {
        {"求和项:", "Sum - "},
        {"计数项:", "Count - "},
    };
    for (auto [caption, office] : kFunctions) {
        // Both prefixes come from the same pair, so a sum never passes for a count. "Sum - 产量"
        // matches "求和项:产量" because the rest after each prefix is identical.
        if (expected.starts_with(caption) && name.starts_with(office) &&
            name.substr(office.size()) == expected.substr(caption.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace graders::spreadsheet
