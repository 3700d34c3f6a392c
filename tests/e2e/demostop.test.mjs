// 答案演示 pressed a second time stops the demonstration, also when the side panel it presses is
// the document before the one the demonstration's start wrote (its new page still on the way, as
// on a busy machine): the press reaches the program as a press on the new page, once. A press
// on the panel's title strip meanwhile fails no request and raises no error in the page.
//
// F11 at the moment a demonstration is about to click: its pointer has reached the point and the
// ripple shows (the pointer goes with it). Whenever the stop comes, nothing the demonstration
// does after it reaches the question: no way is recorded for the learner (a demonstration's own
// clicks record none), and the question does not move after the demonstration has ended.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-demostop-",
    viewport: { width: 1280, height: 1024 } });
  faults = watchFaults(s.page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

const pointers = () => s.page.$$("[data-kind=pointer]").then((list) => list.length);

test("答案演示 pressed again on the panel being replaced stops the demonstration", async () => {
  await s.openQuestion(1003);
  const panel = await s.frameOf(".exerplay_right.htm");
  const first = await panel.frame.evaluate(() => window.__vestroGeneration);
  // The panel's new page (renewed in place or loaded anew) is held back until released.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await s.page.route(/\.exerplay_right\.htm/, async (route) => {
    await held;
    await route.continue();
  });
  try {
    await panel.frame.locator("#btn_slide").click();
    await s.until(async () => (await pointers()) === 1, "the demonstration's pointer");
    await s.until(async () => Number(await s.pageGeneration(".exerplay_right.htm")) > first,
      "the panel written again for the demonstration");
    assert.equal(await panel.frame.evaluate(() => window.__vestroGeneration), first,
      "the panel shown is still the document before");
    // A press on its title strip (which asks the program to drag the panel) fails nothing.
    await panel.frame.locator(".EplayTop[onmousedown]").click();
    await panel.frame.locator("#btn_slide").click();
    // The stop writes the panel once more.
    await s.until(async () => Number(await s.pageGeneration(".exerplay_right.htm")) > first + 1,
      "the panel written again for the stop");
  } finally {
    release();
    await s.page.unrouteAll({ behavior: "wait" });
  }
  await s.frameOf(".exerplay_right.htm");
  // Stopped: the pointer does not come back and the question's frame stays as it is.
  let box;
  await s.until(async () => !!(box = await s.frameBox()), "the question's frame");
  for (const end = Date.now() + 2500; Date.now() < end;) {
    assert.equal(await pointers(), 0, "no demonstration pointer after the stop");
    assert.equal((await s.frameBox())?.src, box.src, "the question stays where the stop left it");
    await s.page.waitForTimeout(100);
  }
});

test("F11 during a ripple keeps its click from the question", async () => {
  await s.openQuestion(1003);
  // The pointer glides to its first click; it goes when the ripple starts.
  await s.press(".exerplay_right.htm", "#btn_slide");
  await s.until(async () => (await pointers()) === 1, "the demonstration's pointer");
  await s.until(async () => (await pointers()) === 0, "the ripple of the first click", 30000);
  await s.page.keyboard.press("F11");
  // The demonstration ends: the exercise page is written for the question as it stands.
  const exercise = await s.frameOf(".exerplay.htm");
  assert.ok(exercise);
  let box;
  await s.until(async () => !!(box = await s.frameBox()), "the question's frame");
  const shown = box.src;
  await s.page.waitForTimeout(1500);
  assert.equal((await s.frameBox()).src, shown, "the question stays where the stop left it");

  s.proc.kill("SIGTERM");
  assert.equal(await s.exited, 0);
  const ways = execFileSync("sqlite3", [path.join(s.home, "data.mdb"),
    "select count(*) from tb_op_tm_detail"], { encoding: "utf8" }).trim();
  assert.equal(ways, "0", "no way recorded for a click the learner did not make");
});
