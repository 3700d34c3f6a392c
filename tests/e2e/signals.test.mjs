// A request to end (SIGTERM) from wherever the learner is: the trainer answers every box and
// dialog as their cancel would, closes its main window, saves the records and ends within 5 s.
// Each state is reached in the browser on a fresh sample installation of its own.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, watchFaults } from "./harness.mjs";

// The box the display shows now, if any.
async function promptText(page) {
  return page.locator("#prompts .msgbox .text").innerText({ timeout: 500 }).catch(() => null);
}

async function waitForPrompt(s, text) {
  await s.until(async () => (await promptText(s.page)) === text, `the box "${text}"`);
}

async function openExit(s) {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_close").click();
}

const states = [
  {
    name: "a box at start-up (the home page cannot be written)",
    prepare: (home) => fs.mkdirSync(path.join(home, "resource", ".index.html")),
    reach: (s) => waitForPrompt(s, "文件创建失败!"),
  },
  {
    name: "the exit confirmation",
    reach: async (s) => {
      await openExit(s);
      await s.frameOf(".exit.htm");
    },
  },
  {
    name: "a popup's box (its page cannot be written)",
    prepare: (home) => fs.mkdirSync(path.join(home, "resource", ".exit.htm")),
    reach: async (s) => {
      await openExit(s);
      await waitForPrompt(s, "创建文件失败！");
    },
  },
  {
    name: "a mock exam's countdown",
    reach: async (s) => {
      const home = await s.frameOf(".index.htm");
      await home.frame.locator("#btn_mnkc").click();
      const hall = await s.frameOf(".mnkc.htm");
      await hall.frame.locator("#test1").click();
      const login = await s.frameOf(".login.htm");
      await login.frame.locator("#btn_login").click();
      // The panel counts the exam's minutes down beside question 1001 on its frame.
      await s.frameOf(".control.htm");
      await s.until(async () => { const b = await s.frameBox(); return b && b.width > 700; },
        "the question's frame");
    },
    // As a close mid-exam: the live question keeps its visit row and nothing is handed in (no
    // attempt, no error-book rows, no paper results). The exam lock lives in the process alone,
    // so the next start finds it free.
    check: (sql, home) => {
      assert.equal(sql("select f_id from tb_op_tm"), "1001");
      assert.equal(sql("select count(*) from tb_st_test"), "0");
      assert.equal(sql("select count(*) from tb_testerror"), "0");
      assert.ok(!fs.existsSync(path.join(home, "resource", ".test.st")), "no paper results");
    },
  },
  {
    name: "a demonstration running",
    reach: async (s) => {
      const home = await s.frameOf(".index.htm");
      await home.frame.locator("#btn_dyxx").click();
      const study = await s.frameOf(".dyxx.htm");
      await study.frame.locator("#btn_exer_start").click();
      await s.press(".exerplay_right.htm", "#btn_slide");
      await s.until(async () => (await s.page.$$("[data-kind=pointer]")).length === 1,
        "the demonstration's pointer");
    },
  },
];

for (const state of states) {
  test(`SIGTERM ends the trainer from ${state.name}, with its records saved`, async () => {
    // The sanitizer's leak scan at the end of a process this size takes seconds of its own;
    // the other browser tests keep it.
    // What a busy machine costs this run: the program's start, the bound of its end below.
    const launched = Date.now();
    const s = await launchTrainer({
      prefix: "vestro-e2e-signal-", viewport: { width: 1280, height: 800 },
      prepare: state.prepare,
      env: { ASAN_OPTIONS: [process.env.ASAN_OPTIONS, "detect_leaks=0"].filter(Boolean).join(":") },
    });
    const startMs = Date.now() - launched;
    const faults = watchFaults(s.page);
    try {
      await state.reach(s);
      assert.deepEqual(faults, []);  // what ends with the program is not the walk's
      const sent = Date.now();
      s.proc.kill("SIGTERM");
      // Ending takes far less than starting did (saving the records, no box waits): 5 s on an
      // idle machine, more where the start showed the machine to be slower.
      const bound = Math.max(5000, 2 * startMs);
      const code = await Promise.race([s.exited,
        new Promise((resolve) => setTimeout(() => resolve("still running"), 2 * bound))]);
      assert.equal(code, 0);
      assert.ok(s.exitedAt - sent <= bound,
        `ended ${s.exitedAt - sent} ms after the signal (start took ${startMs} ms)`);

      const db = path.join(s.home, "data.mdb");
      const sql = (q) => execFileSync("sqlite3", [db, q], { encoding: "utf8" }).trim();
      assert.equal(sql("select f_userid, f_jifen from tb_op_login"), "default|1");
      assert.equal(sql("select count(*) from tb_rawdata"), "0");
      // The first save into a new database writes every question's status.
      assert.ok(Number(sql("select count(*) from tb_st_tm")) > 100, "the question statuses saved");
      for (const file of [".favorite.dat", ".error.dat"]) {
        assert.ok(fs.existsSync(path.join(s.home, "resource", file)), `${file} saved`);
      }
      if (state.check) state.check(sql, s.home);
    } finally {
      await s.close();
    }
  });
}
