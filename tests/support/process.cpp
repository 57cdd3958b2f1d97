// Process, port and file helpers of the end-to-end tests.
#include "tests/support/process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace test_support {

namespace {

// A descriptor to write the output to: the file (created or truncated), or for
// CLOSED_PIPE the writing end of a pipe whose reading end is already closed.
// -1 on failure. A terminal device is opened without becoming the test's
// controlling terminal.
int openOutput(const std::string& file) {
  // Any name other than CLOSED_PIPE is taken as a path. O_CLOEXEC keeps this descriptor out of the
  // program, which gets only the dup2 copies made in the child.
  if (file != CLOSED_PIPE)
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  // The reading end is closed at once. The first write to ends[1] then raises SIGPIPE in the
  // program or, where SIGPIPE is ignored, fails with EPIPE.
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
  ::close(ends[0]);
  return ends[1];
}

}  // namespace

// All three streams are opened before forking. On a failure, nullptr is returned with nothing
// started, and every descriptor already opened is closed again.
std::unique_ptr<ChildProcess> ChildProcess::start(const std::string& program,
                                                  const std::vector<std::string>& args,
                                                  const std::string& stdoutFile,
                                                  const std::string& stderrFile) {
  int out = openOutput(stdoutFile);
  int err = openOutput(stderrFile);
  int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (out < 0 || err < 0 || in < 0) {
    if (out >= 0) ::close(out);
    if (err >= 0) ::close(err);
    if (in >= 0) ::close(in);
    return nullptr;
  }
  // argStore owns the strings that argv points into, so it must live until execv. a.data() gives
  // the non-const char* that execv takes.
  std::vector<std::string> argStore;
  argStore.push_back(program);
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Read before fork, so the child only has to count up to this number when close_range fails.
  const long openMax = ::sysconf(_SC_OPEN_MAX);
  pid_t pid = ::fork();
  if (pid == 0) {
    // Child: a clean signal state (whatever runs the tests may ignore SIGPIPE,
    // and an ignored signal stays ignored across exec), the files as its streams.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    // None of the test's descriptors (its sockets above all) is handed on to the program.
    if (::close_range(3, ~0U, 0) != 0) {
      // Fallback that closes every possible descriptor one by one. Descriptors 0 to 2 are dup2
      // copies, which do not carry O_CLOEXEC, so they survive execv while the originals close.
      for (long fd = 3; fd < openMax; ++fd) ::close(static_cast<int>(fd));
    }
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(out);
  ::close(err);
  ::close(in);
  // The parent's copies of the three streams are closed whether or not fork worked. A program that
  // cannot be executed is not caught here: its child exits with 127, which exitStatus() reports.
  if (pid < 0) return nullptr;
  return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

// A program not yet seen to end is killed and waited for, so no zombie is left.
ChildProcess::~ChildProcess() {
  if (!ended_) kill();
}

// Polls waitpid with WNOHANG every 5 ms until the deadline; r == 0 means still running. Once
// reaped, ended_ stays true and later calls return true at once, since a pid is not waited for
// twice.
bool ChildProcess::waitFor(std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!ended_) {
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
      ended_ = true;
      status_ = status;
      break;
    }
    // A failing waitpid is taken as an end with unknown status. status_ becomes -1, so
    // exitStatus() gives -1 and termSignal() gives 0.
    if (r < 0) {
      ended_ = true;
      status_ = -1;
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// A zero timeout makes waitFor a single non-blocking check, which also reaps a program that has
// just ended.
bool ChildProcess::running() {
  return !waitFor(std::chrono::milliseconds(0));
}

bool ChildProcess::signal(int sig) {
  // Checking first keeps kill(2) away from a pid that has already been reaped.
  if (!running()) return false;
  return ::kill(pid_, sig) == 0;
}

bool ChildProcess::signalPending(int sig) {
  if (!running()) return false;
  // /proc/PID/status shows the pending signals of the thread ("SigPnd") and of the whole
  // process ("ShdPnd") as hexadecimal masks, bit sig - 1 for sig.
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    // Both prefixes are seven characters long, so the mask starts at c_str() + 7, and strtoull
    // skips the whitespace before the hex digits. For example, signal 10 is bit 9, mask value
    // 0x200.
    if (line.rfind("SigPnd:", 0) != 0 && line.rfind("ShdPnd:", 0) != 0) continue;
    unsigned long long mask = std::strtoull(line.c_str() + 7, nullptr, 16);
    if (mask & (1ULL << (sig - 1))) return true;
  }
  return false;
}

void ChildProcess::kill() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  // SIGKILL cannot be caught, so this blocking wait ends once the kernel has stopped the program.
  if (::waitpid(pid_, &status, 0) == pid_) status_ = status;
  ended_ = true;
}

int ChildProcess::exitStatus() const {
  // A status_ of -1 marks an end whose status waitpid could not give.
  if (!ended_ || status_ == -1 || !WIFEXITED(status_)) return -1;
  return WEXITSTATUS(status_);
}

int ChildProcess::termSignal() const {
  if (!ended_ || status_ == -1 || !WIFSIGNALED(status_)) return 0;
  return WTERMSIG(status_);
}

// Binding port 0 lets the kernel choose a free port, and getsockname reads which one. The socket
// is closed before returning, and -1 is returned on any failure.
int freeUdpPort() {
  int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int port = -1;
  socklen_t length = sizeof address;
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  ::close(s);
  return port;
}

// Once the first socket is closed, a second request can return the same port, so second is asked
// for again until it differs. A failed first (-1) ends the loop at once, and any failure sets both
// to -1.
void freeUdpPortPair(int& first, int& second) {
  first = freeUdpPort();
  do second = freeUdpPort();
  while (first > 0 && second == first);
  if (first <= 0 || second <= 0) first = second = -1;
}

bool udpPortTaken(int port) {
  int s = ::socket(AF_INET, SOCK_DGRAM, 0);
  // Without a socket the port cannot be tested, so it counts as taken.
  if (s < 0) return true;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  // bind on the exact port fails when another socket already holds it. The test socket is closed
  // again at once.
  bool taken = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0;
  ::close(s);
  return taken;
}

bool udpPortBoundBy(pid_t pid, int port) {
  // The inodes of the sockets bound to port: /proc/net/udp lists "SL: ADDR:PORT REMOTE ST
  // TX:RX TR:WHEN RETRNSMT UID TIMEOUT INODE ...", ports in hexadecimal.
  std::vector<std::string> inodes;
  // Only the IPv4 table is read, and a socket on any local address counts if its port matches.
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);  // the header
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> inode;
    size_t colon = local.find(':');
    if (colon == std::string::npos || inode.empty()) continue;
    // The port is the hex part after the colon of the local address; for example, port 6000 shows
    // as 1770.
    if (std::strtol(local.c_str() + colon + 1, nullptr, 16) == port) inodes.push_back(inode);
  }
  if (inodes.empty()) return false;
  std::error_code error;
  const std::string fdDirectory = "/proc/" + std::to_string(pid) + "/fd";
  // Each socket descriptor's link reads socket:[INODE]. An unreadable directory (the process is
  // gone) gives an empty loop and false. A failed read_symlink gives an empty target, which
  // matches nothing.
  for (const auto& entry : std::filesystem::directory_iterator(fdDirectory, error)) {
    std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    for (const std::string& inode : inodes) {
      if (target == "socket:[" + inode + "]") return true;
    }
  }
  return false;
}

TempDir::TempDir() {
  char pattern[] = "/tmp/touchliner-test-XXXXXX";
  // mkdtemp replaces XXXXXX with a unique suffix and creates the directory. On failure path_ stays
  // empty and the destructor removes nothing.
  if (char* made = ::mkdtemp(pattern)) path_ = made;
}

TempDir::~TempDir() {
  if (path_.empty()) return;
  std::error_code ignored;
  // The error_code overload keeps removal failures from throwing out of a destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  // Streaming the whole buffer copies every byte, and binary mode leaves line ends unchanged. A
  // file that cannot be opened gives an empty string.
  text << in.rdbuf();
  return text.str();
}

bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // False when opening or writing failed.
  return static_cast<bool>(out);
}

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    // At the deadline the condition is asked once more, so one that came true during the last
    // sleep still counts. With a zero timeout it is asked at most twice.
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace test_support
