/* The statistics page's charts: a pie and a line chart drawn as SVG in place of an element's
   content. new JSChart(id, 'pie' | 'line'), the setters below, setDataArray([[x, value], ...])
   and draw(). Slices carry data-value and data-sweep (degrees), the line's flags data-x and
   data-value, so what is drawn can be checked against the figures. */
(function (global) {
  'use strict';
  var SVG = 'http://www.w3.org/2000/svg';

  function JSChart(id, kind) {
    this.id = id;
    this.kind = kind === 'line' ? 'line' : 'pie';
    this.data = [];
    this.colors = ['#FF0000', '#008000', '#0000FF', '#FFA500', '#800080'];
    this.width = 400;
    this.height = 300;
    this.title = '';
    this.titleColor = '#000';
    this.titleFontSize = 12;
    this.textPaddingTop = 0;
    this.pieX = 0;
    this.pieY = 0;
    this.pieRadius = 0;
    this.axisNameX = '';
    this.axisNameY = '';
    this.axisColor = '#000';
    this.axisValuesColor = '#000';
    this.pad = { left: 40, right: 20, top: 30, bottom: 30 };
    this.valuesY = 6;
    this.valuesX = 0;
    this.startY = 0;
    this.endY = 100;
    this.grid = false;
    this.lineColor = '#00f';
    this.lineWidth = 2;
    this.flagColor = '#f00';
    this.flagRadius = 3;
  }

  var setters = {
    setDataArray: function (a) { this.data = Array.isArray(a) ? a : []; },
    colorizePie: function (c) { if (Array.isArray(c)) { this.colors = c; } },
    setTitle: function (t) { this.title = String(t); },
    setTitleColor: function (c) { this.titleColor = c; },
    setTitleFontSize: function (s) { this.titleFontSize = Number(s) || 12; },
    setTextPaddingTop: function (p) { this.textPaddingTop = Number(p) || 0; },
    setSize: function (w, h) { this.width = Number(w) || this.width; this.height = Number(h) || this.height; },
    setPiePosition: function (x, y) { this.pieX = Number(x) || 0; this.pieY = Number(y) || 0; },
    setPieRadius: function (r) { this.pieRadius = Number(r) || 0; },
    setAxisNameX: function (n) { this.axisNameX = String(n); },
    setAxisNameY: function (n) { this.axisNameY = String(n); },
    setAxisColor: function (c) { this.axisColor = c; },
    setAxisValuesColor: function (c) { this.axisValuesColor = c; },
    setAxisPaddingLeft: function (p) { this.pad.left = Number(p) || 0; },
    setAxisPaddingRight: function (p) { this.pad.right = Number(p) || 0; },
    setAxisPaddingTop: function (p) { this.pad.top = Number(p) || 0; },
    setAxisPaddingBottom: function (p) { this.pad.bottom = Number(p) || 0; },
    setAxisValuesNumberY: function (n) { this.valuesY = Math.max(2, Number(n) || 2); },
    setAxisValuesNumberX: function (n) { this.valuesX = Number(n) || 0; },
    setIntervalStartY: function (v) { this.startY = Number(v) || 0; },
    setIntervalEndY: function (v) { this.endY = Number(v); },
    setGrid: function (g) { this.grid = !!g; },
    setLineColor: function (c) { this.lineColor = c; },
    setLineWidth: function (w) { this.lineWidth = Number(w) || 1; },
    setFlagColor: function (c) { this.flagColor = c; },
    setFlagRadius: function (r) { this.flagRadius = Number(r) || 0; }
  };
  Object.keys(setters).forEach(function (name) { JSChart.prototype[name] = setters[name]; });
  // Accepted for the page's sake; they change nothing in this drawing.
  ['patchMbString', 'setPieValuesDecimals', 'setPieUnitsFontSize', 'setPieValuesFontSize',
   'setPieValuesColor', 'setPieUnitsColor', 'setTooltipOpacity', 'setTooltipBackground',
   'setTooltipPosition', 'setTooltipOffset'].forEach(function (name) {
    JSChart.prototype[name] = function () {};
  });

  function el(name, attrs, text) {
    var e = document.createElementNS(SVG, name);
    Object.keys(attrs || {}).forEach(function (k) { e.setAttribute(k, attrs[k]); });
    if (text !== undefined) { e.textContent = text; }
    return e;
  }

  function value(pair) {
    var v = Number(Array.isArray(pair) ? pair[1] : pair);
    return isFinite(v) ? v : 0;
  }

  JSChart.prototype.drawPie = function (svg) {
    var r = this.pieRadius > 0 ? this.pieRadius : Math.min(this.width, this.height) / 2 - 5;
    var cx = this.width / 2 + this.pieX;
    var cy = this.height / 2 + this.pieY;
    var values = this.data.map(value).map(function (v) { return v > 0 ? v : 0; });
    var total = values.reduce(function (a, b) { return a + b; }, 0);
    svg.appendChild(el('circle', { cx: cx, cy: cy, r: r, fill: 'none', stroke: '#ccc',
                                   'class': 'pie-outline' }));
    var start = -90;
    var self = this;
    values.forEach(function (v, i) {
      if (v <= 0 || total <= 0) { return; }
      var sweep = 360 * v / total;
      var attrs = { fill: self.colors[i % self.colors.length], 'class': 'pie-slice',
                    'data-index': i, 'data-value': v, 'data-sweep': sweep.toFixed(3) };
      if (sweep >= 359.999) {
        attrs.cx = cx; attrs.cy = cy; attrs.r = r;
        svg.appendChild(el('circle', attrs));
      } else {
        var a0 = start * Math.PI / 180;
        var a1 = (start + sweep) * Math.PI / 180;
        attrs.d = 'M' + cx + ',' + cy +
          ' L' + (cx + r * Math.cos(a0)).toFixed(2) + ',' + (cy + r * Math.sin(a0)).toFixed(2) +
          ' A' + r + ',' + r + ' 0 ' + (sweep > 180 ? 1 : 0) + ' 1 ' +
          (cx + r * Math.cos(a1)).toFixed(2) + ',' + (cy + r * Math.sin(a1)).toFixed(2) + ' Z';
        svg.appendChild(el('path', attrs));
      }
      start += sweep;
    });
  };

  JSChart.prototype.drawLine = function (svg) {
    var left = this.pad.left, top = this.pad.top;
    var right = this.width - this.pad.right, bottom = this.height - this.pad.bottom;
    var span = this.endY - this.startY || 1;
    var self = this;
    function y(v) { return bottom - (v - self.startY) / span * (bottom - top); }
    svg.appendChild(el('line', { x1: left, y1: bottom, x2: left, y2: top, stroke: this.axisColor,
                                 'class': 'axis-y' }));
    svg.appendChild(el('line', { x1: left, y1: bottom, x2: right, y2: bottom,
                                 stroke: this.axisColor, 'class': 'axis-x' }));
    for (var i = 0; i < this.valuesY; i++) {
      var v = this.startY + span * i / (this.valuesY - 1);
      svg.appendChild(el('text', { x: left - 6, y: y(v) + 4, 'text-anchor': 'end',
                                   fill: this.axisValuesColor, 'font-size': 10,
                                   'class': 'axis-value-y' }, String(Math.round(v))));
      if (this.grid) {
        svg.appendChild(el('line', { x1: left, y1: y(v), x2: right, y2: y(v), stroke: '#eee' }));
      }
    }
    var n = this.data.length;
    var step = (right - left) / (n + 1);
    var points = this.data.map(function (pair, i) {
      return { x: left + step * (i + 1), label: Array.isArray(pair) ? pair[0] : i + 1,
               v: value(pair) };
    });
    points.forEach(function (p) {
      svg.appendChild(el('text', { x: p.x, y: bottom + 14, 'text-anchor': 'middle',
                                   fill: self.axisValuesColor, 'font-size': 10,
                                   'class': 'axis-value-x' }, String(p.label)));
    });
    if (n === 0) {
      // No paper taken yet: say so rather than drawing an empty axis.
      svg.appendChild(el('text', { x: (left + right) / 2, y: (top + bottom) / 2,
                                   'text-anchor': 'middle', fill: this.axisValuesColor,
                                   'font-size': 12, 'class': 'no-data' }, '还没有参加过模拟考试'));
    }
    if (points.length > 1) {
      svg.appendChild(el('polyline', {
        points: points.map(function (p) { return p.x + ',' + y(p.v); }).join(' '),
        fill: 'none', stroke: this.lineColor, 'stroke-width': this.lineWidth, 'class': 'line'
      }));
    }
    points.forEach(function (p) {
      svg.appendChild(el('circle', { cx: p.x, cy: y(p.v), r: self.flagRadius,
                                     fill: self.flagColor, 'class': 'line-flag',
                                     'data-x': p.label, 'data-value': p.v }));
    });
    svg.appendChild(el('text', { x: right + 8, y: bottom + 4, fill: this.axisValuesColor,
                                 'font-size': 11 }, this.axisNameX));
    svg.appendChild(el('text', { x: left, y: top - 10, 'text-anchor': 'middle',
                                 fill: this.axisValuesColor, 'font-size': 11 }, this.axisNameY));
  };

  JSChart.prototype.draw = function () {
    var host = document.getElementById(this.id);
    if (!host) { return; }
    var svg = el('svg', { width: this.width, height: this.height, 'class': 'jschart-' + this.kind,
                          viewBox: '0 0 ' + this.width + ' ' + this.height });
    if (this.title) {
      svg.appendChild(el('text', { x: this.width / 2, y: this.textPaddingTop + this.titleFontSize,
                                   'text-anchor': 'middle', fill: this.titleColor,
                                   'font-size': this.titleFontSize }, this.title));
    }
    if (this.kind === 'pie') { this.drawPie(svg); } else { this.drawLine(svg); }
    while (host.firstChild) { host.removeChild(host.firstChild); }
    host.appendChild(svg);
  };

  global.JSChart = JSChart;
})(window);
