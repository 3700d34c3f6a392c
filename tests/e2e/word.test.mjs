// A word-processor task on the real-task page end to end: from the main menu's "真题练习" the
// learner opens word2003_01 (its folder made under the exam root from the task files), grades
// 2004 on the untouched, empty document, types the five paragraphs in the office and saves,
// and grades again. The grader's office is started by the trainer at the first 评分.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { launchTrainer } from "./harness.mjs";

const steps = fileURLToPath(new URL("../support/word_fixtures.py", import.meta.url));

let s, page;

// The exam root inside the test's home: cfg.ini [Settings] ExamRoot, relative to the program.
function examRootInHome(home) {
  const cfg = path.join(home, "cfg.ini");
  const text = fs.readFileSync(cfg, "latin1");
  fs.writeFileSync(cfg, text.replace("[Settings]\r\n", "[Settings]\r\nExamRoot=Exam\r\n"), "latin1");
}

const boxText = () => page.locator("#prompts .msgbox .text").innerText({ timeout: 500 })
  .catch(() => null);

// Waits for the next box (the office's first start and a grading take their time), answers
// it and resolves with its text.
async function answerBox(what) {
  let text = null;
  await s.until(async () => (text = await boxText()) !== null, what, 90000);
  await page.locator("#prompts .msgbox button").first().click();
  await s.until(async () => (await boxText()) !== text, `${what} answered`);
  return text;
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-word-",
    viewport: { width: 1280, height: 800 }, prepare: examRootInHome, args: ["--print-opens"] });
  page = s.page;
});

after(async () => {
  if (s) await s.close();
});

test("task 2004 is graded untouched, typed in the office and graded again", async () => {
  const root = path.join(s.home, "Exam");

  // Home page -> the main menu's "真题练习" -> "打开题目" of word2003_01.
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#mainmenu").hover();
  await home.frame.locator("#btn_zhenti").click();
  const realtask = await s.frameOf("zhenti.htm");
  const row = realtask.frame.locator('tr[data-folder="word2003_01"]');
  await row.locator(".dkbt").click();
  const [, opened] = await s.waitForOutput(/vestro: open (.*word2003_01)\r?\n/);
  const task = path.join(root, "word2003_01");
  assert.equal(fs.realpathSync(opened), fs.realpathSync(task));
  const doc = path.join(task, "word1_D.doc");
  for (const name of ["word1_A.doc", "word1_B.doc", "word1_C.doc", "word1_D.doc"]) {
    assert.ok(fs.existsSync(path.join(task, name)), name);
  }

  // The untouched document has one empty paragraph: paragraph 2 is missing, which the grader
  // reports in a box of its own before the judge box.
  const judge2004 = row.locator(".judge#\\32 004");
  await judge2004.click();
  const error = await answerBox("the box for the missing paragraph");
  assert.match(error, /段落 第 2 项/);
  let text = await answerBox("the judge box");
  assert.match(text, /^评分项200401:第一段内容输入有误,操作错误，不得分。\r?\n/);
  assert.match(text, /\r?\n评分项200402:,操作错误，不得分。\r?\n/);
  assert.doesNotMatch(text, /200403/);
  assert.match(text, /总共得分为0分$/);

  // The learner types the five paragraphs in the office and saves the document as it is.
  await promisify(execFile)("/usr/bin/python3", [steps, "2004", doc], { timeout: 120000 });

  await judge2004.click();
  text = await answerBox("the judge box after the typing");
  const passed = [...text.matchAll(/评分项(\d+):按要求输入指定文字,操作正确，得分(\d+)分。/g)]
    .map((m) => [m[1], m[2]]);
  assert.deepEqual(passed, [["200401", "1"], ["200402", "1"], ["200403", "1"], ["200404", "1"],
    ["200405", "1"]]);
  assert.match(text, /总共得分为5分$/);
  assert.equal(await boxText(), null, "no further box");
});
