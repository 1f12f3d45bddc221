// The editor's start-up as a whole process: from exec to the window painted
// into a picture and the process gone, with the demo image open. English is
// the baseline; a translated window loads its translation and Qt's, and is
// laid out with longer texts (Arabic also mirrored). Each figure is the
// median of several runs.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The environment of this process with the desktop's language set to
// `locale` and a settings folder of its own, so no language remembered in
// Options gets in the way.
std::vector<std::string> Environment(const std::string& locale, const std::string& config) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "LANGUAGE" && name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG" &&
        name != "XDG_CONFIG_HOME")
      env.push_back(entry);
  }
  env.push_back("LANG=" + locale);
  env.push_back("XDG_CONFIG_HOME=" + config);
  if (!std::getenv("QT_QPA_PLATFORM")) env.push_back("QT_QPA_PLATFORM=offscreen");
  return env;
}

void BM_StartUpToAPaintedWindow(benchmark::State& state, const std::string& locale) {
  const auto scratch = std::filesystem::temp_directory_path() / ("vantor-startup-" + locale);
  std::filesystem::create_directories(scratch);
  const std::string picture = (scratch / "window.png").string();
  std::vector<std::string> args = {VANTOR_EDITOR, "--screenshot", picture,
                                   VANTOR_DEMO_DIR "/demo-1.5.bin"};
  std::vector<std::string> env = Environment(locale, (scratch / "config").string());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) {
      state.SkipWithError("the editor could not be started");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the editor did not paint its window");
      break;
    }
  }
  std::filesystem::remove_all(scratch);
}

// One run is a whole process; seven of them give the median.
void WholeProcessRuns(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->UseRealTime()
      ->Iterations(1)
      ->Repetitions(7)
      ->ReportAggregatesOnly(true);
}

}  // namespace

BENCHMARK_CAPTURE(BM_StartUpToAPaintedWindow, English_baseline, std::string("en_US.UTF-8"))
    ->Apply(WholeProcessRuns);
BENCHMARK_CAPTURE(BM_StartUpToAPaintedWindow, German, std::string("de_DE.UTF-8"))
    ->Apply(WholeProcessRuns);
BENCHMARK_CAPTURE(BM_StartUpToAPaintedWindow, Arabic, std::string("ar_EG.UTF-8"))
    ->Apply(WholeProcessRuns);
