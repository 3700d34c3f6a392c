// Every page on the learner's road shows whole: home, unit study, practice with its side panel
// and the hint bubble, the question chooser, an objective question, and the exit confirmation.
// The walk fails on any response of 400 or above, on any picture the browser could not draw
// and on any error in a console. A screenshot of each stop is kept for a person to look at, in
// $VESTRO_E2E_SHOTS or else in a folder of the system's temporary folder that is left in place.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults, brokenPictures } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors, as they come
const problems = [];  // everything wrong found on the walk, reported together at its end

function check(ok, what) {
  if (!ok) problems.push(what);
}
const shots = process.env.VESTRO_E2E_SHOTS ||
  fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-pictures-shots-"));
fs.mkdirSync(shots, { recursive: true });

// The checks at one stop of the walk, and its screenshot.
async function stop(name) {
  await page.waitForTimeout(300);  // the surfaces' last pictures arrive
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
  for (const p of await brokenPictures(page)) problems.push(`${name}: no size: ${p}`);
  for (const f of faults.splice(0)) problems.push(`${name}: ${f}`);
}

// The rectangle of the element `selector` in the surface showing `frame`, on the display.
async function rectOn(entry, selector) {
  const outer = await entry.handle.boundingBox();
  const inner = await entry.frame.locator(selector).first().evaluate((el) => {
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  return { x: outer.x + inner.x, y: outer.y + inner.y, width: inner.width, height: inner.height,
    right: outer.x + inner.x + inner.width, bottom: outer.y + inner.y + inner.height };
}

const frameBox = () => s.frameBox();

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-pictures-",
    viewport: { width: 1280, height: 800 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
  console.log(`screenshots in ${shots}`);
});

test("the learner's road shows every picture and lays every page out whole", async () => {
  const home = await s.frameOf(".index.htm");
  await stop("01-home");

  // Unit study: the window buttons side by side at the top right.
  // The search for 双击 lists operation questions, then a choice.
  await home.frame.locator("#btn_dyxx").click();
  const search = await s.searchUnitStudy("双击");
  const rows = search.rows;
  let study = search.study;
  const min = await rectOn(study, "#btn_min");
  const close = await rectOn(study, "#btn_close");
  check(Math.abs(min.y - close.y) < 2 && min.right <= close.x + 1,
    `minimise ${JSON.stringify(min)} stands left of close ${JSON.stringify(close)}`);
  await stop("02-unit-study");

  // Practice: the question's frame, the exercise page above it, the side panel and the bubble.
  await study.frame.locator("#btn_exer_start").click();
  let panel = await s.frameOf(".exerplay_right.htm");
  await s.frameOf(".exerplay_left.htm");
  let box;
  await s.until(async () => (box = await frameBox()) && box.width > 700, "the question's frame");
  if (!(await s.shows(".help"))) await s.frameOf(".help");
  await stop("03-practice-hint");

  // The side panel: buttons without list bullets, nothing cut at its right edge.
  const bullets = await panel.frame.evaluate(() => [...document.querySelectorAll("li")]
    .filter((li) => getComputedStyle(li).listStyleType !== "none").length);
  check(bullets === 0, "the side panel's buttons carry no bullets");
  const panelBox = await panel.handle.boundingBox();
  for (const id of ["#btn_close", "#btn_min", "#btn_exernexttm", "#btn_exerplay_back"]) {
    const r = await rectOn(panel, id);
    check(r.x >= panelBox.x - 1 && r.right <= panelBox.x + panelBox.width + 1,
      `${id} ${JSON.stringify(r)} lies inside the panel ${JSON.stringify(panelBox)}`);
  }

  // The exercise page: the number strip and its badge stand whole above the frame.
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  const exercise = await s.frameOf(".exerplay.htm");
  const strip = await exercise.handle.boundingBox();
  check(strip.height > 60, `the exercise page is ${strip.height} pixels high`);
  const badge = await rectOn(exercise, "#tm1");
  check(badge.bottom <= strip.y + strip.height + 1, "the badge is not cut");
  await stop("04-exercise");

  // The question chooser: its buttons lie on top, not under the side panel.
  panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerselecttm").click();
  const chooser = await s.frameOf(".select.htm");
  for (const id of ["#btn_ok", ".hbseltm"]) {
    const r = await rectOn(chooser, id);
    const onTop = await page.evaluate(({ x, y }) => {
      const el = document.elementFromPoint(x, y);
      try {
        return !!el && el.tagName === "IFRAME" && el.contentWindow.location.href.includes(".select.htm");
      } catch {
        return false;
      }
    }, { x: r.x + r.width / 2, y: r.y + r.height / 2 });
    check(onTop, `${id} ${JSON.stringify(r)} lies on top`);
  }
  await stop("05-chooser");
  await clickIn(chooser.frame, "#btn_ok");
  await s.until(async () => !(await s.shows(".select.htm")), "the chooser closed");

  // The objective question: its page beside the panel.
  await clickIn((await s.frameOf(".exerplay.htm")).frame, `#tm${rows.length}`);
  const choice = await s.frameOf(".exersingle.htm");
  await choice.frame.locator("input[name=answer]").first().waitFor();
  await stop("06-objective");

  // Back to unit study and home; the exit confirmation over the home page, cancelled.
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  study = await s.frameOf(".dyxx.htm");
  await stop("07-unit-study-again");
  await clickIn(study.frame, "div#btn_return");
  const back = await s.frameOf(".index.htm");
  await back.frame.locator("#btn_close").click();
  const exit = await s.frameOf(".exit.htm");
  await stop("08-exit-confirmation");
  await exit.frame.locator("#btn_close.top_close_img").click();
  await s.until(async () => !(await s.shows(".exit.htm")), "the confirmation closed");

  // Every picture the installation ships decodes, also those of pages this walk does not open.
  const names = fs.readdirSync(path.join(s.home, "resource", "images"))
    .filter((n) => /\.(png|gif|jpg|bmp)$/i.test(n));
  const undecoded = await (await s.frameOf(".index.htm")).frame.evaluate((list) =>
    Promise.all(list.map((n) => new Promise((done) => {
      const img = new Image();
      img.onload = () => done(img.naturalWidth > 0 ? null : n);
      img.onerror = () => done(n);
      img.src = `images/${n}`;
    }))).then((r) => r.filter(Boolean)), names);
  check(undecoded.length === 0, `pictures that do not decode: ${undecoded.join(", ")}`);
  check(names.includes("arrow.gif"), "the chooser's arrow is shipped");
  for (const f of faults.splice(0)) problems.push(`at the end: ${f}`);
  assert.deepEqual(problems, []);
});
