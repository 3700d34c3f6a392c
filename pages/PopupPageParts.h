#pragma once
// The pieces the popup pages share: their skeleton, the picture buttons and the notice layout.
// A popup page ends with pages::kClose.

#include <string>
#include <string_view>
#include <vector>

namespace pages::popup {

// The skeleton of a popup page up to its opening body tag: content type, title, the
// picture-swap script when asked for, the style sheets in order, the pictures the body preloads
// and further attributes of the body.
std::string Page(std::string_view charset, std::string_view title, bool swap_script,
                 const std::vector<std::string_view>& style_sheets,
                 const std::vector<std::string_view>& preload = {}, std::string_view extra = {});
// A 70x30 picture button of the notices: a link around the picture, swapped while hovered.
std::string HoverButton(std::string_view id, std::string_view out, std::string_view in, int width,
                        int height);
// A picture swapped while pressed.
std::string PressButton(std::string_view id, std::string_view name, std::string_view out,
                        std::string_view pressed, int width, int height);
// The notice layout's pieces: the head (title "重要提示") and body tag, the drag strip with the
// close cross, and the button row (OK, and cancel when asked for).
std::string NoticeHead();
std::string DragStrip();
std::string ButtonRow(bool cancel);
// A whole notice page: drag strip and cross, a 40x40 picture and a message, the buttons. The
// picture and the message are placed as given.
std::string Notice(std::string_view icon, std::string_view text, bool cancel);

}  // namespace pages::popup
