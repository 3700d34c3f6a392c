#pragma once
// The expected texts the question tables leave to the system to choose. The tables refer to
// them by name (@email, @link, @ean8); the content builder draws the same values into the
// frame pictures.

#include <optional>
#include <string_view>

namespace questions {

// The recipient address typed into the send dialog: 14 characters.
inline constexpr std::string_view kRecipientAddress = "kaoshi@163.com";
// The link address typed into the link dialog: a search site's scheme and host, 20 characters.
inline constexpr std::string_view kLinkAddress = "http://www.baidu.com";
// The EAN-8 code typed over "1234567" in the barcode dialog: 8 digits, the last the check digit.
inline constexpr std::string_view kBarcodeEan8 = "12345670";

// The literal a table names as @name ("email", "link", "ean8"), or nullopt.
std::optional<std::string_view> OpenLiteral(std::string_view name);

// True when `code` is 8 digits whose last is the EAN check digit of the first seven.
bool IsValidEan8(std::string_view code);

}  // namespace questions
