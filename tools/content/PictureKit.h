#pragma once
// The drawing kit of the pictures the content builder paints for the program's pages: rounded
// grounds, centred captions, the lit shade of a colour, and saving as PNG, as JPEG or as a small
// GIF.

#include <filesystem>
#include <span>
#include <string>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"

namespace content::picture {

inline constexpr plat::Color kPage = plat::RGB(244, 247, 251);
inline constexpr plat::Color kWhite = plat::RGB(255, 255, 255);
inline constexpr plat::Color kInk = plat::RGB(40, 56, 82);
// The buttons' grounds.
inline constexpr plat::Color kBlue = plat::RGB(38, 132, 214);
inline constexpr plat::Color kGreen = plat::RGB(36, 163, 120);
inline constexpr plat::Color kSlate = plat::RGB(64, 86, 122);
inline constexpr plat::Color kRed = plat::RGB(214, 72, 60);

// A lighter shade of c, for the lit (pointer over) state.
plat::Color Lighter(plat::Color c);

void RoundRect(plat::gfx::Canvas& c, const plat::Rect& r, int radius, plat::Color color);

// One line of text centred in r.
void Text(plat::gfx::Canvas& c, const std::string& text, const plat::Rect& r, int size, bool bold,
          plat::Color color);

// A button: `caption` in white on a rounded ground of `color` (lit: its lighter shade), on the
// page colour.
plat::gfx::Bitmap ButtonPicture(int width, int height, plat::Color color,
                                const std::string& caption, bool lit);

// ButtonPicture saved as PNG. Returns an error text, empty on success.
std::string SaveButton(const std::filesystem::path& file, int width, int height, plat::Color color,
                       const std::string& caption, bool lit);

// One button picture of a table of them: its file and the arguments of ButtonPicture.
struct ButtonSpec {
    const char* file;
    int width;
    int height;
    plat::Color color;
    const char* caption;
    bool lit = false;
};

// Every button of `buttons` saved with SaveButton in `folder`, in order, stopping at the first
// that fails. Returns its error text, empty on success.
std::string SaveButtons(const std::filesystem::path& folder, std::span<const ButtonSpec> buttons);

// The picture folder `name` of the resource folder, made when missing (a folder that cannot be
// made shows as the first picture that cannot be saved).
std::filesystem::path PictureFolder(const std::filesystem::path& resource, const char* name);

// Returns an error text, empty on success.
std::string SavePng(const std::filesystem::path& file, const plat::gfx::Bitmap& bitmap);

// Returns an error text, empty on success.
std::string SaveJpeg(const std::filesystem::path& file, const plat::gfx::Bitmap& bitmap);

// A GIF of one colour on a transparent ground: every pixel at least half opaque takes `color`.
// Returns an error text, empty on success.
std::string SaveGif(const std::filesystem::path& file, const plat::gfx::Bitmap& bitmap,
                    plat::Color color);

}  // namespace content::picture
