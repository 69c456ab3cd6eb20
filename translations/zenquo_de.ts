<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>About Zenquo</source>
        <translation>Über Zenquo</translation>
    </message>
    <message>
        <source>Zenquo
Version %1

A game of functions of two variables.</source>
        <translation>Zenquo
Version %1

Ein Spiel mit Funktionen von zwei Variablen.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Answers Not Saved</source>
        <translation>Antworten nicht gespeichert</translation>
    </message>
    <message>
        <source>Some answers of this game could not be saved, so they will not count in what the game knows of your functions.</source>
        <translation>Einige Antworten dieses Spiels konnten nicht gespeichert werden, deshalb zählen sie nicht zu dem, was das Spiel über deine Funktionen weiß.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>start</source>
        <translation>starten</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Nächste Aufgabe</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>Punkte anzeigen</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Nochmal</translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Aufgabe überspringen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Click on the start button to begin.</source>
        <translation>Klicke auf „starten“, um zu beginnen.</translation>
    </message>
    <message>
        <source>Click on the correct answer from the purple squares below.</source>
        <translation>Klicke unten in den lila Feldern auf die richtige Antwort.</translation>
    </message>
    <message>
        <source>Click on the correct answer from the checkboxes below.</source>
        <translation>Klicke unten bei den Ankreuzkästchen auf die richtige Antwort.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Bitte klicke auf „Nächste Aufgabe“.</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Klicke jetzt auf „Punkte anzeigen“, um deine Ergebnisse zu sehen.</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Klicke auf „Nochmal“, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>Welcome to Zenquo!  Each problem is a table of x, y and z values made by one function z = f(x, y).  Click on the start button at the top left to see your first problem.  The Help menu explains the games, the ways to play and the scoring.</source>
        <translation>Willkommen bei Zenquo!  Jede Aufgabe ist eine Tabelle mit x-, y- und z-Werten, erzeugt von einer einzigen Funktion z = f(x, y).  Klicke oben links auf „starten“, um deine erste Aufgabe zu sehen.  Das Menü „Hilfe“ erklärt die Spiele, die Spielweisen und die Punktewertung.</translation>
    </message>
    <message>
        <source>SOLUTIONS</source>
        <translation>LÖSUNGEN</translation>
    </message>
    <message>
        <source>Game Over </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Spiel vorbei </translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <extracomment>%1 is the player&apos;s first name.</extracomment>
        <translation>Gut gemacht, %1!!!</translation>
    </message>
    <message>
        <source>Well Done, %1!!! </source>
        <extracomment>%1 is &quot;Player Q&quot; or &quot;Player P&quot;; the blank at the end is designed.</extracomment>
        <translation>Gut gemacht, %1!!! </translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <extracomment>%1 is the problem&apos;s number with a blank before it.</extracomment>
        <translation>Aufgabe %1 von 10</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <extracomment>%1 is the problem&apos;s number (with a blank before it on the status bar).</extracomment>
        <translation>Aufgabe %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <extracomment>Time Trial: %1 is the seconds left with a blank before them, so no blank stands before %1.</extracomment>
        <translation>Restzeit%1</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <extracomment>%1 is the average with a blank before it, so no blank stands before %1.</extracomment>
        <translation>Durchschnitt%1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <extracomment>%1 is the bonus, which may bring a blank of its own.</extracomment>
        <translation>Zeitbonus %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>%1 is the points, which may bring a blank of its own.</extracomment>
        <translation>Punkte %1</translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <extracomment>%1 is the game&apos;s total with a blank before it.</extracomment>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>Correct!</source>
        <extracomment>The word on the green picture that flashes after a right answer. It is drawn in the space of the English word and made smaller if it is longer.</extracomment>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <extracomment>The word on the red picture that flashes after a wrong answer.</extracomment>
        <translation>Falsch</translation>
    </message>
</context>
<context>
    <name>Combat</name>
    <message>
        <source>Q Player</source>
        <translation>Spieler Q</translation>
    </message>
    <message>
        <source>P Player</source>
        <translation>Spieler P</translation>
    </message>
    <message>
        <source>P&apos;s Score  %1</source>
        <extracomment>The two blanks before %1 are designed.</extracomment>
        <translation>Punkte P  %1</translation>
    </message>
    <message>
        <source>Q&apos;s Score  %1</source>
        <extracomment>The two blanks before %1 are designed.</extracomment>
        <translation>Punkte Q  %1</translation>
    </message>
    <message>
        <source>Player Q</source>
        <translation>Spieler Q</translation>
    </message>
    <message>
        <source>Player P</source>
        <translation>Spieler P</translation>
    </message>
    <message>
        <source>Q Player - if you see the answer, press the &quot;Q&quot; key. </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Spieler Q - wenn du die Antwort weißt, drück die Taste „Q“. </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Spieler P - wenn du die Antwort weißt, drück die Taste „P“. </translation>
    </message>
    <message>
        <source>The correct answer is shown above.  Please click on the next problem button.</source>
        <translation>Die richtige Antwort steht oben.  Bitte klicke auf „Nächste Aufgabe“.</translation>
    </message>
    <message>
        <source>Player Q please click on the correct answer.</source>
        <translation>Spieler Q, bitte klicke auf die richtige Antwort.</translation>
    </message>
    <message>
        <source>Player P please click on the correct answer.</source>
        <translation>Spieler P, bitte klicke auf die richtige Antwort.</translation>
    </message>
    <message>
        <source>Sorry, Player Q, you took too long to answer.</source>
        <translation>Schade, Spieler Q, du hast zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <source>Sorry, Player P, you took too long to answer.</source>
        <translation>Schade, Spieler P, du hast zu lange für die Antwort gebraucht.</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <extracomment>%1 is the seconds a player has left to answer.</extracomment>
        <translation>Restzeit %1</translation>
    </message>
    <message>
        <source>Steal Time %1</source>
        <extracomment>%1 is the seconds left to steal the problem.</extracomment>
        <translation>Zeit zum Kontern %1</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <source>z = Maximum(x,y) or z = Minimum(x,y)</source>
        <extracomment>Read in a title, a hint and a Choose Formula check box. Keep the blanks as they are, here and in the other formulas: a doubled blank before &quot;or&quot; or &quot;drop remainder&quot; is part of the design.</extracomment>
        <translation>z = Maximum(x,y) oder z = Minimum(x,y)</translation>
    </message>
    <message>
        <source>z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )</source>
        <translation>z = Maximum( |x|,|y| ) oder z = Minimum( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = (x + y)/2  drop remainder</source>
        <translation>z = (x + y)/2  Rest weglassen</translation>
    </message>
    <message>
        <source>z = (|x|+|y|)/2  drop remainder</source>
        <translation>z = (|x|+|y|)/2  Rest weglassen</translation>
    </message>
    <message>
        <source>z = x/y  or  z = y/x  drop remainder</source>
        <translation>z = x/y  oder  z = y/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = |x|/y  or  z = |y|/x  drop remainder</source>
        <translation>z = |x|/y  oder  z = |y|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = ax + b  or  z = ay + b</source>
        <translation>z = ax + b  oder  z = ay + b</translation>
    </message>
    <message>
        <source>z = a|x| + b  or  z = a|y| + b</source>
        <translation>z = a|x| + b  oder  z = a|y| + b</translation>
    </message>
    <message>
        <source>z = ax² + b  or  z = ay² + b</source>
        <translation>z = ax² + b  oder  z = ay² + b</translation>
    </message>
    <message>
        <source>z = axy+ b</source>
        <translation>z = axy+ b</translation>
    </message>
    <message>
        <source>z = a|xy|+ b</source>
        <translation>z = a|xy|+ b</translation>
    </message>
    <message>
        <source>z = x²/y  or  z = y²/x  drop remainder</source>
        <translation>z = x²/y  oder  z = y²/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = x³/y  or  z = y³/x  drop remainder</source>
        <translation>z = x³/y  oder  z = y³/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = |x³|/y  or  z = |y³|/x  drop remainder</source>
        <translation>z = |x³|/y  oder  z = |y³|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = ax³ + b  or  z = ay³ + b</source>
        <translation>z = ax³ + b  oder  z = ay³ + b</translation>
    </message>
    <message>
        <source>z = a|x³|+ b  or  z = a|y³| + b</source>
        <translation>z = a|x³|+ b  oder  z = a|y³| + b</translation>
    </message>
    <message>
        <source>z = ax + by + c, (a,b not = 0)</source>
        <translation>z = ax + by + c, (a,b nicht = 0)</translation>
    </message>
    <message>
        <source>z = a|x| + b|y| + c (a,b not = 0)</source>
        <translation>z = a|x| + b|y| + c (a,b nicht = 0)</translation>
    </message>
    <message>
        <source>z = ax² + by² + c (a,b not = 0)</source>
        <translation>z = ax² + by² + c (a,b nicht = 0)</translation>
    </message>
    <message>
        <source>z = ax³+ by³ + c (a,b not = 0)</source>
        <translation>z = ax³+ by³ + c (a,b nicht = 0)</translation>
    </message>
    <message>
        <source>z = a|x³|+ b|y³| + c (a,b not = 0)</source>
        <translation>z = a|x³|+ b|y³| + c (a,b nicht = 0)</translation>
    </message>
    <message>
        <source>z = Maximum(x,y)</source>
        <translation>z = Maximum(x,y)</translation>
    </message>
    <message>
        <source>z = a(Maximum(x,y))</source>
        <translation>z = a(Maximum(x,y))</translation>
    </message>
    <message>
        <source>z = Minimum(x,y)</source>
        <translation>z = Minimum(x,y)</translation>
    </message>
    <message>
        <source>z = a(Minimum(x,y))</source>
        <translation>z = a(Minimum(x,y))</translation>
    </message>
    <message>
        <source>z = Maximum( |x|,|y| )</source>
        <translation>z = Maximum( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = a(Maximum(|x|,|y|))</source>
        <translation>z = a(Maximum(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = Minimum( |x|,|y| )</source>
        <translation>z = Minimum( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = a(Minimum(|x|,|y|))</source>
        <translation>z = a(Minimum(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = a + (x + y)/2  drop remainder</source>
        <translation>z = a + (x + y)/2  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a + (|x|+|y|)/2  drop remainder</source>
        <translation>z = a + (|x|+|y|)/2  Rest weglassen</translation>
    </message>
    <message>
        <source>z = x/y  drop remainder</source>
        <translation>z = x/y  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(x/y  drop remainder)</source>
        <translation>z = a(x/y  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y/x  drop remainder</source>
        <translation>z = y/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(y/x  drop remainder)</source>
        <translation>z = a(y/x  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |x|/y drop remainder</source>
        <translation>z = |x|/y Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|x|/y drop remainder)</source>
        <translation>z = a(|x|/y Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |y|/x  drop remainder</source>
        <translation>z = |y|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|y|/x  drop remainder)</source>
        <translation>z = a(|y|/x  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = ax + b</source>
        <translation>z = ax + b</translation>
    </message>
    <message>
        <source>z = ay + b</source>
        <translation>z = ay + b</translation>
    </message>
    <message>
        <source>z = a|x| + b</source>
        <translation>z = a|x| + b</translation>
    </message>
    <message>
        <source>z = a|y| + b</source>
        <translation>z = a|y| + b</translation>
    </message>
    <message>
        <source>z = ax² + b</source>
        <translation>z = ax² + b</translation>
    </message>
    <message>
        <source>z = ay² + b</source>
        <translation>z = ay² + b</translation>
    </message>
    <message>
        <source>z = x²/y  drop remainder</source>
        <translation>z = x²/y  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(x²/y  drop remainder)</source>
        <translation>z = a(x²/y  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y²/x  drop remainder</source>
        <translation>z = y²/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(y²/x  drop remainder)</source>
        <translation>z = a(y²/x  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = x³/y  drop remainder</source>
        <translation>z = x³/y  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(x³/y  drop remainder)</source>
        <translation>z = a(x³/y  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y³/x  drop remainder</source>
        <translation>z = y³/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(y³/x  drop remainder)</source>
        <translation>z = a(y³/x  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |x³|/y drop remainder</source>
        <translation>z = |x³|/y Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|x³|/y drop remainder)</source>
        <translation>z = a(|x³|/y Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |y³|/x  drop remainder</source>
        <translation>z = |y³|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|y³|/x  drop remainder)</source>
        <translation>z = a(|y³|/x  Rest weglassen)</translation>
    </message>
    <message>
        <source>z = ax³ + b</source>
        <translation>z = ax³ + b</translation>
    </message>
    <message>
        <source>z = ay³ + b</source>
        <translation>z = ay³ + b</translation>
    </message>
    <message>
        <source>z = a|x³| + b</source>
        <translation>z = a|x³| + b</translation>
    </message>
    <message>
        <source>z = a|y³| + b</source>
        <translation>z = a|y³| + b</translation>
    </message>
    <message>
        <source>z = %1(Maximum(x,y))</source>
        <extracomment>%1 is the value of the multiplier a.</extracomment>
        <translation>z = %1(Maximum(x,y))</translation>
    </message>
    <message>
        <source>z = %1(Minimum(x,y))</source>
        <translation>z = %1(Minimum(x,y))</translation>
    </message>
    <message>
        <source>z = Maximum(|x|,|y|)</source>
        <translation>z = Maximum(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = %1(Maximum(|x|,|y|))</source>
        <translation>z = %1(Maximum(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = Minimum(|x|,|y|)</source>
        <translation>z = Minimum(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = %1(Minimum(|x|,|y|))</source>
        <translation>z = %1(Minimum(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = (x + y)/2, drop remainder</source>
        <translation>z = (x + y)/2, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1  + ((x + y)/2), drop remainder) </source>
        <extracomment>%1 is the value of a, which is added. The bracket left open is part of the design.</extracomment>
        <translation>z = %1  + ((x + y)/2), Rest weglassen) </translation>
    </message>
    <message>
        <source>z = (|x| + |y|)/2, drop remainder</source>
        <translation>z = (|x| + |y|)/2, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1 + ((|x| + |y|)/2), drop remainder) </source>
        <translation>z = %1 + ((|x| + |y|)/2), Rest weglassen) </translation>
    </message>
    <message>
        <source>z = x/y, drop remainder</source>
        <translation>z = x/y, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(x/y, drop remainder)</source>
        <translation>z = %1(x/y, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y/x, drop remainder</source>
        <translation>z = y/x, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(y/x, drop remainder)</source>
        <translation>z = %1(y/x, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |x|/y, drop remainder </source>
        <translation>z = |x|/y, Rest weglassen </translation>
    </message>
    <message>
        <source>z = %1(|x|/y, drop remainder)</source>
        <translation>z = %1(|x|/y, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |y|/x, drop remainder</source>
        <translation>z = |y|/x, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(|y|/x, drop remainder)</source>
        <translation>z = %1(|y|/x, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = x²/y, drop remainder</source>
        <translation>z = x²/y, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(x²/y, drop remainder)</source>
        <translation>z = %1(x²/y, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y²/x, drop remainder</source>
        <translation>z = y²/x, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(y²/x, drop remainder)</source>
        <translation>z = %1(y²/x, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = x³/y, drop remainder</source>
        <translation>z = x³/y, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(x³/y, drop remainder)</source>
        <translation>z = %1(x³/y, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = y³/x, drop remainder</source>
        <translation>z = y³/x, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(y³/x, drop remainder)</source>
        <translation>z = %1(y³/x, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |x³|/y, drop remainder</source>
        <translation>z = |x³|/y, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(|x³|/y, drop remainder)</source>
        <translation>z = %1(|x³|/y, Rest weglassen)</translation>
    </message>
    <message>
        <source>z = |y³|/x, drop remainder</source>
        <translation>z = |y³|/x, Rest weglassen</translation>
    </message>
    <message>
        <source>z = %1(|y³|/x, drop remainder)</source>
        <translation>z = %1(|y³|/x, Rest weglassen)</translation>
    </message>
</context>
<context>
    <name>GameTitles</name>
    <message>
        <source>Practice Game               %1</source>
        <extracomment>The game&apos;s name, 15 blanks, then the function&apos;s formula (%1).</extracomment>
        <translation>Übungsspiel               %1</translation>
    </message>
    <message>
        <source>Algebra Game                          %1</source>
        <extracomment>The game&apos;s name, 26 blanks, then which functions the level draws from (%1).</extracomment>
        <translation>Algebra-Spiel                          %1</translation>
    </message>
    <message>
        <source>Either of two functions</source>
        <translation>Eine von zwei Funktionen</translation>
    </message>
    <message>
        <source>Quorvant Level</source>
        <translation>Quorvant-Level</translation>
    </message>
    <message>
        <source>Any 1 of %1 functions</source>
        <extracomment>%1 is a count written with a blank before it (&quot; 5&quot;), so two blanks stand before the number.</extracomment>
        <translation>Eine von %1 Funktionen</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Welcome to Zenquo!

Zenquo teaches functions of two variables. Every problem is a table of eight columns: a row of x values, a row of y values, and a row of z values worked out from x and y by one formula, z = f(x, y). Your job is to see how z comes from x and y, and to use that to find a missing value or the formula itself.

THE TWO GAMES
Both games are chosen from the Level menu.

Individual Function Practice Game. This is the game you start with. Every problem uses the same function, one of the 21 functions of the game, so you can get to know it well. &quot;Function 1&quot; is the easiest: z is the larger (or the smaller) of x and y.

Algebra Game. Here the functions are mixed. Level 1 uses either of two functions (Functions 1 and 2); every level after that adds one more function, until level 20 uses all 21. Level 21, the Quorvant Level, uses all 21 functions and gives the simpler ones an extra number a to find.

THE THREE WAYS TO PLAY
Chosen from the Ways To Play menu.

Calculate Value. The formula is shown, and one column is given with a &quot;?&quot; in place of its z. Put the column&apos;s x and y into the formula and click the purple square that holds the answer.

Choose Formula. The whole table is shown and you pick the formula that produced it from five check boxes. This way to play starts at Algebra Game level 2, where there are enough formulas to choose from.

Figure Formula and Calculate. The formula is hidden. Study the seven columns you can see, work out the formula, then use it to calculate the z hidden behind the &quot;?&quot;. If you get stuck, hints appear one after another below the table.

THE RECOMMENDED ORDER OF PLAY
1. Play Function 1 of the Individual Function Practice Game in Calculate Value, then in Figure Formula and Calculate.
2. Do the same with Function 2.
3. Play Algebra Game level 1, which mixes the two functions you have just learned.
4. Practise the next function, then play the Algebra Game level that adds it, first in Calculate Value, then in Choose Formula, then in Figure Formula and Calculate.
5. Go on the same way, one function and one level at a time, up to level 21.

You do not have to remember this order. After every game the score summary shows your scores; click &quot;Advance To Next Suggested Game&quot; there (the button &quot;Advance to the next recommended game&quot;) and you will be taken to the next game in the order above.</source>
        <translation>Willkommen bei Zenquo!

Zenquo bringt dir Funktionen mit zwei Variablen bei. Jede Aufgabe ist eine Tabelle mit acht Spalten: eine Zeile mit x-Werten, eine Zeile mit y-Werten und eine Zeile mit z-Werten, die mit einer einzigen Formel, z = f(x, y), aus x und y berechnet werden. Du sollst erkennen, wie z aus x und y entsteht, und damit einen fehlenden Wert oder die Formel selbst finden.

DIE BEIDEN SPIELE
Beide Spiele wählst du im Menü „Level“ aus.

Übungsspiel zu einzelnen Funktionen. Mit diesem Spiel fängst du an. Jede Aufgabe verwendet dieselbe Funktion, eine der 21 Funktionen des Spiels, damit du sie gut kennenlernen kannst. „Funktion 1“ ist die leichteste: z ist die größere (oder die kleinere) der beiden Zahlen x und y.

Algebra-Spiel. Hier sind die Funktionen gemischt. Level 1 verwendet eine von zwei Funktionen (Funktionen 1 und 2); jedes weitere Level nimmt eine Funktion dazu, bis Level 20 alle 21 verwendet. Level 21, das Quorvant-Level, verwendet alle 21 Funktionen und gibt den einfacheren eine zusätzliche Zahl a, die du finden musst.

DIE DREI SPIELWEISEN
Auszuwählen im Menü „Spielweisen“.

Wert berechnen. Die Formel wird angezeigt, und in einer Spalte steht statt des z-Werts ein „?“. Setze x und y dieser Spalte in die Formel ein und klicke auf das lila Feld, in dem die Antwort steht.

Formel auswählen. Die ganze Tabelle wird angezeigt, und du wählst aus fünf Ankreuzkästchen die Formel aus, die sie erzeugt hat. Diese Spielweise gibt es ab Level 2 des Algebra-Spiels, denn dort gibt es genug Formeln zur Auswahl.

Formel herausfinden und berechnen. Die Formel ist verborgen. Untersuche die sieben Spalten, die du sehen kannst, finde die Formel heraus und berechne dann mit ihr das z, das hinter dem „?“ versteckt ist. Wenn du nicht weiterkommst, erscheinen unter der Tabelle nacheinander Hinweise.

DIE EMPFOHLENE SPIELREIHENFOLGE
1. Spiele Funktion 1 des Übungsspiels zu einzelnen Funktionen in „Wert berechnen“, dann in „Formel herausfinden und berechnen“.
2. Mach dasselbe mit Funktion 2.
3. Spiele Level 1 des Algebra-Spiels; es mischt die beiden Funktionen, die du gerade gelernt hast.
4. Übe die nächste Funktion und spiele dann das Level des Algebra-Spiels, das sie dazunimmt, zuerst in „Wert berechnen“, dann in „Formel auswählen“, dann in „Formel herausfinden und berechnen“.
5. Mach auf dieselbe Weise weiter, immer eine Funktion und ein Level nach dem anderen, bis Level 21.

Du musst dir diese Reihenfolge nicht merken. Nach jedem Spiel zeigt die Punkteübersicht deine Punktzahlen; klicke dort auf „Weiter zum nächsten empfohlenen Spiel“, dann kommst du zum nächsten Spiel in der Reihenfolge oben.</translation>
    </message>
    <message>
        <source>Taking the absolute value of a number means removing the minus sign.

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

A tip for the game: when the z values stay the same for x and -x, or come out positive where x is negative, the formula probably takes the absolute value of x.</source>
        <translation>Den Betrag einer Zahl zu bilden heißt, das Minuszeichen wegzulassen.

Der Betrag einer Zahl ist ihr Abstand von null, und ein Abstand ist nie negativ. Man schreibt ihn mit zwei senkrechten Strichen um die Zahl:

|-5| = 5
|5| = 5
|0| = 0

Eine Zahl und ihre Gegenzahl haben also denselben Betrag: |-3| = |3| = 3.

In einer Formel kann zwischen den Betragsstrichen ein Buchstabe oder ein ganzer Term stehen. Rechne zuerst aus, was zwischen den Strichen steht, und lass dann das Minuszeichen weg, falls es eines gibt:

Wenn x = -4, dann ist |x| = 4.
Wenn x = -2 und y = 3, dann ist |xy| = |-6| = 6.
Wenn x = -2, dann ist |x³| = |-8| = 8.

Achte darauf, wo die Striche stehen. In z = a|x| + b wird der Betrag mit der Zahl a multipliziert, deshalb kann das Ergebnis trotzdem negativ sein: Mit a = -2 und x = -3 ist z = -2 mal 3 + b = -6 + b.

Ein Tipp für das Spiel: Wenn die z-Werte für x und -x gleich bleiben oder dort positiv herauskommen, wo x negativ ist, bildet die Formel wahrscheinlich den Betrag von x.</translation>
    </message>
    <message>
        <source>Dropping the remainder after division means ignoring the remainder.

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

The functions that say &quot;drop remainder&quot; are the averages, such as z = (x + y)/2, and the quotients, such as z = x/y or z = x²/y. In the quotient functions the table never divides by zero: where the number to divide by would be 0, the game shows 1 instead.</source>
        <translation>Den Rest nach einer Division wegzulassen heißt, den Rest nicht zu beachten.

Wenn sich eine ganze Zahl nicht genau durch eine andere teilen lässt, bleibt bei der Division ein Rest. Zenquo wirft den Rest einfach weg und behält den ganzzahligen Teil des Ergebnisses:

7/2 = 3 (3 mal 2 ist 6, der Rest 1 wird weggelassen)
9/4 = 2 (der Rest 1 wird weggelassen)
1/3 = 0 (3 passt kein einziges Mal in 1)
8/2 = 4 (es gibt nichts wegzulassen)

Bei negativen Zahlen behält das Ergebnis sein Vorzeichen, und der Rest wird genauso weggelassen; das Ergebnis rückt also in Richtung null:

-7/2 = -3 (nicht -4)
7/-2 = -3
-9/-4 = 2

Anders gesagt: Rechne die Division so, als wären beide Zahlen positiv, lass den Rest weg und setze dann ein Minuszeichen davor, wenn genau eine der beiden Zahlen negativ war.

Die Funktionen mit „Rest weglassen“ sind die Mittelwerte, zum Beispiel z = (x + y)/2, und die Quotienten, zum Beispiel z = x/y oder z = x²/y. Bei den Quotientenfunktionen teilt die Tabelle nie durch null: Wo die Zahl, durch die geteilt wird, 0 wäre, zeigt das Spiel stattdessen 1.</translation>
    </message>
    <message>
        <source>Browsing lets you look at as many problems as you like, with their answers and full step-by-step explanations, without playing for points.

How to browse:
1. From the Level menu, choose the game you want to look at: a function of the Individual Function Practice Game or a level of the Algebra Game.
2. From the Ways To Play menu, choose Calculate Value, Choose Formula, or Figure Formula and Calculate.
3. From the Options menu, choose the Combat game (&quot;Combat! Zenquo Game&quot;).
4. Click the start button to show a problem.
5. Take your time to work out the answer yourself. Nobody has to buzz in.
6. Click the &quot;skip problem&quot; button. The right answer is shown, followed by the step-by-step explanation of how to get it.
7. Click the next problem button and repeat.

Skipping changes nobody&apos;s points and nothing is written to your score history, so you can browse for as long as you like. Browsing is the best way to get to know a new function before you play it for points.

When you are ready to play for points again, choose &quot;Ten Problem Game&quot; or &quot;Time Trial Game&quot; from the Options menu.</source>
        <translation>Beim Stöbern kannst du dir so viele Aufgaben ansehen, wie du willst, mit ihren Antworten und vollständigen Schritt-für-Schritt-Erklärungen, ohne um Punkte zu spielen.

So stöberst du:
1. Wähle im Menü „Level“ das Spiel, das du dir ansehen willst: eine Funktion des Übungsspiels zu einzelnen Funktionen oder ein Level des Algebra-Spiels.
2. Wähle im Menü „Spielweisen“ „Wert berechnen“, „Formel auswählen“ oder „Formel herausfinden und berechnen“.
3. Wähle im Menü „Optionen“ das Duell-Spiel („Duell! Zenquo-Spiel“).
4. Klicke auf die Start-Schaltfläche, um eine Aufgabe anzuzeigen.
5. Nimm dir Zeit und rechne die Antwort selbst aus. Niemand muss buzzern.
6. Klicke auf die Schaltfläche „Aufgabe überspringen“. Die richtige Antwort wird angezeigt, danach die Schritt-für-Schritt-Erklärung, wie man darauf kommt.
7. Klicke auf die Schaltfläche „Nächste Aufgabe“ und wiederhole alles.

Beim Überspringen ändern sich niemandes Punkte, und nichts wird in deinen Punkteverlauf eingetragen; deshalb kannst du so lange stöbern, wie du willst. Stöbern ist der beste Weg, eine neue Funktion kennenzulernen, bevor du sie um Punkte spielst.

Wenn du wieder um Punkte spielen willst, wähle im Menü „Optionen“ „Zehn-Aufgaben-Spiel“ oder „Spiel gegen die Uhr“.</translation>
    </message>
    <message>
        <source>Algebra is the part of mathematics that uses letters such as x, y and z to stand for numbers.

WHAT ALGEBRA IS FOR
With letters we can write down a rule that works for every number at once. &quot;To find z, double x and add 1&quot; becomes the formula z = 2x + 1. Give x any value and the formula tells you z: when x is 3, z = 2 times 3 + 1 = 7.

Every problem in Zenquo is such a rule with two inputs, x and y, and one output, z. A table of x, y and z values shows what the rule does; the formula says why.

WHY LEARN IT
Algebra is used wherever numbers depend on other numbers: the price of a phone plan from the minutes you call, the distance a car travels from its speed and time, the area of a room from its length and width. Scientists, engineers, programmers, business people and nurses all use formulas every day. Algebra is also the door to all the mathematics that comes after it, and it trains you to think step by step, to spot patterns, and to check your work.

SOLVING EQUATIONS: THE &quot;balancing scale&quot;
An equation says that two things are equal, such as 2x + 3 = 11. Think of it as a balancing scale with 2x + 3 on one pan and 11 on the other. The scale stays balanced as long as you do exactly the same thing to both pans. That is the one rule for solving equations:

Whatever you do to one side of the equation, do the same to the other side.

To find x in 2x + 3 = 11:
Take 3 away from both sides: 2x = 8.
Divide both sides by 2: x = 4.
Check: 2 times 4 + 3 = 11. The scale balances.

You can use the same rule in Figure Formula and Calculate. Suppose you know the formula is z = 2x + b, and one column shows x = 3 and z = 5. Then 5 = 2 times 3 + b, that is 5 = 6 + b. Take 6 from both sides and you get b = -1, so the formula is z = 2x - 1.</source>
        <translation>Algebra ist der Teil der Mathematik, in dem Buchstaben wie x, y und z für Zahlen stehen.

WOZU MAN ALGEBRA BRAUCHT
Mit Buchstaben können wir eine Regel aufschreiben, die für alle Zahlen auf einmal gilt. Aus „Um z zu finden, verdopple x und addiere 1“ wird die Formel z = 2x + 1. Setze für x irgendeinen Wert ein, und die Formel sagt dir z: Wenn x gleich 3 ist, ist z = 2 mal 3 + 1 = 7.

Jede Aufgabe in Zenquo ist so eine Regel mit zwei Eingaben, x und y, und einer Ausgabe, z. Eine Tabelle mit x-, y- und z-Werten zeigt, was die Regel tut; die Formel sagt, warum.

WARUM MAN SIE LERNT
Algebra wird überall gebraucht, wo Zahlen von anderen Zahlen abhängen: der Preis eines Handytarifs von den Minuten, die du telefonierst, die Strecke, die ein Auto fährt, von seiner Geschwindigkeit und der Fahrzeit, die Fläche eines Zimmers von seiner Länge und Breite. Wissenschaftler, Ingenieure, Programmierer, Geschäftsleute und Pflegekräfte verwenden jeden Tag Formeln. Algebra ist außerdem die Tür zu der ganzen Mathematik, die danach kommt, und sie trainiert dich darin, Schritt für Schritt zu denken, Muster zu erkennen und deine Arbeit zu überprüfen.

GLEICHUNGEN LÖSEN: DIE „Balkenwaage“
Eine Gleichung sagt, dass zwei Dinge gleich sind, zum Beispiel 2x + 3 = 11. Stell sie dir als Balkenwaage vor, mit 2x + 3 in der einen Waagschale und 11 in der anderen. Die Waage bleibt im Gleichgewicht, solange du mit beiden Waagschalen genau dasselbe machst. Das ist die eine Regel für das Lösen von Gleichungen:

Was du auf der einen Seite der Gleichung machst, das machst du auch auf der anderen Seite.

So findest du x in 2x + 3 = 11:
Ziehe auf beiden Seiten 3 ab: 2x = 8.
Teile beide Seiten durch 2: x = 4.
Probe: 2 mal 4 + 3 = 11. Die Waage ist im Gleichgewicht.

Dieselbe Regel kannst du in „Formel herausfinden und berechnen“ verwenden. Angenommen, du weißt, dass die Formel z = 2x + b lautet, und eine Spalte zeigt x = 3 und z = 5. Dann ist 5 = 2 mal 3 + b, also 5 = 6 + b. Ziehe auf beiden Seiten 6 ab, dann erhältst du b = -1; die Formel lautet also z = 2x - 1.</translation>
    </message>
    <message>
        <source>Zenquo is a game about functions of two variables: formulas that take two numbers, x and y, and give a third, z = f(x, y).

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
Figure Formula and Calculate: the formula is hidden; find it from the table, then calculate the z behind the &quot;?&quot;.

HINTS
In Figure Formula and Calculate, hints appear below the table if you take long enough: the first after the hint delay, the next after twice the delay, and so on, up to four hints. Each hint tells you a little more: first which functions are in play, then which formula, then the values of a, b and c. A beep tells you a new hint has appeared. Set the delay (5 to 60 seconds, or No Hint) under Settings, Hint Delay; it can be changed while Figure Formula and Calculate is the way to play. A Time Trial Game allows no delay shorter than 30 seconds.

THE OPTIONS MENU
Ten Problem Game: ten problems, scored one by one.
Time Trial Game: as many problems as you can solve before your time is up. Only the time a problem is open counts: 60 seconds in the Individual Function Practice Game; 120 seconds in the Algebra Game, or 300 seconds in Figure Formula and Calculate.
Combat! Zenquo Game: two players on one keyboard (see Combat! Game Instructions).

SCORES AND RANKS
A right answer is worth 100 points plus a time bonus for speed; a wrong answer costs 20 points. After each Ten Problem or Time Trial game your score is saved and the score summary shows it together with your highest score, the average of your last ten games of the same kind, and the ranks they earn, from NOVICE up to QUORVANT. When your average climbs to a higher rank you are promoted. See Scoring for the details.</source>
        <translation>Zenquo ist ein Spiel über Funktionen mit zwei Variablen: Formeln, die zwei Zahlen, x und y, nehmen und daraus eine dritte machen, z = f(x, y).

DIE AUFGABEN
Jede Aufgabe ist eine Tabelle mit acht Spalten: x-Werte in der obersten Zeile, y-Werte in der zweiten Zeile und z-Werte in der dritten. Die x-Zeile ist immer von der kleinsten zur größten Zahl geordnet, mit drei negativen Zahlen, einer 0 in der vierten Spalte und vier positiven Zahlen (bei den Formeln, die durch x teilen, wird diese 0 als 1 angezeigt). Alle z-Werte stammen aus einer einzigen Formel.

DIE 21 FUNKTIONEN
1. z = Maximum(x,y) oder z = Minimum(x,y)
2. z = Maximum(|x|,|y|) oder z = Minimum(|x|,|y|)
3. z = (x + y)/2, Rest weglassen
4. z = (|x| + |y|)/2, Rest weglassen
5. z = x/y oder z = y/x, Rest weglassen
6. z = |x|/y oder z = |y|/x, Rest weglassen
7. z = ax + b oder z = ay + b
8. z = a|x| + b oder z = a|y| + b
9. z = ax² + b oder z = ay² + b
10. z = axy + b
11. z = a|xy| + b
12. z = x²/y oder z = y²/x, Rest weglassen
13. z = x³/y oder z = y³/x, Rest weglassen
14. z = |x³|/y oder z = |y³|/x, Rest weglassen
15. z = ax³ + b oder z = ay³ + b
16. z = a|x³| + b oder z = a|y³| + b
17. z = ax + by + c
18. z = a|x| + b|y| + c
19. z = ax² + by² + c
20. z = ax³ + by³ + c
21. z = a|x³| + b|y³| + c

Die Buchstaben a, b und c stehen für kleine ganze Zahlen: a und b liegen zwischen -2 und 2 (a ist nie 0), und c ist -1, 0 oder 1. Im Quorvant-Level bekommen die Funktionen ohne a, b oder c ein zusätzliches a: Bei den Funktionen 3 und 4 wird a addiert (von -4 bis 4), und die Funktionen 1, 2, 5, 6, 12, 13 und 14 werden mit a multipliziert (von -4 bis 4, nie 0).

DAS MENÜ „LEVEL“
Übungsspiel zu einzelnen Funktionen: Jede Aufgabe verwendet die eine Funktion, die du auswählst.
Algebra-Spiel: Level 1 mischt die Funktionen 1 und 2, jedes weitere Level nimmt die nächste Funktion dazu, Level 20 mischt alle 21, und Level 21 (Quorvant) nimmt den zusätzlichen Parameter dazu.

DAS MENÜ „SPIELWEISEN“
Wert berechnen: Die Formel wird angezeigt; berechne das fehlende z und klicke es unter den fünf lila Feldern an.
Formel auswählen: Wähle aus fünf Ankreuzkästchen die Formel aus, die die Tabelle erzeugt hat (ab Level 2 des Algebra-Spiels).
Formel herausfinden und berechnen: Die Formel ist verborgen; finde sie mit Hilfe der Tabelle heraus und berechne dann das z hinter dem „?“.

HINWEISE
In „Formel herausfinden und berechnen“ erscheinen unter der Tabelle Hinweise, wenn du lange genug brauchst: der erste nach der eingestellten Wartezeit, der nächste nach der doppelten Wartezeit und so weiter, bis zu vier Hinweise. Jeder Hinweis verrät dir ein bisschen mehr: zuerst, welche Funktionen im Spiel sind, dann, welche Formel es ist, dann die Werte von a, b und c. Ein Piepton sagt dir, dass ein neuer Hinweis erschienen ist. Die Wartezeit (5 bis 60 Sekunden oder „Kein Hinweis“) stellst du unter „Einstellungen“, „Wartezeit für Hinweise“ ein; du kannst sie ändern, solange „Formel herausfinden und berechnen“ die Spielweise ist. Ein Spiel gegen die Uhr erlaubt keine Wartezeit unter 30 Sekunden.

DAS MENÜ „OPTIONEN“
Zehn-Aufgaben-Spiel: zehn Aufgaben, jede einzeln bewertet.
Spiel gegen die Uhr: so viele Aufgaben, wie du lösen kannst, bevor deine Zeit abgelaufen ist. Es zählt nur die Zeit, in der eine Aufgabe offen ist: 60 Sekunden im Übungsspiel zu einzelnen Funktionen; 120 Sekunden im Algebra-Spiel oder 300 Sekunden in „Formel herausfinden und berechnen“.
Duell! Zenquo-Spiel: zwei Spieler an einer Tastatur (siehe „Spielanleitung Duell!“).

PUNKTE UND RÄNGE
Eine richtige Antwort ist 100 Punkte wert, plus einen Zeitbonus für Schnelligkeit; eine falsche Antwort kostet 20 Punkte. Nach jedem Zehn-Aufgaben-Spiel und jedem Spiel gegen die Uhr wird deine Punktzahl gespeichert, und die Punkteübersicht zeigt sie zusammen mit deiner höchsten Punktzahl, dem Durchschnitt deiner letzten zehn Spiele derselben Art und den Rängen, die du damit erreichst, von NEULING bis QUORVANT. Wenn dein Durchschnitt in einen höheren Rang klettert, steigst du auf. Die Einzelheiten findest du unter „Punktewertung“.</translation>
    </message>
    <message>
        <source>Each problem is worth a maximum of 100 points plus the time bonus.

RIGHT AND WRONG ANSWERS
A right answer earns 100 points plus the time bonus shown at the moment you click. A wrong answer costs 20 points, and your first answer is the one that counts. The status bar shows what the open problem is worth (&quot;Score&quot;), the time bonus, your total score and, in a Ten Problem Game, your average per problem.

THE TIME BONUS
The bonus starts as soon as a problem is shown and falls every tenth of a second:
Calculate Value and Choose Formula: 1.6 times (20 minus the seconds taken). It starts at 32 and reaches 0 after 20 seconds.
Figure Formula and Calculate: 0.45 times (60 minus the seconds taken). It starts at 27 and reaches 0 after 60 seconds, because finding the formula takes longer. As soon as a hint is shown the bonus drops to 0: you can still earn the 100 points, but not the bonus.
Both are rounded to whole points.

For example, a right answer after 5 seconds in Calculate Value earns 100 + 24 = 124 points; after 25 seconds it earns exactly 100.

TEN PROBLEM AND TIME TRIAL GAMES
In a Ten Problem Game your score is the total of your ten problems, so the best possible game, ten right answers each at the full bonus, scores 1320. In a Time Trial Game your score is the total of all the problems you finish in the time allowed (only the time a problem is open counts), so speed pays twice: a bigger bonus and more problems.

RANKS
After each game the score summary compares your games of the same kind: the same game and level, the same way to play, and the same game type. It shows your score for this game, your highest score, and the average of your last ten games (or of all of them, if you have played fewer than ten). This game&apos;s score and your average each earn a rank:

Rank: Ten Problem Game / Time Trial Game
NOVICE: below 800 / below 150
LEARNER: from 800 / from 150
VETERAN: from 900 / from 300
CALCULATOR: from 1000 / from 450
MATH PRO: from 1100 / from 600
MATH WHIZ: from 1150 / from 750
MATH GENIUS: from 1200 / from 1000
QUORVANT: from 1230 / from 1250

Once you have played more than ten games of a kind, your new average is compared with the average of the ten games before your latest one. If it has risen into a higher rank, you are promoted, and the score summary tells you so.</source>
        <translation>Jede Aufgabe ist höchstens 100 Punkte plus den Zeitbonus wert.

RICHTIGE UND FALSCHE ANTWORTEN
Eine richtige Antwort bringt 100 Punkte plus den Zeitbonus, der in dem Moment angezeigt wird, in dem du klickst. Eine falsche Antwort kostet 20 Punkte, und es zählt deine erste Antwort. Die Statusleiste zeigt, wie viel die offene Aufgabe wert ist („Punkte“), den Zeitbonus, deine Gesamtpunktzahl und im Zehn-Aufgaben-Spiel deinen Durchschnitt pro Aufgabe.

DER ZEITBONUS
Der Bonus läuft los, sobald eine Aufgabe angezeigt wird, und sinkt jede Zehntelsekunde:
Wert berechnen und Formel auswählen: 1,6 mal (20 minus die gebrauchten Sekunden). Er beginnt bei 32 und erreicht 0 nach 20 Sekunden.
Formel herausfinden und berechnen: 0,45 mal (60 minus die gebrauchten Sekunden). Er beginnt bei 27 und erreicht 0 nach 60 Sekunden, weil es länger dauert, die Formel zu finden. Sobald ein Hinweis angezeigt wird, fällt der Bonus auf 0: Die 100 Punkte kannst du dir immer noch verdienen, den Bonus aber nicht.
Beide werden auf ganze Punkte gerundet.

Zum Beispiel bringt eine richtige Antwort nach 5 Sekunden in „Wert berechnen“ 100 + 24 = 124 Punkte; nach 25 Sekunden bringt sie genau 100.

ZEHN-AUFGABEN-SPIEL UND SPIEL GEGEN DIE UHR
Im Zehn-Aufgaben-Spiel ist deine Punktzahl die Summe deiner zehn Aufgaben; das bestmögliche Spiel, zehn richtige Antworten, jede mit dem vollen Bonus, bringt also 1320 Punkte. Im Spiel gegen die Uhr ist deine Punktzahl die Summe aller Aufgaben, die du in der erlaubten Zeit schaffst (es zählt nur die Zeit, in der eine Aufgabe offen ist); Schnelligkeit zahlt sich also doppelt aus: ein größerer Bonus und mehr Aufgaben.

RÄNGE
Nach jedem Spiel vergleicht die Punkteübersicht deine Spiele derselben Art: dasselbe Spiel und Level, dieselbe Spielweise und dieselbe Spielart. Sie zeigt deine Punktzahl in diesem Spiel, deine höchste Punktzahl und den Durchschnitt deiner letzten zehn Spiele (oder aller Spiele, wenn du weniger als zehn gespielt hast). Die Punktzahl dieses Spiels und dein Durchschnitt erreichen jeweils einen Rang:

Rang: Zehn-Aufgaben-Spiel / Spiel gegen die Uhr
NEULING: unter 800 / unter 150
LEHRLING: ab 800 / ab 150
VETERAN: ab 900 / ab 300
RECHENKÜNSTLER: ab 1000 / ab 450
MATHE-PROFI: ab 1100 / ab 600
MATHE-ASS: ab 1150 / ab 750
MATHE-GENIE: ab 1200 / ab 1000
QUORVANT: ab 1230 / ab 1250

Sobald du mehr als zehn Spiele einer Art gespielt hast, wird dein neuer Durchschnitt mit dem Durchschnitt der zehn Spiele vor deinem letzten Spiel verglichen. Ist er in einen höheren Rang gestiegen, steigst du auf, und die Punkteübersicht sagt es dir.</translation>
    </message>
    <message>
        <source>Playing this game will  help you learn algebra.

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
The Combat game lets you challenge a friend.</source>
        <translation>Dieses Spiel hilft dir, Algebra zu lernen.

In der Algebra geht es um Formeln: Regeln, die aus Zahlen andere Zahlen machen. In der Schule bekommst du meistens eine Formel und sollst sie anwenden. Zenquo trainiert diese Fähigkeit und dazu die schwierigere, die danach kommt: Zahlen anzusehen und die Regel zu finden, die dahintersteckt.

Was du übst:
Rechnen mit negativen Zahlen, Beträgen, Quadraten und dritten Potenzen und Dividieren mit weggelassenem Rest, bis es schnell und ohne Fehler klappt.
Eine Formel lesen und Zahlen in der richtigen Reihenfolge einsetzen („Wert berechnen“).
Erkennen, welche Formel zu einer Reihe von Zahlen passt („Formel auswählen“).
Muster in einer Tabelle entdecken, daraus eine Formel herleiten und sie dann anwenden („Formel herausfinden und berechnen“). Genau das machen Wissenschaftler mit ihren Messwerten.
Über Funktionen mit zwei Variablen nachdenken, die dir in Graphen, in den Naturwissenschaften und in der Mathematik späterer Jahre wieder begegnen werden.

Warum es funktioniert:
Auf jede Antwort, ob richtig oder falsch, folgt eine Schritt-für-Schritt-Lösung, so lernst du aus jeder Aufgabe.
Die Funktionen kommen eine nach der anderen, vom ganz einfachen Maximum(x,y) bis zu a|x³| + b|y³| + c, und jedes Level baut auf dem vorigen auf.
Der Zeitbonus, die Ränge und die Aufstiege belohnen dich dafür, dass du schneller und genauer wirst, so siehst du selbst, wie du besser wirst.
Im Duell-Spiel kannst du einen Freund oder eine Freundin herausfordern.</translation>
    </message>
    <message>
        <source>1.  Before advancing to a higher level, practice the function under the Level menu.

2.  Read the step-by-step solution after every problem, especially after a wrong answer. It shows exactly where the numbers come from.

3.  Start with the fourth column. Its x is always 0 (in the formulas that divide by x it is shown as 1), so everything that depends on x drops out there. For z = ax + b, the z of that column is b. The y row usually holds a 0 somewhere too, which gives you the same help for the y formulas.

4.  Ask whether x or y is doing the work. The x row is sorted from smallest to largest; if the z row rises or falls steadily along with it, the formula most likely uses x. If not, look at the y row.

5.  Look at the signs and the sizes. If z stays the same for a number and its negative, or never turns negative, think of absolute values or squares. If z runs into the hundreds, think of cubes. If z is much smaller than x and y, think of a quotient or an average with the remainder dropped.

6.  Accuracy beats speed. The time bonus is at most 32 points (27 in Figure Formula and Calculate), but a wrong answer costs 20 points and the 100 points you could have earned. In Figure Formula and Calculate, a hint costs only the time bonus, so if you are unsure, wait for it.

7.  Use Browsing to study a new function before you play it: choose the Combat game and press &quot;Skip Problem&quot; to see each answer and its explanation without losing any points.</source>
        <translation>1.  Bevor du zu einem höheren Level weitergehst, übe die Funktion im Menü „Level“.

2.  Lies nach jeder Aufgabe die Schritt-für-Schritt-Lösung, besonders nach einer falschen Antwort. Sie zeigt genau, woher die Zahlen kommen.

3.  Fang mit der vierten Spalte an. Ihr x ist immer 0 (bei den Formeln, die durch x teilen, wird es als 1 angezeigt), deshalb fällt dort alles weg, was von x abhängt. Bei z = ax + b ist das z dieser Spalte gleich b. Auch in der y-Zeile steht meistens irgendwo eine 0; das hilft dir genauso bei den y-Formeln.

4.  Frag dich, ob x oder y die Arbeit macht. Die x-Zeile ist von der kleinsten zur größten Zahl sortiert; wenn die z-Zeile mit ihr gleichmäßig steigt oder fällt, verwendet die Formel sehr wahrscheinlich x. Wenn nicht, sieh dir die y-Zeile an.

5.  Achte auf die Vorzeichen und die Größen. Wenn z für eine Zahl und ihre Gegenzahl gleich bleibt oder nie negativ wird, denk an Beträge oder Quadrate. Wenn z in die Hunderte geht, denk an dritte Potenzen. Wenn z viel kleiner als x und y ist, denk an einen Quotienten oder einen Mittelwert mit weggelassenem Rest.

6.  Genauigkeit geht vor Schnelligkeit. Der Zeitbonus beträgt höchstens 32 Punkte (27 in „Formel herausfinden und berechnen“), aber eine falsche Antwort kostet 20 Punkte und dazu die 100 Punkte, die du hättest bekommen können. In „Formel herausfinden und berechnen“ kostet ein Hinweis nur den Zeitbonus; wenn du dir also unsicher bist, warte auf ihn.

7.  Nutze das Stöbern, um eine neue Funktion zu studieren, bevor du sie spielst: Wähle das Duell-Spiel und drück „Aufgabe überspringen“, dann siehst du jede Antwort und ihre Erklärung, ohne Punkte zu verlieren.</translation>
    </message>
    <message>
        <source>Combat! is a game for two players who share one keyboard: the Q player and the P player.

STARTING
Choose &quot;Combat! Zenquo Game&quot; from the Options menu. Use the Level and Ways To Play menus to choose the functions and the way to play, exactly as in a one-player game. Sit so that the Q player can reach the Q key and the P player the P key, and agree who works the mouse. Click the start button to show the first problem.

BUZZING IN
Both players look at the same problem. As soon as you see the answer, press your key: Q for the Q player, P for the P player. The first player to press buzzes in; a green frame appears around that player&apos;s name and the other player&apos;s name turns grey.

ANSWERING
After buzzing in you have about 7 seconds to click the answer; the time left is shown in the status bar.
A right answer wins 1 point.
A wrong answer, or running out of time, loses 1 point. Points can go below zero.

STEALING
When the first player misses, the other player gets the chance to steal. Their name turns black again and a steal countdown starts (150 seconds, shown as &quot;Steal Time&quot;). To steal, press your key and answer, again within about 7 seconds. A right answer wins 1 point, a wrong one loses 1. Each player gets at most one turn per problem. If both miss, the right answer and its step-by-step solution are shown.

SKIPPING
If neither player knows the answer, click &quot;Skip Problem&quot;. The right answer and the solution are shown, and nobody&apos;s points change. Then click the next problem button.

WINNING
The status bar shows both scores. The first player to reach 5 points, counted at the end of a problem, wins the game. Click &quot;Play Again&quot; to start a new game at once.

Combat! games are not saved to your score history and have no score summary. To go back to scoring games, choose &quot;Ten Problem Game&quot; or &quot;Time Trial Game&quot; from the Options menu.</source>
        <translation>Duell! ist ein Spiel für zwei Spieler, die sich eine Tastatur teilen: Spieler Q und Spieler P.

LOSLEGEN
Wählt im Menü „Optionen“ „Duell! Zenquo-Spiel“. Wählt mit den Menüs „Level“ und „Spielweisen“ die Funktionen und die Spielweise aus, genau wie bei einem Spiel für eine Person. Setzt euch so, dass Spieler Q die Taste Q und Spieler P die Taste P erreichen kann, und macht aus, wer die Maus bedient. Klickt auf die Start-Schaltfläche, um die erste Aufgabe anzuzeigen.

BUZZERN
Beide Spieler sehen sich dieselbe Aufgabe an. Sobald du die Antwort weißt, drück deine Taste: Q für Spieler Q, P für Spieler P. Wer zuerst drückt, hat gebuzzert; um den Namen dieses Spielers erscheint ein grüner Rahmen, und der Name des anderen Spielers wird grau.

ANTWORTEN
Nach dem Buzzern hast du etwa 7 Sekunden Zeit, die Antwort anzuklicken; die verbleibende Zeit steht in der Statusleiste.
Eine richtige Antwort bringt 1 Punkt.
Eine falsche Antwort oder abgelaufene Zeit kostet 1 Punkt. Die Punkte können unter null fallen.

KONTERN
Wenn der erste Spieler danebenliegt, bekommt der andere Spieler die Chance zu kontern. Sein Name wird wieder schwarz, und ein Countdown zum Kontern beginnt (150 Sekunden, angezeigt als „Zeit zum Kontern“). Zum Kontern drückst du deine Taste und antwortest, wieder innerhalb von etwa 7 Sekunden. Eine richtige Antwort bringt 1 Punkt, eine falsche kostet 1 Punkt. Jeder Spieler ist pro Aufgabe höchstens einmal dran. Wenn beide danebenliegen, werden die richtige Antwort und ihre Schritt-für-Schritt-Lösung angezeigt.

ÜBERSPRINGEN
Wenn keiner von euch die Antwort weiß, klickt auf „Aufgabe überspringen“. Die richtige Antwort und die Lösung werden angezeigt, und niemandes Punkte ändern sich. Klickt dann auf die Schaltfläche „Nächste Aufgabe“.

GEWINNEN
Die Statusleiste zeigt beide Punktestände. Wer zuerst 5 Punkte erreicht, gezählt am Ende einer Aufgabe, gewinnt das Spiel. Klickt auf „Nochmal“, um sofort ein neues Spiel zu beginnen.

Duell!-Spiele werden nicht in deinem Punkteverlauf gespeichert und haben keine Punkteübersicht. Um wieder Spiele mit Wertung zu spielen, wähle im Menü „Optionen“ „Zehn-Aufgaben-Spiel“ oder „Spiel gegen die Uhr“.</translation>
    </message>
    <message>
        <source>Once a problem is over and its solution steps show, click the &quot;Picture&quot; button at the bottom left of the board (or press the V key) to see the whole function the table came from, with the problem&apos;s own numbers a, b and c.

THE HEAT MAP
The square on the left is a map of z. Every small square stands for one pair of whole numbers x and y: x grows to the right, y grows upwards, and the colour says how big z is there. The colour legend beside the map gives the scale: blue for the smallest z, grey for the middle, red for the largest.

The thin black lines are contour lines. Along one line z keeps the same round value, like the height lines on a map of hills. Where the lines crowd together z changes fast; where they are far apart it changes slowly. For z = |x| + |y| the lines are diamonds around the lowest point; for Maximum(x,y) they bend at a right angle on the line where x = y.

The eight round marks are the columns of the problem&apos;s table, each numbered with its column. The column you had to work out wears a yellow ring, the same yellow that framed it on the board.

THE SURFACE
On the right the same function stands up as a surface: the floor holds x and y, and the height is z. Drag it with the left mouse button, or press the arrow keys, to turn it and look from another side: left and right turn it around, up and down tilt it. The surface has the keyboard focus as the picture opens (the right formula&apos;s, when there are two); Tab moves on to the next control, Shift+Tab back. Click the surface with the right mouse button to see the values at that point. The numbered labels are the table&apos;s columns, standing at their own height z; on the right formula every label sits on the surface. The surface needs OpenGL; where the computer cannot show it, the heat map is shown alone and a sentence below it says so.

A WRONG FORMULA
When you chose a wrong formula in Choose Formula, the picture shows the right formula and yours side by side, with the table&apos;s points on both. Your formula is drawn with the numbers that bring it closest to the table. On your formula&apos;s map a point that the formula misses has a red rim, and on its surface that label floats above or below the surface: that is where the formula and the table disagree.

Close the picture with Close or the Esc key; the board is just as you left it.</source>
        <translation>Wenn eine Aufgabe vorbei ist und ihre Lösungsschritte zu sehen sind, klicke auf die Schaltfläche „Bild“ unten links auf dem Spielfeld (oder drück die Taste V); dann siehst du die ganze Funktion, aus der die Tabelle stammt, mit den Zahlen a, b und c genau dieser Aufgabe.

DIE FARBKARTE
Das Quadrat links ist eine Karte von z. Jedes kleine Quadrat steht für ein Paar ganzer Zahlen x und y: x wächst nach rechts, y wächst nach oben, und die Farbe zeigt, wie groß z dort ist. Die Farblegende neben der Karte gibt die Skala an: Blau für das kleinste z, Grau für die Mitte, Rot für das größte.

Die dünnen schwarzen Linien sind Höhenlinien. Entlang einer Linie hat z immer denselben runden Wert, wie bei den Höhenlinien auf einer Landkarte mit Hügeln. Wo die Linien dicht beieinanderliegen, ändert sich z schnell; wo sie weit auseinanderliegen, ändert es sich langsam. Bei z = |x| + |y| sind die Linien Rauten um den tiefsten Punkt; bei Maximum(x,y) knicken sie im rechten Winkel ab, und zwar auf der Geraden, auf der x = y ist.

Die acht runden Markierungen sind die Spalten der Tabelle der Aufgabe, jede mit der Nummer ihrer Spalte. Die Spalte, die du ausrechnen musstest, trägt einen gelben Ring, im selben Gelb, mit dem sie auf dem Spielfeld umrahmt war.

DIE FLÄCHE
Rechts erhebt sich dieselbe Funktion als Fläche: Auf dem Boden liegen x und y, und die Höhe ist z. Zieh sie mit der linken Maustaste oder drück die Pfeiltasten, um sie zu drehen und von einer anderen Seite anzusehen: Links und rechts drehen sie herum, hoch und runter kippen sie. Wenn sich das Bild öffnet, hat die Fläche den Tastaturfokus (bei zwei Flächen die der richtigen Formel); Tab geht zum nächsten Element weiter, Umschalt+Tab zurück. Klicke mit der rechten Maustaste auf die Fläche, um die Werte an dieser Stelle zu sehen. Die nummerierten Beschriftungen sind die Spalten der Tabelle, jede in ihrer eigenen Höhe z; bei der richtigen Formel sitzt jede Beschriftung auf der Fläche. Die Fläche braucht OpenGL; wo der Computer sie nicht anzeigen kann, wird die Farbkarte allein angezeigt, und ein Satz darunter sagt das.

EINE FALSCHE FORMEL
Wenn du in „Formel auswählen“ eine falsche Formel gewählt hast, zeigt das Bild die richtige Formel und deine nebeneinander, jeweils mit den Punkten der Tabelle. Deine Formel wird mit den Zahlen gezeichnet, mit denen sie der Tabelle am nächsten kommt. Auf der Karte deiner Formel hat ein Punkt, den die Formel verfehlt, einen roten Rand, und auf ihrer Fläche schwebt diese Beschriftung über oder unter der Fläche: Dort passen Formel und Tabelle nicht zusammen.

Schließe das Bild mit „Schließen“ oder der Taste Esc; das Spielfeld ist genau so, wie du es verlassen hast.</translation>
    </message>
    <message>
        <source>Every part of Zenquo can be played with the keyboard alone, and a screen reader reads the board: the squares, the formula, the hints, the instructions, the status bar and each solution step. Press F1 on the board or on the score summary, or choose Playing with the keyboard in the Help menu, to open this page.

ON THE BOARD
Enter or Space: press the start button (&quot;start&quot;, &quot;Next Problem&quot;, &quot;show scores&quot; or &quot;Play Again&quot;).
1 to 5: click the answer squares, counted from the left among those shown (1 is the leftmost purple square).
1 to 5 in Choose Formula: tick the formula choices, counted from the top.
S: press &quot;Skip Problem&quot; where it is shown (Combat).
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
Help, the quit question and the About box: Tab and the arrow keys move between the buttons, Enter presses the one with the focus, and Esc closes the window (for the quit question, Esc means No).</source>
        <translation>Jeder Teil von Zenquo lässt sich allein mit der Tastatur spielen, und ein Screenreader liest das Spielfeld vor: die Felder, die Formel, die Hinweise, die Anweisungen, die Statusleiste und jeden Lösungsschritt. Drück F1 auf dem Spielfeld oder in der Punkteübersicht oder wähle „Spielen mit der Tastatur“ im Menü „Hilfe“, um diese Seite zu öffnen.

AUF DEM SPIELFELD
Enter oder Leertaste: die Start-Schaltfläche drücken („starten“, „Nächste Aufgabe“, „Punkte anzeigen“ oder „Nochmal“).
1 bis 5: die Antwortfelder anklicken, von links gezählt unter den angezeigten (1 ist das lila Feld ganz links).
1 bis 5 in „Formel auswählen“: die Formeln zur Auswahl ankreuzen, von oben gezählt.
S: „Aufgabe überspringen“ drücken, wo die Schaltfläche angezeigt wird (Duell!).
V: das Bild der Funktion öffnen, sobald die Lösung angezeigt wird.
R oder die Schaltfläche Vorlesen neben der Schaltfläche Bild: die Anweisung, die Formel und die gefragte Spalte hören, oder die ausgearbeitete Lösung, solange sie angezeigt wird, in der Sprache der Bildschirme. Dafür braucht der Computer eine Sprachausgabe (speech-dispatcher mit espeak-ng); ohne sie tut R nichts, und die Schaltfläche verschwindet.
Eine Taste, deren Gegenstück mit der Maus in diesem Moment nichts bewirkt, bewirkt auch auf der Tastatur nichts: Die Antwortfelder nehmen eine Zahl erst an, wenn die Aufgabe offen ist, und die Start-Schaltfläche nur, solange sie angezeigt wird.

DUELL
Q: Spieler Q buzzert.
P: Spieler P buzzert.
Nach dem Buzzern antworten die Zahlen für den Spieler, der gebuzzert hat; Zahlen, die gedrückt werden, bevor jemand gebuzzert hat, werden nicht beachtet.

DIE MENÜS
F10 öffnet das erste Menü, Alt allein springt in die Menüleiste, und Alt mit dem Anfangsbuchstaben eines Menüs öffnet dieses Menü: Alt+L Level, Alt+S Spielweisen, Alt+O Optionen, Alt+E Einstellungen, Alt+H Hilfe, Alt+B Beenden. Mit den Pfeiltasten bewegst du dich durch die Menüs, Enter wählt einen Eintrag aus und Esc schließt das Menü.

DAS FENSTER
Strg++: vergrößern.
Strg+-: verkleinern.
Strg+0: zurück zur Originalgröße.
F11: Vollbild und zurück.

DIE ANDEREN BILDSCHIRME
Anmeldung: Tippe deinen Namen ein und drück Enter, oder drück Tab, um zur Liste der Spieler zu kommen, wähle deinen Namen mit den Pfeiltasten aus und drück Enter.
Punkteübersicht: Alt+P spielt dasselbe Spiel noch einmal und Alt+A geht weiter zum nächsten empfohlenen Spiel; Tab wechselt zwischen den Schaltflächen, und Enter oder Leertaste drückt die Schaltfläche mit dem Fokusrahmen.
Hilfe, die Frage beim Beenden und das Fenster „Über Zenquo“: Tab und die Pfeiltasten wechseln zwischen den Schaltflächen, Enter drückt die Schaltfläche mit dem Fokus, und Esc schließt das Fenster (bei der Frage beim Beenden bedeutet Esc „Nein“).</translation>
    </message>
    <message>
        <source>Instructions For Beginners</source>
        <translation>Anleitung für Einsteiger</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>drop remainder</source>
        <extracomment>The glossary&apos;s title for this topic is written in small letters.</extracomment>
        <translation>Rest weglassen</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Stöbern</translation>
    </message>
    <message>
        <source>What Is Algebra?</source>
        <translation>Was ist Algebra?</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktewertung</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>Warum spielen?</translation>
    </message>
    <message>
        <source>Hints and Strategies</source>
        <translation>Tipps und Strategien</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Spielanleitung Duell!</translation>
    </message>
    <message>
        <source>Pictures of functions</source>
        <translation>Bilder von Funktionen</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spielen mit der Tastatur</translation>
    </message>
    <message>
        <source>Glossary</source>
        <extracomment>The caption of the help window for the glossary&apos;s topics.</extracomment>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint %1: %2</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula. One blank after the colon here, two in &quot;Hint %1: %2&quot;.</extracomment>
        <translation>Hinweis %1: %2</translation>
    </message>
    <message>
        <source>Hint %1:  %2</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula, which often starts with a blank of its own.</extracomment>
        <translation>Hinweis %1:  %2</translation>
    </message>
    <message>
        <source>Hint %1: %2, a = %3</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula, %3 the value of a.</extracomment>
        <translation>Hinweis %1: %2, a = %3</translation>
    </message>
    <message>
        <source>Hint %1:  %2, a = %3</source>
        <translation>Hinweis %1:  %2, a = %3</translation>
    </message>
    <message>
        <source>Hint %1: %2, drop remainder</source>
        <extracomment>%1 is the hint&apos;s number, %2 a quotient such as &quot;z = x/y&quot;.</extracomment>
        <translation>Hinweis %1: %2, Rest weglassen</translation>
    </message>
    <message>
        <source>Hint %1: %2, drop remainder, a = %3</source>
        <extracomment>%1 is the hint&apos;s number, %2 a quotient such as &quot;z = a(x/y)&quot;, %3 the value of a.</extracomment>
        <translation>Hinweis %1: %2, Rest weglassen, a = %3</translation>
    </message>
    <message>
        <source>z = Maximum(x,y)</source>
        <translation>z = Maximum(x,y)</translation>
    </message>
    <message>
        <source>z = Minimum(x,y)</source>
        <translation>z = Minimum(x,y)</translation>
    </message>
    <message>
        <source>z = Maximum(|x|,|y|)</source>
        <translation>z = Maximum(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = Minimum(|x|,|y|)</source>
        <translation>z = Minimum(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = a times the Maximum(x,y)</source>
        <translation>z = a mal das Maximum(x,y)</translation>
    </message>
    <message>
        <source>z = a times the Minimum(x,y)</source>
        <translation>z = a mal das Minimum(x,y)</translation>
    </message>
    <message>
        <source>z = a times the Maximum(|x|,|y|)</source>
        <translation>z = a mal das Maximum(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = a times the Minimum(|x|,|y|)</source>
        <translation>z = a mal das Minimum(|x|,|y|)</translation>
    </message>
    <message>
        <source> z = Minimum(x,y) or z = Maximum(x,y)</source>
        <extracomment>Begins with a blank, which follows the blank after &quot;Hint 1:&quot;.</extracomment>
        <translation> z = Minimum(x,y) oder z = Maximum(x,y)</translation>
    </message>
    <message>
        <source> z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)</source>
        <translation> z = Minimum(|x|,|y|) oder z = Maximum(|x|,|y|)</translation>
    </message>
    <message>
        <source> z = a times the Min(x,y) or z = a times the Max(x,y)</source>
        <extracomment>The first hint at the last level, shown on its own: it has no &quot;Hint 1:&quot; and begins with a blank.</extracomment>
        <translation> z = a mal das Min(x,y) oder z = a mal das Max(x,y)</translation>
    </message>
    <message>
        <source> z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)</source>
        <translation> z = a mal das Min(|x|,|y|) oder z = a mal das Max(|x|,|y|)</translation>
    </message>
    <message>
        <source> z =  average of x and y, drop remainder</source>
        <extracomment>Begins with a blank and holds two after &quot;z =&quot;: both are part of the design.</extracomment>
        <translation> z =  Mittelwert von x und y, Rest weglassen</translation>
    </message>
    <message>
        <source> z =  average of |x| and |y|, drop remainder </source>
        <translation> z =  Mittelwert von |x| und |y|, Rest weglassen </translation>
    </message>
    <message>
        <source> z =  a plus the average of x and y, drop remainder </source>
        <translation> z =  a plus der Mittelwert von x und y, Rest weglassen </translation>
    </message>
    <message>
        <source> z =  a plus the average of |x| and |y|, drop remainder </source>
        <translation> z =  a plus der Mittelwert von |x| und |y|, Rest weglassen </translation>
    </message>
    <message>
        <source> z =  a plus the average of |x| and |y| + </source>
        <extracomment>The formula really ends in &quot; + &quot;: the value of a follows it in the hint.</extracomment>
        <translation> z =  a plus der Mittelwert von |x| und |y| + </translation>
    </message>
    <message>
        <source>z = a(x/y) or z = a(y/x)  drop remainder</source>
        <translation>z = a(x/y) oder z = a(y/x)  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|x|/y) or z = a(|y|/x)  drop remainder</source>
        <translation>z = a(|x|/y) oder z = a(|y|/x)  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(x²/y) or z = a(y²/x)  drop remainder</source>
        <translation>z = a(x²/y) oder z = a(y²/x)  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(x³/y) or z = a(y³/x)  drop remainder</source>
        <translation>z = a(x³/y) oder z = a(y³/x)  Rest weglassen</translation>
    </message>
    <message>
        <source>z = a(|x³|/y) or z = a(|y³|/x)  drop remainder</source>
        <translation>z = a(|x³|/y) oder z = a(|y³|/x)  Rest weglassen</translation>
    </message>
    <message>
        <source>z = x/y or z = y/x  drop remainder</source>
        <translation>z = x/y oder z = y/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = |x|/y or z = |y|/x  drop remainder</source>
        <translation>z = |x|/y oder z = |y|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = x²/y or z = y²/x  drop remainder</source>
        <translation>z = x²/y oder z = y²/x  Rest weglassen</translation>
    </message>
    <message>
        <source>z = |x³|/y or z = |y³|/x  drop remainder</source>
        <translation>z = |x³|/y oder z = |y³|/x  Rest weglassen</translation>
    </message>
    <message>
        <source> z = ax + b or z = ay + b</source>
        <translation> z = ax + b oder z = ay + b</translation>
    </message>
    <message>
        <source> z = a|x| + b or z = a|y| + b</source>
        <translation> z = a|x| + b oder z = a|y| + b</translation>
    </message>
    <message>
        <source> z = ax² + b or z = ay² + b</source>
        <translation> z = ax² + b oder z = ay² + b</translation>
    </message>
    <message>
        <source> z = ax³ + b or z = ay³ + b</source>
        <translation> z = ax³ + b oder z = ay³ + b</translation>
    </message>
    <message>
        <source> z = a|x³| + b or z = a|y³| + b</source>
        <translation> z = a|x³| + b oder z = a|y³| + b</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Score Not Saved</source>
        <translation>Punkte nicht gespeichert</translation>
    </message>
    <message>
        <source>Sorry, the result of this game could not be saved.  The folder of the game may be read-only or the disk may be full.  You can go on playing, but this game will not count in your scores.</source>
        <translation>Leider konnte das Ergebnis dieses Spiels nicht gespeichert werden.  Vielleicht ist der Ordner des Spiels schreibgeschützt oder der Datenträger voll.  Du kannst weiterspielen, aber dieses Spiel zählt nicht zu deinen Punkten.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Level 1  either of two functions</source>
        <extracomment>The blanks and dashes of these level captions are designed; keep them as they stand.</extracomment>
        <translation>Level 1  eine von zwei Funktionen</translation>
    </message>
    <message>
        <source>Level 2  any of three functions</source>
        <translation>Level 2  eine von drei Funktionen</translation>
    </message>
    <message>
        <source>Level 3  any of four functions</source>
        <translation>Level 3  eine von vier Funktionen</translation>
    </message>
    <message>
        <source>Level 4  any of five functions</source>
        <translation>Level 4  eine von fünf Funktionen</translation>
    </message>
    <message>
        <source>Level 5 - any of six functions</source>
        <translation>Level 5 - eine von sechs Funktionen</translation>
    </message>
    <message>
        <source>Level 6-  any of seven functions</source>
        <translation>Level 6-  eine von sieben Funktionen</translation>
    </message>
    <message>
        <source>Level 7 - any of eight functions</source>
        <translation>Level 7 - eine von acht Funktionen</translation>
    </message>
    <message>
        <source>Level 8 -  any of nine functions</source>
        <translation>Level 8 -  eine von neun Funktionen</translation>
    </message>
    <message>
        <source>Level 9 - any of ten functions</source>
        <translation>Level 9 - eine von zehn Funktionen</translation>
    </message>
    <message>
        <source>Level 10 - any of 11 functions</source>
        <translation>Level 10 - eine von 11 Funktionen</translation>
    </message>
    <message>
        <source>Level 11 -  any of 12 functions</source>
        <translation>Level 11 -  eine von 12 Funktionen</translation>
    </message>
    <message>
        <source>Level 12 -  any of 13 functions</source>
        <translation>Level 12 -  eine von 13 Funktionen</translation>
    </message>
    <message>
        <source>Level 13 -  any of 14 functions</source>
        <translation>Level 13 -  eine von 14 Funktionen</translation>
    </message>
    <message>
        <source>Level 14 -  any of 15 functions</source>
        <translation>Level 14 -  eine von 15 Funktionen</translation>
    </message>
    <message>
        <source>Level 15 -  any of 16 functions</source>
        <translation>Level 15 -  eine von 16 Funktionen</translation>
    </message>
    <message>
        <source>Level 16 -  any of 17 functions</source>
        <translation>Level 16 -  eine von 17 Funktionen</translation>
    </message>
    <message>
        <source>Level 17 -  any of 18 functions</source>
        <translation>Level 17 -  eine von 18 Funktionen</translation>
    </message>
    <message>
        <source>Level 18 -  any of 19 functions</source>
        <translation>Level 18 -  eine von 19 Funktionen</translation>
    </message>
    <message>
        <source>Level 19 -  any of 20 functions</source>
        <translation>Level 19 -  eine von 20 Funktionen</translation>
    </message>
    <message>
        <source>Level 20 -  any of 21 functions</source>
        <translation>Level 20 -  eine von 21 Funktionen</translation>
    </message>
    <message>
        <source>Level 21 - Quorvant! More Parameters</source>
        <translation>Level 21 - Quorvant! Mehr Parameter</translation>
    </message>
    <message>
        <source>Level  1  Either of two functions.</source>
        <translation>Level  1  Eine von zwei Funktionen.</translation>
    </message>
    <message>
        <source>Level  2  Any of three functions</source>
        <translation>Level  2  Eine von drei Funktionen</translation>
    </message>
    <message>
        <source>Level  3  Any of four functions</source>
        <translation>Level  3  Eine von vier Funktionen</translation>
    </message>
    <message>
        <source>Level  4  Any of five functions</source>
        <translation>Level  4  Eine von fünf Funktionen</translation>
    </message>
    <message>
        <source>Level  5  Any of six functions</source>
        <translation>Level  5  Eine von sechs Funktionen</translation>
    </message>
    <message>
        <source>Level  6  Any of seven functions</source>
        <translation>Level  6  Eine von sieben Funktionen</translation>
    </message>
    <message>
        <source>Level  7  Any of eight functions</source>
        <translation>Level  7  Eine von acht Funktionen</translation>
    </message>
    <message>
        <source>Function 1  z = Maximum(x,y) or z =Minimum(x,y)</source>
        <extracomment>The formulas and their blanks are designed; only the words around them are to be translated.</extracomment>
        <translation>Funktion 1  z = Maximum(x,y) oder z =Minimum(x,y)</translation>
    </message>
    <message>
        <source>Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| )</source>
        <translation>Funktion 2  z = Maximum( |x| , |y| ) oder z = Minimum( |x| , |y| )</translation>
    </message>
    <message>
        <source>Function 3  Average, z = (x + y)/2  Drop Remainder</source>
        <translation>Funktion 3  Mittelwert, z = (x + y)/2  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 4  Average of Absolute Values, z = ( | x |  + | y| )/2</source>
        <translation>Funktion 4  Mittelwert der Beträge, z = ( | x |  + | y| )/2</translation>
    </message>
    <message>
        <source>Function 5  z = x/y  or  z = y/x  Drop Remainder</source>
        <translation>Funktion 5  z = x/y  oder  z = y/x  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 6  z = |x|/y  or  z = |y|/x  Drop Remainder</source>
        <translation>Funktion 6  z = |x|/y  oder  z = |y|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 7  z = ax + b  or  z = ay + b</source>
        <translation>Funktion 7  z = ax + b  oder  z = ay + b</translation>
    </message>
    <message>
        <source>Function 8   z = a|x| + b  or  z = a|y| + b</source>
        <translation>Funktion 8   z = a|x| + b  oder  z = a|y| + b</translation>
    </message>
    <message>
        <source>Function 9  z = ax ² + b  or  z = ay²  + b</source>
        <translation>Funktion 9  z = ax ² + b  oder  z = ay²  + b</translation>
    </message>
    <message>
        <source>Function 10  z = axy+ b</source>
        <translation>Funktion 10  z = axy+ b</translation>
    </message>
    <message>
        <source>Function 11   z = a|xy|+ b</source>
        <translation>Funktion 11   z = a|xy|+ b</translation>
    </message>
    <message>
        <source>Function 12  z = x²/y  or  z = y²/x  Drop Remainder</source>
        <translation>Funktion 12  z = x²/y  oder  z = y²/x  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 13  z = x³/y  or  z = y³/x  Drop Remainder</source>
        <translation>Funktion 13  z = x³/y  oder  z = y³/x  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 14  z = |x³|/y  or  z = |y³|/x  Drop Remainder</source>
        <translation>Funktion 14  z = |x³|/y  oder  z = |y³|/x  Rest weglassen</translation>
    </message>
    <message>
        <source>Function 15  z = ax ³+ b  or  z = ay³ + b</source>
        <translation>Funktion 15  z = ax ³+ b  oder  z = ay³ + b</translation>
    </message>
    <message>
        <source>Function 16   z = a|x| ³+ b  or  z = a|y|³ + b</source>
        <translation>Funktion 16   z = a|x| ³+ b  oder  z = a|y|³ + b</translation>
    </message>
    <message>
        <source>Function 17  z = ax + by + c</source>
        <translation>Funktion 17  z = ax + by + c</translation>
    </message>
    <message>
        <source>Function 18   z = a|x| + b|y|+ c</source>
        <translation>Funktion 18   z = a|x| + b|y|+ c</translation>
    </message>
    <message>
        <source>Function 19  z = ax ² + by² + c</source>
        <translation>Funktion 19  z = ax ² + by² + c</translation>
    </message>
    <message>
        <source>Function 20  z = ax ³+ by³+ c</source>
        <translation>Funktion 20  z = ax ³+ by³+ c</translation>
    </message>
    <message>
        <source>Function 21  z = a|x| ³+ b|y|³+ c</source>
        <translation>Funktion 21  z = a|x| ³+ b|y|³+ c</translation>
    </message>
    <message>
        <source>Calculate Value</source>
        <translation>Wert berechnen</translation>
    </message>
    <message>
        <source>Choose Formula</source>
        <translation>Formel auswählen</translation>
    </message>
    <message>
        <source>Figure Formula and Calculate</source>
        <translation>Formel herausfinden und berechnen</translation>
    </message>
    <message>
        <source>%1  Seconds</source>
        <extracomment>%1 is 5; the two blanks before the word are designed.</extracomment>
        <translation>%1  Sekunden</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is 30; the board&apos;s menu writes this one entry in small letters.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>No Hint</source>
        <translation>Kein Hinweis</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <extracomment>%1 is a number of seconds, 10 to 60.</extracomment>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Instructions For Beginners</source>
        <translation>Anleitung für Einsteiger</translation>
    </message>
    <message>
        <source> General Description</source>
        <translation> Allgemeine Beschreibung</translation>
    </message>
    <message>
        <source>General Description</source>
        <translation>Allgemeine Beschreibung</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktewertung</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Spielanleitung Duell!</translation>
    </message>
    <message>
        <source>Browsing (recommended)</source>
        <translation>Stöbern (empfohlen)</translation>
    </message>
    <message>
        <source>What is algebra?</source>
        <translation>Was ist Algebra?</translation>
    </message>
    <message>
        <source>What Is Algebra?</source>
        <translation>Was ist Algebra?</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>Warum spielen?</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Spieltipps und Strategien</translation>
    </message>
    <message>
        <source>About Zenquo</source>
        <translation>Über Zenquo</translation>
    </message>
    <message>
        <source>Pictures of functions</source>
        <translation>Bilder von Funktionen</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Spielen mit der Tastatur</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Drop Remainder</source>
        <translation>Rest weglassen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Algebra Game</source>
        <translation>Algebra-Spiel</translation>
    </message>
    <message>
        <source>Individual Function Practice Game</source>
        <translation>Übungsspiel zu einzelnen Funktionen</translation>
    </message>
    <message>
        <source>Ways To Play</source>
        <translation>Spielweisen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Hint Delay</source>
        <translation>Wartezeit für Hinweise</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glossar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Zehn-Aufgaben-Spiel</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source>Combat! Zenquo Game</source>
        <translation>Duell! Zenquo-Spiel</translation>
    </message>
    <message>
        <source>Practise my weak functions</source>
        <translation>Meine schwachen Funktionen üben</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mein Fortschritt</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Designed</source>
        <translation>Originalgestaltung</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>1.5 ×</source>
        <extracomment>The time allowed, stretched one and a half times; × is the multiplication sign.</extracomment>
        <translation>1,5 ×</translation>
    </message>
    <message>
        <source>2 ×</source>
        <translation>2 ×</translation>
    </message>
    <message>
        <source>3 ×</source>
        <translation>3 ×</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Ohne Zeitlimit</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>NextGame</name>
    <message>
        <source>Individual Function Practice Game...</source>
        <translation>Übungsspiel zu einzelnen Funktionen...</translation>
    </message>
    <message>
        <source>Algebra Game...</source>
        <translation>Algebra-Spiel...</translation>
    </message>
    <message>
        <source>Function %1...</source>
        <extracomment>%1 is the function&apos;s number, 1 to 21.</extracomment>
        <translation>Funktion %1...</translation>
    </message>
    <message>
        <source>Quorvant Level</source>
        <translation>Quorvant-Level</translation>
    </message>
    <message>
        <source>Quorvant Level...</source>
        <translation>Quorvant-Level...</translation>
    </message>
    <message>
        <source>Level %1...</source>
        <extracomment>%1 is the level&apos;s number, 1 to 20.</extracomment>
        <translation>Level %1...</translation>
    </message>
    <message>
        <source>Calculate Value</source>
        <translation>Wert berechnen</translation>
    </message>
    <message>
        <source>Choose Formula </source>
        <extracomment>The blank at the end is designed: the message reads &quot;Choose Formula . &quot;.</extracomment>
        <translation>Formel auswählen </translation>
    </message>
    <message>
        <source>Figure Formula and Calculate </source>
        <extracomment>The blank at the end is designed, as in &quot;Choose Formula &quot;.</extracomment>
        <translation>Formel herausfinden und berechnen </translation>
    </message>
    <message>
        <source>You were playing the %1%2%3. <byte value="xd"/><byte value="xd"/> You will be advanced to the %4%5%6. </source>
        <extracomment>The game played, then the game to come, each as its kind (%1, %4), its game (%2, %5) and its way to play (%3, %6). The two line breaks and the blanks around them are designed.</extracomment>
        <translation>Du hast gespielt: %1%2%3. <byte value="xd"/><byte value="xd"/> Als Nächstes spielst du: %4%5%6. </translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Picture of the Function</source>
        <translation>Bild der Funktion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Right formula:  </source>
        <extracomment>Put before the right formula&apos;s caption; the two blanks at the end are designed.</extracomment>
        <translation>Richtige Formel:  </translation>
    </message>
    <message>
        <source>Your choice:  </source>
        <extracomment>Put before the caption of the formula the player chose; the two blanks at the end are designed.</extracomment>
        <translation>Deine Wahl:  </translation>
    </message>
    <message>
        <source>Heat map of z</source>
        <translation>Farbkarte von z</translation>
    </message>
    <message>
        <source>Surface of z</source>
        <translation>Fläche von z</translation>
    </message>
    <message>
        <source>Colour legend of z</source>
        <translation>Farblegende von z</translation>
    </message>
    <message>
        <source>Turn the surface: drag it with the left mouse button or use the arrow keys.  Tab: next control.  Close: Esc.</source>
        <translation>Fläche drehen: mit der linken Maustaste ziehen oder die Pfeiltasten drücken.  Tab: nächstes Element.  Schließen: Esc.</translation>
    </message>
    <message>
        <source>The 3D surface needs OpenGL, which this display does not offer, so the heat map is shown alone.</source>
        <translation>Die 3D-Fläche braucht OpenGL, das hier nicht verfügbar ist; darum wird nur die Farbkarte angezeigt.</translation>
    </message>
    <message>
        <source>The 3D surface cannot be shown: %1</source>
        <extracomment>%1 says why, in English: the surface&apos;s module is missing or damaged.</extracomment>
        <translation>Die 3D-Fläche kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Right formula: %1. %2</source>
        <extracomment>%1 is the formula, %2 the sentence on the range of z.</extracomment>
        <translation>Richtige Formel: %1. %2</translation>
    </message>
    <message>
        <source>Your choice: %1. %2</source>
        <extracomment>%1 is the formula the player chose, %2 the sentence on the range of z.</extracomment>
        <translation>Deine Wahl: %1. %2</translation>
    </message>
    <message>
        <source>Over x from %1 to %2 and y from %3 to %4, z runs from %5 to %6.</source>
        <translation>Für x von %1 bis %2 und y von %3 bis %4 reicht z von %5 bis %6.</translation>
    </message>
    <message>
        <source>It misses the table&apos;s z in column %1.</source>
        <extracomment>%1 is the number of one column of the table.</extracomment>
        <translation>Die Formel verfehlt das z der Tabelle in Spalte %1.</translation>
    </message>
    <message>
        <source>It misses the table&apos;s z in columns %1.</source>
        <extracomment>%1 lists the numbers of the columns, &quot;2, 5, 7&quot;.</extracomment>
        <translation>Die Formel verfehlt das z der Tabelle in den Spalten %1.</translation>
    </message>
    <message>
        <source>The table&apos;s points:</source>
        <translation>Die Punkte der Tabelle:</translation>
    </message>
    <message>
        <source>column %1: x = %2, y = %3, z = %4</source>
        <extracomment>One column of the table: %1 its number, %2 to %4 its x, y and z.</extracomment>
        <translation>Spalte %1: x = %2, y = %3, z = %4</translation>
    </message>
    <message>
        <source>column %1 (asked): x = %2, y = %3, z = %4</source>
        <extracomment>The column whose z the player had to find: %1 its number, %2 to %4 its x, y and z.</extracomment>
        <translation>Spalte %1 (gesucht): x = %2, y = %3, z = %4</translation>
    </message>
    <message>
        <source>From %1 (blue) to %2 (red)</source>
        <extracomment>The colour legend&apos;s description: %1 is the lowest z, %2 the highest.</extracomment>
        <translation>Von %1 (blau) bis %2 (rot)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillory Presents</source>
        <translation>Quillory präsentiert</translation>
    </message>
    <message>
        <source>Zenquo</source>
        <extracomment>The game&apos;s name on the splash screen.</extracomment>
        <translation>Zenquo</translation>
    </message>
    <message>
        <source>Press Any Key To Continue</source>
        <translation>Weiter mit beliebiger Taste</translation>
    </message>
    <message>
        <source>Hope you enjoyed playing!</source>
        <translation>Hoffentlich hattest du Spaß!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Goodbye, %1!!!</source>
        <extracomment>%1 is the player&apos;s first name; before anyone has signed in it is empty (&quot;Goodbye, !!!&quot;).</extracomment>
        <translation>Tschüss, %1!!!</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Practice function %1</source>
        <extracomment>%1 is the function&apos;s number, 1 to 21.</extracomment>
        <translation>Übungsspiel Funktion %1</translation>
    </message>
    <message>
        <source>Algebra level %1</source>
        <translation>Algebra-Level %1</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A kind of game: %1 the game (&quot;Algebra level 4&quot;), %2 the way to play, %3 Ten Problem or Time Trial Game, as the menus name them.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No games of this kind yet</source>
        <translation>Noch keine Spiele dieser Art</translation>
    </message>
    <message>
        <source>%1 Time Trial</source>
        <extracomment>%1 is a game, e.g. &quot;Algebra level 4&quot;: the games of it played as Time Trial Games.</extracomment>
        <translation>%1 gegen die Uhr</translation>
    </message>
    <message>
        <source>Your first %1 game: %2</source>
        <extracomment>%1 is the game (&quot;Algebra level 4&quot;), %2 the score.</extracomment>
        <translation>Dein erstes Spiel im %1: %2</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3</source>
        <extracomment>The last %1 games (up to 5) of the game %2 (&quot;Algebra level 4&quot;) averaged %3.</extracomment>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, up %4 from the game before</source>
        <extracomment>%1 games of %2 averaged %3, %4 more than the one game before them.</extracomment>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, %4 mehr als das Spiel davor</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, up %4 from the %5 before</source>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, %4 mehr als die %5 Spiele davor</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, down %4 from the game before</source>
        <extracomment>%1 games of %2 averaged %3, %4 less than the one game before them.</extracomment>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, %4 weniger als das Spiel davor</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, down %4 from the %5 before</source>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, %4 weniger als die %5 Spiele davor</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, the same as the game before</source>
        <extracomment>%1 games of %2 averaged %3, as the one game before them did.</extracomment>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, genauso viel wie das Spiel davor</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, the same as the %5 before</source>
        <translation>Durchschnitt deiner letzten %1 Spiele im %2: %3, genauso viel wie die %5 Spiele davor</translation>
    </message>
    <message>
        <source>Zenquo - Progress of %1</source>
        <translation>Zenquo - Fortschritt von %1</translation>
    </message>
    <message>
        <source>YOUR PROGRESS</source>
        <translation>DEIN FORTSCHRITT</translation>
    </message>
    <message>
        <source>&amp;Way to play</source>
        <translation>Spiel&amp;weise</translation>
    </message>
    <message>
        <source>Game &amp;type</source>
        <translation>Spiel&amp;art</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>Das Diagramm kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unktionen</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>YOUR FUNCTIONS</source>
        <translation>DEINE FUNKTIONEN</translation>
    </message>
    <message>
        <source>How sure you are of each function</source>
        <translation>Wie sicher du jede Funktion kannst</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>How sure</source>
        <translation>Wie sicher</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Letzte Antwort</translation>
    </message>
    <message>
        <source>Sure</source>
        <extracomment>Three answers in a row right at the first try without a hint.</extracomment>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Am Lernen</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Noch nicht</translation>
    </message>
    <message>
        <source>Not seen</source>
        <translation>Nicht gesehen</translation>
    </message>
    <message>
        <source>Practise next: function %1, then function %2.</source>
        <extracomment>%1 and %2 are the numbers of two functions, the one to practise first first.</extracomment>
        <translation>Übe als Nächstes Funktion %1, dann Funktion %2.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Chart of your scores</source>
        <translation>Diagramm deiner Punkte</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Average of last 5</source>
        <translation>Durchschnitt der letzten 5</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Bestwert: %1</translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>Willst du Zenquo wirklich beenden?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>NOVICE</source>
        <extracomment>The ranks&apos; words on the score summary&apos;s ladders, lowest first.
----------
The same names in capitals, as &quot;Your old rank was %1.&quot; shows them.</extracomment>
        <translation>NEULING</translation>
    </message>
    <message>
        <source>LEARNER</source>
        <translation>LEHRLING</translation>
    </message>
    <message>
        <source>VETERAN</source>
        <translation>VETERAN</translation>
    </message>
    <message>
        <source>CALCULATOR</source>
        <translation>RECHENKÜNSTLER</translation>
    </message>
    <message>
        <source>MATH PRO</source>
        <translation>MATHE-PROFI</translation>
    </message>
    <message>
        <source>MATH WHIZ</source>
        <translation>MATHE-ASS</translation>
    </message>
    <message>
        <source>MATH GENIUS</source>
        <translation>MATHE-GENIE</translation>
    </message>
    <message>
        <source>QUORVANT</source>
        <translation>QUORVANT</translation>
    </message>
    <message>
        <source>novice</source>
        <extracomment>The ranks as the promotion sentences name them, lowest first: the second is the ladder&apos;s LEARNER.</extracomment>
        <translation>Neuling</translation>
    </message>
    <message>
        <source>player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>veteran</source>
        <translation>Veteran</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>Rechenkünstler</translation>
    </message>
    <message>
        <source>math pro</source>
        <translation>Mathe-Profi</translation>
    </message>
    <message>
        <source>math whiz</source>
        <translation>Mathe-Ass</translation>
    </message>
    <message>
        <source>math genius</source>
        <translation>Mathe-Genie</translation>
    </message>
    <message>
        <source>Quorvant</source>
        <translation>Quorvant</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>SPIELER</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>You must enter your name to play!</source>
        <translation>Du musst deinen Namen eingeben, um zu spielen!</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The title of the box that refuses a name.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Your name cannot contain a double quote (&quot;) or a special character such as a tab or a line break.  Please type your name with letters, numbers and blanks.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Dein Name darf kein doppeltes Anführungszeichen (&quot;) und kein Sonderzeichen wie einen Tabulator oder Zeilenumbruch enthalten.  Bitte gib deinen Namen mit Buchstaben, Ziffern und Leerzeichen ein.</translation>
    </message>
    <message>
        <source>Your name cannot contain an invisible character, such as a zero-width space or a mark that changes the writing direction.  Please type your name with letters, numbers and blanks.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Dein Name darf kein unsichtbares Zeichen enthalten, etwa ein Leerzeichen ohne Breite oder ein Zeichen, das die Schreibrichtung ändert.  Bitte gib deinen Namen mit Buchstaben, Ziffern und Leerzeichen ein.</translation>
    </message>
    <message>
        <source>Sorry, your first name is already being used by another player.  Please enter your first and last name.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Leider benutzt schon jemand anderes deinen Vornamen.  Bitte gib deinen Vor- und Nachnamen ein.</translation>
    </message>
    <message>
        <source>Name Error</source>
        <translation>Namensfehler</translation>
    </message>
    <message>
        <source>Welcome to Zenquo</source>
        <translation>Willkommen bei Zenquo</translation>
    </message>
    <message>
        <source>Please Sign In</source>
        <translation>Bitte melde dich an</translation>
    </message>
    <message>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Neu hier? Tippe deinen Namen ein.  Klicke dann auf OK.</translation>
    </message>
    <message>
        <source>Otherwise, please select your name from the list.</source>
        <translation>Sonst wähle deinen Namen aus der Liste.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 equals %2</source>
        <extracomment>%1 is x, y or z, %2 the value in the square.</extracomment>
        <translation>%1 gleich %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative number read aloud; %1 is its value without the sign.</extracomment>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>Fragezeichen</translation>
    </message>
    <message>
        <source>answer %1: %2</source>
        <extracomment>%1 is the digit that picks the answer square, %2 its value.</extracomment>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <source>answer: %1</source>
        <extracomment>An answer square no digit picks; %1 is its value.</extracomment>
        <translation>Antwort: %1</translation>
    </message>
    <message>
        <source>, crossed out</source>
        <extracomment>Said after an answer square&apos;s name.</extracomment>
        <translation>, durchgestrichen</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <extracomment>Said after an answer square&apos;s name.</extracomment>
        <translation>, die richtige Antwort</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 row</source>
        <extracomment>%1 is x, y or z.</extracomment>
        <translation>%1-Zeile</translation>
    </message>
    <message>
        <source>formula: %1</source>
        <extracomment>%1 is the formula, as shown.</extracomment>
        <translation>Formel: %1</translation>
    </message>
    <message>
        <source>formula %1: %2</source>
        <extracomment>%1 is the digit that ticks the formula, %2 the formula.</extracomment>
        <translation>Formel %1: %2</translation>
    </message>
    <message>
        <source>, wrong</source>
        <extracomment>Said after a formula choice&apos;s name.</extracomment>
        <translation>, falsch</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is the score label as shown, or nothing in the two-player game.</extracomment>
        <translation>Richtig. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>%1 is the score label as shown, or nothing in the two-player game.</extracomment>
        <translation>Falsch. %1</translation>
    </message>
    <message>
        <source>Player Q %1</source>
        <extracomment>%1 is the player&apos;s score label as shown.</extracomment>
        <translation>Spieler Q %1</translation>
    </message>
    <message>
        <source>Player P %1</source>
        <extracomment>%1 is the player&apos;s score label as shown.</extracomment>
        <translation>Spieler P %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>   compute %1 times %2 = %3</source>
        <extracomment>The last step when a multiplies the value: %1 is a, %2 the value, %3 the result.</extracomment>
        <translation>   Berechne %1 · %2 = %3</translation>
    </message>
    <message>
        <source>   compute %1 plus %2 = %3</source>
        <extracomment>The last step when a is added to the value: %1 is a, %2 the value, %3 the result.</extracomment>
        <translation>   Berechne %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Step %1.%2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step, which begins with its own blanks.</extracomment>
        <translation>Schritt %1.%2</translation>
    </message>
    <message>
        <source>  determine the correct formula: %1</source>
        <extracomment>%1 is the problem&apos;s formula as shown under the table.</extracomment>
        <translation>  Bestimme die richtige Formel: %1</translation>
    </message>
    <message>
        <source>   compute the absolute value of %1 = %2</source>
        <extracomment>%1 is a value, %2 its absolute value.</extracomment>
        <translation>   Berechne den Betrag: |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of x² :    %1 times  %2 = %3</source>
        <extracomment>%1 and %2 are the value, %3 its square.</extracomment>
        <translation>  Berechne den Wert von x²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of y² :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von y²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax:    %1 times  %2 = %3</source>
        <extracomment>%1 is a, %2 the value, %3 their product.</extracomment>
        <translation>  Berechne den Wert von ax:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|x|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute %1/%2 = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient, which is whole.</extracomment>
        <translation>  Berechne %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x³ :    %1 x %1 x %1 = %2</source>
        <extracomment>%1 is the value, %2 its cube.</extracomment>
        <translation>  Berechne den Wert von x³:    %1 · %1 · %1 = %2</translation>
    </message>
    <message>
        <source>  compute the value of y³ :    %1 x %1 x %1 = %2</source>
        <translation>  Berechne den Wert von y³:    %1 · %1 · %1 = %2</translation>
    </message>
    <message>
        <source>  compute  %1/%2, drop remainder = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient without its remainder.</extracomment>
        <translation>  Berechne %1/%2 und lass den Rest weg: %3</translation>
    </message>
    <message>
        <source>  compute  %1/%2 = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient, which is whole.</extracomment>
        <translation>  Berechne %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of x³ :   |%1| = %2</source>
        <extracomment>%1 is the cube, %2 its absolute value.</extracomment>
        <translation>  Berechne den Betrag von x³:   |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the absolute value of y³ :   |%1| = %2</source>
        <translation>  Berechne den Betrag von y³:   |%1| = %2</translation>
    </message>
    <message>
        <source>  compute  |x³|/y :   %1/%2 = %3</source>
        <extracomment>%1 is the absolute value of the cube, %2 the divisor, %3 the quotient.</extracomment>
        <translation>  Berechne |x³|/y:   %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute  |x³|/y, drop remainder :   %1/%2 = %3</source>
        <translation>  Berechne |x³|/y und lass den Rest weg:   %1/%2 ergibt %3</translation>
    </message>
    <message>
        <source>  compute  |y³|/x :   %1/%2 = %3</source>
        <translation>  Berechne |y³|/x:   %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute  |y³|/x, drop remainder :   %1/%2 = %3</source>
        <translation>  Berechne |y³|/x und lass den Rest weg:   %1/%2 ergibt %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ax³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun x³ zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ax³ zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay³:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ay³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y³ to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun y³ zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay³ to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ay³ zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of x³ :    %1 = %2</source>
        <translation>  Berechne den Betrag |x³|:    |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the absolute value of y³ :    %1 = %2</source>
        <translation>  Berechne den Betrag |y³|:    |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of a|x³|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|x³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun |x³| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun a|x³| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|y³|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|y³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |y³| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun |y³| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|y³| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun a|y³| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von by:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x + y:    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von x + y:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x + y to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x + y zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x to by:    %1 + %2 = %3</source>
        <translation>  Addiere nun x zu by:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x + by to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x + by zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax + y:    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von ax + y:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax + y to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax + y zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax to by:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax zu by:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax + by to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax + by zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of b|y|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von b|y|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x| + |y|:    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von |x| + |y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| + |y| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x| + |y| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| to b|y|:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x| zu b|y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| + b|y| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x| + b|y| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x| + |y|:    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von a|x| + |y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| + |y| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x| + |y| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| to b|y|:    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x| zu b|y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| + b|y| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x| + b|y| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax² :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ax²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by² :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von by²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x² + y² :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von x² + y²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² + y² to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x² + y² zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² to by²:    %1 + %2 = %3</source>
        <translation>  Addiere nun x² zu by²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² + by² to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x² + by² zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax² + y² :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von ax² + y²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² + y² to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax² + y² zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to by² :    %1 + %2 = %3</source>
        <translation>  Addiere nun ax² zu by²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to by² to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax² + by² zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³ :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ax³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by³ :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von by³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x³ + y³ :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von x³ + y³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ + y³ to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x³ + y³ zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ to by³:    %1 + %2 = %3</source>
        <translation>  Addiere nun x³ zu by³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ + by³ to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun x³ + by³ zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³ + y³ :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von ax³ + y³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ + y³ to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax³ + y³ zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to by³ :    %1 + %2 = %3</source>
        <translation>  Addiere nun ax³ zu by³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to by³ to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun ax³ + by³ zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x³| :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|x³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of b|y³| :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von b|y³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x³| + |y³| :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von |x³| + |y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| + |y³| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x³| + |y³| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| to b|y³|:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x³| zu b|y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| + b|y³| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun |x³| + b|y³| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x³| + |y³| :    %1 + %2 = %3</source>
        <translation>  Berechne den Wert von a|x³| + |y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| + |y³| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x³| + |y³| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b|y³| :    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x³| zu b|y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b|y³| to c:    %1 + %2 = %3</source>
        <translation>  Addiere nun a|x³| + b|y³| zu c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x³| :    |%1 x %1 x %1| = %2</source>
        <translation>  Berechne den Wert von |x³|:    |%1 · %1 · %1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of |y³| :    |%1 x %1 x %1| = %2</source>
        <translation>  Berechne den Wert von |y³|:    |%1 · %1 · %1| = %2</translation>
    </message>
    <message>
        <source>   %1 is the maximum (largest) of %2 and %3</source>
        <extracomment>%1 is the larger of the two values %2 and %3.</extracomment>
        <translation>   %1 ist das Maximum (der größere Wert) von %2 und %3</translation>
    </message>
    <message>
        <source>  %1 is the maximum (largest) of %2 and %3</source>
        <translation>  %1 ist das Maximum (der größere Wert) von %2 und %3</translation>
    </message>
    <message>
        <source>   %1 is the minimum (smallest) of %2 and %3</source>
        <extracomment>%1 is the smaller of the two values %2 and %3.</extracomment>
        <translation>   %1 ist das Minimum (der kleinere Wert) von %2 und %3</translation>
    </message>
    <message>
        <source>  %1 is the minimum (smallest) of %2 and %3</source>
        <translation>  %1 ist das Minimum (der kleinere Wert) von %2 und %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of %1 = %2</source>
        <extracomment>%1 is a value, %2 its absolute value.</extracomment>
        <translation>  Berechne den Betrag: |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the sum of %1 and %2 = %3</source>
        <extracomment>%1 and %2 are the two values, %3 their sum.</extracomment>
        <translation>  Berechne die Summe: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  divide the sum by two %1/%2 = %3</source>
        <extracomment>%1 is the sum, %2 the divisor 2, %3 the quotient.</extracomment>
        <translation>  Teile die Summe durch zwei: %1/%2 = %3</translation>
    </message>
    <message>
        <source>   compute the sum of %1 and %2 = %3</source>
        <translation>   Berechne die Summe: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>   divide the sum by two %1/%2 = %3</source>
        <translation>   Teile die Summe durch zwei: %1/%2 = %3</translation>
    </message>
    <message>
        <source>   divide the sum by two, drop remainder %1/%2 = %3</source>
        <translation>   Teile die Summe durch zwei und lass den Rest weg: %1/%2 ergibt %3</translation>
    </message>
    <message>
        <source>  divide the sum by two:  %1/%2 = %3</source>
        <translation>  Teile die Summe durch zwei:  %1/%2 = %3</translation>
    </message>
    <message>
        <source>  divide the sum by two, drop remainder:  %1/%2 = %3</source>
        <translation>  Teile die Summe durch zwei und lass den Rest weg:  %1/%2 ergibt %3</translation>
    </message>
    <message>
        <source>  compute %1/%2, drop remainder  = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient without its remainder.</extracomment>
        <translation>  Berechne %1/%2 und lass den Rest weg: %3</translation>
    </message>
    <message>
        <source>  take the value of x:    %1</source>
        <translation>  Nimm den Wert von x:    %1</translation>
    </message>
    <message>
        <source>  take the value of y:    %1</source>
        <translation>  Nimm den Wert von y:    %1</translation>
    </message>
    <message>
        <source>  now add x to b:   %1 + %2 = %3</source>
        <extracomment>%1 is the value, %2 is b, %3 their sum.</extracomment>
        <translation>  Addiere nun x zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ax zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ay:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun y zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ay zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun |x| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun a|x| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|y|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|y|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |y| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun |y| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|y| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun a|y| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun x² zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ax² zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay² :    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von ay²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y² to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun y² zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay² to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun ay² zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of xy:    %1 times  %2 = %3</source>
        <extracomment>%1 is x, %2 is y, %3 their product.</extracomment>
        <translation>  Berechne den Wert von xy:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of axy:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von axy:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add xy to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun xy zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add axy to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun axy zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of  %1 = %2</source>
        <translation>  Berechne den Betrag:  |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of a|xy|:    %1 times  %2 = %3</source>
        <translation>  Berechne den Wert von a|xy|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |xy| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun |xy| zu b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|xy| to b:   %1 + %2 = %3</source>
        <translation>  Addiere nun a|xy| zu b:   %1 + %2 = %3</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>SCORE SUMMARY</source>
        <translation>PUNKTEÜBERSICHT</translation>
    </message>
    <message>
        <source>THIS GAME</source>
        <translation>DIESES SPIEL</translation>
    </message>
    <message>
        <source>YOUR HIGHEST</source>
        <extracomment>The first line of a box label; the second line is &quot;SCORE&quot;.</extracomment>
        <translation>DEINE HÖCHSTE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTZAHL</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>DURCHSCHNITT</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>RANG</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Play the same game again</source>
        <translation>Dasselbe Spiel noch einmal spielen</translation>
    </message>
    <message>
        <source>Advance to the next recommended game</source>
        <translation>Weiter zum nächsten empfohlenen Spiel</translation>
    </message>
    <message>
        <source>See my progress</source>
        <translation>Meinen Fortschritt ansehen</translation>
    </message>
    <message>
        <source>To play again at a different level, use the menu at the top.</source>
        <translation>Um auf einem anderen Level zu spielen, benutze das Menü oben.</translation>
    </message>
    <message>
        <source>You&apos;ve been promoted...</source>
        <translation>Du bist aufgestiegen ...</translation>
    </message>
    <message>
        <source>Keep up the good work!!!</source>
        <translation>Weiter so!!!</translation>
    </message>
    <message>
        <source>Your Highest Scores:  </source>
        <extracomment>The scores follow this text; keep the two blanks at its end.</extracomment>
        <translation>Deine höchsten Punktzahlen:  </translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Zehn-Aufgaben-Spiel</translation>
    </message>
    <message>
        <source>Functions practised: %1</source>
        <extracomment>%1 lists the numbers of the functions a practice of weak functions drew, &quot;3, 7, 12&quot;.</extracomment>
        <translation>Geübte Funktionen: %1</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Spiel gegen die Uhr</translation>
    </message>
    <message>
        <source> LEVEL%1</source>
        <extracomment>%1 is the level&apos;s number with a blank before it (&quot; 4&quot;).</extracomment>
        <translation> LEVEL%1</translation>
    </message>
    <message>
        <source>YOUR LAST %1 GAME</source>
        <extracomment>%1 is a number of games with a blank before it (&quot; 10&quot;): the designed text has two blanks there.</extracomment>
        <translation>LETZTE %1 SPIELE</translation>
    </message>
    <message>
        <source>For Your Last %1 Games</source>
        <extracomment>%1 is a number of games with a blank before it (&quot; 10&quot;): the designed text has two blanks there.</extracomment>
        <translation>Für die letzten %1 Spiele</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!!</source>
        <extracomment>%1 is the player&apos;s first name.</extracomment>
        <translation>Glückwunsch, %1!!!!</translation>
    </message>
    <message>
        <source>Your old rank was %1.</source>
        <extracomment>%1 is a rank&apos;s name in capitals, e.g. &quot;PLAYER&quot;.</extracomment>
        <translation>Dein alter Rang war %1.</translation>
    </message>
    <message>
        <source>Your new rank is %1.</source>
        <extracomment>%1 is a rank&apos;s name in capitals, e.g. &quot;VETERAN&quot;.</extracomment>
        <translation>Dein neuer Rang ist %1.</translation>
    </message>
    <message>
        <source>More time: not ranked</source>
        <translation>Mehr Zeit: nicht gewertet</translation>
    </message>
    <message>
        <source>No time limit: not ranked</source>
        <translation>Ohne Zeitlimit: nicht gewertet</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>You are in Function One of the Individual Function Practice Game, using the Calculate Value way to play.  To play, determine which is larger, x or y?  That value is called the maximum(x,y).  Now click on that value from the purple squares with the yellow numbers.
</source>
        <translation>Du bist in Funktion 1 des Übungsspiels zu einzelnen Funktionen, Spielweise „Wert berechnen“.  So geht es: Welcher Wert ist größer, x oder y?  Dieser Wert heißt Maximum(x,y).  Klicke jetzt unten in den lila Feldern mit den gelben Zahlen auf diesen Wert.
</translation>
    </message>
    <message>
        <source>You are in the &quot;Figure Formula And Calculate&quot; mode.  In the prior mode you 
were given the formula and asked to calculate.  Now, you must first figure out 
what the formula is.  On this level the formula is either the Maximum(x,y) or the 
Minimum(x,y).  Can you tell which one it is?  Notice that the z values are always 
the largest of the x and y values directly above them.  The formula therefore is 
the Maximum(x,y).  Now find the z cube with the &apos;?&quot; symbol.  From the x and y 
cubes above it pick the largest value.  Click now on the purple cube (4th row) 
with that value.  If you&apos;re right, the &quot;Correct&quot; image will flash

</source>
        <extracomment>Nine lines, each but the last two ending in a blank; the box shows the line breaks as they are.</extracomment>
        <translation>Du bist in der Spielweise „Formel herausfinden und berechnen“.  In der vorigen 
Spielweise war die Formel gegeben, und du solltest rechnen.  Jetzt musst du zuerst 
herausfinden, wie die Formel lautet.  In diesem Level ist die Formel entweder 
Maximum(x,y) oder Minimum(x,y).  Erkennst du, welche es ist?  Beachte: Jeder 
z-Wert ist immer der größere der beiden Werte x und y direkt darüber.  Die Formel 
ist also Maximum(x,y).  Suche jetzt das z-Feld mit dem „?“.  Nimm von den x- und 
y-Feldern darüber den größeren Wert.  Klicke nun auf das lila Feld (4. Zeile) mit 
diesem Wert.  Wenn du richtig liegst, blinkt das Bild „Richtig!“ auf

</translation>
    </message>
</context>
<context>
    <name>zenquo::BoardAccessibility</name>
    <message>
        <source>solution step %1</source>
        <translation>Lösungsschritt %1</translation>
    </message>
    <message>
        <source>instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>S key</source>
        <translation>Taste S</translation>
    </message>
    <message>
        <source>V key</source>
        <translation>Taste V</translation>
    </message>
    <message>
        <source>start button</source>
        <translation>Start-Schaltfläche</translation>
    </message>
    <message>
        <source>announcements</source>
        <translation>Ansagen</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>Zenquo - Class Report</source>
        <translation>Zenquo - Klassenbericht</translation>
    </message>
    <message>
        <source>CLASS REPORT</source>
        <translation>KLASSENBERICHT</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Von</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Bis</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Datum des letzten Spiels</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Bestwert</translation>
    </message>
    <message>
        <source>Average of last 5</source>
        <translation>Durchschnitt der letzten 5</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Last %1 games</source>
        <translation>Letzte %1 Spiele</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>%1, %2  -  %3</source>
        <extracomment>%1 is the number of players, %2 the number of games, %3 the games shown.</extracomment>
        <translation>%1, %2  -  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n Spieler</numerusform>
            <numerusform>%n Spieler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n Spiel</numerusform>
            <numerusform>%n Spiele</numerusform>
        </translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>um %1 gestiegen</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>um %1 gesunken</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>no trend yet</source>
        <translation>noch kein Trend</translation>
    </message>
    <message>
        <source>%1, all dates</source>
        <translation>%1, alle Daten</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, ab %2</translation>
    </message>
    <message>
        <source>%1, up to %2</source>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <source>Zenquo class report</source>
        <translation>Zenquo-Klassenbericht</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>sicher</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>am Lernen</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>noch nicht</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>nicht gesehen</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>P&amp;unkte</translation>
    </message>
    <message>
        <source>&amp;By function</source>
        <translation>Nach &amp;Funktion</translation>
    </message>
    <message>
        <source>&amp;Roster...</source>
        <translation>&amp;Klassenliste...</translation>
    </message>
    <message>
        <source>Choose a roster</source>
        <translation>Klassenliste wählen</translation>
    </message>
    <message>
        <source>Could not read the roster %1</source>
        <translation>Die Klassenliste %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>&amp;Way to play</source>
        <translation>Spiel&amp;weise</translation>
    </message>
    <message>
        <source>&amp;Needs help</source>
        <translation>Braucht &amp;Hilfe</translation>
    </message>
    <message>
        <source>Class report by function</source>
        <translation>Klassenbericht nach Funktion</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Not in the roster: %1</source>
        <translation>Nicht in der Klassenliste: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n Antwort</numerusform>
            <numerusform>%n Antworten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadAloudButton</name>
    <message>
        <source>Read aloud</source>
        <translation>Vorlesen</translation>
    </message>
</context>
</TS>
