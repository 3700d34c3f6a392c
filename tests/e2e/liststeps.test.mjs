// The unit-study list as the browser handles it: the mouse moving over its rows lays nothing
// out, and the list shown a second time takes its pictures, style sheets and scripts from the
// browser's cache (the server gives them lasting addresses) rather than asking for them again.
// A list page shown again, or written again by a search, is asked for once: the display knows
// it cannot renew it and loads it at once. A question's steps change the pages in place: a
// double click that finishes a question a second time loads no document (the exercise page the
// window showed before is kept and renewed), and 开始学习 and 下一题 on a question after the
// first load none either (the side panel and the hint bubbles are new windows of pages shown
// before, whose documents are taken and renewed).
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page, cdp;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-liststeps-", viewport: { width: 1280, height: 800 } });
  page = s.page;
  faults = watchFaults(page);
  cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

// Chromium's count of layouts in the display page and its frames so far.
async function layouts() {
  const { metrics } = await cdp.send("Performance.getMetrics");
  return metrics.find((m) => m.name === "LayoutCount").value;
}

// The frame's files that came over the network rather than from the browser's cache: resource
// timings with bytes transferred (a cached file transfers none).
function fetchedFiles(frame) {
  return frame.evaluate(() => performance.getEntriesByType("resource")
    .filter((e) => e.transferSize > 0).map((e) => e.name.split("/").pop()));
}

// Counts the requests for the page file `name` from now on (`count()`); `stop()` ends the count.
function pageRequests(name) {
  let n = 0;
  const seen = (r) => {
    if (decodeURIComponent(new URL(r.url()).pathname).endsWith(`/${name}`)) n++;
  };
  page.on("request", seen);
  return { count: () => n, stop: () => page.off("request", seen) };
}

// Notes the documents the display's frames load from now on (their page files).
function documentLoads() {
  const loads = [];
  const noted = (f) => {
    if (f !== page.mainFrame()) loads.push(decodeURIComponent(f.url().split("/").pop()));
  };
  page.on("framenavigated", noted);
  return { loads, stop: () => page.off("framenavigated", noted) };
}

// Waits until the frame's page is complete and has loaded nothing for a while.
async function quiet(frame) {
  await frame.waitForFunction(() => document.readyState === "complete");
  let count = -1;
  await s.until(async () => {
    const now = await frame.evaluate(() => performance.getEntriesByType("resource").length);
    const same = now === count;
    count = now;
    return same;
  }, "the list's files to have loaded", 10000);
}

test("the unit-study list lays out once and comes back from the browser's cache", async () => {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  let list = await s.frameOf(".dyxx.htm");
  await quiet(list.frame);
  const rows = await list.frame.locator("tr.content").count();
  assert.ok(rows > 100, `${rows} rows`);

  // The mouse over the rows, down the list and back (the box is on the display page's view).
  const table = await list.frame.locator(".box_table").boundingBox();
  await page.mouse.move(table.x + 20, table.y + 10);
  const before = await layouts();
  for (let i = 0; i < 20; i++) {
    await page.mouse.move(table.x + 40 + i * 30, table.y + 15 + (i % 10) * 30, { steps: 3 });
  }
  assert.equal(await layouts() - before, 0, "layouts while the mouse moved over the list");

  // Home and the list again: nothing of the list's but the page itself is fetched, and that
  // once.
  await list.frame.locator("div#btn_return").evaluate((el) => el.click());
  const again = await s.frameOf(".index.htm");
  const asked = pageRequests(".dyxx.htm");
  await again.frame.locator("#btn_dyxx").click();
  list = await s.frameOf(".dyxx.htm");
  await quiet(list.frame);
  asked.stop();
  assert.equal(asked.count(), 1, "requests for the list page");
  const pictures = await list.frame.evaluate(() => performance.getEntriesByType("resource")
    .filter((e) => e.initiatorType === "img").length);
  assert.ok(pictures > 5, `${pictures} pictures`);
  assert.deepEqual(await fetchedFiles(list.frame), []);
});

test("a double click's step on a question's frame loads no document", async () => {
  const { study } = await s.searchUnitStudy("双击");
  await study.frame.locator("#btn_exer_start").click();
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  // The first question's hot spot finishes it: the exercise page shows beside its last frame.
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  await s.frameOf(".exerplay.htm");
  // 重做: the question's first frame again, on the backdrop page.
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerredo").evaluate((el) => el.click());
  await s.until(async () => !(await s.shows(".exerplay.htm")) && await s.shows(".exerplay_left.htm"),
    "the first frame again");
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  await page.waitForFunction(() => [...document.querySelectorAll("iframe")].every((f) =>
    f.contentDocument && f.contentDocument.readyState === "complete"));

  // Every document now present is marked; the double click finishes the question again.
  await page.evaluate(() => document.querySelectorAll("iframe").forEach((f) => {
    f.contentDocument.__before = true;
  }));
  const navigations = [];
  const noted = (f) => { if (f !== page.mainFrame()) navigations.push(f.url()); };
  page.on("framenavigated", noted);
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  const exercise = await s.frameOf(".exerplay.htm");
  page.off("framenavigated", noted);
  assert.deepEqual(navigations, [], "documents loaded by the double click");
  assert.equal(await exercise.frame.evaluate(() => document.__before === true), true,
    "the exercise page is the document kept from before");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "curseltm");
});

test("开始学习 and 下一题 on a question after the first load no document", async () => {
  await s.press(".exerplay_right.htm", "#btn_exerplay_back");
  await s.until(() => s.shows(".dyxx.htm"), "unit study after 返回");
  // The search writes the list again: it is asked for once.
  const asked = pageRequests(".dyxx.htm");
  const { study } = await s.searchUnitStudy("双击");
  asked.stop();
  assert.equal(asked.count(), 1, "requests for the list page a search wrote");

  const panelText = async () => (await (await s.frameOf(".exerplay_right.htm")).frame
    .locator(".tmyqNum").innerText().catch(() => "")).replace(/\s+/g, "");
  const step = async (press, number) => {
    const documents = documentLoads();
    await press();
    await s.until(async () => (await panelText()).startsWith(`第${number}题`),
      `question ${number} beside its panel`);
    await s.until(async () => (await s.frameBox())?.width > 700, "the question's frame");
    await s.frameOf(".exerplay_left.htm");
    await page.waitForFunction(() => [...document.querySelectorAll("iframe.surface")].every((f) =>
      f.contentDocument && f.contentDocument.readyState === "complete"));
    documents.stop();
    return documents.loads;
  };
  assert.deepEqual(await step(() => study.frame.locator("#btn_exer_start").click(), 1), [],
    "documents loaded by 开始学习");
  assert.deepEqual(await step(() => s.press(".exerplay_right.htm", "#btn_exernexttm"), 2), [],
    "documents loaded by 下一题");
});
