// Text forms and member accessors of a region union.
#include "coach_language/reg_union.h"

#include <utility>

#include "coach_language/print_helpers.h"

RegUnion::RegUnion(RegionList members) : regions(std::move(members)) {}

std::ostream& RegUnion::print(std::ostream& out) const {
  out << "(reg";
  printEach(out, regions);
  return out << ")";
}

void RegUnion::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << "Region Union:" << std::endl;
  // Each nesting level adds another "o ": under header "T: ", members print with "T: o " and
  // members of a nested union with "T: o o ".
  printPrettyEach(out, regions, lineHeader + "o ");
}

Region* RegUnion::getRegion(int i) const {
  // Negative indices are refused as well as those at or past the count.
  if (i < 0 || i >= getRegionCount()) return nullptr;
  return regions[i].get();
}

bool RegUnion::addRegion(std::unique_ptr<Region> region) {
  // An empty pointer is appended like any other member.
  regions.push_back(std::move(region));
  return true;
}

bool RegUnion::setRegion(int i, std::unique_ptr<Region> region) {
  if (i < 0 || i >= getRegionCount()) return false;
  regions[i] = std::move(region);
  return true;
}

void RegUnion::setRegions(RegionList newRegions) {
  // The old members are destroyed by clear() before the new list is moved in.
  regions.clear();
  regions = std::move(newRegions);
}
