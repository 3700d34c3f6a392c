// Ed25519 checks against keys and signatures made by the openssl command, an independent signer.

#include "platform/crypto/Signature.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using plat::crypto::Ed25519Key;

namespace {

// Reads the whole file unchanged; one that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the data is written before the next
// command or check reads the file.
void Spit(const fs::path& p, const std::string& data) {
    std::ofstream(p, std::ios::binary) << data;
}

// Gives 0 only when the command succeeded, so a missing openssl fails the assertions in SetUp.
int Sh(const std::string& command) {
    return std::system((command + " 2>/dev/null").c_str());
}

// Gives each test a new key pair made by openssl, the public key as hex digits in key_hex, and a
// file.bin with its signature in file.bin.sig. The private key stays in the folder, which TearDown
// removes.
class Signature : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("crypto-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const std::string d = "'" + dir.string() + "'";
        ASSERT_EQ(0, Sh("openssl genpkey -algorithm ed25519 -out " + d + "/key.pem"));
        ASSERT_EQ(0, Sh("openssl pkey -in " + d + "/key.pem -pubout -outform DER -out " + d +
                        "/pub.der"));
        // The raw key is the last 32 bytes of the DER public key.
        const std::string der = Slurp(dir / "pub.der");
        // The 44 bytes are a 12-byte header and the 32-byte key; the substr(12) below relies on
        // that split.
        ASSERT_EQ(der.size(), 44u);
        static const char* hex = "0123456789abcdef";
        // The byte must be unsigned, or values from 0x80 up could give a negative index. 0xA7
        // gives 10 and 7, written "a7".
        for (unsigned char c : der.substr(12)) {
            key_hex += hex[c >> 4];
            key_hex += hex[c & 15];
        }
        // The length is given because the text holds a zero byte, where a plain literal would end:
        // 7 + 1 + 5 + 1 = 14.
        Spit(dir / "file.bin", std::string("program\0bytes\n", 14));
        ASSERT_EQ(0, Sign("file.bin"));
    }
    void TearDown() override { fs::remove_all(dir); }

    int Sign(const std::string& name) {
        const std::string d = "'" + dir.string() + "'";
        // -rawin hands over the message itself and not a digest of it, as Ed25519 signing needs.
        return Sh("openssl pkeyutl -sign -rawin -inkey " + d + "/key.pem -in " + d + "/" + name +
                  " -out " + d + "/" + name + ".sig");
    }
    // Takes the parsed key without a check, so key_hex must already hold the 64 digits from SetUp.
    Ed25519Key Key() const { return *plat::crypto::ParseEd25519Key(key_hex); }

    fs::path dir;
    std::string key_hex;
};

}  // namespace

TEST_F(Signature, KeysAreExactly64HexDigits) {
    EXPECT_TRUE(plat::crypto::ParseEd25519Key(key_hex));
    std::string upper = key_hex;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Upper-case digits and blanks around the key are accepted and give the same key.
    EXPECT_EQ(plat::crypto::ParseEd25519Key(" " + upper + "\r\n"), Key());
    // In order: empty, 63 digits, 65 digits, a letter that is no hex digit, and 64 characters with
    // a blank among them. Blanks are thus dropped only at the ends.
    for (const std::string& bad : {std::string(), key_hex.substr(1), key_hex + "0",
                                   "g" + key_hex.substr(1), key_hex.substr(0, 62) + " 0"}) {
        EXPECT_FALSE(plat::crypto::ParseEd25519Key(bad)) << bad;
    }
}

TEST_F(Signature, OnlyTheSignedBytesUnderTheRightKeyVerify) {
    const fs::path file = dir / "file.bin";
    const fs::path sig = dir / "file.bin.sig";
    // The last argument is the largest file size accepted, in bytes. file.bin has 14, so the cap
    // of 13 further down refuses it although its signature is right.
    EXPECT_TRUE(plat::crypto::VerifyEd25519File(Key(), file, sig, 1 << 20));
    EXPECT_TRUE(plat::crypto::VerifyEd25519(Key(), Slurp(file), Slurp(sig)));

    // Another key.
    Ed25519Key other = Key();
    // Changing one bit is enough to make it another key.
    other[0] ^= 1;
    EXPECT_FALSE(plat::crypto::VerifyEd25519File(other, file, sig, 1 << 20));
    // The file over the cap, a missing signature, a missing file.
    EXPECT_FALSE(plat::crypto::VerifyEd25519File(Key(), file, sig, 13));
    EXPECT_FALSE(plat::crypto::VerifyEd25519File(Key(), file, dir / "none.sig", 1 << 20));
    EXPECT_FALSE(plat::crypto::VerifyEd25519File(Key(), dir / "none", sig, 1 << 20));

    const std::string data = Slurp(file);
    const std::string good = Slurp(sig);
    std::string changed = data;
    // Turns the "g" of "program" into "G", leaving the length as it was.
    changed[3] ^= 0x20;
    std::string bad_sig = good;
    bad_sig[10] ^= 1;
    // Each case spoils either the data or the signature and keeps the other one good, so a failure
    // points to one cause. Ed25519 signatures have exactly 64 bytes, so 63 and 65 must both be
    // refused.
    const struct {
        const char* what;
        std::string data;
        std::string sig;
    } cases[] = {
        {"one byte changed", changed, good},
        {"cut short", data.substr(0, data.size() - 1), good},
        {"a byte added", data + "x", good},
        {"signature changed", data, bad_sig},
        {"signature short", data, good.substr(0, 63)},
        {"signature long", data, good + "\n"},
        {"signature empty", data, ""},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(plat::crypto::VerifyEd25519(Key(), c.data, c.sig)) << c.what;
        // Opening for output empties the file first, so nothing of a longer earlier case remains
        // behind a shorter one.
        Spit(dir / "case", c.data);
        Spit(dir / "case.sig", c.sig);
        EXPECT_FALSE(
            plat::crypto::VerifyEd25519File(Key(), dir / "case", dir / "case.sig", 1 << 20))
            << c.what;
    }
}
