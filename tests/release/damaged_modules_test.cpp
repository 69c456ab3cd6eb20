// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real executable with one of its modules cut short, as a full disk or a broken copy leaves
// it. The loader maps a module into memory, so a missing page ended the program with SIGBUS and
// no word: at start for the game's windows, and in the middle of a game for the progress chart
// (My Progress) or the 3D surface (V). Each module is checked against the size and digest its
// build wrote beside it, and a damaged one is refused like a missing one, with the reason where
// the player sees it. A copy of the build's bin and lib folders is the installation here, so
// the build itself stays whole.
#include <elf.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "app/program_module.h"
#include "app/version.h"
#include "records/history_fixture.h"
#include "release/child_game.h"
#include "release/private_x_server.h"

namespace zenquo {
namespace {

namespace fs = std::filesystem;
using testing::ChildGame;
using testing::ChildOutcome;
using testing::read_file;
using testing::TempFolder;
using testing::write_file;

constexpr const char* build_dir = ZENQUO_BUILD_DIR;
constexpr const char* player_plugins = ZENQUO_PLAYER_PLUGINS;
constexpr const char* module_dir = ZENQUO_MODULE_DIR;  // relative to the build folder

const std::string game_module = "libzenquo_game_ui.so";
const std::string chart_module = "libzenquo_progress_chart.so";
const std::string surface_module = "libzenquo_surface.so";
const std::string cue_module = "libzenquo_cues_ui.so";

// The program on the X server `display`. Mesa and the X libraries keep some of their memory to the
// end of the process, which is no fault of the program's and not what these cases are about.
std::vector<std::pair<std::string, std::string>> xcb_on(const std::string& display) {
  return {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}, {"ASAN_OPTIONS", "detect_leaks=0"}};
}

// The offset halfway through the file bytes of the last loadable segment of a 64-bit ELF file;
// 0 when it is none.
std::uintmax_t middle_of_last_mapped_part(const std::string& bytes) {
  Elf64_Ehdr header;
  if (bytes.size() < sizeof header || bytes.compare(0, SELFMAG, ELFMAG) != 0) return 0;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::uintmax_t middle = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    const std::size_t at = header.e_phoff + static_cast<std::size_t>(i) * header.e_phentsize;
    Elf64_Phdr part;
    if (at + sizeof part > bytes.size()) return 0;
    std::memcpy(&part, bytes.data() + at, sizeof part);
    if (part.p_type == PT_LOAD && part.p_filesz > 0) middle = part.p_offset + part.p_filesz / 2;
  }
  return middle;
}

// One copy of the build's program and modules for the whole suite.
class DamagedModules : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    installed_ = new TempFolder;
    std::error_code error;
    fs::copy(fs::path(build_dir) / "bin", fs::path(installed_->path()) / "bin",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    ASSERT_FALSE(error) << error.message();
    fs::create_directories(fs::path(installed_->path()) / module_dir);
    fs::copy(fs::path(build_dir) / module_dir, fs::path(installed_->path()) / module_dir,
             fs::copy_options::recursive, error);
    ASSERT_FALSE(error) << error.message();
  }
  static void TearDownTestSuite() {
    delete installed_;
    installed_ = nullptr;
  }

  static std::string program() { return installed_->path() + "/bin/zenquo"; }
  static std::string module(const std::string& name) { return installed_->path() + "/" + module_dir + "/" + name; }

  // The module at `path` cut short in the middle of the last part the loader maps into memory
  // (a module's debugging sections, at its end, are never mapped), for the length of a case.
  class CutShort {
   public:
    explicit CutShort(const std::string& path) : path_(path) {
      std::error_code error;
      fs::copy_file(path_, path_ + ".whole", fs::copy_options::overwrite_existing, error);
      EXPECT_FALSE(error) << error.message();
      const std::uintmax_t cut = middle_of_last_mapped_part(read_file(path_));
      EXPECT_GT(cut, 0U) << path_ << " is no ELF module";
      if (cut > 0) fs::resize_file(path_, cut, error);
      EXPECT_FALSE(error) << error.message();
    }
    ~CutShort() {
      std::error_code error;
      fs::rename(path_ + ".whole", path_, error);
    }
    CutShort(const CutShort&) = delete;
    CutShort& operator=(const CutShort&) = delete;

   private:
    std::string path_;
  };

  // The module at `path` gone, or in its place the bytes of another file with a check file that
  // matches them (so that only what comes after the check can refuse it), for the length of a case.
  class Replaced {
   public:
    Replaced(const std::string& path, const std::optional<std::string>& bytes) : path_(path) {
      std::error_code error;
      fs::rename(path_, path_ + ".whole", error);
      EXPECT_FALSE(error) << error.message();
      fs::rename(path_ + ".sum", path_ + ".sum.whole", error);
      EXPECT_FALSE(error) << error.message();
      if (!bytes) return;
      write_file(path_, *bytes);
      write_file(path_ + ".sum", module_check_line(path_));
    }
    ~Replaced() {
      std::error_code error;
      fs::remove(path_, error);
      fs::remove(path_ + ".sum", error);
      fs::rename(path_ + ".whole", path_, error);
      fs::rename(path_ + ".sum.whole", path_ + ".sum", error);
    }
    Replaced(const Replaced&) = delete;
    Replaced& operator=(const Replaced&) = delete;

   private:
    std::string path_;
  };

  static TempFolder* installed_;
};

TempFolder* DamagedModules::installed_ = nullptr;

// Whatever stops the game's module from serving, the program says which module and why and ends
// with status 1 before any window, never with a crash. Started from a desktop entry, the error
// stream leads nowhere: the reason must reach the desktop's notifications. A stand-in notify-send
// on the PATH writes what it was asked to show.
TEST_F(DamagedModules, TheGameModuleIsRefusedWithItsReasonAndNoCrash) {
  TempFolder folder;
  const std::string tools = folder.file("tools");
  fs::create_directory(tools);
  const std::string shown = folder.file("notification");
  write_file(tools + "/notify-send", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + shown + ".part\"\nmv \"" + shown +
                                         ".part\" \"" + shown + "\"\n");
  ASSERT_EQ(::chmod((tools + "/notify-send").c_str(), 0755), 0);

  enum class Fault { cut_short, no_check_file, replaced };
  const struct {
    const char* why;
    Fault fault;
    std::optional<std::string> bytes;  // replaced: what stands in the module's place; none: nothing
    std::string damage;                // what the error stream and the notification must say
  } cases[] = {
      {"cut short", Fault::cut_short, std::nullopt, game_module + " is damaged"},
      {"without its check file", Fault::no_check_file, std::nullopt, game_module + " cannot be checked"},
      {"missing", Fault::replaced, std::nullopt, game_module + " is missing ("},
      {"no shared object", Fault::replaced, std::string("not a module\n"),
       game_module + " cannot be loaded: "},
      {"no table", Fault::replaced, read_file(ZENQUO_NO_TABLE_MODULE),
       game_module + " has no zenquo_module_table"},
      {"another version", Fault::replaced, read_file(ZENQUO_OLD_GAME_MODULE),
       game_module + " belongs to Zenquo 0.0.1, and this is Zenquo " ZENQUO_VERSION},
      {"another module", Fault::replaced, read_file(module(chart_module)),
       game_module + " is not the module of the game windows: it holds the progress chart"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    fs::remove(shown);
    std::optional<CutShort> cut;
    std::optional<Replaced> replaced;
    if (c.fault == Fault::cut_short) cut.emplace(module(game_module));
    if (c.fault == Fault::no_check_file)
      fs::rename(module(game_module) + ".sum", module(game_module) + ".sum.away");
    if (c.fault == Fault::replaced) replaced.emplace(module(game_module), c.bytes);
    ChildGame game;
    game.program = program();
    game.folder = folder.path();
    game.env = {{"PATH", tools + ":" + std::string(::getenv("PATH") != nullptr ? ::getenv("PATH") : "/usr/bin:/bin")}};
    const ChildOutcome outcome = testing::run_child_game(game);
    if (c.fault == Fault::no_check_file)
      fs::rename(module(game_module) + ".sum.away", module(game_module) + ".sum");
    EXPECT_FALSE(outcome.gave_up);
    EXPECT_EQ(outcome.signal, 0) << "the program was killed by " << ::strsignal(outcome.signal) << "\n" << outcome.errors;
    EXPECT_EQ(outcome.exit_status, 1) << outcome.errors;
    EXPECT_NE(outcome.errors.find("zenquo: cannot load the game: " + c.damage), std::string::npos) << outcome.errors;
    // The notifier runs on its own; the program does not wait for it.
    for (int i = 0; i < 600 && !fs::exists(shown); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(read_file(shown).find(c.damage), std::string::npos) << read_file(shown);
  }
}

// A module loaded during the game missing from the installation: the game plays to its end, and
// says which module is missing where its part would be (the sound cues, on the error stream).
struct MissingModuleCase {
  const char* name;
  const std::string* module;
  const char* looks;     // what the player looks at (ZENQUO_PLAYER_LOOKS)
  const char* reported;  // what the player reports, or else the error stream says
  bool on_error_stream;
};

class MissingModule : public DamagedModules, public ::testing::WithParamInterface<MissingModuleCase> {};

TEST_P(MissingModule, IsNamedAsMissingAndTheGameGoesOn) {
  const MissingModuleCase& c = GetParam();
  TempFolder folder;
  Replaced gone(module(*c.module), std::nullopt);
  ChildGame game;
  game.program = program();
  game.folder = folder.path();
  game.player_plugins = player_plugins;
  game.env.emplace_back("ZENQUO_PLAYER_LOOKS", c.looks);
  const ChildOutcome outcome = testing::run_child_game(game);
  EXPECT_FALSE(outcome.gave_up) << outcome.said << outcome.errors;
  EXPECT_EQ(outcome.signal, 0) << "the program was killed by " << ::strsignal(outcome.signal) << "\n"
                               << outcome.said << outcome.errors;
  EXPECT_EQ(outcome.exit_status, 0) << outcome.errors;
  const std::string expected = std::string(c.reported) + " " + *c.module + " is missing (";
  const std::string& where = c.on_error_stream ? outcome.errors : outcome.said;
  EXPECT_NE(where.find(expected), std::string::npos) << outcome.said << outcome.errors;
  EXPECT_NE(outcome.said.find("summary\n"), std::string::npos) << outcome.said;
  EXPECT_TRUE(outcome.said.ends_with("box Quit?\n")) << outcome.said;
}

// Offscreen, where no surface could be shown anyway, the picture names the missing module rather
// than blaming the display.
INSTANTIATE_TEST_SUITE_P(
    Modules, MissingModule,
    ::testing::Values(
        MissingModuleCase{"ProgressChart", &chart_module, "progress",
                          "progress The chart cannot be shown:", false},
        MissingModuleCase{"Surface", &surface_module, "picture",
                          "box Picture of the Function\npicture The 3D surface cannot be shown:", false},
        MissingModuleCase{"SoundCues", &cue_module, "", "zenquo: the sound cues cannot be played:", true}),
    [](const ::testing::TestParamInfo<MissingModuleCase>& row) { return std::string(row.param.name); });

struct LaterModuleCase {
  const char* name;
  const std::string* module;
  const char* looks;      // what the player looks at (ZENQUO_PLAYER_LOOKS)
  bool needs_display;     // the surface needs OpenGL, which offscreen does not offer
  const char* reported;   // the line the player reports
};

class LaterModule : public DamagedModules, public ::testing::WithParamInterface<LaterModuleCase> {};

// The game goes on to its end, with the reason where the chart or the surface would be.
TEST_P(LaterModule, IsRefusedWithItsReasonAndTheGameGoesOn) {
  const LaterModuleCase& c = GetParam();
  std::optional<testing::PrivateXServer> display;
  ChildGame game;
  if (c.needs_display) {
    display.emplace();
    if (display->display().empty()) GTEST_SKIP() << "no Xvfb here";
    game.env = xcb_on(display->display());
  }
  TempFolder folder;
  CutShort cut(module(*c.module));
  game.program = program();
  game.folder = folder.path();
  game.player_plugins = player_plugins;
  game.env.emplace_back("ZENQUO_PLAYER_LOOKS", c.looks);
  const ChildOutcome outcome = testing::run_child_game(game);
  EXPECT_FALSE(outcome.gave_up) << outcome.said << outcome.errors;
  EXPECT_EQ(outcome.signal, 0) << "the program was killed by " << ::strsignal(outcome.signal) << "\n"
                               << outcome.said << outcome.errors;
  EXPECT_EQ(outcome.exit_status, 0) << outcome.errors;
  EXPECT_NE(outcome.said.find(std::string(c.reported) + " is damaged: it has "), std::string::npos)
      << outcome.said;
  EXPECT_NE(outcome.said.find("summary\n"), std::string::npos) << outcome.said;
  EXPECT_TRUE(outcome.said.ends_with("box Quit?\n")) << outcome.said;
}

// Whole modules, on the same display: the player sees the surface and the chart, so the cases
// above can only fail on the damage.
TEST_F(DamagedModules, WholeModulesShowTheSurfaceAndTheChart) {
  testing::PrivateXServer display;
  if (display.display().empty()) GTEST_SKIP() << "no Xvfb here";
  TempFolder folder;
  ChildGame game;
  game.program = program();
  game.folder = folder.path();
  game.player_plugins = player_plugins;
  game.env = xcb_on(display.display());
  game.env.emplace_back("ZENQUO_PLAYER_LOOKS", "picture,progress");
  const ChildOutcome outcome = testing::run_child_game(game);
  EXPECT_EQ(outcome.exit_status, 0) << outcome.said << outcome.errors;
  EXPECT_NE(outcome.said.find("picture Turn the surface"), std::string::npos) << outcome.said;
  EXPECT_NE(outcome.said.find("summary\nprogress chart\n"), std::string::npos) << outcome.said;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, LaterModule,
    ::testing::Values(LaterModuleCase{"ProgressChart", &chart_module, "progress", false,
                                      "progress The chart cannot be shown: libzenquo_progress_chart.so"},
                      LaterModuleCase{"Surface", &surface_module, "picture", true,
                                      "box Picture of the Function\npicture The 3D surface cannot be shown: "
                                      "libzenquo_surface.so"}),
    [](const ::testing::TestParamInfo<LaterModuleCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zenquo
