#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/ui/Api.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/testing/Desktop.h"
#include "tests/platform/ui/RecordingWindow.h"

namespace plat::ui {
namespace {

using test::RecordingWindow;

const char* kContextMenu = R"json({"items": [
    {"id": 101, "text": "剪切(&T)"},
    {"id": 102, "text": "复制(&C)", "grayed": true},
    {"separator": true},
    {"text": "排序", "items": [{"id": 201, "text": "升序"}, {"id": 202, "text": "降序"}]},
    {"text": "不可用", "grayed": true, "items": [{"id": 301, "text": "内部"}]}
]})json";

class MenuTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow owner;
    Menu menu;

    void SetUp() override {
        ASSERT_TRUE(owner.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 300, 200}));
        std::string error;
        auto parsed = Menu::FromJson(kContextMenu, &error);
        ASSERT_TRUE(parsed) << error;
        menu = *parsed;
    }
    int Track(UINT flags = TPM_RETURNCMD) {
        return TrackPopupMenu(menu, flags | TPM_RIGHTBUTTON, 40, 50, owner.GetSafeHwnd());
    }
};

TEST_F(MenuTest, TheScriptedChoiceIsReturnedAndADismissalGivesZero) {
    struct Case {
        const char* what;
        UINT scripted;
        int expected;
    };
    const Case cases[] = {
        {"an item", 101, 101},
        {"an item of a sub-menu", 202, 202},
        {"dismissed", 0, 0},
        {"a grey item cannot be chosen", 102, 0},
        {"nor anything under a grey sub-menu", 301, 0},
        {"nor an id the menu does not have", 999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desk.answer_menu(c.scripted);
        EXPECT_EQ(Track(), c.expected);
    }
    EXPECT_EQ(Track(), 0);  // nothing scripted: dismissed
    ASSERT_EQ(desk.menus().size(), 7u);
    EXPECT_EQ(desk.menus()[0].request.pt, (Point{40, 50}));
    EXPECT_FALSE(desk.menus()[6].scripted);
}

TEST_F(MenuTest, WithoutReturnCmdTheChoiceIsPostedToTheOwner) {
    desk.answer_menu(201, 300);  // chosen after 300 ms
    EXPECT_EQ(Track(0), 1);
    desk.pump();
    ASSERT_EQ(owner.Count(WM_COMMAND), 1);
    EXPECT_EQ(desk.posted(WM_COMMAND).front().wParam, 201u);
    desk.dismiss_menu();
    EXPECT_EQ(Track(0), 0);
}

TEST_F(MenuTest, AMenuEndsWhenItsWindowIsHiddenOrDestroyedMeanwhile) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        RecordingWindow frame;
        ASSERT_TRUE(frame.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 100, 100}));
        frame.on_message = [&frame, destroy](Message& m) {
            if (m.message != WM_TIMER) {
                return false;
            }
            destroy ? frame.DestroyWindow() : frame.ShowWindow(SW_HIDE);
            return true;
        };
        const std::int64_t start = desk.clock().NowMs();
        frame.SetTimer(1, 100);       // the window goes after 100 ms ...
        desk.answer_menu(101, 1000);  // ... long before the learner would choose
        EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 40, 50, frame.GetSafeHwnd()), 0);
        EXPECT_LT(desk.clock().NowMs(), start + 1000);
    }
    desk.answer_menu(101, 1000);  // the owner staying: the answer comes
    EXPECT_EQ(Track(), 101);
}

TEST_F(MenuTest, BadMenuResourcesAreRefusedWithAReason) {
    const char* bad[] = {
        "not json",
        R"({"items": 3})",
        R"({"items": [{"text": "no id"}]})",
        R"({"items": [{"id": 0, "text": "zero id"}]})",
        R"({"items": [{"id": 70000, "text": "too big"}]})",
        R"({"items": [{"id": 1}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(Menu::FromJson(text, &error));
        EXPECT_FALSE(error.empty());
    }
}

class DialogTest : public ::testing::Test {
protected:
    testing::Desktop desk;
    RecordingWindow main;
    void SetUp() override {
        ASSERT_TRUE(main.Create(nullptr, WS_POPUP | WS_VISIBLE, Rect{0, 0, 800, 600}));
    }
};

TEST_F(DialogTest, TemplatesAreSizedInDialogUnits) {
    auto t = DialogTemplate::FromJson(R"({"id": 135, "width": 200, "height": 100})");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->PixelSize(), (Size{300, 150}));
    EXPECT_EQ(t->style, WS_POPUP);
    EXPECT_FALSE(DialogTemplate::FromJson(R"({"id": 1, "width": -5, "height": 10})"));
    EXPECT_FALSE(DialogTemplate::FromJson("[]"));
    Dialog dlg(*t);
    ASSERT_TRUE(dlg.CreateDialog(&main));
    EXPECT_EQ(dlg.GetWindowRect(), (Rect{250, 225, 550, 375}));  // centred on its owner
    EXPECT_FALSE(dlg.IsWindowVisible());
}

TEST_F(DialogTest, TheDialogManagerMovesTheFocusAndTurnsEnterAndEscIntoCommands) {
    struct Form : Dialog {
        Edit first, second;
        Button ok;
        using Dialog::Dialog;
        bool OnInitDialog() override {
            first.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, Rect{0, 0, 50, 20});
            second.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, Rect{0, 30, 50, 50});
            ok.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                      Rect{0, 60, 50, 80}, "OK", IDOK);
            return true;
        }
    };
    std::vector<Hwnd> focus;
    int round = 0;
    desk.on_modal_dialog([&](Window& w) {
        auto& form = dynamic_cast<Form&>(w);
        focus.push_back(desk.focus());
        EXPECT_EQ(focus.back(), form.first.GetSafeHwnd());
        desk.key(VK_TAB);
        focus.push_back(desk.focus());
        EXPECT_EQ(focus.back(), form.second.GetSafeHwnd());
        desk.key(VK_TAB, MOD_SHIFT);
        EXPECT_EQ(desk.focus(), form.first.GetSafeHwnd());
        EXPECT_FALSE(main.IsWindowEnabled());  // the owner waits
        desk.key(round++ == 0 ? VK_RETURN : VK_ESCAPE);
    });
    Form form(DialogTemplate{0, 100, 100, WS_POPUP});
    EXPECT_EQ(form.DoModal(&main), IDOK);
    EXPECT_EQ(form.DoModal(&main), IDCANCEL);  // the same object can show again
    EXPECT_TRUE(main.IsWindowEnabled());
    EXPECT_EQ(desk.active(), main.GetSafeHwnd());
}

// A modeless box that holds its owner disables the owner's top-level window while it shows and
// gives it back when it hides or goes; the keys made on the owner's page are the box's then
// (through the boxes of boxes, the topmost). An owner disabled by someone else stays so.
TEST_F(DialogTest, AModelessBoxHoldsItsOwnerWhileItShows) {
    Desktop& d = desk.desktop();
    RecordingWindow child;
    ASSERT_TRUE(child.Create(&main, WS_CHILD | WS_VISIBLE, Rect{0, 0, 50, 50}));
    const Hwnd page = child.GetSafeHwnd();
    Dialog box(DialogTemplate{0, 50, 50, WS_POPUP});
    ASSERT_TRUE(box.CreateDialog(&child));  // owned by the child's top-level window
    box.SetHoldsOwner(true);
    EXPECT_TRUE(main.IsWindowEnabled());  // hidden: holds nothing yet
    EXPECT_EQ(d.GetInputPage(page), page);
    box.ShowWindow(SW_SHOW);
    EXPECT_FALSE(main.IsWindowEnabled());
    EXPECT_EQ(d.GetInputPage(page), box.GetSafeHwnd());
    EXPECT_EQ(d.GetInputPage(box.GetSafeHwnd()), box.GetSafeHwnd());

    Dialog inner(DialogTemplate{0, 30, 30, WS_POPUP});  // a box over the box
    ASSERT_TRUE(inner.CreateDialog(&box));
    inner.SetHoldsOwner(true);
    inner.ShowWindow(SW_SHOW);
    EXPECT_FALSE(box.IsWindowEnabled());
    EXPECT_EQ(d.GetInputPage(page), inner.GetSafeHwnd());
    inner.DestroyWindow();
    EXPECT_TRUE(box.IsWindowEnabled());
    EXPECT_EQ(d.GetInputPage(page), box.GetSafeHwnd());

    box.ShowWindow(SW_HIDE);
    EXPECT_TRUE(main.IsWindowEnabled());
    EXPECT_EQ(d.GetInputPage(page), page);
    box.ShowWindow(SW_SHOW);
    box.SetHoldsOwner(false);  // let go while it shows
    EXPECT_TRUE(main.IsWindowEnabled());
    box.SetHoldsOwner(true);
    EXPECT_FALSE(main.IsWindowEnabled());
    box.DestroyWindow();
    EXPECT_TRUE(main.IsWindowEnabled());

    main.EnableWindow(false);  // disabled by another: a box neither holds nor frees it
    Dialog late(DialogTemplate{0, 50, 50, WS_POPUP});
    ASSERT_TRUE(late.CreateDialog(&main));
    late.SetHoldsOwner(true);
    late.ShowWindow(SW_SHOW);
    late.ShowWindow(SW_HIDE);
    EXPECT_FALSE(main.IsWindowEnabled());
}

TEST_F(DialogTest, AModalDialogNobodyEndsGivesUpInsteadOfHanging) {
    main.SetTimer(1, 800);  // a blink timer that never stops
    Dialog dlg(DialogTemplate{0, 50, 50, WS_POPUP});
    EXPECT_EQ(dlg.DoModal(&main), 0);
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_TRUE(main.IsWindowEnabled());
}

TEST_F(DialogTest, AModalDialogDestroyedFromOutsideEndsItsLoop) {
    Dialog dlg(DialogTemplate{0, 50, 50, WS_POPUP});
    desk.on_modal_dialog([&](Window& w) { w.PostMessage(WM_CLOSE); });
    EXPECT_EQ(dlg.DoModal(&main), IDCANCEL);
    desk.on_modal_dialog([&](Window& w) { w.DestroyWindow(); });
    EXPECT_EQ(dlg.DoModal(&main), IDCANCEL);
}

// A display that shows boxes and menus and leaves them to the learner, who does not answer.
class SilentBackend : public Backend {
public:
    void ShowMessageBox(const MessageBoxRequest&, std::shared_ptr<ModalCompletion> done) override {
        waiting.push_back(std::move(done));
    }
    void ShowPopupMenu(const PopupMenuRequest&, std::shared_ptr<ModalCompletion> done) override {
        waiting.push_back(std::move(done));
    }
    std::vector<std::shared_ptr<ModalCompletion>> waiting;
};

// A request to end the program (a termination signal) comes from another thread while a box
// waits for the learner: that box, and every box, menu and dialog opened after it, end at once
// with their cancel answers; the program's end handler runs once, on the UI thread.
TEST_F(DialogTest, ARequestToEndEndsEveryModalLoopWithItsCancelAnswer) {
    Desktop& d = desk.desktop();
    EXPECT_FALSE(d.RequestEnd());  // no end handler: nothing can end the program in order
    std::vector<std::thread::id> handled;
    d.SetEndHandler([&] { handled.push_back(std::this_thread::get_id()); });
    SilentBackend silent;
    d.SetBackend(&silent);
    auto menu = Menu::FromJson(R"json({"items": [{"id": 101, "text": "剪切(&T)"}]})json");
    ASSERT_TRUE(menu);

    std::thread requester([&d] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(d.RequestEnd());
        EXPECT_FALSE(d.RequestEnd());  // a second request is not served in order
    });
    const Hwnd owner = main.GetSafeHwnd();
    std::vector<int> answers;
    answers.push_back(MessageBox(owner, "退出?", "", MB_YESNO));  // waiting when it comes
    requester.join();
    answers.push_back(MessageBox(owner, "a", "", MB_OKCANCEL));
    answers.push_back(MessageBox(owner, "b", "", MB_OK));
    answers.push_back(MessageBox(owner, "c", "", MB_ABORTRETRYIGNORE));
    answers.push_back(TrackPopupMenu(*menu, TPM_RETURNCMD, 0, 0, owner));
    Dialog dlg(DialogTemplate{0, 50, 50, WS_POPUP});
    answers.push_back(dlg.DoModal(&main));
    EXPECT_EQ(answers, (std::vector<int>{IDNO, IDCANCEL, IDOK, IDABORT, 0, IDCANCEL}));
    EXPECT_EQ(handled, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(silent.waiting.size(), 5u);
    EXPECT_TRUE(d.Ending());
    EXPECT_TRUE(main.IsWindowEnabled());
    d.SetBackend(nullptr);
}

}  // namespace
}  // namespace plat::ui
