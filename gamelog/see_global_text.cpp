// Rebuilding the coach's messages from the texts a record kept.
#include "gamelog/see_global_text.h"

// Appends to out without clearing it. Number texts are copied as they stand, and the two goals are
// always written at fixed positions.
void appendSeeGlobalText(const GameLogView& view, std::string_view leftName,
                         std::string_view rightName, std::string& out) {
  out += "(see_global ";
  out += view.timeText;
  out += " ((g l) -52.5 0) ((g r) 52.5 0) ((b)";
  for (std::string_view number : view.ballText) {
    out += ' ';
    out += number;
  }
  out += ')';
  for (int i = 0; i < view.playerCount; ++i) {
    const GameLogPlayer& player = view.players[i];
    // A player whose flags lack the on-field bit is left out of the coach's view.
    if (!player.onField()) continue;
    out += " ((p \"";
    out += player.side == 1 ? leftName : rightName;
    out += "\" ";
    out += player.unumText;
    if (player.goalie()) out += " goalie";
    out += ')';
    for (std::string_view number : player.text) {
      out += ' ';
      out += number;
    }
    out += ')';
  }
  out += ')';
}

// This reads announced whatever the record's kind, so it is meaningful only for a referee record.
std::string refereeHearText(const GameLogRecord& record) {
  return "(hear " + std::to_string(record.time) + " referee " + record.announced + ")";
}
