// The dialogs of every sample question, as its frames draw them: one dialog keeps one layout on
// every frame that shows it with the same tab in front, draws each control once and shows on
// later frames what the learner typed, chose or ticked on earlier ones; a frame's toolbar boxes
// make no dialog.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/JpegCodec.h"
#include "questions/QuestionTableSet.h"
#include "tools/content/DialogButtons.h"
#include "tools/content/DialogChoices.h"
#include "tools/content/DialogClearance.h"
#include "tools/content/DialogDesigns.h"
#include "tools/content/DialogLayout.h"
#include "tools/content/DialogSettings.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/LearnerSteps.h"
#include "tools/content/LearnerWords.h"
#include "tools/content/TableQuestionPack.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WatermarkGroups.h"
#include "tools/content/WindowLayout.h"
#include "tools/content/WriterPicture.h"

namespace {

using content::ControlLook;
using content::DialogControl;
using content::FrameScene;

// What a control is on the picture, without the state it shows.
std::string Drawn(const DialogControl& c) {
    return std::to_string(static_cast<int>(c.look)) + " " + c.label + " (" +
           std::to_string(c.at.left) + "," + std::to_string(c.at.top) + "," +
           std::to_string(c.at.right) + "," + std::to_string(c.at.bottom) + ")";
}

// Whether `c` is a box's unit: a label that names a box of the scene, or stands right after it.
bool UnitOfABox(const FrameScene& scene, const DialogControl& c) {
    return c.look == ControlLook::Label &&
           std::any_of(scene.controls.begin(), scene.controls.end(), [&c](auto& box) {
               return box.look == ControlLook::Edit &&
                      (box.label == c.label ||
                       (c.at.left == box.at.right + 4 &&
                        std::abs((c.at.top + c.at.bottom) - (box.at.top + box.at.bottom)) <= 1));
           });
}

// How `c` is laid out: as drawn, a box's unit by its place alone (its words follow the unit the
// learner chooses: 列宽单位's 百分比 makes 列宽's 厘米 a %).
std::string LaidOut(const FrameScene& scene, const DialogControl& c) {
    DialogControl shown = c;
    if (UnitOfABox(scene, c)) {
        shown.label = "(unit)";
    }
    return Drawn(shown);
}

// The controls a frame draws, but a list that drops from its field (open only while the learner
// chooses in it); with `laid_out`, as `LaidOut` gives them.
std::vector<std::string> DrawnAll(const FrameScene& scene, bool laid_out = false) {
    std::vector<std::string> all;
    for (const DialogControl& c : scene.controls) {
        const bool dropped =
            (c.look == ControlLook::List || c.look == ControlLook::Item) &&
            std::any_of(scene.controls.begin(), scene.controls.end(), [&c](const auto& field) {
                return field.look == ControlLook::Combo && field.label == c.owner;
            });
        if (dropped) {
            continue;
        }
        all.push_back(laid_out ? LaidOut(scene, c) : Drawn(c));
    }
    return all;
}

bool SameDialog(const FrameScene& a, const FrameScene& b) {
    return a.dialog && b.dialog && *a.dialog == *b.dialog && a.dialog_title == b.dialog_title;
}

// The label of the tab in front, empty where the dialog has none.
std::string FrontTabOf(const FrameScene& scene) {
    for (const DialogControl& c : scene.controls) {
        if (c.look == ControlLook::Tab && c.checked) {
            return c.label;
        }
    }
    return {};
}

// The step a wizard stands at, as its foot reads it: each step shows a page of its own.
std::string WizardStepOf(const FrameScene& scene) {
    for (const DialogControl& c : scene.controls) {
        if (c.look == ControlLook::Label && c.label == "步骤") {
            return c.value;
        }
    }
    return {};
}

// The link kind 插入超链接 stands at, as its list names it: its body follows the kind chosen
// under 链接到 (1085), empty for other dialogs.
std::string LinkKindOf(const FrameScene& scene) {
    std::string lists;
    for (const DialogControl& c : scene.controls) {
        if (scene.dialog_title == "插入超链接" && c.look == ControlLook::List) {
            lists += c.owner + "|";
        }
    }
    return lists;
}

bool Inside(const plat::Rect& inner, const plat::Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Whether `text` is a number alone ("59.90"), no unit after it.
bool BareNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789.") == std::string::npos &&
           text.front() != '.';
}

// Whether `at` lies in the place a step of `table` presses (a pixel either way).
bool StandsInARedBox(const questions::QuestionTable& table, const plat::Rect& at) {
    return std::any_of(table.actions.begin(), table.actions.end(), [&at](const auto& row) {
        return row.kind == questions::ActionKind::Press && at.left >= row.rect.left - 1 &&
               at.right <= row.rect.right + 1 && at.top >= row.rect.top - 1 &&
               at.bottom <= row.rect.bottom + 1;
    });
}

plat::Rect FieldOf(const questions::ControlSetup& c) {
    return {c.rect.left, c.rect.top, c.rect.right, std::min(c.rect.bottom, c.rect.top + 20)};
}

}  // namespace

TEST(SampleDialogs, ADialogKeepsItsLayoutAndDrawsEachControlOnce) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int kept = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::map<int, FrameScene> scenes;
        for (int f : way) {
            scenes[f] = content::SceneOf(table, f);
        }
        for (std::size_t i = 0; i < way.size(); ++i) {
            const FrameScene& scene = scenes[way[i]];
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(way[i]));
            // Each button, tab, option and box label once (a box's unit after it names it, or
            // stands right after it).
            std::map<std::string, int> labels;
            for (const DialogControl& c : scene.controls) {
                if (!c.label.empty() && c.look != ControlLook::Item && !UnitOfABox(scene, c)) {
                    EXPECT_EQ(++labels[c.label], 1) << Drawn(c) << " drawn twice";
                }
            }
            // Another tab brings its own page to the front (the strip stays: see below), as
            // another link kind its own body.
            if (i + 1 < way.size() && SameDialog(scene, scenes[way[i + 1]]) &&
                FrontTabOf(scene) == FrontTabOf(scenes[way[i + 1]]) &&
                WizardStepOf(scene) == WizardStepOf(scenes[way[i + 1]]) &&
                LinkKindOf(scene) == LinkKindOf(scenes[way[i + 1]])) {
                // An entry a press adds to a list (1035's new style) is all that may come.
                // A button the frames press at places apart stands in each frame's red box
                // (1128's 选择图片): its move to the place pressed is no new layout.
                std::set<std::string> moved;
                for (const DialogControl& c : scenes[way[i + 1]].controls) {
                    const auto before = std::find_if(
                        scene.controls.begin(), scene.controls.end(), [&c](const DialogControl& b) {
                            return b.look == ControlLook::Button && b.label == c.label &&
                                   !Inside(b.at, c.at);
                        });
                    if (c.look == ControlLook::Button && before != scene.controls.end() &&
                        StandsInARedBox(table, c.at) && StandsInARedBox(table, before->at)) {
                        moved.insert(LaidOut(scenes[way[i + 1]], c));
                        moved.insert(LaidOut(scene, *before));
                    }
                }
                const auto unmoved = [&moved](std::vector<std::string> all) {
                    std::erase_if(all, [&moved](const std::string& d) { return moved.count(d); });
                    return all;
                };
                const std::vector<std::string> was = unmoved(DrawnAll(scene, true));
                const std::vector<std::string> next = unmoved(DrawnAll(scenes[way[i + 1]], true));
                std::vector<std::string> now;
                for (const DialogControl& c : scenes[way[i + 1]].controls) {
                    const std::string drawn = LaidOut(scenes[way[i + 1]], c);
                    const bool added = c.look == ControlLook::Item &&
                                       std::find(was.begin(), was.end(), drawn) == was.end();
                    if (!added) {
                        now.push_back(drawn);
                    }
                }
                std::vector<std::string> kept_now;
                for (const std::string& d : next) {
                    if (std::find(now.begin(), now.end(), d) != now.end()) {
                        kept_now.push_back(d);
                    }
                }
                EXPECT_EQ(was, kept_now) << "the dialog is laid out anew on frame " << way[i + 1];
                ++kept;
            }
        }
    }
    EXPECT_GT(kept, 50);
}

// What a step types, chooses or ticks in a dialog stays there on the next frame of that dialog,
// beneath a dialog the step opens over it too (unless that frame makes the control anew,
// standing over the picture).
// The slash dialog is laid out alike wherever it opens: its three titles' boxes at one place,
// with 单斜线 over 双斜线 left of them, whichever button the question presses and where (1146
// presses 单斜线 beside the boxes, 1147 further left, 1261 presses 双斜线).
TEST(SampleDialogs, TheSlashDialogKeepsOneLayout) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    std::optional<std::vector<plat::Rect>> first;
    for (const int id : {1146, 1147, 1261}) {
        SCOPED_TRACE("question " + std::to_string(id));
        const FrameScene scene = content::SceneOf(*tables.Find(id), 3);
        ASSERT_EQ(scene.dialog_title, "建单/双斜线表元");
        const auto at = [&scene](const std::string& label) {
            const auto c =
                std::find_if(scene.controls.begin(), scene.controls.end(),
                             [&label](const DialogControl& d) { return d.label == label; });
            return c == scene.controls.end() ? plat::Rect{} : c->at;
        };
        // The titles' labels, each after its box (the boxes the tables make stand a pixel
        // apart from one question to another).
        const std::vector<plat::Rect> titles{at("行标题:"), at("数据标题:"), at("列标题:")};
        first = first.value_or(titles);
        for (std::size_t k = 0; k < titles.size(); ++k) {
            ASSERT_FALSE(titles[k].IsRectEmpty());
            EXPECT_NEAR(titles[k].left, (*first)[k].left, 3);
            EXPECT_NEAR(titles[k].top, (*first)[k].top, 3);
            const bool boxed = std::any_of(
                scene.controls.begin(), scene.controls.end(), [&](const DialogControl& d) {
                    return d.look == ControlLook::Edit && d.at.top < titles[k].bottom &&
                           titles[k].top < d.at.bottom &&
                           std::abs(titles[k].left - d.at.right) <= 6;
                });
            EXPECT_TRUE(boxed) << "no box before title " << k;
        }
        const plat::Rect one = at("单斜线");
        const plat::Rect two = at("双斜线");
        EXPECT_EQ(one.left, two.left);
        EXPECT_LT(one.bottom, two.top);
        EXPECT_LT(one.right, titles.front().left - 80);
    }
}

TEST(SampleDialogs, LaterFramesShowWhatTheLearnerEntered) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int shown = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const int f = way[i];
            const int next = way[i + 1];
            const questions::FrameSetup* setup = table.SetupOf(f);
            const questions::TableAction* row = nullptr;
            for (const questions::TableAction& action : table.actions) {
                row = row == nullptr && action.frame == f && action.method == 1 ? &action : row;
            }
            const FrameScene now = content::SceneOf(table, f);
            FrameScene later = content::SceneOf(table, next);
            // A step that opens a dialog over this one (1262's 线型 after 粗细 typed) leaves
            // this one beneath, as the learner left it.
            if (!SameDialog(now, later) && now.dialog && !later.under.empty() &&
                later.under.back().box == *now.dialog &&
                later.under.back().title == now.dialog_title) {
                later.controls = later.under.back().controls;
                later.dialog = now.dialog;
                later.dialog_title = now.dialog_title;
            }
            if (setup == nullptr || row == nullptr || row->condition.any_of.empty() ||
                !SameDialog(now, later) || WizardStepOf(now) != WizardStepOf(later)) {
                continue;
            }
            const questions::FrameSetup* next_setup = table.SetupOf(next);
            for (const questions::StateTest& test : row->condition.any_of.front()) {
                const auto made =
                    std::find_if(setup->controls.begin(), setup->controls.end(),
                                 [&test](const auto& c) { return c.control == test.control; });
                if (made == setup->controls.end() || made->rect.top < 86) {
                    continue;
                }
                const plat::Rect field = FieldOf(*made);
                const bool made_again =
                    next_setup != nullptr &&
                    std::any_of(next_setup->controls.begin(), next_setup->controls.end(),
                                [&field](const auto& c) {
                                    plat::Rect overlap;
                                    return overlap.IntersectRect(FieldOf(c), field);
                                });
                if (made_again) {
                    continue;
                }
                SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(next) +
                             " " + test.control.ToString());
                const auto drawn = std::find_if(
                    later.controls.begin(), later.controls.end(), [&](const DialogControl& c) {
                        return c.look != ControlLook::Label && c.look != ControlLook::Panel &&
                               c.look != ControlLook::List && Inside(field, c.at);
                    });
                ASSERT_NE(drawn, later.controls.end()) << "the control is gone";
                switch (test.what) {
                    case questions::StateTest::What::Text: {
                        const std::string& text = test.texts.front();
                        const bool password = (made->style & 0x20) != 0;
                        // A measure shows its unit after the figure typed.
                        const std::string figure = drawn->value.substr(
                            0, BareNumber(text) ? drawn->value.find(' ') : std::string::npos);
                        EXPECT_EQ(figure, password ? std::string(text.size(), '*') : text);
                        break;
                    }
                    case questions::StateTest::What::Checked:
                    case questions::StateTest::What::Unchecked:
                        EXPECT_EQ(drawn->checked, test.what == questions::StateTest::What::Checked);
                        break;
                    case questions::StateTest::What::Selection:
                        EXPECT_EQ(drawn->value,
                                  made->items.at(static_cast<std::size_t>(test.selection)));
                        break;
                }
                ++shown;
            }
        }
    }
    EXPECT_GT(shown, 10);
}

// The page wizard (1256) shows each step on a page of its own: the title box only on the step
// that asks for it, 上一步 greyed on the first step, 完成 in place of 下一步 on the last; what
// the wizard made shows on the page after it.
TEST(SampleDialogs, AWizardShowsEachStepOnItsOwnPage) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const auto button = [](const FrameScene& scene, const std::string& label) {
        return std::find_if(scene.controls.begin(), scene.controls.end(),
                            [&](const DialogControl& c) {
                                return c.look == ControlLook::Button && c.label == label;
                            });
    };
    const auto has = [](const FrameScene& scene, ControlLook look) {
        return std::any_of(scene.controls.begin(), scene.controls.end(),
                           [look](const DialogControl& c) { return c.look == look; });
    };
    const FrameScene first = content::SceneOf(*tables.Find(1256), 2);
    const FrameScene title = content::SceneOf(*tables.Find(1256), 3);
    const FrameScene last = content::SceneOf(*tables.Find(1256), 9);
    EXPECT_EQ(WizardStepOf(first), "第 1 步：欢迎");
    EXPECT_FALSE(has(first, ControlLook::Edit));
    EXPECT_TRUE(has(title, ControlLook::Edit));
    ASSERT_NE(button(first, "上一步"), first.controls.end());
    EXPECT_EQ(button(first, "上一步")->value, content::kUnavailable);
    EXPECT_NE(button(title, "上一步")->value, content::kUnavailable);
    EXPECT_NE(button(title, "下一步"), title.controls.end());
    EXPECT_EQ(button(last, "下一步"), last.controls.end());
    EXPECT_NE(button(last, "完成"), last.controls.end());
    EXPECT_FALSE(has(last, ControlLook::Edit));
    // A page that asks for a choice shows the controls it is made with, as the program opens
    // them, though the question presses none of them: 标题位置 with 版面顶端 on, 页面选项 with
    // 显示页码 ticked.
    const auto on = [](const FrameScene& scene, ControlLook look, const std::string& label) {
        const auto c = std::find_if(
            scene.controls.begin(), scene.controls.end(),
            [&](const DialogControl& c) { return c.look == look && c.label == label; });
        return c == scene.controls.end() ? std::optional<bool>() : std::optional<bool>(c->checked);
    };
    const FrameScene place = content::SceneOf(*tables.Find(1256), 4);
    const FrameScene options = content::SceneOf(*tables.Find(1256), 8);
    EXPECT_EQ(WizardStepOf(place), "第 3 步：标题位置");
    EXPECT_EQ(on(place, ControlLook::Option, "版面顶端"), true);
    EXPECT_EQ(on(place, ControlLook::Option, "版面底端"), false);
    EXPECT_EQ(WizardStepOf(options), "第 5 步：页面选项");
    EXPECT_EQ(on(options, ControlLook::Check, "显示页码"), true);
    EXPECT_EQ(on(options, ControlLook::Check, "在每页显示标题"), false);
    EXPECT_EQ(on(title, ControlLook::Option, "版面顶端"), std::nullopt);
    EXPECT_EQ(on(title, ControlLook::Check, "显示页码"), std::nullopt);
    // 完成 puts the title typed at the page's top, framed as 标题格式 set it (1256's 80 × 80
    // 毫米; 1192 typed no size: the dialog's own 150 × 15, its characters spread by 全匀齐),
    // and the page numbered as 显示页码 left it.
    const FrameScene made = content::SceneOf(*tables.Find(1256), 10);
    ASSERT_TRUE(made.page_title);
    EXPECT_EQ(made.page_title->text, "创作");
    EXPECT_EQ(made.page_title->page_number, "第 1 页");
    EXPECT_EQ(made.page_title->size,
              (plat::Size{content::GraphicPixels(80), content::GraphicPixels(80)}));
    const FrameScene other = content::SceneOf(*tables.Find(1192), 13);
    ASSERT_TRUE(other.page_title);
    EXPECT_EQ(other.page_title->text, "标题");
    EXPECT_EQ(other.page_title->size,
              (plat::Size{content::GraphicPixels(150), content::GraphicPixels(15)}));
    EXPECT_EQ(other.page_title->align, "全匀齐");
}

// A frame that makes a box on the formatting bar (the font question's first frame) shows the
// document as it is, without a dialog, the bar standing from the question's first frame; the
// password question's dialog shows the password typed on its second frame on the third and, under
// the dialog that asks for it again, on the fourth, as stars; a dialog is titled as the text names
// the command that opens it.
TEST(SampleDialogs, ToolbarBoxesPasswordsAndTitles) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const FrameScene font = content::SceneOf(*tables.Find(1113), 1);
    EXPECT_FALSE(font.dialog);
    EXPECT_TRUE(font.controls.empty());
    ASSERT_EQ(font.format_bar.size(), 1u);
    EXPECT_EQ(font.format_bar.front(), (plat::Rect{91, 79, 206, 99}));
    // The bar a later frame makes its box on stands docked from the question's first frame, the
    // page below it throughout (1097's 正文 box on its twelfth frame).
    const questions::QuestionTable& style = *tables.Find(1097);
    for (int f = 1; f <= style.frame_count; ++f) {
        EXPECT_TRUE(content::FormatBarDocks(style, f)) << "frame " << f;
        EXPECT_FALSE(content::SceneOf(style, f).format_bar.empty()) << "frame " << f;
    }
    EXPECT_FALSE(content::FormatBarDocks(*tables.Find(1017), 1));
    // On the fourth the password's 确定 has opened the dialog that asks for it again, over the
    // first.
    const FrameScene typed = content::SceneOf(*tables.Find(1017), 3);
    const FrameScene again = content::SceneOf(*tables.Find(1017), 4);
    EXPECT_EQ(typed.dialog_title, "文件加密");
    EXPECT_EQ(again.dialog_title, "确认密码");
    ASSERT_EQ(again.under.size(), 1u);
    EXPECT_EQ(again.under.front().title, "文件加密");
    EXPECT_EQ(again.under.front().box, *typed.dialog);
    for (const std::vector<DialogControl>* controls :
         {&typed.controls, &again.under.front().controls}) {
        const auto box =
            std::find_if(controls->begin(), controls->end(), [](const DialogControl& c) {
                return c.look == ControlLook::Edit && Inside({316, 251, 460, 265}, c.at);
            });
        ASSERT_NE(box, controls->end());
        EXPECT_EQ(box->value, "******");
    }
    EXPECT_EQ(content::SceneOf(*tables.Find(1155), 2).dialog_title, "表框特征");
    // A font its table misspells shows as the program spells it.
    const FrameScene fonts = content::SceneOf(*tables.Find(1114), 2);
    EXPECT_TRUE(std::any_of(fonts.controls.begin(), fonts.controls.end(), [](const auto& c) {
        return c.look == ControlLook::Combo && c.value == "Times New Roman";
    }));
}

// A symbol picked from a list shows selected there from the frame after, taken by a double
// click as by a click (1272's ≥ showed no highlight while × did), and stays so as the learner
// picks from the list beside it.
TEST(SampleDialogs, AnEntryTakenByADoubleClickShowsSelected) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& formula = *tables.Find(1272);
    const auto selected = [&](int frame, const std::string& owner) {
        const FrameScene scene = content::SceneOf(formula, frame);
        std::string label;
        for (const auto& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == owner && c.checked) {
                label += c.label;
            }
        }
        return label;
    };
    EXPECT_EQ(selected(2, "关系符号"), "");
    EXPECT_EQ(selected(3, "关系符号"), "≥");
    EXPECT_EQ(selected(3, "运算符号"), "");
    EXPECT_EQ(selected(4, "关系符号"), "≥");
    EXPECT_EQ(selected(4, "运算符号"), "×");
}

// The styles dialog shows its list from 正文, the style the others are based on, and opens on
// the style of the heading it changes; the paragraph dialog a style's 格式 opens shows that
// style's paragraph (1098's 标题 3 starts at the margin, not a character in).
TEST(SampleDialogs, AStyleDialogOpensOnTheStyleItChanges) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const int id : {1098, 1099, 1257}) {
        const FrameScene styles = content::SceneOf(*tables.Find(id), 2);
        ASSERT_EQ(styles.dialog_title, "样式和格式") << "question " << id;
        EXPECT_TRUE(std::any_of(styles.controls.begin(), styles.controls.end(),
                                [](const auto& c) {
                                    return c.look == ControlLook::Item && c.owner == "样式" &&
                                           c.label == "正文";
                                }))
            << "question " << id << ": the styles' list shows no 正文";
    }
    const FrameScene styles = content::SceneOf(*tables.Find(1098), 2);
    EXPECT_TRUE(std::any_of(styles.controls.begin(), styles.controls.end(), [](const auto& c) {
        return c.look == ControlLook::Item && c.label == "标题 3" && c.checked;
    }));
    const FrameScene paragraph = content::SceneOf(*tables.Find(1098), 5);
    ASSERT_EQ(paragraph.dialog_title, "段落");
    const auto first =
        std::find_if(paragraph.controls.begin(), paragraph.controls.end(), [](const auto& c) {
            return c.look == ControlLook::Edit && Inside({250, 291, 289, 303}, c.at);
        });
    ASSERT_NE(first, paragraph.controls.end());
    EXPECT_EQ(std::atof(first->value.c_str()), 0.0) << "首行缩进 opens on " << first->value;
}

// The font dialog's 字号 box a frame makes at a nought (the trainer's box the learner types the
// size into) shows the size the text has under it: 1117's 五号, never a size of 0.
TEST(SampleDialogs, AFontSizeBoxOpensOnTheTextsSize) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int looked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        for (const int f : content::TableQuestionPack::MethodOneWay(table)) {
            const questions::FrameSetup* setup = table.SetupOf(f);
            if (setup == nullptr || content::DialogTitleOf(table, f) != "字体") {
                continue;
            }
            for (const questions::ControlSetup& c : setup->controls) {
                if (!c.text || std::atof(c.text->c_str()) != 0.0 ||
                    content::ControlLabel(table, f, c.control) != "字号") {
                    continue;
                }
                ++looked;
                const FrameScene scene = content::SceneOf(table, f);
                const plat::Point middle{(c.rect.left + c.rect.right) / 2,
                                         (c.rect.top + c.rect.bottom) / 2};
                const auto box = std::find_if(
                    scene.controls.begin(), scene.controls.end(), [&middle](const auto& d) {
                        return (d.look == ControlLook::Edit || d.look == ControlLook::Combo) &&
                               d.at.PtInRect(middle);
                    });
                ASSERT_NE(box, scene.controls.end()) << "question " << id << " frame " << f;
                EXPECT_EQ(box->value, "五号") << "question " << id << " frame " << f;
            }
        }
    }
    EXPECT_GE(looked, 1);  // 1117
}

// The 行列特征 dialog opens on the first column selected, its 列宽 shows the width of the column
// its 列号 names as the page draws it, until the trainer lays its own box there, and the share
// typed is drawn as typed: 1158's 列号 1 stood beside a block from 一季度, its 列宽 opened at
// 0.20 厘米 beside columns about 3 厘米 wide, and its 2 % of the table stood 45 pixels wide, as
// wide as 一季度 written on one line.
TEST(SampleDialogs, AColumnsWidthIsTheOneThePageDraws) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1158);
    const auto columns = [&table](int frame) {
        const FrameScene scene = content::SceneOf(table, frame);
        const auto grid = std::find_if(scene.things.begin(), scene.things.end(), [](const auto& t) {
            return t.kind == content::DocThing::Table;
        });
        std::map<std::string, std::string> boxes;
        for (std::size_t i = 0; i < scene.controls.size(); ++i) {
            if (scene.controls[i].look == ControlLook::Edit) {
                boxes[content::BoxLabel(scene.controls, i)] = scene.controls[i].value;
            }
        }
        return std::pair{grid == scene.things.end() ? FrameScene::Thing{} : *grid, boxes};
    };
    // Frame 3 opens on 列号 1, frame 5 shows 一季度, the third, after 上一列.
    for (const auto& [frame, column] : {std::pair{3, 1}, std::pair{5, 3}}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const auto [grid, boxes] = columns(frame);
        ASSERT_GT(grid.xs.size(), static_cast<std::size_t>(column));
        EXPECT_EQ(boxes.at("列号"), std::to_string(column));
        const int wide = grid.xs[static_cast<std::size_t>(column)] -
                         grid.xs[static_cast<std::size_t>(column) - 1];
        EXPECT_NEAR(std::atof(boxes.at("列宽").c_str()), content::MillimetresOnPage(wide) / 10.0,
                    0.01);
    }
    const auto [before, unused] = columns(1);
    // The dialog opens on the first column selected: the block right-pressed reaches column 1.
    ASSERT_FALSE(before.picked.empty());
    EXPECT_TRUE(
        std::any_of(before.picked.begin(), before.picked.end(),
                    [&before](const plat::Rect& cell) { return cell.left == before.xs[0]; }))
        << "列号 1 beside a block that starts at 一季度";
    const auto [after, unused_too] = columns(table.frame_count);
    ASSERT_GE(after.xs.size(), 4u);
    ASSERT_GE(after.ys.size(), 2u);
    const int table_wide = before.xs.back() - before.xs.front();
    EXPECT_LE(after.xs[3] - after.xs[2], table_wide / 25) << "2 % of the table";
    EXPECT_GT(after.ys[1] - after.ys[0], before.ys[1] - before.ys[0])
        << "一季度 wraps and its head row grows to hold it";
}

// The 插入超链接 dialog opened on text selected shows that text as the link's text, on every
// frame that shows it, the dialog opened over it on top (1085's boxes were empty). The text has
// no link yet: the dialog offers none to delete and its 地址 opens empty (it named a web page the
// learner never typed) until 书签 chosen in 查找范围 links the text to a bookmark.
TEST(SampleDialogs, AHyperlinkDialogShowsTheTextItLinks) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1085);
    for (int frame = 2; frame <= 6; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const FrameScene scene = content::SceneOf(table, frame);
        const std::vector<DialogControl>* controls =
            scene.dialog_title == "插入超链接" ? &scene.controls : nullptr;
        for (const FrameScene::Under& under : scene.under) {
            controls = under.title == "插入超链接" ? &under.controls : controls;
        }
        ASSERT_NE(controls, nullptr);
        std::map<std::string, std::string> boxes;
        for (std::size_t i = 0; i < controls->size(); ++i) {
            if ((*controls)[i].look == ControlLook::Edit) {
                boxes[content::BoxLabel(*controls, i)] = (*controls)[i].value;
            }
            EXPECT_NE((*controls)[i].label, "删除链接");
        }
        const std::string& text = boxes["要显示的文字"];
        EXPECT_GE(text.size(), 6u);
        EXPECT_TRUE(
            std::any_of(scene.text.begin(), scene.text.end(),
                        [&text](const auto& line) { return line.find(text) != std::string::npos; }))
            << text << " is not the page's";
        // (Frame 3 presses 书签; frame 2's 本文档中的位置 shows no 地址.)
        EXPECT_EQ(boxes["地址"], frame <= 3 ? "" : "#联系电话");
    }
}

// 插入超链接's body follows the link kind chosen under 链接到, its frame, title and buttons
// staying put: under 本文档中的位置 (frame 2) its list shows the document's places, the
// bookmarks under 书签, and no 地址; under 原有文件或网页 the places to browse, the bookmarks
// under the 书签 the learner presses, so the 联系电话 its 地址 takes on the next frame is in
// sight.
TEST(SampleDialogs, AHyperlinkDialogsBodyFollowsTheLinkKind) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1085);
    struct Body {
        std::vector<std::string> entries;  // top to bottom
        bool address = false;
        std::vector<std::string> buttons;  // each with its place
    };
    const auto body_of = [](const FrameScene& scene, const std::string& list) {
        Body body;
        std::vector<const DialogControl*> items;
        for (std::size_t i = 0; i < scene.controls.size(); ++i) {
            const DialogControl& c = scene.controls[i];
            if (c.look == ControlLook::Item) {
                EXPECT_EQ(c.owner, list) << Drawn(c);
                items.push_back(&c);
            }
            body.address |=
                c.look == ControlLook::Edit && content::BoxLabel(scene.controls, i) == "地址";
            if (c.look == ControlLook::Button) {
                body.buttons.push_back(Drawn(c));
            }
        }
        std::sort(items.begin(), items.end(),
                  [](const auto* a, const auto* b) { return a->at.top < b->at.top; });
        for (const DialogControl* c : items) {
            // (A bookmark stands a step in under 书签.)
            std::string entry = c->label;
            while (entry.starts_with("\u3000")) {
                entry.erase(0, std::string("\u3000").size());
            }
            body.entries.push_back(entry);
        }
        return body;
    };
    const FrameScene in_document = content::SceneOf(table, 2);
    const FrameScene browsed = content::SceneOf(table, 3);
    ASSERT_EQ(in_document.dialog_title, "插入超链接");
    ASSERT_TRUE(SameDialog(in_document, browsed));
    const Body places = body_of(in_document, "文档中的位置");
    const Body files = body_of(browsed, "查找范围");
    const std::vector<std::string> document_places = {"文档顶端", "标题", "书签", "联系电话"};
    ASSERT_GE(places.entries.size(), document_places.size());
    EXPECT_EQ(std::vector<std::string>(places.entries.begin(),
                                       places.entries.begin() + document_places.size()),
              document_places);
    EXPECT_FALSE(places.address);
    const auto bookmarks = std::find(files.entries.begin(), files.entries.end(), "书签");
    ASSERT_NE(bookmarks, files.entries.end());
    ASSERT_NE(std::next(bookmarks), files.entries.end());
    EXPECT_EQ(*std::next(bookmarks), "联系电话");
    EXPECT_TRUE(files.address);
    EXPECT_EQ(std::find(files.entries.begin(), files.entries.end(), "文档顶端"),
              files.entries.end());
    EXPECT_EQ(places.buttons, files.buttons);
}

namespace {

// What a control shows of its name: a box or drop-down list by the label drawn beside it (a box
// that qualifies a check box by its unit after it), the other controls by their own caption.
bool ShowsItsLabel(const FrameScene& scene, const DialogControl& c) {
    if (c.look != ControlLook::Edit && c.look != ControlLook::Combo) {
        return !c.label.empty();
    }
    return std::any_of(scene.controls.begin(), scene.controls.end(), [&c](const DialogControl& l) {
        return l.look == ControlLook::Label &&
               (l.label == c.label + ":" || (l.label == c.label && l.at.left >= c.at.right));
    });
}

// Whether two controls of a dialog stand on each other, by what they draw (a square and its
// label): an entry lies in its list and every control on the tabs' panel, which overlap by
// design; the places of the question's table may touch by a pixel or two.
bool Overlap(const DialogControl& a, const DialogControl& b) {
    for (const ControlLook container : {ControlLook::Panel, ControlLook::List}) {
        if (a.look == container || b.look == container) {
            return false;
        }
    }
    for (const plat::Rect& x : content::DrawnParts(a)) {
        for (const plat::Rect& y : content::DrawnParts(b)) {
            plat::Rect overlap;
            if (overlap.IntersectRect(x, y) && overlap.Width() > 2 && overlap.Height() > 2) {
                return true;
            }
        }
    }
    return false;
}

// Whether the label right of option or check box `a`'s square ends so close before option or
// check box `b` on its row (4 pixels or less) that it reads as `b`'s label (a box right after
// the label is the option's own: 页码范围's pages).
bool LabelRunsInto(const DialogControl& a, const DialogControl& b) {
    const auto square = [](const DialogControl& c) {
        return c.look == ControlLook::Option || c.look == ControlLook::Check;
    };
    if (!square(a) || !square(b)) {
        return false;
    }
    const std::vector<plat::Rect> parts = content::DrawnParts(a);
    if (parts.size() != 2 || parts[1].left <= a.mark.right || parts[1].top < a.mark.top - 4 ||
        parts[1].bottom > a.mark.bottom + 4) {
        return false;
    }
    const plat::Rect after{parts[1].right, parts[1].top, parts[1].right + 5, parts[1].bottom};
    for (const plat::Rect& y : content::DrawnParts(b)) {
        plat::Rect overlap;
        if (overlap.IntersectRect(after, y) && overlap.Height() > 2) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Every control a text names (a place a step marks, a box, list, check box or option button a
// frame makes) shows its label and overlaps no other control, an option's label ending clear of
// the next control of its row; every control stands inside its dialog.
TEST(SampleDialogs, NamedControlsAreLabelledInsideTheirDialogAndClearOfOthers) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int checked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        for (int f : content::TableQuestionPack::MethodOneWay(table)) {
            const FrameScene scene = content::SceneOf(table, f);
            if (!scene.dialog) {
                continue;
            }
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(f));
            for (const DialogControl& c : scene.controls) {
                for (const plat::Rect& part : content::DrawnParts(c)) {
                    EXPECT_TRUE(Inside(part, *scene.dialog)) << Drawn(c) << " outside the dialog";
                }
                const bool named = c.marked || c.look == ControlLook::Edit ||
                                   c.look == ControlLook::Combo || c.look == ControlLook::Check ||
                                   c.look == ControlLook::Option;
                if (!named || (!c.marked && c.label.empty())) {
                    continue;  // a box of the design's own, drawn to fill the dialog
                }
                ++checked;
                EXPECT_TRUE(ShowsItsLabel(scene, c)) << Drawn(c) << " without its label";
                for (const DialogControl& other : scene.controls) {
                    if (&other != &c && Overlap(c, other)) {
                        ADD_FAILURE() << Drawn(c) << " overlaps " << Drawn(other);
                    }
                    if (&other != &c && LabelRunsInto(c, other)) {
                        ADD_FAILURE() << Drawn(c) << "'s label runs up to " << Drawn(other);
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 300);
}

// A dialog stays where it opened: every frame that shows it draws it at one place, a dialog
// opened from it drawn over it.
TEST(SampleDialogs, ADialogStaysWhereItOpened) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int stayed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const FrameScene now = content::SceneOf(table, way[i]);
            const FrameScene next = content::SceneOf(table, way[i + 1]);
            if (!now.dialog || !next.dialog) {
                continue;
            }
            // The dialog the learner opened first, under any opened from it.
            const auto first = [](const FrameScene& s) {
                return s.under.empty() ? std::pair{*s.dialog, s.dialog_title}
                                       : std::pair{s.under.front().box, s.under.front().title};
            };
            if (first(now).second != first(next).second) {
                continue;
            }
            SCOPED_TRACE("question " + std::to_string(id) + " frames " + std::to_string(way[i]) +
                         " and " + std::to_string(way[i + 1]));
            EXPECT_EQ(first(now).first, first(next).first) << "the dialog moves";
            ++stayed;
        }
    }
    EXPECT_GT(stayed, 100);
}

namespace {

// Every dialog frame of method 1's way of every sample question, with its question and frame.
template <typename Check>
int ForEveryDialogFrame(Check check) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int frames = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        for (int f : content::TableQuestionPack::MethodOneWay(table)) {
            const FrameScene scene = content::SceneOf(table, f);
            if (!scene.dialog) {
                continue;
            }
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(f));
            check(table, f, scene);
            ++frames;
        }
    }
    return frames;
}

}  // namespace

// A list is labelled by its own caption, not by a box beside it: every list shows "<label>:",
// no box or drop-down list carries a list's label, two lists share no entry, and every entry
// shows whole within its list. A control of a question's dialog is one kind on every tab and
// frame: a drop-down list (its list dropped under it or closed) is never a list standing open on
// another (1191's 应用于 was a drop-down on the margins tab, a list on the grid's).
// 字号 shows six of its twelve sizes: its list has a scroll bar, its thumb from the first size
// shown (1097's plain list read as the whole of it), and the entries stay inside the list.
TEST(SampleDialogs, AListHoldingMoreThanItShowsScrolls) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, frame] : {std::pair{1097, 7}, std::pair{1257, 5}}) {
        SCOPED_TRACE(id);
        const FrameScene scene = content::SceneOf(*tables.Find(id), frame);
        const auto list =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::List && c.owner == "字号";
            });
        ASSERT_NE(list, scene.controls.end());
        EXPECT_EQ(list->entries, 12);
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == "字号") {
                EXPECT_GE(c.at.left, list->at.left);
                EXPECT_LE(c.at.right, list->at.right - content::kListScrollWidth);
                EXPECT_EQ(c.label == "一号", c.at.top < list->at.top + 6) << c.label;
            }
        }
        EXPECT_EQ(list->first_shown, 2);  // 初号 and 小初 above it
    }
}

TEST(SampleDialogs, ListsCarryTheirOwnLabelAndShowTheirEntriesWhole) {
    // Per question, dialog and control: the frame where it stands open as a list, the frame
    // where it is a drop-down list.
    std::map<std::tuple<int, std::string, std::string>, std::pair<int, int>> kinds;
    const int frames = ForEveryDialogFrame([&kinds](const questions::QuestionTable& table, int f,
                                                    const FrameScene& scene) {
        for (std::size_t i = 0; i < scene.controls.size(); ++i) {
            const DialogControl& c = scene.controls[i];
            if (c.look == ControlLook::Combo) {
                const std::string label = content::BoxLabel(scene.controls, i);
                int& seen = kinds[{table.id, scene.dialog_title, label}].second;
                seen = seen == 0 ? f : seen;
            }
            const bool dropped =
                c.look == ControlLook::List &&
                std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& b) {
                    return b.look == ControlLook::Combo && std::abs(c.at.top - b.at.bottom) <= 4 &&
                           std::abs(c.at.left - b.at.left) <= 8;
                });
            if (c.look == ControlLook::List && !dropped) {
                int& seen = kinds[{table.id, scene.dialog_title, c.owner}].first;
                seen = seen == 0 ? f : seen;
            }
        }
        std::map<std::string, std::string> entry_list;  // entry -> its list
        for (const DialogControl& list : scene.controls) {
            if (list.look != ControlLook::List) {
                continue;
            }
            // (A list a button drops hangs from the button, which names it: 1211's 线型.)
            const bool captioned =
                std::any_of(scene.controls.begin(), scene.controls.end(),
                            [&](const auto& c) {
                                return c.look == ControlLook::Label && c.label == list.owner + ":";
                            }) ||
                (scene.dialog_panel && !scene.under.empty() &&
                 std::any_of(scene.under.back().controls.begin(), scene.under.back().controls.end(),
                             [&](const auto& b) {
                                 return b.look == ControlLook::Button && b.label == list.owner &&
                                        b.at.bottom == list.at.top;
                             }));
            EXPECT_TRUE(captioned)
                << "the list " << Drawn(list) << " of " << list.owner << " has no label";
            for (const DialogControl& box : scene.controls) {
                // A list dropped from its field stands just below it, as a list stands
                // under the box that takes one of its entries by name (书签名 over the
                // bookmarks, clear of the box's red box).
                const int below = box.look == ControlLook::Combo ? 4 : 8;
                const bool dropped = std::abs(list.at.top - box.at.bottom) <= below &&
                                     std::abs(list.at.left - box.at.left) <= 8;
                if ((box.look == ControlLook::Edit || box.look == ControlLook::Combo) &&
                    box.label == list.owner && !dropped) {
                    ADD_FAILURE() << "the box " << Drawn(box) << " carries the label of the list "
                                  << Drawn(list);
                }
                // The entry chosen under a box that names one is the one it names (1183's
                // 书签名 empty over bookmarks none of which is chosen).
                if (box.look == ControlLook::Edit && box.label == list.owner && dropped) {
                    for (const DialogControl& entry : scene.controls) {
                        EXPECT_FALSE(entry.look == ControlLook::Item && entry.checked &&
                                     entry.owner == list.owner && entry.label != box.value)
                            << "the entry " << entry.label << " is chosen under the box "
                            << Drawn(box) << " holding “" << box.value << "”";
                    }
                }
            }
        }
        for (const DialogControl& entry : scene.controls) {
            if (entry.look != ControlLook::Item) {
                continue;
            }
            EXPECT_LE(content::EntryWidth(entry.label), entry.at.Width())
                << "the entry " << Drawn(entry) << " is cut off";
            // An entry the question marks shows its words inside its place, where its red
            // box stands (1063's 页面顶端(页眉) stuck out of it).
            const int words = entry.at.left + 3;
            EXPECT_TRUE(!entry.marked ||
                        (words >= entry.mark.left - 2 &&
                         words + content::EntryWidth(entry.label) - 8 <= entry.mark.right + 2))
                << "the entry " << Drawn(entry) << " reaches out of its place " << entry.mark.left
                << "-" << entry.mark.right;
            const auto [it, added] = entry_list.try_emplace(entry.label, entry.owner);
            EXPECT_TRUE(added || it->second == entry.owner)
                << "the entry " << Drawn(entry) << " stands in the lists " << it->second << " and "
                << entry.owner;
        }
    });
    EXPECT_GT(frames, 300);
    for (const auto& [control, where] : kinds) {
        const auto& [id, title, label] = control;
        EXPECT_TRUE(where.first == 0 || where.second == 0)
            << id << "'s " << title << " shows " << label << " as a list on frame " << where.first
            << " and as a drop-down list on frame " << where.second;
    }
}

// The object dialog offers its 图片 tab for a picture alone: over a drawn shape (1218's ellipse)
// the tab stands greyed, over a picture (1235's) it is offered, and so it is over a shape whose
// 相对原始图片大小 the learner sets (1215's, 1225's), which takes picture settings.
TEST(SampleDialogs, TheObjectDialogOffersItsPictureTabForAPictureAlone) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, greyed] : {std::pair{1218, true}, std::pair{1235, false},
                                     std::pair{1215, false}, std::pair{1225, false}}) {
        const questions::QuestionTable& table = *tables.Find(id);
        int seen = 0;
        for (int f = 1; f <= table.frame_count; ++f) {
            const FrameScene scene = content::SceneOf(table, f);
            for (const DialogControl& c : scene.controls) {
                if (scene.dialog_title == "对象属性" && c.look == ControlLook::Tab &&
                    c.label == "图片") {
                    ++seen;
                    EXPECT_EQ(c.greyed, greyed) << id << " frame " << f;
                }
            }
        }
        EXPECT_GT(seen, 0) << id;
    }
}

// A dialog says what it asks for: one that shows nothing but buttons (a message box) has its
// message, and the option buttons and check boxes of one group (in a row or a column) have their
// labels on one side of their squares, the choices of a group the question presses as picture
// buttons all drawn as buttons.
TEST(SampleDialogs, MessagesSayWhatTheyAskAndOptionsOfAGroupLookAlike) {
    const int frames = ForEveryDialogFrame([](const questions::QuestionTable& table, int f,
                                              const FrameScene& scene) {
        // 1215's two check boxes stand 38 pixels apart on one row: neither label fits on
        // one side of both squares.
        const bool crowded = table.id == 1215;
        const bool buttons_only =
            std::all_of(scene.controls.begin(), scene.controls.end(),
                        [](const DialogControl& c) { return c.look == ControlLook::Button; });
        EXPECT_FALSE(buttons_only) << scene.dialog_title << " shows nothing but its buttons";
        // A message over a dialog that names an entry of that dialog's list in quotes names the
        // one the learner chose there (是否从文档中删除样式“标题 3”? after 标题 3 is chosen).
        for (const DialogControl& c : scene.controls) {
            if (c.look != ControlLook::Label) {
                continue;
            }
            EXPECT_EQ(c.label.find(content::kChosenEntry), std::string::npos) << c.label;
            EXPECT_EQ(c.label.find(content::kReplacedCount), std::string::npos) << c.label;
            // A report of the words replaced counts those the page shows replaced once the
            // dialog closes (1071 said 3 with one on the page): a text the learner typed stands
            // that many more times on the last frame's page than on the first's.
            const std::string replaced = "共替换 ";
            if (const std::size_t at = c.label.find(replaced); at != std::string::npos) {
                const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
                const auto page = [&table](int f) {
                    const FrameScene s = content::SceneOf(table, f);
                    return s.text.empty() ? content::WriterPicture::Notice() : s.text;
                };
                const std::vector<std::string> first = page(way.front());
                const std::vector<std::string> last = page(way.back());
                const auto count = [](const std::vector<std::string>& lines,
                                      const std::string& words) {
                    int n = 0;
                    for (const std::string& line : lines) {
                        for (std::size_t k = line.find(words); k != std::string::npos;
                             k = line.find(words, k + words.size())) {
                            ++n;
                        }
                    }
                    return n;
                };
                int more = 0;
                for (const questions::TableAction& row : table.actions) {
                    for (const auto& all : row.condition.any_of) {
                        for (const questions::StateTest& test : all) {
                            for (const std::string& words : test.texts) {
                                more = std::max(more, count(last, words) - count(first, words));
                            }
                        }
                    }
                }
                EXPECT_EQ(std::atoi(c.label.c_str() + at + replaced.size()), more) << c.label;
            }
            for (const DialogControl& entry :
                 scene.under.empty() ? std::vector<DialogControl>{} : scene.under.back().controls) {
                EXPECT_TRUE(entry.look != ControlLook::Item || entry.checked ||
                            c.label.find("“" + entry.label + "”") == std::string::npos)
                    << c.label << " names " << entry.label << ", which the learner did not choose";
            }
        }
        // The side of its square a label stands on: 0 right, 1 left, 2 above, 3 below.
        const auto side = [](const DialogControl& c) {
            const std::vector<plat::Rect> parts = content::DrawnParts(c);
            if (parts.size() < 2) {
                return -1;
            }
            const plat::Rect& square = parts[0];
            const plat::Rect& label = parts[1];
            return label.left >= square.right   ? 0
                   : label.right <= square.left ? 1
                   : label.bottom <= square.top ? 2
                                                : 3;
        };
        // Option buttons of the design's own (the question neither presses nor makes one): one
        // of them is on.
        bool made = false;
        for (const questions::FrameSetup& setup : table.setups) {
            made = made || std::any_of(setup.controls.begin(), setup.controls.end(), [](auto& c) {
                       return c.control.kind == questions::ControlKind::Radio;
                   });
        }
        const bool options =
            !made &&
            std::none_of(scene.controls.begin(), scene.controls.end(),
                         [](const auto& c) { return c.look == ControlLook::Option && c.marked; }) &&
            std::any_of(scene.controls.begin(), scene.controls.end(),
                        [](const auto& c) { return c.look == ControlLook::Option; });
        const bool one_on =
            std::any_of(scene.controls.begin(), scene.controls.end(),
                        [](const auto& c) { return c.look == ControlLook::Option && c.checked; });
        // (A zoom typed that no option names, 60 in 百分比, leaves them all off.)
        bool own_zoom = false;
        for (std::size_t i = 0; i < scene.controls.size(); ++i) {
            const DialogControl& box = scene.controls[i];
            own_zoom = own_zoom ||
                       (box.look == ControlLook::Edit && !box.value.empty() &&
                        content::BoxLabel(scene.controls, i) == "百分比" &&
                        std::none_of(scene.controls.begin(), scene.controls.end(),
                                     [&box](const auto& c) { return c.label == box.value + "%"; }));
        }
        EXPECT_TRUE(!options || one_on || own_zoom)
            << scene.dialog_title << " has no option button on";
        // The option buttons down one column with nothing else between them stand at even
        // steps: a row left empty splits their group in two (1075's 100% stood 36 pixels below
        // 150%, 21 below the rows above). A label or box between two starts another run.
        for (const DialogControl& a : scene.controls) {
            if (a.look != ControlLook::Option || side(a) < 0) {
                continue;
            }
            std::vector<plat::Rect> column;
            for (const DialogControl& b : scene.controls) {
                if (b.look == ControlLook::Option && side(b) >= 0 &&
                    std::abs(b.mark.left - a.mark.left) <= 4) {
                    column.push_back(b.mark);
                }
            }
            std::sort(column.begin(), column.end(),
                      [](const plat::Rect& p, const plat::Rect& q) { return p.top < q.top; });
            if (column.front().top != a.mark.top) {
                continue;  // each column once, from its highest square
            }
            std::vector<std::vector<int>> runs = {{column.front().top}};
            for (std::size_t i = 1; i < column.size(); ++i) {
                const plat::Rect& up = column[i - 1];
                const plat::Rect& down = column[i];
                const bool between = std::any_of(
                    scene.controls.begin(), scene.controls.end(), [&](const DialogControl& c) {
                        return c.look != ControlLook::Option && c.look != ControlLook::Check &&
                               c.look != ControlLook::Panel && c.look != ControlLook::Tab &&
                               c.at.top >= up.bottom - 2 && c.at.bottom <= down.top + 2;
                    });
                if (between) {
                    runs.emplace_back();
                }
                runs.back().push_back(down.top);
            }
            for (const std::vector<int>& tops : runs) {
                std::vector<int> steps;
                for (std::size_t i = 1; i < tops.size(); ++i) {
                    steps.push_back(tops[i] - tops[i - 1]);
                }
                if (steps.size() < 2) {
                    continue;
                }
                const auto [low, high] = std::minmax_element(steps.begin(), steps.end());
                EXPECT_LE(*high, *low * 3 / 2 + 2)
                    << scene.dialog_title << ": the option buttons under " << Drawn(a)
                    << " stand at uneven steps, a row left empty";
            }
        }
        // An option the design names among its check boxes, never among its option buttons,
        // is drawn as a check box (书签's 隐藏书签); two squares one above the other of
        // different groups of the design stand apart, the lower under its own group's label
        // (1181's 无网格 under 横向 read as a direction; 1156's 左对齐 under 文字环绕's 环绕, in
        // the table's dialog the object menu's 对象属性 opens: the design its command lays out).
        const content::DialogDesign& design = content::DialogDesignOf(
            content::DialogTitleOf(table, f).value_or(scene.dialog_title), table.id);
        const auto named = [](const std::vector<std::string>& names, const std::string& label) {
            return std::find(names.begin(), names.end(), label) != names.end();
        };
        const auto group_of = [&design, &named](const std::string& label) {
            for (const auto& [name, members] : design.groups) {
                if (named(members, label)) {
                    return name;
                }
            }
            return std::string();
        };
        for (const DialogControl& c : scene.controls) {
            if (c.look != ControlLook::Option) {
                continue;
            }
            EXPECT_TRUE(!named(design.checks, c.label) || named(design.radios, c.label))
                << scene.dialog_title << ": the check box " << c.label
                << " is drawn as an option button";
        }
        // An option button alone could never be cleared, so the program draws none: each one
        // drawn has another of its group beside it (in its column or row, or of the design's
        // group), unless the table makes a live option button there (允许跨页断行 and 指定行和
        // 字符网格 stood alone as option buttons where the program has check boxes).
        const questions::FrameSetup* setup = table.SetupOf(f);
        const auto square = [](const DialogControl& c) {
            const std::vector<plat::Rect> parts = content::DrawnParts(c);
            return parts.empty() ? c.at : parts[0];
        };
        for (const DialogControl& c : scene.controls) {
            if (c.look != ControlLook::Option) {
                continue;
            }
            const plat::Rect own = square(c);
            const bool partnered = std::any_of(
                scene.controls.begin(), scene.controls.end(), [&](const DialogControl& d) {
                    if (&d == &c || d.look != ControlLook::Option) {
                        return false;
                    }
                    const plat::Rect other = square(d);
                    return std::abs(other.left - own.left) <= 4 ||
                           std::abs(other.top - own.top) <= 4 ||
                           (!group_of(c.label).empty() && group_of(d.label) == group_of(c.label));
                });
            const bool live =
                setup != nullptr &&
                std::any_of(setup->controls.begin(), setup->controls.end(), [&](const auto& s) {
                    return s.control.kind == questions::ControlKind::Radio &&
                           s.rect.left < own.right && own.left < s.rect.right &&
                           s.rect.top < own.bottom && own.top < s.rect.bottom;
                });
            EXPECT_TRUE(partnered || live)
                << scene.dialog_title << ": " << Drawn(c) << " is an option button alone";
        }
        // A list of a box's units highlights the unit that stands beside the box (1158's
        // 列宽单位 showed none beside 厘米, and 厘米 beside 2 once 百分比 was chosen).
        for (const DialogControl& unit : scene.controls) {
            if (unit.look != ControlLook::Label) {
                continue;
            }
            for (const DialogControl& box : scene.controls) {
                if (box.look != ControlLook::Edit || unit.at.left != box.at.right + 4 ||
                    unit.at.top >= box.at.bottom || unit.at.bottom <= box.at.top) {
                    continue;
                }
                for (const DialogControl& entry : scene.controls) {
                    if (entry.look == ControlLook::Item && entry.checked &&
                        entry.owner == box.label + "单位") {
                        EXPECT_EQ(entry.label == "百分比" ? "%" : entry.label, unit.label)
                            << scene.dialog_title << ": " << box.label << "'s unit";
                    }
                }
                const bool listed = std::any_of(
                    scene.controls.begin(), scene.controls.end(), [&](const DialogControl& e) {
                        return e.look == ControlLook::Item && e.owner == box.label + "单位";
                    });
                EXPECT_TRUE(!listed || std::any_of(scene.controls.begin(), scene.controls.end(),
                                                   [&](const DialogControl& e) {
                                                       return e.look == ControlLook::Item &&
                                                              e.checked &&
                                                              e.owner == box.label + "单位";
                                                   }))
                    << scene.dialog_title << ": the list of " << box.label
                    << "'s units highlights none";
            }
        }
        for (const DialogControl& up : scene.controls) {
            for (const DialogControl& down : scene.controls) {
                const auto square = [](const DialogControl& c) {
                    return c.look == ControlLook::Option || c.look == ControlLook::Check;
                };
                if (!square(up) || !square(down) || side(up) < 0 || side(down) < 0 ||
                    std::abs(up.mark.left - down.mark.left) > 4 || down.mark.top <= up.mark.top ||
                    down.mark.top - up.mark.bottom > 12) {
                    continue;
                }
                const std::string a = group_of(up.label);
                const std::string b = group_of(down.label);
                if (a.empty() || b.empty() || a == b) {
                    continue;
                }
                const int mid = (down.mark.top + down.mark.bottom) / 2;
                const bool labelled =
                    std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& l) {
                        return l.look == ControlLook::Label && l.label == b + ":" &&
                               l.at.right <= down.mark.left + 2 && l.at.top < mid &&
                               mid < l.at.bottom;
                    });
                EXPECT_TRUE(labelled) << scene.dialog_title << ": " << down.label << " of " << b
                                      << " stands in the group " << a << " of " << up.label;
            }
        }
        std::vector<std::string> buttons;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Button) {
                buttons.push_back(c.label);
            }
        }
        // A square the question marks or one of its frames makes.
        const auto own = [&table](const DialogControl& c) {
            return c.marked || std::any_of(table.setups.begin(), table.setups.end(), [&c](auto& f) {
                       return std::any_of(f.controls.begin(), f.controls.end(),
                                          [&c](const questions::ControlSetup& s) {
                                              return plat::Rect{s.rect.left, s.rect.top,
                                                                s.rect.right,
                                                                s.rect.bottom} == c.mark;
                                          });
                   });
        };
        for (const DialogControl& a : scene.controls) {
            if (std::find(buttons.begin(), buttons.end(), a.label) != buttons.end() &&
                (a.look == ControlLook::Option || a.look == ControlLook::Check)) {
                ADD_FAILURE() << Drawn(a) << " is an option beside a button of its name";
            }
            for (const DialogControl& b : scene.controls) {
                if (&a >= &b || a.look != b.look || side(a) < 0 || side(b) < 0 ||
                    (a.look != ControlLook::Option && a.look != ControlLook::Check)) {
                    continue;
                }
                const bool grouped = std::abs(a.mark.top - b.mark.top) <= 4 ||
                                     std::abs(a.mark.left - b.mark.left) <= 4;
                if (grouped && side(a) != side(b) && !crowded) {
                    ADD_FAILURE() << Drawn(a) << " and " << Drawn(b)
                                  << " of one group have their labels on different sides";
                }
                // Squares the dialog draws beside the question's own take their size: the
                // frames' own may differ by a pixel or two, never a drawn one by more.
                const plat::Rect p = content::DrawnParts(a)[0];
                const plat::Rect q = content::DrawnParts(b)[0];
                const bool near =
                    (std::abs(p.top - q.top) <= 4 && std::abs(p.left - q.left) < 220) ||
                    (std::abs(p.left - q.left) <= 12 && std::abs(p.top - q.top) < 60);
                const bool alike =
                    std::abs(p.Width() - q.Width()) <= 2 && std::abs(p.Height() - q.Height()) <= 2;
                EXPECT_TRUE(!near || alike || (own(a) && own(b)))
                    << Drawn(a) << " and " << Drawn(b) << " of one group are drawn in two sizes";
            }
        }
    });
    EXPECT_GT(frames, 300);
}

namespace {

// What stands round a tabbed dialog's pages as drawn: each tab's label and place (without which
// one is in front) and the buttons that close the dialog.
std::vector<std::string> StripOf(const FrameScene& scene) {
    std::vector<std::string> strip;
    for (const DialogControl& c : scene.controls) {
        if (c.look == ControlLook::Tab ||
            (c.look == ControlLook::Button && (c.label == "确定" || c.label == "取消"))) {
            strip.push_back(Drawn(c));
        }
    }
    return strip;
}

// Whether `at` lies on a control the dialog draws (a box's label, a page's frame aside) or on one
// the frame itself makes.
bool OnDrawnControl(const questions::QuestionTable& table, int frame, const FrameScene& scene,
                    const plat::Point& at) {
    for (const DialogControl& c : scene.controls) {
        if (c.look == ControlLook::Panel || c.look == ControlLook::Label) {
            continue;
        }
        for (plat::Rect part : content::DrawnParts(c)) {
            part.InflateRect(2, 2);
            if (part.PtInRect(at)) {
                return true;
            }
        }
    }
    const questions::FrameSetup* setup = table.SetupOf(frame);
    if (setup == nullptr) {
        return false;
    }
    return std::any_of(setup->controls.begin(), setup->controls.end(),
                       [&at](const questions::ControlSetup& c) {
                           const plat::Rect r =
                               c.control.kind == questions::ControlKind::Button
                                   ? plat::Rect{c.at.x, c.at.y, c.at.x + content::kImageButtonWidth,
                                                c.at.y + content::kImageButtonHeight}
                                   : FieldOf(c);
                           return r.PtInRect(at);
                       });
}

}  // namespace

// A tabbed dialog shows one tab in front (none where its only tab is the one to press); a tab the
// learner presses is behind another until the press and in front on the frame after it. The strip
// keeps its tabs from frame to frame, the page below holds only the controls of the tab in front,
// and what the learner presses in a dialog lies on a control of that page.
TEST(SampleDialogs, ATabPressedComesToTheFrontByThePress) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int pressed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        FrameScene next = way.empty() ? FrameScene{} : content::SceneOf(table, way.front());
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const FrameScene scene = std::move(next);
            next = content::SceneOf(table, way[i + 1]);
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(way[i]));
            const auto tab_count =
                std::count_if(scene.controls.begin(), scene.controls.end(),
                              [](const DialogControl& c) { return c.look == ControlLook::Tab; });
            const auto in_front = std::count_if(
                scene.controls.begin(), scene.controls.end(),
                [](const DialogControl& c) { return c.look == ControlLook::Tab && c.checked; });
            EXPECT_LE(in_front, 1) << "tabs in front";
            EXPECT_TRUE(tab_count == 0 || in_front == 1 || tab_count == 1)
                << "no tab in front of " << tab_count;
            const content::DialogDesign& design = content::DialogDesignOf(scene.dialog_title, id);
            const std::string front = FrontTabOf(scene);
            const std::vector<std::string>* page = content::PageOf(design, front);
            for (const DialogControl& c : scene.controls) {
                const bool elsewhere =
                    std::any_of(design.pages.begin(), design.pages.end(), [&c](const auto& other) {
                        return std::find(other.second.begin(), other.second.end(), c.label) !=
                               other.second.end();
                    });
                const bool closer = c.look == ControlLook::Button && c.label == design.closer;
                EXPECT_FALSE(page != nullptr && c.look != ControlLook::Tab && !closer &&
                             elsewhere &&
                             std::find(page->begin(), page->end(), c.label) == page->end())
                    << Drawn(c) << " stands under the tab " << front;
            }
            // A strip too long for its dialog ends short of its last tabs, never of its first.
            bool later = false;  // a tab after this one is drawn
            for (auto name = design.tabs.rbegin(); name != design.tabs.rend(); ++name) {
                const bool drawn = std::any_of(
                    scene.controls.begin(), scene.controls.end(), [&name](const DialogControl& c) {
                        return c.look == ControlLook::Tab && c.label == *name;
                    });
                EXPECT_TRUE(drawn || !later)
                    << "the strip of " << scene.dialog_title << " lacks the tab " << *name;
                later = later || drawn;
            }
            if (SameDialog(scene, next) && tab_count > 0) {
                EXPECT_EQ(StripOf(scene), StripOf(next))
                    << "the tab strip or the closing buttons change on frame " << way[i + 1];
            }
            const questions::TableAction* row = nullptr;
            for (const questions::TableAction& action : table.actions) {
                row =
                    row == nullptr && action.frame == way[i] && action.method == 1 ? &action : row;
            }
            if (row == nullptr || row->kind != questions::ActionKind::Press) {
                continue;
            }
            const plat::Point centre{(row->rect.left + row->rect.right) / 2,
                                     (row->rect.top + row->rect.bottom) / 2};
            if (scene.dialog && scene.dialog->PtInRect(centre) && !content::AnywhereOnPage(*row)) {
                EXPECT_TRUE(OnDrawnControl(table, way[i], scene, centre))
                    << "the press at (" << centre.x << "," << centre.y
                    << ") lies on no control of the page in front";
            }
            const auto tab = std::find_if(
                scene.controls.begin(), scene.controls.end(), [&centre](const DialogControl& c) {
                    return c.look == ControlLook::Tab && c.marked && c.mark.PtInRect(centre);
                });
            if (tab == scene.controls.end()) {
                continue;
            }
            ++pressed;
            EXPECT_FALSE(tab->checked) << Drawn(*tab) << " is in front before its press";
            if (SameDialog(scene, next)) {
                const auto after = std::find_if(
                    next.controls.begin(), next.controls.end(), [&tab](const DialogControl& c) {
                        return c.look == ControlLook::Tab && c.label == tab->label;
                    });
                ASSERT_NE(after, next.controls.end());
                EXPECT_TRUE(after->checked) << Drawn(*after) << " is behind after its press";
            }
        }
    }
    EXPECT_GT(pressed, 10);
}

// A box that asks for a password again stands in a dialog only where the frames make it: a box of
// the design's own drawn empty beside the password typed reads as a step left out.
TEST(SampleDialogs, APasswordIsAskedAgainOnlyWhereTheLearnerTypesIt) {
    const int frames =
        ForEveryDialogFrame([](const questions::QuestionTable&, int, const FrameScene& scene) {
            for (const DialogControl& label : scene.controls) {
                const std::string& text = label.label;
                if (label.look != ControlLook::Label || text.empty() || text.back() != ':' ||
                    !(text.starts_with("再次键入") || text.starts_with("确认"))) {
                    continue;
                }
                const bool made =
                    std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& c) {
                        return c.look == ControlLook::Edit && c.label + ":" == text;
                    });
                EXPECT_TRUE(made) << Drawn(label) << " labels a box the learner never types in";
            }
        });
    EXPECT_GT(frames, 300);
}

namespace {

// A frame picture as the pack holds it, decoded.
plat::gfx::Bitmap PictureOf(const questions::QuestionTable& table, int frame) {
    plat::gfx::DecodeResult decoded =
        plat::gfx::DecodeJpeg(content::TableQuestionPack::FramePicture(table, frame));
    return std::move(decoded.bitmap);
}

// The pixels of `area` in which two pictures differ clearly.
int Unlike(const plat::gfx::Bitmap& a, const plat::gfx::Bitmap& b, const plat::Rect& area) {
    int differ = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const plat::Color p = a.GetPixelColor(x, y);
            const plat::Color q = b.GetPixelColor(x, y);
            differ += std::abs(plat::GetRValue(p) - plat::GetRValue(q)) > 60 ||
                              std::abs(plat::GetGValue(p) - plat::GetGValue(q)) > 60 ||
                              std::abs(plat::GetBValue(p) - plat::GetBValue(q)) > 60
                          ? 1
                          : 0;
        }
    }
    return differ;
}

// Whether the state a test asks for differs from the one the control is made with.
bool Changes(const questions::ControlSetup& made, const questions::StateTest& test) {
    switch (test.what) {
        case questions::StateTest::What::Text:
            return made.text.value_or("") != (test.texts.empty() ? "" : test.texts.front());
        case questions::StateTest::What::Checked:
            return !made.checked;
        case questions::StateTest::What::Unchecked:
            return made.checked;
        case questions::StateTest::What::Selection:
            return made.selection != test.selection;
    }
    return false;
}

// The dialogs a frame shows: the one in front and those it was opened from.
std::vector<FrameScene::Under> DialogsOf(const FrameScene& scene) {
    std::vector<FrameScene::Under> all = scene.under;
    if (scene.dialog) {
        all.push_back({*scene.dialog, scene.dialog_title, scene.controls});
    }
    return all;
}

}  // namespace

// A fill colour set in 对象属性 on a picture shows round it
// (SampleFrames.APictureFillShowsRoundIt), and the picture's sky shows as it did before the dialog
// (1235's sky turned the fill's green).
TEST(SampleDialogs, AFillColourSetOnAPictureLeavesItsSky) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1235);
    const FrameScene last = content::SceneOf(table, table.frame_count);
    const auto picture = std::find_if(last.things.begin(), last.things.end(), [](const auto& t) {
        return t.kind == content::DocThing::Picture;
    });
    ASSERT_NE(picture, last.things.end());
    ASSERT_TRUE(picture->fill.has_value());
    // The sky: the top left, inside the fill's band round the picture, above the hills and left
    // of the sun.
    const plat::Rect& at = picture->at;
    const plat::Rect sky{at.left + 14, at.top + 14, at.left + at.Width() / 3,
                         at.top + at.Height() / 4};
    EXPECT_EQ(Unlike(PictureOf(table, 1), PictureOf(table, table.frame_count), sky), 0);
}

// The object dialog's 填充颜色 shows the graphic's own fill in its swatch (a shape's light blue,
// a picture's none) and, before it is pressed as after, the 浅绿 a press applies in the bar under
// its caption, the colour its hint and requirement name (SampleOperations.StepsReadAsOneTask).
TEST(SampleDialogs, AFillColourButtonShowsTheFillItHasAndTheColourItApplies) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const struct {
        int id;
        int frame;
        const char* value;
    } cases[] = {{1221, 3, ""},  // (the shape's own light blue)
                 {1235, 3, content::kNoFill},
                 {1235, 4, content::kPickedColour},
                 {1212, 5, content::kPickedColour}};
    auto near = [](plat::Color p, plat::Color q) {
        return std::abs(plat::GetRValue(p) - plat::GetRValue(q)) < 24 &&
               std::abs(plat::GetGValue(p) - plat::GetGValue(q)) < 24 &&
               std::abs(plat::GetBValue(p) - plat::GetBValue(q)) < 24;
    };
    for (const auto& c : cases) {
        const questions::QuestionTable& table = *tables.Find(c.id);
        const FrameScene scene = content::SceneOf(table, c.frame);
        const auto button =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& d) {
                return d.look == ControlLook::Button && d.label == "填充颜色";
            });
        ASSERT_NE(button, scene.controls.end()) << c.id << " frame " << c.frame;
        EXPECT_EQ(button->value, c.value) << c.id << " frame " << c.frame;
        const plat::gfx::Bitmap picture = PictureOf(table, c.frame);
        const plat::Rect& at = button->at;
        EXPECT_TRUE(near(picture.GetPixelColor((at.left + at.right) / 2, at.bottom - 4),
                         content::kPickedFill))
            << c.id << " frame " << c.frame << ": the bar shows another colour";
    }
}

// A graphic whose object dialog opens with a 粗细 has an outline that wide from the first frame,
// 1.2 pixels a point: the usual 0.75 磅 two pixels, a thinner line (1221's 0.20) one.
TEST(SampleDialogs, AGraphicsOutlineIsAsWideAsTheWeightItsDialogOpensWith) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [id, pen] : {std::pair{1221, 1}, std::pair{1235, 2}, std::pair{1214, 4}}) {
        const FrameScene first = content::SceneOf(*tables.Find(id), 1);
        const auto graphic = std::find_if(first.things.begin(), first.things.end(), [](auto& t) {
            return t.kind == content::DocThing::Shape || t.kind == content::DocThing::Picture;
        });
        ASSERT_NE(graphic, first.things.end()) << id;
        EXPECT_EQ(graphic->pen, pen) << id;
    }
}

// What a step types, ticks or chooses in a dialog shows on the next frame of that dialog, in the
// picture: the box's pixels carry the text typed, the check box its tick, the drop-down list the
// entry chosen, and an entry of a list the learner presses stands highlighted (an option button
// pressed on, a check box pressed ticked), a button that works in the dialog changes what it
// shows, where the frame before showed it as it was; what a press on "默认" sets back shows as the
// dialog made it.
TEST(SampleDialogs, WhatALearnerEntersOrChoosesShowsOnTheNextFrame) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int entered = 0;
    int chosen = 0;
    int worked = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const int f = way[i];
            const int next = way[i + 1];
            const questions::TableAction* row = nullptr;
            for (const questions::TableAction& action : table.actions) {
                row = row == nullptr && action.frame == f && action.method == 1 ? &action : row;
            }
            if (row == nullptr) {
                continue;
            }
            const FrameScene scene = content::SceneOf(table, f);
            const FrameScene later = content::SceneOf(table, next);
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(next));
            // A message box that deletes the entry chosen in the dialog beneath, closed: that
            // dialog lists the entry no more.
            for (const content::DialogOver& over : content::DialogsOver(id)) {
                if (over.last != f || scene.under.empty() ||
                    !content::DialogDesignOf(over.command).takes_out_chosen) {
                    continue;
                }
                const std::string gone = content::ChosenEntry(scene.under.back().controls);
                EXPECT_TRUE(std::none_of(later.controls.begin(), later.controls.end(),
                                         [&gone](const DialogControl& c) {
                                             return c.look == ControlLook::Item && c.label == gone;
                                         }))
                    << gone << " is still listed after its deletion";
            }
            // An entry chosen in a chooser a button opened (the object dialog's 线型, 线条颜色),
            // closing it: the dialog beneath shows it in a drop-down list, or, where the chooser
            // is the button's drop-down panel, on that button (its colour, its line).
            for (const content::DialogOver& over : content::DialogsOver(id)) {
                const content::DialogDesign& chooser = content::DialogDesignOf(over.command);
                if (over.last != f || over.confirms || row->kind != questions::ActionKind::Press ||
                    chooser.list.empty() || !chooser.edits.empty() || !chooser.combos.empty() ||
                    !chooser.tabs.empty()) {
                    continue;
                }
                const plat::Point centre{(row->rect.left + row->rect.right) / 2,
                                         (row->rect.top + row->rect.bottom) / 2};
                for (const DialogControl& entry : scene.controls) {
                    const bool picks =
                        entry.look == ControlLook::Item ||
                        (!over.drops_from.empty() && entry.look == ControlLook::Option);
                    if (!picks || !entry.marked || !entry.mark.PtInRect(centre)) {
                        continue;
                    }
                    ++chosen;
                    EXPECT_TRUE(std::any_of(later.controls.begin(), later.controls.end(),
                                            [&](const DialogControl& c) {
                                                return c.value == entry.label &&
                                                       (over.drops_from.empty()
                                                            ? c.look == ControlLook::Combo
                                                            : c.look == ControlLook::Button &&
                                                                  c.label == over.drops_from);
                                            }))
                        << entry.label << " chosen in the " << over.command
                        << " dialog shows nowhere beneath";
                }
            }
            if (!SameDialog(scene, later)) {
                continue;
            }
            // The places whose pixels must change: the fields the step sets, the entry, option
            // or check box it presses.
            std::vector<plat::Rect> changed;
            const questions::FrameSetup* next_setup = table.SetupOf(next);
            // (A wizard's next page shows that page's controls, the box typed in left behind on
            // the page before: 1256's 标题 typed as 下一步 is pressed.)
            const bool page_turned = WizardStepOf(scene) != WizardStepOf(later);
            for (const questions::StateTest& test : row->condition.any_of.empty()
                                                        ? std::vector<questions::StateTest>{}
                                                        : row->condition.any_of.front()) {
                const questions::ControlSetup* made = table.SetupOf(f, test.control);
                if (made == nullptr || made->rect.top < 86 || page_turned ||
                    !Changes(*made, test)) {
                    continue;
                }
                const plat::Rect field = FieldOf(*made);
                // A control the next frame makes anew stands over the picture there.
                const bool made_again =
                    next_setup != nullptr &&
                    std::any_of(next_setup->controls.begin(), next_setup->controls.end(),
                                [&field](const auto& c) {
                                    plat::Rect overlap;
                                    return overlap.IntersectRect(FieldOf(c), field);
                                });
                if (!made_again) {
                    // A box of several lines (1082's comment) shows the text typed in its middle.
                    const bool lines = made->control.kind == questions::ControlKind::Edit &&
                                       made->rect.bottom - made->rect.top > 30;
                    changed.push_back(lines ? plat::Rect{made->rect.left, made->rect.top,
                                                         made->rect.right, made->rect.bottom}
                                            : field);
                    ++entered;
                }
            }
            if (row->kind == questions::ActionKind::Press) {
                const plat::Point centre{(row->rect.left + row->rect.right) / 2,
                                         (row->rect.top + row->rect.bottom) / 2};
                const content::DialogDesign& design =
                    content::DialogDesignOf(content::DialogTitleOf(table, f).value_or(""), id);
                for (const DialogControl& c : scene.controls) {
                    // A button that leaves its dialog open and opens none over it (a wizard's
                    // 下一步 but on its last step, a closing button that does its work first)
                    // does its work
                    // in it (上一列 steps the column, 下一步 the wizard, 填充颜色 picks a colour)
                    // or on the page behind it (应用): the frame shows it. A picture button of a
                    // group of options is an option; 应用 pressed again at once has applied all
                    // there is (1188).
                    const questions::TableAction* before = nullptr;
                    for (const questions::TableAction& action : table.actions) {
                        before = before == nullptr && i > 0 && action.frame == way[i - 1] &&
                                         action.method == 1
                                     ? &action
                                     : before;
                    }
                    const bool again =
                        c.label == "应用" && before != nullptr &&
                        before->kind == questions::ActionKind::Press &&
                        c.mark.PtInRect({(before->rect.left + before->rect.right) / 2,
                                         (before->rect.top + before->rect.bottom) / 2});
                    const bool works = !again && c.look == ControlLook::Button && c.marked &&
                                       c.mark.PtInRect(centre) &&
                                       std::find(design.options.begin(), design.options.end(),
                                                 c.label) == design.options.end();
                    if (works) {
                        changed.push_back({0, 0, content::kWriterWidth, content::kWriterHeight});
                        ++worked;
                    }
                    const bool choice = c.look == ControlLook::Item ||
                                        c.look == ControlLook::Option ||
                                        c.look == ControlLook::Check;
                    if (choice && c.marked && c.mark.PtInRect(centre) &&
                        !(c.checked && c.look != ControlLook::Check)) {
                        changed.push_back(c.look == ControlLook::Item ? c.at : c.mark);
                        ++chosen;
                    }
                    // An entry chosen in a list that drops from a field: the field shows it.
                    for (const DialogControl& field : later.controls) {
                        if (c.look == ControlLook::Item && c.marked && c.mark.PtInRect(centre) &&
                            field.look == ControlLook::Combo && field.label == c.owner) {
                            EXPECT_EQ(field.value, c.label) << "the field " << Drawn(field);
                        }
                    }
                }
            }
            if (changed.empty()) {
                continue;
            }
            const plat::gfx::Bitmap before = PictureOf(table, f);
            const plat::gfx::Bitmap after = PictureOf(table, next);
            for (const plat::Rect& r : changed) {
                EXPECT_GT(Unlike(before, after, r), 8)
                    << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom
                    << ") shows on frame " << next << " as it was before frame " << f << "'s step";
            }
        }
    }
    EXPECT_GT(entered, 10);
    EXPECT_GT(chosen, 10);
    EXPECT_GT(worked, 10);
    // The page setup's "默认" puts the program's own paper back (A4, 21 厘米 wide) in place of
    // the width the dialog opened with and the one typed; the paper chosen then (A3) sets the
    // width to its own. The paper list has the paper the boxes show highlighted: 自定义大小 for
    // a width no paper has.
    const questions::QuestionTable& setup = *tables.Find(1180);
    for (const auto& [frame, width, paper] : {std::tuple{2, "1 厘米", "自定义大小"},
                                              {3, "2 厘米", "自定义大小"},
                                              {4, "21 厘米", "A4 (21 x 29.7 厘米)"},
                                              {5, "29.7 厘米", "A3 (29.7 x 42 厘米)"}}) {
        const FrameScene scene = content::SceneOf(setup, frame);
        const auto box =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Edit && Inside({294, 199, 342, 213}, c.at);
            });
        ASSERT_NE(box, scene.controls.end()) << "frame " << frame;
        // (The unit inside the box or beside it.)
        const auto unit = std::find_if(
            scene.controls.begin(), scene.controls.end(), [&box](const DialogControl& c) {
                return c.look == ControlLook::Label && c.at.left == box->at.right + 4;
            });
        EXPECT_EQ(unit == scene.controls.end() ? box->value : box->value + " " + unit->label, width)
            << "frame " << frame;
        std::vector<std::string> highlighted;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == "纸张大小" && c.checked) {
                highlighted.push_back(c.label);
            }
        }
        EXPECT_EQ(highlighted, std::vector<std::string>{paper}) << "frame " << frame;
    }
    // A3 reaches past the window's edge: the status bar names the paper the page now has.
    EXPECT_EQ(content::SceneOf(setup, 6).set_note, "纸张：29.7 x 42 厘米");
    // 1216's 版式 tab opens on 嵌入型: its ellipse stands in the text on a line of its own, not
    // over the text, until 四周型 has the text wrap round it.
    const questions::QuestionTable& wrap = *tables.Find(1216);
    int ellipses = 0;
    for (int frame = 1; frame <= wrap.frame_count; ++frame) {
        for (const content::FrameScene::Thing& t : content::SceneOf(wrap, frame).things) {
            if (t.kind == content::DocThing::Shape) {
                ++ellipses;
                EXPECT_FALSE(t.over_text) << "frame " << frame;
                EXPECT_EQ(t.between_lines, frame < wrap.frame_count) << "frame " << frame;
            }
        }
    }
    EXPECT_EQ(ellipses, wrap.frame_count);
    // A width typed that is not the paper's turns the paper list to 自定义大小 (1175's 150 mm).
    const questions::QuestionTable& custom = *tables.Find(1175);
    for (const auto& [frame, paper] :
         {std::pair{2, "A4 (21 x 29.7 厘米)"}, {3, "自定义大小"}, {4, "自定义大小"}}) {
        const FrameScene scene = content::SceneOf(custom, frame);
        EXPECT_TRUE(std::any_of(scene.controls.begin(), scene.controls.end(),
                                [paper](const DialogControl& c) {
                                    return c.look == ControlLook::Combo && c.value == paper;
                                }))
            << "1175 frame " << frame << " does not show " << paper;
    }
    // The rules are ticked in their list, one control a rule: the rule chosen is ticked, the
    // others not, and no check box beside the list repeats them (1092's 标点符号).
    for (const auto& [frame, ticked] : {std::pair{4, ""}, std::pair{5, "标点符号"}}) {
        const FrameScene rules = content::SceneOf(*tables.Find(1092), frame);
        int entries = 0;
        for (const DialogControl& c : rules.controls) {
            EXPECT_NE(c.look, ControlLook::Check) << "1092 frame " << frame << ": " << c.label;
            if (c.look == ControlLook::Item && c.owner == "校对规则") {
                ++entries;
                EXPECT_TRUE(c.ticks) << "1092 frame " << frame << ": " << c.label << " has no box";
                EXPECT_EQ(c.checked, c.label == ticked)
                    << "1092 frame " << frame << ": " << c.label;
            }
        }
        EXPECT_EQ(entries, 6) << "1092 frame " << frame;
    }
}

namespace {

// The control under method 1's press on frame `frame`, if the press lies on one of the scene's
// dialog controls.
const DialogControl* PressedControl(const questions::QuestionTable& table, int frame,
                                    const FrameScene& scene) {
    const questions::TableAction* row = nullptr;
    for (const questions::TableAction& action : table.actions) {
        row = row == nullptr && action.frame == frame && action.method == 1 ? &action : row;
    }
    if (row == nullptr || row->kind != questions::ActionKind::Press) {
        return nullptr;
    }
    const plat::Point centre{(row->rect.left + row->rect.right) / 2,
                             (row->rect.top + row->rect.bottom) / 2};
    const auto at = std::find_if(
        scene.controls.begin(), scene.controls.end(),
        [&centre](const DialogControl& c) { return c.marked && c.mark.PtInRect(centre); });
    return at == scene.controls.end() ? nullptr : &*at;
}

// What the dialog's boxes hold, in their order: a button that acts at once (the formula
// editor's 插入) shows its work by what it leaves in them.
std::vector<std::string> Values(const FrameScene& scene) {
    std::vector<std::string> values;
    for (const DialogControl& c : scene.controls) {
        values.push_back(c.value);
    }
    return values;
}

bool Closes(const DialogControl& c) {
    return c.label == "确定" || c.label == "取消" || c.label == "关闭";
}

}  // namespace

// A press on a dialog's button that opens another dialog shows that dialog over this one: where
// the frame after asks for 确定 in the same dialog unchanged, the button reads as doing nothing
// and the 确定 as closing the dialog it was pressed in.
TEST(SampleDialogs, AButtonThatOpensADialogShowsIt) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int pressed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const FrameScene scene = content::SceneOf(table, way[i]);
            const DialogControl* button =
                scene.dialog ? PressedControl(table, way[i], scene) : nullptr;
            if (button == nullptr || button->look != ControlLook::Button || Closes(*button)) {
                continue;
            }
            // A picture button of a group of options is chosen, not a dialog opened.
            const std::vector<std::string>& options =
                content::DialogDesignOf(content::DialogTitleOf(table, way[i]).value_or(""), id)
                    .options;
            if (std::find(options.begin(), options.end(), button->label) != options.end()) {
                continue;
            }
            ++pressed;
            const FrameScene next = content::SceneOf(table, way[i + 1]);
            const DialogControl* then = PressedControl(table, way[i + 1], next);
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(way[i]));
            // (A button whose work shows on the page behind the dialog does something: the
            // formula editor's 插入 puts its formula in the text, the editor staying open.)
            const bool on_page = next.notes.size() != scene.notes.size() ||
                                 next.things.size() != scene.things.size() ||
                                 next.text != scene.text;
            EXPECT_FALSE(then != nullptr && Closes(*then) && SameDialog(scene, next) &&
                         DrawnAll(scene) == DrawnAll(next) && Values(scene) == Values(next) &&
                         !on_page)
                << "“" << button->label << "” opens nothing, and “" << then->label
                << "” is pressed in the same dialog after it";
            // A tile pressed (a button taller than a row), whatever is pressed next, shows its
            // work in the dialog it leaves open (1035's 新建 puts the new style in the list
            // beside it).
            EXPECT_FALSE(button->at.Height() > 40 && SameDialog(scene, next) &&
                         DrawnAll(scene) == DrawnAll(next) && Values(scene) == Values(next))
                << "“" << button->label << "” leaves its dialog as it was";
        }
    }
    EXPECT_GT(pressed, 20);
}

// A dialog closes one at a time, on the press of its closing button: text typed, a box ticked or
// an entry chosen leaves it open (1258's 方程组, 1183's 书签), and the 确定 of a dialog opened
// over another leaves the other open on the next frame (1019, 1020, 1085), unless the other's own
// 确定 opened it (the password asked again: its 确定 confirms both). Where a press any place of
// the page answers is the step that ends a dialog's work, it is marked on its closing button.
TEST(SampleDialogs, ADialogClosesAloneOnThePressOfItsClosingButton) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const auto method_one = [](const questions::QuestionTable& table, int frame) {
        const questions::TableAction* row = nullptr;
        for (const questions::TableAction& action : table.actions) {
            row = row == nullptr && action.frame == frame && action.method == 1 ? &action : row;
        }
        return row;
    };
    int closed = 0;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template) {
            continue;
        }
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        std::vector<std::size_t> open;
        for (int f : way) {
            const FrameScene scene = content::DialogSceneOf(table, f);
            open.push_back(scene.under.size() + (scene.dialog ? 1 : 0));
        }
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const questions::TableAction* row = method_one(table, way[i]);
            if (open[i + 1] >= open[i] || row == nullptr) {
                continue;
            }
            SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(way[i]));
            ++closed;
            // Text typed, an entry chosen, a box ticked (its square pressed: 1060's 包含章节号);
            // a colour picked in a chooser over a dialog closes the chooser (1262).
            const bool square = row->kind == questions::ActionKind::Press &&
                                row->rect.right - row->rect.left < 26 &&
                                row->rect.bottom - row->rect.top < 26;
            const bool sets = row->kind == questions::ActionKind::EditChange ||
                              row->kind == questions::ActionKind::CheckClick ||
                              row->kind == questions::ActionKind::RadioClick ||
                              row->kind == questions::ActionKind::ComboChange ||
                              (square && open[i] == 1);
            EXPECT_FALSE(sets) << "the dialog closes with no press of its closing button";
            const std::vector<content::DialogOver> over = content::DialogsOver(id);
            const bool confirms = std::any_of(over.begin(), over.end(), [&](const auto& d) {
                return d.confirms && d.first <= way[i] && way[i] <= d.last;
            });
            EXPECT_EQ(open[i + 1], confirms ? 0 : open[i] - 1)
                << "the closing button closes the dialog under its own too";
        }
    }
    EXPECT_GT(closed, 100);
    // A dialog opened over another where an option is chosen stays open for its own 确定
    // (1160's 边框和底纹 after 无).
    EXPECT_EQ(content::DialogSceneOf(*tables.Find(1160), 6).dialog_title, "边框和底纹");
    // A 确定 that confirms both dialogs, the one beneath having opened this one by a button of
    // its own, says in its hint that the one beneath goes too, named as its frames title it; one
    // that closes its own dialog alone, or confirms the first dialog's 确定 (the password asked
    // again), says nothing of the kind.
    const struct {
        int question;
        int frame;
        const char* closed;  // nullptr: the dialog beneath stays
    } along[] = {{1270, 6, "对象属性"},
                 {1160, 6, "对象属性"},
                 {1017, 5, nullptr},
                 {1020, 4, nullptr},
                 {1257, 6, nullptr}};
    for (const auto& a : along) {
        const questions::TableAction* row = method_one(*tables.Find(a.question), a.frame);
        ASSERT_NE(row, nullptr) << a.question;
        const std::string hint = content::HintWords(*tables.Find(a.question), *row);
        EXPECT_EQ(hint.find("对话框随之关闭") != std::string::npos, a.closed != nullptr)
            << a.question << ": " << hint;
        if (a.closed != nullptr) {
            EXPECT_NE(hint.find("“" + std::string(a.closed) + "”对话框随之关闭"), std::string::npos)
                << a.question << ": " << hint;
        }
        // The requirement says it as the hint does.
        const std::string requirement = content::RequirementText(*tables.Find(a.question));
        EXPECT_EQ(requirement.find("对话框随之关闭") != std::string::npos, a.closed != nullptr)
            << a.question << ": " << requirement;
    }
    // A button pressed in a dialog over another that shows one of the same caption is named with
    // its dialog, in the hint and the requirement alike; one alone in sight is not.
    const struct {
        int question;
        int frame;
        const char* dialog;  // nullptr: named by its caption alone
    } named[] = {{1019, 3, "加密类型"},
                 {1085, 5, "设置超链接屏幕提示"},
                 {1017, 5, "确认密码"},
                 {1018, 4, nullptr}};
    for (const auto& a : named) {
        const questions::QuestionTable& table = *tables.Find(a.question);
        const questions::TableAction* row = method_one(table, a.frame);
        ASSERT_NE(row, nullptr) << a.question;
        const std::string hint = content::HintWords(table, *row);
        if (a.dialog == nullptr) {
            EXPECT_EQ(hint.find("对话框中的"), std::string::npos) << a.question << ": " << hint;
            continue;
        }
        const std::string words = "“" + std::string(a.dialog) + "”对话框中的“确定”";
        EXPECT_NE(hint.find(words), std::string::npos) << a.question << ": " << hint;
        const std::string requirement = content::RequirementText(table);
        EXPECT_NE(requirement.find(words), std::string::npos) << a.question << ": " << requirement;
    }
    // The dialog under stays open after the 确定 of the one opened over it, on the last frame
    // too; a press the page answers with a dialog open is on its closing button.
    const struct {
        int question;
        int frame;
        const char* title;
    } kept[] = {
        {1019, 4, "文件加密"}, {1020, 5, "选项"}, {1085, 6, "插入超链接"}, {1258, 4, "方程组"}};
    for (const auto& k : kept) {
        SCOPED_TRACE("question " + std::to_string(k.question) + " frame " +
                     std::to_string(k.frame));
        const questions::QuestionTable& table = *tables.Find(k.question);
        EXPECT_EQ(content::DialogSceneOf(table, k.frame).dialog_title, k.title);
        if (const questions::TableAction* row = method_one(table, k.frame)) {
            const std::optional<plat::Rect> closer = content::DialogCloserPressed(table, *row);
            ASSERT_TRUE(closer.has_value()) << "the press is marked on the page behind the dialog";
            EXPECT_EQ(content::PlaceOf(table, *row).words, "“确定”");
        }
    }
}

// A dialog stands inside the window below the toolbars, where a question's places do not reach
// higher (then just below the menu bar, no higher than its places need), and ends a little below
// its lowest control; one that closes by 确定 has 取消 after it, right of it in a row at the
// dialog's foot (nothing but buttons below it) or below it in a column of buttons at its right.
TEST(SampleDialogs, ADialogStandsBelowTheToolbarsWithItsButtonsAtItsFoot) {
    const int frames = ForEveryDialogFrame([](const questions::QuestionTable& table, int,
                                              const FrameScene& scene) {
        const std::vector<FrameScene::Under> dialogs = DialogsOf(scene);
        for (std::size_t k = 0; k < dialogs.size(); ++k) {
            const FrameScene::Under& dialog = dialogs[k];
            const plat::Rect& box = dialog.box;
            const std::vector<DialogControl>* controls = &dialog.controls;
            // A button's drop-down panel is no dialog: it hangs from a button of the dialog
            // beneath, its top left at the button's foot, and holds no button to close it.
            if (scene.dialog_panel && k + 1 == dialogs.size()) {
                ASSERT_GE(k, 1U) << dialog.title << " drops from no dialog";
                EXPECT_TRUE(std::any_of(dialogs[k - 1].controls.begin(),
                                        dialogs[k - 1].controls.end(),
                                        [&box](const auto& c) {
                                            return c.look == ControlLook::Button &&
                                                   c.at.bottom == box.top && c.at.left == box.left;
                                        }))
                    << dialog.title << " hangs from no button of the dialog beneath";
                EXPECT_TRUE(
                    std::none_of(controls->begin(), controls->end(),
                                 [](const auto& c) { return c.look == ControlLook::Button; }))
                    << dialog.title << " drops with a button of its own";
                // (It shows what the button sets now: one colour or line kind highlighted or on.)
                EXPECT_EQ(std::count_if(controls->begin(), controls->end(),
                                        [](const auto& c) {
                                            return (c.look == ControlLook::Item ||
                                                    c.look == ControlLook::Option) &&
                                                   c.checked;
                                        }),
                          1)
                    << dialog.title << " shows no one setting as the button has it";
                continue;
            }
            // A message box says what it asks in a line of its own (a box's unit is no message).
            const bool message = std::any_of(controls->begin(), controls->end(), [&](auto& c) {
                return c.look == ControlLook::Label && !c.label.ends_with(":") &&
                       std::none_of(controls->begin(), controls->end(), [&c](auto& box) {
                           return box.look == ControlLook::Edit && box.label == c.label;
                       });
            });
            // Every dialog but a message box has its closing button (a chooser too).
            const std::string closing = content::DialogDesignOf(dialog.title, table.id).closer;
            EXPECT_TRUE(message || std::any_of(controls->begin(), controls->end(),
                                               [&](const auto& c) {
                                                   return c.look == ControlLook::Button &&
                                                          (c.label == closing ||
                                                           c.label == "确定" || c.label == "关闭");
                                               }))
                << dialog.title << " has no closing button";
            EXPECT_TRUE(box.left >= 0 && box.right <= 800 && box.bottom <= 574)
                << "the dialog " << box.left << "," << box.top << "," << box.right << ","
                << box.bottom << " reaches out of the window";
            EXPECT_GE(box.top, content::kDialogHighest) << "the dialog covers the menu bar";
            int highest = box.bottom;
            for (const DialogControl& c : *controls) {
                if (c.look != ControlLook::Panel && c.look != ControlLook::Label) {
                    highest = std::min(highest, c.at.top);
                }
            }
            if (box.top < content::kToolbarBottom + 4) {
                EXPECT_GE(box.top, highest - content::kDialogTitleHeight - 30)
                    << "the dialog rises over the toolbars higher than its controls need";
            }
            const auto closer =
                std::find_if(controls->begin(), controls->end(), [](const DialogControl& c) {
                    return c.look == ControlLook::Button && c.label == "确定";
                });
            if (closer == controls->end() || message) {
                continue;
            }
            const auto cancel =
                std::find_if(controls->begin(), controls->end(), [](const DialogControl& c) {
                    return c.look == ControlLook::Button && c.label == "取消";
                });
            // 取消 stands after 确定, unless the question's own buttons take both places.
            const auto taken = [&](const plat::Rect& r) {
                return std::any_of(controls->begin(), controls->end(), [&](const auto& c) {
                    plat::Rect overlap;
                    return c.marked && overlap.IntersectRect(c.at, r);
                });
            };
            const plat::Rect& at = closer->at;
            if (cancel == controls->end() &&
                taken({at.right + 8, at.top, at.right + 8 + at.Width(), at.bottom}) &&
                at.bottom + 6 + at.Height() > box.bottom) {
                continue;
            }
            ASSERT_NE(cancel, controls->end()) << "确定 without 取消";
            if (cancel->marked) {
                continue;  // where the question's table puts it
            }
            const bool in_row =
                cancel->at.top == closer->at.top && cancel->at.left > closer->at.left;
            const bool in_column =
                cancel->at.left == closer->at.left && cancel->at.top > closer->at.top;
            EXPECT_TRUE(in_row || in_column)
                << Drawn(*cancel) << " does not follow " << Drawn(*closer);
            int lowest = closer->at.bottom;
            bool right_column = true;
            for (const DialogControl& c : *controls) {
                if (c.look == ControlLook::Panel) {
                    continue;
                }
                lowest = std::max(lowest, c.at.bottom);
                right_column = right_column &&
                               (c.look == ControlLook::Button || c.at.right <= closer->at.left + 2);
            }
            // A dialog of a few controls keeps a dialog's least height.
            EXPECT_TRUE(box.bottom - lowest <= 40 || box.Height() <= 262)
                << "the dialog " << box.top << "-" << box.bottom
                << " runs on below its controls to " << lowest;
            for (const DialogControl& c : *controls) {
                if (!right_column && c.look != ControlLook::Button &&
                    c.look != ControlLook::Panel && c.at.top >= closer->at.bottom) {
                    ADD_FAILURE() << Drawn(c) << " stands below " << Drawn(*closer);
                }
            }
        }
    });
    EXPECT_GT(frames, 300);
}

// A dialog reaches over what the steps work on (the table or graphic pressed on the page) and over
// the page's heading only as far as its controls need: 1224's object dialog stood over its ellipse
// and 1159's over the heading, both carried there by a dialog's least width alone.
TEST(SampleDialogs, ADialogKeepsClearOfWhatTheStepsWorkOn) {
    int cleared = 0;
    ForEveryDialogFrame([&](const questions::QuestionTable& table, int, const FrameScene& scene) {
        const std::vector<plat::Rect> worked_on = content::WorkedOnPlaces(table);
        for (const FrameScene::Under& dialog : DialogsOf(scene)) {
            if (content::DialogDesignOf(dialog.title, table.id).box.size() == 4) {
                continue;  // where the program shows it
            }
            for (const plat::Rect& w : worked_on) {
                plat::Rect overlap;
                if (w.left <= dialog.box.left + 8 || !overlap.IntersectRect(dialog.box, w)) {
                    cleared += w.left > dialog.box.left + 8 ? 1 : 0;
                    continue;
                }
                const bool needed = std::any_of(
                    dialog.controls.begin(), dialog.controls.end(), [&w](const DialogControl& c) {
                        return c.look != ControlLook::Panel && c.look != ControlLook::Label &&
                               c.at.right + 40 >= w.left;
                    });
                EXPECT_TRUE(needed)
                    << dialog.title << " " << dialog.box.left << "," << dialog.box.top << ","
                    << dialog.box.right << "," << dialog.box.bottom << " covers " << w.left << ","
                    << w.top << "," << w.right << "," << w.bottom;
            }
        }
    });
    EXPECT_GT(cleared, 100);
}

// A drop-down list shows an entry that fits its label, never an empty field, and a list that
// drops from a field hangs below it; a box that qualifies a check box stands after it on its
// row, its unit after the box.
TEST(SampleDialogs, DropDownsShowAnEntryAndQualifyingBoxesStandBesideWhatTheyQualify) {
    const int frames = ForEveryDialogFrame([](const questions::QuestionTable& table, int frame,
                                              const FrameScene& scene) {
        for (const FrameScene::Under& dialog : DialogsOf(scene)) {
            for (const DialogControl& c : dialog.controls) {
                EXPECT_TRUE(c.look != ControlLook::Combo || !c.value.empty())
                    << "the drop-down list " << Drawn(c) << " is empty";
            }
        }
        const content::DialogDesign& design = content::DialogDesignOf(scene.dialog_title, table.id);
        // A list that drops from a field shows its field above it (the file types of 另存为).
        for (const DialogControl& list : scene.controls) {
            if (!design.list_drops || list.look != ControlLook::List || list.owner != design.list) {
                continue;
            }
            EXPECT_TRUE(std::any_of(scene.controls.begin(), scene.controls.end(),
                                    [&](auto& c) {
                                        return c.look == ControlLook::Combo &&
                                               c.label == list.owner &&
                                               std::abs(list.at.top - c.at.bottom) <= 4;
                                    }))
                << "the list " << Drawn(list) << " drops from no field";
            // It stands open only on the frame whose step chooses one of its entries.
            const questions::TableAction* row = nullptr;
            for (const questions::TableAction& action : table.actions) {
                row = row == nullptr && action.frame == frame && action.method == 1 ? &action : row;
            }
            const bool choosing =
                row != nullptr && row->kind == questions::ActionKind::Press &&
                std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& c) {
                    return c.look == ControlLook::Item && c.owner == list.owner && c.marked &&
                           c.mark.PtInRect({(row->rect.left + row->rect.right) / 2,
                                            (row->rect.top + row->rect.bottom) / 2});
                });
            EXPECT_TRUE(choosing) << "the list " << Drawn(list) << " stands open on frame " << frame
                                  << ", where the learner chooses nothing in it";
        }
        for (const auto& [unit, check] : design.units) {
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                // (A box labelled as the unit before it, "分钟:", is one too.)
                const DialogControl& c = scene.controls[i];
                if (c.look != ControlLook::Edit || content::BoxLabel(scene.controls, i) != unit) {
                    continue;
                }
                const auto row = [&c](const plat::Rect& r) {
                    return std::abs((r.top + r.bottom) / 2 - (c.at.top + c.at.bottom) / 2) <= 3;
                };
                const bool before =
                    std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& q) {
                        return q.look == ControlLook::Check && q.label == check && row(q.at) &&
                               q.at.right <= c.at.left && c.at.left - q.at.right < 12;
                    });
                const bool after =
                    std::any_of(scene.controls.begin(), scene.controls.end(), [&](const auto& l) {
                        return l.look == ControlLook::Label && l.label == unit && row(l.at) &&
                               l.at.left >= c.at.right && l.at.left - c.at.right < 12;
                    });
                EXPECT_TRUE(before && after)
                    << Drawn(c) << " stands apart from the check box " << check;
            }
        }
    });
    EXPECT_GT(frames, 300);
}

// The program shows a dialog alike wherever it opens it: where two questions show a dialog of
// one title with its closing button at one place, the controls of one name and kind that both
// use (mark, or make) stand at the same places.
TEST(SampleDialogs, ADialogShownAtOnePlaceKeepsItsLayoutInEveryQuestion) {
    std::map<std::string, std::pair<int, plat::Rect>> seen;  // dialog and control -> first
    int compared = 0;
    ForEveryDialogFrame([&](const questions::QuestionTable& table, int, const FrameScene& scene) {
        const auto closer =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Button && c.label == "确定";
            });
        if (closer == scene.controls.end()) {
            return;
        }
        // One dialog: its title, its closing button's place and its tabs in front or pressed.
        std::string dialog = scene.dialog_title + " " + Drawn(*closer);
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Tab && (c.checked || c.marked)) {
                dialog += " " + c.label;
            }
        }
        for (const DialogControl& c : scene.controls) {
            const bool made = std::any_of(
                table.setups.begin(), table.setups.end(), [&c](const questions::FrameSetup& s) {
                    return std::any_of(s.controls.begin(), s.controls.end(), [&c](auto& m) {
                        return m.control.kind != questions::ControlKind::Button &&
                               Inside(FieldOf(m), c.at);
                    });
                });
            // A dialog the program shows at a place of its own draws all its controls alike (a
            // unit beside a box shows as its value needs).
            const bool placed =
                content::DialogDesignOf(scene.dialog_title, table.id).box.size() == 4 &&
                c.look != ControlLook::Label;
            if (!(c.marked || made || placed) || c.label.empty() || c.look == ControlLook::Item) {
                continue;
            }
            const std::string key =
                dialog + " " + std::to_string(static_cast<int>(c.look)) + " " + c.label;
            const auto [it, added] = seen.try_emplace(key, table.id, c.at);
            // The questions' tables place one control a pixel or two apart.
            const plat::Rect& was = it->second.second;
            if (!added && it->second.first != table.id) {
                ++compared;
                EXPECT_TRUE(std::abs(was.left - c.at.left) <= 3 &&
                            std::abs(was.top - c.at.top) <= 3 &&
                            std::abs(was.right - c.at.right) <= 3 &&
                            std::abs(was.bottom - c.at.bottom) <= 3)
                    << Drawn(c) << " in " << dialog << " stands elsewhere in question "
                    << it->second.first;
            }
        }
    });
    EXPECT_GT(compared, 20);
}

// A tab pressed shows its own page: the controls of the other tabs leave with it (1088's 大小 kept
// 常规's 码制 and 条码内容 in front of its 宽度; 1070's 查找 showed 替换为).
TEST(SampleDialogs, ATabShowsItsOwnControlsOnly) {
    struct Case {
        int question;
        int frame;
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {1088, 2, {"码制", "条码内容", "显示数字", "校验位"}, {"宽度"}},
        {1088, 5, {"宽度"}, {"码制", "条码内容", "显示数字", "校验位"}},
        {1087, 2, {"码制", "条码内容"}, {"宽度"}},
        {1070, 2, {"查找内容", "查找下一处"}, {"替换为", "全部替换"}},
    };
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const Case& k : cases) {
        SCOPED_TRACE("question " + std::to_string(k.question) + " frame " +
                     std::to_string(k.frame));
        const questions::QuestionTable* table = tables.Find(k.question);
        ASSERT_NE(table, nullptr);
        const FrameScene scene = content::SceneOf(*table, k.frame);
        const auto drawn = [&scene](const std::string& name) {
            return std::any_of(scene.controls.begin(), scene.controls.end(), [&](auto& c) {
                return c.look != ControlLook::Tab && (c.label == name || c.label == name + ":");
            });
        };
        for (const std::string& name : k.shown) {
            EXPECT_TRUE(drawn(name)) << name << " is missing";
        }
        for (const std::string& name : k.absent) {
            EXPECT_FALSE(drawn(name)) << name << " stands under the tab in front";
        }
    }
}

namespace {

// The first row of method 1 on frame `frame`.
const questions::TableAction* StepOn(const questions::QuestionTable& table, int frame) {
    for (const questions::TableAction& action : table.actions) {
        if (action.frame == frame && action.method == 1) {
            return &action;
        }
    }
    return nullptr;
}

// Whether `c` stands where a frame of the question makes a control: the trainer lays that
// control over the picture with the table's own state.
bool MadeByAFrame(const questions::QuestionTable& table, const DialogControl& c) {
    for (const questions::FrameSetup& setup : table.setups) {
        for (const questions::ControlSetup& made : setup.controls) {
            // (A check box, option or drop-down list a frame makes where a box stands, on
            // another tab, does not make the box: 1182's 使用默认跨度 left the margins' 下
            // empty, 1174's 纸张大小 their 左.)
            const bool square = made.control.kind == questions::ControlKind::Check ||
                                made.control.kind == questions::ControlKind::Radio ||
                                made.control.kind == questions::ControlKind::Combo;
            plat::Rect overlap;
            if (made.control.kind != questions::ControlKind::Button &&
                !(square && c.look == ControlLook::Edit) &&
                overlap.IntersectRect(FieldOf(made), c.at)) {
                return true;
            }
        }
    }
    return false;
}

// Whether a box a frame makes at `c` starts with a text the table gives it (an empty one too):
// one the table never gives a text shows the program's value, the trainer's box laid over it.
bool TextGiven(const questions::QuestionTable& table, const DialogControl& c) {
    for (const questions::FrameSetup& setup : table.setups) {
        for (const questions::ControlSetup& made : setup.controls) {
            plat::Rect overlap;
            if (made.control.kind == questions::ControlKind::Edit && made.text.has_value() &&
                overlap.IntersectRect(FieldOf(made), c.at)) {
                return true;
            }
        }
    }
    return false;
}

// The control of `look` labelled `label` (a box by the label drawn beside it).
const DialogControl* Labelled(const FrameScene& scene, ControlLook look, const std::string& label) {
    for (std::size_t i = 0; i < scene.controls.size(); ++i) {
        const DialogControl& c = scene.controls[i];
        const bool named = look == ControlLook::Edit || look == ControlLook::Combo
                               ? content::BoxLabel(scene.controls, i) == label
                               : c.label == label;
        if (c.look == look && named) {
            return &c;
        }
    }
    return nullptr;
}

}  // namespace

// A dialog opens showing the document as it is: before the learner's first step in it no box
// that holds a value in the program is empty, no drop-down list is, at most one option button
// of a group is on, the options and boxes agree with each other and with the page (the zoom it
// is drawn at, its orientation, the paper's size), and what a step sets there is not what the
// control shows already.
// A dialog shows its tabs in one order in every question, the tab it opens on at its own place
// (1223's 对象属性 opened on 大小 put it before 颜色与线条, which 1214 shows first); only a
// question whose design gives its own order (its table marks a tab where that order puts it)
// differs, a tab the table marks where that order cannot stand (past tabs the order puts after
// it), and a dialog at the window's left edge, whose tabs before a marked one find no room there
// and follow the others. No tab behind is named for a group the page in front shows.
TEST(SampleDialogs, ADialogShowsItsTabsInOneOrder) {
    std::map<std::string, std::pair<int, std::vector<std::string>>> seen;  // title -> first
    int compared = 0;
    ForEveryDialogFrame([&](const questions::QuestionTable& table, int, const FrameScene& scene) {
        // No tab behind is named for a group that stands on the page in front (the print
        // dialog's 页面范围 tab while the page range stood on 打印机): a learner would look for
        // the group under that tab.
        for (const DialogControl& tab : scene.controls) {
            if (tab.look != ControlLook::Tab || tab.checked) {
                continue;
            }
            for (const DialogControl& c : scene.controls) {
                EXPECT_FALSE(c.look == ControlLook::Label && c.label == tab.label + ":")
                    << "question " << table.id << ": the group " << c.label
                    << " stands in front of the tab named for it";
            }
        }
        const content::DialogDesign& design = content::DialogDesignOf(scene.dialog_title);
        if (design.title != scene.dialog_title ||
            content::DialogDesignOf(scene.dialog_title, table.id).tabs != design.tabs) {
            return;
        }
        std::vector<const DialogControl*> tabs;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Tab) {
                tabs.push_back(&c);
            }
        }
        std::sort(tabs.begin(), tabs.end(),
                  [](const auto* a, const auto* b) { return a->at.left < b->at.left; });
        const auto rank = [&design](const std::string& tab) {
            return std::find(design.tabs.begin(), design.tabs.end(), tab) - design.tabs.begin();
        };
        if (tabs.empty()) {
            return;
        }
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            // Tabs of another design under this title; a tab the table marks past tabs the design
            // puts after it (its own place), or with tabs the design puts before it following
            // it (no room for them at the window's edge: 1158's 行, 1216's 颜色与线条).
            if (rank(tabs[i]->label) == static_cast<std::ptrdiff_t>(design.tabs.size())) {
                return;
            }
            for (std::size_t k = 0; tabs[i]->marked && k < tabs.size(); ++k) {
                if (k < i ? rank(tabs[k]->label) > rank(tabs[i]->label)
                          : rank(tabs[k]->label) < rank(tabs[i]->label)) {
                    return;
                }
            }
        }
        std::vector<std::string> order;
        for (const DialogControl* c : tabs) {
            order.push_back(c->label);
        }
        // A dialog another command opens under the same title shows other tabs (表框特征's
        // titled 对象属性): one dialog is its title and its tabs.
        std::vector<std::string> which = order;
        std::sort(which.begin(), which.end());
        std::string dialog = scene.dialog_title;
        for (const std::string& tab : which) {
            dialog += " " + tab;
        }
        if (order.size() < 2) {
            return;
        }
        const auto [it, added] = seen.try_emplace(dialog, table.id, order);
        if (added || it->second.first == table.id) {
            return;
        }
        ++compared;
        // Every two tabs both show stand in the same order.
        const std::vector<std::string>& first = it->second.second;
        const auto at = [](const std::vector<std::string>& in, const std::string& tab) {
            return std::find(in.begin(), in.end(), tab) - in.begin();
        };
        for (std::size_t a = 0; a < order.size(); ++a) {
            for (std::size_t b = a + 1; b < order.size(); ++b) {
                const auto x = at(first, order[a]);
                const auto y = at(first, order[b]);
                if (x < static_cast<std::ptrdiff_t>(first.size()) &&
                    y < static_cast<std::ptrdiff_t>(first.size())) {
                    EXPECT_LT(x, y)
                        << scene.dialog_title << " in question " << table.id << ": " << order[a]
                        << " before " << order[b] << ", not as in " << it->second.first;
                }
            }
        }
    });
    EXPECT_GT(compared, 5);
}

// An object dialog's 大小 tab shows the graphic's size, whatever other tab's boxes a question
// names itself: 1237's own 边框宽度 left its 大小 tab with its 缩放 options alone.
TEST(SampleDialogs, AnObjectsSizeTabShowsItsSize) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const FrameScene scene = content::SceneOf(*tables.Find(1237), 2);
    ASSERT_EQ(scene.dialog_title, "对象属性");
    for (const char* label : {"高度", "宽度"}) {
        const DialogControl* box = Labelled(scene, ControlLook::Edit, label);
        ASSERT_NE(box, nullptr) << label;
        EXPECT_TRUE(box->value.ends_with(" 毫米")) << label << " " << box->value;
    }
    // 1206's 高度 box, made at 0 on the frame its 大小 tab shows, opens on the picture's height
    // at the page's scale (A4's 210 across 720 pixels), as 宽度 beside it does its width.
    const FrameScene size = content::SceneOf(*tables.Find(1206), 3);
    const auto picture = std::find_if(size.things.begin(), size.things.end(), [](const auto& t) {
        return t.kind == content::DocThing::Picture;
    });
    ASSERT_NE(picture, size.things.end());
    for (const char* label : {"高度", "宽度"}) {
        const DialogControl* box = Labelled(size, ControlLook::Edit, label);
        ASSERT_NE(box, nullptr) << label;
        const int drawn = std::string(label) == "高度" ? picture->at.Height() : picture->at.Width();
        EXPECT_NEAR(std::atof(box->value.c_str()), drawn * 210.0 / 720.0, 0.1)
            << label << " " << box->value;
    }
    // Its 缩放 boxes follow the size typed, as shares of the size it opened on (1236's picture
    // of 59.90 by 45.10 sized to 20 by 10 read 100% in both); 100% before anything is typed.
    const struct {
        int frame;
        const char* wide;
        const char* high;
    } scales[] = {{2, "100%", "100%"}, {3, "33%", "100%"}, {4, "33%", "22%"}};
    for (const auto& s : scales) {
        const FrameScene scaled = content::SceneOf(*tables.Find(1236), s.frame);
        const DialogControl* wide = Labelled(scaled, ControlLook::Edit, "缩放宽度");
        const DialogControl* high = Labelled(scaled, ControlLook::Edit, "缩放高度");
        ASSERT_TRUE(wide != nullptr && high != nullptr) << "frame " << s.frame;
        EXPECT_EQ(wide->value, s.wide) << "frame " << s.frame;
        EXPECT_EQ(high->value, s.high) << "frame " << s.frame;
    }
}

// The object dialog's 线型 list opens on the shape's line, as its 虚实 list reads it, and the
// learner's choice moves the highlight (1212's list opened with nothing highlighted).
TEST(SampleDialogs, AnObjectsLineListOpensOnItsLine) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    for (const auto& [frame, kind] : {std::pair{3, "实线"}, std::pair{6, "方点"}}) {
        const FrameScene scene = content::SceneOf(*tables.Find(1212), frame);
        std::vector<std::string> highlighted;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == "线型" && c.checked) {
                highlighted.push_back(c.label);
            }
        }
        EXPECT_EQ(highlighted, std::vector<std::string>{kind}) << "frame " << frame;
    }
}

// 自动更正 opens on its list's first entry selected: its two boxes name that entry and begin at
// one x. A mail sent leaves the page as it was and the status bar says it went, whichever 文件
// command opened the dialog.
TEST(SampleDialogs, AutoCorrectNamesItsSelectedEntryAndASentMailSaysSo) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const FrameScene scene = content::SceneOf(*tables.Find(1080), 2);
    std::map<std::string, const DialogControl*> boxes;
    for (std::size_t i = 0; i < scene.controls.size(); ++i) {
        if (scene.controls[i].look == ControlLook::Edit) {
            boxes[content::BoxLabel(scene.controls, i)] = &scene.controls[i];
        }
    }
    ASSERT_TRUE(boxes.count("替换") && boxes.count("替换为"));
    EXPECT_EQ(boxes["替换"]->value, "(c)");
    EXPECT_EQ(boxes["替换为"]->value, "©");
    EXPECT_EQ(boxes["替换"]->at.left, boxes["替换为"]->at.left);
    // The status bar says the mail went, to the contact picked in the 收件人 list where one was.
    for (const auto& [id, note] : {std::pair{1042, "邮件已发送（文档作为附件）"},
                                   std::pair{1081, "邮件已发送给赵强（文档作为附件）"}}) {
        const questions::QuestionTable& table = *tables.Find(id);
        EXPECT_EQ(content::SceneOf(table, table.frame_count).set_note, note) << id;
    }
    // 1081's 收件人 list runs from its top down to 赵强, the contact pressed, one entry under
    // another (three rows stood empty above it).
    std::vector<plat::Rect> entries;
    for (const DialogControl& c : content::SceneOf(*tables.Find(1081), 2).controls) {
        if (c.look == ControlLook::Item && c.owner == "收件人") {
            entries.push_back(c.at);
        }
    }
    ASSERT_GE(entries.size(), 2u);
    std::sort(entries.begin(), entries.end(),
              [](const plat::Rect& a, const plat::Rect& b) { return a.top < b.top; });
    for (std::size_t k = 1; k < entries.size(); ++k) {
        EXPECT_LE(entries[k].top - entries[k - 1].bottom, 6) << "a gap above entry " << k;
    }
    // 1211's 线型 drops its list of line kinds from its button (it opened as a dialog over the
    // object dialog), 方点 at the question's place under the line's own 实线.
    {
        const FrameScene scene = content::SceneOf(*tables.Find(1211), 4);
        EXPECT_TRUE(scene.dialog_panel);
        const DialogControl* picked = nullptr;
        const DialogControl* now = nullptr;
        for (const DialogControl& c : scene.controls) {
            picked = c.look == ControlLook::Item && c.marked ? &c : picked;
            now = c.look == ControlLook::Item && c.checked ? &c : now;
        }
        ASSERT_TRUE(picked != nullptr && now != nullptr);
        EXPECT_EQ(picked->label, "方点");
        EXPECT_EQ(now->label, "实线");
        EXPECT_EQ(now->at.bottom, picked->at.top);
    }
    // 1085's 查找范围, the places to browse for a file or a page once 原有文件或网页 is chosen,
    // lists none of the document's own places (文档顶端 and 标题 stood under 书签).
    for (const DialogControl& c : content::SceneOf(*tables.Find(1085), 3).controls) {
        EXPECT_FALSE(c.look == ControlLook::Item && c.owner == "查找范围" &&
                     (c.label == "文档顶端" || c.label == "标题"))
            << Drawn(c) << " is a place of the document's among the places to browse";
    }
}

TEST(SampleDialogs, ADialogOpensShowingTheDocumentsState) {
    int opened = 0;
    int steps = 0;
    int dashes = 0;
    ForEveryDialogFrame([&](const questions::QuestionTable& table, int frame,
                            const FrameScene& scene) {
        const std::vector<int> way = content::TableQuestionPack::MethodOneWay(table);
        const auto at = std::find(way.begin(), way.end(), frame);
        const bool first =
            at == way.begin() ||
            content::DialogSceneOf(table, *(at - 1)).dialog_title != scene.dialog_title;
        // The object dialog's 虚实 names the line the page draws round the graphic: dashed
        // where it opens on 短划线; where the 线型 button drops the line kinds as its panel, the
        // button's line does, with no 虚实 beside it (1262's picture, before the panel's 实线
        // makes it solid). A kind the learner picks in its 线型 list is the page's on 确定
        // (1219's 实线 over its dashed ellipse).
        const DialogControl* line_dash = Labelled(scene, ControlLook::Combo, "虚实");
        const DialogControl* line_button = Labelled(scene, ControlLook::Button, "线型");
        if (line_button != nullptr && !line_button->value.empty()) {
            EXPECT_EQ(line_dash, nullptr)
                << "question " << table.id << ": 虚实 beside 线型's " << line_button->value;
            line_dash = line_button;
        }
        const auto drawn =
            std::find_if(scene.things.begin(), scene.things.end(), [](const auto& t) {
                return (t.kind == content::DocThing::Shape ||
                        t.kind == content::DocThing::Picture) &&
                       !t.control;
            });
        // (Until a chooser opens over it: back from one, it shows what the chooser picked,
        // which the page takes on 确定.)
        auto back = at;
        while (scene.dialog_title == "对象属性" && back != way.begin() &&
               content::DialogSceneOf(table, *(back - 1)).dialog_title == scene.dialog_title) {
            --back;
        }
        const bool from_page =
            back == way.begin() || !content::DialogSceneOf(table, *(back - 1)).dialog;
        const bool kind_picked =
            std::any_of(scene.controls.begin(), scene.controls.end(), [](const auto& c) {
                return c.look == ControlLook::Item && c.owner == "线型" && c.checked &&
                       c.value != content::kEntryOpenedOn;
            });
        if (scene.dialog_title == "对象属性" && from_page && !kind_picked && line_dash != nullptr &&
            drawn != scene.things.end() &&
            (line_dash->value == "实线" || line_dash->value == "短划线")) {
            ++dashes;
            EXPECT_EQ(drawn->dotted, line_dash->value == "短划线")
                << "question " << table.id << ": 虚实 " << line_dash->value;
        }
        if (first) {
            ++opened;
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                const DialogControl& c = scene.controls[i];
                // (A box the trainer makes with no text at all shows the program's value under
                // it: 1129's 透明度 0.)
                if (MadeByAFrame(table, c) &&
                    (c.look != ControlLook::Edit || TextGiven(table, c))) {
                    continue;
                }
                const std::string label = content::BoxLabel(scene.controls, i);
                if (c.look == ControlLook::Edit &&
                    !content::ShownValue(scene.dialog_title, label).empty()) {
                    EXPECT_FALSE(c.value.empty()) << Drawn(c) << " opens empty";
                }
                if (c.look == ControlLook::Combo) {
                    EXPECT_FALSE(c.value.empty()) << Drawn(c) << " opens empty";
                }
            }
            for (const DialogControl& a : scene.controls) {
                for (const DialogControl& b : scene.controls) {
                    const bool grouped = std::abs(a.mark.top - b.mark.top) <= 4 ||
                                         std::abs(a.mark.left - b.mark.left) <= 4;
                    if (&a < &b && a.look == ControlLook::Option && b.look == ControlLook::Option &&
                        grouped) {
                        EXPECT_FALSE(a.checked && b.checked)
                            << Drawn(a) << " and " << Drawn(b) << " of one group are both on";
                    }
                }
            }
            // ... and one of a group of option buttons the design names is on (新建's 文档,
            // before the learner's press moves it to 模板).
            const content::DialogDesign& own =
                content::DialogDesignOf(scene.dialog_title, table.id);
            for (const auto& [name, members] : own.groups) {
                int shown = 0;
                int on = 0;
                bool made = false;
                bool unpressed = false;  // one the learner does not press, which may be on
                for (const DialogControl& c : scene.controls) {
                    if (c.look == ControlLook::Option &&
                        std::find(members.begin(), members.end(), c.label) != members.end()) {
                        ++shown;
                        on += c.checked ? 1 : 0;
                        made = made || MadeByAFrame(table, c);
                        unpressed = unpressed || !c.marked;
                    }
                }
                if (shown >= 2 && !made && unpressed && !own.options_check) {
                    EXPECT_EQ(on, 1) << "question " << table.id << ": the group " << name
                                     << " opens with " << on << " of its options on";
                }
            }
            // A zoom's percentage and its option, and the page drawn at it.
            const DialogControl* percent = Labelled(scene, ControlLook::Edit, "百分比");
            if (percent != nullptr) {
                EXPECT_EQ(percent->value, std::to_string(scene.zoom == 0 ? 100 : scene.zoom))
                    << "the page is drawn at " << scene.zoom << "%";
                for (const DialogControl& c : scene.controls) {
                    if (c.look == ControlLook::Option && c.checked) {
                        EXPECT_EQ(c.label, percent->value + "%") << Drawn(c) << " is on";
                    }
                }
            }
            // A drop-down list of the design's lists shows one of its entries (the page
            // number's 对齐方式 one of its alignments), and a line's kind is no line only where
            // it has no dash either.
            const content::DialogDesign& design = content::DialogDesignOf(scene.dialog_title);
            std::vector<std::pair<std::string, std::vector<std::string>>> lists = design.more_lists;
            lists.push_back({design.list, design.items});
            for (const auto& [list, entries] : lists) {
                const DialogControl* combo =
                    list.empty() ? nullptr : Labelled(scene, ControlLook::Combo, list);
                if (combo != nullptr && !MadeByAFrame(table, *combo)) {
                    EXPECT_NE(std::find(entries.begin(), entries.end(), combo->value),
                              entries.end())
                        << Drawn(*combo) << " shows " << combo->value;
                }
            }
            const DialogControl* line = Labelled(scene, ControlLook::Combo, "线型");
            const DialogControl* dash = Labelled(scene, ControlLook::Combo, "虚实");
            if (line != nullptr && dash != nullptr) {
                EXPECT_FALSE(line->value == "无线条" && dash->value != "无线条")
                    << "线型 无线条 beside 虚实 " << dash->value;
            }
            // A graphic's size boxes the frames make read as the page draws it: its height to
            // its width as the 高度 box's figure to the 宽度 box's (1198's ellipse opened at 67.20
            // high and 29.60 wide lying twice as wide as high).
            // A rectangle the learner drags out is no exception (1259's opened at 25.60 wide and
            // 33.60 high beside a drag of 250 by 80 pixels).
            const DialogControl* high = Labelled(scene, ControlLook::Edit, "高度");
            const DialogControl* wide = Labelled(scene, ControlLook::Edit, "宽度");
            const auto shape = std::find_if(
                scene.things.begin(), scene.things.end(),
                [](const auto& t) { return t.kind == content::DocThing::Shape && !t.control; });
            if (scene.dialog_title == "对象属性" && high != nullptr && wide != nullptr &&
                MadeByAFrame(table, *high) && MadeByAFrame(table, *wide) &&
                shape != scene.things.end() && std::atof(high->value.c_str()) > 0 &&
                std::atof(wide->value.c_str()) > 0) {
                const double boxes =
                    std::atof(high->value.c_str()) / std::atof(wide->value.c_str());
                const double drawn = static_cast<double>(shape->at.Height()) / shape->at.Width();
                EXPECT_NEAR(boxes / drawn, 1.0, 0.15)
                    << "question " << table.id << ": 高度 " << high->value << " and 宽度 "
                    << wide->value << " beside a graphic drawn " << shape->at.Width() << " by "
                    << shape->at.Height();
                // It stands clear of the heading, its handles too (1195's top handles stood on
                // the title's characters).
                EXPECT_GE(shape->at.top, 130)
                    << "question " << table.id << ": a graphic on the heading's line";
            }
            // ... and its size in millimetres is the graphic's at the page's scale (A4's 210
            // across 720 pixels), whoever fills the box: 1219's ellipse opened at another's 24 by
            // 68, 1236's picture at its 59.90 by 45.10 drawn about 50 by 33.
            const FrameScene::Thing* graphic = nullptr;
            for (const FrameScene::Thing& t : scene.things) {
                if ((t.kind == content::DocThing::Shape || t.kind == content::DocThing::Picture) &&
                    !t.control && (graphic == nullptr || (t.chosen && !graphic->chosen))) {
                    graphic = &t;
                }
            }
            for (const DialogControl* box : {high, wide}) {
                const double figure = box != nullptr ? std::atof(box->value.c_str()) : 0.0;
                const bool millimetres = box != nullptr && (box->value.ends_with(" 毫米") ||
                                                            (BareNumber(box->value) && figure > 9));
                if (scene.dialog_title != "对象属性" || graphic == nullptr || !millimetres) {
                    continue;
                }
                const int drawn = box == high ? graphic->at.Height() : graphic->at.Width();
                EXPECT_NEAR(figure, drawn * 210.0 / 720.0, 1.0)
                    << "question " << table.id << ": " << Drawn(*box) << " opens at " << box->value
                    << " beside a graphic drawn " << graphic->at.Width() << " by "
                    << graphic->at.Height() << " pixels";
            }
            // A measure the program fills opens on it, the box a frame makes holding a nought
            // too (条形码's 宽度 opened at 0 beside 毫米).
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                const DialogControl& c = scene.controls[i];
                const std::string label = content::BoxLabel(scene.controls, i);
                const std::string shown = content::ShownValue(scene.dialog_title, label);
                if (c.look == ControlLook::Edit && BareNumber(c.value) &&
                    std::atof(c.value.c_str()) == 0.0 && (label == "宽度" || label == "高度") &&
                    std::atof(shown.c_str()) > 0) {
                    ADD_FAILURE() << "question " << table.id << ": " << Drawn(c) << " opens at "
                                  << c.value << " in " << scene.dialog_title << ", not " << shown;
                }
            }
            // A graphic the page draws with a line has a weight: the 粗细 box opens on it, the
            // box a frame makes too (1227's outlined ellipse opened at 0).
            const DialogControl* weight = Labelled(scene, ControlLook::Edit, "粗细");
            const bool outlined = std::any_of(
                scene.things.begin(), scene.things.end(),
                [](const auto& t) { return t.kind == content::DocThing::Shape && !t.no_border; });
            if (scene.dialog_title == "对象属性" && weight != nullptr && outlined) {
                EXPECT_GT(std::atof(weight->value.c_str()), 0.0)
                    << "question " << table.id << ": " << Drawn(*weight) << " opens at "
                    << weight->value << " round an outlined graphic";
            }
            // The sample's text is plain 五号 (the formatting bar says so), 1257's heading in
            // 标题 3 三号: no effect of the font dialog is on.
            if (scene.dialog_title == "字体") {
                const DialogControl* size = Labelled(scene, ControlLook::Combo, "字号");
                if (size != nullptr && !MadeByAFrame(table, *size)) {
                    EXPECT_EQ(size->value, table.id == 1257 ? "三号" : "五号");
                }
                for (const std::string& effect : content::DialogDesignOf("字体").options) {
                    const DialogControl* option = Labelled(scene, ControlLook::Option, effect);
                    const DialogControl* check = Labelled(scene, ControlLook::Check, effect);
                    const auto set = [](const DialogControl* c) {
                        return c != nullptr && c->checked;
                    };
                    EXPECT_FALSE(set(option)) << effect << " is on";
                    EXPECT_FALSE(set(check)) << effect << " is ticked";
                }
            }
            // The page setup's four margins stand in one column, as wide, their figures alike:
            // each with its unit in its box or each with it beside (1184's 上 and 下, which its
            // table makes narrow at the right, had stood apart from 左 and 右).
            if (scene.dialog_title == "页面设置") {
                std::vector<const DialogControl*> margins;
                for (const char* side : {"上", "下", "左", "右"}) {
                    if (const DialogControl* box = Labelled(scene, ControlLook::Edit, side)) {
                        margins.push_back(box);
                    }
                }
                for (const DialogControl* box : margins) {
                    const DialogControl& first = *margins.front();
                    EXPECT_TRUE(box->at.left == first.at.left && box->at.right == first.at.right)
                        << "question " << table.id << ": " << Drawn(*box) << " out of line with "
                        << Drawn(first);
                    EXPECT_EQ(box->value.find(' ') == std::string::npos,
                              first.value.find(' ') == std::string::npos)
                        << "question " << table.id << ": " << box->value << " beside "
                        << first.value;
                }
            }
            // The page's orientation.
            if (const DialogControl* wide = Labelled(scene, ControlLook::Option, "横向")) {
                EXPECT_EQ(wide->checked, scene.landscape)
                    << "横向 " << (wide->checked ? "on" : "off") << " on a "
                    << (scene.landscape ? "landscape" : "portrait") << " page";
            }
            // The paper's width and height, as its size names them.
            const DialogControl* paper = Labelled(scene, ControlLook::Combo, "纸张大小");
            const DialogControl* width = Labelled(scene, ControlLook::Edit, "宽度");
            if (paper != nullptr && width != nullptr && !MadeByAFrame(table, *width)) {
                const std::string number = width->value.substr(0, width->value.find(' '));
                EXPECT_NE(paper->value.find(number), std::string::npos)
                    << "宽度 " << width->value << " on paper " << paper->value;
            }
        }
        // A line's kind chosen in the 线型 list is what the 虚实 box beside it reads (1212's
        // 方点 beside 实线); 无线条 leaves it greyed (1221's read 实线 as if in use), the line's
        // 颜色 box beside it greyed too (1221's read 蓝色 as if in use).
        const DialogControl* dash = Labelled(scene, ControlLook::Combo, "虚实");
        const DialogControl* colour = Labelled(scene, ControlLook::Combo, "颜色");
        for (const DialogControl& c : scene.controls) {
            if (dash != nullptr && c.look == ControlLook::Item && c.owner == "线型" && c.checked) {
                const bool none = c.label == "无线条";
                if (!none) {
                    EXPECT_EQ(dash->value, c.label)
                        << "question " << table.id << " frame " << frame;
                }
                EXPECT_EQ(dash->greyed, none) << "question " << table.id << " frame " << frame;
                if (colour != nullptr) {
                    EXPECT_EQ(colour->greyed, none)
                        << "颜色 question " << table.id << " frame " << frame;
                }
            }
        }
        // Nothing a step of this dialog sets shows before the step: up to the step's own frame
        // (a step that types and presses 确定 at once included) no field shows the text the step
        // types, the entry it chooses or the tick it puts or takes away, unless the control opens
        // so and the step sets it again.
        std::vector<questions::ControlRef> set_before;
        for (auto g = at; g != way.end(); ++g) {
            if (content::DialogTitleOf(table, *g).value_or("") != scene.dialog_title) {
                break;
            }
            const questions::TableAction* later = StepOn(table, *g);
            if (later == nullptr || later->condition.any_of.empty()) {
                continue;
            }
            for (const questions::StateTest& test : later->condition.any_of.front()) {
                const questions::ControlSetup* made = table.SetupOf(*g, test.control);
                const bool again = std::find(set_before.begin(), set_before.end(), test.control) !=
                                   set_before.end();
                set_before.push_back(test.control);
                if (made == nullptr || made->rect.top < 86 || again || !Changes(*made, test)) {
                    continue;
                }
                const plat::Rect field = FieldOf(*made);
                // The control of the step's kind at its place (a check box by its square: another
                // tab may hold another control there, a label may reach over the next square).
                const bool ticks = test.what == questions::StateTest::What::Checked ||
                                   test.what == questions::StateTest::What::Unchecked;
                for (const DialogControl& c : scene.controls) {
                    const bool square =
                        c.look == ControlLook::Option || c.look == ControlLook::Check;
                    const bool box = c.look == ControlLook::Edit || c.look == ControlLook::Combo;
                    if (ticks ? !square || !Inside(c.mark, field) : !box || !Inside(field, c.at)) {
                        continue;
                    }
                    ++steps;
                    const std::string step = "frame " + std::to_string(*g) + "'s step";
                    switch (test.what) {
                        case questions::StateTest::What::Text: {
                            const std::string& typed = test.texts.front();
                            // A password box shows its text as stars, a measure its unit after it.
                            const bool starred =
                                !c.value.empty() && !typed.empty() &&
                                c.value.find_first_not_of('*') == std::string::npos;
                            EXPECT_FALSE(c.value == typed || c.value.starts_with(typed + " ") ||
                                         starred)
                                << Drawn(c) << " shows " << c.value << " before " << step;
                            break;
                        }
                        case questions::StateTest::What::Checked:
                            EXPECT_FALSE(c.checked) << Drawn(c) << " is on before " << step;
                            break;
                        case questions::StateTest::What::Unchecked:
                            EXPECT_TRUE(c.checked) << Drawn(c) << " is off before " << step;
                            break;
                        case questions::StateTest::What::Selection:
                            EXPECT_NE(c.value,
                                      made->items.at(static_cast<std::size_t>(test.selection)))
                                << Drawn(c) << " shows it before " << step;
                            break;
                    }
                }
            }
        }
        // What the step on this frame sets: not set before it, and shown with the press it ends
        // with.
        const questions::TableAction* row = StepOn(table, frame);
        if (row == nullptr) {
            return;
        }
        if (row->kind == questions::ActionKind::Press) {
            const plat::Rect r{row->rect.left, row->rect.top, row->rect.right, row->rect.bottom};
            const plat::Point centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            for (const DialogControl& c : scene.controls) {
                if (c.marked && c.mark.PtInRect(centre) &&
                    (c.look == ControlLook::Option || c.look == ControlLook::Item)) {
                    ++steps;
                    // (The entry the dialog opened on stands in grey until the learner takes
                    // it: 1257's 标题 3.)
                    EXPECT_FALSE(c.checked && c.value != content::kEntryOpenedOn)
                        << Drawn(c) << " is chosen already";
                }
            }
        }
        if (row->condition.any_of.empty()) {
            return;
        }
        const questions::FrameSetup* setup = table.SetupOf(frame);
        for (const questions::StateTest& test : row->condition.any_of.front()) {
            if (setup == nullptr) {
                break;
            }
            const auto made =
                std::find_if(setup->controls.begin(), setup->controls.end(),
                             [&test](const auto& c) { return c.control == test.control; });
            if (made == setup->controls.end() || made->rect.top < 86) {
                continue;
            }
            // The control the trainer lays over the picture opens as the document has it.
            switch (test.what) {
                case questions::StateTest::What::Text:
                    EXPECT_NE(made->text.value_or(""), test.texts.front())
                        << "frame " << frame << " opens with it set";
                    break;
                case questions::StateTest::What::Checked:
                    EXPECT_FALSE(made->checked) << "frame " << frame << " opens with it set";
                    break;
                case questions::StateTest::What::Unchecked:  // often a box left as it opens
                    break;
                case questions::StateTest::What::Selection:
                    EXPECT_NE(made->selection, test.selection)
                        << "frame " << frame << " opens with it set";
                    break;
            }
        }
    });
    EXPECT_GT(opened, 100);
    EXPECT_GT(steps, 50);
    EXPECT_GT(dashes, 1);
}

// A dialog reads as the program lays it out: a box's or drop-down list's label stands before it
// (left of it on its row, or above it), a check box's or option button's square before its
// label (which takes in no other square), and every box shows its value whole. A box drawn
// beside one the frames make (or beside a check box or option button they make) stands on its
// row or clear of it, never half a row off (1227's 线型 and 虚实 round 粗细).
TEST(SampleDialogs, LabelsStandBeforeTheirBoxesAndValuesShowWhole) {
    const int frames = ForEveryDialogFrame([](const questions::QuestionTable& table, int frame,
                                              const FrameScene& scene) {
        const auto box = [](const DialogControl& c) {
            return c.look == ControlLook::Edit || c.look == ControlLook::Combo;
        };
        for (const DialogControl& made : scene.controls) {
            const bool square = made.look == ControlLook::Check || made.look == ControlLook::Option;
            if (!(box(made) || (square && made.mark.Height() <= 20)) ||
                !MadeByAFrame(table, made)) {
                continue;
            }
            // (A check box or option button holds the row of a box about its square: 1038's
            // 默认格式 stood half a row below 保留备份.)
            const int mid = (made.mark.top + made.mark.bottom) / 2;
            const plat::Rect row =
                square ? plat::Rect{made.at.left, mid - 8, made.at.right, mid + 9} : made.at;
            for (const DialogControl& c : scene.controls) {
                const bool beside =
                    c.at.left < made.at.right + 60 && c.at.right > made.at.left - 60;
                const bool straddles = c.at.top < row.bottom && c.at.bottom > row.top &&
                                       std::abs(c.at.top - row.top) > 3;
                EXPECT_FALSE(box(c) && !MadeByAFrame(table, c) && beside && straddles)
                    << "question " << table.id << " frame " << frame << ": " << Drawn(c)
                    << " stands half a row off " << Drawn(made);
            }
        }
        for (const FrameScene::Under& dialog : DialogsOf(scene)) {
            const bool units = std::any_of(
                dialog.controls.begin(), dialog.controls.end(), [](const DialogControl& c) {
                    const std::size_t space = c.value.find(' ');
                    return c.look == ControlLook::Edit && space != std::string::npos &&
                           BareNumber(c.value.substr(0, space));
                });
            for (const DialogControl& c : dialog.controls) {
                if ((c.look == ControlLook::Edit || c.look == ControlLook::Combo) &&
                    !c.label.empty()) {
                    for (const DialogControl& l : dialog.controls) {
                        if (l.look != ControlLook::Label || l.label != c.label + ":") {
                            continue;
                        }
                        const bool row = l.at.top < c.at.bottom && c.at.top < l.at.bottom;
                        const bool column = l.at.left < c.at.right && c.at.left < l.at.right;
                        const bool before = (row && l.at.right <= c.at.left + 2) ||
                                            (column && l.at.bottom <= c.at.top + 2);
                        // Boxes the table puts where its own places leave no room before
                        // them: the slash dialog's titles beside its buttons (1146's 单斜线
                        // and 1261's 双斜线 stand where a label before them would), its column
                        // alike in every question. (1268's 阴影距离, at the window's edge under a
                        // drop-down list, has its label before it in smaller type.)
                        const bool crowded = dialog.title == "建单/双斜线表元";
                        EXPECT_TRUE(before || crowded) << Drawn(c) << " has its label " << Drawn(l)
                                                       << " after it in " << dialog.title;
                        // A box alone at the page's left edge has its label above it, clear of
                        // the page's border (1149's 列号, whose label pressed against it).
                        for (const DialogControl& page : dialog.controls) {
                            EXPECT_FALSE(table.id == 1149 && page.look == ControlLook::Panel &&
                                         l.at.left < page.at.left + 4)
                                << Drawn(l) << " touches the page's border in " << dialog.title;
                        }
                    }
                }
                if (c.look == ControlLook::Option || c.look == ControlLook::Check) {
                    const std::vector<plat::Rect> parts = content::DrawnParts(c);
                    // (Before its square only where the next square of its row stands too close
                    // for it after, and no square of its row stands before it to take it: 1215's
                    // 锁定纵横比.)
                    const bool first_of_row =
                        parts.size() == 2 &&
                        std::none_of(dialog.controls.begin(), dialog.controls.end(),
                                     [&](const DialogControl& o) {
                                         return &o != &c &&
                                                (o.look == ControlLook::Option ||
                                                 o.look == ControlLook::Check) &&
                                                o.at.top < c.at.bottom && c.at.top < o.at.bottom &&
                                                o.at.left < parts[0].left;
                                     });
                    plat::gfx::Font least;
                    least.size = content::kLeastValueFontSize;
                    const int label_width = plat::gfx::Canvas::MeasureText(least, c.label).cx;
                    const bool next_close = std::any_of(
                        dialog.controls.begin(), dialog.controls.end(), [&](const auto& o) {
                            return &o != &c && !o.mark.IsRectEmpty() &&
                                   (o.look == ControlLook::Option ||
                                    o.look == ControlLook::Check) &&
                                   o.mark.top < c.at.bottom && c.at.top < o.mark.bottom &&
                                   o.mark.left >= c.at.right &&
                                   o.mark.left - c.at.right < label_width;
                        });
                    EXPECT_TRUE(parts.size() < 2 || parts[1].left >= parts[0].left ||
                                (first_of_row && next_close))
                        << Drawn(c) << " has its square after its label in " << dialog.title;
                    // Its label reaches over or under no other square (1215's 锁定纵横比 under
                    // 相对原始图片大小's square): the control, and its red box, is its own alone.
                    for (const DialogControl& o : dialog.controls) {
                        plat::Rect overlap;
                        const bool other = &o != &c && (o.look == ControlLook::Option ||
                                                        o.look == ControlLook::Check);
                        EXPECT_FALSE(other && overlap.IntersectRect(c.at, o.mark))
                            << Drawn(c) << " holds the square of " << Drawn(o) << " in "
                            << dialog.title;
                    }
                }
                // A measure reads with its unit where another box of the dialog shows one and
                // this box has room for it: the unit the program shows its value in. A box the
                // learner types a measure into shows its unit beside it as it opens empty (1129's
                // 透明度 showed its figure without its %).
                const bool unit_beside = std::any_of(
                    dialog.controls.begin(), dialog.controls.end(), [&c](const DialogControl& l) {
                        return l.look == ControlLook::Label && l.at.left == c.at.right + 4 &&
                               std::abs((l.at.top + l.at.bottom) - (c.at.top + c.at.bottom)) <= 1;
                    });
                if (c.look == ControlLook::Edit && (BareNumber(c.value) || c.value.empty()) &&
                    !unit_beside) {
                    const std::size_t i = static_cast<std::size_t>(&c - dialog.controls.data());
                    const std::string shown =
                        content::ShownValue(dialog.title, content::BoxLabel(dialog.controls, i));
                    const std::size_t space = shown.find(' ');
                    const bool measured =
                        space != std::string::npos && BareNumber(shown.substr(0, space));
                    plat::gfx::Font least;
                    least.size = content::kLeastValueFontSize;
                    const bool room =
                        measured &&
                        plat::gfx::Canvas::MeasureText(least, c.value + shown.substr(space)).cx <=
                            content::ValueRoom(c);
                    // (The empty box the trainer makes on this frame for the learner to type in
                    // has its unit beside it, where nothing stands there.)
                    const questions::FrameSetup* setup = table.SetupOf(frame);
                    const bool made_here =
                        setup != nullptr &&
                        std::any_of(setup->controls.begin(), setup->controls.end(),
                                    [&c](const questions::ControlSetup& m) {
                                        plat::Rect overlap;
                                        return m.control.kind == questions::ControlKind::Edit &&
                                               overlap.IntersectRect(FieldOf(m), c.at);
                                    });
                    const plat::Rect beside{c.at.right + 4, (c.at.top + c.at.bottom) / 2 - 8,
                                            c.at.right + 30, (c.at.top + c.at.bottom) / 2 + 8};
                    const bool free = std::none_of(dialog.controls.begin(), dialog.controls.end(),
                                                   [&beside](const DialogControl& o) {
                                                       plat::Rect overlap;
                                                       return o.look != ControlLook::Panel &&
                                                              o.look != ControlLook::Tab &&
                                                              overlap.IntersectRect(o.at, beside);
                                                   });
                    EXPECT_FALSE(measured && ((room && units && !c.value.empty()) ||
                                              (c.value.empty() && free && made_here)))
                        << Drawn(c) << " shows \"" << c.value << "\" without its unit in "
                        << dialog.title;
                }
                // Drop-down lists one under another, each labelled before it, stand in one
                // column: their fields begin at one x (1091's 插入内容 stood out of line with
                // 删除内容 and 修订行 under it).
                const auto labelled_before = [&dialog](const DialogControl& box) {
                    return std::any_of(
                        dialog.controls.begin(), dialog.controls.end(),
                        [&box](const DialogControl& l) {
                            return l.look == ControlLook::Label && l.label.ends_with(":") &&
                                   l.at.top < box.at.bottom && box.at.top < l.at.bottom &&
                                   l.at.right <= box.at.left + 2 && l.at.right >= box.at.left - 12;
                        });
                };
                // (Lists the program shows at places of their own keep them: the print dialog's
                // 名称 above its 打印. 1189's 尺寸 stands on the row of the 透明度 box its table
                // makes, whose unit leaves it no room under 字体.)
                const content::DialogDesign& design =
                    content::DialogDesignOf(dialog.title, table.id);
                const auto placed = [&design](const DialogControl& box) {
                    return content::PlacedAt(design, box.at.left + 1, box.at.top + 1) != nullptr;
                };
                for (const DialogControl& under : dialog.controls) {
                    const bool column =
                        c.look == ControlLook::Combo && under.look == ControlLook::Combo &&
                        under.at.top >= c.at.bottom && under.at.top - c.at.bottom <= 12 &&
                        under.at.left < c.at.right && c.at.left < under.at.right;
                    const bool own_places = (placed(c) && placed(under)) || table.id == 1189;
                    EXPECT_FALSE(column && !own_places && labelled_before(c) &&
                                 labelled_before(under) && std::abs(c.at.left - under.at.left) > 2)
                        << "question " << table.id << " frame " << frame << ": " << Drawn(under)
                        << " stands out of line under " << Drawn(c) << " in " << dialog.title;
                }
                if (c.look == ControlLook::Edit || c.look == ControlLook::Combo) {
                    plat::gfx::Font font;
                    font.size = content::ValueFontSize(c);
                    EXPECT_LE(plat::gfx::Canvas::MeasureText(font, c.value).cx,
                              content::ValueRoom(c))
                        << Drawn(c) << " shows \"" << c.value << "\" cut off in " << dialog.title;
                }
            }
        }
    });
    EXPECT_GT(frames, 300);

    // 1215's two check boxes stand 26 pixels apart on one row, 锁定纵横比's square 56 pixels
    // from the dialog's edge: 相对原始图片大小's label on its square's row after it, 锁定纵横比's
    // under its square in the dialog's type, inside the dialog and clear of the next square
    // (before it, it stood in small type against the dialog's edge).
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const FrameScene scene = content::SceneOf(*tables.Find(1215), 2);
    const DialogControl* next = Labelled(scene, ControlLook::Check, "相对原始图片大小");
    const DialogControl* lock = Labelled(scene, ControlLook::Check, "锁定纵横比");
    ASSERT_NE(next, nullptr);
    ASSERT_NE(lock, nullptr);
    const std::vector<plat::Rect> beside = content::DrawnParts(*next);
    ASSERT_EQ(beside.size(), 2u);
    EXPECT_TRUE(beside[1].top < beside[0].bottom && beside[0].top < beside[1].bottom &&
                beside[1].left > beside[0].right)
        << "相对原始图片大小's label is off its square's row";
    const std::vector<plat::Rect> under = content::DrawnParts(*lock);
    ASSERT_EQ(under.size(), 2u);
    plat::gfx::Font font;
    font.size = 12;
    EXPECT_GE(under[1].top, under[0].bottom) << "锁定纵横比's label is not under its square";
    EXPECT_GE(under[1].Width(), plat::gfx::Canvas::MeasureText(font, "锁定纵横比").cx)
        << "锁定纵横比's label has no room for the dialog's type";
    EXPECT_GE(under[1].left, scene.dialog->left + 4)
        << "锁定纵横比's label is on the dialog's edge";
    EXPECT_LT(under[1].right, beside[0].left) << "锁定纵横比's label runs under the next square";
}

namespace {

// Whether a frame makes an option button over `c`: the trainer switches that one itself.
bool RadioMadeByAFrame(const questions::QuestionTable& table, const DialogControl& c) {
    return std::any_of(table.setups.begin(), table.setups.end(), [&c](const auto& setup) {
        return std::any_of(setup.controls.begin(), setup.controls.end(), [&c](const auto& made) {
            plat::Rect overlap;
            return made.control.kind == questions::ControlKind::Radio &&
                   overlap.IntersectRect(FieldOf(made), c.at);
        });
    });
}

}  // namespace

// The option buttons of one group (their squares in a row or a column, near each other) stand
// under the group's label, above them or before the first: so do the check boxes of a group the
// dialog's design names ("效果"). Of a group the design names, at most one option is on in
// any frame, a press on one turning the others off (1191's 指定行和字符网格 beside
// 文字对齐字符网格), where the trainer switches none of them.
TEST(SampleDialogs, OptionsOfAGroupStandUnderItsLabel) {
    int groups = 0;
    const int frames = ForEveryDialogFrame([&groups](const questions::QuestionTable& table, int,
                                                     const FrameScene& scene) {
        for (const FrameScene::Under& dialog : DialogsOf(scene)) {
            const content::DialogDesign& design = content::DialogDesignOf(dialog.title, table.id);
            for (const auto& [name, members] : design.groups) {
                int on = 0;
                bool made = false;
                for (const DialogControl& c : dialog.controls) {
                    if (c.look == ControlLook::Option &&
                        std::find(members.begin(), members.end(), c.label) != members.end()) {
                        on += c.checked ? 1 : 0;
                        made = made || RadioMadeByAFrame(table, c);
                    }
                }
                EXPECT_TRUE(made || design.options_check || on <= 1)
                    << dialog.title << "'s " << name << " shows " << on << " options on";
            }
            const auto grouped = [&design](const std::string& label) {
                return std::any_of(design.groups.begin(), design.groups.end(), [&](auto& g) {
                    return std::find(g.second.begin(), g.second.end(), label) != g.second.end();
                });
            };
            const std::vector<DialogControl>& controls = dialog.controls;
            const auto square = [](const DialogControl& c) {
                return c.mark.IsRectEmpty() ? c.at : c.mark;
            };
            std::vector<bool> seen(controls.size(), false);
            for (std::size_t a = 0; a < controls.size(); ++a) {
                const ControlLook look = controls[a].look;
                if (seen[a] || (look != ControlLook::Option && look != ControlLook::Check)) {
                    continue;
                }
                std::vector<std::size_t> group = {a};
                seen[a] = true;
                for (std::size_t k = 0; k < group.size(); ++k) {
                    const plat::Rect x = square(controls[group[k]]);
                    for (std::size_t b = 0; b < controls.size(); ++b) {
                        const plat::Rect y = square(controls[b]);
                        const bool row =
                            std::abs(x.top - y.top) <= 4 && std::abs(x.left - y.left) < 220;
                        const bool column =
                            std::abs(x.left - y.left) <= 4 && std::abs(x.top - y.top) < 60;
                        if (!seen[b] && controls[b].look == look && (row || column)) {
                            seen[b] = true;
                            group.push_back(b);
                        }
                    }
                }
                const bool named = std::any_of(group.begin(), group.end(), [&](std::size_t i) {
                    return grouped(controls[i].label);
                });
                if (group.size() < 2 || (look == ControlLook::Check && !named)) {
                    continue;
                }
                ++groups;
                plat::Rect all = controls[group.front()].at;
                for (std::size_t i : group) {
                    all = {std::min(all.left, controls[i].at.left),
                           std::min(all.top, controls[i].at.top),
                           std::max(all.right, controls[i].at.right),
                           std::max(all.bottom, controls[i].at.bottom)};
                }
                // An option alone a little higher in the group's column heads it: the label
                // stands over it, not between it and the others (1086's 链接到 stood between
                // 本文档中的位置 and the other link kinds).
                const auto alone = [&](std::size_t i) {
                    const plat::Rect x = square(controls[i]);
                    return std::none_of(controls.begin(), controls.end(), [&](const auto& c) {
                        const plat::Rect y = square(c);
                        return &c != &controls[i] && c.look == controls[i].look &&
                               ((std::abs(x.top - y.top) <= 4 && std::abs(x.left - y.left) < 220) ||
                                (std::abs(x.left - y.left) <= 4 && std::abs(x.top - y.top) < 60));
                    });
                };
                std::size_t head = group.front();
                for (std::size_t i = 0; i < controls.size(); ++i) {
                    const DialogControl& c = controls[i];
                    if (c.look == look && c.at.top < all.top && c.at.top > all.top - 90 &&
                        std::abs(c.at.left - all.left) <= 4 && alone(i)) {
                        all.top = c.at.top;
                        head = i;
                    }
                }
                const plat::Rect& first = controls[head].at;
                const bool labelled =
                    std::any_of(controls.begin(), controls.end(), [&](const DialogControl& l) {
                        const bool box_label =
                            std::any_of(controls.begin(), controls.end(), [&l](auto& box) {
                                return (box.look == ControlLook::Edit ||
                                        box.look == ControlLook::Combo) &&
                                       box.label + ":" == l.label;
                            });
                        if (l.look != ControlLook::Label || !l.label.ends_with(":") || box_label) {
                            return false;
                        }
                        const bool above = l.at.bottom <= all.top + 2 &&
                                           l.at.bottom >= all.top - 12 && l.at.left < all.right &&
                                           all.left < l.at.right;
                        const bool before = l.at.right <= all.left + 2 &&
                                            l.at.right >= all.left - 12 &&
                                            l.at.top < first.bottom && first.top < l.at.bottom;
                        return above || before;
                    });
                // 1213's and 1268's 无阴影 and 有阴影: the table puts their squares at the
                // window's edge just below the tabs it presses, their labels above them.
                const bool crowded = (table.id == 1213 || table.id == 1268) &&
                                     controls[group.front()].label == "无阴影";
                EXPECT_TRUE(labelled || crowded)
                    << Drawn(controls[group.front()]) << " and " << group.size() - 1
                    << " more of its group stand under no "
                    << "label in " << dialog.title;
            }
        }
    });
    EXPECT_GT(frames, 300);
    EXPECT_GT(groups, 50);
}

// A pair of a group's options the table sets far apart in one column stands in one frame with
// its label, nothing else inside it (1214's 填充 stood between 无阴影 and 有阴影, which read as a
// setting of the line's below) but the check boxes beside and between them, which are the
// group's settings (1225's 锁定纵横比 stood outside a narrow 缩放 frame); and the object dialog's
// 阴影位置 says where the shadow 有阴影 casts falls, the list a frame makes too unless its step
// picks that place (its own entry 无 shows then, so that the pick changes it).
TEST(SampleDialogs, APairOfOptionsFarApartIsFramedAsOneGroup) {
    int framed = 0;
    ForEveryDialogFrame([&framed](const questions::QuestionTable& table, int,
                                  const FrameScene& scene) {
        const content::DialogDesign& design = content::DialogDesignOf(scene.dialog_title, table.id);
        for (const auto& [group, members] : design.groups) {
            if (members.size() != 2) {
                continue;
            }
            const DialogControl* first = Labelled(scene, ControlLook::Option, members[0]);
            const DialogControl* second = Labelled(scene, ControlLook::Option, members[1]);
            if (first == nullptr || second == nullptr || first->mark.IsRectEmpty() ||
                second->mark.IsRectEmpty() || std::abs(first->mark.left - second->mark.left) > 4 ||
                std::abs(first->mark.top - second->mark.top) <= 60) {
                continue;
            }
            ++framed;
            const auto frame = std::find_if(
                scene.controls.begin(), scene.controls.end(),
                [&](const auto& c) { return c.look == ControlLook::Panel && c.label == group; });
            ASSERT_NE(frame, scene.controls.end()) << group << " has no frame";
            EXPECT_TRUE(Inside(first->at, frame->at) && Inside(second->at, frame->at))
                << group << ": " << Drawn(*first) << ", " << Drawn(*second);
            // The lower option stands clear of the frame's foot, not on its line (1225's 相对值).
            EXPECT_LE(std::max(first->at.bottom, second->at.bottom) + 4, frame->at.bottom)
                << group << "'s lower option stands on its frame's foot";
            for (const DialogControl& c : scene.controls) {
                // A check box beside the pair, between them, is a setting of the group.
                const bool setting = c.look == ControlLook::Check && c.at.left >= first->at.right &&
                                     c.at.top > first->at.top && c.at.bottom < second->at.bottom;
                plat::Rect common;
                if (setting) {
                    EXPECT_TRUE(Inside(c.at, frame->at))
                        << Drawn(c) << " stands beside " << group << " outside its frame";
                    continue;
                }
                EXPECT_TRUE(&c == first || &c == second || &*frame == &c ||
                            c.look == ControlLook::Panel || c.look == ControlLook::Label ||
                            !common.IntersectRect(c.at, frame->at))
                    << Drawn(c) << " stands in " << group << "'s frame";
            }
        }
    });
    EXPECT_GE(framed, 4);  // 1214's 颜色与线条 tab, 1225's 大小 tab

    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const struct {
        int question;
        int frame;
        const char* place;
    } kPlaces[] = {
        {1214, 3, "无"},      // before 有阴影
        {1214, 5, "右下方"},  // after: where the page draws the shadow
        {1234, 4, "右下方"},  // the list its frame makes, before its step picks 左上方
        {1213, 3, "无"},      // one whose step picks 右下方: the pick shows
    };
    for (const auto& c : kPlaces) {
        const FrameScene scene = content::SceneOf(*tables.Find(c.question), c.frame);
        const DialogControl* place = Labelled(scene, ControlLook::Combo, "阴影位置");
        ASSERT_NE(place, nullptr) << c.question;
        EXPECT_EQ(place->value, c.place) << "question " << c.question << " frame " << c.frame;
    }
}

// The background dialog's 水印 tab shows the picture watermark's controls and the text
// watermark's in two boxes titled by their kinds, side by side (1189's 颜色, 字体 and 尺寸 stood
// among 冲蚀, 透明度 and 缩放); whether `scene` shows them so.
bool WatermarkGroupsApart(const questions::QuestionTable& table, int frame,
                          const FrameScene& scene) {
    const auto box = [&scene](const char* title) {
        const auto it = std::find_if(scene.controls.begin(), scene.controls.end(),
                                     [title](const DialogControl& c) {
                                         return c.look == ControlLook::Panel && c.label == title;
                                     });
        return it == scene.controls.end() ? std::optional<plat::Rect>() : it->at;
    };
    const std::optional<plat::Rect> picture = box(content::kPictureWatermark);
    const std::optional<plat::Rect> text = box(content::kTextWatermark);
    const std::string where =
        "question " + std::to_string(table.id) + " frame " + std::to_string(frame);
    EXPECT_EQ(picture.has_value(), text.has_value()) << where << ": one group boxed alone";
    if (!picture || !text) {
        return false;
    }
    plat::Rect common;
    EXPECT_FALSE(common.IntersectRect(*picture, *text)) << where << ": the boxes overlap";
    const auto inside = [](const plat::Rect& r, const plat::Rect& in) {
        return r.left >= in.left && r.right <= in.right && r.top >= in.top && r.bottom <= in.bottom;
    };
    for (const DialogControl& c : scene.controls) {
        const bool of_text =
            c.label == "文字:" || c.label == "字体:" || c.label == "尺寸:" || c.label == "颜色:";
        const bool of_picture = c.label == "选择图片" || c.label == "冲蚀" ||
                                c.label == "透明度:" || c.label == content::kPicturePreview ||
                                c.owner == "缩放";
        if (of_text) {
            EXPECT_TRUE(inside(c.at, *text)) << where << ": " << c.label << " outside 文字水印";
        }
        if (of_picture) {
            EXPECT_TRUE(inside(c.at, *picture)) << where << ": " << c.label << " outside 图片水印";
        }
    }
    return true;
}

// Two questions that tick one check box of one dialog at places a row apart (1252's and 1253's
// 打印到文件, the same requirement) show the same dialog round it: every control but the
// closing buttons, which both tables press at one place, and the tab's page reaching down to
// them, stands as far from the check box.
TEST(SampleDialogs, OneDialogStandsAlikeRoundTheBoxItsQuestionsTick) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const FrameScene high = content::SceneOf(*tables.Find(1252), 2);
    const FrameScene low = content::SceneOf(*tables.Find(1253), 2);
    const auto box = [](const FrameScene& scene) {
        const auto c =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Check && c.label == "打印到文件";
            });
        return c == scene.controls.end() ? std::optional<plat::Rect>{} : std::optional(c->at);
    };
    ASSERT_TRUE(box(high) && box(low));
    const int dy = box(low)->top - box(high)->top;
    ASSERT_NE(dy, 0) << "the tables tick it at one place";
    int compared = 0;
    for (const DialogControl& c : high.controls) {
        if ((c.look == ControlLook::Button && (c.label == "确定" || c.label == "取消")) ||
            (c.look == ControlLook::Panel && c.at.bottom > 461)) {
            continue;
        }
        plat::Rect moved = c.at;
        moved.OffsetRect(0, dy);
        const bool same =
            std::any_of(low.controls.begin(), low.controls.end(), [&](const DialogControl& l) {
                return l.look == c.look && l.label == c.label && l.at == moved;
            });
        EXPECT_TRUE(same) << Drawn(c) << " stands elsewhere in 1253";
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// A button pressed on two frames at places far apart (1128's 选择图片, its second press 18
// pixels higher and wider than its first) stands still where the places meet: the same on
// every frame of its dialog, each red box round its caption's middle and its width, clear of
// the 水印 list above it.
TEST(SampleDialogs, AButtonPressedAtPlacesApartStandsStillInBothRedBoxes) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1128);
    std::optional<plat::Rect> stood;
    for (const int frame : {4, 5, 6}) {
        const FrameScene scene = content::SceneOf(table, frame);
        const auto button =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Button && c.label == "选择图片";
            });
        ASSERT_NE(button, scene.controls.end()) << "frame " << frame;
        if (stood) {
            EXPECT_EQ(button->at, *stood)
                << "frame " << frame << ": " << Drawn(*button) << " moved";
        }
        stood = button->at;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == "水印") {
                EXPECT_GE(button->at.top, c.at.bottom + 6)
                    << "frame " << frame << ": " << Drawn(*button) << " touches " << Drawn(c);
            }
        }
        const auto press =
            std::find_if(table.actions.begin(), table.actions.end(), [&](const auto& row) {
                return row.frame == frame && row.kind == questions::ActionKind::Press;
            });
        if (frame == 6) {
            continue;
        }
        ASSERT_NE(press, table.actions.end()) << "frame " << frame;
        const int middle = (button->at.top + button->at.bottom) / 2;
        EXPECT_TRUE(button->at.left >= press->rect.left - 1 &&
                    button->at.right <= press->rect.right + 1 && middle > press->rect.top + 3 &&
                    middle < press->rect.bottom - 3)
            << "frame " << frame << ": " << Drawn(*button) << " off its red box";
    }
}

// The background dialog's preview shows the picture 选择图片 chose as the dialog makes it: in its
// full colours, or washed out while 冲蚀 is ticked, no shade deep (1130's preview stayed in full
// colour); as large as the 缩放 entry chosen makes it (1130's 50% left it filling the preview);
// its 水印 tab in its two groups.
TEST(SampleDialogs, APicturePreviewShowsThePictureAsTheDialogSetsIt) {
    int previews = 0;
    int washed = 0;
    int scaled = 0;
    int grouped = 0;
    ForEveryDialogFrame([&](const questions::QuestionTable& table, int frame,
                            const FrameScene& scene) {
        grouped += WatermarkGroupsApart(table, frame, scene) ? 1 : 0;
        const auto preview =
            std::find_if(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Panel && c.label == content::kPicturePreview &&
                       c.checked;
            });
        if (preview == scene.controls.end()) {
            return;
        }
        const bool washout =
            std::any_of(scene.controls.begin(), scene.controls.end(), [](const DialogControl& c) {
                return c.look == ControlLook::Check && c.label == "冲蚀" && c.checked;
            });
        int scale = 100;
        for (const DialogControl& c : scene.controls) {
            if (c.look == ControlLook::Item && c.owner == "缩放" && c.checked &&
                c.label.ends_with("%")) {
                scale = std::atoi(c.label.c_str());
            }
        }
        // (Full colour: the sky's and the hills' deeper shades; washed out, every shade pale.
        // The picture: what is not the empty panel's white.)
        const plat::gfx::Bitmap picture = PictureOf(table, frame);
        int deep = 0;
        int shaded = 0;
        int inside = 0;
        for (int y = preview->at.top + 6; y < preview->at.bottom - 6; ++y) {
            for (int x = preview->at.left + 6; x < preview->at.right - 6; ++x) {
                const plat::Color p = picture.GetPixelColor(x, y);
                const int least =
                    std::min({plat::GetRValue(p), plat::GetGValue(p), plat::GetBValue(p)});
                deep += least < 150 ? 1 : 0;
                shaded += least < 246 ? 1 : 0;
                ++inside;
            }
        }
        ++previews;
        washed += washout ? 1 : 0;
        const std::string where =
            "question " + std::to_string(table.id) + " frame " + std::to_string(frame);
        if (washout) {
            EXPECT_LT(deep, 20) << where << ": 冲蚀 is ticked, the preview in full colour";
        } else {
            EXPECT_GT(deep, 500) << where << ": the preview is washed out, 冲蚀 not ticked";
        }
        // The picture fills the preview at 100% (自动) and more, a quarter of it at 50%.
        const double share = static_cast<double>(shaded) / std::max(1, inside);
        if (scale >= 100) {
            EXPECT_GT(share, 0.9) << where << ": the picture does not fill the preview at " << scale
                                  << "%";
        } else {
            ++scaled;
            const double expected = scale * scale / 10000.0;
            EXPECT_NEAR(share, expected, 0.1) << where << ": " << scale << "% chosen";
        }
    });
    EXPECT_GT(previews, 3);
    EXPECT_GT(washed, 1);
    EXPECT_GT(scaled, 0);
    EXPECT_GT(grouped, 3);
}

// What a step works with shows before it: the number the 数字 dialog inserts stands in its box
// and the caret where it goes in (1083); a drop cap's settings go grey once 无 is pressed (1112),
// the font picked before it still shown picked, not once 下沉 is (1111); with the 文本框 tool in
// hand the caret stands after the words the next press names, where the control goes in (1037).
TEST(SampleDialogs, AStepsSourceAndPlaceShowBeforeIt) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    {
        const questions::QuestionTable& table = *tables.Find(1083);
        const FrameScene dialog = content::SceneOf(table, 2);
        bool number = false;
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const DialogControl& c = dialog.controls[i];
            number = number || (c.look == ControlLook::Edit &&
                                content::BoxLabel(dialog.controls, i) == "数字" && c.value == "12");
        }
        EXPECT_TRUE(number) << "1083's 数字 dialog shows no box holding 12";
        const FrameScene first = content::SceneOf(table, 1);
        const FrameScene last = content::SceneOf(table, 3);
        ASSERT_TRUE(first.caret.has_value()) << "1083 shows no caret before the number goes in";
        ASSERT_TRUE(last.caret.has_value());
        EXPECT_EQ(first.caret->y, last.caret->y) << "the number goes in at another line";
        EXPECT_LT(first.caret->x, last.caret->x) << "the number goes in before the caret";
    }
    // (1111 presses 下沉 after its font: the settings stay in use; 0, never greyed.)
    for (const auto& [id, greyed_from] : {std::pair{1111, 0}, std::pair{1112, 4}}) {
        SCOPED_TRACE("question " + std::to_string(id));
        const questions::QuestionTable& table = *tables.Find(id);
        for (const int f : {3, 4}) {
            const FrameScene scene = content::SceneOf(table, f);
            int settings = 0;
            std::string picked;
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                const DialogControl& c = scene.controls[i];
                const std::string label =
                    c.look == ControlLook::Item ? c.owner : content::BoxLabel(scene.controls, i);
                if (label == "字体" || label == "下沉行数" || label == "距正文") {
                    ++settings;
                    EXPECT_EQ(c.greyed, f == greyed_from) << "frame " << f << ": " << Drawn(c);
                }
                // The font picked on frame 2 stays picked, greyed or not.
                if (c.look == ControlLook::Item && c.owner == "字体" && c.checked) {
                    picked = c.label;
                }
            }
            EXPECT_GE(settings, 3) << "frame " << f;
            EXPECT_EQ(picked, "黑体") << "frame " << f;
        }
    }
    {
        // 1018's scope applies to an encrypted document: greyed while 不加密 is on (frame 2),
        // in use once 加密文档 is chosen.
        const questions::QuestionTable& table = *tables.Find(1018);
        for (const int f : {2, 3}) {
            int scope = 0;
            for (const DialogControl& c : content::SceneOf(table, f).controls) {
                if (c.look == ControlLook::Option &&
                    (c.label == "仅对本文档加密" || c.label == "对以后的新文档加密")) {
                    ++scope;
                    EXPECT_EQ(c.greyed, f == 2) << "question 1018 frame " << f << ": " << Drawn(c);
                }
            }
            EXPECT_EQ(scope, 2) << "question 1018 frame " << f;
        }
    }
    {
        // 1062's 起始页码 numbers the section anew: in use until 续前节 is ticked on frame 3,
        // greyed (box and label) once it is, the numbers going on from the section before.
        const questions::QuestionTable& table = *tables.Find(1062);
        for (const int f : {2, 3, 4}) {
            int start = 0;
            const FrameScene scene = content::SceneOf(table, f);
            for (std::size_t i = 0; i < scene.controls.size(); ++i) {
                const DialogControl& c = scene.controls[i];
                if ((c.look == ControlLook::Edit &&
                     content::BoxLabel(scene.controls, i) == "起始页码") ||
                    (c.look == ControlLook::Label && c.label.starts_with("起始页码"))) {
                    ++start;
                    EXPECT_EQ(c.greyed, f == 4) << "question 1062 frame " << f << ": " << Drawn(c);
                }
            }
            EXPECT_EQ(start, 2) << "question 1062 frame " << f;
        }
    }
    {
        // 1182's grid tab opens on 无网格: the characters a line, the lines a page and their
        // spans (boxes and labels) stand greyed, live again once another grid kind is on; the
        // check box the learner ticks stays live.
        const questions::QuestionTable& table = *tables.Find(1182);
        std::vector<DialogControl> controls = content::SceneOf(table, 3).controls;
        for (const bool none : {true, false}) {
            for (DialogControl& c : controls) {
                if (c.look == ControlLook::Option &&
                    (c.label == "无网格" || c.label == "只指定行网格")) {
                    c.checked = (c.label == "无网格") == none;
                }
            }
            content::GreyGridSpans(controls, "页面设置");
            int spans = 0;
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const DialogControl& c = controls[i];
                const std::string name = c.look == ControlLook::Edit
                                             ? content::BoxLabel(controls, i)
                                         : c.look == ControlLook::Label ? c.label
                                                                        : std::string();
                for (const char* span : {"每行字数", "字符跨度", "每页行数", "行跨度"}) {
                    if (name.starts_with(span)) {
                        ++spans;
                        EXPECT_EQ(c.greyed, none) << Drawn(c);
                    }
                }
                if (c.label == "使用默认跨度") {
                    EXPECT_FALSE(c.greyed);
                }
            }
            EXPECT_EQ(spans, 8) << (none ? "无网格" : "只指定行网格");
        }
    }
    {
        const questions::QuestionTable& table = *tables.Find(1037);
        const FrameScene armed = content::SceneOf(table, 3);
        const FrameScene put = content::SceneOf(table, 4);
        const auto control = std::find_if(put.things.begin(), put.things.end(),
                                          [](const auto& t) { return t.control; });
        ASSERT_NE(control, put.things.end());
        // The press that puts it in is still to come: no caret waits where it goes in, and the
        // control stands after the words pressed, on their line.
        EXPECT_FALSE(armed.caret.has_value() && std::abs(armed.caret->x - control->at.left) < 12)
            << "a caret where the control goes in before the press";
        const questions::TableAction* press = nullptr;
        for (const questions::TableAction& a : table.actions) {
            press = a.frame == 3 && a.method == 1 ? &a : press;
        }
        ASSERT_NE(press, nullptr);
        EXPECT_GT(control->at.left, (press->rect.left + press->rect.right) / 2);
        EXPECT_LE(control->at.top, press->rect.bottom);
        EXPECT_GE(control->at.bottom, press->rect.top);
    }
}

// The print dialog closes by its 确定, which prints: 1244's shows no 关闭 beside 确定 and 取消,
// its page range on the 选项 tab alone, and the printing's box, over the page alone, is what
// its 关闭 closes, the printer's sign on the status bar naming the current page after it (its
// 确定 had left the dialog open for a 关闭 of its own).
TEST(SampleDialogs, ThePrintDialogClosesByItsOkAndItsPrintingBoxByItsClose) {
    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    const questions::QuestionTable& table = *tables.Find(1244);
    for (int f = 2; f <= 4; ++f) {
        const FrameScene scene = content::SceneOf(table, f);
        EXPECT_EQ(scene.dialog_title, "打印") << "frame " << f;
        EXPECT_EQ(Labelled(scene, ControlLook::Button, "关闭"), nullptr) << "frame " << f;
    }
    EXPECT_EQ(Labelled(content::SceneOf(table, 2), ControlLook::Option, "当前页"), nullptr)
        << "the 打印机 tab repeats the page range";
    const FrameScene box = content::SceneOf(table, 5);
    EXPECT_EQ(box.dialog_title, "正在打印");
    EXPECT_TRUE(box.under.empty()) << "the print dialog stays open under the printing's box";
    EXPECT_NE(Labelled(box, ControlLook::Button, "关闭"), nullptr);
    const FrameScene done = content::SceneOf(table, table.frame_count);
    EXPECT_FALSE(done.dialog.has_value());
    EXPECT_TRUE(done.window.printing && !done.window.printing_box);
    EXPECT_EQ(done.window.printed, "当前页");
}
