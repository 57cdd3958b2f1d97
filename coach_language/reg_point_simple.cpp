// Text forms of a simple point.
#include "coach_language/reg_point_simple.h"

// Coordinates are narrowed to float, so the getters and both text forms report the float values.
RegPointSimple::RegPointSimple(double px, double py)
    : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

std::ostream& RegPointSimple::print(std::ostream& out) const {
  return out << "(pt " << static_cast<double>(x) << " " << static_cast<double>(y) << ")";
}

void RegPointSimple::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader;
  // printInline writes no line end, so printPretty adds one after it.
  printInline(out) << std::endl;
}

std::ostream& RegPointSimple::printInline(std::ostream& out) const {
  return out << "Point(" << static_cast<double>(x) << ", " << static_cast<double>(y) << ")";
}
