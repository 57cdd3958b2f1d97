// Storage of the process-wide settings and their reset.
#include "settings/settings.h"

Settings settings;

void resetSettings() {
  settings = Settings{};
}
