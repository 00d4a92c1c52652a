/*
 * Starts a program with posix_spawn, its standard streams redirected by file actions, waits for it
 * to end, and returns its captured bytes and exit status. Input is written to a temporary file
 * before the spawn, and the output files are read after waitpid, so a program that writes a lot
 * never blocks on a full pipe. The broken-pipe case also changes this process's SIGPIPE action
 * around the spawn and puts it back straight after.
 */
#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace decima_calc_test {
namespace {

// A file under TMPDIR (or /tmp), removed with the object.
class TempFile {
public:
    TempFile() {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/decima_calc_XXXXXX";
        // mkstemp replaces the six X's inside path_ itself and creates the file; the descriptor is
        // closed at once because later uses, here and in the child, open the file by path.
        const int fd = mkstemp(path_.data());
        if (fd < 0) throw std::runtime_error("mkstemp failed for " + path_);
        close(fd);
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& bytes) const {
        std::ofstream out(path_, std::ios::binary);
        out << bytes;
    }

private:
    std::string path_;
};

}  // namespace

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                          Plumbing plumbing) {
    TempFile in;
    TempFile out;
    TempFile err;
    in.write(input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (plumbing) {
        case Plumbing::stdin_directory: posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0); break;
        case Plumbing::stdin_closed: posix_spawn_file_actions_addclose(&actions, 0); break;
        default: posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0); break;
    }
    int broken_pipe[2] = {-1, -1};
    switch (plumbing) {
        case Plumbing::stdout_full: posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0); break;
        case Plumbing::stdout_closed: posix_spawn_file_actions_addclose(&actions, 1); break;
        case Plumbing::stdout_broken_pipe:
            if (pipe(broken_pipe) != 0) throw std::runtime_error("pipe failed");
            close(broken_pipe[0]);  // nobody will ever read: every write is EPIPE
            posix_spawn_file_actions_adddup2(&actions, broken_pipe[1], 1);
            // File actions run in the order they were added, so descriptor 1 becomes the pipe
            // before the extra copy is closed.
            posix_spawn_file_actions_addclose(&actions, broken_pipe[1]);
            break;
        default: posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0); break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);

    // Default actions for every signal; an ignored SIGPIPE is inherited from
    // this process, which ignores it while it starts the program.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigfillset(&defaults);
    // A signal in this set is reset to its default in the child, so leaving SIGPIPE in would kill
    // the program at its first write instead of letting it see EPIPE.
    if (plumbing == Plumbing::stdout_broken_pipe) sigdelset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // argv borrows the strings of program and args, which outlive the spawn, and must end in a
    // null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    if (plumbing == Plumbing::stdout_broken_pipe) sigaction(SIGPIPE, &ignore, &previous);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    if (plumbing == Plumbing::stdout_broken_pipe) {
        sigaction(SIGPIPE, &previous, nullptr);
        close(broken_pipe[1]);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number rather than setting errno; it is tested after the
    // cleanup above, so a failed start also restores SIGPIPE and frees both objects.
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0) {
    }

    ProcessResult result;
    result.out = out.read();
    result.err = err.read();
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return result;
}

const std::string& program_under_test() {
    // The environment is read on the first call only; an empty variable counts as unset.
    static const std::string program = [] {
        const char* installed = std::getenv("DECIMA_CALC_PROGRAM");
        return std::string(installed != nullptr && *installed != '\0' ? installed : DECIMA_CALC_BUILT_PROGRAM);
    }();
    return program;
}

}  // namespace decima_calc_test
