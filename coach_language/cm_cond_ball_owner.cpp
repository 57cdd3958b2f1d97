// Text forms of the ball-owner condition.
#include "coach_language/cm_cond_ball_owner.h"

#include "coach_language/wire_format.h"

// The side flag and a copy of the player set go to CM_TeamPlayers, so this condition keeps no
// state of its own.
CM_CondBallOwner::CM_CondBallOwner(bool ownTeam, const PlayerSet& playerSet)
    : CM_TeamPlayers(ownTeam, playerSet) {}

std::ostream& CM_CondBallOwner::print(std::ostream& out) const {
  // sideKeyword turns the side flag into the protocol word; for example, own players 2 and 5 give
  // "(bowner our {2 5})".
  return out << "(bowner"
             << " " << sideKeyword(isOurSide()) << " " << getPlayers() << ")";
}

void CM_CondBallOwner::printPretty(std::ostream& out, std::string lineHeader) const {
  out << lineHeader << "is ball controlled by someone in " << sideTitle(isOurSide()) << " "
      << getPlayers() << std::endl;
}

CM_CondBallOwner::Kind CM_CondBallOwner::getType() const {
  return BALL_OWNER;
}

bool CM_CondBallOwner::evaluate() const {
  // This holds whatever the side or players are, so an and-group is never made false by this
  // condition.
  return true;
}
