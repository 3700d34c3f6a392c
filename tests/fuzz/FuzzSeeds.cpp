// Writes seed inputs for the fuzz targets:
//
//   fuzz_seeds DIR [SAMPLE [OFFICE_FOLDER...]]
//
// With the content builder: DIR/catalogue/*, DIR/pack/*, DIR/lnk/*, DIR/dbf/* (tables and
// compound indexes), DIR/media/* (a short lesson video) and DIR/picture/* (a frame picture as
// JPEG, PNG and BMP). Always DIR/display/*: requests to the display server (a post, and heads
// whose headers hide behind a bare LF); DIR/records/*: the learner's record files as the program
// writes them; DIR/progress/*: the report server's progress replies; DIR/update/*: a version
// file and notice replies; DIR/feedback/*: the feedback server's replies in the form
// fuzz_feedback_reply reads (a status byte, a header line, the body). With SAMPLE, an installed
// sample (the build tree's test-sample): the deciphered course files and demonstration scripts of
// its question packs, DIR/course/* and DIR/slide/*. With OFFICE_FOLDERs (the build tree's
// office-corpus and office-fixtures): every .doc, .xls and .ppt under them as the office stores
// it in Office Open XML, DIR/office/* (one office process for all).

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/CDBImage.h"
#include "app/CExtractFiles.h"
#include "app/DataCipher.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/BmpCodec.h"
#include "platform/gfx/PngCodec.h"
#include "platform/office/Error.h"
#include "platform/office/OfficeConverter.h"
#include "tools/content/CatalogueWriter.h"
#include "tools/content/CdxWriter.h"
#include "tools/content/DbfWriter.h"
#include "tools/content/FramePicture.h"
#include "tools/content/LessonVideo.h"
#include "tools/content/PackWriter.h"
#include "tools/content/ShellLinkWriter.h"

namespace fs = std::filesystem;

namespace {

// The course file and the demonstration script of every question pack under `sample`, as the
// program deciphers them after extracting them (engine/CreateQuestion.cpp, SlideScript.cpp).
int WriteSampleScripts(const fs::path& sample, const fs::path& dir) {
    fs::create_directories(dir / "course");
    fs::create_directories(dir / "slide");
    const fs::path work = dir / ".extract";
    fs::create_directories(work);
    auto cipher = MakeDataFileCipher(sample);
    std::set<std::string> seen;
    int written = 0;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(sample, ec)) {
        if (!e.is_regular_file(ec) || e.file_size(ec) > (std::uintmax_t{64} << 20)) {
            continue;
        }
        CExtractFiles pack(e.path());
        pack.m_resFolder = work;
        ImageMap images;
        ImageList list;
        pack.SetImageTarget(&images, &list);
        std::vector<FileInfo> entries;
        if (!pack.ReadFileList(entries) || !pack.ExtractAll(entries, "notused")) {
            continue;
        }
        for (const char* kind : {"course", "slide"}) {
            const fs::path extracted = work / (std::string(".") + kind + ".dat");
            std::optional<std::string> bytes = plat::ReadFile(extracted);
            fs::remove(extracted, ec);
            if (!bytes) {
                continue;
            }
            std::string text = cipher->Decrypt(*bytes);
            while (!text.empty() && text.back() == '\0') {
                text.pop_back();
            }
            if (seen.insert(text).second) {
                const std::string name =
                    e.path().stem().string() + "-" + std::to_string(written++) + "." + kind;
                plat::ReplaceFile(dir / kind / name, text);
            }
        }
    }
    fs::remove_all(work, ec);
    return written;
}

// Every office document under `folders` as the office stores it in Office Open XML.
int WriteOfficeSeeds(const std::vector<fs::path>& folders, const fs::path& dir) {
    using plat::office::Family;
    fs::create_directories(dir / "office");
    plat::office::OfficeConverter office;
    int written = 0;
    std::error_code ec;
    for (const fs::path& folder : folders) {
        for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
            const std::string ext = e.path().extension().string();
            const Family family = ext == ".doc"   ? Family::Word
                                  : ext == ".xls" ? Family::Spreadsheet
                                                  : Family::Presentation;
            if (!e.is_regular_file(ec) || (ext != ".doc" && ext != ".xls" && ext != ".ppt")) {
                continue;
            }
            try {
                const fs::path ooxml = office.ConvertToOoxml(e.path(), family);
                fs::copy_file(
                    ooxml,
                    dir / "office" / (std::to_string(written++) + ooxml.extension().string()),
                    fs::copy_options::overwrite_existing, ec);
            } catch (const plat::office::Error& error) {
                std::fprintf(stderr, "fuzz_seeds: %s: %s\n", e.path().c_str(), error.what());
            }
        }
    }
    office.Shutdown();
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR [SAMPLE [OFFICE_FOLDER...]]\n");
        return 2;
    }
    fs::path dir = argv[1];
    fs::create_directories(dir / "catalogue");
    fs::create_directories(dir / "pack");
    fs::create_directories(dir / "lnk");
    fs::create_directories(dir / "dbf");
    fs::create_directories(dir / "media");
    for (const char* kind : {"display", "picture", "records", "progress", "update", "feedback"}) {
        fs::create_directories(dir / kind);
    }

    content::CatalogueWriter w;
    w.Subject(7, "OrvixOffice办公组合").Chapter(7, 1, "文档").Point(7, 1, 1, 1, "新建");
    content::QuestionLine q;
    q.tmid = 1001;
    q.tmdesc = "新建文档 <b>";
    w.Question(q);
    q.tmid = 1002;
    q.leix = 4;
    q.tmdesc = "$home\\$tmid";
    w.Question(q);
    content::ObjectiveLine o;
    o.tmid = 2001;
    o.tmdesc = "题";
    o.options = "a&nbsp;b";
    o.answer = "1";
    w.Objective(o);
    w.Video(7, 1, "a.wmv", 60, 1, "课").RealTaskPaper(7, 3, "t.doc", "2001,,4002,");
    w.Slot(7, 1, 1, 1001).Slot(7, 1, 2, 2001, true);
    plat::ReplaceFile(dir / "catalogue" / "sample.txt", w.GbkText());

    content::PackWriter p;
    p.BaseShift(2)
        .AddFile("slide.dat", "S")
        .AddFile("a.jpg", content::FramePicture::Jpeg(8, 8, "a"))
        .Add(content::PackEntry::Folder(
            "f", {content::PackEntry::File("Course.DAT", "C"),
                  content::PackEntry::Folder("g", {content::PackEntry::File("b.jpg", "b")})}));
    plat::ReplaceFile(dir / "pack" / "nested.dll", p.Build());
    content::PackWriter empty;
    plat::ReplaceFile(dir / "pack" / "empty.dll", empty.Marker(1).Build());

    content::ShellLinkSpec lnk = content::ShellLinkTo("C:\\Exam\\xp_1\\WINXP\\SHORTCUT1.orvix",
                                                      {"EXAM", "XP_1", "", "SHORTC~1.ORV"});
    plat::ReplaceFile(dir / "lnk" / "unicode.lnk", content::WriteShellLink(lnk));
    lnk.unicode_info = false;
    lnk.unicode_strings = false;
    lnk.relative_path = "..\\WINXP\\SHORTCUT1.orvix";
    lnk.environment_target = "%HOMEDRIVE%\\Exam\\美丽的花.orvix";
    plat::ReplaceFile(dir / "lnk" / "gbk.lnk", content::WriteShellLink(lnk));
    lnk.link_info = false;
    plat::ReplaceFile(dir / "lnk" / "idlist.lnk", content::WriteShellLink(lnk));

    using content::DbfWriter;
    DbfWriter every({{"名称", 'C', 8},
                     {"价", 'N', 8, 2, true},
                     {"F", 'F', 6, 1},
                     DbfWriter::Integer("I", true),
                     DbfWriter::Double("B"),
                     DbfWriter::Currency("Y"),
                     DbfWriter::Date("D"),
                     DbfWriter::DateTime("T"),
                     DbfWriter::Logical("L", true)});
    every
        .Record(
            {"彩电", "3580.50", "1.5", "7", "2.5", "1.25", "20070518", "20070518 10:00:00", "T"})
        .Record({"", std::nullopt, "", std::nullopt, "0", "0", "", "", std::nullopt})
        .Record({"删", "1", "1", "1", "1", "1", "20000101", "", "F"}, true);
    plat::ReplaceFile(dir / "dbf" / "foxpro.dbf", every.Build());
    DbfWriter old({{"编号", 'C', 4}, {"数", 'N', 4}});
    old.DBase3().Record({"1", "2"}).Record({"3", "4"});
    plat::ReplaceFile(dir / "dbf" / "dbase3.dbf", old.Build());
    plat::ReplaceFile(dir / "dbf" / "tags.cdx",
                      content::BuildCompoundIndex({{"AAA", "企业名称", ""},
                                                   {"NUMBER", "男性职工", "女性职工>10"},
                                                   {"NUMBERS", "UPPER(企业编号)", ""}}));
    content::LessonVideoSpec video;
    video.seconds = 1;
    video.width = 64;
    video.height = 48;
    content::WriteLessonVideo(dir / "media" / "short.wmv", video);

    // Requests as the display page posts them, and the two heads that once read two ways: a
    // header after a bare LF that the front took for the blank line.
    const std::string head =
        "POST /s/0123456789abcdef0123456789abcdef/input HTTP/1.1\r\nHost: 127.0.0.1:8080\r\n"
        "Cookie: vestro_8080=V\r\nOrigin: http://127.0.0.1:8080\r\n"
        "Content-Type: application/json\r\n";
    const std::string body = R"({"kind":"move","x":5,"y":5})";
    plat::ReplaceFile(dir / "display" / "input.txt",
                      head + "Content-Length: 27\r\nConnection: close\r\n\r\n" + body);
    plat::ReplaceFile(dir / "display" / "hidden_length.txt",
                      head +
                          "Content-Length: 27\r\n\nContent-Length: 200000\r\n"
                          "Connection: close\r\n\r\n" +
                          body);
    plat::ReplaceFile(dir / "display" / "hidden_chunked.txt",
                      head +
                          "Content-Length: 0\r\n\nTransfer-Encoding: chunked\r\n"
                          "Connection: close\r\n\r\n1b\r\n" +
                          body + "\r\n0\r\n\r\n");

    // Pictures as the packs, the shared store and the program's own images hold them.
    const std::string jpeg = content::FramePicture::Jpeg(16, 12, "frame");
    plat::ReplaceFile(dir / "picture" / "frame.jpg", jpeg);
    plat::gfx::Bitmap bitmap(6, 4);
    if (auto png = plat::gfx::EncodePng(bitmap)) {
        plat::ReplaceFile(dir / "picture" / "small.png", *png);
    }
    if (auto bmp = plat::gfx::EncodeBmp(bitmap)) {
        plat::ReplaceFile(dir / "picture" / "small.bmp", *bmp);
    }

    // The record files' lines, one seed per file: question status, paper results, video
    // progress, favourites (with a bare id, as older files hold them) and the error book.
    plat::ReplaceFile(dir / "records" / "tm.st",
                      "<tmid:1001><status:1>\r\n<tmid:1002><status:0>\r\n");
    plat::ReplaceFile(dir / "records" / "test.st",
                      "<id:1><lastchange:1420113845><timeused:600><score:80>\r\n");
    plat::ReplaceFile(dir / "records" / "video.st",
                      "<filename:a.avi><startpos:0><endpos:30><status:1><timeused:30>\r\n");
    plat::ReplaceFile(dir / "records" / "favorite.dat", "<tmid:1001><status:1>\r\n1002\r\n");
    plat::ReplaceFile(dir / "records" / "error.dat", "<tmid:1002><status:0>\r\n");

    // Progress replies: every section with items, and sections left empty.
    plat::ReplaceFile(dir / "progress" / "whole.txt",
                      "+OK<xxm:abc><tm><1001:3><1002:0><9999:3></tm>"
                      "<test><1:1700000000:60:90></test><fav>1001,1002,</fav>");
    plat::ReplaceFile(dir / "progress" / "empty.txt",
                      "+OK<xxm:k><tm></tm><test></test><fav></fav>");

    // The version file and notice replies (UTF-8 and GBK, a code and a page).
    plat::ReplaceFile(dir / "update" / "version.txt", "2015042\r\n");
    plat::ReplaceFile(dir / "update" / "notice.txt", "1<p>新版本已发布</p>\r\n");
    plat::ReplaceFile(dir / "update" / "notice-gbk.txt",
                      "0" + plat::text::to_gbk("<b>通知</b>\"引号\"&amp;"));

    // Feedback replies: a captcha picture with its cookie, and the answers to a report.
    plat::ReplaceFile(dir / "feedback" / "captcha.bin",
                      std::string("\x01image/png\n") +
                          plat::gfx::EncodePng(bitmap).value_or("\x89PNG\r\n\x1a\n"));
    plat::ReplaceFile(dir / "feedback" / "captcha-jpeg.bin",
                      "\x01image/jpeg; JSESSIONID=ab12\n" + jpeg);
    plat::ReplaceFile(dir / "feedback" / "answer.bin", "\x01text/html;charset=utf-8\n0\r\n");
    plat::ReplaceFile(dir / "feedback" / "wrong-code.bin", "\x01text/html\n 3 ");
    plat::ReplaceFile(dir / "feedback" / "failed.bin", std::string("\x00text/html\nerror", 16));

    if (argc >= 3) {
        const int scripts = WriteSampleScripts(argv[2], dir);
        std::printf("fuzz_seeds: %d course and slide seeds from %s\n", scripts, argv[2]);
    }
    if (argc >= 4) {
        const int documents = WriteOfficeSeeds({argv + 3, argv + argc}, dir);
        std::printf("fuzz_seeds: %d office seeds\n", documents);
    }
    return 0;
}
