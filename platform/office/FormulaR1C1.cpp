/*
 * Rewrites the cell references of an A1 formula relative to the cell that holds it and copies the
 * rest through. ToR1C1 scans left to right, steps over quoted text whole, and tries CellRef where
 * a name can begin. CellRef moves the shared index only when it succeeds, so a failed try falls
 * back to copying the name. In row 2, column 2, A1+$C$3 becomes =R[-1]C[-1]+R3C3.
 */
#include "platform/office/FormulaR1C1.h"

#include <cctype>

namespace plat::office {

namespace {

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

std::string Part(char axis, bool absolute, int value, int here) {
    std::string s(1, axis);
    if (absolute) {
        return s + std::to_string(value);
    }
    // A zero offset has no brackets: in row 5, B5 gives a plain R.
    if (value == here) {
        return s;
    }
    return s + "[" + std::to_string(value - here) + "]";
}

// Reads "$A$1", "A1", "A:A" parts at i; returns false when the text there is not a reference.
bool CellRef(const std::string& f, std::size_t& i, int row, int column, std::string& out) {
    std::size_t j = i;
    bool absCol = false, absRow = false;
    if (j < f.size() && f[j] == '$') {
        absCol = true;
        ++j;
    }
    int col = 0, letters = 0;
    // Letters are base-26 digits from A = 1: XFD is 24*676 + 6*26 + 4 = 16384, the last column. Up
    // to four are read, so that a longer run can be told apart and refused.
    while (j < f.size() && std::isalpha(static_cast<unsigned char>(f[j])) && letters < 4) {
        col = col * 26 + (std::toupper(static_cast<unsigned char>(f[j])) - 'A' + 1);
        ++j;
        ++letters;
    }
    if (letters == 0 || letters > 3) {
        return false;
    }
    if (j < f.size() && f[j] == '$') {
        absRow = true;
        ++j;
    }
    long r = 0;
    int digits = 0;
    while (j < f.size() && std::isdigit(static_cast<unsigned char>(f[j])) && digits < 8) {
        r = r * 10 + (f[j] - '0');
        ++j;
        ++digits;
    }
    if (digits == 0 || digits > 7 || r < 1 || r > 1048576 || col > 16384) {
        return false;
    }
    // A function name such as LOG10( or a longer name is not a reference.
    if (j < f.size() && (IsNameChar(f[j]) || f[j] == '(')) {
        return false;
    }
    out = Part('R', absRow, int(r), row) + Part('C', absCol, col, column);
    i = j;
    return true;
}

}  // namespace

std::string ToR1C1(const std::string& f, int row, int column) {
    std::string out = "=";
    std::size_t i = 0;
    while (i < f.size()) {
        char c = f[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < f.size()) {
                // A doubled quote is a quote inside the string, not its end.
                if (f[end] == '"' && end + 1 < f.size() && f[end + 1] == '"') {
                    end += 2;
                } else if (f[end] == '"') {
                    break;
                } else {
                    ++end;
                }
            }
            out += f.substr(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        if (c == '\'') {  // a quoted sheet name
            // An apostrophe doubled inside the name, as in 'It''s', is copied as two adjacent
            // quoted runs.
            std::size_t end = f.find('\'', i + 1);
            end = end == std::string::npos ? f.size() - 1 : end;
            out += f.substr(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        bool startOfName = i == 0 || !IsNameChar(f[i - 1]);
        std::string ref;
        if (startOfName && (c == '$' || std::isalpha(static_cast<unsigned char>(c))) &&
            CellRef(f, i, row, column, ref)) {
            out += ref;
            continue;
        }
        if (startOfName && IsNameChar(c)) {
            // A whole name or number: copied as it stands.
            std::size_t j = i;
            // Taking the run whole keeps the E5 of 1E5 from being read as a cell.
            while (j < f.size() && IsNameChar(f[j])) {
                ++j;
            }
            out += f.substr(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace plat::office
