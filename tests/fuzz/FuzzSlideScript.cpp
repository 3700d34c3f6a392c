// Feeds arbitrary bytes to the demonstration script parser.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/SlideScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto steps = ParseSlideScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                  SlideScriptMessage());
    (void)steps;
    return 0;
}
