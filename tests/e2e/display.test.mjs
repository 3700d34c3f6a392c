// The web display end to end: the demonstration window tree (vestro_web_demo) in headless
// Chromium. A page button reaches its C++ handler, window.external answers the page's script,
// a click on a picture window reaches its callback at the right client point, and a message box
// is drawn and answered in the browser.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launch, watchFaults } from "./harness.mjs";

const demo = process.env.VESTRO_WEB_DEMO;

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

async function pageFrame() {
  const handle = await page.waitForSelector("iframe[data-kind=html]");
  const frame = await handle.contentFrame();
  await frame.waitForFunction(() => window.__vestroGeneration !== undefined);
  return frame;
}

async function statusIs(frame, text) {
  try {
    await frame.waitForFunction((t) => document.getElementById("status").value === t, text,
      { timeout: 20000 });
  } catch (e) {
    const now = await frame.evaluate(() => document.getElementById("status").value);
    throw new Error(`status is "${now}", not "${text}"; the program said:\n${s.output}`);
  }
}

before(async () => {
  assert.ok(demo, "VESTRO_WEB_DEMO names the demonstration program");
  s = await launch({ program: demo, prefix: "vestro-e2e-home-",
    viewport: { width: 1024, height: 700 } });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

test("the page is served through the filter, decoded from GB2312", async () => {
  const frame = await pageFrame();
  assert.equal(await frame.title(), "演示");  // the IE 6 block did not run
  assert.equal(await frame.locator("meta[name=ie]").count(), 1);  // the IE 7+ block stayed
  // The page's Internet Explorer idioms work: selecting text in the box clears the selection.
  await frame.evaluate(() => {
    const box = document.getElementById("status");
    box.value = "abc";
    box.select();
    document.selection.empty();
    box.value = "";
  });
});

test("a page button's click reaches its C++ handler", async () => {
  const frame = await pageFrame();
  await frame.click("#btn_hello span");  // inside the bound link: the click bubbles to it
  await statusIs(frame, "hello from C++ (btn_hello)");
  assert.match(s.output, /hello from C\+\+/);
  // A link to "#" stays on the page, though the page's base names the folder of its files.
  assert.equal(await pageFrame(), frame);
  assert.match(frame.url(), /\/page\/\d+\/\d+\/[^/]+$/);
  assert.match(await frame.evaluate(() => document.baseURI), /\/files\/\d+\/\d+\//);
});

test("a click its own handler stopped on the way still reaches the program", async () => {
  const frame = await pageFrame();
  await frame.click("#btn_kept");
  await statusIs(frame, "kept from C++ (btn_kept)");
});

test("window.external returns the handler's value to the page script", async () => {
  const frame = await pageFrame();
  await frame.click("#btn_add");
  await frame.waitForFunction(() => document.getElementById("sum").innerText === "42");
  assert.match(s.output, /add 42/);
});

test("a click on a picture window reaches its callback at the client point", async () => {
  const frame = await pageFrame();
  const picture = page.locator("img[data-kind=picture]");
  await picture.waitFor();
  const box = await picture.boundingBox();
  assert.deepEqual([box.width, box.height], [200, 100]);
  await page.mouse.click(box.x + 30, box.y + 40);
  await statusIs(frame, "picture 30,40");
});

test("a message box is drawn in the browser and answered back", async () => {
  const frame = await pageFrame();
  await frame.click("#btn_ask");
  const box = page.locator(".msgbox");
  await box.waitFor();
  assert.equal(await box.locator(".caption").innerText(), "重要提示");
  assert.equal(await box.locator(".text").innerText(), "继续吗？");
  await box.getByRole("button", { name: "否" }).click();
  await statusIs(frame, "answer no");
  await box.waitFor({ state: "detached" });
});

test("keys reach the window with their modifiers, from the page and from the pictures", async () => {
  const frame = await pageFrame();
  await frame.focus("#status");
  await page.keyboard.press("F5");  // in the page: the browser does not reload
  await statusIs(frame, "key 116");
  const box = await page.locator("img[data-kind=picture]").boundingBox();
  await page.mouse.click(box.x + 5, box.y + 5);
  await statusIs(frame, "picture 5,5");
  await page.keyboard.press("Control+KeyP");  // on the picture: no print dialog either
  await statusIs(frame, "key 80 ctrl");
});
