#pragma once
// Loading a picture whatever its format: JPEG, PNG or BMP, told apart by their first bytes.

#include <filesystem>
#include <string_view>

#include "platform/gfx/DecodeResult.h"

namespace plat::gfx {

enum class PictureFormat { kUnknown, kJpeg, kPng, kBmp };

PictureFormat SniffPictureFormat(std::string_view bytes);

// The picture in the bytes, or an error naming what is wrong.
DecodeResult LoadPicture(std::string_view bytes);

// The picture in a file; a missing or unreadable file is an error like a damaged one.
DecodeResult LoadPictureFile(const std::filesystem::path& file);

}  // namespace plat::gfx
