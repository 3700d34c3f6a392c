#pragma once
// Where the banner windows go and what they show, as functions of the screen, the flow that
// creates them, the subject code and the page counts: no window is needed to work them out.

#include <string>
#include <vector>

#include "platform/gfx/Geometry.h"

// The flows that create banners.
enum class BannerCreator {
    ExamStart,     // the older exam start
    LoginTimer,    // the older candidate-login timer
    PracticeStart  // the older practice starts (exercise list, error book, favourites, review)
};

// Position kinds, as CAdHtmlDlg::m_nPosKind holds them.
inline constexpr int AD_POS_BOTTOM = 0;
inline constexpr int AD_POS_LEFT = 1;
inline constexpr int AD_POS_RIGHT = 2;

struct BannerPlace {
    int kind = AD_POS_BOTTOM;
    plat::Rect rect;  // screen coordinates
    bool long_pause = false;
};

struct BannerLayout {
    std::vector<BannerPlace> banners;  // left, right, bottom, those that are made
    int first_delay_minutes = 0;
};

struct BannerCounts {
    int side = 0;
    int bottom = 0;
    int first_delay = 10;       // minutes, practice flows and the older login
    int exam_first_delay = 30;  // minutes, the older exam start
};

BannerLayout PlaceBanners(plat::Size screen, BannerCreator creator, int km_code,
                          const BannerCounts& counts);

// The size class of a side banner for a screen `screen_width` wide, and of the bottom banner for
// a screen `screen_height` high.
int SideSizeClass(int screen_width, int km_code);
int BottomSizeClass(int screen_height);
// The page shown at odd tick `tick`: 1, 2, ..., count, 1, ...
int BannerPage(unsigned tick, int count);
// The page's address on `host`; the serial is percent-encoded.
std::string BannerAddress(const std::string& host, int kind, int size_class, int page,
                          const std::string& serial);
