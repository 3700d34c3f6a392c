#pragma once
// The popup page of a task's operation steps: a "帮助" bar with a "关闭" button (the display
// draws no window frames, so the popup closes by its own page), then the body of the steps page
// of the installation.

#include <string>
#include <string_view>

namespace realtask {

// The popup's page (UTF-8) around the steps page `bytes` (GBK, or UTF-8 when well formed). With
// `sample_name`, the bar also carries "显示样张" (class `btn_sample`, id `sample_name`), which
// shows the task's sample pictures.
std::string StepsPopupPage(std::string_view bytes, const std::string& sample_name = {});

}  // namespace realtask
