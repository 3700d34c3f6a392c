#include "tools/content/RealTaskFiles.h"

#include <map>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "graders/files/FileTable.h"
#include "graders/internet/InternetTable.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/Text.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/JpegCodec.h"
#include "tools/content/ShellLinkWriter.h"
#include "tools/content/ZipWriter.h"

namespace fs = std::filesystem;

namespace content {

namespace {

using graders::files::FileItem;
using graders::files::FileTest;
using graders::internet::InternetItem;

// A table path ("\\音乐\\古典音乐") below `folder`.
fs::path Below(const fs::path& folder, std::string_view table_path) {
    fs::path out = folder;
    std::size_t start = 0;
    while (start <= table_path.size()) {
        const std::size_t cut = std::min(table_path.find('\\', start), table_path.size());
        if (cut > start) {
            out /= fs::path(std::string(table_path.substr(start, cut - start)));
        }
        start = cut + 1;
    }
    return out;
}

// A name with an extension is a file; anything else a folder.
bool IsFile(std::string_view table_path) {
    const std::size_t cut = table_path.rfind('\\');
    const std::string_view name =
        cut == std::string_view::npos ? table_path : table_path.substr(cut + 1);
    return name.find('.') != std::string_view::npos;
}

bool WriteBytes(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return plat::ReplaceFile(file, bytes);
}

bool MakeEntry(const fs::path& path, bool file) {
    std::error_code ec;
    if (!file) {
        fs::create_directories(path, ec);
        return fs::is_directory(path, ec);
    }
    return fs::exists(path, ec) || WriteBytes(path, path.filename().string() + "\r\n");
}

// The files the learner works with beside those the items name: what is copied, unpacked or
// kept. A path ending in '\\' is a folder; a ".zip" holds the files listed in its text, split
// by '|'; other files hold their text in GBK.
struct Extra {
    const char* path;
    const char* text;
};

const std::map<int, std::vector<Extra>>& Extras() {
    static const std::map<int, std::vector<Extra>> extras = {
        {1001,
         {{"\\WinA\\", ""},
          {"\\WinC\\照片.txt", "照片目录"},
          {"\\WinE\\旧文件.txt", "待删除"},
          {"\\WinF\\相机说明.txt", "数码相机使用说明"}}},
        {1002,
         {{"\\文件整理\\", ""},
          {"\\Files\\1STBOOT.BMP", "BM"},
          {"\\Files\\INTERNET.txt", "internet"},
          {"\\Files\\NETWORK.txt", "network"},
          {"\\Files\\pate.txt", "pate"},
          {"\\Files\\readme.txt", "readme"},
          {"\\Files\\config.sys", "config"},
          {"\\FolderB\\资料.txt", "FolderB"},
          {"\\FolderC\\xiaoli.zip", "xiaoli.txt"},
          {"\\FolderD\\", ""},
          {"\\FolderE\\说明.txt", "FolderE"},
          {"\\FolderF\\", ""},
          {"\\FolderG\\", ""}}},
        {1003,
         {{"\\wink\\readme.txt", "readme"},
          {"\\考试A\\资料.txt", "考试A"},
          {"\\考试C\\资料.txt", "考试C"},
          {"\\音频.zip", "音频1.wav"}}},
        {1004,
         {{"\\wind\\README.TXT", "readme"},
          {"\\wind\\setup.exe", "setup"},
          {"\\天津\\", ""},
          {"\\南京\\说明.txt", "南京"},
          {"\\家乡\\", ""},
          {"\\沈阳\\说明.txt", "沈阳"},
          {"\\石家庄\\说明.txt", "石家庄"},
          {"\\河北\\", ""},
          {"\\地形.zip", "复杂多样的地形.doc|山.jpg|隐居.jpg"}}},
        {1005,
         {{"\\Files\\1STBOOT.BMP", "BM"},
          {"\\Files\\ISUN0804.LGD", "isun"},
          {"\\Files\\readme.txt", "readme"},
          {"\\FolderA\\", ""},
          {"\\FolderB\\", ""},
          {"\\音乐\\歌曲.txt", "音乐"},
          {"\\大海\\", ""},
          {"\\食品\\", ""},
          {"\\三亚.zip", "海南三亚天涯海角.doc|三亚.jpg"}}},
        {1006, {{"\\program\\readme.txt", "readme"}, {"\\考试D\\资料.txt", "考试D"}}},
        {1007,
         {{"\\FolderA\\", ""},
          {"\\FolderB\\资料.txt", "FolderB"},
          {"\\FolderC\\", ""},
          {"\\FolderE\\1STBOOT.BMP", "BM"},
          {"\\FolderE\\BOTTOM.TXT", "bottom"},
          {"\\FolderE\\INTERNET.txt", "internet"},
          {"\\FolderE\\NETWORK.TXT", "network"},
          {"\\FolderE\\readme.txt", "readme"},
          {"\\FolderF\\", ""}}},
    };
    return extras;
}

std::string WriteExtra(const fs::path& src, const Extra& extra) {
    const std::string_view path(extra.path);
    if (path.ends_with('\\')) {
        return MakeEntry(Below(src, path), false) ? std::string() : "cannot make " + src.string();
    }
    const fs::path file = Below(src, path);
    if (path.ends_with(".zip")) {
        std::vector<std::pair<std::string, std::string>> entries;
        std::string_view names(extra.text);
        while (!names.empty()) {
            const std::size_t cut = std::min(names.find('|'), names.size());
            entries.emplace_back(std::string(names.substr(0, cut)), "sample\r\n");
            names.remove_prefix(std::min(cut + 1, names.size()));
        }
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        return WriteZip(file, entries);
    }
    return WriteBytes(file, plat::text::to_gbk(std::string(extra.text) + "\r\n"))
               ? std::string()
               : "cannot write " + file.string();
}

// Does `path` lie below a folder that an item asks the learner to make?
bool BelowMadeFolder(std::span<const FileItem> items, std::string_view path) {
    for (const FileItem& item : items) {
        for (const FileTest& t : item.tests) {
            if (t.kind == FileTest::Kind::Has && !IsFile(t.path) && path.size() > t.path.size() &&
                path.starts_with(t.path) && path[t.path.size()] == '\\') {
                return true;
            }
        }
    }
    return false;
}

std::string_view BaseName(std::string_view path) {
    const std::size_t cut = path.rfind('\\');
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// The finished task: every item's work done on a copy of the sources. A thing that is gone in
// one place and there in another (a move or a rename) is moved, so it keeps its contents.
std::string Finish(int code, std::span<const FileItem> items, const fs::path& key) {
    std::error_code ec;
    for (const FileItem& item : items) {
        for (const FileTest& gone : item.tests) {
            if (gone.kind != FileTest::Kind::Gone) {
                continue;
            }
            const fs::path from = Below(key, gone.path);
            for (const FileTest& has : item.tests) {
                const bool pair = has.kind == FileTest::Kind::Has &&
                                  IsFile(has.path) == IsFile(gone.path) &&
                                  (!IsFile(gone.path) || BaseName(has.path) == BaseName(gone.path));
                const fs::path to = Below(key, has.path);
                if (pair && fs::exists(from, ec) && !fs::exists(to, ec)) {
                    fs::create_directories(to.parent_path(), ec);
                    fs::rename(from, to, ec);
                    break;
                }
            }
            fs::remove_all(from, ec);
        }
        for (const FileTest& t : item.tests) {
            if (t.kind == FileTest::Kind::Has) {
                if (!MakeEntry(Below(key, t.path), IsFile(t.path))) {
                    return "cannot make " + Below(key, t.path).string();
                }
            } else if (t.kind == FileTest::Kind::Link) {
                const std::string target =
                    "C:\\Exam\\xp_" + std::to_string(code - 1000) + std::string(t.suffix);
                if (!WriteBytes(Below(key, t.path), WriteShellLink(ShellLinkTo(target, {})))) {
                    return "cannot write " + Below(key, t.path).string();
                }
            }
        }
    }
    return {};
}

std::string Picture(int width, int height, plat::Color colour) {
    plat::gfx::Bitmap bitmap(width, height);
    bitmap.Fill(colour);
    return plat::gfx::EncodeJpeg(bitmap).value_or(std::string());
}

std::string Page(std::string_view title, std::string_view body) {
    return "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=gb2312\" />\r\n<title>" +
           std::string(title) + "</title>\r\n</head>\r\n<body>\r\n<h3>" + std::string(title) +
           "</h3>\r\n" + std::string(body) + "</body>\r\n</html>\r\n";
}

struct InternetTopic {
    const char* title;
    const char* text;
};

const std::map<int, InternetTopic>& Topics() {
    static const std::map<int, InternetTopic> topics = {
        {5001, {"印刷术", "它由北宋的毕昇发明，是印刷史上的一次伟大革命。"}},
        {5002, {"西游记", "《西游记》是中国古代第一部浪漫主义章回体长篇神魔小说。"}},
        {5003, {"唐诗", "唐诗是中华民族珍贵的文化遗产之一。"}},
        {5004, {"水浒传", "《水浒传》是中国四大名著之一。"}},
        {5005, {"杜甫", "杜甫，字子美，唐代伟大的现实主义诗人。"}},
        {5006, {"武松", "武松是《水浒传》中的重要人物，景阳冈打虎的故事家喻户晓。"}},
    };
    return topics;
}

const std::map<std::string, std::string>& PageTitles() {
    static const std::map<std::string, std::string> titles = {
        {"libai", "李白"}, {"dufu", "杜甫"}, {"wusong", "武松"}};
    return titles;
}

}  // namespace

std::string WriteFileTask(int code, const fs::path& src, const fs::path& key) {
    const std::span<const FileItem> items = graders::files::FileItems(code);
    if (items.empty()) {
        return "no file-system task " + std::to_string(code);
    }
    auto extras = Extras().find(code);
    if (extras != Extras().end()) {
        for (const Extra& extra : extras->second) {
            std::string err = WriteExtra(src, extra);
            if (!err.empty()) {
                return err;
            }
        }
    }
    // What the items want gone is there, unless it lies in a folder the learner makes; what a
    // shortcut points at is there.
    for (const FileItem& item : items) {
        for (const FileTest& t : item.tests) {
            const bool make = (t.kind == FileTest::Kind::Gone && !BelowMadeFolder(items, t.path));
            if (make && !MakeEntry(Below(src, t.path), IsFile(t.path))) {
                return "cannot make " + Below(src, t.path).string();
            }
            if (t.kind == FileTest::Kind::Link && !MakeEntry(Below(src, t.suffix), true)) {
                return "cannot make " + Below(src, t.suffix).string();
            }
        }
    }
    std::error_code ec;
    fs::remove_all(key, ec);
    fs::create_directories(key, ec);
    fs::copy(src, key, fs::copy_options::recursive, ec);
    if (ec) {
        return "cannot copy " + src.string() + ": " + ec.message();
    }
    return Finish(code, items, key);
}

std::string WriteInternetTask(int code, const fs::path& src, const fs::path& key) {
    auto topic = Topics().find(code);
    const std::span<const InternetItem> items = graders::internet::InternetItems(code);
    if (topic == Topics().end() || items.empty()) {
        return "no Internet task " + std::to_string(code);
    }
    std::string body;
    std::vector<std::pair<std::string, std::string>> files;  // name below files/, bytes
    std::vector<std::pair<std::string, std::string>> saved;  // name below 考题/, bytes
    int shade = 0;
    for (const InternetItem& item : items) {
        const std::string name(BaseName(item.path));
        if (item.kind == InternetItem::Kind::Text) {
            body += "<p>" + std::string(item.other) + std::string(topic->second.text) + "</p>\r\n";
            saved.emplace_back(name, plat::text::to_gbk(std::string(item.other) + "\r\n"));
        } else if (item.kind == InternetItem::Kind::Page) {
            const std::string title = PageTitles().at(name);
            const std::string page =
                plat::text::to_gbk(Page(title, "<p>" + title + "，唐宋文学中的著名人物。</p>\r\n"));
            body += "<p><a href=\"files/" + name + ".htm\">" + title + "</a></p>\r\n";
            files.emplace_back(name + ".htm", page);
            saved.emplace_back(name + ".htm", page);
        } else if (name.ends_with(".jpg")) {
            const std::string jpeg = Picture(240, 60, plat::RGB(40 + 50 * shade++, 90, 180));
            body += "<p><img src=\"files/" + name + "\" alt=\"" + name + "\" /></p>\r\n";
            files.emplace_back(name, jpeg);
            saved.emplace_back(name, jpeg);
        } else {
            body += "<p><a href=\"files/" + name + "\">下载 " + name + "</a></p>\r\n";
            files.emplace_back(name, std::string());
        }
    }
    std::error_code ec;
    fs::create_directories(src / "考题", ec);
    fs::create_directories(key / "考题", ec);
    if (!WriteBytes(src / "index.htm", plat::text::to_gbk(Page(topic->second.title, body)))) {
        return "cannot write " + (src / "index.htm").string();
    }
    for (const auto& [name, bytes] : files) {
        const fs::path file = src / "files" / fs::path(name);
        if (name.ends_with(".zip")) {
            fs::create_directories(file.parent_path(), ec);
            std::string err = WriteZip(file, {{"说明.txt", name + "\r\n"}});
            if (!err.empty()) {
                return err;
            }
            fs::copy_file(file, key / "考题" / file.filename(),
                          fs::copy_options::overwrite_existing, ec);
            if (ec) {
                return "cannot copy " + file.string();
            }
        } else if (!WriteBytes(file, bytes)) {
            return "cannot write " + file.string();
        }
    }
    for (const auto& [name, bytes] : saved) {
        if (!WriteBytes(key / "考题" / fs::path(name), bytes)) {
            return "cannot write the answer " + name;
        }
    }
    return {};
}

}  // namespace content
