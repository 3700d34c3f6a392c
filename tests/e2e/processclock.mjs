// What a process and its threads cost, read from /proc: processor time (utime + stime of every
// thread, also those that have ended), the running threads' own clocks in nanoseconds, and their
// wake-ups (voluntary context switches). Used by the display benchmark for each step's processor
// time and by the idle test, which counts the wake-ups of a program that has nothing to do.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

const tick = 1000 / Number(execFileSync("getconf", ["CLK_TCK"], { encoding: "utf8" }).trim());

const read = (file) => {
  try {
    return fs.readFileSync(file, "utf8");
  } catch {
    return null;  // ended meanwhile
  }
};

// The fields of /proc/PID/stat after the command's name (which may hold spaces), from field 3.
function statFields(pid) {
  const text = read(`/proc/${pid}/stat`);
  return text === null ? null : text.slice(text.lastIndexOf(")") + 2).trim().split(" ");
}

// utime + stime of the process (all its threads, ended ones too), in ms. With `children`, also
// the ended children it has waited for (cutime + cstime).
export function cpuMs(pid, children = false) {
  const f = statFields(pid);
  if (f === null) return 0;
  const own = Number(f[11]) + Number(f[12]);
  return (own + (children ? Number(f[13]) + Number(f[14]) : 0)) * tick;
}

const tasks = (pid) => {
  try {
    return fs.readdirSync(`/proc/${pid}/task`);
  } catch {
    return [];
  }
};

// The running threads' time on a processor, in ns (exact; threads that have ended are not in it).
export function threadsNs(pid) {
  let sum = 0;
  for (const t of tasks(pid)) {
    const text = read(`/proc/${pid}/task/${t}/schedstat`);
    if (text !== null) sum += Number(text.split(" ")[0]);
  }
  return sum;
}

// Each running thread's name and voluntary context switches: how often it went to sleep, and so
// woke. Involuntary switches are not counted: they are the scheduler taking the processor from a
// thread that runs, which a loaded machine does often to a thread that is not waking at all.
export function wakeups(pid) {
  const out = {};
  for (const t of tasks(pid)) {
    const text = read(`/proc/${pid}/task/${t}/status`);
    if (text === null) continue;
    const field = (name) => Number((new RegExp(`^${name}:\\s*(\\d+)`, "m").exec(text) || [])[1] || 0);
    const name = (/^Name:\s*(.*)$/m.exec(text) || [])[1] || "?";
    out[`${t} ${name}`] = field("voluntary_ctxt_switches");
  }
  return out;
}

// The processes below `root` (children, their children, ...).
export function descendants(root) {
  const children = new Map();
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    const f = statFields(name);
    if (f === null) continue;
    const parent = Number(f[1]);
    if (!children.has(parent)) children.set(parent, []);
    children.get(parent).push(Number(name));
  }
  const out = [];
  const walk = (pid) => {
    for (const c of children.get(pid) || []) {
      out.push(c);
      walk(c);
    }
  };
  walk(root);
  return out;
}

// The processor time of `pids` together (each with its waited-for children), in ms.
export const sumCpuMs = (pids) => pids.reduce((sum, pid) => sum + cpuMs(pid, true), 0);

// Resolves once the threads of `pid` together used less than `budgetMs` of processor time
// in the last `quietMs` (no thread busy), with how long that took in ms; -1 if not within `ms`.
export async function idle(pid, { quietMs = 200, budgetMs = 1, ms = 20000 } = {}) {
  const start = Date.now();
  const samples = [];
  while (Date.now() - start < ms) {
    const now = Date.now();
    const ns = threadsNs(pid);
    samples.push([now, ns]);
    while (samples.length > 1 && now - samples[1][0] >= quietMs) samples.shift();
    if (now - samples[0][0] >= quietMs && ns - samples[0][1] < budgetMs * 1e6) {
      return now - start - quietMs;
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return -1;
}

// A script in `bin` that runs `exe` on the processors `cpus` (taskset's list, such as "0,1")
// with the same process id (exec), for a program the harness starts by its path.
export function pinnedTo(cpus, exe, bin) {
  const script = path.join(bin, path.basename(exe));
  fs.writeFileSync(script, `#!/bin/sh\nexec taskset -c ${cpus} "${exe}" "$@"\n`, { mode: 0o700 });
  return script;
}
