// The popups end to end: the main window's close button opens its confirmation in a popup over
// the home page; the popup is dragged by its strip without the releasing click acting and without
// moving the main window, cancelled by its cross, opened again and answered with OK, which ends
// the program.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

async function surfaceCount() {
  return page.locator("iframe[data-kind=html]").count();
}



// Presses at (x, y) of the display page, moves by (dx, dy) in small steps and releases.
async function drag(x, y, dx, dy) {
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x + dx, y + dy, { steps: 8 });
  await page.mouse.up();
}

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-popups-",
    viewport: { width: 1100, height: 760 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

test("the close confirmation is dragged, cancelled, then answered with OK", async () => {
  const main = await s.frameOf(".index.htm");
  await main.frame.locator("#btn_close").click();

  let popup = await s.frameOf(".exit.htm");
  assert.equal(await popup.frame.title(), "重要提示");
  assert.match(await popup.frame.locator(".import_maintext").innerText(), /你确定要关闭程序？/);
  const box = await popup.handle.boundingBox();
  const mainBox = await main.handle.boundingBox();
  assert.equal(Math.round(box.width), 360);
  assert.equal(Math.round(box.height), 240);
  // Centred on the screen, over the main window.
  const desk = await page.locator("iframe[data-kind=html]").first().evaluate(
    (el) => el.parentElement.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(box.x - desk.x - (desk.width - 360) / 2) <= 1, `x ${box.x}`);
  assert.ok(box.x > mainBox.x && box.y > mainBox.y);

  // Dragged twice by its strip: the popup follows the pointer and the main window stays. The
  // release makes a click on the strip's page, which must not act; the second drag starts from
  // where the first one left the popup. A press on the cross, in the same top band, is the
  // page's: it does not drag (the cross closes the popup below).
  const mainAt = await s.surfaceRect(".index.htm");
  let at = await s.surfaceRect(".exit.htm");
  for (const [dx, dy] of [[50, -35], [-30, 45]]) {
    // Bounding boxes of elements in a frame are given in the display page's own coordinates.
    const grip = await popup.frame.locator(".import_close").boundingBox();
    await drag(grip.x + 40, grip.y + 10, dx, dy);
    at = { ...at, x: at.x + dx, y: at.y + dy };
    await s.surfaceAt(".exit.htm", at.x, at.y);
    assert.deepEqual(await s.surfaceRect(".index.htm"), mainAt, `main window after ${dx},${dy}`);
  }
  assert.equal(await surfaceCount(), 2);
  assert.equal(s.proc.exitCode, null);

  // The cross closes it; the program goes on.
  popup = await s.frameOf(".exit.htm");
  await popup.frame.locator("#btn_close.top_close_img").click();
  await page.waitForFunction(() => document.querySelectorAll("iframe[data-kind=html]").length === 1);
  assert.equal(s.proc.exitCode, null);

  // Opened again: OK ends the program after its records are written.
  await (await s.frameOf(".index.htm")).frame.locator("#btn_close").click();
  popup = await s.frameOf(".exit.htm");
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await popup.frame.locator("#btn_ok").click();
  assert.equal(await s.exited, 0);
  assert.ok(fs.existsSync(path.join(s.home, "resource", ".favorite.dat")));
});
