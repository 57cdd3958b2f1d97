// Runs a fuzz target's entry point, built with the normal compiler and without
// libFuzzer, on every file of the folders (or the single files) given on the
// command line: its seed corpus and the inputs that once found a fault. Each
// input runs in a child process of its own with a fresh copy of the program's
// state, so an input that traps, trips a sanitizer or hangs fails the run with
// its file named and its output shown, and the other inputs still run.
//
// Exit status 0 when every input passed, 1 when one failed or there was no
// input at all, 2 for a path that cannot be read.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Longest an input may run (a sanitizer build is several times slower).
constexpr unsigned kSecondsPerInput = 60;
// How much of a failed input's output is shown: its end, where the cause is.
constexpr long kShownOutput = 6000;

namespace fs = std::filesystem;

// The files of path in name order (path itself when it is a file); false when
// it is neither.
bool listInputs(const fs::path& path, std::vector<fs::path>& inputs) {
  std::error_code error;
  if (fs::is_regular_file(path, error)) {
    inputs.push_back(path);
    return true;
  }
  if (!fs::is_directory(path, error)) return false;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  if (error) return false;
  std::sort(files.begin(), files.end());
  inputs.insert(inputs.end(), files.begin(), files.end());
  return true;
}

// Runs the entry point on bytes (in a buffer of exactly their size, so a read
// past the end is caught) with standard output and error going to output, then
// ends the child.
[[noreturn]] void runChild(const std::vector<char>& bytes, std::FILE* output) {
  dup2(fileno(output), STDOUT_FILENO);
  dup2(fileno(output), STDERR_FILENO);
  alarm(kSecondsPerInput);
  auto data = std::make_unique<std::uint8_t[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), data.get());
  LLVMFuzzerTestOneInput(data.get(), bytes.size());
  std::exit(0);
}

// Why the child ended with status, or empty when it ended normally.
std::string failure(int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return "";
    return "exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    std::string text = std::string("killed by ") + strsignal(signal);
    if (signal == SIGALRM) text += " (ran longer than " + std::to_string(kSecondsPerInput) + " s)";
    return text;
  }
  return "ended oddly";
}

// Writes the end of what the failed child wrote.
void showOutput(std::FILE* output) {
  std::fseek(output, 0, SEEK_END);
  const long size = std::ftell(output);
  const long start = std::max(0L, size - kShownOutput);
  std::fseek(output, start, SEEK_SET);
  if (start > 0) std::cerr << "  [... first " << start << " bytes of its output left out]\n";
  std::vector<char> text(static_cast<std::size_t>(size - start));
  const std::size_t read = std::fread(text.data(), 1, text.size(), output);
  std::cerr.write(text.data(), static_cast<std::streamsize>(read));
  std::cerr << std::endl;
}

// Runs one input in a child; true when it passed.
bool runInput(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "FAILED " << path.string() << ": cannot read it" << std::endl;
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> output(std::tmpfile(), &std::fclose);
  if (!output) {
    std::cerr << "FAILED " << path.string() << ": no temporary file for its output" << std::endl;
    return false;
  }
  std::cout.flush();
  std::cerr.flush();
  const pid_t child = fork();
  if (child == 0) runChild(bytes, output.get());
  if (child < 0) {
    std::cerr << "FAILED " << path.string() << ": fork: " << std::strerror(errno) << std::endl;
    return false;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      std::cerr << "FAILED " << path.string() << ": waitpid: " << std::strerror(errno) << std::endl;
      return false;
    }
  }
  const std::string why = failure(status);
  if (why.empty()) return true;
  std::cerr << "FAILED " << path.string() << ": " << why << "; its output:" << std::endl;
  showOutput(output.get());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Usage: " << argv[0] << " FOLDER_OR_FILE..." << std::endl;
    return 2;
  }
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (!listInputs(argv[i], inputs)) {
      std::cerr << argv[i] << ": no such folder or file" << std::endl;
      return 2;
    }
  }
  if (inputs.empty()) {
    std::cerr << "No input to run." << std::endl;
    return 1;
  }
  int failed = 0;
  for (const fs::path& input : inputs) {
    if (!runInput(input)) ++failed;
  }
  std::cout << inputs.size() - failed << " of " << inputs.size() << " inputs passed." << std::endl;
  return failed == 0 ? 0 : 1;
}
