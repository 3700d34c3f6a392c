// The main menu and the text boxes as a learner works them, every press their own: 学习统计's
// 主菜单 drops over the page as the home page's does, with the same items, and its 真题练习 leads
// to the real-task page; the statistics page gives a first short run a learning time; Ctrl+A in
// unit study's search box selects its text, and its 使用说明 names what its screens show. Nothing on the way fails to load or logs an error.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import { launchTrainer, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];

before(async () => {
  s = await launchTrainer({ prefix: "vestro-e2e-mainmenu-",
    viewport: { width: 1280, height: 1024 } });
  page = s.page;
  faults = watchFaults(page);
});

afterEach(() => {
  assert.deepEqual(faults.splice(0), []);
});

after(async () => {
  if (s) await s.close();
});

// The items of the main menu of `frame` (shown or not).
function menuItems(frame) {
  return frame.locator("#downmenu dd a").evaluateAll((links) =>
    links.map((a) => ({ id: a.id, text: a.textContent.trim() })));
}

test("学习统计's 主菜单 is the home page's: it drops over the page and leads to 真题练习",
  async () => {
    const homeItems = await menuItems((await s.frameOf(".index.htm")).frame);
    await s.pressWhereSeen(".index.htm", "#btn_mnkc");
    await s.pressWhereSeen(".mnkc.htm", "#btn_random");
    await s.pressWhereSeen(".random.htm", "#btn_ana");
    const ana = (await s.frameOf(".ana.htm")).frame;
    assert.deepEqual(await menuItems(ana), homeItems);
    assert.deepEqual(homeItems.map((i) => i.text), ["真题练习", "软件帮助", "返回首页"]);

    // Shut, the menu takes no room: the page begins right under its header bar.
    const layout = () => ana.evaluate(() => ({
      menu: getComputedStyle(document.querySelector(".navigation-down")).position,
      header: document.querySelector(".dyxx_top").getBoundingClientRect().bottom,
      main: document.querySelector(".fav_main").getBoundingClientRect().top,
    }));
    const shut = await layout();
    assert.equal(shut.menu, "absolute");
    assert.ok(Math.abs(shut.main - shut.header) <= 1, JSON.stringify(shut));

    // Under the pointer it drops over the page, which stays where it was.
    const box = await ana.locator("#mainmenu").boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await ana.locator("#downmenu").waitFor({ state: "visible" });
    assert.equal((await layout()).main, shut.main);

    // A run of under a minute, or a little more on a busy machine, has a learning time.
    assert.match(await ana.locator("body").innerText(), /总学习时长：(不足1分|\d+分)/);

    await s.pressWhereSeen(".ana.htm", "#btn_zhenti");
    await s.frameOf("zhenti.htm");
  });

test("Ctrl+A in unit study's search box selects its text", async () => {
  // The real-task page's own way back leads to unit study.
  await s.pressWhereSeen("zhenti.htm", "div#exit");
  const study = await s.frameOf(".dyxx.htm");
  await s.pressWhereSeen(".dyxx.htm", "#match");
  await page.keyboard.type("双击");
  await page.keyboard.press("Control+A");
  assert.equal(await study.frame.locator("#match").evaluate(
    (el) => el.value.slice(el.selectionStart, el.selectionEnd)), "双击");
  await page.keyboard.press("Backspace");
  assert.equal(await study.frame.locator("#match").inputValue(), "");
});

test("unit study's 使用说明 names the buttons its screens show", async () => {
  await s.pressWhereSeen(".dyxx.htm", "#btn_exer_help");
  const help = await s.frameOf(".helppopup.htm");
  const text = await help.frame.locator("body").innerText();
  for (const name of ["开始学习", "重 做", "手把手教学", "关闭手把手", "答案演示", "返回"]) {
    assert.ok(text.includes(name), `${name} in: ${text}`);
  }
  for (const name of ["从第 题", "开始练习", "重做本题", "手把手提示", "全程演示"]) {
    assert.ok(!text.includes(name), `no ${name}`);
  }
  await s.pressWhereSeen(".helppopup.htm", "#btnHelpClose");
  await s.until(async () => !(await s.shows(".helppopup.htm")), "the help closed");
  await s.pressWhereSeen(".dyxx.htm", "div#btn_return");
  await s.frameOf(".index.htm");
});
