// The exam screens on a 1280x1024 screen, as a learner walks them: the login page's fields say
// what they take, and the exam panel stands beside the question's frame, not over it. Nothing on
// the way fails to load or logs an error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-examscreens-",
    viewport: { width: 1280, height: 1024 } });
  faults = watchFaults(s.page);
});

after(async () => {
  if (s) await s.close();
});

// The box, in the display's page, of the surface showing the page file `name`.
async function surfaceBox(name) {
  for (const handle of await s.page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    if (frame && frame.url().includes(name)) return handle.boundingBox();
  }
  return null;
}

test("labelled login fields, and the exam panel beside the question's frame", async () => {
  await (await s.frameOf(".index.htm")).frame.locator("#btn_mnkc").click();
  await (await s.frameOf(".mnkc.htm")).frame.locator("#test1").click();
  const login = await s.frameOf(".login.htm");
  assert.deepEqual(await login.frame.evaluate(() =>
    ["edit_zuowei", "edit_sfz"].map((id) => {
      const label = document.querySelector(`label[for=${id}]`);
      return label && label.getBoundingClientRect().height > 0 ? label.innerText.trim() : null;
    })), ["座位号", "身份证号"]);
  // A click on a label puts the caret in its field.
  await login.frame.locator("label[for=edit_sfz]").click();
  assert.equal(await login.frame.evaluate(() => document.activeElement.id), "edit_sfz");

  await login.frame.locator("#btn_login").click();
  await s.frameOf(".TestPlay.htm");
  await s.frameOf(".control.htm");
  let frame, panel;
  await s.until(async () => (frame = await s.frameBox()) && frame.width > 700 &&
    (panel = await surfaceBox(".control.htm")) && panel.width > 0, "the frame and the panel");
  assert.ok(frame.x + frame.width <= panel.x,
    `the frame (x ${frame.x}-${frame.x + frame.width}) ends before the panel (x ${panel.x})`);
  assert.ok(frame.x >= 0);
  assert.deepEqual(faults, []);
});
