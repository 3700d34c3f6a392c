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
