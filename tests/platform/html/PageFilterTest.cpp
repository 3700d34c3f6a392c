/*
 * Checks what happens to a page's markup before it is parsed: conditional comments are resolved as
 * Internet Explorer would, and a bridge script tag is put in. Conditions are tried alone first,
 * then whole blocks, then the script's place, and the last test runs both steps through FilterPage
 * and parses the result.
 */
#include "platform/html/PageFilter.h"

#include <gtest/gtest.h>

#include "platform/html/Document.h"

namespace plat::html {
namespace {

// The expected results fit a browser of version 9: IE 9 holds, while lt IE 9 and lte IE 6 do not.
// A condition that is incomplete, empty or about another product is false, so its block is
// dropped.
TEST(IeCondition, JudgedAsACurrentInternetExplorer) {
    struct Case {
        const char* condition;
        bool expected;
    } cases[] = {
        {"IE", true},
        {"gte IE 7", true},
        {"lte IE 6", false},
        {"IE 6", false},
        {"lt IE 7", false},
        {"gt IE 5.5", true},
        {"!IE", false},
        {"IE 9", true},
        {"lt IE 9", false},
        {"(IE 6)|(IE 9)", true},
        {"gte IE 7 & !IE 8", true},
        {"mso 9", false},
        {"true", true},
        {"lt IE", false},
        {"gte IE 7 &", false},
        {"(IE", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EvaluateIeCondition(c.condition), c.expected) << c.condition;
    }
}

// A kept block loses only its markers and a dropped one goes with its content, in the hidden form,
// the !IE form and the bare form alike. Comparing the whole string also catches a marker left
// behind.
TEST(ConditionalComments, KeepsModernBlocksAndDropsOldOnes) {
    std::string page =
        "<head>"
        "<!--[if lte IE 6]><script src=\"images/iepngfx.js\"></script><![endif]-->"
        "<!--[if IE]><link id=\"ie\" rel=\"stylesheet\" href=\"ie.css\"/><![endif]-->"
        "<!--[if gte IE 7]><meta id=\"ie7\"/><![endif]-->"
        "<!--[if !IE]><!--><meta id=\"notie\"/><!--<![endif]-->"
        "<![if IE 6]><meta id=\"bare6\"/><![endif]>"
        "</head>";
    std::string out = ResolveConditionalComments(page);
    EXPECT_EQ(out,
              "<head><link id=\"ie\" rel=\"stylesheet\" href=\"ie.css\"/><meta id=\"ie7\"/>"
              "</head>");
}

// Without an end marker the extent of the block is unknown, so the page must come back byte for
// byte.
TEST(ConditionalComments, LeavesABlockWithoutItsEndAlone) {
    std::string page = "<p>a</p><!--[if IE]><p>b</p>";
    EXPECT_EQ(ResolveConditionalComments(page), page);
}

// The head tag is matched in any case and with attributes, but header must not pass for it.
// Failing a head, the script follows the html tag, and failing that it leads the text.
TEST(BridgeScript, GoesFirstInTheHeadOrWhereverTheDocumentStarts) {
    const std::string tag = "<script src=\"/bridge.js\"></script>";
    EXPECT_EQ(InjectBridgeScript("<html><HEAD lang=zh><title>t</title></HEAD></html>"),
              "<html><HEAD lang=zh>" + tag + "<title>t</title></HEAD></html>");
    EXPECT_EQ(InjectBridgeScript("<!DOCTYPE html><html><header></header></html>"),
              "<!DOCTYPE html><html>" + tag + "<header></header></html>");
    EXPECT_EQ(InjectBridgeScript("<p>bare</p>"), tag + "<p>bare</p>");
}

TEST(BridgeScript, TheMirrorSeesTheFilteredPage) {
    Document doc = Document::Parse(
        FilterPage("<html><head><!--[if lte IE 6]><meta id=\"old\"/><![endif]--></head>"
                   "<body><!--[if IE]><div id=\"ie\"></div><![endif]--></body></html>"));
    EXPECT_NE(doc.GetElementById("ie"), nullptr);
    EXPECT_EQ(doc.GetElementById("old"), nullptr);
    bool bridge = false;
    // The script has no id to look up, so the elements are searched by tag and source.
    for (const auto& e : doc.elements()) {
        bridge |= e.tag == "script" && e.Attribute("src") == "/bridge.js";
    }
    EXPECT_TRUE(bridge);
}

}  // namespace
}  // namespace plat::html
