/*
 * Keeps up to a given number of child processes running and collects their exit codes. RunAll
 * fills the free slots through Start, waits for one child to end, files its result under the index
 * of its spec and refills, so outcomes keep the spec order whatever order the children finish in.
 */
#include "tools/balance/RunPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

extern char** environ;

namespace tools {

namespace {

// Starts one run with its output going to its log; returns the child's pid or -1.
pid_t Start(const RunSpec& spec) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, spec.logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Must follow the open: stderr copies whatever stdout is at that moment, which is now the log.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (auto& a : spec.argv) argv.push_back(const_cast<char*>(a.c_str()));
  // posix_spawn needs a null at the end. The other pointers borrow from spec, which outlives the
  // call.
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    return -1;
  }
  return pid;
}

int ExitCodeOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Follows the shell's convention: a run killed by signal 9 reports 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::vector<RunOutcome> RunAll(const std::vector<RunSpec>& specs, int jobs) {
  std::vector<RunOutcome> outcomes(specs.size());
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < specs.size() || !running.empty()) {
    while (next < specs.size() && static_cast<int>(running.size()) < jobs) {
      const pid_t pid = Start(specs[next]);
      // A run that could not start takes no slot and keeps the default exit code of -1.
      if (pid > 0) running[pid] = next;
      ++next;
    }
    // Reached when each start in this round failed; there is no child to wait for, so the loop
    // tries the next specs.
    if (running.empty()) continue;
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) break;
    if (auto it = running.find(done); it != running.end()) {
      outcomes[it->second].exitCode = ExitCodeOf(status);
      running.erase(it);
    }
  }
  return outcomes;
}

}  // namespace tools
