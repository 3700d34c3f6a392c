/*
 * Reads a dialog template from JSON text and converts its size from dialog units to pixels.
 * FromJson checks the fields and picks the style, and PixelSize later scales the stored size
 * through MapDialogRect.
 */
#include "platform/ui/DialogTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/ui/Styles.h"

namespace plat::ui {

namespace {

// Rounds to the nearest integer, halves away from zero: 3 units across give 3 * 6 / 4 = 4.5, so
// (18 + 2) / 4 = 5, and -3 gives -5. The product is 64-bit, so it cannot overflow before the
// division.
int MulDiv(int value, int num, int den) {
    const long long v = static_cast<long long>(value) * num;
    return static_cast<int>((v >= 0 ? v + den / 2 : v - den / 2) / den);
}

}  // namespace

Rect DialogTemplate::MapDialogRect(const Rect& du) {
    return Rect{MulDiv(du.left, kBaseUnitX, 4), MulDiv(du.top, kBaseUnitY, 8),
                MulDiv(du.right, kBaseUnitX, 4), MulDiv(du.bottom, kBaseUnitY, 8)};
}

Size DialogTemplate::PixelSize() const {
    return MapDialogRect(Rect{0, 0, width_du, height_du}).Size();
}

std::optional<DialogTemplate> DialogTemplate::FromJson(const std::string& json,
                                                       std::string* error) {
    std::string local;
    std::string* err = error != nullptr ? error : &local;
    // With exceptions off, malformed text comes back as a discarded value instead of a throw.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        *err = "not a dialog template";
        return std::nullopt;
    }
    // A missing, fractional or out-of-range value leaves `out` untouched and fails the whole
    // template.
    auto number = [&doc](const char* key, int* out) {
        if (!doc.contains(key) || !doc[key].is_number_integer()) {
            return false;
        }
        const auto v = doc[key].get<long long>();
        if (v < 0 || v > 0x7FFF) {
            return false;
        }
        *out = static_cast<int>(v);
        return true;
    };
    DialogTemplate t;
    if (!number("id", &t.id) || !number("width", &t.width_du) || !number("height", &t.height_du)) {
        *err = "a dialog template needs an id, a width and a height (0 to 32767)";
        return std::nullopt;
    }
    t.style = doc.value("child", false) ? WS_CHILD : WS_POPUP;
    return t;
}

}  // namespace plat::ui
