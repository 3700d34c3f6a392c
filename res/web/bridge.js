// Runs first in every page the program shows. It gives the page its window.external (calls go to
// the program and wait for its answer), reports clicks and key presses with the page's form state,
// and applies the values the program writes into the page.
(function () {
  "use strict";
  // The page's own address: ROOT page/SURFACE/GENERATION/NAME, where ROOT ("/s/SECRET/") is
  // where every address of the display lies.
  var m = /^(\/(?:s\/[0-9a-f]+\/)?)page\/(\d+)\/(\d+)\//.exec(location.pathname);
  if (!m) return;
  var root = m[1];
  var surface = Number(m[2]);
  var generation = Number(m[3]);

  function formState() {
    var out = [];
    var groups = {};
    var controls = document.querySelectorAll("input, textarea, select");
    for (var i = 0; i < controls.length; i++) {
      var c = controls[i];
      var type = c.tagName === "INPUT" ? (c.type || "text").toLowerCase() : c.tagName.toLowerCase();
      var entry = { id: c.id || "", name: c.name || "", type: type, value: String(c.value),
                    checked: !!c.checked, group_index: -1 };
      if (type === "radio" && c.name) {
        groups[c.name] = (groups[c.name] === undefined) ? 0 : groups[c.name] + 1;
        entry.group_index = groups[c.name];
      }
      out.push(entry);
    }
    return out;
  }

  function elementPath(target) {
    var path = [];
    for (var e = target; e && e.nodeType === 1; e = e.parentElement) {
      path.push({ tag: e.tagName.toLowerCase(), id: e.id || "",
                  classes: Array.prototype.slice.call(e.classList) });
    }
    return path;
  }

  // Posts go out at once, each numbered within this document: the server hands them on in the
  // order they were made. A post stays in `unanswered` until its answer comes; a
  // window.external call carries those along, because the browser may hold them back while the
  // page waits for the call, and the call must come after them.
  var doc = Array.prototype.map.call(crypto.getRandomValues(new Uint32Array(2)), function (n) {
    return n.toString(16);
  }).join("");
  var seq = 0;
  var unanswered = [];
  // Each post also says up to which number the page has had its answers (those the server
  // need not wait for).
  function numbered(body) {
    body.doc = doc;
    body.seq = ++seq;
    body.answered = (unanswered.length ? unanswered[0].body.seq : body.seq) - 1;
    return body;
  }
  function post(url, body) {
    var entry = { url: url, body: numbered(body) };
    unanswered.push(entry);
    var answered = function () {
      var i = unanswered.indexOf(entry);
      if (i >= 0) unanswered.splice(i, 1);
    };
    fetch(root + url.slice(1), { method: "POST", headers: { "Content-Type": "application/json" },
                 body: JSON.stringify(entry.body), credentials: "same-origin" })
      .then(answered, answered);
  }

  function callExternal(method, args) {
    var xhr = new XMLHttpRequest();
    xhr.open("POST", root + "external", false);  // the page waits for the answer, as it did before
    xhr.setRequestHeader("Content-Type", "application/json");
    var body = numbered({ surface: surface, generation: generation, method: method,
                          args: Array.prototype.map.call(args, function (a) { return String(a); }),
                          form: formState(), before: unanswered });
    unanswered = [];  // the server has them now, with the call
    xhr.send(JSON.stringify(body));
    if (xhr.status !== 200) {
      throw new Error("window.external." + method + " is not available");
    }
    return JSON.parse(xhr.responseText).result;
  }

  var external = new Proxy({}, {
    get: function (target, name) {
      if (typeof name !== "string" || name === "then") return undefined;
      return function () { return callExternal(name, arguments); };
    }
  });
  Object.defineProperty(window, "external", { value: external, configurable: true });

  // A click reaches the program after the page's own handlers have run, as a document's event
  // sink hears it after the element's inline handler (whose window.external calls come first);
  // the form is read as the click found it. It goes out when the click has bubbled up to the
  // window, or, when a handler stopped it on the way, as the next task.
  function later(fn) { setTimeout(fn, 0); }
  var clicked = null;
  function reportClick() {
    if (clicked) post("/dom", clicked);
    clicked = null;
  }
  // A click the keyboard made (Enter on a link, Space on a button) is reported as a click on the
  // picture or control inside the element, which is what the program answers (a tile is a link
  // around its picture, and the learner's pointer clicks the picture).
  function clickedElement(e) {
    var t = e.target;
    if (e.detail === 0 && t && t.nodeType === 1 && !t.id && t.querySelector) {
      var inner = t.querySelector("[id]");
      if (inner) return inner;
    }
    return t;
  }
  window.addEventListener("click", function (e) {
    reportClick();  // one still waiting for its task goes first
    clicked = { surface: surface, generation: generation, type: "click",
                path: elementPath(clickedElement(e)), form: formState() };
    later(reportClick);
  }, true);
  window.addEventListener("click", reportClick);

  // A link between pages is followed by the program, so that it knows which page is shown.
  window.addEventListener("click", function (e) {
    if (e.defaultPrevented) return;
    var link = e.target.closest ? e.target.closest("a[href]") : null;
    if (!link || (link.target && link.target !== "_self")) return;
    var href = link.getAttribute("href");
    // The page's base names the folder its files come from, not the page: a link to a place
    // in the page, or to the page itself, stays in it.
    if (!href || href.charAt(0) === "#") {
      e.preventDefault();
      if (href) location.hash = href;
      return;
    }
    if (/^[a-z][a-z0-9+.-]*:/i.test(href)) return;
    e.preventDefault();
    var report = { surface: surface, generation: generation, type: "navigate", href: href,
                   path: [], form: formState() };
    later(function () { post("/dom", report); });
  });

  // What the learner types or chooses reaches the program as it changes, not only with the next
  // click: a road that reads the page without a click of the learner's (a clock that hands the
  // paper in, a box's answer) finds what the page shows, typed text included.
  function reportForm() {
    post("/dom", { surface: surface, generation: generation, type: "form", path: [],
                   form: formState() });
  }
  window.addEventListener("input", reportForm, true);
  window.addEventListener("change", reportForm, true);

  window.addEventListener("contextmenu", function (e) { e.preventDefault(); }, true);

  // Pages written for Internet Explorer clear the selection with document.selection.empty().
  if (!document.selection) {
    document.selection = { empty: function () { window.getSelection().removeAllRanges(); } };
  }

  // The mouse on a page is input of its window too (activation, the pointer's place, dragging a
  // window by its page): it goes to the program in screen coordinates. The point is taken when
  // the event happens: the page's frame may move before it is sent (the window being dragged).
  // When the browser made the input: milliseconds since 1970 on the clock the program shares.
  function eventTime(e) { return performance.timeOrigin + e.timeStamp; }
  function screenPoint(e) {
    var frame = window.frameElement;
    var desktop = frame && frame.parentElement;
    if (!frame || !desktop) return null;
    var f = frame.getBoundingClientRect(), d = desktop.getBoundingClientRect();
    return { x: Math.round(f.left - d.left + e.clientX), y: Math.round(f.top - d.top + e.clientY) };
  }
  function mouseInput(kind, e) {
    var p = screenPoint(e);
    if (!p) return null;
    return { kind: kind, x: p.x, y: p.y, button: Math.min(Math.max(e.button, 0), 2),
             shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey, surface: surface,
             time: eventTime(e) };
  }
  // Moves go out at most once a frame; a press or release sends the move before it first, so
  // that the program sees them in order.
  var pendingMove = null;
  function flushMove() {
    if (pendingMove) post("/input", pendingMove);
    pendingMove = null;
  }
  function sendButton(kind, e) {
    var input = mouseInput(kind, e);
    if (!input) return;
    flushMove();
    post("/input", input);
  }
  window.addEventListener("pointerdown", function (e) { sendButton("down", e); }, true);
  window.addEventListener("pointerup", function (e) { sendButton("up", e); }, true);
  window.addEventListener("pointermove", function (e) {
    var input = mouseInput("move", e);
    if (!input) return;
    if (pendingMove === null) requestAnimationFrame(flushMove);
    pendingMove = input;
  }, true);

  // A page that a box holds (a window disabled under a modal dialog or box) answers no pointer
  // of its own until the box is answered: its menus, rollovers, rows and links stay as they are,
  // as the program takes no click from it. (The display marks it: __vestroHeld.) The presses
  // still go to the program above, which judges them as it judges every press.
  ["mouseover", "mouseout", "mouseenter", "mouseleave", "mousemove", "mousedown", "mouseup",
   "click", "dblclick", "pointerover", "pointerout", "pointerenter", "pointerleave",
   "pointerdown", "pointerup"].forEach(function (type) {
    window.addEventListener(type, function (e) {
      if (!window.__vestroHeld) return;
      e.stopPropagation();
      if (e.cancelable) e.preventDefault();
    }, true);
  });

  // The editing keys of a text box (select all, copy, cut, paste, undo, redo) work on its text
  // as in any box; the other shortcuts are the program's.
  var kTextBox = "textarea, input:not([type]), input[type=text], input[type=search], " +
    "input[type=password], input[type=number], input[type=tel], input[type=email]";
  function isTextEditing(e) {
    var el = e.target;
    return e.ctrlKey && !e.altKey && /^[acvxyz]$/i.test(e.key) && !!el && el.nodeType === 1 &&
      (el.isContentEditable || (el.matches(kTextBox) && !el.disabled));
  }
  function isBrowserShortcut(e) {
    return ((e.keyCode >= 112 && e.keyCode <= 123) || e.ctrlKey) && !isTextEditing(e);
  }
  function sendKey(kind, e) {
    post("/input", { kind: kind, vk: e.keyCode & 255, shift: e.shiftKey, ctrl: e.ctrlKey,
                     alt: e.altKey, surface: surface, time: eventTime(e) });
  }
  window.addEventListener("keydown", function (e) {
    if (isBrowserShortcut(e)) e.preventDefault();  // no reload, no print: the program decides
    sendKey("keydown", e);
  }, true);
  window.addEventListener("keyup", function (e) { sendKey("keyup", e); }, true);

  // The keyboard works the page as in any browser: the page's buttons are reached by Tab, and
  // Enter or Space presses the one that has the focus (the keys still go to the program too).
  // Buttons the pages draw as pictures or boxes with a click handler are given a place in the
  // Tab order; a link (a tile) is pressed by Space as by Enter.
  var kNative = "a[href], button, input, select, textarea";
  function makeReachable() {
    var candidates = document.querySelectorAll('[id^="btn"], [onclick]');
    for (var i = 0; i < candidates.length; i++) {
      var el = candidates[i];
      if (el === document.body || el === document.documentElement || el.matches(kNative) ||
          el.closest("a[href], button") || el.hasAttribute("tabindex")) {
        continue;
      }
      el.tabIndex = 0;
      el.setAttribute("role", "button");
    }
  }
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", makeReachable);
  } else {
    makeReachable();
  }
  function pressable(el) {
    return el && el.nodeType === 1 && el !== document.body &&
           (el.matches("a[href]") || (el.getAttribute("role") === "button" && !el.matches(kNative)));
  }
  var spaceOn = null;
  window.addEventListener("keydown", function (e) {
    var el = document.activeElement;
    if (!pressable(el) || e.ctrlKey || e.altKey) return;
    if (e.key === " ") {
      e.preventDefault();  // no scrolling: the release presses it
      spaceOn = el;
    } else if (e.key === "Enter" && !el.matches("a[href]")) {
      e.preventDefault();
      el.click();  // (a link presses itself on Enter)
    }
  });
  window.addEventListener("keyup", function (e) {
    if (e.key === " " && spaceOn && spaceOn === document.activeElement) spaceOn.click();
    if (e.key === " ") spaceOn = null;
  });

  // The values the program wrote into this page (latest per element).
  window.__vestroApply = function (changes) {
    for (var i = 0; i < changes.length; i++) {
      var c = changes[i];
      // A radio by its place in its group: the radios of a group may share one id.
      var el = null;
      if (c.name && c.group_index >= 0) {
        el = document.querySelectorAll('input[type="radio"][name="' + CSS.escape(c.name) + '"]')[c.group_index];
      } else if (c.id) {
        el = document.getElementById(c.id);
      }
      if (!el) continue;
      if (c.is_checked) el.checked = c.checked; else el.value = c.value;
    }
  };
  window.__vestroGeneration = generation;

  // ---- A page written again, renewed in place ----
  //
  // When the program writes the page this frame shows again, the display hands the new text
  // here (__vestroRenew) instead of loading it: the body takes the new content where it differs
  // (attributes, texts, elements), and what did not change stays as it is, pictures decoded.
  // Only a page whose head is the same and whose scripts can stay as they are is renewed so: its
  // head's inline scripts only declare functions (which the same head would declare again), and
  // its body holds no script, frame, object or video of its own, nor a load handler that does
  // more than preload pictures. Any other page is loaded anew (the call answers false). The
  // page's scripts then see it as loaded afresh: its generation is the new one, the controls
  // hold what the new text says, and what was put on the window since it loaded is gone.
  var loadedHead = null;  // the head as parsed, to compare a new text's head with
  var ownNames = {};      // the window's own names once the bridge has set it up (below)
  var selfRenewable = false;  // whether this document itself could be renewed (its own rules)
  function noteHead() {
    loadedHead = document.head ? document.head.innerHTML : null;
    selfRenewable = renewable(document);
  }
  if (document.readyState === "loading") {
    document.addEventListener("DOMContentLoaded", noteHead);
  } else {
    noteHead();
  }

  // Whether an inline script only declares functions: "function name(...) { ... }" one after
  // another, nothing between them. Braces inside strings and comments are skipped; anything it
  // cannot follow counts as more than declarations.
  function declaresOnly(text) {
    var i = 0, n = text.length;
    var head = /\s*(?:<!--|-->)?\s*/y, decl = /function\s+[\w$]+\s*\([^)]*\)\s*\{/y;
    for (;;) {
      head.lastIndex = i;
      head.exec(text);
      i = head.lastIndex;
      if (i >= n) return true;
      decl.lastIndex = i;
      if (!decl.exec(text)) return false;
      i = decl.lastIndex;
      var depth = 1;
      while (depth > 0) {
        if (i >= n) return false;
        var c = text.charAt(i);
        if (c === "'" || c === '"' || c === "`") {
          var end = i + 1;
          while (end < n && text.charAt(end) !== c) end += text.charAt(end) === "\\" ? 2 : 1;
          if (end >= n) return false;
          i = end + 1;
        } else if (c === "/" && text.charAt(i + 1) === "/") {
          i = text.indexOf("\n", i);
          if (i < 0) return false;
        } else if (c === "/" && text.charAt(i + 1) === "*") {
          i = text.indexOf("*/", i + 2);
          if (i < 0) return false;
          i += 2;
        } else {
          if (c === "{") depth++;
          if (c === "}") depth--;
          i++;
        }
      }
    }
  }
  function renewable(next) {
    if (loadedHead === null || !next.head || !next.body || next.head.innerHTML !== loadedHead) {
      return false;
    }
    // A body's load handler would not run again: only one that preloads pictures (which the
    // live document holds already) is left behind.
    var onload = next.body.getAttribute("onload");
    if (onload && !/^\s*MM_preloadImages\([^()]*\)\s*;?\s*$/.test(onload)) return false;
    var scripts = next.head.querySelectorAll("script:not([src])");
    for (var i = 0; i < scripts.length; i++) {
      if (!declaresOnly(scripts[i].text)) return false;
    }
    return !next.body.querySelector("script, iframe, frame, object, embed, video, audio");
  }

  var kControls = { INPUT: true, TEXTAREA: true, SELECT: true, OPTION: true };
  function syncAttributes(live, next) {
    var i, a;
    for (i = live.attributes.length - 1; i >= 0; i--) {
      a = live.attributes[i];
      if (!next.hasAttribute(a.name)) live.removeAttribute(a.name);
    }
    for (i = 0; i < next.attributes.length; i++) {
      a = next.attributes[i];
      if (live.getAttribute(a.name) !== a.value) live.setAttribute(a.name, a.value);
    }
  }
  // Makes `live` (an element of this document) what `next` (of the new text) says, keeping
  // every node that stays the same.
  function morph(live, next) {
    syncAttributes(live, next);
    var have = live.childNodes, want = next.childNodes;
    if (have.length !== want.length) {
      var fresh = [];
      for (var k = 0; k < want.length; k++) fresh.push(document.importNode(want[k], true));
      live.replaceChildren.apply(live, fresh);
    } else {
      for (var i = 0; i < want.length; i++) {
        var l = have[i], w = want[i];
        if (l.nodeType !== w.nodeType || (l.nodeType === 1 && l.tagName !== w.tagName)) {
          live.replaceChild(document.importNode(w, true), l);
        } else if (l.nodeType === 1) {
          morph(l, w);
        } else if (l.nodeValue !== w.nodeValue) {
          l.nodeValue = w.nodeValue;
        }
      }
    }
    // A control holds what the text says, as in a page just loaded.
    if (kControls[live.tagName]) {
      if (live.tagName === "OPTION") live.selected = live.defaultSelected;
      else if (live.tagName !== "SELECT") {
        live.value = live.defaultValue;
        if ("defaultChecked" in live) live.checked = live.defaultChecked;
      }
    }
  }

  // Whether a new text of this page could be taken in place, as far as this document tells:
  // the display asks before it fetches the text, so that a page whose scripts keep state (the
  // lists') loads at once. (The new text's own head and scripts are still looked at.)
  window.__vestroRenewable = function () {
    return selfRenewable && document.readyState !== "loading";
  };

  // `newSurface`, when given, is the window the document now serves: a document of a window gone
  // that a new window of the same page took.
  window.__vestroRenew = function (html, newGeneration, newSurface) {
    if (document.readyState === "loading") return false;
    var next = new DOMParser().parseFromString(html, "text/html");
    if (!renewable(next)) return false;
    var focused = document.activeElement;
    var focusedId = focused && focused !== document.body ? focused.id : "";
    morph(document.body, next.body);
    generation = newGeneration;
    window.__vestroGeneration = newGeneration;
    if (newSurface) surface = Number(newSurface);
    Object.getOwnPropertyNames(window).forEach(function (n) {
      if (ownNames[n]) return;
      try {
        delete window[n];
      } catch (e) { /* a name the page's scripts declared stays */ }
    });
    makeReachable();
    if (focused && !focused.isConnected && focusedId) {
      var again = document.getElementById(focusedId);
      if (again) again.focus({ preventScroll: true });
    }
    return true;
  };
  Object.getOwnPropertyNames(window).forEach(function (n) { ownNames[n] = true; });
})();
