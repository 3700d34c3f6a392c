// 视频演示 on the main road. The real-task question 8001 (a file task, found by the number the
// list shows, 6-1) plays its own lesson, made from its statement, on the video page and 返回 leads
// back to its page. The choice question 3001's side panel turns into the unit video page, which
// says that the question has no lesson (its file moved away), or plays the sample's own.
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

const video = (frame) => frame.locator("#vestro_video");

// The lesson on the video page plays: pictures presented and its time going on; then 返回.
async function playsAndReturns() {
  const player = await s.frameOf(".videoplay.htm");
  await s.until(() => video(player.frame).evaluate(
    (v) => !v.paused && v.getVideoPlaybackQuality().totalVideoFrames > 0 && v.currentTime > 1)
    .catch(() => false), "the lesson playing", 30000);
  assert.equal(await s.page.locator("#prompts .msgbox").count(), 0, "no box");
  await player.frame.locator("#btn_return").click();
}

// The start button's top on unit study's page.
async function startTop(study) {
  return study.frame.locator("#btn_exer_start").evaluate((e) => e.getBoundingClientRect().top);
}

test("a real-task question's lesson plays from its page", async () => {
  // Found by the number the list shows; the search's result line leaves the buttons in place.
  await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  const before = await startTop(await s.allUnits());
  const { study, rows } = await s.searchUnitStudy("6-1");
  assert.equal(rows.length, 1, JSON.stringify(rows));
  assert.match(await study.frame.locator("#search_note").innerText(), /6-1/);
  assert.equal(await startTop(study), before, "the buttons stay where they were");
  await study.frame.locator("#btn_exer_start").click();
  const task = await s.frameOf(".exerrealtm.htm");
  await task.frame.locator("#btn_video").click();
  await playsAndReturns();
  const back = await s.frameOf(".exerrealtm.htm");
  await back.frame.locator("#btn_exerplay_back").click();
  await s.frameOf(".dyxx.htm");
  assert.deepEqual(faults, []);
});

// The choice question's page keeps its right column beside the question; its side panel turns
// into the unit video page (802 x 680): without a lesson its video area says so, with no loading
// bar and no box; with the sample's lesson it plays it there. Each time 返回 gives the panel back
// where it stood.
test("a choice question's unit video page says it has no lesson, or plays its own", async () => {
  const page = await open("双击文档窗口", ".exersingle.htm");
  // The right column (number grid and buttons) stands beside the question, not under it, and
  // its last button is inside the window.
  const columns = await page.frame.evaluate(() => {
    const top = (q) => document.querySelector(q).getBoundingClientRect().top;
    return { left: top(".um_left"), right: top(".um_right"), height: window.innerHeight,
      back: document.getElementById("btn_exerplay_back").getBoundingClientRect().bottom };
  });
  assert.equal(columns.right, columns.left, JSON.stringify(columns));
  assert.ok(columns.back <= columns.height, JSON.stringify(columns));
  await s.frameOf(".exerplay_right.htm");
  const place = await s.surfaceRect(".exerplay_right.htm");
  const file = path.join(s.home, "video", "3001.wmv");
  for (const lesson of [false, true]) {
    if (lesson) {
      fs.renameSync(`${file}.away`, file);
    } else {
      fs.renameSync(file, `${file}.away`);
    }
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_video").click();
    const unit = await s.frameOf(".updatesucc.htm");
    const r = await s.surfaceRect(".updatesucc.htm");
    assert.deepEqual([r.width, r.height], [802, 680], "the unit video page's size");
    assert.equal(await unit.frame.locator("#wl, .wait_loading").count(), 0, "no loading bar");
    if (lesson) {
      await s.until(() => unit.frame.locator("#vestro_video").evaluate(
        (v) => !v.paused && v.getVideoPlaybackQuality().totalVideoFrames > 0 && v.currentTime > 1)
        .catch(() => false), "the lesson playing", 30000);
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
