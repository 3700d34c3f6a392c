/*
 * Looks up the fixed expected texts by name and checks an EAN-8 code by recomputing its last
 * digit.
 */
#include "questions/OpenLiterals.h"

namespace questions {

std::optional<std::string_view> OpenLiteral(std::string_view name) {
    if (name == "email") {
        return kRecipientAddress;
    }
    if (name == "link") {
        return kLinkAddress;
    }
    if (name == "ean8") {
        return kBarcodeEan8;
    }
    return std::nullopt;
}

bool IsValidEan8(std::string_view code) {
    if (code.size() != 8) {
        return false;
    }
    int sum = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        if (code[i] < '0' || code[i] > '9') {
            return false;
        }
    }
    // Weights 3,1,3,1,3,1,3 from the left over the first seven digits.
    for (std::size_t i = 0; i < 7; ++i) {
        sum += (code[i] - '0') * (i % 2 == 0 ? 3 : 1);
    }
    // For "12345670" the sum is 3+2+9+4+15+6+21 = 60, so 10 - 0 gives 10, and the outer % 10 turns
    // that into the check digit 0.
    return (10 - sum % 10) % 10 == code[7] - '0';
}

}  // namespace questions
