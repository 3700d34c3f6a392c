#pragma once
// The skeleton of the native panels beside the question pages (the practice and exam control
// panels, the exam's countdown): a window that frees itself when it goes, its controls laid out
// from a table in dialog units, and an end that hides it at once and destroys it from the
// message loop, because the handler that ended it still runs on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Dialog.h"

namespace practice {

// A row of a panel's control table.
struct PanelControl {
    int id;
    const char* text;
    plat::Rect du;        // left, top, right, bottom in dialog units
    std::uint32_t style;  // besides WS_CHILD | WS_VISIBLE
};

class NativePanel : public plat::ui::Dialog {
protected:
    using MakeControl = std::function<std::unique_ptr<plat::ui::Window>(const PanelControl&)>;

    explicit NativePanel(const plat::ui::DialogTemplate& tpl) : Dialog(tpl) {}

    // Creates the window `make` gives for each row, placed as the row says; the panel keeps them.
    void CreateControls(std::span<const PanelControl> rows, const MakeControl& make);
    // The number of the question `step` (-1 or +1) from `current` (1-based) among `count`, or 0
    // after telling the learner that there is none that way.
    int StepQuestion(int current, int count, int step);
    // Hides the panel now and destroys it, which frees it, once the running handler is done.
    void DestroyLater();

    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override;

private:
    std::vector<std::unique_ptr<plat::ui::Window>> m_controls;
};

}  // namespace practice
