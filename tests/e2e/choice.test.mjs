// A choice question met while practising from unit study: moving to it by the side panel's next
// button or by a number of the strip writes its page beside the side panel and takes the
// operation question's frame away; the answer chosen there is scored when the learner moves on,
// shows in the strip and the list, and is kept in the learner's records at exit.
import { test, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

afterEach(async () => {
  if (s) await s.close();
  s = null;
});

async function start(prefix) {
  s = await launchTrainer({ prefix, viewport: { width: 1280, height: 1024 } });
  page = s.page;
  faults = watchFaults(page);
}

const frameBox = () => s.frameBox();

// Home -> unit study -> the search for "双击": operation questions, then the choice last. The
// list's page and the number of questions on it (the choice's place).
async function searchDoubleClicks() {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  const { study, rows } = await s.searchUnitStudy("双击");
  assert.ok(rows.length > 1, rows.join("\n"));
  assert.match(rows[rows.length - 1], /双击文档窗口的标题栏/);
  return { study, last: rows.length };
}

async function panelSays(text) {
  await s.until(async () => {
    const panel = await s.frameOf(".exerplay_right.htm");
    return (await panel.frame.locator(".tmyqNum").innerText().catch(() => "")).includes(text);
  }, `the side panel at ${text}`);
  return s.frameOf(".exerplay_right.htm");
}

// The choice page shown beside the side panel as question `last` of `last`, with no question
// frame over it.
async function choicePage(last) {
  const choice = await s.frameOf(".exersingle.htm");
  assert.match(await choice.frame.locator(".title_display").innerText(),
    new RegExp(`第\\s*${last}\\s*题，共\\s*${last}\\s*题`));
  assert.ok(await s.shows(".exerplay_right.htm"), "the side panel stays");
  await s.until(async () => {
    const box = await frameBox();
    return !box || box.width < 300;
  }, "the operation question's frame to go");
  return choice;
}

// Leaves practice by the side panel's back button, goes home and ends the program by the close
// button and the exit popup's OK; answers the unit-study page seen on the way and the question
// records written at exit.
async function leaveAndExit() {
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  const study = await s.frameOf(".dyxx.htm");
  const row = await study.frame.locator("tr.content", { hasText: "双击文档窗口的标题栏" })
    .innerHTML();
  await clickIn(study.frame, "div#btn_return");
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_close").click();
  const popup = await s.frameOf(".exit.htm");
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
  return { row, status: storedStatus(3001) };
}

// The mastered status the program kept for question `id`: in the learner's database, or in the
// question status file where the program runs without one.
function storedStatus(id) {
  const db = path.join(s.home, "data.mdb");
  if (fs.existsSync(db)) {
    return Number(execFileSync("sqlite3",
      [db, `select f_status from tb_st_tm where f_id = ${id}`], { encoding: "utf8" }).trim());
  }
  const m = new RegExp(`<tmid:${id}><status:(-?\\d+)>`).exec(
    fs.readFileSync(path.join(s.home, "resource", ".tm.st"), "latin1"));
  return m ? Number(m[1]) : null;
}

async function finishQuestionOne() {
  let box;
  await s.until(async () => (box = await frameBox()) && box.width > 700, "the question's frame");
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  return s.frameOf(".exerplay.htm");
}

test("a right answer reached by the number strip is scored and mastered", async () => {
  await start("vestro-e2e-choice-right-");
  const { study, last } = await searchDoubleClicks();
  await study.frame.locator("#btn_exer_start").click();
  await panelSays(`第 1 题,共 ${last} 题`);

  // Question 1 finished: the exercise page's strip leads to the choice question.
  let exercise = await finishQuestionOne();
  await clickIn(exercise.frame, `#tm${last}`);
  let choice = await choicePage(last);
  const panel = await panelSays(`第 ${last} 题,共 ${last} 题`);
  assert.equal(await panel.frame.locator("#btn_exerredo").count(), 0);

  // Option A is right; the strip back to question 1 scores it.
  await choice.frame.locator("input[name=answer]").nth(0).check();
  await clickIn(choice.frame, "#tm1");
  await panelSays(`第 1 题,共 ${last} 题`);
  assert.equal(await s.shows(".exersingle.htm"), false);
  exercise = await finishQuestionOne();
  assert.equal(await exercise.frame.locator(`#tm${last}`).getAttribute("class"), "masteredtm");

  const { row, status } = await leaveAndExit();
  assert.match(row, /images\/yes\.png/);
  assert.equal(status, 1);
});

test("a wrong answer reached by the next button is scored and not mastered", async () => {
  await start("vestro-e2e-choice-wrong-");
  const { study, last } = await searchDoubleClicks();
  await study.frame.locator("#btn_exer_start").click();
  for (let n = 2; n <= last; n++) {
    const panel = await panelSays(`第 ${n - 1} 题,共 ${last} 题`);
    await panel.frame.locator("#btn_exernexttm").click();
  }
  const choice = await choicePage(last);

  // Option B is wrong; the page's own previous button scores it.
  await choice.frame.locator("input[name=answer]").nth(1).check();
  await clickIn(choice.frame, "#btn_prevtm");
  const panel = await panelSays(`第 ${last - 1} 题,共 ${last} 题`);
  // The chooser lists it answered.
  await panel.frame.locator("#btn_exerselecttm").click();
  const chooser = await s.frameOf(".select.htm");
  const listed = chooser.frame.locator("tr", { hasText: "双击文档窗口的标题栏" });
  assert.equal(await listed.locator(".td3").innerText(), "完成");
  await chooser.frame.locator("#btn_ok").click();

  // The question stays not mastered.
  const { row, status } = await leaveAndExit();
  assert.doesNotMatch(row, /images\/yes\.png/);
  assert.equal(status, 0);
});
