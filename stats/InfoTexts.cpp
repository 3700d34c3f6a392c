// The fixed texts of the software introduction, the exam introduction and the frequently asked
// questions.

#include <string>

#include "pages/Escape.h"
#include "stats/InfoPages.h"

namespace stats {

namespace {

// Takes HTML, not plain text: callers pass it the output of Mark, which escaping would show as
// literal tags. Text from outside has to be escaped before it gets here, as SoftIntroText does
// with the product title.
std::string P(const std::string& text) {
    return "<p>" + text + "</p>\r\n";
}

// Adds no paragraph or line end of its own; callers put it directly before the P it heads, inside
// one TextBlock.
std::string SubHeading(const std::string& text) {
    return "<span style=\"color:#09f;font-size:14px;font-weight:bolder;\">" + text + "</span>";
}

std::string Mark(const std::string& text) {
    return "<span style=\"color:#f00\">" + text + "</span>";
}

// One numbered entry of the module table. Only the first `size` rows of codes_and_names are filled
// and the rest are null pointers, so a loop must stop at `size`. `either` selects the remark that
// candidates choose one module of the group.
struct ModuleGroup {
    const char* codes_and_names[3][2];
    int size;
    bool either;
};

// Every module of the examination by kind; the office suite is Orvix.
const ModuleGroup kModules[] = {
    {{{"101", "视窗操作系统（一）"}, {"102", "视窗操作系统（二）"}, {"103", "视窗操作系统（三）"}},
     3,
     true},
    {{{"201", "文字处理（一）"}, {"202", "文字处理（二）"}, {"203", "Orvix文字处理"}}, 3, true},
    {{{"301", "电子表格（一）"}, {"302", "电子表格（二）"}, {"303", "Orvix电子表格"}}, 3, true},
    {{{"401", "演示文稿（一）"}, {"402", "演示文稿（二）"}, {"403", "Orvix演示文稿"}}, 3, true},
    {{{"501", "因特网应用（一）"}, {"502", "因特网应用（二）"}}, 2, true},
    {{{"601", "网页设计（一）"}, {"602", "网页设计（二）"}}, 2, true},
    {{{"701", "财务软件（一）"}, {"702", "财务软件（二）"}}, 2, true},
    {{{"801", "桌面数据库"}}, 1, false},
    {{{"802", "计算机辅助绘图"}}, 1, false},
    {{{"803", "图像处理"}}, 1, false},
    {{{"804", "二维动画制作"}}, 1, false},
    {{{"805", "项目管理"}}, 1, false},
    {{{"806", "Orvix办公组合"}}, 1, true},
};

// Lays the groups out with one HTML row per module. The number and remark cells are written only
// in a group's first row and stretch over the others by rowspan, so a group of three gives one row
// of four cells and then two rows of two.
std::string ModulesTable() {
    std::string t =
        "<table align=\"center\" cellspacing=\"1\" bgcolor=\"#666666\">\r\n"
        "<tr><td colspan=\"4\" align=\"center\" bgcolor=\"#FFFF99\" "
        "style=\"color:#09f;font-weight:bold;\">全国专业技术人员计算机应用能力考试报考科目（模块）"
        "</td></tr>\r\n"
        "<tr bgcolor=\"#FFFF99\" style=\"color:#000;font-weight:bold;\" align=\"center\">"
        "<td width=\"55\">序号</td><td width=\"130\">科目（模块）代码</td>"
        "<td width=\"199\">科目（模块）名称</td><td width=\"147\">备&nbsp;&nbsp;注</td></tr>\r\n";
    // Counts groups, not modules: 101 to 103 share number 1, and 801 gets number 8 because seven
    // groups come before it.
    int number = 0;
    for (const ModuleGroup& g : kModules) {
        ++number;
        // The span must equal the number of rows the inner loop writes, or the cells of later rows
        // would shift sideways. A single-row group needs no attribute.
        const std::string span = g.size > 1 ? " rowspan=\"" + std::to_string(g.size) + "\"" : "";
        for (int i = 0; i < g.size; ++i) {
            t += "<tr bgcolor=\"#FFFFFF\">";
            if (i == 0) {
                t += "<td width=\"55\" align=\"center\"" + span + ">" + std::to_string(number) +
                     "</td>";
            }
            t += std::string("<td width=\"130\" align=\"center\">") + g.codes_and_names[i][0] +
                 "</td><td width=\"199\" align=\"left\">&nbsp;" + g.codes_and_names[i][1] + "</td>";
            // Has to follow the code and name cells, because cells fill a row from left to right
            // and the remark is the fourth column.
            if (i == 0) {
                t += "<td width=\"147\" align=\"center\"" + span + ">" +
                     (g.either ? "应试人员任选其一" : "&nbsp;") + "</td>";
            }
            t += "</tr>\r\n";
        }
    }
    return t + "</table>\r\n";
}

}  // namespace

// Only the title is escaped, as it comes from the caller; the fixed texts are HTML already.
std::string SoftIntroText(const std::string& product_title) {
    std::string t = TextBlock(
        2, P("《" + pages::EscapeText(product_title) +
             "》是与全国职称计算机考试命题研究专家共同开发的学习软件，覆盖考试大纲要求的全部"
             "考点，题库与全国统一题库同步更新，是顺利通过考试的好帮手。"));
    // The second strings carry their own p tags, so they go to TextBlock without P, and one entry
    // can hold several paragraphs.
    const char* const sections[][2] = {
        {"★ 独特的手把手教学及答案演示功能",
         "<p>1、手把手教学：从题目的当前步骤起逐步提示操作的位置和方法，随时可以打开或取消。</p>"
         "<p>2、答案演示：从题目的当前步骤起自动演示全部操作，随时可以打开或取消。</p>"
         "<p>边看边练，大大提高学习效率。</p>"},
        {"★ 100%真题",
         "<p>每个模块收录2015年考试真题300至700道，题型、难度和操作方式与考试一致；题库可在线"
         "升级，全国题库一有变化即提示学员更新。</p>"},
        {"★ 单元学习，紧扣考点", "<p>按单元逐一练习每种题型，循序渐进，步步为营。</p>"},
        {"★ 全真模拟考场，速成过关",
         "<p>模拟考场的登录和考试界面与全国计算机考试一致，自动阅卷评分，交卷即知成绩；题库专家"
         "精选的精华试卷适合时间紧张的学员。</p>"},
        {"★ 错题复习，强化训练", "<p>每次模拟考试后自动收集做错的题目，供学员复习。</p>"},
        {"★ 题目收藏，针对练习", "<p>学员可以把题目加入收藏夹，进行有针对性的练习。</p>"},
        {"★ 我要分析，把握进度", "<p>分析功能显示题库的学习情况和模拟考试的成绩。</p>"},
    };
    for (const auto& s : sections) {
        t += SectionHeading(s[0]) + TextBlock(2, s[1]);
    }
    return t;
}

// The block kinds follow a pattern to keep when editing: the last text block of each section is
// kind 2, and the blocks before it in that section are kind 1.
std::string ExamIntroText() {
    std::string t =
        "<div style=\"color:#09f; font-size:16px; text-align:center; font-weight:bolder;\">"
        "全国专业技术人员计算机应用能力考试介绍<br />（全国职称计算机考试介绍）</div>\r\n";
    t += TextBlock(2, P("为普及计算机和网络在专业技术人员中的应用，人事部从2002年起在全国推行"
                        "专业技术人员计算机应用能力考试。") +
                          P("该考试是专业技术人员资格考试的一种。") +
                          P("考试成绩是评聘专业技术职务的条件之一。"));
    t += SectionHeading("（一）考试设计原则");
    t += TextBlock(2, P("考试坚持“实事求是、区别对待、逐步提高”的原则。各地区、各部门根据实际"
                        "情况，确定需要参加考试的职称系列、级别和应考模块数量。报考人员不受学历"
                        "和资历限制，其他人员也可以参加考试。"));
    t += SectionHeading("（二）考试科目");
    t += TextBlock(1,
                   SubHeading(" 1、有关考试科目问题") +
                       P("考试采用模块化设计，各模块可自由组合，适合不同地区、部门和个人的需要。") +
                       P(Mark("全国统一考试大纲、统一题库、统一合格标准；每个模块单独考试，每份"
                              "试卷40道题，考试时间50分钟，60分合格；新的模块将陆续推出。")));
    // The table stands after the paragraph and not inside P, because a p element may not contain a
    // table.
    t += TextBlock(2, SubHeading(" 2、计算机应用能力考试科目") +
                          P("考试科目按操作系统、办公应用、网络应用、数据库应用、图像制作和其他"
                            "六个类别选定，共26个模块。") +
                          ModulesTable() + "<br />\r\n<p></p>\r\n");
    t += SectionHeading("（三）考试实施");
    t += TextBlock(1, P("考试采用全部上机操作的方式，实行网络化管理，公平公正，方便考生。"));
    const char* const blocks[][2] = {
        {" 1、自主选择考试时间", "全国不设统一考试日期，各考点自行安排考试时间，考生自主选择。"},
        {" 2、自由选择考点",
         "考试由各省级人事部门组织，考生可在本地或外地的任一正式考点参加考试。"},
        {" 3、及时报告考试分数", "考试系统自动阅卷，交卷后立即报告考试分数。"},
        {" 4、多次重复考试", "每个模块单独考试，未通过的可以重复参加考试，直至通过。"},
        {" 5、网上采集报名信息", "部分地区可在网上报名、缴费和打印准考证。"},
        {" 6、考试现场取像", "考试现场拍摄考生照片，用于核实身份，并打印在合格证书上。"},
        {" 7、考前临时组卷", "每位考生的试卷在考试前临时生成，相邻考生的试卷各不相同。"},
    };
    // Both numbers are tied to the length of `blocks`: index 6 is the last entry and takes kind 2.
    // A further entry needs both raised, or it would not be written at all.
    for (int i = 0; i < 7; ++i) {
        t += TextBlock(i < 6 ? 1 : 2, SubHeading(blocks[i][0]) + P(blocks[i][1]));
    }
    t += SectionHeading("（四）考试证书");
    t += TextBlock(2, P("凡是愿意参加考试的人员，不论学历高低，均可报名参加考试。") +
                          P("每通过一个模块，颁发全国通用的《全国专业技术人员计算机应用能力考试"
                            "合格证》，作为评聘专业技术职务时计算机能力的证明。"));
    return t;
}

std::string FaqText() {
    // Held as std::string because the answers are joined at run time; plain pointers into those
    // temporaries would dangle once the array is initialized.
    const std::string items[][2] = {
        {"这个学习软件适合我们当地的考试吗？",
         P("除自行组织考试的两个省份外，本软件适合全国各地参加职称计算机考试的考生。") +
             P("全国统一题库、统一大纲、统一合格标准；每个模块从题库中随机抽取40道题，考试时间"
               "50分钟，60分合格，全部为上机操作题。") +
             P("本软件每个模块收录真题300至700道，并与全国题库同步更新。")},
        {"还有几天时间考试，来得及吗？",
         P("来得及。没有计算机基础的学员，建议留出一天（至少8小时）把所有题目练习一遍；有基础的"
           "学员可以直接练习模拟考场中的精华试卷。")},
        {"您们软件和正式考试环境有区别吗？",
         P("本软件的模拟考场与正式考试环境一致，让您在考试当天从容应考。")},
        {"输入法问题",
         P("输入时要注意中文与英文、全角与半角状态的区别。以智能ABC输入法为例：") +
             "<p><img src=\"images/rjbz.png\" width=\"610\" height=\"200\" /></p>\r\n" +
             P("&nbsp;&nbsp;&nbsp;&nbsp;（中文及标点没有半解状态）") +
             P(Mark("句号") + "：中文状态为“。”，英文半角状态为“.”，英文全角状态为“．”。") +
             P(Mark("数字4上面的符号") +
               "：中文状态为“￥”，英文半角状态为“$”，英文全角状态为“＄”。") +
             P(Mark("6上面的符号") + "：中文状态为“……”，英文半角状态为“^”，英文全角状态为“＾”。") +
             P(Mark("减号") + "：中文状态为“－”，英文半角状态为“-”，英文全角状态为“－”。") +
             P("建议在半角状态下输入；中文文字中使用中文标点，英文文字中使用英文标点。")},
        {"键盘和鼠标操作",
         P(Mark("组合键") + "：先按住控制键不放，再按另一个键，如Ctrl+A。") +
             P(Mark("功能键") + "：笔记本电脑的F1至F12键常需与Fn键一起按下。") +
             P("截屏键标为" + Mark("PrintScreen") + "或" + Mark("PrtScr") + "。") +
             P("鼠标的五种操作：移动（移动鼠标使指针指向目标）；单击（按下并松开左键）；双击"
               "（快速连续单击两次左键）；" +
               Mark("拖动") +
               "（按住左键不放并移动鼠标，到位后松开）；右击（按下并松开右键）。软件的手把手"
               "提示会告诉您拖动从哪里开始、到哪里结束。")},
    };
    std::string t;
    int n = 0;
    for (const auto& item : items) {
        ++n;
        // The number comes from the list order, so inserting or moving an item renumbers the
        // headings by itself; the first one starts with "1、".
        t += SectionHeading("<strong>" + std::to_string(n) + "、" + item[0] + "</strong>") +
             TextBlock(2, item[1]);
    }
    return t;
}

}  // namespace stats
