// The progress line of a batch.
#include "tools/batch_progress.h"

#include <cmath>

std::string durationText(double seconds) {
  // Rounded up, so 0.2 s shows as 1 s, zero or less as 0 s; past an hour seconds are dropped:
  // 3725.2 s becomes 3726, "1 h 2 min".
  const long whole = seconds <= 0 ? 0 : static_cast<long>(std::ceil(seconds));
  if (whole < 60) return std::to_string(whole) + " s";
  if (whole < 3600) {
    return std::to_string(whole / 60) + " min " + std::to_string(whole % 60) + " s";
  }
  return std::to_string(whole / 3600) + " h " + std::to_string(whole % 3600 / 60) + " min";
}

std::string progressLine(const std::string& command, std::size_t done, std::size_t total,
                         std::size_t failed, double elapsedSeconds, bool finished) {
  std::string line = command + ": " + std::to_string(done) + " of " + std::to_string(total) +
                     (total == 1 ? " log" : " logs");
  if (failed > 0) line += ", " + std::to_string(failed) + " failed";
  if (finished) return line + ", in " + durationText(elapsedSeconds);
  if (done > 0 && done < total) {
    // The mean time per finished log times the logs left: 10 done in 50 s out of 40 gives 5 s × 30
    // = 150 s, "about 2 min 30 s left".
    const double left =
        elapsedSeconds / static_cast<double>(done) * static_cast<double>(total - done);
    line += ", about " + durationText(left) + " left";
  }
  return line;
}
