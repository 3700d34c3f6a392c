// A table question in the web display over the main window: the frame is a picture surface above
// the main window's page, and what the browser shows of it (the frame's picture with the pictures
// laid over it) has the simulated menu bar, the dialog's edit box with its text and the picture
// button drawn over the frame picture.

#include "engine/CButtonST.h"
#include "platform/gfx/Picture.h"
#include "platform/html/HtmlDialog.h"
#include "platform/web/WebDisplay.h"
#include "simshell/CMenu_OrvixOfficeMain.h"
#include "tests/questions/scripts/ScriptFixture.h"

namespace {

// How many pixels of `area` differ between two pictures of the same size.
int Differing(const plat::gfx::Bitmap& a, const plat::gfx::Bitmap& b, const plat::Rect& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const auto p = a.GetPixel(x, y);
            const auto q = b.GetPixel(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

using QuestionDisplay = ScriptFixture;

TEST_F(QuestionDisplay, TheFrameShowsItsMenuAndControlsOverTheMainWindow) {
    plat::web::WebDisplay display;
    plat::html::HtmlDialog main_window(plat::ui::DialogTemplate{102, 167, 57, plat::ui::WS_POPUP});
    ASSERT_TRUE(main_window.CreateDialog(nullptr));
    main_window.SetWindowPos(plat::ui::ZOrder::Top, 0, 0, 1002, 682, plat::ui::SWP_SHOWWINDOW);
    ASSERT_EQ(content::TableQuestionPack::Write(home, TableOf(1011)), "");
    question = CreateQuestion(&main_window, 0, 36, 1, 1011);
    ASSERT_NE(question, nullptr);
    question->SetOwner(&main_window);
    question->GotoFrame(1);
    desk.pump();

    // The frame as the browser shows it: its picture, and every picture above it where it lies
    // over the frame (their opaque pixels; those here have no others).
    const auto picture_of = [&](plat::ui::Window* w) {
        const plat::web::DisplayList list = display.GetDisplayList();
        const plat::web::Surface* found = nullptr;
        const plat::web::Surface* page = nullptr;
        for (const auto& s : list.surfaces) {
            if (s.id == static_cast<int>(w->GetSafeHwnd())) {
                found = &s;
            }
            if (s.id == static_cast<int>(main_window.GetSafeHwnd())) {
                page = &s;
            }
        }
        EXPECT_TRUE(found != nullptr && page != nullptr);
        if (found == nullptr || page == nullptr) {
            return plat::gfx::Bitmap();
        }
        EXPECT_EQ(found->kind, plat::web::Surface::Kind::Picture);
        EXPECT_GT(found->z, page->z);
        EXPECT_EQ(found->y, 36);
        plat::gfx::Bitmap shown(found->width, found->height);
        for (const auto& s : list.surfaces) {
            if (s.kind != plat::web::Surface::Kind::Picture || s.z < found->z) {
                continue;
            }
            auto picture = display.GetPicture(s.id);
            EXPECT_TRUE(picture.has_value());
            plat::gfx::DecodeResult decoded =
                plat::gfx::LoadPicture(picture ? picture->bytes : std::string());
            EXPECT_TRUE(decoded.ok()) << decoded.error;
            for (int y = 0; y < decoded.bitmap.Height(); ++y) {
                for (int x = 0; x < decoded.bitmap.Width(); ++x) {
                    if (decoded.bitmap.GetPixel(x, y).a == 255) {
                        shown.SetPixel(s.x - found->x + x, s.y - found->y + y,
                                       decoded.bitmap.GetPixel(x, y));
                    }
                }
            }
        }
        return shown;
    };

    // Frame 1: the menu bar lies over the picture's own menu strip.
    CFrame* frame1 = Frame(1);
    const plat::gfx::Bitmap shown1 = picture_of(frame1);
    ASSERT_EQ(shown1.Width(), 800);
    CMenu_OrvixOfficeMain* menu = Current()->Menu(1);
    ASSERT_NE(menu, nullptr);
    plat::Rect title = menu->Title(1)->GetWindowRect();
    frame1->ScreenToClient(&title);
    EXPECT_GT(Differing(shown1, frame1->Surface(), title), title.Width() * title.Height() / 10);

    // Frame 2: the edit box shows its first text, the save button its picture.
    question->GotoFrame(2);
    desk.pump();
    CFrame* frame2 = Frame(2);
    const plat::gfx::Bitmap shown2 = picture_of(frame2);
    ASSERT_EQ(shown2.Width(), 800);
    plat::ui::Window* edit = Current()->Control({questions::ControlKind::Edit, 1});
    plat::ui::Window* button = Current()->Control({questions::ControlKind::Button, 1});
    ASSERT_TRUE(edit != nullptr && button != nullptr);
    EXPECT_EQ(edit->GetWindowText(), "新文件2.orvix");
    plat::Rect text = edit->GetWindowRect();
    frame2->ScreenToClient(&text);
    plat::Rect face = button->GetWindowRect();
    frame2->ScreenToClient(&face);
    EXPECT_EQ(face.Width(), content::kImageButtonWidth);
    EXPECT_GT(Differing(shown2, frame2->Surface(), text), 20);  // the text's strokes
    EXPECT_GT(Differing(shown2, frame2->Surface(), face), face.Width() * face.Height() / 10);
    question.reset();
}
