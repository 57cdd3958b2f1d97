// Text forms and accessors of a point relative to an owned origin.
#include "coach_language/reg_point_relative.h"

#include <utility>

#include "coach_language/print_helpers.h"

// Offsets are narrowed to float; an empty base is kept as no origin.
RegPointRelative::RegPointRelative(double offsetX, double offsetY, std::unique_ptr<RegPoint> base)
    : dx(static_cast<float>(offsetX)), dy(static_cast<float>(offsetY)), origin(std::move(base)) {}

std::ostream& RegPointRelative::print(std::ostream& out) const {
  out << "(pt " << static_cast<double>(dx) << " " << static_cast<double>(dy) << " ";
  // An origin that is itself relative nests its own form, e.g. "(pt 1 2 (pt 3 4 (pt 5 6)))".
  printHeld(out, origin.get());
  return out << ")";
}

void RegPointRelative::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader;
  // No line end is added here because printInline already writes one, unlike
  // RegPointSimple::printPretty.
  printInline(out);
}

std::ostream& RegPointRelative::printInline(std::ostream& out) const {
  out << "Point-Relative(" << static_cast<double>(dx) << ", " << static_cast<double>(dy) << " ";
  printInlineHeld(out, origin.get());
  // std::endl also flushes the stream.
  return out << ")" << std::endl;
}

void RegPointRelative::setOffsets(double newDx, double newDy) {
  dx = static_cast<float>(newDx);
  dy = static_cast<float>(newDy);
}

void RegPointRelative::setOrigin(std::unique_ptr<RegPoint> newOrigin) {
  origin = std::move(newOrigin);
}
