// Where a command of touchliner-analyse writes: standard output or the
// --output file, with the tool's one-line error when that fails.
#pragma once

#include <cstdio>
#include <string>

// Standard output (path empty), or the file path opened for writing; when it
// cannot be opened, file is nullptr after "Cannot write FILE." on standard
// error. finish() tells whether everything written reached it; the destructor
// closes a file that finish() did not.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path) : name(path) {
    if (path.empty()) {
      file = stdout;
    } else {
      file = std::fopen(path.c_str(), "w");
      if (file == nullptr) std::fprintf(stderr, "Cannot write %s.\n", path.c_str());
    }
  }
  ~OutputFile() {
    if (file != nullptr && file != stdout) std::fclose(file);
  }
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Flushes and, for a named file, closes it. Returns the exit status: 0, or 1
  // after "Cannot write FILE." (or "Cannot write standard output.") when a
  // write failed, as on a full disk.
  int finish() {
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    if (file != stdout) {
      written = std::fclose(file) == 0 && written;
      file = nullptr;
    }
    if (written) return 0;
    std::fprintf(stderr, "Cannot write %s.\n", name.empty() ? "standard output" : name.c_str());
    return 1;
  }

  FILE* file;

 private:
  std::string name;
};
