// The display's speed as a learner meets it, measured in headless Chromium on a sample
// installation: each step is repeated (VESTRO_BENCH_REPEAT, 50 by default) and printed as p50
// and p95 beside its baseline, the same browser loading a static copy of the same page (opened
// in the tab for the display's opening, in a frame for unit study), or swapping an <img> between
// two JPEGs of the same frame pictures, from the same server. Beside the times, each step's
// processor time: the program's (all its threads, utime + stime) and Chromium's, from the press
// until the program has been idle for 200 ms, and at the end the idle cost of the home page.
// With VESTRO_BENCH_CPUS (such as "0,1") the program and Chromium run on those cores only, as on
// a learner's two-core laptop.
// Run on demand (bench/README.md), never by ctest:
//   VESTRO_PROGRAM=build/release/vestro VESTRO_CONTENT=build/release/tools/content/vestro-content \
//     node tests/e2e/display.bench.mjs
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { cpuMs, descendants, idle, pinnedTo, sumCpuMs, threadsNs, wakeups } from "./processclock.mjs";

const cpus = process.env.VESTRO_BENCH_CPUS;
if (cpus) {
  const bin = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-bench-pin-"));
  process.env.VESTRO_PROGRAM = pinnedTo(cpus, path.resolve(process.env.VESTRO_PROGRAM), bin);
  process.env.VESTRO_CHROMIUM = pinnedTo(cpus, process.env.VESTRO_CHROMIUM || "/usr/bin/chromium",
                                         bin);
}
// (After the pinning: the harness reads the browser's path when it loads.)
const { launchTrainer, clickIn } = await import("./harness.mjs");
const { judge, openTask, showRealTaskPage } = await import("./realtaskpage.mjs");

const here = path.dirname(new URL(import.meta.url).pathname);
const repeat = Number(process.env.VESTRO_BENCH_REPEAT || 50);
let s, page, clientFolder;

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
    // Only the loads since then: the whole list grows with the run, and carrying it at every
    // poll cost the browser more than the steps it measures.
    const loads = await page.evaluate((t) => window.__loads.filter((l) => l.t >= t), since);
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

// Time from setting a fresh element's source to its load, in the display page. A baseline that
// does not load what it names ends the run: a frame's page must hold `selector` (a 404 reply
// loads too), a picture must decode.
function loadTimes(tag, sources, count, selector = null) {
  return page.evaluate(async ({ tag, sources, count, selector }) => {
    const out = [];
    const desktop = document.getElementById("desktop");
    const el = document.createElement(tag);
    el.style.cssText = "position:absolute;left:0;top:0;width:1002px;height:682px;z-index:9999";
    desktop.appendChild(el);
    try {
      for (let i = 0; i < count; i++) {
        const src = sources[i % sources.length] + "?n=" + i;
        const t0 = performance.now();
        await new Promise((resolve, reject) => {
          el.onload = resolve;
          el.onerror = () => reject(new Error(`${src} did not load`));
          el.src = src;
        });
        if (tag === "img") await el.decode();
        out.push(performance.now() - t0);
        if (tag === "iframe" && !el.contentDocument?.querySelector(selector)) {
          throw new Error(`${src} loaded without ${selector}: ${el.contentDocument?.title}`);
        }
      }
    } finally {
      el.remove();
    }
    return out;
  }, { tag, sources, count, selector });
}

// Each baseline page in a folder of its own: the display's client folder of the run's sample
// installation (the server serves a page at the pages' folder only once the program has shown
// it). `<base>` gives each the pages' folder at its lasting address, so it gets its pictures and
// style sheets there, from the browser's cache, as a generated page does. Returns its address.
function baselinePage(name, html, dir) {
  const withBase = html.replace(/<head[^>]*>/i, (head) => `${head}<base href="${dir}">`);
  // (Read and written byte for byte: a page may be in another encoding than UTF-8.)
  fs.writeFileSync(path.join(clientFolder, name), withBase.includes("<base ")
    ? withBase : `<base href="${dir}">` + html, "latin1");
  return new URL(name, page.url()).href;
}

// Time from a press to the load of the picture it swaps in, on a static page over the display
// (beside the generated pages, so with the same server and base): the same press the step makes
// (a click on a button, a double click on the picture), a handler that only sets the <img>'s
// source, and the same JPEGs.
async function pressTimes(src, count) {
  await page.evaluate((src) => {
    const el = document.createElement("iframe");
    el.id = "bench-press";
    el.style.cssText = "position:absolute;left:0;top:0;width:1002px;height:742px;z-index:9999;border:0";
    el.src = src;
    document.getElementById("desktop").appendChild(el);
  }, src);
  const frame = await (await page.$("#bench-press")).contentFrame();
  await frame.waitForSelector("#pic", { state: "attached", timeout: 5000 });  // no box yet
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
  const reply = await page.goto(src);
  if (!reply.ok()) throw new Error(`${src}: ${reply.status()}`);
  const out = [];
  for (let i = 0; i < count; i++) {
    const again = await page.reload({ waitUntil: "load" });
    if (!again.ok()) throw new Error(`${src}: ${again.status()}`);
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
  const f = (x) => (x === undefined ? "-" : x.toFixed(1)).padStart(6);
  console.log(`${step.padEnd(44)} p50 ${f(row.p50)} ms  p95 ${f(row.p95)} ms` +
              `   baseline p50 ${f(row.b50)} ms  p95 ${f(row.b95)} ms` +
              (beside ? `   ${beside[0]} p50 ${f(quantile(beside[1], 0.5))} ms` +
                        `  p95 ${f(quantile(beside[1], 0.95))} ms` : ""));
}

// Each step's processor time, from just before its press (the program idle) until the program
// has been idle again for 200 ms: the program's own (utime + stime of all its threads; /proc
// counts them in clock ticks of 10 ms, so the mean over the repetitions is the figure, and the
// running threads' exact clocks give p50 and p95), the office it started, and Chromium's.
const meters = new Map();
// Each step's measured spans on the system's monotonic clock (s), written to VESTRO_BENCH_SPANS
// when set: `perf record -k CLOCK_MONOTONIC -p <program>` over the run, then `perf report
// --time "<spans>"` gives the profile of one step alone.
const windows = {};
const monotonic = () => Number(process.hrtime.bigint()) / 1e9;
const browserPids = () => {
  const program = new Set([s.proc.pid, ...descendants(s.proc.pid)]);
  return descendants(process.pid).filter((pid) => !program.has(pid));
};
async function cpuStart() {
  await idle(s.proc.pid);
  const pid = s.proc.pid;
  return { program: cpuMs(pid), threads: threadsNs(pid), office: sumCpuMs(descendants(pid)),
           browser: sumCpuMs(browserPids()), t: Date.now(), since: monotonic() };
}
async function cpuEnd(step, c0, wall) {
  const called = Date.now();
  const settle = await idle(s.proc.pid);
  const pid = s.proc.pid;
  const m = meters.get(step) || { wall: [], program: [], threads: [], office: [], browser: [],
                                  busy: [] };
  meters.set(step, m);
  if (wall !== undefined) m.wall.push(wall);
  m.program.push(cpuMs(pid) - c0.program);
  m.threads.push((threadsNs(pid) - c0.threads) / 1e6);
  m.office.push(sumCpuMs(descendants(pid)) - c0.office);
  m.browser.push(sumCpuMs(browserPids()) - c0.browser);
  m.busy.push(settle < 0 ? NaN : called + settle - c0.t);  // until the program was idle
  (windows[step] ||= []).push([c0.since, monotonic()]);
}
function reportCpu() {
  const f = (x) => x.toFixed(1).padStart(7);
  const mean = (v) => v.reduce((a, b) => a + b, 0) / Math.max(1, v.length);
  console.log(`\n${"step".padEnd(44)} ${"wall p50".padStart(9)} ${"p95".padStart(7)}` +
              `  ${"program mean".padStart(12)} ${"p50".padStart(7)} ${"p95".padStart(7)}` +
              `  ${"office".padStart(7)}  ${"Chromium".padStart(8)}  ${"busy p50".padStart(8)}  (ms)`);
  for (const [step, m] of meters) {
    console.log(`${step.padEnd(44)} ${f(quantile(m.wall, 0.5))}  ${f(quantile(m.wall, 0.95))}` +
                `  ${f(mean(m.program)).padStart(12)} ${f(quantile(m.threads, 0.5))}` +
                ` ${f(quantile(m.threads, 0.95))}  ${f(mean(m.office))}  ${f(mean(m.browser))}` +
                `   ${f(quantile(m.busy, 0.5))}   (${m.program.length} times)`);
  }
}

// The frame (and its handle) whose page holds `selector` now, or null.
async function frameWith(selector) {
  for (const handle of await page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    if (frame && await frame.$(selector).catch(() => null)) return frame;
  }
  return null;
}

// A press on `frame`'s `selector`, timed from the press to the first load after it that `match`
// accepts; the processor time goes to `step`. Resolves with the load.
async function timedPress(step, frame, selector, match, what, { evaluate = false, ms } = {}) {
  await armPress(frame);
  const c0 = await cpuStart();
  // A click made by the page's own script comes without a press: timed from just before it.
  const before = evaluate ? await page.evaluate(() => performance.timeOrigin + performance.now())
    : null;
  if (evaluate) await clickIn(frame, selector);
  else await frame.locator(selector).click();
  const t0 = before ?? await lastPress();
  const hit = await loadAfter(t0, match, what, ms);
  await cpuEnd(step, c0, hit.t - t0);
  return hit;
}

const isTestPage = (l) => l.tag === "IFRAME" && /\.(test|exer)(single|multi|other|fill|realtm)\.htm/
  .test(l.src);

try {
  s = await launchTrainer({ prefix: "vestro-bench-", viewport: { width: 1280, height: 800 },
    prepare: (home) => {  // the exam root in the home, for the real-task page's task folders
      const cfg = path.join(home, "cfg.ini");
      const text = fs.readFileSync(cfg, "latin1");
      fs.writeFileSync(cfg, text.replace("[Settings]\r\n", "[Settings]\r\nExamRoot=Exam\r\n"),
                       "latin1");
      // A client folder in the home (the program serves it when it holds client.js), for the
      // baselines' pages: the source tree's unless the sample brings its own.
      clientFolder = path.join(home, "web");
      if (!fs.existsSync(path.join(clientFolder, "client.js"))) {
        fs.cpSync(path.join(here, "..", "..", "res", "web"), clientFolder, { recursive: true });
      }
    }, args: ["--print-opens"] });
  page = s.page;
  console.log(`program ${s.proc.pid}${cpus ? `, program and Chromium on processors ${cpus}` : ""}`);
  await page.addInitScript(recorder);
  await page.reload();
  await s.frameOf(".index.htm");
  const resource = path.join(s.home, "resource");

  // 1. The display opened (with the session's cookie) until the home page is complete.
  const opened = [];
  for (let i = 0; i < repeat; i++) {
    const c0 = await cpuStart();
    await page.reload();
    const origin = await page.evaluate(() => performance.timeOrigin);
    const hit = await loadAfter(origin, isPage(".index.htm"), "the home page");
    opened.push(hit.t - origin);
    await cpuEnd("display opened -> home", c0, hit.t - origin);
  }

  // 2. Home -> unit study with its whole list.
  const study = [];
  let studyCopy = null;
  for (let i = 0; i < repeat; i++) {
    const home = await s.frameOf(".index.htm");
    await settled();
    const hit = await timedPress("home -> 单元学习 (all rows)", home.frame, "#btn_dyxx",
                                 isPage(".dyxx.htm"), "unit study");
    study.push(hit.t - (await lastPress()));
    const list = await s.frameOf(".dyxx.htm");
    if (i === 0) {
      console.log(`unit study lists ${await list.frame.locator("tr.content").count()} rows`);
      // The baseline's copy, taken now: the page is written again for the search of step 4,
      // with four rows.
      studyCopy = fs.readFileSync(path.join(resource, ".dyxx.htm"), "latin1");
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
    await settled();
    const hit = await timedPress("开始学习 -> first frame", list.frame, "#btn_exer_start",
                                 isFramePicture, "the frame picture");
    start.push(hit.t - (await lastPress()));
    const panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.locator("#btn_exerplay_back").evaluate((el) => el.click());
    const back = await s.frameOf(".dyxx.htm");
    await back.frame.locator("div#btn_return").evaluate((el) => el.click());
    await s.frameOf(".index.htm");
  }

  // 4. A search of unit study's list (双击: four rows).
  {
    const home = await s.frameOf(".index.htm");
    await home.frame.locator("#btn_dyxx").click();
    for (let i = 0; i < repeat; i++) {
      const list = await s.frameOf(".dyxx.htm");
      await list.frame.locator("#match").fill("双击");
      await settled();
      await timedPress("a search (双击)", list.frame, "#btn_exer_search", isPage(".dyxx.htm"),
                       "the list searched");
    }
  }

  // 5. A double click on the hot spot of a question -> its next frame's picture; 重做 between.
  // The question is the first one the search for 双击 lists (its hot spot is known).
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
    const c0 = await cpuStart();
    await page.mouse.dblclick(box.x + 40, box.y + 355);
    const t0 = await lastPress();
    const hit = await loadAfter(t0, isFramePicture, "the next frame's picture", 10000);
    hotspot.push(hit.t - t0);
    await cpuEnd("double click -> next picture", c0, hit.t - t0);
    if (i === 0) await shootFrame(jpegB);
    const panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.locator("#btn_exerredo").evaluate((el) => el.click());
    await loadAfter(since, (l) => isFramePicture(l) && l.t > hit.t, "the first frame again");
  }

  // Baselines: static copies of the pages, and the two JPEGs beside the pages, from the same
  // server. The folder's lasting address, as the pages' own base gives it: a static page with
  // that base gets its pictures and style sheets from the browser's cache as a generated one does.
  const exercise = await s.frameOf(".exerplay_right.htm");
  const dir = await exercise.frame.evaluate(() => new URL(".", document.baseURI).href);
  const indexCopy = baselinePage("bench-index.html",
                                 fs.readFileSync(path.join(resource, ".index.html"), "latin1"), dir);
  const studyPage = baselinePage("bench-dyxx.html", studyCopy, dir);
  const pressSrc = baselinePage("bench-press.html", pressPage, dir);
  // A baseline that does not load ends the run: timing a 404 would be no baseline.
  const indexBase = await loadTimes("iframe", [indexCopy], repeat, "#btn_dyxx");
  const studyBase = await loadTimes("iframe", [studyPage], repeat, "tr.content");
  const jpegBase = await loadTimes("img", [dir + "bench-a.jpg", dir + "bench-b.jpg"], repeat);
  const pressBase = await pressTimes(pressSrc, repeat);
  await page.evaluate(() => document.getElementById("bench-press")?.remove());

  // 6. 下一题 along unit study's whole list, from its first question: the next question's frame
  // picture, or its page when it is answered on a page of its own.
  {
    await exercise.frame.locator("#btn_exerplay_back").evaluate((el) => el.click());
    const list = await s.allUnits();
    await list.frame.locator("#btn_exer_start").click();
    await s.frameOf(".exerplay_right.htm");
    for (let i = 0; i < repeat; i++) {
      await settled();
      let frame = null;
      await s.until(async () => (frame = await frameWith("#btn_exernexttm, #btn_nexttm")) !== null,
                    "a 下一题 button");
      const selector = (await frame.$("#btn_exernexttm")) ? "#btn_exernexttm" : "#btn_nexttm";
      await timedPress("下一题", frame, selector, (l) => isFramePicture(l) || isTestPage(l),
                       "the next question", { evaluate: true });
    }
    let back = null;
    await s.until(async () => (back = await frameWith("#btn_exerplay_back, #btn_return")) !== null,
                  "the way back");
    await clickIn(back, (await back.$("#btn_exerplay_back")) ? "#btn_exerplay_back" : "#btn_return");
    const again = await s.frameOf(".dyxx.htm");
    await again.frame.locator("div#btn_return").evaluate((el) => el.click());
  }

  // 7. Home -> the exam hall; 8. paper 1 started from its login page -> its first question.
  const papers = Math.min(repeat, 20);
  for (let i = 0; i < papers; i++) {
    const home = await s.frameOf(".index.htm");
    await settled();
    await timedPress("home -> exam hall", home.frame, "#btn_mnkc", isPage(".mnkc.htm"),
                     "the exam hall");
    const hall = await s.frameOf(".mnkc.htm");
    await hall.frame.locator("#test1").click();
    const login = await s.frameOf(".login.htm");
    await settled();
    await timedPress("a paper started (登录 -> first question)", login.frame, "#btn_login",
                     (l) => isFramePicture(l) || isTestPage(l), "the paper's first question",
                     { ms: 30000 });
    let finish = null;
    await s.until(async () => (finish = await frameWith("#btn_finish, #btn_jiaojuan")) !== null,
                  "the paper's hand-in");
    await clickIn(finish, (await finish.$("#btn_finish")) ? "#btn_finish" : "#btn_jiaojuan");
    await s.answerYes();
    await s.answerYes();
    const score = await s.frameOf(".score.htm");
    await clickIn(score.frame, "#btn_return");
    await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  }

  // The idle home page: nothing happens for VESTRO_BENCH_IDLE seconds (60 by default).
  const idleSeconds = Number(process.env.VESTRO_BENCH_IDLE || 60);
  await s.frameOf(".index.htm");
  await settled();
  await idle(s.proc.pid);
  const sum = (o) => Object.values(o).reduce((a, b) => a + b, 0);
  const before = { program: cpuMs(s.proc.pid), browser: sumCpuMs(browserPids()),
                   wakes: wakeups(s.proc.pid) };
  await new Promise((resolve) => setTimeout(resolve, idleSeconds * 1000));
  const after = { program: cpuMs(s.proc.pid), browser: sumCpuMs(browserPids()),
                  wakes: wakeups(s.proc.pid) };
  const share = (ms) => `${((100 * ms) / (idleSeconds * 1000)).toFixed(2)} % of one core`;
  console.log(`idle home page over ${idleSeconds} s: the program ${share(after.program - before.program)}` +
              ` (${sum(after.wakes) - sum(before.wakes)} wake-ups), Chromium ` +
              share(after.browser - before.browser));
  for (const [thread, n] of Object.entries(after.wakes)) {
    if (n - (before.wakes[thread] || 0) > 0) console.log(`  ${thread}: ${n - (before.wakes[thread] || 0)} wake-ups`);
  }

  // 9. A word-processor task graded with the office already running (the first grading starts
  // it and is not counted): 评分 -> the judge box.
  {
    const realtask = await showRealTaskPage(s);
    await openTask(s, realtask, "word2003_01");
    await judge(s, realtask, "word2003_01", 2004);
    for (let i = 0; i < Math.min(repeat, 10); i++) {
      await settled();
      const c0 = await cpuStart();
      const t0 = Date.now();
      await judge(s, realtask, "word2003_01", 2004);
      await cpuEnd("a Word task graded, warm (评分 -> box)", c0, Date.now() - t0);
    }
  }

  const openBase = await openTimes(indexCopy, repeat);  // the last: leaves the display

  console.log(`${repeat} repetitions each`);
  report("display opened -> home page complete", opened, openBase, ["in a frame", indexBase]);
  report("home -> unit study complete", study, studyBase);
  report("开始学习 -> first frame picture shown", start, jpegBase, ["pressed", pressBase.click]);
  report("double click on hot spot -> next picture", hotspot, jpegBase, ["pressed", pressBase.double]);
  reportCpu();
  if (process.env.VESTRO_BENCH_SPANS) {
    const spans = Object.fromEntries(Object.entries(windows).map(([step, w]) =>
      [step, w.map(([a, b]) => `${a.toFixed(6)},${b.toFixed(6)}`).join(" ")]));
    fs.writeFileSync(process.env.VESTRO_BENCH_SPANS, JSON.stringify(spans, null, 1));
  }
} finally {
  if (s) await s.close();
}
