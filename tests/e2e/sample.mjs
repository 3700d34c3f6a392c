// The sample installation a browser test runs the program on: a copy of the one the build wrote
// for the tests (VESTRO_SAMPLE), or, without it, one written by the content builder.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";

export function writeSample(home, contentBuilder) {
  const prepared = process.env.VESTRO_SAMPLE;
  if (prepared && fs.existsSync(path.join(prepared, "cfg.ini"))) {
    fs.cpSync(prepared, home, { recursive: true });
  } else {
    execFileSync(contentBuilder, ["sample", home]);
  }
}
