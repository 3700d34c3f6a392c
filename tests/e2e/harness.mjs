// What every browser test does around its steps: start a program of ours on a display of its
// own, open that display in headless Chromium, wait for pages and for the program's output, and
// clean everything up at the end.
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";

const chromiumPath = process.env.VESTRO_CHROMIUM || "/usr/bin/chromium";
const chromiumArgs = ["--no-sandbox", "--disable-gpu", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

// The sample installation a test runs the trainer on: a copy of the one the build wrote for the
// tests (VESTRO_SAMPLE), or, without it, one written by the content builder.
function writeSample(home, contentBuilder) {
  const prepared = process.env.VESTRO_SAMPLE;
  if (prepared && fs.existsSync(path.join(prepared, "cfg.ini"))) {
    fs.cpSync(prepared, home, { recursive: true });
  } else {
    execFileSync(contentBuilder, ["sample", home]);
  }
}

class Session {
  constructor() {
    this.output = "";
    this.dirs = [];
  }

  tempDir(prefix) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
    this.dirs.push(dir);
    return dir;
  }

  // Resolves with the match once the program has printed `pattern`.
  waitForOutput(pattern, ms = 15000) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no ${pattern} in: ${this.output}`)), ms);
      const check = () => {
        const m = pattern.exec(this.output);
        if (m) {
          clearTimeout(timer);
          this.proc.stdout.off("data", check);
          resolve(m);
        }
      };
      this.proc.stdout.on("data", check);
      check();
    });
  }

  // The frame of the HTML surface whose page file is `name`, once its page is ready: the
  // document of the generation its window shows now. (A page written again loads beside the
  // document shown, which stays until the new one has loaded; the program takes no input from
  // the old one.)
  async frameOf(name, ms = 60000) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
      for (const handle of await this.page.$$("iframe[data-kind=html]")) {
        const frame = await handle.contentFrame();
        if (frame && frame.url().includes(name)) {
          try {
            await frame.waitForFunction(() => window.__vestroGeneration !== undefined &&
              String(window.__vestroGeneration) === window.frameElement?.dataset.generation,
              null, { timeout: 2000 });
            return { handle, frame };
          } catch { /* replaced while loading: look again */ }
        }
      }
      await this.page.waitForTimeout(100);
    }
    throw new Error(`no surface shows ${name}; ${await this.whatShows()}`);
  }

  // What the display shows now, for a failure's message: the page files of its HTML surfaces
  // and the texts of the boxes waiting.
  async whatShows() {
    const pages = [];
    for (const handle of await this.page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      const url = frame ? frame.url() : "";
      pages.push(url.slice(url.lastIndexOf("/") + 1) || "(blank)");
    }
    const boxes = await this.page.locator("#prompts .msgbox").allInnerTexts().catch(() => []);
    return `pages: ${pages.join(", ") || "none"}; boxes: ${
      boxes.map((b) => JSON.stringify(b.replace(/\s+/g, " "))).join(", ") || "none"}`;
  }

  // What the browser knows of the HTML surface showing the page file `name`: where it lies on
  // the display's desktop (`rect`) and the generation of the page its window shows now (the
  // program's count of the times it wrote that window's page); null when none shows it.
  surfaceFacts(name) {
    return this.page.evaluate((n) => {
      const f = [...document.querySelectorAll("iframe[data-kind=html]")].find((el) => {
        try {
          return el.contentWindow.location.href.includes(n);
        } catch {
          return false;
        }
      });
      if (!f) return null;
      const r = f.getBoundingClientRect(), d = f.parentElement.getBoundingClientRect();
      return { rect: { x: r.x - d.x, y: r.y - d.y, width: r.width, height: r.height },
        generation: f.dataset.generation };
    }, name).catch(() => null);
  }

  async pageGeneration(name) {
    return (await this.surfaceFacts(name))?.generation ?? null;
  }

  // Presses `selector` on the page `name` shows now, once. (A press on a document its window is
  // replacing reaches the program as a press on the page that replaces it.)
  async press(name, selector) {
    const { frame } = await this.frameOf(name);
    await frame.locator(selector).click();
  }

  // One press of the pointer where `selector` of the page `name` shows now, as the learner sees
  // it: whatever lies on top there takes it.
  async pressWhereSeen(name, selector) {
    const { frame } = await this.frameOf(name);
    const box = await frame.locator(selector).boundingBox();
    if (!box) throw new Error(`${selector} on ${name} has no place`);
    await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }

  // The question's frame: the largest picture surface on the display (its box, picture address
  // and surface id), or null when none shows. Each frame of a question is a window of its own, so
  // the id says which frame shows; the address does not: a repaint changes it on the same frame,
  // and two frames with the same picture may share it (a picture the display brought ahead is
  // addressed by its bytes).
  async frameBox() {
    let best = null;
    for (const img of await this.page.$$("img[data-kind=picture]")) {
      const box = await img.boundingBox();
      if (box && (!best || box.width * box.height > best.width * best.height)) {
        best = { ...box, src: await img.getAttribute("src"), id: await img.getAttribute("data-surface") };
      }
    }
    return best;
  }

  // Where the HTML surface showing the page file `name` lies on the display (its position on
  // the display's desktop and its size), or null when none shows it.
  async surfaceRect(name) {
    return (await this.surfaceFacts(name))?.rect ?? null;
  }

  // Waits until the surface showing `name` lies at (x, y) on the display, give or take a pixel.
  async surfaceAt(name, x, y, ms = 15000) {
    const deadline = Date.now() + ms;
    let r = null;
    while (Date.now() < deadline) {
      r = await this.surfaceRect(name);
      if (r && Math.abs(r.x - x) <= 1 && Math.abs(r.y - y) <= 1) return;
      await this.page.waitForTimeout(50);
    }
    throw new Error(`${name} is at ${JSON.stringify(r)}, not ${x},${y}`);
  }

  // Waits (at most `ms`, without failing) until the main window's home page stands where the
  // program centres it once the display has told it the screen's size, or a box waits for an
  // answer: until then the window lies where start-up put it, and a click aimed at it would land
  // where it is about to leave.
  async placed(ms = 15000) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
      const prompted = await this.page.evaluate(() => {
        const prompts = document.getElementById("prompts");
        return !!prompts && prompts.childElementCount > 0;  // a box waits for an answer
      }).catch(() => false);
      const r = await this.surfaceRect(".index.htm");
      const desk = await this.page.evaluate(() => {
        const f = document.querySelector("iframe[data-kind=html]");
        return f ? f.parentElement.getBoundingClientRect().width : 0;
      }).catch(() => 0);
      const centred = prompted || (!!r && Math.round(r.x) === Math.floor((desk - r.width) / 2));
      if (centred) return true;
      await this.page.waitForTimeout(50);
    }
    return false;
  }

  // Searches the unit-study list shown now as a learner does: `match` typed into the search box,
  // then the search button. Waits for the list the search writes and returns its page and the
  // requirement text of each row, in list order. A number finds the question with that id alone.
  async searchUnitStudy(match) {
    // (The box keeps the text of the search before: it is emptied first. Text typed into a list
    // page that the program is writing again is lost with it, and the page written shows the
    // search before: the text is typed again on the page shown now until the box holds it.)
    let study;
    await this.until(async () => {
      study = await this.frameOf(".dyxx.htm");
      const box = study.frame.locator("#match");
      await box.fill("");
      await box.click();
      await this.page.keyboard.type(String(match));
      return (await box.inputValue().catch(() => "")) === String(match);
    }, `the search box to hold ${match}`);
    await study.frame.evaluate(() => { window.__vestroBeforeSearch = true; });
    await study.frame.locator("#btn_exer_search").click();
    let found = null;
    await this.until(async () => {
      const now = await this.frameOf(".dyxx.htm");
      // (The page is read once it is whole: its bridge runs before the rest is parsed.)
      const rows = await now.frame.evaluate(() => (window.__vestroBeforeSearch ||
        document.readyState === "loading" ? null
        : [...document.querySelectorAll("tr.content td.td4")].map((td) => td.innerText.trim())))
        .catch(() => null);
      if (rows) found = { study: now, rows };
      return !!rows;
    }, `the search for ${match}`);
    return found;
  }

  // Opens question `id` alone from unit study, from the home page or from a question shown now,
  // waits for its side panel to ask what its row asks, moves the pointer off the frame (no hover
  // changes its picture) and returns its requirement text.
  async openQuestion(id) {
    if (await this.shows(".exerplay_right.htm")) {
      await this.press(".exerplay_right.htm", "#btn_exerplay_back");
      await this.until(() => this.shows(".dyxx.htm"), "unit study after 返回");
    } else {
      const home = await this.frameOf(".index.htm");
      await home.frame.locator("#btn_dyxx").click();
    }
    // All units (the page comes back as it was left, perhaps on a unit), then the search.
    await this.allUnits();
    const { study, rows } = await this.searchUnitStudy(id);
    assert.equal(rows.length, 1, `the search for ${id} lists that question alone`);
    await study.frame.locator("#btn_exer_start").click();
    await this.until(async () => {
      const panel = await this.frameOf(".exerplay_right.htm");
      return (await panel.frame.locator(".topic_textarea").innerText().catch(() => "")).trim() ===
        rows[0];
    }, `question ${id} beside its panel`);
    await this.page.mouse.move(2, 2);
    return rows[0];
  }

  // Unit study, shown now, lists all units: returns its page once written again.
  async allUnits() {
    let list = await this.frameOf(".dyxx.htm");
    await list.frame.evaluate(() => { window.__before = true; });
    await list.frame.locator("div#chapter0").evaluate((el) => el.click());
    await this.until(async () => {
      list = await this.frameOf(".dyxx.htm");
      return list.frame.evaluate(() => !window.__before).catch(() => false);
    }, "unit study with all units");
    return list;
  }

  // Whether some HTML surface shows the page file `name` now.
  async shows(name) {
    for (const handle of await this.page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      if (frame && frame.url().includes(name)) return true;
    }
    return false;
  }

  // 登录 on the exam's login page; answers once that page has gone (the loading page that
  // follows may come and go between two looks on a busy machine).
  async logIn() {
    await (await this.frameOf(".login.htm")).frame.locator("#btn_login").click();
    await this.until(async () => !(await this.shows(".login.htm")), "the login page to go");
  }

  // The Yes button of the box that waits now, once one shows (a busy machine may take a while
  // to ask).
  async yesButton() {
    const button = this.page.locator('#prompts .msgbox button[data-answer="6"]');
    try {
      await button.waitFor({ timeout: 30000 });
    } catch {
      throw new Error(`no box to answer Yes; ${await this.whatShows()}`);
    }
    return button;
  }

  // Answers the message box that waits now with Yes and waits for it to go.
  async answerYes() {
    await (await this.yesButton()).click();
    await this.until(async () => (await this.page.locator("#prompts .msgbox").count()) === 0,
      "the box to go", 5000).catch(() => {});
  }

  // Answers the box that waits now with Yes, the answer reaching the program late, as on a busy
  // machine: it is held until `heldEnough()` says so (say, once the program has sent a few
  // lists, which still name the box). Whether the box showed again in that time.
  async answerYesLate(heldEnough) {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await this.page.route("**/answer", async (route) => {
      await held;
      await route.continue();
    });
    try {
      await (await this.yesButton()).click();
      let back = false;
      await this.until(async () => {
        back ||= (await this.page.locator("#prompts .msgbox").count()) > 0;
        return heldEnough();
      }, "the held answer's time");
      return back;
    } finally {
      release();
      // The held answer goes on before the route goes (the page has no other route).
      await this.page.unrouteAll({ behavior: "wait" });
    }
  }

  async until(condition, what, ms = 60000) {
    const deadline = Date.now() + ms;
    while (Date.now() < deadline) {
      if (await condition()) return;
      await this.page.waitForTimeout(100);
    }
    throw new Error(`timed out waiting for ${what}`);
  }

  async close() {
    if (this.proc && this.proc.exitCode === null) this.proc.kill("SIGKILL");
    try {
      if (this.context) await this.context.close();
    } finally {
      for (const dir of this.dirs) fs.rmSync(dir, { recursive: true, force: true });
    }
  }
}

// Starts `program --home <fresh folder> --no-browser` and opens its display. With
// `contentBuilder` the folder holds a sample installation, which `prepare(home)` may change
// before the start, and the program gets a runtime folder of its own (its single-instance
// registry); `s.env` is its environment, for a second start. `env` adds variables. With `home`
// the program starts again on that installation, as it was left (the session that made it
// removes it). `args` are further switches of the program (such as "--print-opens"). With
// `launchPage` the program opens the browser itself, as for a learner: a stand-in for xdg-open
// takes the page it is given, and the browser opens that file (`s.launchPage`). The session's
// close() ends it all.
export async function launch({ program, contentBuilder = null, prefix, viewport, home = null,
  prepare = null, env: extraEnv = {}, args = [], launchPage = false }) {
  const s = new Session();
  s.home = home || s.tempDir(prefix);
  const profile = s.tempDir("vestro-e2e-chromium-");
  let env = { ...process.env, ...extraEnv };
  if (contentBuilder) {
    env.XDG_RUNTIME_DIR = s.tempDir("vestro-e2e-run-");
    if (!home) writeSample(s.home, contentBuilder);
  }
  if (prepare) prepare(s.home);
  let opened = null;
  if (launchPage) {
    const bin = s.tempDir("vestro-e2e-opener-");
    opened = path.join(bin, "opened");
    fs.writeFileSync(path.join(bin, "xdg-open"), `#!/bin/sh\nprintf '%s' "$1" > "${opened}"\n`,
      { mode: 0o700 });
    env = { ...env, PATH: `${bin}:${env.PATH}` };
  }
  s.env = env;
  s.proc = spawn(program, ["--home", s.home, ...(launchPage ? [] : ["--no-browser"]), ...args],
    { stdio: ["ignore", "pipe", "inherit"], env });
  s.exited = new Promise((resolve) => s.proc.on("exit", (code, signal) => {
    s.exitedAt = Date.now();
    resolve(code ?? signal);
  }));
  s.proc.stdout.setEncoding("utf8");
  s.proc.stdout.on("data", (d) => { s.output += d; });
  // A start on a loaded machine under the sanitizers is slow: the announcement is waited for,
  // the limit only ends a start that hangs.
  const [, url] = await s.waitForOutput(
    /display at (http:\/\/127\.0\.0\.1:\d+\/launch\?token=[0-9a-f]{32})/, 120000);
  s.context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: chromiumArgs, viewport,
  });
  s.page = s.context.pages()[0] || await s.context.newPage();
  if (launchPage) {
    await s.until(async () => fs.existsSync(opened) && fs.readFileSync(opened, "utf8") !== "",
      "the opener to be given the launch page", 10000);
    s.launchPage = fs.readFileSync(opened, "utf8");
    await openDisplay(s.page, `file://${s.launchPage}`);
  } else {
    await openDisplay(s.page, url);
  }
  return s;
}

// Opens the display through its launch address: the page that address answers with leads the
// browser on to the display's own address, below the run's secret prefix ("/s/SECRET/").
export async function openDisplay(page, url) {
  const res = await page.goto(url);
  if (!res || res.ok()) await page.waitForURL(/^http:\/\/127\.0\.0\.1:\d+\/s\/[0-9a-f]{32}\/$/);
  return res;
}

// The trainer (VESTRO_PROGRAM) on a sample installation (VESTRO_CONTENT builds one when the
// build's prepared copy is missing).
export async function launchTrainer({ prefix, viewport, home = null, prepare = null, env,
  args = [] }) {
  const program = process.env.VESTRO_PROGRAM;
  const contentBuilder = process.env.VESTRO_CONTENT;
  assert.ok(program && contentBuilder, "VESTRO_PROGRAM and VESTRO_CONTENT name the programs");
  const s = await launch({ program, contentBuilder, prefix, viewport, home, prepare, env, args });
  await s.placed();
  return s;
}

// The machine a test changes under the trainer (tests/e2e/MachineShim.cpp, VESTRO_MACHINE_SHIM):
// `env` preloads it into a start (launchTrainer's `env`); `forward(seconds)` moves the trainer's
// wall clock on; `fill()` makes the disk of the test's installations (the paths that begin with
// `prefix`, launchTrainer's) full and `free()` frees it; `remove()` ends it all.
export function machineShim(prefix) {
  const lib = process.env.VESTRO_MACHINE_SHIM;
  assert.ok(lib, "VESTRO_MACHINE_SHIM names the preloaded machine");
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-machine-"));
  const clock = path.join(dir, "clock");
  const full = path.join(dir, "full");
  let shift = 0;
  // The sanitizers' runtime need not come first in a program the machine is preloaded into.
  const asan = [process.env.ASAN_OPTIONS, "verify_asan_link_order=0"].filter(Boolean).join(":");
  return {
    env: { LD_PRELOAD: lib, VESTRO_SHIM_CLOCK: clock, VESTRO_SHIM_FULL_FLAG: full,
      VESTRO_SHIM_FULL: path.join(os.tmpdir(), prefix), ASAN_OPTIONS: asan },
    forward(seconds) {
      shift += seconds;
      fs.writeFileSync(clock, String(shift));
    },
    fill() { fs.writeFileSync(full, ""); },
    free() { fs.rmSync(full, { force: true }); },
    remove() { fs.rmSync(dir, { recursive: true, force: true }); },
  };
}

// A click the page reports as the learner's, also where the element lies outside the window.
export async function clickIn(frame, selector) {
  await frame.locator(selector).evaluate((el) => el.click());
}

// Collects into the returned list, as they come, what a walk on `page` must not meet: responses
// of 400 and above, requests that failed (a surface replaced while its page loads cancels its
// requests; those are no fault) and errors in a console.
export function watchFaults(page) {
  const faults = [];
  page.on("response", (r) => {
    if (r.status() >= 400) faults.push(`${r.status()} ${r.url()}`);
  });
  page.on("requestfailed", (r) => {
    if (!/ERR_ABORTED/.test(r.failure()?.errorText || "")) {
      faults.push(`failed ${r.url()}: ${r.failure()?.errorText}`);
    }
  });
  page.on("console", (m) => {
    if (m.type() === "error") faults.push(`console: ${m.text()} (${m.location()?.url})`);
  });
  page.on("pageerror", (e) => faults.push(`page error: ${e.message}`));
  return faults;
}

// Pictures in every page surface of `page` that the browser holds without a size: missing or
// undecodable. (A picture button that is missing shows as a response of 404.)
export async function brokenPictures(page) {
  const broken = [];
  for (const handle of await page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    if (!frame) continue;
    const found = await frame.evaluate(async () => {
      const imgs = [...document.images];
      await Promise.all(imgs.map((img) => (img.complete ? null : new Promise((done) => {
        img.addEventListener("load", done, { once: true });
        img.addEventListener("error", done, { once: true });
        setTimeout(done, 60000);  // only a picture that never ends loading gives up
      }))));
      return imgs.filter((img) => img.getAttribute("src") && img.naturalWidth === 0)
        .map((img) => `${location.pathname}: ${img.getAttribute("src")}`);
    }).catch(() => []);
    broken.push(...found);
  }
  return broken;
}
