// Practice end to end: from the home page the learner opens unit study, searches, starts
// practising, works the first operation question through on its frame, sees it marked done in
// the number strip, switches the step-by-step hints off and on again and sees the bubble, lets
// the demonstration finish the next question and goes back to the home page.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

const frameBox = () => s.frameBox();

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-practice-",
    viewport: { width: 1280, height: 800 } });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("a question is practised from unit study and the learner comes back home", async () => {
  // Home page -> unit study; the search box is typed into with the keyboard. Fourteen operation
  // questions and one choice mention a double click, the choice last.
  const homePage = await s.frameOf(".index.htm");
  await homePage.frame.locator("#btn_dyxx").click();
  const search = await s.searchUnitStudy("双击");
  const rows = search.rows;
  let study = search.study;
  assert.equal(rows.length, 15, rows.join("\n"));
  assert.equal(rows[0], "选定文字：双击第10行左侧的选定栏。");
  assert.match(rows[14], /双击文档窗口的标题栏/);
  await study.frame.locator("#btn_exer_start").click();

  // Question 1 beside its side panel: a double click on its hot spot finishes it.
  let panel = await s.frameOf(".exerplay_right.htm");
  assert.match(await panel.frame.locator(".tmyqNum").innerText(), /第 1 题,共 15 题/);
  await s.frameOf(".exerplay_left.htm");
  let box;
  await s.until(async () => (box = await frameBox()) && box.width > 700, "the question's frame");
  // As in a long session, hundreds of pages have posted since the display page last did (the
  // server no longer remembers it): its double click still counts, at once, because each of its
  // posts says that the page had the answers to all before it.
  const posts = [];
  const noted = (req) => {
    if (req.frame() === page.mainFrame() && req.url().endsWith("/input")) {
      posts.push(JSON.parse(req.postData()));
    }
  };
  page.on("request", noted);
  assert.deepEqual(await page.evaluate(async () => {
    const statuses = new Set();
    for (let i = 0; i < 300; i++) {
      const res = await fetch("dom", { method: "POST", headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ surface: 0, generation: 0, type: "click", path: [], form: [],
                               doc: "other" + i, seq: 1, answered: 0 }) });
      statuses.add(res.status);
    }
    return [...statuses];
  }), [200]);
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  let exercise = await s.frameOf(".exerplay.htm");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "curseltm");
  page.off("request", noted);
  const presses = posts.filter((p) => p.kind === "down");
  assert.equal(presses.length, 2, JSON.stringify(posts));
  // Every post says which posts before it were answered; whether the move before the first press
  // was answered by then depends on the machine's speed, so only the bounds are checked.
  assert.ok(posts.every((p) => p.answered >= 1 && p.answered < p.seq), JSON.stringify(posts));

  // The next number opens question 2; the strip marks question 1 done.
  await clickIn(exercise.frame, "#tm2");
  await s.frameOf(".exerplay_left.htm");
  await s.until(async () => (await panel.frame.locator(".tmyqNum").innerText()
    .catch(() => "")).includes("第 2 题"), "the panel of question 2");
  panel = await s.frameOf(".exerplay_right.htm");

  // Step-by-step hints: off (the bubble goes), then on by the panel's box (the bubble comes and
  // the exercise page is written again).
  if (!(await s.shows(".help"))) await s.frameOf(".help");
  await panel.frame.locator("#btn_sbs").click();
  await s.until(async () => !(await s.shows(".help")), "the bubble hidden");
  panel = await s.frameOf(".exerplay_right.htm");
  await s.until(async () => (await panel.frame.locator("#btn_sbs").inputValue()
    .catch(() => "")) === "手把手教学", "the hint button to read 手把手教学");
  await panel.frame.locator("#cb_autoshowkey").click();  // unticked
  await panel.frame.locator("#cb_autoshowkey").click();  // ticked: hints on
  const bubble = await s.frameOf(".help");
  const hint = await bubble.frame.locator("body").innerText();
  assert.ok(hint.length > 0, "the bubble has a hint");
  assert.doesNotMatch(hint, /\d{2}(_\d{2})*#\d/, "the hint names no internal menu id");
  exercise = await s.frameOf(".exerplay.htm");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "masteredtm");
  assert.equal(await exercise.frame.locator("#tm2").getAttribute("class"), "curseltm");

  // The demonstration plays question 2 to its last frame, where no hint is left to show; then
  // the exercise page is written again.
  await exercise.frame.evaluate(() => { window.__beforeDemo = true; });
  // The fake pointer shows as a layer of its own and glides from step to step.
  await s.press(".exerplay_right.htm", "#btn_slide");
  await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 1,
    "the demonstration's pointer");
  const pointerAt = () => page.$eval("[data-kind=pointer]",
    (el) => `${el.style.left},${el.style.top}`).catch(() => null);
  const firstAt = await pointerAt();
  await s.until(async () => { const at = await pointerAt(); return at === null || at !== firstAt; },
    "the pointer to move", 30000);
  await s.until(async () => {
    for (const handle of await page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      if (frame && frame.url().includes(".exerplay.htm") &&
          await frame.evaluate(() => window.__vestroGeneration !== undefined &&
            !window.__beforeDemo).catch(() => false)) return true;
    }
    return false;
  }, "the exercise page after the demonstration", 90000);
  assert.equal(await s.shows(".help"), false, "the question stands at its last frame");
  await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 0,
    "the pointer to go with the demonstration's end", 10000);

  // Back to unit study, and home.
  panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  study = await s.frameOf(".dyxx.htm");
  assert.equal(await study.frame.locator("#tr0 img").getAttribute("src"), "images/yes.png");
  await clickIn(study.frame, "div#btn_return");
  const back = await s.frameOf(".index.htm");
  await back.frame.locator("#btn_dyxx").waitFor();
  assert.equal(await s.shows(".exerplay_right.htm"), false);
});
