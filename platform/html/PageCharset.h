#pragma once
// Turning the bytes of a page file into UTF-8 text by the charset the page declares.

#include <string>
#include <string_view>

namespace plat::html {

// The charset named by the page's meta element (either <meta charset=...> or the content
// attribute of <meta http-equiv="Content-Type">), lower case; empty when there is none. Only the
// head of the file (the first 4096 bytes) is looked at, as browsers do.
std::string MetaCharset(std::string_view bytes);

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// The page as UTF-8. GB2312, GBK and GB18030 pages are converted (a broken byte becomes
// U+FFFD); any other page is taken as UTF-8 when it is well formed, else as GBK. The result is
// always well-formed UTF-8. A leading UTF-8 byte-order mark is dropped.
std::string DecodePage(std::string_view bytes);

}  // namespace plat::html
