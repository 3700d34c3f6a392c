// A spreadsheet task on the real-task page end to end: from the main menu's "真题练习" the learner
// opens excel2003_01, grades task 4001 on the untouched workbook, works the task in the office
// (the D and F formulas and the yearly dates in G, saved as .xls) and grades it again. The first
// grading starts the trainer's own office.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, showRealTaskPage, openTask, judge, workInOffice }
  from "./realtaskpage.mjs";

let s;

before(async () => {
  s = await launchRealTask("vestro-e2e-excel-");
});

afterEach(() => {
  assert.deepEqual(s.faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("task 4001 is graded untouched, worked in the office and graded again", async () => {
  const realtask = await showRealTaskPage(s);
  // "打开题目": the task folder with its workbook is handed to the desktop.
  const task = await openTask(s, realtask, "excel2003_01");
  const workbook = path.join(task, "考试.xls");
  assert.ok(fs.existsSync(workbook), "the task workbook");

  let [text] = await judge(s, realtask, "excel2003_01", 4001);
  assert.equal([...text.matchAll(/评分项4001\d\d:[^\n]*操作错误，不得分。/g)].length, 2, text);
  assert.match(text, /总共得分为0分$/);

  // The learner's work in the office, saved over the task workbook.
  await workInOffice("calc_steps.py", 4001, workbook);

  [text] = await judge(s, realtask, "excel2003_01", 4001);
  assert.match(text, /评分项400101:按要求进行公式计算,操作正确，得分4分。/);
  assert.match(text, /评分项400102:按要求进行数据填充,操作正确，得分3分。/);
  assert.match(text, /总共得分为7分$/);
});
