#include "tools/content/WatermarkGroups.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace content {
namespace {

// The text watermark's fields, top to bottom, by their labels.
constexpr std::array<const char*, 4> kTextFields = {"文字", "字体", "尺寸", "颜色"};

// The field a label stands before: the box or drop-down list starting where it ends, on its row.
std::vector<DialogControl>::iterator FieldOf(std::vector<DialogControl>& controls,
                                             const DialogControl& label) {
    return std::find_if(controls.begin(), controls.end(), [&label](const DialogControl& c) {
        return (c.look == ControlLook::Edit || c.look == ControlLook::Combo) &&
               std::abs(c.at.left - label.at.right) <= 2 && c.at.top < label.at.bottom &&
               c.at.bottom > label.at.top;
    });
}

// A preview without the line naming its file under it (the text's fields stood below it as the
// preview took its room) has it there once they moved out, where the row is free.
void NamePreviewedFile(std::vector<DialogControl>& controls) {
    const auto preview = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Panel && c.label == kPicturePreview;
    });
    if (preview == controls.end()) {
        return;
    }
    const plat::Rect row{preview->at.left, preview->at.bottom + 2, preview->at.right,
                         preview->at.bottom + 18};
    const bool free = std::none_of(controls.begin(), controls.end(), [&](const DialogControl& c) {
        plat::Rect common;
        return c.label == kPictureFile ||
               (c.look != ControlLook::Panel && c.look != ControlLook::Tab &&
                common.IntersectRect(c.at, row));
    });
    if (free) {
        DialogControl name{ControlLook::Label, row, std::string(kPictureFile)};
        name.value =
            preview->checked ? PictureFileOf(PreviewShownOf(preview->value)) : std::string();
        controls.insert(preview + 1, name);
    }
}

}  // namespace

void GroupWatermarkTab(std::vector<DialogControl>& controls) {
    const bool on_tab = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Tab && c.checked && c.label == "水印";
    });
    const auto page = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Panel && c.label.empty();
    });
    const bool picture = std::any_of(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "选择图片";
    });
    if (!on_tab || page == controls.end() || !picture) {
        return;
    }
    const plat::Rect panel = page->at;
    // The text group: each field's label and its field; none of them a place of the question.
    std::vector<std::pair<std::size_t, std::size_t>> fields;
    for (const char* name : kTextFields) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].look != ControlLook::Label ||
                controls[i].label != std::string(name) + ":") {
                continue;
            }
            const auto field = FieldOf(controls, controls[i]);
            if (field == controls.end() || field->marked) {
                return;
            }
            fields.emplace_back(i, static_cast<std::size_t>(field - controls.begin()));
        }
    }
    const auto apply = std::find_if(controls.begin(), controls.end(), [](const DialogControl& c) {
        return c.look == ControlLook::Button && c.label == "应用";
    });
    if (fields.empty() || (apply != controls.end() && apply->marked)) {
        return;
    }
    // The picture group: what stands on the page above the dialog's foot row but the text's.
    const auto in_text = [&](std::size_t i) {
        return std::any_of(fields.begin(), fields.end(),
                           [i](const auto& f) { return f.first == i || f.second == i; }) ||
               (apply != controls.end() && i == static_cast<std::size_t>(apply - controls.begin()));
    };
    int foot = panel.bottom;
    for (const DialogControl& c : controls) {
        if (c.look == ControlLook::Button && (c.label == "确定" || c.label == "取消")) {
            foot = std::min(foot, static_cast<int>(c.at.top));
        }
    }
    plat::Rect group{panel.right, panel.bottom, panel.left, panel.top};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const DialogControl& c = controls[i];
        if (c.look == ControlLook::Tab || (c.look == ControlLook::Panel && c.label.empty()) ||
            in_text(i) || c.at.top >= foot) {
            continue;
        }
        group.left = std::min(group.left, c.at.left);
        group.top = std::min(group.top, c.at.top);
        group.right = std::max(group.right, c.at.right);
        group.bottom = std::max(group.bottom, c.at.bottom);
    }
    // The text's column right of it, its fields one under another below its box's title.
    const int left = group.right + 16;
    const int right = panel.right - 8;
    if (right - left < 180) {
        return;
    }
    int y = panel.top + 20;
    for (const auto& [l, f] : fields) {
        DialogControl& label = controls[l];
        DialogControl& field = controls[f];
        const int label_width = label.at.Width();
        const int height = field.at.Height();
        label.at = {left + 8, y, left + 8 + label_width, y + height};
        field.at = {label.at.right, y, right - 8, y + height};
        y += height + 8;
    }
    if (apply != controls.end()) {
        const int width = apply->at.Width();
        const int height = apply->at.Height();
        apply->at = {right - 8 - width, y + 4, right - 8, y + 4 + height};
        y = apply->at.bottom + 4;
    }
    // Each group in its box, its title in the box's top edge; the preview (a picture, not a
    // place) stands clear of the title.
    const int top = panel.top + 7;
    for (DialogControl& c : controls) {
        if (c.look == ControlLook::Panel && c.label == kPicturePreview && c.at.top < top + 12) {
            c.at.top = top + 12;
        }
    }
    const DialogControl boxes[] = {{ControlLook::Panel,
                                    {group.left - 6, top, group.right + 6, group.bottom + 5},
                                    kPictureWatermark},
                                   {ControlLook::Panel, {left, top, right, y + 6}, kTextWatermark}};
    controls.insert(page + 1, std::begin(boxes), std::end(boxes));
    NamePreviewedFile(controls);
}

}  // namespace content
