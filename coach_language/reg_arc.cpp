// Text forms and checked setters of an arc region.
#include "coach_language/reg_arc.h"

#include <utility>

#include "coach_language/print_helpers.h"

// Each double is narrowed to float when stored, so the getters and both text forms report the
// float value rather than the argument, and a finite double beyond float range becomes an
// infinity.
RegArc::RegArc(std::unique_ptr<RegPoint> middle, double radiusFrom, double radiusTo,
               double angleFrom, double angleSpan)
    : center(std::move(middle)),
      startRadius(static_cast<float>(radiusFrom)),
      endRadius(static_cast<float>(radiusTo)),
      startAngle(static_cast<float>(angleFrom)),
      spanAngle(static_cast<float>(angleSpan)) {}

std::ostream& RegArc::print(std::ostream& out) const {
  out << "(arc"
      << " ";
  // With no centre, the blank written before it and the one written after it sit side by side,
  // e.g. "(arc  0 0 0 0)".
  printHeld(out, center.get());
  // The numbers follow the constructor's argument order: start radius, end radius, start angle,
  // span.
  return out << " " << static_cast<double>(startRadius) << " " << static_cast<double>(endRadius)
             << " " << static_cast<double>(startAngle) << " " << static_cast<double>(spanAngle)
             << ")";
}

// The header is written once, before "Arc:", and the fields are separated by tabs on a single
// line.
void RegArc::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << "Arc: "
      << "center=";
  printInlineHeld(out, center.get());
  out << "\tradius=" << static_cast<double>(startRadius) << " to " << static_cast<double>(endRadius)
      << "\tangle=" << static_cast<double>(startAngle) << " for " << static_cast<double>(spanAngle)
      << std::endl;
}

// Move assignment destroys the old centre; passing an empty pointer leaves the arc without one.
void RegArc::setCenter(std::unique_ptr<RegPoint> newCenter) {
  center = std::move(newCenter);
}

bool RegArc::setRadius(double start, double end) {
  const float newStart = static_cast<float>(start);
  const float newEnd = static_cast<float>(end);
  // Written so that a value that is not a number is accepted.
  if (newStart > newEnd) return false;
  startRadius = newStart;
  endRadius = newEnd;
  return true;
}

bool RegArc::setAngle(double start, double span) {
  const float newStart = static_cast<float>(start);
  // Written so that a value that is not a number is accepted.
  if (newStart > 180 || newStart < -180) return false;
  startAngle = newStart;
  // The span is stored as given, so it may be negative or exceed 360.
  spanAngle = static_cast<float>(span);
  return true;
}
