// The roads of the mock exams where one place must agree with another, walked with real clicks
// on one trainer: the hall's back button below its papers; one exam clock on the panel and on a
// choice question's page, whose title names the paper; a paper handed in after a look at the
// answer, as the hall then tells it; a random paper under one name on its score page and in the
// history, numbered among the learner's random papers and keeping its number when an earlier
// one is deleted; a hand-in's first box, answered, not shown again by the lists the program
// sent before the answer reached it; a real-task paper's whole score page; a fill-in answer
// typed as the time runs out counted on both clocks' roads (the trainer's wall clock moved on);
// and, on a second start, the window's × with the disk full.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults, machineShim } from "./harness.mjs";

let s, page, again;
let faults = [];  // failed responses and console errors on the way, as they come
// The trainer's wall clock, moved on to the end of an exam, and its disk, made full.
const machine = machineShim("vestro-e2e-examroads-");

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-examroads-",
    viewport: { width: 1280, height: 1024 }, env: machine.env });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (again) await again.close();
  if (s) await s.close();  // removes the installation both used
  machine.remove();
});

// The hall's row of paper 1 as text.
async function firstRow(surface) {
  return (await surface.frame.locator(".mnkc_list li").first().innerText()).replace(/\s+/g, " ");
}

function today() {
  const now = new Date();
  return `${String(now.getMonth() + 1).padStart(2, "0")}-${String(now.getDate())
    .padStart(2, "0")}`;
}

let peeked = "";  // the hall's row of paper 1 after the exam handed in after a look

// Seconds of an "HH:MM:SS" text.
function seconds(text) {
  const m = /^(\d\d):(\d\d):(\d\d)$/.exec(text);
  assert.ok(m, `a clock: ${text}`);
  return Number(m[1]) * 3600 + Number(m[2]) * 60 + Number(m[3]);
}

// The box of `selector` in `frame` on the display's page (the frame's own place added).
async function boxOn(surface, selector) {
  const box = await surface.frame.locator(selector).boundingBox();
  assert.ok(box, `${selector} has a box`);
  return box;
}

async function hall() {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  return s.frameOf(".mnkc.htm");
}

async function panelOn(text) {
  let panel;
  await s.until(async () => {
    panel = await s.frameOf(".control.htm");
    return (await panel.frame.locator(".prt_text").innerText().catch(() => "")).includes(text);
  }, `the panel on ${text}`);
  return panel;
}

test("the hall's back button stands below its papers and the footer clear of them", async () => {
  const h = await hall();
  // The sample's hall: its three papers and a real-task paper per family.
  const back = await boxOn(h, "div#btn_return");
  const surface = await s.surfaceRect(".mnkc.htm");
  const frameBox = await h.handle.boundingBox();
  // Wholly inside the window, under the last paper.
  assert.ok(back.y >= frameBox.y && back.y + back.height <= frameBox.y + frameBox.height,
    `返回 ${JSON.stringify(back)} in ${JSON.stringify(surface)}`);
  const papers = await h.frame.locator(".mnkc_list li").evaluateAll((items) =>
    items.map((li) => { const r = li.getBoundingClientRect(); return { top: r.top, bottom: r.bottom }; }));
  assert.ok(papers.length >= 6, `${papers.length} papers`);
  // The list ends above the back button; a paper it cannot show is scrolled to.
  const list = await h.frame.locator(".mnkc_list").evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { bottom: r.bottom, scrolls: el.scrollHeight > el.clientHeight };
  });
  const inFrame = back.y - frameBox.y;
  assert.ok(inFrame >= list.bottom, `返回 at ${inFrame}, the list to ${list.bottom}`);
  await h.frame.locator(".mnkc_list li").last().scrollIntoViewIfNeeded();
  const last = await boxOn(h, ".mnkc_list li:last-child");
  assert.ok(last.y + last.height <= back.y, "the last paper shows above 返回");
  // Nothing lies over it, and the footer's text over no paper.
  const top = await h.frame.evaluate(() => {
    const b = document.querySelector("div#btn_return").getBoundingClientRect();
    return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2)?.className;
  });
  assert.equal(top, "mnkctoback");
  const footer = await h.frame.locator(".footer_dy").evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { top: r.top, bottom: r.bottom };
  });
  assert.ok(footer.top >= list.bottom && footer.top >= inFrame + back.height,
    `footer ${JSON.stringify(footer)} over the papers or 返回`);
  assert.ok(footer.bottom <= frameBox.height, "the footer in the window");
  // And it leads home.
  await page.mouse.click(back.x + back.width / 2, back.y + back.height / 2);
  await s.frameOf(".index.htm");
});

test("one clock, the paper's name, and a look at the answer as the hall then tells it", async () => {
  let h = await hall();
  const name = (await h.frame.locator(".mnkc_list li").first().locator("div").first()
    .innerText()).trim();
  assert.match(name, /试卷/);
  // Never taken: the hall gives it no score, not a score of 0.
  const untaken = await firstRow(h);
  assert.match(untaken, /上次成绩： 暂无成绩/);
  assert.doesNotMatch(untaken, /\d+ 分/);
  await h.frame.locator("#test1").click();
  await s.logIn();
  let panel = await panelOn("第一题");

  // A look at the answer: the step hints, after the two warnings.
  await panel.frame.locator("#btn_testsbs").click();
  await s.answerYes();
  await s.answerYes();

  // The panel's minutes; then question 2 and the choice question 3001 on its page.
  panel = await s.frameOf(".control.htm");
  await panel.frame.locator("#btn_nexttm").click();
  panel = await panelOn("第二题");
  const minutes = Number(/剩余(\d+)分钟/.exec(
    await panel.frame.locator("#lefttime").evaluate((el) => el.value || el.innerText))[1]);
  assert.ok(minutes >= 49 && minutes <= 50, `${minutes} minutes`);
  await panel.frame.locator("#btn_nexttm").click();
  const choice = await s.frameOf(".testsingle.htm");

  // The title names the paper, not the question's type.
  const title = await choice.frame.locator(".single_top").innerText();
  assert.ok(title.startsWith(`${name}(共4题，当前第3题)`), title);

  // The page's clock is the panel's, and it runs.
  const first = seconds(await choice.frame.locator("#lefttime").inputValue());
  assert.ok(Math.ceil(first / 60) <= minutes && Math.ceil(first / 60) >= minutes - 1,
    `${first} s against the panel's ${minutes} minutes`);
  await s.until(async () => seconds(await choice.frame.locator("#lefttime").inputValue()) < first,
    "the page's clock to count down");

  // Handed in: not scored, but the attempt is the last exam of the paper.
  await choice.frame.locator("#answer").first().click();
  await clickIn(choice.frame, "#btn_jiaojuan");
  await s.answerYes();
  await s.answerYes();
  const score = await s.frameOf(".score.htm");
  assert.match(await score.frame.locator(".ksover_text").innerText(), /本次考试不计分/);
  await clickIn(score.frame, "#btn_return");
  h = await s.frameOf(".mnkc.htm");
  peeked = await firstRow(h);
  assert.ok(peeked.includes(`最后考试时间：${today()}`), peeked);
  assert.match(peeked, /上次成绩： 不计分/);  // the look at the answer: no score of 0
  assert.match(peeked, /错题复习（[1-9]）/);
  await clickIn(h.frame, "div#btn_return");
  assert.deepEqual(faults, []);
});

// Draws a random paper from the hall, hands it in at once (by the panel or by the page of its
// first question) and answers the score page's name of it, back on the hall.
async function sitRandomPaper() {
  const h = await hall();
  await h.frame.locator("#btn_random").click();
  const random = await s.frameOf(".random.htm");
  await random.frame.locator("#btn_randomstart").click();
  await s.logIn();
  await s.until(async () => {
    if (await s.shows(".control.htm")) {
      const panel = await s.frameOf(".control.htm");
      await panel.frame.locator("#btn_finish").click();
      return true;
    }
    for (const file of [".testsingle.htm", ".testmulti.htm", ".testother.htm"]) {
      if (await s.shows(file)) {
        await clickIn((await s.frameOf(file)).frame, "#btn_jiaojuan");
        return true;
      }
    }
    return false;
  }, "the random paper's first question");
  await s.answerYes();
  await s.answerYes();
  const score = await s.frameOf(".score.htm");
  const line = await score.frame.locator(".ksover_text").innerText();
  const named = /(随机试卷\d+)/.exec(line);
  assert.ok(named, line);
  await clickIn(score.frame, "#btn_return");
  return named[1];
}

async function historyPage() {
  const back = await s.frameOf(".mnkc.htm");
  await back.frame.locator("#btn_random").click();
  await (await s.frameOf(".random.htm")).frame.locator("#left_hist").click();
  return s.frameOf(".hist.htm");
}

const historyTitles = async (history) =>
  (await history.frame.locator(".li_title2").allInnerTexts()).map((t) => t.trim());

test("a random paper has one name on its score page and in the history", async () => {
  // The learner's first random paper is the first of their own list, after the hall's papers.
  assert.equal(await sitRandomPaper(), "随机试卷1");
  const history = await historyPage();
  assert.deepEqual(await historyTitles(history), ["随机试卷1"]);
  await history.frame.locator("#btn_return").click();
  await s.frameOf(".index.htm");
});

test("a random paper keeps its number when an earlier one is deleted", async () => {
  assert.equal(await sitRandomPaper(), "随机试卷2");
  let history = await historyPage();
  assert.deepEqual(await historyTitles(history), ["随机试卷1", "随机试卷2"]);
  await history.frame.locator(".del_test").first().click();
  await s.until(async () => {
    history = await s.frameOf(".hist.htm");
    const titles = await historyTitles(history).catch(() => []);
    return titles.length === 1 && titles[0] === "随机试卷2";
  }, "the history with the second paper only");
  await history.frame.locator("#btn_return").click();
  await s.frameOf(".index.htm");
  assert.deepEqual(faults, []);
});

test("a box answered stays gone while the lists sent before the answer still name it", async () => {
  const h = await hall();
  await h.frame.locator("#test2").click();
  await s.logIn();
  const panel = await panelOn("第一题");
  await panel.frame.locator("#btn_select").click();
  await (await s.frameOf(".select.htm")).frame.locator("#tm3").click();
  // The page's clock ticks every second: the program sends a list with each tick.
  const choice = await s.frameOf(".testmulti.htm");
  await clickIn(choice.frame, "#btn_jiaojuan");
  // The answer is held while the clock ticks three times: three lists that still name the box.
  const clock = () => choice.frame.locator("#lefttime").inputValue();
  let shown = await clock();
  let ticks = 0;
  const ticked = async () => {
    const now = await clock();
    if (now !== shown) {
      shown = now;
      ticks++;
    }
    return ticks >= 3;
  };
  assert.equal(await s.answerYesLate(ticked), false, "the box answered showed again");
  await s.answerYes();
  await clickIn((await s.frameOf(".score.htm")).frame, "#btn_return");
  await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  await s.frameOf(".index.htm");
  assert.deepEqual(faults, []);
});

test("a real-task paper handed in untouched gets a whole score page", async () => {
  const h = await hall();
  await h.frame.locator("#test3").click();
  await s.logIn();
  const realtask = await s.frameOf("zhenti.htm");
  await realtask.frame.locator("#exit").click();
  await s.answerYes();
  await s.answerYes();
  const score = await s.frameOf(".score.htm", 60000);
  await score.frame.waitForFunction(() => document.readyState === "complete");
  // One header row, then a row for every task of the paper, each scoring nothing.
  const rows = await score.frame.locator(".score_table tr").evaluateAll((trs) =>
    trs.map((tr) => [...tr.cells].map((td) => td.innerText.trim())));
  assert.equal(rows.filter((r) => r[0] === "题目序号").length, 1, JSON.stringify(rows));
  assert.deepEqual(rows[0], ["题目序号", "评分项", "分值", "得分", "评阅结果"]);
  const items = rows.slice(1);
  assert.deepEqual([...new Set(items.map((r) => r[0]))], ["1", "2", "3"], JSON.stringify(rows));
  assert.ok(items.every((r) => r[3] === "0"), JSON.stringify(items));
  const shares = items.reduce((sum, r) => sum + Number(r[2]), 0);
  assert.ok(Math.abs(shares - 100) < 0.5, `the shares add up to ${shares}`);
  assert.match(await score.frame.locator(".scoreTxt").innerText(), /得分：0/);
  // Its script runs: a clicked row is marked.
  await score.frame.locator(".score_table tr").nth(1).click();
  assert.match(await score.frame.locator(".score_table tr").nth(1).locator("td").first()
    .getAttribute("class"), /trClickBg/);
  await score.frame.locator("#btn_ok").click();
  await s.frameOf(".mnkc.htm");
  assert.deepEqual(faults, []);
});

// The box that waits now: its text, once one shows.
async function boxText() {
  const box = page.locator("#prompts .msgbox");
  await box.first().waitFor({ timeout: 30000 });
  return (await box.first().locator(".text").innerText()).trim();
}

// Paper 10 sat from the hall up to its fill-in question (slot 1), the panel's countdown started
// first by a look at the operation question (slot 2) when `panel`; answers the fill-in's page.
async function fillInOfPaper10(panel) {
  const h = (await s.shows(".mnkc.htm")) ? await s.frameOf(".mnkc.htm") : await hall();
  await h.frame.locator("#test10").click();
  await s.logIn();
  let fill = await s.frameOf(".testother.htm");
  if (panel) {
    await fill.frame.locator("#btn_nexttm").click();
    await (await panelOn("第二题")).frame.locator("#btn_prevtm").click();
    await s.until(async () => !(await s.shows(".control.htm")) || !(await s.surfaceRect(".control.htm")),
      "the panel hidden beside the fill-in");
    fill = await s.frameOf(".testother.htm");
  }
  return fill;
}

// The answer typed as a learner types it after a click in the first blank: the first blank left
// for the second by Tab, the second still being typed (no change committed, no click after the
// first, so nothing the page sent with a click holds either blank).
async function typeAnswer(fill) {
  await fill.frame.locator("input[name=key1]").click();
  await page.keyboard.type("行数");
  await page.keyboard.press("Tab");
  assert.equal(await fill.frame.evaluate(() => document.activeElement?.name), "key2");
  await page.keyboard.type("列数");
  assert.deepEqual(await fill.frame.locator("input[name^=key]").evaluateAll((boxes) =>
    boxes.map((b) => b.value)), ["行数", "列数"]);
}

// The score page of paper 10 with the fill-in counted: half the paper, its cell green.
async function countedFillIn() {
  const score = await s.frameOf(".score.htm");
  assert.match(await score.frame.locator(".ksover_text").innerText(), /得分：50\.0 分/);
  assert.deepEqual(await score.frame.locator(".ksover_list li").evaluateAll((cells) =>
    cells.slice(0, 2).map((li) => li.className)), ["btn_green_bg", "btn_red_bg"]);
  return score;
}

test("a fill-in answer typed as the time runs out counts, on the page's clock", async () => {
  const fill = await fillInOfPaper10(false);
  await typeAnswer(fill);
  // Past the end of the exam: the page's clock asks, and its OK hands the paper in.
  machine.forward(3000 + 60);
  assert.equal(await boxText(), "考试结束时间已到，您不能再答题!");
  await page.locator("#prompts .msgbox button").first().click();
  const score = await countedFillIn();
  await clickIn(score.frame, "#btn_return");
  await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  await s.frameOf(".index.htm");
  assert.deepEqual(faults, []);
});

test("a fill-in answer typed as the time runs out counts, on the panel's clock", async () => {
  const fill = await fillInOfPaper10(true);
  await typeAnswer(fill);
  // The panel's countdown hands the paper in at its next tick, also while the page's clock asks.
  machine.forward(3000 + 60);
  const score = await countedFillIn();
  if (await page.locator("#prompts .msgbox").count()) {
    await page.locator("#prompts .msgbox button").first().click();
  }
  await clickIn(score.frame, "#btn_return");
  await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  await s.frameOf(".index.htm");
  assert.deepEqual(faults, []);
});

test("the next start's hall tells the exam handed in after a look as the run did", async () => {
  assert.ok(peeked, "the exam after a look was handed in");
  s.proc.kill("SIGTERM");
  assert.equal(await s.exited, 0);
  again = await launchTrainer({ prefix: "vestro-e2e-examroads-", home: s.home,
    viewport: { width: 1280, height: 1024 }, env: machine.env });
  const seen = watchFaults(again.page);
  await (await again.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  const h = await again.frameOf(".mnkc.htm");
  assert.equal(await firstRow(h), peeked);
  assert.deepEqual(seen, []);
});

test("with the disk full the window's × says once what is not saved, asks, and ends", async () => {
  assert.ok(again, "the trainer started again");
  const p = again.page;
  const seen = watchFaults(p);
  await clickIn((await again.frameOf(".mnkc.htm")).frame, "div#btn_return");
  const home = await again.frameOf(".index.htm");
  machine.fill();
  await home.frame.locator("#btn_close").click();
  // Each box as it comes, answered with its OK (the question with OK too); the program ends.
  const texts = [];
  let beforeLast = [];
  const box = p.locator("#prompts .msgbox");
  for (;;) {
    const shown = await Promise.race([
      box.first().waitFor({ timeout: 30000 }).then(() => true, () => false),
      again.exited.then(() => false),
    ]);
    if (!shown || again.proc.exitCode !== null) break;
    const el = await box.first().elementHandle().catch(() => null);
    if (!el) continue;
    texts.push((await el.$eval(".text", (t) => t.textContent).catch(() => "")).trim());
    beforeLast = [...seen];  // what ends with the program is not the walk's
    const ok = (await el.$('button[data-answer="1"]')) || (await el.$("button"));
    await ok.click();
    await el.waitForElementState("hidden").catch(() => {});  // (gone counts as hidden)
  }
  const end = await Promise.race([again.exited,
    new Promise((resolve) => setTimeout(() => resolve("still running"), 30000))]);
  assert.equal(end, 0, `the program ended; boxes: ${JSON.stringify(texts)}`);
  machine.free();
  console.log(`the boxes on the way out: ${JSON.stringify(texts)}`);
  // One notice in the learner's words of what could not be saved, then the question, and
  // nothing more: no page or file of the program's is named.
  assert.equal(texts.length, 2, JSON.stringify(texts));
  assert.match(texts[0], /^磁盘空间不足，您的[^，。]*(收藏夹|错题本|题目完成情况)[^，。]*未能保存。/,
    JSON.stringify(texts));
  assert.doesNotMatch(texts[0], /resource|\.htm|\.dat|\.st\b|\.mdb/, JSON.stringify(texts));
  assert.equal(texts[1], "你确定要关闭程序？", JSON.stringify(texts));
  assert.deepEqual(beforeLast, []);
});
