#pragma once
// A second exam panel that opens the paper's questions itself, on a black page: a question runs
// in it with help, outside test mode, with its catalogue record. It has no buttons; its
// operations are called by its owner. Each question it closes leaves its visit row.

#include "platform/gfx/Brush.h"
#include "roadkit/NativePanel.h"

class CTest;

class CTest3Dlg : public roadkit::NativePanel {
public:
    static constexpr int kTemplateId = 157;

    // A new panel for `paper` (may be null: its operations then do nothing), made as a child of
    // `parent` and hidden; it frees itself when its window goes. Null when it cannot be made.
    static CTest3Dlg* Create(CTest* paper, plat::ui::Window* parent);

    // Records and closes the live question, then opens paper question n (state opened). A
    // number outside the paper or a slot without question record opens nothing.
    void LoadQuestion(int n);
    // The next question; at the last one, "已经到最后一题" and the number stays.
    void OnNext();
    // The previous question; at the first one, "已经到第1题" and the number stays.
    void OnPrev();
    // The current question from its first frame.
    void OnRedo();

    // The number of the paper question open (1-based).
    int CurrentNumber() const { return m_nCurTM; }

protected:
    bool OnInitDialog() override;
    plat::ui::LRESULT WindowProc(plat::ui::Message& msg) override;

private:
    CTest3Dlg();
    CTest* m_pTest = nullptr;
    int m_nCurTM = 1;
    int SlotCount() const;

    plat::gfx::Brush m_brush = plat::gfx::Brush::Null();
};
