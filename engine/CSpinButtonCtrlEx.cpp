/*
 * Steps the number in a buddy window's text when the spin button reports a change. OnChildNotify
 * calls the slot, reads the buddy's text, has StepText work out the new one and writes it back.
 * The number lives only in that text, so whatever the buddy shows is the starting point of the
 * next step.
 */
#include "engine/CSpinButtonCtrlEx.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/ControlFont.h"

using namespace plat::ui;

namespace {

// True when `format` holds exactly one conversion, an integer one (%d or %i with flags and a
// width), besides "%%".
bool IsIntegerFormat(const std::string& format) {
    int conversions = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            continue;
        }
        ++i;
        // The loop's own increment then passes the second percent sign, so "%%" counts as plain
        // text.
        if (i < format.size() && format[i] == '%') {
            continue;
        }
        while (i < format.size() &&
               std::string_view("-+ 0#").find(format[i]) != std::string::npos) {
            ++i;
        }
        // At most three width digits: in "%1234d" the 4 stands where the conversion letter must
        // be, and the format is refused. So are "%ld", "%.2d" and a lone "%" at the end.
        std::size_t digits = 0;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) &&
               digits < 3) {
            ++i;
            ++digits;
        }
        if (i >= format.size() || (format[i] != 'd' && format[i] != 'i')) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

// The text's leading decimal number by the rules of atoi, kept within int.
int LeadingNumber(const std::string& text) {
    // Reading stops at the first character that is no digit: "12 px" gives 12, and "abc" gives 0.
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

std::string Format(const std::string& format, int n) {
    // The check comes before snprintf because exactly one int is passed: a "%s" or a second
    // conversion would read an argument that is not there.
    const std::string& used = IsIntegerFormat(format) ? format : std::string("%d");
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, used.c_str(), n);
    if (length < 0) {
        return std::to_string(n);
    }
    // A width such as 999, or long text around the number, overruns the buffer. The length
    // snprintf returned then sizes a second pass, with one byte more for the closing null that
    // resize drops again.
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(length));
    }
    std::string out(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(out.data(), out.size(), used.c_str(), n);
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace

int CSpinButtonCtrlEx::OnCreate() {
    if (Spin::OnCreate() == -1) {
        return -1;
    }
    SetControlFont(*this);
    return 0;
}

void CSpinButtonCtrlEx::SetBuddy(Window* buddy) {
    Spin::SetBuddy(buddy);
    // Only the handle is kept; GetBuddy looks the window up again at each use.
    m_hBuddy = buddy != nullptr ? buddy->GetSafeHwnd() : kNoWindow;
}

Window* CSpinButtonCtrlEx::GetBuddy() const {
    return Window::FromHandle(m_hBuddy);
}

std::string CSpinButtonCtrlEx::StepText(const std::string& text, int delta,
                                        const std::string& format) {
    if (text.empty() || delta < -1 || delta > 1) {
        return text;
    }
    // Added in the wider type, so a step up from 2147483647 stays there instead of overflowing.
    // With "%03d", "007" and a delta of 1 give "008".
    const long long next = static_cast<long long>(LeadingNumber(text)) + delta;
    return Format(format, static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX)));
}

bool CSpinButtonCtrlEx::OnChildNotify(Message& msg, LRESULT* result) {
    if (msg.message != WM_NOTIFY || msg.lParam == 0 ||
        reinterpret_cast<const NMHDR*>(msg.lParam)->code != UDN_DELTAPOS) {
        return Spin::OnChildNotify(msg, result);
    }
    const int delta = reinterpret_cast<const NMUPDOWN*>(msg.lParam)->iDelta;
    if (m_pfnOnDeltaPos) {
        m_pfnOnDeltaPos(this);
    }
    // Looked up after the slot has run, so a buddy or text the slot has changed is the one
    // stepped.
    if (Window* buddy = GetBuddy()) {
        const std::string text = buddy->GetWindowText();
        const std::string stepped = StepText(text, delta, m_strFormat);
        // The cases StepText returns unchanged are not written back. A delta of 0 is: "7" becomes
        // "007" under "%03d".
        if (!text.empty() && delta >= -1 && delta <= 1) {
            buddy->SetWindowText(stepped);
        }
    }
    *result = 0;
    return true;
}
