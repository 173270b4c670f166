// Web Audio: what the game's mixer sounds, pulled by one node.
"use strict";

Object.assign(TallOrderPage, {
  // Web Audio: a node that pulls the game's mixed samples. Browsers start it only after a gesture,
  // so the first press resumes it. Returns the output's sample rate.
  startAudio() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 44100;
    const audio = new Context();
    const frames = 2048;
    const node = audio.createScriptProcessor(frames, 0, 1);
    const buffer = Module._malloc(frames * 4);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      Module._WebMix(buffer, out.length);
      out.set(HEAPF32.subarray(buffer >> 2, (buffer >> 2) + out.length));
    };
    node.connect(audio.destination);
    const resume = () => { if (audio.state !== "running") audio.resume(); };
    window.addEventListener("pointerdown", resume);
    window.addEventListener("keydown", resume);
    document.addEventListener("visibilitychange", () => (document.hidden ? audio.suspend() : resume()));
    return audio.sampleRate;
  },
});
