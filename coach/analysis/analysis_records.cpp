// Storage of the analyses' process-wide values.
#include "coach/analysis/analysis_records.h"

#include "coach/intake/intake_records.h"

AnalysisRecords analysisRecords;

void resetAnalysisRecords() {
  analysisRecords = AnalysisRecords{};
}

void resetCoachAnalysis() {
  resetCoachIntake();
  resetAnalysisRecords();
}
