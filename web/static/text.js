// Labels as the desktop draws them: the colour markup, lines wrapped at a width, a fitted label made
// smaller until it fits its rectangle (down to its smallest size) and cut with an ellipsis beyond.
"use strict";

Object.assign(TallOrderPage, {
  // "<color=#RRGGBB[AA]>text</color>", nestable, as runs of one colour each.
  runs(markup, base) {
    const runs = [];
    const stack = [base];
    const pattern = /<color=#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?>|<\/color>/g;
    let at = 0;
    for (let match; (match = pattern.exec(markup));) {
      if (match.index > at) runs.push({ text: markup.slice(at, match.index), colour: stack[stack.length - 1] });
      if (match[0] === "</color>") {
        if (stack.length > 1) stack.pop();
      } else {
        const hex = match[1];
        const alpha = match[2] ? parseInt(match[2], 16) / 255 : 1;
        stack.push(`rgba(${parseInt(hex.slice(0, 2), 16)},${parseInt(hex.slice(2, 4), 16)},${parseInt(hex.slice(4, 6), 16)},${alpha})`);
      }
      at = match.index + match[0].length;
    }
    if (at < markup.length) runs.push({ text: markup.slice(at), colour: stack[stack.length - 1] });
    return runs;
  },

  // Lines of words no wider than `wrap` (0: only at line breaks), each a list of coloured runs.
  layout(c, runs, wrap) {
    const lines = [[]];
    let width = 0;
    for (const run of runs) {
      const pieces = run.text.split(/(\n| )/);
      for (const piece of pieces) {
        if (piece === "\n") {
          lines.push([]);
          width = 0;
          continue;
        }
        if (piece === "") continue;
        const pieceWidth = c.measureText(piece).width;
        if (wrap > 0 && width + pieceWidth > wrap && width > 0 && piece !== " ") {
          lines.push([]);
          width = 0;
        }
        if (width === 0 && piece === " " && lines[lines.length - 1].length > 0) continue;
        lines[lines.length - 1].push({ text: piece, colour: run.colour, width: pieceWidth });
        width += pieceWidth;
      }
    }
    return lines.map((line) => ({ pieces: line, width: line.reduce((sum, piece) => sum + piece.width, 0) }));
  },

  // A label: laid out at its size; a fitted one shrinks until it fits its rectangle, down to its
  // smallest size, and what still does not fit is cut with an ellipsis.
  draw_text(c, [, markup, x, y, w, h, size, minSize, colour, outline, outlineWidth, align, fitted, singleLine, wrap]) {
    const runs = this.runs(markup, colour);
    let pixelSize = size;
    let lines;
    const lineHeight = () => pixelSize * 1.17;
    for (;;) {
      c.font = `${pixelSize}px GameFont, "DejaVu Sans", sans-serif`;
      lines = this.layout(c, runs, fitted ? (singleLine ? 0 : w - 2 * outlineWidth) : wrap);
      const tooWide = lines.some((line) => line.width > w - 2 * outlineWidth);
      const tooTall = lines.length * lineHeight() > h;
      if (!fitted || !(tooWide || tooTall) || pixelSize <= Math.max(1, minSize)) break;
      pixelSize = Math.max(Math.max(1, minSize), pixelSize - 1);
    }
    if (fitted) {
      const fit = Math.max(1, Math.floor(h / lineHeight()));
      if (lines.length > fit) lines = lines.slice(0, fit);
    }
    const height = lines.length * lineHeight();
    let top = y + (h - height) / 2;
    c.textBaseline = "middle";
    c.lineJoin = "round";
    for (const line of lines) {
      let left = align === 0 ? x : align === 2 ? x + w - line.width : x + (w - line.width) / 2;
      for (const piece of line.pieces) {
        let text = piece.text;
        if (fitted && left + piece.width > x + w + 0.5) text = this.ellipsis(c, text, x + w - left);
        if (outlineWidth > 0 && !outline.endsWith(",0.000)")) {
          c.strokeStyle = outline;
          c.lineWidth = 2 * outlineWidth;
          c.strokeText(text, left, top + lineHeight() / 2);
        }
        c.fillStyle = piece.colour;
        c.fillText(text, left, top + lineHeight() / 2);
        left += piece.width;
      }
      top += lineHeight();
    }
  },

  ellipsis(c, text, room) {
    while (text.length > 0 && c.measureText(text + "…").width > room) text = text.slice(0, -1);
    return text + "…";
  },
});
