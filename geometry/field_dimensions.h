// The field's dimensions in metres, in the field frame: origin at the centre spot, x from the
// left team's goal line to the right team's, y across from touch line to touch line.
#pragma once

constexpr double FIELD_LENGTH = 105;                    // goal line to goal line
constexpr double FIELD_WIDTH = 68;                      // touch line to touch line
constexpr double HALF_FIELD_LENGTH = FIELD_LENGTH / 2;  // goal lines at x = -52.5 and 52.5
constexpr double HALF_FIELD_WIDTH = FIELD_WIDTH / 2;    // touch lines at y = -34 and 34
constexpr double GOAL_POST_Y = 7.02;                    // goal posts at y = -7.02 and 7.02
