// The popups end to end: the main window's close button opens its confirmation in a popup over
// the home page; its header band drags the main window, a press and move elsewhere on the home
// page moves nothing; the popup is dragged by its
// strip without the releasing click acting and without moving the main window, cancelled by its
// cross, opened again and answered with OK, which ends the program.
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

let proc, output = "", home, runtime, profile, context, page, exited;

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
async function frameOf(name, ms = 15000) {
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

async function surfaceCount() {
  return page.locator("iframe[data-kind=html]").count();
}

// Where the surface showing `name` lies on the display, or null when none shows it.
function surfaceRect(name) {
  return page.evaluate((n) => {
    const f = [...document.querySelectorAll("iframe[data-kind=html]")].find((el) => {
      try {
        return el.contentWindow.location.href.includes(n);
      } catch {
        return false;
      }
    });
    if (!f) return null;
    const r = f.getBoundingClientRect(), d = f.parentElement.getBoundingClientRect();
    return { x: r.x - d.x, y: r.y - d.y, width: r.width, height: r.height };
  }, name);
}

// Waits until the surface showing `name` lies at (x, y) on the display.
async function surfaceAt(name, x, y, ms = 15000) {
  const deadline = Date.now() + ms;
  let r = null;
  while (Date.now() < deadline) {
    r = await surfaceRect(name);
    if (r && Math.abs(r.x - x) <= 1 && Math.abs(r.y - y) <= 1) return;
    await page.waitForTimeout(50);
  }
  throw new Error(`${name} is at ${JSON.stringify(r)}, not ${x},${y}`);
}

// Presses at (x, y) of the display page, moves by (dx, dy) in small steps and releases.
async function drag(x, y, dx, dy) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 8 });
  await page.mouse.up();
}

before(async () => {
  assert.ok(program && contentBuilder, "VESTRO_PROGRAM and VESTRO_CONTENT name the programs");
  home = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-popups-"));
  runtime = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-run-"));
  profile = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-chromium-"));
  writeSample(home, contentBuilder);
  proc = spawn(program, ["--home", home, "--no-browser"], {
    stdio: ["ignore", "pipe", "inherit"],
    env: { ...process.env, XDG_RUNTIME_DIR: runtime },
  });
  exited = new Promise((resolve) => proc.on("exit", (code) => resolve(code)));
  proc.stdout.setEncoding("utf8");
  proc.stdout.on("data", (d) => { output += d; });
  const [, url] = await waitForOutput(/display at (http:\/\/127\.0\.0\.1:\d+\/launch\?token=[0-9a-f]{32})/);
  context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, headless: true, args: chromiumArgs,
    viewport: { width: 1100, height: 760 },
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

test("the close confirmation is dragged, cancelled, then answered with OK", async () => {
  const main = await frameOf(".index.htm");
  // The header band drags the main window: its page asks for the drag on the press.
  const before = await surfaceRect(".index.htm");
  const band = await main.frame.locator(".t_space").boundingBox();
  await drag(band.x + 200, band.y + 20, 30, 20);
  await surfaceAt(".index.htm", before.x + 30, before.y + 20);
  const back = await main.frame.locator(".t_space").boundingBox();
  await drag(back.x + 200, back.y + 20, -30, -20);
  await surfaceAt(".index.htm", before.x, before.y);

  await main.frame.locator("#btn_close").click();

  let popup = await frameOf(".exit.htm");
  assert.equal(await popup.frame.title(), "重要提示");
  assert.match(await popup.frame.locator(".import_maintext").innerText(), /你确定要关闭程序？/);
  const box = await popup.handle.boundingBox();
  const mainBox = await main.handle.boundingBox();
  assert.equal(Math.round(box.width), 360);
  assert.equal(Math.round(box.height), 240);
  // Centred on the screen, over the main window.
  const desk = await page.locator("iframe[data-kind=html]").first().evaluate(
    (el) => el.parentElement.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(box.x - desk.x - (desk.width - 360) / 2) <= 1, `x ${box.x}`);
  assert.ok(box.x > mainBox.x && box.y > mainBox.y);

  // A press and move on the home page below its header belongs to the page: nothing moves.
  const mainAt = await surfaceRect(".index.htm");
  await drag(mainBox.x + 60, mainBox.y + mainBox.height - 60, 40, -30);
  assert.deepEqual(await surfaceRect(".index.htm"), mainAt, "main window after a page drag");

  // Dragged twice by its strip: the popup follows the pointer and the main window stays. The
  // release makes a click on the strip's page, which must not act; the second drag starts from
  // where the first one left the popup.
  let at = await surfaceRect(".exit.htm");
  for (const [dx, dy] of [[50, -35], [-30, 45]]) {
    // Bounding boxes of elements in a frame are given in the display page's own coordinates.
    const grip = await popup.frame.locator(".import_close").boundingBox();
    await drag(grip.x + 40, grip.y + 10, dx, dy);
    at = { ...at, x: at.x + dx, y: at.y + dy };
    await surfaceAt(".exit.htm", at.x, at.y);
    assert.deepEqual(await surfaceRect(".index.htm"), mainAt, `main window after ${dx},${dy}`);
  }
  assert.equal(await surfaceCount(), 2);
  assert.equal(proc.exitCode, null);

  // The cross closes it; the program goes on.
  popup = await frameOf(".exit.htm");
  await popup.frame.locator("#btn_close.top_close_img").click();
  await page.waitForFunction(() => document.querySelectorAll("iframe[data-kind=html]").length === 1);
  assert.equal(proc.exitCode, null);

  // Opened again: OK ends the program after its records are written.
  await (await frameOf(".index.htm")).frame.locator("#btn_close").click();
  popup = await frameOf(".exit.htm");
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await exited, 0);
  assert.ok(fs.existsSync(path.join(home, "resource", ".favorite.dat")));
});
