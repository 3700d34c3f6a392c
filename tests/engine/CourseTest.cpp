// Reading course files: values, hint lines, hint figures and the frame list.

#include "engine/CHelpLine.h"
#include "engine/CourseParser.h"
#include "tests/engine/EngineFixture.h"
#include "tools/content/CourseWriter.h"
#include "tools/content/PackWriter.h"

TEST(CourseValues, HintLinesTakeTheLowColourBytesAndEverythingAfterTheColour) {
    struct Case {
        const char* value;
        plat::Color color;
        const char* text;
    };
    // 256 has a low byte of 0, so (0,0,256) is black. Only the comma right after the colour
    // separates; later commas and tags stay in the text. Without a leading colour the whole value
    // is dropped, text included.
    const Case cases[] = {
        {"(255,0,0),Press Ctrl, then S", plat::RGB(255, 0, 0), "Press Ctrl, then S"},
        {"(0,0,256),Save as", 0, "Save as"},
        {"(1,2,3),Click <b>File</b>, then Open", plat::RGB(1, 2, 3),
         "Click <b>File</b>, then Open"},
        {"(1,2,3)", plat::RGB(1, 2, 3), ""},
        {"no colour", 0, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        // Starting values that no case expects, so a result of 0 or an empty text shows that the
        // parser wrote it.
        plat::Color color = 99;
        std::string text = "x";
        CourseParser::ParseHintLine(c.value, color, text);
        EXPECT_EQ(color, c.color) << c.value;
        EXPECT_EQ(text, c.text) << c.value;
    }
    // A missing second number counts as 0, but a first part that is no number drops the whole
    // point, the valid 5 included.
    EXPECT_EQ(CourseParser::ParsePoint("12"), plat::Point(12, 0));
    EXPECT_EQ(CourseParser::ParsePoint("x,5"), plat::Point(0, 0));
}

TEST(CourseValues, FigureStringsGiveRectanglesAndPolylines) {
    using Points = std::vector<plat::Point>;
    // Parses a string that should hold exactly one figure and takes it out of the list; an empty
    // list gives null.
    auto one = [](const std::string& s) {
        auto figures = CourseParser::ParseFigures(s);
        EXPECT_EQ(figures.size(), 1u) << s;
        return figures.empty() ? nullptr : std::shared_ptr<CFigure>(std::move(figures[0]));
    };
    // After the colour comes the count of numbers, then the numbers. Four of them make a
    // rectangle: left, top, right, bottom.
    auto rect = one("<(0,0,255),4,10,20,110,60>");
    EXPECT_EQ(rect->m_nKind, CFigure::kRectangle);
    EXPECT_EQ(rect->m_crColor, plat::RGB(0, 0, 255));
    EXPECT_EQ(rect->m_rcRect, plat::Rect(10, 20, 110, 60));
    auto poly = one("<(255,0,0),6,0,0,50,50,100,0>");
    EXPECT_EQ(poly->m_nKind, CFigure::kPolyline);
    EXPECT_EQ(poly->m_pPoints, Points({{0, 0}, {50, 50}, {100, 0}}));
    // An odd count: the fifth number has no partner and is dropped, which leaves two points. The
    // count is not 4, so this is not taken for a rectangle.
    EXPECT_EQ(one("<(255,0,0),5,1,2,3,4,5>")->m_pPoints, Points({{1, 2}, {3, 4}}));

    auto two = CourseParser::ParseFigures("x<(255,0,0),4,0,0,9,9>y<(0,255,0),4,1,1,8,8>z");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1]->m_rcRect, plat::Rect(1, 1, 8, 8));
    // Groups that break the grammar are skipped, the others kept.
    for (const char* broken : {"<(1,2,3),4,1,2>", "<(1,2,3)>", "<(1,2,3),x,1,2,3,4>",
                               "<(1,2,3),8,1,2,3>", "<(1,2,3),1,5>", "<(1,2,3),4,1,2,3,4"}) {
        // In order: fewer numbers than the count says, no count, a count that is no number, a
        // count of 8 with three numbers, a single number, and no closing bracket.
        EXPECT_TRUE(CourseParser::ParseFigures(broken).empty()) << broken;
    }

    // A line written as a figure reads back as a line, a two-point one too (whose four numbers
    // alone would read as a rectangle: a drag's line drawn as a box over the words).
    for (const Points& line :
         {Points{{430, 317}, {444, 431}}, Points{{0, 0}, {50, 50}, {100, 0}}}) {
        const auto read =
            one(content::CourseWriter::FigureString({{plat::RGB(255, 0, 0), false, {}, line}}));
        ASSERT_NE(read, nullptr);
        // Kind and end points are compared, not the number of points, so the writer may add points
        // in between to keep a two-point line from having just four numbers.
        EXPECT_EQ(read->m_nKind, CFigure::kPolyline);
        EXPECT_EQ(read->m_pPoints.front(), line.front());
        EXPECT_EQ(read->m_pPoints.back(), line.back());
    }
}

using CourseFile = EngineFixture;

// Writes a course file by hand, packs it with two pictures and opens it as a question. Frames 1
// and 2 have their pictures in the pack and frame 3 does not, so the count is 2. The checks then
// go from the records read from the file to the frames built from them.
TEST_F(CourseFile, TheFrameListEndsAtTheFirstMissingBackground) {
    std::filesystem::create_directories(home / "db");
    const auto sample = content::QuestionPackWriter::Sample(1001, 2);
    content::CourseWriter course;
    content::CourseFrame f1;
    f1.background = "FRAME1.JPG";  // letter case does not matter
    f1.bk_pos = "12";
    f1.overlay = "frame2.jpg";
    f1.overlay_pos = "3,4";
    f1.raw_focus = "<(0,0,255),4,10,20,110,60>";
    // Left, top, right, bottom: the sums make the width 100 and the height 50, as checked below.
    f1.hint_box = {5, 6, 5 + 100, 6 + 50};
    f1.lines = {{plat::RGB(255, 0, 0), "一"}, {0, "二"}};
    course.Frame(f1);
    content::CourseFrame f2;
    f2.background = "frame2.jpg";
    f2.write_hint_box = false;
    course.Frame(f2);
    content::CourseFrame missing;
    missing.background = "nothing.jpg";
    course.Frame(missing);
    // Names a picture that is in the pack, yet adds no frame: the list has already ended at frame
    // 3.
    course.Extra("backG_101", "frame1.jpg");
    course.Extra("TISHI_2_TRANS", "3");
    content::PackWriter pack;
    pack.AddFile("frame1.jpg", content::QuestionPackWriter::FramePicture(sample, 1));
    pack.AddFile("frame2.jpg", content::QuestionPackWriter::FramePicture(sample, 2));
    pack.AddFile("course.dat", course.Enciphered(home));
    // The file name carries the question number that OpenWritten is given below.
    ASSERT_TRUE(pack.Write(home / "db" / "1001.dll"));

    TestQuestion* q = OpenWritten(1001);
    ASSERT_NE(q, nullptr);
    // Asserted before the records are used; they are numbered from 1.
    ASSERT_EQ(q->m_nFrameCount, 2);
    ASSERT_EQ(q->FrameRecordCount(), 2);
    const CFrameInfo* r1 = q->FrameRecord(1);
    EXPECT_EQ(r1->m_ptBk, plat::Point(12, 0));
    EXPECT_EQ(r1->m_strViceImage, "frame2.jpg");
    EXPECT_EQ(r1->m_ptVice, plat::Point(3, 4));
    EXPECT_EQ(r1->m_helpInfo.m_nX, 5);
    EXPECT_EQ(r1->m_helpInfo.m_nWidth, 100);
    EXPECT_EQ(r1->m_helpInfo.m_nHeight, 50);
    EXPECT_EQ(r1->m_helpInfo.m_nTrans, 0);  // no key: 0, not the constructor's 1
    ASSERT_EQ(r1->m_helpInfo.m_arrLines.size(), 2u);
    EXPECT_EQ(r1->m_helpInfo.m_arrLines[0]->m_strText, "一");
    EXPECT_EQ(r1->m_helpInfo.m_arrLines[0]->m_crColor, plat::RGB(255, 0, 0));
    EXPECT_EQ(q->FrameRecord(2)->m_helpInfo.m_nTrans, 3);
    // The background is drawn at the client origin whatever its position says; the frame
    // takes its figures from the course file.
    EXPECT_EQ(Frame(1)->m_ptBk, plat::Point(0, 0));
    // The same bitmap is found under another letter case, so lookups in the pack ignore case for
    // overlays too.
    EXPECT_EQ(Frame(1)->m_hViceBitmap, q->FindImage("FRAME2.jpg"));
    ASSERT_EQ(Frame(1)->m_arrFigures.size(), 1u);
    // Only the last frame gets the finish dialog.
    EXPECT_EQ(Frame(2)->m_pFinishDlg != nullptr, true);
    EXPECT_EQ(Frame(1)->m_pFinishDlg, nullptr);
}

// The gap is at frame 1, so the list is empty. The question still opens, with a count of 0 and no
// child window made in the owner.
TEST_F(CourseFile, NoFirstBackgroundGivesNoFrames) {
    std::filesystem::create_directories(home / "db");
    content::CourseWriter course;
    content::CourseFrame f;
    f.background = "";
    course.Frame(f);
    content::PackWriter pack;
    pack.AddFile("course.dat", course.Enciphered(home));
    ASSERT_TRUE(pack.Write(home / "db" / "1001.dll"));
    TestQuestion* q = OpenWritten(1001);
    EXPECT_EQ(q->m_nFrameCount, 0);
    EXPECT_TRUE(owner->GetChildren().empty());
}
