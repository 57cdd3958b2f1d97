// The bytes of a file, inflated on the way when the file starts with the gzip
// magic bytes (one gzip member or several one after the other). Reads in blocks
// through one fixed input buffer and never holds the whole file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct z_stream_s;

class ByteSource {
 public:
  ByteSource();
  ~ByteSource();
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  // Opens path for reading and looks at its first bytes to tell a gzip stream
  // from plain bytes. False with reason set (the system's text such as "No such
  // file or directory", or "it is a folder") when the file cannot be read.
  bool open(const std::string& path, std::string& reason);

  // Reads at most size (> 0) bytes of the file's content into out. Returns the
  // number read, 0 at the end of the content, -1 on failure with reason set:
  // "the gzip stream is cut short", "the gzip data is damaged", or the system's
  // text of a read error. Bytes after the last complete gzip member that do not
  // start another member are ignored, as gzip itself does.
  long read(char* out, std::size_t size, std::string& reason);

  // The file is gzip-compressed (known after open()).
  bool compressed() const { return stream_ != nullptr; }

 private:
  // Refills the input buffer when it is empty; -1 on a read error.
  long refill(std::string& reason);
  long readCompressed(char* out, std::size_t size, std::string& reason);

  int fd_ = -1;                         // owned; closed by the destructor
  std::unique_ptr<char[]> input_;       // raw file bytes not yet used
  std::size_t inputBegin_ = 0;          // first unused byte of input_
  std::size_t inputEnd_ = 0;            // end of the bytes in input_
  std::unique_ptr<z_stream_s> stream_;  // the inflater, only for gzip files
  bool memberEnded_ = false;            // the last gzip member was complete
  std::string failure_;                 // inflate failed: told once the output before it is out
};
