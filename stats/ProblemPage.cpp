/*
 * Builds the HTML of the problem feedback form as one string and leaves writing or showing it to
 * the caller. The markup and kScript are tied together by element ids: the script reads the four
 * inputs by id when the user submits, and a timer copies the captcha address from a hidden field
 * into the picture. Data leaves the page through window.external, so the host has to offer the
 * calls the page makes there.
 */
#include "stats/ProblemPage.h"

#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"

namespace stats {

namespace {

// The argument order of sendproblem is captcha, report text, contact type, contact number, and the
// host's handler must take them in that order. onSend returns false so that the link's "#" is not
// followed. The timer sets the picture only when the field is filled and differs from the current
// src, so a new captcha becomes visible only if its address differs from the last one.
const char* const kScript =
    "<script type=\"text/javascript\">\r\n"
    "function onReloadImg() {\r\n"
    "  window.external.reloadcaptcha();\r\n"
    "}\r\n"
    "function onSend() {\r\n"
    "  window.external.sendproblem(document.getElementById('yzm').value,\r\n"
    "                              document.getElementById('fkinfo').value,\r\n"
    "                              document.getElementById('lxtype').value,\r\n"
    "                              document.getElementById('lxnumber').value);\r\n"
    "  return false;\r\n"
    "}\r\n"
    "// The program writes each new captcha into the hidden field.\r\n"
    "setInterval(function () {\r\n"
    "  var src = document.getElementById('yzmsrc');\r\n"
    "  var img = document.getElementById('imgyzm');\r\n"
    "  if (src && img && src.value && img.getAttribute('src') != src.value) {\r\n"
    "    img.setAttribute('src', src.value);\r\n"
    "  }\r\n"
    "}, 200);\r\n"
    "</script>\r\n";

}  // namespace

std::string ProblemPage() {
    pages::Skeleton skeleton;
    skeleton.charset = "gb2312";
    skeleton.title = "problem";
    skeleton.styles = {"style.css"};
    // The buttons call MM_swapImage and MM_swapImgRestore, which kScript does not define, so
    // another script on the page must supply them.
    skeleton.scripts = {pages::scripts::kRollover, kScript};
    // The same two pictures are named in the onmouseover handlers below; keep both places in step.
    skeleton.preload = {"images/btn_fback_sub_in.png", "images/btn_fback_off_in.png"};
    std::string html = pages::Open(skeleton);
    html +=
        "<div class=\"fback_main\">\r\n"
        "<div class=\"top_close\" onmousedown=\"window.external.onmousedown();\"></div>"
        "<div class=\"top_close_img\" id=\"btn_close\"></div>\r\n"
        "<div class=\"fback_top_space\"></div>\r\n"
        "<div class=\"fback_textarea\"><textarea id=\"fkinfo\" name=\"fkinfo\" "
        "placeholder=\"请描述您遇到的问题\"></textarea></div>\r\n"
        "<div class=\"fback_input_space\"></div>\r\n"
        "<div class=\"fback_input\">"
        "<select id=\"lxtype\" name=\"lxtype\"><option value=\"qq\">QQ</option>"
        "<option value=\"phone\">电话号码</option><option value=\"email\">邮箱</option></select>"
        "<input type=\"text\" id=\"lxnumber\" name=\"input\" class=\"fback_input1\" "
        "placeholder=\"联系方式\" />"
        "<input type=\"text\" id=\"yzm\" name=\"yzm\" class=\"fback_input2\" "
        "placeholder=\"验证码\" />"
        "<input type=\"hidden\" id=\"yzmsrc\" value=\"\" />"
        "<div class=\"zc_yzimg\"><img id=\"imgyzm\" alt=\"\" title=\"点击刷新验证码\" "
        "onclick=\"onReloadImg()\" /></div></div>\r\n"
        "<div class=\"fback_btn\"><a href=\"#\" onclick=\"return onSend();\" "
        "onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('btn_submit','','images/"
        "btn_fback_sub_in.png',1)\"><img src=\"images/btn_fback_sub_out.png\" name=\"btn_submit\" "
        "id=\"btn_submit\" width=\"90\" height=\"30\" border=\"0\" /></a>"
        "<a href=\"#\" onmouseout=\"MM_swapImgRestore()\" onmouseover=\"MM_swapImage('btn_return',"
        "'','images/btn_fback_off_in.png',1)\"><img src=\"images/btn_fback_off_out.png\" "
        "name=\"btn_return\" id=\"btn_return\" width=\"90\" height=\"30\" border=\"0\" "
        "style=\"margin-left:10px;\" /></a></div>\r\n"
        "</div>\r\n";
    return html + pages::kClose;
}

}  // namespace stats
