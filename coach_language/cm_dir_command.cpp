// Text forms of the do/don't command directive.
#include "coach_language/cm_dir_command.h"

#include <utility>

#include "coach_language/print_helpers.h"
#include "coach_language/wire_format.h"

// The player set is copied into CM_TeamPlayers, while the action is moved in and may be null.
CM_DirCommand::CM_DirCommand(bool affirmative, bool ownTeam, const PlayerSet& playerSet,
                             std::unique_ptr<CM_Action> act)
    : CM_TeamPlayers(ownTeam, playerSet), positive(affirmative), action(std::move(act)) {}

std::ostream& CM_DirCommand::print(std::ostream& out) const {
  // For example, a positive directive to own player 7 starts "(do our {7} ", then the action
  // follows, then the closing parenthesis.
  out << "(" << (positive ? "do" : "dont") << " " << sideKeyword(isOurSide()) << " " << getPlayers()
      << " ";
  printHeld(out, action.get());
  return out << ")";
}

void CM_DirCommand::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << sideTitle(isOurSide()) << " " << getPlayers() << " "
      << (positive ? "DO" : "DON'T") << ": " << std::endl;
  // The action is indented one blank deeper than the line naming the side and players.
  printPrettyHeld(out, action.get(), lineHeader + " ");
}

CM_DirCommand::Kind CM_DirCommand::getType() const {
  return COMMAND;
}

void CM_DirCommand::setAction(std::unique_ptr<CM_Action> newAction) {
  // A null argument leaves the directive without an action, which both print forms handle through
  // their helpers.
  action = std::move(newAction);
}
