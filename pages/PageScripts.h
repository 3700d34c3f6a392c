#pragma once
// The scripts and the document type that the program's generated pages share.

#include <string>

namespace pages::scripts {

inline constexpr const char* kDocType =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";

// The body's guard against selecting the page's text: a selection starts only in a text box the
// learner types in (Ctrl+A there selects its text), never in the page or a read-only box.
inline constexpr const char* kSelectionGuard =
    "onselectstart=\"return /^(INPUT|TEXTAREA)$/.test(event.target.nodeName) &amp;&amp; "
    "!event.target.readOnly\"";

// jQuery, which the drop-down menus need.
inline constexpr const char* kJQuery =
    "<script type=\"text/javascript\" src=\"./js/jquery-1.7.1.min.js\"></script>\r\n";

// The four picture helpers of the pages with rollover pictures: restore, preload, find and
// swap.
inline constexpr const char* kRollover =
    "<script type=\"text/javascript\">\r\n"
    "function MM_swapImgRestore() {\r\n"
    "  var i, x, a = document.MM_sr;\r\n"
    "  for (i = 0; a && i < a.length && (x = a[i]) && x.oSrc; i++) x.src = x.oSrc;\r\n"
    "}\r\n"
    "function MM_preloadImages() {\r\n"
    "  var d = document;\r\n"
    "  if (!d.MM_p) d.MM_p = new Array();\r\n"
    "  var i, j = d.MM_p.length, a = MM_preloadImages.arguments;\r\n"
    "  for (i = 0; i < a.length; i++) {\r\n"
    "    if (a[i].indexOf('#') != 0) { d.MM_p[j] = new Image(); d.MM_p[j++].src = a[i]; }\r\n"
    "  }\r\n"
    "}\r\n"
    "function MM_findObj(n, d) {\r\n"
    "  var p, i, x;\r\n"
    "  if (!d) d = document;\r\n"
    "  if ((p = n.indexOf('?')) > 0 && parent.frames.length) {\r\n"
    "    d = parent.frames[n.substring(p + 1)].document; n = n.substring(0, p);\r\n"
    "  }\r\n"
    "  if (!(x = d[n]) && d.all) x = d.all[n];\r\n"
    "  for (i = 0; !x && d.forms && i < d.forms.length; i++) x = d.forms[i][n];\r\n"
    "  for (i = 0; !x && d.layers && i < d.layers.length; i++) "
    "x = MM_findObj(n, d.layers[i].document);\r\n"
    "  if (!x && d.getElementById) x = d.getElementById(n);\r\n"
    "  return x;\r\n"
    "}\r\n"
    "function MM_swapImage() {\r\n"
    "  var i, j = 0, x, a = MM_swapImage.arguments;\r\n"
    "  document.MM_sr = new Array();\r\n"
    "  for (i = 0; i < (a.length - 2); i += 3) {\r\n"
    "    if ((x = MM_findObj(a[i])) != null) {\r\n"
    "      document.MM_sr[j++] = x; if (!x.oSrc) x.oSrc = x.src; x.src = a[i + 2];\r\n"
    "    }\r\n"
    "  }\r\n"
    "}\r\n"
    "</script>\r\n";

// The header bar's drop-down menus: an element with _t_nav="<id>" slides the element <id> down
// while the pointer rests on it. Needs jQuery.
inline constexpr const char* kDropDownMenu =
    "<script type=\"text/javascript\">\r\n"
    "jQuery(document).ready(function () {\r\n"
    "  var qcloud = {};\r\n"
    "  $('[_t_nav]').hover(function () {\r\n"
    "    var _nav = $(this).attr('_t_nav');\r\n"
    "    clearTimeout(qcloud[_nav + '_timer']);\r\n"
    "    qcloud[_nav + '_timer'] = setTimeout(function () {\r\n"
    "      $('[_t_nav]').each(function () {\r\n"
    "        $(this)[_nav == $(this).attr('_t_nav') ? 'addClass' : 'removeClass']"
    "('nav-up-selected');\r\n"
    "      });\r\n"
    "      $('#' + _nav).stop(true, true).slideDown(200);\r\n"
    "    }, 150);\r\n"
    "  }, function () {\r\n"
    "    var _nav = $(this).attr('_t_nav');\r\n"
    "    clearTimeout(qcloud[_nav + '_timer']);\r\n"
    "    qcloud[_nav + '_timer'] = setTimeout(function () {\r\n"
    "      $('[_t_nav]').removeClass('nav-up-selected');\r\n"
    "      $('#' + _nav).stop(true, true).slideUp(200);\r\n"
    "    }, 150);\r\n"
    "  });\r\n"
    "});\r\n"
    "</script>\r\n";

}  // namespace pages::scripts

namespace pages::scripts {

// The start of the question lists' row highlight `clk(aa)`: it paints row aa (0-based, after
// the header bar's row) "#c4e8ff" and every other row "#fff", and keeps aa in `selitem`; the
// function goes on after it.
inline constexpr const char* kRowClickStart =
    "function clk(aa) {\r\n"
    "  var rows = document.getElementsByTagName('tr');\r\n"
    "  for (var i = 1; i < rows.length; i++) {\r\n"
    "    rows[i].style.background = (i - 1 == aa) ? '#c4e8ff' : '#fff';\r\n"
    "  }\r\n"
    "  selitem = aa;\r\n";

// The end of `clk(aa)` on a list the keyboard works: the chosen row scrolls into view and
// keeps the focus when a row had it.
inline constexpr const char* kRowClickFollow =
    "  var tr = document.getElementById('tr' + aa);\r\n"
    "  if (tr && tr.scrollIntoView) tr.scrollIntoView({block: 'nearest'});\r\n"
    "  if (tr && document.activeElement && document.activeElement.matches('tr[id^=tr]')) "
    "tr.focus();\r\n"
    "}\r\n";

// The keyboard on a question list: the arrow keys move the chosen row (`clk`) and Enter opens
// it, unless the focus is in a field or on a button; `rowchosen()` says whether a row is chosen.
inline constexpr const char* kRowKeys =
    "document.addEventListener('keydown', function (e) {\r\n"
    "  var a = document.activeElement;\r\n"
    "  var onRow = a && a.matches && a.matches('tr[id^=tr]');\r\n"
    "  if (a && a !== document.body && !onRow &&\r\n"
    "      a.matches('input, textarea, select, [role=button], a[href]')) return;\r\n"
    "  var n = document.querySelectorAll('tr[id^=tr]').length;\r\n"
    "  if (n == 0) return;\r\n"
    "  if (e.key == 'ArrowDown' || e.key == 'ArrowUp') {\r\n"
    "    e.preventDefault();\r\n"
    "    var next = !rowchosen() ? 0 : selitem + (e.key == 'ArrowDown' ? 1 : -1);\r\n"
    "    clk(Math.max(0, Math.min(n - 1, next)));\r\n"
    "  } else if (e.key == 'Enter' && rowchosen()) {\r\n"
    "    e.preventDefault();\r\n"
    "    e.stopPropagation();\r\n"
    "    window.external.JSMoveTo(String(selitem));\r\n"
    "  }\r\n"
    "});\r\n";

// The question lists' row highlight: `clk(aa)` as above, `selitem` (for the start picture) 0
// until a row is clicked; the keyboard works the list as unit study's does.
inline std::string RowHighlight() {
    return std::string(
               "var selitem = 0, rowpicked = false;\r\n"
               "function rowchosen() { return rowpicked; }\r\n") +
           kRowClickStart + "  rowpicked = true;\r\n" + kRowClickFollow + kRowKeys;
}

// The unit-study list's row highlight: `clk(aa)` as above, and the chosen row kept in the
// hidden field "exer_row" too, which 开始学习 reads. The arrow keys move the chosen row (and
// scroll it into view) and Enter opens it, unless the focus is in a field or on a button.
inline std::string RowSelectKept() {
    return std::string(
               "var selitem = -1;\r\n"
               "function rowchosen() { return selitem >= 0; }\r\n") +
           kRowClickStart +
           "  var f = document.getElementById('exer_row');\r\n"
           "  if (f) f.value = aa;\r\n" +
           kRowClickFollow + kRowKeys;
}

// The paper lists' row highlight: `clk(row)` paints every row "#fff" and the row with id
// "tr" + row "#c4e8ff".
inline constexpr const char* kRowHighlightById =
    "function clk(row) {\r\n"
    "  var rows = document.getElementsByTagName('tr');\r\n"
    "  for (var i = 0; i < rows.length; i++) rows[i].style.backgroundColor = '#fff';\r\n"
    "  var tr = document.getElementById('tr' + row);\r\n"
    "  if (tr) tr.style.backgroundColor = '#c4e8ff';\r\n"
    "}\r\n";

// The keyboard on a page of paper tiles (the hall, the random papers' history): the arrow keys
// move the focus from tile to tile (left and right in reading order, up and down to the nearest
// tile of the row above or below) onto its start link, which Enter presses. Keys in a field or
// on another button are left alone.
inline constexpr const char* kTileKeys =
    "document.addEventListener('keydown', function (e) {\r\n"
    "  if (!/^Arrow(Left|Right|Up|Down)$/.test(e.key) || e.ctrlKey || e.altKey) return;\r\n"
    "  var links = Array.prototype.slice.call("
    "document.querySelectorAll('.mnkc_list li .btn_strat > a'));\r\n"
    "  if (!links.length) return;\r\n"
    "  var a = document.activeElement, at = links.indexOf(a);\r\n"
    "  if (at < 0 && a && a !== document.body && "
    "a.matches('input, textarea, select, [role=button], a[href]')) return;\r\n"
    "  e.preventDefault();\r\n"
    "  var next = 0;\r\n"
    "  if (at >= 0 && (e.key == 'ArrowLeft' || e.key == 'ArrowRight')) {\r\n"
    "    next = Math.max(0, Math.min(links.length - 1, at + (e.key == 'ArrowRight' ? 1 : -1)));\r\n"
    "  } else if (at >= 0) {\r\n"
    "    var here = links[at].closest('li').getBoundingClientRect(), best = -1, score = 0;\r\n"
    "    links.forEach(function (l, i) {\r\n"
    "      var r = l.closest('li').getBoundingClientRect();\r\n"
    "      var dy = e.key == 'ArrowDown' ? r.top - here.top : here.top - r.top;\r\n"
    "      if (dy < 1) return;\r\n"
    "      var s = dy * 10000 + Math.abs(r.left - here.left);\r\n"
    "      if (best < 0 || s < score) { best = i; score = s; }\r\n"
    "    });\r\n"
    "    next = best < 0 ? at : best;\r\n"
    "  }\r\n"
    "  links[next].focus();\r\n"
    "  if (links[next].scrollIntoView) links[next].closest('li').scrollIntoView({block: "
    "'nearest'});\r\n"
    "});\r\n";

}  // namespace pages::scripts
