// 答案演示 pressed a second time stops the demonstration, also when the side panel it presses is
// the document before the one the demonstration's start wrote (its new page still on the way, as
// on a busy machine): the press reaches the program as a press on the new page, once. A press
// on the panel's title strip meanwhile fails no request and raises no error in the page.
//
// The question of the first test has a demonstration of nine frames (about thirteen seconds), so
// that the second press comes while it plays also on a loaded machine: a demonstration that has
// ended by itself is started again by the same press.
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

// The end of a demonstration, as the display shows it: the program writes the exercise page
// again (generation past `before`) once the demonstration has ended. A demonstration the stop
// did not stop plays on to its own end meanwhile, gliding its pointer to each click in turn:
// its pointer, seen again once it had gone after the stop, fails the test. Then the question's
// frame.
async function frameAfterEnd(before) {
  let gone = false;
  await s.until(async () => {
    const shown = await pointers();
    assert.ok(shown === 0 || !gone, "the demonstration plays on after the stop");
    gone ||= shown === 0;
    return Number(await s.pageGeneration(".exerplay.htm")) > before;
  }, "the exercise page written at the demonstration's end");
  await s.frameOf(".exerplay.htm");
  let box;
  await s.until(async () => !!(box = await s.frameBox()), "the question's frame");
  return box;
}

// Nothing moves after the end: no demonstration pointer comes back, and the frame shown stays
// (a frame is told by its surface id; its picture's address changes with a repaint).
async function staysFor(ms, box) {
  for (const end = Date.now() + ms; Date.now() < end;) {
    assert.equal(await pointers(), 0, "no demonstration pointer after the stop");
    const now = await s.frameBox();
    assert.equal(now?.id, box.id,
      `the question stays where the stop left it; ${await s.whatShows()}`);
    await s.page.waitForTimeout(100);
  }
}

test("答案演示 pressed again on the panel being replaced stops the demonstration", async () => {
  await s.openQuestion(1262);
  const panel = await s.frameOf(".exerplay_right.htm");
  const first = await panel.frame.evaluate(() => window.__vestroGeneration);
  // The panel's new page (renewed in place or loaded anew) is held back until released.
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await s.page.route(/\.exerplay_right\.htm/, async (route) => {
    await held;
    await route.continue();
  });
  let exercise;
  try {
    await panel.frame.locator("#btn_slide").click();
    await s.until(async () => (await pointers()) === 1, "the demonstration's pointer");
    await s.until(async () => Number(await s.pageGeneration(".exerplay_right.htm")) > first,
      "the panel written again for the demonstration");
    assert.equal(await panel.frame.evaluate(() => window.__vestroGeneration), first,
      "the panel shown is still the document before");
    // A press on its title strip (which asks the program to drag the panel) fails nothing.
    await panel.frame.locator(".EplayTop[onmousedown]").click();
    exercise = Number(await s.pageGeneration(".exerplay.htm"));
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
  await staysFor(2500, await frameAfterEnd(exercise));
});

test("F11 during a ripple keeps its click from the question", async () => {
  await s.openQuestion(1003);
  // The pointer glides to its first click; it goes when the ripple starts.
  await s.press(".exerplay_right.htm", "#btn_slide");
  await s.until(async () => (await pointers()) === 1, "the demonstration's pointer");
  await s.until(async () => (await pointers()) === 0, "the ripple of the first click", 30000);
  const exercise = Number(await s.pageGeneration(".exerplay.htm"));
  await s.page.keyboard.press("F11");
  // The demonstration ends: the exercise page is written for the question as it stands.
  await staysFor(1500, await frameAfterEnd(exercise));

  s.proc.kill("SIGTERM");
  assert.equal(await s.exited, 0);
  const ways = execFileSync("sqlite3", [path.join(s.home, "data.mdb"),
    "select count(*) from tb_op_tm_detail"], { encoding: "utf8" }).trim();
  assert.equal(ways, "0", "no way recorded for a click the learner did not make");
});
