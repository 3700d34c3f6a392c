// Feeds arbitrary bytes to the shortcut reader.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/shell/ShellLink.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto link =
        plat::shell::ReadShellLink(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)link;
    return 0;
}
