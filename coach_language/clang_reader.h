// Reading the protocol form back into coach-language objects: the inverse of
// the print() functions for the messages the coach sends (info and advice
// messages of rules with ball-owner, play-mode, player-position, and and or
// conditions, do/dont directives with position, mark and offside-line actions,
// and quadrangle, point, arc and union regions). Offline tools use it to see
// what a captured message advised.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "coach_language/cm_condition.h"
#include "coach_language/cm_message.h"
#include "coach_language/region.h"

// The info or advice message whose protocol form is text ("(info ...)" or
// "(advice ...)"; blanks between items may be any white space). Empty, with a
// one-line reason in error, when text is no such message or has anything
// after its closing parenthesis.
std::unique_ptr<CM_Message> readClangMessage(std::string_view text, std::string& error);

// The condition written in text, as readClangMessage reads it within a rule.
// Empty, with a reason in error, when text is no condition.
std::unique_ptr<CM_Condition> readClangCondition(std::string_view text, std::string& error);

// The region written in text. Empty, with a reason in error, when text is no region.
std::unique_ptr<Region> readClangRegion(std::string_view text, std::string& error);
