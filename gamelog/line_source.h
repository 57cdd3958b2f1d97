// The lines of a file (plain or gzip), split in one fixed buffer: each line is
// handed out as a view into the buffer, valid until the next call.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "gamelog/byte_source.h"

class LineSource {
 public:
  // Longest line kept whole; a longer one is handed out cut to this length
  // with lineTooLong() set, and the rest of it is dropped.
  static constexpr std::size_t kBufferSize = 1 << 20;

  LineSource();

  // Opens path; false with reason set as ByteSource::open() sets it.
  bool open(const std::string& path, std::string& reason);

  // The next line without its end ("\n" or "\r\n"; a last line without one is
  // a line too). False at the end of the content or on failure (failed()). The
  // view stays valid until the next call of next().
  bool next(std::string_view& line);

  // Makes the next call of next() return the line it returned last (once).
  // Only right after a next() that returned true.
  void unread();

  // Number of the line last returned, counting from 1.
  int lineNumber() const { return lineNumber_; }
  // The line last returned was longer than kBufferSize and is cut.
  bool lineTooLong() const { return tooLong_; }
  // Reading failed; reason() says why (see ByteSource::read()).
  bool failed() const { return failed_; }
  const std::string& reason() const { return reason_; }
  bool compressed() const { return bytes_.compressed(); }

 private:
  // Reads more bytes after end_, first moving the unused ones to the front.
  // False on failure; sets eof_ at the end of the content.
  bool fill();
  // Drops the rest of a too long line; false when the content ends or fails first.
  bool dropRestOfLine();

  ByteSource bytes_;
  std::unique_ptr<char[]> buffer_;
  std::size_t begin_ = 0;  // first byte not yet handed out
  std::size_t scan_ = 0;   // bytes from begin_ up to here hold no line end
  std::size_t end_ = 0;    // end of the bytes read
  bool eof_ = false;
  bool failed_ = false;
  bool dropping_ = false;  // the rest of a too long line is still to be dropped
  bool tooLong_ = false;
  bool unread_ = false;
  int lineNumber_ = 0;
  std::string_view last_;
  std::string reason_;
};
