// A presentation task on the real-task page end to end: the learner opens ppt2003_04, grades the
// untouched presentation, works it in LibreOffice (the task's correct steps, through the office's
// API on a private office), saves it and grades again. The grades come from the trainer's own
// office, started at the first 评分.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, showRealTaskPage, openTask, judge, workInOffice }
  from "./realtaskpage.mjs";

const answer = "父母如何与孩子沟通.ppt";

let s;

// The judge box's items: [id, points or null when failed, message].
function items(text) {
  return [...text.matchAll(/评分项(\d+):([^\n]*?),操作(?:正确，得分(\d+)分|错误，不得分)。/g)]
    .map((m) => [Number(m[1]), m[3] === undefined ? null : Number(m[3]), m[2]]);
}

before(async () => {
  s = await launchRealTask("vestro-e2e-realtaskppt-");
});

afterEach(() => {
  assert.deepEqual(s.faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("ppt2003_04 is opened, graded untouched, worked in the office and graded again", async () => {
  let realtask = await showRealTaskPage(s);
  const task = await openTask(s, realtask, "ppt2003_04");
  for (const name of [answer, "chimes.wav", "孩子.png"]) {
    assert.ok(fs.existsSync(path.join(task, name)), name);
  }

  // Untouched: the five slides hold every slide an item reads, so no error box; all items fail.
  let boxes = await judge(s, realtask, "ppt2003_04", 3004);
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
  await workInOffice("impress_steps.py", 3004, path.join(task, answer));

  // The office writes no aspect lock for a picture and keeps only two colours of a gradient:
  // items 2 and 4 stay failed on a .ppt it saved; the others pass.
  realtask = await s.frameOf("zhenti.htm");
  boxes = await judge(s, realtask, "ppt2003_04", 3004);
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
