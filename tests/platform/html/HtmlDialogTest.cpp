#include "platform/html/HtmlDialog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "platform/ui/Styles.h"
#include "platform/ui/testing/Desktop.h"

namespace plat::html {
namespace {

class Panel : public HtmlDialog {
public:
    std::string left_time;
    int auto_turn = 0;
    int from_current = 0;
    bool external_allowed = true;
    int document_completes = 0;

protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Text("lefttime", left_time);
        dx.Check("cb_autoturn", auto_turn);
        dx.Radio("rb_start", from_current);
    }
    const ExternalTable* GetExternal() override { return &external_; }
    bool CanAccessExternal() override { return external_allowed; }
    void OnDocumentComplete(const std::string&) override { ++document_completes; }

private:
    ExternalTable external_{{"ping", [](const ExternalTable::Args&) { return "pong"; }}};
};

class HtmlDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        control_ = folder_.Write(".control.htm",
                                 "<input id=lefttime><input id=cb_autoturn type=checkbox>"
                                 "<input type=radio name=rb_start id=rb_start>"
                                 "<input type=radio name=rb_start id=rb_start>"
                                 "<a href=\".min.htm\" id=min>min</a>");
        box_ = folder_.Write(".min.htm", "<div id=box></div>");
        ui::DialogTemplate tpl;
        tpl.width_du = 40;
        tpl.height_du = 20;
        tpl.style = ui::WS_POPUP;
        panel_.SetTemplate(tpl);
        ASSERT_TRUE(panel_.CreateDialog(nullptr));
        ASSERT_TRUE(panel_.Navigate(control_));
    }

    ui::testing::Desktop desktop_;
    testing::TempFolder folder_;
    std::string control_, box_;
    Panel panel_;
};

TEST_F(HtmlDialogTest, KeepsTheLatestValueWrittenToEachElementOfThePage) {
    panel_.left_time = "剩余50分钟";
    panel_.auto_turn = 1;
    panel_.UpdateData(false);
    panel_.left_time = "剩余49分钟";
    panel_.UpdateData(false);
    auto changes = panel_.PageChanges();
    ASSERT_EQ(changes.size(), 4u);  // the box, the text, each radio of the group
    EXPECT_EQ(changes[1].id, "lefttime");
    EXPECT_EQ(changes[1].value, "剩余49分钟");
    EXPECT_TRUE(changes[0].checked);
    EXPECT_EQ(changes[2].group_index, 0);
    EXPECT_TRUE(changes[2].checked);
    EXPECT_EQ(changes[3].group_index, 1);
    EXPECT_FALSE(changes[3].checked);

    // A new page starts clean, and the bound values are read back from it.
    ASSERT_TRUE(panel_.Navigate(control_));
    EXPECT_TRUE(panel_.PageChanges().empty());
    EXPECT_EQ(panel_.document_completes, 2);
    panel_.UpdateData(true);
    EXPECT_EQ(panel_.left_time, "");
    EXPECT_EQ(panel_.auto_turn, 0);
}

// Radios that share one id are told apart by their place in the group, both ways; and what the
// learner changed on the page stays, although the display applies the program's changes again
// at every redraw.
TEST_F(HtmlDialogTest, RadiosSharingAnIdAndControlsTheLearnerChangedStayAsThePageShowsThem) {
    panel_.from_current = 1;
    panel_.auto_turn = 0;
    panel_.UpdateData(false);
    auto changes = panel_.PageChanges();  // cb_autoturn, lefttime, rb_start#0, rb_start#1
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_FALSE(changes[2].checked);
    EXPECT_TRUE(changes[3].checked);

    // The learner ticks the box and chooses the first radio; the page reports it with a call.
    const long gen = panel_.browser().generation();
    const FormState form = {{"cb_autoturn", "", "checkbox", "on", true},
                            {"rb_start", "rb_start", "radio", "on", true, 0},
                            {"rb_start", "rb_start", "radio", "on", false, 1}};
    EXPECT_EQ(panel_.OnExternalCall(gen, "ping", {}, form), "pong");
    panel_.UpdateData(true);
    EXPECT_EQ(panel_.auto_turn, 1);
    EXPECT_EQ(panel_.from_current, 0);
    changes = panel_.PageChanges();
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_TRUE(changes[0].checked);
    EXPECT_TRUE(changes[2].checked);
    EXPECT_FALSE(changes[3].checked);

    // Then the second radio alone.
    EXPECT_EQ(panel_.OnExternalCall(gen, "ping", {},
                                    {{"rb_start", "rb_start", "radio", "on", false, 0},
                                     {"rb_start", "rb_start", "radio", "on", true, 1}}),
              "pong");
    panel_.UpdateData(true);
    EXPECT_EQ(panel_.from_current, 1);
    EXPECT_EQ(panel_.auto_turn, 1);
}

// Each write carries a serial that grows, so the display applies it once and a later redraw
// never puts it back over what the learner changed; what the page reports keeps its serial.
TEST_F(HtmlDialogTest, EveryWriteIntoThePageGetsAGrowingSerialAndAReportKeepsIt) {
    panel_.UpdateData(false);
    auto first = panel_.PageChanges();
    long last = 0;
    for (const auto& c : first) {
        EXPECT_GT(c.serial, 0);
        last = std::max(last, c.serial);
    }
    const long gen = panel_.browser().generation();
    EXPECT_EQ(panel_.OnExternalCall(gen, "ping", {}, {{"cb_autoturn", "", "checkbox", "on", true}}),
              "pong");
    for (const auto& c : panel_.PageChanges()) {
        EXPECT_LE(c.serial, last) << c.id;  // the learner's report is no new write
    }
    panel_.auto_turn = 0;
    panel_.UpdateData(false);
    for (const auto& c : panel_.PageChanges()) {
        EXPECT_GT(c.serial, last) << c.id;
    }
}

TEST_F(HtmlDialogTest, FollowsALinkAndRefusesExternalCallsWhenNotAllowed) {
    long gen = panel_.browser().generation();
    EXPECT_EQ(panel_.OnExternalCall(gen, "ping", {}, {}), "pong");
    panel_.external_allowed = false;
    EXPECT_FALSE(panel_.OnExternalCall(gen, "ping", {}, {}).has_value());

    EXPECT_TRUE(panel_.OnPageEvent({gen, "navigate", {}, {}, ".min.htm"}));
    EXPECT_EQ(panel_.GetCurrentUrl(), box_);
    EXPECT_FALSE(panel_.OnPageEvent({gen, "navigate", {}, {}, ".control.htm"}));  // stale
    EXPECT_EQ(panel_.GetCurrentUrl(), box_);
}

}  // namespace
}  // namespace plat::html
