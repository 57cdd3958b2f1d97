// The report page: HTML with inline SVG, drawn in metres of the own team's frame.
#include "tools/report_page.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "coach/intake/referee.h"
#include "coach_language/wire_format.h"
#include "geometry/field_dimensions.h"
#include "geometry/field_sections.h"

namespace {

// Okabe-Ito colours.
constexpr const char* BLUE = "#0072B2";
constexpr const char* ORANGE = "#E69F00";
constexpr const char* VERMILLION = "#D55E00";
constexpr const char* GREEN = "#009E73";
// The colour of possession runs with no known holder.
constexpr const char* NOBODY_GREY = "#CCCCCC";
// This also sets the text colour of shaded sections and the last step of the legend.
constexpr int SHADE_TOP = 50;  // percentages from here on take the darkest shade

// Viridis, from dark purple (0) to yellow (1), in nine stops.
constexpr int VIRIDIS[9][3] = {{68, 1, 84},    {72, 40, 120},  {62, 74, 137},
                               {49, 104, 142}, {38, 130, 142}, {31, 158, 137},
                               {53, 183, 121}, {110, 206, 88}, {253, 231, 37}};

// Each component's low 8 bits become two lower-case hex digits; for example, (255, 0, 16) gives
// "#ff0010".
std::string hex(int r, int g, int b) {
  const char* digits = "0123456789abcdef";
  std::string text = "#";
  for (int v : {r, g, b}) {
    text += digits[(v >> 4) & 15];
    text += digits[v & 15];
  }
  return text;
}

// Only &, <, > and the double quote are replaced; every other byte passes through unchanged.
std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// value rounded to one decimal, for display.
double oneDecimal(double value) {
  // std::round rounds halves away from zero, so 2.25 gives 2.3 and 3.14159 gives 3.1.
  return std::round(value * 10) / 10;
}

std::string setPlayTitle(int mode) {
  // Titles are indexed by set-play code; for example, code 10 gives "our corner kick (" plus its
  // coach-language name plus ")". A code outside the table gives a plain "set play".
  static const char* const titles[SET_PLAY_CODE_COUNT] = {
      "no set play",    "before kick-off", "time over",        "play on",
      "our kick-off",   "their kick-off",  "our kick-in",      "their kick-in",
      "our free kick",  "their free kick", "our corner kick",  "their corner kick",
      "our goal kick",  "their goal kick", "our goalie catch", "their goalie catch",
      "after our goal", "after their goal"};
  if (mode < 0 || mode >= SET_PLAY_CODE_COUNT) return "set play";
  return std::string(titles[mode]) + " (" + playModeName(mode) + ")";
}

void openPitchSvg(std::ostream& out, int width, const std::string& label) {
  // The viewBox keeps 4 m beside the goal lines and 5 m beside the touch lines, room for the goals
  // and the labels at y 37.8. The height keeps the 113 by 78 ratio in whole pixels: 540 gives 372.
  out << "<svg class=\"pitch\" role=\"img\" aria-label=\"" << escape(label) << "\" width=\""
      << width << "\" height=\"" << width * 78 / 113
      << "\" viewBox=\"-56.5 -39 113 78\" xmlns=\"http://www.w3.org/2000/svg\">\n"
      << "<rect x=\"-52.5\" y=\"-34\" width=\"105\" height=\"68\" fill=\"#f7f7f7\"/>\n";
}

void pitchLinesSvg(std::ostream& out) {
  // Penalty areas 16.5 m deep and goal areas 5.5 m deep are drawn at both ends, with the goals 2 m
  // beyond the lines. Callers draw this after the shaded sections so that the lines stay on top.
  out << "<g fill=\"none\" stroke=\"#555\" stroke-width=\"0.35\">"
      << "<rect x=\"-52.5\" y=\"-34\" width=\"105\" height=\"68\"/>"
      << "<line x1=\"0\" y1=\"-34\" x2=\"0\" y2=\"34\"/>"
      << "<circle cx=\"0\" cy=\"0\" r=\"9.15\"/>"
      << "<rect x=\"-52.5\" y=\"-20.16\" width=\"16.5\" height=\"40.32\"/>"
      << "<rect x=\"36\" y=\"-20.16\" width=\"16.5\" height=\"40.32\"/>"
      << "<rect x=\"-52.5\" y=\"-9.16\" width=\"5.5\" height=\"18.32\"/>"
      << "<rect x=\"47\" y=\"-9.16\" width=\"5.5\" height=\"18.32\"/>"
      << "<rect x=\"-54.5\" y=\"-7.02\" width=\"2\" height=\"14.04\"/>"
      << "<rect x=\"52.5\" y=\"-7.02\" width=\"2\" height=\"14.04\"/>"
      << "</g>\n"
      << "<text x=\"-52.5\" y=\"37.8\" font-size=\"3\" fill=\"#333\">own goal</text>"
      << "<text x=\"52.5\" y=\"37.8\" font-size=\"3\" fill=\"#333\" text-anchor=\"end\">"
         "opponents' goal &#8594;</text>\n";
}

// A quadrangle outline with its hover text; dashed so it shows in grey too.
void quadOutline(std::ostream& out, const Quad& quad, const char* colour, const std::string& title,
                 const std::string& label) {
  out << "<polygon class=\"advised\" points=\"";
  for (const Point& p : quad) out << p.x << ',' << p.y << ' ';
  // A quadrangle whose fieldShare times the field's length and width is below 9 gets a solid
  // outline; larger ones are dashed, 2.2 on and 1.2 off.
  out << "\" fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"0.9\" stroke-dasharray=\""
      << (fieldShare(quad) * FIELD_LENGTH * FIELD_WIDTH < 9 ? "none" : "2.2 1.2") << "\"><title>"
      << escape(title) << "</title></polygon>\n";
  if (!label.empty()) {
    // The label stands just above the quadrangle, clear of the shaded figures inside.
    double x = quad[0].x, y = quad[0].y;
    for (const Point& p : quad) {
      x = std::min(x, p.x);
      y = std::min(y, p.y);
    }
    out << "<text x=\"" << x << "\" y=\"" << y - 0.9 << "\" font-size=\"3\" fill=\"" << colour
        << "\" font-weight=\"bold\" stroke=\"#fff\" stroke-width=\"0.6\" paint-order=\"stroke\">"
        << escape(label) << "</text>\n";
  }
}

std::string quadText(const Quad& quad) {
  // The text gives the bounding box, not the corners. Corners (-10, 5), (0, 5), (0, -3) and (-10,
  // -3) give "x -10 to 0, y -3 to 5".
  double minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
  for (const Point& p : quad) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::ostringstream text;
  text << "x " << oneDecimal(minX) << " to " << oneDecimal(maxX) << ", y " << oneDecimal(minY)
       << " to " << oneDecimal(maxY);
  return text.str();
}

// The shaded sections of grid, each with its percentage written in and on hover.
void shadedSections(std::ostream& out, const SectionGrid& grid, const std::string& who) {
  for (int i = 0; i < NUM_SECTIONS_X; ++i) {
    for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
      const int value = grid[i][j];
      const double x = sectionEdgeX(i);
      const double y = sectionEdgeY(j);
      // Every section gets a rect, zero ones with fill "none", and its raw figures are kept in
      // data attributes.
      out << "<rect class=\"cell\" data-x=\"" << i << "\" data-y=\"" << j << "\" data-value=\""
          << value << "\" x=\"" << x << "\" y=\"" << y << "\" width=\"" << SECTION_WIDTH
          << "\" height=\"" << SECTION_HEIGHT << "\" fill=\"" << shadeOfPercentage(value)
          << "\"><title>" << escape(who) << ": " << value << " % of the cycles in section x "
          << oneDecimal(x) << " to " << oneDecimal(x + SECTION_WIDTH) << ", y " << oneDecimal(y)
          << " to " << oneDecimal(y + SECTION_HEIGHT) << "</title></rect>\n";
      if (value > 0) {
        // White text is used from 26 % up, where the shade is dark, and black text below.
        const bool dark = std::min(value, SHADE_TOP) > SHADE_TOP / 2;
        out << "<text x=\"" << x + SECTION_WIDTH / 2 << "\" y=\"" << y + SECTION_HEIGHT / 2 + 1.2
            << "\" font-size=\"3.4\" text-anchor=\"middle\" fill=\"" << (dark ? "#fff" : "#000")
            << "\" pointer-events=\"none\">" << value << "</text>\n";
      }
    }
  }
}

void colourLegend(std::ostream& out) {
  // writeShadeLegend leaves its div open; this appends the dashed swatch and closes it.
  writeShadeLegend(out);
  out << " <span class=\"dash\" style=\"border-color:" << VERMILLION
      << "\"></span> the region the coach advised last for that case.</div>\n";
}

void writeHead(std::ostream& out, const MatchReport& r) {
  writePageHead(out, "Match report: " + r.ownTeam + " against " + r.opponentTeam);
}

}  // namespace

// The public functions below forward to the file's own helpers, so other pages draw pitches and
// heads the same way.
std::string escapeHtml(const std::string& text) {
  return escape(text);
}

void openPitch(std::ostream& out, int width, const std::string& label) {
  openPitchSvg(out, width, label);
}

void pitchLines(std::ostream& out) {
  pitchLinesSvg(out);
}

void closePitch(std::ostream& out) {
  out << "</svg>\n";
}

void writeShadeLegend(std::ostream& out) {
  out << "<div class=\"legend\">Share of the counted cycles the player stood in a section: ";
  // The value 50 equals SHADE_TOP, so its swatch reads "and more". The div stays open for the
  // caller to finish and close.
  for (int v : {1, 10, 20, 30, 40, 50}) {
    out << "<span class=\"swatch\" style=\"background:" << shadeOfPercentage(v) << "\"></span>" << v
        << (v == SHADE_TOP ? " % and more " : " % ");
  }
  out << "(blank: 0 %).";
}

void writePageHead(std::ostream& out, const std::string& title) {
  // Only the head and the opening body tag are written; renderReportPage closes the body and the
  // html.
  out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      << "<title>" << escape(title) << "</title>\n<style>\n"
      << "body{font-family:sans-serif;margin:1.5em auto;max-width:1150px;color:#222;"
         "line-height:1.4}\n"
      << "h1{font-size:1.6em}h2{border-bottom:2px solid #ccc;padding-top:.6em}\n"
      << "table{border-collapse:collapse;margin:.5em 0}td,th{border:1px solid #bbb;"
         "padding:.2em .55em;text-align:right}th{background:#eee}td.l,th.l{text-align:left}\n"
      << ".row{display:flex;flex-wrap:wrap;gap:14px}.card{margin-bottom:.8em}\n"
      << ".card h3{margin:.3em 0}.caption{font-size:.9em;color:#444;margin:.1em 0}\n"
      << ".legend{font-size:.9em;margin:.4em 0}.swatch{display:inline-block;width:1.1em;"
         "height:1em;border:1px solid #888;vertical-align:middle;margin:0 .25em}\n"
      << ".dash{display:inline-block;width:2em;border-top:3px dashed;vertical-align:middle;"
         "margin:0 .25em}\n"
      << "nav ol{columns:2}\n</style>\n</head>\n<body>\n";
}

namespace {

void writeSummary(std::ostream& out, const MatchReport& r) {
  out << "<h1>Match report: " << escape(r.ownTeam) << " against " << escape(r.opponentTeam)
      << "</h1>\n<p id=\"score\" class=\"score\"><strong>Final score: " << escape(r.ownTeam) << " "
      << r.ownGoals << " &#8211; " << r.opponentGoals << " " << escape(r.opponentTeam)
      << "</strong></p>\n<p>" << escape(r.ownTeam) << " played on the "
      << (r.ownSide == 1 ? "left" : "right") << "; cycles " << r.firstCycle << " to " << r.lastCycle
      << " (" << r.states << " views). The coach's own analyses ran as in the "
      << "match at an advice interval of " << r.adviceInterval << " cycles and sent "
      << r.messagesSent << " messages. Every pitch is drawn in the frame of " << escape(r.ownTeam)
      << ": own goal on the left, x from -52.5 to 52.5 m, y from -34 to 34 m.</p>\n";
  // The anchors name the ids of the sections written in the same order by writeEvents through
  // writeScores.
  out << "<nav><h2>Contents</h2><ol>"
      << "<li><a href=\"#events\">Events and possession</a></li>"
      << "<li><a href=\"#opponents\">Where each opponent stood</a></li>"
      << "<li><a href=\"#setplays\">Set plays</a></li>"
      << "<li><a href=\"#offside\">Offside line</a></li>"
      << "<li><a href=\"#marking\">Marking and positioning</a></li>"
      << "<li><a href=\"#scores\">How well the advice predicted the play</a></li>"
      << "</ol></nav>\n";
}

void writeEvents(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"events\"><h2>1. Events and possession</h2>\n"
      << "<p>Counted by the coach's recognisers: a pass or shot at its kick, a loss of the ball "
         "at the last state before the other team had it, a dribble when recognised.</p>\n"
      << "<table id=\"events-table\"><tr><th class=\"l\">team</th><th>goals</th><th>passes</th>"
         "<th>shots</th><th>losses of the ball</th><th>dribbles</th></tr>\n";
  auto row = [&](const std::string& team, int goals, const TeamEvents& e) {
    out << "<tr><td class=\"l\">" << escape(team) << "</td><td>" << goals << "</td><td>" << e.passes
        << "</td><td>" << e.shots << "</td><td>" << e.losses << "</td><td>" << e.dribbles
        << "</td></tr>\n";
  };
  row(r.ownTeam, r.ownGoals, r.ownEvents);
  row(r.opponentTeam, r.opponentGoals, r.opponentEvents);
  out << "</table>\n";

  // Shares are counted in states (views), not cycles. total is at least 1, so an empty possession
  // list gives 0 % everywhere.
  int own = 0, other = 0, none = 0;
  for (const PossessionRun& run : r.possession) {
    (run.side == 1 ? own : run.side == -1 ? other : none) += run.states;
  }
  const int total = std::max(1, own + other + none);
  out << "<h3>Possession over the match</h3>\n<div class=\"legend\">"
      << "<span class=\"swatch\" style=\"background:" << BLUE << "\"></span>" << escape(r.ownTeam)
      << " " << oneDecimal(100.0 * own / total) << " %"
      << "<span class=\"swatch\" style=\"background:" << ORANGE << "\"></span>"
      << escape(r.opponentTeam) << " " << oneDecimal(100.0 * other / total) << " %"
      << "<span class=\"swatch\" style=\"background:" << NOBODY_GREY << "\"></span>not known "
      << oneDecimal(100.0 * none / total) << " % of the views</div>\n";
  const double first = r.firstCycle;
  // span counts the cycles from first to last inclusive, and a run's width adds one cycle too.
  // With cycles 0 to 5999, a run from 3000 to 3599 starts at x 550 and is 108 wide. The 0.5
  // minimum keeps one-cycle runs visible.
  const double span = std::max(1, r.lastCycle + 1 - r.firstCycle);
  out << "<svg id=\"possession\" role=\"img\" aria-label=\"possession timeline\" width=\"1100\" "
         "height=\"70\" viewBox=\"0 0 1100 70\" xmlns=\"http://www.w3.org/2000/svg\">\n";
  for (const PossessionRun& run : r.possession) {
    const double x = 10 + 1080 * (run.fromCycle - first) / span;
    const double w = std::max(0.5, 1080 * (run.toCycle + 1 - run.fromCycle) / span);
    const char* colour = run.side == 1 ? BLUE : run.side == -1 ? ORANGE : NOBODY_GREY;
    // The opponents' runs sit lower, so the two teams differ by place as well as colour.
    const int y = run.side == 1 ? 4 : run.side == -1 ? 26 : 15;
    out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << w << "\" height=\"22\" fill=\""
        << colour << "\"><title>"
        << escape(run.side == 1    ? r.ownTeam
                  : run.side == -1 ? r.opponentTeam
                                   : "nobody known")
        << ": cycles " << run.fromCycle << " to " << run.toCycle << "</title></rect>\n";
  }
  // The 11 tick labels stand 108 px apart across the 1080 px span, and each shows the cycle at
  // that tenth.
  for (int k = 0; k <= 10; ++k) {
    const double x = 10 + 108.0 * k;
    out << "<text x=\"" << x << "\" y=\"64\" font-size=\"11\" text-anchor=\"middle\">"
        << static_cast<int>(first + span * k / 10) << "</text>\n";
  }
  out << "</svg>\n<p class=\"caption\">Cycle on the horizontal axis; " << escape(r.ownTeam)
      << " above, " << escape(r.opponentTeam) << " below.</p>\n</section>\n";
}

void writeOpponents(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"opponents\"><h2>2. Where each opponent stood</h2>\n"
      << "<p>For every opponent, the share of the match's cycles spent in each of the 11 &#215; "
         "7 field sections (the coach's occupancy analysis over the whole match), on the left "
         "while "
      << escape(r.opponentTeam) << " had the ball, on the right while " << escape(r.ownTeam)
      << " had it. Hover a section for its figures.</p>\n";
  colourLegend(out);
  out << "<p>";
  for (const OpponentPanel& panel : r.opponents) {
    out << "<a href=\"#opponent-" << panel.number << "\">" << panel.number << "</a> ";
  }
  out << "</p>\n";
  for (const OpponentPanel& panel : r.opponents) {
    out << "<div class=\"card\" id=\"opponent-" << panel.number << "\"><h3>Opponent "
        << panel.number << "</h3><div class=\"row\">\n";
    // Each opponent gets two pitches, with the opponents'-ball grid first. The titles are escaped
    // here and are written raw below.
    struct Case {
      const char* id;
      std::string title;
      const SectionGrid* grid;
      const AdvisedRegion* advised;
    } cases[2] = {
        {"opp-ball", escape(r.opponentTeam) + " had the ball", &panel.opponentsBall,
         &panel.advisedOpponentsBall},
        {"own-ball", escape(r.ownTeam) + " had the ball", &panel.ownBall, &panel.advisedOwnBall},
    };
    for (const Case& c : cases) {
      out << "<div><p class=\"caption\">" << c.title << "</p>\n";
      openPitchSvg(out, 540,
                   "opponent " + std::to_string(panel.number) + " occupancy, " + std::string(c.id));
      // The order matters: the shaded cells come first, the pitch lines over them, and the advised
      // outline on top.
      out << "<g class=\"occupancy " << c.id << "\">\n";
      shadedSections(out, *c.grid, "opponent " + std::to_string(panel.number));
      out << "</g>\n";
      pitchLinesSvg(out);
      if (c.advised->present) {
        quadOutline(out, c.advised->quad, VERMILLION,
                    "advised at cycle " + std::to_string(c.advised->cycle) + ": " +
                        quadText(c.advised->quad),
                    "advised");
      }
      closePitch(out);
      out << "<p class=\"caption\">";
      if (c.advised->present) {
        out << "Advised at cycle " << c.advised->cycle << ": " << quadText(c.advised->quad);
      } else {
        out << "No region advised for this case.";
      }
      out << "</p></div>\n";
    }
    out << "</div></div>\n";
  }
  out << "</section>\n";
}

void writeSetPlays(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"setplays\"><h2>3. Set plays</h2>\n";
  if (r.setPlays.empty()) {
    out << "<p>The coach learned no set play in this match.</p></section>\n";
    return;
  }
  out << "<p>For each kind of set play the coach learned: where every opponent stood at each "
         "set play of that kind in the match (dots, numbered), and the quadrangles of the last "
         "rule the coach sent for that kind (dashed, numbered).</p>\n"
      << "<div class=\"legend\"><span class=\"swatch\" style=\"background:" << BLUE
      << ";border-radius:50%\"></span> an opponent's spot at one set play "
      << "<span class=\"dash\" style=\"border-color:" << VERMILLION
      << "\"></span> learned spot of that opponent</div>\n<div class=\"row\">\n";
  for (const SetPlayPanel& panel : r.setPlays) {
    // The card id uses the coach-language name of the mode; the mode is unique per panel, so the
    // ids are too.
    out << "<div class=\"card setplay\" id=\"setplay-" << playModeName(panel.mode) << "\"><h3>"
        << escape(setPlayTitle(panel.mode)) << "</h3>\n";
    openPitchSvg(out, 540, setPlayTitle(panel.mode));
    pitchLinesSvg(out);
    for (const SetPlaySpot& spot : panel.spots) {
      out << "<circle cx=\"" << spot.at.x << "\" cy=\"" << spot.at.y << "\" r=\"0.8\" fill=\""
          << BLUE << "\"><title>opponent " << spot.number << " at cycle " << spot.cycle << ": ("
          << oneDecimal(spot.at.x) << ", " << oneDecimal(spot.at.y) << ")</title></circle>\n";
    }
    for (const auto& [number, quad] : panel.quads) {
      quadOutline(out, quad, VERMILLION,
                  "opponent " + std::to_string(number) + ": " + quadText(quad),
                  std::to_string(number));
    }
    closePitch(out);
    // Each set play adds 11 spots, so this division gives the number of set plays.
    out << "<p class=\"caption\">" << panel.spots.size() / 11 << " set plays of this kind; rule of "
        << "cycle " << panel.ruleCycle << " with " << panel.quads.size() << " spots.</p></div>\n";
  }
  out << "</div></section>\n";
}

void writeOffsideLine(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"offside\"><h2>4. Offside line</h2>\n";
  if (r.offsideLine.empty()) {
    out << "<p>The coach advised no offside line in this match.</p></section>\n";
    return;
  }
  out << "<p>The x of the offside line of every advice the coach sent (own team's frame, "
         "metres from the centre line; the own goal line is at -52.5).</p>\n";
  double low = r.offsideLine.front().second, high = low;
  for (const auto& [cycle, x] : r.offsideLine) {
    low = std::min(low, x);
    high = std::max(high, x);
  }
  // The range is widened to multiples of 5 plus 5 m on each side, so high is always above low. For
  // example, values from -20.3 to -8 give -30 to 0.
  low = std::floor(low / 5) * 5 - 5;
  high = std::ceil(high / 5) * 5 + 5;
  const double first = r.firstCycle;
  // Here the span has no +1, so px puts firstCycle at 60 and lastCycle at 1060. py puts larger x
  // higher up.
  const double span = std::max(1, r.lastCycle - r.firstCycle);
  auto px = [&](double cycle) { return 60 + 1000 * (cycle - first) / span; };
  auto py = [&](double x) { return 20 + 240 * (high - x) / (high - low); };
  out << "<svg id=\"offside-chart\" role=\"img\" aria-label=\"offside line over the match\" "
         "width=\"1100\" height=\"310\" viewBox=\"0 0 1100 310\" "
         "xmlns=\"http://www.w3.org/2000/svg\">\n"
      << "<g stroke=\"#ddd\" font-size=\"12\">\n";
  // The small margin keeps the top grid line despite floating-point drift in the 5 m steps.
  for (double x = low; x <= high + 1e-9; x += 5) {
    out << "<line x1=\"60\" x2=\"1060\" y1=\"" << py(x) << "\" y2=\"" << py(x) << "\"/>"
        << "<text x=\"52\" y=\"" << py(x) + 4 << "\" text-anchor=\"end\" stroke=\"none\" "
        << "fill=\"#333\">" << x << "</text>\n";
  }
  for (int k = 0; k <= 10; ++k) {
    const double cycle = first + span * k / 10;
    out << "<text x=\"" << px(cycle) << "\" y=\"282\" text-anchor=\"middle\" stroke=\"none\" "
        << "fill=\"#333\">" << static_cast<int>(cycle) << "</text>\n";
  }
  out << "</g>\n<text x=\"560\" y=\"303\" font-size=\"12\" text-anchor=\"middle\">cycle</text>"
      << "<text x=\"14\" y=\"140\" font-size=\"12\" transform=\"rotate(-90 14 140)\" "
         "text-anchor=\"middle\">line x (m)</text>\n<polyline fill=\"none\" stroke=\""
      << BLUE << "\" stroke-width=\"2\" points=\"";
  for (const auto& [cycle, x] : r.offsideLine) out << px(cycle) << ',' << py(x) << ' ';
  out << "\"/>\n";
  for (const auto& [cycle, x] : r.offsideLine) {
    out << "<circle class=\"line-value\" data-cycle=\"" << cycle << "\" data-x=\"" << x
        << "\" cx=\"" << px(cycle) << "\" cy=\"" << py(x) << "\" r=\"4\" fill=\"" << BLUE
        << "\"><title>cycle " << cycle << ": line at x " << x << "</title></circle>\n";
  }
  out << "</svg>\n";
  // The final line is the last entry, which is the last offside advice in sent order.
  const auto& [lastCycle, lastX] = r.offsideLine.back();
  out << "<h3>At the end of the match</h3>\n";
  openPitchSvg(out, 540, "last offside line");
  pitchLinesSvg(out);
  out << "<line id=\"final-line\" x1=\"" << lastX << "\" x2=\"" << lastX
      << "\" y1=\"-34\" y2=\"34\" stroke=\"" << VERMILLION
      << "\" stroke-width=\"0.9\" stroke-dasharray=\"2.2 1.2\"><title>offside line of cycle "
      << lastCycle << " at x " << lastX << "</title></line>\n";
  closePitch(out);
  out << "<p class=\"caption\">The last advice, of cycle " << lastCycle << ", puts the line at x "
      << lastX << ".</p>\n<details><summary>Every value</summary><table id=\"offside-table\">"
      << "<tr><th>cycle</th><th>line x (m)</th></tr>\n";
  for (const auto& [cycle, x] : r.offsideLine) {
    out << "<tr><td>" << cycle << "</td><td>" << x << "</td></tr>\n";
  }
  out << "</table></details></section>\n";
}

void writeMarking(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"marking\"><h2>5. Marking and positioning</h2>\n";
  if (r.marking.empty() && r.positioning.empty()) {
    out << "<p>The coach advised no marking or positioning in this match.</p></section>\n";
    return;
  }
  if (!r.marking.empty()) {
    out << "<p>Marking, as advised last (cycle " << r.markingCycle << "):</p>\n"
        << "<table id=\"marking-table\"><tr><th class=\"l\">own player</th>"
           "<th class=\"l\">marks opponent</th></tr>\n";
    for (const auto& [own, opponent] : r.marking) {
      out << "<tr><td class=\"l\">" << own << "</td><td class=\"l\">" << opponent << "</td></tr>\n";
    }
    out << "</table>\n";
  }
  if (!r.positioning.empty()) {
    out << "<p>Positioning, as advised last (cycle " << r.positioningCycle
        << "): each own player takes the region of an opponent.</p>\n"
        << "<table id=\"positioning-table\"><tr><th class=\"l\">own player</th>"
           "<th class=\"l\">takes the region of opponent</th><th class=\"l\">region</th></tr>\n";
    for (const PositioningEntry& entry : r.positioning) {
      out << "<tr><td class=\"l\">" << entry.ownPlayer << "</td><td class=\"l\">";
      // Several matching opponents are joined with "or"; no match shows an en dash.
      for (std::size_t i = 0; i < entry.opponents.size(); ++i) {
        out << (i > 0 ? " or " : "") << entry.opponents[i];
      }
      if (entry.opponents.empty()) out << "&#8211;";
      out << "</td><td class=\"l\">" << quadText(entry.quad) << "</td></tr>\n";
    }
    out << "</table>\n";
    openPitchSvg(out, 540, "positioning regions");
    pitchLinesSvg(out);
    for (const PositioningEntry& entry : r.positioning) {
      quadOutline(out, entry.quad, GREEN,
                  "own player " + std::to_string(entry.ownPlayer) + ": " + quadText(entry.quad),
                  "our " + std::to_string(entry.ownPlayer));
    }
    closePitch(out);
  }
  out << "</section>\n";
}

void writeScores(std::ostream& out, const MatchReport& r) {
  out << "<section id=\"scores\"><h2>6. How well the advice predicted the play</h2>\n"
      << "<p>Each rule is judged over the cycles of its time to live, counted from the cycle it "
         "was sent. <b>Positions</b> (opponent positions, positioning): of the cycles in which "
         "the rule's condition held (for example, the opponents had the ball), the share in "
         "which the player stood inside the advised region, beside the region's share of the "
         "field (what a region placed at random would score). <b>Set plays</b>: the share of "
         "the later set plays of that kind at which the opponent stood inside. <b>Offside "
         "line</b>: the mean distance in metres to the opponents' real second-last player while "
         "they had the ball. <b>Marking</b>: the mean distance in metres between marker and "
         "marked opponent while the opponents had the ball. The same table comes as text from "
         "<code>touchliner-analyse MATCH score</code>.</p>\n";
  if (r.scores.empty()) {
    out << "<p>The coach sent no rule in this match.</p></section>\n";
    return;
  }
  out << "<table id=\"score-table\"><tr><th class=\"l\">rule family</th><th class=\"l\">player"
         "</th><th>rules</th><th>cycles or set plays</th><th>inside</th><th>hit share (%)</th>"
         "<th>region's share of the field (%)</th><th>mean distance (m)</th></tr>\n";
  // A negative value means no figure and shows a dash. factor 100 turns shares into percentages,
  // and a positive value that would round to 0, such as 0.0004, shows "< 0.1" instead of 0.
  auto cell = [&out](double value, double factor) {
    out << "<td>";
    if (value < 0) {
      out << "&#8211;";
    } else if (value > 0 && oneDecimal(value * factor) == 0) {
      out << "&lt; 0.1";
    } else {
      out << oneDecimal(value * factor);
    }
    out << "</td>";
  };
  for (const ScoreRow& row : r.scores) {
    // Player 0 marks the bold family total. Other rows name an opponent for the opponent-positions
    // and set-play families and an own player for the rest.
    const bool opponents =
        row.family == RuleFamily::OPPONENT_POSITIONS || row.family == RuleFamily::SET_PLAY;
    out << "<tr" << (row.player == 0 ? " style=\"font-weight:bold\"" : "") << "><td class=\"l\">"
        << ruleFamilyName(row.family) << "</td><td class=\"l\">";
    if (row.player == 0) {
      out << "all";
    } else {
      out << (opponents ? "opponent " : "own ") << row.player;
    }
    out << "</td><td>" << row.rules << "</td><td>" << row.samples << "</td><td>";
    // The inside count is shown only when the row has a share, that is, for the region families.
    if (row.share >= 0 || row.regionShare >= 0) {
      out << row.inside;
    } else {
      out << "&#8211;";
    }
    out << "</td>";
    cell(row.share, 100);
    cell(row.regionShare, 100);
    cell(row.distance, 1);
    out << "</tr>\n";
  }
  out << "</table>\n";
  if (r.unreadable > 0) {
    out << "<p>" << r.unreadable
        << " sent directives belong to no family and are not scored.</p>\n";
  }
  out << "</section>\n";
}

}  // namespace

std::string shadeOfPercentage(int percentage) {
  // A percentage of 0 or below leaves the section unfilled.
  if (percentage <= 0) return "none";
  // 1 maps to the light end (yellow), SHADE_TOP and above to the dark end.
  const double t = 1.0 - std::min(1.0, (percentage - 1.0) / (SHADE_TOP - 1.0));
  // t is spread over the 8 gaps between the nine stops, and the clamp of k to 7 keeps k + 1 inside
  // the table when t is 1. For example, 1 % gives the last stop exactly, 50 % the first, and 25 %
  // lands about 8 % of the way from stop 4 to stop 5.
  const double at = t * 8;
  const int k = std::min(7, static_cast<int>(at));
  const double f = at - k;
  int rgb[3];
  for (int c = 0; c < 3; ++c) {
    rgb[c] = static_cast<int>(std::lround(VIRIDIS[k][c] + f * (VIRIDIS[k + 1][c] - VIRIDIS[k][c])));
  }
  return hex(rgb[0], rgb[1], rgb[2]);
}

std::string renderReportPage(const MatchReport& report) {
  std::ostringstream out;
  // The sections follow the order of the contents list in the summary.
  writeHead(out, report);
  writeSummary(out, report);
  writeEvents(out, report);
  writeOpponents(out, report);
  writeSetPlays(out, report);
  writeOffsideLine(out, report);
  writeMarking(out, report);
  writeScores(out, report);
  out << "<footer><p class=\"caption\">Written by touchliner-analyse.</p></footer>\n"
      << "</body>\n</html>\n";
  return out.str();
}
