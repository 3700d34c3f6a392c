// A mock exam end to end: from the home page the learner opens the hall, starts paper 1, logs
// in, works its first operation question through on its frame, moves on with the exam panel to
// the choice question, answers it and hands in with two Yes; the score page shows the result,
// the hall the attempt and the error book its two wrong questions. Then a random paper is drawn
// from the hall's random-paper page, found in the history and started.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-exam-", viewport: { width: 1280, height: 800 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

async function logIn() {
  await s.logIn();
  await s.frameOf(".TestPlay.htm");
  return s.frameOf(".control.htm");
}

test("paper 1 is sat, handed in and scored; a random paper is drawn and started", async () => {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_mnkc").click();
  let hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#test1").click();
  let panel = await logIn();
  assert.match(await panel.frame.locator(".prt_text").innerText(), /第一题/);

  // Question 1001 on its frame: a double click on its hot spot finishes it.
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  await page.mouse.dblclick(box.x + 40, box.y + 355);

  // The panel's next button twice: 1004, then the choice question 3001 on its own page.
  await panel.frame.locator("#btn_nexttm").click();
  await s.until(async () => {
    panel = await s.frameOf(".control.htm");
    return (await panel.frame.locator(".prt_text").innerText().catch(() => "")).includes("第二题");
  }, "the panel on question 2");
  await panel.frame.locator("#btn_nexttm").click();
  const choice = await s.frameOf(".testsingle.htm");
  assert.equal(await s.shows(".control.htm"), false, "the panel waits while a choice is answered");
  await choice.frame.locator("#answer").first().click();
  await clickIn(choice.frame, "#btn_jiaojuan");
  await s.answerYes();
  await s.answerYes();

  // The score page: two of four done.
  const score = await s.frameOf(".score.htm");
  assert.match(await score.frame.locator(".ksover_text").innerText(), /50\.0/);
  const cells = await score.frame.locator(".ksover_list li").evaluateAll(
    (items) => items.map((li) => li.className));
  assert.deepEqual(cells, ["btn_green_bg", "btn_red_bg", "btn_green_bg", "btn_red_bg"]);

  // Back in the hall: today's time, 50 and the two wrong questions.
  await clickIn(score.frame, "#btn_return");
  hall = await s.frameOf(".mnkc.htm");
  const now = new Date();
  const today = `${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate())
    .padStart(2, "0")}`;
  const row = await hall.frame.locator(".mnkc_list li").first().innerText();
  assert.ok(row.includes(`最后考试时间：${today}`), row);
  assert.match(row, /50\s*分/);
  assert.ok(row.includes("错题复习（2）"), row);

  // The two questions got wrong are in the error book, opened from the home page.
  await clickIn(hall.frame, "div#btn_return");
  await (await s.frameOf(".index.htm")).frame.locator("#btn_myerror").click();
  const errors = await s.frameOf(".error.htm");
  const wrong = [await errors.frame.locator("#tr0").innerText(),
    await errors.frame.locator("#tr1").innerText()].join("\n");
  assert.match(wrong, /“新建\(N\)...”，然后依次单击/);  // 1004
  assert.match(wrong, /“插入表题”/);  // 1136
  assert.equal(await errors.frame.locator("#tr2").count(), 0);
  await clickIn(errors.frame, "div#btn_return");
  await (await s.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  hall = await s.frameOf(".mnkc.htm");

  // The random-paper page draws a paper and leads to the login; its row is in the history.
  await hall.frame.locator("#btn_random").click();
  const random = await s.frameOf(".random.htm");
  await random.frame.locator("#btn_randomstart").click();
  const login = await s.frameOf(".login.htm");
  await login.frame.locator("#btn_loginexit").click();
  hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#btn_random").click();
  const again = await s.frameOf(".random.htm");
  await again.frame.locator("#left_hist").click();
  const history = await s.frameOf(".hist.htm");
  assert.match(await history.frame.locator(".mnkc_list").innerText(), /随机试卷\d+/);
  await history.frame.locator("img.btn_starttest").first().click();
  const start = await s.frameOf(".login.htm");
  await start.frame.locator("#btn_login").click();
  // Its first question shows on the stage with the panel, or on a page of its own; either tells
  // how many questions the paper holds: 40, or the bank's size when smaller.
  let count = 0;
  await s.until(async () => {
    if (await s.shows(".control.htm")) {
      const p = await s.frameOf(".control.htm");
      await p.frame.locator("#btn_select").click();
      const grid = await s.frameOf(".select.htm");
      count = await grid.frame.locator(".chotm_content li").count();
      return true;
    }
    for (const name of [".testsingle.htm", ".testmulti.htm", ".testother.htm"]) {
      if (await s.shows(name)) {
        const p = await s.frameOf(name);
        const title = await p.frame.locator(".single_top").innerText();
        count = Number((/共(\d+)题/.exec(title) || [])[1] || 0);
        return true;
      }
    }
    return false;
  }, "the random paper's first question", 20000);
  assert.ok(count === 40 || (count > 0 && count < 40), `${count} questions`);
  // Every page on the way had its pictures (also those it preloads) and no script error.
  assert.deepEqual(faults, []);
});
