/*
 * Holds the three items of each Internet task as constants and hands them out by code through
 * InternetItems. The fields follow the order of InternetItem, and the meaning of the fourth,
 * other, changes with the kind.
 */
#include "graders/internet/InternetTable.h"

#include <array>

namespace graders::internet {

namespace {

using K = InternetItem::Kind;

// The reference sentences and page names of the tasks' pages (db/SRC/Internet_0N).
constexpr std::string_view kSentence5001 = "活字印刷术，是一种古代印刷方法。";
// Compared byte for byte with the decoded line, so the full-width punctuation must match too.
constexpr std::string_view kSentence5002 = "Tevaron欢迎您阅读《西游记》，作者吴承恩。";
constexpr std::string_view kSentence5004 =
    "《水浒传》讲述了北宋末年以宋江为首的一百零八位好汉在梁山聚义的故事。";

// The zip names a second place, so a copy there fails without a text; the picture has none and its
// failure sets the text.
constexpr std::array<InternetItem, 3> k5001 = {{
    {K::Saved, 1, "\\考题\\file3.zip", "\\file3.zip", "按要求下载文件", "未按要求下载文件"},
    {K::Text, 2, "\\考题\\文本.txt", kSentence5001, "读取并比较考题\\文本.txt,考生正确保存",
     "读取并比较考题\\文本.txt,内容不为“活字印刷术，是一种古代印刷方法",
     "未检测到考题\\文本.txt,考生未正确保存"},
    {K::Saved, 2, "\\考题\\banner_04.jpg", "", "正确保存图片", "未正确保存图片"},
}};

constexpr std::array<InternetItem, 3> k5002 = {{
    {K::Saved, 1, "\\考题\\file5.zip", "\\file5.zip", "按要求下载文件", "未按要求下载文件"},
    {K::Text, 2, "\\考题\\xiyouji.txt", kSentence5002, "读取并比较考题\\xiyouji.txt,考生正确保存",
     "读取并比较考题\\xiyouji.txt,内容不正确", "未检测到考题\\xiyouji.txt,考生未正确保存"},
    {K::Saved, 2, "\\考题\\banner_01.jpg", "", "正确保存图片", "未正确保存图片"},
}};

// Here file1.zip has no second place, unlike in k5006, so a copy beside 考题 still gets the failure
// text.
constexpr std::array<InternetItem, 3> k5003 = {{
    {K::Saved, 1, "\\考题\\banner.jpg", "\\banner.jpg", "按要求保存图片", "未按要求保存图片"},
    {K::Saved, 2, "\\考题\\file1.zip", "", "按要求正确保存文件", "未按要求未正确保存图片"},
    {K::Page, 2, "\\考题\\libai", "html", "按要求保存网页", "未按要求保存网页"},
}};

constexpr std::array<InternetItem, 3> k5004 = {{
    {K::Saved, 1, "\\考题\\file1.zip", "\\file1.zip", "按要求下载文件", "未按要求下载文件"},
    {K::Text, 2, "\\考题\\shuihu.txt", kSentence5004, "读取并比较考题\\shuihu.txt,正确保存文件",
     "读取并比较考题\\shuihu.txt,未正确保存文件", "未检测到考题\\shuihu.txt,考生未正确保存"},
    {K::Saved, 2, "\\考题\\banner_03.jpg", "", "正确保存图片", "未正确保存图片"},
}};

// Without a Text item, this task is judged by existence alone and no file is opened.
constexpr std::array<InternetItem, 3> k5005 = {{
    {K::Saved, 1, "\\考题\\tevaron.zip", "\\tevaron.zip", "按要求下载文件", "未按要求下载文件"},
    {K::Page, 2, "\\考题\\dufu", "html", "按要求保存网页", "未按要求保存网页"},
    {K::Saved, 2, "\\考题\\简介.jpg", "", "正确保存图片", "未正确保存图片"},
}};

constexpr std::array<InternetItem, 3> k5006 = {{
    {K::Saved, 1, "\\考题\\guanggao.jpg", "\\guanggao.jpg", "按要求保存图片", "未按要求保存图片"},
    {K::Saved, 2, "\\考题\\file1.zip", "\\file1.zip", "按要求下载文件", "未按要求下载文件"},
    {K::Page, 2, "\\考题\\wusong", "html", "按要求保存网页", "未按要求保存网页"},
}};

}  // namespace

// The arrays are compile-time constants, so the span is valid at any time. Their size is fixed at
// 3: dropping an entry without changing it would leave a blank item worth 0 points.
std::span<const InternetItem> InternetItems(int code) {
    switch (code) {
        case 5001:
            return k5001;
        case 5002:
            return k5002;
        case 5003:
            return k5003;
        case 5004:
            return k5004;
        case 5005:
            return k5005;
        case 5006:
            return k5006;
        default:
            return {};
    }
}

}  // namespace graders::internet
