#pragma once
// Window pictures written for the browser away from the UI thread.
//
// The UI thread composes a window's picture (EncodedPicture) and hands it to the encoder, whose
// thread writes it at once, while the display list is made; a server thread that asks before the
// encoder got to it writes it itself (it is written once). A picture replaced before the encoder
// reached it is skipped. An opaque picture is written as JPEG (high quality, full colour
// resolution: a third of the PNG's time, on the way of every frame the learner waits for), one
// with transparent pixels, or asked to be lossless, as PNG. A window showing a known JPEG as it
// is comes as that JPEG, written already.

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/gfx/Bitmap.h"

namespace plat::web {

class EncodedPicture {
public:
    // Written as JPEG when opaque, unless `lossless` (then always PNG).
    explicit EncodedPicture(plat::gfx::Bitmap bitmap, bool lossless = false)
        : bitmap_(std::move(bitmap)), lossless_(lossless) {}
    // A picture written already: its JPEG bytes as they are.
    explicit EncodedPicture(std::shared_ptr<const std::string> jpeg);

    // The bytes, written by the first caller; empty when they could not be written. Any thread.
    const std::string& Bytes();
    // Their type: "image/jpeg" or "image/png". Any thread.
    const std::string& Type();

    static constexpr int kJpegQuality = 90;

private:
    plat::gfx::Bitmap bitmap_;
    bool lossless_ = false;
    std::once_flag written_;
    std::string bytes_;
    std::string type_;
};

class PictureEncoder {
public:
    PictureEncoder();
    ~PictureEncoder();  // waits for the picture being written, skips the rest
    PictureEncoder(const PictureEncoder&) = delete;
    PictureEncoder& operator=(const PictureEncoder&) = delete;

    void Add(std::weak_ptr<EncodedPicture> picture);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::weak_ptr<EncodedPicture>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace plat::web
