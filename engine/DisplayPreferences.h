// How the player wants the game shown: the game sets these, the front end reads them as it draws and
// paces the window, and DrawnRect reads the scale, so a button drawn larger is tapped larger too.
// The defaults are the game's own look and pace.
#pragma once

struct DisplayPreferences {
  // Stronger colours: a black background, an outline on every label in the colour farthest from its
  // letters, a frame round every button and a darker dim behind panels.
  bool highContrast = false;
  // Text sizes and the rectangles of the buttons that show a picture (and everything inside them)
  // grow by this factor about their centres. Tap areas without a picture (a kitchen floor's band)
  // keep their size, so neighbouring bands never overlap.
  float uiScale = 1.0f;
  // Frames per second the window keeps to whatever the display's refresh; 0 follows the display
  // (vsync, else Application::targetFrameRate). The headless run's simulated frames ignore it.
  int windowFrameRate = 0;

  // The preferences in force.
  static DisplayPreferences current;
  friend bool operator==(const DisplayPreferences&, const DisplayPreferences&) = default;
};

inline DisplayPreferences DisplayPreferences::current{};
