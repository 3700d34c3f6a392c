// Grading under the busy box, on one trainer: 评分 ends with a box when the office it starts is
// killed at moments of its first grading; a double click and quick clicks on 评分 grade once;
// 取消 ends a grading the office hangs on (long before the office's own time-out), and the next
// grading works; a right workbook graded after a huge presentation earns its points; and
// documents that link a picture on this machine make the trainer send it no request.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { watchFaults } from "./harness.mjs";
import { launchRealTask, showRealTaskPage, openTask, judge, boxText, busyText, startingText,
  nextBox, offices, killOffices, alive } from "./realtaskpage.mjs";

const fixtures = process.env.VESTRO_OFFICE_FIXTURES;
const workbookName = "考试.xls";
const presentationName = "父母如何与孩子沟通.ppt";

let s, faults, realtask, workbookTask;
const kOfficeTimeout = 60;  // s

// The items of a judge box.
const items = (text) => [...text.matchAll(/评分项(\d+):/g)].map((m) => Number(m[1]));

// Answers the box that shows now and waits for it to go.
async function answerBox() {
  const text = await boxText(s);
  await s.page.locator("#prompts .msgbox button").first().click();
  await s.until(async () => (await boxText(s)) !== text, "the box answered");
}

// Every grading the clicks before started has shown its box: 评分 of a task never opened answers
// at once, after any grading queued before it, so its box must be the next one.
async function noFurtherGrading() {
  await realtask.frame.locator('tr[data-folder="xp_1"] .judge').click();
  const text = await nextBox(s, "the box of a task never opened");
  assert.match(text, /文件夹还不存在/, "a further grading ran");
  await answerBox();
}

// The installation's standard answer of excel2003_01: the right workbook, 7 points.
function putRightWorkbook() {
  fs.copyFileSync(path.join(s.home, "db", "KEY", "excel2003_01", workbookName),
    path.join(workbookTask, workbookName));
}

const judgeButton = () => realtask.frame.locator('tr[data-folder="excel2003_01"] .judge[id="4001"]');

before(async () => {
  assert.ok(fixtures, "VESTRO_OFFICE_FIXTURES names the office fixtures");
  // The office's time-out is far longer than the test waits for a cancelled grading's box: what
  // ends the hung grading below is 取消, not the office's time-out.
  s = await launchRealTask("vestro-e2e-grading-", { officeTimeout: kOfficeTimeout });
  faults = watchFaults(s.page);
  realtask = await showRealTaskPage(s);
  workbookTask = await openTask(s, realtask, "excel2003_01");
});

after(async () => {
  if (s) await s.close();
});

// The office killed at moments of a grading that starts it (the run's first, then each after a
// kill): as soon as it shows, a moment after, about when a busy machine had lost it, as it reads
// the document, and at every start (it never comes up). Every 评分 ends with a box: a verdict, or
// a failure the learner can read.
test("评分 ends with a box whenever its office is killed during the office's first grading", async () => {
  putRightWorkbook();
  const ended = /总共得分为\d+分$|未评分|评分已取消/;
  for (const moment of [0, 300, 600, 1500, "reading", "every start"]) {
    await judgeButton().click();
    await s.until(async () => offices(s).length > 0, "the office to start", 120000);
    if (moment === "every start") {
      // Each office the grading starts, killed as it shows: the office never comes up.
      await s.until(async () => {
        killOffices(s);
        const text = await boxText(s);
        return text !== null && text !== busyText && text !== startingText;
      }, "a box after every start killed", 240000);
    } else if (moment === "reading") {
      await s.until(async () => (await boxText(s)) !== startingText,
        "the office started, reading the document", 120000);
    } else {
      await new Promise((resolve) => setTimeout(resolve, moment));
    }
    killOffices(s);
    const boxes = [];
    while (!ended.test(boxes.at(-1) ?? "")) {
      const text = await nextBox(s, `a box after the office killed at ${moment} (${boxes})`);
      boxes.push(text);
      await s.page.locator("#prompts .msgbox button").first().click();
      await s.until(async () => (await boxText(s)) !== text, "the box answered");
    }
    console.log(`office killed at ${moment}: ${JSON.stringify(boxes)}`);
  }
  await noFurtherGrading();
  assert.deepEqual(faults, []);
});

test("a double click and three quick clicks on 评分 each grade once", async () => {
  putRightWorkbook();
  await judgeButton().dblclick();
  let text = await nextBox(s, "the judge box");
  assert.deepEqual(items(text), [400101, 400102], text);
  assert.match(text, /总共得分为7分$/);
  await answerBox();
  await noFurtherGrading();

  await judgeButton().scrollIntoViewIfNeeded();  // the box of the task never opened scrolled up
  const place = await judgeButton().boundingBox();
  const [x, y] = [place.x + place.width / 2, place.y + place.height / 2];
  for (let i = 0; i < 3; ++i) await s.page.mouse.click(x, y);
  text = await nextBox(s, "the judge box");
  assert.deepEqual(items(text), [400101, 400102], text);
  assert.match(text, /总共得分为7分$/);
  await answerBox();
  await noFurtherGrading();
});

test("取消 ends a grading the office hangs on, and the next grading works", async () => {
  const [office] = offices(s);
  assert.ok(office, "the office of the gradings before runs");
  process.kill(office, "SIGSTOP");  // it takes the next document and never answers
  await judgeButton().click();
  await s.until(async () => (await boxText(s)) === busyText, "the busy box");
  const cancel = s.page.locator("#prompts .msgbox button", { hasText: "取消" });
  assert.equal(await s.page.locator("#prompts .msgbox button").count(), 1, "取消 is its one button");
  await cancel.click();
  const text = await nextBox(s, "the cancelled grading's box", kOfficeTimeout * 1000 / 2);
  assert.match(text, /评分已取消/);
  assert.doesNotMatch(text, /评分项/);
  await answerBox();
  await noFurtherGrading();
  assert.ok(!alive(office), "the hung office was ended");

  const [next] = await judge(s, realtask, "excel2003_01", 4001);
  assert.match(next, /总共得分为7分$/);
});

test("after a 2,000-slide presentation the right workbook earns its full points", async () => {
  const task = await openTask(s, realtask, "ppt2003_04");
  fs.copyFileSync(path.join(fixtures, "big_presentation", "2000张幻灯片.ppt"),
    path.join(task, presentationName));
  const boxes = await judge(s, realtask, "ppt2003_04", 3004);
  assert.match(boxes.at(-1), /总共得分为\d+分$/);
  const [text] = await judge(s, realtask, "excel2003_01", 4001);
  assert.match(text, /评分项400101:按要求进行公式计算,操作正确，得分4分。/);
  assert.match(text, /总共得分为7分$/);
});

test("a .doc, a .xls and a .ppt that link a picture on this machine send it no request", async () => {
  const requests = [];
  const server = http.createServer((req, res) => {
    requests.push(`${req.method} ${req.url}`);
    res.writeHead(404);
    res.end();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  try {
    const url = `http://127.0.0.1:${server.address().port}/linked.png`;
    const word = path.join(await openTask(s, realtask, "word2003_01"), "word1_A.doc");
    const presentation = path.join(s.home, "Exam", "ppt2003_04", presentationName);
    const script = fileURLToPath(new URL("../support/linked_documents.py", import.meta.url));
    await promisify(execFile)("/usr/bin/python3",
      [script, url, word, path.join(workbookTask, workbookName), presentation]);
    for (const [folder, code] of [["word2003_01", 2001], ["excel2003_01", 4001],
      ["ppt2003_04", 3004]]) {
      const boxes = await judge(s, realtask, folder, code);
      // The office read the document: no item says it could not.
      assert.doesNotMatch(boxes.join("\n"), /文件已损坏|未检测到答案文件/, `${folder}: ${boxes}`);
    }
    console.log(`requests to the linked picture during the three gradings: ${requests.length}`);
    assert.deepEqual(requests, []);
  } finally {
    server.close();
  }
  assert.deepEqual(faults, []);
});
