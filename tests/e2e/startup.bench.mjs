// The program's processor time for a cold start, from its exec until the home page stands in the
// browser, and the shared libraries the started program has mapped (a start should map the
// display's and the database's, not FFmpeg's or the office's). Each start is a fresh program on a
// fresh sample installation; repeated VESTRO_BENCH_REPEAT times (10 by default).
// Run on demand (bench/README.md), never by ctest:
//   VESTRO_PROGRAM=build/release/app/vestro VESTRO_CONTENT=build/release/tools/content/vestro-content \
//     node tests/e2e/startup.bench.mjs
import fs from "node:fs";
import { launchTrainer } from "./harness.mjs";
import { cpuMs } from "./processclock.mjs";

const repeat = Number(process.env.VESTRO_BENCH_REPEAT || 10);

// The shared libraries mapped by `pid`, by file name.
function libraries(pid) {
  const names = new Set();
  for (const line of fs.readFileSync(`/proc/${pid}/maps`, "utf8").split("\n")) {
    const m = /\/([^/\s]+\.so[^/\s]*)$/.exec(line);
    if (m) names.add(m[1]);
  }
  return [...names].sort();
}

const quantile = (v, q) => [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(q * v.length))];
const spent = [];
let mapped = [];
for (let i = 0; i < repeat; i++) {
  const s = await launchTrainer({ prefix: "vestro-bench-start-", viewport: { width: 1280, height: 800 } });
  try {
    await s.frameOf(".index.htm");
    spent.push(cpuMs(s.proc.pid));
    mapped = libraries(s.proc.pid);
  } finally {
    await s.close();
  }
}
const mean = spent.reduce((a, b) => a + b, 0) / spent.length;
console.log(`${repeat} starts: the program's processor time until the home page, mean ` +
            `${mean.toFixed(0)} ms, p50 ${quantile(spent, 0.5).toFixed(0)}, ` +
            `p95 ${quantile(spent, 0.95).toFixed(0)}`);
const heavy = mapped.filter((n) => /^lib(av|sw|uno|reg|store|cppu|sal|postproc|x26|vpx|dav1d|aom)/.test(n));
console.log(`${mapped.length} shared libraries mapped; of FFmpeg and the office: ${heavy.join(" ") || "none"}`);
