// The progress line a batch shows on a terminal.
#pragma once

#include <string>

// "report: 37 of 1000 logs, 2 failed, about 1 min 20 s left" (", 2 failed"
// only with failures; the time left from the mean time per log so far, only
// once one is done and while some are left). With finished, the time spent
// instead: "report: 1000 of 1000 logs, 2 failed, in 4 min 10 s".
std::string progressLine(const std::string& command, std::size_t done, std::size_t total,
                         std::size_t failed, double elapsedSeconds, bool finished);

// "45 s", "1 min 20 s", "2 h 5 min": seconds rounded up to whole seconds.
std::string durationText(double seconds);
