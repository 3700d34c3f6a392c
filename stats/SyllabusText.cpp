// The exam syllabus by subject code: chapter by chapter, what it covers and what must be
// mastered, be familiar and be understood.

#include <string>
#include <vector>

#include "stats/InfoPages.h"

namespace stats {

namespace {

struct Chapter {
    const char* name;
    const char* hint;
    bool hint_label;  // false: the hint stands alone
    const char* master;
    const char* familiar;    // null: no such part
    const char* understand;  // null: no such part
    bool master_only;        // the single part "掌握的内容"
};

// Subject 7, the suite's word processor.
const Chapter kOfficeWords[] = {
    {"基本操作", "本章介绍文字处理的基本操作：启动程序、窗口操作、新建文档、保存文档和使用帮助。",
     true,
     "启动程序的方法；窗口操作（最大化、最小化、关闭、排列和切换窗口，界面类型）；界面的组成"
     "（菜单栏、工具栏、操作向导、滚动条、符号库和素材库、快捷菜单、切换栏）；文档操作（新建"
     "空白文档或根据模板新建、保存、全部保存、自动保存、另存为、加密）。",
     "状态栏；新建模板、文档摘要、以邮件发送、保存类型、模板文件、文档保护；帮助菜单和对话框中"
     "的帮助。",
     "通过“运行”命令启动程序；屏幕提示。", false},
    {"制作文档", "本章介绍光标的移动和定位、选定文本、特殊输入、编辑、视图以及现成的文档类型。",
     true,
     "选定文本单位，移动选定区域和插入点；插入和改写，插入符号、日期和时间，复制、粘贴和选择性"
     "粘贴；段落标记和非打印区域；移动和删除文本，撤销和恢复，查找和替换，文字工具；显示比例、"
     "全屏显示、打印预览、标尺、字数统计；公文类文档。",
     "导入文本，批注、脚注和尾注、超链接、条形码；修订和校对；放大和缩小；常规文档类型。",
     "特殊文档类型（法律、通知、经济、礼仪、契约、书信）。", false},
    {"格式化文本", "本章介绍字符格式和段落格式的设置。", false,
     "段落格式（样式、缩进、对齐方式、行距和段落间距、项目符号和编号）；字符格式（字体、字号、"
     "字形、字符间距、颜色、修饰、效果、边框和底纹、特大字）。",
     nullptr, nullptr, true},
    {"表格", "本章介绍表格的使用。", true,
     "制作表格（绘制表格、自定义表格和报表、表格标题，插入和删除行和列，绘制和擦除表格线，绘制"
     "斜线表头和单元格）；格式化表格（行高和列宽、平均分布、合并和拆分单元格、边框、行和列属性、"
     "外观、行列转置、文字环绕、缩放、移动或复制表格和单元格）。",
     "表格计算和图表。", nullptr, false},
    {"排版", "本章介绍页面设置和局部文本的排版。", true,
     "纸张大小、自定义纸张、纸张方向、页边距、分栏、版式、页眉和页脚；分页符、分栏符、页码。",
     "页面设置中的版式设置；页面边框，定义和应用样式，提取目录。", nullptr, false},
    {"对象", "本章介绍文档中的对象：文字框、图形框、图形和图像、公式。", true,
     "插入文字框和图形框，调整大小和文字环绕；插入图像并控制图像，裁剪，亮度和对比度，绘制基本"
     "图形并调整大小。",
     "框的线端、填充和阴影、边框样式、版式、位置和大小；图形的叠放次序、组合、旋转和镜像、填充"
     "和线端。",
     "图形的位置和大小、边框样式，连接，标注类型，数学公式和化学公式。", false},
    {"打印", "文档完成后的输出：先预览，再打印全部或部分内容。", true,
     "单页和双页预览；打印范围，开始和取消打印任务，纸张属性。",
     "预览中的放大；份数，奇数页或偶数页。", "预览中的上一页和下一页；叠印和镜像输出。", false},
};

std::string ChapterText(int number, const Chapter& c) {
    std::string t =
        "<div class=\"sj_title\"><Div class=\"title_l\"></Div><div class=\"title_r\">第" +
        std::to_string(number) + "章   " + c.name + "</div></div>\r\n";
    t += std::string("<div class=\"sj_text1\">") + (c.hint_label ? "一、内容提示<p>" : "") +
         c.hint + "</div>\r\n";
    t += "<div class=\"sj_text2\">二、考试基本要求";
    if (c.master_only) {
        t += std::string("<p>掌握的内容<p>") + c.master;
    } else {
        t += std::string("<p>(一)掌握的内容<p>") + c.master;
        if (c.familiar != nullptr) {
            t += std::string("<p>(二)熟悉的内容<p>") + c.familiar;
        }
        if (c.understand != nullptr) {
            t += std::string("<p>(三)了解的内容<p>") + c.understand;
        }
    }
    return t + "</div>\r\n";
}

}  // namespace

std::string SyllabusText(int code) {
    // Only the module this trainer is made for carries its text; the other modules that have a
    // syllabus (1-6, 8-11, 13, 14, 19, 21, 28, 31-33, 44, 45, 46-48 as one, 50) come with their
    // own trainers, so their codes leave the box empty here as every other code does.
    if (code != 7) {
        return {};
    }
    std::string t;
    int n = 0;
    for (const Chapter& c : kOfficeWords) {
        t += ChapterText(++n, c);
    }
    return t;
}

}  // namespace stats
