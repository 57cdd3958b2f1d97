// Ports file of the stand-in server.
#include "sim/protocol/ports_file.h"

#include <cstdio>

bool writePortsFile(const std::string& path, int coachPort, int trainerPort) {
  const std::string aside = path + ".part";
  std::FILE* file = std::fopen(aside.c_str(), "w");
  if (file == nullptr) return false;
  bool written = std::fprintf(file, "%d %d\n", coachPort, trainerPort) > 0;
  // fclose flushes the text, so its failure counts as a failed write. It is called even after a
  // failed fprintf, so the file is always closed.
  written = std::fclose(file) == 0 && written;
  if (written && std::rename(aside.c_str(), path.c_str()) == 0) return true;
  // The aside file is removed after a failed write or rename, and path is left as it was.
  std::remove(aside.c_str());
  return false;
}
