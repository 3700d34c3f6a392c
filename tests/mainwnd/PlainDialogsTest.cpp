// The plain page dialogs nothing opens (their OK and Cancel buttons) and the user-interface
// thread's hidden popup.

#include <gtest/gtest.h>

#include <memory>

#include "mainwnd/CHtmlPopupDlg.h"
#include "mainwnd/CPlainHtmlDlg.h"
#include "platform/html/DomEvent.h"
#include "platform/ui/Api.h"
#include "platform/ui/Styles.h"
#include "platform/ui/testing/Desktop.h"

namespace {

// Runs page dialogs modally on the headless desktop and ends them with hand-made button clicks,
// then makes and ends the user-interface thread's popup without starting a thread. RunAndClick
// sets a handler that clicks from inside the modal loop and returns DoModal's answer; the handler
// posts no close, so the click itself has to end the dialog.
template <typename Dlg>
int RunAndClick(plat::ui::testing::Desktop& desk, plat::ui::Window& owner, const char* button) {
    // Set again on each call, because the cast inside depends on Dlg and the button name belongs
    // to this call.
    desk.on_modal_dialog([&](plat::ui::Window& w) {
        auto* dlg = dynamic_cast<Dlg*>(&w);
        ASSERT_NE(nullptr, dlg);
        plat::html::DomEvent ev;
        ev.generation = dlg->browser().generation();
        ev.path.push_back({"input", button, {}});
        EXPECT_TRUE(dlg->OnPageEvent(ev));
    });
    Dlg dlg;
    return dlg.DoModal(&owner);
}

}  // namespace

TEST(PlainDialogs, OkAndCancelEndTheDialogWithTheirAnswer) {
    plat::ui::testing::Desktop desk;
    plat::ui::Window owner;
    ASSERT_TRUE(owner.Create(nullptr, plat::ui::WS_POPUP | plat::ui::WS_VISIBLE,
                             plat::Rect{0, 0, 800, 600}));
    EXPECT_EQ(plat::ui::IDOK, RunAndClick<CIndexDlg>(desk, owner, "ButtonOK"));
    EXPECT_EQ(plat::ui::IDCANCEL, RunAndClick<CIndexDlg>(desk, owner, "ButtonCancel"));
    EXPECT_EQ(plat::ui::IDOK, RunAndClick<CPlanDlg>(desk, owner, "ButtonOK"));
    EXPECT_EQ(plat::ui::IDCANCEL, RunAndClick<CPlanDlg>(desk, owner, "ButtonCancel"));
    owner.DestroyWindow();
}

TEST(PlainDialogs, TheThreadsPopupIsMadeHiddenAndEndsWithIt) {
    plat::ui::testing::Desktop desk;
    auto thread = std::make_unique<CUIThread>();
    ASSERT_TRUE(thread->InitInstance());
    ASSERT_NE(nullptr, thread->m_pDlg);
    // The handle is kept as a value, so the window can be asked about after ExitInstance without
    // going through m_pDlg.
    const plat::ui::Hwnd popup = thread->m_pDlg->GetSafeHwnd();
    EXPECT_TRUE(plat::ui::IsWindow(popup));
    EXPECT_FALSE(plat::ui::IsWindowVisible(popup));
    EXPECT_EQ(0, thread->ExitInstance());
    EXPECT_FALSE(plat::ui::IsWindow(popup));
    EXPECT_EQ(0, thread->ExitInstance());  // a second end has nothing left to end
}
