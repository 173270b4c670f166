// Sampling the run once a minute, its CSV, and its plot.
#include "app/Progression.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Number.h"
#include "engine/Scene.h"
#include "engine/ui/Graph.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Space.h"
#include "engine/ui/Text.h"
#include "frontend/Screenshot.h"
#include "game/data/DataManager.h"
#include "game/data/GameUtilities.h"
#include "scenes/Layout.h"
#include "scenes/PanelParts.h"
#include "scenes/StatisticsPanel.h"

namespace {
constexpr Vector2 plotGraphSize{420.0f, 220.0f};
constexpr Color plotInk{1.0f, 1.0f, 1.0f, 0.85f};  // on the front end's dark background

// Whole seconds, capped at the largest int32_t before the cast, which would be undefined for a
// larger value: 1.5 minutes gives 90.
std::string MinutesText(double minutes) {
  return GameUtilities::DateTime::Convert(static_cast<int32_t>(std::min(std::floor(minutes * 60.0), 2147483647.0)));
}
}  // namespace

void Progression::Observe(const Scene& scene, double seconds, size_t purchases) {
  // `seconds` counts from the start of the present session, as nextMinute does; frames between two
  // whole minutes stop here.
  if (seconds < static_cast<double>(nextMinute) * 60.0) return;
  const GameObject* owner = scene.Find("DataManager");
  const DataManager* saves = owner ? owner->GetComponent<DataManager>() : nullptr;
  // nextMinute has not moved yet, so a minute reached without a state is sampled at the first
  // later frame that has one.
  if (!saves || !saves->database) return;
  // Counted from the time reached, not by adding one: a first sample at 125 s sets 3, so missed
  // minutes do not bring a burst of samples.
  nextMinute = static_cast<int64_t>(std::floor(seconds / 60.0)) + 1;
  const Database& database = *saves->database;
  const Restaurant& current = database.Current();
  Sample sample;
  // Session time is shifted to run time here: 120 s into a session that began at minute 240 is
  // stored as 242.
  sample.minutes = sessionMinutes + seconds / 60.0;
  sample.cash = database.cash;
  sample.idleRate = current.idleCash;
  sample.floors = current.kitchen.size();
  sample.restaurantLevel = current.restaurant.level;
  sample.elevatorLevel = current.elevator.level;
  for (const auto& floor : current.kitchen) sample.kitchenLevels += floor->level;
  sample.managers = static_cast<size_t>(std::count_if(current.profile.begin(), current.profile.end(), [](const auto& p) { return p->assign; }));
  sample.purchases = purchasesBefore + purchases;
  taken.push_back(sample);
}

// Call before the session's first frame. The samples already taken stay, and both offsets apply to
// those that follow.
void Progression::BeginSession(double minutes, size_t purchases) {
  sessionMinutes = minutes;
  purchasesBefore = purchases;
  // The new session's clock starts again at zero; the old value would hold back its samples until
  // it had played as long as the last one.
  nextMinute = 1;
}

bool Progression::WriteCsv(const std::filesystem::path& file, std::string& error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << header << "\n";
  for (const Sample& s : taken)
    out << Number::ToText(s.minutes) << "," << Number::ToText(s.cash) << "," << Number::ToText(s.idleRate) << "," << s.floors << ","
        << s.restaurantLevel << "," << s.elevatorLevel << "," << s.kitchenLevels << "," << s.managers << "," << s.purchases << "\n";
  // Closing flushes what is still buffered, so the one test below covers a failed open, write or
  // flush.
  out.close();
  if (out) return true;
  error = "cannot write " + file.string();
  return false;
}

// Builds a scene of its own, with a canvas, a title and three graphs one below the other, and
// hands it to the screenshot code; the game's scene is not touched. With no samples the graphs get
// no points and the time reads as zero minutes.
bool Progression::WritePlot(const std::filesystem::path& file, const SceneDrawer::Files& art, std::string& error) const {
  Scene scene("Plot");
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Space>().pixelsPerUnit = Layout::pixelsPerUnit;
  GameObject& plot = scene.CreateObject("Plot", &canvas);
  plot.AddComponent<RectTransform>().FillParent();
  const double minutes = taken.empty() ? 0.0 : taken.back().minutes;
  PanelParts::Label(plot, "Title", PanelParts::At(0, 445), 28.0f,
                    title.empty() ? "Progression over " + MinutesText(minutes) + " of play" : title);

  // Floors have a null member pointer because their count is a size_t, not a double; the loop
  // takes null to mean the floor count, which is plotted linearly whatever the scale setting.
  const struct {
    const char* name;
    const char* title;
    double Sample::*value;
    const char* unit;
  } curves[] = {{"Cash", "Cash in the wallet", &Sample::cash, ""},
                {"IdleRate", "Idle rate", &Sample::idleRate, "/s"},
                {"Floors", "Floors", nullptr, ""}};
  float y = 270.0f;
  for (const auto& curve : curves) {
    // Amounts under 1 sit on the axis of a logarithmic scale.
    const bool logarithmic = logScale && curve.value;
    // Turns a value into its height on the curve: on the logarithmic scale 1000 becomes 3, while 0
    // and 0.5 both become 0, as log10 has no finite value at zero.
    const auto place = [logarithmic](double value) { return logarithmic ? std::log10(std::max(value, 1.0)) : value; };
    Graph& graph = BuildGraph(scene, plot, curve.name, std::string(curve.title) + (logarithmic ? " (log scale)" : ""),
                              PanelParts::At(0, y), plotGraphSize, plotInk);
    std::vector<Graph::Point> points;
    double highest = 0.0;
    for (const Sample& s : taken) {
      const double value = curve.value ? s.*curve.value : static_cast<double>(s.floors);
      points.push_back({s.minutes, place(value)});
      // Kept as the plain value, not its logarithm, because the axis text shows the amount itself.
      highest = std::max(highest, value);
    }
    graph.SetPoints(std::move(points));
    const std::string top = curve.value ? GameUtilities::Currencies::Convert(highest) : Number::ToText(highest);
    // The foot of a logarithmic axis reads "1" since log10(1) is 0.
    graph.SetAxisTexts(top + curve.unit, logarithmic ? "1" : "0", taken.empty() ? "" : MinutesText(taken.front().minutes),
                       MinutesText(minutes));
    // The centres step down evenly: 270, -20, -310.
    y -= 290.0f;
  }
  const ScreenshotResult shot = SaveScreenshot(scene, art, file);
  if (!shot.written) error = shot.error;
  return shot.written;
}
