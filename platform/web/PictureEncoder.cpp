#include "platform/web/PictureEncoder.h"

#include "platform/gfx/PngCodec.h"

namespace plat::web {

const std::string& EncodedPicture::Png() {
    std::call_once(written_, [this] {
        png_ = plat::gfx::EncodePng(bitmap_).value_or(std::string());
        bitmap_ = plat::gfx::Bitmap();  // only the PNG is asked for from now on
    });
    return png_;
}

PictureEncoder::PictureEncoder() : thread_([this] { Run(); }) {}

PictureEncoder::~PictureEncoder() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    added_.notify_all();
    thread_.join();
}

void PictureEncoder::Add(std::weak_ptr<EncodedPicture> picture) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(picture));
    }
    added_.notify_one();
}

void PictureEncoder::Run() {
    for (;;) {
        std::shared_ptr<EncodedPicture> next;
        {
            std::unique_lock lock(mutex_);
            added_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            next = queue_.front().lock();
            queue_.pop_front();
        }
        if (next) {
            next->Png();
        }
    }
}

}  // namespace plat::web
