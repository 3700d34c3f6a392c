// A presentation task on the real-task page end to end: the learner opens ppt2003_04, grades the
// untouched presentation, works it in LibreOffice (the task's correct steps, through the office's
// API on a private office), saves it and grades again. The grades come from the trainer's own
// office, started at the first 评分.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { launchTrainer } from "./harness.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const steps = path.join(here, "..", "support", "impress_steps.py");
const answer = "父母如何与孩子沟通.ppt";

let s, page;

// The exam root inside the test's home: cfg.ini [Settings] ExamRoot, relative to the program.
function examRootInHome(home) {
  const cfg = path.join(home, "cfg.ini");
  const text = fs.readFileSync(cfg, "latin1");
  fs.writeFileSync(cfg, text.replace("[Settings]\r\n", "[Settings]\r\nExamRoot=Exam\r\n"), "latin1");
}

const boxText = () => page.locator("#prompts .msgbox .text").innerText({ timeout: 500 })
  .catch(() => null);

// Clicks the judge button of 3004 and answers every box up to the judge box, which ends with the
// total; resolves with the boxes' texts, in order. The first grading waits for the office.
async function judge(realtask) {
  await realtask.frame.locator('tr[data-folder="ppt2003_04"] .judge[id="3004"]').click();
  const boxes = [];
  while (!/总共得分为\d+分$/.test(boxes.at(-1) ?? "")) {
    let text = null;
    await s.until(async () => (text = await boxText()) !== null, "a box after 评分", 120000);
    boxes.push(text);
    await page.locator("#prompts .msgbox button").first().click();
    await s.until(async () => (await boxText()) === null, "the box answered");
  }
  return boxes;
}

// The judge box's items: [id, points or null when failed, message].
function items(text) {
  return [...text.matchAll(/评分项(\d+):([^\n]*?),操作(?:正确，得分(\d+)分|错误，不得分)。/g)]
    .map((m) => [Number(m[1]), m[3] === undefined ? null : Number(m[3]), m[2]]);
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-realtaskppt-",
    viewport: { width: 1280, height: 800 }, prepare: examRootInHome, args: ["--print-opens"] });
  page = s.page;
});

after(async () => {
  if (s) await s.close();
});

test("ppt2003_04 is opened, graded untouched, worked in the office and graded again", async () => {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#mainmenu").hover();
  await home.frame.locator("#btn_zhenti").click();
  let realtask = await s.frameOf("zhenti.htm");

  await realtask.frame.locator('tr[data-folder="ppt2003_04"] .dkbt').click();
  const [, opened] = await s.waitForOutput(/vestro: open (.*ppt2003_04)\r?\n/);
  const task = path.join(s.home, "Exam", "ppt2003_04");
  assert.equal(fs.realpathSync(opened), fs.realpathSync(task));
  for (const name of [answer, "chimes.wav", "孩子.png"]) {
    assert.ok(fs.existsSync(path.join(task, name)), name);
  }

  // Untouched: the five slides hold every slide an item reads, so no error box; all items fail.
  let boxes = await judge(realtask);
  assert.equal(boxes.length, 1, boxes.join("\n---\n"));
  assert.deepEqual(items(boxes[0]), [
    [300401, null, "未按要求插入幻灯片并设置标题"],
    [300402, null, "未按要求在第三张幻灯片插入图片"],
    [300403, null, "未按要求设置幻灯片切换方式"],
    [300404, null, "未按要求设置幻灯片背景的填充效果"],
    [300405, null, "未按要求设置自定义动画"],
  ]);
  assert.match(boxes[0], /总共得分为0分$/);

  // The learner's work in LibreOffice, saved over the task file.
  await promisify(execFile)("/usr/bin/python3", [steps, "3004", path.join(task, answer)],
    { timeout: 120000 });

  // The office writes no aspect lock for a picture and keeps only two colours of a gradient:
  // items 2 and 4 stay failed on a .ppt it saved; the others pass.
  realtask = await s.frameOf("zhenti.htm");
  boxes = await judge(realtask);
  assert.equal(boxes.length, 1, boxes.join("\n---\n"));
  assert.deepEqual(items(boxes[0]), [
    [300401, 3, "按要求插入幻灯片并设置标题"],
    [300402, null, "未按要求在第三张幻灯片插入图片"],
    [300403, 3, "按要求设置幻灯片切换方式"],
    [300404, null, "未按要求设置幻灯片背景的填充效果"],
    [300405, 3, "按要求设置自定义动画"],
  ]);
  assert.match(boxes[0], /总共得分为9分$/);
});
