#pragma once
// A page window of the dialog road (the practice list, the paper list, the lesson list and the
// lesson player): an HTML page made as an empty child window that its creator places, with its
// own click table and the road it reaches the main window through. Enter and Esc neither confirm
// nor close it.

#include "platform/html/EventMap.h"
#include "platform/html/HtmlDialog.h"
#include "roadkit/DialogRoadHost.h"

namespace roadkit {

class RoadPage : public plat::html::HtmlDialog {
protected:
    // The page of template `id`, `width_du` x `height_du` dialog units; `road` may be null.
    RoadPage(int id, int width_du, int height_du, DialogRoadHost* road);

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    const plat::html::EventMap* GetDHtmlEventMap() override { return &m_events; }

    DialogRoadHost* m_pRoad;
    plat::html::EventMap m_events;
};

}  // namespace roadkit
