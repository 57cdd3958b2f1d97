// Parameter values of a stock server. Positions 21, 55, 58 to 82 and 94 to 97 are integers, all
// others decimals; the receivers read them by position only. The named forms carry the same
// values.
#include "sim/protocol/param_messages.h"

#include <sstream>

namespace {

// Values 1 to 62 of the server parameters: player and ball physics, noise and wind.
const char* const serverHead =
    "14.02 5 0.3 0.4 0.1 60 1.2 1 4000 45 0.3 0.5 0.002 0.3 0.6 0.005 0.6 0.01 0.1 0 "
    "0 "
    "1 1 1 1 0.085 0.94 0.05 0.2 2.7 2.7 0.006 0.027 0.7 2 1.7 100 -100 180 -180 180 -180 90 "
    "-90 90 3 0 0 0 0 1.085 2 1 1 "
    "2 "
    "1 2.5 "
    "0 0 128 128 300";

// Values 64 to 97: coach-language windows, timing steps, quantisation and coach modes.
const char* const serverTail =
    "1 1 1 1 50 1 3000 100 150 10 100 300 10 1 1 1 5 1 1 "
    "9.15 50 0.1 0.01 -1 -1 -1 -1 -1 -1 -1 "
    "0 0 0 100";

// The named server parameters whose values do not depend on the options, those of serverHead.
const NamedParams fixedServerParams = {
    {"goal_width", "14.02"},
    {"inertia_moment", "5"},
    {"player_size", "0.3"},
    {"player_decay", "0.4"},
    {"player_rand", "0.1"},
    {"player_weight", "60"},
    {"player_speed_max", "1.2"},
    {"player_accel_max", "1"},
    {"stamina_max", "4000"},
    {"stamina_inc_max", "45"},
    {"stamina_capacity", "130600"},
    {"ball_size", "0.085"},
    {"ball_decay", "0.94"},
    {"ball_rand", "0.05"},
    {"ball_weight", "0.2"},
    {"ball_speed_max", "2.7"},
    {"ball_accel_max", "2.7"},
    {"dash_power_rate", "0.006"},
    {"kick_power_rate", "0.027"},
    {"kickable_margin", "0.7"},
    {"control_radius", "2"},
    {"maxpower", "100"},
    {"minpower", "-100"},
    {"maxmoment", "180"},
    {"minmoment", "-180"},
    {"maxneckmoment", "180"},
    {"minneckmoment", "-180"},
    {"maxneckang", "90"},
    {"minneckang", "-90"},
    {"visible_angle", "90"},
    {"visible_distance", "3"},
    {"catchable_area_l", "2"},
    {"catchable_area_w", "1"},
    {"catch_probability", "1"},
    {"goalie_max_moves", "2"},
    {"ckick_margin", "1"},
    {"offside_active_area_size", "2.5"},
    {"say_coach_cnt_max", "128"},
    {"say_coach_msg_size", "128"},
    {"clang_define_win", "1"},
    {"clang_meta_win", "1"},
    {"clang_advice_win", "1"},
    {"clang_info_win", "1"},
    {"simulator_step", "100"},
};

// Values 1 to 19 of the player parameters.
const NamedParams playerParams = {
    {"player_types", "7"},
    {"subs_max", "3"},
    {"pt_max", "3"},
    {"player_speed_max_delta_min", "0"},
    {"player_speed_max_delta_max", "0.2"},
    {"stamina_inc_max_delta_factor", "-100"},
    {"player_decay_delta_min", "0"},
    {"player_decay_delta_max", "0.2"},
    {"inertia_moment_delta_factor", "25"},
    {"dash_power_rate_delta_min", "0"},
    {"dash_power_rate_delta_max", "0"},
    {"player_size_delta_factor", "-100"},
    {"kickable_margin_delta_min", "0"},
    {"kickable_margin_delta_max", "0.2"},
    {"kick_rand_delta_factor", "0.5"},
    {"extra_stamina_delta_min", "0"},
    {"extra_stamina_delta_max", "100"},
    {"effort_max_delta_factor", "-0.002"},
    {"effort_min_delta_factor", "-0.002"},
};

// A number as the default stream formatting writes it.
std::string streamText(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

std::string serverParamMessage(int adviceInterval) {
  std::ostringstream text;
  text << "(server_param " << serverHead << ' ' << adviceInterval << ' ' << serverTail << ')';
  return text.str();
}

std::string playerParamMessage() {
  std::string text = "(player_param";
  for (const auto& [name, value] : playerParams) text += ' ' + value;
  return text + ')';
}

std::string playerTypeMessage(int id) {
  std::string text = "(player_type";
  for (const auto& [name, value] : namedPlayerType(id)) text += ' ' + value;
  return text + ')';
}

NamedParams namedServerParams(const SimOptions& options) {
  NamedParams params = fixedServerParams;
  const bool halves = options.halfTime > 0 && options.halfTime < options.cycles;
  params.insert(params.end(), {
                                  {"half_time", streamText(options.halfTime / 10.0)},
                                  {"nr_normal_halfs", halves ? "2" : "1"},
                                  {"extra_half_time", streamText(options.extraCycles / 10.0)},
                                  {"nr_extra_halfs", options.extraTime ? "1" : "0"},
                                  {"penalty_shoot_outs", "0"},
                                  {"clang_win_size", std::to_string(options.clangWindow)},
                              });
  return params;
}

NamedParams namedPlayerParams() {
  return playerParams;
}

NamedParams namedPlayerType(int id) {
  // Type 0 is the default player; the others trade speed against stamina and decay.
  const double step = id * 0.03;
  return {
      {"id", std::to_string(id)},
      {"player_speed_max", streamText(1.2 + step)},
      {"stamina_inc_max", std::to_string(45 - id * 3)},
      {"player_decay", streamText(0.4 + step)},
      {"inertia_moment", streamText(5 + id * 0.75)},
      {"dash_power_rate", "0.006"},
      {"player_size", "0.3"},
      {"kickable_margin", streamText(0.7 + id * 0.02)},
      {"kick_rand", streamText(id * 0.01)},
      {"extra_stamina", std::to_string(id * 10)},
      {"effort_max", streamText(1 - id * 0.004)},
      {"effort_min", streamText(0.6 - id * 0.004)},
  };
}
