#pragma once

#include <array>
#include <string>

namespace rl {

constexpr int kLeague = 1;
constexpr int kDivision = 2;
constexpr int kSlots = 12;
constexpr int kSeasons = 100;

// One series' table: parallel columns indexed by team slot 1..12 (entry 0 is never used).
struct TeamTable {
  using Column = std::array<float, kSlots + 1>;
  std::array<std::string, kSlots + 1> name{};
  Column strength{};
  Column wins{};
  Column ties{};
  Column losses{};
  Column goals_for{};
  Column goals_against{};
  Column points{};
  Column position{};
  Column temp_modifier{};
  Column temp_modifier_days{};

  bool operator==(const TeamTable&) const = default;
};

// The own club's season as the statistics list it.
struct SeasonRecord {
  std::string series_text;  // "liiga  " or "div.   "
  std::string team_name;
  float wins = 0;
  float ties = 0;
  float losses = 0;
  float goals_for = 0;
  float goals_against = 0;
  float points = 0;
  float position = 0;
  float strength = 0;
  std::string outcome;

  bool operator==(const SeasonRecord&) const = default;
};

// Goals and the values they come from, one per slot, for the series played last.
struct MatchWork {
  std::array<float, kSlots + 1> performance{};
  std::array<float, kSlots + 1> goal_quotient{};
  std::array<float, kSlots + 1> goals{};
  float home_advantage = 0;
  float goal_divisor = 0;
  float series = 0;

  bool operator==(const MatchWork&) const = default;
};

// One bracket stage's clubs: name, strength and series wins by position 1..N.
template <int N>
struct BracketTable {
  std::array<std::string, N + 1> name{};
  std::array<float, N + 1> strength{};
  std::array<float, N + 1> wins{};

  bool operator==(const BracketTable&) const = default;
};

// Game values of one bracket's game day, by position in the stage's table.
struct BracketGameValues {
  std::array<float, 9> performance{};
  std::array<float, 9> quotient{};
  std::array<float, 9> goals{};

  bool operator==(const BracketGameValues&) const = default;
};

// Shared by the play-off, qualification and finals stages; kept between seasons and
// overwritten by the next post-season.
struct PostSeasonRecord {
  BracketTable<8> league_seeds;    // wins: quarter-final wins
  BracketTable<6> division_seeds;  // wins: quarter-final wins
  BracketTable<4> league_semis;
  BracketTable<4> qualification_semis;  // position 1 is the league's 12th club
  BracketTable<2> league_finalists;
  BracketTable<2> qualification_finalists;
  std::array<float, 5> league_decided{};         // series 1..4 of the current stage
  std::array<float, 4> qualification_decided{};  // series 1..3 of the current stage
  float game_number = 0;
  // Today's pairs of the current stage: home and away position of each series.
  std::array<std::array<int, 2>, 5> league_pairs{};
  std::array<std::array<int, 2>, 4> qualification_pairs{};
  BracketGameValues league_game;
  BracketGameValues qualification_game;

  bool operator==(const PostSeasonRecord&) const = default;
};

// The champions' tournament of the current season, entries 1..6; entry 1 is the domestic
// champion and keeps its name and strength until the next tournament finds one.
struct ChampionsTournamentTables {
  std::array<std::string, 7> name{};
  std::array<float, 7> strength{};
  std::array<float, 7> points{};
  std::array<float, 7> placing{};
  float own_takes_part = 0;
  float champion_slot = 0;  // league slot of the domestic champion, 0 when none bears its name

  bool operator==(const ChampionsTournamentTables&) const = default;
};

struct GameState {
  // Core fields of the game shell.
  float own_series = 0;
  float own_slot = 0;
  float match_day = 0;
  float cycle_day = 0;
  float season = 0;
  float money = 0;
  float morale = 0;
  float difficulty = 0;
  float arena_level = 0;
  std::string manager_name;
  std::string arena_name;
  std::string menu_choice;
  float new_season_pending = 0;
  float mid_season_due = 0;
  float points_before_day = 0;
  float opt_other_series = 0;
  float opt_auto_table = 0;
  float opt_next_fixtures = 0;
  float opt_auto_betting = 0;
  float crisis_morale_bonus = 0;
  float events_easy = 0;
  float events_easiest = 0;
  float gate_adjust = 0;
  float opening_done = 0;
  float christmas_cup = 0;
  float career_league_games = 0;
  float career_league_wins = 0;
  float career_league_ties = 0;
  float career_league_losses = 0;
  float career_division_games = 0;
  float career_division_wins = 0;
  float career_division_ties = 0;
  float career_division_losses = 0;

  // Manager's actions.
  float pranks_this_season = 0;
  float supporters_hired = 0;
  float microphone_planted = 0;
  float goalie_coach_hired = 0;

  // Own results and the effects of events on the next matches.
  float loss_streak = 0;
  float win_streak = 0;
  float training_form = 0;
  float strategy_peak = 0;
  float strategy_all_in = 0;
  float day_penalty = 0;
  float lasting_penalty = 0;
  float lasting_penalty_days = 0;
  float opponent_bonus = 0;
  float opponent_bonus_days = 0;
  float boom_division = 0;
  float boom_league = 0;
  float star_event = 0;
  float player_divorced = 0;
  float own_opponent = 0;
  // 1 from a league day at whose event the manager took a division job until that match
  // day's division day: the running costs of the day are paid already.
  float running_costs_paid = 0;

  // Betting.
  std::array<float, 7> bet_row{};
  float bet_pending = 0;
  std::array<float, 7> correct_row{};
  float champion_bet_stake = 0;
  float champion_bet_team = 0;
  std::array<float, kSlots + 1> champion_bet_odds{};

  // Match model and post-season working values.
  MatchWork match;
  PostSeasonRecord post;
  ChampionsTournamentTables tournament;
  float promoted_slot = 0;

  // The two series and today's pairs (home, away) of team slots, pairs 1..6.
  TeamTable league;
  TeamTable division;
  std::array<std::array<int, 2>, 7> day_pairs{};

  // Read from the data files.
  std::array<std::string, 16> manager_names{};
  std::array<std::string, 11> arena_level_names{};

  // History by season 1..100; entry 0 stays empty.
  template <typename T>
  using BySeason = std::array<T, kSeasons + 1>;
  BySeason<std::string> champion_by_season{};
  BySeason<std::string> silver_by_season{};
  BySeason<std::string> regular_winner_by_season{};
  BySeason<std::string> promoted_by_season{};
  BySeason<std::string> qualification_winner_by_season{};
  BySeason<std::string> relegated_by_season{};
  BySeason<std::string> own_champion_mark{};
  BySeason<std::string> own_silver_mark{};
  BySeason<std::string> own_regular_winner_mark{};
  BySeason<std::string> own_promoted_mark{};
  BySeason<std::string> own_relegated_mark{};
  BySeason<SeasonRecord> season_record{};

  bool operator==(const GameState&) const = default;
};

// The table of series 1 (league) or 2 (division).
TeamTable& team_table(GameState& s, int series);
const TeamTable& team_table(const GameState& s, int series);
TeamTable& own_table(GameState& s);
int own_slot_index(const GameState& s);
// The own club's strength and points in its series.
float& own_strength(GameState& s);
float& own_points(GameState& s);
// The own club's name in its series.
const std::string& own_team_name(const GameState& s);
// Results, goals, points and club modifiers of both series to 0 for slots 1..12.
void reset_season_tables(GameState& s);
// The gate bonus a season starts with at the game's difficulty.
float difficulty_gate_adjust(const GameState& s);
// The history slot of the current season (0 before the first, at most 100).
int season_index(const GameState& s);

}  // namespace rl
