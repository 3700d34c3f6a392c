// 视频演示 on a question without a lesson of its own: the real-task question 8001 (a file task,
// which has none) on its page and the choice question 3001 beside its side panel. Each says that
// the lesson file is missing by its place in the installation, never the machine's path, and
// the learner stays where he was: no player page, no loading bar.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-lessons-",
    viewport: { width: 1280, height: 1024 } });
  faults = watchFaults(s.page);
});

after(async () => {
  if (s) await s.close();
});

// Unit study's search for `text`, its one row started; returns the page it opens.
async function open(text, file) {
  if (!(await s.shows(".dyxx.htm"))) {
    await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  }
  await s.allUnits();
  const { study, rows } = await s.searchUnitStudy(text);
  assert.equal(rows.length, 1, `${text}: ${JSON.stringify(rows)}`);
  await study.frame.locator("#btn_exer_start").click();
  return s.frameOf(file);
}

// The box that waits now: its text, once answered with OK.
async function box() {
  const msgbox = s.page.locator("#prompts .msgbox");
  await msgbox.waitFor({ timeout: 10000 });
  const whole = await msgbox.innerText();
  await msgbox.locator("button").first().click();
  await s.until(async () => (await s.page.locator("#prompts .msgbox").count()) === 0,
    "the box to go");
  return { whole };
}

test("a real-task question without its lesson says so on its page", async () => {
  const task = await open("临时", ".exerrealtm.htm");
  await task.frame.locator("#btn_video").click();
  const { whole } = await box();
  assert.match(whole, /video\/8001\.wmv 不存在，无法播放！/);
  assert.ok(!whole.includes(s.home), `no machine path: ${whole}`);
  assert.equal(await s.shows(".videoplay.htm"), false, "no player page");
  assert.equal(await s.shows(".exerrealtm.htm"), true, "the task's page stays");
  await task.frame.locator("#btn_exerplay_back").click();
  await s.frameOf(".dyxx.htm");
  assert.deepEqual(faults, []);
});

test("a choice question's side panel says so too, with no loading bar", async () => {
  await open("双击文档窗口", ".exersingle.htm");
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_video").click();
  const { whole } = await box();
  assert.match(whole, /video\/3001\.wmv 不存在，无法播放！/);
  assert.ok(!whole.includes(s.home), `no machine path: ${whole}`);
  assert.equal(await s.shows(".updatesucc.htm"), false, "no waiting page");
  assert.equal(await s.shows(".videoplay.htm"), false, "no player page");
  assert.equal(await s.shows(".exerplay_right.htm"), true, "the panel stays");
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await s.frameOf(".dyxx.htm");
  assert.deepEqual(faults, []);
});
