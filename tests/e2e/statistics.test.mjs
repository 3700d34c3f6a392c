// Statistics, information pages and the feedback form end to end.
// Run 1: from unit study the learner finishes question 1 and visits question 2, sends a problem
// report from the exercise page's "用户反馈" to a feedback server the test runs (captcha shown,
// the report arrives whole with the captcha's cookie, "问题提交成功！") and closes the trainer,
// which writes its run into data.mdb.
// Run 2, on the same installation: the statistics page shows the figures the test computes from
// data.mdb with the sqlite3 command, its pie and line are drawn in proportion, and each
// information page is reached from "软件帮助" and its navigation, then the home page again.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

// A 1x1 PNG.
const captchaPng = Buffer.from("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDw" +
  "ADhgGAWjR9awAAAABJRU5ErkJggg==", "base64");

let server, first, second;
const reports = [];
let cookie = "";

before(async () => {
  server = http.createServer((req, res) => {
    if (req.method === "GET" && req.url.startsWith("/yzmdraw")) {
      cookie = `JSESSIONID=${Math.random().toString(16).slice(2)}`;
      res.writeHead(200, { "Content-Type": "image/png", "Set-Cookie": `${cookie}; Path=/` });
      res.end(captchaPng);
      return;
    }
    if (req.method === "POST" && req.url === "/problemyz.jsp") {
      const chunks = [];
      req.on("data", (c) => chunks.push(c));
      req.on("end", () => {
        reports.push({ cookie: req.headers.cookie, type: req.headers["content-type"],
          fields: Object.fromEntries(new URLSearchParams(Buffer.concat(chunks).toString("utf8"))) });
        res.writeHead(200, { "Content-Type": "text/plain" });
        res.end(" 0 \r\n");
      });
      return;
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
});

after(async () => {
  if (second) await second.close();
  if (first) await first.close();
  if (server) server.close();
});

// cfg.ini is GBK with CR LF: only ASCII is changed.
function setFeedbackHost(home, host) {
  const file = path.join(home, "cfg.ini");
  const text = fs.readFileSync(file, "latin1");
  assert.match(text, /FeedbackHost=\r\n/);
  fs.writeFileSync(file, text.replace("FeedbackHost=\r\n", `FeedbackHost=${host}\r\n`), "latin1");
}

function sql(home, query) {
  return execFileSync("sqlite3", ["-separator", "|", path.join(home, "data.mdb"), query],
    { encoding: "utf8" }).trim();
}

// Naive date-time texts ("YYYY-MM-DD hh:mm:ss") to seconds.
const seconds = (t) => Date.parse(t.replace(" ", "T") + "Z") / 1000;

function duration(total, minute, withSeconds, empty) {
  const parts = [[Math.floor(total / 86400), "天"], [Math.floor(total / 3600) % 24, "小时"],
    [Math.floor(total / 60) % 60, minute], [withSeconds ? total % 60 : 0, "秒"]];
  const text = parts.filter(([n]) => n > 0).map(([n, u]) => `${n}${u}`).join("");
  return text || empty;
}

test("run 1: practice, a problem report, and the trainer closed", async () => {
  first = await launchTrainer({ prefix: "vestro-e2e-statistics-",
    viewport: { width: 1280, height: 800 },
    prepare: (home) => setFeedbackHost(home, `127.0.0.1:${server.address().port}`) });
  const { page } = first;
  const home = await first.frameOf(".index.htm");
  await home.frame.locator("#btn_dyxx").click();
  // The search's own list (the page before it also starts with 1001, so wait for the new one).
  const { study, rows } = await first.searchUnitStudy("双击");
  assert.equal(rows[0], "选定文字：双击第10行左侧的选定栏。");
  await study.frame.locator("#btn_exer_start").click();

  // Question 1 is finished on its frame.
  let panel = await first.frameOf(".exerplay_right.htm");
  assert.match(await panel.frame.locator(".tmyqNum").innerText(), /第 1 题/);
  await first.frameOf(".exerplay_left.htm");
  let box;
  await first.until(async () => (box = await first.frameBox()) && box.width > 700,
    "the question's frame");
  await page.mouse.dblclick(box.x + 40, box.y + 355);
  // Question 1 is done: the exercise page shows. Its "用户反馈" opens the form, whose captcha
  // comes through the program.
  let exercise = await first.frameOf(".exerplay.htm");
  await clickIn(exercise.frame, "#problem");
  const form = await first.frameOf(".problem.htm");
  await first.until(async () => (await form.frame.locator("#imgyzm").getAttribute("src")
    .catch(() => "") || "").startsWith("data:image/png;base64,"), "the captcha");
  const typed = "A&B=C 打印预览关不掉 100%";
  await form.frame.locator("#fkinfo").click();
  await page.keyboard.insertText(typed);
  await form.frame.locator("#lxtype").selectOption("email");
  await form.frame.locator("#lxnumber").fill("me@example.com");
  await form.frame.locator("#yzm").fill("ab12");
  await form.frame.locator("#btn_submit").click();
  const tip = await first.frameOf(".answertip.htm");
  assert.match(await tip.frame.locator("body").innerText(), /问题提交成功！/);
  await first.until(async () => !(await first.shows(".problem.htm")), "the form to close");
  assert.equal(reports.length, 1);
  assert.deepEqual(reports[0].fields,
    { yzm: "ab12", fkinfo: typed, lxtype: "email", lxnumber: "me@example.com" });
  assert.equal(reports[0].cookie, cookie);
  await clickIn(tip.frame, "#btn_ok");

  // Question 2 is visited.
  exercise = await first.frameOf(".exerplay.htm");
  await clickIn(exercise.frame, "#tm2");
  await first.until(async () => (await panel.frame.locator(".tmyqNum").innerText()
    .catch(() => "")).includes("第 2 题"), "question 2");

  // Back to unit study, home, and the trainer closed.
  await (await first.frameOf(".exerplay_right.htm")).frame.locator("#btn_exerplay_back").click();
  const list = await first.frameOf(".dyxx.htm");
  await clickIn(list.frame, "div#btn_return");
  const back = await first.frameOf(".index.htm");
  await back.frame.locator("#btn_close").click();
  await (await first.frameOf(".exit.htm")).frame.locator("#btn_ok").click();
  assert.equal(await first.exited, 0);
});

// The statistics page, as a learner reaches it: the hall, the random-paper page, its btn_ana.
async function openStatistics(s) {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_mnkc").click();
  const hall = await s.frameOf(".mnkc.htm");
  await hall.frame.locator("#btn_random").click();
  const random = await s.frameOf(".random.htm");
  await clickIn(random.frame, "#btn_ana");
  return s.frameOf(".ana.htm");
}

test("run 2: the statistics page and the information pages", async () => {
  assert.ok(first, "run 1 made the installation");
  second = await launchTrainer({ prefix: "vestro-e2e-statistics-", home: first.home,
    viewport: { width: 1280, height: 800 } });
  const faults = watchFaults(second.page);
  const dir = first.home;
  let ana = await openStatistics(second);
  const text = await ana.frame.locator("body").innerText();

  // What data.mdb holds after run 1.
  const total = Number(sql(dir, "select count(*) from tb_st_tm"));
  const mastered = Number(sql(dir, "select count(*) from tb_st_tm where f_status <> 0"));
  assert.equal(mastered, 1);
  const visits = sql(dir, "select f_start, f_end from tb_op_tm where f_opid like 'op%' and " +
    "f_zjid >= 1 and f_end is not null").split("\n").filter(Boolean);
  const practice = visits.reduce((sum, row) => {
    const [a, b] = row.split("|");
    return sum + seconds(b) - seconds(a);
  }, 0);
  const logins = sql(dir, "select f_start, f_end from tb_op_login").split("\n").filter(Boolean);
  assert.equal(logins.length, 1);
  const [start] = logins[0].split("|");
  const d = new Date();
  const today = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-` +
    `${String(d.getDate()).padStart(2, "0")}`;
  assert.equal(start.slice(0, 10), today);

  assert.match(text, new RegExp(`已掌握 ：${mastered}题`));
  assert.match(text, new RegExp(`未掌握 ：${total - mastered}题`));
  assert.ok(text.includes(`总题量：${total} 题 学习时长：${duration(practice, "分钟", true, "\u00a0")}`),
    text);
  const cells = await ana.frame.locator(".ana_table tr:nth-child(2) td").allInnerTexts();
  // No paper was sat: no score at all, rather than scores of 0.
  assert.deepEqual(cells, ["-", "-", "-", "-"]);
  // The run summary counts run 1 (its row in data.mdb) and this run, which gets its row only
  // when it ends.
  const bottom = await ana.frame.locator(".ana_bottom li").allInnerTexts();
  assert.deepEqual(bottom.slice(0, 4), [`首次学习：${start.slice(0, 10)}`,
    `最近学习：${today}`, "时间跨度：1天", "程序启动：累计2次"]);
  assert.match(bottom[4], /^总学习时长：/);

  // The pie: each slice's arc spans its share of the circle.
  const slices = await ana.frame.$$eval("#graph1 .pie-slice", (els) => els.map((el) => ({
    value: Number(el.dataset.value), d: el.getAttribute("d"), fill: el.getAttribute("fill") })));
  assert.deepEqual(slices.map((s) => [s.value, s.fill]),
    [[total - mastered, "#FF0000"], [mastered, "#008000"]]);
  for (const s of slices) {
    const [cx, cy, x0, y0, x1, y1] = s.d.match(/-?[\d.]+/g).map(Number).filter((_, i) =>
      [0, 1, 2, 3, 9, 10].includes(i));
    let sweep = (Math.atan2(y1 - cy, x1 - cx) - Math.atan2(y0 - cy, x0 - cx)) * 180 / Math.PI;
    if (sweep < 0) sweep += 360;
    assert.ok(Math.abs(sweep - 360 * s.value / total) < 0.5, `${sweep} for ${s.value}/${total}`);
  }
  // The line: one flag per counted paper, each at its score on the axis from 0 to 100.
  const points = await ana.frame.evaluate(() => myData2.map(([x, y]) => ({ x, y })));
  const axis = await ana.frame.$eval("#graph2 .axis-y", (el) => ({
    bottom: Number(el.getAttribute("y1")), top: Number(el.getAttribute("y2")) }));
  const flags = await ana.frame.$$eval("#graph2 .line-flag", (els) => els.map((el) => ({
    x: Number(el.dataset.x), cy: Number(el.getAttribute("cy")) })));
  // No paper was sat: no flag, and the chart says why it is empty.
  assert.equal(points.length, 0);
  assert.equal(flags.length, 0);
  assert.ok(axis.bottom > axis.top);
  assert.equal(await ana.frame.locator("#graph2 .no-data").textContent(), "还没有参加过模拟考试");

  // Its 返回 leads home, as on its siblings; then the statistics page again for what follows.
  await clickIn(ana.frame, "div#btn_return");
  await (await second.frameOf(".index.htm")).frame.locator("#btn_dyxx").waitFor();
  ana = await openStatistics(second);

  // The information pages from "软件帮助" and their navigation.
  await clickIn(ana.frame, "#btn_help");
  let info = await second.frameOf("rjjs.htm");
  assert.equal(await info.frame.locator("#btn_rjjs").getAttribute("src"), "images/rjjs_click.png");
  for (const [id, file, heading] of [["btn_ksjs", ".ksjs.htm", /（一）考试设计原则/],
    ["btn_ksdg", "ksdg.htm", /第1章\s+基本操作/], ["btn_cjwt", ".cjwt.htm", /1、这个学习软件/],
    ["btn_rjjs", "rjjs.htm", /★ 独特的手把手教学及答案演示功能/]]) {
    await clickIn(info.frame, `#${id}`);
    info = await second.frameOf(file);
    assert.match(await info.frame.locator(".help_scroll").innerText(), heading);
    assert.equal(await info.frame.locator(`#${id}`).getAttribute("src"),
      `images/${id.slice(4)}_click.png`);
  }
  // The syllabus's own item on its own page shows the syllabus again, not its link's address.
  await clickIn(info.frame, "#btn_ksdg");
  info = await second.frameOf("ksdg.htm");
  await clickIn(info.frame, "#btn_ksdg");
  await second.page.waitForTimeout(500);
  info = await second.frameOf("ksdg.htm");
  assert.match(await info.frame.locator(".help_scroll").innerText(), /第7章/);
  assert.equal(await second.shows("ksdg.html"), false);

  await clickIn(info.frame, "a#btn_return");  // the drop-down's "返回首页"
  await (await second.frameOf(".index.htm")).frame.locator("#btn_dyxx").waitFor();
  // Every page on the way had its pictures (also those it preloads) and no script error.
  assert.deepEqual(faults, []);
});
