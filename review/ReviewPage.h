#pragma once
// The frame the two review list pages (the error book and the favourites) share: opening the
// page with its list, and the head with the top bar.

#include <initializer_list>
#include <string>
#include <vector>

#include "review/ReviewList.h"

class PageWriter;
class ScreenHost;

namespace review {

// Opens `page`; `list` becomes the host's current list with it, so that the page shown and the
// list its rows open always agree. False, with nothing changed, when the page cannot be made.
bool OpenListPage(PageWriter& page, ScreenHost& host, const ReviewList& list);

// The head of a list page, titled `title`, on `styles`, with the drop-down menu, the rows'
// highlighting and the frame's pictures and `preload` loaded ahead; then the top bar naming the
// screen `screen_title`.
void WriteListHead(PageWriter& page, const std::string& title, const std::string& screen_title,
                   std::vector<std::string> styles, std::initializer_list<const char*> preload);

}  // namespace review
