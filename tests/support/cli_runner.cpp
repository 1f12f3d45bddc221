/*
 * Runs a program through the shell with its output and error streams written to files in a fresh
 * scratch folder, then returns the exit code with both texts and removes the folder.
 */
#include "cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "files.h"

namespace vantor::test {

CliResult RunCli(const std::string& args) {
  return RunProgram(VANTOR_CLI, args);
}

CliResult RunProgram(const std::string& program, const std::string& args) {
  const std::string dir = ScratchDir("run");
  const std::string out = dir + "/out", err = dir + "/err";
  const std::string command = program + " " + args + " >" + out + " 2>" + err + " </dev/null";
  int status = std::system(command.c_str());
  // A program ended by a signal is reported with exit code -1.
  CliResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(out), ReadText(err)};
  std::filesystem::remove_all(dir);
  return r;
}

}  // namespace vantor::test
