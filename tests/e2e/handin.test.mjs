// The hand-in of a real-task paper grades under the busy box, off the screen's thread: with the
// office hung, 取消 and Esc each end the grading and leave the paper unsubmitted, the exam
// running and the learner's workbook as it was; Enter on the busy box grades on, and the paper's
// score page then counts the kept workbook.
// With a short office time-out, a hung office's workbook not read in time is said once: which task
// could not be read and that the paper stays open with every answer kept.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, openTask, judge, boxText, nextBox, offices, alive, handInText,
  startingText }
  from "./realtaskpage.mjs";

const workbookName = "考试.xls";

let s;

before(async () => {
  s = await launchRealTask("vestro-e2e-handin-", { officeTimeout: 600 });
});

after(async () => {
  if (s) await s.close();
});

// The attempts of paper `id` the database holds.
function attempts(id) {
  return Number(execFileSync("sqlite3", [path.join(s.home, "data.mdb"),
    `select count(*) from tb_st_test where f_id = ${id}`], { encoding: "utf8" }).trim());
}

// Answers the box that shows now and waits for it to go.
async function answerBox() {
  const text = await boxText(s);
  await s.page.locator("#prompts .msgbox button").first().click();
  await s.until(async () => (await boxText(s)) !== text, "the box answered");
}

// The exit element of the real-task page, and Yes to both questions: the hand-in's grading
// starts under its busy box. `busy` false leaves the box unwatched, for a hand-in whose score
// page is waited for: a grading quicker than two looks on a loaded machine shows it only
// between them.
async function handIn(realtask, busy = true) {
  await realtask.frame.locator("#exit").click();
  await s.answerYes();
  await s.answerYes();
  if (!busy) return;
  await s.until(async () => (await boxText(s)) === handInText, "the hand-in's busy box");
  assert.deepEqual(await s.page.locator("#prompts .msgbox button").allInnerTexts(), ["取消"]);
}

// An office that has started (a task graded with it) and is now stopped: it takes the next
// document and never answers.
async function hungOffice(realtask) {
  await judge(s, realtask, "excel2003_02", 4005);
  const [office] = offices(s);
  assert.ok(office, "the grading started the office");
  process.kill(office, "SIGSTOP");
  return office;
}

// The paper of the spreadsheet tasks 4005 to 4009, all in one workbook, with the right workbook
// put in its task folder: the real-task page, the folder and the workbook's bytes.
async function paperWithRightWorkbook() {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  const hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#test8").click();
  await (await s.frameOf(".login.htm")).frame.locator("#btn_login").click();
  const realtask = await s.frameOf("zhenti.htm", 60000);
  const task = await openTask(s, realtask, "excel2003_02");
  fs.copyFileSync(path.join(s.home, "db", "KEY", "excel2003_02", workbookName),
    path.join(task, workbookName));
  return { realtask, task, kept: fs.readFileSync(path.join(task, workbookName)) };
}

// The score page, once the hand-in's grading has ended; no box comes on the way.
async function scorePage() {
  let box = null;
  await s.until(async () => {
    const text = await boxText(s);
    if (text !== null && text !== handInText && text !== startingText) box = text;
    return box !== null || (await s.shows(".score.htm"));
  }, "the score page", 180000);
  assert.equal(box, null, "a box came before the score page");
  return s.frameOf(".score.htm");
}

test("取消 and Esc leave a real-task paper unsubmitted, Enter grades it on", async () => {
  const { realtask, task, kept } = await paperWithRightWorkbook();

  for (const cancel of ["click", "Escape"]) {
    const office = await hungOffice(realtask);
    await handIn(realtask);
    if (cancel === "click") {
      await s.page.locator("#prompts .msgbox button", { hasText: "取消" }).click();
    } else {
      await s.page.keyboard.press("Escape");
    }
    const text = await nextBox(s, "the cancelled hand-in's box");
    assert.equal(text, "阅卷已取消，试卷尚未交卷，您的答案都已保留。", cancel);
    await answerBox();
    await s.until(async () => !alive(office), "the hung office ended");
    // Nothing was handed in: the task page still shows, the workbook is as it was, no attempt
    // is stored, and the exam runs on (its exit asks again, below).
    assert.ok(await s.shows("zhenti.htm"), cancel);
    assert.ok(!(await s.shows(".score.htm")), cancel);
    assert.ok(fs.readFileSync(path.join(task, workbookName)).equals(kept), cancel);
    assert.equal(attempts(8), 0, cancel);
  }

  // Enter on the busy box is no 取消: once the office goes on, the paper is graded.
  const office = await hungOffice(realtask);
  await handIn(realtask);
  await s.page.keyboard.press("Enter");
  assert.equal(await boxText(s), handInText, "the busy box stays after Enter");
  process.kill(office, "SIGCONT");
  const score = await scorePage();
  const [, points] = /得分：(\d+)/.exec(await score.frame.locator(".scoreTxt").innerText());
  assert.ok(Number(points) > 0, `the kept workbook earned ${points}`);
  assert.equal(attempts(8), 1);
  await score.frame.locator("#btn_ok").click();
  await s.frameOf(".mnkc.htm");
  assert.deepEqual(s.faults, []);
});

test("a workbook not read in time is said once, and the paper stays open", async () => {
  // The same paper on a trainer whose office reads a document within 30 s.
  await s.close();
  s = await launchRealTask("vestro-e2e-handin-", { officeTimeout: 30 });
  const { realtask, task, kept } = await paperWithRightWorkbook();
  // The hung office does not read the first task's workbook; the office started after it reads
  // the others'.
  await hungOffice(realtask);
  await handIn(realtask);
  const text = await nextBox(s, "the hand-in's box");
  assert.equal(text, "办公软件未能在限定时间内读完第1题的文件，这些题未能评分。" +
    "试卷尚未交卷，您的答案都已保留，请稍后再交卷。");
  await answerBox();
  assert.equal(await boxText(s), null, "a box after the hand-in's");
  assert.ok(await s.shows("zhenti.htm"));
  assert.ok(fs.readFileSync(path.join(task, workbookName)).equals(kept));
  assert.equal(attempts(8), 0);

  // The exam runs on: its exit hands the paper in, graded this time.
  await handIn(realtask, false);
  const score = await scorePage();
  const [, points] = /得分：(\d+)/.exec(await score.frame.locator(".scoreTxt").innerText());
  assert.ok(Number(points) > 0, `the kept workbook earned ${points}`);
  assert.equal(attempts(8), 1);
  assert.deepEqual(s.faults, []);
});
