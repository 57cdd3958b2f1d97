// Storage of the advice turns' process-wide values.
#include "coach/advice_records.h"

#include "coach/analysis/analysis_records.h"

int lastAdviceTime = 15;
bool adviceToggle = true;
TokenList adviceTokens;

bool olineLock = false;
int lastOffsideLineTime = 0;

void resetAdviceRecords() {
  lastAdviceTime = 15;
  adviceToggle = true;
  adviceTokens.clear();
  resetAnalysisRecords();
  olineLock = false;
  lastOffsideLineTime = 0;
}
