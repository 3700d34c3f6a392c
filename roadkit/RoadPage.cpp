/*
 * Builds the child-window template of a road page and keeps Enter and Esc from the base class's
 * key handling.
 */
#include "roadkit/RoadPage.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Styles.h"
#include "platform/ui/VirtualKeys.h"

namespace roadkit {

namespace ui = plat::ui;

namespace {

ui::DialogTemplate PageTemplate(int id, int width_du, int height_du) {
    // Without WS_VISIBLE the page stays hidden until it is shown explicitly.
    return {.id = id, .width_du = width_du, .height_du = height_du, .style = ui::WS_CHILD};
}

}  // namespace

RoadPage::RoadPage(int id, int width_du, int height_du, DialogRoadHost* road)
    : HtmlDialog(PageTemplate(id, width_du, height_du)), m_pRoad(road) {}

bool RoadPage::PreTranslateMessage(ui::Message& msg) {
    if (msg.message == ui::WM_KEYDOWN &&
        (msg.wParam == ui::VK_RETURN || msg.wParam == ui::VK_ESCAPE)) {
        // Returning here skips only the base class's handling; other messages still go through it.
        return false;  // neither confirms nor closes the page
    }
    return HtmlDialog::PreTranslateMessage(msg);
}

}  // namespace roadkit
