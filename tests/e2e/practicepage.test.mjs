// Practice pages as a learner meets them: a choice question's stem and options are text to read,
// not boxes to edit, and a click on an option's text picks it; 打开题目 on a real task's page says
// where the task's folder is and what to do next. Nothing on the way fails to load or logs an
// error.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-practicepage-",
    viewport: { width: 1280, height: 1024 }, args: ["--print-opens"] });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("a choice question's texts are read, not edited, and its option text picks it", async () => {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  const { study, rows } = await s.searchUnitStudy("双击");
  await study.frame.locator(`#tr${rows.length - 1} td.td4`).click();
  await study.frame.locator("#btn_exer_start").click();
  const choice = await s.frameOf(".exersingle.htm");
  const stem = choice.frame.locator(".single_ques textarea");
  const before = await stem.inputValue();
  await stem.click();
  await page.keyboard.type("xyz");
  assert.equal(await stem.inputValue(), before, "the stem stays as it is");
  assert.deepEqual(await choice.frame.locator(".ans_txt textarea").evaluateAll(
    (boxes) => boxes.map((b) => b.readOnly)), [true, true, true, true]);
  await choice.frame.locator(".ans_txt textarea").nth(1).click();
  assert.deepEqual(await choice.frame.locator("input[name=answer]").evaluateAll(
    (radios) => radios.map((r) => r.checked)), [false, true, false, false]);
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await s.allUnits();
});

test("打开题目 on a real task's page says where the folder is and what comes next", async () => {
  const { study } = await s.searchUnitStudy("临时");
  await study.frame.locator("#btn_exer_start").click();
  const task = await s.frameOf(".exerrealtm.htm");
  await task.frame.locator("#btn_open").click();
  const box = page.locator("#prompts .msgbox");
  await box.waitFor();
  const text = await box.locator(".text").innerText();
  assert.match(text, /题目文件夹已在桌面的文件管理器中打开/);
  assert.match(text, /下一步：用桌面上的办公程序/);
  // The answer button it names is the page's own.
  const answer = /单击“([^”]+)”对照答案/.exec(text);
  assert.ok(answer, text);
  assert.equal((await task.frame.locator("#btn_showanswer").evaluate((el) =>
    el.value || el.innerText)).trim(), answer[1]);
  await page.keyboard.press("Enter");
  await s.until(async () => (await box.count()) === 0, "the box to go");
});
