// The presentation graders on the in-memory office: the frame's paths and each task's items.

#include <gtest/gtest.h>

#include <functional>

#include "graders/presentation/PresentationTable.h"
#include "platform/office/testing/FakeOffice.h"
#include "tests/graders/GradingFixture.h"
#include "tests/graders/presentation/RightAnswers.h"

namespace {

using graders::presentation::FindPresentationTask;
using graders::presentation::RunPresentationTask;
using plat::office::Error;
using plat::office::ErrorKind;

// Takes codes 3001 to 3005 only, since the code less 3001 is used directly as the index: 3004
// gives index 3, "ppt2003_04".
const char* Folder(int code) {
    static const char* const folders[] = {"ppt2003_01", "ppt2003_02", "ppt2003_03", "ppt2003_04",
                                          "ppt2003_05"};
    return folders[code - 3001];
}

// Grades answers held as object models. Each test places a file on disk, since the grader looks
// for one, and gives the fake office the model to report for that path. Results land in the global
// Globals::s_arrCheckPoint, so a test that grades more than once clears it between runs.
class PresentationGraders : public GradingFixture {
protected:
    // The task folder with an answer file, whose opening gives `p`.
    std::filesystem::path Answer(int code, const P::Presentation& p) {
        const auto file = Place(code);
        // The model is stored under the path Place returns, the same one the grader builds from
        // the root and the task code.
        office.Put(file, p);
        return file;
    }
    std::filesystem::path Place(int code) {
        const auto file = root / Folder(code) / std::string(FindPresentationTask(code)->answer);
        File(root, std::string(Folder(code)) + "/" + file.filename().string(), "ppt");
        return file;
    }
    // Calls the presentation runner directly, so that the fake office can be handed in.
    int Run(int code) { return RunPresentationTask(root.string(), code, office); }
    // Ids of the passed items in the order they were appended, so a test can compare them as a
    // plain list.
    std::vector<int> Passed() const {
        std::vector<int> ids;
        for (const auto& item : Globals::s_arrCheckPoint) {
            if (item->m_bPassed) {
                ids.push_back(item->m_nId);
            }
        }
        return ids;
    }

    plat::office::testing::FakeOffice office;
};

TEST_F(PresentationGraders, EveryRightAnswerPassesEachItemWithItsPointsAndText) {
    // The points each task must add up to. They are written out here so that a change in the item
    // table shows up as a failure and not as a new total.
    const std::map<int, int> worth = {{3001, 18}, {3002, 15}, {3003, 15}, {3004, 15}, {3005, 15}};
    for (int code = 3001; code <= 3005; ++code) {
        SCOPED_TRACE(code);
        // The list is global and outlives a run; without the clear the size check would count the
        // items of earlier codes too.
        Globals::s_arrCheckPoint.clear();
        Answer(code, RightAnswer(code));
        EXPECT_EQ(Run(code), 0);
        const auto& items = FindPresentationTask(code)->items;
        // Has to be an ASSERT, because the loop below indexes the appended items by their position
        // in the table.
        ASSERT_EQ(Globals::s_arrCheckPoint.size(), items.size());
        int points = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // An id is the code followed by a two-digit position counted from one: the first item
            // of 3004 is 300401.
            EXPECT_EQ(Item(i).m_nId, code * 100 + int(i) + 1);
            EXPECT_EQ(Item(i).m_nPoints, items[i].points);
            EXPECT_EQ(Item(i).m_bPassed, 1) << Item(i).m_nId;
            EXPECT_EQ(Item(i).m_strMessage, items[i].pass);
            points += items[i].points;
        }
        EXPECT_EQ(points, worth.at(code));
        // The registered total is kept apart from the task table, so it is checked against the
        // same number.
        EXPECT_EQ(graders::RegisteredItemPoints(code), worth.at(code));
    }
    EXPECT_TRUE(desk.message_boxes().empty());
}

TEST_F(PresentationGraders, MissingFolderGivesNoItemAndMissingFileOnlyItemOne) {
    EXPECT_EQ(Grade(3004), 0);  // through the dispatch: no folder, nothing asked of the office
    EXPECT_TRUE(Globals::s_arrCheckPoint.empty());

    Dir(root, "PPT2003_04");  // found whatever its case
    EXPECT_EQ(Grade(3004), 0);
    // With the folder there but no file in it, grading appends the first item as failed and stops
    // before the others.
    ASSERT_EQ(Ids(), std::vector<int>{300401});
    EXPECT_EQ(Item(0).m_nPoints, 3);
    EXPECT_EQ(Item(0).m_bPassed, 0);
    EXPECT_EQ(Item(0).m_strMessage, "未检测到答案文件");

    Globals::s_arrCheckPoint.clear();
    Dir(root, "ppt2003_05/课程目标.ppt");  // a folder of the answer's name is no answer
    EXPECT_EQ(Run(3005), 0);
    ASSERT_EQ(Ids(), std::vector<int>{300501});
    EXPECT_EQ(Item(0).m_nPoints, 4);
    // The directory was turned down before the office was asked to open anything.
    EXPECT_TRUE(office.opened().empty());
    EXPECT_TRUE(desk.message_boxes().empty());
}

// A failure inside an item ends grading: the items before stay judged, the one under way is
// failed without a text, one box shows the error's text.
TEST_F(PresentationGraders, AReadFailureEndsGradingWithOneBox) {
    P::Presentation p = RightAnswer(3005);
    // Only slide 3's animation list fails to read. That is what the third item of 3005 looks at,
    // so the first two are judged before the error comes up.
    p.Slides.Item(3).TimeLine.MainSequence.FailReads("无法读取动画效果");
    Answer(3005, p);
    EXPECT_EQ(Run(3005), 0);
    // The fourth item, 300504, is not appended at all, as grading ended in the third.
    ASSERT_EQ(Ids(), (std::vector<int>{300501, 300502, 300503}));
    EXPECT_EQ(Passed(), (std::vector<int>{300501, 300502}));
    EXPECT_EQ(Item(2).m_strMessage, "");
    ASSERT_EQ(desk.message_boxes().size(), 1u);
    EXPECT_EQ(desk.message_boxes()[0].request.text, "无法读取动画效果");
    // The file was opened once; the failure does not lead to a second try.
    EXPECT_EQ(office.opened().size(), 1u);
}

TEST_F(PresentationGraders, OpenFailuresShowTheirBoxAndLeaveItemOneFailedAndEmpty) {
    struct Case {
        Error error;
        std::string box;
    };
    // The three ways an error becomes a box: an office that cannot start gets a fixed text in
    // place of its own, a bad file shows the error's text as it is, and an error without a text
    // gets a general one.
    const Case cases[] = {
        {Error(ErrorKind::Unavailable, "创建失败"),
         "无法启动PowerPoint分析，请核实系统是否按照Office "
         "PowerPoint模块，如不安装，则无法进行分析"},
        {Error(ErrorKind::BadFile, "文件已损坏，无法打开：父母如何与孩子沟通.ppt"),
         "文件已损坏，无法打开：父母如何与孩子沟通.ppt"},
        {Error(ErrorKind::Timeout, ""), "无法获取错误信息。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        Globals::s_arrCheckPoint.clear();
        // Boxes pile up on the desk over the loop, so each case is measured against the count
        // before it.
        const std::size_t boxes = desk.message_boxes().size();
        // Place has to create the file first: with none on disk, grading would stop with the
        // missing-file text and never reach the open failure.
        office.FailOpen(Place(3004), c.error);
        EXPECT_EQ(Run(3004), 0);
        ASSERT_EQ(Ids(), std::vector<int>{300401});
        EXPECT_EQ(Item(0).m_bPassed, 0);
        // Empty here, unlike the missing file, which gives the item its own text. That is how the
        // two cases are told apart.
        EXPECT_EQ(Item(0).m_strMessage, "");
        ASSERT_EQ(desk.message_boxes().size(), boxes + 1);
        EXPECT_EQ(desk.message_boxes().back().request.text, c.box);
    }
}

// One spoiled value per case and what grading then shows.
struct Wrong {
    // Also the name of the generated test, so it must be unique and made of ASCII letters, digits
    // and underscores only.
    const char* name;
    int code;
    // Changes a fresh right answer in place. Some cases make a change the grader must put up with;
    // for these `failed` is empty.
    std::function<void(P::Presentation&)> spoil;
    std::vector<int> failed;    // the failed items; every other one appended passed
    std::size_t items;          // how many items are appended
    std::string failedMessage;  // the first failed item's text
    std::size_t boxes = 0;
};

class PresentationWrongAnswers : public PresentationGraders,
                                 public ::testing::WithParamInterface<Wrong> {};

// Starts each case from an unspoiled right answer, so cases do not affect each other and the one
// change explains the outcome.
TEST_P(PresentationWrongAnswers, FailTheirItem) {
    const Wrong& w = GetParam();
    P::Presentation p = RightAnswer(w.code);
    w.spoil(p);
    Answer(w.code, p);
    EXPECT_EQ(Run(w.code), 0);
    ASSERT_EQ(Globals::s_arrCheckPoint.size(), w.items);
    std::vector<int> failed;
    for (const auto& item : Globals::s_arrCheckPoint) {
        if (!item->m_bPassed) {
            failed.push_back(item->m_nId);
        }
    }
    EXPECT_EQ(failed, w.failed);
    if (!failed.empty()) {
        // Turns an id back into a list position: 300205 % 100 - 1 is 4. Cases with no failed item
        // skip this, so their failedMessage is not compared.
        EXPECT_EQ(Item(std::size_t(failed[0] % 100 - 1)).m_strMessage, w.failedMessage);
    }
    EXPECT_EQ(desk.message_boxes().size(), w.boxes);
}

// Slide and shape numbers count from one, while items() gives the underlying list, which counts
// from zero. The reference points into `p`, so assigning through it spoils the answer.
P::Shape& Shape(P::Presentation& p, int slide, int shape) {
    return p.Slides.Item(slide).Shapes.Item(shape);
}

const Wrong kWrong[] = {
    {"BlindsVertical",
     3001,
     [](P::Presentation& p) {
         p.Slides.Item(1).TimeLine.MainSequence.Item(1).EffectParameters.Direction =
             P::msoAnimDirectionVertical;
     },
     {300102},
     6,
     "未按要求设置自定义动画"},
    {"PictureBeforeTheTextBoxIsPassedOver",
     3001,
     [](P::Presentation& p) {
         // The text box moves to second place and the item still passes: a picture in front of it
         // must not end the search.
         auto& shapes = p.Slides.Item(1).Shapes.items();
         P::Shape picture;
         picture.AutoShapeType = P::msoShapeMixed;
         shapes.insert(shapes.begin(), picture);
     },
     {},
     6,
     ""},
    {"WordArtIsNoTextBox",
     3001,
     [](P::Presentation& p) {
         // The same text and font, but as WordArt: a shape without a text frame.
         Shape(p, 1, 1).HasTextFrame = P::msoFalse;
         // AddTextBox named this shape "Text Box 2"; with the new name, neither its frame nor its
         // name marks it as a text box.
         Shape(p, 1, 1).Name = "WordArt 2";
     },
     {300101},
     6,
     "未按要求插入文本框“讲文明  树新风”"},
    {"SizeTruncated",
     3001,
     [](P::Presentation& p) { Shape(p, 1, 1).TextFrame.TextRange.Font.Size = 48.5f; },
     {},
     6,
     ""},
    {"SizeBelow",
     3001,
     [](P::Presentation& p) { Shape(p, 1, 1).TextFrame.TextRange.Font.Size = 47.9f; },
     {300101},
     6,
     "未按要求插入文本框“讲文明  树新风”"},
    {"LastSlideMayShowTheMaster",
     3001,
     [](P::Presentation& p) {
         // The right answer hides the master's shapes on all five slides, yet the last one is free
         // to differ. The next case makes a similar change on slide 2, which does fail.
         p.Slides.Item(5).DisplayMasterShapes = P::msoTrue;
         p.Slides.Item(5).FollowMasterBackground = P::msoFalse;
     },
     {},
     6,
     ""},
    {"OtherSlideShowsTheMaster",
     3001,
     [](P::Presentation& p) { p.Slides.Item(2).DisplayMasterShapes = P::msoTrue; },
     {300103},
     6,
     "未按要求设置幻灯片背景的填充效果"},
    {"TransitionFast",
     3002,
     [](P::Presentation& p) {
         p.Slides.Item(2).SlideShowTransition.Speed = P::ppTransitionSpeedFast;
     },
     {300202},
     5,
     "未按要求设置幻灯片切换方式"},
    {"FourSlides",
     3002,
     [](P::Presentation& p) { p.Slides.items().pop_back(); },
     {300205},
     5,
     "未按要求插入幻灯片和艺术字"},
    {"LinkBoxByItsName",
     3002,
     [](P::Presentation& p) {
         // The text no longer matches, but the name "Text Box 5" is enough for the box to be taken
         // as the link.
         Shape(p, 1, 1).TextFrame.TextRange.Text = "时装";
         Shape(p, 1, 1).Name = "Text Box 5";
     },
     {},
     5,
     ""},
    {"LinkToAnotherSlide",
     3002,
     [](P::Presentation& p) {
         // The address starts with the slide's id and its number. WithSlides gives slide n the id
         // 255 + n, so this points to slide 3 where the right answer has "259,4" for slide 4.
         Shape(p, 1, 1).TextFrame.TextRange.ActionSettings.Item(1).Hyperlink.SubAddress =
             "258,3,幻灯片 3";
     },
     {300201},
     5,
     "未按要求为文本框文字设置链接"},
    {"NineSlides",
     3003,
     [](P::Presentation& p) { p.Slides.items().pop_back(); },
     {300306},
     6,
     "",
     1},
    {"HeightOfARoundTrip",
     3003,
     [](P::Presentation& p) { Shape(p, 3, 1).Height = 198.368f; },
     {},
     6,
     ""},
    {"HeightAnEighthOff",
     3003,
     [](P::Presentation& p) { Shape(p, 3, 1).Height = 198.5f; },
     {300303},
     6,
     "未按要求在第三张幻灯片插入图片"},
    {"WordArtBeforeTheTextBox",
     3003,
     [](P::Presentation& p) {
         auto& shapes = p.Slides.Item(10).Shapes.items();
         // On this slide the order matters: the text box has to come before the WordArt, although
         // both shapes are otherwise right.
         std::swap(shapes[0], shapes[1]);
     },
     {300306},
     6,
     "未按要求插入文本框和艺术字"},
    {"ThirdSlideTransition",
     3004,
     [](P::Presentation& p) {
         // All six slides have the same transition in the right answer; a single one that differs
         // fails the item.
         p.Slides.Item(3).SlideShowTransition.EntryEffect = P::ppEffectBoxIn;
     },
     {300403},
     5,
     "未按要求设置幻灯片切换方式"},
    {"WidthOtherRounding",
     3004,
     [](P::Presentation& p) { Shape(p, 3, 2).Width = 67.625f; },
     {},
     5,
     ""},
    {"SecondEffectFromRight",
     3004,
     [](P::Presentation& p) {
         p.Slides.Item(4).TimeLine.MainSequence.Item(2).EffectParameters.Direction =
             P::msoAnimDirectionRight;
     },
     {300405},
     5,
     "未按要求设置自定义动画"},
    {"OneEffect",
     3005,
     [](P::Presentation& p) { p.Slides.Item(3).TimeLine.MainSequence.items().pop_back(); },
     {300503},
     4,
     "未按要求设置自定义动画"},
    {"SecondEffectType",
     3005,
     [](P::Presentation& p) {
         p.Slides.Item(3).TimeLine.MainSequence.Item(2).EffectType = P::msoAnimEffectFly;
     },
     {300503},
     4,
     "未按要求设置自定义动画"},
    {"DelayInTenths",
     3005,
     [](P::Presentation& p) {
         // The delay is compared in tenths of a second: 2.04 comes to 20 tenths, the same as the
         // right 2.0.
         p.Slides.Item(3).TimeLine.MainSequence.Item(2).Timing.TriggerDelayTime = 2.04f;
     },
     {},
     4,
     ""},
    {"ButtonTextLonger",
     3005,
     [](P::Presentation& p) { Shape(p, 5, 2).TextFrame.TextRange.Text = "下一张幻灯片"; },
     {300504},
     4,
     "未按要求添加动作按钮"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PresentationWrongAnswers, ::testing::ValuesIn(kWrong),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
