// Every screen of the trainer at 1280x1024, reached with real clicks as a learner reaches it:
// home, the update box, unit study, practice, a choice question, the real-task question and its
// lesson, favourites, the error book, the hall, the exam's login, the exam with its panel and an
// objective page, the score page, the paper's review, random papers, the feedback form, the
// history, statistics, the information pages, the real-task page and a real-task paper's score
// page. A screenshot of each stays in $VESTRO_E2E_SHOTS (or a temporary folder left in place)
// for a person to look at side by side. At each stop nothing overflows: no tile row, header or
// footer wider or higher than its box, no element of a page past its window, no window past the
// screen; and the walk fails on any failed request or console error. The list screens are
// walked again on a 1366x768 screen.
import { test, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

const shots = process.env.VESTRO_E2E_SHOTS ||
  fs.mkdtempSync(path.join(os.tmpdir(), "vestro-e2e-screens-shots-"));
fs.mkdirSync(shots, { recursive: true });

let s;
let faults = [];  // failed responses and console errors, as they come
let problems = [];  // everything wrong found on a walk, reported together at its end

after(async () => {
  if (s) await s.close();
  console.log(`screenshots in ${shots}`);
});

// The boxes of a page whose content must fit them: the header and its tiles, the filter rows,
// the button rows and the footers.
const FITTED = [".dyxx_top", ".dyxx_top .top", ".dyxx_menu", ".dyxx_menu ul", ".footer_dy",
  ".fav_bot", ".u_top", ".other", ".other2", ".yx_icon ul", ".pr_top", ".pro_bot",
  ".single_top", ".exertop_obj", ".EplayTop", ".mnkc_list li", ".sj_title", ".video_main",
  ".btn_ksover", ".land", ".score_footer", ".fback_input", ".fback_btn", ".import_btn"];

// What overflows in the page surfaces now: a fitted box whose content is wider or higher than
// it, an element (not clipped by a box of its own page) past its page's window, a tile row whose
// tiles do not stand in one row; and a page window past the screen.
async function overflows() {
  const found = [];
  const screen = s.page.viewportSize();
  for (const handle of await s.page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    const box = await handle.boundingBox();
    if (!frame || !box || box.width === 0) continue;
    const file = path.basename(new URL(frame.url()).pathname);
    if (box.x < -1 || box.y < -1 || box.x + box.width > screen.width + 1 ||
        box.y + box.height > screen.height + 1) {
      found.push(`${file}: its window ${JSON.stringify(box)} lies past the screen`);
    }
    const inPage = await frame.evaluate((fitted) => {
      const out = [];
      const name = (el) => el.tagName.toLowerCase() + (el.id ? `#${el.id}` : "") +
        (typeof el.className === "string" && el.className ? `.${el.className.trim()
          .split(/\s+/).join(".")}` : "");
      const shown = (el) => {
        const r = el.getBoundingClientRect();
        return r.width > 0 && r.height > 0 && getComputedStyle(el).visibility !== "hidden";
      };
      for (const sel of fitted) {
        for (const el of document.querySelectorAll(sel)) {
          if (!shown(el)) continue;
          if (el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1) {
            out.push(`${name(el)} holds ${el.scrollWidth}x${el.scrollHeight} in ` +
              `${el.clientWidth}x${el.clientHeight}`);
          }
        }
      }
      // Tiles in one row.
      for (const ul of document.querySelectorAll(".dyxx_menu ul, .yx_icon ul")) {
        const tops = [...ul.children].filter(shown).map((li) => li.getBoundingClientRect().top);
        if (tops.length && Math.max(...tops) - Math.min(...tops) > 2) {
          out.push(`${name(ul)}: its tiles stand in more than one row`);
        }
      }
      // Elements past the window that no box of the page clips (the page's own ground clips
      // all it holds, hiding what it cannot show).
      const w = window.innerWidth, h = window.innerHeight;
      const clipped = (el) => {
        for (let p = el.parentElement; p && p !== document.body && p !== document.documentElement;
          p = p.parentElement) {
          const st = getComputedStyle(p);
          if (st.overflowX !== "visible" || st.overflowY !== "visible") return true;
        }
        return false;
      };
      for (const el of document.body ? document.body.querySelectorAll("*") : []) {
        if (!shown(el) || clipped(el)) continue;
        if (["SCRIPT", "STYLE", "BR", "OPTION"].includes(el.tagName)) continue;
        const st = getComputedStyle(el);
        if (st.display === "none" || st.position === "fixed") continue;
        const r = el.getBoundingClientRect();
        if (r.right > w + 1 || r.bottom > h + 1 || r.left < -1 || r.top < -1) {
          out.push(`${name(el)} at ${Math.round(r.left)},${Math.round(r.top)}-` +
            `${Math.round(r.right)},${Math.round(r.bottom)} past the window ${w}x${h}`);
        }
      }
      return out;
    }, FITTED).catch(() => []);
    for (const f of inPage) found.push(`${file}: ${f}`);
  }
  return found;
}

// One stop of a walk: the surfaces' pictures arrive, then the screenshot and the checks.
async function stop(name) {
  await s.page.waitForLoadState("load");
  for (const handle of await s.page.$$("iframe[data-kind=html]")) {
    const frame = await handle.contentFrame();
    if (frame) await frame.waitForFunction(() => document.readyState === "complete").catch(() => {});
  }
  await s.page.evaluate(() => new Promise((r) => requestAnimationFrame(() =>
    requestAnimationFrame(r))));
  const size = s.page.viewportSize();
  await s.page.screenshot({ path: path.join(shots, size.width === 1280 ? `${name}.png`
    : `${size.width}x${size.height}-${name}.png`) });
  for (const f of await overflows()) problems.push(`${name}: ${f}`);
  for (const f of faults.splice(0)) problems.push(`${name}: ${f}`);
}

const home = () => s.frameOf(".index.htm");

// Home from a page of the standard frame, by its back tile or its menu's 返回首页.
async function backHome(file, selector = "div#btn_return") {
  await clickIn((await s.frameOf(file)).frame, selector);
  await (await home()).frame.locator("#btn_dyxx").waitFor();
}

// The box that waits now: its text, once it shows.
async function boxText() {
  const box = s.page.locator("#prompts .msgbox .text");
  await box.waitFor({ timeout: 20000 });
  return box.innerText();
}

async function answerBox() {
  await s.page.locator("#prompts .msgbox button").first().click();
  await s.until(async () => (await s.page.locator("#prompts .msgbox").count()) === 0,
    "the box to go");
}

async function questionFrame() {
  let box;
  await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
  await s.page.mouse.move(2, 2);
  return box;
}

// The exam's login page from the hall's paper `id`; the login leads to the exam.
async function login(id) {
  const hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator(`#${id}`).click();
  const page = await s.frameOf(".login.htm");
  return page;
}

// The sample with a wrong question in the error book (the real-task question 8001 has its own
// lesson in the sample).
function prepare(home) {
  fs.writeFileSync(path.join(home, "resource", ".error.dat"), "<tmid:1002><status:0>\r\n");
}

test("every screen at 1280x1024: a screenshot each, nothing overflowing, nothing failing",
  async () => {
    s = await launchTrainer({ prefix: "vestro-e2e-screens-",
      viewport: { width: 1280, height: 1024 }, prepare });
    faults = watchFaults(s.page);
    problems = [];
    await home();
    await stop("01-home");

    // The update button on an installation that names no update server: its message box.
    await (await home()).frame.locator("#btn_update").click();
    assert.match(await boxText(), /更新初始化失败/);
    await stop("02-update");
    await answerBox();

    // Unit study, then practice on its first question.
    await (await home()).frame.locator("#btn_dyxx").click();
    let study = await s.frameOf(".dyxx.htm");
    await stop("03-unit-study");
    await study.frame.locator("#btn_exer_start").click();
    await s.frameOf(".exerplay_right.htm");
    await questionFrame();
    await stop("04-practice");

    // A choice question: the last of the search for 双击.
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
    await s.frameOf(".dyxx.htm");
    let rows;
    ({ study, rows } = await s.searchUnitStudy("双击"));
    await study.frame.locator(`#tr${rows.length - 1} td.td4`).click();
    await study.frame.locator("#btn_exer_start").click();
    const choice = await s.frameOf(".exersingle.htm");
    await choice.frame.locator("input[name=answer]").first().waitFor();
    await stop("05-choice-question");

    // The real-task question and its lesson; its close button leads home.
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
    await s.allUnits();
    ({ study } = await s.searchUnitStudy("临时"));
    await study.frame.locator("#btn_exer_start").click();
    let task = await s.frameOf(".exerrealtm.htm");
    await stop("06-realtask-question");
    await task.frame.locator("#btn_video").click();
    const player = await s.frameOf(".videoplay.htm");
    await s.until(() => player.frame.locator("#vestro_video").evaluate((v) =>
      v.getVideoPlaybackQuality().totalVideoFrames > 0).catch(() => false),
    "the lesson's first picture", 30000);
    await player.frame.locator("#btn_videopause").click();
    await stop("07-lesson");
    await player.frame.locator("#btn_return").click();
    task = await s.frameOf(".exerrealtm.htm");
    await task.frame.locator("#btn_close").click();

    // Favourites and the error book.
    await (await home()).frame.locator("#btn_fav").click();
    await s.frameOf(".fav.htm");
    await stop("08-favourites");
    await backHome(".fav.htm");
    await (await home()).frame.locator("#btn_myerror").click();
    await (await s.frameOf(".error.htm")).frame.locator("#tr0").waitFor();
    await stop("09-error-book");
    await backHome(".error.htm");

    // The hall, the login, the exam with its panel, its choice page, the score and the review.
    await (await home()).frame.locator("#btn_mnkc").click();
    await s.frameOf(".mnkc.htm");
    await stop("10-hall");
    const form = await login("test1");
    await stop("11-login");
    await form.frame.locator("#btn_login").click();
    let panel = await s.frameOf(".control.htm", 30000);
    await questionFrame();
    await stop("12-exam");
    await panel.frame.locator("#btn_nexttm").click();
    await s.until(async () => (await s.frameOf(".control.htm")).frame.locator(".prt_text")
      .innerText().then((t) => t.includes("第二题")).catch(() => false), "question 2");
    panel = await s.frameOf(".control.htm");
    await panel.frame.locator("#btn_nexttm").click();
    const objective = await s.frameOf(".testsingle.htm");
    await stop("13-exam-choice");
    await clickIn(objective.frame, "#btn_jiaojuan");
    await s.answerYes();
    await s.answerYes();
    const score = await s.frameOf(".score.htm");
    await stop("14-score");
    await score.frame.locator("#btn_testtm_rv").click();
    await s.frameOf(".exerplay_right.htm");
    await questionFrame();
    await stop("15-review");
    await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();

    // Random papers, the feedback form, the history, statistics and the information pages.
    await (await s.frameOf(".mnkc.htm")).frame.locator("#btn_random").click();
    const random = await s.frameOf(".random.htm");
    await stop("16-random-papers");
    await clickIn(random.frame, "#problem");
    const feedback = await s.frameOf(".problem.htm");
    await stop("17-feedback");
    await clickIn(feedback.frame, "#btn_close");
    await s.until(async () => !(await s.shows(".problem.htm")), "the form to close");
    await (await s.frameOf(".random.htm")).frame.locator("#left_hist").click();
    await s.frameOf(".hist.htm");
    await stop("18-history");
    await clickIn((await s.frameOf(".hist.htm")).frame, "#btn_ana");
    const stats = await s.frameOf(".ana.htm");
    await stop("19-statistics");
    await clickIn(stats.frame, "#btn_help");
    let info = await s.frameOf("rjjs.htm");
    await stop("20-help-rjjs");
    for (const [id, file] of [["btn_ksjs", ".ksjs.htm"], ["btn_ksdg", "ksdg.htm"],
      ["btn_cjwt", ".cjwt.htm"]]) {
      await clickIn(info.frame, `#${id}`);
      info = await s.frameOf(file);
      await stop(`21-help-${id.slice(4)}`);
    }
    await backHome(".cjwt.htm", "a#btn_return");

    // The real-task page of the main menu, then a real-task paper handed in untouched.
    await (await home()).frame.locator("#mainmenu").hover();
    await (await home()).frame.locator("#btn_zhenti").click();
    const realtask = await s.frameOf("zhenti.htm");
    await stop("22-realtask-page");
    await realtask.frame.locator("#exit").click();
    await backHome(".dyxx.htm");
    await (await home()).frame.locator("#btn_mnkc").click();
    const paper = await login("test3");
    await paper.frame.locator("#btn_login").click();
    const sitting = await s.frameOf("zhenti.htm", 30000);
    await sitting.frame.locator("#exit").click();
    await s.answerYes();
    await s.answerYes();
    const realScore = await s.frameOf(".score.htm", 60000);
    await realScore.frame.locator(".score_table").waitFor();
    await stop("23-realtask-score");
    await realScore.frame.locator("#btn_ok").click();
    await s.frameOf(".mnkc.htm");
    for (const f of faults.splice(0)) problems.push(`at the end: ${f}`);
    assert.deepEqual(problems, []);
    await s.close();
    s = null;
  });

test("the list screens on a 1366x768 screen: nothing overflowing", async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-screens-",
    viewport: { width: 1366, height: 768 }, prepare });
  faults = watchFaults(s.page);
  problems = [];
  await home();
  await stop("home");
  for (const [id, file] of [["btn_dyxx", ".dyxx.htm"], ["btn_fav", ".fav.htm"],
    ["btn_myerror", ".error.htm"]]) {
    await (await home()).frame.locator(`#${id}`).click();
    await s.frameOf(file);
    await stop(file.replace(/^\./, "").replace(".htm", ""));
    await backHome(file);
  }
  await (await home()).frame.locator("#btn_mnkc").click();
  await s.frameOf(".mnkc.htm");
  await stop("hall");
  await (await s.frameOf(".mnkc.htm")).frame.locator("#btn_random").click();
  await s.frameOf(".random.htm");
  await stop("random");
  await (await s.frameOf(".random.htm")).frame.locator("#left_hist").click();
  await s.frameOf(".hist.htm");
  await stop("hist");
  await clickIn((await s.frameOf(".hist.htm")).frame, "#btn_ana");
  const stats = await s.frameOf(".ana.htm");
  await stop("ana");
  await clickIn(stats.frame, "#btn_help");
  await s.frameOf("rjjs.htm");
  await stop("rjjs");
  for (const f of faults.splice(0)) problems.push(`at the end: ${f}`);
  assert.deepEqual(problems, []);
});
