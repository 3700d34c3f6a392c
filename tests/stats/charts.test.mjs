// The statistics page's chart script on a small stand-in of the browser's document: what it
// draws for pies and lines of every shape of data the page can hand it.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import vm from "node:vm";

const script = fs.readFileSync(new URL("../../res/resource/js/jscharts_mb.js", import.meta.url),
  "utf8");

class Node {
  constructor(tag) {
    this.tag = tag;
    this.attrs = {};
    this.children = [];
    this.textContent = "";
  }
  setAttribute(k, v) { this.attrs[k] = String(v); }
  getAttribute(k) { return this.attrs[k]; }
  appendChild(c) { this.children.push(c); return c; }
  removeChild(c) { this.children.splice(this.children.indexOf(c), 1); }
  get firstChild() { return this.children[0] || null; }
  all(cls) {
    const out = [];
    const walk = (n) => {
      if ((n.attrs.class || "") === cls) out.push(n);
      n.children.forEach(walk);
    };
    walk(this);
    return out;
  }
}

// Runs the page's calls on a fresh document with the element `id`; answers the element.
function draw(kind, data, setup = () => {}) {
  const host = new Node("div");
  host.appendChild(new Node("#text"));
  const document = {
    createElementNS: (ns, tag) => new Node(tag),
    getElementById: (id) => (id === "graph" ? host : null),
  };
  const window = {};
  vm.runInNewContext(script, { window, document });
  const chart = new window.JSChart("graph", kind);
  chart.patchMbString();
  chart.setDataArray(data);
  setup(chart);
  chart.draw();
  return host;
}

// The angle an arc path spans, in degrees.
function sweepOf(d) {
  const n = d.match(/-?[\d.]+/g).map(Number);
  const [cx, cy, x0, y0, large, , x1, y1] = [n[0], n[1], n[2], n[3], n[7], n[8], n[9], n[10]];
  let a = (Math.atan2(y1 - cy, x1 - cx) - Math.atan2(y0 - cy, x0 - cx)) * 180 / Math.PI;
  if (a < 0) a += 360;
  assert.equal(large, a > 180 ? 1 : 0, "the large-arc flag");
  return a;
}

test("pie slices span their share, in the given colours, and zero values draw none", () => {
  const cases = [
    { data: [["", 3], ["", 1]], drawn: [[3, "#FF0000", 270], [1, "#008000", 90]] },
    { data: [["", 1], ["", 2]], drawn: [[1, "#FF0000", 120], [2, "#008000", 240]] },
    { data: [["", 7], ["", 0]], drawn: [[7, "#FF0000", 360]] },
    { data: [["", 0], ["", 5]], drawn: [[5, "#008000", 360]] },
    { data: [["", 0], ["", 0]], drawn: [] },
  ];
  for (const c of cases) {
    const host = draw("pie", c.data, (ch) => {
      ch.colorizePie(["#FF0000", "#008000"]);
      ch.setSize(200, 300);
      ch.setPieRadius(95);
    });
    assert.equal(host.children.length, 1, "the chart replaces the element's content");
    const slices = host.all("pie-slice").map((s) => [Number(s.attrs["data-value"]), s.attrs.fill,
      s.tag === "circle" ? 360 : Math.round(sweepOf(s.attrs.d))]);
    assert.deepEqual(slices, c.drawn, JSON.stringify(c.data));
    assert.equal(host.all("pie-outline").length, 1, "the circle stands even when empty");
  }
});

test("the line puts one flag per point at its score on the axis from 0 to 100", () => {
  const host = draw("line", [[1, 80], [3, 0], [7, 100], [9, 85]], (ch) => {
    ch.setSize(560, 270);
    ch.setAxisPaddingTop(50);
    ch.setAxisPaddingBottom(40);
    ch.setAxisValuesNumberY(6);
    ch.setIntervalStartY(0);
    ch.setIntervalEndY(100);
  });
  const axis = host.all("axis-y")[0].attrs;
  const bottom = Number(axis.y1), top = Number(axis.y2);
  assert.deepEqual([bottom, top], [230, 50]);
  const flags = host.all("line-flag").map((f) => [Number(f.attrs["data-x"]),
    (bottom - Number(f.attrs.cy)) / (bottom - top) * 100]);
  assert.deepEqual(flags.map(([x, y]) => [x, Math.round(y * 1000) / 1000]),
    [[1, 80], [3, 0], [7, 100], [9, 85]]);
  assert.deepEqual(host.all("axis-value-y").map((t) => t.textContent),
    ["0", "20", "40", "60", "80", "100"]);
  assert.deepEqual(host.all("axis-value-x").map((t) => t.textContent), ["1", "3", "7", "9"]);
  assert.equal(host.all("line").length, 1);
});

test("a line without points draws its axes alone", () => {
  const host = draw("line", []);
  assert.equal(host.all("axis-x").length, 1);
  assert.equal(host.all("axis-y").length, 1);
  assert.equal(host.all("line-flag").length, 0);
  assert.equal(host.all("line").length, 0);
});
