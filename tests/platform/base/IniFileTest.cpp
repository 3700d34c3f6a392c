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

TEST(IniFile, WriteBackChangesOnlyTheKeysLineInTheSystemsForm) {
    fs::path dir = fs::temp_directory_path() / ("ini-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path file = dir / "cfg.ini";
    ASSERT_TRUE(plat::ReplaceFile(file, plat::text::to_gbk(kIni)));

    ASSERT_TRUE(plat::WriteIniString(file, "settings", "strict", "1"));  // the file's spelling
    ASSERT_TRUE(plat::WriteIniString(file, "Settings", "UseDB", "0"));   // "Key = Value" too
    ASSERT_TRUE(plat::WriteIniString(file, "Settings", "Added", "2"));
    ASSERT_TRUE(plat::WriteIniString(file, "New", "Key", "值"));
    EXPECT_EQ(*plat::ReadFile(file), plat::text::to_gbk("; settings\r\n"
                                                        "[Settings]\r\n"
                                                        "UseDB=0\r\n"
                                                        "Strict=1\r\n"
                                                        "Neg=-1\r\n"
                                                        "Lead=  42xyz\r\n"
                                                        "Quoted=\"  spaced  \"\r\n"
                                                        "Empty=\r\n"
                                                        "Added=2\r\n"
                                                        "[Version]\r\n"
                                                        "Name=重要提示\r\n"
                                                        "[New]\r\n"
                                                        "Key=值\r\n"));
    EXPECT_EQ(plat::ReadIniString(file, "new", "key"), "值");
    fs::remove_all(dir);
}

TEST(IniFile, EditsKeepEveryOtherLineByteForByte) {
    struct Edit {
        const char* before;
        const char* section;
        const char* key;
        const char* value;  // null: the key is deleted
        const char* after;
    };
    const Edit edits[] = {
        // Lines with LF only, blank lines, comments and blanks around "=" stay as they are.
        {"; top\n[A]\n  x = 1\n\n# note\ny=2\n\n[B]\nz=3\n", "A", "Y", "5",
         "; top\n[A]\n  x = 1\n\n# note\ny=5\n\n[B]\nz=3\n"},
        // A new key goes after the last key of its section, before the blank line.
        {"[A]\r\nx=1\r\n\r\n[B]\r\nz=3\r\n", "a", "New", "7",
         "[A]\r\nx=1\r\nNew=7\r\n\r\n[B]\r\nz=3\r\n"},
        // A last line without a line end gets one before what is added.
        {"[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        {"[A]\r\nx=1", "C", "y", "2", "[A]\r\nx=1\r\n[C]\r\ny=2\r\n"},
        // An empty (or missing) file.
        {"", "Settings", "AutoTurnNext", "0", "[Settings]\r\nAutoTurnNext=0\r\n"},
        // A key held twice (or in a section written twice) is changed everywhere.
        {"[A]\r\nx=1\r\n[B]\r\n[a]\r\nX=9\r\n", "A", "x", "3",
         "[A]\r\nx=3\r\n[B]\r\n[a]\r\nX=3\r\n"},
        // A key of another section, or a comment that looks like the key, is not touched; in
        // a section without keys the new key follows the header.
        {"[B]\r\nx=1\r\n[A]\r\n;x=1\r\n", "A", "x", "2", "[B]\r\nx=1\r\n[A]\r\nx=2\r\n;x=1\r\n"},
        {"[A]\r\nx=1\r\ny=2\n[B]\r\nx=3\r\n", "A", "x", nullptr, "[A]\r\ny=2\n[B]\r\nx=3\r\n"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(e.before) + " / " + e.section + " / " + e.key);
        IniFile ini;
        ini.LoadText(e.before);
        if (e.value != nullptr) {
            ini.SetString(e.section, e.key, e.value);
            EXPECT_EQ(ini.GetString(e.section, e.key), e.value);
        } else {
            ini.DeleteKey(e.section, e.key);
            EXPECT_FALSE(ini.HasKey(e.section, e.key));
        }
        EXPECT_EQ(ini.ToText(), e.after);
    }
}

TEST(IniFile, TrailingZeroBytesOfADecipheredFileAreIgnored) {
    IniFile ini;
    std::string text = "[Version]\r\nContact=x\r\n";
    text.append(5, '\0');
    ASSERT_TRUE(ini.LoadText(text));
    EXPECT_EQ(ini.GetString("Version", "Contact"), "x");
}
