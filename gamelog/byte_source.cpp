// Plain or gzip-compressed file bytes through a fixed input buffer.
#include "gamelog/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Compressed bytes read from the file at a time.
constexpr std::size_t kInputSize = 128 * 1024;

// Window bits for inflateInit2: the largest window, gzip header and trailer expected.
constexpr int kGzipWindowBits = 15 + 16;

bool startsGzipMember(const char* bytes, std::size_t size) {
  return size >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

// read() retried on EINTR.
long readFully(int fd, char* out, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, out, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}

}  // namespace

ByteSource::ByteSource() = default;

ByteSource::~ByteSource() {
  if (stream_) inflateEnd(stream_.get());
  if (fd_ >= 0) ::close(fd_);
}

bool ByteSource::open(const std::string& path, std::string& reason) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat status {};
  if (::fstat(fd_, &status) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  if (S_ISDIR(status.st_mode)) {
    reason = "it is a folder";
    return false;
  }
  input_ = std::make_unique<char[]>(kInputSize);
  if (refill(reason) < 0) return false;
  // The magic bytes may be split over two reads only for a file that is not
  // regular (a pipe); then one more read settles it.
  if (inputEnd_ == 1) {
    const long more = readFully(fd_, input_.get() + 1, kInputSize - 1);
    if (more < 0) {
      reason = std::strerror(errno);
      return false;
    }
    inputEnd_ += static_cast<std::size_t>(more);
  }
  if (!startsGzipMember(input_.get(), inputEnd_)) return true;
  stream_ = std::make_unique<z_stream_s>();
  std::memset(stream_.get(), 0, sizeof(z_stream_s));
  if (inflateInit2(stream_.get(), kGzipWindowBits) != Z_OK) {
    stream_.reset();
    reason = "out of memory";
    return false;
  }
  return true;
}

long ByteSource::refill(std::string& reason) {
  if (inputBegin_ < inputEnd_) return static_cast<long>(inputEnd_ - inputBegin_);
  const long got = readFully(fd_, input_.get(), kInputSize);
  if (got < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  inputBegin_ = 0;
  inputEnd_ = static_cast<std::size_t>(got);
  return got;
}

long ByteSource::read(char* out, std::size_t size, std::string& reason) {
  if (stream_) return readCompressed(out, size, reason);
  // Plain: first what open() read, then straight from the file.
  if (inputBegin_ < inputEnd_) {
    const std::size_t count = std::min(size, inputEnd_ - inputBegin_);
    std::memcpy(out, input_.get() + inputBegin_, count);
    inputBegin_ += count;
    return static_cast<long>(count);
  }
  const long got = readFully(fd_, out, size);
  if (got < 0) reason = std::strerror(errno);
  return got;
}

long ByteSource::readCompressed(char* out, std::size_t size, std::string& reason) {
  z_stream_s& stream = *stream_;
  if (!failure_.empty()) {
    reason = failure_;
    return -1;
  }
  for (;;) {
    const long available = refill(reason);
    if (available < 0) return -1;
    if (memberEnded_) {
      // After a complete member: the end, or the next member.
      if (available == 0 ||
          !startsGzipMember(input_.get() + inputBegin_, inputEnd_ - inputBegin_)) {
        inputBegin_ = inputEnd_;
        return 0;
      }
      inflateReset(&stream);
      memberEnded_ = false;
    } else if (available == 0) {
      reason = "the gzip stream is cut short";
      return -1;
    }
    stream.next_in = reinterpret_cast<Bytef*>(input_.get() + inputBegin_);
    stream.avail_in = static_cast<uInt>(inputEnd_ - inputBegin_);
    stream.next_out = reinterpret_cast<Bytef*>(out);
    stream.avail_out = static_cast<uInt>(size);
    const int result = inflate(&stream, Z_NO_FLUSH);
    inputBegin_ = inputEnd_ - stream.avail_in;
    const std::size_t produced = size - stream.avail_out;
    if (result == Z_STREAM_END) {
      memberEnded_ = true;
    } else if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_STREAM_ERROR) {
      failure_ = "the gzip data is damaged";
    } else if (result == Z_MEM_ERROR) {
      failure_ = "out of memory";
    }
    // What came out before a failure is handed out first.
    if (!failure_.empty() && produced == 0) {
      reason = failure_;
      return -1;
    }
    // Z_OK or Z_BUF_ERROR: input used up or output full; go on with more input.
    if (produced > 0) return static_cast<long>(produced);
  }
}
