/*
 * Checks the cipher on a single block, then the functions that encipher whole files and folders,
 * and last the choice of the key for a program folder. The file tests work on real files in a
 * temporary folder, and the fixture's cipher uses the default key. Besides round trips there are
 * two outside references, a published test vector and the openssl program, because a cipher that
 * is wrong in the same way in both directions would still undo itself.
 */
#include "app/DataCipher.h"

#include <gtest/gtest.h>

TEST(DataCipher, Fips197KnownAnswer) {
    // FIPS-197 appendix C.1 (AES-128).
    const unsigned char key[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
                                   0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f};
    const unsigned char plain[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                     0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const unsigned char expect[16] = {0x69, 0xc4, 0xe0, 0xd8, 0x6a, 0x7b, 0x04, 0x30,
                                      0xd8, 0xcd, 0xb7, 0x80, 0x70, 0xb4, 0xc5, 0x5a};
    // The length is in bytes, so 16 selects AES-128.
    DataCipher c(16, reinterpret_cast<const char*>(key));
    unsigned char out[16], back[16];
    c.EncryptBlock(plain, out);
    EXPECT_EQ(0, memcmp(out, expect, 16));
    c.DecryptBlock(out, back);
    EXPECT_EQ(0, memcmp(back, plain, 16));
}

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/base/AtomicFile.h"

namespace fs = std::filesystem;

class DataFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("cipher-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    void Write(const fs::path& p, const std::string& s) { ASSERT_TRUE(plat::ReplaceFile(p, s)); }
    // An unreadable file gives a text no test expects, so a comparison fails with a clear message
    // instead of reading an empty optional.
    std::string Read(const fs::path& p) { return plat::ReadFile(p).value_or("<missing>"); }
    fs::path dir;
    DataCipher cipher{16, kDefaultDataFileKey};
};

TEST_F(DataFileTest, WholeBlocksRoundTrip) {
    std::string plain = "0123456789abcdef0123456789ABCDEF";
    Write(dir / "p", plain);
    EXPECT_EQ(EncryptDataFile(dir / "p", dir / "c", &cipher), 1);
    std::string enc = Read(dir / "c");
    // Input of whole blocks gets no padding block: 32 bytes stay 32.
    ASSERT_EQ(enc.size(), 32u);
    EXPECT_EQ(enc.substr(0, 16), cipher.Encrypt(plain.substr(0, 16)));  // blocks are independent
    EXPECT_EQ(DecryptDataFile(dir / "c", dir / "d", &cipher), 1);
    EXPECT_EQ(Read(dir / "d"), plain);
}

TEST_F(DataFileTest, PartialBlocksAndEmptyAndMissingFiles) {
    Write(dir / "p20", std::string(20, 'x'));
    EXPECT_EQ(EncryptDataFile(dir / "p20", dir / "c32", &cipher), 1);
    EXPECT_EQ(Read(dir / "c32").size(), 32u);
    EXPECT_EQ(DecryptDataFile(dir / "c32", dir / "d", &cipher), 1);
    // The true length is not stored in the file. 20 bytes fill up to 32 with zeros, and those 12
    // zeros are still there after deciphering.
    EXPECT_EQ(Read(dir / "d"), std::string(20, 'x') + std::string(12, '\0'));

    // Deciphering a file that is not whole blocks writes the whole blocks and reports failure.
    EXPECT_EQ(DecryptDataFile(dir / "p20", dir / "d20", &cipher), 0);
    // Of the 20 bytes one block of 16 is whole; the other 4 are left out.
    EXPECT_EQ(Read(dir / "d20").size(), 16u);

    Write(dir / "empty", "");
    EXPECT_EQ(EncryptDataFile(dir / "empty", dir / "e1", &cipher), 1);
    EXPECT_EQ(DecryptDataFile(dir / "e1", dir / "e2", &cipher), 1);
    EXPECT_EQ(Read(dir / "e2"), "");

    // A source that cannot be read must not cost the target its old content.
    Write(dir / "keep", "old");
    EXPECT_EQ(DecryptDataFile(dir / "missing", dir / "keep", &cipher), 0);
    EXPECT_EQ(Read(dir / "keep"), "old");
}

TEST_F(DataFileTest, FolderWalkNamesItsOutputs) {
    Write(dir / "a.txt", "hello");
    EXPECT_EQ(EncryptDataFolder(dir, "*.*", ".dll", &cipher), 1);
    // Enciphering replaces the extension, while deciphering below appends one to the full name, so
    // a.txt becomes a.dll and then a.dll.txt.
    EXPECT_TRUE(fs::exists(dir / "a.dll"));
    fs::remove(dir / "a.txt");
    EXPECT_EQ(DecryptDataFolder(dir, "*.dll", ".txt", &cipher), 1);
    // Just the first 5 bytes are compared, since the block's zero filling follows them.
    EXPECT_EQ(Read(dir / "a.dll.txt").substr(0, 5), "hello");
}

TEST_F(DataFileTest, AgreesWithTheOpensslCommandLine) {
    const char* hexkey = "39303730333539313730323339303539";  // the default key's bytes
    std::string plain = "An independent AES says the same.";
    Write(dir / "plain", plain);
    // ECB without padding matches the file format: each block stands alone and nothing is added to
    // the last one.
    std::string cmd = "openssl enc -aes-128-ecb -nopad -K " + std::string(hexkey) + " -in " +
                      (dir / "padded").string() + " -out " + (dir / "by-openssl").string();
    // openssl -nopad needs whole blocks: give it the zero-filled plain text.
    std::string padded = plain + std::string((16 - plain.size() % 16) % 16, '\0');
    // The text has 33 bytes, so 15 zeros bring it to 48. The outer remainder in the formula keeps
    // a text of whole blocks from getting 16 more.
    Write(dir / "padded", padded);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(EncryptDataFile(dir / "plain", dir / "by-us", &cipher), 1);
    EXPECT_EQ(Read(dir / "by-us"), Read(dir / "by-openssl"));

    std::string back = "openssl enc -d -aes-128-ecb -nopad -K " + std::string(hexkey) + " -in " +
                       (dir / "by-us").string() + " -out " + (dir / "back").string();
    ASSERT_EQ(std::system(back.c_str()), 0);
    EXPECT_EQ(Read(dir / "back"), padded);
}

TEST_F(DataFileTest, TheKeyIsReadOncePerProgramFolder) {
    const std::string key_a = "A123456789abcdef";
    const std::string key_b = "B123456789abcdefB123456789abcdef";
    fs::create_directories(dir / "a");
    fs::create_directories(dir / "b");
    Write(dir / "a" / "cfg.ini", "[Security]\r\nDataKey=" + key_a + "\r\n");
    Write(dir / "b" / "cfg.ini", "[Security]\r\nDataKey=" + key_b + "\r\n");
    const std::string plain = "sixteen bytes ..";
    // The expected text comes from a cipher built directly from the key, without going through
    // cfg.ini. The keys have 16 and 32 characters, so both lengths are accepted from the file.
    auto enciphered_with = [&](const std::string& key) {
        return DataCipher(static_cast<int>(key.size()), key.data()).Encrypt(plain);
    };

    EXPECT_EQ(MakeDataFileCipher(dir / "a")->Encrypt(plain), enciphered_with(key_a));
    // A later change of cfg.ini does not reach the ciphers of the same folder.
    Write(dir / "a" / "cfg.ini", "[Security]\r\nDataKey=too short\r\n");
    EXPECT_EQ(MakeDataFileCipher(dir / "a")->Encrypt(plain), enciphered_with(key_a));
    // Another folder reads its own key, and going back reads the first folder's again.
    EXPECT_EQ(MakeDataFileCipher(dir / "b")->Encrypt(plain), enciphered_with(key_b));
    // The key of just one folder is remembered. The visit to b replaced it, so a's cfg.ini is read
    // again, and its 9-character key gives way to the default.
    EXPECT_EQ(MakeDataFileCipher(dir / "a")->Encrypt(plain), enciphered_with(kDefaultDataFileKey));
}
