// The chart graders: 4002, 4006, 4012. Each is a table: the reference chart (categories, tested
// series, the order of the name tests, chart type, accepted titles, legend) judged on the first
// embedded chart of its sheet.

#include <span>

#include "graders/spreadsheet/ExcelGraders.h"
#include "graders/spreadsheet/ExcelRules.h"
#include "graders/spreadsheet/TaskData.h"

namespace graders::spreadsheet {

namespace {

// The index counts the chart's series from 1, while name_order counts positions in the task's own
// list from 0.
struct TestedSeries {
    int index;  // in the chart's series order, from 1
    std::span<const int> values;
    std::string_view name;
};

// None adds no check point at all, so 4002 ends after the title with three items, while the other
// two charts have a fourth.
enum class LegendTest { None, Hidden, Corner };

// The members are views, so the arrays behind them must have static storage, as the constants
// below do.
struct ChartTask {
    std::span<const std::string_view> categories;
    std::span<const TestedSeries> series;
    std::span<const int> name_order;  // positions in `series`, in the order the names are tested
    int chart_type;
    std::span<const std::string_view> titles;
    LegendTest legend;
};

constexpr std::string_view kCategories4002[] = {"CPU", "内存", "鼠标", "硬盘", "光驱", "显示器"};
constexpr int kPrice4002[] = {1050, 210, 68, 525, 195, 2250};
constexpr int kStock4002[] = {178, 800, 321, 450, 510, 85};
constexpr TestedSeries kSeries4002[] = {{1, kPrice4002, "单价"}, {2, kStock4002, "库存数"}};
// The stock name is first in line: if both names are wrong, the failure text speaks of it and not
// of the price.
constexpr int kNameOrder4002[] = {1, 0};
constexpr std::string_view kTitles4002[] = {"电脑硬件状态图"};

// Values are compared by position, so they must stay in the same order as the names in
// kBonusNames4006.
constexpr int kBonus4006[] = {875, 875, 875, 588, 875, 588, 637, 637, 588, 875, 637, 588};
constexpr TestedSeries kSeries4006[] = {{1, kBonus4006, "一季度奖金"}};
constexpr int kNameOrder4006[] = {0};
constexpr std::string_view kTitles4006[] = {"2014年奖金发放表", "2014奖金发放表"};

constexpr std::string_view kCategories4012[] = {"星期一", "星期二", "星期三", "星期四",
                                                "星期五", "星期六", "星期日"};
constexpr int kGoods1[] = {20, 30, 20, 21, 25, 30, 19};
constexpr int kGoods2[] = {48, 36, 55, 27, 30, 27, 33};
constexpr TestedSeries kSeries4012[] = {{1, kGoods1, "货物一"}, {2, kGoods2, "货物二"}};
constexpr int kNameOrder4012[] = {0, 1};
constexpr std::string_view kTitles4012[] = {"每周货物销售情况"};

constexpr ChartTask kChart4002{kCategories4002, kSeries4002, kNameOrder4002,
                               ss::xlLine,      kTitles4002, LegendTest::None};
constexpr ChartTask kChart4006{kBonusNames4006,         kSeries4006, kNameOrder4006,
                               ss::xl3DColumnClustered, kTitles4006, LegendTest::Hidden};
constexpr ChartTask kChart4012{kCategories4012,       kSeries4012, kNameOrder4012,
                               ss::xlColumnClustered, kTitles4012, LegendTest::Corner};

// An array of exactly `n` elements.
bool IsArrayOf(const Variant& v, std::size_t n) {
    return v.type == VariantType::Array && v.items.size() == n;
}

// Number and order both count: the same categories in another order fail.
bool CategoriesAre(const Variant& v, std::span<const std::string_view> expected) {
    if (!IsArrayOf(v, expected.size())) {
        return false;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (StringOf(v.items[i]) != expected[i]) {
            return false;
        }
    }
    return true;
}

bool ValuesAre(const Variant& v, std::span<const int> expected) {
    if (!IsArrayOf(v, expected.size())) {
        return false;
    }
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Variant& e = v.items[i];
        // A number stored as text fails on its type, even when its digits are right.
        if (e.type != VariantType::R8 || WholeNumber(e.number) != expected[i]) {
            return false;
        }
    }
    return true;
}

// Check points are taken in a fixed order: data, type, title, then the legend if the task tests
// it.
void RunChart(ExcelGrading& g, const ChartTask& t) {
    CCheckPoint& data = g.Next();
    const ss::ChartObject* object = g.sheet().ChartObjects(1);
    if (object == nullptr) {
        // Without a chart nothing else can be judged, so the run stops with this one check point.
        SetResult(data, false, "", "未按要求创建图表");
        return;
    }
    const ss::Chart& chart = object->Chart;
    bool ok = true;
    std::vector<std::string> names;
    for (const TestedSeries& s : t.series) {
        const ss::Series& series = chart.SeriesCollection(s.index);
        // The categories are tested once, on the first series. The address comparison works
        // because `s` is a reference into the list; a copy would never match.
        if (&s == &t.series.front()) {
            ok = CategoriesAre(series.XValues, t.categories) && ok;
        }
        // The call stands before `&& ok`, so it runs even after an earlier mismatch, and one
        // failure can no longer be undone.
        ok = ValuesAre(series.Values, s.values) && ok;
        names.push_back(series.Name);
    }
    std::string failure = "未按要求设定数据源和分类轴";
    // Walking backwards lets the name that is first in the order write last. For 4002, with order
    // {1, 0}, position 0 is tested and then position 1, so \"库存数\" wins. A wrong name also
    // replaces the data source text.
    for (auto it = t.name_order.rbegin(); it != t.name_order.rend(); ++it) {
        if (names[*it] != t.series[*it].name) {
            failure = "未按要求设定“" + std::string(t.series[*it].name) + "”系列名称";
            ok = false;
        }
    }
    SetResult(data, ok, "按要求设定数据源和分类轴", failure);

    SetResult(g.Next(), chart.ChartType == t.chart_type, "按要求设置图表类型",
              "未按要求设置图表类型");

    CCheckPoint& title = g.Next();
    // At most the first 20 characters are read, and they must equal an accepted title in full; an
    // extra character among them fails.
    const std::string text = chart.ChartTitle().Characters(1, 20).Text;
    bool title_ok = false;
    for (std::string_view accepted : t.titles) {
        title_ok = title_ok || text == accepted;
    }
    SetResult(title, title_ok, "按要求设置图表标题", "未按要求设置图表标题");

    if (t.legend == LegendTest::Hidden) {
        // The flag alone is read here; the legend object is asked for only in the branch that
        // tests its position.
        SetResult(g.Next(), !chart.HasLegend, "按要求设置不显示图例", "未按要求设置不显示图例");
    } else if (t.legend == LegendTest::Corner) {
        CCheckPoint& legend = g.Next();
        SetResult(legend, chart.Legend().Position == ss::xlLegendPositionCorner,
                  "按要求设置图例位置为“右上角”", "未按要求设置图例位置为“右上角”");
    }
}

}  // namespace

void Items4002(ExcelGrading& g) {
    RunChart(g, kChart4002);
}
void Items4006(ExcelGrading& g) {
    RunChart(g, kChart4006);
}
void Items4012(ExcelGrading& g) {
    RunChart(g, kChart4012);
}

}  // namespace graders::spreadsheet
