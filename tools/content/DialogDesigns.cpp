#include "tools/content/DialogDesigns.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>

#include "tools/content/WriterPicture.h"

namespace content {

namespace {

using Names = std::vector<std::string>;

const Names kFileTypes = {"Orvix 文字文档 (*.orvix)", "Word 97-2003 文档 (*.doc)",
                          "Word 文档 (*.docx)",       "纯文本 (*.txt)",
                          "RTF 文件 (*.rtf)",         "网页文件 (*.html)",
                          "PDF 文件 (*.pdf)",         "模板文件 (*.wpt)",
                          "XML 文件 (*.xml)",         "所有文件 (*.*)"};

const Names kScales = {"自动", "50%", "100%", "150%", "200%", "500%"};

// What the print dialog says of the printer under its name.
const char* const kPrinterState = "状态:  空闲";
const char* const kPrinterType = "类型:  Orvix 虚拟打印机";
const char* const kPrinterWhere = "位置:  LPT1:";

const Names kColours = {"自动", "黑色", "深红", "红色", "橙色", "黄色",
                        "浅绿", "绿色", "浅蓝", "蓝色", "紫色", "灰色-50%"};

// The print dialog's printer page, `up` pixels higher where a question's dialog stands higher.
std::vector<PlacedControl> PrinterPlaces(int up) {
    std::vector<PlacedControl> placed = {
        {225, 159, 480, 175, "名称", true},
        {190, 185, 470, 201, kPrinterState, false, false, false, true},
        {190, 205, 470, 221, kPrinterType, false, false, false, true},
        {190, 225, 470, 241, kPrinterWhere, false, false, false, true},
        {503, 198, 514, 209, "打印到文件", false, true},
        {324, 270, 336, 281, "手动双面打印", false, true},
        {207, 267, 221, 276, "全部", false, true},
        {207, 285, 221, 295, "当前页", false, true},
        {207, 303, 221, 314, "页码范围", false, true},
        {207, 321, 221, 331, "所选内容", false, true},
        {366, 324, 399, 337, "份数"},
        {420, 325, 432, 336, "逐份打印", false, true},
        {281, 347, 399, 364, "打印", true},
        {478, 347, 605, 364, "每页的版数", true},
        {478, 371, 605, 388, "按纸型缩放", true}};
    for (PlacedControl& p : placed) {
        p.top -= up;
        p.bottom -= up;
    }
    return placed;
}

std::vector<DialogDesign> Designs() {
    std::vector<DialogDesign> d;
    auto add = [&d](DialogDesign design) { d.push_back(std::move(design)); };
    add({.commands = {"另存为", "保存"},
         .title = "另存为",
         .tabs = {"我的文档", "桌面", "我的电脑"},
         .options = {"只读方式", "保存备份"},
         .options_check = true,
         .list = "保存类型",
         .items = kFileTypes,
         .list_drops = true,
         .buttons = {"新建文件夹", "工具", "上一级"},
         .edits = {"文件名", "作者"},
         .combos = {"保存类型", "保存位置"},
         .closer = "保存"});
    add({.commands = {"打开"},
         .title = "打开",
         .tabs = {"我的文档", "桌面", "我的电脑"},
         .options = {"以只读方式打开", "以副本方式打开"},
         .options_check = true,
         .list = "文件类型",
         .items = kFileTypes,
         .list_drops = true,
         .buttons = {"上一级", "新建文件夹", "工具"},
         .edits = {"文件名"},
         .combos = {"文件类型", "查找范围"},
         .closer = "打开"});
    add({.commands = {"新建"},
         .title = "新建",
         .tabs = {"常用", "报告", "信函和传真", "备忘录", "其他文档"},
         .options = {"文档", "模板"},
         .groups = {{"新建", {"文档", "模板"}}},
         .list = "模板",
         .items = {"空白文档", "典雅型报告", "现代型信函", "专业型传真", "简历向导", "备忘录",
                   "会议议程", "日历向导", "网页", "电子邮件"},
         .buttons = {"大图标", "列表", "详细资料"},
         // What to make: a document above a template.
         .placed = {{135, 295, 149, 309, "文档", false, true},
                    {135, 343, 149, 358, "模板", false, true}}});
    add({.commands = {"文件加密"},
         .title = "文件加密",
         .tabs = {"加密", "权限"},
         .pages = {{"加密",
                    {"打开权限密码", "再次键入密码", "修改权限密码", "再次键入修改密码", "高级",
                     "加密类型", "不加密", "加密文档", "仅对本文档加密", "对以后的新文档加密"}},
                   {"权限", {"只读推荐", "修改密码", "清除密码", "证书", "帮助"}}},
         .options = {"仅对本文档加密", "对以后的新文档加密"},
         .groups = {{"加密范围", {"仅对本文档加密", "对以后的新文档加密"}},
                    {"加密方式", {"不加密", "加密文档", "只读推荐"}}},
         .list = "加密类型",
         .items = {"RC4 加密", "AES 128 位", "AES 256 位", "兼容模式加密", "无加密", "RC4 加强型",
                   "XOR 加密", "DES 加密"},
         .buttons = {"高级", "清除密码", "修改密码", "帮助", "证书"},
         .edits = {"打开权限密码", "再次键入密码", "修改权限密码", "再次键入修改密码"},
         .radios = {"不加密", "加密文档", "只读推荐"},
         // One layout in every question: the scope at the top, the passwords' boxes over the way
         // to encrypt, as the questions that type the password and choose the way mark them,
         // the buttons in a column at their right.
         .box = {182, 82, 580, 344},
         .placed = {{212, 150, 225, 163, "仅对本文档加密", false, true},
                    {212, 170, 225, 183, "对以后的新文档加密", false, true},
                    {316, 225, 460, 239, "修改权限密码"},
                    {316, 251, 460, 265, "打开权限密码"},
                    {267, 299, 286, 312, "不加密", false, true},
                    {267, 318, 286, 331, "加密文档", false, true}}});
    add({.commands = {"选项"},
         .title = "选项",
         .tabs = {"视图", "编辑", "常规与保存", "文件位置", "修订", "中文版式", "打印", "拼写检查",
                  "安全性"},
         .pages = {{"视图", {"度量单位"}},
                   {"编辑", {"度量单位"}},
                   {"常规与保存",
                    {"自动保存时间间隔", "保留备份", "允许快速保存", "嵌入 TrueType 字体",
                     "提示保存文档属性", "后台保存", "自动保存", "分钟", "最近所用文件", "默认格式",
                     "Web 选项"}},
                   {"文件位置", {"修改", "浏览", "重置"}},
                   {"修订", {"插入内容", "删除内容", "修订行", "颜色"}},
                   {"中文版式", {"默认", "全部应用"}},
                   {"打印", {"默认"}},
                   {"拼写检查", {"添加", "删除", "重置"}},
                   {"安全性", {"高级", "字体替换"}}},
         .options = {"自动保存时间间隔", "保留备份", "允许快速保存", "嵌入 TrueType 字体",
                     "提示保存文档属性", "后台保存"},
         .options_check = true,
         .list = "默认格式",
         .items = kFileTypes,
         .buttons = {"修改", "添加", "删除", "重置", "字体替换", "全部应用", "默认", "高级", "浏览",
                     "Web 选项"},
         .edits = {"分钟", "最近所用文件", "默认字号"},
         .checks = {"保留备份", "自动保存", "允许快速保存", "后台保存"},
         .combos = {"度量单位", "默认格式", "插入内容", "删除内容", "修订行", "颜色"},
         .units = {{"分钟", "自动保存时间间隔"}},
         // The marks of the changes tracked, one under another, their lists in one column.
         .placed = {{362, 225, 466, 245, "插入内容", true},
                    {362, 253, 466, 273, "删除内容", true},
                    {362, 281, 466, 301, "修订行", true},
                    {362, 309, 466, 329, "颜色", true}}});
    add({.commands = {"页面设置"},
         .title = "页面设置",
         .tabs = {"页边距", "纸张", "版式", "文档网格"},
         .pages = {{"页边距",
                    {"上", "下", "左", "右", "装订线位置", "纵向", "横向", "应用于", "默认"}},
                   {"纸张", {"纸张大小", "宽度", "高度", "应用于", "默认"}},
                   {"版式",
                    {"首页不同", "奇偶页不同", "节的起始位置", "行号", "边框", "应用于", "默认"}},
                   {"文档网格",
                    {"无网格", "只指定行网格", "指定行和字符网格", "文字对齐字符网格",
                     "使用默认跨度", "网格", "栏数", "每行字数", "字符跨度", "每页行数", "行跨度",
                     "绘图网格", "字体设置", "应用于", "默认"}}},
         .options = {"纵向", "横向"},
         .groups = {{"方向", {"纵向", "横向"}},
                    {"网格", {"无网格", "只指定行网格", "指定行和字符网格", "文字对齐字符网格"}}},
         .list = "纸张大小",
         .items = {"A4 (21 x 29.7 厘米)", "A3 (29.7 x 42 厘米)", "B5 (18.2 x 25.7 厘米)",
                   "16 开 (18.4 x 26 厘米)", "32 开 (13 x 18.4 厘米)", "Letter", "Legal",
                   "信封 #10", "自定义大小", "A5 (14.8 x 21 厘米)"},
         .buttons = {"默认", "行号", "边框", "绘图网格", "字体设置"},
         .edits = {"上", "下", "左", "右", "装订线位置", "宽度", "高度"},
         .checks = {"首页不同", "奇偶页不同", "拼页"},
         .radios = {"纵向", "横向", "无网格"},
         .combos = {"应用于", "纸张大小", "节的起始位置"}});
    add({.commands = {"打印"},
         .title = "打印",
         // The printer, the page range, the copies and the pages a sheet holds share one page:
         // no tab is named for a group that stands on another.
         .tabs = {"打印机", "选项"},
         .pages = {{"打印机",
                    {"名称", "属性", "查找打印机", "打印到文件", "手动双面打印", "全部", "当前页",
                     "所选内容", "页码范围", "打印", "份数", "逐份打印", "每页的版数", "按纸型缩放",
                     "选项", kPrinterState, kPrinterType, kPrinterWhere}},
                   {"选项", {"全部", "当前页", "打印"}}},
         .options = {"全部", "当前页", "所选内容", "页码范围", "逐份打印"},
         .groups = {{"页面范围", {"全部", "当前页", "所选内容", "页码范围"}}},
         .list = "打印",
         .items = {"范围中所有页面", "奇数页", "偶数页", "文档属性", "批注", "样式",
                   "自动图文集词条", "按键指定方式", "文档", "显示标记的文档"},
         .buttons = {"属性", "查找打印机", "选项", "打印到文件", "手动双面打印"},
         .edits = {"份数", "页码范围", "每页的版数"},
         .checks = {"打印到文件", "手动双面打印", "逐份打印"},
         .radios = {"全部", "当前页", "页码范围"},
         .combos = {"名称", "打印", "每页的版数", "按纸型缩放"},
         // Where the program opens it, its 确定 and 取消 at its foot, the printer's name at the
         // top of its page.
         .box = {167, 110, 617, 500},
         // The printer's name at the top, its state, type and port under it, printing to a file
         // at their right (a row lower where a question ticks it there), printing on both sides
         // below; the page range's options down the left, the copies (collated) right of them,
         // the pages to print under the range and the pages a sheet holds and the scaling right
         // of them.
         .placed = PrinterPlaces(0)});
    add({.commands = {"字体", "文字效果"},
         .title = "字体",
         .tabs = {"字体", "字符间距", "文字效果"},
         .pages = {{"字体",
                    {"无", "删除线", "双删除线", "上标", "下标", "阴影", "空心", "阳文", "阴文",
                     "小型大写字母", "全部大写字母", "隐藏文字", "字号", "中文字体", "西文字体",
                     "字形", "字体颜色", "下划线线型", "默认"}},
                   {"字符间距", {"缩放", "间距", "位置", "度量单位", "默认"}},
                   {"文字效果", {"效果", "立体深度", "文本效果", "默认"}}},
         .options = {"删除线", "双删除线", "上标", "下标", "阴影", "空心", "阳文", "阴文",
                     "小型大写字母", "全部大写字母", "隐藏文字"},
         .groups = {{"效果",
                     {"删除线", "双删除线", "上标", "下标", "阴影", "空心", "阳文", "阴文",
                      "小型大写字母", "全部大写字母", "隐藏文字"}}},
         .options_check = true,
         .list = "字号",
         .items = {"初号", "小初", "一号", "小一", "二号", "小二", "三号", "小三", "四号", "小四",
                   "五号", "小五"},
         .buttons = {"默认", "文本效果", "字体颜色"},
         .edits = {"字号", "缩放", "间距", "位置"},
         .checks = {"删除线", "上标", "下标", "阴影", "空心"},
         .radios = {"删除线", "双删除线", "上标", "下标"},
         .combos = {"中文字体", "西文字体", "字形", "字号", "度量单位", "字体颜色", "下划线线型",
                    "效果"}});
    // The first line's indent has a box of its own beside the others: no 特殊格式 list and its
    // 设置值 under them.
    add({.commands = {"段落"},
         .title = "段落",
         .tabs = {"缩进和间距", "换行和分页", "中文版式"},
         .pages = {{"缩进和间距",
                    {"左缩进", "右缩进", "首行缩进", "段前", "段后", "对齐方式", "文本对齐方式",
                     "度量单位", "大纲级别", "行距", "制表位", "默认"}},
                   {"换行和分页",
                    {"孤行控制", "与下段同页", "段中不分页", "段前分页", "制表位", "默认"}},
                   {"中文版式", {"中文版式", "制表位", "默认"}}},
         .options = {"孤行控制", "与下段同页", "段中不分页", "段前分页"},
         .groups = {{"分页", {"孤行控制", "与下段同页", "段中不分页", "段前分页"}}},
         .options_check = true,
         .buttons = {"制表位", "默认", "中文版式"},
         .edits = {"左缩进", "右缩进", "首行缩进", "段前", "段后", "行距"},
         .combos = {"对齐方式", "度量单位", "大纲级别", "文本对齐方式"},
         // The indents down the left, the spacing down the right with the unit of the line
         // spacing beside it, the alignment below, 确定 and 取消 at the foot.
         .box = {110, 160, 600, 436},
         .placed = {{248, 210, 291, 226, "左缩进"},
                    {248, 249, 291, 265, "右缩进"},
                    {248, 289, 291, 305, "首行缩进"},
                    {417, 210, 460, 226, "段前"},
                    {417, 249, 460, 265, "段后"},
                    {417, 289, 460, 305, "行距"},
                    {488, 289, 549, 309, "度量单位", true},
                    {296, 340, 345, 360, "对齐方式", true},
                    {494, 339, 544, 359, "文本对齐方式", true}}});
    add({.commands = {"查找", "替换", "定位"},
         .title = "查找和替换",
         .tabs = {"查找", "替换", "定位"},
         // 替换为 and the buttons that replace stand on the replace tab alone.
         .pages = {{"查找",
                    {"查找内容", "区分大小写", "全字匹配", "使用通配符", "区分全/半角", "全部",
                     "向下", "向上", "高级搜索", "格式", "特殊格式", "查找下一处"}},
                   {"替换",
                    {"查找内容", "替换为", "区分大小写", "全字匹配", "使用通配符", "区分全/半角",
                     "全部", "向下", "向上", "高级搜索", "格式", "特殊格式", "全部替换", "替换",
                     "查找下一处"}}},
         .options = {"区分大小写", "全字匹配", "使用通配符", "区分全/半角"},
         .groups = {{"搜索选项",
                     {"区分大小写", "全字匹配", "使用通配符", "区分全/半角", "全部", "向下",
                      "向上"}}},
         .options_check = true,
         .buttons = {"高级搜索", "格式", "特殊格式", "全部替换", "替换", "查找下一处"},
         .edits = {"查找内容", "替换为"},
         // The direction is chosen by its option buttons alone: no list beside them says it too.
         .radios = {"全部", "向下", "向上"},
         .closer = "关闭"});
    add({.commands = {"表框特征", "表格属性"},
         .title = "表格属性",
         .command_titled = true,
         .tabs = {"表格", "行", "列", "单元格", "边框"},
         .pages = {{"表格",
                    {"无", "环绕", "左对齐", "居中", "右对齐", "指定宽度", "边框和底纹", "选项",
                     "左边距", "右边距", "左缩进", "度量单位"}},
                   {"行", {"允许跨页断行", "上一行", "下一行", "指定高度"}},
                   {"列", {"指定宽度", "上一列", "下一列", "度量单位"}},
                   {"单元格", {"单线", "双线", "粗线", "线宽", "选项", "颜色"}},
                   {"边框",
                    {"边框样式", "线型", "线宽", "单线", "双线", "粗线", "显示外框线", "显示内框线",
                     "边框和底纹", "颜色"}}},
         .options = {"无", "环绕", "左对齐", "居中", "右对齐", "指定宽度", "允许跨页断行"},
         .groups = {{"文字环绕", {"无", "环绕"}},
                    {"对齐方式", {"左对齐", "居中", "右对齐"}},
                    {"尺寸", {"指定宽度", "允许跨页断行"}},
                    {"边框", {"单线", "双线", "粗线"}}},
         .list = "边框样式",
         .items = {"无边框", "方框", "全部", "网格", "自定义", "单实线", "双实线", "虚线", "点划线",
                   "粗实线"},
         .buttons = {"边框和底纹", "选项", "上一行", "下一行", "定位", "颜色"},
         .edits = {"线宽", "指定宽度", "左边距", "右边距", "指定高度"},
         .checks = {"显示外框线", "显示内框线", "指定宽度", "允许跨页断行"},
         .radios = {"单线", "双线", "粗线"},
         .combos = {"度量单位", "线型"}});
    add({.commands = {"行列特征"},
         .title = "行列特征",
         .tabs = {"行", "列", "单元格"},
         .pages = {{"行",
                    {"行号", "行高", "行高值是", "固定值", "最小值", "自动", "上一行", "下一行",
                     "度量单位"}},
                   {"列",
                    {"列号", "列宽", "列宽单位", "固定列宽", "根据内容调整", "根据窗口调整",
                     "上一列", "下一列", "度量单位"}},
                   {"单元格",
                    {"单元格边距", "为新表格记忆此尺寸", "选项", "自动调整", "表格属性",
                     "度量单位"}}},
         .options = {"固定列宽", "根据内容调整", "根据窗口调整", "允许跨页断行", "标题行重复",
                     "平均分布各行", "平均分布各列", "指定高度", "指定宽度", "为新表格记忆此尺寸"},
         .groups = {{"自动调整", {"固定列宽", "根据内容调整", "根据窗口调整"}},
                    {"行高值", {"固定值", "最小值", "自动"}}},
         .list = "行高值是",
         .items = {"最小值", "固定值", "自动", "多倍", "厘米", "磅", "百分比"},
         .buttons = {"上一行", "下一行", "上一列", "下一列", "选项", "自动调整", "平均分布",
                     "表格属性"},
         .edits = {"行号", "行高", "列号", "列宽", "单元格边距"},
         // (Ticked or cleared each alone: check boxes.)
         .checks = {"允许跨页断行", "标题行重复", "指定高度", "指定宽度", "为新表格记忆此尺寸"},
         .radios = {"固定值", "最小值", "自动"},
         .combos = {"行高值是", "度量单位"}});
    add({.commands = {"建单/双斜线表元"},
         .title = "建单/双斜线表元",
         .options = {"单斜线", "双斜线"},
         .groups = {{"斜线", {"单斜线", "双斜线"}}},
         .list = "表头样式",
         .items = {"无", "样式一", "样式二", "样式三", "样式四", "样式五"},
         .buttons = {"单斜线", "双斜线"},
         .edits = {"行标题", "数据标题", "列标题"},
         // One layout in every question: the slash buttons in a column at the left, the three
         // titles' boxes in a column at the right (where 1147 and 1261 type in them), each
         // labelled after it, 确定 and 取消 at the foot.
         .choices_in_column = true,
         .box = {198, 190, 630, 372},
         .placed = {{448, 238, 525, 252, "行标题"},
                    {448, 268, 525, 282, "数据标题"},
                    {448, 298, 525, 312, "列标题"}}});
    add({.commands = {"表格外观", "表格自动套用格式"},
         .title = "表格外观",
         .options = {"标题行", "首列", "末行", "末列"},
         .groups = {{"应用于", {"标题行", "首列", "末行", "末列"}}},
         .options_check = true,
         .list = "表格样式",
         .items = {"无", "简明型", "古典型", "彩色型", "网格型", "首行全列式"},
         .buttons = {"修改", "新建"},
         .combos = {"表格样式"},
         // The sample's table has its head row shaded light and its lines plain: the style it
         // opens on is the one the page shows, 简明型, not 无.
         .shown = {{"表格样式", "简明型"}}});
    add({.commands = {"拆分表元", "拆分单元格"},
         .title = "拆分表元",
         .options = {"拆分前合并单元格"},
         .options_check = true,
         .edits = {"列数", "行数"}});
    add({.commands = {"插入表题", "表题"},
         .title = "表题",
         .options = {"表格上方", "表格下方"},
         .groups = {{"位置", {"表格上方", "表格下方"}}},
         .edits = {"表题"},
         .least_height = 200});
    add({.commands = {"对象属性", "图片属性", "设置对象格式"},
         .title = "对象属性",
         .tabs = {"颜色与线条", "大小", "版式", "图片", "文本框"},
         .pages = {{"颜色与线条", {"填充颜色", "线条颜色", "线型",     "颜色",       "虚实",
                                   "粗细",     "阴影位置", "边框位置", "边框宽度",   "阴影距离",
                                   "无阴影",   "有阴影",   "实心阴影", "半透明阴影", "实线",
                                   "虚线",     "默认",     "填充:",    "透明度",     "线条:"}},
                   {"大小",
                    {"高度", "宽度", "旋转", "缩放高度", "缩放宽度", "绝对值", "相对值",
                     "锁定纵横比", "相对原始图片大小", "重新设置"}},
                   {"版式", {"嵌入型", "四周型", "紧密型", "衬于文字下方", "浮于文字上方", "高级"}},
                   {"图片", {"压缩", "重新设置", "颜色"}},
                   {"文本框", {"重新设置"}}},
         .options = {"嵌入型", "四周型", "紧密型", "衬于文字下方", "浮于文字上方", "绝对值",
                     "相对值", "无阴影", "有阴影"},
         .groups = {{"环绕方式", {"嵌入型", "四周型", "紧密型", "衬于文字下方", "浮于文字上方"}},
                    {"缩放", {"绝对值", "相对值"}},
                    {"阴影", {"无阴影", "有阴影"}}},
         .list = "线型",
         .items = {"无线条", "实线", "圆点", "方点", "短划线", "长划线", "双线", "三线", "粗细线",
                   "细粗线"},
         .buttons = {"填充颜色", "线条颜色", "高级", "重新设置", "压缩", "默认"},
         .edits = {"高度", "宽度", "旋转", "缩放高度", "缩放宽度", "粗细"},
         .checks = {"锁定纵横比", "相对原始图片大小"},
         .radios = {"嵌入型", "四周型", "浮于文字上方"},
         .combos = {"颜色", "线型", "虚实", "阴影位置", "边框位置"}});
    add({.commands = {"分栏"},
         .title = "分栏",
         .tabs = {"预设", "栏宽", "应用"},
         .options = {"一栏", "两栏", "三栏", "偏左", "偏右", "分隔线", "栏宽相等", "开始新栏"},
         .groups = {{"预设", {"一栏", "两栏", "三栏", "偏左", "偏右"}}},
         .list = "栏数",
         .items = {"1", "2", "3", "4", "5", "6", "整篇文档", "插入点之后", "本节", "所选文字"},
         .buttons = {"一栏", "两栏", "三栏", "偏左", "偏右", "栏宽相等", "分隔线", "开始新栏",
                     "预览", "默认", "清除", "应用", "上一栏", "下一栏"},
         .edits = {"栏数", "宽度", "间距"},
         .checks = {"分隔线", "栏宽相等"},
         .combos = {"应用于"}});
    add({.commands = {"背景", "水印", "图片水印", "文字水印"},
         .title = "背景",
         .tabs = {"渐变", "纹理", "图案", "图片", "水印"},
         .pages = {{"渐变",
                    {"单色", "双色", "预设", "水平", "垂直", "斜上", "斜下", "颜色", "透明度",
                     "其他颜色"}},
                   {"纹理", {"纹理", "其他纹理"}},
                   {"图案", {"前景", "背景", "其他颜色"}},
                   {"图片", {"选择图片", "冲蚀", "缩放"}},
                   {"水印",
                    {"水印", "无水印", "图片水印", "文字水印", "选择图片", "冲蚀", "半透明", "文字",
                     "字体", "尺寸", "颜色", "缩放", "透明度", "应用"}}},
         .options = {"单色", "双色", "预设", "水平", "垂直", "斜上", "斜下"},
         .groups = {{"颜色", {"单色", "双色", "预设"}},
                    {"底纹样式", {"水平", "垂直", "斜上", "斜下"}},
                    {"水印", {"无水印", "图片水印", "文字水印"}}},
         .list = "纹理",
         .items = {"羊皮纸", "纸莎草纸", "再生纸", "画布", "新闻纸", "粉色面巾纸", "蓝色面巾纸",
                   "编织物", "水滴", "鱼类化石", "花岗岩", "大理石"},
         .buttons = {"其他颜色", "填充效果", "无填充颜色", "选择图片", "其他纹理", "前景", "背景",
                     "应用"},
         .edits = {"透明度", "文字", "缩放"},
         .checks = {"冲蚀", "半透明"},
         .radios = {"无水印", "图片水印", "文字水印"},
         .combos = {"颜色", "字体", "尺寸"},
         // The gradient's shading styles down the left of its tab, under its colour.
         .placed = {{150, 336, 162, 348, "水平", false, true},
                    {150, 354, 162, 366, "垂直", false, true},
                    {150, 372, 162, 384, "斜上", false, true},
                    {150, 390, 162, 402, "斜下", false, true}}});
    add({.commands = {"边框和底纹"},
         .title = "边框和底纹",
         .tabs = {"边框", "页面边框", "底纹"},
         .options = {"无", "方框", "全部", "网格", "自定义", "阴影", "三维"},
         // (A table's borders dialog chooses its lines' kind: 1270's 单线.)
         .groups = {{"设置", {"无", "方框", "全部", "网格", "自定义", "阴影", "三维"}},
                    {"边框", {"单线", "双线", "粗线"}}},
         .list = "线型",
         .items = {"单实线", "点线", "短划线", "点划线", "双点划线", "双实线", "三实线", "粗细线",
                   "波浪线", "细粗线"},
         .buttons = {"无", "方框", "阴影", "三维", "自定义", "选项", "横线", "显示工具栏",
                     "其他颜色"},
         .edits = {"宽度", "距正文"},
         .checks = {"阴影", "三维"},
         .combos = {"线型", "颜色", "宽度", "应用于"}});
    add({.commands = {"首字下沉"},
         .title = "首字下沉",
         .options = {"无", "下沉", "悬挂"},
         .groups = {{"位置", {"无", "下沉", "悬挂"}}},
         .list = "字体",
         .items = {"宋体", "黑体", "楷体_GB2312", "仿宋_GB2312", "隶书", "幼圆", "华文行楷"},
         .buttons = {"无", "下沉", "悬挂"},
         .edits = {"下沉行数", "距正文"},
         .combos = {"字体"},
         // The page draws a drop cap in the text's own 宋体: the list opens on it.
         .shown = {{"字体", "宋体"}}});
    add({.commands = {"文字方向"},
         .title = "文字方向",
         .options = {"横排", "竖排", "从右到左竖排", "从左到右竖排", "逆时针旋转 90°"},
         .groups = {{"方向", {"横排", "竖排", "从右到左竖排", "从左到右竖排", "逆时针旋转 90°"}}},
         .list = "应用于",
         .items = {"整篇文档", "插入点之后", "所选文字", "本节"},
         .buttons = {"横排", "竖排", "左旋", "右旋"},
         .combos = {"应用于"}});
    add({.commands = {"页码"},
         .title = "页码",
         .options = {"首页显示页码", "续前节"},
         .options_check = true,
         .list = "位置",
         .items = {"页面顶端", "页面底端", "页边距"},
         .more_lists = {{"对齐方式", {"左侧", "居中", "右侧", "内侧", "外侧"}}},
         .buttons = {"格式", "删除页码"},
         .edits = {"起始页码"},
         .checks = {"首页显示页码", "续前节"},
         .combos = {"位置", "对齐方式", "数字格式"}});
    // Titled as the menu item that opens it names it (工具 → 样式管理).
    add({.commands = {"样式管理", "样式", "样式和格式"},
         .title = "样式和格式",
         .command_titled = true,
         .tabs = {"样式", "格式", "管理"},
         .pages = {{"样式", {"样式", "样式类型", "新建", "修改", "删除", "应用", "格式"}},
                   {"格式",
                    {"名称", "样式类型", "样式基于", "后续段落样式", "自动更新", "添加到模板",
                     "格式"}},
                   {"管理", {"样式", "新样式名", "基于样式", "管理器", "删除", "修改"}}},
         .options = {"自动更新", "添加到模板"},
         .options_check = true,
         .list = "样式",
         .items = {"正文", "标题 1", "标题 2", "标题 3", "默认段落字体", "页眉", "页脚", "目录 1",
                   "清除格式", "列表段落"},
         .list_from_top = true,
         .buttons = {"新建", "修改", "删除", "格式", "管理器", "应用"},
         .edits = {"名称", "新样式名"},
         .combos = {"样式类型", "样式基于", "后续段落样式", "基于样式"},
         .closer = "关闭"});
    // A style made or changed: its name and kind, what it is based on, and 格式 for its font or
    // paragraph.
    add({.commands = {"新建样式", "修改样式"},
         .title = "新建样式",
         .command_titled = true,
         .options = {"段落样式", "字符样式"},
         .groups = {{"样式类型", {"段落样式", "字符样式"}}},
         .buttons = {"格式"},
         .edits = {"名称"},
         .checks = {"添加到模板", "自动更新"},
         .radios = {"段落样式", "字符样式"},
         .combos = {"样式基于", "后续段落样式"}});
    // The style chosen in the list, named in the question the program asks before deleting it.
    add({.commands = {"删除样式"},
         .title = "样式和格式",
         .buttons = {"否"},
         .closer = "是",
         .message = "是否从文档中删除样式“" + std::string(kChosenEntry) + "”？",
         .takes_out_chosen = true,
         .box = {250, 232, 550, 345}});
    // A page's title set up page by page: its text, where it stands, its format in a dialog of
    // its own, whether it and the page number show on every page; 下一步 on the last page
    // finishes. Each page's choices stand at the program's own places, clear of the other
    // pages' controls (the 标题 box, 标题格式), so every page shows what it asks about.
    add({.commands = {"版面向导"},
         .title = "版面向导",
         .options = {"版面顶端", "版面底端"},
         .groups = {{"标题位置", {"版面顶端", "版面底端"}}},
         .buttons = {"标题格式", "上一步"},
         .edits = {"标题"},
         .checks = {"在每页显示标题", "显示页码"},
         .closer = "下一步",
         .box = {218, 175, 635, 452},
         .placed = {{242, 252, 255, 265, "版面顶端", false, true},
                    {242, 276, 255, 289, "版面底端", false, true},
                    {351, 206, 364, 219, "在每页显示标题", false, true},
                    {242, 206, 255, 219, "显示页码", false, true}},
         .steps = {
             {"欢迎",
              {},
              {"欢迎使用版面向导。", "本向导帮助您为文档设置标题、标题的格式",
               "和页码。单击“下一步”继续。"}},
             {"标题", {"标题"}, {"请输入显示在版面顶端的标题。"}},
             {"标题位置",
              {"标题位置", "版面顶端", "版面底端"},
              {"选择标题框在版面上的位置，", "正文排在标题框之外。"}},
             {"标题格式",
              {"标题格式"},
              {"单击“标题格式”，设置标题的字号、", "对齐方式和标题框的宽度、高度。"}},
             {"页面选项", {"在每页显示标题", "显示页码"}, {"选择标题和页码在各页上的显示方式。"}},
             {"完成", {}, {"版面向导已得到创建版面所需的信息。", "单击“完成”创建版面。"}}}});
    add({.commands = {"标题格式"},
         .title = "标题格式",
         .edits = {"字号", "宽度", "高度"},
         .combos = {"对齐方式"}});
    // The choosers the object dialog's colour and line buttons open over it.
    add({.commands = {"线条颜色"}, .title = "线条颜色", .list = "颜色", .items = kColours});
    add({.commands = {"线型"},
         .title = "线型",
         .options = {"实线", "短划线", "圆点"},
         .groups = {{"虚实", {"实线", "短划线", "圆点"}}},
         .list = "线型",
         // (The round dots before the solid line, which the square dots follow: dropped from
         // its button, the list scrolls to the line's own kind with the one picked under it.)
         .items = {"无线条", "圆点", "实线", "方点", "短划线", "长划线", "双线"}});
    // The password asked again: its box on the left, 确定 and 取消 in a column at the right,
    // 取消 beside the box.
    add({.commands = {"确认密码"},
         .title = "确认密码",
         .edits = {"再次键入密码"},
         .box = {130, 212, 600, 322}});
    // The dialogs a dialog's own buttons open over it: the encryption's kind (文件加密's 高级),
    // a link's tip and a caption's numbering.
    add({.commands = {"高级"},
         .title = "加密类型",
         .edits = {"密钥长度"},
         .checks = {"加密文档属性"},
         .combos = {"加密类型"}});
    // A link's tip: one box over its 确定 and 取消, as small as that.
    add({.commands = {"屏幕提示"},
         .title = "设置超链接屏幕提示",
         .edits = {"屏幕提示文字"},
         .box = {238, 356, 640, 476},
         .placed = {{336, 398, 600, 416, "屏幕提示文字"}}});
    add({.commands = {"编号"},
         .title = "题注编号",
         .options = {"包含章节号"},
         .options_check = true,
         .list = "格式",
         .items = {"1, 2, 3, ...", "a, b, c, ...", "A, B, C, ...", "i, ii, iii, ...",
                   "I, II, III, ..."},
         .combos = {"格式"}});
    add({.commands = {"添加链接", "超链接", "链接"},
         .title = "插入超链接",
         // The "链接到" bar down its left side: one of its places is chosen, as an option.
         .options = {"原有文件或网页", "本文档中的位置", "电子邮件地址", "新建文档"},
         .groups = {{"链接到", {"原有文件或网页", "本文档中的位置", "电子邮件地址", "新建文档"}}},
         .list = "查找范围",
         // The places to browse for a file or a page (书签 among them, which browses the
         // bookmarks a link may go to), not the document's own 文档顶端 and 标题, which stand
         // beside 本文档中的位置.
         .items = {"当前文件夹", "浏览过的网页", "最近使用过的文件", "书签", "我的文档", "桌面"},
         // (删除链接 is the edit dialog's, opened on a link: the sample's texts have none.)
         .buttons = {"屏幕提示", "书签", "目标框架"},
         .edits = {"要显示的文字", "地址", "电子邮件地址", "主题"},
         .radios = {"原有文件或网页", "本文档中的位置", "电子邮件地址"}});
    add({.commands = {"文本框"},
         .title = "设置文本框格式",
         .tabs = {"颜色与线条", "大小", "版式", "文本框"},
         .options = {"嵌入型", "四周型", "紧密型", "浮于文字上方", "衬于文字下方"},
         .groups = {{"环绕方式", {"嵌入型", "四周型", "紧密型", "浮于文字上方", "衬于文字下方"}}},
         .list = "线型",
         .items = {"无线条", "实线", "虚线", "双线"},
         .buttons = {"高级", "转换为图文框", "颜色"},
         .edits = {"高度", "宽度", "左", "右"}});
    add({.commands = {"公式编辑器", "数学公式", "公式"},
         .title = "公式编辑器",
         .tabs = {"符号", "模板"},
         .options = {"行内公式", "显示公式"},
         .groups = {{"显示方式", {"行内公式", "显示公式"}}},
         .list = "关系符号",
         .items = {"≤", "≥", "≠", "≈", "∈", "∞"},
         .more_lists = {{"运算符号", {"+", "−", "±", "×", "÷", "√"}}},
         .buttons = {"分式", "根式", "上下标", "求和", "积分", "矩阵", "括号"},
         .edits = {"公式", "第二个公式"}});
    add({.commands = {"方程组", "单个方程"},
         .title = "方程组",
         .options = {"行内公式", "显示公式"},
         .groups = {{"显示方式", {"行内公式", "显示公式"}}},
         .list = "关系符号",
         .items = {"=", "≤", "≥", "≠", "≈"},
         .buttons = {"分式", "根式", "上下标", "括号"},
         .edits = {"第一个方程", "第二个方程"}});
    add({.commands = {"数字"},
         .title = "数字",
         .options = {"阿拉伯数字", "中文数字"},
         // The number's kind under 选项: the 数字 box above holds the number itself.
         .groups = {{"选项", {"阿拉伯数字", "中文数字"}}},
         .list = "数字类型",
         .items = {"1, 2, 3...", "一, 二, 三...", "壹, 贰, 叁...", "I, II, III...", "a, b, c...",
                   "①, ②, ③..."},
         // (No 数字格式 list where the question makes none: the format goes with the kind
         // chosen above, which the picture could not follow as the learner picks it.)
         .edits = {"数字"}});
    add({.commands = {"域"},
         .title = "域",
         .options = {"更新时保留原格式"},
         .groups = {{"格式", {"首字母大写", "(无)"}}},
         .options_check = true,
         .list = "域名",
         .items = {"日期", "时间", "页码", "文档属性", "目录", "公式", "书签", "交叉引用"},
         .buttons = {"选项", "隐藏代码"},
         .edits = {"域代码"},
         // The field's format: how its result is cased (whether the field shows its code or
         // its result is a view setting, not a choice of this dialog).
         .radios = {"首字母大写", "(无)"}});
    add({.commands = {"创建图表", "柱形图", "条形图", "饼图", "图表"},
         .title = "创建图表",
         .tabs = {"标准类型", "自定义类型"},
         .options = {"按行", "按列"},
         .groups = {{"系列产生在", {"按行", "按列"}}},
         .list = "图表类型",
         .items = {"柱形图", "条形图", "折线图", "饼图", "XY 散点图", "面积图", "圆环图", "雷达图"},
         .buttons = {"上一步", "下一步", "完成", "按下不放可查看示例"},
         .edits = {"图表标题", "分类轴", "数值轴"},
         .radios = {"柱形图", "条形图", "折线图", "饼图", "XY 散点图", "面积图", "圆环图", "雷达图",
                    "曲面图"}});
    add({.commands = {"题注"},
         .title = "题注",
         .options = {"题注中不包含标签"},
         .options_check = true,
         .list = "标签",
         .items = {"图表", "表格", "公式", "图"},
         .buttons = {"新建标签", "删除标签", "编号", "自动插入题注"},
         .edits = {"题注"},
         .combos = {"标签", "位置"},
         .closes_at_top = true});
    add({.commands = {"邮件收件人", "发送", "发送邮件", "邮件收件人(以附件形式)"},
         .title = "发送邮件",
         .options = {"作为附件发送", "作为正文发送"},
         .groups = {{"发送方式", {"作为附件发送", "作为正文发送"}}},
         .list = "收件人",
         // The address book's contacts, each a person the mail can go to: the one the learner
         // picks is the recipient, highlighted (the list runs down to the fourth, the place
         // 1081 presses, without a gap).
         .items = {"张明", "李华", "王芳", "赵强"},
         .buttons = {"通讯簿", "附件", "抄送"},
         .edits = {"收件人", "主题", "抄送"},
         .closer = "发送"});
    add({.commands = {"选择性粘贴"},
         .title = "选择性粘贴",
         .options = {"粘贴", "粘贴链接", "显示为图标"},
         .groups = {{"方式", {"粘贴", "粘贴链接", "显示为图标"}}},
         .list = "形式",
         .items = {"Orvix 文字文档 对象", "带格式文本(RTF)", "无格式文本", "图片(Windows 元文件)",
                   "位图", "HTML 格式", "无格式的 Unicode 文本"},
         .buttons = {"更改图标"}});
    add({.commands = {"插入文本文件", "插入文件", "插入图片文件", "本地图片", "来自文件"},
         .title = "插入文件",
         .tabs = {"我的文档", "桌面", "我的电脑"},
         .options = {"链接到文件", "插入为对象"},
         .options_check = true,
         .list = "文件类型",
         .items = {"所有文件 (*.*)", "文本文件 (*.txt)", "图片文件 (*.jpg; *.png; *.bmp)",
                   "Orvix 文字文档 (*.orvix)", "RTF 文件 (*.rtf)", "网页文件 (*.html)"},
         .buttons = {"上一级", "新建文件夹", "工具"},
         .edits = {"文件名"},
         .combos = {"文件类型", "查找范围"},
         .closer = "打开"});
    add({.commands = {"字数统计"},
         .title = "字数统计",
         .options = {"包括脚注和尾注", "包括文本框"},
         .options_check = true,
         .list = "统计信息",
         .items = {"页数", "字数", "字符数(不计空格)", "字符数(计空格)", "段落数", "行数"},
         .closer = "关闭"});
    add({.commands = {"网格设置", "显示网格线"},
         .title = "网格设置",
         .options = {"对象与网格对齐", "在屏幕上显示网格线", "垂直间隔"},
         .options_check = true,
         .edits = {"水平间距", "垂直间距", "水平起点", "垂直起点"}});
    add({.commands = {"特殊符号", "符号"},
         .title = "特殊符号",
         .tabs = {"特殊符号", "标点符号", "数字序号", "拼音", "单位符号"},
         .list = "符号",
         .items = {"※", "§", "№", "☆", "★", "○", "●", "◎", "◇", "◆", "□", "■"},
         .buttons = {"插入到符号栏", "快捷键"},
         .closer = "插入"});
    add({.commands = {"日期和时间"},
         .title = "日期和时间",
         .options = {"自动更新", "使用全角字符"},
         .options_check = true,
         .list = "可用格式",
         .items = {"2015-4-2", "2015年4月2日", "二〇一五年四月二日", "星期四", "15:30",
                   "下午3时30分"},
         .buttons = {"默认"},
         .combos = {"语言(国家/地区)"}});
    // Opened from 文件 → 摘要信息, the dialog is titled as the command names it.
    add({.commands = {"摘要信息", "属性"},
         .title = "文档属性",
         .command_titled = true,
         .tabs = {"常规", "摘要", "统计", "内容", "自定义"},
         // The boxes the learner fills stand on 摘要, the tab it opens on; the others show what
         // the program reports of the file.
         .pages = {{"常规", {}},
                   {"摘要", {"标题", "主题", "作者", "经理", "单位", "类别", "关键词", "备注"}},
                   {"统计", {}},
                   {"内容", {}},
                   {"自定义", {}}},
         .opens_on = "摘要",
         .list = "模板",
         .items = {"Normal.wpt", "报告.wpt", "信函.wpt"},
         .edits = {"标题", "主题", "作者", "经理", "单位", "类别", "关键词", "备注"}});
    // 将宏指定到 offers two push buttons beside the macro's name, under their group's label:
    // each opens where the macro is put (a toolbar, keys).
    add({.commands = {"录制新宏"},
         .title = "录制新宏",
         .groups = {{"将宏指定到", {"工具栏", "键盘"}}},
         .list = "将宏保存在",
         .items = {"所有文档(Normal.wpt)", "文档1 (文档)"},
         .edits = {"宏名", "说明"},
         .combos = {"将宏保存在"},
         .placed = {{.left = 414,
                     .top = 354,
                     .right = 494,
                     .bottom = 377,
                     .label = "工具栏",
                     .button = true},
                    {.left = 504,
                     .top = 354,
                     .right = 584,
                     .bottom = 377,
                     .label = "键盘",
                     .button = true}}});
    // The dialogs some questions only open: each shows what the learner meets there first.
    add({.commands = {"宏"},
         .title = "宏",
         .list = "宏名",
         .items = {"宏1", "格式化标题", "插入日期", "统一字体", "添加页码"},
         .buttons = {"运行", "单步执行", "编辑", "创建", "删除"},
         .edits = {"宏名"},
         .combos = {"宏的位置"},
         .closer = "关闭"});
    add({.commands = {"输出为PDF格式", "输出为PDF"},
         .title = "输出为PDF格式",
         .options = {"全部", "当前页"},
         .buttons = {"浏览"},
         .edits = {"保存到"}});
    add({.commands = {"输出为图片"},
         .title = "输出为图片",
         .options = {"逐页输出", "合成长图"},
         .buttons = {"浏览"},
         .edits = {"保存到"},
         .combos = {"图片格式"}});
    add({.commands = {"稿纸设置"},
         .title = "稿纸设置",
         .options = {"使用稿纸方式"},
         .options_check = true,
         .combos = {"规格", "网格", "颜色"}});
    add({.commands = {"文档保护"},
         .title = "文档保护",
         .options = {"修订", "批注", "窗体"},
         .edits = {"密码", "确认密码"}});
    // The backups its 打开 and 删除 act on listed under its options, the newest first: the
    // document's name and the time each was made.
    add({.commands = {"备份管理"},
         .title = "备份管理",
         .options = {"智能备份", "定时备份", "每次保存时备份"},
         .more_lists = {{"备份文件",
                         {"文档1_2015-4-2_10-30.bak", "文档1_2015-4-2_10-20.bak",
                          "文档1_2015-4-2_10-10.bak"}}},
         .buttons = {"打开", "删除", "设置"},
         .edits = {"备份位置"},
         .closer = "关闭",
         .placed = {{214, 326, 495, 392, "备份文件", false, false, true}}});
    // The thesaurus looks up the first word of the text selected: with the whole notice
    // selected, its heading's 关于, its synonyms offered below the first of them.
    add({.commands = {"同义词库"},
         .title = "同义词库",
         .list = "替换为同义词",
         .items = {"有关", "对于", "关乎", "涉及"},
         .buttons = {"替换", "查找"},
         .edits = {"查阅", "替换为同义词"},
         .combos = {"含义"}});
    add({.commands = {"自动更正"},
         .title = "自动更正",
         .options = {"更正前两个字母连续大写", "句首字母大写", "键入时自动替换"},
         .options_check = true,
         .list = "替换为",
         .items = {"(c)  ©", "(r)  ®", "-->  →", "<--  ←"},
         .buttons = {"添加", "删除"},
         .edits = {"替换", "替换为"}});
    add({.commands = {"翻译"},
         .title = "翻译",
         .list = "结果",
         // The translation of the text selected (the whole notice), a line a row.
         .items = {"Notice on office software training",
                   "To all departments:", "To raise the staff's office software skills,",
                   "the company will hold word processing",
                   "training next month: creating and saving",
                   "documents, editing and formatting text, ..."},
         .buttons = {"翻译"},
         .edits = {"文字"},
         .combos = {"源语言", "目标语言"},
         // 文字 as wide as the list under it.
         .placed = {{247, 238, 490, 259, "文字"}}});
    add({.commands = {"插入表格", "自定义表格"},
         .title = "插入表格",
         .options = {"固定列宽", "根据内容调整", "根据窗口调整"},
         .groups = {{"“自动调整”操作", {"固定列宽", "根据内容调整", "根据窗口调整"}}},
         .list = "表格样式",
         .items = {"无", "简明型", "网格型", "行色块式", "列色块式", "首行全列式"},
         .buttons = {"自动套用格式"},
         .edits = {"列数", "行数", "列宽"},
         .combos = {"表格样式"}});
    add({.commands = {"拼写检查"},
         .title = "拼写检查",
         .options = {"检查大写单词", "检查含数字的单词"},
         .options_check = true,
         .list = "建议",
         .items = {"the", "then", "than", "them"},
         .buttons = {"开始", "忽略", "全部忽略", "更改", "全部更改", "添加"},
         .combos = {"校对方式"}});
    // How strictly the text is proofread as it is typed; 设置 opens the rules the level checks.
    add({.commands = {"校对级别"},
         .title = "校对级别",
         .options = {"键入时检查拼写", "键入时检查语法", "隐藏文档中的拼写错误"},
         .options_check = true,
         .buttons = {"设置", "重新检查", "自定义词典"},
         .combos = {"校对方式"}});
    // The rules the level checks, each ticked in the list itself.
    add({.commands = {"校对规则"},
         .title = "校对规则",
         .list = "校对规则",
         .items = {"常用词语", "标点符号", "数字与单位", "英文拼写", "重复字词", "成语搭配"},
         .list_ticks = true});
    // The print dialog's 确定 sends the document to the printer: the program shows its progress
    // until the learner closes the box, the printing going on behind it.
    add({.commands = {"正在打印"},
         .title = "正在打印",
         .closer = "关闭",
         .message = "正在打印“文档1”，当前页"});
    add({.commands = {"替换完成"},
         .title = "查找和替换",
         .message = "已完成对文档的搜索，共替换 " + std::string(kReplacedCount) + " 处。"});
    add({.commands = {"另存为模板"},
         .title = "另存为模板",
         .list = "模板类别",
         .items = {"常用", "报告", "信函和传真", "备忘录", "其他文档"},
         .buttons = {"新建类别"},
         .edits = {"模板名称"}});
    add({.commands = {"保护文档"},
         .title = "保护文档",
         .options = {"修订", "批注", "窗体"},
         .groups = {{"保护类型", {"修订", "批注", "窗体"}}},
         .edits = {"密码", "确认密码"}});
    add({.commands = {"显示比例"},
         .title = "显示比例",
         .options = {"200%", "100%", "75%", "页宽", "文字宽度", "整页", "多页"},
         .groups = {{"缩放比例", {"200%", "100%", "75%", "页宽", "文字宽度", "整页", "多页"}}},
         .edits = {"百分比"},
         // The percentage the page is shown at below the others: on where the page is at 100%.
         .radios = {"200%", "150%", "75%", "页宽", "文字宽度", "整页", "100%"}});
    // The bookmarks listed under the name typed, in the order chosen below them (the sample's
    // notice marks its parts), none chosen until a name is; 隐藏书签 a check box beside that
    // order.
    add({.commands = {"书签"},
         .title = "书签",
         .options = {"名称", "位置", "隐藏书签"},
         .groups = {{"排序依据", {"名称", "位置"}}},
         .list = "书签名",
         .items = {"联系电话", "培训安排", "培训地点", "培训时间"},
         .list_shown = true,
         .buttons = {"删除", "定位"},
         .edits = {"书签名"},
         .checks = {"隐藏书签"},
         .closer = "添加",
         .box = {80, 130, 480, 380}});
    // The options for saving as a web page, opened from the options dialog's save tab.
    add({.commands = {"Web 选项"},
         .title = "Web 选项",
         .options = {"允许将 PNG 作为图形格式", "依靠 CSS 设置字体格式", "保存时更新链接"},
         .options_check = true,
         .combos = {"屏幕尺寸", "编码"}});
    // A comment: what it says, whose it is and when, and where it shows.
    add({.commands = {"批注"},
         .title = "批注",
         .options = {"在页边显示批注", "打印时包含批注"},
         .options_check = true,
         .buttons = {"删除批注"},
         .edits = {"批注内容", "作者", "日期"},
         // One column: whose and when over what it says, the check boxes under that.
         .box = {440, 216, 690, 448},
         .placed = {{519, 256, 670, 274, "作者"},
                    {519, 282, 670, 300, "日期"},
                    {462, 386, 475, 399, "在页边显示批注", false, true},
                    {462, 406, 475, 419, "打印时包含批注", false, true}}});
    add({.commands = {"条形码"},
         .title = "条形码",
         .tabs = {"常规", "大小"},
         .pages = {{"常规", {"码制", "条码内容", "显示数字", "校验位"}}, {"大小", {"宽度"}}},
         .options = {"显示数字", "校验位"},
         .options_check = true,
         .list = "码制",
         .items = {"EAN-13", "EAN-8", "UPC-A", "UPC-E", "Code 39", "Code 128"},
         .edits = {"条码内容", "宽度"},
         .combos = {"码制"},
         // At the window's top left: the kind of code above its content down the left, the
         // check boxes beside them, the width alone on the size tab.
         .box = {0, 50, 404, 412},
         .placed = {{40, 136, 137, 156, "码制", true},
                    {40, 187, 139, 204, "条码内容"},
                    {161, 125, 173, 137, "显示数字", false, true},
                    {161, 147, 173, 159, "校验位", false, true},
                    {65, 264, 94, 281, "宽度"}}});
    // Commands a frame opens without a dialog of their own: a plain settings dialog.
    add({.commands = {},
         .title = "设置",
         .tabs = {"常规", "高级", "其他"},
         .options = {"自动", "手动", "全部", "仅本节"},
         .groups = {{"方式", {"自动", "手动", "全部", "仅本节"}}},
         .list = "应用于",
         .items = {"整篇文档", "插入点之后", "本节", "所选文字", "当前页"},
         .buttons = {"应用", "默认", "高级", "重置"},
         .edits = {"数值", "名称", "宽度", "高度", "间距"},
         .checks = {"自动更新", "应用于全部"},
         .radios = {"自动", "手动", "全部"},
         .combos = {"样式", "字号", "效果"}});
    return d;
}

const std::vector<DialogDesign>& All() {
    static const std::vector<DialogDesign> designs = Designs();
    return designs;
}

const DialogDesign* Find(const std::string& command) {
    for (const DialogDesign& design : All()) {
        if (std::find(design.commands.begin(), design.commands.end(), command) !=
            design.commands.end()) {
            return &design;
        }
    }
    return nullptr;
}

// What a question's frames make in a dialog, where it differs from the command's design: the
// labels of its boxes, lists, check boxes and option buttons (Edit1 first) and its tabs.
struct OwnControls {
    int question;
    std::string command;
    Names edits{};
    Names combos{};
    Names checks{};
    Names radios{};
    Names tabs{};
    Names buttons{};
    std::string list{};
    Names items{};
    std::vector<std::pair<std::string, Names>> more_lists{};
    Names options{};
    std::string closer{};           // the button that closes it, where not the design's
    bool whole = false;             // the dialog shows all its controls at once, whatever its tab
    bool options_by_label = false;  // its option buttons are pressed on their labels
    std::vector<PlacedControl> placed{};  // the controls it shows at places of their own
    std::vector<int> box{};               // where the program shows it, where it has a place
    std::vector<std::pair<std::string, std::string>> shows_tab{};  // buttons that show a tab
    bool list_drops = false;     // its list drops from a field (`DialogDesign`)
    bool list_from_top = false;  // its list keeps its first entries in view (`DialogDesign`)
    std::vector<std::pair<std::string, std::string>> shown{};  // what it opens on (`DialogDesign`)
    std::vector<std::pair<std::string, Names>>
        pages{};  // its tabs' controls, where not the design's
};

// The background dialog of a question that lays a picture as its watermark: on its picture tab,
// or on its watermark tab where the question presses a tab.
OwnControls Watermark(int question, bool on_watermark_tab = false) {
    return {.question = question,
            .command = "背景",
            .checks = {"冲蚀"},
            .tabs = on_watermark_tab ? Names{"渐变", "纹理", "图案", "水印", "图片"} : Names{},
            .buttons = {"选择图片", "应用"},
            .list = "缩放",
            .items = kScales};
}

// The zoom dialog of a question whose frames make its seven option buttons: one block of three
// columns, the percentages down the first two, the fits down the third. 125% fills the row
// between 150% and the 100% the page is shown at; 文字宽度 and 多页 continue the fits' column.
OwnControls Zoom(int question) {
    const Names radios = {"200%", "150%", "75%", "50%", "页宽", "整页", "100%"};
    return {.question = question,
            .command = "显示比例",
            .radios = radios,
            .options = radios,
            .placed = {{293, 282, 310, 294, "125%", false, true},
                       {442, 283, 460, 295, "文字宽度", false, true},
                       {442, 301, 460, 313, "多页", false, true}}};
}

// The save tab of the options dialog of a question whose frames make its 保留备份 check box:
// the other save options down one column under it, the autosave's minutes after its check box;
// the recent files' count and the default format left of them and below.
OwnControls SaveOptions(int question) {
    return {.question = question,
            .command = "选项",
            .placed = {{412, 269, 424, 281, "自动保存时间间隔", false, true},
                       {536, 266, 570, 285, "分钟"},
                       {412, 291, 424, 303, "允许快速保存", false, true},
                       {412, 313, 424, 325, "嵌入 TrueType 字体", false, true},
                       {412, 335, 424, 347, "提示保存文档属性", false, true},
                       {412, 357, 424, 369, "后台保存", false, true},
                       {356, 247, 396, 266, "最近所用文件"},
                       {330, 382, 500, 402, "默认格式", true}}};
}

// 自定义表格's dialog stands at one place, as wide as its controls (no room left of their
// labels): its boxes down its middle (列数, 行数, then 列宽 below the 自动调整 options beside
// them), 表格样式 under 列宽 and 确定 below, in every question.
OwnControls CustomTable(int question) {
    return {.question = question,
            .command = "自定义表格",
            .placed = {{391, 344, 475, 364, "表格样式", true}},
            .box = {292, 158, 556, 428}};
}

const std::vector<OwnControls>& AllOwnControls() {
    static const std::vector<OwnControls> own = {
        // The drop cap's position pressed after a font is picked for it is 下沉, the one the
        // drop cap has: the font is the drop cap's, which 无 would grey and throw away.
        {.question = 1111,
         .command = "首字下沉",
         .buttons = {"下沉", "无", "悬挂"},
         .shown = {{"字体", "宋体"}}},
        // The page number's check boxes, the short one first where the table's first square
        // leaves a short label room before the second; its place list scrolled a line down
        // under its label, the page's top first.
        {.question = 1063,
         .command = "页码",
         .checks = {"续前节", "首页显示页码"},
         .list = "位置",
         .items = {"页边距", "页面顶端", "页面底端"},
         .options = {"续前节", "首页显示页码"}},
        SaveOptions(1025),
        SaveOptions(1026),
        // The font dialog's text effects: the effect and its depth.
        {.question = 1121, .command = "字体", .edits = {"立体深度"}, .combos = {"效果"}},
        // 1148's row heights are in points: its head row's 22.10 and the 15 typed for 王芳's
        // row, a row of the text's 五号 about 16 points high.
        {.question = 1148, .command = "行列特征", .shown = {{"度量单位", "磅"}}},
        // The column tab of the row and column dialog: which column and its width.
        {.question = 1158,
         .command = "行列特征",
         .edits = {"列号", "列宽"},
         .list = "列宽单位",
         .items = {"厘米", "百分比"}},
        // Row heights and column widths at once: the older dialog that shows them side by side.
        // 1149 sets a row and a column on one page: its boxes down the page the row's number
        // and height, the column's number beside its cells' margin (1 to 5 millimetres), and
        // the column's width (27.40 to 45 millimetres).
        {.question = 1149,
         .command = "行列特征",
         .edits = {"行号", "行高", "列号", "单元格边距", "列宽"},
         .tabs = {"行和列"},
         .whole = true},
        // The paper's orientation beside the grid's choice, above the margins' 应用于 and their
        // four boxes (the paper's size and the section's start are other tabs' lists).
        // The grid's four kinds stand two a row from the table's 无网格 under 横向, beside their
        // 网格: label, their squares the orientation's size.
        {.question = 1181,
         .command = "页面设置",
         .combos = {"应用于"},
         .whole = true,
         .placed = {{520, 225, 535, 237, "只指定行网格", false, true},
                    {398, 243, 413, 255, "指定行和字符网格", false, true},
                    {520, 243, 535, 255, "文字对齐字符网格", false, true}}},
        // The font dialog's effects as a group of option buttons, the one on opening the plain
        // text's: none. Its other effects stand beside them as check boxes, none of the group's
        // (a 删除线 check box beside the 双删除线 option button reads as two kinds of one thing).
        {.question = 1116,
         .command = "字体",
         .radios = {"无", "双删除线", "上标", "下标"},
         .options = {"阴影", "空心", "阳文", "阴文", "小型大写字母", "全部大写字母", "隐藏文字"}},
        // 1117's size box stands right of the font page's second row: 中文字体 above it, 字形
        // before it on its row short of its label, as the program sets 字形 before 字号, the
        // other lists under them, their boxes in one column.
        {.question = 1117,
         .command = "字体",
         .placed = {{476, 284, 540, 301, "字号", true},
                    {336, 258, 557, 275, "中文字体", true},
                    {336, 284, 430, 301, "字形", true},
                    {336, 310, 557, 327, "西文字体", true},
                    {336, 336, 557, 353, "字体颜色", true}}},
        // The font dialog's character spacing: its unit and the spacing.
        {.question = 1118, .command = "字体", .edits = {"间距"}},
        // The styles dialog's button each question presses on the style chosen; the password's
        // 确定 opens the dialog that asks for it again.
        {.question = 1097, .command = "样式和格式", .buttons = {"新建"}},
        {.question = 1098,
         .command = "样式和格式",
         .buttons = {"修改"},
         .shown = {{"样式", "标题 3"}}},
        // 1098's style is the heading's 标题 3: its paragraph starts at the margin, at the
        // heading's outline level.
        {.question = 1098,
         .command = "段落",
         .shown = {{"首行缩进", "0 字符"}, {"大纲级别", "3 级"}}},
        {.question = 1099, .command = "样式和格式", .buttons = {"删除"}},
        // 1257's heading stands in 标题 3: the styles' list opens on it, its font dialog on the
        // style's bold 三号.
        {.question = 1257,
         .command = "样式和格式",
         .buttons = {"修改"},
         .shown = {{"样式", "标题 3"}}},
        // A style's 格式 → 字体 opens the font dialog where 1097's stands: the two tables mark its
        // 字号 list's 小一 and its 确定 at one place, so 1257's first press there is the entry on
        // the 字体 tab the dialog opens on, not a tab at its top.
        {.question = 1257,
         .command = "字体",
         .box = {108, 113, 566, 458},
         .list_drops = true,
         .shown = {{"字形", "加粗"}, {"字号", "三号"}}},
        // A picture's width above its height: the question's 59.90 by 45.10 (millimetres) is
        // the landscape picture on the page, the 20 by 10 it sets one too.
        {.question = 1236,
         .command = "对象属性",
         .edits = {"宽度", "高度", "旋转", "缩放高度", "缩放宽度", "粗细"}},
        // So is 1218's ellipse, wide and flat on the page: its 73.10 by 62.20 (millimetres) is
        // its width above its height, and the 30 by 20 it sets keeps it wider than tall.
        {.question = 1218,
         .command = "对象属性",
         .edits = {"宽度", "高度", "旋转", "缩放高度", "缩放宽度", "粗细"}},
        // A table's width and its indent from the margin: 60 (millimetres) wide set to 100.
        {.question = 1156, .command = "表格属性", .edits = {"线宽", "指定宽度", "左缩进"}},
        // The same for a narrow table set in the middle: 38.60 wide, 71.70 in, set to 30 and 20.
        {.question = 1157, .command = "表格属性", .edits = {"线宽", "指定宽度", "左缩进"}},
        // The styles' 管理 tab makes a style: its name, the style it is based on, and 新建. A
        // paragraph style is based on a paragraph style or none: the list holds those alone,
        // 正文 under the headings (its first row scrolled out under the label).
        {.question = 1034,
         .command = "样式管理",
         .edits = {"新样式名"},
         .list = "基于样式",
         .items = {"（无样式）", "标题 1", "标题 2", "标题 3", "正文", "页眉", "页脚", "目录 1"},
         .closer = "新建"},
        // A picture watermark: the picture, washed out, at a scale.
        // The picture watermark chosen in the watermark list above the picture's button (its
        // kinds of watermark first, 无水印 after them), its scale in the list below it.
        {.question = 1128,
         .command = "背景",
         .checks = {"冲蚀"},
         .buttons = {"选择图片", "应用"},
         .list = "水印",
         .items = {"图片水印", "文字水印", "无水印"},
         .more_lists = {{"缩放", kScales}},
         // (The document has none: the list opens on 无水印.)
         .shown = {{"水印", "无水印"}}},
        Watermark(1130),
        Watermark(1188, true),
        Watermark(1189),
        // 1252 ticks 打印到文件 a row higher than 1253 and the other print questions: its whole
        // print dialog stands that row higher, laid out as theirs round the check box, its 确定
        // and 取消 at its foot where the tables press them alike.
        {.question = 1252,
         .command = "打印",
         .placed = PrinterPlaces(18),
         .box = {167, 92, 617, 500}},
        // 1261 presses the slash button the dialog sets below 单斜线 (1146 presses that one, at
        // the same dialog's top): 双斜线, whose two slashes part the head cell into the three
        // titles it types.
        {.question = 1261, .command = "建单/双斜线表元", .buttons = {"双斜线", "单斜线"}},
        // 1146's corner cell holds 姓名, heading the names down its first column: the dialog
        // opens with it in 列标题, the box of the title a slash sets at the corner's bottom left,
        // where it stays once the slash is drawn.
        {.question = 1146, .command = "建单/双斜线表元", .shown = {{"列标题", "姓名"}}},
        // 1084 picks the number's format in a 数字格式 list of its own.
        {.question = 1084, .command = "数字", .combos = {"数字格式"}},
        // The find tab as short as the program shows it: its tabs just above 查找内容.
        {.question = 1070, .command = "查找", .box = {160, 384, 567, 546}},
        // Page setup: the paper's width and height, the grid tab's columns and grid (the
        // margins' tab keeps its boxes).
        // 1244 sets the page range on the print dialog's 选项 tab: the range stands there alone,
        // its 打印机 tab holding the printer, the copies (where the others hold the range, so
        // the tab reads whole), the 打印 list and the pages a sheet holds, as the others do.
        {.question = 1244,
         .command = "打印",
         .placed = {{225, 159, 480, 175, "名称", true},
                    {190, 185, 470, 201, kPrinterState, false, false, false, true},
                    {190, 205, 470, 221, kPrinterType, false, false, false, true},
                    {190, 225, 470, 241, kPrinterWhere, false, false, false, true},
                    {503, 198, 514, 209, "打印到文件", false, true},
                    {324, 270, 336, 281, "手动双面打印", false, true},
                    {236, 270, 269, 283, "份数"},
                    {207, 296, 219, 307, "逐份打印", false, true},
                    {281, 347, 399, 364, "打印", true},
                    {478, 347, 605, 364, "每页的版数", true},
                    {478, 371, 605, 388, "按纸型缩放", true}},
         .pages = {{"打印机",
                    {"名称", "属性", "查找打印机", "打印到文件", "手动双面打印", "份数", "逐份打印",
                     "打印", "每页的版数", "按纸型缩放", kPrinterState, kPrinterType,
                     kPrinterWhere}},
                   {"选项", {"全部", "当前页"}}}},
        {.question = 1175, .command = "页面设置", .edits = {"宽度", "高度"}},
        // ... 1178's 方向 at the right of its four margins, clear of the 毫米 after each box.
        {.question = 1178,
         .command = "页面设置",
         .placed = {{440, 217, 452, 229, "纵向", false, true},
                    {440, 239, 452, 251, "横向", false, true}}},
        // ... 1184's margins in one column under the 上 and 下 its table makes, each with 毫米
        // after it, 方向 at their right clear of the units, 应用于 beside 装订线位置.
        {.question = 1184,
         .command = "页面设置",
         .placed = {{294, 343, 341, 357, "左"},
                    {294, 367, 341, 381, "右"},
                    {294, 391, 341, 405, "装订线位置"},
                    {440, 297, 452, 309, "纵向", false, true},
                    {440, 319, 452, 331, "横向", false, true},
                    {430, 391, 575, 408, "应用于", true}}},
        // ... 1180's paper tab: 高度 under 宽度 at its width, the paper list below them (scrolled
        // down a row under its label, A3 at its top and A4 under it), and 应用于 at the foot,
        // above the closing buttons.
        {.question = 1180,
         .command = "页面设置",
         .list = "纸张大小",
         .items = {"Legal", "A3 (29.7 x 42 厘米)", "A4 (21 x 29.7 厘米)", "A5 (14.8 x 21 厘米)",
                   "Letter", "信封 #10", "自定义大小"},
         .placed = {{294, 225, 342, 239, "高度"}, {430, 392, 575, 410, "应用于", true}}},
        // ... its grid tab as 1182's shows it, under the columns typed.
        {.question = 1179,
         .command = "页面设置",
         .edits = {"栏数", "上", "下", "左", "右"},
         .checks = {"使用默认跨度"},
         .placed = {{160, 250, 172, 262, "无网格", false, true},
                    {160, 268, 172, 280, "只指定行网格", false, true},
                    {160, 286, 172, 298, "指定行和字符网格", false, true},
                    {160, 304, 172, 316, "文字对齐字符网格", false, true},
                    {400, 250, 445, 268, "每行字数"},
                    {510, 250, 570, 268, "字符跨度"},
                    {400, 280, 445, 298, "每页行数"},
                    {510, 280, 570, 298, "行跨度"},
                    {340, 312, 352, 324, "使用默认跨度", false, true}}},
        // The grid tab's columns, then its grid of lines only (pressed on the option's label),
        // for the text after the insertion point.
        {.question = 1267,
         .command = "页面设置",
         .edits = {"栏数", "上", "下", "左", "右"},
         .list = "应用于",
         .items = {"整篇文档", "插入点之后", "本节"},
         .options = {"只指定行网格", "无网格", "指定行和字符网格"},
         .options_by_label = true,
         .list_drops = true},
        // The grid tab as the program shows it round the default spans ticked: the kinds of
        // grid at its right, the characters a line and the lines a page with their spans
        // under the box, at the spans the page already has.
        {.question = 1182,
         .command = "页面设置",
         .checks = {"使用默认跨度"},
         .placed = {{432, 190, 444, 202, "无网格", false, true},
                    {432, 208, 444, 220, "只指定行网格", false, true},
                    {432, 226, 444, 238, "指定行和字符网格", false, true},
                    {432, 244, 444, 256, "文字对齐字符网格", false, true},
                    {300, 272, 345, 290, "每行字数"},
                    {480, 272, 540, 290, "字符跨度"},
                    {300, 300, 345, 318, "每页行数"},
                    {480, 300, 540, 318, "行跨度"}}},
        CustomTable(1134),
        CustomTable(1135),
        // The grid tab's characters and lines per page, the grid of both pressed on the option's
        // label (a press that opened the drawing grid's dialog would leave it open over the list
        // pressed next), for this section; its columns above them.
        // The margins' tab it opens on keeps its boxes.
        {.question = 1191,
         .command = "页面设置",
         .edits = {"栏数", "上", "下", "左", "右"},
         .combos = {"网格", "应用于"},
         .checks = {"使用默认跨度"},
         .buttons = {"绘图网格", "字体设置"},
         .list = "应用于",
         .items = {"整篇文档", "插入点之后", "本节"},
         .options = {"指定行和字符网格", "无网格", "只指定行网格", "文字对齐字符网格"},
         .options_by_label = true,
         // The grid's lower row of options, the one pressed and 文字对齐字符网格 beside it (its
         // upper row would stand on 网格's list).
         .placed = {{414, 348, 427, 361, "文字对齐字符网格", false, true}},
         // 应用于 is the drop-down list it is on the margins tab: the entry pressed is in the
         // list dropped from it.
         .list_drops = true},
        // The object dialog's shadow: whether the object casts one, where, how far and how
        // dense (the pairs of option buttons the frames make are "无阴影"/"有阴影" at the top and
        // "实心阴影"/"半透明阴影" below the list).
        {.question = 1213,
         .command = "对象属性",
         .radios = {"无阴影", "有阴影", "实心阴影", "半透明阴影"}},
        // The colours and lines tab as the table lays it out, 无阴影 high above 有阴影: the two
        // framed as the shadow's group, nothing else in the band between them (the fill, which
        // the question leaves alone, has no room on the tab), the line's weight, colour and dash
        // under its heading beside 粗细.
        {.question = 1214,
         .command = "对象属性",
         .placed = {{14, 264, 50, 280, "线条:", false, false, false, true},
                    {91, 288, 221, 306, "颜色", true},
                    {91, 312, 221, 330, "线型", true},
                    {91, 336, 221, 354, "虚实", true}}},
        {.question = 1234,
         .command = "对象属性",
         .radios = {"无阴影", "有阴影", "实心阴影", "半透明阴影"}},
        {.question = 1268,
         .command = "对象属性",
         .edits = {"阴影距离"},
         .radios = {"无阴影", "有阴影", "实心阴影", "半透明阴影"}},
        // The object's line: its colour chosen from the colour list, then its weight and its
        // dash.
        {.question = 1262,
         .command = "对象属性",
         .edits = {"粗细"},
         .buttons = {"线条颜色", "线型"}},
        {.question = 1211, .command = "对象属性", .edits = {"粗细"}, .buttons = {"线型"}},
        // The dialog a double click on the ellipse opens, as the question's last frame shows it:
        // above and left of the ellipse, which stays in sight, selected.
        {.question = 1201, .command = "对象属性", .box = {2, 86, 384, 308}},
        // The line's kind picked in the 线型 list, which opens on the picture's solid frame: no
        // 虚实 drop-down beside it for the same setting.
        {.question = 1235,
         .command = "对象属性",
         .combos = {"颜色", "线型", "阴影位置", "边框位置"},
         .shown = {{"线型", "实线"}}},
        // The line's kind picked in the 线型 list under the fill's button, where the list has
        // no room for its label above its entries: the label beside its top row, 无线条 over the
        // 实线 picked, as the list opens from the top.
        {.question = 1219,
         .command = "对象属性",
         .list_from_top = true,
         .shown = {{"虚实", "短划线"}}},
        {.question = 1017, .command = "文件加密", .buttons = {"确定"}, .whole = true},
        // The button beside the open password is 确定 there, which asks for the password again
        // (确认密码); 高级 opens the encryption's kind (1019).
        {.question = 1018, .command = "文件加密", .buttons = {"确定"}, .whole = true},
        // The title's size and its box's width and height in the column of the 对齐方式 list the
        // table makes, as narrow as it.
        {.question = 1192,
         .command = "标题格式",
         .placed = {{297, 267, 345, 283, "字号"},
                    {297, 291, 345, 307, "宽度"},
                    {297, 315, 345, 331, "高度"}}},
        // The summary's other boxes down the column of 标题 and 主题, as wide, their labels
        // ending where those two's do.
        {.question = 1041,
         .command = "摘要信息",
         .placed = {{302, 251, 536, 265, "作者"},
                    {302, 275, 536, 289, "经理"},
                    {302, 299, 536, 313, "单位"},
                    {302, 323, 536, 337, "类别"},
                    {302, 347, 536, 361, "关键词"},
                    {302, 371, 536, 385, "备注"}}},
        // The object's border: on which sides, how wide, and its line (solid above dashed): the
        // border's controls alone on the tab, so that its two options stand together above
        // its list, not parted by the outline's and the shadow's.
        {.question = 1226,
         .command = "对象属性",
         .edits = {"边框宽度"},
         .combos = {"边框位置"},
         .radios = {"实线", "虚线"},
         .options = {"实线", "虚线"},
         // The table sets 虚线 far below 实线: the line's colour (the frame's black) stands in
         // the band between them.
         .placed = {{70, 168, 180, 186, "颜色", true}},
         .shown = {{"颜色", "黑色"}}},
        // (The size tab it passes shows the picture's size, as every object dialog's does.)
        {.question = 1237,
         .command = "对象属性",
         .edits = {"边框宽度", "高度", "宽度", "旋转", "缩放高度", "缩放宽度"},
         .tabs = {"大小", "颜色与线条", "版式", "图片", "文本框"}},
        // Table properties: the table's alignment, then the borders dialog its button opens.
        // The rows selected, 32 and 33 pixels high on the page, about 9.5 millimetres.
        {.question = 1160,
         .command = "表框特征",
         .radios = {"左对齐", "居中"},
         .buttons = {"边框和底纹"},
         .shown = {{"指定高度", "9.5 毫米"}}},
        // Table properties' border tab: a line style and width, then the borders dialog its
        // button opens, where the border's lines are chosen.
        {.question = 1270,
         .command = "表框特征",
         .tabs = {"表格", "行", "边框", "列", "单元格"},
         .buttons = {"边框和底纹"},
         .list = "线型",
         .items = {"单实线", "双实线", "虚线", "点划线", "粗实线"},
         // Where it stands under the borders dialog, whose 确定 closes both.
         .box = {0, 110, 306, 410},
         // The table's double lines, until the borders dialog makes them single; the rows
         // selected, 26 pixels high on the page, 7.6 millimetres.
         .shown = {{"线型", "双实线"}, {"指定高度", "7.6 毫米"}}},
        // The borders dialog opens on the table as the page draws it: every line of its grid.
        {.question = 1160, .command = "边框和底纹", .shown = {{"设置", "全部"}}},
        // The borders dialog: the border's line options in a column under 单线, pressed on its
        // square.
        {.question = 1270,
         .command = "边框和底纹",
         .options = {"单线", "双线", "粗线"},
         .placed = {{108, 272, 125, 290, "双线", false, true},
                    {108, 295, 125, 313, "粗线", false, true}}},
        Zoom(1074),
        Zoom(1075),
        // The formula editor's 插入 puts the formula on the page and leaves the editor open
        // for its 关闭.
        // The formulas' boxes in a row at the top, the 插入 the learner presses under the 公式
        // box it puts in, the lists of symbols that build a formula right of and below them,
        // the display's options between, 关闭 at the foot.
        {.question = 1202,
         .command = "公式编辑器",
         .closer = "插入",
         .placed = {{213, 152, 323, 172, "公式"},
                    {407, 152, 517, 172, "第二个公式"},
                    {560, 146, 680, 189, "关系符号", false, false, true},
                    {345, 195, 438, 331, "运算符号", false, false, true},
                    {460, 213, 473, 226, "行内公式", false, true},
                    {460, 235, 473, 248, "显示公式", false, true}}},
        // The equations' relations listed above their boxes, where the dialog stood empty.
        {.question = 1258,
         .command = "方程组",
         .placed = {{101, 204, 201, 314, "关系符号", false, false, true}}},
        // A new style made: 新建 shows its name, type and base on the 格式 page.
        {.question = 1035, .command = "样式管理", .shows_tab = {{"新建", "格式"}}},
        // The caption dialog's numbering: its button opens the numbering dialog, whose check box
        // numbers captions by chapter.
        {.question = 1060,
         .command = "题注",
         .buttons = {"编号", "新建标签", "删除标签", "自动插入题注"}},
        // A link to a bookmark found among the places to browse for a file or page: that
        // body's boxes, its text and its address (主题 belongs to an e-mail address).
        {.question = 1085, .command = "超链接", .edits = {"要显示的文字", "地址"}},
        // A link typed as its address; the places to browse for one under the link kinds, the
        // document's own places beside 本文档中的位置, on which the dialog opens.
        {.question = 1086,
         .command = "超链接",
         .edits = {"地址"},
         .radios = {"本文档中的位置", "原有文件或网页", "电子邮件地址"},
         // (The document's places listed beside 本文档中的位置, not among the places to
         // browse.)
         .list = "查找范围",
         .items = {"当前文件夹", "浏览过的网页", "最近使用过的文件", "我的文档"},
         .more_lists = {{"文档中的位置", {"文档顶端", "标题", "书签"}}},
         .placed = {{370, 140, 497, 205, "文档中的位置", false, false, true},
                    {245, 342, 497, 428, "查找范围", false, false, true}}},
        // The fields' categories left of their names, (全部) listing every field; the property a
        // 文档属性 field shows, under its formats.
        {.question = 1187,
         .command = "域",
         .more_lists = {{"类别",
                         {"(全部)", "编号", "等式和公式", "链接和引用", "日期和时间", "索引和目录",
                          "文档信息", "用户信息"}}},
         .placed = {{190, 204, 288, 312, "类别", false, false, true},
                    {452, 262, 556, 279, "属性", true},
                    {405, 290, 418, 303, "更新时保留原格式", false, true}}},
    };
    return own;
}

}  // namespace

const DialogDesign& DialogDesignOf(const std::string& command, int question) {
    static std::map<std::pair<int, std::string>, DialogDesign> made;
    const DialogDesign& base = DialogDesignOf(command);
    for (const OwnControls& own : AllOwnControls()) {
        // An entry names any of the commands that open its dialog.
        if (own.question != question || Find(own.command) != Find(command)) {
            continue;
        }
        auto [it, added] = made.try_emplace({question, command}, base);
        if (added) {
            DialogDesign& d = it->second;
            for (auto [from, to] : {std::pair{&own.edits, &d.edits},
                                    {&own.combos, &d.combos},
                                    {&own.checks, &d.checks},
                                    {&own.radios, &d.radios},
                                    {&own.tabs, &d.tabs}}) {
                if (!from->empty()) {
                    *to = *from;
                }
            }
            if (!own.buttons.empty()) {
                d.buttons = own.buttons;
            }
            if (!own.list.empty()) {
                d.list = own.list;
                d.items = own.items;
            }
            if (!own.options.empty()) {
                d.options = own.options;
            }
            if (!own.more_lists.empty()) {
                d.more_lists = own.more_lists;
            }
            if (!own.closer.empty()) {
                d.closer = own.closer;
            }
            if (own.whole) {
                d.pages.clear();
            }
            d.options_by_label = own.options_by_label;
            d.list_drops = d.list_drops || own.list_drops;
            d.list_from_top = d.list_from_top || own.list_from_top;
            if (!own.placed.empty()) {
                d.placed = own.placed;
            }
            if (!own.box.empty()) {
                d.box = own.box;
            }
            d.shows_tab = own.shows_tab;
            d.shown = own.shown;
            if (!own.pages.empty()) {
                d.pages = own.pages;
            }
        }
        return it->second;
    }
    return base;
}

const DialogDesign& DialogDesignOf(const std::string& command) {
    const DialogDesign* design = Find(command);
    return design != nullptr ? *design : All().back();
}

const std::vector<std::string>* PageOf(const DialogDesign& design, const std::string& tab) {
    for (const auto& [name, controls] : design.pages) {
        if (name == tab) {
            return &controls;
        }
    }
    return nullptr;
}

DialogDesign OnTab(const DialogDesign& design, const std::string& tab) {
    const Names* page = PageOf(design, tab);
    if (page == nullptr) {
        return design;
    }
    const auto on = [page](const std::string& name) {
        return std::find(page->begin(), page->end(), name) != page->end();
    };
    DialogDesign d = design;
    for (Names* names : {&d.options, &d.buttons, &d.edits, &d.checks, &d.radios, &d.combos}) {
        std::erase_if(*names, [&on](const std::string& name) { return !on(name); });
    }
    // A control the program shows at a place of its own on another tab is not drawn here.
    const auto elsewhere = [&design, &on](const std::string& name) {
        return !on(name) &&
               std::any_of(design.pages.begin(), design.pages.end(), [&name](const auto& other) {
                   return std::find(other.second.begin(), other.second.end(), name) !=
                          other.second.end();
               });
    };
    std::erase_if(d.placed, [&elsewhere](const PlacedControl& c) { return elsewhere(c.label); });
    if (!on(d.list)) {
        d.list.clear();
        d.items.clear();
    }
    return d;
}

std::vector<DialogOver> DialogsOver(int question) {
    static const std::vector<DialogOver> all = {
        // The object dialog's line: its colour and its dash picked in the choosers its buttons
        // open, dropped from the buttons as their panels (1262's, the dialog's 确定 next; 1211's
        // line kinds as a drop-down list, the entry picked a row under its button).
        {1211, 4, 4, "线型", false, "线型"},
        {1262, 4, 4, "线条颜色", false, "线条颜色"},
        {1262, 6, 6, "线型", false, "线型"},
        // The title's format, set in its own dialog from the page wizard.
        {1192, 7, 8, "标题格式"},
        {1256, 6, 6, "标题格式"},
        // The table's 边框和底纹 button opens the borders dialog over its properties; its 确定,
        // after 无 is chosen, confirms both (the question ends on it).
        {1160, 5, 6, "边框和底纹", true},
        {1270, 5, 6, "边框和底纹", true},
        // The options dialog's Web 选项 button opens the web page's options, closed by 确定.
        {1020, 4, 4, "Web 选项"},
        // The program tells how many it replaced; its 确定 leads back to the find dialog.
        {1071, 4, 4, "替换完成"},
        // The print dialog's 确定 closes it and prints: the printing's box follows alone, closed
        // by its 关闭.
        {1244, 5, 5, "正在打印", true, {}, true},
        // 设置 opens the rules the chosen level checks.
        {1092, 4, 5, "校对规则"},
        // The password is typed again in a dialog of its own once the first is confirmed.
        {1017, 4, 5, "确认密码", true},
        {1018, 5, 6, "确认密码", true},
        // A dialog's button that opens another: its frames show the other over it.
        {1019, 3, 3, "高级"},
        {1060, 3, 3, "编号"},
        {1085, 5, 5, "屏幕提示"},
        // A new style: its name and type, then its font through 格式, back to add it to the
        // template.
        {1097, 3, 10, "新建样式"},
        {1097, 6, 9, "字体"},
        // A style changed: its paragraph's spacing through 格式.
        {1098, 4, 6, "修改样式"},
        {1098, 5, 5, "段落"},
        // A style deleted: the program asks first.
        {1099, 4, 4, "删除样式"},
        // A style changed: its font through 格式.
        {1257, 4, 7, "修改样式"},
        {1257, 5, 6, "字体"},
    };
    std::vector<DialogOver> mine;
    for (const DialogOver& over : all) {
        if (over.question == question) {
            mine.push_back(over);
        }
    }
    return mine;
}

const PlacedControl* PlacedAt(const DialogDesign& design, int left, int top) {
    for (const PlacedControl& c : design.placed) {
        if (std::abs(c.left - left) <= 3 && std::abs(c.top - top) <= 3) {
            return &c;
        }
    }
    return nullptr;
}

std::string ShownEntry(const DialogDesign& design, const std::string& label) {
    for (const auto& [shown_label, entry] : design.shown) {
        if (shown_label == label) {
            return entry;
        }
    }
    static const std::map<std::string, std::string> kShown = {
        {"名称", "默认打印机"},
        {"打印", "范围中所有页面"},
        {"每页的版数", "1 版"},
        {"按纸型缩放", "无缩放"},
        {"保存类型", kFileTypes.front()},
        {"文件类型", kFileTypes.front()},
        {"默认格式", kFileTypes.front()},
        {"保存位置", "我的文档"},
        {"查找范围", "我的文档"},
        {"度量单位", "厘米"},
        {"对齐方式", "匀齐"},
        // The plain text's characters stand at the foot of their line (1265's table opens its
        // live list of 居上, 居中 and 居下 on 居下 too).
        {"文本对齐方式", "居下"},
        {"大纲级别", "正文文本"},
        {"特殊格式", "(无)"},
        {"行距", "单倍行距"},
        {"线型", "单实线"},
        {"虚实", "实线"},
        {"颜色", "自动"},
        // The sample's shapes are filled light blue.
        {"填充颜色", "浅蓝"},
        {"字体颜色", "自动"},
        {"阴影位置", "无"},
        {"边框位置", "无"},
        {"应用于", "整篇文档"},
        {"纸张大小", "A4"},
        {"节的起始位置", "新建页"},
        {"中文字体", "宋体"},
        {"西文字体", "Times New Roman"},
        {"字体", "宋体"},
        {"字形", "常规"},
        {"字号", "五号"},
        {"尺寸", "五号"},
        {"下划线线型", "(无)"},
        {"着重号", "(无)"},
        {"效果", "(无)"},
        {"插入内容", "单下划线"},
        {"删除内容", "删除线"},
        {"修订行", "外侧框线"},
        {"位置", "所选项目下方"},
        {"数字格式", "1, 2, 3, ..."},
        {"样式类型", "段落"},
        {"样式基于", "正文"},
        {"基于样式", "正文"},
        {"后续段落样式", "正文"},
        {"样式", "正文"},
        {"表格样式", "(无)"},
        {"行高值是", "最小值"},
        {"宽度", "0.5 磅"},
        {"标签", "图表"},
        {"语言(国家/地区)", "中文(中国)"},
        {"将宏保存在", "所有文档(Normal)"},
        {"校对方式", "一般校对"},
        {"网格", "无网格"},
        {"码制", "EAN-13"},
        {"加密类型", "RC4 加密"},
        {"屏幕尺寸", "800 x 600"},
        {"编码", "简体中文(GB2312)"},
        {"宏的位置", "所有活动模板和文档"},
        {"图片格式", "PNG"},
        {"含义", "关于 (介词)"},
        {"规格", "20 x 20"},
        {"源语言", "中文(中国)"},
        {"目标语言", "英语(美国)"},
    };
    // The paragraph's line spacing is counted in lines: the unit beside its 行距 box.
    if (design.title == "段落" && label == "度量单位") {
        return "倍";
    }
    // The gradient's one colour is the light blue the page fades from (its 渐变 tab shows the
    // gradient's options; the 水印 tab's 颜色 is the text watermark's).
    if (design.title == "背景" && label == "颜色" &&
        std::find(design.options.begin(), design.options.end(), "单色") != design.options.end()) {
        return "浅蓝";
    }
    // The page number's own: where it stands on the page and how it is aligned there.
    if (design.title == "页码" && (label == "对齐方式" || label == "位置")) {
        return label == "对齐方式" ? "居中" : "页面底端";
    }
    const auto it = kShown.find(label);
    // The design's list shows the entry that fits the document where it lists one (字号: the
    // text's 五号, not the list's first 初号), else its first.
    if (label == design.list && !design.items.empty()) {
        // A line's kind is its solid line, however the list names it (单实线, 实线).
        for (const std::string& fits :
             {it != kShown.end() ? it->second : std::string(), std::string("实线")}) {
            if (std::find(design.items.begin(), design.items.end(), fits) != design.items.end()) {
                return fits;
            }
        }
        return design.items.front();
    }
    return it != kShown.end() ? it->second : std::string("(无)");
}

std::string ShownValue(const std::string& title, const std::string& label) {
    // The dialog's own first, then the box's label alone.
    static const std::map<std::pair<std::string, std::string>, std::string> kOwn = {
        // The sample's page: A4, portrait, the program's margins.
        {{"页面设置", "上"}, "2.54 厘米"},
        {{"页面设置", "下"}, "2.54 厘米"},
        {{"页面设置", "左"}, "3.17 厘米"},
        {{"页面设置", "右"}, "3.17 厘米"},
        {{"页面设置", "装订线位置"}, "0 厘米"},
        {{"页面设置", "宽度"}, "21 厘米"},
        {{"页面设置", "高度"}, "29.7 厘米"},
        {{"页面设置", "栏数"}, "1"},
        // The grid's default spans, which the page's text already keeps: 39 characters of 10.5
        // 磅 across A4's text, 44 lines of 15.6 磅 down it.
        {{"页面设置", "每行字数"}, "39"},
        {{"页面设置", "字符跨度"}, "10.5 磅"},
        {{"页面设置", "每页行数"}, "44"},
        {{"页面设置", "行跨度"}, "15.6 磅"},
        // The graphic's or picture's size as the page draws it, in the millimetres the sample's
        // object questions type (the sample's ellipse, 238 by 84 pixels at 3.5 a millimetre).
        {{"对象属性", "高度"}, "24.00 毫米"},
        {{"对象属性", "宽度"}, "68.00 毫米"},
        {{"设置文本框格式", "高度"}, "3.65 厘米"},
        {{"设置文本框格式", "宽度"}, "5.66 厘米"},
        // A table's indent from the margin.
        {{"对象属性", "左缩进"}, "0 厘米"},
        {{"表格属性", "左缩进"}, "0 厘米"},
        {{"分栏", "宽度"}, "39.55 字符"},
        {{"分栏", "间距"}, "2.02 字符"},
        {{"条形码", "宽度"}, "4 厘米"},
        {{"标题格式", "宽度"}, "15 厘米"},
        {{"标题格式", "高度"}, "1.5 厘米"},
        {{"发送邮件", "主题"}, "文档1"},
        // The word the thesaurus looks up (the first of the text selected) and its first synonym.
        {{"同义词库", "查阅"}, "关于"},
        // The text to translate: the selection the dialog opens on (the whole notice), as far as
        // the box shows it, which its 结果 already shows translated.
        {{"翻译", "文字"}, "关于举办办公软件应用培训的通知 各部门："},
        {{"同义词库", "替换为同义词"}, "有关"},
        // The replacement the list opens with selected: its text to replace and what replaces it.
        {{"自动更正", "替换"}, "(c)"},
        {{"自动更正", "替换为"}, "©"},
        // Where the document's output goes: beside it in 我的文档, under its own name.
        {{"输出为图片", "保存到"}, "我的文档\\文档1.png"},
        {{"输出为PDF格式", "保存到"}, "我的文档\\文档1.pdf"},
        {{"字体", "间距"}, "0 磅"},
        // The paragraph's indents from the margins in millimetres, its first line's in
        // characters (the text's first paragraph, which the dialog works on where nothing is
        // selected, starts a character in), its spacing before and after in points, its line
        // spacing one line (in the unit of the list beside it).
        {{"段落", "左缩进"}, "0 毫米"},
        {{"段落", "右缩进"}, "0 毫米"},
        {{"段落", "首行缩进"}, "1 字符"},
        {{"段落", "段前"}, "0 磅"},
        {{"段落", "段后"}, "0 磅"},
        {{"段落", "行距"}, "1"},
        {{"样式和格式", "名称"}, "正文"},
        {{"插入表格", "列数"}, "5"},
        {{"拆分表元", "行数"}, "1"},
        {{"边框和底纹", "宽度"}, "0.5 磅"},
        // The number the 数字 dialog writes in the kind chosen.
        {{"数字", "数字"}, "12"},
        // The background's fill as opaque as it comes, in per cent.
        {{"背景", "透明度"}, "0 %"},
        // The folder the program keeps its backups in.
        {{"备份管理", "备份位置"}, "C:\\Orvix\\Backup"},
    };
    static const std::map<std::string, std::string> kShown = {
        {"百分比", "100"},
        {"指定宽度", "146 毫米"},
        {"指定高度", "12.2 毫米"},
        {"分钟", "10"},
        {"最近所用文件", "4"},
        {"默认字号", "五号"},
        {"份数", "1"},
        {"每页的版数", "1 版"},
        {"字号", "五号"},
        {"缩放", "100%"},
        {"位置", "0 磅"},
        {"立体深度", "0 磅"},
        {"线宽", "0.5 磅"},
        {"左边距", "0.19 厘米"},
        {"右边距", "0.19 厘米"},
        {"单元格边距", "0.19 厘米"},
        {"行号", "1"},
        {"行高", "0.8 厘米"},
        {"列号", "1"},
        {"列宽", "2.5 厘米"},
        {"列数", "2"},
        {"行数", "2"},
        {"旋转", "0°"},
        {"缩放高度", "100%"},
        {"缩放宽度", "100%"},
        {"粗细", "0.75 磅"},
        {"边框宽度", "0.75 磅"},
        {"阴影距离", "3 磅"},
        {"栏数", "1"},
        {"透明度", "0%"},
        {"距正文", "0 厘米"},
        {"下沉行数", "3"},
        {"起始页码", "1"},
        {"名称", "样式1"},
        {"新样式名", "样式1"},
        {"密钥长度", "128"},
        {"左", "0.25 厘米"},
        {"右", "0.25 厘米"},
        {"题注", "图表 1"},
        {"水平间距", "0.5 字符"},
        {"垂直间距", "0.5 行"},
        {"水平起点", "3.17 厘米"},
        {"垂直起点", "2.54 厘米"},
        {"作者", "用户"},
        {"日期", "2015-4-2"},
        {"宏名", "宏1"},
        {"说明", "录制于 2015-4-2"},
        {"条码内容", "1234567"},
        {"模板名称", "模板1"},
    };
    // A document never saved is offered the name of its first words: its heading's first eight
    // characters, as many as the box shows.
    if (title == "另存为" && label == "文件名") {
        const std::string& heading = WriterPicture::Notice().front();
        std::size_t end = 0;
        for (int n = 0; n < 8 && end < heading.size(); ++n) {
            do {
                ++end;
            } while (end < heading.size() &&
                     (static_cast<unsigned char>(heading[end]) & 0xC0) == 0x80);
        }
        return heading.substr(0, end);
    }
    const auto own = kOwn.find({title, label});
    if (own != kOwn.end()) {
        return own->second;
    }
    const auto it = kShown.find(label);
    return it != kShown.end() ? it->second : std::string();
}

bool HasDialogDesign(const std::string& command) {
    return Find(command) != nullptr;
}

const std::vector<std::string>& TableToolbarNames() {
    static const std::vector<std::string> names = {"绘制表格", "擦除",   "绘制斜线", "左对齐",
                                                   "居中",     "右对齐", "两端对齐", "公式",
                                                   "剪切",     "复制"};
    return names;
}

}  // namespace content
