#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;
using plat::IniFile;

namespace {

const char* const kIni =
    "; settings\r\n"
    "[Settings]\r\n"
    "UseDB = 1 \r\n"
    "Strict=abc\r\n"
    "Neg=-1\r\n"
    "Lead=  42xyz\r\n"
    "Quoted=\"  spaced  \"\r\n"
    "Empty=\r\n"
    "[Version]\r\n"
    "Name=重要提示\r\n";

struct Case {
    const char* section;
    const char* key;
    const char* def;
    std::size_t max_size;
    const char* expect;
};

}  // namespace

TEST(IniFile, ReadsValuesTheWayTheSystemExpects) {
    IniFile ini;
    ASSERT_TRUE(ini.LoadText(plat::text::to_gbk(kIni)));
    const Case cases[] = {
        {"Settings", "UseDB", "", 0, "1"},                 // trimmed
        {"settings", "usedb", "", 0, "1"},                 // section and key ignore case
        {"SETTINGS", "Quoted", "", 0, "  spaced  "},       // one pair of quotes removed
        {"Settings", "Empty", "dflt", 0, ""},              // present but empty: not the default
        {"Settings", "Missing", "dflt", 0, "dflt"},        // missing key
        {"Nowhere", "UseDB", "dflt", 0, "dflt"},           // missing section
        {"Settings", "Missing", "默认 €😀", 0, "默认 €😀"},  // a UTF-8 default as given
        {"Settings", "Missing", "默认 €😀", 64, "默认 €😀"},
        {"Settings", "Missing", "默认值", 5, "默认"},  // a default the buffer cuts
        {"Version", "Name", "", 0, "重要提示"},        // GBK in the file, UTF-8 out
        {"Version", "Name", "", 4, "重"},              // a 4-byte buffer holds 3 bytes: one char
        {"Version", "Name", "", 6, "重要"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.GetString(c.section, c.key, c.def, c.max_size), c.expect)
            << c.section << "/" << c.key << " max " << c.max_size;
    }
}

TEST(IniFile, IntegersReadLikeAtoi) {
    IniFile ini;
    ini.LoadText(kIni);
    EXPECT_EQ(ini.GetInt("Settings", "UseDB", 9), 1);
    EXPECT_EQ(ini.GetInt("Settings", "Strict", 9), 0);  // "abc"
    EXPECT_EQ(ini.GetInt("Settings", "Neg", 9), -1);
    EXPECT_EQ(ini.GetInt("Settings", "Lead", 9), 42);
    EXPECT_EQ(ini.GetInt("Settings", "Empty", 9), 0);
    EXPECT_EQ(ini.GetInt("Settings", "Missing", 9), 9);
    EXPECT_EQ(plat::AtoI("99999999999"), 2147483647);
}

TEST(IniFile, WriteBackKeepsTheRestOfTheFile) {
    fs::path dir = fs::temp_directory_path() / ("ini-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "cfg.ini";
    ASSERT_TRUE(plat::ReplaceFile(file, plat::text::to_gbk(kIni)));

    ASSERT_TRUE(plat::WriteIniString(file, "settings", "strict", "1"));
    ASSERT_TRUE(plat::WriteIniString(file, "New", "Key", "值"));

    std::string text = plat::text::from_gbk(*plat::ReadFile(file));
    EXPECT_NE(text.find("; settings"), std::string::npos);
    EXPECT_NE(text.find("Name"), std::string::npos);
    EXPECT_LT(text.find("UseDB"), text.find("Strict"));  // order kept
    EXPECT_EQ(plat::ReadIniInt(file, "Settings", "Strict"), 1);
    EXPECT_EQ(plat::ReadIniString(file, "new", "key"), "值");
    fs::remove_all(dir);
}

TEST(IniFile, TrailingZeroBytesOfADecipheredFileAreIgnored) {
    IniFile ini;
    std::string text = "[Version]\r\nContact=x\r\n";
    text.append(5, '\0');
    ASSERT_TRUE(ini.LoadText(text));
    EXPECT_EQ(ini.GetString("Version", "Contact"), "x");
}
