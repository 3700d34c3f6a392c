// The frames of the sample's questions as a learner meets them in practice: one question of each
// kind (a menu command and its dialog, text on the page, a table, a picture's properties and a
// template that walks through an operation) opened alone from unit study by its id; its frame
// shows with its side panel asking what the question trains, and a screenshot of the frame is
// kept in $VESTRO_E2E_SHOTS (else a folder of the system's temporary folder) for a person to
// look at. The dialogs the demonstrations open are kept too, and a dialog the learner types into
// in two frames in a row, and a menu title pressed where the bar draws it. Nothing fails on the
// way: no response of 400 or above, no console error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page, faults;

const shots = process.env.VESTRO_E2E_SHOTS ||
  fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-frames-shots-"));
fs.mkdirSync(shots, { recursive: true });

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-frames-", viewport: { width: 1280, height: 1024 } });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

// The question's frame: the largest picture surface on the display.
async function frameBox() {
  let best = null;
  for (const img of await page.$$("img[data-kind=picture]")) {
    const box = await img.boundingBox();
    if (box && (!best || box.width * box.height > best.width * best.height)) best = box;
  }
  return best;
}

test("a question of each kind shows its frame as the word processor at that step", async () => {
  const kinds = [
    [1003, "menu", /^新建与保存文档：单击菜单“文件\(F\)”→“新建\(N\)\.\.\.”/],
    [1064, "text", /^输入与修改文本：/],
    [1136, "table", /^编辑表格：右击表格/],
    [1206, "picture", /^图形与对象：/],
    [1273, "template", /^插入页码：/],
  ];
  for (const [id, kind, text] of kinds) {
    const requirement = await s.openQuestion(id);
    assert.match(requirement, text, `${id}: what it trains first`);
    let box;
    await s.until(async () => (box = await frameBox()) && box.width > 700, `the frame of ${id}`);
    await page.waitForTimeout(300);  // the frame's picture and its marks arrive
    await page.screenshot({ path: path.join(shots, `${id}-${kind}.png`), clip: box });
  }
  assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
  console.log(`frames kept in ${shots}`);
});

// The colour of the question frame's picture at (x, y) of its own pixels.
async function frameColour(x, y) {
  return page.evaluate(([px, py]) => {
    let best = null;
    for (const img of document.querySelectorAll("img[data-kind=picture]")) {
      if (!best || img.naturalWidth * img.naturalHeight > best.naturalWidth * best.naturalHeight) {
        best = img;
      }
    }
    if (!best || !best.complete || best.naturalWidth < 700) return null;
    const canvas = document.createElement("canvas");
    canvas.width = best.naturalWidth;
    canvas.height = best.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(best, 0, 0);
    return [...context.getImageData(px, py, 1, 1).data].slice(0, 3);
  }, [x, y]).catch(() => null);
}

test("the dialogs the questions open name their controls and give no answer away", async () => {
  // Question, its dialog's box on the frame (title bar at its top) and the dialog's title. The
  // demonstration plays the question until the dialog shows; then it is kept as a screenshot.
  const dialogs = [
    [1014, [142, 113], "另存为"],
    [1017, [181, 81], "文件加密"],
    [1174, [107, 106], "页面设置"],
    [1113, [102, 116], "字体"],
    [1100, [111, 160], "段落"],
    [1070, [160, 384], "查找和替换"],
    [1155, [0, 100], "表框特征"],
    [1148, [1, 154], "行列特征"],
    [1243, [168, 111], "打印"],
    [1020, [213, 175], "选项"],
  ];
  for (const [id, [left, top], title] of dialogs) {
    const requirement = await s.openQuestion(id);
    assert.doesNotMatch(requirement, /(选项|列表项|按钮|选项卡|复选框|输入框)\d|第\d+个/,
      `${id} names its controls by their labels`);
    await s.press(".exerplay_right.htm", "#btn_slide");
    await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 1,
      `the demonstration's pointer on ${id}`);
    // The dialog's blue title bar where the page showed before.
    await s.until(async () => {
      const c = await frameColour(left + 60, top + 8);
      return !!c && c[2] > 170 && c[0] < 70 && c[1] < 130;
    }, `the ${title} dialog of ${id}`, 60000);
    const box = await s.frameBox();
    await page.screenshot({ path: path.join(shots, `${id}-${title}.png`),
      clip: { x: box.x, y: box.y, width: box.width, height: box.height } });
    // The learner stops the demonstration by its button; its pointer goes. (A short one may
    // have ended by itself meanwhile on a loaded machine, and the exercise page shows again: the
    // same press would start it anew.)
    if (!(await s.shows(".exerplay.htm"))) {
      await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_slide").click();
    }
    await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 0,
      `the end of the demonstration of ${id}`, 30000);
    // The panel is written again without the demonstration.
    await s.until(async () => (await (await s.frameOf(".exerplay_right.htm")).frame
      .locator("#btn_exerplay_back").count().catch(() => 0)) === 1, "the panel again");
    await page.waitForTimeout(500);
  }
  assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
});

const clipOf = (box) => ({ x: box.x, y: box.y, width: box.width, height: box.height });

// The number of dark pixels (text) of the question frame's picture inside [left, top, right,
// bottom) of its own pixels.
async function darkIn([left, top, right, bottom]) {
  return page.evaluate(([l, t, r, b]) => {
    let best = null;
    for (const img of document.querySelectorAll("img[data-kind=picture]")) {
      if (!best || img.naturalWidth * img.naturalHeight > best.naturalWidth * best.naturalHeight) {
        best = img;
      }
    }
    if (!best || !best.complete || best.naturalWidth < 700) return -1;
    const canvas = document.createElement("canvas");
    canvas.width = best.naturalWidth;
    canvas.height = best.naturalHeight;
    const context = canvas.getContext("2d");
    context.drawImage(best, 0, 0);
    const data = context.getImageData(l, t, r - l, b - t).data;
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) {
      if (data[i] + data[i + 1] + data[i + 2] < 240) dark++;
    }
    return dark;
  }, [left, top, right, bottom]).catch(() => -1);
}

test("a font question opens on the document before its step; a dialog keeps what was typed", async () => {
  // The font question (2-70 in its chapter's list) starts on the page as it is: the font box of
  // the formatting bar, no dialog over the page's left margin.
  await s.openQuestion(1113);
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the frame of 1113");
  await s.until(async () => {
    const c = await frameColour(60, 200);
    return !!c && c.every((v) => v > 240);
  }, "the page's white margin where no dialog stands");
  await page.screenshot({ path: path.join(shots, "1113-first.png"), clip: clipOf(box) });

  // The password question: the learner opens 文件加密 (by the place its first frame takes for
  // the menu's item), types the password and presses 确定; the next frame of the dialog shows
  // the password as stars where it was typed, and the one after asks for it again in 确认密码,
  // opened over 文件加密.
  await s.openQuestion(1017);
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the frame of 1017");
  await page.mouse.click(box.x + 72, box.y + 262);
  await s.until(async () => {
    const c = await frameColour(262, 90);
    return !!c && c[2] > 170 && c[0] < 70 && c[1] < 130;
  }, "the 文件加密 dialog of 1017");
  box = await s.frameBox();
  const password = [320, 253, 456, 264];
  await page.mouse.click(box.x + 388, box.y + 258);
  await page.keyboard.type("860297");
  await s.until(async () => (await s.frameBox())?.src !== box.src && await darkIn(password) >= 20,
    "the next frame with the password typed");
  box = await s.frameBox();
  await page.screenshot({ path: path.join(shots, "1017-文件加密-typed.png"), clip: clipOf(box) });
  // The next frame keeps the dialog as it is (its picture may not change at all): its hint
  // line tells it has come.
  const hint = async () => (await (await s.frameOf(".help")).frame.locator("body").innerText()
    .catch(() => ""));
  const before = await hint();
  await page.mouse.click(box.x + 520, box.y + 249);  // 确定
  await s.until(async () => { const now = await hint(); return now !== "" && now !== before; },
    "the hint of the frame after 确定");
  box = await s.frameBox();
  // 确认密码 stands over 文件加密, whose title bar still shows above its own.
  const titleBlue = async (x, y) => {
    const c = await frameColour(x, y);
    return !!c && c[2] > 170 && c[0] < 70 && c[1] < 130;
  };
  await s.until(async () => await titleBlue(262, 219) && await titleBlue(262, 90),
    "确认密码 opened over 文件加密");
  await page.screenshot({ path: path.join(shots, "1017-文件加密-next.png"), clip: clipOf(box) });
  assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
});

test("a menu title is pressed where the bar draws it, and its menu drops down", async () => {
  // 1245 presses 对象(J) on the menu bar; its table's box (x 277-344) is of a wider bar and
  // starts right of the title's left end (266). The learner presses there, off the table's box,
  // and the question goes on to the frame with the menu dropped down.
  await s.openQuestion(1245);
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the frame of 1245");
  const first = box.id;
  await page.mouse.click(box.x + 268, box.y + 38);
  await s.until(async () => (box = await s.frameBox()) && box.width > 700 && box.id !== first,
    "the frame after the press on 对象(J)");
  await page.screenshot({ path: path.join(shots, "1245-对象-menu.png"), clip: clipOf(box) });
  assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
});
