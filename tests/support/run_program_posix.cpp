/*
 * Runs a program through posix_spawn with its standard streams bound to files, then collects exit
 * status, peak memory and output. With files in place of pipes the runner can wait first and read
 * afterwards, as no pipe can fill up and block the child.
 */
#include "run_program.h"
#include "run_program_platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

TempFile::TempFile()
{
    const char *dir = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, and both mean /tmp.
    std::string pattern = std::string(dir && *dir ? dir : "/tmp") + "/pelvora-test-XXXXXX";
    // mkstemp creates the file and writes its name over the X's, so the pattern must be writable.
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file " + pattern + ": " + std::strerror(errno));
    close(fd);
    path = pattern;
}

ProgramResult runProgramOnFile(const std::string &program, const std::vector<std::string> &args,
                               const std::string &inputPath, const std::vector<std::string> &environment,
                               bool discardOutput)
{
    TempFile out, err;

    std::vector<std::string> env = environment;
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        const std::string prefix = std::string(name) + "=";
        const bool given =
            std::any_of(env.begin(), env.end(), [&](const std::string &e) { return e.rfind(prefix, 0) == 0; });
        // An entry from the caller wins over this process's own value.
        if (const char *value = std::getenv(name); value && !given)
            env.push_back(prefix + value);
    }
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);
    // These pointers reach into the strings of `env`, which must not change from here until the
    // spawn.
    std::vector<char *> envp;
    for (std::string &entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    // No O_CREAT is needed, since TempFile has already made the file.
    posix_spawn_file_actions_addopen(&actions, 1, discardOutput ? "/dev/null" : out.path.c_str(), O_WRONLY | O_TRUNC,
                                     0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path.c_str(), O_WRONLY | O_TRUNC, 0);

    ProgramResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number; exitStatus stays -1 here.
    if (spawned != 0) {
        result.err = "cannot start " + program;
        return result;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // A program ended by a signal keeps exitStatus at -1, though its output is still collected.
    if (WIFEXITED(status))
        result.exitStatus = WEXITSTATUS(status);
    result.maxResidentKiB = usage.ru_maxrss;
    result.out = out.read();
    result.err = err.read();
    return result;
}
