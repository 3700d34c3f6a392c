// A spreadsheet task on the real-task page end to end: from the main menu's "真题练习" the learner
// opens excel2003_01, grades task 4001 on the untouched workbook, works the task in the office
// (the D and F formulas and the yearly dates in G, saved as .xls) and grades it again. The first
// grading starts the trainer's own office.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { launchTrainer } from "./harness.mjs";

const calcSteps = fileURLToPath(new URL("../support/calc_steps.py", import.meta.url));

let s, page;

// The exam root inside the test's home: cfg.ini [Settings] ExamRoot, relative to the program.
function examRootInHome(home) {
  const cfg = path.join(home, "cfg.ini");
  const text = fs.readFileSync(cfg, "latin1");
  fs.writeFileSync(cfg, text.replace("[Settings]\r\n", "[Settings]\r\nExamRoot=Exam\r\n"), "latin1");
}

const boxText = () => page.locator("#prompts .msgbox .text").innerText({ timeout: 500 })
  .catch(() => null);

// Clicks 评分 of task 4001 and answers the box it shows; resolves with its text. The first one
// waits for the office to start.
async function judge(realtask) {
  await realtask.frame.locator('tr[data-folder="excel2003_01"] .judge[id="4001"]').click();
  let text = null;
  await s.until(async () => (text = await boxText()) !== null, "the judge box", 120000);
  await page.locator("#prompts .msgbox button").first().click();
  await s.until(async () => (await boxText()) === null, "the judge box answered");
  return text;
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-excel-",
    viewport: { width: 1280, height: 800 }, prepare: examRootInHome, args: ["--print-opens"] });
  page = s.page;
});

after(async () => {
  if (s) await s.close();
});

test("task 4001 is graded untouched, worked in the office and graded again", async () => {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#mainmenu").hover();
  await home.frame.locator("#btn_zhenti").click();
  const realtask = await s.frameOf("zhenti.htm");

  // "打开题目": the task folder with its workbook is handed to the desktop.
  await realtask.frame.locator('tr[data-folder="excel2003_01"] .dkbt').click();
  const [, opened] = await s.waitForOutput(/vestro: open (.*excel2003_01)\r?\n/);
  const task = path.join(s.home, "Exam", "excel2003_01");
  assert.equal(fs.realpathSync(opened), fs.realpathSync(task));
  const workbook = path.join(task, "考试.xls");
  assert.ok(fs.existsSync(workbook), "the task workbook");

  let text = await judge(realtask);
  assert.equal([...text.matchAll(/评分项4001\d\d:[^\n]*操作错误，不得分。/g)].length, 2, text);
  assert.match(text, /总共得分为0分$/);

  // The learner's work in the office, saved over the task workbook.
  await promisify(execFile)("/usr/bin/python3", [calcSteps, "4001", workbook],
    { timeout: 180000 });

  text = await judge(realtask);
  assert.match(text, /评分项400101:按要求进行公式计算,操作正确，得分4分。/);
  assert.match(text, /评分项400102:按要求进行数据填充,操作正确，得分3分。/);
  assert.match(text, /总共得分为7分$/);
});
