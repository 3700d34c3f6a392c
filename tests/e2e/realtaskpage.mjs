// What the browser tests of the real-task page share: a trainer whose exam root lies in its home
// and whose opens are printed, the page reached from the main menu's "真题练习", a task folder
// opened, a task graded with every box answered up to the judge box, and a learner's work done in
// the office by a family's steps script.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { launchTrainer, watchFaults } from "./harness.mjs";

// The exam root inside the test's home: cfg.ini [Settings] ExamRoot, relative to the program;
// with `officeTimeout`, the office's time-out in seconds too (cfg.ini [Office] Timeout).
function examRootInHome(home, officeTimeout) {
  const cfg = path.join(home, "cfg.ini");
  let text = fs.readFileSync(cfg, "latin1")
    .replace("[Settings]\r\n", "[Settings]\r\nExamRoot=Exam\r\n");
  if (officeTimeout) text += `\r\n[Office]\r\nTimeout=${officeTimeout}\r\n`;
  fs.writeFileSync(cfg, text, "latin1");
}

// Its `faults` are the failed responses and console errors met since the start. A test that
// stops the office on purpose gives it a time-out far longer than the test waits for anything,
// so that what ends a grading is the learner's 取消, never the office's time-out. `prepare`, when
// given, changes the installation further before the trainer starts.
export async function launchRealTask(prefix, { officeTimeout = 0, prepare = null, env } = {}) {
  const s = await launchTrainer({ prefix, viewport: { width: 1280, height: 800 }, env,
    prepare: (home) => {
      examRootInHome(home, officeTimeout);
      if (prepare) prepare(home);
    }, args: ["--print-opens"] });
  s.faults = watchFaults(s.page);
  return s;
}

// The office processes the trainer `s` started.
export function offices(s) {
  const found = [];
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    let stat;
    try {
      stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
    } catch {
      continue;
    }
    const close = stat.lastIndexOf(")");
    const ppid = Number(stat.slice(close + 2).split(" ")[1]);
    if (stat.includes("(soffice.bin)") && ppid === s.proc.pid) found.push(Number(name));
  }
  return found;
}

// Kills every office the trainer started; one that ended between the look and the kill is gone
// already, as the kill wanted.
export function killOffices(s) {
  for (const pid of offices(s)) {
    try {
      process.kill(pid, "SIGKILL");
    } catch (e) {
      if (e.code !== "ESRCH") throw e;
    }
  }
}

export function alive(pid) {
  try {
    process.kill(pid, 0);
    return true;
  } catch {
    return false;
  }
}

// Home page -> the main menu's "真题练习": the real-task page.
export async function showRealTaskPage(s) {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#mainmenu").hover();
  await home.frame.locator("#btn_zhenti").click();
  return s.frameOf("zhenti.htm");
}

// "打开题目" of `folder`'s row: resolves with the task folder under the exam root, once the
// trainer has handed it to the desktop.
export async function openTask(s, realtask, folder) {
  await realtask.frame.locator(`tr[data-folder="${folder}"] .dkbt`).click();
  // The Internet tasks' buttons name their folders in small letters (the page opens then too).
  const [, opened] = await s.waitForOutput(new RegExp(`vestro: open (.*${folder})\\r?\\n`, "i"));
  const task = path.join(s.home, "Exam", path.basename(opened));
  assert.equal(fs.realpathSync(opened), fs.realpathSync(task));
  // The box that says where the folder is and what comes next; Enter closes it.
  const told = await nextBox(s, "the box about the task folder");
  assert.match(told, /题目文件夹已在桌面的文件管理器中打开/);
  assert.match(told, /下一步/);
  await s.page.keyboard.press("Enter");
  await s.until(async () => (await boxText(s)) === null, "the box to go");
  return task;
}

export const boxText = (s) => s.page.locator("#prompts .msgbox .text")
  .innerText({ timeout: 500 }).catch(() => null);

// The box that shows while a grading runs; its one button is 取消. While the trainer's office
// starts (the first grading of a run), it says so instead.
export const busyText = "正在评分，请稍候…";
export const startingText = "正在启动办公软件，请稍候…";
// A real-task paper's hand-in grades under a busy box of its own words.
export const handInText = "正在阅卷，请稍候…";
const isBusy = (text) => text === busyText || text === startingText || text === handInText;

// A box other than the busy box, once one shows (a grading on a loaded machine may take minutes:
// the limit is far beyond an office's time-out).
export async function nextBox(s, what, timeout = 240000) {
  let text = null;
  await s.until(async () => (text = await boxText(s)) !== null && !isBusy(text), what,
    timeout);
  return text;
}

// Clicks 评分 of `code` (the row's first when none is given) and answers every box up to the judge
// box, which ends with the total; resolves with the boxes' texts, in order (the busy box that
// shows while the grading runs is left alone). The first grading of an office task waits for the
// trainer's office to start.
export async function judge(s, realtask, folder, code = null) {
  const button = code === null ? ".judge" : `.judge[id="${code}"]`;
  await realtask.frame.locator(`tr[data-folder="${folder}"] ${button}`).click();
  const boxes = [];
  while (!/总共得分为\d+分$/.test(boxes.at(-1) ?? "")) {
    const text = await nextBox(s, "a box after 评分");
    boxes.push(text);
    await s.page.locator("#prompts .msgbox button").first().click();
    await s.until(async () => (await boxText(s)) !== text, "the box answered");
  }
  return boxes;
}

// The learner's work on `file`, done in the office by a family's steps script under
// tests/support (Debian's python3 with the office's UNO bridge) and saved over the file.
export async function workInOffice(script, code, file) {
  const steps = fileURLToPath(new URL(`../support/${script}`, import.meta.url));
  await promisify(execFile)("/usr/bin/python3", [steps, String(code), file], { timeout: 180000 });
}
