/*
 * Pins the built-in context menus and the reader of their text form. A ContextMenuSet finds a
 * resource by its id, and the resource holds a tree in which popups carry children and separators
 * take up an index like any item. Commands are looked up within one menu, since the same id can
 * mean something else in another. The last test gives ContextMenuResource::Parse broken texts and
 * expects a TableError with the right line.
 */
#include <gtest/gtest.h>

#include <string>

#include "questions/ContextMenuSet.h"
#include "questions/TableError.h"

namespace questions {
namespace {

using Kind = ContextMenuItem::Kind;

// Popup names repeat, for instance IDR_OrvixTABLE for 275, 278 and 280, so only the resource id
// identifies a menu.
TEST(ContextMenus, AllNineResourcesAreThereWithTheirPopupNames) {
    auto menus = ContextMenuSet::LoadBuiltin();
    const std::pair<int, const char*> expected[] = {
        {272, "IDR_Orvixchange"}, {273, "IDR_Orvixfile"},    {274, "IDR_Orvixwenben"},
        {275, "IDR_OrvixTABLE"},  {276, "IDR_OrvixTABLE1"},  {277, "IDR_OrvixTABLE1"},
        {278, "IDR_OrvixTABLE"},  {279, "IDR_OrvixPICTURE"}, {280, "IDR_OrvixTABLE"},
    };
    ASSERT_EQ(menus.All().size(), 9u);
    for (const auto& [id, name] : expected) {
        ASSERT_NE(menus.Find(id), nullptr) << id;
        EXPECT_EQ(menus.Find(id)->popup_name, name);
    }
}

TEST(ContextMenus, ItemsKeepTheirTextsIdsAndNesting) {
    auto menus = ContextMenuSet::LoadBuiltin();
    const auto& m273 = *menus.Find(273);
    ASSERT_EQ(m273.items.size(), 14u);
    // Separators count as items, so leaving one out would shift the indexes checked below.
    EXPECT_EQ(m273.items[4].kind, Kind::Separator);
    EXPECT_EQ(m273.items[9].kind, Kind::Popup);
    EXPECT_EQ(m273.items[9].text, "&S.插入符号");
    EXPECT_EQ(m273.items[9].children.size(), 10u);
    EXPECT_EQ(m273.items[9].children[9].id, 33706);
    EXPECT_EQ(m273.items[13].text, "&L.页面设置...   Ctrl+L");
    // Trailing blanks are part of the texts.
    EXPECT_EQ(menus.Find(274)->items[0].text, "&T.剪切      Ctrl+X    ");
    EXPECT_EQ(menus.Find(275)->items[3].text, "&W.绕排方式 ");
    // Three levels: 276's data popup holds the cell calculations.
    const auto& data = menus.Find(276)->items.at(21);
    EXPECT_EQ(data.text, "&A.数据处理");
    EXPECT_EQ(data.children.at(0).children.at(10).id, 33804);
    // The picture menu's properties item is written with the digit zero.
    EXPECT_EQ(menus.Find(279)->ItemsWithCommand(33773).at(0)->text, "&0.对象属性...");
    // Ids stand for other commands in other menus.
    EXPECT_EQ(menus.Find(276)->ItemsWithCommand(33732).at(0)->text, "&G.创建图表...");
    // Command 33732 creates a chart in menu 276 but is greyscale here, so a command says nothing
    // without its menu.
    EXPECT_EQ(menus.Find(279)->ItemsWithCommand(33732).at(0)->text, "&G.灰度");
    // An unknown command gives an empty list rather than an error; the table check reports this
    // same pair as a fault.
    EXPECT_TRUE(menus.Find(272)->ItemsWithCommand(33684).empty());
}

// The texts are minimal, so the expected line can be counted by hand.
TEST(ContextMenus, ParseFaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"item 1 \"a\"\n", 1, "expected \"menu"},
        {"menu x \"a\"\n", 1, "resource id"},
        {"menu 1 a\n", 1, "quoted name"},
        {"menu 1 \"a\"\n  item 2 \"b\"\n", 2, "deeper"},
        {"menu 1 \"a\"\n item 2 \"b\"\n", 2, "two blanks"},
        {"menu 1 \"a\"\npopup \"p\"\nitem 2 \"b\"\n", 3, "at least one item"},
        {"menu 1 \"a\"\npopup \"p\"\n", 2, "at least one item"},
        {"menu 1 \"a\"\nitem 0 \"b\"\n", 2, "command id"},
        {"menu 1 \"a\"\nitem 5 \"b\" c\n", 2, "quoted text"},
        {"menu 1 \"a\"\nbutton 5 \"b\"\n", 2, "expected \"item\""},
        {"# nothing\n", 1, "no menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            ContextMenuResource::Parse(c.text, "m.txt");
            // Reached only when Parse did not throw. It records the failure and lets the loop go
            // on to the remaining cases.
            ADD_FAILURE() << "accepted";
        } catch (const TableError& e) {
            EXPECT_EQ(e.line(), c.line);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace questions
