// The report of one match as a self-contained HTML page: inline SVG pictures
// of the pitch and charts, tables of the figures, no script and nothing
// fetched. Shading uses a sequential scale (viridis) and categories the
// Okabe-Ito colours, with dash patterns where lines must be told apart, so the
// page reads in grey and for colour-blind readers; every drawn value also
// shows on hover (SVG title) and stands in a table.
#pragma once

#include <string>

#include "tools/match_report.h"

// The whole page for report.
std::string renderReportPage(const MatchReport& report);

// The colour (as "#rrggbb") the page shades a percentage with: a reversed
// viridis scale from light yellow at 1 to dark purple at 50 and above; 0 is
// left unshaded ("none").
std::string shadeOfPercentage(int percentage);
