// Storage of the analyses' process-wide values.
#include "coach/analysis/analysis_records.h"

bool copsToggle = false;
bool setPlayToggle = true;

void resetAnalysisRecords() {
  copsToggle = false;
  setPlayToggle = true;
}
