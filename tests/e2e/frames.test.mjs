// The frames of the sample's questions as a learner meets them in practice: one question of each
// kind (a menu command and its dialog, text on the page, a table, a picture's properties and a
// template that walks through an operation) opened alone from unit study by its id; its frame
// shows with its side panel asking what the question trains, and a screenshot of the frame is
// kept in $VESTRO_E2E_SHOTS (else a folder of the system's temporary folder) for a person to
// look at. Nothing fails on the way: no response of 400 or above, no console error.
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
    [1003, "menu", /^使用文件和窗口命令：单击菜单“文件\(F\)”→“新建\(N\)\.\.\.”/],
    [1064, "text", /^复制、剪切和粘贴文本：/],
    [1136, "table", /^插入表题、行列、表线和斜线表元：右击“表格”/],
    [1206, "picture", /^设置图片和图形对象的属性：/],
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
    [1014, [238, 195], "另存为"],
    [1017, [202, 115], "文件加密"],
    [1174, [167, 87], "页面设置"],
    [1113, [155, 115], "字体"],
    [1100, [162, 159], "段落"],
    [1070, [200, 314], "查找和替换"],
    [1155, [4, 99], "表格属性"],
    [1148, [4, 170], "行列特征"],
    [1243, [166, 215], "打印"],
    [1020, [225, 174], "选项"],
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
    // The learner stops the demonstration by its button; its pointer goes.
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_slide").click();
    await s.until(async () => (await page.$$("[data-kind=pointer]")).length === 0,
      `the end of the demonstration of ${id}`, 30000);
    // The panel is written again without the demonstration.
    await s.until(async () => (await (await s.frameOf(".exerplay_right.htm")).frame
      .locator("#btn_exerplay_back").count().catch(() => 0)) === 1, "the panel again");
    await page.waitForTimeout(500);
  }
  assert.deepEqual(faults.splice(0), [], "nothing failed on the way");
});
