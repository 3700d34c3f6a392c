#pragma once
// The page of the sample-picture dialog: a close bar, then every sample picture of a question's
// sample folder under its name, in a block that scrolls.

#include <filesystem>
#include <string>
#include <vector>

namespace realtask {

// The dialog's height on a screen `screen_height` pixels high: 600 up to 660, else 660.
int SampleDialogHeight(int screen_height);

// The pictures of `folder`: the files whose names end in ".jpg" in any letter case, in name
// order. None when it is no folder.
std::vector<std::string> SamplePictureNames(const std::filesystem::path& folder);

// The page (UTF-8) for a dialog `height` pixels high, written into `folder` itself so that the
// pictures are found beside it: each name less its extension (escaped) over its picture (the
// source percent-encoded); "目录不存在" when the folder is missing or is a file.
std::string SamplePage(const std::filesystem::path& folder, int height);

}  // namespace realtask
