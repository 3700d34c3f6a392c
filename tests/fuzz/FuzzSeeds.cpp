// Writes seed inputs for the fuzz targets with the content builder: DIR/catalogue/*,
// DIR/pack/*, DIR/lnk/*, DIR/dbf/* (tables and compound indexes) and DIR/media/* (a short
// lesson video).

#include <cstdio>
#include <filesystem>

#include "platform/base/AtomicFile.h"
#include "tools/content/CatalogueWriter.h"
#include "tools/content/CdxWriter.h"
#include "tools/content/DbfWriter.h"
#include "tools/content/FramePicture.h"
#include "tools/content/LessonVideo.h"
#include "tools/content/PackWriter.h"
#include "tools/content/ShellLinkWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds DIR\n");
        return 2;
    }
    fs::path dir = argv[1];
    fs::create_directories(dir / "catalogue");
    fs::create_directories(dir / "pack");
    fs::create_directories(dir / "lnk");
    fs::create_directories(dir / "dbf");
    fs::create_directories(dir / "media");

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
    return 0;
}
