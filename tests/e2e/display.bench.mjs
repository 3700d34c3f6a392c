// The display's speed as a learner meets it, measured in headless Chromium on a sample
// installation: each step is repeated (VESTRO_BENCH_REPEAT, 50 by default) and printed as p50
// and p95 beside its baseline, the same browser loading a static copy of the same page (opened
// in the tab for the display's opening, in a frame for unit study), or swapping an <img> between
// two JPEGs of the same frame pictures, from the same server.
// Run on demand (bench/README.md), never by ctest:
//   VESTRO_PROGRAM=build/release/vestro VESTRO_CONTENT=build/release/tools/content/vestro-content \
//     node tests/e2e/display.bench.mjs
import fs from "node:fs";
import path from "node:path";
import { launchTrainer } from "./harness.mjs";

const repeat = Number(process.env.VESTRO_BENCH_REPEAT || 50);
let s, page;

// Every frame and picture load of the display page, with its time (ms since the epoch, from the
// browser's own clock), and every press on the display page.
const recorder = () => {
  if (window !== window.top) return;
  const now = () => performance.timeOrigin + performance.now();
  window.__loads = [];
  window.__downs = [];
  document.addEventListener("load", (e) => {
    const el = e.target;
    if (el.tagName === "IFRAME" || el.tagName === "IMG") {
      // Not a picture's whole data address: every poll of the list would carry it.
      window.__loads.push({ tag: el.tagName, src: el.src.slice(0, 200), width: el.naturalWidth || 0,
                            t: now() });
    }
  }, true);
  document.addEventListener("pointerdown", () => window.__downs.push(now()), true);
};

function quantile(values, q) {
  const v = [...values].sort((a, b) => a - b);
  return v[Math.min(v.length - 1, Math.floor(q * v.length))];
}

// The first load after `since` that `match` accepts, as recorded by the display page.
async function loadAfter(since, match, what, ms = 20000) {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    const loads = await page.evaluate(() => window.__loads);
    const hit = loads.find((l) => l.t >= since && match(l));
    if (hit) return hit;
    await page.waitForTimeout(20);
  }
  throw new Error(`no load of ${what}`);
}

// Arms `frame` to note the time of its next press on the display page.
async function armPress(frame) {
  await frame.evaluate(() => window.addEventListener("pointerdown", () => {
    window.top.__downs.push(performance.timeOrigin + performance.now());
  }, { capture: true, once: true }));
}

async function lastPress() {
  return page.evaluate(() => window.__downs[window.__downs.length - 1]);
}

// Waits until the display has settled: every frame's page complete and none loaded in the last
// 50 ms. A press made while the last step's pages still load would wait for them (the frames
// share the display page's thread), which measures the step before rather than this one.
async function settled() {
  await page.waitForFunction(() => {
    const now = performance.timeOrigin + performance.now();
    const last = window.__loads.reduce((t, l) => (l.tag === "IFRAME" ? Math.max(t, l.t) : t), 0);
    return now - last > 50 && [...document.querySelectorAll("iframe")].every((f) => {
      try {
        return f.contentDocument && f.contentDocument.readyState === "complete";
      } catch (e) {
        return true;
      }
    });
  }, null, { polling: 10, timeout: 20000 });
}

const isPage = (name) => (l) => l.tag === "IFRAME" && l.src.includes(name);
const isFramePicture = (l) => l.tag === "IMG" && l.width > 700;

// The largest picture surface: the question's frame.
async function framePicture() {
  let best = null;
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && (!best || box.width * box.height > best.box.width * best.box.height)) {
      best = { img, box };
    }
  }
  return best;
}

// A JPEG of the frame's picture as it shows now (the picture may be replaced meanwhile: then
// the new one).
async function shootFrame(file) {
  for (let attempt = 0; ; attempt++) {
    try {
      const shot = await framePicture();
      fs.writeFileSync(file, await shot.img.screenshot({ type: "jpeg", quality: 90, timeout: 5000 }));
      return;
    } catch (e) {
      if (attempt >= 5) throw e;
      await page.waitForTimeout(200);
    }
  }
}

// Time from setting a fresh element's source to its load, in the display page.
function loadTimes(tag, sources, count) {
  return page.evaluate(async ({ tag, sources, count }) => {
    const out = [];
    const desktop = document.getElementById("desktop");
    const el = document.createElement(tag);
    el.style.cssText = "position:absolute;left:0;top:0;width:1002px;height:682px;z-index:9999";
    desktop.appendChild(el);
    for (let i = 0; i < count; i++) {
      const src = sources[i % sources.length] + "?n=" + i;
      const t0 = performance.now();
      await new Promise((resolve) => {
        el.onload = resolve;
        el.src = src;
      });
      if (tag === "img") await el.decode();
      out.push(performance.now() - t0);
    }
    el.remove();
    return out;
  }, { tag, sources, count });
}

// Time from a press to the load of the picture it swaps in, on a static page over the display
// (beside the generated pages, so with the same server and base): the same press the step makes
// (a click on a button, a double click on the picture), a handler that only sets the <img>'s
// source, and the same JPEGs.
async function pressTimes(dir, count) {
  await page.evaluate((src) => {
    const el = document.createElement("iframe");
    el.id = "bench-press";
    el.style.cssText = "position:absolute;left:0;top:0;width:1002px;height:742px;z-index:9999;border:0";
    el.src = src;
    document.getElementById("desktop").appendChild(el);
  }, dir + "bench-press.htm");
  const frame = await (await page.$("#bench-press")).contentFrame();
  await frame.waitForSelector("#pic");
  const out = { click: [], double: [] };
  const once = async (press) => {
    const before = await frame.evaluate(() => window.__loads.length);
    await page.waitForTimeout(30);
    await press();
    await frame.waitForFunction((n) => window.__loads.length > n, before, { polling: 5 });
    return frame.evaluate(() => window.__loads[window.__loads.length - 1] - window.__down);
  };
  for (let i = 0; i < count; i++) out.click.push(await once(() => frame.locator("#go").click()));
  const box = await (await frame.$("#pic")).boundingBox();
  for (let i = 0; i < count; i++) {
    out.double.push(await once(() => page.mouse.dblclick(box.x + 40, box.y + 355)));
  }
  await page.evaluate(() => document.getElementById("bench-press").remove());
  return out;
}

// Time from a navigation's start to the load event of the page it opens, for a static page
// opened in the tab itself and reloaded as step 1 reloads the display: the browser's own cost of
// opening an address, which step 1 pays before the home page's frame is even made. Leaves the
// tab on that page.
async function openTimes(src, count) {
  await page.goto(src);
  const out = [];
  for (let i = 0; i < count; i++) {
    await page.reload({ waitUntil: "load" });
    out.push(await page.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventStart));
  }
  return out;
}

const pressPage = `<!DOCTYPE html><html><body style="margin:0">
<button id="go" style="position:absolute;left:10px;top:10px;width:120px;height:40px">go</button>
<img id="pic" style="position:absolute;left:0;top:60px;width:1002px;height:682px" alt="">
<script>
var n = 0, now = function () { return performance.timeOrigin + performance.now(); };
window.__loads = [];
function swap() { document.getElementById("pic").src = (n % 2 ? "bench-b.jpg" : "bench-a.jpg") + "?p=" + n++; }
document.getElementById("pic").addEventListener("load", function () { window.__loads.push(now()); });
addEventListener("pointerdown", function () { window.__down = now(); }, true);
document.getElementById("go").addEventListener("click", swap);
document.getElementById("pic").addEventListener("mousedown", function (e) { if (e.detail === 2) swap(); });
</script></body></html>`;

const results = [];
// `beside` is a second baseline printed after the first: [label, times].
function report(step, times, baseline, beside) {
  const row = { step, p50: quantile(times, 0.5), p95: quantile(times, 0.95),
                b50: quantile(baseline, 0.5), b95: quantile(baseline, 0.95) };
  results.push(row);
  const f = (x) => x.toFixed(1).padStart(6);
  console.log(`${step.padEnd(44)} p50 ${f(row.p50)} ms  p95 ${f(row.p95)} ms` +
              `   baseline p50 ${f(row.b50)} ms  p95 ${f(row.b95)} ms` +
              (beside ? `   ${beside[0]} p50 ${f(quantile(beside[1], 0.5))} ms` +
                        `  p95 ${f(quantile(beside[1], 0.95))} ms` : ""));
}

try {
  s = await launchTrainer({ prefix: "vestro-bench-", viewport: { width: 1280, height: 800 } });
  page = s.page;
  console.log(`program ${s.proc.pid}`);  // for a profiler to attach to
  await page.addInitScript(recorder);
  await page.reload();
  await s.frameOf(".index.htm");
  const resource = path.join(s.home, "resource");

  // 1. The display opened (with the session's cookie) until the home page is complete.
  const opened = [];
  for (let i = 0; i < repeat; i++) {
    await page.reload();
    const origin = await page.evaluate(() => performance.timeOrigin);
    const hit = await loadAfter(origin, isPage(".index.htm"), "the home page");
    opened.push(hit.t - origin);
  }

  // 2. Home -> unit study with its whole list.
  const study = [];
  for (let i = 0; i < repeat; i++) {
    const home = await s.frameOf(".index.htm");
    await armPress(home.frame);
    await home.frame.locator("#btn_dyxx").click();
    const hit = await loadAfter(await lastPress(), isPage(".dyxx.htm"), "unit study");
    study.push(hit.t - (await lastPress()));
    const list = await s.frameOf(".dyxx.htm");
    if (i === 0) {
      console.log(`unit study lists ${await list.frame.locator("tr.content").count()} rows`);
      // The baseline's copy, taken now: the page is written again for the search of step 4,
      // with four rows.
      fs.copyFileSync(path.join(resource, ".dyxx.htm"), path.join(resource, "bench-dyxx.htm"));
    }
    await list.frame.locator("div#btn_return").evaluate((el) => el.click());
    await s.frameOf(".index.htm");
  }

  // 3. 开始学习 -> the first question's frame picture.
  const start = [];
  for (let i = 0; i < repeat; i++) {
    const home = await s.frameOf(".index.htm");
    await home.frame.locator("#btn_dyxx").click();
    const list = await s.frameOf(".dyxx.htm");
    await armPress(list.frame);
    await settled();
    await list.frame.locator("#btn_exer_start").click();
    const t0 = await lastPress();
    const hit = await loadAfter(t0, isFramePicture, "the frame picture");
    start.push(hit.t - t0);
    const panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.locator("#btn_exerplay_back").evaluate((el) => el.click());
    const back = await s.frameOf(".dyxx.htm");
    await back.frame.locator("div#btn_return").evaluate((el) => el.click());
    await s.frameOf(".index.htm");
  }

  // 4. A double click on the hot spot of a question -> its next frame's picture; 重做 between.
  // The question is the first one the search for 双击 lists (its hot spot is known).
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  const { study: list } = await s.searchUnitStudy("双击");
  await list.frame.locator("#btn_exer_start").click();
  let shot = null;
  await s.until(async () => (shot = await framePicture()) && shot.box.width > 700, "the frame");
  const jpegA = path.join(resource, "bench-a.jpg");
  const jpegB = path.join(resource, "bench-b.jpg");
  await shootFrame(jpegA);
  const hotspot = [];
  for (let i = 0; i < repeat; i++) {
    const since = Date.now() - 1;
    let shown = null;
    await s.until(async () => (shown = await framePicture()) && shown.box.width > 700, "the frame");
    const { box } = shown;
    await settled();
    await page.mouse.dblclick(box.x + 40, box.y + 355);
    const t0 = await lastPress();
    const hit = await loadAfter(t0, isFramePicture, "the next frame's picture", 10000);
    hotspot.push(hit.t - t0);
    if (i === 0) await shootFrame(jpegB);
    const panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.locator("#btn_exerredo").evaluate((el) => el.click());
    await loadAfter(since, (l) => isFramePicture(l) && l.t > hit.t, "the first frame again");
  }

  // Baselines: static copies of the pages beside them, and the two JPEGs, from the same server.
  fs.copyFileSync(path.join(resource, ".index.html"), path.join(resource, "bench-index.htm"));
  // The folder's lasting address, as the pages' own base gives it: a static page there gets its
  // pictures and style sheets from the browser's cache as a generated one does.
  const exercise = await s.frameOf(".exerplay_right.htm");
  const dir = await exercise.frame.evaluate(() => new URL(".", document.baseURI).href);
  const indexBase = await loadTimes("iframe", [dir + "bench-index.htm"], repeat);
  const studyBase = await loadTimes("iframe", [dir + "bench-dyxx.htm"], repeat);
  const jpegBase = await loadTimes("img", [dir + "bench-a.jpg", dir + "bench-b.jpg"], repeat);
  fs.writeFileSync(path.join(resource, "bench-press.htm"), pressPage);
  const pressBase = await pressTimes(dir, repeat);
  const openBase = await openTimes(dir + "bench-index.htm", repeat);  // the last: leaves the display

  console.log(`${repeat} repetitions each`);
  report("display opened -> home page complete", opened, openBase, ["in a frame", indexBase]);
  report("home -> unit study complete", study, studyBase);
  report("开始学习 -> first frame picture shown", start, jpegBase, ["pressed", pressBase.click]);
  report("double click on hot spot -> next picture", hotspot, jpegBase, ["pressed", pressBase.double]);
} finally {
  if (s) await s.close();
}
