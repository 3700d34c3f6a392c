#pragma once
// Where a stream's bytes go as they are made; false refuses them and ends the stream.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace plat::media {

using ByteSink = std::function<bool(const std::uint8_t* data, std::size_t size)>;

}  // namespace plat::media
