#pragma once
// The video screen: the subject's teaching videos. Its pages are still to come; so far it
// holds where a video started from the real-task page goes back to.

#include <string>

#include "screens/ScreenModule.h"

class VideoScreen : public ScreenModule {
public:
    explicit VideoScreen(ScreenHost& host) : ScreenModule(host) {}

    int OnBtnVideo() { return 0; }  // "视频演示": the question's video

    // ---- State ----
    bool m_bVideoFromTask = false;
    std::string m_strVideoReturnPage;
};
