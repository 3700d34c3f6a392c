// A word-processor task on the real-task page end to end: from the main menu's "真题练习" the
// learner opens word2003_01 (its folder made under the exam root from the task files), grades
// 2004 on the untouched, empty document, types the five paragraphs in the office and saves,
// and grades again; then builds the 2001 table as a learner does (the office's menu and toolbar
// commands) and grades it. The grader's office is started by the trainer at the first 评分.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, showRealTaskPage, openTask, judge, workInOffice, boxText }
  from "./realtaskpage.mjs";

let s;
let realtask;  // the real-task page, shown by the first test

before(async () => {
  s = await launchRealTask("vestro-e2e-word-");
});

afterEach(() => {
  assert.deepEqual(s.faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("task 2004 is graded untouched, typed in the office and graded again", async () => {
  // Home page -> the main menu's "真题练习" -> "打开题目" of word2003_01.
  realtask = await showRealTaskPage(s);
  const task = await openTask(s, realtask, "word2003_01");
  const doc = path.join(task, "word1_D.doc");
  for (const name of ["word1_A.doc", "word1_B.doc", "word1_C.doc", "word1_D.doc"]) {
    assert.ok(fs.existsSync(path.join(task, name)), name);
  }

  // The untouched document has one empty paragraph: paragraph 2 is missing, which the grader
  // reports in a box of its own before the judge box.
  let boxes = await judge(s, realtask, "word2003_01", 2004);
  assert.equal(boxes.length, 2, boxes.join("\n---\n"));
  assert.match(boxes[0], /段落 第 2 项/);
  let text = boxes[1];
  assert.match(text, /^评分项200401:第一段内容输入有误,操作错误，不得分。\r?\n/);
  assert.match(text, /\r?\n评分项200402:,操作错误，不得分。\r?\n/);
  assert.doesNotMatch(text, /200403/);
  assert.match(text, /总共得分为0分$/);

  // The learner types the five paragraphs in the office and saves the document as it is.
  await workInOffice("word_fixtures.py", 2004, doc);

  boxes = await judge(s, realtask, "word2003_01", 2004);
  assert.equal(boxes.length, 1, boxes.join("\n---\n"));
  text = boxes[0];
  const passed = [...text.matchAll(/评分项(\d+):按要求输入指定文字,操作正确，得分(\d+)分。/g)]
    .map((m) => [m[1], m[2]]);
  assert.deepEqual(passed, [["200401", "1"], ["200402", "1"], ["200403", "1"], ["200404", "1"],
    ["200405", "1"]]);
  assert.match(text, /总共得分为5分$/);
  assert.equal(await boxText(s), null, "no further box");
});

test("task 2001 earns its 15 points on a table made through the office's commands", async () => {
  realtask ??= await showRealTaskPage(s);
  const task = await openTask(s, realtask, "word2003_01");
  const doc = path.join(task, "word1_A.doc");

  // The untouched document has no table.
  let boxes = await judge(s, realtask, "word2003_01", 2001);
  assert.equal(boxes.length, 1, boxes.join("\n---\n"));
  assert.match(boxes[0], /^评分项200101:结果文件中未找到表格,操作错误，不得分。/);
  assert.match(boxes[0], /总共得分为0分$/);

  // Insert Table, Merge Cells, Split Cells, the Table toolbar's alignment and border style.
  await workInOffice("word_fixtures.py", 2001, doc);

  boxes = await judge(s, realtask, "word2003_01", 2001);
  assert.equal(boxes.length, 1, boxes.join("\n---\n"));
  const items = [...boxes[0].matchAll(/评分项(\d+):[^,]*,操作正确，得分(\d+)分。/g)]
    .map((m) => [m[1], m[2]]);
  assert.deepEqual(items, [["200101", "3"], ["200102", "1"], ["200103", "1"], ["200104", "4"],
    ["200105", "6"]], boxes[0]);
  assert.match(boxes[0], /总共得分为15分$/);
  assert.equal(await boxText(s), null, "no further box");
});
