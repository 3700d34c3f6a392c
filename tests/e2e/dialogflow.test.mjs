// The dialog road's practice, started with --dialog-flow: the left page's chapter link lists
// its questions, a start from the row of the longest requirement shows the player and its panel
// (the panel's caption and the whole requirement, on several lines), the panel's 下一题 moves the
// player, a real double click on the question's hot spot takes its frame on, and the panel's 返回
// shows the road's practice list beside its left page. Before it, a lesson started from the lesson
// list plays, stops and goes back to the road's pages; the error book keeps its page under Esc and
// its help is readable and closes with its 关闭.
// A paper started with 直接进入考场 in strict mode, not full screen, shows the exam stage and its
// panel with nothing of the home page within reach, 选题 the grid, 操作提示 the tips page in the
// bottom right-hand corner, 输入法 the keyboard layouts, 结束考试 with two Yes the result page,
// and 退出 the road's paper list; the history's review shows the player with its own buttons,
// which move it and stop it back to the history; the login page shows its preset ID number and
// its cancel leads back to the paper list. Every window lies wholly on the display, and every
// page on the way shows its pictures: the walk fails on any response of 400 or above, any picture
// without size and any console error. Screenshots of the player, the stage, both panels and the
// help go to <build>/tests/e2e/shots/dialogflow/.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults, brokenPictures } from "./harness.mjs";

let s, page, faults;

const shots = path.join(path.dirname(process.env.VESTRO_PROGRAM || "."), "..", "tests", "e2e",
  "shots", "dialogflow");
fs.mkdirSync(shots, { recursive: true });
async function shot(name) {
  await page.screenshot({ path: path.join(shots, `${name}.png`) });
}

// Every window on the display lies wholly on it.
async function allOnScreen(where) {
  const off = await page.evaluate(() => {
    const surfaces = [...document.querySelectorAll("iframe.surface, img.surface")];
    const desk = surfaces[0].parentElement.getBoundingClientRect();
    return surfaces.map((el) => {
      const r = el.getBoundingClientRect();
      let name = el.dataset.kind;
      try {
        if (el.contentWindow) name = el.contentWindow.location.href.split("/").pop();
      } catch { /* a page of another origin */ }
      return { name, x: r.x - desk.x, y: r.y - desk.y, right: r.right - desk.x,
        bottom: r.bottom - desk.y, w: desk.width, h: desk.height, size: r.width * r.height };
    }).filter((b) => b.size > 0 &&
      (b.x < -1 || b.y < -1 || b.right > b.w + 1 || b.bottom > b.h + 1));
  });
  assert.deepEqual(off, [], `${where}: every window lies on the display`);
}

// Every control of the list page `file` lies inside its window: nothing cut at its right edge,
// and the buttons below its rows above its bottom.
async function controlsInside(file) {
  const { frame } = await s.frameOf(file);
  const out = await frame.evaluate(() => {
    const w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
    return [...document.querySelectorAll("input, a, button, select")].map((el) => {
      const r = el.getBoundingClientRect();
      const scrolled = el.closest("div[style*=overflow]") !== null;
      return { what: el.id || el.className || el.tagName, right: r.right, bottom: r.bottom,
        size: r.width * r.height, scrolled, w, h };
    }).filter((c) => c.size > 0 && (c.right > c.w || (!c.scrolled && c.bottom > c.h)));
  });
  assert.deepEqual(out, [], `${file}: every control inside its window`);
}

// Nothing of another window lies over the question being worked: every surface above the
// question's frame (the largest picture) keeps clear of its rectangle, but for the question's
// own windows (pictures wholly inside it: its controls, lists and menus).
async function nothingOverQuestion(where) {
  let box = null;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  const over = await page.evaluate(() => {
    const pictures = [...document.querySelectorAll("img.surface[data-kind=picture]")];
    const area = (el) => { const r = el.getBoundingClientRect(); return r.width * r.height; };
    const question = pictures.reduce((a, b) => (area(b) > area(a) ? b : a));
    const q = question.getBoundingClientRect();
    const z = Number(question.style.zIndex) || 0;
    return [...document.querySelectorAll("iframe.surface, img.surface")].filter((el) => {
      if (el === question || (Number(el.style.zIndex) || 0) <= z) return false;
      if (getComputedStyle(el).display === "none" || getComputedStyle(el).visibility === "hidden") {
        return false;
      }
      const r = el.getBoundingClientRect();
      const overlaps = r.width > 0 && r.height > 0 && r.left < q.right && r.right > q.left &&
        r.top < q.bottom && r.bottom > q.top;
      const inside = el.dataset.kind === "picture" && r.left >= q.left && r.right <= q.right &&
        r.top >= q.top && r.bottom <= q.bottom;
      return overlaps && !inside;
    }).map((el) => {
      let name = el.dataset.kind;
      try {
        if (el.contentWindow) name = el.contentWindow.location.href.split("/").pop();
      } catch { /* a page of another origin */ }
      const r = el.getBoundingClientRect();
      return `${name} at ${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x` +
        `${Math.round(r.height)}`;
    });
  });
  assert.deepEqual(over, [], `${where}: nothing lies over the question`);
}

// The main window shows its home page at `rect` again (once the page it shows is whole).
async function mainWindowAt(rect) {
  let r = null;
  await s.until(async () => JSON.stringify(r = await s.surfaceRect(".index.htm")) ===
    JSON.stringify(rect), "the main window's place", 15000).catch(() => {});
  assert.deepEqual(r, rect, "the main window's place");
}

// The road's left page and the page `content` beside it show.
async function roadPages(content) {
  await s.until(async () => (await s.surfaceRect("dialogleft.htm")) !== null &&
    (await s.surfaceRect(content)) !== null, `the left page and ${content}`);
}

// A real click at the middle of `selector` in the page `file`: it lands on whatever lies there.
async function realClick(file, selector) {
  const { frame } = await s.frameOf(file);
  const box = await frame.locator(selector).boundingBox();
  assert.ok(box, `${selector} of ${file} is on the page`);
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

// The bands of rows of the picture surface at `box` that hold dark pixels, within the part
// `du` (left, top, right, bottom in dialog units of a `wdu` x `hdu` panel below its caption of
// `caption` pixels).
function textBands(box, du, wdu, hdu, caption) {
  return page.evaluate(({ box, du, wdu, hdu, caption }) => {
    const img = [...document.querySelectorAll("img.surface")].find((el) => {
      const r = el.getBoundingClientRect();
      return Math.abs(r.x - box.x) < 1 && Math.abs(r.y - box.y) < 1;
    });
    const c = document.createElement("canvas");
    c.width = img.naturalWidth;
    c.height = img.naturalHeight;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const sx = img.naturalWidth / wdu, sy = (img.naturalHeight - caption) / hdu;
    const x0 = Math.round(du[0] * sx) + 3, x1 = Math.round(du[2] * sx) - 3;
    const y0 = caption + Math.round(du[1] * sy) + 1, y1 = caption + Math.round(du[3] * sy) - 1;
    const data = g.getImageData(x0, y0, x1 - x0, y1 - y0).data;
    let bands = 0, inBand = false;
    for (let y = 0; y < y1 - y0; y++) {
      let dark = false;
      for (let x = 0; x < x1 - x0 && !dark; x++) {
        const i = (y * (x1 - x0) + x) * 4;
        dark = data[i] + data[i + 1] + data[i + 2] < 300;
      }
      if (dark && !inBand) bands++;
      inBand = dark;
    }
    return bands;
  }, { box, du, wdu, hdu, caption });
}

const kCaption = 20;  // the panels' caption band above their controls

async function start(prefix) {
  s = await launchTrainer({ prefix, viewport: { width: 1280, height: 1024 },
    args: ["--dialog-flow"] });
  page = s.page;
  faults = watchFaults(page);
}

// The pages on screen show every picture they name, and nothing failed on the way to them.
async function checkPictures(where) {
  await page.waitForTimeout(300);  // the surfaces' last pictures arrive
  const problems = [...(await brokenPictures(page)).map((p) => `no size: ${p}`),
    ...faults.splice(0)];
  assert.deepEqual(problems, [], `${where}: every picture shows and nothing fails`);
}

before(async () => {
  await start("vestro-e2e-dialogflow-");
});

after(async () => {
  if (s) await s.close();
});

// The control panel: the picture surface of its size (191 x 141 dialog units and its caption).
async function panelBox() {
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && box.width > 250 && box.width < 330 && box.height > 200 && box.height < 270) {
      return box;
    }
  }
  return null;
}

// A real click on the panel's control at (x, y) .. (right, bottom) in dialog units.
async function clickPanel(du) {
  let box;
  await s.until(async () => (box = await panelBox()) !== null, "the control panel");
  const x = box.x + box.width * ((du[0] + du[2]) / 2) / 191;
  const y = box.y + kCaption + (box.height - kCaption) * ((du[1] + du[3]) / 2) / 141;
  await page.mouse.click(x, y);
}

async function playerNumber() {
  const player = await s.frameOf("exerplay.htm");
  return player.frame.locator("#tmno").inputValue().catch(() => "");
}

// The left page's lesson link of chapter 1 lists its lessons; the first, started, plays in the
// lesson player (its status line advances), stops at its start and returns to the left page.
test("a lesson started from the lesson list plays and stops", async () => {
  const left = await s.frameOf("dialogleft.htm");
  await clickIn(left.frame, "a.btnVideo[id='1']");
  const list = await s.frameOf(".video.htm");
  const rows = list.frame.locator("#videotable tr");
  assert.ok(await rows.count() >= 2, "chapter 1 lists a lesson");
  await rows.nth(1).click();
  assert.equal(await list.frame.locator("#seq").inputValue(), "1");
  await checkPictures("the lesson list");
  await clickIn(list.frame, "#btnStart");

  const status = async () => {
    const player = await s.frameOf(".videoplaydlg.htm");
    return player.frame.locator("#status").inputValue().catch(() => "");
  };
  await s.until(async () => /^正在播放 00:0[2-9]\/00:12$/.test(await status()),
    "the status line to advance", 30000);
  const player = await s.frameOf(".videoplaydlg.htm");
  await checkPictures("the lesson player");
  await clickIn(player.frame, "#btnStop");
  await s.until(async () => (await status()) === "正在播放 00:00/00:12", "the lesson stopped");
  assert.ok(await player.frame.locator("#vestro_video").evaluate((v) => v.paused));
  // 返回: back to the lesson list it came from, beside the left page.
  await clickIn(player.frame, "#btnReturn");
  await roadPages(".video.htm");
  assert.equal(await s.shows("help_exerlist.htm"), false, "the lesson list, not the help page");
  await s.until(async () => (await s.surfaceRect(".videoplaydlg.htm")) === null, "the player gone");
});

let homeRect;

test("a practice list started at a row, moved by its panel, worked and left", async () => {
  homeRect = await s.surfaceRect(".index.htm");
  const left = await s.frameOf("dialogleft.htm");
  await checkPictures("the left page");
  await allOnScreen("the left page");
  // The favourites list and the error book, with their buttons.
  for (const [id, table] of [["1001", "#favTable"], ["1000", "#errortable"]]) {
    await clickIn(left.frame, `a.btnExer[id='${id}']`);
    await s.until(async () => (await (await s.frameOf(".error.htm")).frame.locator(table).count())
      === 1, `the list of btnExer ${id}`);
    await checkPictures(`the list of btnExer ${id}`);
    await controlsInside(".error.htm");
  }
  // Esc on the error book leaves it where it is.
  await realClick(".error.htm", "#seq");
  await page.keyboard.press("Escape");
  await page.waitForTimeout(300);
  await roadPages(".error.htm");
  // Its help: the help's text in a popup of its own size, on the display, closed by its 关闭.
  await clickIn((await s.frameOf(".error.htm")).frame, "#btnHelp");
  const help = await s.frameOf(".helppopup.htm");
  assert.match(await help.frame.locator(".helptext").innerText(), /开始练习/);
  const helpBox = await s.surfaceRect(".helppopup.htm");
  assert.ok(helpBox.width >= 600 && helpBox.height >= 400, "the help is 600 x 400");
  await checkPictures("the help");
  await allOnScreen("the help");
  await shot("help");
  await realClick(".helppopup.htm", "#btnHelpClose");
  await s.until(async () => (await s.surfaceRect(".helppopup.htm")) === null, "the help closed");
  await roadPages(".error.htm");

  await clickIn(left.frame, "a.btnExer[id='1']");
  const list = await s.frameOf(".exer.htm");
  await checkPictures("the practice list");
  await controlsInside(".exer.htm");
  const rows = list.frame.locator("#tmtable tr");
  assert.ok(await rows.count() >= 4, "chapter 1 lists at least three questions");
  // The row of the longest requirement (not the last: 下一题 moves on from it).
  const texts = await list.frame.locator("#tmtable tr").evaluateAll((trs) =>
    trs.slice(1, -1).map((tr) => tr.innerText.length));
  const row = 1 + texts.indexOf(Math.max(...texts));
  await rows.nth(row).click();
  assert.equal(await list.frame.locator("#seq").inputValue(), String(row));
  await clickIn(list.frame, "#btnStart");

  // The player at that question of the list, its panel beside it: its caption and the whole
  // requirement on several lines.
  await s.until(async () => (await playerNumber()) === String(row), `the player at ${row}`);
  let box;
  await s.until(async () => (box = await panelBox()) !== null, "the control panel");
  await checkPictures("the practice list's player");
  await allOnScreen("the player and its panel");
  await s.until(async () => (await textBands(box, [1, 19, 188, 101], 191, 141, kCaption)) >= 2,
    "the whole requirement in the panel");
  await nothingOverQuestion("the practice list's player");
  await shot("practice-panel");
  await shot("player");

  // 选题: the chooser over the panel lies on the display; its 返回 closes it.
  await clickPanel([100, 2, 130, 16]);
  const chooser = await s.frameOf(".SelectTM.htm");
  await allOnScreen("the question chooser");
  await clickIn(chooser.frame, "#btnSelectTM");
  await s.until(async () => !(await s.shows(".SelectTM.htm")), "the chooser gone");

  // The panel's 下一题 moves the player.
  await clickPanel([31, 2, 60, 16]);
  await s.until(async () => (await playerNumber()) === String(row + 1), "the player moved on");
  await nothingOverQuestion("the player moved on by its panel");

  // Back to question 1 by the player's own button, clicked where it shows; a real double click
  // on its frame's hot spot finishes it: the frame changes.
  for (let n = row; n >= 1; n--) {
    await realClick("exerplay.htm", "#ButtonPrev");
    await s.until(async () => (await playerNumber()) === String(n), `the player at question ${n}`);
  }
  box = null;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  const before = await page.screenshot({ clip: box });
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  await s.until(async () => {
    const now = await s.frameBox();
    return now && !(await page.screenshot({ clip: now })).equals(before);
  }, "the frame taken on");

  // 返回 on the panel: the road's practice list beside its left page; the player and the panel
  // go, and the main window stands where it stood.
  await clickPanel([137, 104, 176, 118]);
  await roadPages(".exer.htm");
  await s.until(async () => (await panelBox()) === null, "the panel gone");
  await mainWindowAt(homeRect);

  // 学习活动 on this first start: the run in progress is listed, with the practice done in it.
  await clickIn((await s.frameOf("dialogleft.htm")).frame, "a.btnAna[id='2']");
  await roadPages(".analysis.htm");
  const report = await s.frameOf(".analysis.htm");
  const text = await report.frame.locator("body").evaluate((b) => b.textContent);
  assert.match(text, /第1次/, "the run in progress is listed");
  assert.match(text, /练习\(1\./, "with the practice done in it");
});

// The exam panel: the picture surface of its size (171 x 123 dialog units and its caption).
async function examPanelBox() {
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && box.width > 240 && box.width < 272 && box.height > 190 && box.height < 220) {
      return box;
    }
  }
  return null;
}

async function clickExamPanel(du) {
  let box;
  await s.until(async () => (box = await examPanelBox()) !== null, "the exam panel");
  await page.mouse.click(box.x + box.width * ((du[0] + du[2]) / 2) / 171,
    box.y + kCaption + (box.height - kCaption) * ((du[1] + du[3]) / 2) / 123);
}

test("a paper started directly, its grid, tips, layouts, hand-in and the way out", async () => {
  // A fresh start: the practice above left the main window's unit-study page on screen.
  await s.close();
  await start("vestro-e2e-dialogflow-exam-");
  const left = await s.frameOf("dialogleft.htm");
  const startRect = await s.surfaceRect(".index.htm");
  // Where the home page's 模拟考场 is.
  const home = await s.frameOf(".index.htm");
  const mnkc = await home.frame.locator("#btn_mnkc").boundingBox();
  // The history of every attempt, and its 返回 to the paper list.
  await clickIn(left.frame, "a.btnTest[id='1002']");
  let list = await s.frameOf(".test.htm");
  await s.until(async () => (await list.frame.locator("#recordtable").count()) === 1,
    "the history page");
  await checkPictures("the exam history");
  await clickIn(list.frame, "#btnReturn");
  list = await s.frameOf(".test.htm");
  await s.until(async () => (await list.frame.locator("#examtable").count()) === 1,
    "the paper list");
  await checkPictures("the paper list");
  // The login page first: on the display, the ID number preset; its cancel leads back.
  await list.frame.locator("#login").uncheck();
  await clickIn(list.frame, "a.start[id='1']");
  const login = await s.frameOf("TestLogin.htm");
  assert.equal(await login.frame.locator("#sfzid").inputValue(), "110101199001011234");
  await checkPictures("the login page");
  await allOnScreen("the login page");
  // The login is modal over the road: nothing of the home page behind it opens, neither its
  // 主菜单 under the pointer nor by a press (the menu drops in 350 ms of a hover of its own).
  const homePage = (await s.frameOf(".index.htm")).frame;
  const mainMenu = await homePage.locator("#mainmenu").boundingBox();
  const homeMenu = homePage.locator("#downmenu");
  await page.mouse.move(mainMenu.x + mainMenu.width / 2, mainMenu.y + mainMenu.height / 2);
  await page.mouse.click(mainMenu.x + mainMenu.width / 2, mainMenu.y + mainMenu.height / 2);
  // The page's own script drops the menu 350 ms into a hover: the wait gives it that delay with
  // room on a loaded machine, and every check below runs whatever it finds.
  assert.equal(await homeMenu.waitFor({ state: "visible", timeout: 2000 }).then(() => true,
    () => false), false, "the home page's menu stays shut under the login");
  assert.equal(await s.shows("zhenti.htm"), false, "no 真题练习 under the login");
  assert.equal(await s.shows("TestLogin.htm"), true, "the login waits");
  await page.mouse.move(1, 1);
  await clickIn(login.frame, "#LoginCancel");
  await roadPages(".test.htm");

  list = await s.frameOf(".test.htm");
  await list.frame.locator("#login").check();
  await list.frame.locator("#fullscreen").uncheck();
  await list.frame.locator("#showhelp").uncheck();  // strict mode
  await clickIn(list.frame, "a.start[id='1']");

  // The stage and the panel beside it, nothing of the home page around them: a click where the
  // home page's 模拟考场 stood changes nothing.
  await s.frameOf("testplay.htm");
  await s.until(async () => (await examPanelBox()) !== null, "the exam panel");
  await checkPictures("the exam stage");
  await allOnScreen("the exam stage");
  assert.equal(await s.shows(".index.htm"), false, "no home page during the exam");
  await page.mouse.click(mnkc.x + mnkc.width / 2, mnkc.y + mnkc.height / 2);
  await page.waitForTimeout(500);
  for (const name of [".mnkc.htm", "TestLogin.htm", ".index.htm"]) {
    assert.equal(await s.shows(name), false, `${name} stays away during the exam`);
  }
  const examBox = await examPanelBox();
  await s.until(async () => (await textBands(examBox, [1, 19, 168, 86], 171, 123, kCaption)) >= 1,
    "the requirement in the exam panel");
  await shot("exam-stage");
  await shot("exam-panel");

  // 选题: the grid over the panel; its 返回 closes it.
  await clickExamPanel([135, 2, 165, 16]);
  const grid = await s.frameOf(".SelectTM.htm");
  assert.ok(await grid.frame.locator("button.btnSelTM").count() >= 1, "the grid's cells");
  await checkPictures("the question grid");
  await allOnScreen("the question grid");
  await clickIn(grid.frame, "#btnSelectTM");
  // The grid is modal over the panel until it has gone: a press on the panel before then is
  // dropped (the grid's page and the display post apart, in no order between them).
  await s.until(async () => !(await s.shows(".SelectTM.htm")), "the grid gone");

  // Strict mode's 操作提示: the tips page in the bottom right-hand corner; its 关闭 closes it.
  await clickExamPanel([134, 82, 168, 95]);
  const tips = await s.frameOf("czts.htm");
  await checkPictures("the tips page");
  const desk = await page.evaluate(() => {
    const d = document.querySelector("iframe[data-kind=html]").parentElement;
    return { width: d.getBoundingClientRect().width, height: d.getBoundingClientRect().height };
  });
  await s.surfaceAt("czts.htm", desk.width - 350, desk.height - 420);
  await clickIn(tips.frame, "#CZTSCancel");
  await s.until(async () => (await s.surfaceRect("czts.htm")) === null, "the tips page gone");

  // 输入法: the installation's one layout, chosen without a failure.
  await clickExamPanel([129, 104, 163, 118]);
  const menu = page.locator("#prompts ul.menu").first();
  await menu.waitFor();
  const item = menu.locator(":scope > li").first();
  assert.match(await item.innerText(), /中文\(简体\)/);
  await item.click();
  await s.until(async () => (await page.locator("#prompts ul.menu").count()) === 0,
    "the menu to close");
  assert.equal(await page.locator("#prompts .msgbox").count(), 0);

  // 结束考试 with two Yes: the result page; 退出 the hall.
  await clickExamPanel([5, 88, 42, 102]);
  await s.answerYes();
  await s.answerYes();
  const result = await s.frameOf(".testresult.htm");
  await s.until(async () => (await examPanelBox()) === null, "the panel gone");
  assert.equal(await result.frame.locator("#ButtonReview").count(), 1, "questions to practise");
  await checkPictures("the result page");
  await allOnScreen("the result page");
  await clickIn(result.frame, "#ButtonExit");
  await roadPages(".test.htm");
  await checkPictures("the paper list");
  await mainWindowAt(startRect);

  // 考试记录 → 错题复习: the player with its own buttons, clicked where they show; the review
  // reaches its second question and ButtonStop ends it on the history beside the left page.
  await clickIn((await s.frameOf("dialogleft.htm")).frame, "a.btnTest[id='1002']");
  list = await s.frameOf(".test.htm");
  await s.until(async () => (await list.frame.locator("a.review").count()) >= 1,
    "the attempt in the history");
  await clickIn(list.frame, "a.review");
  await s.until(async () => (await playerNumber()) === "1", "the review's first question");
  const player = await s.surfaceRect("exerplay.htm");
  assert.deepEqual([player.width, player.height], [1024, 600], "the player's size");
  await checkPictures("the review's player");
  await allOnScreen("the review's player");
  await nothingOverQuestion("the review's first question");
  await realClick("exerplay.htm", "#ButtonNext");
  await s.until(async () => (await playerNumber()) === "2", "the review's second question");
  await nothingOverQuestion("the review's second question");
  await realClick("exerplay.htm", "#ButtonStop");
  await roadPages(".test.htm");
  await s.until(async () => (await s.surfaceRect("exerplay.htm")) === null, "the player gone");
  await mainWindowAt(startRect);
});
