// Action: hold the offside line at a region, which the action owns.
#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "coach_language/cm_act_region.h"
#include "coach_language/region.h"

// The region and its accessors (getRegion, setRegion) come from CM_ActRegion.
class CM_ActOffsidesLine : public CM_ActRegion {
 public:
  // Takes ownership of `area`.
  explicit CM_ActOffsidesLine(std::unique_ptr<Region> area);
  ~CM_ActOffsidesLine() override = default;

  // "(oline region)"; nothing for a missing region.
  std::ostream& print(std::ostream& out) const override;
  // header "offsides line at: " and a line end, then the region under header + " "
  // ("NULL" for a missing region).
  void printPretty(std::ostream& out, std::string lineHeader) const override;
  // OFFSIDES_LINE
  Kind getType() const override;
};
