// Composing the picture of a main-window-sized surface with 40 child windows over it, as the
// display does after every change of a question frame, and encoding it for the browser.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/gfx/Compositor.h"
#include "platform/gfx/PngCodec.h"

namespace {

using plat::RGB;
using plat::gfx::Bitmap;
using plat::gfx::Region;
using plat::gfx::Surface;

struct Scene {
    Surface root;
    std::vector<Surface> children;
    std::vector<const Surface*> pointers;
};

// 40 children: buttons and fields of various sizes in a grid, some overlapping, every fifth
// one shaped by an elliptic region and every seventh one hidden.
Scene MakeScene() {
    Scene s;
    s.root.bitmap = Bitmap(1002, 682, RGB(219, 224, 225));
    s.root.rect = {0, 0, 1002, 682};
    s.children.reserve(40);
    for (int i = 0; i < 40; ++i) {
        const int w = 60 + (i % 5) * 40, h = 20 + (i % 3) * 30;
        const int x = 20 + (i % 8) * 120, y = 30 + (i / 8) * 125;
        Surface c;
        c.bitmap = Bitmap(w, h, RGB(i * 6, 255 - i * 6, 128));
        c.rect = {x, y, x + w, y + h};
        c.z = i;
        c.visible = i % 7 != 6;
        if (i % 5 == 4) {
            c.region = Region::FromEllipse({0, 0, w, h});
        }
        s.children.push_back(std::move(c));
    }
    for (const Surface& c : s.children)
        s.pointers.push_back(&c);
    return s;
}

void ComposeMainWindowWith40Children(benchmark::State& state) {
    const Scene scene = MakeScene();
    for (auto _ : state) {
        Bitmap picture = plat::gfx::Compose(scene.root, scene.pointers);
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(ComposeMainWindowWith40Children)->Unit(benchmark::kMicrosecond);

// The display then serves the picture as PNG.
void EncodeComposedPictureAsPng(benchmark::State& state) {
    const Scene scene = MakeScene();
    const Bitmap picture = plat::gfx::Compose(scene.root, scene.pointers);
    for (auto _ : state) {
        auto png = plat::gfx::EncodePng(picture);
        benchmark::DoNotOptimize(png);
    }
}
BENCHMARK(EncodeComposedPictureAsPng)->Unit(benchmark::kMillisecond);

}  // namespace
