// tallorder: reads the command line, the tuning data and the store, then plays (in the window,
// headless or for a screenshot), exports, imports, lists the backups or restores one; or serves the
// network time.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/Backups.h"
#include "app/CommandLine.h"
#include "app/ContentDirectory.h"
#include "app/DataDirectory.h"
#include "app/EconomyTable.h"
#include "app/HeadlessRun.h"
#include "app/OutputFiles.h"
#include "app/Progression.h"
#include "app/RunLog.h"
#include "app/SaveFolder.h"
#include "app/Sessions.h"
#include "app/TimeServer.h"
#include "app/WindowRun.h"
#include "engine/FolderLock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Number.h"
#include "frontend/WindowFrontEnd.h"
#include "game/economy/ContentLoader.h"
#include "game/data/DatabaseJson.h"
#include "game/data/HeroTableLoader.h"
#include "game/data/JsonFile.h"
#include "game/data/SavedRanges.h"
#include "game/data/SaveStore.h"
#include "game/rewards/InboxManager.h"
#include "game/meta/StaminaSystem.h"
#include "scenes/GrowthObjects.h"
#include "scenes/ShellObjects.h"

namespace {

// Prints the stored text. Opens the store for reading only: works on a read-only folder or a full
// disk, and creates nothing where there is no save.
int ExportSave(const SaveFolder& folder, const Configuration& configuration) {
  std::string error;
  KeyValueStore::OpenFault fault = KeyValueStore::OpenFault::None;
  auto store = KeyValueStore::OpenReadOnly(folder.StoreFile(), error, &fault);
  // A write cut short by a crash leaves its journal, which only a writer can roll back; that puts
  // back the last committed save and creates nothing new.
  const std::filesystem::path journal = folder.StoreFile().string() + "-journal";
  if (!store && fault == KeyValueStore::OpenFault::Failed && std::filesystem::exists(journal))
    store = KeyValueStore::Open(folder.StoreFile(), error, &fault);
  if (!store) {
    if (fault == KeyValueStore::OpenFault::None)
      std::cerr << "tallorder: there is no saved state in " << folder.StoreFile().string() << "\n";
    else
      std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  const auto text = SaveStore(*store, configuration.general.dataName).Export();
  if (!text) {
    std::cerr << "tallorder: there is no saved state in " << folder.StoreFile().string() << "\n";
    return 1;
  }
  std::cout << *text << "\n";
  return 0;
}

// Takes a backup of `kind` before a change; false (with the reason printed) when it could not be taken.
bool BackUpBefore(KeyValueStore& store, const SaveFolder& folder, const char* kind) {
  std::string error;
  if (Backups::Take(store, folder.BackupsFolder(), kind, SystemClock().Now(), error)) return true;
  std::cerr << "tallorder: " << error << "; nothing was changed\n";
  return false;
}

// The text of `file` when it holds a saved state that can be imported; else nullopt, the reason printed.
// Read before the folder is touched: a file that cannot be imported leaves the folder as it was.
std::optional<std::string> ReadImport(const std::filesystem::path& file, const Configuration& configuration) {
  const JsonFile::Text read = JsonFile::ReadBounded(file);
  if (!read.text) {
    std::cerr << "tallorder: " << file.string() << ": " << read.error << "; nothing was changed\n";
    return std::nullopt;
  }
  if (const DatabaseReadResult readable = SaveStore::ReadForImport(*read.text, configuration); !readable.database) {
    std::cerr << "tallorder: " << file.string() << ": not a readable saved state: " << readable.error << "; nothing was changed\n";
    return std::nullopt;
  }
  return read.text;
}

int ImportSave(KeyValueStore& store, const SaveFolder& folder, const Configuration& configuration,
               const std::filesystem::path& file, const std::string& text) {
  if (!BackUpBefore(store, folder, "import")) return 1;
  SaveStore saves(store, configuration.general.dataName);
  const SaveStore::ImportResult result = saves.Import(text, configuration);
  (result.imported ? std::cout : std::cerr) << "tallorder: " << file.string() << ": " << result.message << "\n";
  return result.imported ? 0 : 1;
}

int ListBackups(const SaveFolder& folder, const Configuration& configuration) {
  const auto entries = Backups::List(folder.BackupsFolder());
  if (entries.empty()) {
    std::cout << "tallorder: there are no backups in " << folder.BackupsFolder().string() << "\n";
    return 0;
  }
  for (const Backups::Entry& entry : entries) std::cout << Backups::Describe(entry, configuration) << "\n";
  return 0;
}

// Backup `id` of the folder; nullopt, the reason printed, when there is none. Looked up before the
// folder is touched, so that a restore with nothing to restore leaves it as it was.
std::optional<Backups::Entry> FindBackup(const SaveFolder& folder, const std::string& id) {
  const auto entries = Backups::List(folder.BackupsFolder());
  const auto chosen = std::find_if(entries.begin(), entries.end(), [&](const Backups::Entry& e) { return e.id == id; });
  if (chosen != entries.end()) return *chosen;
  std::cerr << "tallorder: there is no backup \"" << id << "\" in " << folder.BackupsFolder().string()
            << " (tallorder backups lists them); nothing was changed\n";
  return std::nullopt;
}

// Puts `backup` in place of the store, after taking a backup of the store as it is.
int Restore(std::unique_ptr<KeyValueStore> store, const SaveFolder& folder, const Backups::Entry& backup) {
  if (!BackUpBefore(*store, folder, "restore")) return 1;
  store.reset();
  std::string error;
  if (!folder.ReplaceStoreWith(backup.file, error)) {
    std::cerr << "tallorder: " << error << "; nothing was changed\n";
    return 1;
  }
  std::cout << "tallorder: restored the backup " << backup.id << "; the state before it is kept as a backup\n";
  return 0;
}

// The start repairs a stored state that is unreadable or holds values out of range; the state as
// it was is kept as a backup first; when that backup cannot be taken, the start goes on with a warning.
void BackUp(KeyValueStore& store, const SaveFolder& folder) {
  std::string error;
  if (!Backups::Take(store, folder.BackupsFolder(), "repair", SystemClock().Now(), error))
    std::cerr << "tallorder: warning: the state to be repaired could not be backed up: " << error << "\n";
}

// The repairs of the saved state (those made while reading it and those of its ranges), of the
// inbox's items and of the stamina meter are made by the game as it loads; the folder keeps the store as it was first.
void BackUpBeforeRepair(KeyValueStore& store, const SaveFolder& folder, const Configuration& configuration) {
  const auto text = SaveStore(store, configuration.general.dataName).Export();
  if (!text) return;
  DatabaseReadResult read = DatabaseJson::Read(*text, configuration);
  if (read.database && read.repaired.empty() && SavedRanges::Repair(*read.database, configuration).empty() &&
      !InboxManager::NeedsRepair(store, configuration.rewards) && !StaminaSystem::NeedsRepair(store, GameStaminaSettings()))
    return;
  BackUp(store, folder);
}

// A hero level past its lists (a content update shortened them) plays at the last level the lists
// cover, after a backup, whatever the folder is opened for: the player is never locked out.
void RepairHeroLevels(KeyValueStore& store, const SaveFolder& folder, const std::string& heroFile,
                      const Configuration& configuration) {
  const auto repairs = HeroTableLoader::LevelRepairs(configuration.heroes, store);
  if (repairs.empty()) return;
  BackUp(store, folder);
  for (const auto& repair : repairs) {
    if (store.SetInt(repair.key, repair.level))
      std::cerr << "tallorder: " << heroFile << ": a stored hero level was out of range; repaired: " << repair.line << "\n";
    else
      std::cerr << "tallorder: warning: could not repair " << repair.key << ": " << store.LastError() << "\n";
  }
}

// Writes the progression of a headless run to `report`, and its plot to `plot` when given.
bool WriteProgression(const Progression& progression, const std::filesystem::path& report,
                      const std::optional<std::filesystem::path>& plot, const SceneDrawer::Files& art) {
  std::string error;
  if (progression.WriteCsv(report, error) && (!plot || progression.WritePlot(*plot, art, error))) return true;
  std::cerr << "tallorder: " << error << "\n";
  return false;
}

// Keeps the run's log lines in the folder's log file from now on; without one, they show on the
// terminal only (the errors, or all lines when verbose), and the run goes on.
void KeepLogIn(RunLog& log, const SaveFolder& folder) {
  std::string error;
  if (auto file = LogFile::Open(folder.LogFile(), LogFile::defaultBound, error))
    log.Attach(std::move(file));
  else
    std::cerr << "tallorder: warning: " << error << "\n";
}

// The files the run writes, and the folder's own, which none of them may be.
std::vector<OutputFile> OutputsOf(const CommandLine& line, const SaveFolder& folder) {
  std::vector<OutputFile> files;
  if (line.screenshot) files.push_back({"the screenshot", *line.screenshot});
  if (line.report) files.push_back({"the report", *line.report});
  if (line.plot) files.push_back({"the plot", *line.plot});
  if (!files.empty()) {
    files.push_back({"the save", folder.StoreFile(), false});
    files.push_back({"the save's lock", folder.LockFile(), false});
    files.push_back({"the log", folder.LogFile(), false});
  }
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) {
    std::cerr << "tallorder: " << error << "\n" << CommandLine::Usage();
    return 2;
  }
  RunLog runLog(line->verbose, std::cerr);
  if (line->action == CommandLine::Action::Help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (line->action == CommandLine::Action::Version) {
    std::cout << "tallorder " << TALLORDER_VERSION << "\n";
    return 0;
  }
  Log::Info(std::string("tallorder ") + TALLORDER_VERSION + " starts");
  if (line->action == CommandLine::Action::TimeServer) return ServeTimeUntilStopped(line->bindAddress, *line->port);

  // The tuning data is checked before the store is opened, so bad data never touches a save.
  const auto content = ContentDirectory(line->contentDir, error);
  if (!content) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  ConfigurationResult loaded = ContentLoader::Load(*content);
  if (!loaded.configuration) {
    std::cerr << "tallorder: " << loaded.error << "\n";
    return 1;
  }
  const Configuration& configuration = *loaded.configuration;
  if (line->action == CommandLine::Action::EconomyTable) return PrintEconomyTable(configuration, line->station, std::cout, std::cerr);

  const auto dataDir = DataDirectory(line->dataDir, error);
  if (!dataDir) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }
  const SaveFolder folder(*dataDir);
  // Whatever cannot be written refuses the run before the folder is touched.
  if (const std::string problem = CheckOutputs(OutputsOf(*line, folder)); !problem.empty()) {
    std::cerr << "tallorder: " << problem << "; nothing was run\n";
    return 1;
  }
  if (line->action == CommandLine::Action::ExportSave) return ExportSave(folder, configuration);
  std::optional<std::string> imported;
  if (line->action == CommandLine::Action::ImportSave && !(imported = ReadImport(line->importFile, configuration))) return 1;
  std::optional<Backups::Entry> backup;
  if (line->action == CommandLine::Action::Restore && !(backup = FindBackup(folder, line->backupId))) return 1;
  // The window opens first, so that a machine with no display leaves no folder behind.
  std::unique_ptr<WindowFrontEnd> window;
  if (line->action == CommandLine::Action::Play && !line->headless && !line->screenshot &&
      !(window = OpenGameWindow(ArtIn(*content), error))) {
    std::cerr << "tallorder: " << error << "\n";
    return 1;
  }

  // Everything else works on the folder alone: one program at a time.
  std::error_code made;
  if (line->action != CommandLine::Action::Backups) std::filesystem::create_directories(folder.path(), made);
  if (line->action == CommandLine::Action::Backups && !std::filesystem::exists(folder.path()))
    return ListBackups(folder, configuration);
  const FolderLock::Result lock = FolderLock::Take(folder.LockFile());
  // Without the lock nothing keeps a second program off the same save, so the folder is not used.
  if (lock.outcome != FolderLock::Outcome::Taken) {
    std::cerr << "tallorder: " << lock.message << "; refused\n";
    return 1;
  }
  Backups::RemoveLeftovers(folder.BackupsFolder());
  if (line->action == CommandLine::Action::Backups) return ListBackups(folder, configuration);
  // Only a run that holds the lock and may change the folder writes the log there.
  KeepLogIn(runLog, folder);

  std::string notice;
  auto store = folder.OpenStore(SystemClock().Now(), notice, error);
  if (!store) {
    std::cerr << "tallorder: cannot open the save " << folder.StoreFile().string() << ": " << error << "\n";
    return 1;
  }
  if (!notice.empty()) std::cerr << "tallorder: " << notice << "\n";
  RepairHeroLevels(*store, folder, (*content / ContentLoader::heroTableFile).string(), configuration);

  switch (line->action) {
    case CommandLine::Action::ImportSave:
      return ImportSave(*store, folder, configuration, line->importFile, *imported);
    case CommandLine::Action::Restore:
      return Restore(std::move(store), folder, *backup);
    default:
      break;
  }
  BackUpBeforeRepair(*store, folder, configuration);
  ShellSettings shell;
  shell.adsFailLoads = line->adsFailLoads;
  shell.saveNotice = notice;
  if (line->screenshot)
    return RunScreenshot(configuration, *store, shell, ArtIn(*content), {*line->screenshot, line->seconds, line->presses});
  if (window) return RunWindowed(*window, configuration, *store, shell, folder.BackupsFolder());
  HeadlessOptions headless;
  headless.minutes = *line->minutes;
  headless.bot = line->bot;
  headless.seed = line->seed;
  headless.backupsFolder = folder.BackupsFolder();
  Progression progression;
  if (line->report) headless.progression = &progression;
  progression.SetLogScale(line->sessions.has_value());
  if (line->sessions)
    progression.SetTitle(std::to_string((*line->sessions + Sessions::perDay - 1) / Sessions::perDay) + " days, " +
                         std::to_string(Sessions::perDay) + " x " + Number::ToText(*line->minutes) + " min a day");
  const int code = line->sessions
                       ? Sessions::Run(headless, *line->sessions, configuration, *store, shell, folder.StoreFile(), std::cout).exitCode
                       : RunHeadless(headless, configuration, *store, shell, folder.StoreFile(), std::cout);
  if (line->report && !WriteProgression(progression, *line->report, line->plot, ArtIn(*content))) return 1;
  return code;
}
