// A second start while the trainer runs: the learner closed the display's tab, starts the
// program again and gets back in through a new one-time address that the running trainer made;
// the addresses already used stay closed.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { chromium } from "playwright-core";
import { launchTrainer, openDisplay, watchFaults } from "./harness.mjs";

let s, browser;

after(async () => {
  if (browser) await browser.close();
  if (s) await s.close();
});

// Runs the program once more on the same installation and runtime folder; resolves with its
// exit code and output.
function startAgain() {
  return new Promise((resolve, reject) => {
    const proc = spawn(process.env.VESTRO_PROGRAM, ["--home", s.home, "--no-browser"],
      { stdio: ["ignore", "pipe", "inherit"], env: s.env });
    let output = "";
    proc.stdout.setEncoding("utf8");
    proc.stdout.on("data", (d) => { output += d; });
    const timer = setTimeout(() => { proc.kill("SIGKILL"); reject(new Error(output)); }, 30000);
    proc.on("exit", (code) => { clearTimeout(timer); resolve({ code, output }); });
  });
}

const launchAddress = /display at (http:\/\/127\.0\.0\.1:\d+\/launch\?token=[0-9a-f]{32})/;

// A browser with no cookie of the trainer's: only a launch address lets it in.
async function freshPage() {
  const context = await browser.newContext({ viewport: { width: 1100, height: 760 } });
  return context.newPage();
}

test("a second start opens the running trainer's display again through a new address", async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-restart-",
    viewport: { width: 1100, height: 760 } });
  const faults = watchFaults(s.page);
  await (await s.frameOf(".index.htm")).frame.locator("#btn_dyxx").waitFor();
  assert.deepEqual(faults, []);
  const [, first] = launchAddress.exec(s.output);
  await s.page.close();  // the learner closes the tab

  browser = await chromium.launch({ executablePath: process.env.VESTRO_CHROMIUM ||
    "/usr/bin/chromium", headless: true, args: ["--no-sandbox", "--disable-gpu"] });
  const used = await (await freshPage()).goto(first);
  assert.equal(used.status(), 403, "the first address works once");

  const again = await startAgain();
  assert.equal(again.code, 0);
  assert.match(again.output, new RegExp(`already running \\(process ${s.proc.pid}\\)`));
  const match = launchAddress.exec(again.output);
  assert.ok(match, `a new address in: ${again.output}`);
  const second = match[1];
  assert.notEqual(second, first);
  assert.equal(new URL(second).port, new URL(first).port, "the running trainer's display");

  // Through the second address the learner reaches the home page of the running trainer.
  s.page = await freshPage();
  const reopened = watchFaults(s.page);
  await openDisplay(s.page, second);
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").waitFor();
  assert.deepEqual(reopened, []);
  assert.equal(s.proc.exitCode, null, "the first trainer still runs");

  // The second address is spent as well; a third start makes a third one.
  assert.equal((await (await freshPage()).goto(second)).status(), 403);
  const third = launchAddress.exec((await startAgain()).output);
  assert.ok(third && third[1] !== second && third[1] !== first);
});
