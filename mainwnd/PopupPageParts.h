#pragma once
// The pieces the popup pages share: the document head, the picture-swap script, the body's
// guards against context menus, dragging and selection, and the picture buttons.

#include <string>
#include <string_view>
#include <vector>

namespace popup_page {

// Doctype, html element and head up to its end: content type, title, the picture-swap script
// when asked for, and the style sheets in order.
std::string Head(std::string_view charset, std::string_view title, bool swap_script,
                 const std::vector<std::string_view>& style_sheets);
// The opening body tag with the four guards and, when there are any, the pictures to preload.
std::string Body(const std::vector<std::string_view>& preload, std::string_view extra = {});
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
inline constexpr const char* kEnd = "</body>\r\n</html>\r\n";

}  // namespace popup_page
