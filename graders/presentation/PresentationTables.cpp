// The items of the presentation graders 3001 to 3005.

#include <array>

#include "graders/presentation/PresentationChecks.h"
#include "graders/presentation/PresentationTable.h"
#include "graders/presentation/PresentationTexts.h"

namespace graders::presentation {

namespace {

using namespace texts;

// Slides count from 1. Asking for one that does not exist raises an error that ends grading, so a
// test that should merely fail must check the count first.
const P::Slide& Slide(const P::Presentation& p, int n) {
    return p.Slides.Item(n);
}

// Whether a member of the collection, from Item(1) on, meets the test; the scan stops there.
template <typename T, typename Test>
bool Any(const plat::office::Collection<T>& all, Test test) {
    // An empty collection gives false, since the loop body never runs.
    const int count = all.Count();
    for (int i = 1; i <= count; ++i) {
        if (test(all.Item(i))) {
            return true;
        }
    }
    return false;
}
template <typename T, typename Test>
bool Every(const plat::office::Collection<T>& all, Test test) {
    // No member may fail the test, so an empty collection passes. Callers that need at least one
    // member must check the count themselves.
    return !Any(all, [&](const T& item) { return !test(item); });
}
template <typename Test>
bool AnyShape(const P::Slide& slide, Test test) {
    // The test meets the slide's shapes of whatever kind, which is why tests that read text ask
    // HasText first and rely on && to stop there.
    return Any(slide.Shapes, test);
}
template <typename Test>
bool AnyEffect(const P::Slide& slide, Test test) {
    // One single effect has to meet the whole test; conditions met by two different effects do not
    // add up.
    return Any(slide.TimeLine.MainSequence, test);
}

bool GradientIs(const P::Presentation& p, int colorType, int style, int preset) {
    // The fill comes from the master, not from a slide, so callers pair this with a check that the
    // slides follow the master. A style of 0 leaves the gradient's direction untested.
    const P::FillFormat& fill = MasterFill(p);
    return fill.GradientColorType == colorType && (style == 0 || fill.GradientStyle == style) &&
           fill.PresetGradientType == preset;
}

bool TransitionIs(const P::Slide& slide, int effect, int speed, std::string_view sound) {
    const P::SlideShowTransition& t = slide.SlideShowTransition;
    // The sound name must match in full, including case and extension, and the slide must also
    // advance on a click.
    return t.EntryEffect == effect && t.Speed == speed && On(t.AdvanceOnClick) &&
           t.SoundEffect.Name == sound;
}

bool LinkIs(const P::ActionSettings& settings, std::string_view subAddress, bool whole) {
    const P::Hyperlink& link = Click(settings).Hyperlink;
    // An empty address means the link names no outside file or page, so the target is inside the
    // presentation. With `whole` false a longer sub-address passes: "259,4,幻灯片 4" holds "4,幻灯片 4",
    // whatever slide ID comes first.
    return link.Address.empty() &&
           (whole ? link.SubAddress == subAddress : Contains(link.SubAddress, subAddress));
}

// ---- 3001 ----

const std::array kItems3001 = {
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // A shape without a text frame (a picture) has no text to read: it is
                         // passed over.
                         return AnyShape(Slide(p, 1), [](const P::Shape& s) {
                             // The two phrases are looked for separately, so spaces or a line
                             // break between them do not matter. The font name is matched in part,
                             // so "楷体_GB2312" passes too. Bold accepts a nonzero tri-state, which
                             // includes the mixed one.
                             return HasText(s) && Contains(TextOf(s), kCivility1) &&
                                    Contains(TextOf(s), kCivility2) &&
                                    Contains(FontOf(s).NameFarEast, "楷体") && On(FontOf(s).Bold) &&
                                    SizeIs(FontOf(s).Size, 48);
                         });
                     },
                     "按要求插入文本框“讲文明  树新风”", "未按要求插入文本框“讲文明  树新风”"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // Effect type, text unit and direction are all read from the same effect;
                         // its trigger and its place in the sequence are not tested.
                         return AnyEffect(Slide(p, 1), [](const P::Effect& e) {
                             return e.EffectType == P::msoAnimEffectBlinds &&
                                    e.EffectInformation.TextUnitEffect ==
                                        P::msoAnimTextUnitEffectByParagraph &&
                                    e.EffectParameters.Direction == P::msoAnimDirectionHorizontal;
                         });
                     },
                     "按要求设置自定义动画", "未按要求设置自定义动画"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // Both halves are needed: the first reads the fill once from the master,
                         // the second makes sure the slides actually show it.
                         return GradientIs(p, P::msoGradientPresetColors, P::msoGradientVertical,
                                           P::msoGradientEarlySunset) &&
                                SlidesFollowMasterWithoutShapes(p);
                     },
                     "按要求设置幻灯片背景的填充效果", "未按要求设置幻灯片背景的填充效果"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         const P::Slide& slide = Slide(p, 2);
                         // The two scans are independent. The first wants a shape without text,
                         // the second finds the spin effect by its display name, and nothing ties
                         // that effect to the shape found.
                         return AnyShape(slide,
                                         [](const P::Shape& s) {
                                             return s.AutoShapeType == P::msoShapeMixed &&
                                                    !HasText(s);
                                         }) &&
                                AnyEffect(slide, [](const P::Effect& e) {
                                    return Contains(e.DisplayName, "j0293238") &&
                                           e.EffectType == P::msoAnimEffectSpin;
                                });
                     },
                     "按要求插入剪贴画", "未按要求插入剪贴画"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The name is matched in part because it normally ends in a number, as in
                         // "Picture 6".
                         return AnyShape(Slide(p, 4), [](const P::Shape& s) {
                             return s.AutoShapeType == P::msoShapeMixed && !HasText(s) &&
                                    Contains(s.Name, "Picture");
                         });
                     },
                     "按要求插入剪贴画", "未按要求插入剪贴画"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The copy is recognised by the lesson text alone. With fewer than five
                         // slides the lookup raises, so this item stays failed without its failure
                         // text.
                         return AnyShape(Slide(p, 5), [](const P::Shape& s) {
                             return HasText(s) && Contains(TextOf(s), kConversationLesson);
                         });
                     },
                     "按要求插入第四张幻灯片的副本", "未按要求插入第四张幻灯片的副本"},
};

// ---- 3002 ----

// The shape "Text Box 5" of slide 1; the presentation program names the task's text box so,
// an office that stores no shape names leaves it nameless, so the box with the link text
// stands for it then.
const P::Shape* LinkBox(const P::Slide& slide) {
    // Two passes keep the name ahead of the text: a later shape with the right name wins over an
    // earlier one that only holds the link text. The pointer returned refers into the presentation
    // and is valid only while that is open.
    const int count = slide.Shapes.Count();
    for (int i = 1; i <= count; ++i) {
        // The whole name is compared, so "Text Box 50" is not taken.
        if (slide.Shapes.Item(i).Name == "Text Box 5") {
            return &slide.Shapes.Item(i);
        }
    }
    // Reached only when no shape has the name; the first text box holding the link text is used.
    for (int i = 1; i <= count; ++i) {
        const P::Shape& s = slide.Shapes.Item(i);
        if (HasText(s) && Contains(TextOf(s), kShowLink)) {
            return &s;
        }
    }
    // The caller has to test for null before it reads the link.
    return nullptr;
}

// The order of the entries is the order of the check points. The tests must stay without captures,
// because each one is converted to the plain function pointer of PresentationItem.
const std::array kItems3002 = {
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The link is read from the text range's action settings, not from the
                         // shape's own, so a link set on the box as a whole is not what is tested.
                         // A missing box fails the item without raising.
                         const P::Shape* box = LinkBox(Slide(p, 1));
                         return box != nullptr && LinkIs(box->TextFrame.TextRange.ActionSettings,
                                                         "4,幻灯片 4", false);
                     },
                     "按要求为文本框文字设置链接", "未按要求为文本框文字设置链接"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // This transition is tested on slide 2 only, unlike the one in 3004,
                         // which must be on each slide.
                         return TransitionIs(Slide(p, 2), P::ppEffectStripsLeftDown,
                                             P::ppTransitionSpeedSlow, "type.wav");
                     },
                     "按要求设置幻灯片切换方式", "未按要求设置幻灯片切换方式"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The font name has to be exactly this one here, while 3001 accepts a
                         // name that holds the expected part. The heading may be part of a longer
                         // text.
                         return AnyShape(Slide(p, 2), [](const P::Shape& s) {
                             return HasText(s) && Contains(TextOf(s), kFashion) &&
                                    FontOf(s).NameFarEast == "隶书" && On(FontOf(s).Bold) &&
                                    SizeIs(FontOf(s).Size, 48);
                         });
                     },
                     "按要求设置“环保时装”字体", "未按要求设置“环保时装”字体"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         const P::Slide& slide = Slide(p, 4);
                         // The texture is read from the slide's own background, so the slide must
                         // have stopped following the master's background while still showing the
                         // master's shapes.
                         return slide.Background.Fill.PresetTexture == 13 &&
                                !On(slide.FollowMasterBackground) && On(slide.DisplayMasterShapes);
                     },
                     "按要求设置第四张幻灯片纹理背景", "未按要求设置第四张幻灯片纹理背景"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The count is tested first so that a presentation with four slides fails
                         // with its text instead of raising in Slide(p, 5).
                         return p.Slides.Count() >= 5 &&
                                AnyShape(Slide(p, 5), [](const P::Shape& s) {
                                    const P::TextEffect& t = s.TextEffect;
                                    // WordArt is recognised by the shape's name, and its text and
                                    // font come from the text effect rather than from a text
                                    // frame. Bold must be off, and sizes from 36 to just under 37
                                    // pass.
                                    return Contains(s.Name, "WordArt") &&
                                           Contains(t.Text, kGreenWord) &&
                                           Contains(t.FontName, "宋体") && !On(t.FontBold) &&
                                           SizeIs(t.FontSize, 36);
                                });
                     },
                     "按要求插入幻灯片和艺术字", "未按要求插入幻灯片和艺术字"},
};

// ---- 3003 ----

const std::array kItems3003 = {
    PresentationItem{2,
                     [](const P::Presentation& p) {
                         // Slides and notes have separate orientations and both must be vertical.
                         // No slide is read, so this test does not depend on how many there are.
                         return p.PageSetup.SlideSize == P::ppSlideSizeLetterPaper &&
                                p.PageSetup.SlideOrientation == P::msoOrientationVertical &&
                                p.PageSetup.NotesOrientation == P::msoOrientationVertical;
                     },
                     "按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向",
                     "未按要求设置幻灯片的大小设置成Letter纸张，幻灯片的页面方向为纵向"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // All three headings must be in the same text box; spread over several
                         // boxes they do not count. The size is that of the box's whole text
                         // range.
                         return AnyShape(Slide(p, 2), [](const P::Shape& s) {
                             return HasText(s) && Contains(TextOf(s), kFireHeading1) &&
                                    Contains(TextOf(s), kFireHeading2) &&
                                    Contains(TextOf(s), kFireHeading3) &&
                                    SizeIs(FontOf(s).Size, 40);
                         });
                     },
                     "按要求在第二张幻灯片插入文本框", "未按要求在第二张幻灯片插入文本框"},
    PresentationItem{2,
                     [](const P::Presentation& p) {
                         return AnyShape(Slide(p, 3), [](const P::Shape& s) {
                             // In eighths the height is 1587 and the width 2267, so a height from
                             // 198.3125 to just under 198.4375 passes. The shape's position is not
                             // tested.
                             return LengthIs(s.Height, 198.375) && LengthIs(s.Width, 283.375) &&
                                    !On(s.LockAspectRatio);
                         });
                     },
                     "按要求在第三张幻灯片插入图片", "未按要求在第三张幻灯片插入图片"},
    PresentationItem{2,
                     [](const P::Presentation& p) {
                         // The style is tested here too, so the same preset colours with another
                         // gradient direction fail.
                         return GradientIs(p, P::msoGradientPresetColors, P::msoGradientFromCorner,
                                           P::msoGradientCalmWater) &&
                                SlidesFollowMasterWithoutShapes(p);
                     },
                     "按要求设置幻灯片背景的填充效果", "未按要求设置幻灯片背景的填充效果"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         return AnyShape(Slide(p, 8), [](const P::Shape& s) {
                             // Either action is accepted on a click, and the target of a hyperlink
                             // is not looked at.
                             const int action = Click(s.ActionSettings).Action;
                             return action == P::ppActionPreviousSlide ||
                                    action == P::ppActionHyperlink;
                         });
                     },
                     "按要求添加动作按钮", "未按要求添加动作按钮"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // One scan: it ends at the first matching WordArt, so the text box
                         // must come before it.
                         bool textBox = false;
                         const auto& shapes = Slide(p, 10).Shapes;
                         for (int i = 1; i <= shapes.Count(); ++i) {
                             const P::Shape& s = shapes.Item(i);
                             // The flag stays set once a box matches, so other shapes may stand
                             // between the box and the WordArt.
                             if (HasText(s) && Contains(TextOf(s), kTalkEnd) &&
                                 FontOf(s).NameFarEast == "华文行楷") {
                                 textBox = true;
                             }
                             const P::TextEffect& t = s.TextEffect;
                             // Text frame and WordArt exclude each other here, so one shape cannot
                             // serve as both the closing box and the thanks.
                             if (!HasText(s) && Contains(s.Name, "WordArt") &&
                                 Contains(t.Text, kThanks) && t.FontName == "隶书" &&
                                 t.PresetShape == P::msoTextEffectShapePlainText &&
                                 SizeIs(t.FontSize, 48)) {
                                 // With the WordArt third and the text box fifth, the flag is
                                 // still false here and the item fails, because shape five is
                                 // never reached.
                                 return textBox;
                             }
                         }
                         // No matching WordArt fails the item even when the text box was found.
                         return false;
                     },
                     "按要求插入文本框和艺术字", "未按要求插入文本框和艺术字"},
};

// ---- 3004 ----

const std::array kItems3004 = {
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The title is found by its text, not by being a title placeholder; the
                         // font name must match exactly and the size lie from 60 to just under 61.
                         return AnyShape(Slide(p, 1), [](const P::Shape& s) {
                             return HasText(s) && Contains(TextOf(s), kParentsTitle) &&
                                    FontOf(s).NameFarEast == "幼圆" && SizeIs(FontOf(s).Size, 60);
                         });
                     },
                     "按要求插入幻灯片并设置标题", "未按要求插入幻灯片并设置标题"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         return AnyShape(Slide(p, 3), [](const P::Shape& s) {
                             // The two widths are neighbouring eighths, 540 and 541, so widths
                             // from 67.4375 to just under 67.6875 pass. The other lengths each
                             // allow one eighth: 680 for the height, 3627 for the left edge and
                             // 3173 for the top.
                             return !HasText(s) && LengthIs(s.Height, 85) &&
                                    (LengthIs(s.Width, 67.5) || LengthIs(s.Width, 67.625)) &&
                                    LengthIs(s.Left, 453.375) && LengthIs(s.Top, 396.625) &&
                                    On(s.LockAspectRatio);
                         });
                     },
                     "按要求在第三张幻灯片插入图片", "未按要求在第三张幻灯片插入图片"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The last slide counts here as well, unlike in the background check. An
                         // empty slide list would pass, but the items before this one have already
                         // read slides 1 and 3.
                         return Every(p.Slides, [](const P::Slide& slide) {
                             return TransitionIs(slide, P::ppEffectBoxOut,
                                                 P::ppTransitionSpeedMedium, "chimes.wav");
                         });
                     },
                     "按要求设置幻灯片切换方式", "未按要求设置幻灯片切换方式"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         // The style argument 0 accepts the preset in whatever gradient direction
                         // the learner chose.
                         return GradientIs(p, P::msoGradientPresetColors, 0, P::msoGradientFire) &&
                                SlidesFollowMasterWithoutShapes(p);
                     },
                     "按要求设置幻灯片背景的填充效果", "未按要求设置幻灯片背景的填充效果"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         const auto& effects = Slide(p, 4).TimeLine.MainSequence;
                         // The count test is needed because Every passes an empty sequence. Beyond
                         // that, a single additional effect with another type, direction or
                         // trigger fails the item.
                         return effects.Count() >= 1 && Every(effects, [](const P::Effect& e) {
                                    return e.EffectType == P::msoAnimEffectFly &&
                                           e.EffectInformation.TextUnitEffect ==
                                               P::msoAnimTextUnitEffectByParagraph &&
                                           e.EffectParameters.Direction ==
                                               P::msoAnimDirectionLeft &&
                                           e.Timing.TriggerType == P::msoAnimTriggerOnPageClick;
                                });
                     },
                     "按要求设置自定义动画", "未按要求设置自定义动画"},
};

// ---- 3005 ----

const std::array kItems3005 = {
    PresentationItem{4,
                     [](const P::Presentation& p) {
                         // The shape is found by size alone, 2340 by 3900 eighths of a point,
                         // among the shapes without a text frame.
                         return AnyShape(Slide(p, 5), [](const P::Shape& s) {
                             return !HasText(s) && LengthIs(s.Height, 292.5) &&
                                    LengthIs(s.Width, 487.5);
                         });
                     },
                     "按要求插入幻灯片和图片", "未按要求插入幻灯片和图片"},
    PresentationItem{3,
                     [](const P::Presentation& p) {
                         const P::Slide& slide = Slide(p, 2);
                         // Unlike the texture item of 3002, this one does not ask whether the
                         // master's shapes are shown.
                         return slide.Background.Fill.PresetTexture == 20 &&
                                !On(slide.FollowMasterBackground);
                     },
                     "按要求设置第二张幻灯片纹理背景", "未按要求设置第二张幻灯片纹理背景"},
    PresentationItem{4,
                     [](const P::Presentation& p) {
                         // Each effect passes only when every one of its values matches.
                         const auto& effects = Slide(p, 3).TimeLine.MainSequence;
                         // Reading a second effect that does not exist would raise and end grading
                         // before the button item, so a short sequence fails here instead.
                         if (effects.Count() < 2) {
                             return false;
                         }
                         // The position in the sequence matters: swapping the two effects fails
                         // the item, while effects after the second are not looked at.
                         const P::Effect& first = effects.Item(1);
                         const P::Effect& second = effects.Item(2);
                         // The first effect must wait for a click and the second start with it,
                         // delayed by 2.0 seconds. The delay is compared in tenths, so 1.96 rounds
                         // to 20 and passes, while 2.06 rounds to 21 and fails.
                         return first.EffectType == P::msoAnimEffectSpiral &&
                                first.EffectInformation.TextUnitEffect == 0 &&
                                first.Timing.TriggerType == P::msoAnimTriggerOnPageClick &&
                                second.EffectType == P::msoAnimEffectDissolve &&
                                second.EffectInformation.TextUnitEffect == 0 &&
                                second.Timing.TriggerType == P::msoAnimTriggerWithPrevious &&
                                SecondsIs(second.Timing.TriggerDelayTime, 2.0);
                     },
                     "按要求设置自定义动画", "未按要求设置自定义动画"},
    PresentationItem{4,
                     [](const P::Presentation& p) {
                         // Text and sub-address must both match in full, and the link is read from
                         // the shape's own action settings, not from its text as in 3002.
                         return AnyShape(Slide(p, 5), [](const P::Shape& s) {
                             return HasText(s) && TextOf(s) == kNextButton &&
                                    LinkIs(s.ActionSettings, "-1,-1,NEXT", true);
                         });
                     },
                     "按要求添加动作按钮", "未按要求添加动作按钮"},
};

// Each task holds only a view of its items, so the arrays must keep living at namespace scope. The
// codes have to cover those in RegisterGraders, which uses the lookup's result without a null
// test.
const std::array kTasks = {
    PresentationTask{3001, "小学生文明礼仪.ppt", kItems3001},
    PresentationTask{3002, "环保宣传.ppt", kItems3002},
    PresentationTask{3003, "消防知识讲座.ppt", kItems3003},
    PresentationTask{3004, "父母如何与孩子沟通.ppt", kItems3004},
    PresentationTask{3005, "课程目标.ppt", kItems3005},
};

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and the caller
// does not own it.
const PresentationTask* FindPresentationTask(int code) {
    for (const PresentationTask& task : kTasks) {
        if (task.code == code) {
            return &task;
        }
    }
    return nullptr;
}

}  // namespace graders::presentation
