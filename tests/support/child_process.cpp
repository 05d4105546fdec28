/*
 * Starts a program with its input and output on pipes and its standard error in a scratch file,
 * then talks to it line by line. The end of the program is collected in one place, Reap, which
 * keeps the status because the system hands it out once.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

namespace zarv {
namespace {

constexpr const char* kErrorFile = "stderr";
constexpr int kFirstSignalStatus = 128;

// Close-on-exec keeps these descriptors out of the child, apart from the copies made by adddup2.
// The struct closes nothing itself; ChildProcess does that.
struct Pipe {
    Pipe() {
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        readEnd = ends[0];
        writeEnd = ends[1];
    }

    int readEnd;
    int writeEnd;
};

// The pointers lead into the given strings, which must stay alive and unchanged while the result
// is in use.
std::vector<char*> NullEnded(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> flags,
                           std::vector<std::string> settings) {
    // The program is looked for beside the test's own executable, and its path doubles as its
    // first argument.
    flags.insert(flags.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    // The child gets just the listed settings as its environment, so what it needs to load and to
    // run under sanitizers is passed on by hand.
    for (const char* inherited : {"LD_LIBRARY_PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(inherited)) settings.push_back(fmt::format("{}={}", inherited, value));
    }
    // Writing to a program that has died must fail the test, not end it.
    std::signal(SIGPIPE, SIG_IGN);

    const Pipe toChild;
    const Pipe fromChild;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, toChild.readEnd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, fromChild.writeEnd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (scratch.Path() / kErrorFile).c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    // posix_spawn returns its error number rather than setting errno.
    const int failure =
        posix_spawn(&id, flags.front().c_str(), &files, nullptr, NullEnded(flags).data(), NullEnded(settings).data());
    posix_spawn_file_actions_destroy(&files);
    // While this process held the child's write end too, ReadLine would never see the end of the
    // output.
    close(toChild.readEnd);
    close(fromChild.writeEnd);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), flags.front());
    input = toChild.writeEnd;
    output = fdopen(fromChild.readEnd, "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Reap(0);
    close(input);
    std::fclose(output);
}

void ChildProcess::WriteLine(const std::string& line) {
    if (dprintf(input, "%s\n", line.c_str()) < 0) throw std::system_error(errno, std::generic_category(), line);
}

// An unfinished last line is dropped: "ab", a line break and "cd" give "ab" and then nothing.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int next = std::getc(output); next != EOF; next = std::getc(output)) {
        if (next == '\n') return line;
        line += static_cast<char>(next);
    }
    return std::nullopt;
}

std::string ChildProcess::ErrorOutput() const {
    return scratch.Read(kErrorFile);
}

// Once the child is reaped, its id may belong to another process.
void ChildProcess::Signal(int signal) {
    if (!exitStatus) kill(id, signal);
}

int ChildProcess::ExitStatus() {
    Reap(0);
    return exitStatus.value();
}

bool ChildProcess::IsRunning() {
    Reap(WNOHANG);
    return !exitStatus;
}

void ChildProcess::Reap(int waitOptions) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 for a child that still runs, and the status stays empty.
    if (exitStatus || waitpid(id, &status, waitOptions) != id) return;
    // Exit code 3 stays 3; death by SIGKILL, signal 9, gives 137.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : kFirstSignalStatus + WTERMSIG(status);
}

}  // namespace zarv
