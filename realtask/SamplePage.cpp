/*
 * Builds the HTML that shows a folder's .jpg pictures one under another, and picks the dialog
 * height it is laid out for. SamplePage takes its rows from SamplePictureNames, which filters
 * through EndsWithJpg, so every name it handles is at least four bytes long and ends in the
 * extension. Nothing is kept between calls: the folder is read anew for each page.
 */
#include "realtask/SamplePage.h"

#include <algorithm>
#include <system_error>

#include "pages/Escape.h"
#include "platform/base/Text.h"

namespace fs = std::filesystem;

namespace realtask {

namespace {

bool EndsWithJpg(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".jpg";
}

}  // namespace

int SampleDialogHeight(int screen_height) {
    return screen_height <= 660 ? 600 : 660;
}

std::vector<std::string> SamplePictureNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened sets ec at once, so the loop never runs and the list is
    // empty; an error while stepping ends it with the names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (EndsWithJpg(name) && it->is_regular_file(ec)) {
            names.push_back(name);
        }
    }
    // Directory order is unspecified, hence the sort; it compares bytes, so 10.jpg comes before
    // 2.jpg.
    std::sort(names.begin(), names.end());
    return names;
}

std::string SamplePage(const fs::path& folder, int height) {
    std::string html =
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
        "content=\"text/html; charset=UTF-8\" /><title>样张</title></head>\r\n"
        "<body style=\"font-size:12.0pt;color:#ffffff;margin-top:0px;margin:0;background:"
        "#40567a;overflow:hidden;\">\r\n";
    // The display draws no window frame: the bar's button closes the dialog (as Esc does).
    html +=
        "<div style=\"height:30px;line-height:30px;padding:0 8px;\">样张<input type=\"button\" "
        "id=\"ButtonCancel\" value=\"关闭\" style=\"float:right;margin-top:4px;\" /></div>\r\n";
    // A height of 600 leaves 560 pixels for the scrolling block, below the 30-pixel bar.
    html += "<div style=\"overflow-y:auto; color:red;width:800px;height:" +
            std::to_string(height - 40) + "px;background:#fff;\">\r\n";
    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        for (const std::string& name : SamplePictureNames(folder)) {
            const std::string shown =
                plat::text::is_utf8(name) ? name : plat::text::from_gbk_lossy(name);
            // The caption uses the converted name, but the link keeps the raw bytes, which are the
            // file's name on disk. Cutting four bytes cannot underflow, as the filter let no
            // shorter name through.
            html += pages::EscapeText(shown.substr(0, shown.size() - 4)) + "<P>\r\n<img src=\"" +
                    plat::text::percent_encode(name) + "\" /><P>\r\n";
        }
    } else {
        html += "目录不存在\r\n";
    }
    return html + "</DIV></BODY></HTML>\r\n";
}

}  // namespace realtask
