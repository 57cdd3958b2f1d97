// The report of one match as a self-contained HTML page: inline SVG pictures
// of the pitch and charts, tables of the figures, no script and nothing
// fetched. Shading uses a sequential scale (viridis) and categories the
// Okabe-Ito colours, with dash patterns where lines must be told apart, so the
// page reads in grey and for colour-blind readers; every drawn value also
// shows on hover (SVG title) and stands in a table.
#pragma once

#include <ostream>
#include <string>

#include "tools/match_report.h"

// The whole page for report.
std::string renderReportPage(const MatchReport& report);

// The colour (as "#rrggbb") the page shades a percentage with: a reversed
// viridis scale from light yellow at 1 to dark purple at 50 and above; 0 is
// left unshaded ("none").
std::string shadeOfPercentage(int percentage);

// Pieces the pages of several matches (batch_pages.h) share with the report page.

// text with &, <, > and " written as HTML entities, so it can stand in HTML and SVG.
std::string escapeHtml(const std::string& text);

// "<!DOCTYPE html>" up to "<body>": the page's title (escaped here) and its style sheet.
void writePageHead(std::ostream& out, const std::string& title);

// The opening <svg class="pitch"> of a picture width pixels wide, in metres of
// the own team's frame, with the field's background; label is its aria-label.
void openPitch(std::ostream& out, int width, const std::string& label);

// The pitch's markings and the "own goal" / "opponents' goal" labels.
void pitchLines(std::ostream& out);

// "</svg>".
void closePitch(std::ostream& out);

// The opening <div class="legend"> with the swatches of shadeOfPercentage, up
// to "(blank: 0 %)."; the caller adds to it and closes the div.
void writeShadeLegend(std::ostream& out);
