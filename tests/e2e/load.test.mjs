// The display under load from other programs on the machine, which know no secret: while
// hundreds of connections sit idle, fifty send their request a byte at a time, and others ask
// for pictures as fast as they can, every click of the learner is answered while that load goes
// on: none waits for the load to end or to let go of the server, and the load's own requests are
// answered meanwhile. No click is held to a time of the clock (a loaded machine stretches every
// one): a click under either load is held to ten times the same click without it, measured in the
// same run. Everything stays on 127.0.0.1.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import http from "node:http";
import net from "node:net";
import { launch, watchFaults } from "./harness.mjs";

const demo = process.env.VESTRO_WEB_DEMO;
// How long a click may wait before the test gives up on it: far beyond any click of a loaded
// machine, and the load goes on all that time, so a click the load holds up is never answered.
const kGiveUp = 60000;  // ms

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

// Resolves with the socket once it is connected (or closed).
function connect() {
  const socket = net.connect({ host: "127.0.0.1", port });
  socket.on("error", () => {});  // the server closes what it does not keep
  sockets.push(socket);
  return new Promise((resolve) => {
    const done = () => resolve(socket);
    socket.once("connect", done).once("close", done);
  });
}

// Clicks the page's button `times` times, each once the posts of the one before were answered;
// with `load`, asks after each click whether the load went on meanwhile (`load.on` of what
// `load.mark` answered before the click). Answers how long each click took: its slowest post,
// from the post's start to its answer's arrival (ms), as the browser timed it.
async function clicks(times, load = null) {
  const frame = await (await page.waitForSelector("iframe[data-kind=html]")).contentFrame();
  await frame.waitForFunction(() => window.__vestroGeneration !== undefined);
  const took = [];
  let posted = 0, answered = 0, slowest = 0;
  const untimed = [];  // posts the browser gave no time for (-1): nothing to compare
  const isPost = (r) => /\/(dom|input)$/.test(r.url());
  const sent = (req) => { if (isPost(req)) posted++; };
  const noted = (res) => {
    if (!isPost(res)) return;
    answered++;
    const start = res.request().timing().responseStart;
    if (!(start > 0)) untimed.push(`${res.url()}: ${start}`);
    slowest = Math.max(slowest, start);
  };
  page.on("request", sent);
  page.on("response", noted);
  try {
    for (let i = 0; i < times; i++) {
      const before = posted;
      const mark = load?.mark();
      slowest = 0;
      await frame.click("#btn_hello span");
      await waitFor(() => posted > before && answered === posted, "the click's posts answered");
      assert.deepEqual(untimed, [], "every post of the click has the browser's time");
      took.push(slowest);
      if (load) assert.ok(load.on(mark), "the load was still on while the click was answered");
    }
  } finally {
    page.off("request", sent);
    page.off("response", noted);
  }
  console.log(`clicks answered in ${took.map((t) => t.toFixed(1)).join(", ")} ms`);
  return took;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Clicks under a load take at most ten times what they take without it (the clock's millisecond
// is the least a click is taken to cost).
function assertNotHeldUp(took, bare, load) {
  const bound = 10 * Math.max(1, median(bare));
  assert.ok(median(took) <= bound,
    `clicks under ${load} took ${took.map((t) => t.toFixed(1))} ms, without it ${
      bare.map((t) => t.toFixed(1))} ms`);
}

async function waitFor(condition, what) {
  const deadline = Date.now() + kGiveUp;
  while (!condition()) {
    assert.ok(Date.now() < deadline, `${what}: not within ${kGiveUp} ms`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

test("the launch page is the learner's alone and leads to the secret address", () => {
  assert.equal(fs.statSync(s.launchPage).mode & 0o777, 0o600);
  assert.match(page.url(), /^http:\/\/127\.0\.0\.1:\d+\/s\/[0-9a-f]{32}\/$/);
});

test("idle connections and slow requests hold up no click", async () => {
  // The same clicks without the load first, in the same run: the measure of the load's cost. A
  // server that let one slow request hold up the others (each up to its head's deadline of
  // seconds) would hold a click as long.
  const bare = await clicks(6);
  for (let i = 0; i < 500; i += 25) await Promise.all(Array.from({ length: 25 }, connect));
  // Fifty slow requests, each replaced by a new one when the server leaves it at its deadline:
  // they go on for as long as the clicks take.
  let slowOpen = 0;
  let slowOpened = 0;
  let slowStop = false;
  const slow = async () => {
    const socket = await connect();
    if (socket.destroyed) return;
    slowOpen++;
    slowOpened++;
    socket.once("close", () => {
      slowOpen--;
      if (!slowStop) slow();
    });
    socket.write("GET /picture/1 HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    const t = setInterval(() => { if (!socket.destroyed) socket.write("X"); }, 300);
    timers.push(t);
    socket.once("close", () => clearInterval(t));
  };
  for (let i = 0; i < 50; i++) await slow();
  // The load was on during a click when most of the fifty were open at some time of it: those
  // open as it began, and those that replaced a closed one while it went on.
  const load = {
    mark: () => ({ open: slowOpen, opened: slowOpened }),
    on: (mark) => mark.open + (slowOpened - mark.opened) >= 25,
  };
  let took;
  try {
    took = await clicks(6, load);
  } finally {
    slowStop = true;
    for (const t of timers.splice(0)) clearInterval(t);
    for (const socket of sockets.splice(0)) socket.destroy();
  }
  assertNotHeldUp(took, bare, "idle connections and slow requests");
  assert.deepEqual(faults, []);
});

test("a flood of picture requests holds up no click", async () => {
  // The same clicks without the flood first, in the same run: the measure of the flood's cost.
  const bare = await clicks(6);
  const agent = new http.Agent({ keepAlive: true, maxSockets: 32 });
  let stop = false;
  let answered = 0;  // the flood's requests answered (the server refuses them: no secret)
  let refused = 0;
  const flood = async () => {
    while (!stop) {
      await new Promise((resolve) => {
        http.get({ host: "127.0.0.1", port, path: "/picture/1", agent }, (res) => {
          if (res.statusCode === 403) refused++;
          res.resume();
          res.on("end", () => {
            answered++;
            resolve();
          });
        }).on("error", resolve);
      });
    }
  };
  const workers = Array.from({ length: 32 }, flood);
  let took, during;
  try {
    await waitFor(() => refused > 100, "the flood under way");
    // The flood's own requests are answered while the clicks go on: the server serves both.
    const mark = answered;
    took = await clicks(6);
    during = answered - mark;
  } finally {
    stop = true;
    // Requests still under way end with their sockets: on a loaded machine the system may have
    // dropped a connection of the flood before the server took it, and that one would wait for
    // the system's retries.
    agent.destroy();
    await Promise.all(workers);
  }
  console.log(`the flood's requests answered during the clicks: ${during}`);
  assert.ok(during > 0, "the flood's requests were answered while the clicks went on");
  assertNotHeldUp(took, bare, "the flood");
  assert.deepEqual(faults, []);
});
