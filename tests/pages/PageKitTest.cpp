// The page kit: data texts escaped, the skeleton every generated page opens with, and the list
// pages' filter radios; the header bar's menu.

#include <gtest/gtest.h>

#include <string>

#include "pages/Escape.h"
#include "pages/PageFrame.h"
#include "pages/PageSkeleton.h"
#include "pages/QuestionListParts.h"
#include "platform/html/Document.h"

// Five characters are replaced, each once. An ampersand is replaced even where it already begins
// an entity; replacing it after the others instead would turn "<" into "&amp;lt;".
TEST(PageKit, DataTextsShowAsTheyAreAndAddNoMarkup) {
    struct Case {
        std::string text;
        std::string page;
    };
    const Case cases[] = {
        {"第1章 文字处理", "第1章 文字处理"},  // UTF-8 untouched
        {"", ""},
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;"},
        {"\" onload=\"alert(1)", "&quot; onload=&quot;alert(1)"},
        {"it's", "it&#39;s"},
        {"A&B &amp;", "A&amp;B &amp;amp;"},  // an entity is text too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.page, pages::EscapeText(c.text)) << c.text;
    }
}

TEST(PageKit, AnEscapedTextReadsBackAsItWasInsideAnAttributeAndAnElement) {
    // An unescaped quote here would end the value attribute and let the rest become an id of its
    // own; the script tag tests the same inside an element.
    const std::string text = "x\" id=\"evil'<script>&amp;";
    const std::string html = "<html><body><input id=\"match\" value=\"" + pages::EscapeText(text) +
                             "\" /><div id=\"d\">" + pages::EscapeText(text) +
                             "</div></body></html>";
    const plat::html::Document doc = plat::html::Document::Parse(html);
    ASSERT_NE(nullptr, doc.GetElementById("match"));
    EXPECT_EQ(text, doc.GetElementById("match")->value);
    ASSERT_NE(nullptr, doc.GetElementById("d"));
    EXPECT_EQ(text, doc.GetElementById("d")->text);
    EXPECT_EQ(nullptr, doc.GetElementById("evil"));
    for (const auto& element : doc.elements()) {
        EXPECT_NE("script", element.tag);
    }
}

TEST(PageKit, TheSkeletonOpensThePageWithItsHeadAndBody) {
    pages::Skeleton skeleton;
    skeleton.charset = "GBK";
    skeleton.title = "选题界面";
    skeleton.styles = {"a.css", "b.css"};
    skeleton.scripts = {"<script>s1</script>\r\n", "<script>s2</script>\r\n"};
    skeleton.preload = {"images/x_in.png", "images/y_in.png"};
    skeleton.body_attributes = "style=\"border:none;\"";
    const std::string page = pages::Open(skeleton);
    EXPECT_EQ(0u, page.find("<!DOCTYPE html"));
    EXPECT_NE(std::string::npos, page.find("charset=GBK\" />\r\n<title>选题界面</title>"));
    // A text that is not found gives npos, the largest value, so a missing left-hand side fails
    // the comparison as well.
    EXPECT_LT(page.find("a.css"), page.find("b.css"));
    EXPECT_LT(page.find("b.css"), page.find("s1"));
    EXPECT_LT(page.find("s1"), page.find("s2"));
    EXPECT_LT(page.find("s2"), page.find("</head>"));
    EXPECT_NE(std::string::npos, page.find("oncontextmenu=\"return false\""));
    EXPECT_NE(std::string::npos,
              page.find("onload=\"MM_preloadImages('images/x_in.png','images/y_in.png')\" "
                        "style=\"border:none;\">\r\n"));
    // Nothing follows the body tag but its line end: size - 2 is the place of "\r", one past the
    // ">" that closes the tag.
    EXPECT_EQ(page.size() - 2, page.find(">\r\n", page.find("<body")) + 1);

    // Without guards, preload and attributes the tag has to be bare, with no stray blanks.
    // "<body>\r\n" is 8 characters long and must be the last thing on the page.
    skeleton.guards = false;
    skeleton.preload.clear();
    skeleton.body_attributes.clear();
    const std::string plain = pages::Open(skeleton);
    EXPECT_EQ(plain.size() - 8, plain.find("<body>\r\n"));
}

// The counts passed are 5 in all and 2 done, so the open ones are 5 - 2 = 3. The filter 0, 1 or 2
// picks all, open or done, and the prefix and the words vary by list.
TEST(PageKit, FilterRadiosCountTheOpenAndDoneQuestionsAndCheckTheChosenOne) {
    struct Case {
        const char* prefix;
        // A reference, so the words must outlive the case; those used here are constants of the
        // pages namespace.
        const pages::FilterWords& words;
        int filter;
        const char* checked;
        const char* captions[3];
    };
    const Case cases[] = {
        {"rb_fav",
         pages::kReviewFilters,
         0,
         "rb_fav_all",
         {"全部(5题)", "未复习(3题)", "已复习(2题)"}},
        {"rb_error",
         pages::kReviewFilters,
         2,
         "rb_error_reviewed",
         {"全部(5题)", "未复习(3题)", "已复习(2题)"}},
        {"rb_exer",
         pages::kMasteryFilters,
         1,
         "rb_exer_notmaster",
         {"全部(5题)", "未掌握(3题)", "已掌握(2题)"}},
    };
    for (const Case& c : cases) {
        const std::string html = pages::FilterRadios(c.prefix, c.filter, 5, 2, c.words);
        // The id and the mark are matched as one string, which ties Checked to the expected radio
        // and not just to some radio on the page.
        const std::string checked =
            std::string("id=\"") + c.checked + "\" type=\"radio\" class=\"input_style\" Checked";
        EXPECT_NE(std::string::npos, html.find(checked)) << html;
        EXPECT_EQ(html.find(" Checked"), html.rfind(" Checked")) << html;  // only one
        std::size_t at = 0;
        for (const char* caption : c.captions) {  // in this order
            // Each search starts where the last caption was found, so a caption out of order is
            // missed and gives npos.
            at = html.find(std::string(">") + caption + "</div>", at);
            EXPECT_NE(std::string::npos, at) << caption;
        }
    }
}

// Every screen's 主菜单 is the home page's: 真题练习, 软件帮助, 返回首页, in that order.
TEST(PageKit, TheHeaderBarsMenuIsTheHomePagesMenu) {
    const std::string bar = pages::TopBar("学习统计");
    const std::size_t zhenti = bar.find("id=\"btn_zhenti\">真题练习</a>");
    const std::size_t help = bar.find("id=\"btn_help\">软件帮助</a>");
    const std::size_t home = bar.find("id=\"btn_return\">返回首页</a>");
    ASSERT_NE(std::string::npos, zhenti);
    EXPECT_LT(zhenti, help);
    EXPECT_LT(help, home);
    // With the comparisons above, this shows that all three links are present: each place is below
    // the next, and the last is a real one.
    EXPECT_NE(std::string::npos, home);
}
