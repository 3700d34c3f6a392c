/*
 * Plain data for one presentation, nested by value: a presentation holds slides, a slide its
 * shapes, timeline, transition and background, and a shape its text and click actions. Nothing
 * here computes or checks anything, so whoever fills the model must keep related fields in step.
 * Defaults stand for whatever is left unset. Members that share their type's name spell the type
 * out in full, because the member hides it inside the struct.
 */
#pragma once
// The presentation program's object model as the graders read it:
// Presentation::Presentation and what hangs off it, with the published member names and
// constants. Filled by the OOXML reader or, in grader tests, by hand.

#include <string>

#include "platform/office/Collection.h"

namespace plat::office::Presentation {

// True is -1, not 1, so compare with `msoTrue`: a C++ `true` converts to 1 and would not match.
inline constexpr int msoTrue = -1, msoFalse = 0, msoTriStateMixed = -2;
inline constexpr int msoShapeMixed = -2, msoShapeRectangle = 1;
inline constexpr int ppMouseClick = 1;
// The values are not contiguous (5 is skipped), so they are written out and cannot be used as a
// dense index.
inline constexpr int ppActionNone = 0, ppActionNextSlide = 1, ppActionPreviousSlide = 2,
                     ppActionFirstSlide = 3, ppActionLastSlide = 4, ppActionEndShow = 6,
                     ppActionHyperlink = 7;
inline constexpr int ppSlideSizeOnScreen = 1, ppSlideSizeLetterPaper = 2, ppSlideSizeA4Paper = 3,
                     ppSlideSizeCustom = 7;
inline constexpr int msoOrientationHorizontal = 1, msoOrientationVertical = 2;
inline constexpr int ppTransitionSpeedSlow = 1, ppTransitionSpeedMedium = 2,
                     ppTransitionSpeedFast = 3;
inline constexpr int ppEffectNone = 0, ppEffectStripsLeftDown = 2567, ppEffectBoxOut = 3073,
                     ppEffectBoxIn = 3074;
inline constexpr int msoAnimEffectFly = 2, msoAnimEffectBlinds = 3, msoAnimEffectDissolve = 9,
                     msoAnimEffectSpiral = 15, msoAnimEffectSpin = 61;
inline constexpr int msoAnimTextUnitEffectByParagraph = 0, msoAnimTextUnitEffectByCharacter = 1,
                     msoAnimTextUnitEffectByWord = 2;
// Horizontal and vertical start at 16, apart from the four sides at 1 to 4.
inline constexpr int msoAnimDirectionNone = 0, msoAnimDirectionUp = 1, msoAnimDirectionRight = 2,
                     msoAnimDirectionDown = 3, msoAnimDirectionLeft = 4,
                     msoAnimDirectionHorizontal = 16, msoAnimDirectionVertical = 17;
inline constexpr int msoAnimTriggerOnPageClick = 1, msoAnimTriggerWithPrevious = 2,
                     msoAnimTriggerAfterPrevious = 3;
inline constexpr int msoFillSolid = 1, msoFillGradient = 3, msoFillTextured = 4,
                     msoFillBackground = 5, msoFillPicture = 6;
inline constexpr int msoGradientOneColor = 1, msoGradientTwoColors = 2, msoGradientPresetColors = 3;
inline constexpr int msoGradientHorizontal = 1, msoGradientVertical = 2, msoGradientDiagonalUp = 3,
                     msoGradientDiagonalDown = 4, msoGradientFromCorner = 5,
                     msoGradientFromTitle = 6, msoGradientFromCenter = 7;
inline constexpr int msoGradientEarlySunset = 1, msoGradientCalmWater = 8, msoGradientFire = 9;
inline constexpr int msoPresetTextureMixed = -2;
inline constexpr int msoTextEffectShapePlainText = 1;

struct Font {
    std::string Name;
    std::string NameFarEast;
    int Bold = msoFalse;
    int Italic = msoFalse;
    float Size = 18;
};

struct Hyperlink {
    std::string Address;
    std::string SubAddress;
};
// `Hyperlink` is present even when no link is set; `Action` tells whether it applies.
struct ActionSetting {
    int Action = ppActionNone;
    ::plat::office::Presentation::Hyperlink Hyperlink;
};
using ActionSettings = Collection<ActionSetting>;  // Item(ppMouseClick), Item(ppMouseOver)

// Two paragraphs `a` and `b` are stored as `a\rb`, so a search for `\n` finds no paragraph break.
// One `Font` describes the whole range; differences within the text have no place here.
struct TextRange {
    std::string Text;  // paragraphs joined by "\r"
    ::plat::office::Presentation::Font Font;
    ::plat::office::Presentation::ActionSettings ActionSettings{"动作设置"};
};
struct TextFrame {
    ::plat::office::Presentation::TextRange TextRange;
};
struct TextEffect {
    std::string Text;
    std::string FontName;
    int FontBold = msoFalse;
    float FontSize = 36;
    int PresetShape = msoTextEffectShapePlainText;
};

// `TextFrame` and `TextEffect` exist in every shape, so reading them is possible even without
// text; `HasTextFrame` is what tells an empty frame from none.
struct Shape {
    int id = 0;
    std::string Name;
    int HasTextFrame = msoFalse;
    int AutoShapeType = msoShapeRectangle;
    // In points, like the slide's own size, 72 to the inch.
    float Height = 0, Width = 0, Left = 0, Top = 0;
    int LockAspectRatio = msoFalse;
    ::plat::office::Presentation::TextFrame TextFrame;
    ::plat::office::Presentation::TextEffect TextEffect;
    ::plat::office::Presentation::ActionSettings ActionSettings{"动作设置"};
};

// The default is 0, which is a real choice (by paragraph), not a mark for "unset".
struct EffectInformation {
    int TextUnitEffect = msoAnimTextUnitEffectByParagraph;
};
struct EffectParameters {
    int Direction = msoAnimDirectionNone;
};
struct Timing {
    int TriggerType = msoAnimTriggerOnPageClick;
    float TriggerDelayTime = 0;  // seconds
};
struct Effect {
    // 0 matches none of the effect constants above, so an effect left unset equals no named one.
    int EffectType = 0;
    // The link to the shape is by name only, so it must match `Shape::Name` exactly, and shapes
    // sharing a name cannot be told apart through it.
    std::string DisplayName;  // the name of the shape it animates
    ::plat::office::Presentation::EffectInformation EffectInformation;
    ::plat::office::Presentation::EffectParameters EffectParameters;
    ::plat::office::Presentation::Timing Timing;
};
struct TimeLine {
    Collection<Effect> MainSequence{"动画效果"};
};

struct SoundEffect {
    std::string Name;
};
struct SlideShowTransition {
    int EntryEffect = ppEffectNone;
    int Speed = ppTransitionSpeedFast;
    int AdvanceOnClick = msoTrue;
    ::plat::office::Presentation::SoundEffect SoundEffect;
};

struct FillFormat {
    int Type = msoFillSolid;
    // The gradient fields start at 0, which none of the gradient constants uses. They mean
    // something only when `Type` is `msoFillGradient`.
    int GradientColorType = 0;
    int GradientStyle = 0;
    int PresetGradientType = 0;
    int PresetTexture = msoPresetTextureMixed;
};
struct Background {
    FillFormat Fill;
};

struct Slide {
    int SlideID = 0;
    int SlideIndex = 0;
    Collection<Shape> Shapes{"形状"};
    ::plat::office::Presentation::TimeLine TimeLine;
    ::plat::office::Presentation::SlideShowTransition SlideShowTransition;
    ::plat::office::Presentation::Background Background;
    // `Background` is there whatever this says, with a solid fill by default, so check this flag
    // before taking it for the slide's own.
    int FollowMasterBackground = msoTrue;
    int DisplayMasterShapes = msoTrue;
};

struct Master {
    ::plat::office::Presentation::Background Background;
};

struct PageSetup {
    int SlideSize = ppSlideSizeOnScreen;
    int SlideOrientation = msoOrientationHorizontal;
    int NotesOrientation = msoOrientationVertical;
    // 720 by 540 points is 10 by 7.5 inches, a 4:3 screen, which agrees with the default
    // `SlideSize`. Nothing ties the two together: a change to one must be made in the other.
    float SlideWidth = 720, SlideHeight = 540;
};

class Presentation {
public:
    Collection<Slide> Slides{"幻灯片"};
    ::plat::office::Presentation::PageSetup PageSetup;
    // LibreOffice writes no title master: the slide master stands in for it.
    Master SlideMaster;
    // A separate object, not a reference to `SlideMaster`, so a background set on one does not
    // appear in the other unless it is copied.
    Master TitleMaster;
};

}  // namespace plat::office::Presentation
