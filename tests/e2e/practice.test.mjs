// Practice end to end: from the home page the learner opens unit study, searches, starts
// practising, works the first operation question through on its frame, sees it marked done in
// the number strip, switches the step-by-step hints off and on again and sees the bubble, lets
// the demonstration finish the next question and goes back to the home page.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { writeSample } from "./sample.mjs";

const program = process.env.VESTRO_PROGRAM;
const contentBuilder = process.env.VESTRO_CONTENT;
const chromiumPath = process.env.VESTRO_CHROMIUM || "/usr/bin/chromium";
const chromiumArgs = ["--no-sandbox", "--disable-gpu", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

let proc, output = "", home, runtime, profile, context, page;

function waitForOutput(pattern, ms = 15000) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no ${pattern} in: ${output}`)), ms);
    const check = () => {
      const m = pattern.exec(output);
      if (m) {
        clearTimeout(timer);
        proc.stdout.off("data", check);
        resolve(m);
      }
    };
    proc.stdout.on("data", check);
    check();
  });
}

// The frame of the HTML surface whose page file is `name`, once its page is ready.
async function frameOf(name, ms = 20000) {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    for (const handle of await page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      if (frame && frame.url().includes(name)) {
        try {
          await frame.waitForFunction(() => window.__vestroGeneration !== undefined,
            null, { timeout: 2000 });
          return { handle, frame };
        } catch { /* replaced while loading: look again */ }
      }
    }
    await page.waitForTimeout(100);
  }
  throw new Error(`no surface shows ${name}`);
}

async function shows(name) {
  for (const handle of await page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    if (frame && frame.url().includes(name)) return true;
  }
  return false;
}

async function until(condition, what, ms = 20000) {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    if (await condition()) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`timed out waiting for ${what}`);
}

// The question's frame: the largest picture surface on the display.
async function frameBox() {
  let best = null;
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && (!best || box.width * box.height > best.width * best.height)) best = box;
  }
  return best;
}

// A click the page reports as the learner's, also where the element lies outside the window.
async function clickIn(frame, selector) {
  await frame.locator(selector).evaluate((el) => el.click());
}

before(async () => {
  assert.ok(program && contentBuilder, "VESTRO_PROGRAM and VESTRO_CONTENT name the programs");
  home = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-practice-"));
  runtime = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-run-"));
  profile = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-chromium-"));
  writeSample(home, contentBuilder);
  proc = spawn(program, ["--home", home, "--no-browser"], {
    stdio: ["ignore", "pipe", "inherit"],
    env: { ...process.env, XDG_RUNTIME_DIR: runtime },
  });
  proc.stdout.setEncoding("utf8");
  proc.stdout.on("data", (d) => { output += d; });
  const [, url] = await waitForOutput(/display at (http:\/\/127\.0\.0\.1:\d+\/launch\?token=[0-9a-f]{32})/);
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: chromiumArgs,
    viewport: { width: 1280, height: 800 },
  });
  page = context.pages()[0] || await context.newPage();
  await page.goto(url);
});

after(async () => {
  if (proc && proc.exitCode === null) proc.kill("SIGKILL");
  try {
    if (context) await context.close();
  } finally {
    for (const dir of [home, runtime, profile]) {
      if (dir) fs.rmSync(dir, { recursive: true, force: true });
    }
  }
});

test("a question is practised from unit study and the learner comes back home", async () => {
  // Home page -> unit study; the search box is typed into with the keyboard.
  const homePage = await frameOf(".index.htm");
  await homePage.frame.locator("#btn_dyxx").click();
  let study = await frameOf(".dyxx.htm");
  await study.frame.locator("#match").click();
  await page.keyboard.type("文档");
  await study.frame.locator("#btn_exer_search").click();
  // Four operation questions and one choice mention documents.
  await until(async () => {
    study = await frameOf(".dyxx.htm");
    return study.frame.evaluate(() => !!document.getElementById("tr4") &&
      !document.getElementById("tr5") &&
      document.getElementById("tr0").textContent.includes("新建")).catch(() => false);
  }, "the search result");
  await study.frame.locator("#btn_exer_start").click();

  // Question 1 beside its side panel: a double click on its hot spot finishes it.
  let panel = await frameOf(".exerplay_right.htm");
  assert.match(await panel.frame.locator(".tmyqNum").innerText(), /第 1 题,共 5 题/);
  await frameOf(".exerplay_left.htm");
  let box;
  await until(async () => (box = await frameBox()) && box.width > 700, "the question's frame");
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  let exercise = await frameOf(".exerplay.htm");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "curseltm");

  // The next number opens question 2; the strip marks question 1 done.
  await clickIn(exercise.frame, "#tm2");
  await frameOf(".exerplay_left.htm");
  await until(async () => (await panel.frame.locator(".tmyqNum").innerText()
    .catch(() => "")).includes("第 2 题"), "the panel of question 2");
  panel = await frameOf(".exerplay_right.htm");

  // Step-by-step hints: off (the bubble goes), then on by the panel's box (the bubble comes and
  // the exercise page is written again).
  if (!(await shows(".help"))) await frameOf(".help");
  await panel.frame.locator("#btn_sbs").click();
  await until(async () => !(await shows(".help")), "the bubble hidden");
  panel = await frameOf(".exerplay_right.htm");
  assert.equal(await panel.frame.locator("#btn_sbs").inputValue(), "手把手教学");
  await panel.frame.locator("#cb_autoshowkey").click();  // unticked
  await panel.frame.locator("#cb_autoshowkey").click();  // ticked: hints on
  const bubble = await frameOf(".help");
  assert.ok((await bubble.frame.locator("body").innerText()).length > 0, "the bubble has a hint");
  exercise = await frameOf(".exerplay.htm");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "masteredtm");
  assert.equal(await exercise.frame.locator("#tm2").getAttribute("class"), "curseltm");

  // The demonstration plays question 2 to its last frame, where no hint is left to show; then
  // the exercise page is written again.
  await exercise.frame.evaluate(() => { window.__beforeDemo = true; });
  await panel.frame.locator("#btn_slide").click();
  // The fake pointer shows as a layer of its own and glides from step to step.
  await until(async () => (await page.$$("[data-kind=pointer]")).length === 1,
    "the demonstration's pointer", 30000);
  const pointerAt = () => page.$eval("[data-kind=pointer]",
    (el) => `${el.style.left},${el.style.top}`).catch(() => null);
  const firstAt = await pointerAt();
  await until(async () => { const at = await pointerAt(); return at === null || at !== firstAt; },
    "the pointer to move", 30000);
  await until(async () => {
    for (const handle of await page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      if (frame && frame.url().includes(".exerplay.htm") &&
          await frame.evaluate(() => window.__vestroGeneration !== undefined &&
            !window.__beforeDemo).catch(() => false)) return true;
    }
    return false;
  }, "the exercise page after the demonstration", 90000);
  assert.equal(await shows(".help"), false, "the question stands at its last frame");
  await until(async () => (await page.$$("[data-kind=pointer]")).length === 0,
    "the pointer to go with the demonstration's end", 10000);

  // Back to unit study, and home.
  panel = await frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  study = await frameOf(".dyxx.htm");
  assert.equal(await study.frame.locator("#tr0 img").getAttribute("src"), "images/yes.png");
  await clickIn(study.frame, "div#btn_return");
  const back = await frameOf(".index.htm");
  await back.frame.locator("#btn_dyxx").waitFor();
  assert.equal(await shows(".exerplay_right.htm"), false);
});
