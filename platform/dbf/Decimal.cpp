/*
 * Does decimal arithmetic on integers, so no binary rounding enters. Sums, differences and
 * comparisons first bring both mantissas to the larger scale in 128 bits. A sum or difference must
 * then fit 18 digits again, or nothing is returned. Text comes in through Parse, and so do
 * doubles, once FromDouble has printed them.
 */
#include "platform/dbf/Decimal.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace plat::dbf {

namespace {

using Wide = __int128;

constexpr std::int64_t kMaxMantissa = 999'999'999'999'999'999;  // 18 digits

// n is a scale or a difference of scales, 0 to 18, so a 64-bit mantissa times the result stays
// within 128 bits.
Wide Pow10(int n) {
    Wide p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\0';
}

// The exact sum a + sign * b, on the larger scale, when it fits.
std::optional<Decimal> Combine(const Decimal& a, const Decimal& b, int sign) {
    int scale = a.Scale() > b.Scale() ? a.Scale() : b.Scale();
    Wide x = Wide(a.Mantissa()) * Pow10(scale - a.Scale());
    Wide y = Wide(b.Mantissa()) * Pow10(scale - b.Scale());
    Wide sum = x + sign * y;
    // Gives up trailing zeros to make the sum fit, which leaves its value unchanged.
    // 100000000000000000 plus 1.0 is 1000000000000000010 at scale 1, one digit too many, and
    // becomes 100000000000000001 at scale 0.
    while (scale > 0 && (sum > kMaxMantissa || sum < -kMaxMantissa) && sum % 10 == 0) {
        sum /= 10;
        --scale;
    }
    if (sum > kMaxMantissa || sum < -kMaxMantissa) {
        return std::nullopt;
    }
    return Decimal(static_cast<std::int64_t>(sum), scale);
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) {
        --end;
    }
    if (i == end) {
        return Decimal();
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t mantissa = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    bool any_digit = false;
    for (; i < end; ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        any_digit = true;
        if (mantissa == 0 && c == '0' && !point) {
            continue;  // leading zeros count for nothing
        }
        // Zeros after the point count as digits: "0.05" uses two and gives mantissa 5, scale 2.
        // Eighteen digits cannot overflow the 64-bit mantissa.
        if (++digits > 18) {
            return std::nullopt;
        }
        mantissa = mantissa * 10 + (c - '0');
        if (point) {
            ++scale;
        }
    }
    if (!any_digit) {
        return std::nullopt;  // a lone sign or point
    }
    if (scale > kMaxScale) {
        return std::nullopt;
    }
    return Decimal(negative ? -mantissa : mantissa, scale);
}

std::optional<Decimal> Decimal::FromDouble(double value) {
    char buf[64];
    // Fixed notation avoids an exponent, which Parse would refuse. A value too long for buf fails
    // here, while infinities and NaN come out as letters and fail in Parse.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    if (ec != std::errc()) {
        return std::nullopt;
    }
    return Parse(std::string_view(buf, end - buf));
}

std::int64_t Decimal::Truncated() const {
    return static_cast<std::int64_t>(Wide(m_mantissa) / Pow10(m_scale));
}

std::string Decimal::ToString() const {
    // Widened before negating, because the constructor takes any mantissa and the lowest 64-bit
    // one has no positive counterpart.
    Wide magnitude = m_mantissa < 0 ? -Wide(m_mantissa) : Wide(m_mantissa);
    std::string digits = std::to_string(static_cast<std::uint64_t>(magnitude));
    if (m_scale > 0) {
        if (digits.size() <= static_cast<std::size_t>(m_scale)) {
            // Leaves a digit before the point: mantissa 5 with scale 2 is padded to "005" and
            // becomes "0.05".
            digits.insert(0, m_scale + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - m_scale, 1, '.');
    }
    return m_mantissa < 0 ? "-" + digits : digits;
}

std::optional<Decimal> Decimal::Plus(const Decimal& other) const {
    return Combine(*this, other, 1);
}

std::optional<Decimal> Decimal::Minus(const Decimal& other) const {
    return Combine(*this, other, -1);
}

// Equality is built on this, so equal values may differ in Mantissa and Scale.
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    int scale = a.m_scale > b.m_scale ? a.m_scale : b.m_scale;
    Wide x = Wide(a.m_mantissa) * Pow10(scale - a.m_scale);
    Wide y = Wide(b.m_mantissa) * Pow10(scale - b.m_scale);
    return x <=> y;
}

}  // namespace plat::dbf
