/*
 * Builds the HTML text of the exam panel's pages and popups as strings and shows nothing itself.
 * The three panel pages take a PanelState: Head opens the document with style and scripts, Header
 * and Bottom frame the body, and pages::kClose ends it. BarWidth feeds both the bar's drawn width
 * and the script that widens it, so the two start equal. Slot numbers count from 1, while the
 * paper's vector counts from 0 and may hold empty slots or slots without a question. Some press
 * effects call script functions that the same page has to define.
 */
#include "exam/PanelPages.h"

#include <string>

#include "app/CTM.h"
#include "app/CTest.h"
#include "exam/ExamClock.h"
#include "pages/Escape.h"
#include "pages/PageScripts.h"
#include "pages/PageSkeleton.h"
#include "platform/base/Text.h"

namespace exam {

namespace {

// Entry 0 is empty so that a round ten adds nothing after 十: 20 becomes 二, 十 and an empty unit.
const char* const kUnits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// The rollover script goes in first, then the page's own script. Callers pass bare JavaScript,
// because the script tag is added here; an empty script adds no tag at all.
std::string Head(const char* charset, const char* title, const char* style,
                 const std::string& script, const std::vector<std::string>& preload) {
    pages::Skeleton skeleton;
    skeleton.charset = charset;
    skeleton.title = title;
    skeleton.styles = {style};
    skeleton.scripts = {pages::scripts::kRollover};
    if (!script.empty()) {
        skeleton.scripts.push_back("<script type=\"text/javascript\">\r\n" + script +
                                   "</script>\r\n");
    }
    skeleton.preload = preload;
    return pages::Open(skeleton);
}

// The step of 2.64 pixels is 132 / 50, the width BarWidth gives to one minute, and the timer fires
// every 60000 ms. Change both together, or a page left open drifts from the width that a freshly
// built page shows. The function looks up the element countd_load, which Bottom writes.
std::string BarScript(int width) {
    return "var number=" + std::to_string(width) +
           ";\r\nfunction abc(){number=number+2.64;"
           "document.getElementById('countd_load').style.width=number+'px';}\r\n"
           "window.setInterval(function(){abc();},60000);\r\n";
}

// Writes two JavaScript functions that swap the background picture of the element passed to them,
// one for the press and one for the release. Pictures come as whole CSS url(...) values and land
// inside double quotes, so they may contain single quotes but no double quotes.
std::string FaceFunctions(const char* down, const char* up, const std::string& down_picture,
                          const std::string& up_picture) {
    return std::string("function ") + down + "(obj){obj.style.backgroundImage=\"" + down_picture +
           "\";}\r\nfunction " + up + "(obj){obj.style.backgroundImage=\"" + up_picture +
           "\";}\r\n";
}

// A mouse press on the title text is passed to the program hosting the page through
// window.external. The button ids are parameters because ExamInfoPage uses Image2 and Image3 where
// the other two panel pages use btn_min and btn_close.
std::string Header(const PanelState& s, const std::string& name, const char* min_id,
                   const char* close_id) {
    return "<div class=\"pr_top\"><div class=\"prt_text\" "
           "onmousedown=\"window.external.onmousedown();\">第" +
           Numeral(s.cur) + "题 " + name +
           "</div><div class=\"prt_btn\"><ul>"
           "<li><img src=\"images/pro_min_out.png\" width=\"16\" height=\"16\" name=\"" +
           min_id + "\" id=\"" + min_id +
           "\" onmousedown=\"this.src='images/pro_min_click.png'\" /></li>"
           "<li><img src=\"images/pro_enlarge.png\" width=\"16\" height=\"16\" /></li>"
           "<li><img src=\"images/pro_close_out.png\" width=\"16\" height=\"16\" name=\"" +
           close_id + "\" id=\"" + close_id +
           "\" onmousedown=\"this.src='images/pro_close_click.png'\" /></li></ul></div></div>\r\n";
}

// Draws the bar at its starting width only; BarScript moves it afterwards. Both must be given the
// same end and now, since the script counts from its own number and the bar would otherwise jump
// at the first tick.
std::string Bottom(const PanelState& s) {
    const int width = BarWidth(s.end, s.now);
    return "<div class=\"pro_bot\"><div class=\"pro_countd\"><input type=\"text\" "
           "name=\"lefttime\" id=\"lefttime\" readonly=\"readonly\" value=\"" +
           PanelLeftText(s.end, s.now) +
           "\" /></div><div class=\"countd_load\" id=\"countd_load\" style=\"width:" +
           std::to_string(width) +
           "px\"></div><div class=\"pro_name\">考生甲</div><div class=\"langu\" "
           "id=\"imesel\">CH</div></div>\r\n";
}

// The page that uses this strip has to define btn_choicetm_backdown and btn_choicetm_backup, as
// GridPage and ExamInfoPage do through FaceFunctions. Without them a press would raise a script
// error and leave the picture unchanged.
std::string BackStrip() {
    return "<div id=\"btn_return\" nname=\"btn_return\" "
           "onmousedown=\"btn_choicetm_backdown(this)\" "
           "onmouseup=\"btn_choicetm_backup(this)\" style=\"width:100%;height:25px;"
           "text-align:center;margin-top:10px;padding-bottom:14px;background:url(images/"
           "btn_ef_back_out.png) no-repeat;\"></div>\r\n";
}

// An empty click picture leaves out the mouse handlers, so the button keeps one face; the greyed
// buttons and btn_ksxx use this. Otherwise the press shows the click picture and the release puts
// the out picture back.
std::string PictureButton(const char* id, const std::string& out, const std::string& click,
                          int width, const std::string& li_style = {}) {
    std::string li = li_style.empty() ? "<li>" : "<li style=\"" + li_style + "\">";
    return li + "<img src=\"" + out + "\" name=\"" + id + "\" id=\"" + id + "\" width=\"" +
           std::to_string(width) + "\" height=\"25\"" +
           (click.empty() ? std::string()
                          : " onmousedown=\"this.src='" + click + "'\" onmouseup=\"this.src='" +
                                out + "'\"") +
           " /></li>";
}

// Looks up a slot by its 1-based number. The result is null for a null paper, a number outside 1
// to the slot count, or an empty slot, so callers need one test for all of these. The paper keeps
// ownership of the slot.
const CTestTM* Slot(const CTest* paper, int n) {
    if (paper == nullptr || n < 1 || n > static_cast<int>(paper->m_arrTestTM.size())) {
        return nullptr;
    }
    return paper->m_arrTestTM[static_cast<std::size_t>(n - 1)].get();
}

// The length is measured in GBK bytes, where a Chinese character takes two, and the limit itself
// is already too long. With limit 25, 12 Chinese characters (24 bytes) stay, and 13 (26 bytes) are
// replaced by the key. The key is not measured.
std::string ByteLimited(const std::string& name, const std::string& key, std::size_t limit) {
    return plat::text::to_gbk(name).size() >= limit ? key : name;
}

}  // namespace

std::string Numeral(int n) {
    // Zero and negative numbers also come back as decimal digits, which keeps the index into
    // kUnits within 0 to 9 below.
    if (n < 1 || n > 40) {
        return std::to_string(n);
    }
    if (n < 10) {
        return kUnits[n];
    }
    // The ten is written without a leading 一: 10 gives 十, 15 gives 十五, and 32 has tens 3 and unit
    // 2, giving 三十二.
    const int tens = n / 10;
    return std::string(tens == 1 ? "" : kUnits[tens]) + "十" + kUnits[n % 10];
}

// Counts the slots that have a question up to and including the wanted one. With a question in
// slots 1 and 3 but none in slot 2, slot 3 gives 2 and slot 2 gives 0. A slot number below 1 or
// past the end also gives 0.
int ListPosition(const CTest& paper, int slot) {
    int pos = 0;
    for (int i = 1; i <= slot && i <= static_cast<int>(paper.m_arrTestTM.size()); ++i) {
        const auto& s = paper.m_arrTestTM[static_cast<std::size_t>(i - 1)];
        if (s && s->m_pTM != nullptr) {
            ++pos;
            if (i == slot) {
                return pos;
            }
        }
    }
    return 0;
}

// The inverse of ListPosition: with questions in slots 1 and 3 only, position 2 gives slot 3.
int SlotNumber(const CTest& paper, int pos) {
    int seen = 0;
    for (std::size_t i = 0; i < paper.m_arrTestTM.size(); ++i) {
        const auto& s = paper.m_arrTestTM[i];
        // The count must stay last in this condition, because short-circuiting then raises it only
        // for slots that have a question. It is at least 1 when compared, so a position of 0 or
        // less finds nothing.
        if (s && s->m_pTM != nullptr && ++seen == pos) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Adding 59 before the division rounds a started minute up, and 50 minutes span 132 pixels. With
// 3000 seconds left the width is 0; with 1500 seconds left, 25 minutes remain and the width is 25
// * 132 / 50 = 66. Multiplying before dividing keeps the integer arithmetic from losing the
// fraction early.
int BarWidth(std::int64_t end, std::int64_t now) {
    const std::int64_t minutes = (end - now + 59) / 60;
    return static_cast<int>((50 - minutes) * 132 / 50);
}

// Shows the current question's requirement between two rows of buttons. With no paper, no slot or
// no question record the page is still complete: the requirement is empty and the favourite button
// offers to add.
std::string ControlPage(const PanelState& s) {
    const std::string script =
        FaceFunctions("onbtndown", "onbtnup", "url(images/btn_pro_prevtm_click.png)",
                      "url(images/btn_pro_prevtm_out.png)") +
        FaceFunctions("onbtnmindown", "onbtnminup", "url(images/pro_min_click.png)",
                      "url(images/pro_min_out.png)") +
        FaceFunctions("onbtnclosedown", "onbtncloseup", "url(images/pro_close_click.png)",
                      "url(images/pro_close_out.png)") +
        BarScript(BarWidth(s.end, s.now)) +
        "function plusUp(obj){obj.className='btnplus';}\r\n"
        "function plusDown(obj){obj.className='btnplusClick';}\r\n";
    // The preload list names pictures that are first needed when a button is pressed.
    std::string html = Head("gb2312", "提示框", "test_style.css", script,
                            {"images/btn_pro_prevtm_click.png", "images/btn_pro_nexttm_click.png",
                             "images/pro_min_click.png", "images/pro_close_click.png"});
    html += "<div class=\"pr_box\">\r\n";
    html += Header(s, ByteLimited(s.subject_name, s.subject_key, 25), "btn_min", "btn_close");
    const int slots = s.paper != nullptr ? static_cast<int>(s.paper->m_arrTestTM.size()) : 0;
    // The slot and its question are checked separately, since a slot can exist without a question
    // record.
    const CTestTM* slot = Slot(s.paper, s.cur);
    const CTM* tm = slot != nullptr ? slot->m_pTM : nullptr;
    html += "<div class=\"pr_btn1\"><ul>";
    // At either end of the paper the button turns grey and loses its press effect but keeps its
    // id. The comparison uses slot numbers and counts slots without a question too. With no slots
    // and cur at 1, both buttons are grey.
    html += s.cur <= 1 ? PictureButton("btn_prevtm", "images/prevtm_grey.png", "", 55)
                       : PictureButton("btn_prevtm", "images/btn_pro_prevtm_out.png",
                                       "images/btn_pro_prevtm_click.png", 55);
    html += s.cur >= slots ? PictureButton("btn_nexttm", "images/nexttm_grey.png", "", 56)
                           : PictureButton("btn_nexttm", "images/btn_pro_nexttm_out.png",
                                           "images/btn_pro_nexttm_click.png", 56);
    html += PictureButton("btn_redo", "images/btn_pro_replaytm_out.png",
                          "images/btn_pro_replaytm_click.png", 60);
    // A favourite question gets a text item in place of the picture, with the same id btn_fav, so
    // the id alone does not tell adding from removing. The text item takes its press effect from
    // onbtndown and onbtnup, defined in the script above.
    html += tm != nullptr && tm->m_bFavorite != 0
                ? "<li name=\"btn_fav\" id=\"btn_fav\" class=\"btnstyle\" "
                  "onmousedown=\"onbtndown(this)\" onmouseup=\"onbtnup(this)\">取消收藏</li>"
                : PictureButton("btn_fav", "images/btn_pro_fav_out.png",
                                "images/btn_pro_fav_click.png", 60);
    html += PictureButton("btn_select", "images/btn_pro_choice_out.png",
                          "images/btn_pro_choice_click.png", 55);
    html += "</ul></div>\r\n";
    // The requirement is the catalogue's own markup.
    html += "<div class=\"pr_textra\">" + (tm != nullptr ? tm->m_strDesc : std::string()) +
            "</div>\r\n";
    // The two text buttons change their class on the press and change it back on mouseout, so they
    // look pressed until the pointer leaves them, even after the mouse button is released.
    html +=
        "<div class=\"pr_btn2\"><ul>" +
        PictureButton("btn_finish", "images/btn_pro_endexa_out.png",
                      "images/btn_pro_endexa_click.png", 60) +
        PictureButton("btn_ksxx", "images/btn_pro_infor_out.png", "", 60, "margin-left:4px;") +
        "<li><input type=\"button\" name=\"btn_testsbs\" id=\"btn_testsbs\" value=\"手把手教学\" "
        "class=\"btnplus\" onmousedown=\"plusDown(this)\" onmouseout=\"plusUp(this)\" /></li>"
        "<li><input type=\"button\" name=\"btn_testslide\" id=\"btn_testslide\" "
        "value=\"全程演示\" class=\"btnplus\" onmousedown=\"plusDown(this)\" "
        "onmouseout=\"plusUp(this)\" /></li></ul></div>\r\n";
    html += Bottom(s);
    html += "</div>\r\n";
    html += pages::kClose;
    return html;
}

// Draws one numbered item per slot, coloured by the slot's state, with the way back underneath.
std::string GridPage(const PanelState& s) {
    std::string script = BarScript(BarWidth(s.end, s.now));
    // Makes a press and release pair per colour, such as clickreddown and clickredup. The items
    // below build the same names from their own colour, so a new colour has to be added to this
    // list as well as to the state choice.
    for (const char* colour : {"white", "green", "red"}) {
        const std::string c = colour;
        script += FaceFunctions(("click" + c + "down").c_str(), ("click" + c + "up").c_str(),
                                "url('images/btn_" + c + "_click.png')",
                                "url('images/btn_" + c + "_out.png')");
    }
    script +=
        FaceFunctions("btn_choicetm_backdown", "btn_choicetm_backup",
                      "url('images/btn_ef_back_click.png')", "url('images/btn_ef_back_out.png')");
    std::string html = Head(
        "gb2312", "提示框", "test_style.css", script,
        {"images/pro_min_click.png", "images/pro_close_click.png", "images/btn_ef_back_click.png"});
    html += "<div class=\"chotm_box\">\r\n";
    html += Header(s, s.subject_name, "btn_min", "btn_close");
    html += "<div class=\"chotm_content\"><ul>\r\n";
    const int slots = s.paper != nullptr ? static_cast<int>(s.paper->m_arrTestTM.size()) : 0;
    for (int i = 1; i <= slots; ++i) {
        const CTestTM* slot = Slot(s.paper, i);
        // An empty slot is drawn like one not opened, so the numbering has no gaps.
        const int state = slot != nullptr ? slot->m_nState : TESTTM_NOT_OPENED;
        const char* colour = state == TESTTM_MARKED   ? "red"
                             : state == TESTTM_OPENED ? "green"
                                                      : "white";
        const std::string c = colour;
        // The id is tm followed by the slot number, not the list position; slot 12 gets tm12 even
        // when an earlier slot has no question.
        html += "<li class=\"btn_" + c + "_bg\" onmousedown=\"click" + c +
                "down(this)\" onmouseup=\"click" + c + "up(this)\" id=\"tm" + std::to_string(i) +
                "\">" + std::to_string(i) + "</li>\r\n";
    }
    html += "</ul></div>\r\n" + BackStrip() + Bottom(s) + "</div>\r\n";
    html += pages::kClose;
    return html;
}

// Lists the candidate's details above the back strip. The seat and the identity number are escaped
// because they arrive as plain text and are placed inside markup.
std::string ExamInfoPage(const PanelState& s, const std::string& seat, const std::string& id_card) {
    const std::string script =
        FaceFunctions("btn_choicetm_backdown", "btn_choicetm_backup",
                      "url('images/btn_ef_back_click.png')", "url('images/btn_ef_back_out.png')") +
        BarScript(BarWidth(s.end, s.now));
    std::string html = Head(
        "gb2312", "提示框", "test_style.css", script,
        {"images/pro_min_click.png", "images/pro_close_click.png", "images/btn_ef_back_click.png"});
    html += "<div class=\"exin_box\">\r\n";
    // The title allows one byte less than on the control page: 12 Chinese characters are 24 bytes
    // and already switch to the key.
    html += Header(s, ByteLimited(s.subject_name, s.subject_key, 24), "Image2", "Image3");
    html +=
        "<div class=\"exain_content\"><div class=\"exa_space\"></div><div "
        "class=\"exa_text\"><ul>\r\n";
    // The plain literals are wrapped in std::string because a braced list in a range-for needs one
    // element type, and the joined items are strings already. The subject line has a tighter
    // limit: 9 Chinese characters fit, and 10 (20 bytes) switch to the key.
    for (const std::string& item : {std::string("姓&nbsp;&nbsp;&nbsp;&nbsp;名：考生甲"),
                                    "座&nbsp;位&nbsp;号：" + pages::EscapeText(seat),
                                    std::string("场&nbsp;&nbsp;&nbsp;&nbsp;次：23"),
                                    std::string("档&nbsp案&nbsp;号：2012080123"),
                                    "报考科目：" + ByteLimited(s.subject_name, s.subject_key, 20),
                                    "身份证号：" + pages::EscapeText(id_card)}) {
        html += "<li>" + item + "</li>\r\n";
    }
    html += "</ul></div>\r\n" + BackStrip() + "</div>\r\n" + Bottom(s) + "</div>\r\n";
    html += pages::kClose;
    return html;
}

namespace {

// The common frame of the two candidate popups: the two navigation links on top, then the given
// body, then the close button btn_ok. The body has to close every div it opens, because the
// closing tags here match only the frame's own two boxes.
std::string InfoFrame(const char* title, const std::string& main) {
    return pages::Open(pages::JsStyleSkeleton(title)) +
           "<div class=\"logininfor2\"><div class=\"logininfor2_box\">\r\n"
           "<div class=\"inforbox_btn\"><div class=\"btn_nav\"><a href=\"#\" "
           "id=\"btn_jsksxx\">考生信息</a></div><div class=\"btn_nav\"><a href=\"#\" "
           "id=\"btn_jsksxz\">考生须知</a></div><div class=\"holdHeight\"></div></div>\r\n" +
           main +
           "<div class=\"inforboxclose\"><input type=\"button\" name=\"btn_ok\" id=\"btn_ok\" "
           "value=\"关 闭\" class=\"zkzBtn\" /></div>\r\n</div></div>\r\n" +
           pages::kClose;
}

}  // namespace

// Labels and values stand in two separate lists and pair up only by position. Each list starts
// with a blank item, so a new label needs a value at the same place in the other list.
std::string CandidateInfoPage() {
    return InfoFrame(
        "考生信息",
        "<div class=\"inforbox_main\"><div class=\"box_mainl\"><ul><li>&nbsp;</li><li>姓名："
        "</li><li>准考证：</li><li>科目：</li></ul></div><div class=\"box_mainc\"><ul><li "
        "style=\"border:none;\">&nbsp;</li><li>考生甲</li><li>370100200001010001</li><li>Office "
        "2003</li></ul></div><div class=\"box_mainr\"><img src=\"images/head_logo.png\" "
        "width=\"120\" height=\"140\" /></div><div class=\"holdHeight\"></div></div>\r\n");
}

std::string CandidateRulesPage() {
    const char* rules[] = {
        "考生不得将书籍资料、手机、电子记事本、计算器等具有存储、计算或通讯功能的设备带到座位，"
        "此类设备应关机后放在指定位置；考试中在座位上发现此类设备者取消考试资格，并按有关规定处理"
        "。",
        "考生签到后凭准考证和身份证对号入座，证件放在桌面右上角；开考30分钟后仍未登录考试机者按缺考"
        "处理，开考30分钟内不得交卷离场。",
        "考生阅读考生须知后输入准考证号，核对计算机显示的姓名，经监考人员确认后等待试卷。",
        "考试期间离开考场须经监考人员同意并由专人陪同；除主考、监考和巡视人员外，任何人不得进入考场"
        "。",
        "考生不得向监考人员或其他考生询问试题内容；与试题无关的操作问题可举手询问。",
        "考生应严守纪律，保持安静，不得吸烟、交头接耳、左顾右盼或抄袭，不得损坏考试机或做与考试"
        "无关的操作，应尊重考试工作人员。",
        "交卷后考生应立即离开考场，不得在考场附近逗留，也不得再次进入考场。"};
    std::string main = "<div class=\"ksxzbox_main\">\r\n";
    // The bound 7 is the number of rules above and has to change with them. The last rule differs
    // from the rest: its number has a leading space and no paragraph tag follows it.
    for (int i = 0; i < 7; ++i) {
        main += (i < 6 ? std::to_string(i + 1) + " 、" : std::string(" 7、")) + rules[i] +
                (i < 6 ? "<p>" : "") + "\r\n";
    }
    main += "</div>\r\n";
    return InfoFrame("", main);
}

// Builds the selection table with one row per existing slot. The rows appear only for part 1;
// another part number leaves the table with its header row and the navigation item unhighlighted.
std::string MockSelectPage(const CTest* paper, int part) {
    pages::Skeleton skeleton;
    skeleton.charset = "GBK";
    skeleton.title = "选题界面";
    skeleton.styles = {"js_style.css"};
    // jQuery has to come first because the second script uses it as soon as it runs. In that
    // script the header row is unbound last, which removes the hover and click handlers just bound
    // to every row. Clearing the class on the siblings keeps one row and one list item selected at
    // a time.
    skeleton.scripts = {pages::scripts::kJQuery,
                        "<script type=\"text/javascript\">\r\n$(document).ready(function(){\r\n"
                        "  $('li').hover(function(){$(this).addClass('listBg');},"
                        "function(){$(this).removeClass('listBg');});\r\n"
                        "  $('li').click(function(){$(this).addClass('listBgClick').siblings()"
                        ".removeClass('listBgClick');});\r\n"
                        "  $('.td4').addClass('borderClear');\r\n"
                        "  $('tr').hover(function(){$(this).children('td').addClass('trMoveBg');},"
                        "function(){$(this).children('td').removeClass('trMoveBg');});\r\n"
                        "  $('tr').click(function(){$(this).children('td').addClass('trClickBg');"
                        "$(this).siblings().children('td').removeClass('trClickBg');});\r\n"
                        "  $('tr:first').unbind();\r\n});\r\n</script>\r\n"};
    skeleton.guards = false;
    std::string html = pages::Open(skeleton);
    html +=
        "<div class=\"jsselect_box\"><div class=\"selTop\"><div "
        "class=\"selTop_title\">模拟考试系统</div><div class=\"selTop_btn\"><input type=\"button\" "
        "name=\"btn_ok\" id=\"btn_ok\" value=\"关 闭\" class=\"zkzBtn\" /></div></div>\r\n"
        "<div class=\"selBox\">\r\n<div class=\"selBox_nav\"><ul>\r\n";
    // The label counts all slots, while the loop below leaves out empty ones, so the number can be
    // higher than the rows shown.
    const int count = paper != nullptr ? static_cast<int>(paper->m_arrTestTM.size()) : 0;
    const std::string name =
        paper != nullptr ? pages::EscapeText(paper->DisplayName()) : std::string();
    // A click on the item asks the hosting program for part 1 through window.external.showpart.
    html += std::string("<li class=\"btn_jspart  ") + (part == 1 ? "listBgClick" : "") +
            "\" id=\"part1\" onclick=\"window.external.showpart('1');\"><img "
            "src=\"images/lessen.png\" width=\"9\" height=\"9\" /><div class=\"navTxt "
            "btn_jspart\">" +
            name + "（共" + std::to_string(count) +
            "题）</div><div class=\"holdHeight btn_jspart\"></div></li>\r\n";
    html +=
        "</ul></div>\r\n<div class=\"selBox_content\"><div class=\"selBox_table\"><table "
        "cellpadding=\"0\" cellspacing=\"0\">\r\n<tr class=\"titleBg\"><td "
        "class=\"titleBg\"></td><td class=\"td2\">描述</td><td class=\"td3\">标记</td><td "
        "class=\"td3\">状态</td><td class=\"td4\">打开</td></tr>\r\n";
    if (part == 1) {
        for (int i = 1; i <= count; ++i) {
            const CTestTM* slot = Slot(paper, i);
            if (slot == nullptr) {
                continue;
            }
            // A slot without a question record still gets its row, with an empty description and
            // 未完成.
            const CTM* tm = slot->m_pTM;
            // The button is identified by the slot's question id, not by the slot number: question
            // 57 gives the name jstm57 and the id 57. This differs from GridPage, whose ids hold
            // slot numbers.
            const std::string id = std::to_string(slot->m_nTMID);
            // The mark column and the done column come from different places: the mark from the
            // slot's state, and done from the question's own m_bDoneInTest. A marked question can
            // therefore also show 完成.
            html +=
                "<tr><td class=\"titleBg td1\">1<img src=\"images/arrow.gif\" "
                "class=\"Imgsh\" /></td><td class=\"td2\">" +
                (tm != nullptr ? tm->m_strDesc : std::string()) + "</td><td class=\"td3\">" +
                (slot->m_nState == TESTTM_MARKED ? "已标记" : "&nbsp;") +
                "</td><td class=\"td3\">" +
                (tm != nullptr && tm->m_bDoneInTest > 0 ? "完成" : "未完成") +
                "</td><td class=\"td4\"><input type=\"button\" class=\"hbseltm\" name=\"jstm" + id +
                "\" id=\"" + id + "\" value=\"打开试题\" /></td></tr>\r\n";
        }
    }
    html += "</table></div></div>\r\n</div>\r\n</div>\r\n";
    html += pages::kClose;
    return html;
}

}  // namespace exam
