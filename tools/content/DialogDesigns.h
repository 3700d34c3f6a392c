#pragma once
// The dialogs the sample's questions open, one entry per command: the dialog's title, its tabs,
// its option buttons and check boxes, its list with believable entries, its other buttons and
// the labels of the boxes the frames make. A frame's places take their labels from here in the
// order they stand in the dialog (top to bottom, then left to right), so every place a question
// marks names a control the learner meets in the real program.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace content {

// A control the program shows at one place of its dialog: a box or drop-down list labelled so
// in every question whose frames make a control there.
struct PlacedControl {
    int left;
    int top;
    int right;
    int bottom;
    std::string label;
    bool drop_down = false;
    bool option = false;  // an option button or check box, its square at the place
    bool list = false;    // a list of the design's (its list or one beside it) with its entries
    // Words the program shows there, no control: the label is the whole line ("状态: 空闲").
    bool words = false;
    bool button = false;  // a push button, captioned with the label
};

// One step of a wizard: what it asks (read at the wizard's foot after its number), the controls
// that stand on its page by their labels, and the words its page says under them.
struct WizardStep {
    std::string asks;
    std::vector<std::string> holds{};
    std::vector<std::string> says{};
};

// In a message box's words, the entry the learner chose in the dialog it stands over.
inline constexpr std::string_view kChosenEntry = "{chosen}";
// ... how many times the replace dialog's 全部替换 replaced its words in the text.
inline constexpr std::string_view kReplacedCount = "{replaced}";

struct DialogDesign {
    std::vector<std::string> commands{};  // the commands that open it ("另存为", "保存")
    std::string title{};
    bool command_titled = false;  // titled by the command that opens it, as the texts name it
    std::vector<std::string> tabs{};
    // What stands on each tab: per tab its boxes, lists, option buttons, check boxes and buttons
    // by their labels. A frame that shows a tab names its controls from that tab's; a design
    // without pages shows the same controls under every tab (a file dialog's places bar).
    std::vector<std::pair<std::string, std::vector<std::string>>> pages{};
    // The tab the program opens it on where the frames ask for nothing another tab holds better
    // (the document properties' 摘要); the first tab where empty.
    std::string opens_on{};
    std::vector<std::string> options{};  // option buttons (or check boxes) down the dialog
    // The groups its option buttons and check boxes stand in, each under its label ("方向":
    // 纵向, 横向).
    std::vector<std::pair<std::string, std::vector<std::string>>> groups{};
    bool options_check = false;        // the options are check boxes
    std::string list{};                // the label of its list
    std::vector<std::string> items{};  // the list's entries, top to bottom
    // The list drops from a field (the file dialogs' file types): the highest place of its column
    // is the field the learner opens, the entries below it the list dropped.
    bool list_drops = false;
    // The list stands open under the box of its label in every question (the bookmarks under
    // the name typed), not only where the dialog is all a question opens.
    bool list_shown = false;
    // The list shows its first entries (the styles' 正文): where its label has no room above
    // them it stands beside the list's top row, the list not scrolled for it.
    bool list_from_top = false;
    // Each entry of the list carries its own check box (a list of rules to check): the entry
    // the learner chooses is ticked, the list holding the settings, not boxes beside it.
    bool list_ticks = false;
    // The lists beside it, in the order the frames mark them: each its label and entries.
    std::vector<std::pair<std::string, std::vector<std::string>>> more_lists{};
    std::vector<std::string> buttons{};  // buttons that do not close it
    std::vector<std::string> edits{};    // the labels of its boxes, Edit1 first
    std::vector<std::string> checks{};   // the labels of its check boxes, Check1 first
    std::vector<std::string> radios{};   // the labels of its option buttons, Radio1 first
    std::vector<std::string> combos{};   // the labels of its drop-down lists, Combo1 first
    std::string closer = "确定";         // the button that closes it
    // Its buttons that choose one of its options (`ChoiceButton`) stand in a column, each below
    // the one before it, and its boxes' labels after the boxes: the buttons stand left of the
    // boxes' column (建单/双斜线表元's 单斜线 over 双斜线, 行标题 and the others at the right).
    bool choices_in_column = false;
    // Its closing button and 取消 stand in a column at its top right (题注's), where the
    // question presses neither: not at its foot.
    bool closes_at_top = false;
    // What a message box says: the question it asks or what it reports, above its buttons.
    // `kChosenEntry` in it stands for the entry the learner chose in the dialog beneath,
    // `kReplacedCount` for the number of words replaced.
    std::string message{};
    // Its least height where it holds a few controls alone (插入表题's 位置 and 表题): 0 for the
    // usual dialog's.
    int least_height = 0;
    // Its closing button takes the entry chosen in the dialog beneath out of that dialog's list
    // (a style deleted): the frames after it show the list without it.
    bool takes_out_chosen = false;
    // The frames press its option buttons on their labels: a place of a button's size is an
    // option button, its circle at the place's left.
    bool options_by_label = false;
    // Where the program shows the dialog (left, top, right, bottom; all 0 where it shows it round
    // the places a question marks) and the controls it shows at fixed places: the same dialog
    // is laid out alike in every question.
    std::vector<int> box{};
    // Boxes that qualify a check box, by their labels: the box stands after the check box with
    // its label after it as its unit ("自动保存时间间隔 [10] 分钟").
    std::vector<std::pair<std::string, std::string>> units{};
    std::vector<PlacedControl> placed{};
    // Buttons that bring a tab's page to the front, each with that tab: a press on one shows the
    // page as a press on the tab does (1035's 新建 the new style's 名称 and 样式基于 on 格式).
    std::vector<std::pair<std::string, std::string>> shows_tab{};
    // What its drop-down lists and lists show, by their labels, where it opens on text that is
    // not the sample's plain text (1257's heading in 标题 3: 字形 加粗, 字号 三号): a list
    // shows the entry selected until the learner chooses one.
    std::vector<std::pair<std::string, std::string>> shown{};
    // A wizard's steps, first to last: each page shows its own controls, the others' stay hidden.
    std::vector<WizardStep> steps{};
};

// The label of the control the design shows at (`left`, `top`), give or take a few pixels;
// nullptr where it shows none there.
const PlacedControl* PlacedAt(const DialogDesign& design, int left, int top);

// The design of the dialog `command` opens (a command's bare label, "页面设置"); a plain
// settings dialog for a command without one of its own.
const DialogDesign& DialogDesignOf(const std::string& command);

// The design of the dialog `command` opens in question `question`: the command's design with the
// names of the boxes, lists and buttons the question's frames make where that question's table
// gives them other meanings (the same command's Edit1 is a margin in one question and a paper
// width in another).
const DialogDesign& DialogDesignOf(const std::string& command, int question);

// The design as it stands on tab `tab`: its lists keep only the controls on that tab (the design
// itself where it has no page for `tab`).
DialogDesign OnTab(const DialogDesign& design, const std::string& tab);

// The controls on tab `tab` of `design`, or nullptr where the design does not say.
const std::vector<std::string>* PageOf(const DialogDesign& design, const std::string& tab);

// A dialog a question's steps open from another: the frames `first` to `last` of its way show
// the dialog `command` opens, drawn over the dialog the frame before showed. An entry whose
// frames lie within another's is opened from that one. Its closing button closes it alone, the
// other staying open, unless the other's closing button opened it (`confirms`: the password
// asked again once the first is confirmed), which closes both. A chooser that drops from a
// button of the other (`drops_from`: its label) is no dialog but the button's drop-down panel,
// hanging from it with no title bar and no closing buttons, closed by the entry picked.
struct DialogOver {
    int question;
    int first;
    int last;
    std::string command;
    bool confirms = false;
    std::string drops_from{};
    // The button of the dialog beneath that opens it closes that one (the print dialog's 确定
    // starts the printing, whose box follows): it stands alone.
    bool alone = false;
};

// The dialogs question `question` opens from others, the outer first.
std::vector<DialogOver> DialogsOver(int question);

// The entry a drop-down list labelled `label` shows where the frames choose none: one that fits
// the label ("行距": 单倍行距), the first of the design's entries where the list is its list.
std::string ShownEntry(const DialogDesign& design, const std::string& label);

// The value a box labelled `label` of the dialog titled `title` holds as the program opens it on
// the sample's document ("页面设置"'s 上: 2.54 厘米, "录制新宏"'s 宏名: 宏1); empty for a box the
// program opens empty (a text to find, a name to type, a password).
std::string ShownValue(const std::string& title, const std::string& label);

// Whether `command` has a design of its own.
bool HasDialogDesign(const std::string& command);

// The "表格和边框" toolbar's buttons, left to right.
const std::vector<std::string>& TableToolbarNames();

}  // namespace content
