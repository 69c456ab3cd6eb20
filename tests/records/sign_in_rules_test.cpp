// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "history_fixture.h"
#include "records/history_file.h"
#include "app/ui/qt_unicode.h"
#include "records/sign_in_rules.h"
#include "support/fakes.h"

namespace zenquo {
namespace {

using testing::settings_for;
using testing::TempFolder;
using testing::write_file;

// The desktop's Unicode tables, which the game hands the sign-in rules.
const UnicodeTables& unicode = qt_unicode();

// Each row is checked against the four known names. An empty name is refused. A double quote, a
// carriage return, a line feed, a tab, NUL, DEL and a two-byte control character are unsafe. Any
// letter-case spelling of a whole known name is in use, letters beyond ASCII included. Blanks
// around a name, a known name inside a longer one, and a name of only blanks are all accepted.
TEST(SignInRules, TypedNameChecks) {
  // The comma in the last name shows that the in-use check compares the whole name. Its lower-case
  // spelling is refused, while "Lee, Ann" below, which only contains a known name, is not.
  const std::vector<std::string> known = {"Ann", "Zo\xC3\xAB", "\xC3\x89mile", "Doe, Alex"};
  // check_typed_name gives no refusal for an accepted name. The loop then compares message and
  // title with this empty text, so accepted rows carry it in both columns.
  const std::string accepted;  // no refusal
  // The NUL row below is built with an explicit length of 6, so the byte after "Al" stays in the
  // string instead of ending a C string after two characters.
  const struct {
    std::string typed;
    std::string message;
    std::string title;
  } cases[] = {
      {"", empty_name_message, empty_name_title},
      {"Al \"Ace\" Doe", unsafe_name_message, unsafe_name_title},
      {"Al\rDoe", unsafe_name_message, unsafe_name_title},
      {"Al\nDoe", unsafe_name_message, unsafe_name_title},
      {"Al\tDoe", unsafe_name_message, unsafe_name_title},
      {std::string("Al\0Doe", 6), unsafe_name_message, unsafe_name_title},
      {"Al\x7F", unsafe_name_message, unsafe_name_title},
      {"Al\xC2\x85", unsafe_name_message, unsafe_name_title},  // NEXT LINE, a control character
      {"ann", name_in_use_message, name_in_use_title},
      {"ANN", name_in_use_message, name_in_use_title},
      {"Ann", name_in_use_message, name_in_use_title},
      {"ZO\xC3\x8B", name_in_use_message, name_in_use_title},    // ZOË against Zoë
      {"\xC3\xA9mile", name_in_use_message, name_in_use_title},  // émile against Émile
      {"doe, alex", name_in_use_message, name_in_use_title},
      {"Ann ", accepted, accepted},
      {" Ann", accepted, accepted},
      {"Ann Lee", accepted, accepted},
      {"Lee, Ann", accepted, accepted},
      {"  ", accepted, accepted},
      {"Zo\xC3\xA9", accepted, accepted},  // Zoé is not Zoë
      {"Bj\xC3\xB6rk Gu\xC3\xB0mundsd\xC3\xB3ttir", accepted, accepted},
      {"\xE6\x9D\x8E \xE5\xA8\x9C", accepted, accepted},
  };
  // Each row gets a fresh call against the same known list, the English catalogue and the desktop
  // tables. The typed text is bracketed in the failure output so that leading and trailing blanks
  // show.
  for (const auto& c : cases) {
    const auto refusal = check_typed_name(c.typed, known, english_texts(), unicode);
    EXPECT_EQ(refusal ? refusal->message : accepted, c.message) << "[" << c.typed << "]";
    EXPECT_EQ(refusal ? refusal->title : accepted, c.title) << "[" << c.typed << "]";
  }
}

// Names that would look like another player's name in the list, or like a plain name, are
// refused as typed; ordinary names with letters beyond ASCII are not. Each typed text is given
// as its bytes, so that what the table holds is what the box would hand over.
TEST(SignInRules, InvisibleCharactersAndOtherSpellingsOfAKnownName) {
  // Known names are stored composed. The decomposed rows below match them only if the check brings
  // both spellings to one form before comparing, and folds case as well.
  const std::vector<std::string> known = {"Ann", "Zo\xC3\xAB", "\xC3\x89mile Roy", "Ren\xC3\xA9"};
  const std::string accepted;
  // The why column names each case in the failure output, since many of the typed texts print as
  // an ordinary name.
  const struct {
    const char* why;
    std::string typed;
    std::string message;
    std::string title;
  } cases[] = {
      {"byte-order mark before a known name",
       "\xEF\xBB\xBF"
       "Ann",
       invisible_name_message, invisible_name_title},
      {"byte-order mark before a new name",
       "\xEF\xBB\xBF"
       "Tess",
       invisible_name_message, invisible_name_title},
      {"byte-order mark inside", "Te\xEF\xBB\xBFss", invisible_name_message, invisible_name_title},
      {"zero-width space", "An\xE2\x80\x8Bn", invisible_name_message, invisible_name_title},
      {"zero-width non-joiner", "An\xE2\x80\x8Cn", invisible_name_message, invisible_name_title},
      {"zero-width joiner inside", "An\xE2\x80\x8Dn Lee", invisible_name_message, invisible_name_title},
      {"word joiner", "Ann\xE2\x81\xA0", invisible_name_message, invisible_name_title},
      {"left-to-right mark",
       "\xE2\x80\x8E"
       "Ann",
       invisible_name_message, invisible_name_title},
      {"right-to-left mark", "Ann\xE2\x80\x8F", invisible_name_message, invisible_name_title},
      {"right-to-left override", "\xE2\x80\xAEnnA", invisible_name_message, invisible_name_title},
      {"left-to-right embedding",
       "\xE2\x80\xAA"
       "Ann",
       invisible_name_message, invisible_name_title},
      {"pop directional formatting", "Ann\xE2\x80\xAC", invisible_name_message, invisible_name_title},
      {"first strong isolate",
       "\xE2\x81\xA8"
       "Ann",
       invisible_name_message, invisible_name_title},
      {"pop directional isolate", "Ann\xE2\x81\xA9", invisible_name_message, invisible_name_title},
      {"soft hyphen",
       "Ann\xC2\xAD"
       "Lee",
       invisible_name_message, invisible_name_title},
      {"tag character", "Ann\xF3\xA0\x80\x81", invisible_name_message, invisible_name_title},
      {"non-character U+FFFE", "Ann\xEF\xBF\xBE", invisible_name_message, invisible_name_title},
      {"non-character U+FFFF",
       "\xEF\xBF\xBF"
       "Ann",
       invisible_name_message, invisible_name_title},
      {"non-character U+FDD0", "A\xEF\xB7\x90nn", invisible_name_message, invisible_name_title},
      {"non-character U+1FFFE", "Ann\xF0\x9F\xBF\xBE", invisible_name_message, invisible_name_title},
      {"not UTF-8: a lone continuation byte", "Ann\x80", unsafe_name_message, unsafe_name_title},
      {"not UTF-8: a Latin-1 e acute", "Ren\xE9", unsafe_name_message, unsafe_name_title},
      {"not UTF-8: an overlong slash", "A\xC0\xAFn", unsafe_name_message, unsafe_name_title},
      {"not UTF-8: an encoded surrogate", "Ann\xED\xA0\x80", unsafe_name_message, unsafe_name_title},
      {"decomposed spelling of a known composed name", "Zoe\xCC\x88", name_in_use_message, name_in_use_title},
      {"decomposed capital of a known name", "E\xCC\x81mile Roy", name_in_use_message, name_in_use_title},
      {"decomposed, other letter case", "e\xCC\x81MILE ROY", name_in_use_message, name_in_use_title},
      {"composed, other letter case", "REN\xC3\x89", name_in_use_message, name_in_use_title},
      {"Kelvin sign for a K",
       "\xE2\x84\xAA"
       "im",
       accepted, accepted},
      {"plain accented name",
       "Ren\xC3\xA9"
       "e",
       accepted, accepted},
      {"decomposed accented new name",
       "Rene\xCC\x81"
       "e",
       accepted, accepted},
      {"letters of another script", "\xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0", accepted, accepted},
      {"a name in Chinese", "\xE6\x9D\x8E \xE5\xA8\x9C", accepted, accepted},
      {"an apostrophe and a hyphen", "Ann O'Neil-Lee", accepted, accepted},
  };
  // The invisible refusal does not depend on the rest of the name: a mark before a new name is
  // refused just as one before a known name is. Bytes that are not UTF-8 get the unsafe refusal
  // instead, so a Latin-1 spelling of a known name is unsafe rather than in use.
  for (const auto& c : cases) {
    const auto refusal = check_typed_name(c.typed, known, english_texts(), unicode);
    EXPECT_EQ(refusal ? refusal->message : accepted, c.message) << c.why;
    EXPECT_EQ(refusal ? refusal->title : accepted, c.title) << c.why;
  }
}

// A name is saved in its composed form, so the same name typed either way is one person.
TEST(SignInRules, ATypedNameIsSignedInComposed) {
  // Each row pairs a typed text with the bytes sign_in_typed must save. A text already composed is
  // saved unchanged, and blanks at the ends and between words are kept as typed, neither trimmed
  // nor collapsed.
  const struct {
    std::string typed;
    std::string saved;
  } cases[] = {
      {"Rene\xCC\x81"
       "e Lee",
       "Ren\xC3\xA9"
       "e Lee"},
      {"Ren\xC3\xA9"
       "e Lee",
       "Ren\xC3\xA9"
       "e Lee"},
      {"A\xCC\x8Asa", "\xC3\x85sa"},
      {"\xE2\x84\xAB"
       "sa",
       "\xC3\x85sa"},  // the Angstrom sign is an A with a ring
      {" Alex  Doe ", " Alex  Doe "},
  };
  // A fresh GameSettings per row keeps one row's name out of the next. typed_name_form must give
  // the same bytes that sign_in_typed saved, so the check and the sign-in agree on one form.
  for (const auto& c : cases) {
    GameSettings s;
    sign_in_typed(s, c.typed, unicode);
    EXPECT_EQ(s.player_name, c.saved) << c.typed;
    EXPECT_EQ(typed_name_form(c.typed, unicode), c.saved) << c.typed;
  }
}

// Whatever the file holds, a listed name signs in as itself, byte for byte: names that look the
// same on screen (written before such names were refused, or by hand) stay different players.
TEST(SignInRules, EveryRowSignsInAsExactlyItsOwnName) {
  // The folder and its file live only for this test.
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  // Six names that print alike in pairs or triples. Each must stay its own player through the
  // load, the list and the sign-in.
  const std::vector<std::string> look_alikes = {
      "Ann",
      "\xEF\xBB\xBF"
      "Ann",
      "An\xE2\x80\x8Dn",
      "Zo\xC3\xAB",
      "Zoe\xCC\x88",
      "\xE2\x80\xAEZoe",
  };
  // One record per name, in the file's quoted, comma-separated form with CRLF endings. The third
  // field is a "1" followed by 10 + i, so the codes run from 110 for the first name up to 115 for
  // the sixth; for i = 3 the record holds 113.
  std::string bytes;
  for (std::size_t i = 0; i < look_alikes.size(); ++i) {
    bytes += "\"" + look_alikes[i] + "\",\"03-07-2001\",1" + std::to_string(10 + i) + ",#FALSE#,500,30,0\r\n";
  }
  write_file(s.data_file_path, bytes);
  s.known_players = load_known_players(s.data_file_path);
  // The load keeps each name byte for byte and in file order; none of the look-alikes is merged
  // into another.
  ASSERT_EQ(s.known_players, look_alikes);
  const PlayerList list(s.known_players, unicode);
  // Equal sizes show that the list folds none of them together either.
  ASSERT_EQ(list.size(), look_alikes.size());
  std::vector<std::string> listed;
  // The list keeps its own order, so each row's name is looked up in look_alikes by exact bytes to
  // learn which code it must restore.
  for (std::size_t row = 0; row < list.size(); ++row) {
    // A copy per row, so one sign-in's settings cannot carry into the next.
    GameSettings player = s;
    sign_in_listed(player, list.name(row), FileHistoryStore(s.data_file_path));
    EXPECT_EQ(player.player_name, list.name(row));
    // Each name's own record, and no other, decides the game.
    const auto at = std::find(look_alikes.begin(), look_alikes.end(), list.name(row)) - look_alikes.begin();
    // A matching code proves the history was searched by this row's exact name, since a
    // look-alike's record would give a different code.
    EXPECT_EQ(player.game_code, 110 + at) << "row " << row;
    listed.push_back(list.name(row));
  }
  // Sorting both sides makes the comparison ignore list order and checks that every name is listed
  // exactly once.
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = look_alikes;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
}

// The cases show the order. Letter case is folded first, and among names that fold alike the byte
// order decides, so "BOB" comes before "Bob". A shorter prefix comes first, and a blank sorts
// before a letter, which puts "ann b" before "Anna". Duplicates stay in the list.
TEST(SignInRules, ListOrder) {
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> listed;
  } cases[] = {
      {{"Zoe", "ann", "Bob Lee", "Ann", "bob"}, {"Ann", "ann", "bob", "Bob Lee", "Zoe"}},
      {{"Bob", "bob", "BOB", "bOb"}, {"BOB", "Bob", "bOb", "bob"}},
      {{"Anna", "Ann", "An", "ann b"}, {"An", "Ann", "ann b", "Anna"}},
      // Seven letters fill the quick key of a name; what follows must still count.
      {{"Player 10", "Player 1", "player 2", "Player 100", "Player 1"},
       {"Player 1", "Player 1", "Player 10", "Player 100", "player 2"}},
      {{"abcdefgz", "ABCDEFGa", "abcdefg", "abcdefgA"}, {"abcdefg", "ABCDEFGa", "abcdefgA", "abcdefgz"}},
      // Letters beyond ASCII fold their case too, and come after the ASCII letters.
      {{"\xC3\xA9mile", "Zoe", "\xC3\x89mile", "Emile"}, {"Emile", "Zoe", "\xC3\x89mile", "\xC3\xA9mile"}},
      {{"Ann\xC3\xA9", "ANN\xC3\x89", "Annz"}, {"Annz", "ANN\xC3\x89", "Ann\xC3\xA9"}},
      // The Kelvin sign folds to k: it sorts among the k's, and after k by its bytes.
      {{"\xE2\x84\xAA"
        "b",
        "ka", "kc", "Kb"},
       {"ka", "Kb",
        "\xE2\x84\xAA"
        "b",
        "kc"}},
      {{"abcdef\xE2\x84\xAA"
        "z",
        "abcdefkb"},
       {"abcdefkb",
        "abcdef\xE2\x84\xAA"
        "z"}},
      // Bytes that are not UTF-8 still give one fixed place.
      {{"A\xFF", "A\x80", "A", "Ab"}, {"A", "Ab", "A\x80", "A\xFF"}},
      {{}, {}},
  };
  // Building the list sorts the names; reading every row back gives the order to compare.
  for (const auto& c : cases) {
    const PlayerList list(c.names, unicode);
    std::vector<std::string> listed;
    for (std::size_t row = 0; row < list.size(); ++row) listed.push_back(list.name(row));
    EXPECT_EQ(listed, c.listed);
    // For each adjacent pair, the later name is asked whether it goes before the earlier one, and
    // the answer must be no. Equal names such as the two "Player 1" entries can therefore sit side
    // by side.
    for (std::size_t row = 1; row < listed.size(); ++row) {
      EXPECT_FALSE(listed_before(listed[row], listed[row - 1], unicode)) << listed[row - 1] << " | " << listed[row];
    }
  }
}

// The search folds letter case and returns the first row, in list order, whose name starts with
// the typed text, or nothing. "anna" skips rows 0 and 1 to reach row 2. "bob " skips "bob", which
// has no blank, and lands on row 4. An empty text and a lone byte that is not UTF-8 find nothing.
TEST(SignInRules, TypingInTheListFindsTheFirstNameStartingWithIt) {
  const std::vector<std::string> names = {"Zoe", "ann", "Bob Lee", "Ann", "bob", "\xC3\x89mile", "Anna"};
  const PlayerList list(names, unicode);  // Ann, ann, Anna, bob, Bob Lee, Zoe, Émile
  const struct {
    std::string typed;
    std::optional<std::size_t> row;
  } cases[] = {
      {"a", 0},
      {"A", 0},
      {"ann", 0},
      {"anna", 2},
      {"annab", std::nullopt},
      {"b", 3},
      {"bob ", 4},
      {"bob l", 4},
      {"z", 5},
      {"\xC3\xA9", 6},
      {"\xC3\x89MILE", 6},
      {"c", std::nullopt},
      {"", std::nullopt},
      {"\xFF", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(list.first_row_starting_with(c.typed), c.row) << "[" << c.typed << "]";
}

// The texts are compared exactly, including the two blanks between the sentences of the in-use
// message. The empty name is checked against no known names at all.
TEST(SignInRules, TheDesignedTexts) {
  EXPECT_EQ(check_typed_name("", {}, english_texts(), unicode)->message, "You must enter your name to play!");
  EXPECT_EQ(check_typed_name("", {}, english_texts(), unicode)->title, "Name");
  EXPECT_EQ(
      check_typed_name("ann", {"Ann"}, english_texts(), unicode)->message,
      "Sorry, your first name is already being used by another player.  Please enter your first and last "
      "name.");
  EXPECT_EQ(check_typed_name("ann", {"Ann"}, english_texts(), unicode)->title, "Name Error");
}

// Every known name is refused, the first as much as the last. A new name is accepted, and with no
// known names even Ann is.
TEST(SignInRules, TheFirstKnownNameIsRefusedLikeAnyOther) {
  const std::vector<std::string> known = {"Ann", "Bob", "Carol"};
  for (const std::string& name : known) EXPECT_TRUE(check_typed_name(name, known, english_texts(), unicode).has_value()) << name;
  EXPECT_FALSE(check_typed_name("Dora", known, english_texts(), unicode).has_value());
  EXPECT_FALSE(check_typed_name("Ann", {}, english_texts(), unicode).has_value());
}

// The first name is the text before the first blank, whatever it holds: a leading blank leaves it
// empty, and a comma stays with its word. The code set beforehand must survive, and the player is
// marked new.
TEST(SignInRules, TypedSignInSetsTheNamesAndNothingElse) {
  const struct {
    std::string name;
    std::string first;
  } cases[] = {{"Alex Doe", "Alex"}, {"Alex", "Alex"}, {" Alex", ""}, {"Doe, Alex", "Doe,"}};
  for (const auto& c : cases) {
    GameSettings s;
    s.game_code = 207;
    sign_in_typed(s, c.name, unicode);
    EXPECT_EQ(s.player_name, c.name);
    EXPECT_EQ(s.first_name, c.first) << c.name;
    EXPECT_EQ(s.game_code, 207);
    EXPECT_TRUE(s.new_player);
  }
}

// There are two records for Ann Lee, and the second one decides. Its #TRUE# gives the time-trial
// type, its 50 the hint delay and its last field of 1 the choose_formula way to play. The player
// is no longer new.
TEST(SignInRules, ListedSignInRestoresTheLastGame) {
  TempFolder folder;
  GameSettings s = settings_for(folder.file("vexdata.txt"));
  write_file(s.data_file_path,
             "\"Ann Lee\",\"03-01-2001\",105,#FALSE#,100,30,2\r\n"
             "\"Ann Lee\",\"03-02-2001\",212,#TRUE#,100,50,1\r\n");
  sign_in_listed(s, "Ann Lee", FileHistoryStore(s.data_file_path));
  EXPECT_EQ(s.player_name, "Ann Lee");
  EXPECT_EQ(s.first_name, "Ann");
  EXPECT_EQ(s.game_code, 212);
  EXPECT_EQ(s.game_type, time_trial_game_type);
  EXPECT_EQ(s.hint_delay, 50);
  EXPECT_EQ(s.way_to_play, choose_formula);
  EXPECT_FALSE(s.new_player);
  EXPECT_TRUE(s.figure_tutorial_seen);
}

// The sign-in restores from the history it is handed, wherever that keeps its games: here in
// memory, beside a file of the settings' path that says otherwise.
TEST(SignInRules, ListedSignInRestoresFromTheHistoryStore) {
  TempFolder folder;
  GameSettings base = settings_for(folder.file("vexdata.txt"));
  // The file says Ann Lee last played 105. The expected 212 can only come from the fake history
  // handed to the sign-in.
  write_file(base.data_file_path, "\"Ann Lee\",\"03-01-2001\",105,#FALSE#,100,30,2\r\n");
  const struct {
    const char* name;
    std::int16_t game_code;
    GameType type;
    std::int16_t hint_delay;
    WayToPlay way;
    bool new_player;
  } cases[] = {
      {"Ann Lee", 212, time_trial_game_type, 50, choose_formula, false},
      {"Bob", 110, ten_problem_game, 20, figure_formula, false},
      {"ann lee", 101, ten_problem_game, 30, calculate_value, true},  // names compare exactly
  };
  // Bob's two records agree on code 110 and hint delay 20, and his last field of 2 gives
  // figure_formula. No record is spelled "ann lee", so that row keeps base's values and stays a
  // new player.
  testing::FakeHistory history;
  history.games = {{"Ann Lee", {2001, 3, 1}, 105, false, 100, 30, 2},
                   {"Bob", {2001, 3, 1}, 110, false, 300, 20, 1},
                   {"Ann Lee", {2001, 3, 2}, 212, true, 100, 50, 1},
                   {"Bob", {2001, 3, 3}, 110, false, 300, 20, 2}};
  for (const auto& c : cases) {
    // Each case starts from the same base, so earlier sign-ins leave no trace.
    GameSettings s = base;
    sign_in_listed(s, c.name, history);
    EXPECT_EQ(s.player_name, c.name);
    EXPECT_EQ(s.game_code, c.game_code) << c.name;
    EXPECT_EQ(s.game_type, c.type) << c.name;
    EXPECT_EQ(s.hint_delay, c.hint_delay) << c.name;
    EXPECT_EQ(s.way_to_play, c.way) << c.name;
    EXPECT_EQ(s.new_player, c.new_player) << c.name;
  }
}

}  // namespace
}  // namespace zenquo
