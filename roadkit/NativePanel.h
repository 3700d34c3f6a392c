#pragma once
// The skeleton of the native panels beside the question pages (the practice and exam control
// panels, the exam's countdown): a window that frees itself when it goes, its controls laid out
// from a table in dialog units, its buttons' clicks served from a table of handlers, and an end
// that hides it at once and destroys it from the message loop, because the handler that ended it
// still runs on it. QuestionPanel is the control panel beside a question.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Dialog.h"

namespace roadkit {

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

    // `panel` (new) with its window made with `parent` as owner, hidden; it frees itself when its
    // window goes. Null, the panel freed, when the window cannot be made.
    template <class Panel>
    static Panel* Made(Panel* panel, plat::ui::Window* parent) {
        if (!panel->CreateDialog(parent)) {
            delete panel;
            return nullptr;
        }
        return panel;
    }
    // Creates the window `make` gives for each row, placed as the row says (below the caption
    // band, when the panel has one, which the panel's window then grows by); the panel keeps them.
    void CreateControls(std::span<const PanelControl> rows, const MakeControl& make);
    // Where a control of `du` (dialog units) stands in the panel, in pixels.
    plat::Rect ControlRect(const plat::Rect& du) const;
    // A click on button `id` runs `handler`; a click on a button without one goes on to the
    // dialog.
    void OnClick(int id, std::function<void()> handler);
    // The number of the question `step` (-1 or +1) from `current` (1-based) among `count`, or 0
    // after telling the learner that there is none that way.
    int StepQuestion(int current, int count, int step);
    // Hides the panel now and destroys it, which frees it, once the running handler is done.
    void DestroyLater();

    bool OnCommand(plat::ui::WPARAM wParam, plat::ui::LPARAM lParam) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void PostNcDestroy() override;

    // Pixels above the controls, where the panel draws its caption (0: none).
    int m_nCaptionHeight = 0;

private:
    std::vector<std::unique_ptr<plat::ui::Window>> m_controls;
    std::vector<std::pair<int, std::function<void()>>> m_clicks;
};

// A control panel beside a question (the practice and exam panels): keys typed while it has the
// focus reach the question, and neither the caption's close button nor Enter or Esc end it. Its
// caption band above the controls shows its window text (the question's number).
class QuestionPanel : public NativePanel {
public:
    static constexpr int kCaptionHeight = 20;

protected:
    explicit QuestionPanel(const plat::ui::DialogTemplate& tpl) : NativePanel(tpl) {
        m_nCaptionHeight = kCaptionHeight;
    }

    bool PreTranslateMessage(plat::ui::Message& msg) override;
    void OnPaint(plat::gfx::Canvas& canvas) override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;
    void OnClose() override {}
    void OnOK() override {}
    void OnCancel() override {}
};

}  // namespace roadkit
