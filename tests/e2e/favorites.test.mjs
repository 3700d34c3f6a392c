// Favourites, the error book and the real-task question from the home page: both lists open
// (the favourites empty, the error book with the question a copy's .error.dat names); a question
// practised and marked with 收藏 is found in the favourites, reviewed from there and marked
// reviewed; the real-task question's 显示样张 shows both its sample pictures. Nothing on the way
// fails to load or logs an error.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

before(async () => {
  s = await launchTrainer({
    prefix: "vestro-e2e-favorites-",
    viewport: { width: 1280, height: 1024 },
    // A wrong question of an earlier mock exam: 1002, not reviewed yet.
    prepare: (home) => fs.writeFileSync(path.join(home, "resource", ".error.dat"),
      "<tmid:1002><status:0>\r\n"),
  });
  page = s.page;
  faults = watchFaults(page);
});

after(async () => {
  if (s) await s.close();
});

async function home() {
  return s.frameOf(".index.htm");
}

// The list page `file` from the home page's button `id`, once its table (or empty note) is in.
async function openList(id, file) {
  await (await home()).frame.locator(`#${id}`).click();
  return s.frameOf(file);
}

// Whether a question list's filter row lies out as unit study's does: its three filter buttons
// side by side, and the search box on their row.
async function listLayout(list) {
  return list.frame.evaluate(() => {
    const tops = [...document.querySelectorAll("input[type=radio]")].map(
      (r) => r.getBoundingClientRect().top);
    const search = document.querySelector(".search_input").getBoundingClientRect();
    return {
      filtersInARow: tops.length === 3 && Math.max(...tops) - Math.min(...tops) <= 2,
      searchBesideFilters: search.top < tops[0] + 20 && search.bottom > tops[0],
    };
  });
}

async function backHome(list) {
  await clickIn(list.frame, "div#btn_return");
  await (await home()).frame.locator("#btn_dyxx").waitFor();
}

test("favourites and the error book from the home page, and the real task's sample pictures",
  async () => {
    // Both lists: no favourite yet; the error book holds question 1002.
    let fav = await openList("btn_fav", ".fav.htm");
    assert.deepEqual(await listLayout(fav), { filtersInARow: true, searchBesideFilters: true });
    assert.equal(await fav.frame.locator("img[src='images/nofav_title.png']").count(), 1);
    assert.match(await fav.frame.locator(".other2").innerText(), /全部\(0题\)/);
    await backHome(fav);
    let errors = await openList("btn_myerror", ".error.htm");
    assert.deepEqual(await listLayout(errors), { filtersInARow: true, searchBesideFilters: true });
    assert.match(await errors.frame.locator("#tr0").innerText(), /“退出\(X\)”/);
    assert.equal(await errors.frame.locator("#tr1").count(), 0);
    assert.match(await errors.frame.locator(".other").first().innerText(), /未复习\(1题\)/);
    await backHome(errors);

    // Practise question 1 and press 收藏 on the side panel; back to unit study, then home.
    await (await home()).frame.locator("#btn_dyxx").click();
    let study = await s.frameOf(".dyxx.htm");
    await study.frame.locator("#btn_exer_start").click();
    let panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.evaluate(() => { window.__beforeFavorite = true; });
    await panel.frame.locator("#btn_exerplay_fav").click();
    await s.until(async () => {
      panel = await s.frameOf(".exerplay_right.htm");
      return panel.frame.evaluate(() => !window.__beforeFavorite).catch(() => false);
    }, "the panel written again");
    await panel.frame.locator("#btn_exerplay_back").click();
    study = await s.frameOf(".dyxx.htm");
    await backHome(study);

    // The favourite is listed, not reviewed; a double click on its row reviews it.
    fav = await openList("btn_fav", ".fav.htm");
    assert.match(await fav.frame.locator("#tr0").innerText(), /选定文字：双击第10行的“文字”/);
    assert.equal(await fav.frame.locator("#tr0 img").getAttribute("src"), "images/no.png");
    await fav.frame.locator("#tr0").dblclick();
    await s.frameOf(".exerplay_right.htm");
    let box;
    await s.until(async () => (box = await s.frameBox()) && box.width > 700, "the question's frame");
    await page.mouse.dblclick(box.x + 40, box.y + 355);  // its hot spot finishes it
    await s.frameOf(".exerplay.htm");
    panel = await s.frameOf(".exerplay_right.htm");
    await panel.frame.locator("#btn_exerplay_back").click();
    await s.until(async () => {
      fav = await s.frameOf(".fav.htm");
      return (await fav.frame.locator("#tr0 img").getAttribute("src").catch(() => "")) ===
        "images/yes.png";
    }, "the favourite marked reviewed");
    assert.match(await fav.frame.locator(".other2").innerText(), /已复习\(1题\)/);
    await backHome(fav);

    // The real-task question, found by its number: its page, then its two sample pictures.
    await (await home()).frame.locator("#btn_dyxx").click();
    study = await s.frameOf(".dyxx.htm");
    await study.frame.locator("#match").click();
    await page.keyboard.type("8001");
    await study.frame.locator("#btn_exer_search").click();
    await s.until(async () => {
      study = await s.frameOf(".dyxx.htm");
      return study.frame.evaluate(() => !!document.getElementById("tr0") &&
        !document.getElementById("tr1")).catch(() => false);
    }, "the real-task question listed");
    await study.frame.locator("#tr0").dblclick();
    const task = await s.frameOf(".exerrealtm.htm");
    assert.equal(await s.shows(".exerplay_right.htm"), false, "no side panel beside it");
    assert.equal(await task.frame.locator("#btn_video").inputValue(), "视频演示");
    await task.frame.locator("#btn_sample").click();
    const samples = await s.frameOf(".sample.htm");
    await s.until(() => samples.frame.evaluate(() => document.images.length === 2 &&
      [...document.images].every((i) => i.complete && i.naturalWidth > 0)).catch(() => false),
    "both sample pictures shown");
    assert.match(await samples.frame.locator("body").innerText(), /样张1[\s\S]*样张2/);
    await samples.frame.locator("#ButtonCancel").click();
    await s.until(async () => !(await s.shows(".sample.htm")), "the sample dialog to close");
    assert.ok(await s.shows(".exerrealtm.htm"));
    // Every page on the way had its pictures (also those it preloads) and no script error.
    assert.deepEqual(faults, []);
  });
