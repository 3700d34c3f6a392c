/*
 * Gives the code behind a built-in number format id, rewrites a stored code into its Chinese local
 * form, and tells whether a code shows a date or a currency. IsDate and IsCurrency judge the
 * output of Bare, in which quoted or escaped text can no longer be mistaken for format letters.
 * Local works on the full code instead, because it has to keep that text.
 */
#include "platform/office/NumberFormat.h"

#include <cctype>

namespace plat::office::numfmt {

namespace {

const char kFullYen[] = "\xEF\xBF\xA5";  // U+FFE5
const char kHalfYen[] = "\xC2\xA5";      // U+00A5

// The code with quoted texts, escapes and bracketed parts removed, lower-cased: what decides
// the kind of a format.
std::string Bare(const std::string& code) {
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        // Without this the d, y and s of 0"days" would make it a date; an unclosed quote drops the
        // rest of the code.
        if (c == '"') {
            std::size_t end = code.find('"', i + 1);
            i = end == std::string::npos ? code.size() : end;
        } else if (c == '\\' || c == '_' || c == '*') {
            // The character after each of these is a literal, a width or a fill, so it goes too.
            ++i;
        } else if (c == '[') {
            std::size_t end = code.find(']', i + 1);
            std::string inner = code.substr(i + 1, end == std::string::npos ? 0 : end - i - 1);
            // Only a currency tag leaves a trace: [$￥-804] becomes [$￥], while [$-804], [Red] and
            // [h] vanish. The currency text keeps its case, so the D of [$USD-409] is not taken
            // for a day.
            if (!inner.empty() && inner[0] == '$') {
                std::string currency =
                    inner.substr(1, inner.find('-') == std::string::npos ? std::string::npos
                                                                         : inner.find('-') - 1);
                if (!currency.empty()) {
                    out += "[$" + currency + "]";
                }
            }
            i = end == std::string::npos ? code.size() : end;
        } else {
            out += char(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

}  // namespace

// An id without a case gives "", which Local reports as the general format and IsDate rejects.
std::string BuiltIn(int id) {
    switch (id) {
        case 0:
            return "General";
        case 1:
            return "0";
        case 2:
            return "0.00";
        case 3:
            return "#,##0";
        case 4:
            return "#,##0.00";
        case 9:
            return "0%";
        case 10:
            return "0.00%";
        case 11:
            return "0.00E+00";
        case 14:
            return "yyyy/m/d";
        case 15:
            return "d-mmm-yy";
        case 16:
            return "d-mmm";
        case 17:
            return "mmm-yy";
        case 18:
            return "h:mm AM/PM";
        case 19:
            return "h:mm:ss AM/PM";
        case 20:
            return "h:mm";
        case 21:
            return "h:mm:ss";
        case 22:
            return "yyyy/m/d h:mm";
        case 45:
            return "mm:ss";
        case 46:
            return "[h]:mm:ss";
        case 47:
            return "mm:ss.0";
        case 49:
            return "@";
        default:
            return "";
    }
}

std::string Local(const std::string& code) {
    if (code.empty() || code == "General") {
        return "G/通用格式";
    }
    std::string out;
    for (std::size_t i = 0; i < code.size(); ++i) {
        char c = code[i];
        if (c == '[' && i + 1 < code.size() && code[i + 1] == '$') {
            std::size_t end = code.find(']', i);
            if (end == std::string::npos) {
                out += code.substr(i);
                break;
            }
            std::string inner = code.substr(i + 2, end - i - 2);
            std::size_t dash = inner.find('-');
            out += inner.substr(0, dash);  // the currency text, without its locale
            i = end;
        } else if (c == '\\' && i + 1 < code.size() && code[i + 1] == '-') {
            out += '-';
            ++i;
        } else if (c == '\\' && i + 2 == code.size() && code[i + 1] == ' ') {
            out += "_ ";
            ++i;
        } else {
            out += c;
        }
    }
    // Runs after the loop to catch yen signs out of currency tags too. It ends because the
    // inserted bytes EF BF A5 contain no C2 A5.
    for (std::size_t p; (p = out.find(kHalfYen)) != std::string::npos;) {
        out.replace(p, 2, kFullYen);
    }
    return out;
}

bool IsDate(const std::string& code) {
    std::string b = Bare(code);
    if (b == "general" || b.empty()) {
        return false;
    }
    // One date letter is enough: [h]:mm:ss is left as :mm:ss and still matches on m.
    for (char c : b) {
        if (c == 'y' || c == 'd' || c == 'h' || c == 's' || c == 'm') {
            return true;
        }
    }
    return false;
}

bool IsCurrency(const std::string& code) {
    std::string b = Bare(code);
    // The yen signs are also sought in the raw code, because Bare drops quoted text: "￥"0 is a
    // currency though only 0 is left of it.
    return b.find("[$") != std::string::npos || b.find('$') != std::string::npos ||
           b.find(kFullYen) != std::string::npos || b.find(kHalfYen) != std::string::npos ||
           code.find(kFullYen) != std::string::npos || code.find(kHalfYen) != std::string::npos;
}

}  // namespace plat::office::numfmt
