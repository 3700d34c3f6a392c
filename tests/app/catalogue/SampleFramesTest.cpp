// Every frame of every question of the sample, as its pack holds it, shows the word processor as
// the learner knows it: the title "文档1 - Orvix 文字处理" and nothing else on the title bar (no
// question id, no step count), the menu bar, and a toolbar whose every button has its icon; a
// frame without a dialog or an object on its page shows the page as it is, with no sticker on it
// (the hint layer marks where to act).

#include <gtest/gtest.h>

#include <turbojpeg.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/CExtractFiles.h"
#include "app/PackFile.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/JpegCodec.h"
#include "questions/QuestionTableSet.h"
#include "tests/support/SampleHome.h"
#include "tools/content/FramePlaces.h"
#include "tools/content/TemplateWalks.h"
#include "tools/content/ToolbarIcons.h"
#include "tools/content/WriterPicture.h"

namespace fs = std::filesystem;

namespace {

using plat::gfx::Bitmap;

// A frame picture as plain RGB pixels (decoded by the JPEG library alone: the checks look at
// every frame of the course, so they stay cheap).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(y * width + x) * 3]; }
};

// Decodes into `picture`, whose buffer is kept from one frame to the next.
bool Decode(const std::string& jpeg, Picture& picture) {
    tjhandle handle = tjInitDecompress();
    int subsampling = 0;
    int colours = 0;
    bool ok = tjDecompressHeader3(handle, reinterpret_cast<const unsigned char*>(jpeg.data()),
                                  jpeg.size(), &picture.width, &picture.height, &subsampling,
                                  &colours) == 0;
    if (ok) {
        picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
        ok = tjDecompress2(handle, reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size(),
                           picture.rgb.data(), picture.width, 0, picture.height, TJPF_RGB, 0) == 0;
    }
    tjDestroy(handle);
    return ok;
}

// Calls `check` with each frame picture of a pack, in frame order; the number of frames.
int ForEachFrame(const fs::path& pack_path, Picture& picture,
                 const std::function<void(int, const Picture&)>& check) {
    CExtractFiles pack(pack_path);
    std::vector<FileInfo> list;
    if (!pack.ReadFileList(list)) {
        return 0;
    }
    PackFile file(pack_path);
    for (int n = 1;; ++n) {
        const std::string name = "frame" + std::to_string(n) + ".jpg";
        const FileInfo* entry = nullptr;
        for (const FileInfo& info : list) {
            entry = info.m_strName == name ? &info : entry;
        }
        std::string bytes;
        if (entry == nullptr || !file.ReadAt(entry->m_nOffset, entry->m_nSize, bytes) ||
            !Decode(bytes, picture)) {
            return n - 1;
        }
        check(n, picture);
    }
}

bool Differs(const unsigned char* a, const unsigned char* b, int by) {
    return std::abs(a[0] - b[0]) > by || std::abs(a[1] - b[1]) > by || std::abs(a[2] - b[2]) > by;
}

// The share of the pixels of `area` in which two pictures differ clearly.
double Unlike(const Picture& a, const Picture& b, const plat::Rect& area) {
    int differ = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            differ += Differs(a.At(x, y), b.At(x, y), 60) ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / (area.Width() * area.Height());
}

int Luma(const unsigned char* p) {
    return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// The share of the reference's dark pixels in `area` (its text) that the picture has dark too.
double TextKept(const Picture& picture, const Picture& reference, const plat::Rect& area) {
    int text = 0;
    int kept = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (Luma(reference.At(x, y)) < 100) {
                ++text;
                kept += Luma(picture.At(x, y)) < 140 ? 1 : 0;
            }
        }
    }
    return text == 0 ? 0 : static_cast<double>(kept) / text;
}

// The pixels of `area` unlike the toolbar's face: what an icon draws.
int Inked(const Picture& picture, const plat::Rect& area) {
    const unsigned char* face = picture.At(area.left - 3, area.top - 3);
    int inked = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            inked += Differs(picture.At(x, y), face, 40) ? 1 : 0;
        }
    }
    return inked;
}

}  // namespace

TEST(SampleFrames, EveryFrameShowsTheTitleTheMenuBarAndTheToolbarIcons) {
    const fs::path sample = test_support::PreparedSample();
    ASSERT_FALSE(sample.empty()) << "the build writes the sample (vestro_test_sample)";
    // The window as every frame starts from, through the same JPEG coding as the frames.
    Bitmap window(content::kWriterWidth, content::kWriterHeight);
    {
        plat::gfx::Canvas canvas(window);
        content::WriterPicture::Window(canvas);
    }
    Picture reference;
    ASSERT_TRUE(Decode(*plat::gfx::EncodeJpeg(window, content::kFrameJpegQuality), reference));
    ASSERT_EQ(reference.width, content::kWriterWidth);
    const plat::Rect title{28, 2, 700, 19};  // the caption, left of the caption buttons
    const plat::Rect menu_bar{27, 29, 560, 47};
    const plat::Rect page{0, 77, 800, 574};  // the ruler, the page and its margins
    int bare_pages = 0;

    const auto tables = questions::QuestionTableSet::LoadBuiltin();
    int questions = 0;
    Picture picture;
    for (const auto& [id, table] : tables.All()) {
        if (table.empty_template && content::TemplateWalks::Find(id) == nullptr) {
            EXPECT_FALSE(fs::exists(sample / "db" / (std::to_string(id) + ".dll"))) << id;
            continue;
        }
        ++questions;
        // A template's first frame shows the menu it opens over part of the toolbar.
        const content::TemplateWalk* walk = content::TemplateWalks::Find(id);
        const int frames = ForEachFrame(
            sample / "db" / (std::to_string(id) + ".dll"), picture,
            [&](int n, const Picture& frame) {
                SCOPED_TRACE("question " + std::to_string(id) + " frame " + std::to_string(n));
                ASSERT_EQ(frame.width, content::kWriterWidth);
                EXPECT_LT(Unlike(frame, reference, title), 0.002) << "the title bar says more";
                EXPECT_GT(TextKept(frame, reference, menu_bar), 0.9) << "no menu bar";
                for (const content::ToolButton& button : content::ToolButtons()) {
                    const plat::Rect icon{button.left + 4, 55, button.left + 20, 71};
                    plat::Rect covered;
                    if (walk != nullptr && n == 1 &&
                        covered.IntersectRect(icon, content::TemplateWalks::PanelBox(*walk))) {
                        continue;
                    }
                    EXPECT_GE(Inked(frame, icon), 12)
                        << "an empty toolbar button at " << button.left;
                }
                if (walk == nullptr) {
                    const content::FrameScene scene = content::SceneOf(table, n);
                    if (!scene.dialog && scene.things.empty() && !scene.tool_strip &&
                        scene.format_bar.empty()) {
                        ++bare_pages;
                        EXPECT_LT(Unlike(frame, reference, page), 0.002)
                            << "something stands on the page";
                    }
                }
            });
        EXPECT_GT(frames, 0) << id;
    }
    EXPECT_GT(questions, 250);
    EXPECT_GT(bare_pages, 100);
}
