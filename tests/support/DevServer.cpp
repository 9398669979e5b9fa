/*
 * Runs the devserver executable as a child process for a test, with its faults, clock and log
 * files in a temporary folder. Start() forks the child and reads its stdout until the ready line
 * gives the port and CA file, so BaseUrl() is of use only after that. The faults and clock setters
 * talk to the child through files whose paths it got as arguments. Stop() ends and reaps the
 * child, and the destructor calls it before deleting the folders.
 */
#include "support/DevServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr auto c_startTimeout = std::chrono::seconds(20);
constexpr auto c_stopTimeout = std::chrono::seconds(5);

// Follows the shell's convention: a child killed by SIGKILL (9) gives 128 + 9 = 137.
int StatusCode(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

std::string DevServer::Executable() {
    return VANDREL_DEVSERVER_PATH;
}

DevServer::DevServer() {
    std::string pattern = (fs::temp_directory_path() / "vandrel-devserver-XXXXXX").string();
    // mkdtemp fills in the X's in place. On failure m_Root stays empty, which Start() reports and
    // the destructor checks before deleting.
    if (char* made = ::mkdtemp(pattern.data())) m_Root = made;
    m_DataDir = m_Root / "data";
    m_FaultsFile = m_Root / "faults.json";
    m_ClockFile = m_Root / "clock";
    m_LogFile = m_Root / "server.log";
}

DevServer::~DevServer() {
    Stop();
    std::error_code ec;
    if (!m_Root.empty()) fs::remove_all(m_Root, ec);
    // This folder lies outside m_Root and needs its own removal, which takes everything in it. The
    // error_code overloads keep the destructor from throwing.
    if (m_DefaultDataFolder) fs::remove_all(m_DataDir, ec);
}

// Takes effect only before Start(), which then leaves out --data.
void DevServer::UseDefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (!data || data[0] != '/') return;  // the server would take the real user's folder
    m_DefaultDataFolder = true;
    m_DataDir = fs::path(data) / "vandrel-devserver";
}

std::string DevServer::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(m_Port) + "/appli/qz3";
}

std::string DevServer::Log() const {
    std::ifstream in(m_LogFile, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void DevServer::SetFaults(const nlohmann::json& faults) {
    fs::path tmp = m_FaultsFile;
    // The temporary file sits beside its target because a rename cannot cross file systems. The
    // inner block closes the stream first, so the content is written out before the rename.
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << faults.dump();
    }
    // A rename, so the server never reads a half-written file.
    fs::rename(tmp, m_FaultsFile);
}

void DevServer::SetClockShift(std::int64_t seconds) {
    fs::path tmp = m_ClockFile;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << seconds;
    }
    fs::rename(tmp, m_ClockFile);
}

void DevServer::SetClockTo(const engine::DateTime& at) {
    // The real clock, not engine::DateTime's: tests replace that one.
    const std::int64_t real =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // With the real clock at 1,000 s after the epoch and `at` at 4,600 s, the shift written is
    // 3,600; an earlier `at` gives a negative one.
    SetClockShift((at.Ticks() - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond - real);
}

::testing::AssertionResult DevServer::Start(std::vector<std::string> extraArgs) {
    if (m_Root.empty()) return ::testing::AssertionFailure() << "no temporary folder for the devserver";
    if (IsRunning()) return ::testing::AssertionFailure() << "the devserver is running already";

    // Port 0 lets the system pick a free port, which the ready line then reports.
    std::vector<std::string> args = {Executable(), "--port", "0"};
    if (!m_DefaultDataFolder) args.insert(args.end(), {"--data", m_DataDir.string()});
    args.insert(args.end(), {"--faults", m_FaultsFile.string(), "--clock", m_ClockFile.string()});
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    // These pointers lead into the strings of `args`, which must stay unchanged until execv.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    // O_CLOEXEC keeps the original descriptors out of the server; the copies dup2 makes lack the
    // flag and survive execv.
    if (::pipe2(out, O_CLOEXEC) != 0) return ::testing::AssertionFailure() << "pipe failed";
    int log = ::open(m_LogFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return ::testing::AssertionFailure() << "cannot open " << m_LogFile;
    }
    pid_t parent = ::getpid();
    pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec. The server goes with this thread if
        // the test dies without its destructor (a crash, a kill by ctest's time-out).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no signal would ever come; a changed parent
        // id reveals that.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(log);
    if (pid < 0) {
        ::close(out[0]);
        return ::testing::AssertionFailure() << "fork failed";
    }
    m_Pid = pid;
    m_StdoutFd = out[0];

    std::string line;
    auto deadline = std::chrono::steady_clock::now() + c_startTimeout;
    std::string failure;
    // The line may arrive in pieces, so reading goes on until a newline or the deadline.
    while (line.find('\n') == std::string::npos) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            failure = "no first line within " + std::to_string(c_startTimeout.count()) + " s";
            break;
        }
        pollfd p{m_StdoutFd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        char buffer[256];
        ssize_t n = ::read(m_StdoutFd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero is end of file: the parent has closed its own write end, so a child that dies early
        // shows here at once, not after the full 20 s.
        if (n <= 0) {
            failure = "the devserver ended before it was listening";
            break;
        }
        line.append(buffer, static_cast<size_t>(n));
    }
    std::smatch m;
    static const std::regex c_ready(
        R"(^vandrel-devserver listening on https://127\.0\.0\.1:(\d+) ca=(.+)\n)");
    if (failure.empty() && !std::regex_search(line, m, c_ready)) failure = "unexpected first line: " + line;
    if (!failure.empty()) {
        // Stopping first gives the exit code and lets the child finish writing before Log() reads
        // the file.
        int code = Stop();
        return ::testing::AssertionFailure()
               << failure << " (" << Executable() << ", exit " << code << ")\n--- devserver log ---\n"
               << Log();
    }
    m_Port = std::stoi(m[1].str());
    m_CaFile = m[2].str();
    return ::testing::AssertionSuccess();
}

// Asks with SIGTERM, looks every 10 ms for up to 5 s, then kills. Returns -1 when no child is
// running, so a repeated call does nothing.
int DevServer::Stop() {
    if (m_Pid <= 0) return -1;
    ::kill(m_Pid, SIGTERM);
    int status = 0;
    pid_t done = 0;
    auto deadline = std::chrono::steady_clock::now() + c_stopTimeout;
    while ((done = ::waitpid(m_Pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(m_Pid, SIGKILL);
        done = ::waitpid(m_Pid, &status, 0);
    }
    // Once reaped, the id may be reused by another process, so it must not be signalled again.
    m_Pid = -1;
    if (m_StdoutFd >= 0) ::close(m_StdoutFd);
    m_StdoutFd = -1;
    return done > 0 ? StatusCode(status) : -1;
}
