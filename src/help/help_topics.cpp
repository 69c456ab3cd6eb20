// SPDX-FileCopyrightText: The Zenquo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/help_topics.h"

#include <algorithm>

#include "app/menus.h"

namespace zenquo {

namespace {

// Topic 1's text, the only one that walks through the recommended order of play. The quoted names
// ("Advance To Next Suggested Game", the Level and Ways To Play menus) are names shown elsewhere
// in the program, so a renamed button or menu leaves this text behind until it is edited too.
constexpr Text beginners_text = ZQ_TEXT("Help", R"(Welcome to Zenquo!

Zenquo teaches functions of two variables. Every problem is a table of eight columns: a row of x values, a row of y values, and a row of z values worked out from x and y by one formula, z = f(x, y). Your job is to see how z comes from x and y, and to use that to find a missing value or the formula itself.

THE TWO GAMES
Both games are chosen from the Level menu.

Individual Function Practice Game. This is the game you start with. Every problem uses the same function, one of the 21 functions of the game, so you can get to know it well. "Function 1" is the easiest: z is the larger (or the smaller) of x and y.

Algebra Game. Here the functions are mixed. Level 1 uses either of two functions (Functions 1 and 2); every level after that adds one more function, until level 20 uses all 21. Level 21, the Quorvant Level, uses all 21 functions and gives the simpler ones an extra number a to find.

THE THREE WAYS TO PLAY
Chosen from the Ways To Play menu.

Calculate Value. The formula is shown, and one column is given with a "?" in place of its z. Put the column's x and y into the formula and click the purple square that holds the answer.

Choose Formula. The whole table is shown and you pick the formula that produced it from five check boxes. This way to play starts at Algebra Game level 2, where there are enough formulas to choose from.

Figure Formula and Calculate. The formula is hidden. Study the seven columns you can see, work out the formula, then use it to calculate the z hidden behind the "?". If you get stuck, hints appear one after another below the table.

THE RECOMMENDED ORDER OF PLAY
1. Play Function 1 of the Individual Function Practice Game in Calculate Value, then in Figure Formula and Calculate.
2. Do the same with Function 2.
3. Play Algebra Game level 1, which mixes the two functions you have just learned.
4. Practise the next function, then play the Algebra Game level that adds it, first in Calculate Value, then in Choose Formula, then in Figure Formula and Calculate.
5. Go on the same way, one function and one level at a time, up to level 21.

You do not have to remember this order. After every game the score summary shows your scores; click "Advance To Next Suggested Game" there (the button "Advance to the next recommended game") and you will be taken to the next game in the order above.)");

// Topic 2's text. Each worked example must stay arithmetically right if it is edited: with a = -2
// and x = -3 the text gives -2 times |−3| = -2 times 3 = -6, plus b, to show that a multiplier
// outside the bars can still make z negative.
constexpr Text absolute_value_text =
    ZQ_TEXT("Help", R"(Taking the absolute value of a number means removing the minus sign.

The absolute value of a number is its distance from zero, and a distance is never negative. It is written with two straight bars around the number:

|-5| = 5
|5| = 5
|0| = 0

So a number and its negative have the same absolute value: |-3| = |3| = 3.

In a formula the bars can hold a letter or a whole expression. Work out what is inside the bars first, then remove the minus sign, if there is one:

If x = -4, then |x| = 4.
If x = -2 and y = 3, then |xy| = |-6| = 6.
If x = -2, then |x³| = |-8| = 8.

Take care where the bars stand. In z = a|x| + b the number a multiplies the absolute value, so the result can still be negative: with a = -2 and x = -3, z = -2 times 3 + b = -6 + b.

A tip for the game: when the z values stay the same for x and -x, or come out positive where x is negative, the formula probably takes the absolute value of x.)");

// Topic 3's text teaches division that drops the remainder towards zero, the same result C++ gives
// for int division (-7/2 is -3, not -4). The parenthetical "(3 twos make 6, ...)" holds words of
// three letters or more, so keep_formulas_whole counts it as prose and lets it break, while "(x +
// y)" holds none and is kept whole.
constexpr Text drop_remainder_text =
    ZQ_TEXT("Help", R"(Dropping the remainder after division means ignoring the remainder.

When one whole number does not go into another exactly, the division leaves a remainder. Zenquo simply throws the remainder away and keeps the whole part of the answer:

7/2 = 3 (3 twos make 6, the remainder 1 is dropped)
9/4 = 2 (the remainder 1 is dropped)
1/3 = 0 (3 does not go into 1 at all)
8/2 = 4 (nothing to drop)

With negative numbers, the answer keeps its sign and the remainder is dropped in the same way, so the answer moves towards zero:

-7/2 = -3 (not -4)
7/-2 = -3
-9/-4 = 2

Put another way: do the division as if both numbers were positive, drop the remainder, then put the minus sign in front if exactly one of the two numbers was negative.

The functions that say "drop remainder" are the averages, such as z = (x + y)/2, and the quotients, such as z = x/y or z = x²/y. In the quotient functions the table never divides by zero: where the number to divide by would be 0, the game shows 1 instead.)");

// Topic 7's text. The numbered steps use the Combat option's "skip problem" button as a way to see
// answers and solutions without points, so the steps depend on Combat skips leaving points and
// score history untouched.
constexpr Text browsing_text = ZQ_TEXT(
    "Help",
    R"(Browsing lets you look at as many problems as you like, with their answers and full step-by-step explanations, without playing for points.

How to browse:
1. From the Level menu, choose the game you want to look at: a function of the Individual Function Practice Game or a level of the Algebra Game.
2. From the Ways To Play menu, choose Calculate Value, Choose Formula, or Figure Formula and Calculate.
3. From the Options menu, choose the Combat game ("Combat! Zenquo Game").
4. Click the start button to show a problem.
5. Take your time to work out the answer yourself. Nobody has to buzz in.
6. Click the "skip problem" button. The right answer is shown, followed by the step-by-step explanation of how to get it.
7. Click the next problem button and repeat.

Skipping changes nobody's points and nothing is written to your score history, so you can browse for as long as you like. Browsing is the best way to get to know a new function before you play it for points.

When you are ready to play for points again, choose "Ten Problem Game" or "Time Trial Game" from the Options menu.)");

// Topic 12's text. Its last paragraph traces one step of Figure Formula and Calculate: from z = 2x
// + b with x = 3 and z = 5 it gets 5 = 6 + b, so b = -1 and the formula reads z = 2x - 1.
constexpr Text algebra_text = ZQ_TEXT(
    "Help", R"(Algebra is the part of mathematics that uses letters such as x, y and z to stand for numbers.

WHAT ALGEBRA IS FOR
With letters we can write down a rule that works for every number at once. "To find z, double x and add 1" becomes the formula z = 2x + 1. Give x any value and the formula tells you z: when x is 3, z = 2 times 3 + 1 = 7.

Every problem in Zenquo is such a rule with two inputs, x and y, and one output, z. A table of x, y and z values shows what the rule does; the formula says why.

WHY LEARN IT
Algebra is used wherever numbers depend on other numbers: the price of a phone plan from the minutes you call, the distance a car travels from its speed and time, the area of a room from its length and width. Scientists, engineers, programmers, business people and nurses all use formulas every day. Algebra is also the door to all the mathematics that comes after it, and it trains you to think step by step, to spot patterns, and to check your work.

SOLVING EQUATIONS: THE "balancing scale"
An equation says that two things are equal, such as 2x + 3 = 11. Think of it as a balancing scale with 2x + 3 on one pan and 11 on the other. The scale stays balanced as long as you do exactly the same thing to both pans. That is the one rule for solving equations:

Whatever you do to one side of the equation, do the same to the other side.

To find x in 2x + 3 = 11:
Take 3 away from both sides: 2x = 8.
Divide both sides by 2: x = 4.
Check: 2 times 4 + 3 = 11. The scale balances.

You can use the same rule in Figure Formula and Calculate. Suppose you know the formula is z = 2x + b, and one column shows x = 3 and z = 5. Then 5 = 2 times 3 + b, that is 5 = 6 + b. Take 6 from both sides and you get b = -1, so the formula is z = 2x - 1.)");

// Topic 16's text, the full reference. The numbered list of 21 functions follows the family
// numbers of parameter_ranges.cpp. For example, "a and b lie between -2 and 2 (a is never 0)" is
// the small_nonzero range: a count of 4 from -2 with skips_zero gives -2, -1, 1, 2. The Quorvant
// multiplier for functions 1, 2, 5, 6, 12, 13 and 14 is level_21_multiplier: a count of 8 from -4
// with zero skipped, that is -4..-1 and 1..4.
constexpr Text instructions_text = ZQ_TEXT(
    "Help",
    R"(Zenquo is a game about functions of two variables: formulas that take two numbers, x and y, and give a third, z = f(x, y).

THE PROBLEMS
Each problem is a table of eight columns: x values in the top row, y values in the second row and z values in the third. The x row is always in order from the smallest to the largest, with three negative numbers, a 0 in the fourth column and four positive numbers (in the formulas that divide by x, that 0 is shown as 1). All z values come from one formula.

THE 21 FUNCTIONS
1. z = Maximum(x,y) or z = Minimum(x,y)
2. z = Maximum(|x|,|y|) or z = Minimum(|x|,|y|)
3. z = (x + y)/2, drop remainder
4. z = (|x| + |y|)/2, drop remainder
5. z = x/y or z = y/x, drop remainder
6. z = |x|/y or z = |y|/x, drop remainder
7. z = ax + b or z = ay + b
8. z = a|x| + b or z = a|y| + b
9. z = ax² + b or z = ay² + b
10. z = axy + b
11. z = a|xy| + b
12. z = x²/y or z = y²/x, drop remainder
13. z = x³/y or z = y³/x, drop remainder
14. z = |x³|/y or z = |y³|/x, drop remainder
15. z = ax³ + b or z = ay³ + b
16. z = a|x³| + b or z = a|y³| + b
17. z = ax + by + c
18. z = a|x| + b|y| + c
19. z = ax² + by² + c
20. z = ax³ + by³ + c
21. z = a|x³| + b|y³| + c

The letters a, b and c are small whole numbers: a and b lie between -2 and 2 (a is never 0), and c is -1, 0 or 1. In the Quorvant Level the functions without a, b or c get an extra a: functions 3 and 4 add a (from -4 to 4), and functions 1, 2, 5, 6, 12, 13 and 14 multiply by a (from -4 to 4, never 0).

THE LEVEL MENU
Individual Function Practice Game: every problem uses the one function you choose.
Algebra Game: level 1 mixes functions 1 and 2, each further level adds the next function, level 20 mixes all 21, and level 21 (Quorvant) adds the extra parameter.

THE WAYS TO PLAY MENU
Calculate Value: the formula is shown; calculate the missing z and click it among the five purple squares.
Choose Formula: pick the formula that made the table from five check boxes (Algebra Game level 2 and up).
Figure Formula and Calculate: the formula is hidden; find it from the table, then calculate the z behind the "?".

HINTS
In Figure Formula and Calculate, hints appear below the table if you take long enough: the first after the hint delay, the next after twice the delay, and so on, up to four hints. Each hint tells you a little more: first which functions are in play, then which formula, then the values of a, b and c. A beep tells you a new hint has appeared. Set the delay (5 to 60 seconds, or No Hint) under Settings, Hint Delay; it can be changed while Figure Formula and Calculate is the way to play. A Time Trial Game allows no delay shorter than 30 seconds.

THE OPTIONS MENU
Ten Problem Game: ten problems, scored one by one.
Time Trial Game: as many problems as you can solve before your time is up. Only the time a problem is open counts: 60 seconds in the Individual Function Practice Game; 120 seconds in the Algebra Game, or 300 seconds in Figure Formula and Calculate.
Combat! Zenquo Game: two players on one keyboard (see Combat! Game Instructions).

SCORES AND RANKS
A right answer is worth 100 points plus a time bonus for speed; a wrong answer costs 20 points. After each Ten Problem or Time Trial game your score is saved and the score summary shows it together with your highest score, the average of your last ten games of the same kind, and the ranks they earn, from NOVICE up to QUORVANT. When your average climbs to a higher rank you are promoted. See Scoring for the details.)");

// Topic 17's text. Its numbers are traced from the two bonus formulas it states. In Calculate
// Value, 1.6 times (20 - 0) = 32 at the start, and after 5 seconds 1.6 times 15 = 24, so the
// answer earns 124. In Figure Formula, 0.45 times 60 = 27. The best Ten Problem Game is 10 times
// (100 + 32) = 1320. The rank thresholds in both columns are the only place this file states them.
constexpr Text scoring_text =
    ZQ_TEXT("Help", R"(Each problem is worth a maximum of 100 points plus the time bonus.

RIGHT AND WRONG ANSWERS
A right answer earns 100 points plus the time bonus shown at the moment you click. A wrong answer costs 20 points, and your first answer is the one that counts. The status bar shows what the open problem is worth ("Score"), the time bonus, your total score and, in a Ten Problem Game, your average per problem.

THE TIME BONUS
The bonus starts as soon as a problem is shown and falls every tenth of a second:
Calculate Value and Choose Formula: 1.6 times (20 minus the seconds taken). It starts at 32 and reaches 0 after 20 seconds.
Figure Formula and Calculate: 0.45 times (60 minus the seconds taken). It starts at 27 and reaches 0 after 60 seconds, because finding the formula takes longer. As soon as a hint is shown the bonus drops to 0: you can still earn the 100 points, but not the bonus.
Both are rounded to whole points.

For example, a right answer after 5 seconds in Calculate Value earns 100 + 24 = 124 points; after 25 seconds it earns exactly 100.

TEN PROBLEM AND TIME TRIAL GAMES
In a Ten Problem Game your score is the total of your ten problems, so the best possible game, ten right answers each at the full bonus, scores 1320. In a Time Trial Game your score is the total of all the problems you finish in the time allowed (only the time a problem is open counts), so speed pays twice: a bigger bonus and more problems.

RANKS
After each game the score summary compares your games of the same kind: the same game and level, the same way to play, and the same game type. It shows your score for this game, your highest score, and the average of your last ten games (or of all of them, if you have played fewer than ten). This game's score and your average each earn a rank:

Rank: Ten Problem Game / Time Trial Game
NOVICE: below 800 / below 150
LEARNER: from 800 / from 150
VETERAN: from 900 / from 300
CALCULATOR: from 1000 / from 450
MATH PRO: from 1100 / from 600
MATH WHIZ: from 1150 / from 750
MATH GENIUS: from 1200 / from 1000
QUORVANT: from 1230 / from 1250

Once you have played more than ten games of a kind, your new average is compared with the average of the ten games before your latest one. If it has risen into a higher rank, you are promoted, and the score summary tells you so.)");

// Topic 18's text, plain prose with no numbers that other topics depend on.
constexpr Text why_play_text = ZQ_TEXT("Help", R"(Playing this game will  help you learn algebra.

Algebra is about formulas: rules that turn numbers into other numbers. In school you are usually given a formula and asked to use it. Zenquo trains that skill, and the harder one that comes after it: looking at numbers and finding the rule behind them.

What you practise:
Working with negative numbers, absolute values, squares and cubes, and division with the remainder dropped, until they come quickly and without mistakes.
Reading a formula and putting numbers into it in the right order (Calculate Value).
Recognising which formula fits a set of numbers (Choose Formula).
Spotting patterns in a table and working out a formula from them, then using it (Figure Formula and Calculate). This is what scientists do with their measurements.
Thinking about functions of two variables, which you will meet again in graphs, in science and in later mathematics.

Why it works:
Every answer, right or wrong, is followed by a step-by-step solution, so you learn from each problem.
The functions come one at a time, from the very simple Maximum(x,y) up to a|x³| + b|y³| + c, and each level builds on the last.
The time bonus, the ranks and the promotions reward you for getting faster and more accurate, so you can see yourself improve.
The Combat game lets you challenge a friend.)");

// Topic 20's text. Tip 6 repeats the bonus maxima 32 and 27 and the 20-point penalty from the
// scoring text, and tip 7 repeats the browsing steps, so a change to either topic calls for the
// same change here.
constexpr Text tips_text =
    ZQ_TEXT("Help", R"(1.  Before advancing to a higher level, practice the function under the Level menu.

2.  Read the step-by-step solution after every problem, especially after a wrong answer. It shows exactly where the numbers come from.

3.  Start with the fourth column. Its x is always 0 (in the formulas that divide by x it is shown as 1), so everything that depends on x drops out there. For z = ax + b, the z of that column is b. The y row usually holds a 0 somewhere too, which gives you the same help for the y formulas.

4.  Ask whether x or y is doing the work. The x row is sorted from smallest to largest; if the z row rises or falls steadily along with it, the formula most likely uses x. If not, look at the y row.

5.  Look at the signs and the sizes. If z stays the same for a number and its negative, or never turns negative, think of absolute values or squares. If z runs into the hundreds, think of cubes. If z is much smaller than x and y, think of a quotient or an average with the remainder dropped.

6.  Accuracy beats speed. The time bonus is at most 32 points (27 in Figure Formula and Calculate), but a wrong answer costs 20 points and the 100 points you could have earned. In Figure Formula and Calculate, a hint costs only the time bonus, so if you are unsure, wait for it.

7.  Use Browsing to study a new function before you play it: choose the Combat game and press "Skip Problem" to see each answer and its explanation without losing any points.)");

// Topic 21's text. The keys Q and P, the 7-second answer window, the 150-second steal time and the
// 5-point win are stated only here in this file. The keyboard topic repeats the Q and P keys.
constexpr Text combat_text = ZQ_TEXT(
    "Help", R"(Combat! is a game for two players who share one keyboard: the Q player and the P player.

STARTING
Choose "Combat! Zenquo Game" from the Options menu. Use the Level and Ways To Play menus to choose the functions and the way to play, exactly as in a one-player game. Sit so that the Q player can reach the Q key and the P player the P key, and agree who works the mouse. Click the start button to show the first problem.

BUZZING IN
Both players look at the same problem. As soon as you see the answer, press your key: Q for the Q player, P for the P player. The first player to press buzzes in; a green frame appears around that player's name and the other player's name turns grey.

ANSWERING
After buzzing in you have about 7 seconds to click the answer; the time left is shown in the status bar.
A right answer wins 1 point.
A wrong answer, or running out of time, loses 1 point. Points can go below zero.

STEALING
When the first player misses, the other player gets the chance to steal. Their name turns black again and a steal countdown starts (150 seconds, shown as "Steal Time"). To steal, press your key and answer, again within about 7 seconds. A right answer wins 1 point, a wrong one loses 1. Each player gets at most one turn per problem. If both miss, the right answer and its step-by-step solution are shown.

SKIPPING
If neither player knows the answer, click "Skip Problem". The right answer and the solution are shown, and nobody's points change. Then click the next problem button.

WINNING
The status bar shows both scores. The first player to reach 5 points, counted at the end of a problem, wins the game. Click "Play Again" to start a new game at once.

Combat! games are not saved to your score history and have no score summary. To go back to scoring games, choose "Ten Problem Game" or "Time Trial Game" from the Options menu.)");

// Topic 23's text, listed among the added topics rather than the designed ones. It names the V key
// and the Picture button, which the keyboard topic also lists, and it describes the wrong-formula
// picture drawn with the parameters closest to the table.
constexpr Text pictures_text = ZQ_TEXT(
    "Help",
    R"(Once a problem is over and its solution steps show, click the "Picture" button at the bottom left of the board (or press the V key) to see the whole function the table came from, with the problem's own numbers a, b and c.

THE HEAT MAP
The square on the left is a map of z. Every small square stands for one pair of whole numbers x and y: x grows to the right, y grows upwards, and the colour says how big z is there. The colour legend beside the map gives the scale: blue for the smallest z, grey for the middle, red for the largest.

The thin black lines are contour lines. Along one line z keeps the same round value, like the height lines on a map of hills. Where the lines crowd together z changes fast; where they are far apart it changes slowly. For z = |x| + |y| the lines are diamonds around the lowest point; for Maximum(x,y) they bend at a right angle on the line where x = y.

The eight round marks are the columns of the problem's table, each numbered with its column. The column you had to work out wears a yellow ring, the same yellow that framed it on the board.

THE SURFACE
On the right the same function stands up as a surface: the floor holds x and y, and the height is z. Drag it with the left mouse button, or press the arrow keys, to turn it and look from another side: left and right turn it around, up and down tilt it. The surface has the keyboard focus as the picture opens (the right formula's, when there are two); Tab moves on to the next control, Shift+Tab back. Click the surface with the right mouse button to see the values at that point. The numbered labels are the table's columns, standing at their own height z; on the right formula every label sits on the surface. The surface needs OpenGL; where the computer cannot show it, the heat map is shown alone and a sentence below it says so.

A WRONG FORMULA
When you chose a wrong formula in Choose Formula, the picture shows the right formula and yours side by side, with the table's points on both. Your formula is drawn with the numbers that bring it closest to the table. On your formula's map a point that the formula misses has a red rim, and on its surface that label floats above or below the surface: that is where the formula and the table disagree.

Close the picture with Close or the Esc key; the board is just as you left it.)");

// Text of the keyboard topic, whose number is keyboard_help_topic rather than a literal. The text
// itself tells the player that F1 and a Help menu entry open this page.
constexpr Text keys_text = ZQ_TEXT(
    "Help",
    R"(Every part of Zenquo can be played with the keyboard alone, and a screen reader reads the board: the squares, the formula, the hints, the instructions, the status bar and each solution step. Press F1 on the board or on the score summary, or choose Playing with the keyboard in the Help menu, to open this page.

ON THE BOARD
Enter or Space: press the start button ("start", "Next Problem", "show scores" or "Play Again").
1 to 5: click the answer squares, counted from the left among those shown (1 is the leftmost purple square).
1 to 5 in Choose Formula: tick the formula choices, counted from the top.
S: press "Skip Problem" where it is shown (Combat).
V: open the picture of the function once the solution shows.
R, or the Read aloud button beside the Picture button: hear the instruction, the formula and the column asked about, or the worked solution while it shows, in the language of the screens. This needs a speech engine on the computer (speech-dispatcher with espeak-ng); without one, R does nothing and the button goes away.
A key that does nothing with the mouse at that moment does nothing from the keyboard either: the answer squares take a number only once the problem is open, and the start button only while it is shown.

COMBAT
Q: the Q player buzzes in.
P: the P player buzzes in.
After a buzz-in the numbers answer for the player who buzzed in; numbers pressed before anybody buzzed in are ignored.

THE MENUS
F10 opens the first menu, Alt on its own moves to the menu bar, and Alt with the first letter of a menu opens it: Alt+L Level, Alt+W Ways To Play, Alt+O Options, Alt+S Settings, Alt+H Help, Alt+E Exit. The arrow keys move through the menus, Enter picks an entry and Esc closes the menu.

THE WINDOW
Ctrl++: zoom in.
Ctrl+-: zoom out.
Ctrl+0: back to the designed size.
F11: full screen, and back.

THE OTHER SCREENS
Sign-in: type your name and press Enter, or press Tab to reach the list of players, choose your name with the arrow keys and press Enter.
Score summary: Alt+P plays the same game again and Alt+A advances to the next recommended game; Tab moves between the buttons and Enter or Space presses the one with the focus ring.
Help, the quit question and the About box: Tab and the arrow keys move between the buttons, Enter presses the one with the focus, and Esc closes the window (for the quit question, Esc means No).)");

// A topic as the catalogue holds it: its title and its whole text are one message each.
struct TopicTexts {
  // The number a topic is looked up by. It also decides the window caption through
  // last_glossary_topic. Numbers are not consecutive (1, 2, 3, 7, 12, ...), so they are
  // identifiers rather than positions in the list.
  int number;
  // Kept as a catalogue Text, not as a string, so the same entry can be turned into the wording of
  // whichever TextCatalogue is passed in later.
  Text title;
  Text text;
};

// The ten topics from 1 to 21, in menu order. The function-local static is built once, on the
// first call, and the returned reference stays valid for the rest of the program.
const std::vector<TopicTexts>& designed_topic_texts() {
  static const std::vector<TopicTexts> topics = {
      {1, ZQ_TEXT("Help", "Instructions For Beginners"), beginners_text},
      {2, ZQ_TEXT("Help", "Absolute Value"), absolute_value_text},
      //: The glossary's title for this topic is written in small letters.
      {3, ZQ_TEXT("Help", "drop remainder"), drop_remainder_text},
      {7, ZQ_TEXT("Help", "Browsing"), browsing_text},
      {12, ZQ_TEXT("Help", "What Is Algebra?"), algebra_text},
      {16, ZQ_TEXT("Help", "Instructions"), instructions_text},
      {17, ZQ_TEXT("Help", "Scoring"), scoring_text},
      {18, ZQ_TEXT("Help", "Why Play?"), why_play_text},
      {20, ZQ_TEXT("Help", "Hints and Strategies"), tips_text},
      {21, ZQ_TEXT("Help", "Combat! Game Instructions"), combat_text},
  };
  return topics;
}

// Topic 23, kept in a list of its own so that help_topics() and added_help_topics() can be asked
// for separately while help_topic still finds it.
const std::vector<TopicTexts>& added_topic_texts() {
  static const std::vector<TopicTexts> topics = {
      {23, ZQ_TEXT("Help", "Pictures of functions"), pictures_text}};
  return topics;
}

// The keyboard topic alone. Its number comes from keyboard_help_topic, declared in app/menus.h, so
// the menu entry and this lookup share one value.
const std::vector<TopicTexts>& keys_topic_texts() {
  static const std::vector<TopicTexts> topics = {
      {keyboard_help_topic, ZQ_TEXT("Help", "Playing with the keyboard"), keys_text}};
  return topics;
}

// Turns each TopicTexts into a HelpTopic by asking `texts` for both messages, keeping the list's
// order. The reserve sizes the vector once, since exactly one HelpTopic is made per entry.
std::vector<HelpTopic> composed(const std::vector<TopicTexts>& topics, const TextCatalogue& texts) {
  std::vector<HelpTopic> out;
  out.reserve(topics.size());
  for (const TopicTexts& t : topics) out.push_back({t.number, texts.text(t.title), texts.text(t.text)});
  return out;
}

// Topics above this number are whole subjects and name the window after themselves.
constexpr int last_glossary_topic = 16;

}  // namespace

// Built once from the catalogue english_texts() returns and cached for the program's lifetime. A
// caller that needs another catalogue's wording must use the overload that takes a TextCatalogue,
// which composes afresh.
const std::vector<HelpTopic>& help_topics() {
  static const std::vector<HelpTopic> topics = composed(designed_topic_texts(), english_texts());
  return topics;
}

// The same once-only cache as help_topics(), over the added topics.
const std::vector<HelpTopic>& added_help_topics() {
  static const std::vector<HelpTopic> topics = composed(added_topic_texts(), english_texts());
  return topics;
}

// The same once-only cache, over the keyboard topic.
const std::vector<HelpTopic>& keys_help_topics() {
  static const std::vector<HelpTopic> topics = composed(keys_topic_texts(), english_texts());
  return topics;
}

// Composes a new vector on every call, so the result always follows the catalogue passed in, at
// the cost of looking up every title and text again.
std::vector<HelpTopic> help_topics(const TextCatalogue& texts) {
  return composed(designed_topic_texts(), texts);
}

// Like the help_topics overload, a fresh composition for the given catalogue.
std::vector<HelpTopic> added_help_topics(const TextCatalogue& texts) {
  return composed(added_topic_texts(), texts);
}

// Like the other overloads, a fresh composition for the given catalogue.
std::vector<HelpTopic> keys_help_topics(const TextCatalogue& texts) {
  return composed(keys_topic_texts(), texts);
}

// Looks for the number in the designed topics, then the added ones, then the keyboard one. The
// search is linear and stops at the first match, so if two lists held the same number, the earlier
// list would win.
HelpTopic help_topic(int number, const TextCatalogue& texts) {
  for (const auto* topics : {&designed_topic_texts(), &added_topic_texts(), &keys_topic_texts()}) {
    auto it = std::find_if(topics->begin(), topics->end(),
                           [number](const TopicTexts& t) { return t.number == number; });
    if (it != topics->end()) return {number, texts.text(it->title), texts.text(it->text)};
  }
  // An unknown number gives a topic with that number and an empty title and text rather than
  // failing, and help_window_caption relies on the empty title to fall back.
  return HelpTopic{number, {}, {}};
}

// Chooses the help window's title. For a topic numbered above 16 that has a title, the title is
// used: 17 gives "Scoring", and 23 gives "Pictures of functions". Topics 1 to 16, and any number
// help_topic does not know, get the catalogue's help_designed text instead: 12 ("What Is
// Algebra?") does, and so does an unknown 99, whose title is empty.
std::string help_window_caption(int number, const TextCatalogue& texts) {
  const HelpTopic topic = help_topic(number, texts);
  // Both tests are needed. The number separates glossary topics from whole subjects, and the
  // empty-title test catches numbers that no list holds.
  if (number > last_glossary_topic && !topic.title.empty()) return topic.title;
  return texts.text(help_designed);
}

}  // namespace zenquo
