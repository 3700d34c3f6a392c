/*
 * Builds surfaces in screen coordinates, composes them and checks single pixels of the result.
 * Solid makes a one-colour surface whose bitmap fits its rectangle, and ComposeOnRoot lays
 * children on a grey root. The composed picture starts at the root's corner, so a child's screen
 * position less (500, 300) gives its place in it. Snapshot does the same for top-level windows
 * over a plain background, with the requested area's corner as the origin.
 */
#include "platform/gfx/Compositor.h"

#include <gtest/gtest.h>

#include <vector>

namespace plat::gfx {
namespace {

constexpr Color kRoot = RGB(200, 200, 200);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kGreen = RGB(0, 255, 0);
constexpr Color kBlue = RGB(0, 0, 255);

Surface Solid(Rect rect, Color c, int z = 0) {
    Surface s;
    s.bitmap = Bitmap(rect.Width(), rect.Height(), c);
    s.rect = rect;
    s.z = z;
    return s;
}

// The composed picture of a 100 x 80 root at (500, 300) of the screen with the children.
Bitmap ComposeOnRoot(const std::vector<const Surface*>& children) {
    // The root lies away from the screen's origin, so mixing up screen and root coordinates shows:
    // a child at 510 must begin at column 10.
    const Surface root = Solid({500, 300, 600, 380}, kRoot);
    return Compose(root, children);
}

TEST(Compose, HigherZIsOnTopWhateverTheOrderGivenAndEqualZKeepsTheOrder) {
    const Surface low = Solid({510, 310, 550, 350}, kRed, 1);
    const Surface high = Solid({530, 330, 570, 370}, kGreen, 5);
    const Surface sameAsHigh = Solid({560, 330, 590, 370}, kBlue, 5);
    // The lowest surface comes last in the list, so drawing in list order would put red over green
    // at (40, 40). Blue and green share z 5 and overlap at (65, 40), where the later entry, green,
    // wins.
    const Bitmap picture = ComposeOnRoot({&sameAsHigh, &high, &low});
    EXPECT_EQ(picture.GetSize(), (Size{100, 80}));
    EXPECT_EQ(picture.GetPixelColor(0, 0), kRoot);
    EXPECT_EQ(picture.GetPixelColor(15, 15), kRed);
    EXPECT_EQ(picture.GetPixelColor(40, 40), kGreen);  // over red
    EXPECT_EQ(picture.GetPixelColor(65, 40), kGreen);  // same z, given later
}

TEST(Compose, HiddenChildrenAndTransparentPixelsLetWhatIsBelowShow) {
    // Covers the whole root at the highest z, so if it were drawn no other colour would be left.
    Surface hidden = Solid({500, 300, 600, 380}, kRed, 9);
    hidden.visible = false;
    Surface holed = Solid({500, 300, 520, 320}, kBlue);
    holed.bitmap.SetPixel(5, 5, Rgba{});
    const Bitmap picture = ComposeOnRoot({&hidden, &holed});
    EXPECT_EQ(picture.GetPixelColor(50, 50), kRoot);
    EXPECT_EQ(picture.GetPixelColor(4, 4), kBlue);
    EXPECT_EQ(picture.GetPixelColor(5, 5), kRoot);
}

TEST(Compose, RegionsAndClipsCutChildrenAndTheRootRegionCutsEverything) {
    Surface round = Solid({500, 300, 540, 340}, kRed);
    // A region is measured from the surface's own corner, unlike the clip below, which is in
    // screen coordinates. The same ellipse moved to (500, 300) would miss the bitmap.
    round.region = Region::FromEllipse({0, 0, 40, 40});
    Surface clipped = Solid({550, 300, 650, 400}, kGreen);  // runs off the root too
    clipped.clip = Region(Rect{550, 300, 570, 320});        // its parent's area, screen coordinates
    Surface root = Solid({500, 300, 600, 380}, kRoot);
    root.region = Region(Rect{0, 0, 100, 60});
    const std::vector<const Surface*> children = {&round, &clipped};
    const Bitmap picture = Compose(root, children);

    EXPECT_EQ(picture.GetPixelColor(20, 20), kRed);
    EXPECT_EQ(picture.GetPixelColor(1, 1), kRoot);  // the corner outside the ellipse
    EXPECT_EQ(picture.GetPixelColor(55, 5), kGreen);
    EXPECT_EQ(picture.GetPixelColor(75, 5), kRoot);  // outside the clip
    EXPECT_EQ(picture.GetPixel(50, 70).a, 0);        // outside the root region
    // The root region ends at the exclusive bottom 60, so row 59 is the last opaque one.
    EXPECT_EQ(picture.GetPixel(50, 59).a, 255);
}

TEST(Compose, ARectangleSmallerThanTheBitmapShowsOnlyItsPart) {
    Surface s = Solid({520, 320, 530, 330}, kRed);
    // The bitmap is 50 pixels wide but the rectangle only 10, so blue must stop before (30, 30)
    // rather than run on to the bitmap's size.
    s.bitmap = Bitmap(50, 50, kBlue);
    const Bitmap picture = ComposeOnRoot({&s});
    EXPECT_EQ(picture.GetPixelColor(25, 25), kBlue);
    EXPECT_EQ(picture.GetPixelColor(30, 30), kRoot);
}

TEST(Compose, AViewDrawsThePixelsItPointsToInsteadOfItsOwn) {
    const Bitmap window(10, 10, kGreen);
    Surface s = Solid({510, 310, 520, 320}, kRed);
    // The surface keeps only the address, so the bitmap has to live until Compose returns. Its own
    // red bitmap stays in place, and red in the picture would show that the view was ignored.
    s.view = &window;
    Surface root = Solid({500, 300, 600, 380}, kRed);
    const Bitmap rootPixels(100, 80, kBlue);
    root.view = &rootPixels;
    const Bitmap picture = Compose(root, std::vector<const Surface*>{&s});
    EXPECT_EQ(picture.GetPixelColor(15, 15), kGreen);
    EXPECT_EQ(picture.GetPixelColor(50, 50), kBlue);
}

TEST(Snapshot, CoversTheAreaWithBackgroundAndTopLevelsInZOrder) {
    const Surface back = Solid({0, 0, 300, 200}, kRed, 0);
    Surface front = Solid({100, 50, 400, 250}, kGreen, 1);
    front.region = Region::FromEllipse({0, 0, 300, 200});
    const std::vector<const Surface*> windows = {&front, &back};

    const Bitmap screen = Snapshot(Size{640, 480}, windows, kBlue);
    EXPECT_EQ(screen.GetSize(), (Size{640, 480}));
    EXPECT_EQ(screen.GetPixelColor(10, 10), kRed);
    EXPECT_EQ(screen.GetPixelColor(250, 150), kGreen);
    EXPECT_EQ(screen.GetPixelColor(101, 51), kRed);  // outside the ellipse of the front window
    EXPECT_EQ(screen.GetPixelColor(500, 400), kBlue);

    // The part of the screen under a small window, as the click ripple takes it.
    const Bitmap part = Snapshot(Rect{290, 190, 314, 214}, windows, kBlue);
    EXPECT_EQ(part.GetSize(), (Size{24, 24}));
    // Pixel (5, 5) is screen (295, 195), where both windows lie and the front one wins. Pixel (23,
    // 23) is screen (313, 213), past the back window but still inside the front ellipse.
    EXPECT_EQ(part.GetPixelColor(5, 5), kGreen);
    EXPECT_EQ(part.GetPixelColor(23, 23), kGreen);
}

}  // namespace
}  // namespace plat::gfx
