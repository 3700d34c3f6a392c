#pragma once
// The hint bubble: a small popup over the frame at the frame's hint position, showing one line
// per method of doing the frame's step, with a tick after each method already used. Its face is
// a browser showing the page it writes into the resource folder when it is created
// (.help<n>.htm for frame n).

#include <filesystem>
#include <string>
#include <vector>

#include "engine/CBkDialog.h"

class CFrameInfo;
class CHelpInfo;
class CHintBrowser;

class CHelpDlg : public CBkDialog {
public:
    // The bubble of `frame_info`'s frame; created from template 135 with the frame window as
    // parent (the popup is then owned by the frame's top-level window).
    explicit CHelpDlg(CFrameInfo* frame_info, plat::ui::Window* parent = nullptr);
    ~CHelpDlg() override;

    // Writes the page, shows it, sizes the bubble and attaches it to its frame window.
    void ShowHintPage();
    // Shows the page once more (the engine, each time the bubble is shown).
    void NavigateToPage();
    std::filesystem::path PagePath() const;
    // Where on its frame (of size `frame`, with the hint figures `figures`) the bubble of `box`
    // stands when it is asked to stand at `asked`: never smaller, and as high as its text needs.
    // It grows down from its place, else up from its foot, at its width, else as wide as its
    // longest line needs, so that it stays on the frame and covers no figure; where none of these
    // does, it grows wider (up to the frame's right edge) and moves up as far as it must, so
    // that it shows its whole text on the frame.
    static plat::Rect HintPlace(const CHelpInfo& box, plat::Rect asked, plat::Size frame,
                                const std::vector<plat::Rect>& figures = {});

    bool PreTranslateMessage(plat::ui::Message& msg) override;

    // Draws the text of every hint line, in list order, in the selected font and text colour,
    // wrapped into the client rectangle: each line starts below the one before, and lines that
    // no longer fit are left out. Nothing calls it: the bubble's face is its page.
    void DrawLines(plat::gfx::Canvas& dc);
    // The edit field 1111 changed: the question that owns the frame notes that its hints were
    // edited. The bubble has no such field, so nothing calls it.
    void OnEditChange();

    CHintBrowser* m_browser = nullptr;  // child 1034, destroyed with the bubble
    CFrameInfo* m_pFrameInfo = nullptr;

protected:
    bool OnInitDialog() override;
    void OnSize(int cx, int cy) override;
    int OnCreate() override { return 0; }

private:
    std::unique_ptr<CHintBrowser> m_ownBrowser;
};
