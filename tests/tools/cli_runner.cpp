/*
 * Runs the command-line program through the shell with stdout and stderr sent to files in a
 * scratch folder and stdin taken from /dev/null, then returns the exit code with both texts and
 * removes the folder. Scratch folders sit under the system temp directory, named by process id and
 * purpose, and any leftover folder of that name is wiped first.
 */
#include "cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vantor::test {

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

std::string ScratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() /
             ("vantor-cli-test-" + std::to_string(::getpid()) + "-" + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

CliResult RunCli(const std::string& args) {
  const std::string dir = ScratchDir("run");
  const std::string out = dir + "/out", err = dir + "/err";
  const std::string command =
      std::string(VANTOR_CLI) + " " + args + " >" + out + " 2>" + err + " </dev/null";
  int status = std::system(command.c_str());
  // A run that did not exit normally, such as one ended by a signal, reports exit code -1.
  CliResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out), Slurp(err)};
  std::filesystem::remove_all(dir);
  return r;
}

std::string Demo(const char* version) {
  return std::string(VANTOR_DEMO_DIR) + "/demo-" + version + ".bin";
}

std::vector<uint8_t> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace vantor::test
