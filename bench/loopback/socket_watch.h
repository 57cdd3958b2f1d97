// What the kernel knows of another process's UDP socket: which one it is, its port, the bytes
// waiting in it, the datagrams it dropped for want of room and its receive buffer size.
#pragma once

#include <sys/types.h>

// One socket's row of /proc/net/udp.
struct UdpSocketRow {
  int localPort = 0;
  long receiveQueue = 0;  // bytes waiting to be read
  long drops = 0;         // datagrams dropped since the socket was opened
};

// The lowest-numbered socket descriptor of process pid (the coach and the trainer hold one):
// its descriptor number in fd and its inode as the result; 0 when the process has none (or has
// ended).
unsigned long socketInodeOf(pid_t pid, int& fd);

// Reads the row of the socket with inode from /proc/net/udp. False when no row has it (the
// socket is closed, or it is no IPv4 UDP socket).
bool readUdpRow(unsigned long inode, UdpSocketRow& row);

// SO_RCVBUF of descriptor fd of process pid, as getsockopt gives it to the process itself (the
// kernel doubles what was asked, for its bookkeeping); -1 when the descriptor cannot be had
// (pidfd_getfd needs a kernel of 5.6 or later and leave to trace the process).
int receiveBufferOf(pid_t pid, int fd);
