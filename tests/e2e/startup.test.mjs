// The trainer end to end: the program starts on a fresh sample installation, the home page is
// shown in headless Chromium, the window buttons reach the main window, and closing ends the
// process after the run's records were written.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";
import { idle, wakeups } from "./processclock.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

async function homeFrame() {
  const handle = await page.waitForSelector("iframe[data-kind=html]");
  const frame = await handle.contentFrame();
  await frame.waitForFunction(() => window.__vestroGeneration !== undefined);
  await frame.waitForSelector("#btn_dyxx");
  return frame;
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-start-",
    viewport: { width: 1100, height: 760 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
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
  assert.deepEqual(faults, []);
});

// Left alone on its home page the program sleeps: its threads together wake a few times in a
// quiet 5 s at most (the event stream's heartbeat, a late answer), not on a clock of their own,
// and the display page asks for nothing. Wake-ups (a thread going to sleep) rather than processor
// time, which a loaded machine stretches, and not the scheduler's preemptions, which a loaded
// machine multiplies.
test("the program idle on its home page neither polls nor is polled", async () => {
  await homeFrame();
  assert.ok((await idle(s.proc.pid, { ms: 15000 })) >= 0, "the program settles after the start");
  const requests = [];
  const onRequest = (r) => requests.push(r.url());
  page.on("request", onRequest);
  const before = wakeups(s.proc.pid);
  await page.waitForTimeout(5000);
  const after = wakeups(s.proc.pid);
  page.off("request", onRequest);
  const woke = Object.entries(after).map(([thread, n]) => [thread, n - (before[thread] ?? 0)])
    .filter(([, n]) => n > 0);
  const total = woke.reduce((sum, [, n]) => sum + n, 0);
  assert.ok(total <= 12, `${total} wake-ups in 5 s: ${JSON.stringify(woke)}`);
  assert.deepEqual(requests, []);
  assert.deepEqual(faults, []);
});

test("the minimise button puts the main window on the display's task bar", async () => {
  const frame = await homeFrame();
  await frame.locator("#btn_min").click();
  const tab = page.locator("#taskbar .task");
  await tab.waitFor();
  await tab.click();
  await tab.waitFor({ state: "detached" });
  await homeFrame();
  assert.deepEqual(faults, []);
});

test("closing asks in a popup, then ends the process after the run's records are written", async () => {
  const frame = await homeFrame();
  await frame.locator("#btn_close").click();
  // The confirmation is a popup page over the home page (its own test drives it further).
  const handle = page.locator("iframe[data-kind=html]").nth(1);
  await handle.waitFor();
  const popup = await (await handle.elementHandle()).contentFrame();
  await popup.waitForFunction(() => window.__vestroGeneration !== undefined);
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);

  const db = path.join(s.home, "data.mdb");
  const rows = execFileSync("sqlite3", [db, "select f_userid, f_jifen from tb_op_login"],
    { encoding: "utf8" }).trim();
  assert.equal(rows, "default|1");
  assert.equal(execFileSync("sqlite3", [db, "select count(*) from tb_rawdata"],
    { encoding: "utf8" }).trim(), "0");
  for (const file of [".favorite.dat", ".error.dat"]) {
    assert.ok(fs.existsSync(path.join(s.home, "resource", file)), `${file} saved`);
  }
});
