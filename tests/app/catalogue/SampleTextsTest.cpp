// What the sample installation puts on the learner's pages: the requirement texts of its
// catalogue and the hint lines of its question packs, as the program reads them.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/CExtractFiles.h"
#include "app/DataCipher.h"
#include "app/PackFile.h"
#include "platform/base/IniFile.h"
#include "platform/base/Text.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tests/support/SampleHome.h"

namespace {

// The hint lines of a question pack's course file (UTF-8, with their colour), or an error text
// as the only line when the pack cannot be read.
std::vector<std::string> HintLines(const std::filesystem::path& home, int id) {
    const std::filesystem::path pack = home / "db" / (std::to_string(id) + ".dll");
    std::vector<FileInfo> list;
    if (!CExtractFiles(pack).ReadFileList(list)) {
        return {"no file list in " + pack.string()};
    }
    for (const FileInfo& entry : list) {
        if (plat::text::ascii_lower(entry.m_strName) != "course.dat") {
            continue;
        }
        std::string bytes;
        PackFile file(pack);
        if (!file.ReadAt(entry.m_nOffset, entry.m_nSize, bytes)) {
            return {"course.dat unreadable in " + pack.string()};
        }
        plat::IniFile course;
        course.LoadText(MakeDataFileCipher(home)->Decrypt(bytes));
        std::vector<std::string> lines;
        for (const std::string& key : course.Keys("Course")) {
            if (plat::text::ascii_lower(key).find("_line_") != std::string::npos) {
                lines.push_back(course.GetString("Course", key));
            }
        }
        return lines;
    }
    return {"no course.dat in " + pack.string()};
}

// The text with the menu items on a command's way set aside ("→“图片”" -> "→「图片”").
std::string MenuItemsAside(std::string text) {
    const std::string item = "→“";
    for (std::size_t at = text.find(item); at != std::string::npos; at = text.find(item, at)) {
        text.replace(at, item.size(), "→「");
    }
    return text;
}

}  // namespace

class SampleTextsTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        ASSERT_EQ(test_support::CopySampleInstallation(home), "");
        Globals::LoadKMFromXML();
        ASSERT_FALSE(Globals::s_arrTM.empty());
    }
};

// Every requirement and hint line says what to do in the screen's own words: menu commands,
// buttons and texts by their labels. None is the generic "do question N", none names an internal
// menu id (01#3, 05_15#2), a button's picture name or an empty label, none quotes the page's
// text, table, graphic or picture as if it were a label the learner could read ("第8行的“文字”"),
// and no hint leaves its red box unnamed ("单击<b>红框</b>处").
TEST_F(SampleTextsTest, EveryTextOnAPageSpeaksToALearner) {
    const std::regex generic("按要求完成第[0-9]+题");
    const std::regex internal_id("[0-9]{2}(_[0-9]{2})*#[0-9]+");
    const std::regex picture_name("“[A-Za-z_0-9]+”按钮");
    // A menu item ("→“图片”") or a control of that name is a label.
    const std::regex quoted_thing(
        "“(文字|表格|图形|图片)”(?!选项卡|按钮|列表|单选按钮|复选框|框|工具栏|→)");
    const std::regex unnamed_box("<b>红框</b>处(?!的)");
    auto speaks = [&](const std::string& text) {
        return !text.empty() && !std::regex_search(text, generic) &&
               !std::regex_search(text, internal_id) && !std::regex_search(text, picture_name) &&
               !std::regex_search(MenuItemsAside(text), quoted_thing) &&
               !std::regex_search(text, unnamed_box) && text.find("“”") == std::string::npos;
    };
    std::size_t hint_lines = 0;
    for (const auto& tm : Globals::s_arrTM) {
        EXPECT_TRUE(speaks(tm->m_strDesc)) << tm->m_nID << ": " << tm->m_strDesc;
        if (tm->m_nType != TMTYPE_OPERATION) {
            continue;
        }
        for (const std::string& line : HintLines(home, tm->m_nID)) {
            // "(r,g,b),text"
            const std::size_t text = line.find("),");
            ASSERT_NE(text, std::string::npos) << tm->m_nID << ": " << line;
            EXPECT_TRUE(speaks(line.substr(text + 2))) << tm->m_nID << ": " << line;
            ++hint_lines;
        }
    }
    EXPECT_GT(hint_lines, 0u);
}
