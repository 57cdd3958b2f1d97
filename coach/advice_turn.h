// The coach's two turns, run by the main loop in every coach-mode iteration:
// the advice turn (opponent positions and set plays, sent as info) and the
// offside-line turn (offside line, marking and positioning, sent as advice).
#pragma once

// Runs the advice turn when more than adviceInterval cycles have passed since
// the last one; does nothing before the server parameters have arrived and
// while their advice interval is below 1.
void runAdviceTurn();

// Runs the offside-line turn on the same interval and under the same
// conditions, with its own timer.
void runOffsideLineTurn();

// The routine of the offside-line turn: builds the offside-line, marking and
// positioning rules (buildOffsideLineAdvice) and sends them as one advice
// message (rules that do not fit into one say message are left out with a
// warning). Returns at once, leaving lastRunTime unchanged, while another call
// runs or with fewer than 2 states; otherwise sets lastRunTime to currentTime.
void markOlinePositioning(int& lastRunTime);
