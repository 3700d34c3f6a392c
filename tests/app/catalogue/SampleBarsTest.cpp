// What the learner's steps on the window's bars leave there: a style picked in the formatting
// bar's box, a tab stop set on the ruler, and the 书签 dialog's 添加 brought on by the name typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/JpegCodec.h"
#include "questions/QuestionTableSet.h"
#include "questions/TableAction.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/TableQuestionPack.h"

namespace {

// Frame `frame` of a question as its pack holds it, decoded.
plat::gfx::Bitmap BarsFrame(const questions::QuestionTable& table, int frame) {
    return std::move(
        plat::gfx::DecodeJpeg(content::TableQuestionPack::FramePicture(table, frame)).bitmap);
}

bool Near(plat::Color c, plat::Color want) {
    return std::abs(plat::GetRValue(c) - plat::GetRValue(want)) <= 12 &&
           std::abs(plat::GetGValue(c) - plat::GetGValue(want)) <= 12 &&
           std::abs(plat::GetBValue(c) - plat::GetBValue(want)) <= 12;
}

}  // namespace

// A style picked in the formatting bar's style box leaves the bar standing on the frames after,
// its box reading the style and the paragraph in the style's font (1193's bar vanished with the
// pick, the page unchanged; 1097's last frame the same).
TEST(SampleBars, AStylePickedOnTheFormattingBarStaysOnIt) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int picks = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::optional<std::string> picked;
        for (const int f : way) {
            if (picked) {
                const content::FrameScene scene = content::SceneOf(table, f);
                EXPECT_EQ(scene.format_style, *picked) << id << " frame " << f;
                EXPECT_FALSE(scene.font_box.empty())
                    << id << " frame " << f << ": the paragraph shows no style";
                // The bar's grey left of the style box, where the window's edge shows without it.
                EXPECT_TRUE(
                    Near(BarsFrame(table, f).GetPixelColor(4, 90), plat::RGB(240, 238, 228)))
                    << id << " frame " << f << ": the formatting bar is gone";
            }
            for (const questions::TableAction& row : table.actions) {
                if (row.frame == f && row.method == 1) {
                    if (std::optional<std::string> style = content::StyleBoxChoice(table, row)) {
                        picked = style;
                        ++picks;
                    }
                }
            }
        }
    }
    EXPECT_GE(picks, 2);  // 1097, 1193
}

// A click on the ruler sets a tab stop where it lands, in the caret's paragraph: its mark shows on
// the ruler from the frame after on while the caret stays in that paragraph (1119's frames before
// and after the click were the same, then its stop showed wherever the caret went; its caret now
// leaves the paragraph and comes back to it at the last click).
TEST(SampleBars, AClickOnTheRulerShowsItsTabStop) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int clicks = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t k = 0; k + 1 < way.size(); ++k) {
            for (const questions::TableAction& row : table.actions) {
                const plat::Rect r{row.rect.left, row.rect.top, row.rect.right, row.rect.bottom};
                if (row.frame != way[k] || row.method != 1 ||
                    row.kind != questions::ActionKind::Press || !content::OnRuler(r) ||
                    content::DialogTitleOf(table, row.frame)) {
                    continue;
                }
                ++clicks;
                const int x = (r.left + r.right) / 2;
                const auto ink = [&](int frame) {
                    const plat::gfx::Bitmap p = BarsFrame(table, frame);
                    int dark = 0;
                    for (int dx = 0; dx < 6; ++dx) {
                        const plat::Color c = p.GetPixelColor(x + dx, 85);
                        dark += plat::GetRValue(c) + plat::GetGValue(c) + plat::GetBValue(c) < 300;
                    }
                    return dark;
                };
                EXPECT_EQ(ink(way[k]), 0) << id << ": a tab stop before the click";
                EXPECT_GE(ink(way[k + 1]), 4) << id << ": no tab stop where the ruler was clicked";
                // The stop is the paragraph's the caret stood in: the ruler shows it while the
                // caret is on that line, and not where the caret went to another.
                const std::optional<plat::Point> set = content::SceneOf(table, way[k]).caret;
                ASSERT_TRUE(set.has_value()) << id << ": no caret shows where the stop goes";
                // The text's click after it moves the caret out of that paragraph, else the
                // click shows nothing (1119's caret stood in line 6 before it went there).
                if (k + 2 < way.size()) {
                    const std::optional<plat::Point> moved =
                        content::SceneOf(table, way[k + 2]).caret;
                    EXPECT_TRUE(moved && moved->y != set->y)
                        << id << ": the click after the ruler's leaves the caret where it was";
                }
                for (std::size_t j = k + 1; j < way.size(); ++j) {
                    const std::optional<plat::Point> caret = content::SceneOf(table, way[j]).caret;
                    const bool there = caret && caret->y == set->y;
                    EXPECT_EQ(ink(way[j]) >= 4, there)
                        << id << " frame " << way[j] << ": the ruler "
                        << (there ? "lost the stop of the caret's paragraph"
                                  : "shows a stop the caret's paragraph does not hold");
                }
            }
        }
    }
    EXPECT_GE(clicks, 1);  // 1119
}

// 书签's 添加 adds the name typed in 书签名: greyed while the box is empty, brought on by the
// name (1183's last frame, the name typed, looked the same as the dialog opened).
TEST(SampleBars, ABookmarksAddWaitsForItsName) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1183);
    const auto add = [&table](int frame) -> std::optional<std::string> {
        for (const content::DialogControl& c : content::SceneOf(table, frame).controls) {
            if (c.look == content::ControlLook::Button && c.label == "添加") {
                return c.value;
            }
        }
        return std::nullopt;
    };
    const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
    ASSERT_GE(way.size(), 3u);
    ASSERT_TRUE(add(way[1]).has_value()) << "the dialog shows no 添加";
    EXPECT_EQ(*add(way[1]), content::kUnavailable) << "添加 on with 书签名 empty";
    ASSERT_TRUE(add(way.back()).has_value()) << "the last frame shows no 添加";
    EXPECT_NE(*add(way.back()), content::kUnavailable) << "添加 greyed with the name typed";
}
