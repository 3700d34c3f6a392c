/*
 * Starts a review list page in two steps on the same writer: OpenListPage opens it and hands over
 * the questions, and after it succeeds WriteListHead writes the head and then the top bar.
 */
#include "review/ReviewPage.h"

#include <utility>

#include "pages/PageFrame.h"
#include "pages/PageScripts.h"
#include "pages/PageWriter.h"
#include "screens/ScreenHost.h"

namespace review {

bool OpenListPage(PageWriter& page, ScreenHost& host, const ReviewList& list) {
    if (!pages::OpenPage(page)) {
        return false;
    }
    // Comes after the open, so the early return on failure leaves the host's earlier list in
    // place.
    host.SetQuestions(list.questions);
    return true;
}

void WriteListHead(PageWriter& page, const std::string& title, const std::string& screen_title,
                   std::vector<std::string> styles, std::initializer_list<const char*> preload) {
    pages::PageHead head;
    head.title = title;
    head.styles = std::move(styles);
    head.menu = true;
    head.script = pages::scripts::RowHighlight();
    head.preload = pages::FramePreload(preload);
    pages::WritePageHead(page, head);
    pages::WriteTopBar(page, screen_title);
}

}  // namespace review
