/*
 * Turns one stored value into whichever C++ type is asked for; a type with no reading in that form
 * gives 0 or an empty string instead of an error. The active alternative of value_ is the only
 * record of the type, so the accessors switch on type() and take the matching std::get. AsInt32
 * narrows the result of AsInt64, and AsBytes goes through AsText.
 */
#include "platform/db/Variant.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace plat::db {

namespace {

std::int64_t ParseInteger(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that the minimum value fits; saturate on overflow.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        int digit = s[i] - '0';
        // Tested before multiplying, since signed overflow is undefined. From -922337203685477580,
        // digit 8 gives that same number as the bound and lands exactly on the minimum; digit 9
        // gives the bound -922337203685477579 and saturates.
        if (value < (kMin + digit) / 10) {
            value = kMin;
            break;
        }
        value = value * 10 - digit;
    }
    if (negative) {
        return value;
    }
    // The minimum has no positive counterpart, so it becomes the maximum.
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::int64_t TruncateDouble(double d) {
    if (std::isnan(d)) {
        return 0;
    }
    // The limit is 2^63. Casting a double outside the 64-bit range is undefined, so large values
    // and infinities are clamped first.
    if (d >= 9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (d <= -9.2233720368547758e18) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(d);
}

}  // namespace

Variant Variant::Blob(std::string bytes) {
    Variant v;
    v.value_ = BlobBytes{std::move(bytes)};
    return v;
}

Variant::Type Variant::type() const {
    // Type lists its names in the order of value_'s alternatives, so the two lists must change
    // together.
    return static_cast<Type>(value_.index());
}

std::int64_t Variant::AsInt64() const {
    switch (type()) {
        case Type::Integer:
            return std::get<std::int64_t>(value_);
        case Type::Double:
            return TruncateDouble(std::get<double>(value_));
        case Type::Text:
            return ParseInteger(std::get<std::string>(value_));
        default:
            return 0;
    }
}

std::int32_t Variant::AsInt32() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(AsInt64()));
}

double Variant::AsDouble() const {
    switch (type()) {
        case Type::Integer:
            return static_cast<double>(std::get<std::int64_t>(value_));
        case Type::Double:
            return std::get<double>(value_);
        case Type::Text: {
            double d = 0;
            // Text that does not begin with a number leaves d at 0.
            std::sscanf(std::get<std::string>(value_).c_str(), "%lf", &d);
            return d;
        }
        default:
            return 0;
    }
}

std::string Variant::AsText() const {
    switch (type()) {
        case Type::Integer:
            return std::to_string(std::get<std::int64_t>(value_));
        case Type::Double: {
            char buf[64];
            // Seventeen significant digits let the text read back as the same double, so 0.1 comes
            // out as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(value_));
            return buf;
        }
        case Type::Text:
            return std::get<std::string>(value_);
        case Type::Blob:
            return std::get<BlobBytes>(value_).bytes;
        default:
            return {};
    }
}

std::string Variant::AsBytes() const {
    if (type() == Type::Blob || type() == Type::Text) {
        return AsText();
    }
    return {};
}

}  // namespace plat::db
