#include "tools/content/MenuPainter.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/TextFormat.h"

namespace content {

namespace {

const plat::Color kBarTop = plat::RGB(246, 248, 252);
const plat::Color kBarLine = plat::RGB(172, 185, 206);
const plat::Color kFace = plat::RGB(252, 252, 252);
const plat::Color kStripeColor = plat::RGB(222, 233, 250);
const plat::Color kBorder = plat::RGB(124, 138, 162);
const plat::Color kSeparator = plat::RGB(197, 197, 197);
const plat::Color kHotFill = plat::RGB(193, 213, 244);
const plat::Color kHotFrame = plat::RGB(49, 106, 197);
const plat::Color kText = plat::RGB(0, 0, 0);

void Text(plat::gfx::Canvas& canvas, const std::string& text, const plat::Rect& box,
          unsigned format) {
    canvas.SetBkMode(plat::gfx::BkMode::kTransparent);
    canvas.SetTextColor(kText);
    canvas.DrawText(text, box, format | plat::DT_VCENTER | plat::DT_SINGLELINE);
}

}  // namespace

plat::gfx::Bitmap MenuPainter::Bar(int width, int height) {
    plat::gfx::Bitmap bar(width, height, kBarTop);
    plat::gfx::Canvas canvas(bar);
    canvas.FillRect({0, height - 1, width, height}, kBarLine);
    return bar;
}

plat::gfx::Bitmap MenuPainter::Title(int width, int height, const std::string& text, bool hot) {
    plat::gfx::Bitmap title(width, height, kBarTop);
    plat::gfx::Canvas canvas(title);
    if (hot) {
        canvas.FillRect(title.Bounds(), kHotFill);
        canvas.FrameRect(title.Bounds(), kHotFrame);
    }
    Text(canvas, text, title.Bounds(), plat::DT_CENTER);
    return title;
}

plat::gfx::Bitmap MenuPainter::Panel(int width, int height, const std::vector<int>& separators) {
    plat::gfx::Bitmap panel(width, height, kFace);
    plat::gfx::Canvas canvas(panel);
    canvas.FillRect({1, 1, kStripe, height - 1}, kStripeColor);
    for (int y : separators) {
        canvas.FillRect({kStripe + 6, y, width - 4, y + 1}, kSeparator);
    }
    canvas.FrameRect(panel.Bounds(), kBorder);
    return panel;
}

plat::gfx::Bitmap MenuPainter::Item(int width, int height, int left, const MenuItemLook& look,
                                    bool hot) {
    plat::gfx::Bitmap item(width, height, kFace);
    plat::gfx::Canvas canvas(item);
    const int stripe_end = std::max(0, kStripe - left);
    canvas.FillRect({0, 0, stripe_end, height}, kStripeColor);
    if (hot) {
        canvas.FillRect(item.Bounds(), kHotFill);
        canvas.FrameRect(item.Bounds(), kHotFrame);
    }
    const int text_left = stripe_end + 8;
    Text(canvas, look.text, {text_left, 0, width - 16, height}, plat::DT_LEFT);
    if (!look.shortcut.empty()) {
        Text(canvas, look.shortcut, {text_left, 0, width - 18, height}, plat::DT_RIGHT);
    }
    if (look.opener) {
        canvas.SelectPen(plat::gfx::Pen::Solid(kText, 1));
        canvas.SelectBrush(plat::gfx::Brush::Solid(kText));
        const int mid = height / 2;
        const plat::Point arrow[] = {
            {width - 11, mid - 4}, {width - 7, mid}, {width - 11, mid + 4}};
        canvas.Polygon(arrow);
    }
    return item;
}

std::string MenuPainter::Jpeg(const plat::gfx::Bitmap& picture) {
    auto jpeg = plat::gfx::EncodeJpeg(picture, 90);
    if (!jpeg) {
        throw std::runtime_error("cannot encode a menu picture");
    }
    return *jpeg;
}

}  // namespace content
