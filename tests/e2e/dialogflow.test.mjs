// The dialog road's practice, started with --dialog-flow: the left page's chapter link lists
// its questions, a start from row 2 shows the player and its panel, the panel's 下一题 moves the
// player, a real double click on the question's hot spot takes its frame on, and the panel's 返回
// shows the unit-study page. Before it, a lesson started from the lesson list plays and stops.
// A paper started with 直接进入考场 in strict mode shows the exam stage and its panel, 选题 the
// grid, 操作提示 the tips page in the bottom right-hand corner, 输入法 the keyboard layouts,
// 结束考试 with two Yes the result page, and 退出 the hall. Every page on the way shows its
// pictures: the walk fails on any response of 400 or above, any picture without size and any
// console error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults, brokenPictures } from "./harness.mjs";

let s, page, faults;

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

// The control panel: the picture surface of its size (191 x 141 dialog units).
async function panelBox() {
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && box.width > 250 && box.width < 330 && box.height > 180 && box.height < 250) {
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
  const y = box.y + box.height * ((du[1] + du[3]) / 2) / 141;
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
  await clickIn(player.frame, "#btnReturn");
  await s.frameOf("dialogleft.htm");
});

test("a practice list started at row 2, moved by its panel, worked and left", async () => {
  const left = await s.frameOf("dialogleft.htm");
  await checkPictures("the left page");
  // The favourites list and the error book, with their buttons.
  for (const id of ["1001", "1000"]) {
    await clickIn(left.frame, `a.btnExer[id='${id}']`);
    await s.frameOf(".error.htm");
    await checkPictures(`the list of btnExer ${id}`);
  }
  await clickIn(left.frame, "a.btnExer[id='1']");
  const list = await s.frameOf(".exer.htm");
  await checkPictures("the practice list");
  const rows = list.frame.locator("#tmtable tr");
  assert.ok(await rows.count() >= 4, "chapter 1 lists at least three questions");
  await rows.nth(2).click();
  assert.equal(await list.frame.locator("#seq").inputValue(), "2");
  await clickIn(list.frame, "#btnStart");

  // The player at question 2 of the list, its panel beside it.
  await s.until(async () => (await playerNumber()) === "2", "the player at question 2");
  await s.until(async () => (await panelBox()) !== null, "the control panel");
  await checkPictures("the practice list's player");

  // The panel's 下一题 moves the player.
  await clickPanel([31, 2, 60, 16]);
  await s.until(async () => (await playerNumber()) === "3", "the player at question 3");

  // Back to question 1 by the player's own button; a real double click on its frame's hot
  // spot finishes it: the frame changes.
  for (const n of ["2", "1"]) {
    await clickIn((await s.frameOf("exerplay.htm")).frame, "#ButtonPrev");
    await s.until(async () => (await playerNumber()) === n, `the player at question ${n}`);
  }
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  const before = await page.screenshot({ clip: box });
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  await s.until(async () => {
    const now = await s.frameBox();
    return now && !(await page.screenshot({ clip: now })).equals(before);
  }, "the frame taken on");

  // 返回 on the panel: the unit-study page; the player and the panel go.
  await clickPanel([137, 104, 176, 118]);
  await s.frameOf(".dyxx.htm");
  await s.until(async () => (await panelBox()) === null, "the panel gone");
});

// The exam panel: the picture surface of its size (171 x 123 dialog units).
async function examPanelBox() {
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && box.width > 240 && box.width < 272 && box.height > 170 && box.height < 200) {
      return box;
    }
  }
  return null;
}

async function clickExamPanel(du) {
  let box;
  await s.until(async () => (box = await examPanelBox()) !== null, "the exam panel");
  await page.mouse.click(box.x + box.width * ((du[0] + du[2]) / 2) / 171,
    box.y + box.height * ((du[1] + du[3]) / 2) / 123);
}

test("a paper started directly, its grid, tips, layouts, hand-in and the way out", async () => {
  // A fresh start: the practice above left the main window's unit-study page on screen.
  await s.close();
  await start("vestro-e2e-dialogflow-exam-");
  const left = await s.frameOf("dialogleft.htm");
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
  await list.frame.locator("#login").check();
  await list.frame.locator("#showhelp").uncheck();  // strict mode
  await clickIn(list.frame, "a.start[id='1']");

  // The stage and the panel beside it.
  await s.frameOf("testplay.htm");
  await s.until(async () => (await examPanelBox()) !== null, "the exam panel");
  await checkPictures("the exam stage");

  // 选题: the grid over the panel; its 返回 closes it.
  await clickExamPanel([135, 2, 165, 16]);
  const grid = await s.frameOf(".SelectTM.htm");
  assert.ok(await grid.frame.locator("button.btnSelTM").count() >= 1, "the grid's cells");
  await checkPictures("the question grid");
  await clickIn(grid.frame, "#btnSelectTM");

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
  await clickIn(result.frame, "#ButtonExit");
  await s.frameOf(".mnkc.htm");
  await checkPictures("the hall");
});
