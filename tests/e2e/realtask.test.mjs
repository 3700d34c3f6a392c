// The real-task page end to end: from the main menu's "真题练习" the learner opens task 1001
// (its folder made under the exam root from the task's sources and handed to the desktop),
// works it in the folder as a file manager would, grades it with one item still wrong, mends
// that item, grades again and leaves the page for unit study.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, showRealTaskPage, judge } from "./realtaskpage.mjs";

let s, page;

before(async () => {
  s = await launchRealTask("vestro-e2e-realtask-");
  page = s.page;
});

afterEach(() => {
  assert.deepEqual(s.faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("task 1001 is opened, worked, graded twice and the page is left", async () => {
  const root = path.join(s.home, "Exam");
  assert.ok(!fs.existsSync(path.join(root, "xp_1")), "no task folder before the first open");

  // Home page -> the main menu's "真题练习".
  let realtask = await showRealTaskPage(s);

  // "打开题目" of xp_1: the new folder holds the task's sources and is handed to the desktop.
  await realtask.frame.locator('tr[data-folder="xp_1"] .dkbt').click();
  const [, opened] = await s.waitForOutput(/vestro: open (.*xp_1)\r?\n/);
  const task = path.join(root, "xp_1");
  assert.equal(fs.realpathSync(opened), fs.realpathSync(task));
  for (const name of ["WinA", "WinC", "WinE", "WinF", "WINXP/SHORTCUT1.orvix"]) {
    assert.ok(fs.existsSync(path.join(task, name)), name);
  }

  // The learner's work, as a file manager does it; WinE is left.
  fs.mkdirSync(path.join(task, "数码设备", "手机"), { recursive: true });
  const camera = path.join(task, "数码设备", "摄影摄像", "相机", "数码相机");
  fs.mkdirSync(camera, { recursive: true });
  fs.renameSync(path.join(task, "WinC"), path.join(task, "Photo"));
  fs.writeFileSync(path.join(task, "Photo", "照片记录.doc"), "");
  fs.cpSync(path.join(task, "WinF"), path.join(camera, "WinF"), { recursive: true });
  fs.renameSync(path.join(camera, "WinF"), path.join(camera, "家用数码相机"));
  fs.symlinkSync(path.join(task, "WINXP", "SHORTCUT1.orvix"), path.join(task, "WinA", "快捷1.lnk"));

  let text = (await judge(s, realtask, "xp_1")).at(-1);
  const passed = [...text.matchAll(/评分项(\d+):[^\n]*,操作正确，得分(\d+)分。/g)]
    .map((m) => [m[1], m[2]]);
  assert.deepEqual(passed, [["100101", "4"], ["100102", "3"], ["100104", "3"], ["100105", "4"]]);
  assert.match(text, /评分项100103:WinE文件夹未删除！,操作错误，不得分。/);
  assert.match(text, /总共得分为14分$/);

  // WinE deleted: every item passes.
  fs.rmSync(path.join(task, "WinE"), { recursive: true });
  realtask = await s.frameOf("zhenti.htm");
  text = (await judge(s, realtask, "xp_1")).at(-1);
  assert.match(text, /评分项100103:WinE文件删除成功,操作正确，得分1分。/);
  assert.match(text, /总共得分为15分$/);

  // A second open keeps the learner's work.
  await realtask.frame.locator('tr[data-folder="xp_1"] .dkbt').click();
  await s.until(async () => s.output.split("vestro: open").length > 2, "the second open");
  assert.ok(fs.existsSync(path.join(task, "Photo", "照片记录.doc")));
  assert.ok(!fs.existsSync(path.join(task, "WinE")));

  // "标准答案" is handed to the desktop; "操作步骤" shows the steps page in a popup of its own.
  await realtask.frame.locator('tr[data-folder="xp_1"] .bzda').click();
  await s.waitForOutput(/vestro: open (.*db\/KEY\/xp_1\.htm)\r?\n/);
  await realtask.frame.locator('tr[data-folder="xp_1"] .czbz').click();
  const steps = await s.frameOf(".czbz.htm");
  assert.match(await steps.frame.locator("body").innerText(), /创建链接/);
  await steps.frame.locator("#btn_close").click();
  await s.until(async () => !(await s.shows(".czbz.htm")), "the steps popup closed");

  // "返回": unit study.
  await realtask.frame.locator("#exit").click();
  await s.frameOf(".dyxx.htm");
});
