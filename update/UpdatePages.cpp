/*
 * Builds the popup pages as strings. The three failure pages share one layout and differ in
 * picture and text, while the up-to-date page is put together here. UpdateScreen passes the
 * strings on with their file names.
 */
#include "update/UpdatePages.h"

#include "pages/Escape.h"
#include "pages/PageSkeleton.h"
#include "pages/PopupPageParts.h"

namespace pp = pages::popup;

std::string VersionFail1Html() {
    return pp::Notice("images/xx.png", "网络连接失败，无法获取版本信息！", false);
}

std::string VersionFail2Html() {
    return pp::Notice("images/gth.png", "获取版本信息失败，请与技术支持联系！", false);
}

std::string VerifyFailHtml() {
    return pp::Notice("images/gth.png", "升级程序未通过校验，未安装，请与技术支持联系！", false);
}

std::string UpdateSuccHtml(const std::string& subject, long version) {
    // The 550 by 290 pixels equal the popup size in UpdateScreen::OnUpdateChecked, so change both
    // together.
    std::string html = pp::Page("gb2312", "update", false, {"style.css"}, {},
                                "style=\"width:550px;height:290px;border:0px;\"");
    // The subject is escaped because it is free text; the version is a number.
    html +=
        "<div class=\"rjsj_bg\">\r\n<div class=\"rjsj_top\"><div class=\"top_close\"></div>"
        "<div class=\"top_close_img\" id=\"btn_close\"></div></div>\r\n"
        "<div class=\"rjsj_main\">\r\n<li class=\"km\">" +
        pages::EscapeText(subject) + "</li>\r\n<li class=\"bb\">当前题库版本：" +
        std::to_string(version) +
        "</li>\r\n<li class=\"newli_text\">已是最新版本，无需升级</li>\r\n</div>\r\n"
        "<div class=\"rjsj_btn\" id=\"btn_ok\"></div>\r\n</div>\r\n";
    return html + pages::kClose;
}
