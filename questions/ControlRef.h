#pragma once
// A control of a frame named as the tables name it: its kind and its number within that kind
// ("Edit2" is the second edit box the question creates).

#include <optional>
#include <string>
#include <string_view>

namespace questions {

enum class ControlKind { Edit, Check, Radio, Combo, Button };

struct ControlRef {
    ControlKind kind = ControlKind::Edit;
    int number = 0;

    std::string ToString() const;  // "Edit2"
    // Reads "Edit2", "Check1", "Radio3", "Combo1", "Button1".
    static std::optional<ControlRef> Parse(std::string_view text);

    bool operator==(const ControlRef&) const = default;
};

// The control id every control of a kind carries (edit 1, combo 1005, the buttons 1001).
int ControlIdOf(ControlKind kind);
// The style a control of the kind gets when the table names none.
unsigned DefaultStyleOf(ControlKind kind);

}  // namespace questions
