/*
 * Builds a full presentation model for each task code, which RightAnswer picks with a switch. Each
 * builder starts with the empty slides from WithSlides and fills them through the Add helpers,
 * which tests can call as well. Shapes and effects are found later by their place on the slide, so
 * the order of the calls is part of the answer. Tests spoil these models by slide and shape
 * number, so moving or adding a shape here can make a test change the wrong one. Models are
 * returned by value, so each caller has its own to spoil.
 */
#include "tests/graders/presentation/RightAnswers.h"

#include <string>

#include "graders/presentation/PresentationTexts.h"

namespace texts = graders::presentation::texts;

// Returns the shape inside the slide, so a caller can go on to set what differs, such as a link,
// or turn the shape into WordArt.
P::Shape& AddTextBox(P::Slide& slide, const std::string& text, const P::Font& font) {
    P::Shape& s = slide.Shapes.Add();
    // The count already includes the new shape, so the first shape on a slide gets id 2 and the
    // name "Text Box 2".
    s.id = slide.Shapes.Count() + 1;
    s.Name = "Text Box " + std::to_string(s.id);
    s.HasTextFrame = P::msoTrue;
    s.TextFrame.TextRange.Text = text;
    s.TextFrame.TextRange.Font = font;
    // Both the text and the shape have a pair of action settings, the first for a click and the
    // second for the mouse moving over. They must exist before a builder assigns to Item(1).
    s.TextFrame.TextRange.ActionSettings.Add();
    s.TextFrame.TextRange.ActionSettings.Add();
    s.ActionSettings.Add();
    s.ActionSettings.Add();
    return s;
}

P::Shape& AddPicture(P::Slide& slide, float height, float width) {
    P::Shape& s = slide.Shapes.Add();
    s.id = slide.Shapes.Count() + 1;
    s.Name = "Picture " + std::to_string(s.id);
    // Marks the shape as something other than a drawn figure; the text frame is left unset, so it
    // does not pass for a text box.
    s.AutoShapeType = P::msoShapeMixed;
    s.Height = height;
    s.Width = width;
    s.ActionSettings.Add();
    s.ActionSettings.Add();
    return s;
}

// Appends to the slide's main sequence, so effects play in the order of the calls. The returned
// reference lets a caller add a display name or a delay.
P::Effect& AddEffect(P::Slide& slide, int type, int textUnit, int direction, int trigger) {
    P::Effect& e = slide.TimeLine.MainSequence.Add();
    e.EffectType = type;
    e.EffectInformation.TextUnitEffect = textUnit;
    e.EffectParameters.Direction = direction;
    e.Timing.TriggerType = trigger;
    return e;
}

namespace {

P::Presentation WithSlides(int count) {
    P::Presentation p;
    for (int n = 1; n <= count; ++n) {
        P::Slide& slide = p.Slides.Add();
        // Ids run from 256, so slide 4 has 259. The link in Right3002 spells out that id and has
        // to change along with this formula.
        slide.SlideID = 255 + n;
        slide.SlideIndex = n;
    }
    return p;
}

// Sets the gradient on the title master and hides the master's shapes on the slides that exist by
// then. Call it after WithSlides, as slides added later would not be touched.
void GradientMaster(P::Presentation& p, int style, int preset) {
    P::FillFormat& fill = p.TitleMaster.Background.Fill;
    fill.Type = P::msoFillGradient;
    fill.GradientColorType = P::msoGradientPresetColors;
    fill.GradientStyle = style;
    fill.PresetGradientType = preset;
    for (P::Slide& slide : p.Slides.items()) {
        slide.DisplayMasterShapes = P::msoFalse;
    }
}

// Sets only the East Asian font name, the one that applies to the Chinese texts.
P::Font FontOf(const std::string& farEast, int size, bool bold = false) {
    P::Font f;
    f.NameFarEast = farEast;
    f.Size = float(size);
    f.Bold = bold ? P::msoTrue : P::msoFalse;
    return f;
}

P::Presentation Right3001() {
    P::Presentation p = WithSlides(5);
    // The two halves of the title are joined by two spaces.
    AddTextBox(p.Slides.Item(1),
               std::string(texts::kCivility1) + "  " + std::string(texts::kCivility2),
               FontOf("楷体", 48, true));
    AddEffect(p.Slides.Item(1), P::msoAnimEffectBlinds, 0, P::msoAnimDirectionHorizontal, 1);
    GradientMaster(p, P::msoGradientVertical, P::msoGradientEarlySunset);
    AddPicture(p.Slides.Item(2));
    AddEffect(p.Slides.Item(2), P::msoAnimEffectSpin, 0, 0, 1).DisplayName = "j0293238";
    AddPicture(p.Slides.Item(4));
    AddTextBox(p.Slides.Item(4), std::string(texts::kConversationLesson));
    AddTextBox(p.Slides.Item(5), std::string(texts::kConversationLesson));
    return p;
}

P::Presentation Right3002() {
    P::Presentation p = WithSlides(5);
    P::Shape& link = AddTextBox(p.Slides.Item(1), std::string(texts::kShowLink));
    // Links the text and not the shape around it. The target names slide 4 by id, number and
    // title.
    link.TextFrame.TextRange.ActionSettings.Item(1) = {P::ppActionHyperlink,
                                                       {"", "259,4,幻灯片 4"}};
    P::SlideShowTransition& t = p.Slides.Item(2).SlideShowTransition;
    t.EntryEffect = P::ppEffectStripsLeftDown;
    t.Speed = P::ppTransitionSpeedSlow;
    t.SoundEffect.Name = "type.wav";
    AddTextBox(p.Slides.Item(2), std::string(texts::kFashion), FontOf("隶书", 48, true));
    P::Slide& four = p.Slides.Item(4);
    four.Background.Fill = {P::msoFillTextured, 0, 0, 0, 13};
    // A slide shows its own background only when it does not follow the master's, so the fill
    // above needs this.
    four.FollowMasterBackground = P::msoFalse;
    // WordArt is made from a text box by taking away its text frame and renaming it; its wording
    // and font then live in TextEffect.
    P::Shape& art = AddTextBox(p.Slides.Item(5), "");
    art.HasTextFrame = P::msoFalse;
    art.Name = "WordArt 3";
    art.TextEffect = {"保护环境 环保先行", "宋体", P::msoFalse, 36, 1};
    return p;
}

P::Presentation Right3003() {
    P::Presentation p = WithSlides(10);
    p.PageSetup.SlideSize = P::ppSlideSizeLetterPaper;
    p.PageSetup.SlideOrientation = P::msoOrientationVertical;
    p.PageSetup.NotesOrientation = P::msoOrientationVertical;
    // One box with three paragraphs: PowerPoint separates paragraphs in a text range with "\r".
    AddTextBox(p.Slides.Item(2),
               std::string(texts::kFireHeading1) + "\r" + std::string(texts::kFireHeading2) + "\r" +
                   std::string(texts::kFireHeading3),
               FontOf("宋体", 40));
    // Both sizes are whole eighths of a point, 1587/8 and 2267/8.
    AddPicture(p.Slides.Item(3), 198.375f, 283.375f);
    GradientMaster(p, P::msoGradientFromCorner, P::msoGradientCalmWater);
    // The action sits on the picture itself, in its click setting.
    AddPicture(p.Slides.Item(8)).ActionSettings.Item(1).Action = P::ppActionPreviousSlide;
    // The text box must be added before the WordArt, since the grader turns down the reverse
    // order.
    AddTextBox(p.Slides.Item(10), std::string(texts::kTalkEnd), FontOf("华文行楷", 32));
    P::Shape& art = AddTextBox(p.Slides.Item(10), "");
    art.HasTextFrame = P::msoFalse;
    art.Name = "WordArt 4";
    art.TextEffect = {std::string(texts::kThanks), "隶书", P::msoFalse, 48, 1};
    return p;
}

P::Presentation Right3004() {
    P::Presentation p = WithSlides(6);
    AddTextBox(p.Slides.Item(1), std::string(texts::kParentsTitle), FontOf("幼圆", 60));
    // Put in front of the picture, which makes the picture shape 2 on this slide.
    AddTextBox(p.Slides.Item(3), "沟通");
    P::Shape& picture = AddPicture(p.Slides.Item(3), 85, 67.5f);
    picture.Left = 453.375f;
    picture.Top = 396.625f;
    picture.LockAspectRatio = P::msoTrue;
    // The task needs the same transition on all slides, so each one is given it.
    for (P::Slide& slide : p.Slides.items()) {
        slide.SlideShowTransition = {
            P::ppEffectBoxOut, P::ppTransitionSpeedMedium, P::msoTrue, {"chimes.wav"}};
    }
    GradientMaster(p, P::msoGradientHorizontal, P::msoGradientFire);
    AddEffect(p.Slides.Item(4), P::msoAnimEffectFly, 0, P::msoAnimDirectionLeft, 1);
    AddEffect(p.Slides.Item(4), P::msoAnimEffectFly, 0, P::msoAnimDirectionLeft, 1);
    return p;
}

P::Presentation Right3005() {
    P::Presentation p = WithSlides(5);
    P::Slide& two = p.Slides.Item(2);
    two.Background.Fill = {P::msoFillTextured, 0, 0, 0, 20};
    two.FollowMasterBackground = P::msoFalse;
    AddEffect(p.Slides.Item(3), P::msoAnimEffectSpiral, 0, 0, P::msoAnimTriggerOnPageClick);
    // Starts together with the spiral effect before it but waits two seconds.
    AddEffect(p.Slides.Item(3), P::msoAnimEffectDissolve, 0, 0, P::msoAnimTriggerWithPrevious)
        .Timing.TriggerDelayTime = 2.0f;
    AddPicture(p.Slides.Item(5), 292.5f, 487.5f);
    // Here the action belongs to the shape, unlike the text link in Right3002. The target is the
    // relative "NEXT", without a slide's id.
    AddTextBox(p.Slides.Item(5), std::string(texts::kNextButton)).ActionSettings.Item(1) = {
        P::ppActionNextSlide, {"", "-1,-1,NEXT"}};
    return p;
}

}  // namespace

P::Presentation RightAnswer(int code) {
    switch (code) {
        case 3001:
            return Right3001();
        case 3002:
            return Right3002();
        case 3003:
            return Right3003();
        case 3004:
            return Right3004();
        // Also taken for any code outside the five, so a mistyped code yields the answer to 3005.
        default:
            return Right3005();
    }
}
