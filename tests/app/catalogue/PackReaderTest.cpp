/*
 * Builds pack files byte by byte or with PackWriter and checks how CExtractFiles reads their lists
 * and unpacks them. A pack is read from its end: marker length, marker, entry count, base offset,
 * then the entries, with file data in front. Callers first read the top-level list, then set the
 * shared mode and the image target, and only then extract; nested folder lists are parsed during
 * extraction, so damage in them shows up there. Pictures go to an image list and a map keyed by
 * pack and entry name, slide and course data to the resource folder. The last part runs the pass
 * over db/share that loading a catalogue starts, and PackFile's bounds on their own.
 */
#include <gtest/gtest.h>

#include "app/CExtractFiles.h"
#include "app/PackFile.h"
#include "tests/app/catalogue/CatalogueFixture.h"
#include "tools/content/PackWriter.h"

namespace fs = std::filesystem;
using content::PackEntry;
using content::PackWriter;

namespace {

std::vector<std::string> Names(const std::vector<FileInfo>& list) {
    std::vector<std::string> names;
    for (const FileInfo& entry : list) {
        names.push_back(entry.m_strName);
    }
    return names;
}

// A pack of one top-level entry whose fields are written by hand: offset, size, flags, name.
std::string OneEntryPack(std::int32_t offset, std::int32_t size, const std::string& name,
                         std::int32_t name_length = -1, std::uint32_t count = 1) {
    // The ten data bytes are the whole room an entry may point into, so offset 0 with size 10 is
    // the largest entry that fits.
    std::string out = "0123456789";  // data area
    PackWriter::PutInt32(out, offset);
    PackWriter::PutInt32(out, size);
    out.push_back('\0');
    out += name;
    // A negative argument means the true length. Any other value is written as given, which lets a
    // case claim a length that the name does not have.
    PackWriter::PutInt32(out,
                         name_length < 0 ? static_cast<std::int32_t>(name.size()) : name_length);
    PackWriter::PutInt32(out, 0);  // base offset
    PackWriter::PutInt32(out, static_cast<std::int32_t>(count));
    PackWriter::PutCountedText(out, kPackMarkers[0]);
    return out;
}

}  // namespace

// The map and the image list live as long as the test, so readers used one after another in a test
// add to the same store.
class PackReaderTest : public CatalogueFixture {
protected:
    // The file name matters as well as the bytes: its stem in lower case becomes the first part of
    // each picture key, as Menu_Main.dll gives menu_main\a.jpg.
    fs::path Pack(const std::string& bytes, const std::string& name = "pack.dll") {
        fs::path path = home / "db" / name;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does
        // not compile in a function that returns one.
        EXPECT_TRUE(plat::ReplaceFile(path, bytes));
        return path;
    }
    bool ReadList(const std::string& bytes, std::vector<FileInfo>& list) {
        return CExtractFiles(Pack(bytes)).ReadFileList(list);
    }
    ImageMap map;
    ImageList images;
};

TEST_F(PackReaderTest, NestedFoldersRoundTripInSharedMode) {
    PackWriter writer;
    writer.Marker(1).BaseShift(3);
    writer.AddFile("a.jpg", "AAAA")
        .Add(
            PackEntry::Folder("f", {PackEntry::File("Slide.DAT", "slide bytes"),
                                    PackEntry::Folder("g", {PackEntry::File("COURSE.dat", "course"),
                                                            PackEntry::File("B.JPG", "BB")})}))
        .AddFile("readme.txt", "not used");
    fs::path path = Pack(writer.Build(), "Menu_Main.dll");

    CExtractFiles reader(path);
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    // Only the top level is listed. The entries inside f appear once ExtractAll walks into the
    // folder.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a.jpg", "f", "readme.txt"}));
    EXPECT_TRUE(list[1].IsFolder());
    EXPECT_EQ(list[0].m_nOffset, 0);  // absolute once the base offset is added
    EXPECT_EQ(list[0].m_nSize, 4);

    reader.m_bSharedStore = true;
    reader.SetImageTarget(&map, &images);
    // The target folder is a relative name, so it would turn up under the working directory if it
    // were created.
    fs::path cwd = fs::current_path();
    ASSERT_TRUE(reader.ExtractAll(list, "notused"));
    ASSERT_EQ(images.size(), 2u);
    // The key is asserted before it is used, since operator[] on a missing key would insert an
    // empty pointer that the next line dereferences.
    ASSERT_TRUE(map.count("menu_main\\a.jpg"));
    EXPECT_EQ(map["menu_main\\a.jpg"]->m_raw, "AAAA");
    ASSERT_TRUE(map.count("menu_main\\b.jpg"));  // only the entry's own name counts
    EXPECT_EQ(map["menu_main\\b.jpg"]->m_raw, "BB");
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".slide.dat"), "slide bytes");
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".course.dat"), "course");
    EXPECT_FALSE(fs::exists(cwd / "notused"));  // no folder is made for folder entries
}

TEST_F(PackReaderTest, DamagedListsAreRejected) {
    std::string marker21 = kPackMarkers[1];
    // The zero follows the 21 marker bytes, so the stored length is 26 while the text up to the
    // zero is still the known marker. Such a pack is accepted.
    std::string long_marker = marker21 + '\0' + "tail";
    std::string good_marker;
    PackWriter::PutInt32(good_marker, 0);  // base
    PackWriter::PutInt32(good_marker, 0);  // count
    std::string accepted_long = good_marker;
    PackWriter::PutCountedText(accepted_long, long_marker);
    std::string wrong_marker = good_marker;
    PackWriter::PutCountedText(wrong_marker, "2C3RIJUEHUESAPSPPPOSb");
    // The 260 bytes are really in the file, so the length does not run past its start.
    std::string marker_260 = good_marker + std::string(260, 'x');
    PackWriter::PutInt32(marker_260, 260);
    std::string negative_marker = good_marker;
    PackWriter::PutInt32(negative_marker, -1);

    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
    };
    // Bounds have to hold without wrapping: offset 8 plus size 0x7FFFFFFF does not fit in 32
    // signed bits, and a sum that wrapped to a negative number would pass a simple comparison with
    // the file size. The count 0xFFFFFFFF is stored as -1 and must not drive a loop or an
    // allocation. Names holding a separator, the parent name and bytes that do not decode as GBK
    // are refused while the list is read, before anything is extracted.
    const Case cases[] = {
        {"empty list", PackWriter().Build(), true},
        {"marker with a zero after 21 bytes", accepted_long, true},
        {"shorter than 4 bytes", "abc", false},
        {"marker length 260", marker_260, false},
        {"negative marker length", negative_marker, false},
        {"unknown marker", wrong_marker, false},
        {"marker only", std::string(kPackMarkers[0]) + "\x15\0\0\0", false},
        {"good entry", OneEntryPack(2, 5, "a.jpg"), true},
        {"entry reaching the end of its data", OneEntryPack(0, 10, "a.jpg"), true},
        {"name length 260", OneEntryPack(0, 1, std::string(260, 'n')), false},
        {"name length past the file", OneEntryPack(0, 1, "a.jpg", 100000), false},
        {"negative size", OneEntryPack(0, -1, "a.jpg"), false},
        {"negative offset", OneEntryPack(-4, 2, "a.jpg"), false},
        {"offset past the file", OneEntryPack(5000, 1, "a.jpg"), false},
        {"size past the file", OneEntryPack(8, 0x7FFFFFFF, "a.jpg"), false},
        {"more entries than the file holds", OneEntryPack(0, 1, "a.jpg", -1, 0xFFFFFFFF), false},
        {"name with a separator", OneEntryPack(0, 1, "..\\x.jpg"), false},
        {"name with a slash", OneEntryPack(0, 1, "a/x.jpg"), false},
        {"parent name", OneEntryPack(0, 1, ".."), false},
        {"name that is not GBK", OneEntryPack(0, 1, "\x81"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileInfo> list;
        EXPECT_EQ(ReadList(c.bytes, list), c.ok);
    }
    std::vector<FileInfo> list;
    EXPECT_FALSE(CExtractFiles(home / "db" / "missing.dll").ReadFileList(list));
}

TEST_F(PackReaderTest, EntryNamesAreMatchedWhateverTheirCase) {
    PackWriter writer;
    writer.AddFile("Slide.DAT", "S").AddFile("COURSE.dat", "C").AddFile("Pic.JPG", "P");
    // a.jpg.bak is taken as a picture although .jpg is not its ending, while a.jpeg is not taken
    // and readme.txt is passed over without an error.
    writer.AddFile("a.jpg.bak", "B").AddFile("a.jpeg", "J").AddFile("readme.txt", "R");
    CExtractFiles reader(Pack(writer.Build(), "ABC.dll"));
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    reader.m_bSharedStore = true;
    reader.SetImageTarget(&map, &images);
    ASSERT_TRUE(reader.ExtractAll(list, "notused"));
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".slide.dat"), "S");
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".course.dat"), "C");
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0]->m_strName, "abc\\pic.jpg");
    EXPECT_EQ(images[1]->m_strName, "abc\\a.jpg.bak");
}

TEST_F(PackReaderTest, TheLaterOfTwoEqualKeysIsFoundAndBothAreKept) {
    PackWriter writer;
    // The folder name is no part of the key and case is ignored, so x.jpg and sub/X.jpg both
    // become abc\x.jpg. The map entry moves to the later picture while the list keeps both.
    writer.AddFile("x.jpg", "first")
        .Add(PackEntry::Folder("sub", {PackEntry::File("X.jpg", "second")}));
    CExtractFiles reader(Pack(writer.Build(), "abc.dll"));
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    reader.m_bSharedStore = true;
    reader.SetImageTarget(&map, &images);
    ASSERT_TRUE(reader.ExtractAll(list, "notused"));
    EXPECT_EQ(images.size(), 2u);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_EQ(map["abc\\x.jpg"]->m_raw, "second");
}

TEST_F(PackReaderTest, DamagedFoldersStopTheExtraction) {
    // A folder whose nested list claims more entries than its data holds.
    std::string bad_nested;
    // Eight bytes in all: a base offset of 0 and a count of 7, with no entry in front of them.
    PackWriter::PutInt32(bad_nested, 0);
    PackWriter::PutInt32(bad_nested, 7);
    // A folder whose nested list names the folder itself, `fan_out` times: a loop that would
    // otherwise be walked fan_out ^ depth times.
    auto loop = [](int fan_out) {
        std::string data;
        // One entry takes 4 bytes of offset, 4 of size, 1 of flags, 1 of name and 4 of name
        // length, and base and count add 8. That gives 22 bytes for one entry and 64 for four, so
        // each entry's size spans the whole folder again.
        std::int32_t size = (4 + 4 + 1 + 1 + 4) * fan_out + 8;
        for (int i = 0; i < fan_out; ++i) {
            PackWriter::PutInt32(data, 0);  // offset of the nested entry: the folder again
            PackWriter::PutInt32(data, size);
            data.push_back(static_cast<char>(0x80));  // a folder
            PackWriter::PutCountedText(data, "f");
        }
        PackWriter::PutInt32(data, 0);  // nested base
        PackWriter::PutInt32(data, fan_out);
        return data;
    };

    for (const std::string& folder_data : {bad_nested, loop(1), loop(4)}) {
        // The folder's data opens the file, so a nested offset of 0 on a base of 0 leads straight
        // back to it.
        std::string bytes = folder_data;
        PackWriter::PutInt32(bytes, 0);
        PackWriter::PutInt32(bytes, static_cast<std::int32_t>(folder_data.size()));
        bytes.push_back(static_cast<char>(0x80));
        PackWriter::PutCountedText(bytes, "f");
        PackWriter::PutInt32(bytes, 0);
        PackWriter::PutInt32(bytes, 1);
        PackWriter::PutCountedText(bytes, kPackMarkers[0]);
        CExtractFiles reader(Pack(bytes));
        std::vector<FileInfo> list;
        // The top-level list is sound and must read; only the extraction meets the damage.
        ASSERT_TRUE(reader.ReadFileList(list));
        reader.m_bSharedStore = true;
        // With an image target set, a false result cannot come from pictures having nowhere to go.
        reader.SetImageTarget(&map, &images);
        EXPECT_FALSE(reader.ExtractAll(list, "notused"));
    }
}

TEST_F(PackReaderTest, ExtractionChecksItsArgumentsAndOutputs) {
    PackWriter writer;
    writer.AddFile("slide.dat", "S").AddFile("p.jpg", "P");
    fs::path path = Pack(writer.Build());
    CExtractFiles reader(path);
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));

    EXPECT_FALSE(reader.ExtractAll(list, ""));  // no target folder
    EXPECT_FALSE(CExtractFiles(home / "db" / "gone.dll").ExtractAll(list, "notused"));
    EXPECT_FALSE(CExtractFiles("").ExtractAll(list, "notused"));

    // Question mode without a place for its pictures.
    EXPECT_FALSE(reader.ExtractAll(list, "notused"));

    // The resource folder cannot take .slide.dat.
    reader.m_resFolder = home / "no" / "such" / "folder";
    EXPECT_FALSE(reader.ExtractAll(list, "notused"));
    // The list is compared whole, so the four failures before this one must have returned false
    // without a message.
    EXPECT_EQ(messages, (std::vector<std::string>{"创建Slide失败，请与技术支持联系！"}));
}

TEST_F(PackReaderTest, FlatListsHaveTheirOwnLimits) {
    // The flat layout has no flags byte and no base offset: each entry is offset, size, name and
    // name length, and the file ends with count, marker and marker length.
    auto flat = [](std::int32_t marker_length, std::uint32_t count, std::int32_t name_length) {
        std::string out = "datadata";
        // At most three entries are written whatever the count claims. Offsets alternate between 0
        // and 4, which lets the result tell e0 from e1.
        for (std::uint32_t i = 0; i < std::min<std::uint32_t>(count, 3); ++i) {
            PackWriter::PutInt32(out, 4 * static_cast<std::int32_t>(i % 2));  // offset
            PackWriter::PutInt32(out, 4);                                     // size
            std::string name = "e" + std::to_string(i) + ".jpg";
            out += name;
            PackWriter::PutInt32(
                out, name_length < 0 ? static_cast<std::int32_t>(name.size()) : name_length);
        }
        PackWriter::PutInt32(out, static_cast<std::int32_t>(count));
        out += kPackMarkers[0];
        PackWriter::PutInt32(out, marker_length);
        return out;
    };
    struct Case {
        const char* what;
        std::string bytes;
        bool ok;
        std::size_t entries;
    };
    // In the last case an entry is 4 + 4 + 6 + 4 = 18 bytes. Cutting the 8 data bytes and 12 more
    // leaves 6 bytes of the first entry, so the count says three and only two are whole.
    const Case cases[] = {
        {"two entries", flat(21, 2, -1), true, 2},
        {"marker length 22", flat(22, 2, -1), false, 0},
        {"101 entries", flat(21, 101, -1), false, 0},
        {"name length 201", flat(21, 1, 201), false, 0},
        {"count past the entries", flat(21, 3, -1).substr(8 + 12), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FileInfo> list;
        EXPECT_EQ(CExtractFiles(Pack(c.bytes)).ReadFlatFileList(list), c.ok);
        if (c.ok) {
            EXPECT_EQ(list.size(), c.entries);
            // Unlike ReadFileList, which gives the entries in file order, the flat list keeps them
            // in the order they are met, last one first.
            EXPECT_EQ(list[0].m_strName, "e1.jpg");  // read from the end
            EXPECT_EQ(list[0].m_nOffset, 4);
            EXPECT_EQ(list[0].m_nFlags, 0);
        }
    }
}

TEST_F(PackReaderTest, SharedPassStopsAtAnUnreadableList) {
    fs::create_directories(home / "db" / "share");
    PackWriter good;
    good.AddFile("x.jpg", "X");
    // The upper-case extension is deliberate in effect: this pack must be picked up like the
    // others.
    ASSERT_TRUE(good.Write(home / "db" / "share" / "a_first.DLL"));
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "share" / "b_broken.dll", "garbage!"));
    // Holds the same content as the first pack, so only the stop at the broken one can keep its
    // picture out of the store.
    ASSERT_TRUE(good.Write(home / "db" / "share" / "c_after.dll"));
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "share" / "notes.txt", "not a pack"));

    // Loading any catalogue runs the shared pass and fills the stores of the current subject,
    // which is why one small subject is enough.
    Load(content::CatalogueWriter().Subject(7, "a"));
    CKM* km = Globals::s_pCurKM;
    ASSERT_NE(km, nullptr);
    EXPECT_EQ(km->m_arrImageStore.size(), 1u);
    EXPECT_TRUE(km->m_mapImageStore.count("a_first\\x.jpg"));
    EXPECT_FALSE(km->m_mapImageStore.count("c_after\\x.jpg"));
    EXPECT_EQ(messages, (std::vector<std::string>{"读取文件列表失败，请与技术支持联系！"}));
}

TEST_F(PackReaderTest, SharedPassGoesOnAfterAFailedExtraction) {
    fs::create_directories(home / "db" / "share");
    // Its list reads, but its folder's nested list is damaged.
    std::string bytes;
    PackWriter::PutInt32(bytes, 0);
    PackWriter::PutInt32(bytes, 9);  // nine nested entries in eight bytes
    // The top-level entry starts here: offset 0 and size 8 cover just the two numbers above, the
    // nested base and count.
    PackWriter::PutInt32(bytes, 0);
    PackWriter::PutInt32(bytes, 8);
    bytes.push_back(static_cast<char>(0x80));
    PackWriter::PutCountedText(bytes, "f");
    PackWriter::PutInt32(bytes, 0);
    PackWriter::PutInt32(bytes, 1);
    PackWriter::PutCountedText(bytes, kPackMarkers[0]);
    ASSERT_TRUE(plat::ReplaceFile(home / "db" / "share" / "a.dll", bytes));
    PackWriter good;
    good.AddFile("y.jpg", "Y");
    ASSERT_TRUE(good.Write(home / "db" / "share" / "b.dll"));

    Load(content::CatalogueWriter().Subject(7, "a"));
    // A failed extraction costs only its own pack, whereas an unreadable list ends the whole pass.
    EXPECT_TRUE(Globals::s_pCurKM->m_mapImageStore.count("b\\y.jpg"));
    EXPECT_EQ(messages, (std::vector<std::string>{"Extra files error ."}));
}

TEST(PackFileTest, BackwardReadsNeverLeaveTheFile) {
    // The process id keeps test processes running at the same time from sharing the file.
    fs::path path = fs::temp_directory_path() / ("packfile-" + std::to_string(::getpid()));
    ASSERT_TRUE(plat::ReplaceFile(path, std::string("\x01\x02\x03\x04\x05", 5)));
    PackFile file(path);
    ASSERT_TRUE(file.is_open());
    std::int32_t value = 0;
    // Reading starts at the end of the file and steps back four bytes, from position 5 to 1. The
    // bytes 02 03 04 05 are little-endian, hence 0x05040302.
    ASSERT_TRUE(file.ReadBackInt32(value));
    EXPECT_EQ(value, 0x05040302);
    EXPECT_EQ(file.position(), 1);
    // One byte is left, too few for a number; the failed read must leave the position where it
    // was.
    EXPECT_FALSE(file.ReadBackInt32(value));
    EXPECT_EQ(file.position(), 1);
    std::string out;
    // Offset 4 plus 2 bytes would end at 6 in a file of 5. An empty read exactly at the end is
    // allowed, but seeking beyond it is not.
    EXPECT_FALSE(file.ReadAt(4, 2, out));
    EXPECT_FALSE(file.ReadAt(-1, 1, out));
    EXPECT_TRUE(file.ReadAt(5, 0, out));
    EXPECT_FALSE(file.SeekTo(6));
    fs::remove(path);
}

TEST_F(PackReaderTest, FolderTreesPackAsNestedFolders) {
    fs::path tree = home / "tree";
    fs::create_directories(tree / "menu" / "deep");
    ASSERT_TRUE(plat::ReplaceFile(tree / "slide.dat", "S"));
    ASSERT_TRUE(plat::ReplaceFile(tree / "menu" / "deep" / "btn.jpg", "B"));
    PackWriter writer;
    ASSERT_TRUE(writer.AddFolderTree(tree));
    ASSERT_FALSE(PackWriter().AddFolderTree(home / "missing"));
    CExtractFiles reader(Pack(writer.Build(), "Tree.dll"));
    std::vector<FileInfo> list;
    ASSERT_TRUE(reader.ReadFileList(list));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"menu", "slide.dat"}));
    reader.m_bSharedStore = true;
    reader.SetImageTarget(&map, &images);
    ASSERT_TRUE(reader.ExtractAll(list, "notused"));
    // The key's first part comes from the pack's file name, not from the packed folder, and the
    // path menu/deep is dropped.
    ASSERT_TRUE(map.count("tree\\btn.jpg"));
    EXPECT_EQ(plat::ReadFile(home / "resource" / ".slide.dat"), "S");
}
