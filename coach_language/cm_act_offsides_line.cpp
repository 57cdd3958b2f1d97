// Text forms of the offside-line action.
#include "coach_language/cm_act_offsides_line.h"

#include <utility>

#include "coach_language/print_helpers.h"

CM_ActOffsidesLine::CM_ActOffsidesLine(std::unique_ptr<Region> area)
    : CM_ActRegion(std::move(area)) {}

std::ostream& CM_ActOffsidesLine::print(std::ostream& out) const {
  // The prefix holds the opening parenthesis and separating blank; the rest of the form comes from
  // printHeldForm with getRegion, which may be null.
  return printHeldForm(out, "(oline ", getRegion());
}

void CM_ActOffsidesLine::printPretty(std::ostream& out, std::string lineHeader) const {
  // The header label goes to printPrettyHeldForm, which also writes the region beneath it.
  printPrettyHeldForm(out, lineHeader, "offsides line at: ", getRegion());
}

CM_ActOffsidesLine::Kind CM_ActOffsidesLine::getType() const {
  return OFFSIDES_LINE;
}
