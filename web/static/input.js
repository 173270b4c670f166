// Touches, the mouse, the wheel, keys, the tab's visibility and the window's size, into the game's
// frame input (web/src/WebFrontEnd.cpp).
"use strict";

const dragThreshold = 10;  // canvas units a press may move and still be a tap
const wheelStep = 60;      // canvas units per notch of the wheel
const pageStep = 600;      // canvas units per Page Up/Down

// Keys as the game names them (engine/Key.h): Escape 1, Tab 2, BackTab 3, Enter 4, arrows 5..8.
const namedKeys = { Escape: 1, Tab: 2, Enter: 4, ArrowUp: 5, ArrowDown: 6, ArrowLeft: 7, ArrowRight: 8 };

function listen() {
  const page = TallOrderPage;
  let pressed = null;
  let current = null;
  let dragging = false;
  const down = (x, y) => {
    pressed = page.toCanvas(x, y);
    current = pressed;
    dragging = false;
    Module._WebInputHold(pressed[0], pressed[1], 1);
  };
  const move = (x, y) => {
    if (!pressed) return;
    const point = page.toCanvas(x, y);
    if (!dragging && Math.hypot(point[0] - pressed[0], point[1] - pressed[1]) > dragThreshold) {
      dragging = true;
      Module._WebInputHold(0, 0, 0);
    }
    // The stack follows the finger: pulling it up moves the view down.
    if (dragging) Module._WebInputScroll(current[1] - point[1], pressed[0], pressed[1], 1);
    current = point;
  };
  const up = (x, y) => {
    if (!pressed) return;
    move(x, y);
    if (!dragging) Module._WebInputTap(pressed[0], pressed[1], current[0], current[1]);
    Module._WebInputHold(0, 0, 0);
    pressed = null;
  };
  const canvas = page.canvas;
  canvas.addEventListener("pointerdown", (event) => { canvas.setPointerCapture(event.pointerId); down(event.clientX, event.clientY); event.preventDefault(); });
  canvas.addEventListener("pointermove", (event) => move(event.clientX, event.clientY));
  canvas.addEventListener("pointerup", (event) => up(event.clientX, event.clientY));
  canvas.addEventListener("pointercancel", () => {
    pressed = null;
    Module._WebInputHold(0, 0, 0);
  });
  canvas.addEventListener("wheel", (event) => {
    const at = page.toCanvas(event.clientX, event.clientY);
    const notches = -Math.sign(event.deltaY);
    Module._WebInputScroll(-notches * wheelStep, at[0], at[1], 1);
    event.preventDefault();
  }, { passive: false });
  window.addEventListener("keydown", (event) => {
    if (event.key === "PageUp" || event.key === "PageDown") {
      Module._WebInputScroll(event.key === "PageUp" ? -pageStep : pageStep, 0, 0, 0);
    } else if (event.key in namedKeys) {
      if (event.repeat && !event.key.startsWith("Arrow")) return;
      Module._WebInputKey(event.key === "Tab" && event.shiftKey ? 3 : namedKeys[event.key], 0);
    } else if ([...event.key].length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey && !event.repeat) {
      Module._WebInputKey(0, event.key.toLowerCase().codePointAt(0));
    } else {
      return;
    }
    event.preventDefault();
  });
  document.addEventListener("visibilitychange", () => {
    Module._WebInputVisibility(document.hidden ? 1 : 0);
    if (document.hidden) Module._WebFrame();  // no animation frame comes while hidden
  });
  window.addEventListener("resize", () => page.fit());
}
