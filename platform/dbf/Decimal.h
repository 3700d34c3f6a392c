#pragma once
// An exact decimal number: an integer mantissa and a count of decimal places, as the numeric
// fields of a table hold them ("  3580.50" is 358050 with scale 2). Compares by value, so 500.05
// equals 500.050 and 1500.10 - 1000.05 equals 500.05 exactly.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::dbf {

class Decimal {
public:
    static constexpr int kMaxScale = 18;

    constexpr Decimal() = default;
    // mantissa x 10^-scale; scale is clamped to 0..kMaxScale.
    constexpr Decimal(std::int64_t mantissa, int scale)
        : m_mantissa(mantissa),
          m_scale(scale < 0           ? 0
                  : scale > kMaxScale ? kMaxScale
                                      : scale) {}

    // Reads a number as a table's numeric field stores it: optional blanks, an optional sign,
    // digits with at most one decimal point, optional blanks. All blanks (or nothing) is 0.
    // Nothing for any other text, or more than 18 digits.
    static std::optional<Decimal> Parse(std::string_view text);
    // The shortest decimal that reads back as `value`; nothing for infinities and NaN or a value
    // beyond 18 digits.
    static std::optional<Decimal> FromDouble(double value);

    std::int64_t Mantissa() const { return m_mantissa; }
    int Scale() const { return m_scale; }

    // The whole part, cut toward zero.
    std::int64_t Truncated() const;
    // "3580.50", "-0.5", "12".
    std::string ToString() const;

    // Exact; nothing when the result does not fit.
    std::optional<Decimal> Plus(const Decimal& other) const;
    std::optional<Decimal> Minus(const Decimal& other) const;

    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    std::int64_t m_mantissa = 0;
    int m_scale = 0;
};

}  // namespace plat::dbf
