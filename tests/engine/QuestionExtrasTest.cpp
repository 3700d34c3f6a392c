// The question's members that nothing in the program calls yet: its course writer, its picture
// table loader and its picture buttons; the frame's help button and clip; the bubble's line
// drawing and edit notice.

#include <fstream>

#include "app/CKM.h"
#include "engine/CButtonST.h"
#include "engine/CHelpDlg.h"
#include "engine/CHelpLine.h"
#include "engine/CHintBrowser.h"
#include "engine/QuestionMessages.h"
#include "platform/base/AtomicFile.h"
#include "platform/db/Connection.h"
#include "platform/gfx/Canvas.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/SampleHome.h"
#include "tools/content/FramePicture.h"

namespace db = plat::db;
using content::FramePicture;

using QuestionExtras = EngineFixture;

TEST_F(QuestionExtras, TheCourseFileWrittenReadsBackAsTheSameFrames) {
    TestQuestion* q = Open(1001, 3, 2);
    ASSERT_NE(q, nullptr);
    // Set by hand so that the round trip has to carry non-ASCII text and a colour that is easy to
    // find in the file.
    q->FrameRecord(2)->m_helpInfo.m_arrLines[1]->m_strText = "单击“确定”";
    q->FrameRecord(2)->m_helpInfo.m_arrLines[1]->m_crColor = plat::RGB(1, 2, 3);
    std::filesystem::create_directories(home / "1001");
    q->WriteCourseIni();
    const std::string text = plat::ReadFile(home / "1001" / "course.ini").value_or("");
    // rfind from position 0 can match only at the start, so this is a prefix test.
    ASSERT_EQ(text.rfind("[Course]\r\n\r\nFrameCount=3\r\n\r\nFrame_1 = CFrame\r\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("TISHI_2_LC = 2\r\n"), std::string::npos) << text;
    // Line numbers in the file count from one: the entry at index 1 is written as LINE_2.
    EXPECT_NE(text.find("TISHI_2_LINE_2 = (1,2,3),"), std::string::npos) << text;

    // A question reading that text has the writer's frames, hint lines kept.
    TestQuestion back;
    // Copied before ReadFrames so that the frames' backgrounds can be found by name. Only the name
    // table is copied; the list that holds the pictures stays with `q`.
    back.m_mapImages = q->m_mapImages;  // the pictures, lent
    back.ReadFrames(text);
    ASSERT_EQ(back.FrameRecordCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        const CFrameInfo* a = q->FrameRecord(n);
        const CFrameInfo* b = back.FrameRecord(n);
        EXPECT_EQ(b->m_strBkImage, a->m_strBkImage);
        EXPECT_EQ(b->m_strFocus, a->m_strFocus);
        EXPECT_EQ(b->m_helpInfo.m_nX, a->m_helpInfo.m_nX);
        EXPECT_EQ(b->m_helpInfo.m_nHeight, a->m_helpInfo.m_nHeight);
        const std::size_t lines = a->m_helpInfo.m_arrLines.size();
        ASSERT_EQ(b->m_helpInfo.m_arrLines.size(), lines) << n;
        for (std::size_t k = 0; k < lines; ++k) {
            EXPECT_EQ(b->m_helpInfo.m_arrLines[k]->m_strText,
                      a->m_helpInfo.m_arrLines[k]->m_strText);
            EXPECT_EQ(b->m_helpInfo.m_arrLines[k]->m_crColor,
                      a->m_helpInfo.m_arrLines[k]->m_crColor);
        }
    }
    // Emptied so that `back`, destroyed at the end of this test, keeps no pointers to pictures it
    // does not own.
    back.m_mapImages.clear();
    EXPECT_EQ(q->FrameRecord(2)->m_helpInfo.m_arrLines.size(), 2u);  // the frame keeps its hints

    // Without its folder nothing is written.
    q->m_strID = "no-such-folder";
    // The writer takes its folder from m_strID and does not create it.
    q->WriteCourseIni();
    EXPECT_FALSE(std::filesystem::exists(home / "no-such-folder"));
}

TEST_F(QuestionExtras, ThePictureTableAddsThisQuestionsPicturesUntilOneIsNoPicture) {
    TestQuestion* q = Open(1001, 2, 1);
    ASSERT_NE(q, nullptr);
    auto images = std::make_shared<db::Connection>();
    ASSERT_TRUE(images->Open(home / "images.mdb", db::Connection::Mode::ReadWriteCreate));
    ASSERT_TRUE(images->ExecuteScript(
        "create table tb_image (f_id integer, f_filename text, f_image blob);"));
    auto row = [&](int id, const char* name, const std::string& bytes) {
        ASSERT_TRUE(images->Execute("insert into tb_image values (?, ?, ?)",
                                    {id, name, db::Variant::Blob(bytes)}));
    };
    Globals::s_pImageConn = images;
    const std::size_t before = q->m_arrImages.size();
    // The loader picks rows by m_nID, so changing it selects another question's rows; the table is
    // still empty, which gives the no-data message.
    q->m_nID = 1002;
    q->LoadImagesFromDB();  // no rows for 1002
    EXPECT_EQ(desk.message_boxes().back().request.text, "数据为空");
    q->m_nID = 1001;
    // The order of these rows is the test: the first is added, the row of 1002 is passed over, the
    // broken one ends the load, and the good picture behind it is not reached. That leaves the
    // count at before + 1.
    row(1001, "Extra.JPG", FramePicture::Jpeg(24, 18, "x"));
    row(1002, "other.jpg", FramePicture::Jpeg(8, 8, ""));
    row(1001, "broken.jpg", "no picture");
    row(1001, "late.jpg", FramePicture::Jpeg(8, 8, ""));
    q->LoadImagesFromDB();
    EXPECT_EQ(q->m_arrImages.size(), before + 1);
    // Stored as Extra.JPG and asked for in lower case: letter case does not count in the lookup.
    const plat::gfx::Bitmap* extra = q->FindImage("extra.jpg");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Width(), 24);
    EXPECT_EQ(extra->Height(), 18);
    EXPECT_EQ(q->FindImage("late.jpg"), nullptr);
    // `images` still keeps the connection open here; only the global is cleared, and that is
    // enough for the loader to report the database as not open.
    Globals::s_pImageConn.reset();
    q->LoadImagesFromDB();
    EXPECT_EQ(desk.message_boxes().back().request.text, "图片数据库未打开");
}

TEST_F(QuestionExtras, PictureButtonsStandSideBySideAtTheirPicturesSizes) {
    TestQuestion* q = Open(1001, 2, 1);
    ASSERT_NE(q, nullptr);
    for (auto [name, w] : {std::pair{"tab1in.jpg", 30},
                           {"tab1out.jpg", 30},
                           {"tab2in.jpg", 44},
                           {"tab2out.jpg", 44}}) {
        // Each button has two pictures, its name followed by `in` and `out`. The names are in
        // lower case here although the first button is asked for as Tab1 below.
        AddImage(q->m_mapImages, q->m_arrImages,
                 CDBImage::Pending(name, FramePicture::Jpeg(w, 20, "")));
    }
    const auto buttons = q->CreateImageButtons(q->FrameRecord(1), {"Tab1", "tab2"}, 100, 50);
    ASSERT_EQ(buttons.size(), 2u);
    CFrame* frame = Frame(1);
    const plat::Point origin = frame->GetWindowRect().TopLeft();
    const plat::Rect first = plat::Rect::FromPointSize(origin + plat::Point{100, 50}, {30, 20});
    // The second button starts where the first ends: 100 + 30 = 130. Its own width, 44, comes from
    // its picture.
    const plat::Rect second = plat::Rect::FromPointSize(origin + plat::Point{130, 50}, {44, 20});
    EXPECT_EQ(buttons[0]->GetWindowRect(), first);
    EXPECT_EQ(buttons[1]->GetWindowRect(), second);
    EXPECT_EQ(buttons[1]->GetDlgCtrlID(), 1001);
    EXPECT_EQ(buttons[1]->GetParent(), frame);
    EXPECT_EQ(frame->m_arrChildren.back(), buttons[1]);
}

TEST_F(QuestionExtras, TheHelpButtonShowsTheCurrentFramesHintsWhileTheMouseIsOnIt) {
    TestQuestion* q = Open(1001, 3, 1);
    ASSERT_NE(q, nullptr);
    CKM km;
    AddImage(km.m_mapImageStore, km.m_arrImageStore,
             std::make_unique<CDBImage>("help\\btn_help_in.jpg", FramePicture::Jpeg(60, 22, "?"),
                                        nullptr));
    // The button's picture is looked up in the current CKM. The pointer is taken back right after
    // the creation, before a failing ASSERT could leave the global pointing at a local that is
    // gone.
    Globals::s_pCurKM = &km;
    q->GotoFrame(1);
    CFrame* f = Frame(1);
    f->CreateHelpButton();
    Globals::s_pCurKM = nullptr;
    auto* button = dynamic_cast<CButtonST*>(f->m_pHelpBtn);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetDlgCtrlID(), 1030);
    const plat::Point at = f->GetWindowRect().TopLeft() + plat::Point{720, 500};
    EXPECT_EQ(button->GetWindowRect().TopLeft(), at);
    EXPECT_EQ(button->GetWindowRect().Width(), 60);
    EXPECT_TRUE(button->IsWindowVisible());  // the question shows help

    // Called directly in place of moving the mouse. The question runs without automatic hints, so
    // the bubble and the blinking come from the hover alone.
    button->m_pfnOnHover(button);
    EXPECT_EQ(f->m_bShowHint, 1);
    ASSERT_NE(f->m_pHelpDlg, nullptr);
    EXPECT_TRUE(f->m_pHelpDlg->IsWindowVisible());
    EXPECT_EQ(f->m_bBlinkOn, 1);
    button->m_pfnOnMouseLeave(button);
    EXPECT_EQ(f->m_bShowHint, 0);
    EXPECT_EQ(f->m_bBlinkOn, 0);
    EXPECT_FALSE(f->m_pHelpDlg->IsVisibleFlag());
    // The blink flag alone would not show that the timer is gone; one still running would turn the
    // figures on again.
    for (const auto& t : desk.timers(f->GetSafeHwnd())) {
        EXPECT_NE(t.id, IDT_FRAME_BLINK);
    }

    // In an exam the button is there but hidden.
    q->SetShowHelp(0);
    Frame(2)->CreateHelpButton();
    ASSERT_NE(Frame(2)->m_pHelpBtn, nullptr);
    EXPECT_FALSE(Frame(2)->m_pHelpBtn->IsVisibleFlag());
}

TEST_F(QuestionExtras, AClipOfTheClipDatabasePlaysOnTheClipWindow) {
    const std::filesystem::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    TestQuestion* q = Open(1001, 2, 1);
    ASSERT_NE(q, nullptr);
    q->GotoFrame(1);
    CFrame* f = Frame(1);

    // An empty name makes the window alone.
    f->PlayClip("", 10, 20, 320, 240);
    ASSERT_NE(f->m_pClipWnd, nullptr);
    EXPECT_EQ(f->m_pClipWnd->GetDlgCtrlID(), 59657);
    EXPECT_EQ(
        f->m_pClipWnd->GetWindowRect(),
        plat::Rect::FromPointSize(f->GetWindowRect().TopLeft() + plat::Point{10, 20}, {320, 240}));
    // No clip database exists yet, so the absence of a message shows that an empty name does not
    // look for one.
    EXPECT_TRUE(desk.message_boxes().empty());

    f->PlayClip("a.avi", 10, 20, 320, 240);  // no database
    ASSERT_EQ(desk.message_boxes().size(), 1u);

    std::filesystem::create_directories(home / "dat" / "tmdb");
    db::Connection clips;
    ASSERT_TRUE(
        clips.Open(home / "dat" / "tmdb" / "0000.dat", db::Connection::Mode::ReadWriteCreate));
    ASSERT_TRUE(clips.ExecuteScript("create table tb_videodata (f_filename text, f_video blob);"));
    const std::string lesson = plat::ReadFile(VESTRO_TEST_CLOCK_LESSON).value_or("");
    ASSERT_FALSE(lesson.empty());
    // Two rows share one name but hold different bytes, so that it shows which of them is played.
    ASSERT_TRUE(clips.Execute(
        "insert into tb_videodata values (?, ?), (?, ?)",
        {"a.avi", db::Variant::Blob("old bytes"), "a.avi", db::Variant::Blob(lesson)}));
    clips.Close();
    // Put between quotes inside a query, this text would make the condition true for all rows; the
    // no-data message shows that it matched none.
    f->PlayClip("b.avi' or '1'='1", 0, 0, 100, 100);  // a name is a name, never SQL
    EXPECT_EQ(desk.message_boxes().back().request.text, "数据为空");
    EXPECT_TRUE(f->m_strClipSource.empty());

    f->PlayClip("a.avi", 10, 20, 320, 240);  // the last row's bytes play
    ASSERT_FALSE(f->m_strClipSource.empty());
    const auto& wanted = f->m_pClipWnd->browser().video();
    ASSERT_TRUE(wanted);
    EXPECT_EQ(wanted->source, f->m_strClipSource);
    EXPECT_EQ(wanted->state, plat::html::VideoWanted::State::Play);
    EXPECT_NEAR(static_cast<double>(wanted->duration_ms), 20000, 500);
    // The clip's bytes are put into a file of the resource folder; comparing them proves that the
    // second row was taken. StopClip deletes the file again.
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".clip1.dat").value_or(""), lesson);
    f->StopClip();
    EXPECT_FALSE(std::filesystem::exists(home / "resource" / ".clip1.dat"));
}

TEST_F(QuestionExtras, TheBubbleDrawsItsLinesOneBelowTheOtherAndNotesAnEdit) {
    TestQuestion* q = Open(1001, 3, 3);
    ASSERT_NE(q, nullptr);
    q->m_bAutoHint = 1;
    q->GotoFrame(1);
    CHelpDlg* bubble = Frame(1)->m_pHelpDlg;
    ASSERT_NE(bubble, nullptr);
    const plat::Rect client = bubble->GetClientRect();
    // Draws the first `lines` hint lines on a white face and returns the first and last rows with
    // ink, or -1 and -1 when nothing was drawn.
    auto inked_rows = [&](std::size_t lines) {
        auto& all = q->FrameRecord(1)->m_helpInfo.m_arrLines;
        // The pointers are copied before the list is cut short and put back after the drawing;
        // without that the frame would have lost its hints by the next call.
        std::vector<CHelpLine*> kept(all.begin(), all.end());
        all.resize(lines);
        plat::gfx::Bitmap face(client.Width(), client.Height(), plat::RGB(255, 255, 255));
        plat::gfx::Canvas dc(face);
        bubble->DrawLines(dc);
        all = kept;
        int first = -1, last = -1;
        for (int y = 0; y < face.Height(); ++y) {
            for (int x = 0; x < face.Width(); ++x) {
                if (face.GetPixelColor(x, y) != plat::RGB(255, 255, 255)) {
                    first = first < 0 ? y : first;
                    last = y;
                    break;
                }
            }
        }
        return std::pair{first, last};
    };
    const auto one = inked_rows(1);
    const auto three = inked_rows(3);
    ASSERT_GE(one.first, 0);
    EXPECT_EQ(three.first, one.first);
    // With one line inked from row 5 to 15, say, three lines must reach past 15 + 10 = 25, so the
    // others cannot have been drawn over the first.
    EXPECT_GT(three.second, one.second + (one.second - one.first));  // lines further down

    EXPECT_EQ(q->m_bHintEdited, 0);
    bubble->OnEditChange();
    EXPECT_EQ(q->m_bHintEdited, 1);
}
