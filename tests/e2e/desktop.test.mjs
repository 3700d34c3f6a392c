// The display as the learner's desktop, on one start of the trainer: the keyboard works the
// pages (Tab, Enter, Space) without taking keys from a question's simulated program; a
// minimised window waits on the display's task bar and comes back from its tab (the home page,
// then the practice window with its side panel, from either of their two tabs); a double click
// whose presses reach the program late still counts; a smaller browser window keeps every
// window on it; and when the trainer ends, the page says so and stops asking for its event
// stream.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults, clickIn } from "./harness.mjs";

let s, page, faults;

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-desktop-",
    viewport: { width: 1280, height: 800 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

// The page file and element id that have the keyboard focus now ("" without an id).
const focused = () => page.evaluate(() => {
  let doc = document, el = doc.activeElement;
  while (el && el.tagName === "IFRAME") {
    doc = el.contentDocument;
    el = doc.activeElement;
  }
  const inner = el && el.querySelector && !el.id ? el.querySelector("[id]") : null;
  return { page: doc.location.pathname.split("/").pop(), id: el ? el.id || (inner ? inner.id : "") : "",
           tag: el ? el.tagName.toLowerCase() : "" };
});

// Presses Tab (or `key`) until the focus lies on `id` (itself, or the link around it; a `tag`
// if given) in `pageName`.
async function tabTo(pageName, id, { tag = null, key = "Tab", most = 40 } = {}) {
  for (let i = 0; i < most; i++) {
    await page.keyboard.press(key);
    const f = await focused();
    if (f.page.includes(pageName) && f.id === id && (!tag || f.tag === tag)) return;
  }
  throw new Error(`Tab never reached ${id} in ${pageName}`);
}

const tabs = () => page.$$eval("#taskbar:not([hidden]) .task", (els) => els.map((el) => el.textContent));

// Every surface of the display lies wholly inside width x height.
async function allOnScreen(width, height) {
  const rects = await page.$$eval("#desktop > .surface:not(.pointer)", (els) => els.map((el) => {
    const r = el.getBoundingClientRect();
    return { kind: el.dataset.kind, x: r.x, y: r.y, right: r.right, bottom: r.bottom };
  }));
  return rects.length > 0 &&
    rects.every((r) => r.x >= 0 && r.y >= 0 && r.right <= width && r.bottom <= height);
}

test("the keyboard works the pages: Tab reaches them, Enter and Space press", async () => {
  await s.frameOf(".index.htm");
  // Nothing clicked yet: Tab takes the focus into the page, and on to the unit-study tile.
  await tabTo(".index.htm", "btn_dyxx");
  await page.keyboard.press("Enter");
  const study = await s.frameOf(".dyxx.htm");
  // The return button is a box with an id: Shift+Tab reaches it from the page's end (past the
  // list's rows, which Tab reaches too), Space presses it.
  await study.frame.locator("div#btn_return").waitFor();
  await tabTo(".dyxx.htm", "btn_return", { tag: "div", key: "Shift+Tab" });
  await page.keyboard.press("Space");
  await s.frameOf(".index.htm");
  assert.deepEqual(faults, []);
});

test("the home page's minimise leaves a tab on the task bar that brings it back", async () => {
  const home = await s.frameOf(".index.htm");
  assert.deepEqual(await tabs(), []);
  await home.frame.locator("#btn_min").click();
  await s.until(async () => (await tabs()).length === 1 && !(await s.shows(".index.htm")),
    "the home page on the task bar");
  const [title] = await tabs();
  assert.match(title, /模块/);
  await page.locator("#taskbar .task").click();
  await s.until(async () => (await s.shows(".index.htm")) && (await tabs()).length === 0,
    "the home page back");
  assert.deepEqual(faults, []);
});

test("late presses are a double click; the side panel minimises and comes back; windows stay on a smaller screen", async () => {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  const search = await s.searchUnitStudy("双击");
  assert.equal(search.rows[0], "选定文字：双击第10行左侧的选定栏。");
  await search.study.frame.locator("#btn_exer_start").click();
  await s.frameOf(".exerplay_right.htm");
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");

  // Once the learner works beside the pages, the keys are the program's (the question's
  // simulated program has them): Tab and Esc go to it and leave the browser's focus where it is.
  const keys = [];
  const noted = (req) => {
    if (req.frame() === page.mainFrame() && req.url().endsWith("/input")) {
      const body = JSON.parse(req.postData());
      if (body.kind === "keydown") keys.push(body.vk);
    }
  };
  await page.mouse.click(3, 3);  // on the desktop beside the windows: the keys are the program's
  page.on("request", noted);
  await page.keyboard.press("Tab");
  await page.keyboard.press("Escape");
  await s.until(async () => keys.length >= 2, "the keys posted");
  page.off("request", noted);
  assert.deepEqual(keys, [9, 27]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "ime");

  // The second press of the double click reaches the program 800 ms late, as on a loaded
  // machine: the program judges it by when the browser made it. The presses and releases say
  // they were made as a learner's quick double click is (100 ms between the presses), however
  // long this browser, on a loaded machine, took between them.
  // Each post first says when the browser made its event: the time the page's own listener reads
  // from the same event (its timeStamp on the page's time origin), not when the post left.
  await page.evaluate(() => {
    window.__buttonEvents = [];
    for (const kind of ["pointerdown", "pointerup"]) {
      window.addEventListener(kind, (e) => {
        window.__buttonEvents.push({ kind, time: performance.timeOrigin + e.timeStamp });
      }, true);
    }
  });
  const presses = [];
  const stamped = [];  // the time each button post carried from the browser
  const made = [0, 30, 100, 130];  // ms after the first press: press, release, press, release
  let buttons = 0;
  let held = 0;
  await page.route("**/input", async (route) => {
    const body = JSON.parse(route.request().postData() || "{}");
    if ((body.kind === "down" || body.kind === "up") && !body.surface && buttons < made.length) {
      stamped.push({ kind: body.kind === "down" ? "pointerdown" : "pointerup", time: body.time });
      if (buttons === 0) made.forEach((ms, i) => { made[i] = body.time + ms; });
      body.time = made[buttons++];
      if (body.kind === "down") {
        presses.push({ made: body.time, arrived: 0 });
        if (presses.length === 2) {
          held++;
          await new Promise((done) => setTimeout(done, 800));
        }
        presses[presses.length - 1].arrived = Date.now();
      }
      await route.continue({ postData: JSON.stringify(body) });
      return;
    }
    await route.continue();
  });
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  await s.frameOf(".exerplay.htm");
  await page.unroute("**/input");
  assert.equal(held, 1);
  assert.equal(presses.length, 2, JSON.stringify(presses));
  assert.ok(presses[1].arrived - presses[0].arrived >= 700, JSON.stringify(presses));
  // The browser stamped each press and release with its event's time (the posts may leave in
  // any order, so both lists go by time).
  const byTime = (list) => [...list].sort((a, b) => a.time - b.time);
  assert.equal(stamped.length, made.length, JSON.stringify(stamped));
  assert.deepEqual(byTime(stamped), byTime(await page.evaluate(() => window.__buttonEvents)));

  // The side panel's minimise puts the panel and the practice window on the task bar; the
  // panel's tab brings both back, where they were.
  const panelAt = await s.surfaceRect(".exerplay_right.htm");
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_min").click();
  await s.until(async () => (await tabs()).length === 2 && !(await s.shows(".exerplay_right.htm")),
    "both windows on the task bar");
  assert.equal(await s.frameBox(), null, "the question's frame went with its window");
  assert.ok((await tabs()).includes("练习面板"), JSON.stringify(await tabs()));
  await page.locator("#taskbar .task", { hasText: "练习面板" }).click();
  await s.until(async () => (await tabs()).length === 0 && (await s.shows(".exerplay_right.htm")) &&
    (await s.shows(".exerplay.htm")), "both windows back");
  assert.deepEqual(await s.surfaceRect(".exerplay_right.htm"), panelAt);

  // A smaller browser window, still as tall as the practice window with the band of the number
  // strip and its buttons under the frame: every window moves onto it.
  assert.ok(panelAt.x + panelAt.width > 1000, JSON.stringify(panelAt));
  await page.setViewportSize({ width: 1000, height: 724 });
  await s.until(() => allOnScreen(1000, 724), "every window on the smaller screen");
  await page.setViewportSize({ width: 1280, height: 800 });
  assert.deepEqual(faults, []);
});

test("the practice window's own tab brings its side panel back too: one practice, one tab", async () => {
  const panelAt = await s.surfaceRect(".exerplay_right.htm");
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_min").click();
  await s.until(async () => (await tabs()).length === 2 && !(await s.shows(".exerplay_right.htm")),
    "both windows on the task bar");
  await page.locator("#taskbar .task").filter({ hasNotText: "练习面板" }).click();
  await s.until(async () => (await tabs()).length === 0 && (await s.shows(".exerplay_right.htm")) &&
    (await s.shows(".exerplay.htm")), "the practice window back with its side panel");
  assert.deepEqual(await s.surfaceRect(".exerplay_right.htm"), panelAt);
  assert.notEqual(await s.frameBox(), null, "the question's frame back with its window");
  assert.deepEqual(faults, []);
});

test("when the trainer ends the page says so and stops asking for its events", async () => {
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  const study = await s.frameOf(".dyxx.htm");
  await clickIn(study.frame, "div#btn_return");
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_close").click();
  const exit = await s.frameOf(".exit.htm");
  let streams = 0;
  page.on("request", (req) => { if (req.url().endsWith("/events")) streams++; });
  await exit.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
  await page.locator("#ended").waitFor({ state: "visible" });
  assert.equal(await page.locator("#ended").innerText(), "训练程序已退出，可以关闭此页面。");
  assert.equal(await page.locator("#offline").isVisible(), false);
  await page.waitForTimeout(4000);  // the stream was asked for again every 3 s
  assert.equal(streams, 0);
  assert.deepEqual(faults, []);
});
