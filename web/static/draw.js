// Drawing a frame's command list (web/src/PageCommands.h) on the Canvas 2D: fills, sprites (the game's
// SVG files, drawn by the browser at the size they are shown), figures and graphs; labels are text.js.
"use strict";

Object.assign(TallOrderPage, {
  sprite(name) {
    let image = this.sprites.get(name);
    if (!image) {
      image = new Image();
      image.src = `sprites/${name}.svg`;
      image.onerror = () => { image.missing = true; };
      this.sprites.set(name, image);
    }
    return image;
  },

  // How many frames `stem` ships (stem1.svg, stem2.svg, ...), from the list the build wrote.
  frames(stem) {
    return this.frameCounts.get(stem) || 0;
  },

  draw(commandText, sceneName, highContrast) {
    if (this.failed) return;
    this.sceneName = sceneName;
    this.lastFrame = commandText;  // what the frame drew, for a test to read
    if (sceneName === "Game" && !this.firstGameFrameAt) this.firstGameFrameAt = performance.now();
    const c = this.context;
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.fillStyle = highContrast ? "#000000" : "#29303d";
    c.fillRect(0, 0, this.canvas.width, this.canvas.height);
    c.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    for (const command of JSON.parse(commandText)) this[`draw_${command[0]}`](c, command);
    this.framesDrawn++;
  },

  draw_clip(c, [, x, y, w, h]) {
    c.save();
    c.beginPath();
    c.rect(x, y, w, h);
    c.clip();
  },

  draw_unclip(c) { c.restore(); },

  draw_fill(c, [, x, y, w, h, colour]) {
    c.fillStyle = colour;
    c.fillRect(x, y, w, h);
  },

  draw_sprite(c, [, name, x, y, w, h, sx, sy, sw, sh, r, g, b, a, flip]) {
    this.picture(c, this.sprite(name), x, y, w, h, sx, sy, sw, sh, [r, g, b, a], flip);
  },

  draw_figure(c, [, stem, x, y, w, h, frame, loop, flip]) {
    const count = this.frames(stem);
    const shown = count === 0 ? 0 : loop ? frame % count : Math.min(frame, count - 1);
    this.picture(c, this.sprite(stem + (shown + 1)), x, y, w, h, 0, 0, 1, 1, [1, 1, 1, 1], flip);
  },

  draw_graph(c, [, x, y, w, h, lineWidth, axis, line, points]) {
    c.lineWidth = Math.max(lineWidth, 1 / this.scale);
    c.strokeStyle = axis;
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x, y + h);
    c.lineTo(x + w, y + h);
    c.stroke();
    if (points.length < 2) return;
    c.strokeStyle = line;
    c.beginPath();
    for (let i = 0; i < points.length; i += 2) c.lineTo(x + points[i] * w, y + h - points[i + 1] * h);
    c.stroke();
  },

  // A sprite's part, tinted: the picture multiplied by the tint's colour, in its alpha.
  picture(c, image, x, y, w, h, sx, sy, sw, sh, tint, flip) {
    if (image.missing) return this.placeholder(c, x, y, w, h);
    if (!image.complete || !image.naturalWidth) return;
    const pixelsW = Math.max(1, Math.round(w / sw * this.scale));
    const pixelsH = Math.max(1, Math.round(h / sh * this.scale));
    const source = this.raster(image, pixelsW, pixelsH, tint);
    c.save();
    c.globalAlpha = tint[3];
    if (flip) {
      c.translate(x + w, y);
      c.scale(-1, 1);
      x = 0;
      y = 0;
    }
    c.drawImage(source, sx * pixelsW, sy * pixelsH, Math.max(1, sw * pixelsW), Math.max(1, sh * pixelsH), x, y, w, h);
    c.restore();
  },

  // The SVG drawn at the size it is shown (sharp at every size), cached per size and tint.
  raster(image, width, height, [r, g, b]) {
    const key = `${width}x${height}:${r},${g},${b}`;
    image.rasters = image.rasters || new Map();
    let raster = image.rasters.get(key);
    if (raster) return raster;
    raster = document.createElement("canvas");
    raster.width = width;
    raster.height = height;
    const rc = raster.getContext("2d");
    rc.drawImage(image, 0, 0, width, height);
    if (r < 1 || g < 1 || b < 1) {
      rc.globalCompositeOperation = "multiply";
      rc.fillStyle = `rgb(${r * 255},${g * 255},${b * 255})`;
      rc.fillRect(0, 0, width, height);
      rc.globalCompositeOperation = "destination-in";
      rc.drawImage(image, 0, 0, width, height);
    }
    if (image.rasters.size > 16) image.rasters.clear();
    image.rasters.set(key, raster);
    return raster;
  },

  placeholder(c, x, y, w, h) {
    this.placeholders = (this.placeholders || 0) + 1;
    c.fillStyle = "#ff00ff";
    c.fillRect(x, y, w, h);
  },
});
