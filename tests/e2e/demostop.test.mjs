// F11 at the moment a demonstration is about to click: its pointer has reached the point and the
// ripple shows (the pointer goes with it). Whenever the stop comes, nothing the demonstration
// does after it reaches the question: no way is recorded for the learner (a demonstration's own
// clicks record none), and the question does not move after the demonstration has ended.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s;

after(async () => {
  if (s) await s.close();
});

const pointers = () => s.page.$$("[data-kind=pointer]").then((list) => list.length);

test("F11 during a ripple keeps its click from the question", async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-demostop-",
    viewport: { width: 1280, height: 1024 } });
  const faults = watchFaults(s.page);
  await s.openQuestion(1003);
  // The pointer glides to its first click; it goes when the ripple starts.
  await s.pressUntil(".exerplay_right.htm", "#btn_slide", async () => (await pointers()) === 1,
    "the demonstration's pointer");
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
  assert.deepEqual(faults, []);

  s.proc.kill("SIGTERM");
  assert.equal(await s.exited, 0);
  const ways = execFileSync("sqlite3", [path.join(s.home, "data.mdb"),
    "select count(*) from tb_op_tm_detail"], { encoding: "utf8" }).trim();
  assert.equal(ways, "0", "no way recorded for a click the learner did not make");
});
