/*
 * Runs a program to completion with its three standard streams redirected to temporary files, then
 * reads back what it wrote. The input is written in full before the child starts, and the output
 * is read only after the child has been waited for, so no pipe can fill up and block either side.
 * The temporary files belong to objects local to the call, so they are removed on return and also
 * when an exception leaves it.
 */
#include "run_program.h"

#include <fcntl.h>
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
        // mkstemp replaces the six X's in place, so path_ holds the real name from here on.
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

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args, const std::string& input) {
    TempFile in;
    TempFile out;
    TempFile err;
    in.write(input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.path().c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.path().c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.path().c_str(), O_WRONLY | O_TRUNC, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    // The error number is the return value, not errno, and PATH is not searched, so program must
    // be a path.
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
    int wstatus = 0;
    // A signal can make the wait return -1; wstatus is meaningful only once the call has
    // succeeded.
    while (waitpid(pid, &wstatus, 0) < 0) {
    }

    ProcessResult result;
    result.out = out.read();
    result.err = err.read();
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return result;
}

}  // namespace decima_calc_test
