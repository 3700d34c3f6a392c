// 视频演示 on a question that is not an operation question. The real-task question 8001 (a file
// task, which has no lesson) says on its page that the lesson file is missing, by its place in
// the installation, never the machine's path, and the learner stays where he was. The choice
// question 3001's side panel turns into the unit video page, which says that the question has
// no lesson, or plays the one it is given.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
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

// The choice question's side panel turns into the unit video page (802 x 680): without a lesson
// its video area says so, with no loading bar and no box; given the lesson file (the sample's
// lesson of 1003 copied to video/3001.wmv) it plays it there. Each time 返回 gives the panel
// back where it stood.
test("a choice question's unit video page says it has no lesson, or plays it", async () => {
  await open("双击文档窗口", ".exersingle.htm");
  await s.frameOf(".exerplay_right.htm");
  const place = await s.surfaceRect(".exerplay_right.htm");
  for (const lesson of [false, true]) {
    if (lesson) {
      fs.copyFileSync(path.join(s.home, "video", "1003.wmv"),
        path.join(s.home, "video", "3001.wmv"));
    }
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_video").click();
    const unit = await s.frameOf(".updatesucc.htm");
    const r = await s.surfaceRect(".updatesucc.htm");
    assert.deepEqual([r.width, r.height], [802, 680], "the unit video page's size");
    assert.equal(await unit.frame.locator("#wl, .wait_loading").count(), 0, "no loading bar");
    if (lesson) {
      await s.until(() => unit.frame.locator("#vestro_video").evaluate((v) => v.currentTime > 1),
        "the lesson playing", 30000);
    } else {
      assert.equal(await unit.frame.locator("#video_none").innerText(), "本题暂无视频讲解");
      assert.equal(await unit.frame.locator("#vestro_video").count(), 0, "no player");
    }
    assert.equal(await s.page.locator("#prompts .msgbox").count(), 0, "no box");
    await unit.frame.locator("#btn_return").click();
    await s.until(async () => JSON.stringify(await s.surfaceRect(".exerplay_right.htm")) ===
      JSON.stringify(place), "the panel back where it stood");
  }
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await s.frameOf(".dyxx.htm");
  assert.deepEqual(faults, []);
});
