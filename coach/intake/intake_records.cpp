// The process-wide intake records and their reset.
#include "coach/intake/intake_records.h"

#include "state/history.h"

IntakeRecords intakeRecords;

void resetIntakeRecords() {
  intakeRecords = IntakeRecords{};
}

void resetCoachIntake() {
  resetState();
  resetIntakeRecords();
}
