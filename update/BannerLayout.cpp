/*
 * Fits banners into the screen space left around a w by h area, then works out what each one
 * shows. PlaceBanners sets the rectangles once; at each showing, a size class and BannerPage's
 * number go into BannerAddress.
 */
#include "update/BannerLayout.h"

#include "platform/base/Text.h"

namespace {

bool WideSubject(int km_code) {
    return km_code >= 31 && km_code <= 33;
}

plat::Rect At(int x, int y, int width, int height) {
    return plat::Rect{x, y, x + width, y + height};
}

}  // namespace

BannerLayout PlaceBanners(plat::Size screen, BannerCreator creator, int km_code,
                          const BannerCounts& counts) {
    const int sw = screen.cx;
    const int sh = screen.cy;
    // On a 600-high screen the margin is dropped, so a side banner is exactly 600 high.
    const int m = sh == 600 ? 0 : 10;
    int w = 1024;
    int h = 686;
    if (creator != BannerCreator::PracticeStart) {
        w = WideSubject(km_code) ? 1024 : 820;
        h = 688;
    }
    BannerLayout layout;
    layout.first_delay_minutes =
        creator == BannerCreator::ExamStart ? counts.exam_first_delay : counts.first_delay;
    const bool side_long_pause = creator != BannerCreator::PracticeStart;
    const bool bottom_long_pause = creator == BannerCreator::ExamStart;

    const int free_width = sw - w;
    if (counts.side > 0 && free_width >= 120) {
        if (free_width > 240) {
            // The right banner mirrors the left one and ends at the screen's edge (a banner as
            // wide as the screen would lie mostly beyond it, its page centred out of sight).
            const int side_width = (sw - w - 20) / 2;
            // For 1280 and w = 1024 the width is 118: left covers 0 to 118, right 1162 to 1280.
            layout.banners.push_back({AD_POS_LEFT, At(0, 0, side_width, 600 + m), side_long_pause});
            layout.banners.push_back(
                {AD_POS_RIGHT, At((sw + w + 20) / 2, 0, side_width, 600 + m), side_long_pause});
        } else {
            // Too narrow for two: a single banner starts 10 past w and ends 10 before the edge.
            layout.banners.push_back(
                {AD_POS_RIGHT, At(w + 10, 0, sw - w - 20, 600 + m), side_long_pause});
        }
    }
    if (sh - h >= 200 && counts.bottom > 0) {
        // With sh = 900, h = 686 and m = 10, the top is 813 and the height 77, ending 10 above the
        // screen's bottom.
        layout.banners.push_back({AD_POS_BOTTOM,
                                  At(0, sh / 2 + h / 2 + 2 * m, sw, sh / 2 - h / 2 - 3 * m),
                                  bottom_long_pause});
    }
    return layout;
}

int SideSizeClass(int screen_width, int km_code) {
    const int half = (screen_width - (WideSubject(km_code) ? 1024 : 800)) / 2;
    // The smallest size covering `half` wins: 128 gives 160, and anything above 250 gives 300.
    for (int size : {120, 160, 180, 200, 250}) {
        if (size >= half) {
            return size;
        }
    }
    return 300;
}

int BottomSizeClass(int screen_height) {
    return screen_height >= 760 ? 140 : 100;
}

int BannerPage(unsigned tick, int count) {
    // With count 3, ticks 1, 3, 5, 7 give pages 1, 2, 3, 1. The count test also prevents a
    // division by zero.
    return count > 0 ? static_cast<int>((tick / 2) % static_cast<unsigned>(count)) + 1 : 1;
}

std::string BannerAddress(const std::string& host, int kind, int size_class, int page,
                          const std::string& serial) {
    const char* name = kind == AD_POS_LEFT    ? "adleft"
                       : kind == AD_POS_RIGHT ? "adright"
                                              : "adbottom";
    return "http://" + host + "/adver/" + name + std::to_string(size_class) + "_" +
           std::to_string(page) + ".jsp?serial=" + plat::text::percent_encode(serial);
}
