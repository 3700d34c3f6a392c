// The trainer end to end: the program starts on a fresh sample installation, the home page is
// shown in headless Chromium, the window buttons reach the main window, and closing ends the
// process after the run's records were written.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, execFileSync } from "node:child_process";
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

async function homeFrame() {
  const handle = await page.waitForSelector("iframe[data-kind=html]");
  const frame = await handle.contentFrame();
  await frame.waitForFunction(() => window.__vestroGeneration !== undefined);
  await frame.waitForSelector("#btn_dyxx");
  return frame;
}

before(async () => {
  assert.ok(program && contentBuilder, "VESTRO_PROGRAM and VESTRO_CONTENT name the programs");
  home = fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-start-"));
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

test("the home page shows the product, the subject and its buttons", async () => {
  const frame = await homeFrame();
  assert.equal(await frame.title(), "Lomarin");
  assert.equal(await frame.locator("#kmtitle, img[src='images/kmtitle.png']").first()
    .getAttribute("alt"), "OrvixOffice办公组合");
  for (const id of ["btn_min", "btn_close", "btn_dyxx", "btn_mnkc", "btn_fav", "btn_myerror",
    "btn_update"]) {
    const box = await frame.locator(`img#${id}`).boundingBox();
    assert.ok(box && box.width > 0, `${id} is shown`);
  }
  // The pictures and the page's scripts came from the resource folder.
  const loaded = await frame.evaluate(() => document.getElementById("btn_dyxx").naturalWidth);
  assert.equal(loaded, 200);
  assert.equal(await frame.evaluate(() => typeof window.jQuery), "function");
});

test("the minimise button reaches the main window", async () => {
  const frame = await homeFrame();
  await frame.locator("#btn_min").click();
  await waitForOutput(/vestro: minimise/);
});

test("closing asks in a popup, then ends the process after the run's records are written", async () => {
  const frame = await homeFrame();
  await frame.locator("#btn_close").click();
  // The confirmation is a popup page over the home page (its own test drives it further).
  const handle = page.locator("iframe[data-kind=html]").nth(1);
  await handle.waitFor();
  const popup = await (await handle.elementHandle()).contentFrame();
  await popup.waitForFunction(() => window.__vestroGeneration !== undefined);
  await popup.locator("#btn_ok").click();
  assert.equal(await exited, 0);

  const db = path.join(home, "data.mdb");
  const rows = execFileSync("sqlite3", [db, "select f_userid, f_jifen from tb_op_login"],
    { encoding: "utf8" }).trim();
  assert.equal(rows, "default|1");
  assert.equal(execFileSync("sqlite3", [db, "select count(*) from tb_rawdata"],
    { encoding: "utf8" }).trim(), "0");
  for (const file of [".favorite.dat", ".error.dat"]) {
    assert.ok(fs.existsSync(path.join(home, "resource", file)), `${file} saved`);
  }
});
