#pragma once
// Window pictures written as PNG away from the UI thread.
//
// The UI thread composes a window's picture (EncodedPicture) and hands it to the encoder, whose
// thread writes it as PNG at once, while the display list goes out and the browser asks for the
// picture; a server thread that asks before the encoder got to it writes it itself (it is written
// once). A picture replaced before the encoder reached it is skipped.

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
    explicit EncodedPicture(plat::gfx::Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    // The PNG, written by the first caller; empty when it could not be written. Any thread.
    const std::string& Png();

private:
    plat::gfx::Bitmap bitmap_;
    std::once_flag written_;
    std::string png_;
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
