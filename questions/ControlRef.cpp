/*
 * Converts control references between text such as "Edit2" and a kind with its number, and gives
 * each kind its control id and default style. Both directions read the same name table, so what
 * ToString writes for a number from 1 up, Parse reads back.
 */
#include "questions/ControlRef.h"

#include <array>
#include <charconv>
#include <utility>

namespace questions {

namespace {

// No name is the beginning of another, so a text can match one entry at most. A kind without an
// entry would print as "?".
constexpr std::array<std::pair<std::string_view, ControlKind>, 5> kNames{{
    {"Edit", ControlKind::Edit},
    {"Check", ControlKind::Check},
    {"Radio", ControlKind::Radio},
    {"Combo", ControlKind::Combo},
    {"Button", ControlKind::Button},
}};

}  // namespace

std::string ControlRef::ToString() const {
    for (const auto& [name, k] : kNames) {
        if (k == kind) {
            return std::string(name) + std::to_string(number);
        }
    }
    return "?";
}

std::optional<ControlRef> ControlRef::Parse(std::string_view text) {
    for (const auto& [name, kind] : kNames) {
        // The text must be longer than the name, which guarantees that digits[0] exists below.
        if (text.size() > name.size() && text.substr(0, name.size()) == name) {
            std::string_view digits = text.substr(name.size());
            int number = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The number must fill the rest of the text and have one spelling only: "Edit2"
            // passes, while "Edit0", "Edit02" and "Edit2x" are refused.
            if (ec == std::errc() && end == digits.data() + digits.size() && number >= 1 &&
                digits[0] != '0') {
                return ControlRef{kind, number};
            }
        }
    }
    return std::nullopt;
}

int ControlIdOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return 1;
        case ControlKind::Combo:
            return 1005;
        // Check boxes, radio buttons and image buttons share this id, so the id alone does not
        // tell them apart.
        default:
            return 1001;
    }
}

unsigned DefaultStyleOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::Edit:
            return 0x50010000;
        case ControlKind::Check:
            return 0x50000003;
        case ControlKind::Radio:
            return 0x50000009;
        case ControlKind::Combo:
            return 0x50210002;
        case ControlKind::Button:
            return 0x50000000;
    }
    return 0;
}

}  // namespace questions
