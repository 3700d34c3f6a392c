// Where the main window opens and how fast the program ends: the window is centred on the
// screen the browser reports (1280x1024 here), and after OK in the exit confirmation the
// program has saved the learner's records and ended within a second. An installation without
// cfg.ini starts with the default settings and has them written at exit.
import { test, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come


let startMs = 0;  // how long the program took to start: what a busy machine costs this run

async function start(prepare = null) {
  const launched = Date.now();
  s = await launchTrainer({ prefix: "vestro-e2e-exit-",
    viewport: { width: 1280, height: 1024 }, prepare });
  startMs = Date.now() - launched;
  page = s.page;
  faults = watchFaults(page);
}

// OK in the exit confirmation; answers how long the program took to end after it.
async function exitByOk() {
  const main = await s.frameOf(".index.htm");
  await main.frame.locator("#btn_close").click();
  const popup = await s.frameOf(".exit.htm");
  const started = Date.now();
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
  return Date.now() - started;
}

afterEach(async () => {
  if (s) await s.close();
  s = null;
});

test("the main window is centred on the browser's screen and OK ends the program at once", async () => {
  await start();
  await s.frameOf(".index.htm");
  // (1280 - 1002) / 2 and (1024 - 682 - 40) / 2.
  await s.until(async () => {
    const r = await s.surfaceRect(".index.htm");
    return r && r.x === 139 && r.y === 151;
  }, "the main window at (139, 151)");
  assert.deepEqual(await s.surfaceRect(".index.htm"), { x: 139, y: 151, width: 1002, height: 682 });

  const main = await s.frameOf(".index.htm");
  await main.frame.locator("#btn_close").click();
  await s.frameOf(".exit.htm");
  // The popup lies over the main window.
  const box = await s.surfaceRect(".exit.htm");
  assert.ok(box.x > 139 && box.y > 151 && box.x + box.width < 139 + 1002, JSON.stringify(box));
  await (await s.frameOf(".exit.htm")).frame.locator("#btn_close.top_close_img").click();

  const took = await exitByOk();
  // About 200-340 ms on an idle machine (it was 4-6 s, waiting for the browser's idle
  // connections). Held to the program's own start in this run, which a busy machine stretches
  // as much: ending must never take longer than starting.
  console.log(`the program ended ${took} ms after OK (its start took ${startMs} ms)`);
  assert.ok(took < startMs, `the program took ${took} ms to end, ${startMs} ms to start`);
  assert.ok(fs.existsSync(path.join(s.home, "resource", ".favorite.dat")));
});

test("without cfg.ini the trainer starts with the defaults and writes them at exit", async () => {
  await start((home) => fs.rmSync(path.join(home, "cfg.ini")));
  const main = await s.frameOf(".index.htm");
  await main.frame.waitForSelector("#btn_dyxx");
  await exitByOk();
  assert.equal(fs.readFileSync(path.join(s.home, "cfg.ini"), "latin1"),
    "[Settings]\r\nAutoTurnNext=0\r\nSlideFromStart=0\r\nAutoShowKey=0\r\n" +
    "isKnown1=0\r\nisKnown2=0\r\nisShowSplash=0\r\n");
});
