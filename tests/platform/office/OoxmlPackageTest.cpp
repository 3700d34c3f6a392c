// The reader's limits and its answer to damaged, truncated and random files.

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "platform/office/Error.h"
#include "platform/office/OoxmlPackage.h"
#include "platform/office/OoxmlReaders.h"
#include "platform/office/Word.h"
#include "tests/platform/office/ZipBuilder.h"

using namespace plat::office;
using office_test::ZipBuilder;

namespace {

const char kDocument[] =
    R"(<w:document xmlns:w="w"><w:body><w:p><w:r><w:t>正文</w:t></w:r></w:p></w:body></w:document>)";

std::string MinimalDocx() {
    ZipBuilder zip;
    zip.Add("word/document.xml", kDocument);
    return zip.Bytes();
}

bool HasChinese(const std::string& s) {
    for (unsigned char c : s) {
        if (c >= 0xE4 && c <= 0xE9) {
            return true;
        }
    }
    return false;
}

// Reading `bytes` as a document fails with an Error of this kind and a Chinese text.
void ExpectFailure(const std::string& bytes, ErrorKind kind) {
    try {
        OoxmlPackage pkg = OoxmlPackage::FromBytes(bytes);
        ReadWordDocument(pkg);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), kind) << e.what();
        EXPECT_TRUE(HasChinese(e.what())) << e.what();
    }
}

}  // namespace

TEST(OoxmlPackage, AMinimalDocumentReads) {
    OoxmlPackage pkg = OoxmlPackage::FromBytes(MinimalDocx());
    auto doc = ReadWordDocument(pkg);
    EXPECT_EQ(doc->Paragraphs().Item(1).Range().Text(), "正文\r");
}

TEST(OoxmlPackage, AZipBombFailsAtOnce) {
    ZipBuilder zip;
    zip.Add("word/document.xml", kDocument);
    // 1000 parts of 1.5 MB of zeros each: 1.5 GB in a zip of about 1.5 MB.
    const std::string zeros(1500u << 10, '\0');
    const std::string packed = ZipBuilder::Deflate(zeros);
    const uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), uInt(zeros.size()));
    for (int i = 0; i < 1000; ++i) {
        zip.AddCompressed("word/media/zeros" + std::to_string(i) + ".bin", packed, crc,
                          uint32_t(zeros.size()));
    }
    std::string bytes = zip.Bytes();
    EXPECT_LT(bytes.size(), 2u << 20);
    EXPECT_GT(bytes.size(), 1u << 20);
    // "At once": in less time than inflating 32 of its parts takes on this machine now, while a
    // reader that inflated up to the package's limit (256 MB) would inflate 170 of them.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 32; ++i) {
        z_stream z{};
        inflateInit2(&z, -15);
        std::string out(zeros.size(), '\x01');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        z.avail_in = uInt(packed.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        ASSERT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
        inflateEnd(&z);
        ASSERT_EQ(out, zeros);
    }
    const auto baseline = std::chrono::steady_clock::now() - start;
    start = std::chrono::steady_clock::now();
    ExpectFailure(bytes, ErrorKind::Limit);
    const auto refused = std::chrono::steady_clock::now() - start;
    EXPECT_LT(refused, baseline) << "inflating 32 parts took "
                                 << std::chrono::duration<double, std::milli>(baseline).count()
                                 << " ms";
}

TEST(OoxmlPackage, APartLyingAboutItsSizeStopsAtTheLimit) {
    ZipBuilder zip;
    zip.Add("word/document.xml", std::string(kDocument) + std::string(4096, ' '), 100);
    PackageLimits limits;
    limits.maxPartBytes = 1024;
    OoxmlPackage pkg = OoxmlPackage::FromBytes(zip.Bytes(), limits);
    EXPECT_THROW(pkg.ReadPart("word/document.xml"), Error);
}

TEST(OoxmlPackage, TooManyPartsAndTooDeepXmlAreLimits) {
    ZipBuilder many;
    for (int i = 0; i < 10001; ++i) {
        many.Add("p" + std::to_string(i), "");
    }
    ExpectFailure(many.Bytes(), ErrorKind::Limit);

    std::string deep = "<w:document><w:body>";
    for (int i = 0; i < 300; ++i) {
        deep += "<w:sdt><w:sdtContent>";
    }
    ZipBuilder zip;
    zip.Add("word/document.xml", deep);
    // Not closed either: the depth is reported only if the parser accepts the text, so build it
    // well-formed.
    std::string closed = deep;
    for (int i = 0; i < 300; ++i) {
        closed += "</w:sdtContent></w:sdt>";
    }
    closed += "</w:body></w:document>";
    ZipBuilder deepZip;
    deepZip.Add("word/document.xml", closed);
    ExpectFailure(deepZip.Bytes(), ErrorKind::Limit);
}

TEST(OoxmlPackage, DamagedTruncatedAndRandomFilesGiveAChineseError) {
    std::string good = MinimalDocx();
    ExpectFailure(good.substr(0, good.size() / 2), ErrorKind::BadFile);  // truncated
    std::string flipped = good;
    flipped[40] ^= 0x55;  // inside the deflated document
    ExpectFailure(flipped, ErrorKind::BadFile);
    std::mt19937 random(20);
    std::string noise(4096, '\0');
    for (char& c : noise) {
        c = char(random());
    }
    ExpectFailure(noise, ErrorKind::BadFile);
    ExpectFailure("", ErrorKind::BadFile);
    ZipBuilder notXml;
    notXml.Add("word/document.xml", "<w:document><w:body>");
    ExpectFailure(notXml.Bytes(), ErrorKind::BadFile);
    ZipBuilder noDocument;
    noDocument.Add("other.xml", "<a/>");
    ExpectFailure(noDocument.Bytes(), ErrorKind::BadFile);
}
