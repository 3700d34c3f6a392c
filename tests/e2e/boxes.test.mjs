// Boxes behave as boxes, and the lists answer the keyboard. The close confirmation holds the
// main window: × pressed again under it opens no second box, Esc cancels it and Enter confirms
// it; it lies above the main window. The feedback form's failure box lies on the form and holds
// it (the form's cross does nothing under it) until Enter answers it. The clearing confirmations
// of the favourites and the error book hold their list: a row pressed under them is not chosen.
// In favourites and the error book the arrow keys move the chosen row and Enter opens it; on the
// hall's tiles the arrow keys move from tile to tile and Enter starts the paper. Every key and
// click is the learner's own, through the browser; nothing on the way fails to load or logs an
// error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];

before(async () => {
  s = await launchTrainer({
    prefix: "vestro-e2e-boxes-",
    viewport: { width: 1280, height: 1024 },
    prepare: (home) => {
      fs.writeFileSync(path.join(home, "resource", ".favorite.dat"),
        "<tmid:1001><status:0>\r\n<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n");
      fs.writeFileSync(path.join(home, "resource", ".error.dat"),
        "<tmid:1002><status:0>\r\n<tmid:1003><status:0>\r\n");
    },
  });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

// How many surfaces show the page `name`, and whether one is held, its stacking order.
function frames(name) {
  return page.evaluate((n) => [...document.querySelectorAll("iframe[data-kind=html]")]
    .filter((f) => { try { return f.contentWindow.location.href.includes(n); } catch { return false; } })
    .map((f) => ({ held: f.classList.contains("held"), z: Number(f.style.zIndex) })), name);
}

async function home() {
  return s.frameOf(".index.htm");
}

async function gone(name) {
  await s.until(async () => (await frames(name)).length === 0, `${name} to go`);
}

// A click of the pointer on `selector` of a held page, which the page reports: answers once the
// program has taken the report in (so that a key pressed next is handled after it; the page
// under the box and the box are two documents, whose posts are not ordered among each other).
async function clickHeld(surface, selector) {
  const reported = page.waitForResponse((r) => r.url().endsWith("/dom") &&
    r.request().postData()?.includes(`"${selector.slice(1)}"`));
  const r = await surface.frame.locator(selector).boundingBox();
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
  await reported;
}

// The text of the rows of a question list, and which is painted as chosen.
function rows(list) {
  return list.frame.evaluate(() => [...document.querySelectorAll("tr[id^=tr]")].map((tr) => ({
    text: tr.querySelector("td:last-child").innerText.trim(),
    chosen: /196, 232, 255|c4e8ff/i.test(tr.style.background),
  })));
}

// The requirement the side panel shows, once it shows `text`.
async function panelShows(text) {
  await s.until(async () => {
    const panel = await s.frameOf(".exerplay_right.htm");
    return (await panel.frame.locator(".topic_textarea").innerText().catch(() => "")).trim() === text;
  }, `the question "${text}" beside its panel`);
}

test("the close confirmation holds the main window: one box, Esc cancels it", async () => {
  const main = await home();
  await main.frame.locator("#btn_close").click();
  await s.frameOf(".exit.htm");
  await s.until(async () => (await frames(".index.htm"))[0]?.held, "the main window held");
  const [box] = await frames(".exit.htm");
  assert.ok(box.z > (await frames(".index.htm"))[0].z, "the box lies above the main window");
  // × again, on the held window: nothing opens.
  await clickHeld(main, "#btn_close");
  assert.equal((await frames(".exit.htm")).length, 1);
  // Esc answers the box with its cancel; handled after that click, so a second box would still
  // show.
  await page.keyboard.press("Escape");
  await gone(".exit.htm");
  assert.equal((await frames(".index.htm"))[0].held, false);
  assert.ok(s.proc.exitCode === null, "the trainer runs on");
  assert.deepEqual(faults, []);
});

// Opens the list `name` from the home page's `button`, presses its clearing button `clear` and,
// while the confirmation waits, a row of the list beneath: the row is not chosen. Esc cancels
// the box; the list's start button `start` then starts from the first row, as before the box.
async function clearingBoxHoldsTheList(button, name, clear, start) {
  await (await home()).frame.locator(`#${button}`).click();
  const list = await s.frameOf(name);
  const before = await rows(list);
  assert.ok(before.length >= 2 && before.every((r) => !r.chosen), JSON.stringify(before));
  const box = name === ".fav.htm" ? ".clearfav.htm" : ".clearerror.htm";
  await list.frame.locator(`#${clear}`).click();
  await s.frameOf(box);
  await s.until(async () => (await frames(name))[0]?.held, `${name} held`);
  await clickHeld(list, "#tr1");
  assert.deepEqual(await rows(list), before, "no row chosen under the box");
  await page.keyboard.press("Escape");
  await gone(box);
  assert.equal((await frames(name))[0].held, false);
  await list.frame.locator(`img[name=${start}]`).click();
  await panelShows(before[0].text);
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await clickIn((await s.frameOf(name)).frame, "div#btn_return");
  await home();
}

test("the clearing confirmations hold the list beneath until answered", async () => {
  await clearingBoxHoldsTheList("btn_fav", ".fav.htm", "btn_clearfav", "btn_startreview");
  await clearingBoxHoldsTheList("btn_myerror", ".error.htm", "btn_clearerror", "btn_error_start");
  assert.deepEqual(faults, []);
});

test("the feedback form's failure box lies on the form and holds it until Enter", async () => {
  await (await home()).frame.locator("#btn_mnkc").click();
  const hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#btn_random").click();
  const random = await s.frameOf(".random.htm");
  await clickIn(random.frame, "#problem");
  const form = await s.frameOf(".problem.htm");
  await form.frame.locator("#fkinfo").click();
  await page.keyboard.insertText("打印预览关不掉");
  await form.frame.locator("#yzm").fill("ab12");
  await form.frame.locator("#btn_submit").click();  // no feedback server: it fails
  const tip = await s.frameOf(".answertip.htm");
  assert.match(await tip.frame.locator("body").innerText(), /问题提交失败！/);
  await s.until(async () => (await frames(".problem.htm"))[0]?.held, "the form held");
  assert.ok((await frames(".answertip.htm"))[0].z > (await frames(".problem.htm"))[0].z,
    "the failure box lies above the form");
  // The form's cross under the box does nothing; Enter answers the box, and the form stays with
  // what the learner typed.
  await clickHeld(form, "#btn_close");
  await page.keyboard.press("Enter");
  await gone(".answertip.htm");
  assert.equal((await frames(".problem.htm")).length, 1, "the form stays");
  assert.equal((await frames(".problem.htm"))[0].held, false);
  assert.equal(await form.frame.locator("#fkinfo").inputValue(), "打印预览关不掉");
  await form.frame.locator("#btn_close").click();
  await gone(".problem.htm");
  await clickIn((await s.frameOf(".random.htm")).frame, "#btn_return");
  await home();
  assert.deepEqual(faults, []);
});

test("arrows and Enter choose and open a row of the favourites and of the error book", async () => {
  await (await home()).frame.locator("#btn_fav").click();
  let fav = await s.frameOf(".fav.htm");
  let listed = await rows(fav);
  assert.equal(listed.length, 3);
  assert.ok(listed.every((r) => !r.chosen));
  // From no row: the first; down twice, up once: the second.
  await fav.frame.locator(".search_input").evaluate((el) => el.blur());
  await fav.frame.locator("body").press("ArrowDown");
  await fav.frame.locator("body").press("ArrowDown");
  await fav.frame.locator("body").press("ArrowDown");
  await fav.frame.locator("body").press("ArrowUp");
  listed = await rows(fav);
  assert.deepEqual(listed.map((r) => r.chosen), [false, true, false]);
  await fav.frame.locator("body").press("Enter");
  await panelShows(listed[1].text);
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  fav = await s.frameOf(".fav.htm");
  await clickIn(fav.frame, "div#btn_return");

  await (await home()).frame.locator("#btn_myerror").click();
  const errors = await s.frameOf(".error.htm");
  listed = await rows(errors);
  assert.equal(listed.length, 2);
  // A click chooses a row as before; the arrow keys go on from it, and stop at the last.
  await errors.frame.locator("#tr0").click();
  await errors.frame.locator("body").press("ArrowDown");
  await errors.frame.locator("body").press("ArrowDown");
  listed = await rows(errors);
  assert.deepEqual(listed.map((r) => r.chosen), [false, true]);
  await errors.frame.locator("body").press("Enter");
  await panelShows(listed[1].text);
  assert.deepEqual(faults, []);
});

test("arrows move from tile to tile in the hall and Enter starts the paper", async () => {
  const panel = await s.frameOf(".exerplay_right.htm");
  await panel.frame.locator("#btn_exerplay_back").click();
  await clickIn((await s.frameOf(".error.htm")).frame, "div#btn_return");
  await (await home()).frame.locator("#btn_mnkc").click();
  const hall = await s.frameOf(".mnkc.htm");
  const tiles = await hall.frame.locator(".mnkc_list li .btn_strat > a img").evaluateAll(
    (imgs) => imgs.map((i) => i.id));
  assert.ok(tiles.length >= 3, `the hall's tiles: ${tiles}`);
  const focused = () => hall.frame.evaluate(() => document.activeElement.querySelector("img")?.id);
  await hall.frame.locator("body").press("ArrowRight");  // from no tile: the first
  assert.equal(await focused(), tiles[0]);
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await focused(), tiles[1]);
  await page.keyboard.press("Enter");
  await s.frameOf(".login.htm");
  assert.deepEqual(faults, []);
});

test("Enter confirms the close confirmation and the trainer ends", async () => {
  const login = await s.frameOf(".login.htm");
  await login.frame.locator("#btn_loginexit").click();
  await clickIn((await s.frameOf(".mnkc.htm")).frame, "div#btn_return");
  const main = await home();
  await main.frame.locator("#btn_close").click();
  await s.frameOf(".exit.htm");
  await s.until(async () => (await frames(".index.htm"))[0]?.held, "the main window held");
  await page.keyboard.press("Enter");
  assert.equal(await s.exited, 0);
});
