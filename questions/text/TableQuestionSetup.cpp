// What a frame builds at its first show: simulated menus and dialog controls, and the tests of
// the controls' state.

#include "app/Globals.h"
#include "engine/CButtonEx.h"
#include "engine/CButtonST.h"
#include "engine/CComboBox_Ex.h"
#include "engine/CEditEx.h"
#include "engine/CFrame.h"
#include "questions/text/TableQuestion.h"
#include "simshell/CMenu_OrvixOfficeMain.h"
#include "simshell/StorePicture.h"

using questions::ControlKind;
using questions::StateTest;

// Creates the menu, records it, builds its panels, then ties the one hooked item to
// OnMenuItemClick. When Create fails, nothing is recorded and no callback is installed.
void TableQuestion::BuildMenu(CFrame* frame, int n, const questions::MenuSetup& setup) {
    CMenu_OrvixOfficeMain* menu = CMenu_OrvixOfficeMain::Create(frame, setup.at.x, setup.at.y);
    if (menu == nullptr) {
        return;
    }
    m_menus.push_back({setup.index, n, menu});
    // One global slot serves all questions, and each menu built overwrites it. The lambda holds a
    // bare `this`, so it must not be called once this question is gone.
    Globals::s_pfnGetCurrentMenu = [this] { return CurrentMenu(); };
    // Copied so that the callbacks below do not depend on the `setup` reference, which may end
    // before they run.
    const int index = setup.index;
    if (setup.closing == questions::MenuClosing::PressOnlyCloses) {
        frame->m_pfnOnLButtonDown = [this, index](CFrame*) { OnFrameClickCloseMenu(index); };
    }
    // Panels come before the lookup of the hooked item, which may sit on one of them.
    for (const std::string& panel : setup.built) {
        menu->BuildPanel(panel);
    }
    const std::string panel = setup.hook.PanelName();
    CButtonST* item = menu->Item(panel, setup.hook.item);
    // Without the item the menu stays up and can still be closed, but it gets no click callback
    // and no blink chain.
    if (item == nullptr) {
        return;
    }
    // Both pictures must be given; with only one, the item keeps its own pair.
    if (setup.hook_hover_picture && setup.hook_normal_picture) {
        // Other pictures for the item; it keeps its size.
        item->SetBitmaps(simshell::StorePicture(*setup.hook_hover_picture), plat::RGB(0, 0, 2),
                         simshell::StorePicture(*setup.hook_normal_picture), plat::RGB(0, 0, 2));
    }
    item->m_pfnOnLButtonDown = [this, index](CButtonST*) { OnMenuItemClick(index); };
    menu->AddBlinkChain(frame, panel, setup.hook.item);
}

// Tells whether a row of frame `n` is set off by this control. BuildControl installs a callback
// only then, so other controls can be used without anything being judged.
bool TableQuestion::Triggers(const questions::ControlRef& ref, int n) const {
    for (const questions::TableAction& action : m_table.actions) {
        if (action.frame == n && action.IsControlTrigger() && action.trigger == ref) {
            return true;
        }
    }
    return false;
}

void TableQuestion::BuildControl(CFrame* frame, int n, const questions::ControlSetup& setup) {
    const questions::ControlRef ref = setup.control;
    const plat::Rect rect{setup.rect.left, setup.rect.top, setup.rect.right, setup.rect.bottom};
    // The id comes from the kind alone, so two edits on one frame share it. The ControlRef kept in
    // m_controls is what tells them apart.
    const int id = questions::ControlIdOf(ref.kind);
    const bool triggers = Triggers(ref, n);
    // Stays null when Create fails, as each case then leaves the switch early. Such a control is
    // not recorded, and Holds counts every test on it as failed.
    plat::ui::Window* made = nullptr;
    switch (ref.kind) {
        case ControlKind::Edit: {
            auto* edit = NewWnd<CEditEx>();
            if (!edit->Create(frame, setup.style, rect, {}, id)) {
                break;
            }
            const auto set_font = [edit] {
                if (Globals::s_pFrameFont != nullptr) {
                    edit->SetFont(*Globals::s_pFrameFont, true);
                }
            };
            if (setup.font_before_text) {
                set_font();
            }
            if (setup.text) {
                edit->SetWindowText(*setup.text);
            }
            if (!setup.font_before_text) {
                set_font();
            }
            // Stored last, so that the initial text never reaches it.
            if (triggers) {
                edit->m_pfnOnChange = [this, ref, n](CEditEx*) { OnControlEvent(ref, n); };
            }
            made = edit;
            break;
        }
        case ControlKind::Check:
        // Check boxes and radio buttons are the same class here; `setup.style` makes the
        // difference.
        case ControlKind::Radio: {
            auto* button = NewWnd<CButtonEx>();
            if (!button->Create(frame, setup.style, rect, {}, id)) {
                break;
            }
            if (setup.checked) {
                button->SetCheck(1);
            }
            if (triggers) {
                button->m_pfnOnClicked = [this, ref, n](CButtonEx*) { OnControlEvent(ref, n); };
            }
            made = button;
            break;
        }
        case ControlKind::Combo: {
            auto* combo = NewWnd<CComboBox_Ex>();
            if (!combo->Create(frame, setup.style, rect, {}, id)) {
                break;
            }
            for (const std::string& item : setup.items) {
                combo->AddString(item);
            }
            // The strings must be in before an index can be selected. A negative selection skips
            // the call.
            if (setup.selection >= 0) {
                combo->SetCurSel(setup.selection);
            }
            if (triggers) {
                combo->m_pfnOnSelChange = [this, ref, n](CComboBox_Ex*) { OnControlEvent(ref, n); };
            }
            made = combo;
            break;
        }
        case ControlKind::Button: {
            auto* button = NewWnd<CButtonST>();
            // Only the top-left corner counts: the button takes its picture's size.
            if (!button->Create(frame, setup.style, {setup.at.x, setup.at.y, 5, 5}, {}, id)) {
                break;
            }
            const plat::gfx::Bitmap* out = FindImage(setup.NormalPicture());
            const plat::gfx::Bitmap* in = FindImage(setup.HoverPicture());
            // The hover picture goes first and the normal one second, as in BuildMenu.
            // SizeToContent must follow, since it replaces the 5 by 5 placeholder with the
            // picture's size.
            button->SetBitmaps(in, plat::RGB(0, 0, 2), out, plat::RGB(0, 0, 2));
            button->SizeToContent();
            if (setup.tooltip == questions::Tooltip::Empty) {
                button->SetTooltipText("", true);
            }
            frame->m_arrChildren.push_back(button);
            // The entry points at a member of the button, so the button must live as long as the
            // frame's blink list uses it.
            frame->m_arrBlinkCtrls.push_back({button, &button->m_bHighlight});
            if (triggers) {
                button->m_pfnOnLButtonDown = [this, ref, n](CButtonST*) { OnControlEvent(ref, n); };
            }
            made = button;
            break;
        }
    }
    if (made != nullptr) {
        m_controls.push_back({ref, n, made});
    }
}

// The condition is an "or" of "and" groups: with any_of = {{A, B}, {C}} it holds when A and B both
// hold, or when C does. An empty group counts as met, while an empty any_of that gets past
// AlwaysHolds fails.
bool TableQuestion::Holds(const questions::StateCondition& condition) const {
    if (condition.AlwaysHolds()) {
        return true;
    }
    const auto holds = [this](const StateTest& test) {
        plat::ui::Window* wnd = Control(test.control);
        // A control that was not built fails every test, even Unchecked.
        if (wnd == nullptr) {
            return false;
        }
        switch (test.what) {
            case StateTest::What::Text: {
                const std::string text = wnd->GetWindowText();
                // The whole text must match one of the accepted ones exactly, case and spaces
                // included; an empty list accepts nothing.
                for (const std::string& accepted : test.texts) {
                    if (text == accepted) {
                        return true;
                    }
                }
                return false;
            }
            case StateTest::What::Checked:
            case StateTest::What::Unchecked: {
                auto* button = dynamic_cast<plat::ui::Button*>(wnd);
                const int want = test.what == StateTest::What::Checked ? 1 : 0;
                // A third check state, 2, matches neither Checked nor Unchecked.
                return button != nullptr && button->GetCheck() == want;
            }
            case StateTest::What::Selection: {
                auto* combo = dynamic_cast<plat::ui::ComboBox*>(wnd);
                return combo != nullptr && combo->GetCurSel() == test.selection;
            }
        }
        return false;
    };
    for (const std::vector<StateTest>& all_of : condition.any_of) {
        bool all = true;
        for (const StateTest& test : all_of) {
            if (!holds(test)) {
                all = false;
                break;
            }
        }
        if (all) {
            return true;
        }
    }
    return false;
}
