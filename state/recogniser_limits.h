// Limits shared by the event recognisers: how far they look back.
#pragma once

// Every walk along previous links visits at most this many states (counts 0 to 39).
constexpr int LOOK_BACK = 40;
