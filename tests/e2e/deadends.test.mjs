// Roads out of practice and reviews, walked with real clicks on one trainer: the side panel's
// back button in a paper's review leads to the hall; the exercise page's close button leads home
// from a finished question; the number strip under a finished question's frame is clicked; the
// question list stays above the panel it was opened from; the hint bubble shows its whole text;
// the hint button says what its next click does after a redo; and a demonstration finishes
// under the notices of refused clicks.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-deadends-",
    viewport: { width: 1280, height: 1024 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

// The main window's page: where it lies on the display and its size.
const home = () => s.surfaceRect(".index.htm");

async function questionFrame() {
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  return box;
}

async function panelAt(n) {
  await s.until(async () => {
    const panel = await s.frameOf(".exerplay_right.htm");
    return (await panel.frame.locator(".tmyqNum").innerText().catch(() => ""))
      .includes(`第 ${n} 题`);
  }, `the side panel of question ${n}`);
  return s.frameOf(".exerplay_right.htm");
}

// The home page back whole: the window at its own size and place, no frame, no panel.
async function homeAgain(placed) {
  const index = await s.frameOf(".index.htm");
  await index.frame.locator("#btn_dyxx").waitFor();
  await s.until(async () => {
    const r = await home();
    return !!r && Math.abs(r.width - placed.width) <= 1 && Math.abs(r.height - placed.height) <= 1 &&
      Math.abs(r.x - placed.x) <= 1 && Math.abs(r.y - placed.y) <= 1;
  }, "the home page at its place", 10000);
  assert.equal(await s.frameBox(), null, "no question's frame stays");
  assert.equal(await s.shows(".exerplay_right.htm"), false, "the side panel is gone");
  return index;
}

// Unit study from the home page, a search for one question id, and practice started on it.
async function practise(id) {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  const { study, rows } = await s.searchUnitStudy(id);
  assert.equal(rows.length, 1, rows.join("\n"));
  await study.frame.locator("#btn_exer_start").click();
  const panel = await panelAt(1);
  return { panel, box: await questionFrame() };
}

// Leaves practice by the side panel's back button for unit study, then goes home.
async function backHome(placed) {
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  const study = await s.frameOf(".dyxx.htm");
  await study.frame.locator("div#btn_return").click();
  await homeAgain(placed);
}

let placed;  // the home page's place and size at the start

test("a paper's review leads back to the hall from its side panel", async () => {
  placed = await home();
  assert.ok(placed, "the home page shows");
  const index = await s.frameOf(".index.htm");
  await index.frame.locator("#btn_mnkc").click();
  let hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#test1").click();
  const login = await s.frameOf(".login.htm");
  await login.frame.locator("#btn_login").click();
  const control = await s.frameOf(".control.htm");
  // Handed in at once, from the exam panel.
  await control.frame.locator("#btn_finish").click();
  await s.answerYes();
  await s.answerYes();

  // The score page's review of the paper, left unfinished by the panel's 返 回: the hall.
  const score = await s.frameOf(".score.htm");
  await score.frame.locator("#btn_testtm_rv").click();
  let panel = await panelAt(1);
  await questionFrame();
  await panel.frame.locator("#btn_exerplay_back").click();
  hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#test1").waitFor();
  assert.equal(await s.frameBox(), null, "no frame stays");
  assert.equal(await s.shows(".exerplay_right.htm"), false, "the panel is gone");
  const r = await s.surfaceRect(".mnkc.htm");
  assert.ok(r && r.width === placed.width && r.height === placed.height, JSON.stringify(r));

  // The hall's own review of the paper's wrong questions: back to the hall, then home.
  await hall.frame.locator(".reviewclick").first().click();
  panel = await panelAt(1);
  await questionFrame();
  await panel.frame.locator("#btn_exerplay_back").click();
  hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("div#btn_return").click();
  await homeAgain(placed);
  assert.deepEqual(faults, []);
});

test("a finished question leads out by its close button, and its number strip is clicked",
  async () => {
    const { box } = await practise("1001");
    // 1001 finished: the exercise page under its last frame.
    await page.mouse.dblclick(box.x + 40, box.y + 355);
    let exercise = await s.frameOf(".exerplay.htm");
    // The number strip stands clear of the frame: a real click on it opens the question again.
    await exercise.frame.locator("#tm1").click();
    await s.frameOf(".exerplay_left.htm");
    await panelAt(1);
    const again = await questionFrame();
    await page.mouse.dblclick(again.x + 40, again.y + 355);
    exercise = await s.frameOf(".exerplay.htm");
    // The header's close button: home, whole.
    await exercise.frame.locator("#btn_close").click();
    await homeAgain(placed);
    assert.deepEqual(faults, []);
  });

test("the question list stays above the side panel it was opened from", async () => {
  const { panel } = await practise("1007");
  await panel.frame.locator("#btn_exerselecttm").click();
  let list = await s.frameOf(".select.htm");
  // A click on the panel, then on the list's buttons where the panel stands beside them.
  const under = async (locator) => {
    const b = await locator.boundingBox();
    const p = await (await s.frameOf(".exerplay_right.htm")).handle.boundingBox();
    return b.x + b.width > p.x && b.x < p.x + p.width && b.y + b.height > p.y &&
      b.y < p.y + p.height;
  };
  assert.ok(await under(list.frame.locator("#btn_ok")), "the list's 关 闭 lies where the panel is");
  await panel.frame.locator(".topic_textarea").click();
  await list.frame.locator("#btn_ok").click();
  await s.until(async () => !(await s.shows(".select.htm")), "the list to close");
  await panel.frame.locator("#btn_exerselecttm").click();
  list = await s.frameOf(".select.htm");
  await panel.frame.locator(".topic_textarea").click();
  const open = list.frame.locator("input.hbseltm").first();
  assert.ok(await under(open), "the list's 打开试题 lies where the panel is");
  await open.click();
  await s.until(async () => !(await s.shows(".select.htm")), "the list to close");
  await panelAt(1);
  await backHome(placed);
  assert.deepEqual(faults, []);
});

test("the hint bubble shows its whole text, and the hint button says what it does", async () => {
  const { panel, box } = await practise("1009");
  const caption = async () => (await s.frameOf(".exerplay_right.htm")).frame
    .locator("#btn_sbs").inputValue().catch(() => "");
  const bubbleShown = () => s.shows(".help");
  if ((await caption()) === "手把手教学") await panel.frame.locator("#btn_sbs").click();
  await s.until(async () => (await caption()) === "关闭手把手", "the hints on");
  const bubble = await s.frameOf(".help");
  // Every hint line wholly inside the bubble, and the bubble on the frame.
  const cut = await bubble.frame.evaluate(() => {
    const range = document.createRange();
    range.selectNodeContents(document.body);
    const text = range.getBoundingClientRect();
    return { text: { bottom: text.bottom, right: text.right },
      view: { height: window.innerHeight, width: window.innerWidth },
      words: document.body.innerText };
  });
  assert.match(cut.words, /关闭当前文件”/);
  assert.ok(cut.text.bottom <= cut.view.height && cut.text.right <= cut.view.width,
    JSON.stringify(cut));
  const at = await bubble.handle.boundingBox();
  assert.ok(at.x >= box.x && at.y >= box.y && at.x + at.width <= box.x + box.width + 1 &&
    at.y + at.height <= box.y + box.height + 1, JSON.stringify({ at, box }));

  // 重 做: the question starts again with the hints off, and the button says it turns them on.
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerredo").click();
  await s.until(async () => (await caption()) === "手把手教学", "the hint button after a redo");
  await s.until(async () => !(await bubbleShown()), "no bubble after a redo");
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_sbs").click();
  await s.frameOf(".help");
  await s.until(async () => (await caption()) === "关闭手把手", "the hint button with the hints on");
  await backHome(placed);
  assert.deepEqual(faults, []);
});

test("a demonstration finishes under the notices of refused clicks", async () => {
  await practise("1007");
  await s.press(".exerplay_right.htm", "#btn_slide");
  await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 1,
    "the demonstration's pointer");
  // 下一题 twice while it plays: one notice, the second refusal's in place of the first's,
  // centred over the frame where it clicks last.
  for (let i = 0; i < 2; i++) {
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exernexttm").click();
  }
  const notices = async () => {
    let n = 0;
    for (const handle of await page.$$("iframe[data-kind=html]")) {
      const frame = await handle.contentFrame();
      if (frame && frame.url().includes(".inslide.htm")) n++;
    }
    return n;
  };
  await s.until(async () => (await notices()) === 1, "the notice of the refused clicks");
  // The demonstration plays 1007 to its last frame: its pointer goes, the exercise page is
  // written for the finished question, and the panel still shows question 1.
  await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 0,
    "the demonstration's end", 90000);
  await s.frameOf(".exerplay.htm");
  // Its last frame has no hint to show; an earlier one would show its bubble.
  await page.waitForTimeout(500);
  assert.equal(await s.shows(".help"), false, "1007 stands at its last frame");
  await panelAt(1);
  // The notice that the demonstration is playing goes with it.
  await s.until(async () => (await notices()) === 0, "the notice to go with the demonstration");
  await backHome(placed);
  assert.deepEqual(faults, []);
});
