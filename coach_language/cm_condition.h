// Base of the conditions: when a rule applies.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

class CM_Condition {
 public:
  // Kind codes of the conditions; the numbers between them belong to no condition of this
  // system.
  enum Kind : int { PLAYER_POSITION = 2, BALL_OWNER = 4, PLAY_MODE = 5, AND = 6, OR = 7 };

  CM_Condition() = default;
  CM_Condition(const CM_Condition&) = delete;
  CM_Condition& operator=(const CM_Condition&) = delete;
  virtual ~CM_Condition() = default;

  // Writes the protocol form to `out` and returns `out`.
  virtual std::ostream& print(std::ostream& out) const = 0;
  // Writes the readable form, `lineHeader` at the start of every line.
  virtual void printPretty(std::ostream& out, std::string lineHeader) const = 0;
  // The kind code.
  virtual Kind getType() const = 0;
  // Whether the condition holds; the simple conditions always hold.
  virtual bool evaluate() const = 0;
};

// An ordered list of owned conditions (the parts of an and/or condition).
using ConditionList = std::vector<std::unique_ptr<CM_Condition>>;

// Writes the protocol form of `condition` and yields the stream.
std::ostream& operator<<(std::ostream& out, const CM_Condition& condition);
