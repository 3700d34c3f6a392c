// Each screen's header names the screen: unit study, favourites, error book, hall, statistics,
// the help pages, a choice question's page and the real-task page, reached as a learner reaches
// them. Nothing on the way fails to load or logs an error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-titles-",
    viewport: { width: 1280, height: 1024 } });
  faults = watchFaults(s.page);
});

after(async () => {
  if (s) await s.close();
});

// The name the header of the page file `name` shows (its picture's text or its own text).
async function titleOf(name) {
  const p = await s.frameOf(name);
  await p.frame.locator("#screen_title").waitFor({ state: "attached" });
  return p.frame.locator("#screen_title").evaluate((el) =>
    el.tagName === "IMG" ? el.alt : el.innerText.trim());
}

async function fromHome(id, name) {
  await (await s.frameOf(".index.htm")).frame.locator(id.includes("#") ? id : `#${id}`).click();
  return s.frameOf(name);
}

async function home(name) {
  await clickIn((await s.frameOf(name)).frame, "a#btn_return");
  await s.frameOf(".index.htm");
}

test("every screen's header names the screen", async () => {
  const seen = {};
  for (const [id, file] of [["btn_dyxx", ".dyxx.htm"], ["btn_fav", ".fav.htm"],
    ["btn_myerror", ".error.htm"], ["btn_mnkc", ".mnkc.htm"], ["img#btn_help", "rjjs.htm"]]) {
    await fromHome(id, file);
    seen[file] = await titleOf(file);
    await home(file);
  }
  // Statistics: the hall, the random papers, 学习统计.
  const hall = await fromHome("btn_mnkc", ".mnkc.htm");
  await hall.frame.locator("#btn_random").click();
  await clickIn((await s.frameOf(".random.htm")).frame, "#btn_ana");
  seen[".ana.htm"] = await titleOf(".ana.htm");
  await home(".ana.htm");

  // A choice question (the last "双击" question) and the real-task question, from unit study.
  await fromHome("btn_dyxx", ".dyxx.htm");
  let { study, rows } = await s.searchUnitStudy("双击");
  await study.frame.locator(`#tr${rows.length - 1} td.td4`).click();
  await study.frame.locator("#btn_exer_start").click();
  seen[".exersingle.htm"] = await titleOf(".exersingle.htm");
  await (await s.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  await s.allUnits();
  ({ study } = await s.searchUnitStudy("临时"));
  await study.frame.locator("#btn_exer_start").click();
  seen[".exerrealtm.htm"] = await titleOf(".exerrealtm.htm");

  assert.deepEqual(seen, {
    ".dyxx.htm": "单元学习与练习",
    ".fav.htm": "我的收藏",
    ".error.htm": "错题本",
    ".mnkc.htm": "模拟考场",
    "rjjs.htm": "软件介绍",
    ".ana.htm": "学习统计",
    ".exersingle.htm": "单选题练习",
    ".exerrealtm.htm": "真题练习",
  });
  assert.deepEqual(faults, []);
});
