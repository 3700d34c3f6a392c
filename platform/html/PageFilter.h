#pragma once
// The one filter every page passes before anyone sees it. The browser is served the filtered
// text and the program's mirror (Document) is parsed from the same text, so both hold the same
// elements.
//
// Pages of this system were written for Internet Explorer: conditional comments are resolved as
// a current Internet Explorer would resolve them (version kIeVersion: blocks for "IE" and
// "gte IE 7" stay, blocks for "lte IE 6" go), and the bridge script, which gives the page its
// window.external and reports clicks and form state back to the program, is put at the top of
// the head so that it runs before any script of the page.

#include <string>
#include <string_view>

namespace plat::html {

// The Internet Explorer version that conditional comments are judged against.
inline constexpr double kIeVersion = 9;

// Where the bridge script is served from; the filter links it with this address.
inline constexpr std::string_view kBridgeScriptUrl = "/bridge.js";

// Evaluates the condition of a conditional comment ("gte IE 7", "!IE", "(IE 6)|(IE 7)",
// "lt IE 9 & !IE 5") for kIeVersion. Unknown features and malformed conditions are false.
bool EvaluateIeCondition(std::string_view condition);

// Resolves every conditional comment: the hidden form <!--[if c]>...<![endif]-->, the revealed
// form <!--[if c]><!-->...<!--<![endif]--> and the bare form <![if c]>...<![endif]>. A block
// whose condition holds is kept without its markers; any other block is removed. A block without
// its end is left as it is.
std::string ResolveConditionalComments(std::string_view html);

// Puts <script src="/bridge.js"></script> right after the opening head tag (or the html tag, or
// the document type declaration, when there is no head tag).
std::string InjectBridgeScript(std::string_view html);

// Both of the above, in that order: the text the browser is served and the mirror is built from.
std::string FilterPage(std::string_view html);

}  // namespace plat::html
