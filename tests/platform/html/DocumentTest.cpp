/*
 * Checks two stages of reading a page: raw bytes become UTF-8 text through MetaCharset and
 * DecodePage, and Document::Parse turns that text into a flat list of elements that the lookups
 * search. The first tests hand Parse ready text. The charset tests run both stages in turn, so a
 * wrong decoding shows up as a wrong title.
 */
#include "platform/html/Document.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/base/Text.h"
#include "platform/html/PageCharset.h"

namespace plat::html {
namespace {

// One page holds a case for each lookup rule, so a change to this markup can shift the counts and
// indexes expected below.
TEST(Document, FindsElementsByIdNameAndClass) {
    Document doc = Document::Parse(
        "<html><head><title> Lomarin </title></head><body>"
        "<div id=\"list\" class=\"ExerChapter  selected\">章节 <b>一</b></div>"
        "<input id=\"match\" name=\"m\" value=\"abc\"/>"
        "<input type=\"Radio\" name=\"answer\" checked/><input type=\"radio\" name=\"answer\"/>"
        "<input id=\"cb\" type=\"checkbox\" CHECKED/>"
        "<textarea id=\"note\">hello</textarea>"
        "<span class=\"ExerChapter\" data-X=\"1\"></span></body></html>");
    EXPECT_EQ(doc.title(), "Lomarin");
    const Element* list = doc.GetElementById("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->tag, "div");
    EXPECT_EQ(list->text, "章节 一");
    // The two spaces in the class attribute separate two names and leave no empty one between
    // them.
    EXPECT_EQ(list->classes, (std::vector<std::string>{"ExerChapter", "selected"}));
    EXPECT_EQ(doc.GetElementsByClass("ExerChapter").size(), 2u);
    // Class names match by exact case, whereas the attribute written data-X is found as data-x.
    EXPECT_EQ(doc.GetElementsByClass("exerchapter").size(), 0u);
    EXPECT_EQ(doc.GetElementsByClass("ExerChapter")[1]->Attribute("data-x"), "1");
    EXPECT_EQ(doc.GetElementById("match")->value, "abc");
    EXPECT_EQ(doc.GetElementsByName("answer").size(), 2u);
    EXPECT_TRUE(doc.GetElementsByName("answer")[0]->checked);
    EXPECT_TRUE(doc.GetElementsByName("answer")[0]->IsRadio());
    EXPECT_TRUE(doc.GetElementById("cb")->checked);
    EXPECT_EQ(doc.GetElementById("note")->value, "hello");
    EXPECT_EQ(doc.GetElementById("missing"), nullptr);
    // Elements without an id must not match an empty one.
    EXPECT_EQ(doc.GetElementById(""), nullptr);
}

TEST(Document, SurvivesBrokenMarkup) {
    for (const char* page : {"", "<", "<div id=a><p><table><td id=b>x", "\0\0<<>>"}) {
        Document doc = Document::Parse(page);
        EXPECT_FALSE(doc.elements().empty()) << page;  // html, head and body at least
    }
    // The cell must survive although its id is unquoted, its table has no row and nothing is
    // closed.
    EXPECT_NE(Document::Parse("<div id=a><p><table><td id=b>x").GetElementById("b"), nullptr);
}

TEST(PageCharset, DecodesByTheMetaCharset) {
    std::string gbk_title = plat::text::to_gbk("单元学习");
    struct Case {
        std::string bytes;
        std::string charset;
    } cases[] = {
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" /><title>" +
             gbk_title + "</title>",
         "gb2312"},
        {"<META CHARSET='gbk'><title>" + gbk_title + "</title>", "gbk"},
        {"<meta charset=\"utf-8\"><title>单元学习</title>", "utf-8"},
        {"<title>单元学习</title>", ""},
        {"<title>" + gbk_title + "</title>", ""},  // no label, not UTF-8: GBK
    };
    for (const auto& c : cases) {
        // The label comes back in lower case, so GB2312 is expected as gb2312, and a page without
        // one gives an empty string.
        EXPECT_EQ(MetaCharset(c.bytes), c.charset) << c.bytes;
        EXPECT_EQ(Document::Parse(DecodePage(c.bytes)).title(), "单元学习") << c.bytes;
    }
}

TEST(PageCharset, BrokenBytesNeverGiveBrokenText) {
    // A GBK page cut in the middle of a character, and a page labelled UTF-8 that is not.
    std::string cut = "<meta charset=gb2312>" + plat::text::to_gbk("学").substr(0, 1);
    // These GBK bytes are not valid UTF-8, so the text can only be found below if decoding goes by
    // the bytes and overrules the label.
    std::string mislabelled = "<meta charset=utf-8>" + plat::text::to_gbk("单元");
    EXPECT_TRUE(IsUtf8(DecodePage(cut)));
    EXPECT_TRUE(IsUtf8(DecodePage(mislabelled)));
    EXPECT_NE(DecodePage(mislabelled).find("单元"), std::string::npos);
    // C0 AF spends two bytes on U+002F, which fits in one; ED A0 80 would be U+D800; E5 announces
    // three bytes and only two follow.
    EXPECT_FALSE(IsUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(IsUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(IsUtf8("\xE5\xAD"));      // cut short
    // The UTF-8 byte order mark is dropped, not passed on as a character.
    EXPECT_EQ(DecodePage("\xEF\xBB\xBFok"), "ok");
}

}  // namespace
}  // namespace plat::html
