// An office that cannot start in time (cfg.ini [Office] StartTimeout=1, and the office held back
// ten seconds before it runs, so that no machine starts it in time): 评分 shows the busy box saying that the office is starting, then says that the office
// did not start; no score is shown, and 评分 grades again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { machineShim } from "./harness.mjs";
import { launchRealTask, showRealTaskPage, openTask, boxText, startingText, nextBox }
  from "./realtaskpage.mjs";

let s, realtask, task;
const machine = machineShim("vestro-e2e-officestart-");

function startTimeoutOfOneSecond(home) {
  const cfg = path.join(home, "cfg.ini");
  fs.appendFileSync(cfg, "\r\n[Office]\r\nStartTimeout=1\r\n", "latin1");
}

before(async () => {
  s = await launchRealTask("vestro-e2e-officestart-", { prepare: startTimeoutOfOneSecond,
    env: { ...machine.env, VESTRO_SHIM_SLOW_OFFICE: "10" } });
  realtask = await showRealTaskPage(s);
  task = await openTask(s, realtask, "excel2003_01");
  fs.copyFileSync(path.join(s.home, "db", "KEY", "excel2003_01", "考试.xls"),
    path.join(task, "考试.xls"));
});

after(async () => {
  if (s) await s.close();
  machine.remove();
});

test("an office that does not start is said so, gives no score, and 评分 grades again", async () => {
  const judgeButton = realtask.frame.locator('tr[data-folder="excel2003_01"] .judge[id="4001"]');
  for (let round = 1; round <= 2; ++round) {
    await judgeButton.click();
    await s.until(async () => (await boxText(s)) === startingText,
      `the busy box saying that the office starts (round ${round})`);
    const text = await nextBox(s, "the box of the failed start", 60000);
    assert.match(text, /^办公软件未能启动/);
    assert.doesNotMatch(text, /评分项|总共得分/);
    await s.page.locator("#prompts .msgbox button").first().click();
    await s.until(async () => (await boxText(s)) === null, "the grading's end");
    // No judge box follows: the grading left no verdict.
    const end = Date.now() + 1500;
    while (Date.now() < end) {
      assert.equal(await boxText(s), null, "a further box came up");
      await s.page.waitForTimeout(100);
    }
  }
  assert.deepEqual(s.faults, []);
});
