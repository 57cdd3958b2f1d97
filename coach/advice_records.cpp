// Storage of the advice turns' process-wide values.
#include "coach/advice_records.h"

#include "coach/analysis/analysis_records.h"

AdviceRecords adviceRecords;

void resetAdviceRecords() {
  adviceRecords = AdviceRecords{};
  resetAnalysisRecords();
}

void resetCoach() {
  resetCoachAnalysis();
  resetAdviceRecords();
}
