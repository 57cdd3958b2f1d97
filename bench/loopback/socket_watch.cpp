// Looking at another process's UDP socket through /proc and a duplicate of its descriptor.
#include "bench/loopback/socket_watch.h"

#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

unsigned long socketInodeOf(pid_t pid, int& fd) {
  const std::filesystem::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
  std::error_code error;
  unsigned long found = 0;
  int foundFd = -1;
  // Through the error_code, an fd directory that cannot be opened, as for a process that has
  // ended, yields no entries, so fd becomes -1 and the result 0.
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
    std::error_code linkError;
    const std::string target = std::filesystem::read_symlink(entry.path(), linkError).string();
    if (linkError || target.rfind("socket:[", 0) != 0) continue;
    const int number = std::atoi(entry.path().filename().c_str());
    // This keeps the lowest descriptor number, whatever order the directory lists them in.
    if (foundFd >= 0 && number > foundFd) continue;
    foundFd = number;
    // This skips the 8 characters of "socket:[", and strtoul stops at the closing bracket.
    found = std::strtoul(target.c_str() + 8, nullptr, 10);
  }
  fd = foundFd;
  return found;
}

bool readUdpRow(unsigned long inode, UdpSocketRow& row) {
  // "SL: LOCAL_ADDR:PORT REM_ADDR:PORT ST TX_QUEUE:RX_QUEUE TR:WHEN RETRNSMT UID TIMEOUT INODE
  // REF POINTER DROPS", addresses, ports and queues in hexadecimal.
  std::ifstream table("/proc/net/udp");
  std::string line;
  std::getline(table, line);
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout;
    unsigned long rowInode = 0;
    std::string references, pointer;
    long drops = 0;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
        timeout >> rowInode >> references >> pointer >> drops;
    // Rows that do not parse in full, or that belong to another socket, are passed over.
    if (!fields || rowInode != inode) continue;
    const std::size_t portColon = local.find(':');
    const std::size_t queueColon = queues.find(':');
    if (portColon == std::string::npos || queueColon == std::string::npos) return false;
    // The port is hexadecimal, so a local field ending in ":1770" gives port 6000.
    row.localPort = static_cast<int>(std::strtol(local.c_str() + portColon + 1, nullptr, 16));
    // The part after the colon is the receive queue, so "00000000:00000300" gives 768 bytes.
    row.receiveQueue = std::strtol(queues.c_str() + queueColon + 1, nullptr, 16);
    row.drops = drops;
    return true;
  }
  return false;
}

int receiveBufferOf(pid_t pid, int fd) {
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_getfd)
  const int process = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (process < 0) return -1;
  // The copy refers to the same open socket, so the options read through it are the target's.
  const int copy = static_cast<int>(::syscall(SYS_pidfd_getfd, process, fd, 0));
  ::close(process);
  if (copy < 0) return -1;
  int size = -1;
  socklen_t length = sizeof size;
  if (::getsockopt(copy, SOL_SOCKET, SO_RCVBUF, &size, &length) != 0) size = -1;
  ::close(copy);
  return size;
#else
  (void)pid;
  (void)fd;
  // Without the pidfd system calls in the headers, the result is always -1.
  return -1;
#endif
}
