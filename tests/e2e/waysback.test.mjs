// The ways back out of practice at a learner's 1366x768, every press the learner's own: a
// question left by its page's 返回 or by its side panel's, for unit study, the favourites, the
// error book and a paper's review, leaves nothing of itself over the list, whose buttons take the
// next press; unit study comes back as the learner left it, its search still finding what it
// found, and a number is found in whatever unit the list shows; a finished question's 返回
// stands under its last frame, not beneath it. Nothing on the way fails to load
// or logs an error.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];

const kObjectivePages = [".exersingle.htm", ".exermulti.htm", ".exerfill.htm"];

before(async () => {
  s = await launchTrainer({
    prefix: "vestro-e2e-waysback-",
    viewport: { width: 1366, height: 768 },
    // The choice question 3001 is a favourite and in the error book.
    prepare: (home) => {
      for (const file of [".favorite.dat", ".error.dat"]) {
        fs.writeFileSync(path.join(home, "resource", file), "<tmid:3001><status:0>\r\n");
      }
    },
  });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

// The objective question's page beside its side panel, once both show.
async function objectivePage() {
  let shown = null;
  await s.until(async () => {
    if (!(await s.shows(".exerplay_right.htm"))) return false;
    for (const file of kObjectivePages) {
      if (await s.shows(file)) shown = file;
    }
    return shown !== null;
  }, "an objective question beside its side panel");
  return shown;
}

// The list page `name` once the question has gone from over it: no side panel, no question page.
async function listAgain(name) {
  await s.until(async () => (await s.shows(name)) && !(await s.shows(".exerplay_right.htm")) &&
    !(await s.shows(".exerplay.htm")), `${name} without the question's panel`);
  for (const file of kObjectivePages) {
    assert.equal(await s.shows(file), false, `${file} gone`);
  }
  return s.frameOf(name);
}

async function studyState() {
  const study = await s.frameOf(".dyxx.htm");
  return study.frame.evaluate(() => ({
    match: document.getElementById("match").value,
    unit: document.querySelector(".ExerChapterSelected")?.innerText.trim() ?? "全部单元",
    note: document.getElementById("search_note")?.innerText ?? "",
    rows: document.querySelectorAll("tr.content").length,
  }));
}

test("unit study: either 返回 takes the panel away and gives the list back as it was left",
  async () => {
    await s.pressWhereSeen(".index.htm", "#btn_dyxx");
    const { rows } = await s.searchUnitStudy("3.1");
    assert.equal(rows.length, 1);
    const searched = await studyState();
    assert.match(searched.note, /搜索“3\.1”的结果：在全部单元中找到 1 题/);

    // The question page's own 返回: the list, and 开始学习 in reach of the next press.
    await s.pressWhereSeen(".dyxx.htm", "#btn_exer_start");
    const shown = await objectivePage();
    await s.pressWhereSeen(shown, "#btn_exerplay_back");
    await listAgain(".dyxx.htm");
    assert.deepEqual(await studyState(), searched);
    await s.pressWhereSeen(".dyxx.htm", "#btn_exer_start");
    await objectivePage();

    // The panel's 返回: the same list, all units, the search still finding its question.
    await s.pressWhereSeen(".exerplay_right.htm", "#btn_exerplay_back");
    await listAgain(".dyxx.htm");
    assert.deepEqual(await studyState(), searched);
  });

test("a number is found in whatever unit the list shows", async () => {
  // The shown number of a question of another unit than the first.
  const study = await s.allUnits();
  const numbers = await study.frame.locator("tr.content td.td2").allInnerTexts();
  const other = numbers.map((n) => n.trim()).find((n) => /^[2-9]-\d+$/.test(n));
  assert.ok(other, `a number of another unit among ${numbers.length}`);

  // Unit 1, a question of it worked and left: the list comes back on unit 1.
  await s.pressWhereSeen(".dyxx.htm", "div#chapter1");
  let state;
  await s.until(async () => (state = await studyState()).unit !== "全部单元", "unit 1 chosen");
  await s.pressWhereSeen(".dyxx.htm", "#btn_exer_start");
  await s.frameOf(".exerplay_right.htm");
  await s.pressWhereSeen(".exerplay_right.htm", "#btn_exerplay_back");
  await listAgain(".dyxx.htm");
  assert.equal((await studyState()).unit, state.unit);

  const { rows } = await s.searchUnitStudy(other);
  assert.equal(rows.length, 1, `${other} found from ${state.unit}`);
  const found = await studyState();
  assert.match(found.note, new RegExp(`搜索“${other}”的结果：在全部单元中找到 1 题`));
  assert.equal(found.unit, "全部单元");
  await s.pressWhereSeen(".dyxx.htm", "div#btn_return");
  await s.frameOf(".index.htm");
});

test("a finished question's 返回 stands clear of its last frame and leads to the list",
  async () => {
    if (!(await s.shows(".dyxx.htm"))) await s.pressWhereSeen(".index.htm", "#btn_dyxx");
    const { rows } = await s.searchUnitStudy("1001");
    assert.equal(rows.length, 1);
    await s.pressWhereSeen(".dyxx.htm", "#btn_exer_start");
    let box;
    await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
    await page.mouse.dblclick(box.x + 40, box.y + 355);  // its hot spot finishes it
    await s.frameOf(".exerplay.htm");
    await s.pressWhereSeen(".exerplay.htm", "#btn_exerplay_back");
    await listAgain(".dyxx.htm");
    assert.equal(await s.frameBox(), null, "no frame stays");
    await s.pressWhereSeen(".dyxx.htm", "div#btn_return");
    await s.frameOf(".index.htm");
  });

// Opens the list `name` from the home page's `button`, starts its first question with `start`
// and leaves it by each 返回 in turn: the list comes back without the panel, and its start
// button takes the next press.
async function bothWaysBack(button, name, start) {
  await s.pressWhereSeen(".index.htm", button);
  await s.frameOf(name);
  await s.pressWhereSeen(name, start);
  const shown = await objectivePage();
  await s.pressWhereSeen(shown, "#btn_exerplay_back");
  await listAgain(name);
  await s.pressWhereSeen(name, start);
  await objectivePage();
  await s.pressWhereSeen(".exerplay_right.htm", "#btn_exerplay_back");
  await listAgain(name);
  await s.pressWhereSeen(name, "div#btn_return");
  await s.frameOf(".index.htm");
}

test("the favourites and the error book: either 返回 takes the panel away", async () => {
  await bothWaysBack("#btn_fav", ".fav.htm", "img[name=btn_startreview]");
  await bothWaysBack("#btn_myerror", ".error.htm", "img[name=btn_error_start]");
});

test("a paper's review: the choice question's 返回 gives the hall back without the panel",
  async () => {
    await s.pressWhereSeen(".index.htm", "#btn_mnkc");
    await s.pressWhereSeen(".mnkc.htm", "#test1");
    await s.logIn();
    await s.pressWhereSeen(".control.htm", "#btn_finish");
    await s.until(async () => {
      if (await s.shows(".score.htm")) return true;
      const yes = page.locator('#prompts .msgbox button[data-answer="6"]');
      if (await yes.count()) await yes.first().click().catch(() => {});
      return false;
    }, "the score page");
    await s.pressWhereSeen(".score.htm", "#btn_testtm_rv");
    // The paper's third question is its choice question: two presses of 下一题 on the panel.
    for (const n of [2, 3]) {
      await s.pressWhereSeen(".exerplay_right.htm", "#btn_exernexttm");
      await s.until(async () => (await (await s.frameOf(".exerplay_right.htm")).frame
        .locator(".tmyqNum").innerText().catch(() => "")).includes(`第 ${n} 题`),
      `question ${n} of the review`);
    }
    const shown = await objectivePage();
    await s.pressWhereSeen(shown, "#btn_exerplay_back");
    await listAgain(".mnkc.htm");
    await s.pressWhereSeen(".mnkc.htm", "div#btn_return");
    await s.frameOf(".index.htm");
  });
