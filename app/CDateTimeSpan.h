#pragma once
// A span of time kept as a number of days (fractions included), as the statistics pages add and
// format it. A span made from an invalid value stays invalid.

#include <cstdint>

class CDateTimeSpan {
public:
    enum Status { valid = 0, invalid = 1 };

    CDateTimeSpan() = default;
    explicit CDateTimeSpan(double days) : m_span(days) {}
    static CDateTimeSpan FromSeconds(std::int64_t seconds) {
        return CDateTimeSpan(static_cast<double>(seconds) / 86400.0);
    }

    double GetTotalDays() const { return m_span; }
    double GetTotalSeconds() const { return m_span * 86400.0; }
    Status GetStatus() const { return m_status; }
    void SetStatus(Status status) { m_status = status; }

    CDateTimeSpan& operator+=(const CDateTimeSpan& other) {
        m_span += other.m_span;
        if (other.m_status != valid) {
            m_status = invalid;
        }
        return *this;
    }
    friend CDateTimeSpan operator+(CDateTimeSpan a, const CDateTimeSpan& b) { return a += b; }

    double m_span = 0.0;
    Status m_status = valid;
};
