// Splitting a file's content into lines in one fixed buffer.
#include "gamelog/line_source.h"

#include <cstring>

// The buffer is allocated once, and every line handed out is a view into it.
LineSource::LineSource() : buffer_(std::make_unique<char[]>(kBufferSize)) {}

bool LineSource::open(const std::string& path, std::string& reason) {
  return bytes_.open(path, reason);
}

// Only flags the line. last_ still points into the buffer because nothing has been read since it
// was handed out.
void LineSource::unread() {
  unread_ = true;
  --lineNumber_;
}

bool LineSource::fill() {
  // Unused bytes are moved to the front so that a partial line can grow to the whole buffer. scan_
  // is moved with them, so the search does not restart at begin_.
  if (begin_ > 0) {
    std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
    end_ -= begin_;
    scan_ -= begin_;
    begin_ = 0;
  }
  const long got = bytes_.read(buffer_.get() + end_, kBufferSize - end_, reason_);
  if (got < 0) {
    failed_ = true;
    return false;
  }
  // A read of zero bytes marks the end. next() then hands out any bytes left as a last line
  // without an end.
  if (got == 0) eof_ = true;
  end_ += static_cast<std::size_t>(got);
  return true;
}

// Searches for the end of the cut line. When the buffer holds none, all of it is discarded and
// refilled, as often as needed.
bool LineSource::dropRestOfLine() {
  while (dropping_) {
    const char* start = buffer_.get() + begin_;
    const void* lineEnd = std::memchr(start, '\n', end_ - begin_);
    if (lineEnd != nullptr) {
      begin_ = scan_ =
          static_cast<std::size_t>(static_cast<const char*>(lineEnd) - buffer_.get()) + 1;
      dropping_ = false;
    } else {
      begin_ = scan_ = end_;
      if (eof_) return false;
      if (!fill()) return false;
    }
  }
  return true;
}

bool LineSource::next(std::string_view& line) {
  if (unread_) {
    unread_ = false;
    ++lineNumber_;
    line = last_;
    return true;
  }
  if (failed_ || !dropRestOfLine()) return false;
  tooLong_ = false;
  for (;;) {
    char* data = buffer_.get();
    const void* found = std::memchr(data + scan_, '\n', end_ - scan_);
    std::size_t lineEnd = 0;
    std::size_t nextBegin = 0;
    if (found != nullptr) {
      lineEnd = static_cast<std::size_t>(static_cast<const char*>(found) - data);
      nextBegin = lineEnd + 1;
    } else if (eof_) {
      // At the end with no bytes left there is no line. Otherwise the remaining bytes form the
      // last line.
      if (begin_ == end_) return false;
      lineEnd = nextBegin = end_;
    } else if (begin_ == 0 && end_ == kBufferSize) {
      // No line end in a full buffer: hand out the cut line, drop the rest later.
      tooLong_ = true;
      dropping_ = true;
      lineEnd = nextBegin = end_;
    } else {
      // Only the bytes read next are searched, since those up to end_ hold no line end.
      scan_ = end_;
      if (!fill()) return false;
      continue;
    }
    std::size_t length = lineEnd - begin_;
    // A "\r" is dropped only before a real line end. The last byte of a cut line is kept as it is.
    if (length > 0 && data[begin_ + length - 1] == '\r' && !tooLong_) --length;
    line = std::string_view(data + begin_, length);
    begin_ = scan_ = nextBegin;
    ++lineNumber_;
    last_ = line;
    return true;
  }
}
