#pragma once
// Sample data of the spreadsheet tasks that the graders compare with: the names the tasks'
// workbooks hold, in the order the finished tasks hold them.

#include <string_view>

namespace graders::spreadsheet {

// 4006: the person names of the bonus table (excel2003_02, Sheet2), in the table's order.
inline constexpr std::string_view kBonusNames4006[12] = {
    "张明", "李华", "王芳", "赵强", "刘洋", "陈静", "杨帆", "黄磊", "周敏", "吴刚", "徐丽", "孙涛",
};
// 4013: the names of the score table (excel2003_03, Sheet4) sorted by 计算机, then 英语.
inline constexpr std::string_view kSortedNames4013[11] = {
    "郑伟", "冯雪", "朱琳", "胡军", "高洁", "林峰", "何平", "罗兰", "梁晨", "宋佳", "谢飞",
};
// 4016: the names of the score table (Exam1.xls, Sheet2) sorted by 平均成绩, then 计算机,
// both descending.
inline constexpr std::string_view kSortedNames4016[14] = {
    "马超", "许诺", "邓杰", "曹颖", "彭亮", "曾静", "萧然",
    "田甜", "董明", "潘婷", "袁野", "蒋欣", "蔡文", "余波",
};
// 4017: the name of the row the learner adds (exam3.xls, row 6).
inline constexpr std::string_view kAddedRowName4017 = "李明";

}  // namespace graders::spreadsheet
