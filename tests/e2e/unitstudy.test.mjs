// Unit study's list as a learner works it: 开始学习 starts from the row chosen with a click or
// the arrow keys; Enter in the search box searches, the box keeps the text and the page says the
// list is a search result and where it searched; an empty search, chapter or filter says why in
// words, and 开始学习 on it tells the learner why nothing starts. Nothing on the way fails to
// load or logs an error.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-unitstudy-",
    viewport: { width: 1280, height: 1024 } });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

// The unit-study page once it is written again after `act` (the page shown now is marked).
async function rewritten(act, what) {
  const before = await s.frameOf(".dyxx.htm");
  await before.frame.evaluate(() => { window.__old = true; });
  await act(before);
  let now;
  await s.until(async () => {
    now = await s.frameOf(".dyxx.htm");
    return now.frame.evaluate(() => !window.__old && document.readyState !== "loading")
      .catch(() => false);
  }, what);
  return now;
}

async function panelAt(n) {
  await s.until(async () => {
    const panel = await s.frameOf(".exerplay_right.htm");
    return (await panel.frame.locator(".tmyqNum").innerText().catch(() => ""))
      .includes(`第 ${n} 题`);
  }, `the side panel at question ${n}`);
  return s.frameOf(".exerplay_right.htm");
}

async function backToList() {
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  await s.until(async () => !(await s.shows(".exerplay_right.htm")), "the list again");
  return s.allUnits();
}

// Types `text` into the search box and presses Enter there.
async function searchWithEnter(text) {
  return rewritten(async (study) => {
    await study.frame.locator("#match").fill("");
    await study.frame.locator("#match").click();
    await page.keyboard.type(text);
    await page.keyboard.press("Enter");
  }, `the search for ${text}`);
}

test("开始学习 starts from the chosen row, by click or by the arrow keys", async () => {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  let study = await s.frameOf(".dyxx.htm");
  await study.frame.locator("#tr2 td.td4").click();
  await study.frame.locator("#btn_exer_start").click();
  await panelAt(3);

  // Back on the list: a click on the first row, two arrows down and Enter open the third.
  study = await backToList();
  await study.frame.locator("#tr0 td.td2").click();
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("ArrowDown");
  assert.equal(await study.frame.locator("#exer_row").inputValue(), "2");
  await page.keyboard.press("Enter");
  await panelAt(3);
  await backToList();
});

test("Enter searches, the box keeps the text and the page says what the list is", async () => {
  let study = await searchWithEnter("双击");
  assert.equal(await study.frame.locator("#match").inputValue(), "双击");
  assert.equal(await study.frame.locator("tr.content").count(), 15);
  assert.match(await study.frame.locator("#search_note").innerText(),
    /搜索“双击”的结果：在全部单元中找到 15 题/);

  // In a chapter the note names the chapter that was searched.
  study = await rewritten((p) => p.frame.locator(".ExerChapter").first().click(), "unit 1");
  const chapter = (await study.frame.locator(".ExerChapterSelected").innerText()).trim();
  study = await searchWithEnter("双击");
  assert.match(await study.frame.locator("#search_note").innerText(),
    new RegExp(`搜索“双击”的结果：在“${chapter}”中找到 \\d+ 题`));
  await s.allUnits();
});

test("an empty search or filter says why, and 开始学习 on it says why nothing starts",
  async () => {
    let study = await searchWithEnter("没有这样的题目");
    assert.equal(await study.frame.locator("tr.content").count(), 0);
    assert.match(await study.frame.locator("#empty_note").innerText(),
      /在全部单元中没有找到与“没有这样的题目”相符的题目/);
    await study.frame.locator("#btn_exer_start").click();
    const box = page.locator("#prompts .msgbox");
    await box.waitFor();
    assert.match(await box.locator(".text").innerText(), /当前列表中没有题目，无法开始学习/);
    await page.keyboard.press("Enter");
    await s.until(async () => (await box.count()) === 0, "the box to go");
    assert.equal(await s.shows(".exerplay_right.htm"), false);

    // No question is mastered yet: the mastered filter is empty and says so.
    study = await rewritten((p) => p.frame.locator("#rb_exer_mastered").click(),
      "the mastered filter");
    assert.match(await study.frame.locator(".other").first().innerText(), /已掌握\(0题\)/);
    assert.match(await study.frame.locator("#empty_note").innerText(),
      /全部单元中还没有已掌握的题目/);
  });

// A double click on a row of the list shown while a search writes other rows in its place (the
// new list held back, as on a busy machine) opens nothing: row 1 of the new list is another
// question. The learner's double click on the new list then opens the row pressed.
test("a row double-clicked while a search writes other rows opens no question", async () => {
  const study = await s.allUnits();
  const first = Number(await s.pageGeneration(".dyxx.htm"));
  const pressed = (await study.frame.locator("#tr0 td.td4").innerText()).trim();
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route(/\.dyxx\.htm/, async (route) => {
    await held;
    await route.continue();
  });
  try {
    await study.frame.locator("#match").fill("");
    await study.frame.locator("#match").click();
    await page.keyboard.type("1262");
    await study.frame.locator("#btn_exer_search").click();
    await s.until(async () => Number(await s.pageGeneration(".dyxx.htm")) > first,
      "the list written again for the search");
    assert.equal(await study.frame.evaluate(() => window.__vestroGeneration), first,
      "the list shown is still the one before");
    await study.frame.locator("#tr0 td.td4").dblclick();
  } finally {
    release();
    await page.unrouteAll({ behavior: "wait" });
  }
  // The search's list shows; had the press gone on, the question of its first row would.
  let now, question = false;
  await s.until(async () => {
    if (await s.shows(".exerplay")) return (question = true);
    try {
      now = await s.frameOf(".dyxx.htm", 2000);
    } catch {
      return false;  // (replaced meanwhile: look again)
    }
    return now.frame.evaluate((gen) => window.__vestroGeneration > gen &&
      document.readyState !== "loading", first).catch(() => false);
  }, "the search's list");
  assert.equal(question, false,
    `the press on the list before opened a question; ${await s.whatShows()}`);
  const rows = await now.frame.locator("tr.content td.td4").allInnerTexts();
  assert.equal(rows.length, 1);
  assert.notEqual(rows[0].trim(), pressed, "the search lists another question in row 1");

  await now.frame.locator("#tr0 td.td4").dblclick();
  const panel = await panelAt(1);
  assert.equal((await panel.frame.locator(".topic_textarea").innerText()).trim(), rows[0].trim());
  await backToList();
});
