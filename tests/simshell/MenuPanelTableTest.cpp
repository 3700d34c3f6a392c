// The panel table of the suite menu: the slot layout the question scripts address, the openers
// and their panels, and item positions.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "simshell/MenuPanelTable.h"

using simshell::FindMenuPanel;
using simshell::kMenuPanels;
using simshell::MenuPanelSpec;

// The running total is the first slot the next panel must have, so a gap, an overlap or a panel
// out of order fails at its own row. Panel 01 holds 17 items from slot 10, so the panel after it
// begins at 27.
TEST(MenuPanelTable, ItemSlotsFollowEachOtherAfterTheTitlesAndFillTheArray) {
    int next = simshell::kMenuTitles;
    for (const MenuPanelSpec& panel : kMenuPanels) {
        EXPECT_EQ(panel.first_item_slot, next) << panel.id;
        next += panel.items;
    }
    EXPECT_EQ(next, simshell::kMenuItemSlots);
}

TEST(MenuPanelTable, PanelSlotsAreTheOpenersEntriesInTheirParentsBlock) {
    // One block per top panel and per second-level panel with openers, in this order.
    std::map<std::string, int, std::less<>> block;
    // A block reserves one slot for each item of its panel, opener or not, so the block of 02
    // starts 17 slots after that of 01.
    int start = simshell::kMenuTitles;
    for (const char* id :
         {"01", "02", "03", "04", "05", "05_15", "05_16", "06", "07", "08", "09", "10"}) {
        block[id] = start;
        start += FindMenuPanel(id)->items;
    }
    EXPECT_EQ(start, simshell::kMenuPanelSlots);
    int levels[4] = {};
    for (const MenuPanelSpec& panel : kMenuPanels) {
        ++levels[panel.Level()];
        // Top panels stand before the blocks, at their number less one: 01 in slot 0, 10 in slot
        // 9.
        if (panel.Level() == 1) {
            EXPECT_EQ(panel.panel_slot, panel.OpenerNumber() - 1) << panel.id;
            continue;
        }
        const MenuPanelSpec* parent = FindMenuPanel(panel.ParentId());
        ASSERT_NE(parent, nullptr) << panel.id;
        EXPECT_TRUE(parent->IsOpener(panel.OpenerNumber())) << panel.id;
        // Item numbers start at 1, so the panel of item 15 stands 14 slots into its parent's
        // block. A parent absent from the list above makes at() throw.
        EXPECT_EQ(panel.panel_slot, block.at(std::string(parent->id)) + panel.OpenerNumber() - 1)
            << panel.id;
        EXPECT_EQ(panel.first_id, 1010) << panel.id;
    }
    EXPECT_EQ(levels[1], 10);
    EXPECT_EQ(levels[2], 21);
    EXPECT_EQ(levels[3], 15);
    // Every opener opens a panel of the table.
    for (const MenuPanelSpec& panel : kMenuPanels) {
        for (int k = 1; k <= panel.items; ++k) {
            if (panel.IsOpener(k)) {
                EXPECT_NE(FindMenuPanel(simshell::SubPanelId(panel.id, k)), nullptr)
                    << panel.id << "#" << k;
            }
        }
    }
}

TEST(MenuPanelTable, ItemTopsAddTheGapsBeforeEachItem) {
    struct Case {
        const char* panel;
        std::vector<int> tops;
    };
    // Items step by 20 pixels and a gap widens the step before its item: in panel 01 item 9 is at
    // 162 and item 10 at 189, a step of 27. Gaps differ in size, and the first top is not the same
    // in all panels.
    const Case cases[] = {
        {"01", {2, 22, 42, 62, 82, 102, 122, 142, 162, 189, 209, 229, 249, 278, 307, 336, 356}},
        {"04", {2, 22, 49, 69, 98, 118, 147, 172, 196}},
        {"03_11", {4, 24}},
        {"05_01", {2, 22}},
    };
    for (const Case& c : cases) {
        const MenuPanelSpec* panel = FindMenuPanel(c.panel);
        ASSERT_EQ(panel->items, static_cast<int>(c.tops.size())) << c.panel;
        for (int k = 1; k <= panel->items; ++k) {
            EXPECT_EQ(panel->ItemTop(k), c.tops[static_cast<std::size_t>(k - 1)])
                << c.panel << "#" << k;
        }
    }
    EXPECT_EQ(FindMenuPanel("03_11")->item_x, 6);
    EXPECT_EQ(FindMenuPanel("05_01")->item_x, 3);
}

TEST(MenuPanelTable, HookedItemsAreFoundByTheirSlots) {
    struct Case {
        const char* panel;
        int item;
        int slot;
    };
    // Panel 01 starts at slot 10, so its item 15 is in slot 10 + 15 - 1 = 24. Adding an item to a
    // panel shifts the slots of the panels after it.
    for (const Case& c : {Case{"01", 15, 24}, Case{"05_15_07", 7, 197}, Case{"03_05", 11, 133},
                          Case{"10_02", 7, 351}}) {
        const MenuPanelSpec* panel = FindMenuPanel(c.panel);
        EXPECT_EQ(panel->first_item_slot + c.item - 1, c.slot) << c.panel << "#" << c.item;
    }
    EXPECT_EQ(FindMenuPanel("01")->first_id, 1002);
    EXPECT_EQ(FindMenuPanel("02")->first_id, 1002);
    EXPECT_EQ(FindMenuPanel("10")->first_id, 1010);
    EXPECT_EQ(FindMenuPanel("00"), nullptr);
}
