// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes what the rules make of a table of games, as text: for each seed, game code and way to
// play, a few problems with their squares, formula, answer values, hints and worked steps. The
// same source is built for this machine and for WebAssembly (each with its platform's Unicode
// tables, which the sign-in rules are handed); then come the sign-in checks of a table of names; the two outputs must be identical
// byte for byte, which is how we know the browser plays the very game the desktop plays.
//
//   rules_transcript [<seeds> [<problems>]]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_settings.h"
#include "app/random_source.h"
#include "app/sound.h"
#include "app/text_catalogue.h"
#include "catalogue/generator.h"
#include "catalogue/hints.h"
#include "catalogue/problem.h"
#include "records/sign_in_rules.h"
#include "solutions/solutions.h"

#ifdef __EMSCRIPTEN__
#include "browser_unicode.h"
#else
#include "app/ui/qt_unicode.h"
#endif

namespace {

using namespace zenquo;

class SilentSound final : public SoundSink {
 public:
  void play(Cue) override {}
  void beep() override {}
};

void field(std::string& out, const char* name, long value) {
  out += name;
  out += '=';
  out += std::to_string(value);
  out += '\n';
}

void field(std::string& out, const char* name, const std::string& value) {
  out += name;
  out += '=';
  out += value;
  out += '\n';
}

std::string transcript(std::uint64_t seed, int game_code, WayToPlay way, int problems) {
  const TextCatalogue& texts = english_texts();
  GameSettings settings;
  settings.game_code = static_cast<std::int16_t>(game_code);
  settings.way_to_play = way;
  settings.new_player = false;
  SeededRandom random(seed);
  SilentSound sound;
  std::string out;
  for (int n = 1; n <= problems; ++n) {
    ProblemFields problem;
    SquareCaptions squares;
    generate_problem(settings, problem, squares, random, sound, texts);
    out += "problem " + std::to_string(seed) + ' ' + std::to_string(game_code) + ' ' +
           std::to_string(static_cast<int>(way)) + ' ' + std::to_string(n) + '\n';
    field(out, "function", problem.function_code);
    field(out, "variant", problem.variant_number);
    field(out, "second", problem.second_variant);
    field(out, "abc", std::to_string(problem.param_a) + ' ' + std::to_string(problem.param_b) + ' ' +
                          std::to_string(problem.param_c));
    field(out, "missing", problem.missing_column);
    field(out, "correct", problem.correct_answer);
    field(out, "other", problem.other_value);
    field(out, "formula", problem.formula_text);
    field(out, "correct_formula", problem.correct_formula_text);
    std::string row;
    for (std::size_t k = 0; k < squares.size(); ++k) row += (k == 0 ? "" : "|") + squares[k];
    field(out, "squares", row);
    const auto hints = compose_hints(settings, problem, texts);
    for (std::size_t k = 1; k < hints.size(); ++k) field(out, "hint", hints[k]);
    const Solution solution = show_solution(way, problem, squares, texts);
    for (const std::string& line : solution.lines) field(out, "step", line);
    field(out, "solution_answer", solution.correct_answer);
  }
  return out;
}

const UnicodeTables& unicode() {
#ifdef __EMSCRIPTEN__
  return browser_unicode();
#else
  return qt_unicode();
#endif
}

// The sign-in checks where the Unicode tables count: letter case beyond ASCII, composed and
// decomposed spellings, invisible characters and non-characters.
std::string names_transcript() {
  const std::vector<std::string> known = {
      "Ann",  "Émile Zola", "E\u0301mile Roux", "Ωmega", "ΣΟΦΙΑ", "Straße", "İpek", "ſam", "Zoe", "bob", "Ñandú",
  };
  const std::vector<std::string> typed = {
      "ann",      "ANN",          "émile zola",    "E\u0301MILE ZOLA", "émile roux", "ωMEGA",       "σοφια",
      "σοφιας",   "STRASSE",      "straße",        "STRAẞE",           "i̇pek",       "İPEK",        "SAM",
      "ſAM",      "ñandú",        "N\u0303andu\u0301", "Zoe\u200b",   "\ufeffZoe",  "Zo\u200fe",  "Zo\uFDD0e",
      "Zo\U0001FFFEe", "Ana María", "Bob Lee",    "",                  "Ann\"Lee",   "Ann\tLee",   "Ωmega ",
  };
  std::string out;
  for (const std::string& name : typed) {
    const auto refusal = check_typed_name(name, known, english_texts(), unicode());
    out += "name [" + name + "] ";
    out += refusal ? refusal->title + ": " + refusal->message : "signs in as [" + typed_name_form(name, unicode()) + "]";
    out += '\n';
  }
  std::vector<std::string> listed = known;
  listed.insert(listed.end(), {"ann", "émile", "ÉMILE", "σοφία", "straße", "Ángel", "angel", "Ωmega"});
  const PlayerList list(listed, unicode());
  for (std::size_t row = 0; row < list.size(); ++row) out += "row " + std::to_string(row) + " [" + list.name(row) + "]\n";
  for (const char* prefix : {"a", "É", "e\u0301", "σο", "STRA", "ſ", "s", "ω", "z", "x"}) {
    const auto row = list.first_row_starting_with(prefix);
    out += std::string("starts [") + prefix + "] " + (row ? std::to_string(*row) : std::string("none")) + '\n';
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const int seeds = argc > 1 ? std::atoi(argv[1]) : 3;
  const int problems = argc > 2 ? std::atoi(argv[2]) : 4;
  for (int seed = 1; seed <= seeds; ++seed) {
    for (int code = practice_code(1); code <= practice_code(function_count); ++code)
      std::fputs(transcript(static_cast<std::uint64_t>(seed), code, calculate_value, problems).c_str(), stdout);
    for (int code = algebra_code(1); code <= level_21_code; ++code)
      for (const WayToPlay way : {calculate_value, choose_formula, figure_formula})
        if (way != choose_formula || offers_choose_formula(code))
          std::fputs(transcript(static_cast<std::uint64_t>(seed), code, way, problems).c_str(), stdout);
  }
  std::fputs(names_transcript().c_str(), stdout);
  return 0;
}
