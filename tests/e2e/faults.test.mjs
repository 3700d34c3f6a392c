// Installations with faults a learner can meet: a damaged shared menu pack is reported once at
// start, and question 1007, whose menu has lost its pictures, is still done with the mouse; a
// resource folder that refuses new files makes opening a question say which file could not be
// made and leaves no empty side panel behind.
//
// The browser tests run as root, who may write anywhere, so "cannot be written" is made in a way
// root respects too: at the path of each file to be made lies a folder that is not empty.
import { test, afterEach } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

afterEach(async () => {
  const seen = faults.splice(0);
  if (s) await s.close();
  s = null;
  assert.deepEqual(seen, []);
});

async function start(prepare) {
  s = await launchTrainer({ prefix: "vestro-e2e-faults-",
    viewport: { width: 1280, height: 1024 }, prepare });
  page = s.page;
  faults = watchFaults(page);
}

// Waits for a message box with `text`, then answers it with its button; the next box may
// follow at once.
async function answerMessage(text) {
  const box = page.locator(".msgbox");
  await s.until(async () => (await box.count()) === 1 &&
    (await box.locator(".text").innerText().catch(() => "")) === text, `the message ${text}`);
  await box.locator("button").click();
  await s.until(async () => (await box.count()) === 0 ||
    (await box.locator(".text").innerText().catch(() => "")) !== text, `${text} answered`);
}

const frameBox = () => s.frameBox();

// Unit study searched for question `id`, then practice started on it.
async function practise(id) {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  const { study, rows } = await s.searchUnitStudy(id);
  assert.equal(rows.length, 1, `the search for ${id} lists that question alone`);
  await study.frame.locator("#btn_exer_start").click();
}

test("a damaged menu pack is reported once and 1007 is still done with the mouse", async () => {
  await start((home) => fs.writeFileSync(
    path.join(home, "db", "share", "menu_orvixofficemain.dll"),
    Buffer.concat([Buffer.alloc(64, "x"), Buffer.from([0xff, 0xff, 0xff, 0x7f])])));
  await answerMessage("读取文件列表失败，请与技术支持联系！");
  await practise("1007");

  // Frame 1's toolbar button lies just below the menu bar; then frames 2 and 3. Each press is
  // followed by the next frame, another window (frames 2 and 3 show the same picture, so its
  // address would not tell them apart), or by the end of the question.
  const aFrame = (b) => !!b && b.width > 700 && b.height > 400;
  let box;
  await s.until(async () => aFrame(box = await frameBox()), "the question's frame");
  for (const [x, y] of [[42, 63], [232, 204], [563, 284]]) {
    const before = box.id;
    await page.mouse.click(box.x + x, box.y + y);
    await s.until(async () => {
      const now = await frameBox();
      if (aFrame(now) && now.id !== before) {
        box = now;
        return true;
      }
      return await s.shows(".exerplay.htm");
    }, `the frame after the press at ${x},${y}`);
  }
  const exercise = await s.frameOf(".exerplay.htm");
  assert.equal(await exercise.frame.locator("#tm1").getAttribute("class"), "curseltm");
  assert.equal((await page.locator(".msgbox").count()), 0, "no further message");
});

test("a question whose files cannot be made says so and leaves no empty panel", async () => {
  await start((home) => {
    for (const name of [".course.dat", ".slide.dat", ".exerplay_right.htm"]) {
      fs.mkdirSync(path.join(home, "resource", name));
      fs.writeFileSync(path.join(home, "resource", name, "keep"), "");
    }
  });
  await practise("1007");
  await answerMessage("创建文件失败！");
  await answerMessage("创建course.dat失败，请与技术支持联系！");
  await answerMessage("Extra files error .");
  await page.locator(".msgbox").waitFor({ state: "detached" });
  // Only the main window is left, on unit study, and the program goes on.
  await s.until(async () => (await page.locator("iframe[data-kind=html]").count()) === 1,
    "the side panel gone");
  assert.ok(await s.shows(".dyxx.htm"));
  assert.equal(s.proc.exitCode, null);
});

// An empty data.mdb (a database-mode installation whose file was emptied): the start does not
// wait on a box nobody sees; the message reaches the page, and once answered the home page
// shows and the run goes on the record files.
test("an empty data.mdb is said on the page at start, and the home page follows", async () => {
  await start((home) => fs.writeFileSync(path.join(home, "data.mdb"), ""));
  const box = page.locator(".msgbox");
  let text = "";
  await s.until(async () => (await box.count()) === 1 &&
    (text = await box.locator(".text").innerText().catch(() => "")).includes("data.mdb"),
    "the message of the empty database");
  assert.match(text, /学习记录数据库 data\.mdb 缺少记录表.*本次不能使用/);
  await box.locator("button").click();
  await s.frameOf(".index.htm");
  assert.equal(await box.count(), 0);
  assert.equal(fs.statSync(path.join(s.home, "data.mdb")).size, 0, "the file is not written on");
});
