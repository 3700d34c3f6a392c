// The practice side panel's settings: its two check boxes (默认显示, 结束后自动跳转到下一题) and
// the radio pair of the demonstration's start (从头开始, 从当前页开始). After every click the
// panel shows what the program does (hints, automatic turning, a replay from the current frame),
// and cfg.ini keeps it at exit, for the next start to show again.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

const sessions = [];
let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

after(async () => {
  for (const session of sessions.reverse()) await session.close();
});

async function start(home = null) {
  s = await launchTrainer({ prefix: "vestro-e2e-panel-", home,
    viewport: { width: 1280, height: 1024 } });
  sessions.push(s);
  page = s.page;
  faults = watchFaults(page);
}

const frameBox = () => s.frameBox();

// The search that lists the questions one double click on a line of text finishes, first
// 1001 (its marked place at (40, 355)), 1054 (at (486, 223)), 1055.
const kOneDoubleClick = "：双击第";

async function questionFrame() {
  let box;
  await s.until(async () => (box = await frameBox()) && box.width > 700, "the question's frame");
  return box;
}

// The frame numbers of the hint bubbles shown now.
async function bubbles() {
  const frames = [];
  for (const handle of await page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    const m = frame && /\.help(\d+)\.htm/.exec(frame.url());
    if (m) frames.push(Number(m[1]));
  }
  return frames;
}

// Unit study (from the home page or on it), a search, and the start of practice: the side panel
// of question 1.
async function practise(search) {
  if (await s.shows(".index.htm")) {
    await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").click();
  } else {
    // Back from practice the list shows unit 1: all units first.
    const list = await s.frameOf(".dyxx.htm");
    const before = await list.frame.evaluate(() => window.__vestroGeneration);
    await list.frame.locator("div#chapter0").click();
    await s.until(async () => (await s.frameOf(".dyxx.htm")).frame.evaluate(
      (gen) => window.__vestroGeneration !== gen, before).catch(() => false), "all units");
  }
  // (The search box keeps its text: the list is read once the search has written it again.)
  const { study } = await s.searchUnitStudy(search);
  await study.frame.locator("#btn_exer_start").click();
  return panelAt(1);
}

async function panelAt(n) {
  await s.until(async () => {
    const panel = await s.frameOf(".exerplay_right.htm");
    return (await panel.frame.locator(".tmyqNum").innerText().catch(() => ""))
      .includes(`第 ${n} 题`);
  }, `the side panel of question ${n}`);
  return s.frameOf(".exerplay_right.htm");
}

// What the panel shows: the two boxes and the two radios.
async function shown() {
  const panel = await s.frameOf(".exerplay_right.htm");
  return panel.frame.evaluate(() => {
    const radios = document.querySelectorAll("input[name=rb_startfromstart]");
    return { turn: document.getElementById("cb_autoturn").checked,
             key: document.getElementById("cb_autoshowkey").checked,
             radios: [radios[0].checked, radios[1].checked] };
  });
}

// Clicks a control of the panel, lets the display redraw, and checks what the panel shows.
async function set(selector, expected) {
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator(selector).click();
  await page.waitForTimeout(600);
  assert.deepEqual(await shown(), expected, `after ${selector}`);
}

const turnBox = "#cb_autoturn";
const keyBox = "#cb_autoshowkey";
const fromStart = "input[name=rb_startfromstart] >> nth=0";
const fromCurrent = "input[name=rb_startfromstart] >> nth=1";

function settings(home) {
  const text = fs.readFileSync(path.join(home, "cfg.ini"), "latin1");
  const value = (key) => {
    const m = new RegExp(`^\\s*${key}\\s*=\\s*(-?\\d+)`, "m").exec(text);
    return m ? Number(m[1]) : null;
  };
  return { AutoTurnNext: value("AutoTurnNext"), AutoShowKey: value("AutoShowKey"),
           SlideFromStart: value("SlideFromStart") };
}

async function leaveAndExit() {
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  const study = await s.frameOf(".dyxx.htm");
  await study.frame.locator("div#btn_return").evaluate((el) => el.click());
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_close").click();
  const popup = await s.frameOf(".exit.htm");
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
}

// Plays the demonstration until it ends by itself or, with `stopAt`, until the bubble of that
// frame shows, when it is stopped; answers the frames whose bubbles were seen, in order. The
// question restarts on its backdrop page; the exercise page is written when the run has ended.
async function demonstrate(stopAt = null) {
  const seen = [];
  const look = async () => {
    for (const n of await bubbles()) if (seen[seen.length - 1] !== n) seen.push(n);
  };
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_slide").click();
  await s.until(async () => { await look(); return !(await s.shows(".exerplay.htm")); },
    "the question to restart");
  let stopped = false;
  await s.until(async () => {
    await look();
    if (stopAt !== null && !stopped && seen.includes(stopAt)) {
      stopped = true;
      await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_slide").click();
    }
    return s.shows(".exerplay.htm");
  }, `the demonstration's end (frames ${seen})`, 90000);
  return seen;
}

test("the panel, the program and cfg.ini agree on every setting of the side panel", async () => {
  // The sample's settings: no automatic turning, hints shown, the replay from the current page.
  await start();
  await practise(kOneDoubleClick);
  assert.deepEqual(await shown(), { turn: false, key: true, radios: [false, true] });
  await s.until(async () => (await bubbles()).length > 0, "the hint bubble");

  // Each control clicked; the panel keeps showing what was clicked, also when ticking the hint
  // box writes the main window's page again.
  await set(fromStart, { turn: false, key: true, radios: [true, false] });
  await set(turnBox, { turn: true, key: true, radios: [true, false] });
  await set(keyBox, { turn: true, key: false, radios: [true, false] });
  await set(keyBox, { turn: true, key: true, radios: [true, false] });

  // Automatic turning: question 1 finished goes on to question 2 by itself.
  let box = await questionFrame();
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  await panelAt(2);

  // Without it, question 2 finished stays, with the exercise page.
  assert.equal(await (await s.frameOf(".exerplay_right.htm")).frame.locator(".topic_textarea")
    .innerText(), "选定文字：双击第5行的文字。");
  await set(turnBox, { turn: false, key: true, radios: [true, false] });
  await set(keyBox, { turn: false, key: false, radios: [true, false] });
  box = await questionFrame();
  await page.mouse.dblclick(box.x + 486, box.y + 223);
  await s.frameOf(".exerplay.htm");
  await page.waitForTimeout(1000);
  await panelAt(2);

  // Hints off: question 3 opens without a bubble; ticking the box shows it.
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exernexttm").click();
  await panelAt(3);
  await questionFrame();
  await page.waitForTimeout(1000);
  assert.deepEqual(await bubbles(), []);
  await set(keyBox, { turn: false, key: true, radios: [true, false] });
  await s.until(async () => (await bubbles()).length > 0, "the hint bubble");
  await set(keyBox, { turn: false, key: false, radios: [true, false] });
  await set(turnBox, { turn: true, key: false, radios: [true, false] });

  // The replay: from the start it shows every frame; stopped at frame 3 or later, and started
  // again from the current page, it shows no frame before the one it stood at.
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await s.frameOf(".dyxx.htm");
  await practise("1005");
  const first = await demonstrate(3);
  assert.deepEqual(first.slice(0, 3), [1, 2, 3], `frames from the start: ${first}`);
  const stoppedAt = first[first.length - 1];
  await set(fromCurrent, { turn: true, key: false, radios: [false, true] });
  // (The question is made again at frame 1 and sent to its frame in one step: frame 1's bubble
  // may flash before it.)
  const again = await demonstrate();
  const replayed = again[0] === 1 ? again.slice(1) : again;
  // (The stop may land just after the player moved on: the frame it stood at is the last seen
  // or the one after it.)
  assert.ok(replayed.length > 0 && replayed[0] >= stoppedAt && replayed[0] <= stoppedAt + 1,
    `frames from ${stoppedAt}: ${again}`);
  assert.ok(replayed.every((n) => n >= stoppedAt), `frames from ${stoppedAt}: ${again}`);

  await leaveAndExit();
  assert.deepEqual(settings(s.home), { AutoTurnNext: 1, AutoShowKey: 0, SlideFromStart: 1 });

  // The next start shows them; changed again, they are kept again.
  const home = s.home;
  await start(home);
  await practise(kOneDoubleClick);
  assert.deepEqual(await shown(), { turn: true, key: false, radios: [false, true] });
  await page.waitForTimeout(1000);
  assert.deepEqual(await bubbles(), []);
  await set(fromStart, { turn: true, key: false, radios: [true, false] });
  await set(turnBox, { turn: false, key: false, radios: [true, false] });
  await leaveAndExit();
  assert.deepEqual(settings(home), { AutoTurnNext: 0, AutoShowKey: 0, SlideFromStart: 0 });
});
