#pragma once
// What a picture decoder gives: the bitmap, or a message saying why the bytes are not a
// picture it can read.

#include <string>
#include <utility>

#include "platform/gfx/Bitmap.h"

namespace plat::gfx {

struct DecodeResult {
    Bitmap bitmap;
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }

    static DecodeResult Success(Bitmap b) { return {std::move(b), {}}; }
    static DecodeResult Failure(std::string message) { return {{}, std::move(message)}; }
};

}  // namespace plat::gfx
