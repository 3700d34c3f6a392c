// The display under load from other programs on the machine, which know no secret: while
// hundreds of connections sit idle, fifty send their request a byte at a time, and others ask
// for pictures as fast as they can, every click of the learner is answered within 300 ms.
// Everything stays on 127.0.0.1 and each load lasts a few seconds.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import { launch, watchFaults } from "./harness.mjs";

const demo = process.env.VESTRO_WEB_DEMO;
const kAnswered = 300;  // ms

let s, page, port, faults;
const sockets = [];
const timers = [];

before(async () => {
  assert.ok(demo, "VESTRO_WEB_DEMO names the demonstration program");
  // Opened as a learner's start opens it: through the private page, not the address.
  s = await launch({ program: demo, prefix: "vestro-e2e-load-", launchPage: true,
    viewport: { width: 1024, height: 700 } });
  page = s.page;
  faults = watchFaults(page);
  port = Number(new URL(page.url()).port);
});

after(async () => {
  for (const t of timers) clearInterval(t);
  for (const socket of sockets) socket.destroy();
  if (s) await s.close();
});

function connect() {
  const socket = net.connect({ host: "127.0.0.1", port });
  socket.on("error", () => {});  // the server closes what it does not keep
  sockets.push(socket);
  return new Promise((resolve) => socket.once("connect", resolve).once("close", resolve));
}

// Clicks the page's button `times` times and answers how long each of its posts took.
async function clicks(times) {
  const frame = await (await page.waitForSelector("iframe[data-kind=html]")).contentFrame();
  await frame.waitForFunction(() => window.__vestroGeneration !== undefined);
  const took = [];
  // From the post's start to its answer's arrival.
  const noted = (res) => {
    if (/\/(dom|input)$/.test(res.url())) took.push(Math.round(res.request().timing().responseStart));
  };
  page.on("response", noted);
  for (let i = 0; i < times; i++) {
    await frame.click("#btn_hello span");
    await page.waitForTimeout(150);
  }
  await page.waitForTimeout(300);
  page.off("response", noted);
  return took;
}

test("the launch page is the learner's alone and leads to the secret address", () => {
  assert.equal(fs.statSync(s.launchPage).mode & 0o777, 0o600);
  assert.match(page.url(), /^http:\/\/127\.0\.0\.1:\d+\/s\/[0-9a-f]{32}\/$/);
});

test("idle connections and slow requests hold up no click", async () => {
  for (let i = 0; i < 500; i += 25) await Promise.all(Array.from({ length: 25 }, connect));
  for (let i = 0; i < 50; i++) {
    await connect();
    const socket = sockets[sockets.length - 1];
    socket.write("GET /picture/1 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    timers.push(setInterval(() => { if (!socket.destroyed) socket.write("X"); }, 300));
  }
  const took = await clicks(6);
  assert.ok(took.length >= 6, `the clicks were posted: ${took}`);
  for (const ms of took) assert.ok(ms < kAnswered, `a click was answered in ${ms} ms: ${took}`);
  for (const t of timers.splice(0)) clearInterval(t);
  for (const socket of sockets.splice(0)) socket.destroy();
});

test("a flood of picture requests holds up no click", async () => {
  const agent = new http.Agent({ keepAlive: true, maxSockets: 32 });
  let stop = false;
  let refused = 0;
  const flood = async () => {
    while (!stop) {
      await new Promise((resolve) => {
        http.get({ host: "127.0.0.1", port, path: "/picture/1", agent }, (res) => {
          if (res.statusCode === 403) refused++;
          res.resume();
          res.on("end", resolve);
        }).on("error", resolve);
      });
    }
  };
  const workers = Array.from({ length: 32 }, flood);
  const took = await clicks(6);
  stop = true;
  await Promise.all(workers);
  agent.destroy();
  assert.ok(refused > 100, `the flood was refused: ${refused}`);
  assert.ok(took.length >= 6, `the clicks were posted: ${took}`);
  for (const ms of took) assert.ok(ms < kAnswered, `a click was answered in ${ms} ms: ${took}`);
  assert.deepEqual(faults, []);
});
