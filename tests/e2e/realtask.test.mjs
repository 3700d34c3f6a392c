// The real-task page end to end: from the main menu's "真题练习" the learner opens task 1001
// (its folder made under the exam root from the task's sources and handed to the desktop),
// works it in the folder as a file manager would, grades it with one item still wrong (and once
// more with its shortcut leading out of the folder, which is refused), mends that item, grades
// again and leaves the page for unit study. Then one task of every family is answered with its
// standard answer and graded on the page, in the same trainer.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchRealTask, showRealTaskPage, openTask, judge, boxText, nextBox }
  from "./realtaskpage.mjs";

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
  const task = await openTask(s, realtask, "xp_1");
  assert.equal(fs.realpathSync(task), fs.realpathSync(path.join(root, "xp_1")));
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

  // The shortcut made a link to a copy of its target kept outside the task folder: refused,
  // the file named, in one sentence; then the learner's own shortcut again.
  const shortcut = path.join(task, "WinA", "快捷1.lnk");
  const elsewhere = path.join(s.home, "elsewhere", "WINXP", "SHORTCUT1.orvix");
  fs.mkdirSync(path.dirname(elsewhere), { recursive: true });
  fs.copyFileSync(path.join(task, "WINXP", "SHORTCUT1.orvix"), elsewhere);
  fs.rmSync(shortcut);
  fs.symlinkSync(elsewhere, shortcut);
  realtask = await s.frameOf("zhenti.htm");
  text = (await judge(s, realtask, "xp_1")).at(-1);
  assert.match(text,
    /\n评分项100105:答案文件“WinA\/快捷1\.lnk”经链接通向题目文件夹以外,操作错误，不得分。\r?\n/);
  assert.match(text, /总共得分为10分$/);
  fs.rmSync(shortcut);
  fs.symlinkSync(path.join(task, "WINXP", "SHORTCUT1.orvix"), shortcut);

  // WinE deleted: every item passes.
  fs.rmSync(path.join(task, "WinE"), { recursive: true });
  realtask = await s.frameOf("zhenti.htm");
  text = (await judge(s, realtask, "xp_1")).at(-1);
  assert.match(text, /评分项100103:WinE文件删除成功,操作正确，得分1分。/);
  assert.match(text, /总共得分为15分$/);

  // A second open keeps the learner's work.
  await realtask.frame.locator('tr[data-folder="xp_1"] .dkbt').click();
  await s.until(async () => s.output.split("vestro: open").length > 2, "the second open");
  assert.match(await nextBox(s, "the box about the folder"), /题目文件夹已在桌面的文件管理器中打开/);
  await page.keyboard.press("Enter");
  await s.until(async () => (await boxText(s)) === null, "the box to go");
  assert.ok(fs.existsSync(path.join(task, "Photo", "照片记录.doc")));
  assert.ok(!fs.existsSync(path.join(task, "WinE")));

  // "标准答案" is handed to the desktop; "操作步骤" shows the steps page in a popup of its own.
  await realtask.frame.locator('tr[data-folder="xp_1"] .bzda').click();
  await s.waitForOutput(/vestro: open (.*db\/KEY\/xp_1)\r?\n/);
  await realtask.frame.locator('tr[data-folder="xp_1"] .czbz').click();
  const steps = await s.frameOf(".czbz.htm");
  assert.match(await steps.frame.locator("body").innerText(), /创建链接/);
  await steps.frame.locator("#btn_close").click();
  await s.until(async () => !(await s.shows(".czbz.htm")), "the steps popup closed");

  // "返回": unit study.
  await realtask.frame.locator("#exit").click();
  await s.frameOf(".dyxx.htm");
});

// Items LibreOffice 7.4 cannot make in a standard answer (the task's steps page names them).
const CANNOT_MAKE = new Set(["300103", "300104"]);

test("one task of each family: never opened, opened, answered with its standard answer, graded",
  async () => {
    // Unit study's "返回" -> the home page's "真题练习".
    const study = await s.frameOf(".dyxx.htm");
    await study.frame.locator("div#btn_return").click();
    let realtask = await showRealTaskPage(s);
    const statement = await realtask.frame.locator('tr[data-folder="Internet_02"] .statement')
      .innerText();
    assert.match(statement, /xiyouji\.txt/);

    const tasks = [
      ["xp_2", 1002, 15], ["Internet_02", 5002, 5], ["vfor_03", 6003, 6],
      ["word2003_02", 2005, null], ["excel2003_02", 4005, null], ["ppt2003_01", 3001, null],
    ];
    for (const [folder, code, full] of tasks) {
      // Never opened: the one box asks for the folder first.
      await realtask.frame.locator(`tr[data-folder="${folder}"] .judge[id="${code}"]`).click();
      let shown = null;
      await s.until(async () => (shown = await boxText(s)) !== null, "the box of 评分");
      assert.match(shown, /请先单击“打开题目”/);
      await s.page.locator("#prompts .msgbox button").first().click();
      await s.until(async () => (await boxText(s)) === null, "the box answered");

      const task = await openTask(s, realtask, folder);
      if (folder.startsWith("Internet")) {
        await s.waitForOutput(/vestro: open (.*internet_02[\\/]index\.htm)\r?\n/);
      }
      // The folder made the standard answer: what it held removed (the file-system answers
      // delete and rename), the answer copied in.
      for (const name of fs.readdirSync(task)) fs.rmSync(path.join(task, name), { recursive: true });
      fs.cpSync(path.join(s.home, "db", "KEY", folder), task, { recursive: true });
      realtask = await s.frameOf("zhenti.htm");
      const boxes = await judge(s, realtask, folder, code);
      const text = boxes.at(-1);
      const items = [...text.matchAll(/评分项(\d+):[^\n]*?,操作(正确，得分(\d+)分|错误，不得分)。/g)];
      assert.ok(items.length > 0, text);
      let total = 0;
      for (const [, id, , points] of items) {
        assert.equal(points === undefined, CANNOT_MAKE.has(id), `${folder} ${id}: ${text}`);
        total += Number(points ?? 0);
      }
      if (full !== null) assert.equal(total, full, text);
      assert.match(text, new RegExp(`总共得分为${total}分$`), text);
    }
  });
