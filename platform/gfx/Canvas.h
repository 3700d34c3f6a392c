#pragma once
// Drawing on a Bitmap, in the manner of a GDI device context: a selected pen, brush and font,
// text and background colours, a clip region, and the blits, shapes and text the windows paint
// with. Lines and shapes are drawn without anti-aliasing so that their pixels have exactly the
// pen and brush colours (colour keys and hit pictures depend on it); text is smoothed.
//
// The canvas draws straight into the bitmap's pixels: the bitmap must outlive the canvas and
// keep its size while the canvas is in use. Coordinates are the bitmap's pixels.

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Brush.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Pen.h"
#include "platform/gfx/Region.h"
#include "platform/gfx/TextFormat.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace plat::gfx {

enum class BkMode { kTransparent, kOpaque };
enum class StretchMode { kNearest, kSmooth };

class Canvas {
public:
    explicit Canvas(Bitmap& target);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Bitmap& Target() { return target_; }

    // ---- State (the defaults are those of a fresh device context) ----
    void SelectPen(const Pen& pen) { pen_ = pen; }
    void SelectBrush(const Brush& brush) { brush_ = brush; }
    void SelectFont(const Font& font) { font_ = font; }
    const Pen& GetPen() const { return pen_; }
    const Brush& GetBrush() const { return brush_; }
    const Font& GetFont() const { return font_; }
    void SetTextColor(Color c) { textColor_ = c; }
    void SetBkColor(Color c) { bkColor_ = c; }
    void SetBkMode(BkMode mode) { bkMode_ = mode; }

    // ---- Clipping: every operation below draws only inside the clip ----
    void SelectClipRegion(const Region& region);
    void SelectClipRect(const Rect& rect) { SelectClipRegion(Region(rect)); }
    void IntersectClipRect(const Rect& rect);
    void ClearClip();
    // The region drawing may touch: the clip, or the whole bitmap without one.
    Region GetClipRegion() const;

    // ---- Fills ----
    void FillRect(const Rect& rect, Color color);
    void FillRect(const Rect& rect, const Brush& brush);
    void FillRegion(const Region& region, Color color);

    // ---- Blits: srcRect is clipped to the source; pixels are copied as they are ----
    void BitBlt(Point dst, const Bitmap& src, const Rect& srcRect);
    void BitBlt(Point dst, const Bitmap& src) { BitBlt(dst, src, src.Bounds()); }
    // Copies every pixel except those of the key colour, which leave the target untouched.
    void TransparentBlt(Point dst, const Bitmap& src, const Rect& srcRect,
                        Color key = kPackTransparentColor);
    // The disabled look: the picture's dark parts (luminance below 192) are drawn embossed in
    // grey with a white highlight one pixel right and down; the light parts and key pixels
    // leave the target untouched. The drawn area is the picture's size plus one pixel.
    void GreyedBlt(Point dst, const Bitmap& src, const Rect& srcRect,
                   std::optional<Color> key = std::nullopt);
    // Scales srcRect onto dstRect; a negative width or height of dstRect mirrors.
    void StretchBlt(const Rect& dstRect, const Bitmap& src, const Rect& srcRect,
                    StretchMode mode = StretchMode::kNearest);
    // Draws the source over the target by its alpha.
    void AlphaBlend(Point dst, const Bitmap& src, const Rect& srcRect);

    // ---- Lines and shapes, with the selected pen and brush ----
    // A line leaves out its last pixel, so joined lines never draw a pixel twice.
    void MoveTo(Point p) { pos_ = p; }
    void LineTo(Point p);
    Point GetCurrentPosition() const { return pos_; }
    void Line(Point from, Point to);
    void Polyline(std::span<const Point> points);
    void Polygon(std::span<const Point> points);    // closed, filled with the brush (alternate)
    void Rectangle(const Rect& rect);               // outline inside rect, interior filled
    void FrameRect(const Rect& rect, Color color);  // one-pixel frame, no pen or brush used
    // A one-pixel frame lit from the top left: top and left edges in one colour, bottom and
    // right in the other (raised and sunken borders).
    void Draw3dRect(const Rect& rect, Color topLeft, Color bottomRight);
    void Ellipse(const Rect& bounds);
    // The part of the ellipse in bounds from the ray towards start counter-clockwise to the
    // ray towards end; equal rays draw the whole ellipse.
    void Arc(const Rect& bounds, Point start, Point end);
    // The dotted focus frame: every other pixel of a one-pixel frame is inverted, so drawing it
    // twice removes it.
    void DrawFocusRect(const Rect& rect);

    // ---- Text, UTF-8, with the selected font, text colour and background mode ----
    void TextOut(Point topLeft, std::string_view text);
    Size GetTextExtent(std::string_view text) const { return MeasureText(font_, text); }
    // Draws text in rect as the DT_ flags say (TextFormat.h); answers the height of the text.
    int DrawText(std::string_view text, const Rect& rect, unsigned format);
    // The rectangle DrawText with DT_CALCRECT would give: left and top kept, right and bottom
    // fitted to the text (the width kept when wrapping).
    Rect CalcTextRect(std::string_view text, const Rect& rect, unsigned format) const;

    // Size of one line of text in a font, without a canvas.
    static Size MeasureText(const Font& font, std::string_view text);
    // Height of a line in a font.
    static int LineHeight(const Font& font);
    // Whether the face the font selects holds every character of text (false where the family
    // is not installed and the face that stands in lacks them).
    static bool HasGlyphs(const Font& font, std::string_view text);

private:
    // Runs fn(row, x0, x1) for each clipped span of area in the target.
    void ForEachSpan(const Rect& area, const std::function<void(int, int, int)>& fn);
    void BeginPixels();  // before touching pixels by hand
    void EndPixels();    // after
    // The blits that go pixel by pixel: row(in, out, n) for each span of the clipped blit, n
    // source pixels from `in` onto the target's pixels from `out`.
    void BlitSpans(Point dst, const Bitmap& src, const Rect& srcRect,
                   const std::function<void(const std::uint32_t*, std::uint32_t*, int)>& row);
    void ApplyClip();
    void StrokeThinLine(Point from, Point to, int& patternPos);
    void StrokePath(bool close);  // cairo's current path with the pen (wide pens)
    void SetSourceColor(Color c);

    Bitmap& target_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    std::optional<Region> clip_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Color textColor_ = RGB(0, 0, 0);
    Color bkColor_ = RGB(255, 255, 255);
    BkMode bkMode_ = BkMode::kOpaque;
    Point pos_;
};

}  // namespace plat::gfx
