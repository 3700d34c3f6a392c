/*
 * Drives CButtonST with simulated mouse, focus, menu and window messages and checks the callbacks
 * it makes, its state and the pixels it draws. The basic fixture makes a small picture button
 * whose callbacks count into a map by name; a derived one makes wider captioned buttons for checks
 * on drawing. Two pictures of different colours tell by one pixel which of them was drawn.
 * Painting is queued, so a check on pixels comes after the desktop has been pumped. The parent's
 * origin is also the screen's, so a button at (10, 10) is hit at (12, 12).
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/CButtonST.h"
#include "engine/CurrentQuestion.h"
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Api.h"
#include "tests/engine/controls/ControlFixture.h"

using namespace plat::ui;
using plat::Point;
using plat::Rect;
using plat::gfx::Bitmap;

namespace {

constexpr plat::Color kKey = plat::kPackTransparentColor;
constexpr plat::Color kRed = plat::RGB(200, 0, 0);

// A 10 x 8 picture of one colour with a transparent 3 x 3 corner at the top left.
Bitmap Picture(plat::Color body) {
    Bitmap b(10, 8, body);
    // Right and bottom are excluded, so pixels 0 to 2 in both directions are transparent: (1, 1)
    // lies in the corner and (6, 6) in the body.
    b.FillRect(Rect{0, 0, 3, 3}, kKey);
    return b;
}

class CButtonSTTest : public ControlFixture {
protected:
    // A picture button at (10, 10) of the parent, 10 x 8, counting its slots.
    CButtonST* MakeButton(std::uint32_t style = 0) {
        // The button belongs to the current question, which destroys it, so no test deletes it.
        CButtonST* b = NewQuestionWnd<CButtonST>();
        // Created 5 x 5 on purpose: SizeToContent below has to bring it to the picture's 10 x 8,
        // which needs the pictures set first.
        EXPECT_TRUE(b->Create(&parent, WS_CHILD | WS_VISIBLE | style, Rect{10, 10, 15, 15}, "", 7));
        b->SetBitmaps(&in, 0, &out, 0);
        b->SizeToContent();
        // Makes one counting callback per name. The inner lambda keeps just the pointer, which
        // works because the names passed in are string literals.
        auto count = [this](const char* name) {
            return [this, name](CButtonST*) { ++calls[name]; };
        };
        b->m_pfnOnHover = count("hover");
        b->m_pfnOnMouseLeave = count("leave");
        b->m_pfnOnLButtonDown = count("down");
        b->m_pfnOnLButtonUp = count("up");
        b->m_pfnOnLButtonDblClk = count("dbl");
        b->m_pfnOnRButtonDown = count("rdown");
        b->m_pfnOnRButtonUp = count("rup");
        desk.pump();
        return b;
    }

    // Blue is the hover and pressed picture, green the normal one. Both must stay different, since
    // tests tell the states apart by colour.
    Bitmap in = Picture(plat::RGB(0, 0, 255));
    Bitmap out = Picture(plat::RGB(0, 255, 0));
    // Reading a name that has not been counted yet gives 0, so a callback that did not come
    // compares equal to 0 without any setup.
    std::map<std::string, int> calls;
};

TEST_F(CButtonSTTest, HoverComesOncePerEntryAndLeaveOnceOnLeaving) {
    CButtonST* b = MakeButton();
    desk.move({12, 12});
    // Time passes after a move before the callback is checked, so that a hover that comes with a
    // delay has arrived.
    desk.advance(5);
    EXPECT_EQ(calls["hover"], 1);
    EXPECT_EQ(b->m_bMouseOver, 1);
    desk.move({14, 14});  // resting again inside the button
    desk.advance(50);
    EXPECT_EQ(calls["hover"], 1);

    desk.move({100, 100});
    EXPECT_EQ(calls["leave"], 1);
    EXPECT_EQ(b->m_bMouseOver, 0);
    // A further move outside the button must not report leaving again: the count stays at 1 until
    // the mouse has come back in.
    desk.move({120, 100});
    EXPECT_EQ(calls["leave"], 1);

    desk.move({12, 12});
    desk.advance(5);
    EXPECT_EQ(calls["hover"], 2);

    // Losing the focus leaves the hover state; the next move inside hovers again.
    SetFocus(b->GetSafeHwnd());
    // The mouse has not moved and is still over the button, yet losing the focus clears the flag.
    // That is why the next small move inside counts as a new entry.
    SetFocus(parent.GetSafeHwnd());
    EXPECT_EQ(b->m_bMouseOver, 0);
    desk.move({13, 13});
    desk.advance(5);
    EXPECT_EQ(calls["hover"], 3);
}

TEST_F(CButtonSTTest, EnteringWithTheLeftButtonHeldDoesNotHover) {
    CButtonST* b = MakeButton();
    // The button goes down outside and stays down while the mouse enters, as in a drag from
    // elsewhere.
    desk.press({100, 100});
    desk.move({12, 12});
    desk.advance(50);
    EXPECT_EQ(calls["hover"], 0);
    EXPECT_EQ(b->m_bMouseOver, 0);

    desk.release({12, 12});
    // After the release a move inside, with no new entry, is enough to hover.
    desk.move({13, 13});
    desk.advance(5);
    EXPECT_EQ(calls["hover"], 1);
}

TEST_F(CButtonSTTest, EachMouseEventReachesItsOwnSlot) {
    MakeButton();
    desk.click({12, 12});
    desk.click({12, 12});  // quick enough to be a double click
    // The second press arrives as a double click instead of a plain press, while both releases
    // arrive as usual: one down, one double click, two ups.
    EXPECT_EQ(calls["down"], 1);
    EXPECT_EQ(calls["dbl"], 1);
    EXPECT_EQ(calls["up"], 2);

    desk.advance(1000);
    desk.right_click({12, 12});
    EXPECT_EQ(calls["rdown"], 1);
    EXPECT_EQ(calls["rup"], 1);
    EXPECT_EQ(calls["down"], 1);
}

TEST_F(CButtonSTTest, TheSecondPressOfADoubleClickStillPressesTheButton) {
    CButtonST* b = MakeButton();
    desk.click({12, 12});
    desk.press({12, 12});
    EXPECT_TRUE(b->IsPushed());
    // The second press also takes the mouse capture, so its release reaches the button and makes a
    // second click.
    EXPECT_EQ(GetCapture(), b->GetSafeHwnd());
    desk.release({12, 12});
    // Both clicks reach the parent too: the button does not consume BN_CLICKED.
    int clicks = 0;
    for (const auto& h : parent.heard) {
        // The && terms are joined before the ?: applies, so 1 is added just for a WM_COMMAND that
        // carries the click code.
        clicks += h.message == WM_COMMAND && h.code == static_cast<int>(BN_CLICKED) ? 1 : 0;
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(GetFocus(), b->GetSafeHwnd());
}

TEST_F(CButtonSTTest, SetBitmapsKeepsTheCallersPicturesAndReportsBadOnes) {
    // No window is created: pictures can be set and read back on the bare object.
    CButtonST b;
    const Bitmap empty;
    struct Case {
        const char* what;
        const Bitmap* in;
        const Bitmap* out;
        int result;
        bool has_in;
        bool has_out;
    };
    // One empty picture fails the call with 1 and leaves neither picture set, not even the good
    // one. A null hover picture is accepted with 0 but drops the normal picture as well.
    const Case cases[] = {
        {"both pictures", &in, &out, 0, true, true},
        {"hover picture only", &in, nullptr, 0, true, false},
        {"no picture", nullptr, &out, 0, false, false},
        {"empty hover picture", &empty, &out, 1, false, false},
        {"empty normal picture", &in, &empty, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts every case with both pictures set, so an expected false proves that the second
        // call removed the earlier picture.
        b.SetBitmaps(&in, 0, &out, 0);
        EXPECT_EQ(b.SetBitmaps(c.in, 0, c.out, 2), c.result);
        EXPECT_EQ(b.m_bitmaps[0].IsSet(), c.has_in);
        EXPECT_EQ(b.m_bitmaps[1].IsSet(), c.has_out);
    }
    b.SetBitmaps(&in, plat::RGB(1, 2, 3), &out, 0);
    // The colours passed to SetBitmaps are not taken over: RGB(1, 2, 3) and 0 both end as the
    // common transparent colour.
    EXPECT_EQ(b.m_bitmaps[0].transparent, kKey);
    EXPECT_EQ(b.m_bitmaps[1].transparent, kKey);
    // The caller's picture is not changed.
    EXPECT_EQ(in.GetPixelColor(0, 0), kKey);
    EXPECT_EQ(in, Picture(plat::RGB(0, 0, 255)));
}

TEST_F(CButtonSTTest, OnePictureSharedByTwoButtonsStaysTransparentOnBoth) {
    CButtonST* first = MakeButton();
    CButtonST* second = NewQuestionWnd<CButtonST>();
    ASSERT_TRUE(second->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{50, 10, 55, 15}));
    // The same picture as both pictures of the second button.
    ASSERT_EQ(second->SetBitmaps(&in, 0, &in, 0), 0);
    second->SizeToContent();
    desk.pump();
    for (CButtonST* b : {first, second}) {
        const plat::Color fill = b->m_crColors[CButtonST::BTNST_COLOR_BK_OUT];
        EXPECT_EQ(b->Surface().GetPixelColor(1, 1), fill);  // transparent corner: the fill
        EXPECT_NE(b->Surface().GetPixelColor(6, 6), fill);  // the picture
    }
}

TEST_F(CButtonSTTest, SizeToContentTakesTheHoverPictureAndRaisesTheButton) {
    CButtonST* b = MakeButton();
    // Created later, so it stands after the first button in the parent's child list until that
    // button is sized again.
    CButtonST* other = NewQuestionWnd<CButtonST>();
    ASSERT_TRUE(other->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{40, 40, 45, 45}));
    b->SizeToContent();
    // 10 + 10 = 20 and 10 + 8 = 18. Sizing a second time changes nothing, as the size comes from
    // the picture and not from the old rectangle.
    EXPECT_EQ(b->GetRect(), (Rect{10, 10, 20, 18}));
    EXPECT_EQ(parent.GetChildren().back(), b);

    // Without a picture the button shrinks to nothing and cannot be hit.
    other->SizeToContent();
    EXPECT_EQ(other->GetRect(), (Rect{40, 40, 40, 40}));
    // An empty rectangle contains no point, so the hit test falls through to the parent even at
    // the button's own corner.
    EXPECT_EQ(WindowFromPoint({40, 40}), parent.GetSafeHwnd());
}

TEST_F(CButtonSTTest, CheckBoxModeTogglesAtEveryClick) {
    CButtonST* box = MakeButton(BS_CHECKBOX);
    // The check box style is remembered in a flag of its own, because the window's button kind is
    // changed to owner drawn.
    EXPECT_EQ(box->m_bCheckBox, 1);
    EXPECT_EQ(box->Kind(), BS_OWNERDRAW);
    desk.click({12, 12});
    EXPECT_EQ(box->SendMessage(BM_GETCHECK), 1);
    // Lets the double-click time run out, so the next click is a plain one.
    desk.advance(1000);
    desk.click({12, 12});
    EXPECT_EQ(box->GetCheck(), 0);

    struct Case {
        WPARAM set;
        int check;
    };
    // The order matters: the indeterminate value leaves the box checked, so the 0 expected after 7
    // shows that an unknown value clears the check instead of being ignored.
    for (const Case c :
         {Case{BST_CHECKED, 1}, Case{BST_UNCHECKED, 0}, Case{BST_INDETERMINATE, 1}, Case{7, 0}}) {
        box->SendMessage(BM_SETCHECK, c.set);
        EXPECT_EQ(box->GetCheck(), c.check) << c.set;
    }

    // A push-style button has no check state.
    CButtonST push;
    ASSERT_TRUE(push.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 120, 120}));
    EXPECT_EQ(push.SetCheck(1, true), 0);
    EXPECT_EQ(push.GetCheck(), 0);
    desk.click({105, 105});
    EXPECT_EQ(push.GetCheck(), 0);
}

TEST_F(CButtonSTTest, DefaultPushStyleBecomesOwnerDrawnAndAnswersTheDefaultCode) {
    // The default style is moved into a flag, since a button's kind holds one value and that has
    // to be owner drawn for the pictures.
    CButtonST* b = MakeButton(BS_DEFPUSHBUTTON);
    EXPECT_EQ(b->GetDefault(), 1);
    EXPECT_EQ(b->Kind(), BS_OWNERDRAW);
    // The mask keeps Win32's two dialog code bits for push buttons: 0x10 for the default button
    // and 0x20 for one that is not.
    EXPECT_EQ(b->SendMessage(WM_GETDLGCODE) & 0x30, 0x10);
    // A dialog changes its default button with this message. The flag has to follow while the kind
    // stays owner drawn; otherwise the pictures would no longer be painted.
    b->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON);
    EXPECT_EQ(b->GetDefault(), 0);
    EXPECT_EQ(b->Kind(), BS_OWNERDRAW);
    EXPECT_EQ(b->SendMessage(WM_GETDLGCODE) & 0x30, 0x20);
}

TEST_F(CButtonSTTest, HighlightDrawsARedFrameOverThePicture) {
    CButtonST* b = MakeButton();
    b->m_bHighlight = 1;
    // The flag is a plain field, so the repaint has to be asked for separately.
    b->Invalidate();
    desk.pump();
    EXPECT_EQ(b->Surface().GetPixelColor(0, 0), plat::RGB(255, 0, 0));
    // (0, 0) and (9, 7) are opposite corners of the 10 x 8 button, and the first lies in the
    // picture's transparent part, so the frame is drawn there too.
    EXPECT_EQ(b->Surface().GetPixelColor(9, 7), plat::RGB(255, 0, 0));
    b->m_bHighlight = 0;
    b->Invalidate();
    desk.pump();
    EXPECT_NE(b->Surface().GetPixelColor(9, 7), plat::RGB(255, 0, 0));
}

TEST_F(CButtonSTTest, DisablingTheButtonMovesTheFocusToTheNextTabStop) {
    CButtonST* b = MakeButton();
    Window next;
    ASSERT_TRUE(next.Create(&parent, WS_CHILD | WS_VISIBLE | WS_TABSTOP, Rect{100, 0, 120, 20}));
    desk.move({12, 12});
    SetFocus(b->GetSafeHwnd());
    // Checked up front, as the cleared flag after disabling would otherwise prove nothing.
    ASSERT_EQ(b->m_bMouseOver, 1);
    b->EnableWindow(false);
    EXPECT_EQ(GetFocus(), next.GetSafeHwnd());
    EXPECT_EQ(b->m_bMouseOver, 0);
    // Without another tab stop the parent takes it.
    next.DestroyWindow();
    // Enabled again first, so that the next call is a real change from enabled to disabled.
    b->EnableWindow(true);
    b->EnableWindow(false);
    EXPECT_EQ(GetFocus(), parent.GetSafeHwnd());
}

TEST_F(CButtonSTTest, DropDownMenuSendsTheChosenCommandToItsReceiver) {
    CButtonST* b = MakeButton();
    Menu menu;
    Menu sub;
    sub.AppendMenu(MF_STRING, 4001, "打开");
    menu.AppendPopup("x", sub);
    EXPECT_EQ(b->SetMenu(&menu, parent.GetSafeHwnd()), 0);
    // The answer is laid ready before the click, because the click itself opens the menu and needs
    // the choice then.
    desk.answer_menu(4001);
    desk.click({12, 12});
    ASSERT_EQ(desk.menus().size(), 1u);
    const auto posted = desk.posted(WM_COMMAND);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].hwnd, parent.GetSafeHwnd());
    // The chosen command's id travels in the low word of wParam, as in any WM_COMMAND.
    EXPECT_EQ(LOWORD(posted[0].wParam), 4001);
    EXPECT_EQ(b->m_bMenuShown, 0);

    Menu flat;
    flat.AppendMenu(MF_STRING, 1, "x");
    // A menu whose first entry is not a popup is refused with 1. The refusal also removes the menu
    // set before, so the button is left without one.
    EXPECT_EQ(b->SetMenu(&flat, parent.GetSafeHwnd()), 1);
    EXPECT_FALSE(b->m_hMenu.has_value());
}

// Takes the place of the real opening and notes the link instead, so a test run starts no browser.
// A link is noted here just when the button has decided to open it.
class LinkButton : public CButtonST {
public:
    std::vector<std::string> opened;

protected:
    bool OpenURL(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

TEST_F(CButtonSTTest, OnlyWebAndMailLinksAreOpenedAndLongLinksAreCut) {
    LinkButton b;
    ASSERT_TRUE(b.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 120, 120}));
    // The upper-case MAILTO is opened as well, so the scheme is compared without regard to case. A
    // drive path, a file link and a command line do not get as far as OpenURL.
    for (const char* link : {"http://example.org/a", "MAILTO:a@b.cn", "C:\\Windows\\x.exe",
                             "file:///bin/sh", "cmd /c del"}) {
        b.SetURL(link);
        b.Click();
    }
    EXPECT_EQ(b.opened, (std::vector<std::string>{"http://example.org/a", "MAILTO:a@b.cn"}));

    b.SetURL(std::string(300, 'a').c_str());
    // The limit is 259 bytes: of 300 letters the first 259 stay.
    EXPECT_EQ(b.m_szURL, std::string(259, 'a'));
    // A character of two GBK bytes that would straddle the limit is left out whole.
    b.SetURL((std::string(258, 'a') + "链").c_str());
    // 258 + 2 = 260 is one byte over the limit, so the text ends at 258 rather than with half a
    // character.
    EXPECT_EQ(b.m_szURL, std::string(258, 'a'));
    b.SetURL(nullptr);
    EXPECT_TRUE(b.m_szURL.empty());
}

TEST_F(CButtonSTTest, ColourAndAlignmentOperationsCheckTheirArguments) {
    CButtonST b;
    EXPECT_EQ(b.SetColor(6, 0), CButtonST::BTNST_INVALIDINDEX);
    EXPECT_EQ(b.SetAlign(3), CButtonST::BTNST_INVALIDALIGN);
    // 256 is refused while -255 is accepted further down: a step larger than a full channel has no
    // meaning.
    EXPECT_EQ(b.OffsetColor(0, 256), CButtonST::BTNST_BADPARAM);
    struct Case {
        plat::Color from;
        std::int16_t offset;
        plat::Color to;
    };
    // One common step is applied to the three channels, cut to what the tightest one allows, so
    // their differences are kept. Green 3 with -5 allows -3, giving 7, 0, 27; red 10 with -255
    // allows -10, giving 0, 10, 20.
    const Case cases[] = {
        {plat::RGB(10, 20, 30), 5, plat::RGB(15, 25, 35)},
        {plat::RGB(250, 20, 30), 10, plat::RGB(255, 25, 35)},  // shortened to what red allows
        {plat::RGB(10, 3, 30), -5, plat::RGB(7, 0, 27)},
        {plat::RGB(10, 20, 30), -255, plat::RGB(0, 10, 20)},
    };
    for (const Case& c : cases) {
        b.SetColor(2, c.from);
        ASSERT_EQ(b.OffsetColor(2, c.offset), 0);
        plat::Color got = 0;
        b.GetColor(2, &got);
        EXPECT_EQ(got, c.to) << c.offset;
    }
}

TEST_F(CButtonSTTest, TooltipTakesItsTextAndActivation) {
    CButtonST b;
    ASSERT_TRUE(b.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 120, 130}));
    b.SetTooltipText(nullptr);
    EXPECT_FALSE(b.m_tooltip.created);
    b.ActivateTooltip(true);  // no tool yet: nothing to activate
    EXPECT_FALSE(b.m_tooltip.active);
    b.SetTooltipText("单击这里开始", true);
    EXPECT_TRUE(b.m_tooltip.active);
    // The tool area is in the button's own coordinates: 120 - 100 = 20 wide and 130 - 100 = 30
    // high, starting at 0.
    EXPECT_EQ(b.m_tooltip.tool_rect, (Rect{0, 0, 20, 30}));
    EXPECT_EQ(b.m_tooltip.max_width, 400);
    // New text replaces the old one even when the same call switches the tooltip off.
    b.SetTooltipText("允许", false);
    EXPECT_EQ(b.m_tooltip.text, "允许");
    EXPECT_FALSE(b.m_tooltip.active);
}

TEST_F(CButtonSTTest, ButtonsMadeForTheQuestionDieWithIt) {
    CButtonST* b = MakeButton();
    // Kept because b points to an object that goes away with the question, whereas a handle can
    // still be asked about.
    const Hwnd hwnd = b->GetSafeHwnd();
    CButtonST own;  // made directly: not the question's
    ASSERT_TRUE(own.Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 120, 120}));
    ASSERT_EQ(question->m_arrWnds.size(), 1u);
    // The global pointer is cleared first so that it does not go on pointing at a destroyed
    // question.
    Globals::s_pFrameMgr = nullptr;
    question.reset();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_TRUE(own.IsWindow());
}

}  // namespace

namespace {

// Leaves out SizeToContent, so the buttons keep their 40 x 20 and there is room to see where a
// picture is placed.
class CButtonSTLooksTest : public CButtonSTTest {
protected:
    // A 40 x 20 button at (100, 100) of the parent with the test pictures and a caption.
    CButtonST* MakeWide(const char* caption, std::uint8_t align) {
        CButtonST* b = NewQuestionWnd<CButtonST>();
        EXPECT_TRUE(b->Create(&parent, WS_CHILD | WS_VISIBLE, Rect{100, 100, 140, 120}, caption));
        b->SetBitmaps(&in, 0, &out, 0);
        b->SetAlign(align);
        desk.pump();
        return b;
    }
    // Whether the picture's bottom-right pixel lies at (x, y) of the button: the picture there
    // and not one pixel further right or down.
    static bool PictureEndsAt(const CButtonST& b, int x, int y, plat::Color picture) {
        const Bitmap& s = b.Surface();
        return s.GetPixelColor(x, y) == picture && s.GetPixelColor(x + 1, y) != picture &&
               s.GetPixelColor(x, y + 1) != picture;
    }
};

TEST_F(CButtonSTLooksTest, PicturesArePlacedByCaptionAndAlignment) {
    const plat::Color green = plat::RGB(0, 255, 0);  // the "out" picture
    struct Case {
        const char* what;
        const char* caption;
        std::uint8_t align;
        int right;  // the picture's last column and row
        int bottom;
    };
    // Without a caption the picture is centred: (40 - 10) / 2 = 15, so it ends at column 24, and
    // (20 - 8) / 2 = 6, so it ends at row 13. With a caption it keeps 3 pixels from the edge: 3 +
    // 9 = 12 on the left, 3 + 7 = 10 at the top, and column 36 on the right.
    const Case cases[] = {
        {"no caption: centred", "", CButtonST::ST_ALIGN_HORIZ, 24, 13},
        {"left of the caption", " ", CButtonST::ST_ALIGN_HORIZ, 12, 13},
        {"above the caption", " ", CButtonST::ST_ALIGN_VERT, 24, 10},
        {"right of the caption", " ", CButtonST::ST_ALIGN_HORIZ_RIGHT, 36, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CButtonST* b = MakeWide(c.caption, c.align);
        EXPECT_TRUE(PictureEndsAt(*b, c.right, c.bottom, green));
        // The cases share one place in the parent, so the button is removed before the next is
        // made there.
        b->DestroyWindow();
    }

    // Pressed: the "in" picture, one pixel right and down.
    CButtonST* b = MakeWide("", CButtonST::ST_ALIGN_HORIZ);
    desk.press({110, 110});
    EXPECT_TRUE(PictureEndsAt(*b, 25, 14, plat::RGB(0, 0, 255)));
    desk.release({110, 110});

    // Disabled: greyed, neither picture's colour.
    b->EnableWindow(false);
    desk.pump();
    // (20, 10) lies inside the centred picture, columns 15 to 24 and rows 6 to 13, and away from
    // its transparent corner.
    EXPECT_NE(b->Surface().GetPixelColor(20, 10), green);
    EXPECT_NE(b->Surface().GetPixelColor(20, 10), plat::RGB(0, 0, 255));
}

TEST_F(CButtonSTLooksTest, SeeThroughButtonShowsTheParentsPixelsUnderIt) {
    parent.SetBackgroundColor(plat::RGB(10, 20, 30));
    parent.Invalidate();
    // The parent is painted before the button exists, so the pixels later copied from it are the
    // plain background.
    desk.pump();
    CButtonST* b = MakeWide("", CButtonST::ST_ALIGN_HORIZ);
    b->DrawTransparent(true);
    desk.pump();
    EXPECT_EQ(b->Surface().GetPixelColor(1, 1), plat::RGB(10, 20, 30));
    // The picture starts at (15, 6), so its transparent corner covers columns 15 to 17 and rows 6
    // to 8, and the parent's colour has to show through at (16, 7).
    EXPECT_EQ(b->Surface().GetPixelColor(16, 7), plat::RGB(10, 20, 30));  // the cut-out corner

    // The copy is kept until the system colours change.
    parent.SetBackgroundColor(plat::RGB(90, 90, 90));
    parent.Invalidate();
    desk.pump();
    // Even a full repaint of the button uses the kept copy, so it still shows the old colour over
    // the new background.
    b->Invalidate();
    desk.pump();
    EXPECT_EQ(b->Surface().GetPixelColor(1, 1), plat::RGB(10, 20, 30));
    // The message drops the copy; the repaint requested next takes a new one from the parent,
    // which by now is painted in the new colour.
    b->SendMessage(WM_SYSCOLORCHANGE);
    b->Invalidate();
    desk.pump();
    EXPECT_EQ(b->Surface().GetPixelColor(1, 1), plat::RGB(90, 90, 90));
}

}  // namespace
