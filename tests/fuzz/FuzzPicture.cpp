// Feeds arbitrary bytes to the picture loader (JPEG, PNG and BMP, sniffed by their first bytes).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/gfx/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto result = plat::gfx::LoadPicture(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)result;
    return 0;
}
