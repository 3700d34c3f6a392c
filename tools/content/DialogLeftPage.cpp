#include "tools/content/DialogLeftPage.h"

#include "platform/base/AtomicFile.h"

namespace content {

namespace {

std::string Link(const char* cls, int id, const std::string& text) {
    return std::string("<li><a href=\"#\" class=\"") + cls + "\" id=\"" + std::to_string(id) +
           "\">" + text + "</a></li>\r\n";
}

}  // namespace

std::string DialogLeftPage(const std::vector<std::pair<int, std::string>>& chapters) {
    std::string page =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=utf-8\" />\r\n<title>导航</title>\r\n<style type=\"text/css\">\r\n"
        "body{margin:0;font-size:13px;background:#eaf4fc;}h4{margin:10px 8px 4px;}"
        "ul{margin:0;padding:0 0 0 18px;}li{line-height:24px;}\r\n</style>\r\n</head>\r\n"
        "<body>\r\n<h4>单元练习</h4>\r\n<ul>\r\n";
    for (const auto& [id, name] : chapters) {
        page += Link("btnExer", id, name);
    }
    page += Link("btnExer", 1000, "错题练习") + Link("btnExer", 1001, "收藏练习") +
            "</ul>\r\n<h4>模拟考试</h4>\r\n<ul>\r\n" + Link("btnTest", 1000, "模拟试卷") +
            Link("btnTest", 1002, "考试记录") + "</ul>\r\n<h4>视频讲解</h4>\r\n<ul>\r\n";
    for (const auto& [id, name] : chapters) {
        page += Link("btnVideo", id, name);
    }
    page += "</ul>\r\n<h4>学习分析</h4>\r\n<ul>\r\n" + Link("btnAna", 1, "学习时间") +
            Link("btnAna", 2, "学习活动") + Link("btnAna", 3, "学习进度") +
            "</ul>\r\n</body>\r\n</html>\r\n";
    return page;
}

std::string WriteDialogLeftPage(const std::filesystem::path& program_folder,
                                const std::vector<std::pair<int, std::string>>& chapters) {
    const std::filesystem::path file = program_folder / "resource" / "dialogleft.htm";
    if (!plat::ReplaceFile(file, DialogLeftPage(chapters))) {
        return "cannot write " + file.string();
    }
    return {};
}

}  // namespace content
