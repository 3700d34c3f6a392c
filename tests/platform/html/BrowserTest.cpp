/*
 * Drives a Browser without a display: a page is written to a temporary folder, navigated to, and
 * then sent the events and calls that a shown page would send. Each navigation that succeeds
 * raises the generation, and events and external calls carry the generation they were made on,
 * which decides whether they are still taken. Accepted clicks go through the event map to handlers
 * that write to the log, and accepted calls go to the external table. The browser's document
 * mirrors the form state, which DataExchange copies to and from variables.
 */
#include "platform/html/Browser.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/base/Text.h"
#include "platform/html/DataExchange.h"

namespace plat::html {
namespace {

// Gives the tests an element for each route: an image nested in a bound link, a div bound by
// class, and one that matches by both id and class. The radio buttons have no ids and can be told
// apart only by group name and position; the second one starts checked.
const char* kPage =
    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=GB2312\" />"
    "<title>练习</title></head><body>"
    "<a href=\"#\" id=\"btn_link\"><img id=\"pic\" src=\"images/x.png\"></a>"
    "<div class=\"ExerChapter\" id=\"chapter3\"><span id=\"inner\">第三章</span></div>"
    "<div class=\"num_li exit\" id=\"exit\">退出</div>"
    "<input id=\"match\" value=\"旧\"/>"
    "<input type=\"radio\" name=\"answer\"/><input type=\"radio\" name=\"answer\" checked/>"
    "<input type=\"radio\" name=\"answer\"/>"
    "<input id=\"cb_known1\" type=\"checkbox\"/>"
    "</body></html>";

// Starts each test on a freshly loaded page with both tables attached. The browser is given the
// tables' addresses, so they are members here and not locals of SetUp, and their handlers reach
// the log and the browser through the fixture.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page declares GB2312, so its text is converted before writing; the Chinese strings
        // compare equal later only if the browser decodes the file.
        path_ = folder_.Write(".exerplay.htm", plat::text::to_gbk(kPage));
        ASSERT_TRUE(browser_.Navigate(path_));
        browser_.SetEventMap(&map_);
        browser_.SetExternal(&external_);
    }
    // The path runs from the element pressed outwards to its ancestors. The generation is read
    // when the event is built, so an event made before a navigation keeps the older number.
    DomEvent Click(std::vector<ElementRef> path, FormState form = {}) {
        return DomEvent{browser_.generation(), "click", std::move(path), std::move(form), {}};
    }

    testing::TempFolder folder_;
    std::string path_;
    Browser browser_;
    std::vector<std::string> log_;
    // Order matters: the id entry for exit stands before the class entry, and both match the same
    // div.
    EventMap map_{
        {EventMap::Kind::Id, "btn_link",
         [this](const ElementRef& e) { return Log("link " + e.id); }},
        {EventMap::Kind::Class, "ExerChapter",
         [this](const ElementRef& e) { return Log("chapter " + e.id); }},
        {EventMap::Kind::Id, "exit", [this](const ElementRef& e) { return Log("exit by id"); }},
        {EventMap::Kind::Class, "exit",
         [this](const ElementRef& e) { return Log("exit by class"); }},
    };
    // The add entry needs nothing from the page, while echo reads the mirror at the moment it runs
    // and so shows whether the form state had arrived by then.
    ExternalTable external_{
        {"add",
         [](const ExternalTable::Args& a) {
             return std::to_string(std::stoi(a.at(0)) + std::stoi(a.at(1)));
         }},
        {"echo",
         [this](const ExternalTable::Args& a) {
             return browser_.document().GetElementById("match")->value + "|" + a.at(0);
         }},
    };

    // The 0 is only the handler's return value; DispatchEvent still reports such a click as
    // handled.
    int Log(std::string s) {
        log_.push_back(std::move(s));
        return 0;
    }
};

TEST_F(BrowserTest, NavigationDecodesTheFileAndNamesIt) {
    EXPECT_EQ(browser_.current_url(), path_);
    EXPECT_EQ(browser_.document().title(), "练习");
    EXPECT_EQ(browser_.document().GetElementById("match")->value, "旧");
    auto page = browser_.page();
    EXPECT_EQ(page->generation, browser_.generation());
    EXPECT_EQ(page->file, path_);
    // The page source has no script, so this tag is added by the browser to the HTML it hands out.
    EXPECT_NE(page->html.find("<script src=\"/bridge.js\">"), std::string::npos);

    // Kept to show that a failed navigation does not use up a generation; otherwise events from
    // the page still shown would look old.
    long before = browser_.generation();
    EXPECT_FALSE(browser_.Navigate((folder_.path() / "missing.htm").string()));
    EXPECT_EQ(browser_.current_url(), path_);  // a failed navigation keeps the page
    EXPECT_EQ(browser_.generation(), before);
    EXPECT_TRUE(browser_.Navigate(std::string(kAboutBlank)));
    EXPECT_EQ(browser_.current_url(), "about:blank");
    EXPECT_GT(browser_.generation(), before);
    EXPECT_EQ(browser_.document().GetElementById("match"), nullptr);
    // The replaced page's document is handed over once, to be freed when it suits.
    EXPECT_NE(browser_.TakeReplacedDocument().GetElementById("match"), nullptr);
    EXPECT_TRUE(browser_.TakeReplacedDocument().elements().empty());
}

TEST_F(BrowserTest, ClicksRouteByIdAndClassInTableOrder) {
    // By id; by class; the first matching entry wins; a click inside a bound element bubbles to
    // it; an unbound element does nothing.
    EXPECT_TRUE(browser_.DispatchEvent(Click({{"a", "btn_link", {}}})));
    EXPECT_TRUE(browser_.DispatchEvent(Click({{"div", "chapter3", {"ExerChapter"}}})));
    EXPECT_TRUE(browser_.DispatchEvent(Click({{"div", "exit", {"num_li", "exit"}}})));
    EXPECT_TRUE(browser_.DispatchEvent(
        Click({{"span", "inner", {}}, {"div", "chapter3", {"ExerChapter"}}, {"body", "", {}}})));
    EXPECT_TRUE(browser_.DispatchEvent(Click({{"img", "pic", {}}, {"a", "btn_link", {}}})));
    EXPECT_FALSE(browser_.DispatchEvent(Click({{"div", "nobody", {"other"}}})));
    EXPECT_FALSE(browser_.DispatchEvent(Click({})));
    // Seven clicks leave five entries: the unbound div and the empty path log nothing, and the
    // exit div logs once although two entries match it.
    EXPECT_EQ(log_, (std::vector<std::string>{"link btn_link", "chapter chapter3", "exit by id",
                                              "chapter chapter3", "link btn_link"}));
}

TEST_F(BrowserTest, EventsFromAnOlderPageAreDropped) {
    DomEvent stale = Click({{"a", "btn_link", {}}}, {{"match", "", "text", "typed"}});
    long old = browser_.generation();
    // This page has a btn_link too, so routing by id alone would run the handler for the old
    // press. The event has to be refused for its generation before any lookup.
    const std::string other = folder_.Write("other.htm", "<a id=\"btn_link\">x</a>");
    ASSERT_TRUE(browser_.Navigate(other));
    EXPECT_FALSE(browser_.TakesFrom(old));
    EXPECT_FALSE(browser_.DispatchEvent(stale));
    EXPECT_FALSE(browser_.CallExternal(old, "add", {"1", "2"}, {}).has_value());
    // Back on the first file, a press made on it before the other page came stays dropped.
    ASSERT_TRUE(browser_.Navigate(path_));
    EXPECT_FALSE(browser_.DispatchEvent(stale));
    EXPECT_TRUE(log_.empty());
}

TEST_F(BrowserTest, EventsFromTheSamePageWrittenAgainGoToThePageShownNow) {
    // A press on the document of a generation before, the same file written again since (once
    // or more), reaches the element of the same id on the page shown now, without its form.
    DomEvent earlier = Click({{"a", "btn_link", {}}}, {{"match", "", "text", "typed"}});
    long first = browser_.generation();
    ASSERT_TRUE(browser_.Navigate(path_));
    ASSERT_TRUE(browser_.Navigate(path_));
    EXPECT_TRUE(browser_.TakesFrom(first));
    // A generation that has not been reached yet is refused, so accepting older ones does not mean
    // accepting any number.
    EXPECT_FALSE(browser_.TakesFrom(browser_.generation() + 1));
    EXPECT_TRUE(browser_.DispatchEvent(earlier));
    // The call itself goes through and returns its result, but the typed text sent with it belongs
    // to the document that was replaced and must not overwrite the field.
    EXPECT_EQ(browser_.CallExternal(first, "add", {"1", "2"}, {{"match", "", "text", "typed"}}),
              "3");
    EXPECT_EQ(log_, std::vector<std::string>{"link btn_link"});
    EXPECT_EQ(browser_.document().GetElementById("match")->value, "旧");  // form state ignored
}

// Where a page's ids are places in a list, a press made on the list before it was written again
// goes on only while the page lists the same items in the same order: row 3 of another list is
// another question. A page without items keeps forwarding its presses (答案演示 is 答案演示).
TEST_F(BrowserTest, PressesOnAListWrittenWithOtherRowsAreDropped) {
    // Row ids are positions (tr0, tr1 and so on) and data-item names the item, so two lists of
    // equal length have the same ids and differ only in data-item. The exit div is in every list,
    // so a refused press is due to the rows and not to a missing element.
    auto list = [](std::vector<int> items) {
        std::string rows;
        for (std::size_t i = 0; i < items.size(); ++i) {
            rows += "<tr id=\"tr" + std::to_string(i) + "\" data-item=\"" +
                    std::to_string(items[i]) + "\"><td>row</td></tr>";
        }
        return "<div class=\"num_li exit\" id=\"exit\">x</div><table>" + rows + "</table>";
    };
    struct Case {
        const char* name;
        std::vector<int> before, after;
        bool goes_on;
    } cases[] = {
        {"the same rows written again", {1001, 1003, 1262}, {1001, 1003, 1262}, true},
        {"a search with other rows", {1001, 1003, 1262}, {1262}, false},
        {"the same rows in another order", {1001, 1003}, {1003, 1001}, false},
        {"a row fewer", {1001, 1003}, {1001}, false},
        {"a page without rows", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        const std::string file = folder_.Write(".dyxx.htm", list(c.before));
        ASSERT_TRUE(browser_.Navigate(file));
        // The event and the generation must be taken before the second navigation, because they
        // stand for the press made on the first list.
        const DomEvent earlier = Click({{"div", "exit", {"num_li", "exit"}}});
        const long first = browser_.generation();
        folder_.Write(".dyxx.htm", list(c.after));
        ASSERT_TRUE(browser_.Navigate(file));
        EXPECT_EQ(browser_.TakesFrom(first), c.goes_on);
        EXPECT_EQ(browser_.DispatchEvent(earlier), c.goes_on);
        EXPECT_EQ(browser_.CallExternal(first, "add", {"0", "1"}, {}).has_value(), c.goes_on);
        // The list written since is the page's now: a press on it goes on as the list stays.
        const long since = browser_.generation();
        // The file is unchanged since the last navigation, so even where the first list was cut
        // off, the present one carries on.
        ASSERT_TRUE(browser_.Navigate(file));
        EXPECT_TRUE(browser_.TakesFrom(since));
        // Written back as it was, the first list's presses stay dropped.
        folder_.Write(".dyxx.htm", list(c.before));
        ASSERT_TRUE(browser_.Navigate(file));
        // The rows now equal the first list again, so comparing just those two would accept the
        // press. The change in between has to be remembered.
        EXPECT_EQ(browser_.TakesFrom(first), c.goes_on);
    }
}

TEST_F(BrowserTest, ExternalCallsTakeArgumentsAndReturnResults) {
    long gen = browser_.generation();
    // Arguments and results travel as strings; the handler does the conversion.
    EXPECT_EQ(browser_.CallExternal(gen, "add", {"2", "40"}, {}), "42");
    // The form state that comes with the call is in the mirror before the handler runs.
    EXPECT_EQ(browser_.CallExternal(gen, "echo", {"x"}, {{"match", "", "text", "新"}}), "新|x");
    // An unknown name gives no value rather than an empty string, so a caller can tell it from a
    // handler that returned nothing.
    EXPECT_FALSE(browser_.CallExternal(gen, "nosuch", {}, {}).has_value());
    ExternalTable empty;
    // With no table attached, even a name that worked before gives no value.
    browser_.SetExternal(nullptr);
    EXPECT_FALSE(browser_.CallExternal(gen, "add", {"1", "1"}, {}).has_value());
}

TEST_F(BrowserTest, FollowsLinksOnlyToPagesBesideIt) {
    folder_.Write("Next Page.htm", "<title>next</title>");
    std::string next = (folder_.path() / "Next Page.htm").string();
    // The query and fragment are dropped, %20 becomes a space, and the name is matched without
    // regard to case. The result has the spelling found on disk.
    EXPECT_EQ(browser_.ResolveLink("next%20page.htm?x=1#top"), next);
    // Refused in turn: a step out of the folder, an absolute path, two schemes, a bare fragment, a
    // file that does not exist, a drive path and an empty link.
    for (const char* href : {"../Next Page.htm", "/etc/passwd", "http://example.com/a.htm",
                             "javascript:void(0)", "#", "missing.htm", "C:\\x.htm", ""}) {
        EXPECT_FALSE(browser_.ResolveLink(href).has_value()) << href;
    }
    // A followed link arrives as an event with the href in its last field and no element path.
    // Following it loads another file, so sending the same event again finds it out of date.
    DomEvent follow{browser_.generation(), "navigate", {}, {}, "Next%20Page.htm"};
    EXPECT_TRUE(browser_.DispatchEvent(follow));
    EXPECT_EQ(browser_.current_url(), next);
    EXPECT_EQ(browser_.document().title(), "next");
    EXPECT_FALSE(browser_.DispatchEvent(follow));  // stale now
}

TEST_F(BrowserTest, DataExchangeReadsThePageAndLeavesMissingElementsAlone) {
    // Fields with an id are found by it, and radio buttons by group name and zero-based position.
    // The state moves the check from button 1 to button 2; the last entry matches no element and
    // is passed over.
    browser_.ApplyFormState({
        {"match", "", "text", "搜索词"},
        {"", "answer", "radio", "on", false, 1},
        {"", "answer", "radio", "on", true, 2},
        {"cb_known1", "", "checkbox", "on", true},
        {"ghost", "", "text", "nobody"},
    });
    // The starting values differ from what a read would give, so a variable that keeps its value
    // shows that its missing element was left alone.
    std::string match, seat = "keep";
    int answer = 7, missing_group = 5, known = 0;
    bool missing_check = true;
    // With true, values go from the page to the variables; with false, as in the writing test,
    // they go the other way.
    DataExchange dx(browser_, true);
    dx.Text("match", match);
    dx.Text("edit_zuowei", seat);
    dx.Radio("answer", answer);
    dx.Radio("rb_startfromstart", missing_group);
    dx.Check("cb_known1", known);
    dx.Check("cb_autoshowkey", missing_check);
    EXPECT_EQ(match, "搜索词");
    EXPECT_EQ(seat, "keep");
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(missing_group, 5);
    EXPECT_EQ(known, 1);
    EXPECT_TRUE(missing_check);

    // Only button 2 was checked, so clearing it leaves the group without a choice, which reads as
    // -1 and not as the old index.
    browser_.ApplyFormState({{"", "answer", "radio", "on", false, 2}});
    DataExchange(browser_, true).Radio("answer", answer);
    EXPECT_EQ(answer, -1);  // none checked
}

TEST_F(BrowserTest, DataExchangeWritesThePageAndTellsTheDisplay) {
    std::vector<ElementChange> changes;
    // The callback runs during the exchange calls below, so it has to be set before them, and the
    // vector it fills must outlive those calls.
    browser_.on_element_changed = [&](const ElementChange& c) { changes.push_back(c); };
    std::string match = "写入", missing = "x";
    int answer = 0;
    bool known = true;
    DataExchange dx(browser_, false);
    dx.Text("match", match);
    dx.Text("lefttime", missing);
    dx.Radio("answer", answer);
    dx.Check("cb_known1", known);

    const Document& doc = browser_.document();
    EXPECT_EQ(doc.GetElementById("match")->value, "写入");
    EXPECT_EQ(browser_.RadioIndex("answer"), 0);
    EXPECT_TRUE(doc.GetElementById("cb_known1")->checked);
    // Choosing one radio button reports the whole group, one change per button, so the display
    // also learns which ones to switch off: 1 + 3 + 1 = 5.
    ASSERT_EQ(changes.size(), 5u);  // match, three radios, the check box; nothing for lefttime
    EXPECT_EQ(changes[0].id, "match");
    EXPECT_EQ(changes[0].value, "写入");
    EXPECT_EQ(changes[0].generation, browser_.generation());
    // The text field comes first, so index 2 is the second radio button, which the page had
    // checked. It is now off, yet is_checked is true, so the state has to be read from checked.
    EXPECT_EQ(changes[2].name, "answer");
    EXPECT_EQ(changes[2].group_index, 1);
    EXPECT_TRUE(changes[2].is_checked);
    EXPECT_FALSE(changes[2].checked);

    // Writing -1 clears the group, the counterpart of reading -1 when nothing is chosen.
    answer = -1;
    DataExchange(browser_, false).Radio("answer", answer);
    EXPECT_EQ(browser_.RadioIndex("answer"), -1);
}

}  // namespace
}  // namespace plat::html
