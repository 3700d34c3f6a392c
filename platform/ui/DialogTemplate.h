#pragma once
// A dialog template reduced to what the layer needs: its size in dialog units and its style.
// Dialog units convert to pixels through the dialog font's base units, as MapDialogRect does.
// Templates are resources as data:
//   {"id": 129, "width": 200, "height": 120, "child": true}

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gfx/Geometry.h"

namespace plat::ui {

struct DialogTemplate {
    // Base units of the dialog font (9-point SimSun): 6 x 12 pixels.
    static constexpr int kBaseUnitX = 6;
    static constexpr int kBaseUnitY = 12;

    int id = 0;
    int width_du = 0;
    int height_du = 0;
    std::uint32_t style = 0;  // WS_CHILD or WS_POPUP, plus the rest

    // The pixel rectangle of a rectangle in dialog units (MapDialogRect).
    static Rect MapDialogRect(const Rect& du);
    Size PixelSize() const;

    // Nullopt (and `error` set) when the text is not a valid template.
    static std::optional<DialogTemplate> FromJson(const std::string& json,
                                                  std::string* error = nullptr);
};

}  // namespace plat::ui
