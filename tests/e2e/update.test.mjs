// The update button and the start-up notice in the browser, against an update server started
// here (node's http, updaters signed with node's Ed25519) and named in the installation's
// cfg.ini: the sample as it is cannot update; an installation that is up to date says so; a
// changed updater is refused and leaves nothing behind; a hostile notice stored at start shows
// its text, but none of it runs when the desktop opens it; newer data starts the signed updater
// in the program folder and the trainer ends.
import { test, before, after, afterEach } from "node:test";
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { launchTrainer, clickIn, watchFaults } from "./harness.mjs";

let s, page;
let faults = [];  // failed responses and console errors on the way, as they come

// ---- The update server ----
const { publicKey, privateKey } = crypto.generateKeyPairSync("ed25519");
const keyHex = publicKey.export({ format: "der", type: "spki" }).subarray(12).toString("hex");
const sign = (data) => crypto.sign(null, Buffer.from(data), privateKey);

const updater = "#!/bin/sh\npwd > updater-ran.tmp && mv updater-ran.tmp updater-ran\n";
let routes = {};
let requests = [];
const server = http.createServer((req, res) => {
  const url = new URL(req.url, "http://x");
  requests.push(url.pathname);
  const route = routes[url.pathname];
  if (!route) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "Content-Type": route.type || "application/octet-stream" });
  res.end(route.body);
});
let host;

before(async () => {
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  host = `127.0.0.1:${server.address().port}`;
});
after(() => server.close());

afterEach(async () => {
  if (s) await s.close();
  s = null;
});

// The server's files: version texts, the updater and its signature (of `signed`).
function serve({ updaterVersion, dataVersion, body = updater, signed = updater }) {
  routes = {
    "/lomarin/update/AutoUpdate/version.txt": { body: updaterVersion },
    "/lomarin/update/OrvixOffice/version.txt": { body: dataVersion },
    "/lomarin/update/AutoUpdate/AutoUpdate.exe": { body },
    "/lomarin/update/AutoUpdate/AutoUpdate.exe.sig": { body: sign(signed) },
  };
  requests = [];
}

// cfg.ini [Server] names this server (the lines are ASCII in the GBK file).
function nameServer(home, { notices = false } = {}) {
  const cfg = path.join(home, "cfg.ini");
  let text = fs.readFileSync(cfg, "latin1");
  text = text.replace("UpdateHost=\r\n", `UpdateHost=${host}\r\n`)
    .replace("UpdateKey=\r\n", `UpdateKey=${keyHex}\r\n`);
  if (notices) text = text.replace("NoticeHost=\r\n", `NoticeHost=${host}\r\n`);
  fs.writeFileSync(cfg, text, "latin1");
}

async function start(prepare = null, args = []) {
  s = await launchTrainer({ prefix: "vestro-e2e-update-",
    viewport: { width: 1280, height: 1024 }, prepare, args });
  page = s.page;
  faults = watchFaults(page);
}

async function clickUpdate() {
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_update").click();
}

// Waits for a message box with `text` and answers it.
async function answerMessage(text) {
  const box = page.locator(".msgbox");
  await s.until(async () => (await box.count()) === 1 &&
    (await box.locator(".text").innerText().catch(() => "")) === text, `the message ${text}`);
  await box.locator("button").click();
  await box.waitFor({ state: "detached" });
}

test("the sample as it is cannot update", async () => {
  await start();
  await clickUpdate();
  await answerMessage("更新初始化失败，请与技术支持联系!");
  assert.deepEqual(faults, []);
});

test("up to date, then a changed updater that is refused and leaves nothing", async () => {
  serve({ updaterVersion: "20150422", dataVersion: "20150402" });
  await start((home) => nameServer(home));
  await clickUpdate();
  const succ = await s.frameOf(".updatesucc.htm");
  assert.equal(await succ.frame.locator(".newli_text").innerText(), "已是最新版本，无需升级");
  assert.equal(await succ.frame.locator(".bb").innerText(), "当前题库版本：20150402");
  await clickIn(succ.frame, "#btn_ok");

  const changed = updater.replace("pwd", "id ");
  serve({ updaterVersion: "20150423", dataVersion: "20150402", body: changed });
  await clickUpdate();
  const refused = await s.frameOf(".verfail5.htm");
  assert.equal(await refused.frame.locator(".import_maintext").innerText(),
    "升级程序未通过校验，未安装，请与技术支持联系！");
  assert.ok(requests.includes("/lomarin/update/AutoUpdate/AutoUpdate.exe"));
  assert.ok(!fs.existsSync(path.join(s.home, "AutoUpdate.Exe")));
  assert.deepEqual(fs.readdirSync(path.join(s.home, "update", "AutoUpdate")), []);
  assert.ok(!fs.existsSync(path.join(s.home, "updater-ran")));
  assert.deepEqual(faults, []);
});

test("a hostile notice stored at start shows its text and runs nothing when opened", async () => {
  const notice = '<p id="text">今日通知 "quoted" &amp; more</p>' +
    `<script>fetch("http://${host}/stolen");document.title="ran"</script>` +
    `<form action="http://${host}/form"><input name="q"></form>` +
    `<meta http-equiv="refresh" content="0;url=http://${host}/refreshed">` +
    `<iframe src="file:///etc/passwd"></iframe>`;
  routes = {
    "/lomarin/update/NetVer/OrvixOfficeLomarin/version.txt": { body: "20150402" },
    "/notify.jsp": { body: "2" + notice, type: "text/html; charset=utf-8" },
  };
  requests = [];
  await start((home) => nameServer(home, { notices: true }), ["--print-opens"]);
  const stored = path.join(s.home, "resource", ".notify.htm");
  await s.until(async () => fs.existsSync(stored), "the stored notice");

  // The close opens the notice with the desktop (printed here), and the test opens it as the
  // desktop's browser would.
  const home = await s.frameOf(".index.htm");
  await home.frame.locator("#btn_close").click();
  const exit = await s.frameOf(".exit.htm");
  assert.deepEqual(faults, []);  // what ends with the program is not the walk's
  await exit.frame.locator("#btn_ok").click();
  await s.waitForOutput(/vestro: open (\S*\.notify\.htm)/, 10000);
  assert.equal(await s.exited, 0);

  requests = [];
  const viewer = await s.context.newPage();
  await viewer.goto("file://" + stored);
  const frame = await (await viewer.waitForSelector("iframe")).contentFrame();
  await s.until(async () => (await frame.locator("#text").count()) === 1, "the notice's text");
  assert.equal(await frame.locator("#text").innerText(), '今日通知 "quoted" & more');
  await viewer.waitForTimeout(1500);  // time for a script, a refresh or a form to act
  assert.notEqual(await viewer.title(), "ran");
  assert.deepEqual(requests, [], "no request reached the server");
  assert.equal(await frame.locator("#text").count(), 1, "the notice was not replaced");
  await viewer.close();
});

test("newer data starts the signed updater in the program folder and the trainer ends",
  async () => {
    serve({ updaterVersion: "20150423", dataVersion: "20150403" });
    await start((home) => nameServer(home));
    await s.frameOf(".index.htm");
    assert.deepEqual(faults, []);  // what ends with the program is not the walk's
    await clickUpdate();
    assert.equal(await s.exited, 0);
    const marker = path.join(s.home, "updater-ran");
    await s.until(async () => fs.existsSync(marker), "the updater's marker", 10000);
    assert.equal(fs.readFileSync(marker, "utf8"), fs.realpathSync(s.home) + "\n");
    assert.equal(fs.statSync(path.join(s.home, "AutoUpdate.Exe")).mode & 0o777, 0o755);
  });
