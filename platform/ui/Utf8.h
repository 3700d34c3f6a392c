#pragma once
// UTF-8 helpers of the window layer: controls count characters, not bytes.

#include <string>
#include <string_view>

namespace plat::ui::utf8 {

// Code points of a UTF-8 text; a byte that does not begin a valid sequence counts as U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);
// The longest prefix of `text` of at most `max_bytes` bytes that ends on a character boundary.
std::size_t FitPrefix(std::string_view text, std::size_t max_bytes);

}  // namespace plat::ui::utf8
