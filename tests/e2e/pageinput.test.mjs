// Mouse input inside a page belongs to the page, as with a browser control covering the window:
// pressing and moving on the home page or on unit study's list moves nothing, while the strips
// whose pages ask for a drag move the main window and a popup with the pointer.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-pageinput-",
    viewport: { width: 1100, height: 760 } });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});



// Presses at (x, y) of the display, moves by (dx, dy) in small steps and releases.
async function drag(x, y, dx, dy) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 8 });
  await page.mouse.up();
}

// Drags the window of page `name` by the element `grip` of `frame`; the window must follow the
// pointer. The move is also what shows that every drag before it left the window where it was:
// the program handles input in order, so the window lands at `from` + (dx, dy) only if nothing
// earlier moved it.
async function dragBy(name, frame, grip, from, dx, dy) {
  const box = await frame.locator(grip).first().boundingBox();
  assert.ok(box, `${grip} shows`);
  await drag(box.x + Math.min(20, box.width / 2), box.y + Math.min(10, box.height / 2), dx, dy);
  const to = { ...from, x: from.x + dx, y: from.y + dy };
  await s.surfaceAt(name, to.x, to.y);
  return to;
}

// Presses and moves on an element of a page that does not drag its window.
async function dragInside(frame, selector, dx, dy) {
  const box = await frame.locator(selector).first().boundingBox();
  assert.ok(box, `${selector} shows`);
  await drag(box.x + box.width / 2, box.y + box.height / 2, dx, dy);
}

test("presses on pages stay in the pages; strips drag their windows", async () => {
  const home = await s.frameOf(".index.htm");
  let at = await s.surfaceRect(".index.htm");

  // The home page below its header: the learner's press and move there moves nothing.
  const mainBox = await home.handle.boundingBox();
  await drag(mainBox.x + 500, mainBox.y + 600, 60, 40);
  at = await dragBy(".index.htm", home.frame, ".t_space", at, 30, 20);
  at = await dragBy(".index.htm", home.frame, ".t_space", at, -30, -20);

  // Unit study's list: pressing on a row and moving selects nothing of the window.
  await home.frame.locator("#btn_dyxx").click();
  const study = await s.frameOf(".dyxx.htm");
  await study.frame.locator(".mytable tr.content").nth(3).waitFor();
  await dragInside(study.frame, ".mytable tr.content >> nth=3", 80, 50);
  at = await dragBy(".dyxx.htm", study.frame, "img[onmousedown]", at, 40, 25);
  at = await dragBy(".dyxx.htm", study.frame, "img[onmousedown]", at, -40, -25);

  // Home again, then the close confirmation popup, dragged twice by its strip; the main window
  // stays where it is.
  await study.frame.locator("div#btn_return").click();
  const back = await s.frameOf(".index.htm");
  await back.frame.locator("#btn_close").click();
  const popup = await s.frameOf(".exit.htm");
  let popupAt = await s.surfaceRect(".exit.htm");
  popupAt = await dragBy(".exit.htm", popup.frame, ".import_close", popupAt, 50, -35);
  popupAt = await dragBy(".exit.htm", popup.frame, ".import_close", popupAt, -30, 45);
  // A press and move inside the popup's text moves nothing.
  await dragInside(popup.frame, ".import_maintext", 25, 25);
  popupAt = await dragBy(".exit.htm", popup.frame, ".import_close", popupAt, 10, 10);
  assert.deepEqual(await s.surfaceRect(".index.htm"), at, "the main window stays");

  // The popup is still open (no drag's release acted as a click) and its cross closes it.
  await popup.frame.locator("#btn_close.top_close_img").click();
  await s.until(async () => !(await s.shows(".exit.htm")), "the popup to close");
  assert.equal(s.proc.exitCode, null);
});
