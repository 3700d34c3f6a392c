// Context menus and blinking hints on a question's frame, in the page: a right press inside a
// question's right-click rectangle opens its context menu at the press, a click on the asked
// item moves the question on, and Esc or a click beside the menu closes it with nothing done.
// One question for each context menu of the suite (272 to 280), on one running trainer. The
// hint rectangle and the blinking menu title change their picture while the learner waits. The
// demonstration shows the context menu it opens and takes its item by itself.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

// The question's frame: the largest picture surface on the display.
async function frame() {
  let best = null;
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    const id = await img.getAttribute("data-surface");
    if (box && (!best || box.width * box.height > best.box.width * best.box.height)) {
      best = { id, box };
    }
  }
  return best;
}

async function frameShown() {
  let f;
  await s.until(async () => (f = await frame()) && f.box.width > 700, "the question's frame");
  return f;
}

// A point of the frame rectangle [x0, x1] x [y0, y1] that the frame's own picture shows, or the
// marks drawn over it (a hint figure); the hint bubble may lie over part of it. Page coordinates.
async function pointIn(f, [x0, x1, y0, y1]) {
  for (const [fx, fy] of [[0.5, 0.5], [0.25, 0.5], [0.75, 0.5], [0.5, 0.25], [0.5, 0.75],
    [0.1, 0.5], [0.9, 0.5]]) {
    const x = Math.round(f.box.x + x0 + (x1 - x0) * fx);
    const y = Math.round(f.box.y + y0 + (y1 - y0) * fy);
    const onFrame = await page.evaluate(([px, py, id]) => {
      const el = document.elementFromPoint(px, py);
      return !!el && (el.dataset.surface === id || Number(el.dataset.surface) === Number(id) + 5e8);
    }, [x, y, f.id]);
    if (onFrame) return { x, y };
  }
  throw new Error(`the frame shows nothing of ${[x0, x1, y0, y1]}`);
}

async function rightClick({ x, y }) {
  await page.mouse.move(x, y);
  await page.mouse.down({ button: "right" });
  await page.mouse.up({ button: "right" });
}

const menuShown = () => page.locator("#prompts ul.menu").first();

// Opens question `id` alone from unit study; returns the frame it shows.
async function openQuestion(id) {
  await s.openQuestion(id);
  return frameShown();
}

// Waits until the frame shown is another one than `f`.
async function movedOn(f, what) {
  await s.until(async () => {
    const now = await frame();
    return now && now.id !== f.id && now.box.width > 700;
  }, what, 15000);
}

// Opens the context menu at `at` and chooses the item at `path` (its sub-menus first) with a
// left click, or with `rightRelease` by pressing and releasing the right button over it, as a
// menu that follows the right button also takes.
async function choose(at, path, rightRelease = false) {
  await rightClick(at);
  const menu = menuShown();
  await menu.waitFor();
  let level = menu;
  for (const [i, text] of path.entries()) {
    // The item whose own text begins with `text` (a sub-menu's items follow its own text).
    const own = new RegExp("^" + text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&"));
    const item = level.locator(":scope > li", { hasText: own }).first();
    if (i < path.length - 1) {
      await item.hover();
      level = item.locator(":scope > ul.menu");
    } else if (rightRelease) {
      await item.hover();
      await page.mouse.down({ button: "right" });
      await page.mouse.up({ button: "right" });
    } else {
      await item.click();
    }
  }
  await s.until(async () => (await page.locator("#prompts ul.menu").count()) === 0,
    "the menu to close");
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-contextmenu-",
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

// The picture of the frame area [x0, x1, y0, y1] now.
async function areaShot(f, [x0, x1, y0, y1]) {
  const shot = await page.screenshot({
    clip: { x: f.box.x + x0, y: f.box.y + y0, width: x1 - x0, height: y1 - y0 } });
  return shot.toString("base64");
}

// Samples the frame areas `areas` ({name: [x0, x1, y0, y1]}) until each has shown two pictures;
// fails for an area whose picture never changes. Pictures in `before` (what an area showed before
// the test) are not counted. Two blink periods take 1.6 s; the limit is many times that, since a
// busy machine may take a blink's picture late, and a picture that never blinks never changes.
async function blinkingWithinTwoPeriods(f, areas, before = new Set()) {
  const seen = Object.fromEntries(Object.keys(areas).map((k) => [k, new Set()]));
  const end = Date.now() + 30000;
  const blinked = () => Object.values(seen).every((states) => states.size >= 2);
  while (Date.now() < end && !blinked()) {
    for (const [name, area] of Object.entries(areas)) {
      const shot = await areaShot(f, area);
      if (!before.has(shot)) seen[name].add(shot);
    }
    await page.waitForTimeout(100);
  }
  for (const [name, states] of Object.entries(seen)) {
    assert.ok(states.size >= 2, `the ${name} stays as it is`);
  }
}

test("a hint rectangle and a blinking menu title and item change within two blink periods",
  async () => {
    // 1009, frame 1: the hint rectangle around the click box and the blinking title 文件(F);
    // in the opened menu, the blinking item 关闭(C).
    let f = await openQuestion(1009);
    const panel = await s.frameOf(".exerplay_right.htm");
    if (!(await panel.frame.locator("#cb_autoshowkey").isChecked())) {
      await panel.frame.locator("#cb_autoshowkey").click();  // the hints shown
      await s.frameOf(".help");
      f = await frameShown();
    }
    await blinkingWithinTwoPeriods(f,
      { "hint rectangle": [36, 108, 222, 247], "menu title": [24, 80, 26, 51] });
    const item = [28, 224, 86, 114];
    const closed = await areaShot(f, item);
    await page.mouse.click(f.box.x + 50, f.box.y + 38);  // opens the menu
    await page.mouse.move(2, 2);
    await s.until(async () => (await areaShot(f, item)) !== closed, "the menu to open");
    await blinkingWithinTwoPeriods(f, { "menu item": item }, new Set([closed]));
  });

test("1009 and 1010 by the right click; Esc and a click beside the menu close it", async () => {
  let f = await openQuestion(1009);
  const at = await pointIn(f, [400, 400, 530, 530]);
  await choose(at, ["1.关闭当前文件"]);
  await movedOn(f, "1009's next frame");

  // 1010: three points of its rectangle; the first two menus are closed with nothing done.
  f = await openQuestion(1010);
  const rect = [0, 798, 521, 549];
  await rightClick(await pointIn(f, [20, 20, 525, 525]));
  await menuShown().waitFor();
  assert.match(await menuShown().innerText(), /2\.关闭所有文件/);
  await page.keyboard.press("Escape");
  await s.until(async () => (await page.locator("#prompts ul.menu").count()) === 0,
    "Esc to close the menu");
  assert.equal((await frame()).id, f.id);

  await rightClick(await pointIn(f, [780, 780, 545, 545]));
  await menuShown().waitFor();
  await page.mouse.click(f.box.x + 100, f.box.y + 100);  // beside the menu
  await s.until(async () => (await page.locator("#prompts ul.menu").count()) === 0,
    "a click beside the menu to close it");
  assert.equal((await frame()).id, f.id);

  await choose(await pointIn(f, rect), ["2.关闭所有文件"]);
  await movedOn(f, "1010's next frame");
});

// One question of each context menu: the rectangle of its right press on the frame it opens
// on, the presses that lead there, and the item's place in the menu.
const cases = [
  { id: 1040, menu: 273, rect: [165, 781, 124, 505], path: ["I.摘要信息..."] },
  { id: 1064, menu: 274, rect: [279, 769, 263, 319], path: ["C.复制"] },
  { id: 1154, menu: 275, rect: [314, 714, 336, 503], path: ["O.对象属性", "O.表框特征..."] },
  { id: 1171, menu: 276, rect: [349, 744, 295, 400],
    path: ["A.数据处理", "C.表元计算", "1.横向求和(＋)"] },
  { id: 1152, menu: 277, rect: [392, 550, 358, 437], path: ["M.合并表元"], rightRelease: true },
  { id: 1195, menu: 278, rect: [302, 560, 215, 317], path: ["O.对象属性..."] },
  { id: 1203, menu: 279, rect: [276, 452, 254, 370], path: ["G.灰度"] },
  { id: 1264, menu: 280, rect: [315, 371, 253, 309], path: ["U.选择外形", "A.尺寸标注"],
    before: [[507, 595, 401, 421], [622, 664, 444, 477], [218, 797, 148, 545]] },
];

test("each context menu of the suite takes its item and moves its question on", async () => {
  for (const c of cases) {
    let f = await openQuestion(c.id);
    for (const rect of c.before || []) {
      const at = await pointIn(f, rect);
      await page.mouse.click(at.x, at.y);
      await movedOn(f, `question ${c.id} past a press`);
      f = await frameShown();
    }
    await choose(await pointIn(f, c.rect), c.path, c.rightRelease);
    await movedOn(f, `question ${c.id}'s frame after menu ${c.menu}`);
  }
});

test("the demonstration takes the item of the context menu it opens", async () => {
  // 1152: the right click is the only step, and its item finishes the question.
  const f = await openQuestion(1152);
  let exercise = (await s.shows(".exerplay.htm")) ? await s.frameOf(".exerplay.htm") : null;
  if (exercise) await exercise.frame.evaluate(() => { window.__beforeDemo = true; });
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_slide").click();
  await movedOn(f, "1152's last frame by the demonstration");
  await s.until(async () => {
    exercise = await s.frameOf(".exerplay.htm");
    return exercise.frame.evaluate(() => !window.__beforeDemo).catch(() => false);
  }, "the exercise page after the demonstration", 30000);
  assert.equal(await page.locator("#prompts ul.menu").count(), 0);
});
