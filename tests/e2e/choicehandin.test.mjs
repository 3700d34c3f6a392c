// An exam handed in from the page of a choice question keeps the answer that page shows: paper 1
// opened at its choice question through the panel's 选题, A clicked and 交卷 at once; paper 2's
// multiple choice ticked and handed in the same way. The score page counts the question as
// answered (green), as it does when the learner moves on before handing in.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-handin-",
    viewport: { width: 1280, height: 1024 } });
  faults = watchFaults(s.page);
});

after(async () => {
  if (s) await s.close();
});

// From the home page: the hall, paper `n`, 登录; returns the exam panel on question 1.
async function startPaper(n) {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  const hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator(`#test${n}`).click();
  await s.logIn();
  let panel;
  await s.until(async () => {
    panel = await s.frameOf(".control.htm");
    return (await panel.frame.locator(".prt_text").innerText().catch(() => "")).includes("第一题");
  }, "the panel on question 1", 30000);
  return panel;
}

// The panel's 选题, then cell `n` of its grid; returns the choice page `file` it opens.
async function choose(panel, n, file) {
  await panel.frame.locator("#btn_select").click();
  const grid = await s.frameOf(".select.htm");
  await grid.frame.locator(`#tm${n}`).click();
  return s.frameOf(file);
}

// 交卷 on `page`, both boxes answered 是; returns the classes of the score page's cells.
async function handIn(page) {
  await clickIn(page.frame, "#btn_jiaojuan");
  await s.answerYes();
  await s.answerYes();
  const score = await s.frameOf(".score.htm");
  const cells = await score.frame.locator(".ksover_list li").evaluateAll((lis) =>
    lis.map((li) => li.className));
  await clickIn(score.frame, "#btn_return");
  await s.frameOf(".mnkc.htm");
  await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  await s.frameOf(".index.htm");
  return cells;
}

test("a single choice clicked just before 交卷 counts", async () => {
  const panel = await startPaper(1);
  // Question 1 done first: a double click on its file.
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "question 1's frame");
  await s.page.mouse.dblclick(box.x + 40, box.y + 355);
  await s.page.waitForTimeout(1000);
  const page = await choose(panel, 3, ".testsingle.htm");
  await page.frame.locator("input[name=answer]").first().click();  // A, the key
  const cells = await handIn(page);
  assert.equal(cells[2], "btn_green_bg", JSON.stringify(cells));
  assert.deepEqual(faults, []);
});

test("a multiple choice ticked just before 交卷 counts", async () => {
  const panel = await startPaper(2);
  const page = await choose(panel, 3, ".testmulti.htm");
  for (const box of ["#ans1", "#ans2", "#ans4"]) {  // A, B and D, the key
    await page.frame.locator(box).click();
  }
  const cells = await handIn(page);
  assert.equal(cells[2], "btn_green_bg", JSON.stringify(cells));
  assert.deepEqual(faults, []);
});
