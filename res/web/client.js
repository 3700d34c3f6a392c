// The display client: shows the program's surfaces as the server describes them and sends the
// learner's input back. Pages are frames, window pictures are images (their bytes come on the
// event stream ahead of the list that names them, or are fetched), the demonstration's pointer
// is a layer of its own, and message boxes and popup menus are drawn here and answered back. A
// page's video element plays the stream the program names. The task bar holds a tab for each
// minimised window. When the program ends, the page says so and asks for nothing more.
(function () {
  "use strict";
  var desktop = document.getElementById("desktop");
  var promptLayer = document.getElementById("prompts");
  var offline = document.getElementById("offline");
  var taskbar = document.getElementById("taskbar");
  var endedNote = document.getElementById("ended");
  var ended = false;  // the program has ended: nothing is sent any more
  // Keys and typed text for the window pictures arrive through this hidden box, so that an input
  // method can compose Chinese text into it.
  var ime = document.getElementById("ime");
  // Every address of the display lies below the run's secret prefix ("/s/SECRET/"), the one
  // this page was served from: at("/events") names the event stream there.
  var root = (/^\/s\/[0-9a-f]+\//.exec(location.pathname) || ["/"])[0];
  function at(path) { return root + path.replace(/^\//, ""); }
  var surfaces = {};  // id -> { el, kind, version, changes }
  var shownPrompts = "";
  // Boxes answered here that the program may still list: a list it sent before the answer
  // reached it (a clock's tick) must not show the box again, where a second press would answer
  // nothing and the next box would wait behind it.
  var answeredPrompts = {};

  // Posts go out at once, each numbered within this page: the server hands them on in the
  // order they were made, without a round trip between one and the next. Each says up to which
  // number the page has had its answers, so that none waits for a post long done with (or one
  // the browser gave up).
  var doc = Array.prototype.map.call(crypto.getRandomValues(new Uint32Array(2)), function (n) {
    return n.toString(16);
  }).join("");
  var seq = 0;
  var unanswered = [];  // the numbers of the posts still out, lowest first
  function post(url, body) {
    if (ended) return Promise.resolve();
    body.doc = doc;
    body.seq = ++seq;
    body.answered = (unanswered.length ? unanswered[0] : body.seq) - 1;
    unanswered.push(body.seq);
    var answered = function () { unanswered.splice(unanswered.indexOf(body.seq), 1); };
    return fetch(at(url), { method: "POST", headers: { "Content-Type": "application/json" },
                        body: JSON.stringify(body), credentials: "same-origin" })
      .then(answered, answered);
  }

  function place(el, s) {
    el.style.left = s.x + "px";
    el.style.top = s.y + "px";
    el.style.width = s.width + "px";
    el.style.height = s.height + "px";
    el.style.zIndex = String(s.z);
  }

  function pageUrl(s) {
    return at("/page/") + s.id + "/" + s.version + "/" + encodeURIComponent(s.page);
  }

  // The program's writes into a page, each applied once: a redraw does not apply them again, so
  // what the learner changed since stays. A page that loads gets them all.
  function applyChanges(entry, all) {
    var w = entry.el.contentWindow;
    try {
      if (w && w.__vestroApply && w.__vestroGeneration === entry.version) {
        var applied = all ? 0 : (entry.applied || 0);
        var fresh = (entry.changes || []).filter(function (c) { return c.serial > applied; });
        w.__vestroApply(fresh);
        fresh.forEach(function (c) { entry.applied = Math.max(entry.applied || 0, c.serial); });
      }
    } catch (e) { /* the page is still loading */ }
  }

  function makeSurface(s) {
    var el;
    if (s.kind === "html") {
      el = newFrame(s.id);
    } else if (s.kind === "picture") {
      el = document.createElement("img");
      el.draggable = false;
      el.alt = "";
    } else {
      el = document.createElementNS("http://www.w3.org/2000/svg", "svg");
      el.setAttribute("viewBox", "0 0 14 22");
      el.innerHTML = '<path d="M1 1 L1 17 L5 13 L8 20 L10 19 L7 12 L12 12 Z" fill="#fff" stroke="#000"/>';
      el.classList.add("pointer");
    }
    el.classList.add("surface");
    el.dataset.surface = String(s.id);
    el.dataset.kind = s.kind;
    // A new frame joins the display with its page (attachFrames): made at once, it would load
    // a blank page first, which holds the browser while the pictures wait to be shown.
    if (s.kind !== "html") desktop.appendChild(el);
    return { el: el, kind: s.kind, version: -1, id: s.id, spares: [] };
  }

  // ---- Pages renewed in place, documents kept ----
  //
  // A page written again in the window that shows it (the same file, a new generation) is not
  // loaded anew: its text is fetched and the bridge in the live document takes the changes
  // (__vestroRenew), so the pictures and style sheets the page holds stay as they are. The bridge
  // refuses a page it cannot renew so (another head, scripts that do more than declare), which
  // is then loaded as before. A window's document that another page replaces is kept, hidden
  // (its last kSpares pages), and comes back, renewed, when the window shows that page again; a
  // page new to the window loads in a frame of its own beside the one shown, which it replaces
  // once loaded. The frames of a page window that the program hides are kept, hidden, while the
  // program names it among the kept windows ("kept"), and show again, renewed if the page was
  // written meanwhile, when the window does.
  var keptFrames = {};  // id -> the entry of a hidden page window
  var kSpares = 2;

  function newFrame(id) {
    var el = document.createElement("iframe");
    el.setAttribute("scrolling", "no");
    el.setAttribute("allow", "autoplay");  // the lesson videos start with their sound
    el.classList.add("surface");
    el.dataset.surface = String(id);
    el.dataset.kind = "html";
    // A frame shows nothing until it holds a page: loading (or blank, before its window has
    // been given a page) it would stand as a white box over what lies under it.
    el.style.visibility = "hidden";
    // (The frame may come to serve another window: see adopt.)
    el.addEventListener("load", function () { frameLoaded(Number(el.dataset.surface), el); });
    return el;
  }

  // Documents of page windows gone (closed, not kept hidden), by page file, hidden: a new window
  // showing the same page file takes one and renews it in place, instead of loading the page
  // again. The side panel is a new window for every practice and each hint bubble a new window
  // for every frame, while their pages are the same files written again. Only a document that
  // could be renewed is kept so; kOrphans of them, the newest.
  var orphans = [];  // { page, el }
  var kOrphans = 6;

  // Takes the whole, renewable document of `entry`, a window gone, among the orphans; answers
  // the frames of the entry left to remove.
  function orphanFrames(entry) {
    var all = framesOf(entry);
    if (entry.kind !== "html" || entry.pending || entry.next || entry.renewing ||
        !entry.el.isConnected || !renewable(entry.el)) {
      return all;
    }
    return all.filter(function (el) { return el !== entry.el; });
  }
  function orphan(entry) {
    var el = entry.el, page = pageOf(el);
    if (!page || !el.isConnected || !renewable(el)) {
      el.remove();
      return;
    }
    hideFrame(el);
    el.dataset.surface = "";
    el.classList.remove("held");
    orphans = orphans.filter(function (o) {
      if (o.page !== page) return true;
      o.el.remove();
      return false;
    });
    orphans.push({ page: page, el: el });
    while (orphans.length > kOrphans) orphans.shift().el.remove();
  }
  // A window new to the display (its frame not yet attached) takes a kept document of its page.
  function adopt(entry, page) {
    for (var i = 0; i < orphans.length; i++) {
      var o = orphans[i];
      if (o.page !== page || pageOf(o.el) !== page || !renewable(o.el)) continue;
      orphans.splice(i, 1);
      var fresh = entry.el;
      ["left", "top", "width", "height", "zIndex"].forEach(function (k) { o.el.style[k] = fresh.style[k]; });
      o.el.dataset.surface = String(entry.id);
      o.el.dataset.generation = fresh.dataset.generation;
      entry.el = o.el;
      entry.kept = true;  // shown once renewed (pageReady)
      return true;
    }
    return false;
  }

  // The page file the frame's document shows now, or null (loading, blank, not a page).
  function pageOf(el) {
    try {
      var w = el.contentWindow;
      if (!w || !w.__vestroRenew || w.document.readyState === "loading") return null;
      return decodeURIComponent(w.location.pathname.split("/").pop());
    } catch (e) {
      return null;
    }
  }

  // Whether the frame's document can take a new text of its page in place, as far as the
  // document itself tells (its scripts keep no state): a page that cannot is loaded at once,
  // without first fetching its text only for the bridge to refuse it.
  function renewable(el) {
    try {
      return el.contentWindow.__vestroRenewable() === true;
    } catch (e) {
      return false;
    }
  }

  // A hidden frame is no surface of the display (class and kind "kept"): it only keeps its
  // document.
  function hideFrame(el) {
    if (document.activeElement === el) el.blur();  // no keys for a document that is not shown
    el.style.pointerEvents = "none";
    el.classList.replace("surface", "kept");
    el.dataset.kind = "kept";
  }
  function showFrame(el) {
    el.style.pointerEvents = "";
    el.classList.replace("kept", "surface");
    el.dataset.kind = "html";
  }
  function hide(entry) {
    entry.kept = true;
    hideFrame(entry.el);
  }
  function reveal(entry) {
    entry.kept = false;
    showFrame(entry.el);
  }
  function shows(entry) { return surfaces[entry.id] === entry; }

  // Every frame of a surface, for its removal.
  function framesOf(entry) {
    var all = [entry.el];
    if (entry.next) all.push(entry.next);
    if (entry.renewing) all.push(entry.renewing);
    entry.spares.forEach(function (sp) { all.push(sp.el); });
    return all;
  }

  // Keeps `el` (showing `page`) hidden among the window's spare documents, or drops it: a
  // document that could not be renewed (a list page) would only push out one that could.
  function keepSpare(entry, el) {
    var page = pageOf(el);
    if (!page || !el.isConnected || !renewable(el)) {
      el.remove();
      return;
    }
    hideFrame(el);
    entry.spares = entry.spares.filter(function (sp) {
      if (sp.page !== page) return true;
      sp.el.remove();
      return false;
    });
    entry.spares.push({ page: page, el: el });
    while (entry.spares.length > kSpares) entry.spares.shift().el.remove();
  }
  function takeSpare(entry, page) {
    for (var i = 0; i < entry.spares.length; i++) {
      if (entry.spares[i].page === page && pageOf(entry.spares[i].el) === page &&
          renewable(entry.spares[i].el)) {
        return entry.spares.splice(i, 1)[0].el;
      }
    }
    return null;
  }

  // `el` becomes the frame the window shows, in the place of the one it showed, which is kept.
  function swapIn(entry, el) {
    var old = entry.el;
    if (el === old) return;
    ["left", "top", "width", "height", "zIndex"].forEach(function (k) { el.style[k] = old.style[k]; });
    entry.el = el;
    el.dataset.generation = old.dataset.generation;
    entry.navigating = false;
    if (shows(entry) && !entry.kept) showFrame(el);
    else hideFrame(el);
    // The keys go where they went before: to the window's page, not to the document kept.
    var focused = document.activeElement === old;
    keepSpare(entry, old);
    if (focused) {
      try {
        el.contentWindow.focus();
      } catch (e) { /* gone meanwhile */ }
    }
  }

  // The frame's page is whole: applied and shown.
  function pageReady(entry) {
    if (!shows(entry)) return;
    applyChanges(entry, true);
    syncVideo(entry);
    if (entry.kept) reveal(entry);
    // A new document (or a frame taken back from those kept) is held as the page is now.
    holdFrame(entry.el, !!entry.held);
    if (entry.held) toBox();
  }

  function frameLoaded(id, el) {
    if (pageOf(el) !== null) el.style.visibility = "";
    var entry = surfaces[id] || keptFrames[id];
    if (!entry) return;
    if (entry.next === el) {
      entry.next = null;
      if (pageOf(el) === null) {
        // No page came (its generation was gone when asked for): the window keeps what it shows
        // until the next list brings its page.
        el.remove();
        return;
      }
      swapIn(entry, el);
    } else if (entry.el === el) {
      entry.navigating = false;
    } else {
      return;
    }
    pageReady(entry);
  }

  // Loads the page `p` brings: in place when the window's frame shows that page file, or in a
  // document of it the window kept; in a frame of its own when the window shows another page;
  // in the window's frame when that shows none yet.
  function loadPage(p) {
    var entry = p.entry;
    entry.loading = p;
    if (entry.next) {  // a page on its way that this one replaces
      entry.next.remove();
      entry.next = null;
    }
    if (entry.renewing) {
      keepSpare(entry, entry.renewing);
      entry.renewing = null;
    }
    if (p.page && !entry.navigating && !entry.el.isConnected && adopt(entry, p.page)) {
      renew(entry, entry.el, p);
      return;
    }
    if (p.page && !entry.navigating && pageOf(entry.el) === p.page && renewable(entry.el)) {
      renew(entry, entry.el, p);
      return;
    }
    var spare = p.page && !entry.navigating ? takeSpare(entry, p.page) : null;
    if (spare) {
      entry.renewing = spare;
      renew(entry, spare, p);
      return;
    }
    loadFresh(entry, p);
  }

  function loadFresh(entry, p) {
    if (p.page && entry.el.isConnected && !entry.navigating && pageOf(entry.el) !== null) {
      var el = entry.next = newFrame(entry.id);
      hideFrame(el);
      ["left", "top", "width", "height", "zIndex"].forEach(function (k) { el.style[k] = entry.el.style[k]; });
      el.src = p.url;
      desktop.appendChild(el);
      return;
    }
    entry.navigating = true;
    entry.el.src = p.url;
  }

  function renew(entry, el, p) {
    fetch(p.url, { credentials: "same-origin", cache: "no-store" }).then(function (res) {
      return res.status === 200 ? res.text() : null;
    }).then(function (text) {
      if (entry.loading !== p) return;  // replaced since (the frame taken is kept again)
      if (el !== entry.el) entry.renewing = null;
      if (text === null) {
        // The page was written again meanwhile (its generation is gone, answered with no
        // content): the next list brings it.
        if (el !== entry.el) keepSpare(entry, el);
        return;
      }
      var renewed = false;
      try {
        renewed = pageOf(el) === p.page && el.contentWindow.__vestroRenew(text, p.version, entry.id) === true;
      } catch (e) { /* the document went meanwhile */ }
      if (!renewed) {
        if (el !== entry.el) el.remove();
        loadFresh(entry, p);
        return;
      }
      swapIn(entry, el);
      pageReady(entry);
      el.dispatchEvent(new CustomEvent("vestro-renewed", { detail: { version: p.version } }));
    }, function () {
      if (entry.loading !== p) return;
      if (el !== entry.el) {
        entry.renewing = null;
        keepSpare(entry, el);
      }
      loadFresh(entry, p);
    });
  }

  function attachFrames() {
    Object.keys(surfaces).forEach(function (id) {
      var entry = surfaces[id];
      if (entry.kind === "html" && !entry.el.isConnected) desktop.appendChild(entry.el);
    });
  }

  // Pictures the event stream brought ahead of the list that names them (id -> version, url, and
  // an image loading it, so that the surface's own image finds it loaded); a picture it did not
  // bring is asked for. A picture can come while the program is still at work on the change that
  // shows it, with lists before that one: it waits for a list that names its surface, a few lists
  // at most.
  var brought = {};
  var kBroughtLists = 3;
  function pictureUrl(s) {
    var b = brought[s.id];
    return b && b.version === s.version ? b.url : at("/picture/") + s.id + "?v=" + s.version;
  }
  function forgetBrought(named) {
    Object.keys(brought).forEach(function (id) {
      var b = brought[id];
      if ((id in named && named[id] >= b.version) || ++b.lists >= kBroughtLists) delete brought[id];
    });
  }

  // Pages a display list brings wait until its new pictures have come (at most kPictureFirstMs):
  // a page loading in its frame holds the browser, and the picture, which the learner is looking
  // at (the question's next frame), would wait behind it.
  var kPictureFirstMs = 150;
  function afterPictures(pictures, work) {
    if (!pictures.length) return work();
    var left = pictures.length, done = false;
    var go = function () {
      if (!done) {
        done = true;
        work();
      }
    };
    pictures.forEach(function (img) {
      var one = function () {
        img.removeEventListener("load", one);
        img.removeEventListener("error", one);
        if (--left === 0) go();
      };
      img.addEventListener("load", one);
      img.addEventListener("error", one);
    });
    setTimeout(go, kPictureFirstMs);
  }

  function render(list) {
    var seen = {}, named = {};  // the surfaces, and the pictures' versions
    var pictures = [], pages = [], showing = [];  // showing: kept frames back as they were
    list.surfaces.forEach(function (s) {
      seen[s.id] = true;
      if (s.kind === "picture") named[s.id] = s.version;
      var entry = surfaces[s.id];
      if (!entry && keptFrames[s.id]) {
        // A page window shown again: its kept frame, when it comes back with the same page file
        // (renewed in place if written meanwhile); it shows once its page is ready.
        entry = keptFrames[s.id];
        delete keptFrames[s.id];
        if (s.kind === "html") {
          surfaces[s.id] = entry;
          if (!entry.kept) entry.el.style.pointerEvents = "";  // taken back before it was hidden
          else if (entry.version === s.version) showing.push(entry);
        } else {
          framesOf(entry).forEach(function (el) { el.remove(); });
          entry = null;
        }
      }
      if (entry && entry.kind !== s.kind) {
        framesOf(entry).forEach(function (el) { el.remove(); });
        entry = null;
      }
      if (!entry) entry = surfaces[s.id] = makeSurface(s);
      if (s.kind === "pointer") {
        entry.el.style.left = s.x + "px";
        entry.el.style.top = s.y + "px";
      } else {
        place(entry.el, s);
      }
      if (entry.version !== s.version) {
        entry.version = s.version;
        if (s.kind === "html") {
          // The generation the window shows: a document of another (the one shown while the
          // page written since loads, which the program no longer takes input from) is not yet
          // the window's page.
          entry.el.dataset.generation = String(s.version);
          entry.pending = { entry: entry, url: s.page ? pageUrl(s) : "about:blank", page: s.page,
                            version: s.version };
          pages.push(entry.pending);
        }
        if (s.kind === "picture") {
          entry.el.src = pictureUrl(s);
          pictures.push(entry.el);
        }
      }
      entry.changes = s.changes;
      entry.video = s.video || null;
      if (s.kind === "html") {
        applyChanges(entry, false);
        syncVideo(entry);
      }
    });
    var gone = [], hiding = [], orphaning = [];
    var keep = {};
    (list.kept || []).forEach(function (id) { keep[id] = true; });
    Object.keys(keptFrames).forEach(function (id) {
      if (!keep[id]) {
        var entry = keptFrames[id], left = orphanFrames(entry);
        left.forEach(function (el) { el.remove(); });
        if (left.indexOf(entry.el) < 0) orphan(entry);
        delete keptFrames[id];
      }
    });
    Object.keys(surfaces).forEach(function (id) {
      if (!seen[id]) {
        var entry = surfaces[id];
        if (entry.feed) entry.feed.close();
        entry.el.style.pointerEvents = "none";
        delete surfaces[id];
        // A hidden page window's frame is kept when its page is whole.
        if (keep[id] && entry.kind === "html" && !entry.pending && entry.el.isConnected &&
            pageOf(entry.el) !== null) {
          keptFrames[id] = entry;
          hiding.push(entry);
        } else if (entry.kind === "html") {
          var left = orphanFrames(entry);
          gone.push.apply(gone, left);
          if (left.indexOf(entry.el) < 0) orphaning.push(entry);
        } else {
          gone.push(entry.el);
        }
      }
    });
    forgetBrought(named);
    // A page that a later list replaced again is not loaded.
    afterPictures(pictures, function () {
      gone.forEach(function (el) { el.remove(); });
      orphaning.forEach(orphan);
      hiding.forEach(function (entry) { if (keptFrames[entry.el.dataset.surface] === entry) hide(entry); });
      showing.forEach(function (entry) { if (surfaces[entry.el.dataset.surface] === entry) reveal(entry); });
      pages.forEach(function (p) {
        if (p.entry.pending === p) {
          p.entry.pending = null;
          loadPage(p);
        }
      });
      attachFrames();
    });
    renderPrompts(list.prompts || []);
    holdPages(list);
    renderTaskbar(list.minimised || []);
  }

  // ---- The task bar: a tab for each minimised window, which restores it ----

  var shownTabs = "";
  function renderTaskbar(minimised) {
    var key = JSON.stringify(minimised);
    if (key === shownTabs) return;
    shownTabs = key;
    taskbar.textContent = "";
    minimised.forEach(function (w) {
      var tab = document.createElement("button");
      tab.className = "task";
      tab.type = "button";
      tab.textContent = w.title;
      tab.title = "还原 " + w.title;
      tab.dataset.window = String(w.id);
      tab.addEventListener("click", function () {
        post("/input", { kind: "restore", window: w.id });
      });
      taskbar.appendChild(tab);
    });
    taskbar.hidden = minimised.length === 0;
  }

  // ---- Videos ----
  //
  // The program names a stream ("/media/TOKEN") and the state it wants (play, pause, stop =
  // paused at the start) in a page surface's entry; the page's element #vestro_video plays it
  // through Media Source Extensions. The stream comes from the server as live WebM from a start
  // time (?from=MS) with the file's own times, so a run from anywhere lands at its place in the
  // buffer. At most a minute is read ahead and what lies well behind is removed; a seek outside
  // the buffer starts a run there. The element's reports go back as input.

  var AHEAD_S = 60, KEEP_BEHIND_S = 20, REPORT_MS = 250;

  function syncVideo(entry) {
    var v = null;
    try {
      var d = entry.el.contentDocument;
      if (d && d.readyState !== "loading" && entry.el.contentWindow.__vestroGeneration === entry.version) {
        v = d.getElementById("vestro_video");
      }
    } catch (e) { /* not loaded yet */ }
    var feed = entry.feed;
    if (feed && (!entry.video || !v || feed.video !== v || feed.source !== entry.video.source)) {
      feed.close();
      feed = entry.feed = null;
    }
    if (!entry.video || !v) return;
    if (!feed) feed = entry.feed = new VideoFeed(entry, v, entry.video);
    feed.want(entry.video);
  }

  function VideoFeed(entry, video, wanted) {
    var self = this;
    this.entry = entry;
    this.video = video;
    this.source = wanted.source;
    this.serial = null;
    this.queue = [];
    this.closed = false;
    this.fetching = null;   // the AbortController of the stream being read
    this.complete = false;  // the stream was read to its end
    this.failures = 0;      // reads of the stream that failed in a row
    this.fullScreen = false;  // what the program last wanted of the screen
    this.mediaSource = new MediaSource();
    this.url = URL.createObjectURL(this.mediaSource);
    video.src = this.url;
    this.mediaSource.addEventListener("sourceopen", function () {
      if (self.closed || self.buffer) return;
      var type = 'video/webm; codecs="vp8' + (wanted.sound ? ', opus"' : '"');
      self.buffer = self.mediaSource.addSourceBuffer(type);
      self.buffer.addEventListener("updateend", function () { self.pump(); });
      if (wanted.duration > 0) self.mediaSource.duration = wanted.duration / 1000;
      self.fetchFrom(video.currentTime || 0);
    });
    this.listeners = {
      playing: function () { self.hideNote(); self.report("playing"); },
      pause: function () { self.report("paused"); },
      ended: function () { self.report("ended"); },
      error: function () {
        self.report("error", video.error ? video.error.message || ("code " + video.error.code) : "");
      },
      seeking: function () { if (!self.buffered(video.currentTime)) self.fetchFrom(video.currentTime); }
    };
    Object.keys(this.listeners).forEach(function (k) { video.addEventListener(k, self.listeners[k]); });
    this.timer = setInterval(function () { self.tick(); }, REPORT_MS);
  }

  VideoFeed.prototype.report = function (kind, detail) {
    if (this.closed) return;
    post("/input", { kind: "video", report: kind, source: this.source,
                     position: Math.max(0, Math.round(this.video.currentTime * 1000)),
                     clock: performance.now(), detail: detail || "",
                     surface: this.entry.el.dataset.surface | 0, generation: this.entry.version });
  };

  VideoFeed.prototype.want = function (wanted) {
    this.screen(wanted);
    if (wanted.serial === this.serial) return;
    this.serial = wanted.serial;
    var self = this, v = this.video;
    if (typeof wanted.seek === "number" && wanted.seek >= 0) v.currentTime = wanted.seek / 1000;
    if (wanted.state === "play") {
      var started = v.play();
      if (started && started.catch) {
        started.catch(function (e) {
          if (self.closed || !e || e.name !== "NotAllowedError") return;
          self.showNote();
          self.report("refused", e.message);
        });
      }
    } else {
      v.pause();
      if (wanted.state === "stop") v.currentTime = 0;
    }
  };

  // Sound and full screen follow the program whatever the serial. The browser may refuse full
  // screen without a gesture: the video then stays in its place.
  VideoFeed.prototype.screen = function (wanted) {
    var v = this.video, d = v.ownerDocument;
    v.muted = !!wanted.muted;
    if (!!wanted.full_screen === this.fullScreen) return;  // asked once per change
    this.fullScreen = !!wanted.full_screen;
    var full = d && d.fullscreenElement === v;
    if (wanted.full_screen && !full && v.requestFullscreen) {
      var asked = v.requestFullscreen();
      if (asked && asked.catch) asked.catch(function () {});
    } else if (!wanted.full_screen && full && d.exitFullscreen) {
      var left = d.exitFullscreen();
      if (left && left.catch) left.catch(function () {});
    }
  };

  // The note shown when the browser would not start the video (sound needs a gesture first).
  VideoFeed.prototype.showNote = function () {
    var d = this.video.ownerDocument;
    if (this.note || !d) return;
    this.note = d.createElement("div");
    this.note.className = "video_note";
    this.note.textContent = "请点击“播放”";
    this.note.setAttribute("style", "position:absolute;left:0;right:0;top:45%;text-align:center;" +
                           "font-size:20px;color:#fff;background:rgba(0,0,0,.6);padding:8px 0");
    (this.video.parentNode || d.body).appendChild(this.note);
  };
  VideoFeed.prototype.hideNote = function () {
    if (this.note) this.note.remove();
    this.note = null;
  };

  VideoFeed.prototype.buffered = function (t) {
    var b = this.buffer ? this.buffer.buffered : null;
    for (var i = 0; b && i < b.length; i++) {
      if (t >= b.start(i) - 0.1 && t <= b.end(i)) return true;
    }
    return false;
  };
  VideoFeed.prototype.bufferedEnd = function (t) {
    var b = this.buffer ? this.buffer.buffered : null;
    for (var i = 0; b && i < b.length; i++) {
      if (t >= b.start(i) - 0.1 && t <= b.end(i)) return b.end(i);
    }
    return t;
  };

  // Reads the stream from `seconds` into the buffer, in place of whatever was being read.
  VideoFeed.prototype.fetchFrom = function (seconds) {
    if (this.closed || !this.buffer) return;
    var self = this;
    if (this.fetching) this.fetching.abort();
    var controller = this.fetching = new AbortController();
    this.queue = [];
    this.complete = false;
    if (this.buffer.updating || this.mediaSource.readyState === "open") {
      try { this.buffer.abort(); } catch (e) { /* nothing being appended */ }
    }
    var url = at(this.source) + "?from=" + Math.max(0, Math.round(seconds * 1000));
    fetch(url, { credentials: "same-origin", signal: controller.signal }).then(function (res) {
      if (!res.ok || !res.body) throw new Error("HTTP " + res.status);
      var reader = res.body.getReader();
      function next() {
        if (controller.signal.aborted) return;
        // A minute ahead is enough: wait until it has played down.
        if (self.bufferedEnd(self.video.currentTime) - self.video.currentTime > AHEAD_S) {
          setTimeout(next, 500);
          return;
        }
        reader.read().then(function (r) {
          if (controller.signal.aborted) return;
          if (r.done) {
            self.fetching = null;
            self.complete = true;
            self.pump();
            return;
          }
          self.failures = 0;
          self.queue.push(r.value);
          self.pump();
          next();
        }, failed);
      }
      next();
    }).catch(failed);
    function failed() {
      // A stream cut short (the server let an idle reader go) is read on from the buffer's end
      // when it is needed (tick); after three failures in a row without data it is given up.
      if (self.fetching !== controller) return;
      self.fetching = null;
      if (++self.failures >= 3) {
        self.complete = true;
        self.report("error", "the stream cannot be read");
      }
    }
  };

  VideoFeed.prototype.pump = function () {
    var sb = this.buffer, v = this.video;
    if (this.closed || !sb || sb.updating) return;
    if (this.queue.length) {
      var size = 0;
      this.queue.forEach(function (c) { size += c.length; });
      var bytes = new Uint8Array(size), at = 0;
      this.queue.forEach(function (c) { bytes.set(c, at); at += c.length; });
      this.queue = [];
      try {
        if (this.mediaSource.readyState === "ended") { /* appending opens it again */ }
        sb.appendBuffer(bytes);
      } catch (e) {
        this.queue.unshift(bytes);  // full: make room behind, then try again
        if (v.currentTime > KEEP_BEHIND_S) sb.remove(0, v.currentTime - KEEP_BEHIND_S);
      }
      return;
    }
    if (sb.buffered.length && v.currentTime - sb.buffered.start(0) > KEEP_BEHIND_S + 10) {
      sb.remove(0, v.currentTime - KEEP_BEHIND_S);
      return;
    }
    if (this.complete && !this.fetching && this.mediaSource.readyState === "open") {
      try { this.mediaSource.endOfStream(); } catch (e) { /* already ended */ }
    }
  };

  VideoFeed.prototype.tick = function () {
    var v = this.video;
    if (this.closed) return;
    if (!v.isConnected) { this.close(); return; }
    if (!v.paused && !v.ended) this.report("position");
    if (this.buffer && !this.fetching && !this.complete &&
        this.bufferedEnd(v.currentTime) - v.currentTime < AHEAD_S / 2) {
      this.fetchFrom(this.bufferedEnd(v.currentTime));
    }
  };

  VideoFeed.prototype.close = function () {
    if (this.closed) return;
    var self = this;
    this.closed = true;
    clearInterval(this.timer);
    if (this.fetching) this.fetching.abort();
    Object.keys(this.listeners).forEach(function (k) { self.video.removeEventListener(k, self.listeners[k]); });
    this.hideNote();
    try { this.video.pause(); this.video.removeAttribute("src"); this.video.load(); } catch (e) { /* gone */ }
    URL.revokeObjectURL(this.url);
  };

  // ---- Message boxes and popup menus ----

  function answer(prompt, value) {
    answeredPrompts[prompt.id] = true;
    promptLayer.textContent = "";
    shownPrompts = "";
    post("/answer", { prompt: prompt.id, answer: value });
  }

  function menuList(prompt, items) {
    var ul = document.createElement("ul");
    ul.className = "menu";
    items.forEach(function (item) {
      var li = document.createElement("li");
      if (item.separator) {
        li.className = "separator";
      } else {
        li.textContent = item.text.replace(/&(.)/g, "$1");
        li.className = item.enabled ? "enabled" : "disabled";
        if (item.checked) li.classList.add("checked");
        if (item.items && item.items.length) {
          var sub = menuList(prompt, item.items);
          li.appendChild(sub);
          li.addEventListener("mouseenter", function () { keepInside(sub); });
        } else if (item.enabled) {
          li.addEventListener("click", function (e) {
            e.stopPropagation();
            answer(prompt, item.id);
          });
          // A menu that follows the right button is also chosen from by releasing it.
          if (prompt.rightButton) {
            li.addEventListener("mouseup", function (e) {
              if (e.button !== 2) return;
              e.stopPropagation();
              answer(prompt, item.id);
            });
          }
        }
      }
      ul.appendChild(li);
    });
    return ul;
  }

  // A sub-menu opens beside its item; near the display's edge it moves up, or to the other
  // side, so that all of it shows.
  function keepInside(sub) {
    sub.style.top = "";
    sub.style.left = "";
    sub.style.right = "";
    var d = desktop.getBoundingClientRect();
    var r = sub.getBoundingClientRect();
    if (r.right > d.right) {
      sub.style.left = "auto";
      sub.style.right = "100%";
    }
    if (r.bottom > d.bottom) {
      var top = parseFloat(getComputedStyle(sub).top) || 0;
      sub.style.top = Math.round(top - Math.min(r.bottom - d.bottom, r.top - d.top)) + "px";
    }
  }

  // Lays the menu's corner or edge the program asked for at its point, then keeps the whole
  // menu inside the display, as the desktop does near a screen edge.
  function placeMenu(menu, p) {
    var w = menu.offsetWidth, h = menu.offsetHeight;
    var x = p.x - (p.align === 2 ? w : p.align === 1 ? Math.floor(w / 2) : 0);
    var y = p.y - (p.valign === 2 ? h : p.valign === 1 ? Math.floor(h / 2) : 0);
    var r = desktop.getBoundingClientRect();
    x = Math.max(0, Math.min(x, Math.floor(r.width) - w));
    y = Math.max(0, Math.min(y, Math.floor(r.height) - h));
    menu.style.left = x + "px";
    menu.style.top = y + "px";
  }

  function renderPrompts(listed) {
    var still = {};
    listed.forEach(function (p) { still[p.id] = true; });
    Object.keys(answeredPrompts).forEach(function (id) {
      if (!still[id]) delete answeredPrompts[id];
    });
    var prompts = listed.filter(function (p) { return !answeredPrompts[p.id]; });
    var key = JSON.stringify(prompts);
    if (key === shownPrompts) return;
    shownPrompts = key;
    promptLayer.textContent = "";
    if (!prompts.length) return;
    var p = prompts[prompts.length - 1];  // the newest is the one being waited on
    var backdrop = document.createElement("div");
    backdrop.className = "backdrop";
    promptLayer.appendChild(backdrop);
    if (p.kind === "menu") {
      var menu = menuList(p, p.items);
      menu.tabIndex = -1;
      backdrop.appendChild(menu);
      placeMenu(menu, p);
      menu.focus({ preventScroll: true });  // Esc dismisses it
      backdrop.addEventListener("mousedown", function (e) {
        if (e.target === backdrop) answer(p, p.cancel);
      });
    } else {
      var box = document.createElement("div");
      box.className = "msgbox";
      box.setAttribute("role", "dialog");
      var caption = document.createElement("div");
      caption.className = "caption";
      caption.textContent = p.caption;
      var text = document.createElement("div");
      text.className = "text";
      text.textContent = p.text;
      var buttons = document.createElement("div");
      buttons.className = "buttons";
      p.items.forEach(function (b) {
        var button = document.createElement("button");
        button.textContent = b.text;
        button.dataset.answer = String(b.id);
        button.addEventListener("click", function () { answer(p, b.id); });
        buttons.appendChild(button);
      });
      box.appendChild(caption);
      box.appendChild(text);
      box.appendChild(buttons);
      backdrop.appendChild(box);
      // Enter presses the box's default button. A box without one (the busy box) takes the
      // focus itself: Enter does nothing there, Esc still answers it.
      var chosen = p["default"] < 0 ? null :
        buttons.querySelector('button[data-answer="' + p["default"] + '"]') ||
        buttons.querySelector("button");
      if (chosen) {
        chosen.focus();
      } else {
        box.tabIndex = -1;
        box.focus();
      }
      // The box is modal: a press beside it neither answers it nor takes the focus from it.
      backdrop.addEventListener("mousedown", function (e) {
        if (!box.contains(e.target)) e.preventDefault();
      });
      backdrop.addEventListener("keydown", function (e) { boxKey(p, buttons, e); });
    }
    backdrop.addEventListener("keydown", function (e) {
      if (e.key === "Escape" && p.cancel >= 0) answer(p, p.cancel);
      e.stopPropagation();
    });
  }

  // A page that a box holds keeps no keyboard: it gives the focus up to the topmost page that
  // is not held (the box) when it is held, and again whenever it takes the focus (a press on it,
  // which the program drops), so that its fields and scripts never see the keys meant for the
  // box.
  var boxEntry = null;  // the surface of the topmost page that is not held
  function toBox() {
    var a = document.activeElement;
    if (boxEntry && a && a.classList && a.classList.contains("held")) {
      try { boxEntry.el.contentWindow.focus(); } catch (e) { /* still loading */ }
    }
  }
  // Marks the frame of a held page (or clears the mark), tells its document, whose bridge then
  // takes no pointer, and has it send the focus on to the box whenever it takes it.
  function holdFrame(el, held) {
    el.classList.toggle("held", held);
    try {
      var w = el.contentWindow;
      if (w) w.__vestroHeld = held;  // its bridge then keeps the pointer from its scripts
      if (held && w && !w.__vestroHeldWatch) {
        w.__vestroHeldWatch = true;
        w.addEventListener("focus", function () { setTimeout(toBox, 0); }, true);
      }
    } catch (e) { /* still loading */ }
  }
  function holdPages(list) {
    boxEntry = null;
    list.surfaces.forEach(function (s) {
      var entry = surfaces[s.id];
      if (!entry || s.kind !== "html") return;
      entry.held = !!s.held;
      holdFrame(entry.el, entry.held);
      if (!entry.held) boxEntry = entry;  // bottom to top: the last is the topmost
    });
    toBox();
  }

  // A message box keeps every key until it is answered: Enter presses the focused button, or
  // the default one; Tab and the arrow keys move between the buttons (Esc: renderPrompts).
  function boxKey(p, buttons, e) {
    var all = Array.prototype.slice.call(buttons.querySelectorAll("button"));
    var at = all.indexOf(document.activeElement);
    if (e.key === "Enter") {
      e.preventDefault();
      var pressed = at >= 0 ? all[at] : p["default"] < 0 ? null :
        buttons.querySelector('button[data-answer="' + p["default"] + '"]');
      if (pressed) pressed.click();
    } else if (e.key === "Tab" || /^Arrow(Left|Right|Up|Down)$/.test(e.key)) {
      e.preventDefault();
      if (!all.length) return;
      var back = e.key === "Tab" ? e.shiftKey : e.key === "ArrowLeft" || e.key === "ArrowUp";
      var next = at < 0 ? (back ? all.length - 1 : 0) : (at + (back ? all.length - 1 : 1)) % all.length;
      all[next].focus();
    } else if (e.key !== "Escape" && e.key !== " ") {
      e.preventDefault();  // nothing else reaches the pages or the program under the box
    }
  }

  // ---- Input ----

  // With the modifiers, each input says when the browser made it (milliseconds since 1970, on
  // the clock the program shares): the program judges double clicks by that time, however late
  // the input reaches it.
  function mods(e) {
    return { shift: e.shiftKey, ctrl: e.ctrlKey, alt: e.altKey,
             time: performance.timeOrigin + e.timeStamp };
  }

  function mouse(kind, e) {
    var r = desktop.getBoundingClientRect();
    var body = mods(e);
    body.kind = kind;
    body.x = Math.round(e.clientX - r.left);
    body.y = Math.round(e.clientY - r.top);
    body.button = Math.min(Math.max(e.button, 0), 2);  // moves report -1: no button changed
    post("/input", body);
  }

  var pendingMove = null;
  desktop.addEventListener("pointerdown", function (e) {
    if (e.target.tagName === "IFRAME") return;
    e.preventDefault();
    ime.style.left = e.clientX + "px";  // the input method's window opens near the press
    ime.style.top = e.clientY + "px";
    ime.focus({ preventScroll: true });
    if (e.target.setPointerCapture) e.target.setPointerCapture(e.pointerId);
    mouse("down", e);
  });
  desktop.addEventListener("pointerup", function (e) {
    if (e.target.tagName === "IFRAME") return;
    mouse("up", e);
  });
  desktop.addEventListener("pointermove", function (e) {
    if (e.target.tagName === "IFRAME") return;
    if (pendingMove === null) {
      requestAnimationFrame(function () {
        mouse("move", pendingMove);
        pendingMove = null;
      });
    }
    pendingMove = e;
  });
  // The browser's own context menu never shows: not over the windows, nor over a prompt.
  document.addEventListener("contextmenu", function (e) { e.preventDefault(); });

  // The topmost page that shows, and its controls a key can reach.
  var kFocusable = 'a[href], button, input:not([type="hidden"]), select, textarea, ' +
                   '[tabindex]:not([tabindex="-1"])';
  function focusTopPage(backwards) {
    var frames = Array.prototype.filter.call(desktop.querySelectorAll("iframe.surface"), function (f) {
      return f.style.pointerEvents !== "none";
    });
    frames.sort(function (a, b) { return (Number(b.style.zIndex) || 0) - (Number(a.style.zIndex) || 0); });
    for (var i = 0; i < frames.length; i++) {
      try {
        var d = frames[i].contentDocument;
        var stops = Array.prototype.filter.call(d.querySelectorAll(kFocusable), function (el) {
          return !el.disabled && el.getClientRects().length > 0;
        });
        if (!stops.length) continue;
        frames[i].contentWindow.focus();
        stops[backwards ? stops.length - 1 : 0].focus();
        return;
      } catch (e) { /* still loading */ }
    }
  }

  function key(kind, e) {
    if (e.target.closest && e.target.closest("#prompts, #taskbar, #ended")) return;
    if (e.isComposing || e.keyCode === 229) return;  // the input method's keys: its text follows
    // Tab goes to the pages, as in any web page, until the learner works on a window's picture:
    // the keys then belong to that window (the input box has them), Tab too.
    if (e.keyCode === 9 && document.activeElement !== ime) {
      if (kind === "keydown") {
        e.preventDefault();
        focusTopPage(e.shiftKey);
      }
      return;
    }
    if ((e.keyCode >= 112 && e.keyCode <= 123) || e.ctrlKey || e.keyCode === 9) e.preventDefault();
    var body = mods(e);
    body.kind = kind;
    body.vk = e.keyCode & 255;
    post("/input", body);
  }
  document.addEventListener("keydown", function (e) { key("keydown", e); });
  document.addEventListener("keyup", function (e) { key("keyup", e); });
  ime.addEventListener("compositionend", function (e) {
    if (e.data) post("/input", { kind: "text", text: e.data, time: performance.timeOrigin + e.timeStamp });
    ime.value = "";
  });
  ime.addEventListener("input", function (e) {
    if (!e.isComposing) ime.value = "";  // plain keys were sent as keys already
  });

  // ---- Screen size and the display list ----

  function sendScreen() {
    post("/screen", { width: Math.max(1, window.innerWidth), height: Math.max(1, window.innerHeight) });
  }
  window.addEventListener("resize", sendScreen);
  sendScreen();

  // The display as it was when this page was served; the event stream brings what changes.
  if (window.__vestroDisplay) render(window.__vestroDisplay);

  // The program ended: the page says so, and neither asks for the stream again nor sends input.
  function endDisplay() {
    if (ended) return;
    ended = true;
    if (events) events.close();
    offline.hidden = true;
    promptLayer.textContent = "";
    taskbar.hidden = true;
    endedNote.hidden = false;
    document.title = "训练程序已退出";
  }

  // A stream cut without the program's word: if the server is gone the program has ended (it
  // was killed); otherwise the stream is opened again.
  var kReopenMs = 1000;
  function streamLost() {
    events.close();
    offline.hidden = false;
    fetch(at("/client.css"), { method: "HEAD", cache: "no-store", credentials: "same-origin" })
      .then(function () { setTimeout(openEvents, kReopenMs); }, endDisplay);
  }

  var events = null;
  function openEvents() {
    if (ended) return;
    events = new EventSource(at("/events"));
    events.addEventListener("picture", function (e) {
      var p = JSON.parse(e.data);
      var url = "data:" + p.type + ";base64," + p.data;
      var img = new Image();
      img.src = url;
      brought[p.id] = { version: p.version, url: url, img: img, lists: 0 };
    });
    events.addEventListener("display", function (e) {
      offline.hidden = true;
      render(JSON.parse(e.data));
    });
    events.addEventListener("end", endDisplay);
    events.addEventListener("error", function () { if (!ended) streamLost(); });
    events.addEventListener("open", function () { offline.hidden = true; });
  }
  openEvents();
})();
