// Section edges and the point-to-section rule of the 11 x 7 field grid.
#include "geometry/field_sections.h"

// Example: i = 0 gives -52.5 and i = 11 gives 52.5, the two goal lines.
double sectionEdgeX(int i) {
  return i * SECTION_WIDTH - HALF_FIELD_LENGTH;
}

double sectionEdgeY(int j) {
  return j * SECTION_HEIGHT - HALF_FIELD_WIDTH;
}

int sectionIndexX(double x) {
  // Scans the 11 columns in turn. The low edge is excluded, so x = -52.5 matches no column and
  // gives -1, as does NaN, which fails both comparisons.
  for (int i = 0; i < NUM_SECTIONS_X; ++i) {
    if (sectionEdgeX(i) < x && x <= sectionEdgeX(i + 1)) return i;
  }
  return -1;
}

int sectionIndexY(double y) {
  for (int j = 0; j < NUM_SECTIONS_Y; ++j) {
    if (sectionEdgeY(j) < y && y <= sectionEdgeY(j + 1)) return j;
  }
  return -1;
}

bool onField(double x, double y) {
  return !(x > HALF_FIELD_LENGTH || x < -HALF_FIELD_LENGTH || y > HALF_FIELD_WIDTH ||
           y < -HALF_FIELD_WIDTH);
}

// Both indices are set to -1 together, so a caller never gets one valid index paired with -1.
bool findSection(double x, double y, int& xIndex, int& yIndex) {
  xIndex = sectionIndexX(x);
  yIndex = sectionIndexY(y);
  if (xIndex < 0 || yIndex < 0) {
    xIndex = -1;
    yIndex = -1;
    return false;
  }
  return true;
}
