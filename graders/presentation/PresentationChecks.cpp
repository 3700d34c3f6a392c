/*
 * Compares values read from an opened presentation with what an item expects, and reaches the
 * nested fields that several items share. Font sizes are truncated, while lengths and delays are
 * rounded to a fixed step before comparing, so small storage differences do not fail an item. The
 * functions keep no state, and the references they return point into the presentation, so they
 * last no longer than it does.
 */
#include "graders/presentation/PresentationChecks.h"

#include <cmath>

namespace graders::presentation {

bool Contains(std::string_view value, std::string_view part) {
    return value.find(part) != std::string_view::npos;
}

bool On(int tristate) {
    return tristate != P::msoFalse;
}

bool SizeIs(float points, int whole) {
    // For 48 this accepts 48.0 up to just under 49. The finite test keeps NaN and infinity out.
    return std::isfinite(points) && points > 0 && std::trunc(points) == whole;
}

bool LengthIs(float points, double expected) {
    // 283.4 gives 2267.2 and 283.375 gives 2267, so both land on eighth 2267 and match; 283.44
    // rounds to 2268 and does not.
    return std::isfinite(points) && std::lround(double(points) * 8) == std::lround(expected * 8);
}

bool SecondsIs(float seconds, double expected) {
    return std::isfinite(seconds) &&
           std::lround(double(seconds) * 10) == std::lround(expected * 10);
}

bool HasText(const P::Shape& shape) {
    return shape.HasTextFrame != P::msoFalse;
}

const P::Font& FontOf(const P::Shape& shape) {
    return shape.TextFrame.TextRange.Font;
}

const std::string& TextOf(const P::Shape& shape) {
    return shape.TextFrame.TextRange.Text;
}

const P::FillFormat& MasterFill(const P::Presentation& p) {
    return p.TitleMaster.Background.Fill;
}

bool SlidesFollowMasterWithoutShapes(const P::Presentation& p) {
    const int count = p.Slides.Count();
    // Items count from 1 and the last slide is left out, so a presentation of one slide or none
    // passes.
    for (int n = 1; n < count; ++n) {
        const P::Slide& slide = p.Slides.Item(n);
        if (!On(slide.FollowMasterBackground) || On(slide.DisplayMasterShapes)) {
            return false;  // the first slide that differs decides
        }
    }
    return true;
}

const P::ActionSetting& Click(const P::ActionSettings& settings) {
    return settings.Item(P::ppMouseClick);
}

}  // namespace graders::presentation
