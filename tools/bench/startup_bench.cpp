// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How long the game takes from launch until its splash is on screen, and how much memory it has
// taken by then, against a minimal Qt Widgets window with a menu bar measured the same way in the
// same run.
//
//   startup_bench <runs> <game> <baseline> [<case> <history> [<baseline history>]]
//
// With a case, the game's folder holds "vexdata.txt" as a symbolic link to <history> (a pipe, a
// device, a file of crafted names), and the figures are named after the case; with a baseline
// history, the baseline program's folder holds one too (the game itself on ordinary names, say).
//
// Runs on an X server (scripts/bench starts Xvfb). "On screen" is seen from outside, the way a
// player sees it: the pixel at the centre of the screen turns the splash's blue, which both
// windows show there once they are painted. Neither program is changed or told it is measured.
// Each program runs in a fresh empty folder, as on a first start, and is ended as soon as it is
// seen; its peak resident memory (max RSS) is what the kernel counted up to then.
//
// Prints "startup_time ratio <game / baseline> goal 1.05" and "startup_memory ratio ... goal 1.05"
// (goal 1.5 for a case), each the ratio of the medians over the runs, and the figures themselves
// on the error stream, with the processor time each took (user and system), which other work on
// the machine disturbs less than the time on the clock.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// A plain first start must stay within 5 % of the minimal window; the cases of a hostile history
// only show that it is not read at start-up, and keep a wider margin.
constexpr double goal = 1.05;
constexpr double case_goal = 1.5;
constexpr auto give_up = std::chrono::seconds(30);
constexpr auto poll_every = std::chrono::microseconds(500);

[[noreturn]] void die(const std::string& why) {
  std::fprintf(stderr, "startup_bench: %s\n", why.c_str());
  std::exit(1);
}

// The colour of one pixel of the screen, read back from the X server.
class ScreenProbe {
 public:
  ScreenProbe() {
    int screen_number = 0;
    connection_ = xcb_connect(nullptr, &screen_number);
    if (xcb_connection_has_error(connection_)) die("cannot reach the X server (is DISPLAY set?)");
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&it);
    screen_ = it.data;
    x_ = static_cast<std::int16_t>(screen_->width_in_pixels / 2);
    y_ = static_cast<std::int16_t>(screen_->height_in_pixels / 2);
    find_masks();
  }
  ~ScreenProbe() { xcb_disconnect(connection_); }
  ScreenProbe(const ScreenProbe&) = delete;
  ScreenProbe& operator=(const ScreenProbe&) = delete;

  // Whether the centre pixel is exactly RGB(0, 0, 255).
  bool centre_is_blue() {
    xcb_get_image_cookie_t cookie =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_->root, x_, y_, 1, 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
        xcb_get_image_reply(connection_, cookie, nullptr), &std::free);
    if (!reply) die("the X server did not answer a pixel request");
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    const int length = xcb_get_image_data_length(reply.get());
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, data, static_cast<std::size_t>(std::min(length, 4)));
    return (pixel & red_mask_) == 0 && (pixel & green_mask_) == 0 && (pixel & blue_mask_) == blue_mask_;
  }

 private:
  void find_masks() {
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen_); d.rem; xcb_depth_next(&d)) {
      for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
        if (v.data->visual_id != screen_->root_visual) continue;
        red_mask_ = v.data->red_mask;
        green_mask_ = v.data->green_mask;
        blue_mask_ = v.data->blue_mask;
        return;
      }
    }
    die("the screen's visual is not known");
  }

  xcb_connection_t* connection_ = nullptr;
  xcb_screen_t* screen_ = nullptr;
  std::int16_t x_ = 0;
  std::int16_t y_ = 0;
  std::uint32_t red_mask_ = 0;
  std::uint32_t green_mask_ = 0;
  std::uint32_t blue_mask_ = 0;
};

struct Sample {
  double seconds = 0;
  double megabytes = 0;
  double cpu_seconds = 0;  // user and system time of the process, less disturbed by other work
};

pid_t launch(const std::string& program, const std::filesystem::path& folder) {
  const pid_t pid = ::fork();
  if (pid < 0) die("fork failed");
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) _exit(126);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};
    ::execv(program.c_str(), argv);
    _exit(127);
  }
  return pid;
}

Sample measure(ScreenProbe& probe, const std::string& program, const std::filesystem::path& scratch,
               const std::string& history = {}) {
  // The last program's window must be gone first.
  const auto wait_start = std::chrono::steady_clock::now();
  while (probe.centre_is_blue()) {
    if (std::chrono::steady_clock::now() - wait_start > give_up)
      die("the screen stays blue with nothing running");
    std::this_thread::sleep_for(poll_every);
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  std::filesystem::create_directories(scratch);
  if (!history.empty()) std::filesystem::create_symlink(history, scratch / "vexdata.txt");

  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = launch(program, scratch);
  Sample sample;
  for (;;) {
    if (probe.centre_is_blue()) {
      sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) {
      die(program + " ended before its window was seen (exit status " + std::to_string(WEXITSTATUS(status)) +
          ")");
    }
    if (std::chrono::steady_clock::now() - start > give_up) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      die(program + " showed no blue at the centre of the screen within 30 seconds");
    }
    std::this_thread::sleep_for(poll_every);
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  struct rusage usage {};
  if (::wait4(pid, &status, 0, &usage) != pid) die("wait4 failed");
  sample.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // the kernel counts KiB
  const auto seconds_of = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  sample.cpu_seconds = seconds_of(usage.ru_utime) + seconds_of(usage.ru_stime);
  return sample;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc == 5 || argc > 7) {
    std::fprintf(stderr,
                 "usage: startup_bench <runs> <game> <baseline> [<case> <history> [<baseline history>]]\n");
    return 2;
  }
  const std::string suffix = argc >= 6 ? std::string("_") + argv[4] : "";
  const std::string history = argc >= 6 ? std::filesystem::absolute(argv[5]).string() : "";
  const std::string baseline_history = argc == 7 ? std::filesystem::absolute(argv[6]).string() : "";
  const int runs = std::max(1, std::atoi(argv[1]));
  // Each program starts in a folder of its own.
  const std::string game = std::filesystem::absolute(argv[2]).string();
  const std::string baseline = std::filesystem::absolute(argv[3]).string();
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("startup_bench_" + std::to_string(::getpid()));

  ScreenProbe probe;
  // One untimed start of each fills the file and font caches, as on any start but the very first.
  measure(probe, game, scratch, history);
  measure(probe, baseline, scratch, baseline_history);

  // Alternating, so that a burst of other work on the machine slows both alike.
  std::vector<double> game_s, game_mb, base_s, base_mb, game_cpu, base_cpu;
  for (int i = 0; i < runs; ++i) {
    const Sample g = measure(probe, game, scratch, history);
    const Sample b = measure(probe, baseline, scratch, baseline_history);
    game_s.push_back(g.seconds);
    game_mb.push_back(g.megabytes);
    base_s.push_back(b.seconds);
    base_mb.push_back(b.megabytes);
    game_cpu.push_back(g.cpu_seconds);
    base_cpu.push_back(b.cpu_seconds);
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);

  const double gs = median(game_s), bs = median(base_s), gm = median(game_mb), bm = median(base_mb);
  const char* name = suffix.c_str();
  const double goal_here = suffix.empty() ? goal : case_goal;
  std::printf("startup_time%s ratio %.2f goal %.2f\n", name, gs / bs, goal_here);
  std::printf("startup_memory%s ratio %.2f goal %.2f\n", name, gm / bm, goal_here);
  std::fprintf(stderr, "  startup_time%s: game %.1f ms, baseline %.1f ms (medians of %d runs)\n", name,
               gs * 1e3, bs * 1e3, runs);
  std::fprintf(stderr, "  startup_memory%s: game %.1f MiB, baseline %.1f MiB (max RSS)\n", name, gm, bm);
  std::fprintf(stderr, "  startup_cpu%s: game %.1f ms, baseline %.1f ms (user and system time, medians)\n", name,
               median(game_cpu) * 1e3, median(base_cpu) * 1e3);
  return 0;
}
