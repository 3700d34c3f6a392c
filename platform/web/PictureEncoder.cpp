/*
 * Turns pictures into bytes once each, on whichever thread asks first. The worker takes queued
 * pictures in order and calls Bytes on them, and a server thread calling Bytes or Type meets it at
 * the same once_flag. The queue holds weak pointers, so waiting there keeps no picture alive.
 */
#include "platform/web/PictureEncoder.h"

#include "platform/base/Process.h"
#include "platform/gfx/JpegCodec.h"
#include "platform/gfx/PngCodec.h"

namespace plat::web {

EncodedPicture::EncodedPicture(std::shared_ptr<const std::string> jpeg) {
    // Uses up the flag, so a later Bytes call returns this JPEG instead of encoding the empty
    // bitmap over it. A null pointer gives empty bytes.
    std::call_once(written_, [&] {
        type_ = "image/jpeg";
        bytes_ = jpeg ? *jpeg : std::string();
    });
}

const std::string& EncodedPicture::Bytes() {
    std::call_once(written_, [this] {
        if (!lossless_ && bitmap_.IsOpaque()) {
            type_ = "image/jpeg";
            bytes_ = plat::gfx::EncodeJpeg(bitmap_, kJpegQuality, plat::gfx::JpegChroma::Full)
                         .value_or(std::string());
        } else {
            type_ = "image/png";
            bytes_ = plat::gfx::EncodePng(bitmap_).value_or(std::string());
        }
        bitmap_ = plat::gfx::Bitmap();  // only the bytes are asked for from now on
    });
    // Read without a lock: call_once returns only after the write is finished, and nothing changes
    // the bytes afterwards.
    return bytes_;
}

const std::string& EncodedPicture::Type() {
    Bytes();
    return type_;
}

PictureEncoder::PictureEncoder()
    : thread_([this] {
          plat::process::NameThisThread("web-encode");
          Run();
      }) {}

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
            // Tested before the queue, so pictures still waiting at shutdown are left unwritten.
            if (stopping_) {
                return;
            }
            // Holds the picture alive while it is encoded outside the mutex, so Add never waits
            // for an encoding.
            next = queue_.front().lock();
            queue_.pop_front();
        }
        if (next) {
            next->Bytes();
        }
    }
}

}  // namespace plat::web
