// Every frame of every question of the sample, as its pack holds it, shows the word processor as
// the learner knows it: the title "文档1 - Orvix 文字处理" and nothing else on the title bar (no
// question id, no step count; a document saved under a name shows that name), the menu bar, and a
// toolbar whose every button has its icon; a frame without a dialog or an object on its page shows
// the page as it is, with no sticker on it (the hint layer marks where to act). The page keeps what
// the learner works on from frame to frame, and the last frame shows what the operation made of it.

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/CExtractFiles.h"
#include "app/PackFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "questions/QuestionTableSet.h"
#include "questions/StateCondition.h"
#include "questions/TableAction.h"
#include "tests/support/SampleHome.h"
#include "tools/content/CommandPlaces.h"
#include "tools/content/CourseWriter.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DialogSettings.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/KnowledgePoints.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/PageDocument.h"
#include "tools/content/PageTable.h"
#include "tools/content/PageText.h"
#include "tools/content/PressBox.h"
#include "tools/content/QuestionPackWriter.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/TaskGoals.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WindowViews.h"
#include "tools/content/WriterPicture.h"

namespace fs = std::filesystem;

namespace {

using plat::gfx::Bitmap;

// A frame picture as plain RGB pixels (decoded by the JPEG library alone: the checks look at
// every frame of the course, so they stay cheap).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
};

// Decodes into `picture`, whose buffer is kept from one frame to the next.
bool Decode(const std::string& jpeg, Picture& picture) {
    tjhandle handle = tjInitDecompress();
    int subsampling = 0;
    int colours = 0;
    bool ok = tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                  jpeg.size(), &picture.width, &picture.height, &subsampling,
                                  &colours) == 0;
    if (ok) {
        picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        ok = tjDecompress2(handle, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(),
                           picture.rgb.data(), picture.width, 0, picture.height, TJPF_RGB, 0) == 0;
    }
    tjDestroy(handle);
    return ok;
}

// Calls `check` with each frame picture of a pack, in frame order; the number of frames. `check`
// may take the picture away: the next frame is decoded into a new buffer then.
int ForEachFrame(const fs::path& pack_path, Picture& picture,
                 const std::function<void(int, Picture&)>& check) {
    CExtractFiles pack(pack_path);
    std::vector<FileInfo> list;
    if (!pack.ReadFileList(list)) {
        return 0;
    }
    PackFile file(pack_path);
    for (int n = 1;; ++n) {
        const std::string name = "frame" + std::to_string(n) + ".jpg";
        const FileInfo* entry = nullptr;
        for (const FileInfo& info : list) {
            entry = info.m_strName == name ? &info : entry;
        }
        std::string bytes;
        if (entry == nullptr || !file.ReadAt(entry->m_nOffset, entry->m_nSize, bytes) ||
            !Decode(bytes, picture)) {
            return n - 1;
        }
        check(n, picture);
    }
}

bool Differs(const unsigned char* a, const unsigned char* b, int by) {
    return std::abs(a[0] - b[0]) > by || std::abs(a[1] - b[1]) > by || std::abs(a[2] - b[2]) > by;
}

// The share of the pixels of `area` in which two pictures differ clearly.
double Unlike(const Picture& a, const Picture& b, const plat::Rect& area) {
    int differ = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            differ += Differs(a.At(x, y), b.At(x, y), 60) ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / (area.Width() * area.Height());
}

// The share of the pixels of `area` in which a picture differs from the reference by more than
// `by` in a colour.
double UnlikeBy(const Picture& a, const Picture& b, const plat::Rect& area, int by) {
    int differ = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            differ += Differs(a.At(x, y), b.At(x, y), by) ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / (area.Width() * area.Height());
}

int Luma(const unsigned char* p) {
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// The share of the reference's dark pixels in `area` (its text) that the picture has dark too,
// `lift` pixels higher where the picture shows the page scrolled on.
double TextKept(const Picture& picture, const Picture& reference, const plat::Rect& area,
                int lift = 0) {
    int text = 0;
    int kept = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (Luma(reference.At(x, y)) < 100) {
                ++text;
                kept += Luma(picture.At(x, y - lift)) < 140 ? 1 : 0;
            }
        }
    }
    return text == 0 ? 0 : static_cast<double>(kept) / text;
}

// The pixels of `area` unlike the toolbar's face: what an icon draws.
int Inked(const Picture& picture, const plat::Rect& area) {
    const unsigned char* face = picture.At(area.left - 3, area.top - 3);
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            inked += Differs(picture.At(x, y), face, 40) ? 1 : 0;
        }
    }
    return inked;
}

// The share of the pixels of `area` for which `is` holds.
template <typename Is>
double Share(const Picture& picture, const plat::Rect& area, Is is) {
    int held = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            held += is(picture.At(x, y)) ? 1 : 0;
        }
    }
    return area.IsRectEmpty() ? 0 : static_cast<double>(held) / (area.Width() * area.Height());
}

// A bar's title blue, and a tooltip's pale yellow.
bool TitleBlue(const unsigned char* c) {
    return c[2] > 170 && c[0] < 80;
}
bool TipYellow(const unsigned char* c) {
    return c[0] > 235 && c[1] > 235 && c[2] > 190 && c[2] < 248;
}

// The table bar's buttons as a frame shows them, to set beside the next frame's.
struct StripLook {
    int frame = 0;
    std::optional<int> pressed;
    int reach = 0;                   // where a button's bar stands on beside it
    std::vector<unsigned char> rgb;  // kToolStrip's pixels, row by row
};
StripLook StripOf(const Picture& picture, int frame, const content::FrameScene& scene) {
    StripLook look{frame, scene.strip_pressed, content::kToolStrip.right, {}};
    for (const content::CommandButton& button : scene.buttons) {
        if (button.on_strip && button.at.left >= content::kToolStrip.right - 4) {
            look.reach = std::min(look.reach, content::CommandBarBox(button).left);
        }
    }
    for (int y = content::kToolStrip.top; y < content::kToolStrip.bottom; ++y) {
        const unsigned char* row = picture.At(content::kToolStrip.left, y);
        look.rgb.insert(look.rgb.end(), row, row + content::kToolStrip.Width() * 3);
    }
    return look;
}
// The pixels of button `k`'s icon that differ clearly between two looks of the bar (none where
// a bar beside it stands close enough to blur it in either).
int IconChange(const StripLook& a, const StripLook& b, int k) {
    int changed = 0;
    const int left = 8 + k * content::kToolStripButton;
    if (content::kToolStrip.left + left + 16 + 8 > std::min(a.reach, b.reach)) {
        return 0;
    }
    for (int y = 5; y < 21; ++y) {
        for (int x = left; x < left + 16 && x < content::kToolStrip.Width(); ++x) {
            const std::size_t at =
                (static_cast<std::size_t>(y) * content::kToolStrip.Width() + x) * 3;
            changed += Differs(&a.rgb[at], &b.rgb[at], 60) ? 1 : 0;
        }
    }
    return changed;
}

// The bare window as every frame starts from, through the same JPEG coding as the frames.
Picture BareWindow() {
    Bitmap window(content::kWriterWidth, content::kWriterHeight);
    {
        plat::gfx::Canvas canvas(window);
        content::WriterPicture::Window(canvas);
    }
    Picture reference;
    Decode(*plat::gfx::EncodeJpeg(window, content::kFrameJpegQuality), reference);
    return reference;
}

// Every frame picture of a question's pack, frame 1 first.
std::vector<Picture> FramesOf(const fs::path& sample, int id) {
    std::vector<Picture> frames;
    Picture picture;
    ForEachFrame(sample / "db" / (std::to_string(id) + ".dll"), picture,
                 [&frames](int, Picture& frame) { frames.push_back(std::move(frame)); });
    return frames;
}

const questions::TableAction* MethodOne(const questions::QuestionTable& table, int frame) {
    for (const questions::TableAction& row : table.actions) {
        if (row.frame == frame && row.method == 1) {
            return &row;
        }
    }
    return nullptr;
}

// The settings a learner sees on the page at once: a paragraph's indent and spacing, the text's
// size and character spacing, the page's orientation and paper, a graphic's or picture's size,
// line and shadow, a table's borders, the page's zoom, the name a document is saved as (in the
// title bar), the lines struck through the text, its raised look, a paragraph spread to full
// width, centred or set right, the text laid on the document grid.
const char* const kPageSettings[] = {
    "“左缩进”", "“首行缩进”", "“段前”", "“字号”", "“间距”", "“横向”", "“纵向”", "“纸张大小”",
    "“上”", "“左”", "“高度”", "“宽度”", "“有阴影”", "“线型”", "“粗细”", "“线条颜色”", "“双线”",
    "“线宽”", "“边框和底纹”", "“整页”", "“文件名”", "“删除线”", "“双删除线”", "“立体”", "“全匀齐”",
    "“四周型”", "“居中”", "“右对齐”", "“网格”",
    // A shadow's place (1224's 右上方, 有阴影 never pressed), a fill picked (1212), a table's
    // style (1159's 首行全列式 left the table as it was).
    "“阴影位置”", "“填充颜色”", "“表格样式”",
    // A table's printed lines turned off (1155's grid stayed black), a column's width (1158's
    // share of 2 % left the column as wide as before).
    "“显示外框线”", "“列宽”",
    // A row's height (1271's 张明 at 3 厘米 stayed as high as before).
    "“行高”",
    // The program's own settings the page does not draw: the status bar says them (1046's
    // 自动更新 and 1069's 5 分钟 showed on no frame).
    "“自动更新”", "“分钟”", "“保留备份”"};

// Commands whose dialog puts something on the page as it closes: a comment, a field, the page's
// background, its zoom, a formula, the page's number (the header it stands in moves the text), the
// name the document is saved as (in the title bar), its protection (in the status bar), a number,
// the document made or opened in front (its name in the title bar), a table inserted (1132's never
// showed), a chart made from the table (1171's), a drop cap put in or taken away.
const char* const kPageCommands[] = {"批注", "域",   "背景",     "显示比例", "公式编辑器", "方程组",
                                     "页码", "保存", "另存为",   "保护文档", "文档保护",   "数字",
                                     "新建", "打开", "插入表格", "创建图表", "首字下沉"};

// The page setting the steps of a dialog make, the dialog shown on way[from] .. way[to - 1]
// (`dialog[k]`: whether way[k] shows one) and opened from way[from - 1]; empty where they make
// none.
std::string PageSettingOf(const questions::QuestionTable& table, const std::vector<int>& way,
                          const std::vector<bool>& dialog, std::size_t from, std::size_t to) {
    if (from > 0) {
        if (const questions::TableAction* row = MethodOne(table, way[from - 1])) {
            const std::string command = content::CommandLabel(*row);
            for (const char* given : kPageCommands) {
                if (command == given) {
                    return command;
                }
            }
        }
    }
    std::string said;
    for (std::size_t k = from; k < to && dialog[k]; ++k) {
        if (const questions::TableAction* row = MethodOne(table, way[k])) {
            said += content::HintWords(table, *row);
        }
    }
    for (const char* setting : kPageSettings) {
        if (said.find(setting) != std::string::npos) {
            return setting;
        }
    }
    return {};
}

// What the hints of the frames of `way` in the dialog titled `title` say, and the index in `way`
// of the first of them (way.size() where the dialog never shows).
std::pair<std::string, std::size_t> SaidInDialog(const questions::QuestionTable& table,
                                                 const std::vector<int>& way,
                                                 const std::string& title) {
    std::string said;
    std::size_t opened = way.size();
    for (std::size_t i = 0; i < way.size(); ++i) {
        if (content::DialogTitleOf(table, way[i]) != title) {
            continue;
        }
        opened = std::min(opened, i);
        if (const questions::TableAction* row = MethodOne(table, way[i])) {
            said += content::HintWords(table, *row);
        }
    }
    return {said, opened};
}

// The smallest box round the cells `cells` (one of them at least).
plat::Rect BoxRound(const std::vector<plat::Rect>& cells) {
    plat::Rect box = cells.front();
    for (const plat::Rect& cell : cells) {
        box.UnionRect(box, cell);
    }
    return box;
}

// Expects every side of `box` within `slack` pixels of `mark`'s.
void ExpectSidesNear(const plat::Rect& box, const plat::Rect& mark, int slack) {
    EXPECT_NEAR(box.left, mark.left, slack);
    EXPECT_NEAR(box.top, mark.top, slack);
    EXPECT_NEAR(box.right, mark.right, slack);
    EXPECT_NEAR(box.bottom, mark.bottom, slack);
}

}  // namespace

TEST(SampleFrames, EveryFrameShowsTheTitleTheMenuBarAndTheToolbarIcons) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    ASSERT_EQ(reference.width, content::kWriterWidth);
    const plat::Rect title{28, 2, 700, 19};  // the caption, left of the caption buttons
    const plat::Rect menu_bar{27, 29, 560, 47};
    const plat::Rect page{0, 77, 800, 574};  // the ruler, the page and its margins
    int bare_pages = 0;

    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int questions = 0;
    Picture picture;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template && content::TemplateWalks::Find(id) == nullptr) {
            EXPECT_FALSE(fs::exists(sample / "db" / (std::to_string(id) + ".dll"))) << id;
            continue;
        }
        ++questions;
        // A template's first frame shows the menu it opens over part of the toolbar, and so does
        // a frame a press on a menu title leads to.
        const content::TemplateWalk* walk = content::TemplateWalks::Find(id);
        std::optional<StripLook> strip_before;
        std::vector<content::CommandButton> bars_before;  // the floating bars of frame n - 1
        const int frames = ForEachFrame(
            sample / "db" / (std::to_string(id) + ".dll"), picture,
            [&](int n, const Picture& frame) {
                SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(n));
                ASSERT_EQ(frame.width, content::kWriterWidth);
                const content::FrameScene scene =
                    walk == nullptr ? content::SceneOf(table, n) : content::FrameScene{};
                // (最近使用的文件 leaves the 文件 menu open on its list.)
                const int open =
                    walk == nullptr
                        ? (scene.window.recent_files ? 1 : content::MenuOpenedOn(table, n))
                        : 0;
                // A dialog whose places reach over the toolbar covers its buttons there.
                std::vector<plat::Rect> dialogs;
                for (const content::FrameScene::Under& under : scene.under) {
                    dialogs.push_back(under.box);
                }
                if (scene.dialog) {
                    dialogs.push_back(*scene.dialog);
                }
                // The program closed leaves no window: no title bar, no menu bar.
                if (scene.exited) {
                    EXPECT_GT(Unlike(frame, reference, menu_bar), 0.5) << "the window stays";
                    EXPECT_GT(Unlike(frame, reference, title), 0.05) << "the title bar stays";
                    return;
                }
                // A document saved or made under a name has it in the title bar; with every
                // document closed, or the documents in windows of their own (窗口 → 重叠排列,
                // 平铺), the title bar names the program alone.
                if (!scene.document.empty() || scene.closed || !scene.window.arrangement.empty()) {
                    EXPECT_GT(Unlike(frame, reference, title), 0.002)
                        << "the title bar does not name " << scene.document;
                } else {
                    EXPECT_LT(Unlike(frame, reference, title), 0.002) << "the title bar says more";
                }
                EXPECT_GT(TextKept(frame, reference, menu_bar), 0.9) << "no menu bar";
                for (const content::ToolButton& button : content::ToolButtons()) {
                    const plat::Rect icon{button.left + 4, 55, button.left + 20, 71};
                    plat::Rect covered;
                    if ((walk != nullptr && n == 1 &&
                         covered.IntersectRect(icon, content::TemplateWalks::PanelBox(*walk))) ||
                        (open != 0 &&
                         covered.IntersectRect(icon, content::WriterPicture::OpenMenuBox(open)))) {
                        continue;
                    }
                    if (std::any_of(dialogs.begin(), dialogs.end(), [&](const plat::Rect& box) {
                            return covered.IntersectRect(icon, box);
                        })) {
                        continue;
                    }
                    EXPECT_GE(Inked(frame, icon), 12)
                        << "an empty toolbar button at " << button.left;
                }
                // A new document's page is empty: none of the usual text is left on it.
                if (scene.blank && !scene.dialog) {
                    EXPECT_LT(TextKept(frame, reference, {80, 140, 700, 570}), 0.1)
                        << "the new document shows text";
                }
                // Every floating bar has its title; a button too small for its command's name
                // shows the tooltip naming it. The table bar keeps each button's icon from one
                // frame to the next (the tool a step chose pressed in while the next draws).
                const auto covered_by_menu_or_dialog = [&](const plat::Rect& bar) {
                    plat::Rect overlap;
                    return (open != 0 && overlap.IntersectRect(
                                             bar, content::WriterPicture::OpenMenuBox(open))) ||
                           std::any_of(dialogs.begin(), dialogs.end(), [&](const plat::Rect& d) {
                               return overlap.IntersectRect(bar, d);
                           });
                };
                for (const content::CommandButton& button : scene.buttons) {
                    if (button.on_strip && !content::CommandOnOwnBar(button)) {
                        continue;
                    }
                    const plat::Rect bar = content::CommandBarBox(button);
                    if (covered_by_menu_or_dialog(bar)) {
                        continue;
                    }
                    EXPECT_GT(Share(frame, {bar.left + 2, bar.top + 2, bar.right - 2, bar.top + 11},
                                    TitleBlue),
                              0.3)
                        << "the bar of " << button.command << " has no title";
                    if (const std::optional<plat::Rect> tip = content::CommandTipBox(button)) {
                        EXPECT_GT(Share(frame, *tip, TipYellow), 0.5)
                            << "no tooltip names " << button.command;
                    }
                    // A bar kept open from before has no pointer over it: no tooltip.
                    content::CommandButton hovered = button;
                    hovered.kept = false;
                    const std::optional<plat::Rect> tip = content::CommandTipBox(hovered);
                    if (button.kept && tip && !covered_by_menu_or_dialog(*tip)) {
                        EXPECT_LT(Share(frame, *tip, TipYellow), 0.2)
                            << "a tooltip names " << button.command << " on a bar kept open";
                    }
                }
                // A floating bar the frame before showed stays open (its title checked above
                // where nothing covers it), unless a step there gives the command of its name
                // or every document is closed.
                for (const content::CommandButton& button :
                     scene.closed ? std::vector<content::CommandButton>() : bars_before) {
                    const bool closed =
                        std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& a) {
                            return a.frame == n - 1 && content::CommandLabel(a) == button.toolbar;
                        });
                    EXPECT_TRUE(closed || std::any_of(scene.buttons.begin(), scene.buttons.end(),
                                                      [&button](const auto& b) {
                                                          return b.toolbar == button.toolbar;
                                                      }))
                        << "the " << button.toolbar << " bar of frame " << n - 1 << " is gone";
                }
                bars_before.clear();
                for (const content::CommandButton& button : scene.buttons) {
                    if (content::CommandFloats(button)) {
                        bars_before.push_back(button);
                    }
                }
                plat::Rect overlap;
                const bool strip_clear =
                    scene.tool_strip && !scene.drawing_bar && scene.window.Plain() &&
                    !covered_by_menu_or_dialog(content::kToolStripBar) &&
                    std::none_of(scene.buttons.begin(), scene.buttons.end(),
                                 [&](const content::CommandButton& button) {
                                     return !button.on_strip &&
                                            overlap.IntersectRect(content::CommandBarBox(button),
                                                                  content::kToolStripBar);
                                 });
                if (walk == nullptr && strip_clear) {
                    const plat::Rect title{
                        content::kToolStripBar.left + 2, content::kToolStripBar.top + 2,
                        content::kToolStripBar.right - 2, content::kToolStrip.top - 1};
                    EXPECT_GT(Share(frame, title, TitleBlue), 0.3) << "the table bar has no title";
                    StripLook look = StripOf(frame, n, scene);
                    if (strip_before && strip_before->frame == n - 1) {
                        for (int k = 0; k < 10; ++k) {
                            if (look.pressed != k && strip_before->pressed != k) {
                                EXPECT_LE(IconChange(*strip_before, look, k), 8)
                                    << "the table bar's button " << k + 1
                                    << " shows another icon than on frame " << n - 1;
                            }
                        }
                    }
                    strip_before = std::move(look);
                }
                // A slant drawn in a table's cell runs from corner to corner of the cell (a line
                // drawn along it stays as drawn).
                for (const content::FrameScene::Thing& t : scene.things) {
                    for (const auto& [from, to] : t.strokes) {
                        if (t.kind != content::DocThing::Table || std::abs(from.x - to.x) < 8 ||
                            std::abs(from.y - to.y) < 8) {
                            continue;
                        }
                        for (const plat::Point& end : {from, to}) {
                            EXPECT_TRUE(std::count(t.xs.begin(), t.xs.end(), end.x) == 1 &&
                                        std::count(t.ys.begin(), t.ys.end(), end.y) == 1)
                                << "a slant in the table ends off a cell's corner at " << end.x
                                << "," << end.y;
                        }
                    }
                }
                if (walk == nullptr) {
                    if (!scene.dialog && open == 0 && scene.things.empty() && !scene.blank &&
                        scene.selection.empty() && !scene.backdrop && !scene.closed &&
                        !scene.landscape && scene.paper.cx == 0 && scene.columns == 1 &&
                        scene.margins == plat::Rect{0, 0, 0, 0} && !scene.tool_strip &&
                        scene.format_bar.empty() && scene.buttons.empty() && scene.window.Plain() &&
                        scene.notes.empty() && !scene.page_title && scene.looks.empty() &&
                        scene.zoom == 100 && !scene.caret && scene.scrolled == 0 &&
                        scene.page_break == 0 &&
                        (scene.text.empty() || scene.text == content::WriterPicture::Notice())) {
                        ++bare_pages;
                        EXPECT_LT(Unlike(frame, reference, page), 0.002)
                            << "something stands on the page";
                    }
                }
            });
        EXPECT_GT(frames, 0) << id;
    }
    EXPECT_GT(questions, 250);
    EXPECT_GT(bare_pages, 100);
}

// What a frame draws on the page (a table, a graphic, a picture, text selected) is there on the
// frame the learner's next step leads to, unless that step may take it away: a press or drag on
// the page (a new selection, an object moved), a key, text typed, or a command that deletes,
// cuts, clears, closes or inserts a row or column (the ones after it move).
// Dialogs, the table toolbar and the formatting bar stand over the page and are left out.
TEST(SampleFrames, ThePageKeepsWhatTheFrameBeforeShowed) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    // Commands that take something away, close documents, or move the rows or columns after the
    // one they insert, rearrange a table or move the text after what they paste or replace, or
    // after a page or column break; 尾随文字段 moves a graphic into its paragraph, the text round
    // it, a 绕排方式 command moves the text off a graphic or under it, 插入表题 takes a line
    // above the table for its title (the table and the text below it moving down), and 窗口's
    // 1 文档1 brings the notice to the front of the blank document.
    const std::set<std::string> removing = {
        "删除",     "剪切",       "清除",       "删除本行",     "删除本列",     "插入一行",
        "插入一列", "关闭",       "全部关闭",   "关闭当前文件", "关闭所有文件", "剪取行",
        "剪取列",   "粘贴行",     "粘贴列",     "剪切文字",     "行列转置",     "等宽",
        "粘贴",     "替换",       "椭圆",       "分页符",       "尾随文字段",   "分栏符",
        "两边绕排", "两边不绕排", "不影响排文", "右/下绕排",    "在文字下",     "1 文档1",
        "插入表题"};
    // Commands that put a graphic or picture on the page (or make two of one).
    const std::set<std::string> makers = {"自选图形", "图片",   "文本框", "艺术字", "肘形连接符",
                                          "幻灯片",   "条形码", "分解",   "粘贴"};
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int steps = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<Picture> frames = FramesOf(sample, id);
        ASSERT_EQ(static_cast<int>(frames.size()), table.frame_count) << id;
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::vector<content::FrameScene> scenes;
        for (const int f : way) {
            scenes.push_back(content::SceneOf(table, f));
        }
        std::optional<std::string> making;  // a document made or opened: the one before it
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const int f = way[i];
            const int g = way[i + 1];
            const content::FrameScene& here = scenes[i];
            const content::FrameScene& there = scenes[i + 1];
            const questions::TableAction* row = MethodOne(table, f);
            ASSERT_NE(row, nullptr);
            const plat::Rect place{row->rect.left, row->rect.top, row->rect.right + 1,
                                   row->rect.bottom + 1};
            const bool on_page = (row->kind == questions::ActionKind::Press ||
                                  row->kind == questions::ActionKind::DoubleClick) &&
                                 place.top >= 86 &&
                                 !(here.dialog && here.dialog->PtInRect({place.left, place.top}));
            // A step that takes text typed onto the page (a table's title moves the text under
            // it).
            const bool typed =
                !row->condition.any_of.empty() &&
                std::any_of(
                    row->condition.any_of.front().begin(), row->condition.any_of.front().end(),
                    [](const auto& test) { return test.what == questions::StateTest::What::Text; });
            // A view or an arrangement of the windows shows the page anew.
            const bool viewed = here.window.view != there.window.view ||
                                here.window.arrangement != there.window.arrangement;
            // A dialog closing shows on the page what its steps set (an indent, a border, the
            // page's landscape foot).
            std::vector<bool> dialog;
            for (const content::FrameScene& scene : scenes) {
                dialog.push_back(scene.dialog.has_value());
            }
            std::size_t opened = i;
            while (opened > 0 && dialog[opened - 1]) {
                --opened;
            }
            const bool settled = here.dialog && !there.dialog &&
                                 !PageSettingOf(table, way, dialog, opened, i + 1).empty();
            // A graphic or picture joins the page only on the frame after the step that makes it
            // (draws it, inserts it, closes the dialog that inserts it, takes a group apart): the
            // document's own stand from the first frame, a drawn one from the frame after the
            // drawing.
            const auto graphics = [](const content::FrameScene& scene) {
                return std::count_if(scene.things.begin(), scene.things.end(), [](const auto& t) {
                    return t.kind == content::DocThing::Shape ||
                           t.kind == content::DocThing::Picture;
                });
            };
            // (A press on the text after a bar's 文本框 button puts a text box in there; the
            // press on the button itself with words selected puts it in where they stand.)
            const questions::TableAction* before = i > 0 ? MethodOne(table, way[i - 1]) : nullptr;
            const auto text_box_button = [](const content::FrameScene& scene,
                                            const questions::TableAction& action) {
                const auto button = content::BarButtonAt(
                    scene.window, {action.rect.left, action.rect.top, action.rect.right + 1,
                                   action.rect.bottom + 1});
                return button && button->name == "文本框";
            };
            const bool tool = (before != nullptr && text_box_button(scenes[i - 1], *before)) ||
                              (text_box_button(here, *row) && !here.selection.empty());
            const bool makes = row->kind == questions::ActionKind::Draw ||
                               (here.dialog && !there.dialog) || tool ||
                               makers.count(content::CommandLabel(*row)) != 0;
            EXPECT_TRUE(makes || graphics(there) <= graphics(here))
                << "question " << id << ": a graphic appears on frame " << g
                << " that no step made";
            // A click any place of the page answers leaves nothing selected on the frame after
            // it (1264 showed the graphic right-pressed next selected before the press).
            const bool cleared =
                before != nullptr && before->kind == questions::ActionKind::Press &&
                content::AnywhereOnPage(*before) && !scenes[i - 1].dialog && !here.dialog;
            if (cleared) {
                EXPECT_TRUE(here.selection.empty() &&
                            std::none_of(here.things.begin(), here.things.end(),
                                         [](const auto& t) { return t.chosen; }))
                    << "question " << id << ": frame " << f
                    << " shows something selected after the click that clears it";
            }
            // Else a graphic or picture a step of the frame right-presses is the object worked
            // on: it shows selected, its handles round it.
            for (const questions::TableAction& action : table.actions) {
                const plat::Point middle{(action.rect.left + action.rect.right) / 2,
                                         (action.rect.top + action.rect.bottom) / 2};
                if (action.frame != f || action.kind != questions::ActionKind::RightPress ||
                    here.dialog || cleared) {
                    continue;
                }
                for (const content::FrameScene::Thing& t : here.things) {
                    if ((t.kind == content::DocThing::Shape ||
                         t.kind == content::DocThing::Picture) &&
                        t.at.PtInRect(middle)) {
                        EXPECT_TRUE(t.chosen) << "question " << id << ": frame " << f
                                              << " shows the graphic its step acts on unselected";
                    }
                }
            }
            if (row->kind == questions::ActionKind::Draw &&
                row->shape != questions::DrawnShape::Line) {
                // (A shape drawn stands from the corner the drag started at, whatever size
                // its object dialog gives it.)
                const plat::Point start{row->start.x, row->start.y};
                const auto at_start = [&start](const content::FrameScene& scene) {
                    return std::any_of(
                        scene.things.begin(), scene.things.end(), [&start](const auto& t) {
                            return t.kind == content::DocThing::Shape && t.at.PtInRect(start);
                        });
                };
                EXPECT_FALSE(at_start(here)) << "question " << id << ": frame " << f
                                             << " shows the shape its step only draws";
                EXPECT_TRUE(at_start(there))
                    << "question " << id << ": frame " << g << " lacks the shape drawn";
                // 绘制表格's pencil draws a table's outer border, not a graphic with handles
                // (1131's was a filled rectangle, selected).
                if (std::any_of(table.actions.begin(), table.actions.end(), [f](const auto& a) {
                        return a.frame < f && content::CommandLabel(a) == "绘制表格";
                    })) {
                    for (const content::FrameScene::Thing& t : there.things) {
                        if (t.kind == content::DocThing::Shape && t.at.PtInRect(start)) {
                            EXPECT_TRUE(t.table_frame && !t.chosen)
                                << "question " << id << ": frame " << g
                                << " shows a graphic, not the table drawn";
                        }
                    }
                }
            }
            // A line the pencil draws across most of a cell's width or height runs from border
            // to border (1142's stopped short, with a step in it).
            if (row->kind == questions::ActionKind::Draw &&
                row->shape == questions::DrawnShape::Line) {
                for (const content::FrameScene::Thing& t : there.things) {
                    const plat::Point a{row->start.x, row->start.y};
                    const plat::Point b{row->end.x, row->end.y};
                    const auto cell =
                        t.kind == content::DocThing::Table && !t.strokes.empty()
                            ? content::TableCellUnder(t, {(a.x + b.x) / 2, (a.y + b.y) / 2})
                            : std::nullopt;
                    if (!cell || cell->first + 1 >= t.xs.size() ||
                        2 * std::abs(b.x - a.x) < t.xs[cell->first + 1] - t.xs[cell->first]) {
                        continue;
                    }
                    const auto& [from, to] = t.strokes.back();
                    EXPECT_TRUE(std::min(from.x, to.x) == t.xs[cell->first] &&
                                std::max(from.x, to.x) == t.xs[cell->first + 1])
                        << "question " << id << ": frame " << g
                        << " shows the line across a cell short of its borders";
                }
            }
            // A style chosen from the menu acts on the text the frame marks, and the frame after
            // shows that text in the style's look (a heading's bigger and bold).
            const std::string command = content::CommandLabel(*row);
            // A command on whole documents shows what it did once its dialog has closed: a new
            // or opened document of another name in front, no document left, no window left.
            if (command == "新建" || command == "打开") {
                making = here.document.empty() ? std::string("文档1") : here.document;
            }
            if (making && !there.dialog) {
                EXPECT_NE(there.document.empty() ? std::string("文档1") : there.document, *making)
                    << "question " << id << ": frame " << g << " shows the document " << *making
                    << " the learner had, not the one made or opened";
                making.reset();
            }
            if (command == "全部关闭" || command == "关闭所有文件") {
                EXPECT_TRUE(there.closed)
                    << "question " << id << ": frame " << g << " shows a document still open";
            }
            if (command == "退出") {
                EXPECT_TRUE(there.exited)
                    << "question " << id << ": frame " << g << " shows the program still open";
            }
            // A graphic the frame's steps only press or double-click is selected by the press:
            // it shows selected from the frame after, unless it was already, or a command of the
            // frame (a menu's, a key's, a button's, a right press's) works on it.
            const bool commands =
                std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& action) {
                    return action.frame == f && (action.kind == questions::ActionKind::MenuItem ||
                                                 action.kind == questions::ActionKind::Key ||
                                                 action.kind == questions::ActionKind::RightPress ||
                                                 content::CommandButtonOf(table, action));
                });
            const auto chosen_at = [](const content::FrameScene& scene, plat::Point at) {
                return std::any_of(scene.things.begin(), scene.things.end(),
                                   [&at](const auto& t) { return t.chosen && t.at.PtInRect(at); });
            };
            for (const questions::TableAction& action : table.actions) {
                const plat::Point middle{(action.rect.left + action.rect.right) / 2,
                                         (action.rect.top + action.rect.bottom) / 2};
                if (action.frame == f && !commands && !here.dialog &&
                    (action.kind == questions::ActionKind::Press ||
                     action.kind == questions::ActionKind::DoubleClick) &&
                    (i == 0 || !chosen_at(scenes[i - 1], middle))) {
                    EXPECT_FALSE(chosen_at(here, middle))
                        << "question " << id << ": frame " << f
                        << " shows the graphic selected before the press on it";
                }
            }
            const bool styled =
                row->kind == questions::ActionKind::MenuItem &&
                (command.rfind("标题 ", 0) == 0 || command == "页眉" || command == "页脚" ||
                 command == "正文");  // (1122's heading made body text again)
            if (styled) {
                EXPECT_FALSE(here.selection.empty())
                    << "question " << id << ": frame " << f << " marks no text for " << command;
                int changed = 0;
                for (const plat::Rect& box : here.selection) {
                    for (int y = box.top; y < box.bottom; ++y) {
                        for (int x = box.left; x < box.right; ++x) {
                            changed +=
                                Differs(frames[f - 1].At(x, y), frames[g - 1].At(x, y), 60) ? 1 : 0;
                        }
                    }
                }
                EXPECT_GE(changed, 20) << "question " << id << ": frame " << g
                                       << " shows the text marked as it was before " << command;
                // The toolbar's font box shows the heading's font where its text is selected
                // (1123's read 宋体 五号).
                if (command.rfind("标题 ", 0) == 0) {
                    int box = 0;
                    for (int y = 56; y < 72; ++y) {
                        for (int x = 702; x < 794; ++x) {
                            box +=
                                Differs(frames[f - 1].At(x, y), frames[g - 1].At(x, y), 60) ? 1 : 0;
                        }
                    }
                    EXPECT_GE(box, 20)
                        << "question " << id << ": frame " << g
                        << "'s font box shows the text's own font, not " << command << "'s";
                }
            }
            if (on_page || typed || viewed || settled || styled ||
                row->kind == questions::ActionKind::Drop ||
                row->kind == questions::ActionKind::Key ||
                removing.count(content::CommandLabel(*row)) != 0 ||
                content::CommandLabel(*row) == "灰度" ||  // (the picture redrawn in greys)
                content::CommandLabel(*row) == "分解") {  // (the text wraps round each part)
                continue;
            }
            // Every other pixel of the page, in both directions, outside what stands over it.
            std::vector<plat::Rect> over = {
                content::kToolStripBar,
                {0, 0, content::kWriterWidth, content::kFormatBar.bottom + 2}};
            for (const content::FrameScene* scene : {&here, &there}) {
                if (scene->dialog) {
                    over.push_back(*scene->dialog);
                    over.back().InflateRect(8, 8);
                }
                // The dialogs a dialog was opened from stand over the page as well.
                for (const content::FrameScene::Under& under : scene->under) {
                    over.push_back(under.box);
                    over.back().InflateRect(8, 8);
                }
                // So do the bars of the buttons a frame shows for a command, and the floating
                // bars the learner showed.
                for (const content::CommandButton& button : scene->buttons) {
                    over.push_back(content::CommandBarBox(button));
                    over.back().InflateRect(4, 4);
                    if (const std::optional<plat::Rect> tip = content::CommandTipBox(button)) {
                        over.push_back(*tip);
                        over.back().InflateRect(4, 4);
                    }
                }
                for (std::size_t n = 0; n < scene->window.toolbars.size(); ++n) {
                    over.push_back(scene->window.bar_boxes[n]);
                    over.back().InflateRect(4, 4);
                }
            }
            // (The page under a docked formatting bar stands the bar's height lower.)
            const auto lower = [&table](int frame) {
                return content::FormatBarDocks(table, frame) ? content::kFormatBar.Height() : 0;
            };
            const int from = lower(f);
            const int to = lower(g);
            int drawn = 0;
            int kept = 0;
            for (int y = 90; y + std::max(from, to) < 572; y += 2) {
                for (int x = 42; x < 758; x += 2) {
                    // (What stands over the page stands where the frames draw it, the page
                    // under it lowered or not.)
                    const auto covered = [&over, x](int at) {
                        return std::any_of(over.begin(), over.end(), [x, at](const plat::Rect& r) {
                            return r.PtInRect({x, at});
                        });
                    };
                    if (!Differs(frames[f - 1].At(x, y + from), reference.At(x, y), 60) ||
                        covered(y + from) || covered(y + to)) {
                        continue;
                    }
                    ++drawn;
                    kept += Differs(frames[g - 1].At(x, y + to), reference.At(x, y), 60) ? 1 : 0;
                }
            }
            if (drawn >= 80) {
                ++steps;
                EXPECT_GE(kept, drawn * 9 / 10)
                    << "question " << id << ": frame " << g << " loses what frame " << f
                    << " drew on the page (" << kept << " of " << drawn << " pixels kept)";
            }
        }
    }
    EXPECT_GT(steps, 100);
}

// The last frame shows the document as the operation left it, not the bare page: the column
// deleted is gone and the others stay, the row inserted is there, the line selected is
// highlighted, the rectangle drawn is a rectangle, the table's title typed is there, the picture
// turned over is turned over, the backdrop cleared is gone.
TEST(SampleFrames, TheLastFrameShowsWhatTheOperationMade) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    // The dark runs of pixels met from `from` in steps of `step` (a table's lines crossed).
    const auto crossings = [](const Picture& p, plat::Point from, plat::Point step, int count) {
        int runs = 0;
        bool dark = false;
        for (int k = 0; k < count; ++k) {
            const bool now = Luma(p.At(from.x + step.x * k, from.y + step.y * k)) < 100;
            runs += now && !dark ? 1 : 0;
            dark = now;
        }
        return runs;
    };
    // The table's lines crossed along its second row (columns) or its middle (rows).
    const auto lines = [&](int id, int frame, bool columns) {
        const Picture p = FramesOf(sample, id)[frame - 1];
        const content::FrameScene scene = content::SceneOf(*tables.Find(id), 2);
        const plat::Rect at = scene.things.at(0).at;
        // Just below the head row's line, above the figures in the cells.
        return columns ? crossings(p, {at.left - 3, scene.things[0].ys[1] + 3}, {1, 0},
                                   760 - (at.left - 3))
                       : crossings(p, {at.right - 8, at.top - 3}, {0, 1}, 565 - at.top);
    };
    const struct {
        int id;
        bool columns;
        int more;  // the lines the last frame has more than frame 2
    } table_cases[] = {
        {1141, true, -1},   // 删除本列
        {1139, true, +1},   // 插入一列(后)
        {1140, false, -1},  // 删除本行
        {1138, false, +1},  // 插入一行(前)
    };
    for (const auto& c : table_cases) {
        const int last = tables.Find(c.id)->frame_count;
        EXPECT_EQ(lines(c.id, last, c.columns), lines(c.id, 2, c.columns) + c.more) << c.id;
    }

    // 1204: a picture cut to a rectangle keeps the part inside its cutting frame where the
    // picture stood (its top on the picture's, in the middle of its width), so the text under
    // the picture stays under it.
    {
        const questions::QuestionTable& table = *tables.Find(1204);
        const content::FrameScene before = content::SceneOf(table, 1);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(before.things.empty());
        ASSERT_FALSE(after.things.empty());
        const plat::Rect whole = before.things.front().at;
        const plat::Rect kept = after.things.front().at;
        EXPECT_LT(kept.Width(), whole.Width());
        EXPECT_EQ(kept.top, whole.top);
        EXPECT_NEAR(kept.left + kept.right, whole.left + whole.right, 2);
    }
    // 1153: 拆分表元 with 列数 3 parts the cell right-pressed into three: two lines cross it
    // above its text on the last frame, none on the first.
    {
        const questions::QuestionTable& table = *tables.Find(1153);
        const questions::TableAction* press = MethodOne(table, 1);
        ASSERT_NE(press, nullptr);
        const std::vector<Picture> frames = FramesOf(sample, 1153);
        const auto parts = [&](const Picture& p) {
            return crossings(p, {press->rect.left + 4, press->rect.top + 5}, {1, 0},
                             press->rect.right - press->rect.left - 8);
        };
        EXPECT_EQ(parts(frames.front()), 0);
        EXPECT_EQ(parts(frames.back()), 2);
    }
    // 1138: the 插入一行 button pressed just past the table bar's last button stands on the bar,
    // lengthened to hold it, title strip and all, on the frame that presses it and after.
    {
        const questions::QuestionTable& table = *tables.Find(1138);
        const questions::TableAction* button = nullptr;
        for (const questions::TableAction& row : table.actions) {
            button = row.frame == 2 && row.method == 2 ? &row : button;
        }
        ASSERT_NE(button, nullptr);
        const std::vector<Picture> frames = FramesOf(sample, 1138);
        for (std::size_t n = 1; n < frames.size(); ++n) {
            const unsigned char* title =
                frames[n].At(button->rect.right - 4, content::kToolStripBar.top + 5);
            EXPECT_TRUE(title[2] > 180 && title[0] < 80) << "frame " << n + 1;
        }
    }
    // 1146: a slash made with no title typed leaves the corner cell its own words under it,
    // no title nobody typed.
    {
        const questions::QuestionTable& table = *tables.Find(1146);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(scene.things.empty());
        EXPECT_EQ(scene.things.front().slash, (std::vector<std::string>{"", "姓名"}));
        // The dialog opens on those words, in 列标题, the box whose title lands where they stay.
        const content::FrameScene opened = content::SceneOf(table, 3);
        std::map<std::string, std::string> boxes;
        for (std::size_t i = 0; i < opened.controls.size(); ++i) {
            if (opened.controls[i].look == content::ControlLook::Edit) {
                boxes[content::BoxLabel(opened.controls, i)] = opened.controls[i].value;
            }
        }
        EXPECT_EQ(boxes["列标题"], "姓名");
        EXPECT_EQ(boxes["行标题"], "");
    }
    // 1001: a double click in the selection bar beside line 10 selects it.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1001);
        const plat::Rect line10{90, 350, 700, 366};
        EXPECT_LT(UnlikeBy(frames.front(), reference, line10, 40), 0.02);
        EXPECT_GT(UnlikeBy(frames.back(), reference, line10, 40), 0.5) << "no line selected";
    }
    // 1172: 横向求平均值 fills the rows its selection covers (the first three), each average
    // rounded to hundredths (227 / 3 is 75.67, not 75.6).
    {
        const questions::QuestionTable& table = *tables.Find(1172);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(scene.things.empty());
        const content::FrameScene::Thing& t = scene.things.front();
        const auto column = std::find(t.heads.begin(), t.heads.end(), "平均");
        ASSERT_NE(column, t.heads.end());
        std::vector<std::string> averages;
        for (const std::vector<std::string>& row : t.rows) {
            averages.push_back(row.at(static_cast<std::size_t>(column - t.heads.begin())));
        }
        EXPECT_EQ(averages, (std::vector<std::string>{"75.67", "80.00", "70.67", "", ""}));
    }
    // 1173: 自动填充数据 completes the column selected, its empty cells going on from the two
    // figures above them by their step; the document opens with them empty, so the fill shows.
    {
        const questions::QuestionTable& table = *tables.Find(1173);
        const auto column = [&](int frame) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            std::vector<std::string> cells;
            if (scene.things.empty()) {
                return cells;
            }
            const content::FrameScene::Thing& t = scene.things.front();
            const auto head = std::find(t.heads.begin(), t.heads.end(), "一季度");
            for (const std::vector<std::string>& row : t.rows) {
                if (head != t.heads.end()) {
                    cells.push_back(row.at(static_cast<std::size_t>(head - t.heads.begin())));
                }
            }
            return cells;
        };
        EXPECT_EQ(column(1), (std::vector<std::string>{"66", "83", "", ""}));
        EXPECT_EQ(column(table.frame_count), (std::vector<std::string>{"66", "83", "100", "117"}));
    }
    // 1263: the two figures cut from the 合计 column are 张明's and 李华's 一季度, typed in the
    // wrong cells: the paste puts them back where the heads say, the column of totals left empty,
    // and the cut's red box holds both cells it takes.
    {
        const questions::QuestionTable& table = *tables.Find(1263);
        const auto column = [&](int frame, const char* head) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            std::vector<std::string> cells;
            if (scene.things.empty()) {
                return cells;
            }
            const content::FrameScene::Thing& t = scene.things.front();
            const auto at = std::find(t.heads.begin(), t.heads.end(), head);
            for (const std::vector<std::string>& row : t.rows) {
                if (at != t.heads.end()) {
                    cells.push_back(row.at(static_cast<std::size_t>(at - t.heads.begin())));
                }
            }
            return cells;
        };
        const std::vector<std::string> quarter = column(table.frame_count, "一季度");
        ASSERT_GE(quarter.size(), 2u);
        EXPECT_EQ(column(1, "一季度").at(0), "");
        EXPECT_EQ(column(1, "一季度").at(1), "");
        std::vector<std::string> cut = column(1, "合计");
        std::erase(cut, std::string());
        EXPECT_EQ(cut, (std::vector<std::string>{quarter[0], quarter[1]}));
        const std::vector<std::string> totals = column(table.frame_count, "合计");
        EXPECT_TRUE(std::all_of(totals.begin(), totals.end(),
                                [](const std::string& cell) { return cell.empty(); }));
        const content::FrameScene first = content::SceneOf(table, 1);
        ASSERT_FALSE(first.things.empty());
        for (const questions::TableAction& row : table.actions) {
            if (row.kind != questions::ActionKind::RightPress ||
                content::CommandLabel(row) != "剪切文字") {
                continue;
            }
            const std::optional<plat::Rect> mark = content::PageMarkOf(table, row);
            ASSERT_TRUE(mark.has_value());
            ASSERT_EQ(first.things.front().picked.size(), 2u);
            for (const plat::Rect& cell : first.things.front().picked) {
                EXPECT_TRUE(mark->left <= cell.left && mark->right >= cell.right &&
                            mark->top <= cell.top && mark->bottom >= cell.bottom)
                    << "the cut's red box leaves out a cell it takes";
            }
        }
    }
    // 1110, 1112 take the document's drop cap away (首字下沉 → 无): its character, three
    // lines high at the text's left edge, crosses the gaps between the paragraph's first lines
    // on the first frame and is gone on the last (the page had none to take away); 1111 keeps
    // it dropped (下沉) in the 黑体 picked, its strokes heavier on the last frame.
    for (const int id : {1110, 1111, 1112}) {
        const std::vector<Picture> frames = FramesOf(sample, id);
        const auto ink = [](const Picture& p) {
            int dark = 0;
            for (const int y0 : {182, 208}) {
                for (int y = y0; y < y0 + 12; ++y) {
                    for (int x = 80; x < 140; ++x) {
                        dark += Luma(p.At(x, y)) < 100 ? 1 : 0;
                    }
                }
            }
            return dark;
        };
        EXPECT_GT(ink(frames.front()), 100) << id << ": no drop cap to work on";
        if (id == 1111) {
            EXPECT_GT(ink(frames.back()), ink(frames.front())) << id << ": no 黑体 drop cap";
        } else {
            EXPECT_EQ(ink(frames.back()), 0) << id << ": the drop cap stays";
        }
    }
    // 1208, 1238: the words a click and a Shift+click select stand selected until the click
    // anywhere in the document that ends the question clears them, as a click does in the
    // program; 1126's click after the font clears its words too.
    const auto highlighted = [](const Picture& p) {
        int n = 0;
        for (int y = 90; y < 572; ++y) {
            for (int x = 42; x < 756; ++x) {
                const unsigned char* c = p.At(x, y);
                n += std::abs(c[0] - 173) < 24 && std::abs(c[1] - 200) < 24 &&
                             std::abs(c[2] - 240) < 24
                         ? 1
                         : 0;
            }
        }
        return n;
    };
    // 1086's link stays selected, blue on its highlight, as the program leaves it once the
    // dialog closes, until the click that ends the question (the edges of the link's blue
    // letters come near the highlight's colour).
    for (const int id : {1208, 1238, 1126, 1086}) {
        const std::vector<Picture> frames = FramesOf(sample, id);
        EXPECT_LT(highlighted(frames.back()), id == 1086 ? 400 : 50)
            << id << ": the click that ends it left the words selected";
        if (id != 1126) {
            EXPECT_GT(highlighted(frames[frames.size() - 2]), 2000)
                << id << ": the frame before the click shows nothing selected";
        }
    }
    // 1207: a 50-point line is too wide to stand inside the picture; it frames it from outside,
    // square-cornered, and the whole picture shows inside it (centred on the edge it covered
    // the sun and most of the picture).
    {
        const questions::QuestionTable& table = *tables.Find(1207);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(scene.things.empty());
        const plat::Rect at = scene.things.front().at;
        const Picture last = FramesOf(sample, 1207).back();
        int sky = 0;
        const int mid = (at.left + at.right) / 2;
        for (int y = at.top + 34; y < at.top + 40; ++y) {
            for (int x = mid - 15; x < mid + 15; ++x) {
                const unsigned char* c = last.At(x, y);
                sky += std::abs(c[0] - 170) < 30 && std::abs(c[1] - 210) < 30 &&
                               std::abs(c[2] - 250) < 30
                           ? 1
                           : 0;
            }
        }
        EXPECT_GT(sky, 150) << "1207: the line covers the picture's middle";
        for (const plat::Point p :
             {plat::Point{at.left - 4, at.top - 4}, plat::Point{at.left - 56, at.top - 56},
              plat::Point{at.right + 55, at.bottom + 55}, plat::Point{at.right + 3, at.top + 30}}) {
            EXPECT_LT(Luma(last.At(p.x, p.y)), 60) << "1207: no line at " << p.x << "," << p.y;
        }
        // The corners of the picture itself show: the sky at its top left, the hill at its
        // bottom left.
        for (const plat::Point p :
             {plat::Point{at.left + 4, at.top + 4}, plat::Point{at.left + 4, at.bottom - 4}}) {
            EXPECT_GT(Luma(last.At(p.x, p.y)), 60) << "1207: the line covers " << p.x << "," << p.y;
        }
        // The picture between the lines makes room for its line: no text under it, the rows
        // just outside the line and its handles clear.
        int ink = 0;
        for (const int y : {at.top - 66, at.bottom + 66}) {
            for (int x = at.left - 60; x < at.right + 60; ++x) {
                ink += Luma(last.At(x, y)) < 160 ? 1 : 0;
            }
        }
        EXPECT_EQ(ink, 0) << "1207: the line stands over the text round the picture";
    }
    // 1187: the caret stands where the field goes from the first frame; the dialog's 域代码
    // shows the field chosen, then its format, and its 属性 the property the code names, greyed
    // until 文档属性 is chosen; the field shows the company's name, capitalised.
    {
        const questions::QuestionTable& table = *tables.Find(1187);
        const content::FrameScene first = content::SceneOf(table, 1);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        ASSERT_TRUE(first.caret.has_value()) << "1187: no caret where the field goes";
        ASSERT_EQ(last.notes.size(), 1U);
        EXPECT_EQ(last.notes.front().text, "Huaxin Trading");
        EXPECT_EQ(last.notes.front().at.y, first.caret->y);
        EXPECT_NEAR(last.notes.front().at.x, first.caret->x, 6);
        std::vector<std::string> codes;
        std::vector<std::string> properties;
        for (int f = 2; f < table.frame_count; ++f) {
            const content::FrameScene scene = content::SceneOf(table, f);
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                const content::DialogControl& c = scene.controls[i];
                const std::string label = content::BoxLabel(scene.controls, i);
                if (c.look == content::ControlLook::Edit && label == "域代码") {
                    codes.push_back(c.value);
                }
                if (c.look == content::ControlLook::Combo && label == "属性") {
                    properties.push_back(c.greyed ? "(" + c.value + ")" : c.value);
                }
            }
        }
        EXPECT_EQ(codes, (std::vector<std::string>{"", "DOCPROPERTY Company",
                                                   "DOCPROPERTY Company \\* Caps"}));
        EXPECT_EQ(properties, (std::vector<std::string>{"(Company)", "Company", "Company"}));
    }
    // 1086: the link dialog opens on 本文档中的位置 with the document's places listed beside it,
    // where the room under it would stand empty; the places to browse list none of them.
    {
        const content::FrameScene scene = content::SceneOf(*tables.Find(1086), 2);
        std::vector<std::string> places;
        std::vector<std::string> browsed;
        for (const content::DialogControl& c : scene.controls) {
            if (c.look == content::ControlLook::Item) {
                (c.owner == "文档中的位置" ? places : browsed).push_back(c.label);
            }
        }
        EXPECT_EQ(places, (std::vector<std::string>{"文档顶端", "标题", "书签"}));
        EXPECT_EQ(std::count(browsed.begin(), browsed.end(), "书签"), 0);
    }
    // 1052: the first of two selecting clicks takes the words its red box lies round whole, as
    // the Shift+click takes its own: the selection starts where 培训由信息中心组织 begins, not at
    // the click's middle.
    {
        const questions::QuestionTable& table = *tables.Find(1052);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const questions::TableAction* first =
            MethodOne(table, content::TableQuestionPack::MethodOneWay(table).front());
        ASSERT_NE(first, nullptr);
        ASSERT_FALSE(last.selection.empty());
        EXPECT_LT(last.selection.front().left, first->rect.left + 8)
            << "1052: the selection starts inside the words the first click names";
    }
    // 1259: the rectangle drawn from (297, 223) to (547, 303) keeps its filled corners to the
    // end (an ellipse leaves them bare). It stands from the drag's start at the size its
    // object dialog opens with (宽度 25.60, 高度 33.60 millimetres at the page's scale, A4's 210
    // across 720 pixels: the dialog opened on a shape taller than wide beside a rectangle
    // drawn 250 by 80), then at the size the dialog sets once it closes (高度 50, 宽度 60), from
    // the same top left corner.
    {
        const questions::QuestionTable& table = *tables.Find(1259);
        const std::vector<Picture> frames = FramesOf(sample, 1259);
        const auto pixels = [](double mm) { return mm * 720 / 210; };
        for (std::size_t n = 2; n < frames.size(); ++n) {
            const content::FrameScene scene = content::SceneOf(table, static_cast<int>(n) + 1);
            if (scene.dialog) {
                continue;
            }
            plat::Rect at{};
            for (const content::FrameScene::Thing& thing : scene.things) {
                at = thing.kind == content::DocThing::Shape ? thing.at : at;
            }
            EXPECT_EQ(at.left, 297) << "frame " << n + 1;
            EXPECT_EQ(at.top, 223) << "frame " << n + 1;
            if (n + 1 == frames.size()) {
                EXPECT_NEAR(at.Width(), pixels(60), 1);
                EXPECT_NEAR(at.Height(), pixels(50), 1);
            } else {
                EXPECT_NEAR(at.Width(), pixels(25.60), 1) << "frame " << n + 1;
                EXPECT_NEAR(at.Height(), pixels(33.60), 1) << "frame " << n + 1;
            }
            for (const plat::Rect& corner :
                 {plat::Rect{at.left + 2, at.top + 2, at.left + 6, at.top + 6},
                  plat::Rect{at.right - 7, at.bottom - 6, at.right - 3, at.bottom - 2}}) {
                EXPECT_GT(UnlikeBy(frames[n], reference, corner, 60), 0.8)
                    << "frame " << n + 1 << ": no corner at " << corner.left << "," << corner.top;
            }
        }
    }
    // 1231: 分解 parts the group into its ellipse and its rectangle, each with its own handles,
    // the rectangle as orange as in the group (it turned blue).
    {
        const questions::QuestionTable& table = *tables.Find(1231);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        int parts = 0;
        for (const content::FrameScene::Thing& t : scene.things) {
            if (t.kind != content::DocThing::Shape) {
                continue;
            }
            ++parts;
            EXPECT_TRUE(t.chosen) << "a part of the group without its handles";
            EXPECT_FALSE(t.group);
            if (t.drawn == questions::DrawnShape::Rectangle) {
                EXPECT_EQ(t.fill, std::optional(content::kGroupRectangleFill));
            }
        }
        EXPECT_EQ(parts, 2);
    }
    // 1230: Shift+click adds the circle to the ellipse selected (it took the ellipse's place),
    // and 组合 makes them one group, its handles round both (the page stayed as it was).
    {
        const questions::QuestionTable& table = *tables.Find(1230);
        for (const int frame : {3, table.frame_count}) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            std::vector<plat::Rect> shapes;
            std::vector<std::optional<plat::Rect>> groups;
            for (const content::FrameScene::Thing& t : scene.things) {
                if (t.kind == content::DocThing::Shape) {
                    EXPECT_TRUE(t.chosen) << "frame " << frame << ": a graphic without handles";
                    shapes.push_back(t.at);
                    groups.push_back(t.grouped_in);
                }
            }
            ASSERT_EQ(shapes.size(), 2u) << "frame " << frame;
            const plat::Rect round{std::min(shapes[0].left, shapes[1].left),
                                   std::min(shapes[0].top, shapes[1].top),
                                   std::max(shapes[0].right, shapes[1].right),
                                   std::max(shapes[0].bottom, shapes[1].bottom)};
            const std::optional<plat::Rect> group =
                frame == 3 ? std::nullopt : std::optional(round);
            EXPECT_EQ(groups, (std::vector<std::optional<plat::Rect>>{group, group}))
                << "frame " << frame;
        }
    }
    // 1229: the rectangle the page holds for 下移一层 to go under overlaps the circle only by a
    // strip, so that the red boxes of the click and the right press go round the circle alone
    // (they held both, though only the circle was then selected).
    {
        const questions::QuestionTable& table = *tables.Find(1229);
        const content::FrameScene scene = content::SceneOf(table, 1);
        std::vector<plat::Rect> shapes;  // the circle first
        for (const content::FrameScene::Thing& t : scene.things) {
            if (t.kind == content::DocThing::Shape) {
                const bool circle = t.drawn != questions::DrawnShape::Rectangle;
                shapes.insert(circle ? shapes.begin() : shapes.end(), t.at);
            }
        }
        ASSERT_EQ(shapes.size(), 2u);
        plat::Rect common;
        EXPECT_TRUE(common.IntersectRect(shapes[0], shapes[1])) << "the two do not overlap";
        for (const questions::TableAction& press : table.actions) {
            if (press.IsMouseOnFrame() && (press.frame == 1 || press.method == 2)) {
                EXPECT_EQ(content::PageMarkOf(table, press), std::optional(shapes[0]))
                    << "frame " << press.frame << " method " << press.method;
            }
        }
    }
    // 1202: the formula editor whose steps pick no symbol opens on a formula in its 公式 box,
    // and its 插入 puts that formula in at the caret (an empty dashed frame said nothing).
    {
        const questions::QuestionTable& table = *tables.Find(1202);
        const content::FrameScene editor = content::SceneOf(table, 2);
        std::string box;
        plat::Rect box_at{};
        for (std::size_t i = 0; i < editor.controls.size(); ++i) {
            if (editor.controls[i].look == content::ControlLook::Edit &&
                content::BoxLabel(editor.controls, i) == "公式") {
                box = editor.controls[i].value;
                box_at = editor.controls[i].at;
            }
        }
        EXPECT_FALSE(box.empty()) << "1202: the editor opens with nothing in its 公式 box";
        // Its 插入 stands right under that box, which it puts in, not under a list of symbols.
        const auto insert = std::find_if(
            table.actions.begin(), table.actions.end(),
            [](const auto& a) { return a.frame == 2 && a.kind == questions::ActionKind::Press; });
        ASSERT_NE(insert, table.actions.end());
        EXPECT_TRUE(box_at.bottom <= insert->rect.top && box_at.bottom + 30 > insert->rect.top &&
                    box_at.left < insert->rect.right && box_at.right > insert->rect.left)
            << "1202: 插入 does not stand under the 公式 box";
        EXPECT_NE(content::HintWords(table, *insert).find("将“公式”框中的公式插入文档"),
                  std::string::npos)
            << "1202: the hint on 插入 does not say what it puts in";
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const auto formula = std::find_if(last.notes.begin(), last.notes.end(), [](const auto& n) {
            return n.kind == content::FrameScene::Note::Kind::Formula;
        });
        ASSERT_NE(formula, last.notes.end()) << "1202: no formula put in";
        EXPECT_EQ(formula->text, box) << "1202: the formula put in is not the editor's";
    }
    // 1154: 表框特征's 单元格 tab sets the lines of the cells selected: the right press that opens
    // it shows the cells its red box goes round selected, and the double line goes round and
    // between those cells alone (it went round the whole table, the cells showing unselected).
    {
        const questions::QuestionTable& table = *tables.Find(1154);
        const content::FrameScene first = content::SceneOf(table, 1);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const questions::TableAction* press = MethodOne(table, 1);
        ASSERT_TRUE(press != nullptr && !first.things.empty() && !last.things.empty());
        const std::optional<plat::Rect> mark = content::TableMarkAt(
            table, 1,
            {press->rect.left, press->rect.top, press->rect.right + 1, press->rect.bottom + 1});
        const std::vector<plat::Rect>& picked = first.things.front().picked;
        ASSERT_TRUE(mark && !picked.empty());
        const plat::Rect block = BoxRound(picked);
        ExpectSidesNear(block, *mark, 1);
        const content::FrameScene::Thing& t = last.things.front();
        EXPECT_EQ(t.lined, std::optional(block));
        // Along the first row selected, each column's line inside the block is double, the
        // others single; along the row below the block every line is single.
        const Picture p = FramesOf(sample, 1154).back();
        const auto within = std::count_if(t.xs.begin(), t.xs.end(), [&block](int x) {
            return x >= block.left && x <= block.right;
        });
        const int across = t.at.right + 10 - (t.at.left - 8);
        EXPECT_EQ(crossings(p, {t.at.left - 8, block.top + 8}, {1, 0}, across),
                  static_cast<int>(t.xs.size() + within));
        // The double line lies on the block's edges, inside the table: the head row above the
        // block and the row below it (near its foot, clear of the line's width) keep single
        // lines, and nothing is drawn past the table's right edge.
        EXPECT_EQ(crossings(p, {t.at.left - 8, block.top - 8}, {1, 0}, across),
                  static_cast<int>(t.xs.size()));
        const auto foot = std::upper_bound(t.ys.begin(), t.ys.end(), block.bottom);
        ASSERT_NE(foot, t.ys.end());
        const int below = *foot - 6;
        EXPECT_EQ(crossings(p, {t.at.left - 8, below}, {1, 0}, across),
                  static_cast<int>(t.xs.size()));
        // The double line is as wide as its 12 磅 at 1.2 pixels a point.
        EXPECT_EQ(t.double_weight, 15);
    }
    // 1270: the table's double lines, which the borders dialog its 边框和底纹 button opens shows
    // on 双线 (the press opened nothing, the tab opening on 双线 over single lines), turn
    // single and as wide as the 5 磅 typed, at 1.2 pixels a point (they were 2 pixels).
    {
        const questions::QuestionTable& table = *tables.Find(1270);
        const content::FrameScene first = content::SceneOf(table, 1);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        ASSERT_TRUE(!first.things.empty() && !last.things.empty());
        EXPECT_TRUE(first.things.front().double_border);
        const content::FrameScene borders = content::DialogSceneOf(table, 5);
        EXPECT_EQ(borders.dialog_title, "边框和底纹");
        const auto on = [&borders](const std::string& label) {
            return std::any_of(borders.controls.begin(), borders.controls.end(),
                               [&label](const content::DialogControl& c) {
                                   return c.look == content::ControlLook::Option &&
                                          c.label == label && c.checked;
                               });
        };
        EXPECT_TRUE(on("双线") && !on("单线"));
        // Its 线型 box reads the kind its option on says: 双实线, then 单实线 once 单线 is
        // pressed.
        const auto reads = [](const content::FrameScene& scene, const std::string& kind) {
            return std::any_of(scene.controls.begin(), scene.controls.end(),
                               [&kind](const content::DialogControl& c) {
                                   return c.look == content::ControlLook::Combo && c.value == kind;
                               });
        };
        const content::FrameScene single = content::DialogSceneOf(table, 6);
        EXPECT_TRUE(reads(borders, "双实线") && !reads(borders, "单实线"));
        EXPECT_TRUE(reads(single, "单实线") && !reads(single, "双实线"));
        EXPECT_FALSE(last.things.front().double_border);
        EXPECT_EQ(last.things.front().pen, 6);
        // The picture shows them so: along a body row each of the table's lines is crossed once,
        // not twice as on the first frame (the cells no longer boxed apart).
        const content::FrameScene::Thing& t = last.things.front();
        ASSERT_GE(t.ys.size(), 3U);
        const int across = t.at.right + 10 - (t.at.left - 8);
        const int row = (t.ys[1] + t.ys[2]) / 2 + 8;
        const std::vector<Picture> frames = FramesOf(sample, 1270);
        EXPECT_EQ(crossings(frames.back(), {t.at.left - 8, row}, {1, 0}, across),
                  static_cast<int>(t.xs.size()));
        EXPECT_EQ(crossings(frames.front(), {t.at.left - 8, row}, {1, 0}, across),
                  2 * static_cast<int>(t.xs.size()));
    }
    // A list near the dialog's left edge keeps its label before it, closer to it where the edge
    // leaves no more room (1270's and 1221's 线型 stood right of their lists).
    for (const auto& [id, frame] : {std::pair{1270, 3}, std::pair{1221, 3}}) {
        const content::FrameScene scene = content::DialogSceneOf(*tables.Find(id), frame);
        std::optional<plat::Rect> label;
        int entries_left = 800;
        for (const content::DialogControl& c : scene.controls) {
            if (c.look == content::ControlLook::Label && c.label == "线型:") {
                label = c.at;
            } else if (c.look == content::ControlLook::Item && c.owner == "线型") {
                entries_left = std::min(entries_left, static_cast<int>(c.at.left));
            }
        }
        ASSERT_TRUE(label.has_value()) << id;
        EXPECT_LE(label->right, entries_left) << id << ": 线型's label stands after its list";
    }
    // A right press for 表框特征 or 行列特征 on a block of cells: the frame shows the cells its red
    // box goes round selected (1157's 3x3 block stood unselected; 1148's box leaves out 合计),
    // and a click on the page clears them (1270's last frame).
    // 行列特征 opening on the head row (1148's and 1271's 行号 1) finds the block reaching up into
    // it: the dialog opens on the first row selected.
    for (const int id : {1148, 1157, 1270, 1271}) {
        SCOPED_TRACE(id);
        const questions::QuestionTable& table = *tables.Find(id);
        const auto press = std::find_if(
            table.actions.begin(), table.actions.end(), [](const questions::TableAction& a) {
                return a.frame == 1 && a.kind == questions::ActionKind::RightPress;
            });
        ASSERT_NE(press, table.actions.end());
        const content::FrameScene first = content::SceneOf(table, 1);
        const std::optional<plat::Rect> mark = content::TableMarkAt(
            table, 1,
            {press->rect.left, press->rect.top, press->rect.right + 1, press->rect.bottom + 1});
        ASSERT_TRUE(mark && !first.things.empty() && !first.things.front().picked.empty());
        const content::FrameScene::Thing& t = first.things.front();
        plat::Rect reach = *mark;
        reach.top = id == 1148 || id == 1271 ? t.ys.front() : reach.top;
        ExpectSidesNear(BoxRound(t.picked), reach, 2);
        if (id == 1270) {
            const content::FrameScene last = content::SceneOf(table, table.frame_count);
            ASSERT_FALSE(last.things.empty());
            EXPECT_TRUE(last.things.front().picked.empty());
        }
    }
    // 1223: the circle set to 高度 40 and 宽度 30 (毫米) stands that size at the page's scale (it
    // stood 13% larger).
    {
        const questions::QuestionTable& table = *tables.Find(1223);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        const auto shape =
            std::find_if(scene.things.begin(), scene.things.end(),
                         [](const auto& thing) { return thing.kind == content::DocThing::Shape; });
        ASSERT_NE(shape, scene.things.end());
        EXPECT_NEAR(shape->at.Width(), 30.0 * 720 / 210, 1);
        EXPECT_NEAR(shape->at.Height(), 40.0 * 720 / 210, 1);
    }
    // 1145: a click on 培训 shows the caret there on the frame after (nothing changed).
    {
        const questions::QuestionTable& table = *tables.Find(1145);
        const content::FrameScene scene = content::SceneOf(table, 2);
        ASSERT_TRUE(scene.caret.has_value());
        EXPECT_TRUE(scene.caret->x >= 460 && scene.caret->x <= 498 && scene.caret->y < 138)
            << scene.caret->x << "," << scene.caret->y;
    }
    // 1066: the text cut is one run, the words under the right press (人力资源部, not "。" of
    // one line and "部" of the next), and it is pasted at the caret the click on 详情请咨询 put
    // after those words, as the frame before the paste shows it (it went in after 两次课:
    // "两次课。部"; then between 每 and 周, under the click's middle), where the line reads on
    // with it (the office to ask, not "每周两次课人力资源部，").
    {
        const questions::QuestionTable& table = *tables.Find(1066);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        int whole = 0;
        int reads = 0;
        for (const std::string& line : scene.text) {
            whole += line.find("人力资源部") != std::string::npos ? 1 : 0;
            EXPECT_EQ(line.find("。部"), std::string::npos) << line;
            reads += line.find("详情请咨询人力资源部）") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(whole, 1);
        EXPECT_EQ(reads, 1) << "1066: the pasted words do not finish the line's sentence";
    }
    // 1239: the elbow connector stands selected as a shape just drawn, its handles round the
    // whole connector (not round one of its three lines, nor none at all).
    {
        const questions::QuestionTable& table = *tables.Find(1239);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        int parts = 0;
        int chosen = 0;
        for (const auto& thing : scene.things) {
            if (thing.kind != content::DocThing::Shape) {
                continue;
            }
            ++parts;
            chosen += thing.chosen ? 1 : 0;
            ASSERT_TRUE(thing.grouped_in.has_value());
            EXPECT_TRUE(thing.grouped_in->left <= thing.at.left &&
                        thing.grouped_in->right >= thing.at.right &&
                        thing.grouped_in->top <= thing.at.top &&
                        thing.grouped_in->bottom >= thing.at.bottom);
        }
        EXPECT_EQ(parts, 3);
        EXPECT_EQ(chosen, 1) << "1239: the connector shows no handles";
    }
    // 1236: the picture set to 宽度 20 and 高度 10 stands twice as wide as it is tall, as wide
    // as its dialog showed it before (59.90 by 45.10).
    {
        const questions::QuestionTable& table = *tables.Find(1236);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        const auto picture = std::find_if(
            scene.things.begin(), scene.things.end(),
            [](const auto& thing) { return thing.kind == content::DocThing::Picture; });
        ASSERT_NE(picture, scene.things.end());
        // (Each side to the nearest pixel at the page's scale.)
        EXPECT_NEAR(picture->at.Width(), 2 * picture->at.Height(), 1);
    }
    // 1147: the double click across 姓名 and 张明 puts the caret in the corner cell the slash
    // goes in (it stood in 张明's), and 单斜线 parts that cell with one slash whatever titles
    // are typed.
    {
        const questions::QuestionTable& table = *tables.Find(1147);
        const content::FrameScene entered = content::SceneOf(table, 2);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(entered.things.empty() || last.things.empty());
        EXPECT_EQ(entered.things.front().caret,
                  std::optional(std::make_pair(std::size_t{0}, std::size_t{0})));
        EXPECT_TRUE(last.things.front().single_slash);
        EXPECT_EQ(last.things.front().slash.size(), 3U);
        // The table is one its titles head: the names across (姓名 at the corner's top right),
        // the subjects down (成绩 at its bottom left), the marks in it (it had been 部门 and
        // quarterly figures, 姓名 over them and 成绩 over the names).
        const content::FrameScene::Thing& t = last.things.front();
        ASSERT_GE(t.heads.size(), 2U);
        ASSERT_FALSE(t.rows.empty());
        // Each name follows its student's number, the 学号 typed as the data title.
        EXPECT_EQ(t.heads[1], "01 张明");
        EXPECT_EQ(t.rows[0][0], "语文成绩");
        // The dialog is titled as the menu item reads, and the 单斜线 press's hint says where a
        // single slash puts the titles: two parts, the data title above the slash with the row's,
        // so that the 学号 the steps type shows.
        EXPECT_EQ(content::SceneOf(table, 3).dialog_title, "建单/双斜线表元");
        const questions::TableAction* slash = MethodOne(table, 3);
        ASSERT_NE(slash, nullptr);
        const std::string words = content::HintWords(table, *slash);
        EXPECT_NE(words.find("行标题和数据标题在右上"), std::string::npos) << words;
        EXPECT_EQ(words.find("只在双斜线"), std::string::npos) << words;
    }
    // 1261 presses the button below 单斜线: 双斜线 parts the corner for its three titles, the
    // head row two lines high at least to hold them, and the table is one they head: grades
    // across, places by score down, classes in it (it had been names and quarterly figures).
    {
        const questions::QuestionTable& table = *tables.Find(1261);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(last.things.empty());
        const content::FrameScene::Thing& t = last.things.front();
        EXPECT_FALSE(t.single_slash);
        EXPECT_EQ(t.slash, (std::vector<std::string>{"年级", "班级", "成绩"}));
        ASSERT_GE(t.ys.size(), 2U);
        EXPECT_GE(t.ys[1] - t.ys[0], 40);
        ASSERT_GE(t.heads.size(), 2U);
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(t.heads[1], "一年级");
        EXPECT_EQ(t.rows[0][0], "第一名");
        EXPECT_EQ(t.rows[0][1].rfind("一(", 0), 0U) << t.rows[0][1];
    }
    // The place a slash header is marked on is the corner cell whole, the head row as high as
    // the place (1261's had held 姓名 and two names under it, 1147's 姓名 and 张明), and nothing
    // stands in it for the titles to replace (the table the titles head leaves it empty).
    for (const int id : {1147, 1261}) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene first = content::SceneOf(table, 1);
        ASSERT_FALSE(first.things.empty() || table.actions.empty()) << "question " << id;
        const content::FrameScene::Thing& t = first.things.front();
        const auto& place = table.actions.front().rect;
        ASSERT_GE(t.ys.size(), 2U) << "question " << id;
        EXPECT_NEAR(t.ys[0], place.top, 3) << "question " << id;
        EXPECT_NEAR(t.ys[1], place.bottom, 3) << "question " << id;
        ASSERT_FALSE(t.heads.empty()) << "question " << id;
        EXPECT_TRUE(t.heads[0].empty()) << "question " << id;
    }
    // 1136: the title typed for the table (插入表题) stands over its middle.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1136);
        const content::FrameScene scene =
            content::SceneOf(*tables.Find(1136), static_cast<int>(frames.size()));
        ASSERT_FALSE(scene.things.empty());
        const content::FrameScene::Thing& table = scene.things.front();
        EXPECT_EQ(table.caption, "销售表");
        const int middle = (table.at.left + table.at.right) / 2;
        int ink = 0;
        for (int y = table.at.top - 22; y < table.at.top - 4; ++y) {
            for (int x = middle - 30; x < middle + 30; ++x) {
                ink += Luma(frames.back().At(x, y)) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(ink, 40) << "no title over the table";
        // The title's place takes its line on the frame it shows (frame 2): the table stands
        // lower there already, and the title typed goes into that line, the table not moving.
        const content::FrameScene placed = content::SceneOf(*tables.Find(1136), 2);
        ASSERT_FALSE(placed.things.empty());
        EXPECT_TRUE(placed.things.front().caption_place);
        EXPECT_EQ(placed.things.front().at, table.at) << "the table moved when its title went in";
        EXPECT_LT(content::SceneOf(*tables.Find(1136), 1).things.front().at.top, table.at.top)
            << "the title's place took no line above the table";
        // The table moved down a line: the line the window's foot now cuts through shows
        // clipped there (图形与图片…), its band not left blank.
        int cut = 0;
        for (int y = 560; y < content::kPageBottom; ++y) {
            for (int x = 80; x < 480; ++x) {
                cut += Luma(frames.back().At(x, y)) < 100 ? 1 : 0;
            }
        }
        EXPECT_GT(cut, 40) << "the line at the window's foot is left out";
    }
    // The scroll bar's thumb moves as far as the page scrolled: a little for the words 查找
    // found (1070, 1072), to the foot for Ctrl+End, which shows the text's end (1058).
    for (const auto& [id, to_foot] : {std::pair{1070, false}, {1072, false}, {1058, true}}) {
        const std::vector<Picture> frames = FramesOf(sample, id);
        const Picture& last = frames.back();
        int top = 0;
        for (int y = content::kPageTop + 20; y < content::kPageBottom && top == 0; ++y) {
            const unsigned char* p = last.At(content::kScrollBarLeft + 18, y);
            top = p[2] > 235 && p[0] > 185 && p[0] < 215 ? y : 0;
        }
        ASSERT_GT(top, 0) << "question " << id << ": no thumb";
        EXPECT_EQ(top > content::kPageBottom - 150, to_foot)
            << "question " << id << ": thumb at " << top;
        EXPECT_GT(top, content::kPageTop + 24) << "question " << id << ": the thumb did not move";
    }
    // 1185: the click on the date puts the caret before it, and the page break takes the date
    // to the new page as it stood, set off to the right (it lost its indent).
    {
        const questions::QuestionTable& table = *tables.Find(1185);
        const std::string date = "二〇一五年四月二日";
        const content::FrameScene clicked = content::SceneOf(table, 2);
        ASSERT_TRUE(clicked.caret.has_value()) << "no caret where the date was clicked";
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const auto line = std::find_if(last.text.begin(), last.text.end(), [&date](const auto& l) {
            return l.find(date) != std::string::npos;
        });
        ASSERT_NE(line, last.text.end());
        EXPECT_EQ(content::PageTextSpan(*line).first, clicked.caret->x);
        EXPECT_GT(content::PageTextSpan(*line).first, 400) << "the date lost its place";
        // The view shows the page before to its full height, its blank foot above the desk
        // between the pages (its lines out of view), not that page ending under 人力资源部.
        ASSERT_TRUE(last.caret.has_value());
        const std::vector<Picture> frames = FramesOf(sample, 1185);
        int ink = 0;
        int desk = 0;
        for (int y = 90; y < last.caret->y; ++y) {
            for (int x = 60; x < 740 && y < last.caret->y - 60; ++x) {
                ink += Luma(frames.back().At(x, y)) < 100 ? 1 : 0;
            }
            const int shade = Luma(frames.back().At(400, y));
            desk += shade > 120 && shade < 200 ? 1 : 0;
        }
        EXPECT_EQ(ink, 0) << "the page before ends under its last line";
        EXPECT_GT(desk, 8) << "no desk between the pages above the date";
    }
    // 1233: 水平镜像 turns the picture over: its sun, top right before, stands top left after.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1233);
        const plat::Rect at =
            content::SceneOf(*tables.Find(1233), static_cast<int>(frames.size())).things.at(0).at;
        const auto sun = [&at](const Picture& p, bool left) {
            int yellow = 0;
            const int from = left ? at.left : (at.left + at.right) / 2;
            for (int y = at.top; y < (at.top + at.bottom) / 2; ++y) {
                for (int x = from; x < from + at.Width() / 2; ++x) {
                    const unsigned char* c = p.At(x, y);
                    yellow += c[0] > 200 && c[1] > 170 && c[2] < 140 ? 1 : 0;
                }
            }
            return yellow;
        };
        EXPECT_GT(sun(frames.front(), false), 100);
        EXPECT_EQ(sun(frames.front(), true), 0);
        EXPECT_GT(sun(frames.back(), true), 100) << "the picture is not turned over";
        EXPECT_EQ(sun(frames.back(), false), 0);
    }
    // 1255: the words dragged along line 8 past its end land at its end, after the company's
    // name that stood after them: the line ends where the drop's box begins, and nothing
    // stands in the blank past it, where no text can go.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1255);
        const auto ink = [](const Picture& p, const plat::Rect& area) {
            int dark = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    dark += Luma(p.At(x, y)) < 110 ? 1 : 0;
                }
            }
            return dark;
        };
        const plat::Rect source{429, 296, 455, 314};
        const plat::Rect target{552, 296, 590, 314};
        EXPECT_GT(ink(frames.front(), source), 20);
        for (const Picture* frame : {&frames.front(), &frames.back()}) {
            EXPECT_GT(ink(*frame, {target.left - 14, 296, target.left, 314}), 20)
                << "the line does not end at the place dropped on";
            EXPECT_LT(ink(*frame, {target.left + 4, 296, target.right, 314}), 5)
                << "words stand past the line's end";
        }
    }
    // 页码: 1063's number at the page's top (页面顶端), left (左侧), the text below it; 1062's
    // at its foot (页面底端, as the dialog shows it), centred. (Looked for the other
    // way round, the heading's and the last line's ink stood in for the numbers.)
    for (const auto& [id, header, centred] :
         {std::tuple{1063, true, false}, std::tuple{1062, false, true}}) {
        const std::vector<Picture> frames = FramesOf(sample, id);
        const int top = header ? content::kPageNumberHeader : content::kPageNumberFooter;
        const int middle = (content::kPageTextLeft + content::kPageTextRight) / 2;
        const plat::Rect centre{middle - 12, top, middle + 12, top + 18};
        const plat::Rect left{content::kPageTextLeft + 8, top, content::kPageTextLeft + 32,
                              top + 18};
        const auto ink = [&frames](const plat::Rect& area) {
            int dark = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x) {
                    dark += Luma(frames.back().At(x, y)) < 110 ? 1 : 0;
                }
            }
            return dark;
        };
        EXPECT_GE(ink(centred ? centre : left), 6) << id << ": no number";  // a thin "1"
        EXPECT_EQ(ink(centred ? left : centre), 0) << id << ": a number off its side";
    }
    // The paper a page setup chooses gives the page its width: 1174's 32开 (130 x 184 mm) and
    // 1175's 150 x 210 mm narrower than A4 (210 mm) by as much, 1180's A3 (297 mm) wider than
    // the window, the scroll bar across the page's foot.
    {
        // The page's white across the window, between its top edge and the heading.
        const auto width = [](const Picture& p) {
            int white = 0;
            for (int x = 0; x < content::kScrollBarLeft; ++x) {
                white += Luma(p.At(x, 96)) > 245 ? 1 : 0;
            }
            return white;
        };
        EXPECT_NEAR(width(reference), 720, 4);
        for (const auto& [id, mm] : {std::pair{1174, 130}, std::pair{1175, 150}}) {
            EXPECT_NEAR(width(FramesOf(sample, id).back()), 720 * mm / 210, 6) << id;
            // The paragraphs keep their first lines' indent as they wrap to the narrower column.
            const content::FrameScene first = content::SceneOf(*tables.Find(id), 1);
            const content::FrameScene last =
                content::SceneOf(*tables.Find(id), tables.Find(id)->frame_count);
            for (const std::string& line : first.text) {
                const std::size_t indent = line.find_first_not_of(' ');
                if (indent == 0 || indent >= 8 || line.size() < indent + 12) {
                    continue;
                }
                // (A line pushed past the page's foot is on the next page.)
                const std::string start = line.substr(indent, 12);
                const auto kept = std::find_if(
                    last.text.begin(), last.text.end(),
                    [&](const std::string& l) { return l.find(start) != std::string::npos; });
                EXPECT_TRUE(kept == last.text.end() || kept->find(start) == indent)
                    << id << ": the line beginning " << start << " lost its indent";
            }
        }
        const plat::Rect bar{20, content::kPageBottom - 15, 740, content::kPageBottom - 2};
        EXPECT_GT(UnlikeBy(FramesOf(sample, 1180).back(), reference, bar, 40), 0.3)
            << "1180: no scroll bar across the A3 page";
        // A landscape page is A4 on its side at the page's scale: wider than the window, the
        // scroll bar across its foot and its heading over the middle of its 297 millimetres
        // (1181's 横向 chosen; 1177 opens on it until 纵向 gives the page back its A4 width).
        const plat::Rect heading_end{560, 100, 700, 128};
        for (const auto& [id, first, landscape] :
             {std::tuple{1181, false, true}, {1177, true, true}, {1177, false, false}}) {
            const std::vector<Picture> frames = FramesOf(sample, id);
            const Picture& shown = first ? frames.front() : frames.back();
            EXPECT_EQ(UnlikeBy(shown, reference, bar, 40) > 0.3, landscape)
                << id << (first ? " first" : " last") << " frame: scroll bar";
            EXPECT_EQ(UnlikeBy(shown, reference, heading_end, 60) > 0.05, landscape)
                << id << (first ? " first" : " last") << " frame: heading";
        }
    }
    // 1090: 录制新宏's 确定 starts the recording: the bar that stops it floats over the page and
    // the status bar's 录制 sign is lit.
    {
        const questions::QuestionTable& table = *tables.Find(1090);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        ASSERT_TRUE(scene.window.recording);
        ASSERT_EQ(scene.window.toolbars.size(), 1U);
        EXPECT_EQ(scene.window.toolbars.front(), "停止录制");
        const Picture last = FramesOf(sample, 1090).back();
        EXPECT_GT(UnlikeBy(last, reference, scene.window.bar_boxes.front(), 40), 0.3)
            << "no 停止录制 bar";
        const plat::Rect sign{470, content::kPageBottom + 3, 510, content::kPageBottom + 23};
        EXPECT_GT(UnlikeBy(last, reference, sign, 60), 0.1) << "no 录制 sign";
    }
    // 行列特征's 行高 and 列宽 in millimetres (1148's 行高 in points) give the row and the column
    // that size at the page's scale (A4's 210 across 720 pixels), whatever the box opened with,
    // the table growing or shrinking with them (1148's 15 points had drawn 王芳's row taller
    // than its head row's 22.10, and that row lower than the dialog said); 1271's 3 厘米 at 最小值
    // stays with 张明's row after 上一行 (it had been dropped). The head row the dialog opens on
    // is as high as its 行高 box says from the first frame, and a column widened keeps the table
    // inside the text column's right margin (1149's had run to the page's edge), the columns
    // before it as they were (1149's 姓名 had narrowed with the others), and the column the
    // dialog opens on is as wide as its 列宽 box says from the first frame.
    {
        struct Sized {
            int id;
            double opened;             // the head row's 行高 as the dialog opens
            int row, height;           // 行号 and 行高
            int column, width;         // 列号 and 列宽, in millimetres (0: none set)
            bool points;               // the rows' heights are in points, not millimetres
            double column_opened = 0;  // the first column's 列宽 as the dialog opens (0: none)
            int automatic = 0;         // the row stepped to and given back to 自动 (0: none)
        };
        const auto pixels = [](double mm) { return mm * 720.0 / 210.0; };
        for (const Sized& c :
             {Sized{1148, 22.1, 4, 15, 0, 0, true}, Sized{1149, 15.9, 4, 20, 2, 45, false, 27.4},
              Sized{1271, 10, 2, 30, 0, 0, false, 0, 1}}) {
            const auto high = [&c, &pixels](double size) {
                return pixels(c.points ? size * 25.4 / 72.0 : size);
            };
            const questions::QuestionTable& table = *tables.Find(c.id);
            const content::FrameScene before = content::SceneOf(table, 1);
            const content::FrameScene after = content::SceneOf(table, table.frame_count);
            ASSERT_FALSE(before.things.empty()) << "question " << c.id;
            ASSERT_FALSE(after.things.empty()) << "question " << c.id;
            const content::FrameScene::Thing& was = before.things.front();
            const content::FrameScene::Thing& is = after.things.front();
            ASSERT_GE(was.ys.size(), 2U) << "question " << c.id;
            EXPECT_NEAR(was.ys[1] - was.ys[0], high(c.opened), 1)
                << "question " << c.id << ": the head row is not as high as the dialog opens on";
            if (c.column_opened > 0) {
                ASSERT_GE(was.xs.size(), 2U);
                EXPECT_NEAR(was.xs[1] - was.xs[0], pixels(c.column_opened), 1)
                    << "question " << c.id
                    << ": the first column is not as wide as the dialog opens on";
            }
            EXPECT_LE(is.at.right, std::max(was.at.right, 720))
                << "question " << c.id << ": the table passes the margin";
            ASSERT_GE(is.ys.size(), static_cast<std::size_t>(c.row + 1)) << "question " << c.id;
            EXPECT_NEAR(is.ys[c.row] - is.ys[c.row - 1], high(c.height), 1)
                << "question " << c.id << ": row " << c.row << " is not " << c.height << " high";
            if (c.width > 0) {
                ASSERT_GE(is.xs.size(), static_cast<std::size_t>(c.column + 1));
                EXPECT_NEAR(is.xs[c.column] - is.xs[c.column - 1], pixels(c.width), 1)
                    << "question " << c.id << ": column " << c.column << " is not " << c.width
                    << " mm wide";
                for (int k = 1; k < c.column; ++k) {
                    EXPECT_EQ(is.xs[k] - is.xs[k - 1], was.xs[k] - was.xs[k - 1])
                        << "question " << c.id << ": column " << k << " moved with column "
                        << c.column;
                }
            }
            ASSERT_GE(was.ys.size(), static_cast<std::size_t>(c.row + 1));
            const auto high_of = [](const content::FrameScene::Thing& t, int n) {
                return t.ys[n] - t.ys[n - 1];
            };
            int grown = high_of(is, c.row) - high_of(was, c.row);
            if (c.automatic > 0) {
                // A row given back to 自动 is one line of text high, as the lowest row the table
                // opened with (1271's head row had kept its 1 厘米).
                int lowest = high_of(was, 1);
                for (std::size_t k = 2; k < was.ys.size(); ++k) {
                    lowest = std::min(lowest, high_of(was, static_cast<int>(k)));
                }
                EXPECT_EQ(high_of(is, c.automatic), lowest)
                    << "question " << c.id << ": row " << c.automatic << " is not as high as 自动";
                grown += high_of(is, c.automatic) - high_of(was, c.automatic);
            } else {
                EXPECT_EQ(high_of(is, c.row) < high_of(is, 1), c.height < c.opened)
                    << "question " << c.id << ": row " << c.row << " against the head row";
            }
            EXPECT_EQ(is.at.bottom - was.at.bottom, grown)
                << "question " << c.id << ": the table does not grow or shrink with its rows";
            const std::vector<Picture> frames = FramesOf(sample, c.id);
            EXPECT_GT(Unlike(frames.front(), frames.back(), is.at), 0.01)
                << "question " << c.id << ": the table is as it was";
        }
    }
    // 1149's dialog opens on 行号 1 beside 列号 1, the table's first cell, not the block: the
    // block selected is the one its red box holds, under the head row.
    {
        const questions::QuestionTable& table = *tables.Find(1149);
        const content::FrameScene first = content::SceneOf(table, 1);
        ASSERT_FALSE(first.things.empty());
        const content::FrameScene::Thing& t = first.things.front();
        ASSERT_FALSE(t.picked.empty());
        ASSERT_GE(t.ys.size(), 2U);
        EXPECT_GE(BoxRound(t.picked).top, t.ys[1]) << "1149's head row is selected";
    }
    // 对象属性 opens on its 行 tab with the selected rows' own height in 指定高度, at the page's
    // scale (it had said 12.2 毫米 over 1270's rows 26 pixels high and 1160's 32).
    for (const int id : {1270, 1160}) {
        SCOPED_TRACE(id);
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene opened = content::SceneOf(table, 2);
        ASSERT_FALSE(opened.things.empty());
        const content::FrameScene::Thing& t = opened.things.front();
        ASSERT_FALSE(t.picked.empty());
        const plat::Rect block = BoxRound(t.picked);
        std::string shown;
        for (std::size_t i = 0; i < opened.controls.size(); ++i) {
            if (content::BoxLabel(opened.controls, i) == "指定高度") {
                shown = opened.controls[i].value;
            }
        }
        ASSERT_FALSE(shown.empty()) << "no 指定高度 on the 行 tab";
        const double pixels = std::atof(shown.c_str()) * 720.0 / 210.0;
        int rows = 0;
        for (std::size_t k = 1; k < t.ys.size(); ++k) {
            const int middle = (t.ys[k - 1] + t.ys[k]) / 2;
            if (middle > block.top && middle < block.bottom) {
                ++rows;
                // (To the pixel: a tenth of a millimetre is a third of one.)
                EXPECT_NEAR(t.ys[k] - t.ys[k - 1], pixels, 1.5)
                    << "row " << k << " is not " << shown << " high";
            }
        }
        EXPECT_GT(rows, 0) << "no row selected";
    }
    // 1271's block right-pressed reaching up into the head row 行列特征 opens on shows selected
    // over the head's fill, and 上一行 back to that row shows its own 1 厘米 in 行高, not the 3
    // typed for 张明's row.
    {
        const questions::QuestionTable& table = *tables.Find(1271);
        const content::FrameScene first = content::SceneOf(table, 1);
        ASSERT_FALSE(first.things.empty());
        const content::FrameScene::Thing& t = first.things.front();
        ASSERT_FALSE(t.picked.empty());
        const plat::Rect block = BoxRound(t.picked);
        const std::vector<Picture> frames = FramesOf(sample, 1271);
        ASSERT_FALSE(frames.empty());
        const plat::Point head{block.left + 4, t.ys[0] + 4};    // 一季度's head cell
        const plat::Point name{t.xs[0] + 4, t.ys[0] + 4};       // 姓名's, not selected
        const plat::Point figure{block.left + 4, t.ys[1] + 4};  // 张明's 一季度, selected
        EXPECT_FALSE(
            Differs(frames.front().At(head.x, head.y), frames.front().At(figure.x, figure.y), 24))
            << "the head cell selected is not drawn selected";
        EXPECT_TRUE(
            Differs(frames.front().At(head.x, head.y), frames.front().At(name.x, name.y), 24));
        const content::FrameScene stepped = content::SceneOf(table, 5);
        const auto box = [&](const char* label) {
            for (std::size_t i = 0; i < stepped.controls.size(); ++i) {
                if (stepped.controls[i].look == content::ControlLook::Edit &&
                    content::BoxLabel(stepped.controls, i) == label) {
                    return stepped.controls[i].value;
                }
            }
            return std::string("(none)");
        };
        EXPECT_EQ(box("行号"), "1");
        EXPECT_EQ(std::atof(box("行高").c_str()), 1.0) << box("行高");
    }
    // 清除 after a click that covers a block of cells empties those cells alone: 1137's two rows
    // of figures stand selected before it, and the table, its head row and its names stay (it
    // had shown only the caret and then emptied the whole table).
    {
        const questions::QuestionTable& table = *tables.Find(1137);
        const content::FrameScene before = content::SceneOf(table, 2);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(before.things.empty());
        ASSERT_FALSE(after.things.empty());
        EXPECT_EQ(before.things.front().picked.size(), 8U) << "1137's block is not selected";
        // The click before 清除 is on the block the page shows selected from the first frame,
        // and its hint says so: a click alone selects no block (it had asked to click the table
        // and shown a drag's selection on the frame after).
        const content::FrameScene first = content::SceneOf(table, 1);
        ASSERT_FALSE(first.things.empty());
        EXPECT_EQ(first.things.front().picked, before.things.front().picked);
        const questions::TableAction* click = MethodOne(table, 1);
        ASSERT_NE(click, nullptr);
        EXPECT_NE(content::HintWords(table, *click).find("选定单元格"), std::string::npos)
            << content::HintWords(table, *click);
        const content::FrameScene::Thing& is = after.things.front();
        const content::FrameScene::Thing& was = before.things.front();
        EXPECT_FALSE(is.cleared) << "1137 empties the whole table";
        EXPECT_EQ(is.heads, was.heads);
        ASSERT_EQ(is.rows.size(), was.rows.size());
        for (std::size_t row = 0; row < is.rows.size(); ++row) {
            for (std::size_t c = 0; c < is.rows[row].size(); ++c) {
                const bool block = row < 2 && c >= 2;
                EXPECT_EQ(is.rows[row][c], block ? std::string() : was.rows[row][c])
                    << "1137's row " << row + 1 << ", column " << c + 1;
            }
        }
    }
    // The background's watermark shows the picture the dialog held at 确定: 1128 chooses 图片水印
    // and two pictures, the page showing the second (the evening one its preview showed), where
    // 1130 chose one; the sky of the two differs.
    {
        const content::FrameScene twice =
            content::SceneOf(*tables.Find(1128), tables.Find(1128)->frame_count);
        const content::FrameScene once =
            content::SceneOf(*tables.Find(1130), tables.Find(1130)->frame_count);
        EXPECT_TRUE(twice.backdrop && !twice.gradient && twice.picture_again)
            << "1128 shows no picture, or the first it chose";
        EXPECT_TRUE(once.backdrop && !once.gradient && !once.picture_again)
            << "1130 shows no picture, or another than it chose";
        const plat::Rect sky{690, 100, 750, 125};
        EXPECT_GT(UnlikeBy(FramesOf(sample, 1128).back(), FramesOf(sample, 1130).back(), sky, 24),
                  0.5)
            << "the pictures chosen look alike on the page";
        // 1130's 缩放 of 50% leaves the picture half the page's size in its middle, as its
        // preview placed it: the page's corners white, its sky right of the middle (the page had
        // filled with it as at 100%).
        EXPECT_EQ(once.picture_scale, 50);
        EXPECT_EQ(twice.picture_scale, 100);
        const std::vector<Picture> half = FramesOf(sample, 1130);
        for (const plat::Point at : {plat::Point{50, 100}, plat::Point{745, 100},
                                     plat::Point{50, 565}, plat::Point{745, 565}}) {
            EXPECT_GT(Luma(half.back().At(at.x, at.y)), 245)
                << "1130's page at " << at.x << "," << at.y << " is not white";
        }
        const unsigned char* middle = half.back().At(560, 220);
        EXPECT_GE(middle[2] - middle[0], 12) << "1130 shows no sky in the page's middle";
        // The click anywhere after the dialog's 确定 says what it is for (it had said nothing):
        // the caret goes back into the text, the background staying; a click anywhere after
        // other work says nothing of a background (1037's ends its control's putting in).
        for (const auto& [id, frame, background] :
             {std::tuple{1128, 8, true}, std::tuple{1129, 4, true}, std::tuple{1130, 6, true},
              std::tuple{1037, 5, false}}) {
            const questions::QuestionTable& table = *tables.Find(id);
            const questions::TableAction* click = MethodOne(table, frame);
            ASSERT_NE(click, nullptr) << id;
            const std::string hint = content::HintWords(table, *click);
            EXPECT_EQ(hint.find("插入点回到正文") != std::string::npos, background)
                << id << ": " << hint;
        }
    }
    // The object dialog's border shows along the sides of the graphic's box its 边框位置 names,
    // as wide as its 边框宽度 (1.2 pixels a point, rounded up), solid where 实线 is chosen: the
    // sides it does not name show none (1226 had left its ellipse as it was).
    {
        struct Bordered {
            int id;
            std::vector<int> sides;  // 0 left, 1 top, 2 right, 3 bottom
            int points;
        };
        for (const Bordered& c : {Bordered{1226, {0, 2}, 6}, Bordered{1237, {0}, 8}}) {
            const questions::QuestionTable& table = *tables.Find(c.id);
            const content::FrameScene last = content::SceneOf(table, table.frame_count);
            const auto graphic =
                std::find_if(last.things.begin(), last.things.end(),
                             [](const auto& t) { return t.kind != content::DocThing::Table; });
            ASSERT_NE(graphic, last.things.end()) << "question " << c.id;
            const int w = (c.points * 6 + 4) / 5;
            EXPECT_EQ(graphic->frame_pen, w) << "question " << c.id;
            const plat::Rect& at = graphic->at;
            // The inside of each side, clear of the handles at its ends and middle.
            const plat::Rect strips[] = {{at.left, at.top + 6, at.left + w, at.top + 20},
                                         {at.left + 6, at.top, at.left + 20, at.top + w},
                                         {at.right - w, at.top + 6, at.right, at.top + 20},
                                         {at.left + 6, at.bottom - w, at.left + 20, at.bottom}};
            const Picture picture = FramesOf(sample, c.id).back();
            for (int side = 0; side < 4; ++side) {
                const plat::Rect& r = strips[side];
                int dark = 0;
                for (int y = r.top; y < r.bottom; ++y) {
                    for (int x = r.left; x < r.right; ++x) {
                        dark += Luma(picture.At(x, y)) < 80 ? 1 : 0;
                    }
                }
                const double share = static_cast<double>(dark) / (r.Width() * r.Height());
                const bool named = std::count(c.sides.begin(), c.sides.end(), side) != 0;
                if (named) {
                    EXPECT_GT(share, 0.9)
                        << "question " << c.id << ": side " << side << " shows no solid border";
                } else {
                    EXPECT_LT(share, 0.5)
                        << "question " << c.id << ": side " << side << " shows a border";
                }
            }
        }
    }
    // 1151: 等宽 evens the table's columns: they are of different widths before, alike after.
    {
        const questions::QuestionTable& table = *tables.Find(1151);
        const auto spread = [&table](int frame) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            const std::vector<int>& xs = scene.things.at(0).xs;
            int least = 10000;
            int most = 0;
            for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
                least = std::min(least, xs[k + 1] - xs[k]);
                most = std::max(most, xs[k + 1] - xs[k]);
            }
            return most - least;
        };
        EXPECT_GT(spread(1), 20) << "the columns are even before 等宽";
        EXPECT_LE(spread(2), 2) << "等宽 leaves the columns uneven";
        const std::vector<Picture> frames = FramesOf(sample, 1151);
        const plat::Rect at = content::SceneOf(table, 2).things.at(0).at;
        EXPECT_GT(Unlike(frames[0], frames[1], at), 0.01) << "frame 2 shows the table of frame 1";
        // The table right-pressed shows selected whole, every column of it evened, until the
        // click on 66 puts the caret in it.
        const auto selected = [&table](int frame) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            const content::FrameScene::Thing& t = scene.things.at(0);
            plat::Rect block = t.picked.empty() ? plat::Rect{} : t.picked.front();
            for (const plat::Rect& cell : t.picked) {
                block.UnionRect(block, cell);
            }
            return t.picked.size() > 1 && std::abs(block.left - t.at.left) <= 1 &&
                   std::abs(block.right - t.at.right) <= 1 && std::abs(block.top - t.at.top) <= 1 &&
                   std::abs(block.bottom - t.at.bottom) <= 1;
        };
        EXPECT_TRUE(selected(1)) << "1151's table is not selected whole before 等宽";
        EXPECT_TRUE(selected(2)) << "1151's table is not selected whole after 等宽";
        EXPECT_TRUE(content::SceneOf(table, 3).things.at(0).picked.empty())
            << "the click on 66 leaves 1151's table selected";
    }
    // 1197: 插入 → 自选图形 shows the bar of shapes, the rectangle to draw chosen, before the
    // drag draws it.
    {
        const questions::QuestionTable& table = *tables.Find(1197);
        const content::FrameScene scene = content::SceneOf(table, 2);
        ASSERT_EQ(scene.window.toolbars.size(), 1U);
        EXPECT_EQ(scene.window.toolbars.front(), "自选图形");
        const std::vector<Picture> frames = FramesOf(sample, 1197);
        EXPECT_GT(UnlikeBy(frames[1], reference, scene.window.bar_boxes.front(), 40), 0.3)
            << "no 自选图形 bar on frame 2";
    }
    // 1156: the table tab's 左缩进 (60 mm) and 指定宽度 (100 mm) move and size the table itself,
    // not the text; 1102: the paragraph's left indent moves each of its lines, its first line
    // further.
    {
        const questions::QuestionTable& table = *tables.Find(1156);
        const content::FrameScene before = content::SceneOf(table, 1);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(after.things.empty());
        const plat::Rect at = after.things.front().at;
        EXPECT_NEAR(at.left, content::kPageTextLeft + 60 * 720 / 210, 3) << "1156";
        EXPECT_NEAR(at.Width(), 100 * 720 / 210, 3) << "1156";
        EXPECT_EQ(after.text.empty() ? content::WriterPicture::Notice() : after.text,
                  before.text.empty() ? content::WriterPicture::Notice() : before.text)
            << "1156: the text moves in place of the table";
    }
    // 1157: the table made 30 mm wide wraps its cells' text onto lines inside their cells, its
    // rows growing to hold them (the text ran over the borders into the next cells); 1156's
    // wider table, whose text fits, keeps its rows.
    for (const int id : {1157, 1156}) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene before = content::SceneOf(table, 1);
        content::FrameScene after = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(after.things.empty());
        content::FrameScene::Thing& t = after.things.front();
        bool wrapped = false;
        for (std::size_t row = 0; row + 1 < t.ys.size(); ++row) {
            for (std::size_t col = 0; col + 1 < t.xs.size(); ++col) {
                const std::string* text = content::TableCellText(t, col, row);
                if (text == nullptr) {
                    continue;
                }
                const int room = t.xs[col + 1] - t.xs[col];
                const std::vector<std::string> lines = content::WriterPicture::TableTextLines(
                    *text, room - content::WriterPicture::kTableTextPad);
                wrapped = wrapped || lines.size() > 1;
                EXPECT_LE(static_cast<int>(lines.size()) * content::WriterPicture::kTableLineHeight,
                          t.ys[row + 1] - t.ys[row])
                    << id << ": row " << row << " is too low for " << *text << "'s lines";
                for (const std::string& line : lines) {
                    EXPECT_TRUE(content::WriterPicture::TableTextWidth(line) <= room ||
                                content::WriterPicture::TableTextLines(line, 0).size() == 1)
                        << id << ": " << line << " runs over its cell's borders";
                }
            }
        }
        EXPECT_EQ(wrapped, id == 1157) << id;
        if (id == 1156 && !before.things.empty()) {
            const content::FrameScene::Thing& was = before.things.front();
            EXPECT_EQ(t.at.Height(), was.at.Height()) << "1156's rows grow with no text to wrap";
        }
    }
    {
        const questions::QuestionTable& table = *tables.Find(1102);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        const std::vector<std::string>& usual = content::WriterPicture::Notice();
        int moved = 0;
        for (std::size_t i = 1; i < after.text.size() && i < usual.size(); ++i) {
            moved += content::PageTextSpan(after.text[i]).first >
                             content::PageTextSpan(usual[i]).first + 60
                         ? 1
                         : 0;
        }
        EXPECT_GE(moved, 3) << "1102: the indent shows on fewer than three lines";
        // The margins' indents count millimetres, the first line's characters: 30 mm at A4's
        // 720 pixels across its 210, 2 of the page's characters.
        EXPECT_NEAR(content::PageTextSpan(after.text[3]).first,
                    content::PageTextSpan(usual[3]).first + 30 * 720 / 210, 4)
            << "1102: the left indent is not the 30 mm typed";
        EXPECT_NEAR(content::PageTextSpan(after.text[2]).first,
                    content::PageTextSpan(after.text[3]).first +
                        2 * content::WriterPicture::TextWidth("字"),
                    4)
            << "1102: the first line stands in by other than the 2 characters typed";
    }
    // 1272: 在文字下 puts the table under the text, whose lines run on over it; 1162: 右/下绕排
    // stands lines beside the table's right.
    {
        const auto lines_in = [&](int id, bool beside) {
            const questions::QuestionTable& table = *tables.Find(id);
            const content::FrameScene after = content::SceneOf(table, table.frame_count);
            const auto t = std::find_if(after.things.begin(), after.things.end(), [](auto& thing) {
                return thing.kind == content::DocThing::Table;
            });
            if (t == after.things.end()) {
                return 0;
            }
            int count = 0;
            for (const auto& [i, top] : content::WriterPicture::LineTops(
                     after.text.size(), content::TextObstacle(after.things), after.shifts)) {
                const auto [left, right] = content::PageTextSpan(after.text[i]);
                count += i != 0 && left < right && top > t->at.top && top + 20 < t->at.bottom &&
                                 (beside ? left >= t->at.right : left < t->at.right)
                             ? 1
                             : 0;
            }
            return count;
        };
        EXPECT_GE(lines_in(1272, false), 3) << "1272: no text over the table";
        // The table under the text keeps its look: its right edge's line is ink, not washed out.
        const questions::QuestionTable& under = *tables.Find(1272);
        const content::FrameScene after = content::SceneOf(under, under.frame_count);
        const Picture last = FramesOf(sample, 1272).back();
        ASSERT_FALSE(after.things.empty());
        const plat::Rect& at = after.things.front().at;
        int dark = 0;
        for (int y = at.top + 2; y < at.bottom - 2; ++y) {
            dark += Luma(last.At(at.right - 1, y)) < 100 ? 1 : 0;
        }
        EXPECT_GE(dark * 10, (at.Height() - 4) * 9) << "1272: the table under the text is faded";
        // The status bar names the layer the lines run over the table by.
        EXPECT_EQ(after.set_note, "对象层次：在文字下");
        // The formula editor's two lists take a symbol at different gestures: the hints say
        // which (关系符号's ≥ at a double click, 运算符号's × at a click).
        for (const auto& [frame, gesture] :
             {std::pair{2, "要双击才插入"}, std::pair{3, "单击即插入"}}) {
            const questions::TableAction* row = MethodOne(under, frame);
            ASSERT_NE(row, nullptr);
            EXPECT_NE(content::HintWords(under, *row).find(gesture), std::string::npos)
                << "1272 frame " << frame << ": " << content::HintWords(under, *row);
        }
        EXPECT_GE(lines_in(1162, true), 3) << "1162: no text beside the table";
        // The lines above the table keep their places, the room above it blank: the first line
        // after it stands beside it, not above it (1162's 培训地点 moved up over it).
        const questions::QuestionTable& beside = *tables.Find(1162);
        const content::FrameScene before = content::SceneOf(beside, 1);
        const content::FrameScene wrapped = content::SceneOf(beside, beside.frame_count);
        ASSERT_FALSE(before.things.empty() || wrapped.things.empty());
        const int table_top = before.things.front().at.top;
        const auto texts = [](const content::FrameScene& scene) {
            std::map<int, std::string> at;
            const std::vector<std::string>& text =
                scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
            for (const auto& [i, top] : content::WriterPicture::LineTops(
                     text.size(), content::TextObstacle(scene.things), scene.shifts)) {
                at[top] = text[i];
            }
            return at;
        };
        std::map<int, std::string> above_before = texts(before);
        std::map<int, std::string> above_after = texts(wrapped);
        std::erase_if(above_before, [&](const auto& line) { return line.first >= table_top; });
        std::erase_if(above_after, [&](const auto& line) {
            return line.first >= table_top || line.second.empty();
        });
        EXPECT_EQ(above_after, above_before) << "1162: the lines above the table moved";
        // Beside the table the paragraph's first line keeps its indent and no line starts with
        // a closing mark; the first line under the table stands a line gap clear of its foot.
        const plat::Rect& wrapped_at = wrapped.things.front().at;
        bool indented = false;
        std::optional<int> below;
        for (const auto& [top, line] : texts(wrapped)) {
            const auto [left, right] = content::PageTextSpan(line);
            if (left >= right) {
                continue;
            }
            if (top + 20 > wrapped_at.top && top + 4 < wrapped_at.bottom &&
                left >= wrapped_at.right) {
                const content::PageGlyphs g = content::PageGlyphsOf(line, false);
                const auto first = std::find_if(g.chars.begin(), g.chars.end(),
                                                [](const auto& c) { return c != " "; });
                ASSERT_NE(first, g.chars.end());
                EXPECT_FALSE(content::PageClosing(*first)) << "1162: a line beside starts " << line;
                indented = indented ||
                           (line.find("培训") != std::string::npos && left > wrapped_at.right + 10);
            } else if (top >= wrapped_at.bottom - 4) {
                below = below ? std::min(*below, top) : top;
            }
        }
        EXPECT_TRUE(indented) << "1162: 培训地点 lost its indent beside the table";
        ASSERT_TRUE(below.has_value());
        EXPECT_GE(*below, wrapped_at.bottom + 7) << "1162: the line under the table touches it";
    }
    // 1037: the press after the 控件工具箱's 文本框 puts a text box in, 1036: the press on it with
    // words selected puts it in there: white in its frame on the last frame.
    for (const int id : {1037, 1036}) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        const auto box = std::find_if(after.things.begin(), after.things.end(),
                                      [](const auto& thing) { return thing.control; });
        ASSERT_NE(box, after.things.end()) << id << ": no text box";
        const Picture last = FramesOf(sample, id).back();
        const plat::Rect edge{box->at.left + 4, box->at.top, box->at.right - 4, box->at.top + 2};
        EXPECT_GT(UnlikeBy(last, reference, edge, 60), 0.5) << id << ": the text box is not drawn";
    }
    // 1037's clicks after the control goes in each show their work: the one on the text leaves
    // the control, the 文本框 button still pressed in; the click anywhere ends the putting in,
    // the button popping up (the second click had changed the caret alone). The 控件工具箱
    // keeps clear of the control and its handles (they had touched its title bar).
    {
        const questions::QuestionTable& table = *tables.Find(1037);
        for (int f = 3; f <= table.frame_count; ++f) {
            EXPECT_EQ(content::SceneOf(table, f).window.tool, f < table.frame_count ? "文本框" : "")
                << "1037 frame " << f;
        }
        const content::FrameScene put = content::SceneOf(table, 4);
        const auto box = std::find_if(put.things.begin(), put.things.end(),
                                      [](const auto& thing) { return thing.control; });
        ASSERT_NE(box, put.things.end()) << "1037: no text box on frame 4";
        const plat::Rect handles{box->at.left - 6, box->at.top - 6, box->at.right + 6,
                                 box->at.bottom + 6};
        ASSERT_FALSE(put.window.bar_boxes.empty());
        for (const plat::Rect& bar : put.window.bar_boxes) {
            EXPECT_FALSE(plat::Rect().IntersectRect(bar, handles))
                << "1037: the bar at " << bar.left << "," << bar.top << " meets the control";
        }
    }
    // 1194: a rectangle drawn with the 文本框 tool is a text box: white inside, the caret in it.
    {
        const questions::QuestionTable& table = *tables.Find(1194);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        const auto box = std::find_if(after.things.begin(), after.things.end(),
                                      [](const auto& thing) { return thing.text_box; });
        ASSERT_NE(box, after.things.end()) << "1194: no text box";
        const Picture last = FramesOf(sample, 1194).back();
        const plat::Point middle{(box->at.left + box->at.right) / 2,
                                 (box->at.top + box->at.bottom) / 2};
        EXPECT_GT(Luma(last.At(middle.x, middle.y)), 245) << "1194: the text box is not white";
        int caret = 0;
        for (int y = box->at.top + 2; y < box->at.top + 28; ++y) {
            for (int x = box->at.left + 2; x < box->at.left + 12; ++x) {
                caret += Luma(last.At(x, y)) < 80 ? 1 : 0;
            }
        }
        EXPECT_GT(caret, 15) << "1194: no caret in the text box";
    }
    // 1070: the search leaves the word it found selected.
    {
        const questions::QuestionTable& table = *tables.Find(1070);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        ASSERT_EQ(after.selection.size(), 1u) << "1070: the word found is not selected";
        const plat::Rect& found = after.selection.front();
        const auto line = std::find_if(after.text.begin(), after.text.end(), [](const auto& l) {
            return l.find("the") != std::string::npos;
        });
        ASSERT_NE(line, after.text.end());
        const auto span = content::PageWordSpan(*line, "the");
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(found.left, span->first);
        EXPECT_EQ(found.right, span->second);
    }
    // 1087, 1088: the barcode stands on the page, without its digits (显示数字 left unticked).
    for (const int id : {1087, 1088}) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene after = content::SceneOf(table, table.frame_count);
        const auto code = std::find_if(after.things.begin(), after.things.end(),
                                       [](const auto& thing) { return thing.barcode; });
        ASSERT_NE(code, after.things.end()) << id << ": no barcode";
        EXPECT_TRUE(code->caption.empty()) << id << ": the barcode shows its digits";
        EXPECT_LE(code->at.right, content::kPageTextRight - 20) << id << ": off the page";
        EXPECT_GE(code->at.left, content::kPageTextLeft) << id << ": off the page";
    }
    // 1190: 页面底图 → 清除 takes the page's backdrop away.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1190);
        const plat::Rect blank{560, 380, 740, 560};  // right of the text's lines
        EXPECT_GT(UnlikeBy(frames.front(), reference, blank, 12), 0.5) << "no backdrop";
        EXPECT_LT(UnlikeBy(frames.back(), reference, blank, 12), 0.02) << "the backdrop stays";
    }
    // The rows of `area` that hold ink: the highest, and the one below the lowest.
    const auto ink_rows = [](const Picture& p, const plat::Rect& area) {
        int top = area.bottom;
        int foot = area.top;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (Luma(p.At(x, y)) < 110) {
                    top = std::min(top, y);
                    foot = std::max(foot, y + 1);
                }
            }
        }
        return std::pair{top, foot};
    };
    // 1126: 删除线 and 上标 both show on 各部门：, struck through, smaller and raised: its ink
    // ends higher above the line's foot and is shorter than before.
    {
        const std::vector<Picture> frames = FramesOf(sample, 1126);
        const plat::Rect words{80, 134, 128, 166};
        const auto [top_before, foot_before] = ink_rows(frames.front(), words);
        const auto [top_after, foot_after] = ink_rows(frames.back(), words);
        EXPECT_LE(foot_after, foot_before - 4) << "1126: the words are not raised";
        EXPECT_LE(foot_after - top_after, foot_before - top_before - 3)
            << "1126: the words are not smaller";
    }
    // 1211: 方点 at 2 磅 (1.20 before): the ellipse's outline is dotted, in dots thicker than the
    // line it had.
    {
        const questions::QuestionTable& table = *tables.Find(1211);
        const std::vector<Picture> frames = FramesOf(sample, 1211);
        const content::FrameScene scene = content::SceneOf(table, table.frame_count);
        ASSERT_FALSE(scene.things.empty());
        const plat::Rect at = scene.things.front().at;
        const int middle = (at.left + at.right) / 2;
        // Along the flat of the ellipse's top: the runs of columns with outline in them, and the
        // most outline a column holds near its middle, where the line runs level (its
        // thickness; the handle at the very middle left out).
        const auto outline = [&](const Picture& p) {
            int runs = 0;
            int thickest = 0;
            bool inked = false;
            for (int x = middle - 50; x < middle + 50; ++x) {
                int dark = 0;
                for (int y = at.top; y < at.top + 12; ++y) {
                    dark += Luma(p.At(x, y)) < 120 ? 1 : 0;
                }
                runs += dark > 0 && !inked ? 1 : 0;
                inked = dark > 0;
                const int off = std::abs(x - middle);
                thickest = off > 8 && off <= 30 ? std::max(thickest, dark) : thickest;
            }
            return std::pair{runs, thickest};
        };
        const auto [runs_before, thick_before] = outline(frames.front());
        const auto [runs_after, thick_after] = outline(frames.back());
        EXPECT_EQ(runs_before, 1) << "1211: the outline is not whole before";
        EXPECT_GT(runs_after, 8) << "1211: the outline is not dotted";
        EXPECT_GT(thick_after, thick_before) << "1211: the 2 磅 line is not thicker";
    }
    // 1059: the document has a next page for 下一页 to turn to: the status bar counts two pages
    // before the press, and the last frame shows the second page's text in place of the first's.
    {
        const questions::QuestionTable& table = *tables.Find(1059);
        EXPECT_EQ(content::SceneOf(table, 1).window.pages, 2);
        EXPECT_EQ(content::SceneOf(table, table.frame_count).window.page, 2);
        const std::vector<Picture> frames = FramesOf(sample, 1059);
        const plat::Rect status{4, content::kPageBottom + 2, 160, content::kPageBottom + 24};
        EXPECT_GT(UnlikeBy(frames.front(), reference, status, 60), 0.002)
            << "1059: the status bar counts one page";
        EXPECT_LT(TextKept(frames.back(), frames.front(), {80, 130, 700, 560}), 0.3)
            << "1059: the first page stays in the window";
    }
}

// A question whose task is opening a dialog (its text closes with "打开“翻译”对话框") ends on
// that dialog open: the last frame draws it, titled as the text names it, over the page.
// 1085 closes a link's tip dialog with nothing typed in it: the dialog is its one box over its
// buttons, not a large empty one, and the hint says the tip is left empty, so that the press
// does not read as a step that sets something.
TEST(SampleFrames, AnEmptyLinkTipSaysSo) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1085);
    const content::FrameScene scene = content::SceneOf(table, 5);
    ASSERT_EQ(scene.dialog_title, "设置超链接屏幕提示");
    ASSERT_TRUE(scene.dialog);
    EXPECT_LE(scene.dialog->Height(), 130);
    const questions::TableAction* closer = MethodOne(table, 5);
    ASSERT_NE(closer, nullptr);
    const std::string words = content::HintWords(table, *closer);
    EXPECT_NE(words.find("屏幕提示文字留空"), std::string::npos) << words;
    // The link's own dialog shows the boxes of the kind it links to, no e-mail 主题.
    const content::FrameScene link = content::SceneOf(table, 4);
    EXPECT_TRUE(std::none_of(
        link.controls.begin(), link.controls.end(),
        [](const content::DialogControl& c) { return c.label.rfind("主题", 0) == 0; }));
}

TEST(SampleFrames, ADialogTheTaskOpensIsOpenOnTheLastFrame) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const std::string open = "打开“";
    const std::string tail = "”对话框";
    std::set<int> seen;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::string goal = content::TaskGoal(table);
        if (goal.rfind(open, 0) != 0 || goal.size() < open.size() + tail.size()) {
            continue;
        }
        seen.insert(id);
        const std::string title = goal.substr(open.size(), goal.size() - open.size() - tail.size());
        const int last = content::TableQuestionPack::MethodOneWay(table).back();
        const content::FrameScene scene = content::SceneOf(table, last);
        ASSERT_TRUE(scene.dialog.has_value())
            << "question " << id << ": frame " << last << " shows no “" << title << "” dialog";
        EXPECT_EQ(scene.dialog_title, title) << id;
        // Its title bar is drawn: blue across the dialog's top.
        const std::vector<Picture> frames = FramesOf(sample, id);
        ASSERT_EQ(static_cast<int>(frames.size()), table.frame_count) << id;
        const plat::Rect bar{scene.dialog->left + 4, scene.dialog->top + 3,
                             scene.dialog->right - 24, scene.dialog->top + 6};
        int blue = 0;
        for (int y = bar.top; y < bar.bottom; ++y) {
            for (int x = bar.left; x < bar.right; ++x) {
                const unsigned char* c = frames[last - 1].At(x, y);
                blue += c[2] > 180 && c[0] < 60 ? 1 : 0;
            }
        }
        EXPECT_GT(blue * 10, bar.Width() * bar.Height() * 9)
            << "question " << id << ": no dialog's title bar on frame " << last;
        // It shows what the learner meets there: its buttons, and its list with its entries.
        const content::DialogDesign& design = content::DialogDesignOf(title, id);
        const auto count = [&scene](content::ControlLook look, const std::string& label) {
            return std::count_if(scene.controls.begin(), scene.controls.end(), [&](auto& c) {
                return c.look == look && (label.empty() || c.label == label);
            });
        };
        // (A dialog of tabs opens on its first: the buttons of that tab's page.)
        const content::DialogDesign shown =
            design.tabs.empty() ? design : content::OnTab(design, design.tabs.front());
        for (const std::string& button : shown.buttons) {
            EXPECT_EQ(count(content::ControlLook::Button, button), 1)
                << "question " << id << ": no “" << button << "” button";
        }
        if (!design.list.empty() && !design.items.empty() && design.tabs.empty()) {
            EXPECT_GE(count(content::ControlLook::Item, {}),
                      std::min<std::ptrdiff_t>(3, std::ssize(design.items)))
                << "question " << id << ": no “" << design.list << "” list";
        }
    }
    // 输出为PDF格式, 摘要信息, 宏 and 翻译 among them.
    for (const int id : {1012, 1040, 1089, 1260}) {
        EXPECT_EQ(seen.count(id), 1U) << id;
    }
}

// Text a hint names at a place ("单击第8行的“人力资源部”") stands there on the frame: the line
// holds the words, and the place covers written text, not the white of the page or a table's
// empty cell.
TEST(SampleFrames, TextAHintNamesStandsAtItsPlace) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int named = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::vector<Picture> frames;
        for (const questions::TableAction& row : table.actions) {
            const content::PlaceName place = content::PlaceOf(table, row);
            // A drag of the page's text lies over the words it drags (1266's box lay on a
            // graphic, the words beside it): the page shows words under it, no graphic or picture
            // over them.
            if (row.kind == questions::ActionKind::Drop && place.label == "文字") {
                EXPECT_NE(place.words.find("“"), std::string::npos)
                    << "question " << id << " frame " << row.frame
                    << ": the drag's box lies on no text (" << place.words << ")";
                const plat::Point middle{(row.rect.left + row.rect.right) / 2,
                                         (row.rect.top + row.rect.bottom) / 2};
                const content::FrameScene scene = content::SceneOf(table, row.frame);
                EXPECT_TRUE(std::none_of(scene.things.begin(), scene.things.end(),
                                         [&middle](const auto& t) {
                                             return (t.kind == content::DocThing::Shape ||
                                                     t.kind == content::DocThing::Picture) &&
                                                    t.at.PtInRect(middle);
                                         }))
                    << "question " << id << " frame " << row.frame
                    << ": the drag's box lies on a graphic";
            }
            const std::size_t line_at = place.words.find("行的“");
            const std::size_t cell_at = place.words.find("表格中的“");
            // A click on the text that carries the selection on (Shift, or the second click of
            // a selection by two clicks) selects from the caret the click before put in (1238
            // selected nothing): the frame shows that caret, the next the text highlighted on
            // the click's line.
            if (line_at != std::string::npos && row.frame > 1 &&
                content::CarriesSelection(table, row)) {
                const content::FrameScene before = content::SceneOf(table, row.frame);
                const content::FrameScene after =
                    content::SceneOf(table, row.move.Target(row.frame));
                EXPECT_TRUE(before.caret.has_value() || !before.selection.empty())
                    << "question " << id << " frame " << row.frame << ": no caret to select from";
                const int y = (row.rect.top + row.rect.bottom) / 2;
                EXPECT_TRUE(std::any_of(
                    after.selection.begin(), after.selection.end(),
                    [y](const plat::Rect& r) { return r.top - 3 <= y && y <= r.bottom + 3; }))
                    << "question " << id << " frame " << row.frame
                    << ": the click selects nothing on its line";
            }
            // (Places in the table toolbar's band are the toolbar's.)
            if ((line_at == std::string::npos && cell_at == std::string::npos) ||
                row.rect.top < content::kToolStrip.bottom) {
                continue;
            }
            ++named;
            const std::size_t open = place.words.find("“");
            const std::string words =
                place.words.substr(open + 3, place.words.size() - open - 6);  // “ and ” are 3 bytes
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(row.frame) +
                         ": " + place.words);
            EXPECT_NE(words, "文字") << "the words are not the page's";
            if (line_at != std::string::npos) {
                const int line = std::stoi(place.words.substr(3));  // after 第
                const content::FrameScene scene = content::SceneOf(table, row.frame);
                const std::vector<std::string>& text =
                    scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
                ASSERT_GE(line, 1);
                ASSERT_LE(line, static_cast<int>(text.size()));
                EXPECT_NE(text[line - 1].find(words), std::string::npos)
                    << "line " << line << " reads " << text[line - 1];
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            ASSERT_GE(static_cast<int>(frames.size()), row.frame);
            const Picture& frame = frames[row.frame - 1];
            int ink = 0;
            for (int y = std::max(row.rect.top, 90); y <= std::min(row.rect.bottom, 572); ++y) {
                for (int x = std::max(row.rect.left, 42); x <= std::min(row.rect.right, 756); ++x) {
                    ink += Luma(frame.At(x, y)) < 110 ? 1 : 0;
                }
            }
            EXPECT_GE(ink, 12) << "no text stands at the place";
        }
    }
    EXPECT_GT(named, 20);
}

// A command that computes, pastes, inserts, replaces, splits a cell or selects shows what it made
// on the first frame after it without a dialog: the page there (outside the dialogs) is not the
// page before the command. So does one whose result the window shows: the text flowing round a
// graphic tied in at its paragraph's start (one beside the words keeps the text as it was, the
// status bar naming the position set), or as a 绕排方式 command sets, a table tied to the text, the
// text after a page or column break on a new page, the caret at the text's end (Ctrl+End), the
// formula or slide object inserted, the help window, the document printing, the document closed
// (1217, 1185, 1058, 1202, 1053, 1243, 1163, 1186, 1196, 1199, 1200, 1009 and 1240 showed the page
// as it was). A command that works on what is selected (copy, cut, clear) finds something selected,
// and 全选 leaves the whole text highlighted. A symbol chosen in the formula editor's lists enters
// its 公式 box (1272's stayed empty).
// Cells merged (合并表元) show as one cell on the frame after: no grid line runs inside the
// block, along any of the lines that parted its cells before.
TEST(SampleFrames, CellsMergedShowAsOneCell) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int merges = 0;
    for (const auto& [id, table] : tables.All()) {
        const bool merges_cells =
            std::any_of(table.actions.begin(), table.actions.end(), [](const auto& action) {
                return action.method == 1 && content::CommandLabel(action) == "合并表元";
            });
        if (!merges_cells) {
            continue;
        }
        ++merges;
        const int last = table.frame_count;
        const content::FrameScene scene = content::SceneOf(table, last);
        ASSERT_FALSE(scene.things.empty()) << id;
        const content::FrameScene::Thing& t = scene.things.front();
        ASSERT_EQ(t.merged.size(), 1u) << id << ": the cells selected make one cell";
        const plat::Rect block = t.merged.front();
        const Picture p = FramesOf(sample, id)[static_cast<std::size_t>(last - 1)];
        // A grid line's pixels are dark all along; the text kept in the cell crosses a few.
        const auto dark_share = [&p](plat::Point from, plat::Point step, int count) {
            int dark = 0;
            for (int k = 0; k < count; ++k) {
                dark += Luma(p.At(from.x + step.x * k, from.y + step.y * k)) < 100 ? 1 : 0;
            }
            return 2 * dark >= count;
        };
        for (const int x : t.xs) {
            if (x > block.left && x < block.right) {
                EXPECT_FALSE(dark_share({x, block.top + 2}, {0, 1}, block.Height() - 4))
                    << id << ": a line inside the merged cell at x " << x;
            }
        }
        for (const int y : t.ys) {
            if (y > block.top && y < block.bottom) {
                EXPECT_FALSE(dark_share({block.left + 2, y}, {1, 0}, block.Width() - 4))
                    << id << ": a line inside the merged cell at y " << y;
            }
        }
    }
    EXPECT_GT(merges, 0) << "the sample merges cells (1152)";
}

// Cells copied or cut from a table and pasted at a caret in a cell go in whole from that cell on
// (1168 kept two of its four columns, from the cell right of the one its right press marked),
// the rows down to it keeping their heights; the click that put the caret there, and a right
// press of the paste, mark that cell.
TEST(SampleFrames, CellsPastedGoInWholeFromTheCaretsCell) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const auto is = [](const questions::TableAction& row, const char* command, char key) {
        const bool ctrl = (row.modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
        return content::CommandLabel(row) == command ||
               (row.kind == questions::ActionKind::Key && ctrl && row.vk == key);
    };
    std::set<int> pasted;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        // The block the copy took: the texts of the cells selected, by their column and row.
        std::map<std::pair<std::size_t, std::size_t>, std::string> block;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const questions::TableAction* row = MethodOne(table, way[i]);
            const bool copies = row != nullptr && (is(*row, "复制", 'C') || is(*row, "剪切", 'X'));
            if (!copies && (block.empty() || row == nullptr || !is(*row, "粘贴", 'V'))) {
                continue;
            }
            content::FrameScene before = content::SceneOf(table, way[i]);
            if (before.things.empty() || before.things.front().kind != content::DocThing::Table) {
                continue;
            }
            content::FrameScene::Thing& was = before.things.front();
            if (copies) {
                block.clear();
                for (const plat::Rect& cell : was.picked) {
                    const plat::Point middle{(cell.left + cell.right) / 2,
                                             (cell.top + cell.bottom) / 2};
                    if (const auto at = content::TableCellUnder(was, middle)) {
                        const std::string* text =
                            content::TableCellText(was, at->first, at->second);
                        block[*at] = text != nullptr ? *text : "";
                    }
                }
            }
            if (block.empty() || !is(*row, "粘贴", 'V') || !was.caret) {
                continue;
            }
            const content::FrameScene after_scene = content::SceneOf(table, way[i + 1]);
            ASSERT_FALSE(after_scene.things.empty()) << id;
            content::FrameScene::Thing now = after_scene.things.front();
            const auto [col, top] = *was.caret;
            std::size_t least_col = block.begin()->first.first;
            std::size_t first_row = block.begin()->first.second;
            for (const auto& [at, text] : block) {
                least_col = std::min(least_col, at.first);
                first_row = std::min(first_row, at.second);
            }
            for (const auto& [at, text] : block) {
                const std::string* there = content::TableCellText(now, col + at.first - least_col,
                                                                  top + at.second - first_row);
                EXPECT_TRUE(there != nullptr && *there == text)
                    << id << ": the cell copied with “" << text << "” is not pasted in its place";
            }
            for (std::size_t k = 0; k <= top && k < was.ys.size() && k < now.ys.size(); ++k) {
                EXPECT_EQ(now.ys[k], was.ys[k]) << id << ": the paste moves row line " << k;
            }
            // The presses that put the caret there or paste there mark its cell.
            for (const questions::TableAction& press : table.actions) {
                const bool clicks = i > 0 && press.frame == way[i - 1] && press.method == 1 &&
                                    press.kind == questions::ActionKind::Press;
                const bool pastes = press.frame == way[i] &&
                                    press.kind == questions::ActionKind::RightPress &&
                                    is(press, "粘贴", 'V');
                const std::optional<plat::Rect> mark =
                    clicks || pastes ? content::PageMarkOf(table, press) : std::nullopt;
                if (mark) {
                    const plat::Point middle{(mark->left + mark->right) / 2,
                                             (mark->top + mark->bottom) / 2};
                    EXPECT_EQ(content::TableCellUnder(was, middle), was.caret)
                        << id << ": the red box of frame " << press.frame
                        << " marks a cell the caret is not in";
                }
            }
            pasted.insert(id);
        }
    }
    EXPECT_TRUE(pasted.count(1168) != 0 && pasted.count(1263) != 0)
        << "1168 and 1263 paste cells at the caret";
}

TEST(SampleFrames, WhatACommandMakesShowsAfterIt) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const std::set<std::string> making = {
        "横向求和", "横向求平均值", "行列转置",   "粘贴",       "选择性粘贴", "粘贴行",
        "粘贴列",   "粘贴文字",     "条形码",     "替换",       "全选",       "建单/双斜线表元",
        "超链接",   "添加链接",     "尾随文字段", "分页符",     "Ctrl+End",   "公式编辑器",
        "帮助主题", "打印",         "分栏符",     "两边不绕排", "不影响排文", "右/下绕排",
        "关闭",     "幻灯片",       "标记",       "开始校对",   "下移一层",   "上移一层",
        "置于底层", "置于顶层",     "尺寸标注",   "插入表题"};
    // The commands the above must meet, by question: what the sample's pictures show for them.
    std::set<int> met;
    const std::set<std::string> on_selection = {"复制", "剪切", "清除"};
    // The highlight behind selected text and cells.
    const auto highlighted = [](const Picture& p) {
        int blue = 0;
        for (int y = 90; y < 572; y += 2) {
            for (int x = 42; x < 756; x += 2) {
                const unsigned char* c = p.At(x, y);
                blue += std::abs(c[0] - 173) < 24 && std::abs(c[1] - 200) < 24 &&
                                std::abs(c[2] - 240) < 24
                            ? 1
                            : 0;
            }
        }
        return blue;
    };
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int commands = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::vector<Picture> frames;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const questions::TableAction* row = MethodOne(table, way[i]);
            std::string command = content::CommandLabel(*row);
            const bool ctrl =
                (row->modifiers & static_cast<unsigned>(questions::Modifier::Ctrl)) != 0;
            if (row->kind == questions::ActionKind::Key && ctrl) {
                command = row->vk == 'A'    ? "全选"
                          : row->vk == 'C'  ? "复制"
                          : row->vk == 'X'  ? "剪切"
                          : row->vk == 'V'  ? "粘贴"
                          : row->vk == 0x23 ? "Ctrl+End"
                                            : command;
            }
            // The formula editor's 公式 box takes each symbol as the learner chooses it.
            const std::string hint = content::HintWords(table, *row);
            const std::size_t entry = hint.find("列表中的“");
            if (entry != std::string::npos &&
                content::DialogTitleOf(table, way[i]) == "公式编辑器" &&
                content::DialogTitleOf(table, way[i + 1]) == "公式编辑器") {
                const std::size_t from = entry + std::string("列表中的“").size();
                const std::string symbol = hint.substr(from, hint.find("”", from) - from);
                const std::vector<content::DialogControl> controls =
                    content::SceneOf(table, way[i + 1]).controls;
                bool entered = false;
                for (std::size_t n = 0; n < controls.size(); ++n) {
                    entered = entered || (content::BoxLabel(controls, n) == "公式" &&
                                          controls[n].value.find(symbol) != std::string::npos);
                }
                EXPECT_TRUE(entered) << "question " << id << " frame " << way[i + 1]
                                     << ": the 公式 box lacks the “" << symbol << "” chosen";
            }
            // 校对级别's 开始 proofreads the text: its message says the check is complete (1093
            // and 1094 showed the page as it was).
            if (row->kind == questions::ActionKind::ButtonClick &&
                content::DialogTitleOf(table, way[i]) == "校对级别" &&
                !content::DialogTitleOf(table, way[i + 1])) {
                command = "开始校对";
            }
            // Commands on a graphic's wrap act on a graphic (a table's, 1162, are left alone).
            const auto graphic = [&table, f = way[i]]() {
                const content::FrameScene scene = content::SceneOf(table, f);
                return std::any_of(scene.things.begin(), scene.things.end(), [](const auto& t) {
                    return t.kind == content::DocThing::Shape ||
                           t.kind == content::DocThing::Picture;
                });
            };
            const bool wraps =
                command == "两边不绕排" || command == "不影响排文" || command == "右/下绕排";
            // So do the commands on its layer and its marks: the graphic goes under or over the
            // one it overlaps, its sizes marked beside it (1229 and 1264 changed nothing).
            const bool restacks = command == "下移一层" || command == "上移一层" ||
                                  command == "置于底层" || command == "置于顶层" ||
                                  command == "尺寸标注";
            // (A dialog's 关闭 button closes the dialog, not the document.)
            const bool makes = making.count(command) != 0 && (!(wraps || restacks) || graphic()) &&
                               (command != "关闭" || row->kind == questions::ActionKind::MenuItem);
            // A row inserted or pasted stands before (or after) the row of the cell the learner
            // is in, where the press covers that cell (1138's stood above the row under the
            // middle of a press across four rows); a press across several rows shows the caret
            // in the one it goes beside (1150's and 1166's showed none, the row after 赵强).
            if (command == "插入一行" || command == "粘贴行") {
                const content::FrameScene before = content::SceneOf(table, way[i]);
                const content::FrameScene after = content::SceneOf(table, way[i + 1]);
                for (std::size_t n = 0; n < before.things.size() && n < after.things.size(); ++n) {
                    const content::FrameScene::Thing& t = before.things[n];
                    const content::FrameScene::Thing& now = after.things[n];
                    if (t.kind != content::DocThing::Table ||
                        now.rows.size() != t.rows.size() + 1 ||
                        !t.at.PtInRect({(row->rect.left + row->rect.right) / 2,
                                        (row->rect.top + row->rect.bottom) / 2})) {
                        continue;
                    }
                    int across = 0;  // the rows whose middle the press covers
                    for (std::size_t k = 0; k + 1 < t.ys.size(); ++k) {
                        const int middle = (t.ys[k] + t.ys[k + 1]) / 2;
                        across += middle >= row->rect.top && middle < row->rect.bottom ? 1 : 0;
                    }
                    EXPECT_TRUE(across < 2 || t.caret.has_value())
                        << "question " << id << " frame " << way[i]
                        << ": no caret names the row the press across " << across << " is for";
                    if (!t.caret || t.caret->second == 0 || t.caret->second + 1 >= t.ys.size()) {
                        continue;
                    }
                    const std::size_t r = t.caret->second - 1;  // the caret's row below the head
                    const int y = (t.ys[r + 1] + t.ys[r + 2]) / 2;
                    if (y < row->rect.top || y > row->rect.bottom) {
                        continue;
                    }
                    // (Row `at` of the table after is the one put in: the others are as before.)
                    const auto put_at = [&](std::size_t at) {
                        std::vector<std::vector<std::string>> others = now.rows;
                        const std::vector<std::string> put = others[at];
                        others.erase(others.begin() + static_cast<std::ptrdiff_t>(at));
                        return others == t.rows &&
                               (command != "插入一行" ||
                                std::all_of(put.begin(), put.end(),
                                            [](const std::string& c) { return c.empty(); }));
                    };
                    EXPECT_TRUE(put_at(r) || put_at(r + 1))
                        << "question " << id << " frame " << way[i + 1]
                        << ": the row put in is not beside the caret's row " << r + 1;
                    // The red box of the press lies in that row.
                    const std::optional<plat::Rect> mark = content::TableMarkAt(
                        table, way[i],
                        {row->rect.left, row->rect.top, row->rect.right + 1, row->rect.bottom + 1});
                    EXPECT_TRUE(mark && mark->top >= t.ys[r + 1] && mark->bottom <= t.ys[r + 2])
                        << "question " << id << " frame " << way[i]
                        << ": the red box is not on the caret's row " << r + 1;
                }
                continue;
            }
            if (!makes && on_selection.count(command) == 0) {
                continue;
            }
            // 灰度 leaves the picture in greys (1203's stayed in full colour).
            if (command == "灰度") {
                if (frames.empty()) {
                    frames = FramesOf(sample, id);
                }
                const int g = way[i + 1];
                for (const content::FrameScene::Thing& t : content::SceneOf(table, g).things) {
                    if (t.kind != content::DocThing::Picture) {
                        continue;
                    }
                    int coloured = 0;
                    for (int y = t.at.top + 6; y < t.at.bottom - 6; y += 2) {
                        for (int x = t.at.left + 6; x < t.at.right - 6; x += 2) {
                            const unsigned char* c = frames[g - 1].At(x, y);
                            coloured +=
                                std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) > 40
                                    ? 1
                                    : 0;
                        }
                    }
                    EXPECT_EQ(coloured, 0)
                        << "question " << id << " frame " << g << ": the picture is not in greys";
                }
            }
            // On an object's own context menu the object is what the command works on (the text
            // passing a graphic is what a 绕排方式 command changes).
            if (row->kind == questions::ActionKind::RightPress && row->context_menu >= 277 &&
                !wraps && !restacks) {
                continue;
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            ++commands;
            const int f = way[i];
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(f) + ": " +
                         command);
            const content::FrameScene before = content::SceneOf(table, f);
            if (!makes && before.backdrop) {
                continue;  // 页面底图 → 清除 works on the page's backdrop
            }
            if (!makes) {
                const bool chosen =
                    std::any_of(before.things.begin(), before.things.end(),
                                [](const content::FrameScene::Thing& t) { return t.chosen; });
                EXPECT_TRUE(chosen || highlighted(frames[f - 1]) > 100)
                    << "nothing selected for the command";
                // Cells selected for it hold something to take (1263 cut two empty cells).
                for (const content::FrameScene::Thing& t : before.things) {
                    content::FrameScene::Thing cells = t;
                    const bool held =
                        t.picked.empty() ||
                        std::any_of(
                            t.picked.begin(), t.picked.end(), [&cells](const plat::Rect& r) {
                                const auto at = content::TableCellUnder(
                                    cells, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
                                const std::string* text =
                                    at ? content::TableCellText(cells, at->first, at->second)
                                       : nullptr;
                                return text != nullptr && !text->empty();
                            });
                    EXPECT_TRUE(held) << "the cells selected are empty";
                }
                continue;
            }
            std::size_t k = i + 1;
            while (k + 1 < way.size() && content::SceneOf(table, way[k]).dialog) {
                ++k;
            }
            const int g = way[k];
            const content::FrameScene after = content::SceneOf(table, g);
            // Cells pasted into a table go into cells: no blank row comes in with them (1263's
            // paste of a block of two cells inserted two blank rows).
            if (command == "粘贴") {
                const auto blank_rows = [](const content::FrameScene& scene) {
                    std::size_t blank = 0;
                    for (const content::FrameScene::Thing& t : scene.things) {
                        blank += static_cast<std::size_t>(std::count_if(
                            t.rows.begin(), t.rows.end(), [](const std::vector<std::string>& r) {
                                return std::all_of(r.begin(), r.end(),
                                                   [](const std::string& c) { return c.empty(); });
                            }));
                    }
                    return blank;
                };
                EXPECT_LE(blank_rows(after), blank_rows(before)) << "the paste added blank rows";
            }
            if (command == "全选") {
                EXPECT_GT(highlighted(frames[g - 1]), 3000) << "frame " << g << " selects nothing";
                continue;
            }
            // A hyperlink shows as one: its text in the links' blue (1085's page showed none).
            if (command == "超链接" || command == "添加链接") {
                int blue = 0;
                for (int y = 90; y < 572; ++y) {
                    for (int x = 42; x < 756; ++x) {
                        const unsigned char* c = frames[g - 1].At(x, y);
                        blue += c[2] - c[0] > 80 && c[2] - c[1] > 80 ? 1 : 0;
                    }
                }
                EXPECT_GE(blue, 100) << "frame " << g << " shows no link";
            }
            // Printed to a file, nothing goes to the printer: the program asks for the file's
            // name, its 打印到文件 dialog's title bar across the page (1252 showed the printer's
            // message, then named a file the learner never gave).
            if (command == "打印" && after.window.to_file) {
                const plat::Rect box = content::kPrintToFileBox;
                int title = 0;
                for (int y = box.top + 4; y < box.top + 20; ++y) {
                    for (int x = box.left + 4; x < box.right - 4; ++x) {
                        const unsigned char* c = frames[g - 1].At(x, y);
                        title += c[2] > 180 && c[0] < 60 ? 1 : 0;
                    }
                }
                EXPECT_GE(title, (box.Width() - 8) * 16 / 2)
                    << "frame " << g << " asks no file name";
                met.insert(id);
                continue;
            }
            // 尾随文字段 on a graphic beside the words sets where it stands, not how the text
            // passes it: the status bar names the position set, the page as it was.
            if (command == "尾随文字段" && after.set_note == "排版位置：尾随文字段") {
                met.insert(id);
                continue;
            }
            // Printing whose box the learner closed (1244's 关闭) goes on behind the status bar's
            // printer's sign.
            if (after.window.printing && !after.window.printing_box) {
                const plat::Rect sign{420, content::kPageBottom + 2, 600,
                                      content::kPageBottom + 24};
                EXPECT_GT(UnlikeBy(frames[g - 1], frames[f - 1], sign, 60), 0.05)
                    << "frame " << g << " shows no printer's sign";
                met.insert(id);
                continue;
            }
            std::vector<plat::Rect> over = {content::kToolStripBar};
            for (const content::FrameScene* scene : {&before, &after}) {
                // (The message of the dialog's last press stands where the dialog stood.)
                if (scene->dialog && command != "开始校对") {
                    over.push_back(*scene->dialog);
                    over.back().InflateRect(8, 8);
                }
            }
            int differ = 0;
            for (int y = 90; y < 572; ++y) {
                for (int x = 42; x < 756; ++x) {
                    if (Differs(frames[f - 1].At(x, y), frames[g - 1].At(x, y), 60) &&
                        std::none_of(over.begin(), over.end(), [x, y](const plat::Rect& r) {
                            return r.PtInRect({x, y});
                        })) {
                        ++differ;
                    }
                }
            }
            EXPECT_GE(differ, 30) << "frame " << g << " shows the page of frame " << f;
            met.insert(id);
        }
    }
    EXPECT_GT(commands, 10);
    for (const int id : {1217, 1222, 1269, 1185, 1058, 1202, 1053, 1243, 1247, 1249, 1163, 1186,
                         1196, 1199, 1200, 1009, 1240, 1252, 1093, 1094, 1079, 1229, 1264, 1136}) {
        EXPECT_EQ(met.count(id), 1U) << "question " << id << " gives no command the check reads";
    }
}

// A way that ends with a dialog still open has not finished its work: the last frame's status
// bar keeps the page count, as the bare window's does, and the page shows nothing the dialog's
// 确定 would put there (1082's comment, typed but never confirmed). A last frame whose dialogs
// are closed says what was done.
TEST(SampleFrames, ADialogLeftOpenLeavesTheWorkUnfinished) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const Picture bare = BareWindow();
    const plat::Rect status{0, 576, 400, 598};
    const struct {
        int question;
        bool left_open;
    } cases[] = {{1019, true}, {1082, true}, {1020, true}, {1018, false}, {1021, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.question));
        const questions::QuestionTable& table = *tables.Find(c.question);
        const int last = content::TableQuestionPack::MethodOneWay(table).back();
        EXPECT_EQ(content::DialogTitleOf(table, last).has_value(), c.left_open);
        const std::vector<Picture> frames = FramesOf(sample, c.question);
        ASSERT_GE(static_cast<int>(frames.size()), last);
        if (c.left_open) {
            EXPECT_LT(Unlike(frames[last - 1], bare, status), 0.005) << "the status bar says more";
        } else {
            EXPECT_GT(Unlike(frames[last - 1], bare, status), 0.005)
                << "the status bar says nothing";
        }
    }
    const questions::QuestionTable& comment = *tables.Find(1082);
    const content::FrameScene scene =
        content::SceneOf(comment, content::TableQuestionPack::MethodOneWay(comment).back());
    EXPECT_TRUE(scene.notes.empty()) << "the comment shows before its 确定";
    EXPECT_TRUE(scene.caret.has_value()) << "the caret marks where the comment goes";
}

// What the steps in a dialog set shows on the page once it closes: the last frame's page is
// unlike the page of the frame before the dialog opened.
TEST(SampleFrames, WhatADialogSetsShowsOnThePage) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    std::set<int> seen;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::vector<bool> dialog;
        for (const int f : way) {
            dialog.push_back(content::DialogTitleOf(table, f).has_value());
        }
        std::vector<Picture> frames;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const std::string setting = dialog[i] || !dialog[i + 1]
                                            ? std::string()
                                            : PageSettingOf(table, way, dialog, i + 1, way.size());
            // A dialog the steps leave open on the last frame (1082's comment typed, its 确定
            // never pressed) has put nothing on the page yet.
            if (setting.empty() || dialog.back()) {
                continue;
            }
            // The frame before the dialog and the last frame, as the page draws them.
            const std::vector<content::FrameScene> scenes = {content::SceneOf(table, way[i]),
                                                             content::SceneOf(table, way.back())};
            // A height or width is a graphic's or picture's where one stands on the page, the
            // paper's in the page setup; another dialog's (a table's) the page does not draw.
            const bool graphic = std::any_of(scenes[0].things.begin(), scenes[0].things.end(),
                                             [](const auto& thing) {
                                                 return thing.kind == content::DocThing::Shape ||
                                                        thing.kind == content::DocThing::Picture;
                                             });
            const bool paper = content::DialogTitleOf(table, way[i + 1]) == "页面设置";
            if ((setting == "“高度”" || setting == "“宽度”") && !graphic && !paper) {
                continue;
            }
            // A size or spacing is the text's in the font dialog, opened alone or from a style's
            // (1097's style made anew shows once the learner applies it).
            bool font = false;
            for (std::size_t k = i + 1; k < way.size() && dialog[k]; ++k) {
                font = font || content::DialogTitleOf(table, way[k]) == "字体";
            }
            if ((setting == "“字号”" || setting == "“间距”") && !font) {
                continue;
            }
            // An alignment is a paragraph's in the paragraph dialog (1192's layout wizard aligns
            // the title it puts in the header).
            if (setting == "“全匀齐”" && content::DialogTitleOf(table, way[i + 1]) != "段落") {
                continue;
            }
            // The paragraph dialog's 文本对齐方式 sets the characters within their line (1265),
            // its 对齐方式 the paragraph in the column (1103 left it where it stood).
            if ((setting == "“居中”" || setting == "“右对齐”") &&
                content::DialogTitleOf(table, way[i + 1]) == "段落") {
                std::string chosen;
                for (std::size_t k = i + 1; k < way.size() && dialog[k]; ++k) {
                    if (const questions::TableAction* row = MethodOne(table, way[k])) {
                        chosen += content::HintWords(table, *row);
                    }
                }
                if (chosen.find("“对齐方式”下拉列表中选择" + setting) == std::string::npos) {
                    continue;
                }
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            seen.insert(id);
            const int f = way[i];
            const int last = way.back();
            // The page outside the bars and dialogs either frame shows over it.
            std::vector<plat::Rect> over = {
                content::kToolStripBar,
                {0, 0, content::kWriterWidth, content::kFormatBar.bottom + 2}};
            for (const content::FrameScene* scene : {&scenes[0], &scenes[1]}) {
                if (scene->dialog) {
                    over.push_back(*scene->dialog);
                    over.back().InflateRect(8, 8);
                }
                for (const content::CommandButton& button : scene->buttons) {
                    over.push_back(content::CommandBarBox(button));
                    over.back().InflateRect(4, 4);
                    if (const std::optional<plat::Rect> tip = content::CommandTipBox(button)) {
                        over.push_back(*tip);
                        over.back().InflateRect(4, 4);
                    }
                }
                for (std::size_t n = 0; n < scene->window.toolbars.size(); ++n) {
                    over.push_back(scene->window.bar_boxes[n]);
                    over.back().InflateRect(4, 4);
                }
            }
            // The title bar names the document as it was saved; the status bar, right of the
            // page's number, says whether it is protected.
            int differ = 0;
            for (const plat::Rect& bar :
                 {plat::Rect{28, 2, 700, 19}, plat::Rect{120, 577, 700, 596}}) {
                for (int y = bar.top; y < bar.bottom; ++y) {
                    for (int x = bar.left; x < bar.right; ++x) {
                        differ +=
                            Differs(frames[f - 1].At(x, y), frames[last - 1].At(x, y), 60) ? 1 : 0;
                    }
                }
            }
            for (int y = 90; y < 572; ++y) {
                for (int x = 42; x < 756; ++x) {
                    // (A backdrop under the text is pale.)
                    if (Differs(frames[f - 1].At(x, y), frames[last - 1].At(x, y), 16) &&
                        std::none_of(over.begin(), over.end(), [x, y](const plat::Rect& r) {
                            return r.PtInRect({x, y});
                        })) {
                        ++differ;
                    }
                }
            }
            EXPECT_GE(differ, 60) << "question " << id << ": frame " << last
                                  << " shows the page of frame " << f << ", before the dialog set "
                                  << setting;
            // The background dialog's steps that choose no picture leave the gradient of the tab
            // it opens on: one colour across the page's width (a landscape's sun stands at 640).
            std::string said;
            for (std::size_t k = i + 1; k < way.size() && dialog[k]; ++k) {
                if (const questions::TableAction* row = MethodOne(table, way[k])) {
                    said += content::HintWords(table, *row);
                }
            }
            if (setting == "背景" && said.find("图片") == std::string::npos &&
                said.find("水印") == std::string::npos) {
                EXPECT_FALSE(
                    Differs(frames[last - 1].At(640, 170), frames[last - 1].At(745, 170), 16))
                    << "question " << id << ": frame " << last
                    << " shows a picture under the page, not the fill its background dialog set";
            }
            // A footer stands below the page's text: the line at the foot of the page before
            // still shows, above the footer's edge (1062's footer covered it).
            const bool footer =
                std::any_of(scenes[1].notes.begin(), scenes[1].notes.end(), [](const auto& note) {
                    return note.kind == content::FrameScene::Note::Kind::PageNumber &&
                           note.at.y == content::kPageNumberFooter;
                });
            if (footer) {
                int foot = 1;
                while (content::PageLineTop(foot + 1, scenes[1].shifts) + 20 <= 574) {
                    ++foot;
                }
                const int top = content::PageLineTop(foot, scenes[1].shifts) + 2;
                const plat::Rect line{80, top, 500, top + 16};
                bool shown = false;
                for (int dy = -80; dy <= 0 && !shown; ++dy) {
                    int unlike = 0;
                    for (int y = line.top; y < line.bottom; ++y) {
                        for (int x = line.left; x < line.right; ++x) {
                            unlike +=
                                Differs(frames[f - 1].At(x, y), frames[last - 1].At(x, y + dy), 60)
                                    ? 1
                                    : 0;
                        }
                    }
                    shown = line.bottom + dy < content::kPageNumberFooter - 2 &&
                            unlike * 50 < line.Width() * line.Height();
                }
                EXPECT_TRUE(shown) << "question " << id << ": the footer on frame " << last
                                   << " covers the page's last line";
            }
        }
    }
    // The settings most questions make are among those looked at.
    for (const int id : {1101, 1102, 1103, 1108, 1154, 1160, 1176, 1181, 1212, 1218, 1234, 1262,
                         1014, 1074, 1075, 1076, 1128, 1129, 1187, 1202, 1258, 1062, 1063, 1174,
                         1175, 1180, 1178, 1184, 1216, 1191, 1224, 1159, 1132, 1171, 1155}) {
        EXPECT_EQ(seen.count(id), 1U) << "question " << id << " sets nothing the check reads";
    }
}

// A document grid of lines and characters sets the page's lines as far apart as its lines a
// page say, the page's usual 44 standing kPageLineHeight apart: 1191's 15 x 20 puts its text's
// lines 57 pixels apart (they kept the usual 26 while the characters spread 15 to a line).
TEST(SampleFrames, ADocumentGridSpacesTheLinesAsItsLinesAPageSay) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1191);
    const content::FrameScene last = content::SceneOf(table, table.frame_count);
    ASSERT_FALSE(last.text.empty());
    const auto tops = content::WriterPicture::LineTops(last.text.size(), std::nullopt, last.shifts);
    ASSERT_GE(tops.size(), 4U);
    for (std::size_t k = 2; k < 4; ++k) {
        EXPECT_EQ(tops[k].second - tops[k - 1].second, content::kPageLineHeight * 44 / 20)
            << "line " << tops[k].first;
    }
}

// A font size set (the font dialog's 字号, a style's) shows on the page at that size, at the
// page's scale (A4's 210 millimetres across 720 pixels: 五号 the text's 13 pixels), the line
// grown to hold it clear of its neighbours: the characters' ink as tall as the size makes it
// (1117's 30 磅 was drawn 22 pixels high inside a 五号 line).
TEST(SampleFrames, AFontSizeSetShowsAtThatSizeOnThePage) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const std::map<std::string, double> named = {
        {"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24}, {"二号", 22},   {"小二", 18},
        {"三号", 16}, {"小三", 15}, {"四号", 14}, {"小四", 12}, {"五号", 10.5}, {"小五", 9}};
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        if (last.looks.empty() || !last.things.empty() || last.zoom != 100 || last.columns != 1) {
            continue;
        }
        const std::vector<std::string>& text =
            last.text.empty() ? content::WriterPicture::Notice() : last.text;
        std::vector<Picture> frames;
        // (The formatting bar docked over the page moves it down the bar's height.)
        const int docked =
            content::FormatBarDocks(table, table.frame_count) ? content::kFormatBar.Height() : 0;
        for (auto [i, top] :
             content::WriterPicture::LineTops(text.size(), std::nullopt, last.shifts)) {
            top += docked;
            const auto look = last.looks.find(text[i]);
            if (i == 0 || look == last.looks.end() || look->second.script != 0 ||
                look->second.drop != 0) {
                continue;
            }
            // The size the font box names: points typed, or a size by its name.
            const std::string& font = look->second.font;
            const std::size_t gap = font.find("  ");
            const std::string size = gap == std::string::npos ? "" : font.substr(gap + 2);
            const double points = named.count(size) != 0 ? named.at(size) : std::atof(size.c_str());
            if (points <= 0) {
                continue;
            }
            const int pixels = static_cast<int>(std::lround(points * 720 * 25.4 / (210 * 72)));
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            const Picture& p = frames.back();
            // The ink of the line's words, from the line above's foot to the next line's top.
            const int width = content::WriterPicture::LookWidth(text[i], look->second);
            const int rise = content::WriterPicture::LookRise(look->second);
            int first = -1;
            int lowest = -1;
            for (int y = top - rise - 6; y < top + 26; ++y) {
                for (int x = content::kPageTextLeft; x < content::kPageTextLeft + width + 40; ++x) {
                    if (Luma(p.At(x, y)) < 110) {
                        first = first < 0 ? y : first;
                        lowest = y;
                        break;
                    }
                }
            }
            ++looked;
            const std::string where = "question " + std::to_string(id) + " line “" + text[i] + "”";
            ASSERT_GE(first, 0) << where << ": no words drawn";
            const int ink = lowest - first + 1;
            EXPECT_GE(ink, pixels * 3 / 4) << where << ": " << size << " drawn " << ink
                                           << " pixels high, " << pixels << " expected";
            EXPECT_LE(ink, pixels + 2) << where << ": " << size << " drawn " << ink
                                       << " pixels high, " << pixels << " expected";
            EXPECT_GT(first, top - rise - 6) << where << ": it reaches into the line above";
            EXPECT_LT(lowest, top + 25) << where << ": it reaches into the line below";
        }
    }
    EXPECT_GE(looked, 3);
}

// A 中文字体 chosen for text shows on the page in a face other than the page's own: 1113's
// 仿宋_GB2312 left 各部门： drawn as the bare page draws it. (黑体 is the desk's own sans face, the
// page's 宋体 drawn in it too.)
TEST(SampleFrames, AChineseFontChosenShowsOnThePage) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const Picture reference = BareWindow();
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        // (On the page as the bare one lays it out, the lines where they stood.)
        if (last.looks.empty() || !last.things.empty() || !last.selection.empty() ||
            last.zoom != 100 || last.columns != 1 ||
            std::any_of(last.shifts.begin(), last.shifts.end(), [](int by) { return by != 0; })) {
            continue;
        }
        const std::vector<std::string>& text =
            last.text.empty() ? content::WriterPicture::Notice() : last.text;
        // (The formatting bar docked over the page moves it down the bar's height.)
        const int docked =
            content::FormatBarDocks(table, table.frame_count) ? content::kFormatBar.Height() : 0;
        for (const auto& [i, top] :
             content::WriterPicture::LineTops(text.size(), std::nullopt, last.shifts)) {
            const auto look = last.looks.find(text[i]);
            if (i == 0 || look == last.looks.end() || look->second.face.empty() ||
                look->second.face.rfind("宋体", 0) == 0 ||
                look->second.face.rfind("黑体", 0) == 0) {
                continue;
            }
            const Picture p = FramesOf(sample, id).back();
            const int width = content::WriterPicture::LookWidth(text[i], look->second);
            int unlike = 0;
            for (int y = top; y < top + 24; ++y) {
                for (int x = content::kPageTextLeft; x < content::kPageTextLeft + width; ++x) {
                    unlike += Differs(p.At(x, y + docked), reference.At(x, y), 60) ? 1 : 0;
                }
            }
            ++looked;
            EXPECT_GE(unlike, 30) << "question " << id << " line “" << text[i] << "” shows its "
                                  << look->second.face << " as the page's own face";
        }
    }
    EXPECT_GE(looked, 1);
}

// A fill colour set on a picture (填充颜色) shows on the page: a band of it round the picture
// inside its box (1235's 浅绿 had lain hidden behind the picture's sky).
TEST(SampleFrames, APictureFillShowsRoundIt) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const int docked =
            content::FormatBarDocks(table, table.frame_count) ? content::kFormatBar.Height() : 0;
        for (const auto& t : last.things) {
            if (t.kind != content::DocThing::Picture || !t.fill || !t.chart.empty() || t.cut_from ||
                t.ellipse) {
                continue;
            }
            const Picture p = FramesOf(sample, id).back();
            const unsigned char want[] = {plat::GetRValue(*t.fill), plat::GetGValue(*t.fill),
                                          plat::GetBValue(*t.fill)};
            // (Just inside each side's middle, clear of the handles and a line drawn on it.)
            const int mx = (t.at.left + t.at.right) / 2 + 12;
            const int my = (t.at.top + t.at.bottom) / 2 + 12 + docked;
            for (const auto& [x, y] :
                 {std::pair{t.at.left + 3, my}, std::pair{t.at.right - 4, my},
                  std::pair{mx, t.at.top + 3 + docked}, std::pair{mx, t.at.bottom - 4 + docked}}) {
                EXPECT_FALSE(Differs(p.At(x, y), want, 40))
                    << "question " << id << ": no fill at (" << x << "," << y << ")";
            }
            ++looked;
        }
    }
    EXPECT_GE(looked, 1);
}

// A line spacing typed in the paragraph dialog spaces the paragraph's lines as its unit says: n
// lines (倍) leave n - 1 empty lines under it; a percentage of the line
// below 100 (1106's 50 in 行高(%)) draws them closer by as much (1106's stood as before), never
// opening room under the paragraph.
TEST(SampleFrames, ALineSpacingOpensTheRoomItsUnitSays) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        const auto [said, opened] = SaidInDialog(table, way, "段落");
        const std::string typed = "在“行距”框中输入“";
        const std::size_t at = said.find(typed);
        if (opened == 0 || at == std::string::npos) {
            continue;
        }
        ++looked;
        const int n = std::atoi(said.c_str() + at + typed.size());
        const bool percent = said.find("“行高(%)”") != std::string::npos;
        const content::FrameScene shut = content::SceneOf(table, way[opened - 1]);
        const content::FrameScene done = content::SceneOf(table, way.back());
        // The empty lines under each line of the page, in the order of its lines with words.
        const auto gaps = [](const content::FrameScene& scene) {
            const std::vector<std::string>& text =
                scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
            std::vector<std::pair<std::string, int>> under;
            for (const std::string& line : text) {
                if (!line.empty()) {
                    under.emplace_back(line, 0);
                } else if (!under.empty()) {
                    ++under.back().second;
                }
            }
            return under;
        };
        const auto was = gaps(shut);
        const auto now = gaps(done);
        // The spacing spreads the paragraph's own lines: each of a run of them has the room the
        // spacing adds under it, up to the paragraph's last line (whose room may run past the
        // page's foot), not a gap after its last alone (the paragraphs the sample spaces have
        // several lines).
        const int each = percent ? std::max(0, (n - 50) / 100) : std::min(n - 1, 7);
        std::size_t spread = 0;
        std::set<int> rooms;
        for (std::size_t k = 0; k + 1 < std::min(was.size(), now.size()); ++k) {
            if (now[k].second > was[k].second) {
                ++spread;
                rooms.insert(now[k].second - was[k].second);
            } else if (spread > 0) {
                break;
            }
        }
        if (each > 0) {
            ASSERT_GE(spread, 2u) << "question " << id << ": a line spacing of " << n
                                  << (percent ? " percent" : " lines")
                                  << " leaves the paragraph's lines where they stood";
            EXPECT_EQ(rooms.size(), 1u) << "question " << id << ": the lines spread unevenly";
            // As much room as the spacing says, though it takes the paragraph's last lines past
            // the window's foot (1105's 8 stood its lines seven lines apart to keep them in view).
            EXPECT_EQ(*rooms.begin(), each)
                << "question " << id << ": " << *rooms.begin() << " empty lines under each line";
        }
        if (percent && n < 100) {
            // The paragraph's lines stand as much closer as the spacing says.
            const content::FrameScene last = content::SceneOf(table, way.back());
            const std::vector<std::string>& text =
                last.text.empty() ? content::WriterPicture::Notice() : last.text;
            const auto tops = content::WriterPicture::LineTops(
                text.size(), content::TextObstacle(last.things), last.shifts);
            int least = content::kPageLineHeight;
            for (std::size_t k = 2; k < tops.size(); ++k) {
                least = std::min(least, tops[k].second - tops[k - 1].second);
            }
            EXPECT_LE(least, content::kPageLineHeight * std::max(n, 50) / 100 + 1)
                << "question " << id << ": a line spacing of " << n
                << " percent leaves the lines as far apart as before";
        }
    }
    EXPECT_GE(looked, 2);  // 1105's 8 lines, 1106's 50 percent
}

// 段前 and 段后 typed in the paragraph dialog (in 磅, a point 25.4/72 millimetres) open room above
// and below the paragraph at the page's scale, its words unchanged: 1107's 段后 5 a third of its
// 段前 15 (both were drawn a whole line).
TEST(SampleFrames, AParagraphSpacingOpensRoomInProportionToItsPoints) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const auto typed = [](const std::string& said, const std::string& box) {
        const std::string words = "在“" + box + "”框中输入“";
        const std::size_t at = said.find(words);
        const double points =
            at == std::string::npos ? 0 : std::atof(said.c_str() + at + words.size());
        return content::PagePixels(points * 25.4 / 72.0);
    };
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        const auto [said, opened] = SaidInDialog(table, way, "段落");
        const int before = typed(said, "段前");
        const int after = typed(said, "段后");
        if (opened == 0 || (before == 0 && after == 0)) {
            continue;
        }
        ++looked;
        const content::FrameScene shut = content::SceneOf(table, way[opened - 1]);
        const content::FrameScene done = content::SceneOf(table, way.back());
        const std::string where = "question " + std::to_string(id);
        EXPECT_EQ(done.text, shut.text) << where << ": the spacing changed the page's lines";
        // Each line moves down by the room opened above it: none, 段前's, or both.
        std::set<int> moved;
        for (std::size_t i = 0; i < std::max(done.text.size(), std::size_t{2}); ++i) {
            moved.insert(content::PageShift(done.shifts, i) - content::PageShift(shut.shifts, i));
        }
        std::set<int> expected{0, before, before + after};
        EXPECT_EQ(moved, expected)
            << where << ": 段前 " << before << " and 段后 " << after << " pixels expected";
    }
    EXPECT_GE(looked, 2);
}

// A paragraph dialog whose 行距 box the table opens wider than a line (1105's 2.50 倍) opens on
// the paragraph it works on spaced so: the selected lines stand that many lines apart on the
// frame the dialog opens on, and do not where the learner's spacing took its place.
TEST(SampleFrames, AParagraphStandsAsFarApartAsItsDialogOpensOn) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (const int f : way) {
            const questions::FrameSetup* setup = table.SetupOf(f);
            if (setup == nullptr || content::DialogTitleOf(table, f) != "段落") {
                continue;
            }
            double lines = 0;
            for (const questions::ControlSetup& c : setup->controls) {
                if (c.control.kind == questions::ControlKind::Edit && c.text &&
                    content::ControlLabel(table, f, c.control) == "行距") {
                    lines = std::atof(c.text->c_str());
                }
            }
            if (lines <= 1) {
                break;
            }
            ++looked;
            const auto pitch = [](const content::FrameScene& scene) {
                return scene.selection.size() < 2 ? 0
                                                  : scene.selection[1].top - scene.selection[0].top;
            };
            const int opened = pitch(content::SceneOf(table, f));
            const int spaced = static_cast<int>(std::lround(lines * content::kPageLineHeight));
            EXPECT_NEAR(opened, spaced, 2)
                << "question " << id << ": the dialog opens on " << lines
                << " lines, the paragraph's lines stand " << opened << " pixels apart";
            const int done = pitch(content::SceneOf(table, way.back()));
            EXPECT_NE(done, opened) << "question " << id << ": the spacing set shows no change";
            break;
        }
    }
    EXPECT_GE(looked, 1);  // 1105
}

// A place a step presses for the command the frame's menu or context menu gives (the same
// command by another way, leading where the command leads) stands on a button the frame draws
// there: a press on the page's bare text, margin or the desk beside it opens no dialog.
TEST(SampleFrames, APressForACommandStandsOnAButtonDrawnThere) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int pressed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::vector<Picture> frames;
        for (const questions::TableAction& row : table.actions) {
            plat::Rect r{row.rect.left, row.rect.top, row.rect.right + 1, row.rect.bottom + 1};
            const bool for_command = std::any_of(
                table.actions.begin(), table.actions.end(), [&](const questions::TableAction& o) {
                    return o.frame == row.frame && &o != &row &&
                           o.move.Target(o.frame) == row.move.Target(row.frame) &&
                           !content::CommandLabel(o).empty();
                });
            if ((row.kind != questions::ActionKind::Press &&
                 row.kind != questions::ActionKind::DoubleClick) ||
                !for_command || r.top < 86 || r.right > 760 || content::AnywhereOnPage(row) ||
                content::InDialog(table, row) || content::SceneOf(table, row.frame).dialog) {
                continue;
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
                ASSERT_EQ(static_cast<int>(frames.size()), table.frame_count) << id;
            }
            ++pressed;
            // What the frame draws over the bare window's page, margin and desk there (where the
            // place runs from the margin into the text, in the margin: its bar stands there).
            if (const auto button = content::CommandButtonOf(table, row)) {
                const plat::Rect bar = content::CommandBarBox(*button);
                r.left = std::max(r.left, bar.left);
                r.right = std::min(r.right, bar.right);
            }
            const Picture& frame = frames[row.frame - 1];
            int drawn = 0;
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    drawn += Differs(frame.At(x, y), reference.At(x, y), 16) ? 1 : 0;
                }
            }
            EXPECT_GT(drawn * 10, r.Width() * r.Height() * 3)
                << "question " << id << " frame " << row.frame << " method " << row.method
                << ": its press for the command marks nothing the frame draws at " << r.left << ","
                << r.top;
        }
    }
    EXPECT_GT(pressed, 40);
}

// The red box of a press any place of the page answers ("文档中任意位置") lies on the page: it
// does not reach over the scroll bar (whose buttons are places of their own) or the status bar.
TEST(SampleFrames, AMarkForAnyPlaceOfThePageStaysOnThePage) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const plat::Rect page{40, 86, 760, 574};
    int marks = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::QuestionContent content = content::TableQuestionPack::Content(table);
        for (const questions::TableAction& row : table.actions) {
            if (!content::AnywhereOnPage(row) ||
                row.frame > static_cast<int>(content.frames.size())) {
                continue;
            }
            ++marks;
            // A click there leaves the caret in the text where it lands, the graphic or table
            // it leaves with its handles gone (1209).
            const int next = row.move.Target(row.frame);
            std::optional<content::PageDocument> after;
            if (row.kind == questions::ActionKind::Press && row.method == 1 && next != row.frame &&
                !content::DialogTitleOf(table, row.frame) && !content::DialogTitleOf(table, next)) {
                after = content::PageOf(table, next);
                EXPECT_TRUE(after->caret.has_value() || !after->selection.empty())
                    << "question " << id << " frame " << next << ": the click shows no caret";
            }
            // Nor does it cut through a line's words (1161's left edge ran through five lines).
            const content::PageDocument scene = content::PageOf(table, row.frame);
            std::vector<plat::Rect> words;
            if (!content::DialogTitleOf(table, row.frame) && scene.zoom == 100) {
                for (const auto& [i, top] : content::WriterPicture::LineTops(
                         scene.text.size(), content::TextObstacle(scene.things), scene.shifts)) {
                    if (const auto [left, right] = content::PageTextSpan(scene.text[i]);
                        i != 0 && left < right) {
                        words.push_back({left, top + 2, right, top + 20});
                    }
                }
            }
            for (const content::CourseFigure& figure : content.frames[row.frame - 1].figures) {
                const plat::Rect& b = figure.rect;
                for (const plat::Rect& w : words) {
                    const bool across_x = (b.left > w.left && b.left < w.right) ||
                                          (b.right > w.left && b.right < w.right);
                    const bool across_y = (b.top > w.top && b.top < w.bottom) ||
                                          (b.bottom > w.top && b.bottom < w.bottom);
                    const bool beside_y = b.top < w.bottom && b.bottom > w.top;
                    const bool beside_x = b.left < w.right && b.right > w.left;
                    EXPECT_FALSE((across_x && beside_y) || (across_y && beside_x))
                        << "question " << id << " frame " << row.frame << ": the mark " << b.left
                        << "," << b.top << "-" << b.right << "," << b.bottom
                        << " cuts the words at " << w.left << "," << w.top;
                }
                // A mark a line high names the line the click puts the caret on (1119's ran down
                // fourteen lines, the caret on one of them whatever the line clicked).
                if (after && after->caret && b.Height() < 30) {
                    EXPECT_TRUE(after->caret->y >= b.top - 2 && after->caret->y < b.bottom)
                        << "question " << id << " frame " << next << ": the caret at "
                        << after->caret->y << " beside the mark's line at " << b.top;
                }
                plat::Rect inside;
                if (figure.rect.Width() >= 500 && figure.rect.Height() >= 300) {
                    EXPECT_TRUE(inside.IntersectRect(figure.rect, page) && inside == figure.rect)
                        << "question " << id << " frame " << row.frame << ": the mark runs to "
                        << figure.rect.right << "," << figure.rect.bottom;
                }
            }
        }
    }
    EXPECT_GT(marks, 20);
}

// A command that shows a bar (视图 → 工具栏 → 窗体) or changes the view or the windows (大纲, 文档
// 结构图, 水平平铺, the document tabs' 排列 commands) changes the frame it leads to; the table bar,
// once a step presses one of its buttons, still stands on the frame that press leads to.
// A graphic the learner draws stands selected with its object's bar, as it does once clicked
// again: 1259's 对象 bar showed only on the frame that presses it, not on the rectangle just drawn.
TEST(SampleFrames, AGraphicDrawnShowsItsObjectBarFromTheDrawingOn) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1259);
    std::optional<plat::Rect> bar;
    for (const int frame : {3, 4, 5}) {
        const content::FrameScene scene = content::SceneOf(table, frame);
        const auto object = std::find_if(scene.buttons.begin(), scene.buttons.end(),
                                         [](const auto& b) { return b.toolbar == "对象"; });
        ASSERT_NE(object, scene.buttons.end()) << "frame " << frame << " shows no 对象 bar";
        const plat::Rect box = content::CommandBarBox(*object);
        EXPECT_EQ(box, bar.value_or(box)) << "frame " << frame << ": the bar moves";
        bar = box;
    }
    const content::FrameScene before = content::SceneOf(table, 2);
    EXPECT_TRUE(std::none_of(before.buttons.begin(), before.buttons.end(), [](const auto& b) {
        return b.toolbar == "对象";
    })) << "the bar shows before the rectangle is drawn";
}

// A picture framed for cropping (1204's 矩形, before the double click cuts it) shows the 图片
// bar's crop button pressed in, as the tool in use: nothing on the bar said the crop was on.
TEST(SampleFrames, APictureFramedForCroppingShowsItsCropButtonPressedIn) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1204);
    const std::vector<Picture> frames = FramesOf(sample, 1204);
    const auto blue = [](const unsigned char* c) { return c[2] > 90 && c[2] > c[0] + 40; };
    for (const int frame : {1, 2, 3}) {
        const content::FrameScene scene = content::SceneOf(table, frame);
        const bool framed = std::any_of(scene.things.begin(), scene.things.end(),
                                        [](const auto& t) { return t.crop.has_value(); });
        EXPECT_EQ(framed, frame == 2) << "frame " << frame;
        for (const content::CommandButton& b : scene.buttons) {
            if (b.toolbar == "图片" && b.command == "矩形") {
                const plat::Rect edge{b.at.left, b.at.top, b.at.left + 1, b.at.bottom};
                EXPECT_EQ(Share(frames[frame - 1], edge, blue) > 0.8, framed)
                    << "frame " << frame << ": the 矩形 button "
                    << (framed ? "not pressed in" : "pressed in");
            }
        }
    }
}

TEST(SampleFrames, ACommandForABarOrAViewChangesTheWindow) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    const std::set<std::string> views = {
        "大纲",     "Web版式",      "文档结构图",   "任务窗格",     "重叠排列",  "水平平铺",
        "垂直平铺", "重叠排列文件", "水平排列文件", "垂直排列文件", "显示网格线"};
    const std::set<std::string> docked = {"常用", "格式", "自定义"};
    const plat::Rect window{0, 77, content::kWriterWidth, 574};
    int changes = 0;
    int strips = 0;
    int bar_buttons = 0;
    int toggles = 0;
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::vector<Picture> frames;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const questions::TableAction* row = MethodOne(table, way[i]);
            ASSERT_NE(row, nullptr);
            const std::string command = content::CommandLabel(*row);
            const bool bar = row->kind == questions::ActionKind::MenuItem &&
                             row->item.PanelName() == "03_05" && docked.count(command) == 0;
            const bool pressed_strip = row->kind == questions::ActionKind::Press &&
                                       row->rect.top >= 94 && row->rect.bottom <= 128 &&
                                       row->rect.right <= content::kToolStrip.right &&
                                       !content::SceneOf(table, way[i]).dialog &&
                                       !content::SceneOf(table, way[i + 1]).dialog;
            if (!bar && views.count(command) == 0 && !pressed_strip) {
                continue;
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            const Picture& before = frames[way[i] - 1];
            const Picture& after = frames[way[i + 1] - 1];
            if (pressed_strip) {
                ++strips;
                EXPECT_GT(Unlike(after, reference, content::kToolStrip), 0.1)
                    << "question " << id << ": the table bar is gone on frame " << way[i + 1];
                continue;
            }
            ++changes;
            EXPECT_GT(Unlike(after, before, window), 0.004)
                << "question " << id << ": frame " << way[i + 1] << " shows nothing of " << command;
            // The floating bar's button that gives the same command stands pressed in while its
            // bar or view shows (1032's 控件工具箱): its edge dark blue.
            for (const content::CommandButton& b : content::SceneOf(table, way[i + 1]).buttons) {
                if (b.command == command && !b.on_strip) {
                    ++toggles;
                    EXPECT_GT(
                        Share(after, {b.at.left - 1, b.at.top, b.at.left, b.at.bottom},
                              [](const unsigned char* c) { return c[2] > 90 && c[2] > c[0] + 40; }),
                        0.8)
                        << "question " << id << ": " << command << " not pressed in on frame "
                        << way[i + 1];
                }
            }
            if (command == "文档结构图") {
                // The pane pushes the page right: the page's left part stands beside it.
                int moved = 0;
                int all = 0;
                for (int y = 140; y < 560; y += 2) {
                    for (int x = 40; x < 300; x += 2, ++all) {
                        moved += Differs(after.At(x + 170, y), before.At(x, y), 24) ? 0 : 1;
                    }
                }
                EXPECT_GT(moved * 100, all * 95)
                    << "question " << id << ": the page stays under the pane";
            }
            if (command == "文档结构图" || command == "任务窗格") {
                // The page's right side is cut off: the horizontal scroll bar across the
                // document's foot says so (above the document tabs where they stand).
                const auto bar = [](const unsigned char* c) {
                    return c[2] > 195 && c[2] > c[0] + 12;
                };
                const double share = std::max(
                    Share(after, {0, content::kPageBottom - 17, 760, content::kPageBottom}, bar),
                    Share(after, {0, 501, 760, 518}, bar));
                EXPECT_GT(share, 0.2)
                    << "question " << id << ": no horizontal scroll bar under the cut-off page";
            }
            // A button-sized place a later step presses on the page is a button of the bar
            // shown, drawn there and named so.
            for (std::size_t j = i + 1; bar && j + 1 < way.size(); ++j) {
                const questions::TableAction* later = MethodOne(table, way[j]);
                const plat::Rect r{later->rect.left, later->rect.top, later->rect.right + 1,
                                   later->rect.bottom + 1};
                if (later->kind != questions::ActionKind::Press || r.Width() > 24 ||
                    r.Height() > 24 || r.top < 106 || content::SceneOf(table, way[j]).dialog) {
                    continue;
                }
                ++bar_buttons;
                EXPECT_GT(UnlikeBy(frames[way[j] - 1], reference, r, 16), 0.3)
                    << "question " << id << ": no bar's button at " << r.left << "," << r.top;
                EXPECT_EQ(content::PlaceOf(table, *later).words.find("“" + command + "”工具栏上的"),
                          0u)
                    << "question " << id << ": " << content::PlaceOf(table, *later).words;
            }
        }
    }
    EXPECT_GT(changes, 10);
    EXPECT_GT(strips, 2);
    EXPECT_GT(bar_buttons, 0);
    EXPECT_GT(toggles, 0);
}

// A bar's button that draws its glyph as text draws one the font has, never the box of a
// missing glyph in place of an icon (1030's 图片 bar drew three): each glyph's picture differs
// from that of a character no font has.
TEST(SampleFrames, EveryBarButtonDrawsAGlyphTheFontHas) {
    const auto drawn = [](const std::string& text) {
        Bitmap bitmap(40, 40, plat::RGB(255, 255, 255));
        plat::gfx::Canvas canvas(bitmap);
        plat::gfx::Font font;
        font.size = 10;
        canvas.SelectFont(font);
        canvas.TextOut({8, 8}, text);
        std::vector<decltype(bitmap.GetPixelColor(0, 0))> pixels;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                pixels.push_back(bitmap.GetPixelColor(x, y));
            }
        }
        return pixels;
    };
    const auto missing = drawn("\uE000");
    for (const std::string& glyph : content::BarGlyphs()) {
        EXPECT_NE(drawn(glyph), missing) << glyph << " is missing from the font";
    }
    // The check tells a missing glyph from one the font has.
    EXPECT_EQ(drawn("\u2600"), missing);
}

// A drag's frame marks where it goes as well as where it starts ("拖到标出的目标位置"), and a
// line drawn its end as well as its start: a figure over the target, and for a drag a line from
// the one to the other. A drawing's frame outlines what it makes in thin dotted black, as the
// program does, not with a red figure across the text (1131's rectangle was a red frame).
TEST(SampleFrames, ADragAndALineDrawnMarkWhereTheyGo) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int marked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::QuestionContent content = content::TableQuestionPack::Content(table);
        for (const questions::TableAction& row : table.actions) {
            if (row.kind != questions::ActionKind::Drop &&
                row.kind != questions::ActionKind::Draw) {
                continue;
            }
            ++marked;
            const plat::Point target = row.kind == questions::ActionKind::Drop
                                           ? plat::Point{(row.target.left + row.target.right) / 2,
                                                         (row.target.top + row.target.bottom) / 2}
                                           : plat::Point{row.end.x, row.end.y};
            const std::vector<content::CourseFigure>& figures =
                content.frames.at(row.frame - 1).figures;
            EXPECT_TRUE(std::any_of(figures.begin(), figures.end(),
                                    [&target](const content::CourseFigure& f) {
                                        return f.rectangle && f.rect.PtInRect(target);
                                    }))
                << "question " << id << " frame " << row.frame << ": the target is not marked";
            const bool line_figure = std::any_of(
                figures.begin(), figures.end(), [&target](const content::CourseFigure& f) {
                    return !f.rectangle && f.points.size() >= 2 &&
                           std::abs(f.points.back().x - target.x) <= 2 &&
                           std::abs(f.points.back().y - target.y) <= 2;
                });
            EXPECT_EQ(line_figure, row.kind == questions::ActionKind::Drop)
                << "question " << id << " frame " << row.frame
                << (line_figure ? ": a red line across the drawing" : ": no line to the target");
            if (row.kind == questions::ActionKind::Draw && row.method == 1) {
                // The outline's dots along the way from start to end: dark, not red.
                Picture picture;
                ASSERT_TRUE(
                    Decode(content::TableQuestionPack::FramePicture(table, row.frame), picture));
                const bool flat = row.shape == questions::DrawnShape::Rectangle;
                int dark = 0;
                int red = 0;
                for (int k = 1; k < 20; ++k) {
                    const int x = row.start.x + (row.end.x - row.start.x) * k / 20;
                    const int y =
                        flat ? row.start.y : row.start.y + (row.end.y - row.start.y) * k / 20;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const unsigned char* p = picture.At(x + dx, y);
                        dark += p[0] < 140 && p[1] < 140 && p[2] < 140 ? 1 : 0;
                        red += p[0] > 180 && p[1] < 90 && p[2] < 90 ? 1 : 0;
                    }
                }
                EXPECT_GE(dark, 10) << "question " << id << " frame " << row.frame
                                    << ": the drawing is not outlined";
                EXPECT_EQ(red, 0) << "question " << id << " frame " << row.frame
                                  << ": the drawing's outline is red";
            }
            // A drawing's end box is about as large as its start's: it covers the end, not what
            // lies beside it (1131's and 1142's were 51 pixels wide, over the next cell).
            if (row.kind == questions::ActionKind::Draw) {
                const plat::Point start{row.start.x, row.start.y};
                for (const content::CourseFigure& f : figures) {
                    if (f.rectangle && f.rect.PtInRect(target) && !f.rect.PtInRect(start)) {
                        EXPECT_LE(f.rect.Width(), 24) << "question " << id << " frame " << row.frame
                                                      << ": the end box is oversized";
                    }
                }
            }
        }
    }
    EXPECT_GT(marked, 3);
}

// A demonstration walks through its operation frame by frame: each frame shows something the one
// before did not (the menu, the dialog as it opens on the document, each value set in turn, the
// finished document), each step's red box is where it presses, its last frame shows the document
// changed where its hint says, with no red box left, and it is filed and asked for by what it
// shows.
TEST(SampleFrames, ADemonstrationShowsEachStepAndWhatItMade) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const Picture reference = BareWindow();
    const plat::Rect page{40, 90, 760, 574};
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const content::TemplateWalk& walk : content::TemplateWalks::All()) {
        SCOPED_TRACE("demonstration " + std::to_string(walk.id));
        const questions::QuestionTable* table = tables.Find(walk.id);
        ASSERT_NE(table, nullptr);
        const std::vector<Picture> frames = FramesOf(sample, walk.id);
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(content::TemplateWalks::Frames(walk)));
        // The menu gives way to the dialog, the dialog to the finished document; between them
        // each field shows its step's value from the frame after the step's press on.
        for (const std::size_t n : {std::size_t{1}, frames.size() - 1}) {
            EXPECT_GT(Unlike(frames[n - 1], frames[n], page), 0.01)
                << "frames " << n << " and " << n + 1 << " show the same";
        }
        for (std::size_t n = 2; n + 2 < frames.size(); ++n) {
            const plat::Rect field = content::TemplateWalks::ShownAt(walk, static_cast<int>(n));
            EXPECT_GT(Unlike(frames[n - 1], frames[n], field), 0.01)
                << "frame " << n + 1 << " does not show what frame " << n << " sets";
        }
        // The toolbar's font box names the font and size 1274 set.
        if (walk.outcome == content::TemplateWalk::Outcome::kFont) {
            EXPECT_GT(Unlike(frames.back(), reference, {700, 54, 796, 73}), 0.02)
                << "the font box names the font the body had";
        }
        // A walk takes each click in turn: its dialog opens with no list dropped, and drops a
        // list only on the frame after a press on its arrow, at the right end of the field whose
        // entry the next frame picks.
        for (std::size_t n = 2; n + 1 < frames.size(); ++n) {
            const plat::Rect press = content::TemplateWalks::PressOf(walk, static_cast<int>(n));
            const plat::Rect shown = content::TemplateWalks::ShownAt(walk, static_cast<int>(n));
            const bool arrow = press.Width() < 20;
            if (!arrow || shown.top < press.bottom) {
                continue;
            }
            SCOPED_TRACE("the arrow pressed on frame " + std::to_string(n));
            EXPECT_GT(Unlike(frames[n - 1], frames[n], shown), 0.01)
                << "the list stands dropped before its arrow is pressed";
            EXPECT_GT(content::TemplateWalks::PressOf(walk, static_cast<int>(n) + 1).top,
                      press.bottom)
                << "the next press is not on the list dropped";
        }
        const plat::Rect result = content::TemplateWalks::ResultBox(walk);
        EXPECT_GT(Unlike(frames.back(), reference, result), 0.02) << "no result on the last frame";
        // The operations change the body: the heading stays where the window centres it, but
        // for columns set for the whole document, which take it into the first.
        if (walk.outcome == content::TemplateWalk::Outcome::kColumns) {
            EXPECT_GT(Unlike(frames.back(), reference, content::TemplateWalks::HeadingBox(walk)),
                      0.02)
                << "the heading still spans both columns";
            // The first column runs to the page's foot, its last line where the page's last
            // line stood (1276's stopped a line short, blank below 第四周).
            EXPECT_GT(Inked(frames.back(), {80, 556, 400, 572}), 20)
                << "the first column stops short of the page's foot";
            // The text goes on at the top of the second column: the page shows two columns.
            EXPECT_GT(Inked(frames.back(), {420, 100, 740, 300}), 20)
                << "the second column stands empty";
        } else if (walk.outcome == content::TemplateWalk::Outcome::kPageNumber) {
            // The window scrolls on to the page's foot to show the footer's number (by two lines
            // less the footer's edge): the body keeps every line, its last above the footer
            // (1273's number took the place of its last two).
            EXPECT_GT(TextKept(frames.back(), reference, {80, 138, 740, 574},
                               2 * content::kPageLineHeight - 4),
                      0.9)
                << "the body lost lines to the page's number";
        } else {
            EXPECT_LT(Unlike(frames.back(), reference, {200, 102, 640, 128}), 0.005)
                << "the heading moved on the last frame";
        }
        // Wider margins rewrap lines and lose none: the last line still stands at the window's
        // foot (1277's 联系电话 vanished).
        if (walk.outcome == content::TemplateWalk::Outcome::kMargins) {
            EXPECT_GT(Inked(frames.back(), {80, 556, 400, 572}), 20)
                << "the margins' change lost the body's last line";
        }

        const content::QuestionContent q = content::TableQuestionPack::Content(*table);
        ASSERT_EQ(q.frames.size(), frames.size());
        for (std::size_t n = 0; n + 1 < q.frames.size(); ++n) {
            const content::QuestionFrame& frame = q.frames[n];
            ASSERT_EQ(frame.figures.size(), 1u) << frame.caption;
            EXPECT_EQ(frame.figures.front().rect,
                      content::TemplateWalks::PressOf(walk, static_cast<int>(n) + 1))
                << frame.caption;
            EXPECT_FALSE(frame.lines.empty()) << frame.caption;
        }
        // 页码 and 页面设置 open on values other than those they set: each field changes
        // between the dialog as it opens and its 确定 (1277 opened on A4 and 纵向 already).
        if (walk.outcome == content::TemplateWalk::Outcome::kPageNumber ||
            walk.outcome == content::TemplateWalk::Outcome::kMargins) {
            for (std::size_t k = 0; k < 3; ++k) {
                EXPECT_GT(Unlike(frames[1], frames[frames.size() - 2],
                                 content::TemplateWalks::FieldBox(k)),
                          0.01)
                    << "field " << k << " opens on the value its step sets";
            }
        }
        EXPECT_TRUE(q.frames.back().figures.empty()) << "a red box left on the finished document";
        ASSERT_FALSE(q.frames.back().lines.empty());
        EXPECT_NE(q.frames.back().lines.front().text.find(walk.result), std::string::npos);

        const content::KnowledgePoint* point = content::KnowledgePointOf(*table);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->chapter, content::TemplateWalks::kChapter);
        EXPECT_EQ(point->name, walk.task);
        EXPECT_NE(content::RequirementText(*table).find(walk.result), std::string::npos);
    }
}

namespace {

// The runs of text along the menu bar of a frame, left to right: columns with dark ink between
// the bar's top and bottom, a gap of 6 pixels or more parting two titles.
std::vector<std::pair<int, int>> MenuBarTexts(const Picture& frame) {
    std::vector<std::pair<int, int>> runs;
    int last = -100;
    for (int x = content::kWriterMenuBar.left; x < content::kWriterMenuBar.right; ++x) {
        bool ink = false;
        for (int y = content::kWriterMenuBar.top + 2; y < content::kWriterMenuBar.bottom; ++y) {
            ink = ink || Luma(frame.At(x, y)) < 100;
        }
        if (!ink) {
            continue;
        }
        if (x - last >= 6) {
            runs.push_back({x, x + 1});
        }
        runs.back().second = x + 1;
        last = x;
    }
    return runs;
}

}  // namespace

// A press on a menu title is marked, and pressed by the demonstration, on that title's text as
// the frame draws it, clear of the red box's frame, and no other title's text reaches under the
// red box the pack carries (the tables' boxes for these presses are of a wider bar: 1077's lies
// on the bar's grip, 1241's and 1245's reach onto the neighbours); the frame the press leads to
// shows the title's menu dropped down below it, so a question whose last step opens a menu ends
// on the open menu.
TEST(SampleFrames, AMenuTitlePressedLiesOnItsTextAndDropsItsMenu) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int pressed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::vector<Picture> frames;
        for (const questions::TableAction& row : table.actions) {
            // (A press on the page that a dialog's closing button answers is that button's.)
            if (row.kind != questions::ActionKind::Press || content::InDialog(table, row) ||
                content::DialogCloserPressed(table, row) ||
                !content::PlaceOf(table, row).own_label) {
                continue;
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
                ASSERT_EQ(static_cast<int>(frames.size()), table.frame_count) << id;
            }
            ++pressed;
            // The pack's red box for the press: the one on the menu bar.
            const content::QuestionContent pack = content::TableQuestionPack::Content(table);
            std::vector<plat::Rect> marks;
            for (const content::CourseFigure& figure : pack.frames.at(row.frame - 1).figures) {
                if (figure.rectangle && figure.rect.bottom <= content::kWriterMenuBar.bottom + 2) {
                    marks.push_back(figure.rect);
                }
            }
            ASSERT_EQ(marks.size(), 1u) << "question " << id << " frame " << row.frame;
            const plat::Rect r = marks.front();
            // The hint draws the box with a frame three pixels wide over its edges: text within
            // two pixels of an edge is under it.
            std::vector<std::pair<int, int>> inside;
            for (const auto& run : MenuBarTexts(frames[row.frame - 1])) {
                if (run.second > r.left - 2 && run.first < r.right + 2) {
                    inside.push_back(run);
                }
            }
            EXPECT_EQ(inside.size(), 1u)
                << "question " << id << " frame " << row.frame << ": the box " << r.left << ".."
                << r.right << " holds " << inside.size() << " titles' text";
            if (inside.size() != 1) {
                continue;
            }
            EXPECT_TRUE(inside[0].first >= r.left + 2 && inside[0].second <= r.right - 2)
                << "question " << id << " frame " << row.frame << ": the title's text "
                << inside[0].first << ".." << inside[0].second << " leaves the box " << r.left
                << ".." << r.right;
            for (const content::LearnerStep& step : content::StepsFor(table, row)) {
                EXPECT_TRUE(r.PtInRect(step.at))
                    << "question " << id << " frame " << row.frame << ": the demonstration presses "
                    << step.at.x << "," << step.at.y << " off the box";
            }
            const int after = row.move.Target(row.frame);
            if (after == row.frame || after > static_cast<int>(frames.size())) {
                continue;
            }
            const plat::Rect below{r.left, content::kWriterMenuBar.bottom + 4, r.left + 100,
                                   content::kWriterMenuBar.bottom + 64};
            EXPECT_GT(UnlikeBy(frames[after - 1], frames[row.frame - 1], below, 16), 0.3)
                << "question " << id << " frame " << after << ": no menu under the title pressed";
        }
    }
    EXPECT_GT(pressed, 3);
}

// What the page draws from a text the learner typed draws that text: the barcode reads the code
// typed in its dialog (1088: 12345670, not the box's "1234567" before), a table's title and the
// titles of a split corner cell are the ones typed.
TEST(SampleFrames, WhatThePageDrawsFromATypedTextIsThatText) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int drawn = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::set<std::string> typed;
        for (const questions::TableAction& row : table.actions) {
            for (const auto& tests : row.condition.any_of) {
                for (const questions::StateTest& test : tests) {
                    if (test.what == questions::StateTest::What::Text) {
                        typed.insert(test.texts.begin(), test.texts.end());
                    }
                }
            }
        }
        for (int frame = 1; frame <= table.frame_count; ++frame) {
            for (const content::FrameScene::Thing& thing : content::SceneOf(table, frame).things) {
                // (A question that types nothing shows what the dialog offers.)
                std::vector<std::string> texts;
                // (A barcode without its digits draws no text.)
                if (!typed.empty() && !thing.caption.empty()) {
                    texts.push_back(thing.caption);
                }
                if (!typed.empty()) {
                    texts.insert(texts.end(), thing.slash.begin(), thing.slash.end());
                }
                for (const std::string& text : texts) {
                    ++drawn;
                    EXPECT_EQ(typed.count(text), 1u)
                        << "question " << id << " frame " << frame << " draws \"" << text
                        << "\", which the learner did not type";
                }
            }
        }
    }
    EXPECT_GT(drawn, 3);
}

// Nothing stands over the page's text: a floating bar for a command stands beside the lines it
// would reach (1156, 1212, 1234: 各部门 starts right of the bar), a bar from 视图 → 工具栏 over
// the text column floats over no words the steps press (1037), the heading stays centred under a
// bar whose button the steps press (1150, 1203), a graphic or picture on the page has the text flow
// round it (1205, 1231, 1234), each line at its own indent.
TEST(SampleFrames, NoBarOrGraphicStandsOverTheText) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int obstacles = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        // 不影响排文 puts a graphic over the text (1199); 尾随文字段 ties one beside the words to
        // its paragraph and leaves the text passing it as it was (1217, 1269).
        const bool put_over =
            std::any_of(table.actions.begin(), table.actions.end(), [](const auto& action) {
                return action.method == 1 && (content::CommandLabel(action) == "不影响排文" ||
                                              content::CommandLabel(action) == "尾随文字段");
            });
        for (int frame = 1; frame <= table.frame_count; ++frame) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            if (scene.closed) {
                continue;
            }
            std::vector<plat::Rect> over;
            // (A table drawn with 绘制表格 makes its room in the text as a table does.)
            std::optional<plat::Rect> table_at = content::TextObstacle(scene.things);
            for (const content::FrameScene::Thing& t : scene.things) {
                // A graphic stands over the text only until the question's command ties it
                // into the text (1269's rectangle, before 尾随文字段) or sets how the text wraps
                // round it (1196, before 两边不绕排).
                EXPECT_FALSE(t.over_text && frame == table.frame_count && !put_over)
                    << "question " << id << ": the last frame leaves a graphic over the text";
                if ((t.kind == content::DocThing::Shape || t.kind == content::DocThing::Picture) &&
                    t.at.Width() <= 300 && !t.over_text && !t.table_frame) {
                    over.push_back(t.at);
                }
            }
            std::vector<plat::Rect> bars;
            for (const content::CommandButton& button : scene.buttons) {
                if (!button.on_strip) {
                    over.push_back(content::CommandBarBox(button));
                }
                if (content::CommandFloats(button)) {
                    bars.push_back(content::CommandBarBox(button));
                }
            }
            // The bars shown from 视图 → 工具栏 float over the text as the program shows them,
            // the lines left where they stood, but over no words a step on from here presses
            // (1037's 控件工具箱 stood over 查找与替换): a press inside one is on its button.
            const std::size_t graphics = over.size();
            for (const plat::Rect& bar : scene.window.bar_boxes) {
                bars.push_back(bar);
                for (const questions::TableAction& a : table.actions) {
                    const plat::Rect r{a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
                    if (!a.IsMouseOnFrame() || a.frame < frame || content::AnywhereOnPage(a) ||
                        bar.PtInRect({(r.left + r.right) / 2, (r.top + r.bottom) / 2})) {
                        continue;
                    }
                    EXPECT_FALSE(r.left < bar.right && r.right > bar.left && r.top < bar.bottom &&
                                 r.bottom > bar.top)
                        << "question " << id << " frame " << frame << ": the bar at " << bar.left
                        << "," << bar.top << " over the place pressed on frame " << a.frame;
                }
            }
            const std::vector<std::string>& text =
                scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
            // The heading stays centred on the text column (1150's and 1203's stood aside for
            // a bar), and no bar stands over it but one whose button the steps press where the
            // question puts it (1150's 插入一行, 1203's 灰度 reach its ends).
            const auto pressed_on = [&table](const plat::Rect& bar) {
                return std::any_of(table.actions.begin(), table.actions.end(), [&](const auto& a) {
                    return a.IsMouseOnFrame() && bar.PtInRect({(a.rect.left + a.rect.right) / 2,
                                                               (a.rect.top + a.rect.bottom) / 2});
                });
            };
            for (const auto& [i, top] :
                 content::WriterPicture::LineTops(1, table_at, scene.shifts)) {
                const content::PageGlyphs g = content::PageGlyphsOf(text[i], true);
                if (scene.margins == plat::Rect{0, 0, 0, 0} && scene.paper.cx == 0 &&
                    scene.columns == 1 && !g.chars.empty()) {
                    std::size_t first = 0;
                    std::size_t last = g.chars.size();
                    while (first < last && content::PageBlank(g.chars[first])) {
                        ++first;
                    }
                    while (last > first && content::PageBlank(g.chars[last - 1])) {
                        --last;
                    }
                    EXPECT_NEAR(g.lefts[first] + g.lefts[last],
                                content::kPageTextLeft + content::kPageTextRight, 16)
                        << "question " << id << " frame " << frame << ": the heading off centre";
                }
                for (const plat::Rect& bar : bars) {
                    if (pressed_on(bar)) {
                        continue;
                    }
                    for (std::size_t k = 0; k < g.chars.size(); ++k) {
                        EXPECT_FALSE(!content::PageBlank(g.chars[k]) && top + 4 < bar.bottom &&
                                     top + 18 > bar.top && g.lefts[k + 1] > bar.left &&
                                     g.lefts[k] < bar.right)
                            << "question " << id << " frame " << frame << ": \"" << g.chars[k]
                            << "\" of the heading under the bar at " << bar.left << "," << bar.top;
                    }
                }
            }
            // A bar floating beside the text leaves its lines where the usual page has them:
            // none is pushed aside to make room for it (a bar kept open from the frame it
            // appeared on, where this holds, may stand beside lines a command indented since).
            const std::vector<std::string>& usual = content::WriterPicture::Notice();
            const auto words = [](const std::string& line) {
                return line.substr(std::min(line.size(), line.find_first_not_of(' ')));
            };
            for (const content::CommandButton& button : scene.buttons) {
                const plat::Rect bar = content::CommandBarBox(button);
                for (const auto& [i, top] :
                     content::WriterPicture::LineTops(text.size(), table_at, scene.shifts)) {
                    if (button.on_strip || button.kept || i == 0 || i >= usual.size() ||
                        top + 20 <= bar.top || top + 8 >= bar.bottom ||
                        words(text[i]) != words(usual[i])) {
                        continue;
                    }
                    EXPECT_EQ(content::PageTextSpan(text[i]).first,
                              content::PageTextSpan(usual[i]).first)
                        << "question " << id << " frame " << frame << ": line " << i + 1
                        << " moved aside for the bar of " << button.command;
                }
            }
            // A line the text wraps round a graphic keeps its indent (1259's date, set off to
            // the right, moved left past it to end before the rectangle).
            const bool has_graphic = std::any_of(scene.things.begin(), scene.things.end(),
                                                 [](const content::FrameScene::Thing& t) {
                                                     return t.kind == content::DocThing::Shape ||
                                                            t.kind == content::DocThing::Picture;
                                                 });
            for (std::size_t i = 1; i < std::min(text.size(), usual.size()) && has_graphic; ++i) {
                const std::string own = words(text[i]);
                const std::string was = words(usual[i]);
                if (own.empty() || own.compare(0, 6, was, 0, 6) != 0) {
                    continue;
                }
                EXPECT_GE(content::PageTextSpan(text[i]).first,
                          content::PageTextSpan(usual[i]).first)
                    << "question " << id << " frame " << frame << ": line " << i + 1
                    << " moved left past its indent";
            }
            for (std::size_t n = 0; n < over.size(); ++n) {
                const plat::Rect& o = over[n];
                const int ink_top = n < graphics ? 8 : content::kPageInkTop;
                // (A graphic below the characters' foot stands under the line, not over it:
                // 1266's ellipse under line 5.)
                const int ink_bottom = content::kPageInkBottom;
                ++obstacles;
                for (const auto& [i, top] :
                     content::WriterPicture::LineTops(text.size(), table_at, scene.shifts)) {
                    if (i == 0 || top + ink_bottom <= o.top || top + ink_top >= o.bottom) {
                        continue;
                    }
                    const content::PageGlyphs g = content::PageGlyphsOf(text[i], false);
                    for (std::size_t k = 0; k < g.chars.size(); ++k) {
                        EXPECT_FALSE(!content::PageBlank(g.chars[k]) && g.lefts[k + 1] > o.left &&
                                     g.lefts[k] < o.right)
                            << "question " << id << " frame " << frame << ": \"" << g.chars[k]
                            << "\" of line " << i + 1 << " under " << o.left << "," << o.top << "-"
                            << o.right << "," << o.bottom;
                    }
                }
            }
        }
    }
    EXPECT_GT(obstacles, 20);
}

// Every column of the table a question shows carries its head, and the table stands inside the
// page (1154 ran an unheaded sliver column to the page's edge).
TEST(SampleFrames, EveryTableColumnIsHeaded) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int columns = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const content::FrameScene scene = content::SceneOf(table, 1);
        for (const content::FrameScene::Thing& t : scene.things) {
            if (t.kind != content::DocThing::Table || t.xs.size() < 2 || !t.slash.empty()) {
                continue;
            }
            // Every column has room for a figure and every row for a line of text: no sliver
            // between the edges of two places marked on it (1168's column 21 pixels wide and
            // rows 9 high between its selection and the cells clicked).
            // (A corner cell may stand empty where the first column's words head their rows:
            // 1261's, left for the slash header its steps build.)
            const bool row_heads =
                !t.rows.empty() && !t.rows.front().empty() && !t.rows.front().front().empty();
            for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
                ++columns;
                EXPECT_TRUE((c == 0 && row_heads) || (c < t.heads.size() && !t.heads[c].empty()))
                    << "question " << id << ": column " << c + 1 << " of " << t.xs.size() - 1
                    << " (" << t.xs[c] << "-" << t.xs[c + 1] << ") has no head";
                EXPECT_GE(t.xs[c + 1] - t.xs[c], 36)
                    << "question " << id << ": column " << c + 1 << " is a sliver";
            }
            for (std::size_t r = 0; r + 1 < t.ys.size(); ++r) {
                EXPECT_GE(t.ys[r + 1] - t.ys[r], 16)
                    << "question " << id << ": row " << r + 1 << " (" << t.ys[r] << "-"
                    << t.ys[r + 1] << ") is a sliver";
            }
            EXPECT_LE(t.at.right, content::kPageTextRight - 4) << "question " << id;
        }
    }
    EXPECT_GT(columns, 20);
}

namespace {

// The eraser's press (1144's) lies on a line of the table: its box runs along one line inside the
// table, within the side of one cell, the eraser shown down; on the frame it leads to that line is
// gone, no caret stands in the table, and the cells either side of it are one, their text in it.
void ExpectOnTheLineErased(const questions::QuestionTable& table, const questions::TableAction& row,
                           const content::FrameScene::Thing& t, const plat::Rect& box,
                           const std::string& where) {
    const content::FrameScene here = content::SceneOf(table, row.frame);
    EXPECT_TRUE(here.strip_pressed && std::any_of(here.strip_icons.begin(), here.strip_icons.end(),
                                                  [&here](const auto& icon) {
                                                      return icon.first == *here.strip_pressed &&
                                                             icon.second ==
                                                                 content::ToolIcon::Eraser;
                                                  }))
        << where << ": the eraser is not shown down";
    const bool across = box.Width() >= box.Height();
    const std::vector<int>& lines = across ? t.ys : t.xs;
    std::vector<int> under;
    for (std::size_t k = 1; k + 1 < lines.size(); ++k) {
        if (lines[k] > (across ? box.top : box.left) &&
            lines[k] < (across ? box.bottom : box.right)) {
            under.push_back(lines[k]);
        }
    }
    ASSERT_EQ(under.size(), 1U) << where << " lies on no one line inside the table";
    const std::vector<int>& along = across ? t.xs : t.ys;
    const int lo = across ? box.left : box.top;
    const int hi = across ? box.right : box.bottom;
    const auto side = std::upper_bound(along.begin(), along.end(), lo);
    ASSERT_TRUE(side != along.begin() && side != along.end()) << where << " runs off the table";
    EXPECT_TRUE(hi <= *side + 1 && hi - lo >= (*side - *(side - 1)) / 2)
        << where << " is not along one cell's side";
    const int next = row.move.Target(row.frame);
    for (const content::FrameScene::Thing& after : content::SceneOf(table, next).things) {
        if (after.kind != content::DocThing::Table) {
            continue;
        }
        EXPECT_FALSE(after.caret) << where << ": the caret after the eraser's click";
        const bool gone = std::any_of(after.erased.begin(), after.erased.end(), [&](const auto& e) {
            return across ? e.first.y == under.front() && e.second.y == under.front()
                          : e.first.x == under.front() && e.second.x == under.front();
        });
        EXPECT_TRUE(gone) << where << ": the line under it stays on frame " << next;
        const bool one = std::any_of(after.merged.begin(), after.merged.end(), [&](const auto& m) {
            return across ? m.top < under.front() && m.bottom > under.front() && m.left <= lo &&
                                m.right >= hi - 1
                          : m.left < under.front() && m.right > under.front() && m.top <= lo &&
                                m.bottom >= hi - 1;
        });
        EXPECT_TRUE(one) << where << ": the cells either side of the line are not one on frame "
                         << next;
    }
}

}  // namespace

// A figure a text names a table's cell by ("单击表格中的“83”") stands in that one cell of the
// table the frame shows (1151's "83" stood twice). A red box on the table lies in the cells the
// frame draws: a press on a cell inside that cell's borders, a press on more than one cell round
// whole cells, never across a border (1164's drag stood on the border of "67"'s column and across
// three rows), but for the eraser's, which lies on the line it takes away. A click in a cell shows
// the caret there on the frame it leads to, and a cell's text dragged shows selected in exactly
// the cell it went to.
TEST(SampleFrames, APressOnATableLiesInItsCells) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int named = 0;
    int in_cells = 0;
    for (const auto& [id, table] : tables.All()) {
        // (Only a question whose frames mark a table names a cell: the page's walk is left to
        // those.)
        bool marks_a_table = false;
        for (int f = 1; !table.empty_template && f <= table.frame_count; ++f) {
            for (const content::FrameScene::Thing& t : content::PlacedThings(table, f)) {
                marks_a_table = marks_a_table || t.kind == content::DocThing::Table;
            }
        }
        if (!marks_a_table) {
            continue;
        }
        const content::QuestionContent pack = content::TableQuestionPack::Content(table);
        for (const questions::TableAction& row : table.actions) {
            const bool drop = row.kind == questions::ActionKind::Drop;
            if (!row.IsMouseOnFrame() && !drop) {
                continue;
            }
            const plat::Rect place{row.rect.left, row.rect.top, row.rect.right + 1,
                                   row.rect.bottom + 1};
            const std::string where =
                "question " + std::to_string(id) + " frame " + std::to_string(row.frame);
            const content::FrameScene scene = content::SceneOf(table, row.frame);
            const auto table_at = std::find_if(scene.things.begin(), scene.things.end(),
                                               [](const content::FrameScene::Thing& t) {
                                                   return t.kind == content::DocThing::Table &&
                                                          t.xs.size() >= 2 && t.ys.size() >= 2;
                                               });
            // The red box of a place: the frame's figure that has the most in common with it.
            const auto box_in = [&pack, &row](const plat::Rect& r) {
                std::optional<plat::Rect> box;
                int most = 0;
                for (const content::CourseFigure& figure : pack.frames[row.frame - 1].figures) {
                    plat::Rect common;
                    if (figure.rectangle && common.IntersectRect(figure.rect, r) &&
                        common.Width() * common.Height() > most) {
                        most = common.Width() * common.Height();
                        box = figure.rect;
                    }
                }
                return box;
            };
            // The cells under a box: each it covers whole, else the one it lies in. A box across
            // a border, or round part of a cell and part of another, has none.
            using Cell = std::pair<std::size_t, std::size_t>;
            const auto cells_under = [](const content::FrameScene::Thing& t, const plat::Rect& b) {
                std::vector<Cell> whole;
                std::vector<Cell> touched;
                for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
                    for (std::size_t r = 0; r + 1 < t.ys.size(); ++r) {
                        const plat::Rect cell{t.xs[c], t.ys[r], t.xs[c + 1] + 1, t.ys[r + 1] + 1};
                        const int w = std::min(b.right, cell.right) - std::max(b.left, cell.left);
                        const int h = std::min(b.bottom, cell.bottom) - std::max(b.top, cell.top);
                        if (w <= 2 || h <= 2) {
                            continue;
                        }
                        touched.push_back({c, r});
                        if (b.left <= cell.left + 3 && b.right >= cell.right - 3 &&
                            b.top <= cell.top + 3 && b.bottom >= cell.bottom - 3) {
                            whole.push_back({c, r});
                        }
                    }
                }
                if (touched.size() == 1) {
                    const auto [c, r] = touched.front();
                    const bool inside = b.left >= t.xs[c] && b.right <= t.xs[c + 1] + 1 &&
                                        b.top >= t.ys[r] && b.bottom <= t.ys[r + 1] + 1;
                    return inside ? touched : std::vector<Cell>{};
                }
                return whole.size() == touched.size() ? whole : std::vector<Cell>{};
            };
            std::vector<std::pair<plat::Rect, const char*>> marked{{place, "place"}};
            if (drop) {
                marked.push_back(
                    {{row.target.left, row.target.top, row.target.right + 1, row.target.bottom + 1},
                     "target"});
            }
            std::vector<Cell> last;
            for (const auto& [r, what] : marked) {
                const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
                if (table_at == scene.things.end() || !table_at->at.PtInRect(centre) ||
                    !content::ActsOnPage(table, row) || content::AnywhereOnPage(row) ||
                    content::CommandButtonOf(table, row)) {
                    continue;
                }
                const std::optional<plat::Rect> box = box_in(r);
                ASSERT_TRUE(box.has_value()) << where << ": no red box on the " << what;
                ++in_cells;
                const std::string box_at =
                    std::to_string(box->left) + "," + std::to_string(box->top) + "-" +
                    std::to_string(box->right) + "," + std::to_string(box->bottom);
                if (content::ErasesTableLine(table, row)) {
                    ExpectOnTheLineErased(table, row, *table_at, *box,
                                          where + ": the box " + box_at);
                    continue;
                }
                last = cells_under(*table_at, *box);
                EXPECT_FALSE(last.empty())
                    << where << ": the " << what << "'s box " << box_at << " lies across a border";
                // Cells of one row across more than one column are the row, whole (1169's box
                // left out 姓名 and 部门); two or more cells of one column below the head are a
                // click in the table, its one cell (1164's lay round two).
                std::set<std::size_t> columns;
                std::set<std::size_t> rows;
                for (const auto& [c, k] : last) {
                    columns.insert(c);
                    rows.insert(k);
                }
                // (A row reaching past the place has its cells inside the place marked: a press
                // in the box counts, content::WithinPlace.)
                std::size_t in_place = 0;
                for (std::size_t c = 0; c + 1 < table_at->xs.size(); ++c) {
                    in_place += table_at->xs[c] >= r.left - content::kPlaceRoom &&
                                        table_at->xs[c + 1] < r.right + content::kPlaceRoom
                                    ? 1
                                    : 0;
                }
                EXPECT_FALSE(rows.size() == 1 && columns.size() > 1 && columns.size() != in_place)
                    << where << ": the " << what << "'s box " << box_at << " covers "
                    << columns.size() << " of its row's " << table_at->xs.size() - 1 << " cells";
                // (A right press that cuts or copies the cells selected has its box round what
                // it takes: 1263's two cells of 合计.)
                const bool takes_block = row.kind == questions::ActionKind::RightPress &&
                                         (content::CommandLabel(row) == "剪切文字" ||
                                          content::CommandLabel(row) == "复制文字") &&
                                         table_at->picked.size() == last.size();
                EXPECT_FALSE(columns.size() == 1 && rows.size() > 1 && *rows.begin() > 0 &&
                             !takes_block)
                    << where << ": the " << what << "'s box " << box_at << " lies round "
                    << rows.size() << " cells of one column";
                // A command on the cells selected finds those its box lies round selected (1171's
                // and 1172's sums left rows out with nothing to tell why); one on the table as a
                // whole has its box round the whole table where the place has room for it
                // (1159's 表格外观 lay round a block of cells).
                const std::string command = content::CommandLabel(row);
                // (A command on the figures finds them selected without the column of totals
                // beside them, where the sums go: 1171's chart charts the quarters.)
                if (row.kind == questions::ActionKind::RightPress &&
                    content::ActsOnCellsSelected(command) && last.size() > 1) {
                    for (const auto& [c, k] : last) {
                        const plat::Rect cell{table_at->xs[c], table_at->ys[k], table_at->xs[c + 1],
                                              table_at->ys[k + 1]};
                        const bool totals =
                            content::WorksOnFigures(command) && c < table_at->heads.size() &&
                            (table_at->heads[c] == "合计" || table_at->heads[c] == "平均");
                        EXPECT_TRUE(k == 0 || totals ||
                                    std::find(table_at->picked.begin(), table_at->picked.end(),
                                              cell) != table_at->picked.end())
                            << where << ": " << command << "'s cell " << c << "," << k
                            << " is not selected";
                    }
                }
                const bool whole_table = row.kind == questions::ActionKind::DoubleClick ||
                                         (row.kind == questions::ActionKind::RightPress &&
                                          content::ActsOnWholeTable(command));
                const bool only_whole = std::all_of(
                    table.actions.begin(), table.actions.end(),
                    [&](const questions::TableAction& other) {
                        const plat::Point c{(other.rect.left + other.rect.right) / 2,
                                            (other.rect.top + other.rect.bottom) / 2};
                        return !other.IsMouseOnFrame() || !table_at->at.PtInRect(c) ||
                               other.kind == questions::ActionKind::DoubleClick ||
                               (other.kind == questions::ActionKind::RightPress &&
                                content::ActsOnWholeTable(content::CommandLabel(other)));
                    });
                if (whole_table && only_whole && place.Height() >= 120) {
                    EXPECT_EQ(last.size(), (table_at->xs.size() - 1) * (table_at->ys.size() - 1))
                        << where << ": " << (command.empty() ? "the double click" : command)
                        << "'s box " << box_at << " lies round part of the table";
                }
                // A cell's text dragged is marked whole (1164's box covered the "9" of "90").
                if (drop && what == std::string("place") && last.size() == 1) {
                    const auto [c, k] = last.front();
                    const std::string* text =
                        k == 0 ? (c < table_at->heads.size() ? &table_at->heads[c] : nullptr)
                        : k - 1 < table_at->rows.size() && c < table_at->rows[k - 1].size()
                            ? &table_at->rows[k - 1][c]
                            : nullptr;
                    if (text != nullptr && !text->empty()) {
                        EXPECT_GE(box->Width(), content::WriterPicture::TableTextWidth(*text))
                            << where << ": the box " << box_at << " leaves part of \"" << *text
                            << "\" out";
                    }
                }
            }
            // What the step leaves on the frame it leads to.
            const int next = row.move.Target(row.frame);
            if (row.method != 1 || next == row.frame || last.size() != 1 ||
                (row.kind != questions::ActionKind::Press && !drop)) {
                continue;
            }
            for (const content::FrameScene::Thing& t : content::SceneOf(table, next).things) {
                if (t.kind != content::DocThing::Table) {
                    continue;
                }
                // (Dropped, the text stands selected in its cell: round the text, not the
                // whole cell.)
                const auto [c, r] = last.front();
                const plat::Rect cell{t.xs[c], t.ys[r], t.xs[c + 1], t.ys[r + 1]};
                const questions::TableAction* then = MethodOne(table, next);
                if (drop) {
                    ASSERT_EQ(t.picked.size(), 1U) << where << ": nothing selected after the drag";
                    const plat::Rect& text = t.picked.front();
                    EXPECT_TRUE(text.left > cell.left && text.right < cell.right &&
                                text.top > cell.top && text.bottom < cell.bottom)
                        << where << ": the text dropped is not selected in its cell";
                } else if (then != nullptr && then->kind == questions::ActionKind::Drop) {
                    // The next step drags a cell's text: it shows selected, the caret gone.
                    EXPECT_FALSE(t.caret) << where << ": the caret beside the text dragged";
                    EXPECT_FALSE(t.picked.empty()) << where << ": the text dragged is not selected";
                } else {
                    EXPECT_EQ(t.caret, std::optional<Cell>(last.front()))
                        << where << ": the caret after the click";
                }
            }
        }
        for (const questions::TableAction& row : table.actions) {
            if (!row.IsMouseOnFrame()) {
                continue;
            }
            const plat::Rect place{row.rect.left, row.rect.top, row.rect.right + 1,
                                   row.rect.bottom + 1};
            const std::optional<std::string> words = content::PageWordsAt(table, row.frame, place);
            const std::string cell_words = "表格中的“";
            if (!words || words->rfind(cell_words, 0) != 0) {
                continue;
            }
            ++named;
            const std::string figure =
                words->substr(cell_words.size(), words->size() - cell_words.size() - 3);
            int cells = 0;
            for (const content::FrameScene::Thing& t : content::SceneOf(table, row.frame).things) {
                if (t.kind != content::DocThing::Table) {
                    continue;
                }
                cells += static_cast<int>(std::count(t.heads.begin(), t.heads.end(), figure));
                for (const std::vector<std::string>& cells_of_row : t.rows) {
                    cells += static_cast<int>(
                        std::count(cells_of_row.begin(), cells_of_row.end(), figure));
                }
            }
            EXPECT_EQ(cells, 1) << "question " << id << " frame " << row.frame << ": " << *words;
        }
    }
    EXPECT_GT(named, 3);
    EXPECT_GT(in_cells, 20);
}

// The page's lines stand under the places that name their words: a place across two lines
// (1201's, between lines 13 and 14) moves the lines until the named one's words stand inside it,
// two named lines that need different shifts spread the lines between them evenly, lines never
// stand closer than a line's pitch, the heading keeps a pitch above the first, and a page whose
// words already stand in their places keeps the usual grid.
TEST(SampleFrames, ThePagesLinesStandUnderThePlacesThatNameThem) {
    const auto usual = [](std::size_t i) {
        return i == 0 ? 104 : 138 + (static_cast<int>(i) - 1) * 26;
    };
    struct Case {
        const char* what;
        std::vector<content::NamedLine> named;
        bool moves;   // the lines leave the usual grid
        bool inside;  // every place holds its line's words
    };
    const std::vector<Case> cases = {
        {"a place across two lines", {{13, usual(13), {240, 441, 305, 458}}}, true, true},
        {"a place on its line", {{5, usual(5), {100, 241, 200, 261}}}, false, true},
        {"two lines apart",
         {{5, usual(5), {400, 240, 420, 261}}, {11, usual(11), {300, 408, 334, 430}}},
         true,
         true},
        // (1238's: its words stood inside, their foot under the red box's frame.)
        {"words under the box's frame", {{11, usual(11), {243, 395, 321, 412}}}, true, true},
        {"a place lower than the words", {{7, usual(7), {100, 300, 200, 306}}}, false, false},
        {"two places at odds on one line",
         {{3, usual(3), {100, 188, 200, 205}}, {3, usual(3), {300, 200, 400, 222}}},
         true,
         false},
    };
    for (const Case& c : cases) {
        const content::PageShifts shifts = content::PageShiftsFor(c.named);
        const auto top = [&](std::size_t i) { return usual(i) + content::PageShift(shifts, i); };
        EXPECT_EQ(!shifts.empty(), c.moves) << c.what;
        EXPECT_GE(top(1) - top(0), 26) << c.what << ": the heading";
        for (std::size_t i = 1; i < 20; ++i) {
            EXPECT_GE(top(i + 1) - top(i), 26) << c.what << ": line " << i + 2;
            EXPECT_LE(top(i + 1) - top(i), 28) << c.what << ": line " << i + 2;
        }
        // (Inside a place high enough, clear of the red box's frame: three pixels at its top,
        // two at its foot.)
        for (const content::NamedLine& n : c.inside ? c.named : std::vector<content::NamedLine>{}) {
            const bool room = n.place.Height() >= 16;
            EXPECT_TRUE(top(n.line) + content::kPageInkTop >= n.place.top + (room ? 3 : 0) &&
                        top(n.line) + content::kPageInkBottom <= n.place.bottom - (room ? 2 : 0))
                << c.what << ": line " << n.line + 1 << " at " << top(n.line);
        }
    }
}

// A red box on the page lies on what its step names, round the whole of it: on the text, the
// whole characters of one line, as high as the line (no character cut at its edges, no stop at
// either end: 1238's box covered "，第二" in part, 1085's sat 5 pixels below its line, 1145's
// cut "培训" in half), on the selection bar, the margin beside one line (1001's was two and a
// half lines high and half off the page), on a graphic or picture, the graphic as drawn (1269's
// right press sat 45 pixels above the rectangle drawn, then covered its top two thirds; 1231's
// cut both graphics of its group).
TEST(SampleFrames, ARedBoxOnThePageLiesOnWhatItsStepNames) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int on_text = 0;
    int on_bar = 0;
    int on_graphics = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::vector<Picture> frames;
        std::map<int, content::FrameScene> scenes;  // (one walk of the page a frame)
        std::optional<content::QuestionContent> pack;
        // (The page's walk only where a row lies on the text or the question has graphics.)
        bool graphics = false;
        for (const questions::TableAction& row : table.actions) {
            graphics = graphics || row.kind == questions::ActionKind::Draw;
        }
        for (int f = 1; f <= table.frame_count; ++f) {
            for (const content::FrameScene::Thing& t : content::PlacedThings(table, f)) {
                graphics = graphics || t.kind == content::DocThing::Shape ||
                           t.kind == content::DocThing::Picture;
            }
        }
        for (const questions::TableAction& row : table.actions) {
            const plat::Rect place{row.rect.left, row.rect.top, row.rect.right + 1,
                                   row.rect.bottom + 1};
            const plat::Point centre{(place.left + place.right) / 2,
                                     (place.top + place.bottom) / 2};
            if (!row.IsMouseOnFrame() || content::AnywhereOnPage(row) ||
                place.top < content::kPageTop || content::CommandButtonOf(table, row) ||
                (!content::OnPageText(table, row) && !graphics)) {
                continue;
            }
            if (scenes.count(row.frame) == 0) {
                scenes.emplace(row.frame, content::SceneOf(table, row.frame));
            }
            const content::FrameScene& scene = scenes.at(row.frame);
            std::optional<plat::Rect> graphic;
            bool in_thing = false;
            const std::optional<plat::Rect> table_at = content::TextObstacle(scene.things);
            for (const content::FrameScene::Thing& t : scene.things) {
                in_thing = in_thing || t.at.PtInRect(centre);
                plat::Rect common;
                if ((t.kind == content::DocThing::Shape || t.kind == content::DocThing::Picture) &&
                    common.IntersectRect(t.at, place) && common.Width() >= 16 &&
                    common.Height() >= 12 && !content::OnPageText(table, row)) {
                    graphic = graphic ? plat::Rect{std::min(graphic->left, t.at.left),
                                                   std::min(graphic->top, t.at.top),
                                                   std::max(graphic->right, t.at.right),
                                                   std::max(graphic->bottom, t.at.bottom)}
                                      : t.at;
                }
            }
            // (A button of a floating bar over the text carries the button's box.)
            const bool on_page_text = content::OnPageText(table, row) && !in_thing &&
                                      !content::BarButtonAt(scene.window, place);
            const bool text = on_page_text && centre.x >= content::kPageTextLeft;
            const bool bar = on_page_text && centre.x < content::kPageTextLeft;
            if (!text && !bar && !graphic) {
                continue;
            }
            if (!pack) {
                pack = content::TableQuestionPack::Content(table);
            }
            ASSERT_LE(row.frame, static_cast<int>(pack->frames.size()));
            const std::string where = "question " + std::to_string(id) + " frame " +
                                      std::to_string(row.frame) + " method " +
                                      std::to_string(row.method);
            // The box on the place: the frame's figure that has the most in common with it.
            std::optional<plat::Rect> box;
            int most = 0;
            for (const content::CourseFigure& figure : pack->frames[row.frame - 1].figures) {
                plat::Rect common;
                if (figure.rectangle && common.IntersectRect(figure.rect, place) &&
                    common.Width() * common.Height() > most) {
                    most = common.Width() * common.Height();
                    box = figure.rect;
                }
            }
            ASSERT_TRUE(box.has_value()) << where << ": no red box on the place";
            const std::string box_at = std::to_string(box->left) + "," + std::to_string(box->top) +
                                       "-" + std::to_string(box->right) + "," +
                                       std::to_string(box->bottom);
            if (graphic) {
                ++on_graphics;
                // (Its part inside the place, where it reaches past: a press in the box counts.)
                graphic = content::WithinPlace(*graphic, place);
                EXPECT_TRUE(std::abs(box->left - graphic->left) <= 1 &&
                            std::abs(box->right - graphic->right) <= 1 &&
                            std::abs(box->top - graphic->top) <= 1 &&
                            std::abs(box->bottom - graphic->bottom) <= 1)
                    << where << ": the box " << box_at << " is not round the graphic "
                    << graphic->left << "," << graphic->top << "-" << graphic->right << ","
                    << graphic->bottom;
                continue;
            }
            const std::vector<std::string>& lines =
                scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
            if (bar) {
                // In the page's margin beside the line under the place's middle, that line high.
                ++on_bar;
                const int mid = (box->top + box->bottom) / 2;
                EXPECT_TRUE(box->left >= content::kPageLeft &&
                            box->right <= content::kPageTextLeft && box->Height() <= 27)
                    << where << ": the box " << box_at << " is not the selection bar of one line";
                for (const auto& [i, top] : content::WriterPicture::LineTops(
                         lines.size(), content::TextObstacle(scene.things), scene.shifts)) {
                    if (centre.y >= top - 2 && centre.y < top + 24) {
                        EXPECT_TRUE(mid >= top && mid < top + 24)
                            << where << ": the box " << box_at << " is off line " << i + 1;
                    }
                }
                continue;
            }
            ++on_text;
            const plat::Point c{(box->left + box->right) / 2, (box->top + box->bottom) / 2};
            const auto tops =
                content::WriterPicture::LineTops(lines.size(), table_at, scene.shifts);
            // The hint draws the box with a frame three pixels wide over its edges (a pixel out,
            // two in): where the place is high enough, its top and foot cross no dark stroke of
            // the words (1238's cut through the foot of 查找与替换). (The heading's larger type
            // stands where it stands; a bar floating by the words is no words.)
            const bool heading = box->top < tops[1].second - 2;
            // Where the place is narrower or lower than the words, the box stands on its edge and
            // cuts them there (content::WithinPlace): a press in the box counts.
            const bool cut_above = box->top == place.top;
            const bool cut_below = box->bottom == place.bottom;
            if (place.Height() >= 16 && !cut_above && !cut_below && !heading &&
                scene.window.toolbars.empty() && scene.buttons.empty()) {
                if (frames.empty()) {
                    frames = FramesOf(sample, id);
                }
                ASSERT_LE(row.frame, static_cast<int>(frames.size()));
                const Picture& picture = frames[row.frame - 1];
                int crossed = 0;
                for (const int y : {box->top - 1, box->top, box->top + 1, box->bottom - 2,
                                    box->bottom - 1, box->bottom}) {
                    for (int x = box->left + 2; x < box->right - 2; ++x) {
                        crossed += Luma(picture.At(x, y)) < 80 ? 1 : 0;
                    }
                }
                EXPECT_LE(crossed, 2)
                    << where << ": the box " << box->left << "," << box->top << "-" << box->right
                    << "," << box->bottom << " cuts the words at its top or foot";
            }
            for (std::size_t k = 2; k < tops.size(); ++k) {
                // Lines moved to stand under a place only ever stand further apart.
                EXPECT_TRUE(tops[k].second - tops[k - 1].second >= 26 ||
                            (table_at && tops[k].second > table_at->bottom))
                    << where << ": line " << tops[k].first + 1 << " stands "
                    << tops[k].second - tops[k - 1].second << " pixels below the one above";
            }
            for (const auto& [i, top] : tops) {
                const int high = i == 0 ? 28 : 24;  // the heading's bigger letters
                if (c.y < top - 2 || c.y >= top + high) {
                    continue;
                }
                // The words the step names stand under the place: the box covers their ink, not
                // a strip of it (1201's place lay mostly between lines 13 and 14, its box a
                // 9-pixel bar over the top of 讲师).
                EXPECT_GE(box->Height(), 12) << where << ": the box is a strip over line " << i + 1;
                EXPECT_TRUE((box->top <= top + content::kPageInkTop || cut_above) &&
                            (box->bottom >= top + content::kPageInkBottom || cut_below))
                    << where << ": the box " << box->top << "-" << box->bottom
                    << " leaves out part of the words of line " << i + 1 << " ("
                    << top + content::kPageInkTop << "-" << top + content::kPageInkBottom << ")";
                EXPECT_TRUE(box->top >= top - 1 && box->bottom <= top + high)
                    << where << ": the box " << box->top << "-" << box->bottom << " leaves line "
                    << i + 1 << " (" << top << "-" << top + high - 1 << ")";
                // (A bar from 视图 → 工具栏 just under the words: the box ends above its title
                // bar, over the words' ink, 1037's 查找与替换.)
                const bool over_bar =
                    std::any_of(scene.window.bar_boxes.begin(), scene.window.bar_boxes.end(),
                                [&](const plat::Rect& b) {
                                    return box->bottom < b.top && b.top < top + high &&
                                           box->right > b.left && box->left < b.right;
                                });
                EXPECT_GE(box->Height(), over_bar || cut_above || cut_below ? 12 : high)
                    << where << ": the box is lower than the line";
                const content::PageGlyphs g = content::PageGlyphsOf(lines[i], i == 0);
                std::string covered;
                for (std::size_t k = 0; k < g.chars.size(); ++k) {
                    const int common =
                        std::min(box->right, g.lefts[k + 1]) - std::max(box->left, g.lefts[k]);
                    if (common <= 2 || content::PageBlank(g.chars[k])) {
                        continue;
                    }
                    EXPECT_TRUE((g.lefts[k] >= box->left - 2 || box->left == place.left) &&
                                (g.lefts[k + 1] <= box->right + 2 || box->right == place.right))
                        << where << ": the box " << box->left << "-" << box->right << " cuts \""
                        << g.chars[k] << "\" (" << g.lefts[k] << "-" << g.lefts[k + 1]
                        << ") of line " << i + 1;
                    covered += g.chars[k];
                }
                for (const char* stop : {"，", "。", "、", "：", "；", "（", "）"}) {
                    const std::string s = stop;
                    EXPECT_FALSE(covered.rfind(s, 0) == 0 ||
                                 (covered.size() >= s.size() &&
                                  covered.compare(covered.size() - s.size(), s.size(), s) == 0))
                        << where << ": the box covers \"" << covered << "\"";
                }
            }
        }
    }
    EXPECT_GT(on_text, 20);
    EXPECT_GT(on_bar, 0);
    EXPECT_GT(on_graphics, 5);
}

// A box that marks a column of the table for a column's command (删除本列, 插入一列, ...: one
// column wide, three rows or more high) covers the column whole, its head cell to its last
// (1141's box left the head and the last row out).
TEST(SampleFrames, AColumnsBoxCoversTheColumnWhole) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int columns = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template || std::none_of(table.actions.begin(), table.actions.end(),
                                                 [](const questions::TableAction& row) {
                                                     return content::CommandLabel(row).find("列") !=
                                                            std::string::npos;
                                                 })) {
            continue;
        }
        for (const questions::TableAction& row : table.actions) {
            const plat::Rect place{row.rect.left, row.rect.top, row.rect.right + 1,
                                   row.rect.bottom + 1};
            if (!row.IsMouseOnFrame() || place.Width() > 130 || place.Height() < 66) {
                continue;
            }
            for (const content::FrameScene::Thing& t : content::SceneOf(table, row.frame).things) {
                if (t.kind != content::DocThing::Table || t.xs.size() < 2 || t.ys.size() < 2) {
                    continue;
                }
                std::vector<std::size_t> under;
                for (std::size_t c = 0; c + 1 < t.xs.size(); ++c) {
                    if (t.xs[c] >= place.left - 3 && t.xs[c + 1] <= place.right + 3) {
                        under.push_back(c);
                    }
                }
                int rows = 0;
                for (std::size_t r = 0; r + 1 < t.ys.size(); ++r) {
                    rows += t.ys[r] >= place.top - 3 && t.ys[r + 1] <= place.bottom + 3 ? 1 : 0;
                }
                if (under.size() != 1 || rows < 3) {
                    continue;  // not a column of this table
                }
                ++columns;
                EXPECT_TRUE(t.ys.front() >= place.top - 3 && t.ys.back() <= place.bottom + 3)
                    << "question " << id << " frame " << row.frame << ": the box " << place.top
                    << "-" << place.bottom << " of column " << under.front() + 1
                    << " leaves out rows of the table " << t.ys.front() << "-" << t.ys.back();
            }
        }
    }
    EXPECT_GT(columns, 3);
}

// The columns a page setup sets (栏数) show on the last frame: the text flows down each of them
// (1179's four and 1267's three stood as one column across the page). Set 插入点之后, they take
// the text from the caret on, which shows from the first frame: the lines above it stay across
// the page as they stood (1267 showed no caret and put the whole text in its columns).
TEST(SampleFrames, TheTextStandsInTheColumnsSet) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    std::set<int> past_caret;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::string said;
        for (const int f : content::TableQuestionPack::MethodOneWay(table)) {
            const questions::TableAction* row = MethodOne(table, f);
            const std::optional<std::string> title = content::DialogTitleOf(table, f);
            if (row != nullptr && (title == "页面设置" || title == "分栏")) {
                said += content::HintWords(table, *row);
            }
        }
        if (said.find("“插入点之后”") == std::string::npos ||
            said.find("“栏数”") == std::string::npos) {
            continue;
        }
        past_caret.insert(id);
        const std::optional<plat::Point> caret = content::SceneOf(table, 1).caret;
        ASSERT_TRUE(caret) << id << ": no caret shows where 插入点之后 starts";
        const std::vector<Picture> frames = FramesOf(sample, id);
        ASSERT_FALSE(frames.empty());
        EXPECT_LT(UnlikeBy(frames.front(), frames.back(), {42, 90, 758, caret->y - 2}, 40), 0.001)
            << id << ": the columns start above the caret";
    }
    EXPECT_EQ(past_caret, (std::set<int>{1267}));
    for (const auto& [id, columns] : {std::pair{1179, 4}, std::pair{1267, 3}}) {
        const questions::QuestionTable& table = *tables.Find(id);
        EXPECT_EQ(content::SceneOf(table, table.frame_count).columns, columns) << id;
        const std::vector<Picture> frames = FramesOf(sample, id);
        ASSERT_FALSE(frames.empty());
        const Picture& last = frames.back();
        const int gap = 26;
        const int width =
            (content::kPageTextRight - content::kPageTextLeft - (columns - 1) * gap) / columns;
        // The columns start at the top of the text, or at the caret's line.
        const int top = past_caret.count(id) != 0 ? content::SceneOf(table, 1).caret->y : 100;
        for (int k = 0; k < columns; ++k) {
            // Ink down the column, and none in the gap after it.
            const int left = content::kPageTextLeft + k * (width + gap);
            int ink = 0;
            int in_gap = 0;
            for (int y = top; y < 560; ++y) {
                for (int x = left; x < left + width; ++x) {
                    ink += Luma(last.At(x, y)) < 110 ? 1 : 0;
                }
                for (int x = left + width + 4; x < left + width + gap - 4 && k + 1 < columns; ++x) {
                    in_gap += Luma(last.At(x, y)) < 110 ? 1 : 0;
                }
            }
            EXPECT_GT(ink, 300) << id << ": column " << k + 1 << " holds no text";
            EXPECT_EQ(in_gap, 0) << id << ": text runs across the gap after column " << k + 1;
        }
    }
}

// A figure dragged along a table's row into its 合计 reads as the row's total typed a cell too
// early, and the table stands after the paragraph above it: 1164's 90 went into 合计 beside
// figures adding up to 313, the other totals empty, the table broke the sentence of the first
// paragraph, and the drag's line ran through 73 in the cell between.
TEST(SampleFrames, AFigureDraggedIntoTheTotalIsTheRowsTotal) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1164);
    const content::FrameScene last = content::SceneOf(table, table.frame_count);
    const auto grid = std::find_if(last.things.begin(), last.things.end(), [](const auto& t) {
        return t.kind == content::DocThing::Table;
    });
    ASSERT_NE(grid, last.things.end());
    const auto total = std::find(grid->heads.begin(), grid->heads.end(), "合计");
    ASSERT_NE(total, grid->heads.end());
    const auto column = static_cast<std::size_t>(total - grid->heads.begin());
    bool dropped = false;
    for (const std::vector<std::string>& row : grid->rows) {
        int sum = 0;
        for (std::size_t c = 2; c < row.size(); ++c) {
            sum += c != column && !row[c].empty() ? std::atoi(row[c].c_str()) : 0;
        }
        ASSERT_GT(row.size(), column);
        EXPECT_EQ(row[column], std::to_string(sum)) << row.front();
        dropped = dropped || row[column] == "90";
    }
    EXPECT_TRUE(dropped);
    // The first paragraph's lines all stand above the table.
    const std::vector<std::string>& text =
        last.text.empty() ? content::WriterPicture::Notice() : last.text;
    for (const auto& [i, top] :
         content::WriterPicture::LineTops(text.size(), grid->at, last.shifts)) {
        if (text[i].find("请各部门组织员工按时参加") != std::string::npos) {
            EXPECT_LT(top, grid->at.top) << "the table breaks the paragraph";
        }
    }
    // The drag's line passes over the row, clear of the figures between.
    const content::QuestionContent content = content::TableQuestionPack::Content(table);
    const std::vector<content::CourseFigure>& figures = content.frames.at(1).figures;
    const auto line = std::find_if(figures.begin(), figures.end(),
                                   [](const content::CourseFigure& f) { return !f.rectangle; });
    ASSERT_NE(line, figures.end());
    ASSERT_EQ(line->points.size(), 3u);
    EXPECT_LE(line->points[1].y, std::min(line->points.front().y, line->points.back().y) - 10);
}

// Words dragged onto a line with text go to the caret's place nearest the drop: past the line's
// end, right after its text (1067's stood far right of it, where the place was; 1266's line
// goes on with 负责： to the place, so that the words land where the drop is shown;
// 1255's, dragged along their own line, after the company's name that followed them, where
// they had stood in the blank past the line's end). Only what the steps
// selected shows selected: a graphic clicked before the drag keeps its handles until the
// words are dropped, the words then selected alone (1266 showed both at once).
TEST(SampleFrames, WordsDroppedStandAtATextPosition) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, words, follow] :
         {std::tuple{1266, "人力资源部", "负责："}, std::tuple{1067, "职工培训中心", "人力资源部"},
          std::tuple{1255, "人力资源部", "华兴科技公司"}}) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::FrameScene last = content::SceneOf(table, table.frame_count);
        const std::vector<std::string>& text =
            last.text.empty() ? content::WriterPicture::Notice() : last.text;
        ASSERT_EQ(last.selection.size(), 1u) << id;
        const int line = content::PageLineAt(last.selection.front().top + 4, last.shifts);
        ASSERT_GE(line, 2) << id;
        const std::string& dropped = text[static_cast<std::size_t>(line - 1)];
        const std::size_t at = dropped.find(words);
        ASSERT_NE(at, std::string::npos) << id << ": " << dropped;
        const std::string before = dropped.substr(0, at);
        if (*follow != '\0') {
            EXPECT_TRUE(before.ends_with(follow)) << id << ": \"" << dropped << "\"";
        } else {
            EXPECT_EQ(before.find_first_not_of(' '), std::string::npos) << id;
        }
        for (int frame = 1; frame <= table.frame_count; ++frame) {
            const content::FrameScene scene = content::SceneOf(table, frame);
            const bool chosen = std::any_of(scene.things.begin(), scene.things.end(),
                                            [](const auto& thing) { return thing.chosen; });
            // (Save 1266's ellipse, clicked before its words are dragged: below.)
            EXPECT_FALSE(chosen && !scene.selection.empty() && !(id == 1266 && frame == 2))
                << id << " frame " << frame << ": a graphic and text selected at once";
        }
    }
    // 1266 opens with the caret in its ellipse's text and the words its drag moves selected,
    // idle, in the text: the click on the ellipse hands the caret back and selects the ellipse,
    // its handles showing the click's work, the words still selected for the drag.
    const questions::QuestionTable& typing = *tables.Find(1266);
    const auto drag = std::find_if(typing.actions.begin(), typing.actions.end(), [](const auto& a) {
        return a.method == 1 && a.kind == questions::ActionKind::Drop;
    });
    ASSERT_NE(drag, typing.actions.end());
    const plat::Rect words{drag->rect.left, drag->rect.top, drag->rect.right + 1,
                           drag->rect.bottom + 1};
    for (const auto& [frame, idle] : {std::pair{1, true}, std::pair{2, false}}) {
        const content::FrameScene scene = content::SceneOf(typing, frame);
        ASSERT_EQ(scene.selection.size(), 1u) << "1266 frame " << frame;
        plat::Rect both;
        EXPECT_TRUE(both.IntersectRect(scene.selection.front(), words)) << "1266 frame " << frame;
        EXPECT_EQ(scene.selection_idle, idle) << "1266 frame " << frame;
        EXPECT_EQ(std::count_if(scene.things.begin(), scene.things.end(),
                                [](const auto& t) { return t.typing; }),
                  idle ? 1 : 0)
            << "1266 frame " << frame;
        EXPECT_EQ(std::count_if(scene.things.begin(), scene.things.end(),
                                [](const auto& t) { return t.chosen; }),
                  idle ? 0 : 1)
            << "1266 frame " << frame;
    }
    // Its words land in the drop's box, past the schedule line's end, which goes on to it with
    // the organiser's 负责： (they stood left of the box, after the week's subject).
    const content::FrameScene dropped = content::SceneOf(typing, typing.frame_count);
    ASSERT_EQ(dropped.selection.size(), 1u);
    EXPECT_GE(dropped.selection.front().left, drag->target.left);
    EXPECT_LT(dropped.selection.front().left, (drag->target.left + drag->target.right) / 2);
}

// A bar's button a step presses goes whole inside the red box round its place, its glyph in it
// (1036's 文本框 "ab|" stood wider than the box, which cut through it).
TEST(SampleFrames, AButtonPressedOnABarFitsItsPlace) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int seen = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        std::vector<Picture> frames;
        for (const questions::TableAction& action : table.actions) {
            if (action.kind != questions::ActionKind::Press || action.method != 1) {
                continue;
            }
            const plat::Rect place{action.rect.left, action.rect.top, action.rect.right + 1,
                                   action.rect.bottom + 1};
            const content::FrameScene scene = content::SceneOf(table, action.frame);
            const bool on_bar = std::any_of(
                scene.window.bar_boxes.begin(), scene.window.bar_boxes.end(), [&](const auto& bar) {
                    return bar.PtInRect(
                        {(place.left + place.right) / 2, (place.top + place.bottom) / 2});
                });
            if (!on_bar || scene.dialog) {
                continue;
            }
            if (frames.empty()) {
                frames = FramesOf(sample, id);
            }
            ASSERT_GE(static_cast<int>(frames.size()), action.frame) << id;
            const Picture& p = frames[static_cast<std::size_t>(action.frame - 1)];
            ++seen;
            // Beside the place, left and right of it along its height: no button's edge or
            // glyph, the bar's face alone.
            int drawn = 0;
            for (int y = place.top + 1; y < place.bottom - 1; ++y) {
                for (int x : {place.left - 4, place.left - 3, place.right + 2, place.right + 3}) {
                    drawn += Luma(p.At(x, y)) < 200 ? 1 : 0;
                }
            }
            EXPECT_EQ(drawn, 0) << "question " << id << " frame " << action.frame
                                << ": the button stands past its red box";
        }
    }
    EXPECT_GT(seen, 0);
}

// What the steps' commands leave where the learner looks: the words pasted begin at the caret
// the frame before the paste shows (not between the characters under the click's middle: 1064);
// cells copied from a table and pasted in the text make a table below the caret's line (1165);
// the find dialog's 查找下一处 leaves the dialog open with the words found selected in view
// above it (1070, 1072); the print names the copies and pages chosen (1247, 1248); a graphic
// tied into the text stands in its line (1222). A group taken apart (分解) moves none of the text
// round it (1231's date moved up beside the parts); a cell's text dragged is the text selected,
// alone, and dropped it stands selected in its new cell, its old cell empty (1164's dragged "90"
// showed nothing selected, the caret in another cell); a table 插入表格 or 自定义表格 puts in
// where no step clicks the text goes in below the line the caret stands at from the first frame
// (1132, 1134, 1135 showed no caret).
TEST(SampleFrames, WhatTheStepsLeaveStandsWhereTheLearnerLooks) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const auto lines = [](const content::FrameScene& scene) {
        return scene.text.empty() ? content::WriterPicture::Notice() : scene.text;
    };
    std::set<int> pasted;
    std::map<int, std::vector<std::vector<std::string>>> cells_pasted;
    std::set<int> found;
    std::set<int> taken_apart;
    std::set<int> dragged;
    std::set<int> tables_put_in;
    std::set<int> inserted_at_caret;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const questions::TableAction* row = MethodOne(table, way[i]);
            if (row == nullptr) {
                continue;
            }
            const std::string command = content::CommandLabel(*row);
            if (command == "分解") {
                EXPECT_EQ(lines(content::SceneOf(table, way[i + 1])),
                          lines(content::SceneOf(table, way[i])))
                    << id << ": taking the group apart moved the text round it";
                taken_apart.insert(id);
            }
            if (row->kind == questions::ActionKind::Drop) {
                content::FrameScene before = content::SceneOf(table, way[i]);
                content::FrameScene after = content::SceneOf(table, way[i + 1]);
                const plat::Point from{(row->rect.left + row->rect.right) / 2,
                                       (row->rect.top + row->rect.bottom) / 2};
                const plat::Point to{(row->target.left + row->target.right) / 2,
                                     (row->target.top + row->target.bottom) / 2};
                if (!before.things.empty() &&
                    before.things.front().kind == content::DocThing::Table &&
                    before.things.front().at.PtInRect(from) && !after.things.empty()) {
                    content::FrameScene::Thing& was = before.things.front();
                    content::FrameScene::Thing& now = after.things.front();
                    const auto source = content::TableCellUnder(was, from);
                    const auto target = content::TableCellUnder(now, to);
                    ASSERT_TRUE(source && target) << id;
                    const std::string text =
                        *content::TableCellText(was, source->first, source->second);
                    const auto round_text = [](const content::FrameScene::Thing& t,
                                               std::pair<std::size_t, std::size_t> cell,
                                               const std::string& words) {
                        const plat::Rect box =
                            content::TableTextBox(t, cell.first, cell.second, words);
                        return t.picked == std::vector<plat::Rect>{box};
                    };
                    EXPECT_TRUE(round_text(was, *source, text))
                        << id << ": the text dragged is not what shows selected";
                    EXPECT_FALSE(was.caret) << id << ": the caret shows beside the selection";
                    EXPECT_EQ(*content::TableCellText(now, target->first, target->second), text)
                        << id;
                    EXPECT_EQ(*content::TableCellText(now, source->first, source->second), "")
                        << id;
                    EXPECT_TRUE(round_text(now, *target, text))
                        << id << ": the text dropped does not show selected";
                    dragged.insert(id);
                }
            }
            if (command == "插入表格" || command == "自定义表格") {
                const content::FrameScene first = content::SceneOf(table, way.front());
                const content::FrameScene last = content::SceneOf(table, way.back());
                ASSERT_TRUE(first.caret) << id << ": no caret shows where the table goes";
                ASSERT_FALSE(last.things.empty()) << id;
                EXPECT_EQ(last.things.front().at.top, first.caret->y + content::kPageLineHeight)
                    << id << ": the table does not go in below the caret's line";
                tables_put_in.insert(id);
            }
            // A formula or field goes in at the caret the first frame shows where no step puts
            // it in the text (1272's formula went in after the date, no caret shown before).
            const bool clicked = std::any_of(
                table.actions.begin(), table.actions.end(), [&table](const auto& action) {
                    return action.method == 1 &&
                           (action.kind == questions::ActionKind::Press ||
                            action.kind == questions::ActionKind::DoubleClick) &&
                           content::OnPageText(table, action);
                });
            if ((command == "公式编辑器" || command == "方程组" || command == "域") && !clicked) {
                const content::FrameScene first = content::SceneOf(table, way.front());
                const content::FrameScene last = content::SceneOf(table, way.back());
                ASSERT_TRUE(first.caret)
                    << id << ": no caret shows where the " << command << " goes";
                ASSERT_FALSE(last.notes.empty()) << id;
                EXPECT_EQ(last.notes.back().at.y, first.caret->y)
                    << id << ": the " << command << " goes in off the caret's line";
                inserted_at_caret.insert(id);
            }
            if (content::FindsNext(table, *row)) {
                const content::FrameScene after = content::SceneOf(table, way[i + 1]);
                ASSERT_TRUE(after.dialog) << id << ": 查找下一处 closed the find dialog";
                ASSERT_FALSE(after.selection.empty()) << id << ": nothing found is selected";
                plat::Rect shown = after.selection.front();
                shown.OffsetRect(0, -after.scrolled);
                EXPECT_TRUE(shown.bottom <= after.dialog->top ||
                            shown.top >= after.dialog->bottom ||
                            shown.right <= after.dialog->left || shown.left >= after.dialog->right)
                    << id << ": the words found stand under the find dialog";
                found.insert(id);
            }
            if (row->kind != questions::ActionKind::MenuItem ||
                content::CommandLabel(*row) != "粘贴") {
                continue;
            }
            const content::FrameScene before = content::SceneOf(table, way[i]);
            const content::FrameScene after = content::SceneOf(table, way[i + 1]);
            const std::vector<std::string> old_lines = lines(before);
            const std::vector<std::string> new_lines = lines(after);
            // Cells pasted in the text go in as a table of their own below the caret's line,
            // the lines as they were, the tables there moved down below it.
            if (before.caret && after.things.size() == before.things.size() + 1 &&
                after.things.front().kind == content::DocThing::Table) {
                const content::FrameScene::Thing& made = after.things.front();
                EXPECT_EQ(new_lines, old_lines) << id << ": the paste moved the lines";
                EXPECT_GT(made.at.top, before.caret->y) << id;
                EXPECT_LT(made.at.top, before.caret->y + 2 * content::kPageLineHeight) << id;
                EXPECT_TRUE(made.headless) << id;
                for (std::size_t n = 1; n < after.things.size(); ++n) {
                    EXPECT_GE(after.things[n].at.top, made.at.bottom)
                        << id << ": the pasted cells cover what stood below the caret";
                }
                cells_pasted[id] = {made.heads};
                cells_pasted[id].insert(cells_pasted[id].end(), made.rows.begin(), made.rows.end());
                continue;
            }
            if (!before.caret || before.scrolled != 0 || !before.selection.empty() ||
                old_lines.size() != new_lines.size()) {
                continue;
            }
            for (std::size_t n = 1; n < old_lines.size(); ++n) {
                if (old_lines[n] == new_lines[n]) {
                    continue;
                }
                // The line took the words in after its k-th character (its leading blanks,
                // which a line set off to the right gives up for them, left out).
                const content::PageGlyphs was = content::PageGlyphsOf(old_lines[n], false);
                const content::PageGlyphs now = content::PageGlyphsOf(new_lines[n], false);
                std::size_t lead_was = 0;
                std::size_t lead_now = 0;
                while (lead_was < was.chars.size() && was.chars[lead_was] == " ") {
                    ++lead_was;
                }
                while (lead_now < now.chars.size() && now.chars[lead_now] == " ") {
                    ++lead_now;
                }
                std::size_t k = 0;
                while (lead_was + k < was.chars.size() && lead_now + k < now.chars.size() &&
                       was.chars[lead_was + k] == now.chars[lead_now + k]) {
                    ++k;
                }
                EXPECT_NEAR(was.lefts[lead_was + k], before.caret->x, 2)
                    << id << ": the words pasted do not begin at the caret shown";
                pasted.insert(id);
            }
        }
    }
    EXPECT_EQ(pasted.count(1064), 1U);
    // (1165's copied cells showed as a line of text, "67 90；84 68；61 85".)
    EXPECT_EQ(cells_pasted[1165],
              (std::vector<std::vector<std::string>>{{"67", "90"}, {"84", "68"}, {"61", "85"}}));
    EXPECT_EQ(found, (std::set<int>{1070, 1072}));
    EXPECT_EQ(taken_apart.count(1231), 1U);
    EXPECT_EQ(dragged.count(1164), 1U);
    EXPECT_EQ(tables_put_in, (std::set<int>{1132, 1134, 1135}));
    EXPECT_TRUE(inserted_at_caret.count(1272) != 0 && inserted_at_caret.count(1187) != 0);

    // The odd or even pages printed are pages the document has: it shows two from the first
    // frame (1249 had printed the even pages of a one-page document).
    const struct {
        int id;
        const char* printed;
        int pages;
    } prints[] = {{1247, "共 5 份", 1},
                  {1248, "奇数页", 2},
                  {1249, "偶数页", 2},
                  {1243, "共 2 份，第 1 页", 1}};
    for (const auto& [id, printed, pages] : prints) {
        const questions::QuestionTable& table = *tables.Find(id);
        const content::WindowView view = content::WindowViewOf(table, table.frame_count);
        EXPECT_TRUE(view.printing) << id;
        EXPECT_EQ(view.printed, printed) << id;
        EXPECT_EQ(content::WindowViewOf(table, 1).pages, pages) << id;
    }
    // What 1243's print dialog holds that the learner did not type is explained where it asks
    // for the step: the 3 copies it opens on are the last print's, the page range's 1 the page
    // the insertion point is on. 1247's 份数, opening on one copy, needs no word.
    const std::string range = content::RequirementText(*tables.Find(1243));
    EXPECT_NE(range.find("（框中的“3”是上次打印的份数）"), std::string::npos) << range;
    EXPECT_NE(range.find("插入点所在的第1页"), std::string::npos) << range;
    EXPECT_EQ(content::RequirementText(*tables.Find(1247)).find("上次打印"), std::string::npos);

    // 1160's table stands flush with the text's left edge while its dialog says 左对齐, and 居中
    // puts it in the middle of the text column (it stood 20 pixels in and moved 10).
    const questions::QuestionTable& centred = *tables.Find(1160);
    const auto table_at = [](const content::FrameScene& scene) {
        const auto it = std::find_if(scene.things.begin(), scene.things.end(), [](const auto& t) {
            return t.kind == content::DocThing::Table;
        });
        return it == scene.things.end() ? plat::Rect{} : it->at;
    };
    const plat::Rect left_aligned = table_at(content::SceneOf(centred, 3));
    const plat::Rect in_middle = table_at(content::SceneOf(centred, centred.frame_count));
    EXPECT_EQ(left_aligned.left, content::kPageTextLeft);
    EXPECT_NEAR(in_middle.left + in_middle.right, content::kPageTextLeft + content::kPageTextRight,
                4);

    // 1222's ellipse keeps its size (it shrank to the line's height): its line grows to hold it,
    // the words of the line above and the line below clear of it.
    const questions::QuestionTable& tied = *tables.Find(1222);
    const content::FrameScene first = content::SceneOf(tied, 1);
    const content::FrameScene last = content::SceneOf(tied, tied.frame_count);
    const auto shape = [](const content::FrameScene& scene) {
        const auto it = std::find_if(scene.things.begin(), scene.things.end(), [](const auto& t) {
            return t.kind == content::DocThing::Shape;
        });
        return it == scene.things.end() ? plat::Rect{} : it->at;
    };
    const plat::Rect was = shape(first);
    const plat::Rect now = shape(last);
    EXPECT_EQ(now.Size(), was.Size()) << "1222: the ellipse changed its size";
    const auto line = std::find_if(last.text.begin(), last.text.end(), [](const auto& words) {
        return words.find("附：培训安排") != std::string::npos;
    });
    ASSERT_NE(line, last.text.end());
    const int n = static_cast<int>(line - last.text.begin()) + 1;
    EXPECT_EQ(now.bottom, content::PageLineTop(n, last.shifts) + 24) << "1222: off its line's foot";
    EXPECT_GE(now.top, content::PageLineTop(n - 1, last.shifts) + content::kPageInkBottom)
        << "1222: over the line above";
    EXPECT_GE(content::PageLineTop(n + 1, last.shifts) + content::kPageInkTop, now.bottom)
        << "1222: over the line below";
}

// Words pasted as a picture (1065's 选择性粘贴 → 图片(Windows 元文件)) go in where the caret
// stood and stand in a picture's box as wide as they are, which plain text has not.
TEST(SampleFrames, TextPastedAsAPictureStandsInItsBox) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1065);
    EXPECT_TRUE(content::SceneOf(table, table.frame_count - 1).pictures.empty());
    const content::FrameScene done = content::SceneOf(table, table.frame_count);
    ASSERT_EQ(done.pictures.size(), 1u);
    EXPECT_TRUE(std::any_of(done.text.begin(), done.text.end(), [](const std::string& line) {
        return line.find("本周五样式与模板") != std::string::npos;
    }));
    EXPECT_NEAR(done.pictures.front().Width(), content::WriterPicture::TextWidth("样式与模板"), 4);
}
