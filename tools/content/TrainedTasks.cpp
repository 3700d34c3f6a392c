#include "tools/content/TrainedTasks.h"

#include <utility>

#include "tools/content/TemplateWalks.h"

namespace content {

namespace {

// The print questions among the click and menu questions that follow the objects.
constexpr int kPrintQuestions[] = {1243, 1244, 1247, 1248, 1249, 1252, 1253, 1254};

// The last id of each group and what the group trains.
constexpr std::pair<int, const char*> kGroups[] = {
    {1001, "选定文字"},
    {1010, "使用文件和窗口命令"},
    {1020, "保存和保护文档"},
    {1032, "排列窗口和更改文档设置"},
    {1045, "设置文档属性、邮件、模板和密码"},
    {1055, "使用菜单命令和复选框对话框"},
    {1066, "复制、剪切和粘贴文本"},
    {1075, "拖动文本、查找替换和设置选项"},
    {1085, "设置编号、链接和视图命令"},
    {1095, "插入链接、条形码和校对文字"},
    {1105, "设置段落的缩进、间距和对齐方式"},
    {1115, "设置间距和字体"},
    {1125, "设置字体选项和文字效果"},
    {1135, "设置字体复选项和表格对话框"},
    {1147, "插入表题、行列、表线和斜线表元"},
    {1159, "设置表格的行列特征和表框"},
    {1170, "转置、排版、拖动和复制表格的行列"},
    {1173, "计算表格数据"},
    {1182, "设置页面"},
    {1194, "设置页面版式和样式"},
    {1205, "设置对象属性、绕排和图片命令"},
    {1215, "设置图片和图形对象的属性"},
    {1226, "设置图形对象的属性和版面位置"},
    {1237, "设置对象的层次、组合、镜像和图片属性"},
    {1254, "使用单击和菜单命令"},
    {1258, "拖动对象、连续对话框和公式"},
    {1263, "绘制对象、斜线表元、图片和剪切粘贴"},
    {1268, "标注图形、对齐、拖动和设置对象属性"},
    {1272, "设置随文对象、表框、行列和层次"},
};

}  // namespace

std::string TrainedTask(int id) {
    if (const TemplateWalk* walk = TemplateWalks::Find(id)) {
        return walk->task;
    }
    for (int print : kPrintQuestions) {
        if (id == print) {
            return "打印文档";
        }
    }
    if (id < 1001) {
        return {};
    }
    for (const auto& [last, task] : kGroups) {
        if (id <= last) {
            return task;
        }
    }
    return {};
}

}  // namespace content
