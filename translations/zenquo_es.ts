<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>About Zenquo</source>
        <translation>Acerca de Zenquo</translation>
    </message>
    <message>
        <source>Zenquo
Version %1

A game of functions of two variables.</source>
        <translation>Zenquo
Versión %1

Un juego de funciones de dos variables.</translation>
    </message>
</context>
<context>
    <name>Answers</name>
    <message>
        <source>Answers Not Saved</source>
        <translation>Respuestas no guardadas</translation>
    </message>
    <message>
        <source>Some answers of this game could not be saved, so they will not count in what the game knows of your functions.</source>
        <translation>Algunas respuestas de esta partida no se pudieron guardar, así que no contarán en lo que el juego sabe de tus funciones.</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>start</source>
        <translation>empezar</translation>
    </message>
    <message>
        <source>Next Problem</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>show scores</source>
        <translation>ver puntos</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>Jugar otra vez</translation>
    </message>
    <message>
        <source>Skip Problem</source>
        <translation>Saltar problema</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Click on the start button to begin.</source>
        <translation>Haz clic en el botón de empezar para comenzar.</translation>
    </message>
    <message>
        <source>Click on the correct answer from the purple squares below.</source>
        <translation>Haz clic en la respuesta correcta entre las casillas moradas de abajo.</translation>
    </message>
    <message>
        <source>Click on the correct answer from the checkboxes below.</source>
        <translation>Haz clic en la respuesta correcta entre las casillas de abajo.</translation>
    </message>
    <message>
        <source>Please click on next problem button.</source>
        <translation>Haz clic en el botón Siguiente.</translation>
    </message>
    <message>
        <source>Now click on the show scores button to see your results.</source>
        <translation>Ahora haz clic en el botón ver puntos para ver tus resultados.</translation>
    </message>
    <message>
        <source>Click on the Play Again button to start another game.</source>
        <translation>Haz clic en el botón Jugar otra vez para empezar otra partida.</translation>
    </message>
    <message>
        <source>Welcome to Zenquo!  Each problem is a table of x, y and z values made by one function z = f(x, y).  Click on the start button at the top left to see your first problem.  The Help menu explains the games, the ways to play and the scoring.</source>
        <translation>¡Te damos la bienvenida a Zenquo!  Cada problema es una tabla de valores de x, y y z generada por una función z = f(x, y).  Haz clic en el botón de empezar, arriba a la izquierda, para ver tu primer problema.  El menú Ayuda explica los juegos, los modos de juego y el sistema de puntuación.</translation>
    </message>
    <message>
        <source>SOLUTIONS</source>
        <translation>SOLUCIONES</translation>
    </message>
    <message>
        <source>Game Over </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Fin de la partida </translation>
    </message>
    <message>
        <source>Well Done, %1!!!</source>
        <extracomment>%1 is the player&apos;s first name.</extracomment>
        <translation>¡¡¡Muy bien, %1!!!</translation>
    </message>
    <message>
        <source>Well Done, %1!!! </source>
        <extracomment>%1 is &quot;Player Q&quot; or &quot;Player P&quot;; the blank at the end is designed.</extracomment>
        <translation>¡¡¡Muy bien, %1!!! </translation>
    </message>
    <message>
        <source>Problem %1 of 10</source>
        <extracomment>%1 is the problem&apos;s number with a blank before it.</extracomment>
        <translation>Problema %1 de 10</translation>
    </message>
    <message>
        <source>Problem %1</source>
        <extracomment>%1 is the problem&apos;s number (with a blank before it on the status bar).</extracomment>
        <translation>Problema %1</translation>
    </message>
    <message>
        <source>Time Left%1</source>
        <extracomment>Time Trial: %1 is the seconds left with a blank before them, so no blank stands before %1.</extracomment>
        <translation>Tiempo restante%1</translation>
    </message>
    <message>
        <source>Average Score%1</source>
        <extracomment>%1 is the average with a blank before it, so no blank stands before %1.</extracomment>
        <translation>Puntuación media%1</translation>
    </message>
    <message>
        <source>Time Bonus %1</source>
        <extracomment>%1 is the bonus, which may bring a blank of its own.</extracomment>
        <translation>Bonificación %1</translation>
    </message>
    <message>
        <source>Score %1</source>
        <extracomment>%1 is the points, which may bring a blank of its own.</extracomment>
        <translation>Puntos %1</translation>
    </message>
    <message>
        <source>Total Score %1</source>
        <extracomment>%1 is the game&apos;s total with a blank before it.</extracomment>
        <translation>Puntuación total %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Correct!</source>
        <extracomment>The word on the green picture that flashes after a right answer. It is drawn in the space of the English word and made smaller if it is longer.</extracomment>
        <translation>¡Correcto!</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <extracomment>The word on the red picture that flashes after a wrong answer.</extracomment>
        <translation>Incorrecto</translation>
    </message>
</context>
<context>
    <name>Combat</name>
    <message>
        <source>Q Player</source>
        <translation>Jugador Q</translation>
    </message>
    <message>
        <source>P Player</source>
        <translation>Jugador P</translation>
    </message>
    <message>
        <source>P&apos;s Score  %1</source>
        <extracomment>The two blanks before %1 are designed.</extracomment>
        <translation>Puntos de P  %1</translation>
    </message>
    <message>
        <source>Q&apos;s Score  %1</source>
        <extracomment>The two blanks before %1 are designed.</extracomment>
        <translation>Puntos de Q  %1</translation>
    </message>
    <message>
        <source>Player Q</source>
        <translation>Jugador Q</translation>
    </message>
    <message>
        <source>Player P</source>
        <translation>Jugador P</translation>
    </message>
    <message>
        <source>Q Player - if you see the answer, press the &quot;Q&quot; key. </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Jugador Q - si ves la respuesta, pulsa la tecla &quot;Q&quot;. </translation>
    </message>
    <message>
        <source>P Player - if you see the answer, press the &quot;P&quot; key. </source>
        <extracomment>The blank at the end is designed.</extracomment>
        <translation>Jugador P - si ves la respuesta, pulsa la tecla &quot;P&quot;. </translation>
    </message>
    <message>
        <source>The correct answer is shown above.  Please click on the next problem button.</source>
        <translation>Arriba está la respuesta correcta.  Haz clic en el botón Siguiente.</translation>
    </message>
    <message>
        <source>Player Q please click on the correct answer.</source>
        <translation>Jugador Q, haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <source>Player P please click on the correct answer.</source>
        <translation>Jugador P, haz clic en la respuesta correcta.</translation>
    </message>
    <message>
        <source>Sorry, Player Q, you took too long to answer.</source>
        <translation>Lo siento, jugador Q, has tardado demasiado en responder.</translation>
    </message>
    <message>
        <source>Sorry, Player P, you took too long to answer.</source>
        <translation>Lo siento, jugador P, has tardado demasiado en responder.</translation>
    </message>
    <message>
        <source>Time Left %1</source>
        <extracomment>%1 is the seconds a player has left to answer.</extracomment>
        <translation>Tiempo restante %1</translation>
    </message>
    <message>
        <source>Steal Time %1</source>
        <extracomment>%1 is the seconds left to steal the problem.</extracomment>
        <translation>Tiempo de robo %1</translation>
    </message>
</context>
<context>
    <name>Formulas</name>
    <message>
        <source>z = Maximum(x,y) or z = Minimum(x,y)</source>
        <extracomment>Read in a title, a hint and a Choose Formula check box. Keep the blanks as they are, here and in the other formulas: a doubled blank before &quot;or&quot; or &quot;drop remainder&quot; is part of the design.</extracomment>
        <translation>z = Máximo(x,y) o z = Mínimo(x,y)</translation>
    </message>
    <message>
        <source>z = Maximum( |x|,|y| ) or z = Minimum( |x|,|y| )</source>
        <translation>z = Máximo( |x|,|y| ) o z = Mínimo( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = (x + y)/2  drop remainder</source>
        <translation>z = (x + y)/2  descartar el resto</translation>
    </message>
    <message>
        <source>z = (|x|+|y|)/2  drop remainder</source>
        <translation>z = (|x|+|y|)/2  descartar el resto</translation>
    </message>
    <message>
        <source>z = x/y  or  z = y/x  drop remainder</source>
        <translation>z = x/y  o  z = y/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = |x|/y  or  z = |y|/x  drop remainder</source>
        <translation>z = |x|/y  o  z = |y|/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = ax + b  or  z = ay + b</source>
        <translation>z = ax + b  o  z = ay + b</translation>
    </message>
    <message>
        <source>z = a|x| + b  or  z = a|y| + b</source>
        <translation>z = a|x| + b  o  z = a|y| + b</translation>
    </message>
    <message>
        <source>z = ax² + b  or  z = ay² + b</source>
        <translation>z = ax² + b  o  z = ay² + b</translation>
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
        <translation>z = x²/y  o  z = y²/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = x³/y  or  z = y³/x  drop remainder</source>
        <translation>z = x³/y  o  z = y³/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = |x³|/y  or  z = |y³|/x  drop remainder</source>
        <translation>z = |x³|/y  o  z = |y³|/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = ax³ + b  or  z = ay³ + b</source>
        <translation>z = ax³ + b  o  z = ay³ + b</translation>
    </message>
    <message>
        <source>z = a|x³|+ b  or  z = a|y³| + b</source>
        <translation>z = a|x³|+ b  o  z = a|y³| + b</translation>
    </message>
    <message>
        <source>z = ax + by + c, (a,b not = 0)</source>
        <translation>z = ax + by + c, (a,b distintos de 0)</translation>
    </message>
    <message>
        <source>z = a|x| + b|y| + c (a,b not = 0)</source>
        <translation>z = a|x| + b|y| + c (a,b distintos de 0)</translation>
    </message>
    <message>
        <source>z = ax² + by² + c (a,b not = 0)</source>
        <translation>z = ax² + by² + c (a,b distintos de 0)</translation>
    </message>
    <message>
        <source>z = ax³+ by³ + c (a,b not = 0)</source>
        <translation>z = ax³+ by³ + c (a,b distintos de 0)</translation>
    </message>
    <message>
        <source>z = a|x³|+ b|y³| + c (a,b not = 0)</source>
        <translation>z = a|x³|+ b|y³| + c (a,b distintos de 0)</translation>
    </message>
    <message>
        <source>z = Maximum(x,y)</source>
        <translation>z = Máximo(x,y)</translation>
    </message>
    <message>
        <source>z = a(Maximum(x,y))</source>
        <translation>z = a(Máximo(x,y))</translation>
    </message>
    <message>
        <source>z = Minimum(x,y)</source>
        <translation>z = Mínimo(x,y)</translation>
    </message>
    <message>
        <source>z = a(Minimum(x,y))</source>
        <translation>z = a(Mínimo(x,y))</translation>
    </message>
    <message>
        <source>z = Maximum( |x|,|y| )</source>
        <translation>z = Máximo( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = a(Maximum(|x|,|y|))</source>
        <translation>z = a(Máximo(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = Minimum( |x|,|y| )</source>
        <translation>z = Mínimo( |x|,|y| )</translation>
    </message>
    <message>
        <source>z = a(Minimum(|x|,|y|))</source>
        <translation>z = a(Mínimo(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = a + (x + y)/2  drop remainder</source>
        <translation>z = a + (x + y)/2  descartar el resto</translation>
    </message>
    <message>
        <source>z = a + (|x|+|y|)/2  drop remainder</source>
        <translation>z = a + (|x|+|y|)/2  descartar el resto</translation>
    </message>
    <message>
        <source>z = x/y  drop remainder</source>
        <translation>z = x/y  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(x/y  drop remainder)</source>
        <translation>z = a(x/y  descartar el resto)</translation>
    </message>
    <message>
        <source>z = y/x  drop remainder</source>
        <translation>z = y/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(y/x  drop remainder)</source>
        <translation>z = a(y/x  descartar el resto)</translation>
    </message>
    <message>
        <source>z = |x|/y drop remainder</source>
        <translation>z = |x|/y descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|x|/y drop remainder)</source>
        <translation>z = a(|x|/y descartar el resto)</translation>
    </message>
    <message>
        <source>z = |y|/x  drop remainder</source>
        <translation>z = |y|/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|y|/x  drop remainder)</source>
        <translation>z = a(|y|/x  descartar el resto)</translation>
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
        <translation>z = x²/y  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(x²/y  drop remainder)</source>
        <translation>z = a(x²/y  descartar el resto)</translation>
    </message>
    <message>
        <source>z = y²/x  drop remainder</source>
        <translation>z = y²/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(y²/x  drop remainder)</source>
        <translation>z = a(y²/x  descartar el resto)</translation>
    </message>
    <message>
        <source>z = x³/y  drop remainder</source>
        <translation>z = x³/y  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(x³/y  drop remainder)</source>
        <translation>z = a(x³/y  descartar el resto)</translation>
    </message>
    <message>
        <source>z = y³/x  drop remainder</source>
        <translation>z = y³/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(y³/x  drop remainder)</source>
        <translation>z = a(y³/x  descartar el resto)</translation>
    </message>
    <message>
        <source>z = |x³|/y drop remainder</source>
        <translation>z = |x³|/y descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|x³|/y drop remainder)</source>
        <translation>z = a(|x³|/y descartar el resto)</translation>
    </message>
    <message>
        <source>z = |y³|/x  drop remainder</source>
        <translation>z = |y³|/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|y³|/x  drop remainder)</source>
        <translation>z = a(|y³|/x  descartar el resto)</translation>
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
        <translation>z = %1(Máximo(x,y))</translation>
    </message>
    <message>
        <source>z = %1(Minimum(x,y))</source>
        <translation>z = %1(Mínimo(x,y))</translation>
    </message>
    <message>
        <source>z = Maximum(|x|,|y|)</source>
        <translation>z = Máximo(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = %1(Maximum(|x|,|y|))</source>
        <translation>z = %1(Máximo(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = Minimum(|x|,|y|)</source>
        <translation>z = Mínimo(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = %1(Minimum(|x|,|y|))</source>
        <translation>z = %1(Mínimo(|x|,|y|))</translation>
    </message>
    <message>
        <source>z = (x + y)/2, drop remainder</source>
        <translation>z = (x + y)/2, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1  + ((x + y)/2), drop remainder) </source>
        <extracomment>%1 is the value of a, which is added. The bracket left open is part of the design.</extracomment>
        <translation>z = %1  + ((x + y)/2), descartar el resto) </translation>
    </message>
    <message>
        <source>z = (|x| + |y|)/2, drop remainder</source>
        <translation>z = (|x| + |y|)/2, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1 + ((|x| + |y|)/2), drop remainder) </source>
        <translation>z = %1 + ((|x| + |y|)/2), descartar el resto) </translation>
    </message>
    <message>
        <source>z = x/y, drop remainder</source>
        <translation>z = x/y, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(x/y, drop remainder)</source>
        <translation>z = %1(x/y, descartar el resto)</translation>
    </message>
    <message>
        <source>z = y/x, drop remainder</source>
        <translation>z = y/x, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(y/x, drop remainder)</source>
        <translation>z = %1(y/x, descartar el resto)</translation>
    </message>
    <message>
        <source>z = |x|/y, drop remainder </source>
        <translation>z = |x|/y, descartar el resto </translation>
    </message>
    <message>
        <source>z = %1(|x|/y, drop remainder)</source>
        <translation>z = %1(|x|/y, descartar el resto)</translation>
    </message>
    <message>
        <source>z = |y|/x, drop remainder</source>
        <translation>z = |y|/x, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(|y|/x, drop remainder)</source>
        <translation>z = %1(|y|/x, descartar el resto)</translation>
    </message>
    <message>
        <source>z = x²/y, drop remainder</source>
        <translation>z = x²/y, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(x²/y, drop remainder)</source>
        <translation>z = %1(x²/y, descartar el resto)</translation>
    </message>
    <message>
        <source>z = y²/x, drop remainder</source>
        <translation>z = y²/x, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(y²/x, drop remainder)</source>
        <translation>z = %1(y²/x, descartar el resto)</translation>
    </message>
    <message>
        <source>z = x³/y, drop remainder</source>
        <translation>z = x³/y, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(x³/y, drop remainder)</source>
        <translation>z = %1(x³/y, descartar el resto)</translation>
    </message>
    <message>
        <source>z = y³/x, drop remainder</source>
        <translation>z = y³/x, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(y³/x, drop remainder)</source>
        <translation>z = %1(y³/x, descartar el resto)</translation>
    </message>
    <message>
        <source>z = |x³|/y, drop remainder</source>
        <translation>z = |x³|/y, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(|x³|/y, drop remainder)</source>
        <translation>z = %1(|x³|/y, descartar el resto)</translation>
    </message>
    <message>
        <source>z = |y³|/x, drop remainder</source>
        <translation>z = |y³|/x, descartar el resto</translation>
    </message>
    <message>
        <source>z = %1(|y³|/x, drop remainder)</source>
        <translation>z = %1(|y³|/x, descartar el resto)</translation>
    </message>
</context>
<context>
    <name>GameTitles</name>
    <message>
        <source>Practice Game               %1</source>
        <extracomment>The game&apos;s name, 15 blanks, then the function&apos;s formula (%1).</extracomment>
        <translation>Juego de práctica               %1</translation>
    </message>
    <message>
        <source>Algebra Game                          %1</source>
        <extracomment>The game&apos;s name, 26 blanks, then which functions the level draws from (%1).</extracomment>
        <translation>Juego de álgebra                          %1</translation>
    </message>
    <message>
        <source>Either of two functions</source>
        <translation>Una de dos funciones</translation>
    </message>
    <message>
        <source>Quorvant Level</source>
        <translation>Nivel Quorvant</translation>
    </message>
    <message>
        <source>Any 1 of %1 functions</source>
        <extracomment>%1 is a count written with a blank before it (&quot; 5&quot;), so two blanks stand before the number.</extracomment>
        <translation>Una de %1 funciones</translation>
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
        <translation>¡Te damos la bienvenida a Zenquo!

Zenquo enseña funciones de dos variables. Cada problema es una tabla de ocho columnas: una fila de valores de x, una fila de valores de y y una fila de valores de z calculados a partir de x e y mediante una fórmula, z = f(x, y). Tu tarea es ver cómo se obtiene z a partir de x e y, y usarlo para encontrar un valor que falta o la propia fórmula.

LOS DOS JUEGOS
Los dos juegos se eligen en el menú Nivel.

Juego de práctica de una función. Este es el juego con el que empiezas. Todos los problemas usan la misma función, una de las 21 funciones del juego, para que puedas llegar a conocerla bien. La &quot;Función 1&quot; es la más fácil: z es el mayor (o el menor) de x e y.

Juego de álgebra. Aquí las funciones se mezclan. El nivel 1 usa una de dos funciones (las funciones 1 y 2); cada nivel siguiente añade una función más, hasta que el nivel 20 usa las 21. El nivel 21, el nivel Quorvant, usa las 21 funciones y a las más sencillas les añade un número a más que hay que encontrar.

LOS TRES MODOS DE JUEGO
Se eligen en el menú Modos de juego.

Calcular el valor. Se muestra la fórmula, y se da una columna con un &quot;?&quot; en lugar de su z. Sustituye la x y la y de la columna en la fórmula y haz clic en la casilla morada que contiene la respuesta.

Elegir la fórmula. Se muestra la tabla entera y tú eliges, entre cinco casillas, la fórmula que la ha producido. Este modo de juego empieza en el nivel 2 del Juego de álgebra, donde ya hay suficientes fórmulas entre las que elegir.

Descubrir la fórmula y calcular. La fórmula está oculta. Estudia las siete columnas que puedes ver, deduce la fórmula y después úsala para calcular la z oculta detrás del &quot;?&quot;. Si te atascas, aparecen pistas, una tras otra, debajo de la tabla.

EL ORDEN DE JUEGO RECOMENDADO
1. Juega la Función 1 del Juego de práctica de una función en Calcular el valor y después en Descubrir la fórmula y calcular.
2. Haz lo mismo con la Función 2.
3. Juega el nivel 1 del Juego de álgebra, que mezcla las dos funciones que acabas de aprender.
4. Practica la función siguiente y después juega el nivel del Juego de álgebra que la añade, primero en Calcular el valor, luego en Elegir la fórmula y luego en Descubrir la fórmula y calcular.
5. Sigue de la misma manera, una función y un nivel cada vez, hasta el nivel 21.

No tienes que recordar este orden. Después de cada partida, el resumen de puntuaciones muestra tus puntuaciones; haz clic allí en &quot;Avanzar al siguiente juego recomendado&quot; y pasarás al siguiente juego del orden anterior.</translation>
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
        <translation>Tomar el valor absoluto de un número significa quitarle el signo menos.

El valor absoluto de un número es su distancia al cero, y una distancia nunca es negativa. Se escribe con dos barras verticales alrededor del número:

|-5| = 5
|5| = 5
|0| = 0

Así, un número y su opuesto tienen el mismo valor absoluto: |-3| = |3| = 3.

En una fórmula, las barras pueden contener una letra o una expresión entera. Calcula primero lo que hay dentro de las barras y después quita el signo menos, si lo hay:

Si x = -4, entonces |x| = 4.
Si x = -2 e y = 3, entonces |xy| = |-6| = 6.
Si x = -2, entonces |x³| = |-8| = 8.

Fíjate bien en dónde están las barras. En z = a|x| + b, el número a multiplica al valor absoluto, así que el resultado todavía puede ser negativo: con a = -2 y x = -3, z = -2 por 3 + b = -6 + b.

Un consejo para el juego: cuando los valores de z son los mismos para x y para -x, o salen positivos donde x es negativo, probablemente la fórmula toma el valor absoluto de x.</translation>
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
        <translation>Descartar el resto de una división significa no tener en cuenta el resto.

Cuando un número entero no cabe un número exacto de veces en otro, la división deja un resto. Zenquo simplemente tira el resto y se queda con la parte entera del resultado:

7/2 = 3 (3 veces 2 son 6, el resto 1 se descarta)
9/4 = 2 (el resto 1 se descarta)
1/3 = 0 (el 3 no cabe ni una vez en el 1)
8/2 = 4 (no hay nada que descartar)

Con números negativos, el resultado conserva su signo y el resto se descarta de la misma manera, de modo que el resultado se acerca al cero:

-7/2 = -3 (no -4)
7/-2 = -3
-9/-4 = 2

Dicho de otro modo: haz la división como si los dos números fueran positivos, descarta el resto y después pon el signo menos delante si exactamente uno de los dos números era negativo.

Las funciones que dicen &quot;descartar el resto&quot; son las medias, como z = (x + y)/2, y los cocientes, como z = x/y o z = x²/y. En las funciones de cociente, la tabla nunca divide entre cero: donde el número entre el que hay que dividir sería 0, el juego muestra un 1 en su lugar.</translation>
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
        <translation>Explorar te permite ver tantos problemas como quieras, con sus respuestas y explicaciones completas paso a paso, sin jugar por puntos.

Cómo explorar:
1. En el menú Nivel, elige el juego que quieres ver: una función del Juego de práctica de una función o un nivel del Juego de álgebra.
2. En el menú Modos de juego, elige Calcular el valor, Elegir la fórmula o Descubrir la fórmula y calcular.
3. En el menú Opciones, elige el juego ¡Combate! (&quot;¡Combate! Partida de Zenquo&quot;).
4. Haz clic en el botón de empezar para mostrar un problema.
5. Tómate tu tiempo para encontrar la respuesta por tu cuenta. Nadie tiene que pedir turno.
6. Haz clic en el botón &quot;Saltar problema&quot;. Se muestra la respuesta correcta, seguida de la explicación paso a paso de cómo obtenerla.
7. Haz clic en el botón Siguiente y repite.

Saltar un problema no cambia los puntos de nadie y no se escribe nada en tu historial de puntuaciones, así que puedes explorar todo el tiempo que quieras. Explorar es la mejor manera de conocer una función nueva antes de jugarla por puntos.

Cuando estés listo para volver a jugar por puntos, elige &quot;Partida de diez problemas&quot; o &quot;Partida contrarreloj&quot; en el menú Opciones.</translation>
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
        <translation>El álgebra es la parte de las matemáticas que usa letras, como x, y y z, para representar números.

PARA QUÉ SIRVE EL ÁLGEBRA
Con letras podemos escribir una regla que funciona para todos los números a la vez. &quot;Para hallar z, calcula el doble de x y suma 1&quot; se convierte en la fórmula z = 2x + 1. Da a x cualquier valor y la fórmula te dice z: cuando x es 3, z = 2 por 3 + 1 = 7.

Cada problema de Zenquo es una regla así, con dos entradas, x e y, y una salida, z. Una tabla de valores de x, y y z muestra lo que hace la regla; la fórmula dice por qué.

POR QUÉ APRENDERLO
El álgebra se usa siempre que unos números dependen de otros: el precio de una tarifa de teléfono según los minutos que llamas, la distancia que recorre un coche según su velocidad y el tiempo, el área de una habitación según su largo y su ancho. Científicos, ingenieros, programadores, gente de negocios y personal de enfermería usan fórmulas todos los días. El álgebra es además la puerta a todas las matemáticas que vienen después, y te entrena para pensar paso a paso, descubrir patrones y comprobar tu trabajo.

RESOLVER ECUACIONES: LA &quot;balanza&quot;
Una ecuación dice que dos cosas son iguales, como 2x + 3 = 11. Imagínala como una balanza con 2x + 3 en un platillo y 11 en el otro. La balanza sigue equilibrada mientras hagas exactamente lo mismo en los dos platillos. Esa es la única regla para resolver ecuaciones:

Lo que hagas en un lado de la ecuación, hazlo también en el otro lado.

Para hallar x en 2x + 3 = 11:
Resta 3 a los dos lados: 2x = 8.
Divide los dos lados entre 2: x = 4.
Comprueba: 2 por 4 + 3 = 11. La balanza está equilibrada.

Puedes usar la misma regla en Descubrir la fórmula y calcular. Supón que sabes que la fórmula es z = 2x + b, y que una columna muestra x = 3 y z = 5. Entonces 5 = 2 por 3 + b, es decir, 5 = 6 + b. Resta 6 a los dos lados y obtienes b = -1, así que la fórmula es z = 2x - 1.</translation>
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
        <translation>Zenquo es un juego sobre funciones de dos variables: fórmulas que toman dos números, x e y, y dan un tercero, z = f(x, y).

LOS PROBLEMAS
Cada problema es una tabla de ocho columnas: valores de x en la fila de arriba, valores de y en la segunda fila y valores de z en la tercera. La fila de x siempre está ordenada de menor a mayor, con tres números negativos, un 0 en la cuarta columna y cuatro números positivos (en las fórmulas que dividen entre x, ese 0 se muestra como 1). Todos los valores de z salen de una misma fórmula.

LAS 21 FUNCIONES
1. z = Máximo(x,y) o z = Mínimo(x,y)
2. z = Máximo(|x|,|y|) o z = Mínimo(|x|,|y|)
3. z = (x + y)/2, descartar el resto
4. z = (|x| + |y|)/2, descartar el resto
5. z = x/y o z = y/x, descartar el resto
6. z = |x|/y o z = |y|/x, descartar el resto
7. z = ax + b o z = ay + b
8. z = a|x| + b o z = a|y| + b
9. z = ax² + b o z = ay² + b
10. z = axy + b
11. z = a|xy| + b
12. z = x²/y o z = y²/x, descartar el resto
13. z = x³/y o z = y³/x, descartar el resto
14. z = |x³|/y o z = |y³|/x, descartar el resto
15. z = ax³ + b o z = ay³ + b
16. z = a|x³| + b o z = a|y³| + b
17. z = ax + by + c
18. z = a|x| + b|y| + c
19. z = ax² + by² + c
20. z = ax³ + by³ + c
21. z = a|x³| + b|y³| + c

Las letras a, b y c son números enteros pequeños: a y b están entre -2 y 2 (a nunca es 0), y c es -1, 0 o 1. En el nivel Quorvant, las funciones sin a, b ni c reciben una a adicional: las funciones 3 y 4 suman a (de -4 a 4), y las funciones 1, 2, 5, 6, 12, 13 y 14 se multiplican por a (de -4 a 4, nunca 0).

EL MENÚ NIVEL
Juego de práctica de una función: todos los problemas usan la función que elijas.
Juego de álgebra: el nivel 1 mezcla las funciones 1 y 2, cada nivel siguiente añade la función siguiente, el nivel 20 mezcla las 21, y el nivel 21 (Quorvant) añade el parámetro adicional.

EL MENÚ MODOS DE JUEGO
Calcular el valor: se muestra la fórmula; calcula la z que falta y haz clic en ella entre las cinco casillas moradas.
Elegir la fórmula: elige entre cinco casillas la fórmula que ha producido la tabla (del nivel 2 del Juego de álgebra en adelante).
Descubrir la fórmula y calcular: la fórmula está oculta; encuéntrala a partir de la tabla y después calcula la z que hay detrás del &quot;?&quot;.

PISTAS
En Descubrir la fórmula y calcular aparecen pistas debajo de la tabla si tardas lo suficiente: la primera tras el retraso de las pistas, la siguiente tras el doble de ese retraso, y así sucesivamente, hasta cuatro pistas. Cada pista te dice un poco más: primero qué funciones están en juego, luego qué fórmula y luego los valores de a, b y c. Un pitido te avisa de que ha aparecido una pista nueva. Ajusta el retraso (de 5 a 60 segundos, o Sin pistas) en Configuración, Retraso de las pistas; se puede cambiar mientras el modo de juego sea Descubrir la fórmula y calcular. Una Partida contrarreloj no permite un retraso menor de 30 segundos.

EL MENÚ OPCIONES
Partida de diez problemas: diez problemas, puntuados uno a uno.
Partida contrarreloj: tantos problemas como puedas resolver antes de que se te acabe el tiempo. Solo cuenta el tiempo en que un problema está abierto: 60 segundos en el Juego de práctica de una función; 120 segundos en el Juego de álgebra, o 300 segundos en Descubrir la fórmula y calcular.
¡Combate! Partida de Zenquo: dos jugadores con un mismo teclado (consulta Instrucciones del juego ¡Combate!).

PUNTUACIONES Y RANGOS
Una respuesta correcta vale 100 puntos más una bonificación por tiempo según tu rapidez; una respuesta incorrecta cuesta 20 puntos. Después de cada Partida de diez problemas o Partida contrarreloj se guarda tu puntuación, y el resumen de puntuaciones la muestra junto con tu puntuación más alta, la media de tus diez últimas partidas del mismo tipo y los rangos que consiguen, desde NOVATO hasta QUORVANT. Cuando tu media sube a un rango más alto, asciendes. Consulta Sistema de puntuación para ver los detalles.</translation>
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
        <translation>Cada problema vale un máximo de 100 puntos más la bonificación por tiempo.

RESPUESTAS CORRECTAS E INCORRECTAS
Una respuesta correcta gana 100 puntos más la bonificación por tiempo que se muestra en el momento en que haces clic. Una respuesta incorrecta cuesta 20 puntos, y la que cuenta es tu primera respuesta. La barra de estado muestra lo que vale el problema abierto (&quot;Puntos&quot;), la bonificación por tiempo, tu puntuación total y, en una Partida de diez problemas, tu media por problema.

LA BONIFICACIÓN POR TIEMPO
La bonificación empieza en cuanto se muestra un problema y baja cada décima de segundo:
Calcular el valor y Elegir la fórmula: 1,6 por (20 menos los segundos transcurridos). Empieza en 32 y llega a 0 a los 20 segundos.
Descubrir la fórmula y calcular: 0,45 por (60 menos los segundos transcurridos). Empieza en 27 y llega a 0 a los 60 segundos, porque encontrar la fórmula lleva más tiempo. En cuanto se muestra una pista, la bonificación baja a 0: todavía puedes ganar los 100 puntos, pero no la bonificación.
Las dos se redondean a puntos enteros.

Por ejemplo, una respuesta correcta a los 5 segundos en Calcular el valor gana 100 + 24 = 124 puntos; a los 25 segundos gana exactamente 100.

PARTIDAS DE DIEZ PROBLEMAS Y PARTIDAS CONTRARRELOJ
En una Partida de diez problemas tu puntuación es el total de tus diez problemas, así que la mejor partida posible, diez respuestas correctas cada una con la bonificación completa, suma 1320. En una Partida contrarreloj tu puntuación es el total de todos los problemas que terminas en el tiempo permitido (solo cuenta el tiempo en que un problema está abierto), así que la rapidez se premia dos veces: más bonificación y más problemas.

RANGOS
Después de cada partida, el resumen de puntuaciones compara tus partidas del mismo tipo: el mismo juego y nivel, el mismo modo de juego y el mismo tipo de partida. Muestra tu puntuación en esta partida, tu puntuación más alta y la media de tus diez últimas partidas (o de todas ellas, si has jugado menos de diez). La puntuación de esta partida y tu media consiguen cada una un rango:

Rango: Partida de diez problemas / Partida contrarreloj
NOVATO: menos de 800 / menos de 150
APRENDIZ: desde 800 / desde 150
VETERANO: desde 900 / desde 300
CALCULISTA: desde 1000 / desde 450
EXPERTO EN MATES: desde 1100 / desde 600
AS DE LAS MATES: desde 1150 / desde 750
GENIO DE LAS MATES: desde 1200 / desde 1000
QUORVANT: desde 1230 / desde 1250

Cuando hayas jugado más de diez partidas de un tipo, tu nueva media se compara con la media de las diez partidas anteriores a la última. Si ha subido a un rango más alto, asciendes, y el resumen de puntuaciones te lo dice.</translation>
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
        <translation>Jugar a este juego te ayudará a aprender álgebra.

El álgebra trata de fórmulas: reglas que convierten unos números en otros. En clase normalmente te dan una fórmula y te piden que la uses. Zenquo entrena esa habilidad, y la más difícil que viene después: mirar unos números y encontrar la regla que hay detrás de ellos.

Lo que practicas:
Trabajar con números negativos, valores absolutos, cuadrados y cubos, y divisiones descartando el resto, hasta que te salgan rápido y sin errores.
Leer una fórmula y sustituir en ella los números en el orden correcto (Calcular el valor).
Reconocer qué fórmula encaja con un conjunto de números (Elegir la fórmula).
Descubrir patrones en una tabla y deducir a partir de ellos una fórmula, y después usarla (Descubrir la fórmula y calcular). Esto es lo que hacen los científicos con sus mediciones.
Pensar en funciones de dos variables, que volverás a encontrar en gráficas, en ciencias y en las matemáticas de cursos posteriores.

Por qué funciona:
Cada respuesta, correcta o incorrecta, va seguida de una solución paso a paso, así que aprendes de cada problema.
Las funciones llegan de una en una, desde la sencillísima Máximo(x,y) hasta a|x³| + b|y³| + c, y cada nivel se apoya en el anterior.
La bonificación por tiempo, los rangos y los ascensos te premian por ganar rapidez y precisión, así que puedes ver cómo mejoras.
El juego ¡Combate! te permite retar a un amigo.</translation>
    </message>
    <message>
        <source>1.  Before advancing to a higher level, practice the function under the Level menu.

2.  Read the step-by-step solution after every problem, especially after a wrong answer. It shows exactly where the numbers come from.

3.  Start with the fourth column. Its x is always 0 (in the formulas that divide by x it is shown as 1), so everything that depends on x drops out there. For z = ax + b, the z of that column is b. The y row usually holds a 0 somewhere too, which gives you the same help for the y formulas.

4.  Ask whether x or y is doing the work. The x row is sorted from smallest to largest; if the z row rises or falls steadily along with it, the formula most likely uses x. If not, look at the y row.

5.  Look at the signs and the sizes. If z stays the same for a number and its negative, or never turns negative, think of absolute values or squares. If z runs into the hundreds, think of cubes. If z is much smaller than x and y, think of a quotient or an average with the remainder dropped.

6.  Accuracy beats speed. The time bonus is at most 32 points (27 in Figure Formula and Calculate), but a wrong answer costs 20 points and the 100 points you could have earned. In Figure Formula and Calculate, a hint costs only the time bonus, so if you are unsure, wait for it.

7.  Use Browsing to study a new function before you play it: choose the Combat game and press &quot;Skip Problem&quot; to see each answer and its explanation without losing any points.</source>
        <translation>1.  Antes de avanzar a un nivel más alto, practica la función desde el menú Nivel.

2.  Lee la solución paso a paso después de cada problema, sobre todo después de una respuesta incorrecta. Muestra exactamente de dónde salen los números.

3.  Empieza por la cuarta columna. Su x es siempre 0 (en las fórmulas que dividen entre x se muestra como 1), así que ahí desaparece todo lo que depende de x. Para z = ax + b, la z de esa columna es b. La fila de y también suele tener un 0 en algún sitio, que te ayuda de la misma manera con las fórmulas de y.

4.  Pregúntate si es la x o la y la que hace el trabajo. La fila de x está ordenada de menor a mayor; si la fila de z sube o baja de forma constante junto con ella, lo más probable es que la fórmula use x. Si no, mira la fila de y.

5.  Fíjate en los signos y en los tamaños. Si z es igual para un número y para su opuesto, o nunca se vuelve negativa, piensa en valores absolutos o en cuadrados. Si z llega a los cientos, piensa en cubos. Si z es mucho más pequeña que x e y, piensa en un cociente o en una media descartando el resto.

6.  La precisión vale más que la rapidez. La bonificación por tiempo es como mucho de 32 puntos (27 en Descubrir la fórmula y calcular), pero una respuesta incorrecta cuesta 20 puntos y los 100 puntos que podrías haber ganado. En Descubrir la fórmula y calcular, una pista solo cuesta la bonificación por tiempo, así que, si tienes dudas, espérala.

7.  Usa Explorar para estudiar una función nueva antes de jugarla: elige el juego ¡Combate! y pulsa &quot;Saltar problema&quot; para ver cada respuesta y su explicación sin perder ningún punto.</translation>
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
        <translation>¡Combate! es un juego para dos jugadores que comparten un teclado: el jugador Q y el jugador P.

CÓMO EMPEZAR
Elige &quot;¡Combate! Partida de Zenquo&quot; en el menú Opciones. Usa los menús Nivel y Modos de juego para elegir las funciones y el modo de juego, exactamente igual que en una partida de un jugador. Hay que sentarse de manera que el jugador Q llegue a la tecla Q y el jugador P a la tecla P, y ponerse de acuerdo en quién maneja el ratón. Haz clic en el botón de empezar para mostrar el primer problema.

PEDIR TURNO
Los dos jugadores miran el mismo problema. En cuanto veas la respuesta, pulsa tu tecla: Q para el jugador Q, P para el jugador P. El primer jugador que pulsa pide turno; aparece un marco verde alrededor del nombre de ese jugador y el nombre del otro jugador se vuelve gris.

RESPONDER
Después de pedir turno tienes unos 7 segundos para hacer clic en la respuesta; el tiempo que queda se muestra en la barra de estado.
Una respuesta correcta gana 1 punto.
Una respuesta incorrecta, o quedarse sin tiempo, pierde 1 punto. Los puntos pueden bajar de cero.

ROBAR
Cuando el primer jugador falla, el otro jugador tiene la oportunidad de robar. Su nombre vuelve a ponerse negro y empieza una cuenta atrás para robar (150 segundos; se muestra como &quot;Tiempo de robo&quot;). Para robar, pulsa tu tecla y responde, de nuevo en unos 7 segundos. Una respuesta correcta gana 1 punto; una incorrecta pierde 1. Cada jugador tiene como mucho un turno por problema. Si los dos fallan, se muestran la respuesta correcta y su solución paso a paso.

SALTAR
Si ningún jugador sabe la respuesta, haz clic en &quot;Saltar problema&quot;. Se muestran la respuesta correcta y la solución, y no cambian los puntos de nadie. Después haz clic en el botón Siguiente.

GANAR
La barra de estado muestra las dos puntuaciones. El primer jugador que llega a 5 puntos, contados al final de un problema, gana la partida. Haz clic en &quot;Jugar otra vez&quot; para empezar enseguida una partida nueva.

Las partidas de ¡Combate! no se guardan en tu historial de puntuaciones y no tienen resumen de puntuaciones. Para volver a las partidas con puntuación, elige &quot;Partida de diez problemas&quot; o &quot;Partida contrarreloj&quot; en el menú Opciones.</translation>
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
        <translation>Cuando un problema ha terminado y se ven los pasos de su solución, haz clic en el botón &quot;Imagen&quot;, abajo a la izquierda del tablero (o pulsa la tecla V), para ver la función entera de la que sale la tabla, con los números a, b y c propios del problema.

EL MAPA DE CALOR
El cuadrado de la izquierda es un mapa de z. Cada cuadradito representa un par de números enteros x e y: x crece hacia la derecha, y crece hacia arriba, y el color indica lo grande que es z en ese punto. La leyenda de colores que hay junto al mapa da la escala: azul para la z más pequeña, gris para la intermedia, rojo para la más grande.

Las finas líneas negras son curvas de nivel. A lo largo de una línea, z mantiene el mismo valor redondo, como las líneas de igual altura en un mapa de colinas. Donde las líneas se amontonan, z cambia deprisa; donde están muy separadas, cambia despacio. Para z = |x| + |y| las líneas son rombos alrededor del punto más bajo; para Máximo(x,y) se doblan en ángulo recto sobre la recta en la que x = y.

Las ocho marcas redondas son las columnas de la tabla del problema, cada una numerada con el número de su columna. La columna que tenías que calcular lleva un anillo amarillo, el mismo amarillo que la enmarcaba en el tablero.

LA SUPERFICIE
A la derecha, la misma función se levanta como una superficie: el suelo contiene x e y, y la altura es z. Arrástrala con el botón izquierdo del ratón, o pulsa las teclas de flecha, para girarla y mirarla desde otro lado: izquierda y derecha la hacen girar, arriba y abajo la inclinan. Al abrirse la imagen, la superficie tiene el foco del teclado (la de la fórmula correcta, cuando hay dos); Tab pasa al siguiente control y Mayús+Tab vuelve al anterior. Haz clic en la superficie con el botón derecho del ratón para ver los valores en ese punto. Las etiquetas numeradas son las columnas de la tabla, colocadas a su propia altura z; con la fórmula correcta, cada etiqueta queda sobre la superficie. La superficie necesita OpenGL; donde el ordenador no puede mostrarla, se muestra solo el mapa de calor y una frase debajo lo indica.

UNA FÓRMULA INCORRECTA
Cuando has elegido una fórmula incorrecta en Elegir la fórmula, la imagen muestra la fórmula correcta y la tuya una al lado de la otra, con los puntos de la tabla en las dos. Tu fórmula se dibuja con los números que más la acercan a la tabla. En el mapa de tu fórmula, un punto en el que la fórmula falla tiene un borde rojo, y en su superficie esa etiqueta flota por encima o por debajo de la superficie: ahí es donde la fórmula y la tabla no coinciden.

Cierra la imagen con Cerrar o con la tecla Esc; el tablero queda tal como lo dejaste.</translation>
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
        <translation>Todo Zenquo se puede jugar solo con el teclado, y un lector de pantalla lee el tablero: las casillas, la fórmula, las pistas, las instrucciones, la barra de estado y cada paso de la solución. Pulsa F1 en el tablero o en el resumen de puntuaciones, o elige Jugar con el teclado en el menú Ayuda, para abrir esta página.

EN EL TABLERO
Enter o Espacio: pulsa el botón de empezar (&quot;empezar&quot;, &quot;Siguiente&quot;, &quot;ver puntos&quot; o &quot;Jugar otra vez&quot;).
1 a 5: hacen clic en las casillas de respuesta, contadas desde la izquierda entre las que se muestran (1 es la casilla morada que está más a la izquierda).
1 a 5 en Elegir la fórmula: marcan las opciones de fórmula, contadas desde arriba.
S: pulsa &quot;Saltar problema&quot; donde se muestra (¡Combate!).
V: abre la imagen de la función cuando ya se ve la solución.
R, o el botón Escuchar junto al botón Imagen: escucha la instrucción, la fórmula y la columna que se pregunta, o la solución paso a paso mientras se ve, en el idioma de las pantallas. Hace falta un motor de voz en el ordenador (speech-dispatcher con espeak-ng); sin él, R no hace nada y el botón desaparece.
Una tecla que en ese momento no hace nada con el ratón tampoco hace nada desde el teclado: las casillas de respuesta solo aceptan un número cuando el problema está abierto, y el botón de empezar solo mientras se muestra.

¡COMBATE!
Q: el jugador Q pide turno.
P: el jugador P pide turno.
Después de pedir turno, los números responden por el jugador que ha pedido turno; los números pulsados antes de que nadie pida turno no se tienen en cuenta.

LOS MENÚS
F10 abre el primer menú, Alt sola lleva a la barra de menús, y Alt con la primera letra de un menú lo abre: Alt+N Nivel, Alt+M Modos de juego, Alt+O Opciones, Alt+C Configuración, Alt+U Ayuda, Alt+S Salir. Las teclas de flecha recorren los menús, Enter elige una entrada y Esc cierra el menú.

LA VENTANA
Ctrl++: ampliar.
Ctrl+-: reducir.
Ctrl+0: volver al tamaño original.
F11: pantalla completa, y volver.

LAS OTRAS PANTALLAS
Inicio de sesión: escribe tu nombre y pulsa Enter, o pulsa Tab para llegar a la lista de jugadores, elige tu nombre con las teclas de flecha y pulsa Enter.
Resumen de puntuaciones: Alt+P vuelve a jugar el mismo juego y Alt+A avanza al siguiente juego recomendado; Tab pasa de un botón a otro, y Enter o Espacio pulsa el que tiene el anillo de foco.
La Ayuda, la pregunta al salir y la ventana Acerca de: Tab y las teclas de flecha pasan de un botón a otro, Enter pulsa el que tiene el foco y Esc cierra la ventana (en la pregunta al salir, Esc significa No).</translation>
    </message>
    <message>
        <source>Instructions For Beginners</source>
        <translation>Instrucciones para principiantes</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>drop remainder</source>
        <extracomment>The glossary&apos;s title for this topic is written in small letters.</extracomment>
        <translation>descartar el resto</translation>
    </message>
    <message>
        <source>Browsing</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <source>What Is Algebra?</source>
        <translation>¿Qué es el álgebra?</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Sistema de puntuación</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>¿Por qué jugar?</translation>
    </message>
    <message>
        <source>Hints and Strategies</source>
        <translation>Consejos y estrategias</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Instrucciones del juego ¡Combate!</translation>
    </message>
    <message>
        <source>Pictures of functions</source>
        <translation>Imágenes de funciones</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Glossary</source>
        <extracomment>The caption of the help window for the glossary&apos;s topics.</extracomment>
        <translation>Glosario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Hint %1: %2</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula. One blank after the colon here, two in &quot;Hint %1: %2&quot;.</extracomment>
        <translation>Pista %1: %2</translation>
    </message>
    <message>
        <source>Hint %1:  %2</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula, which often starts with a blank of its own.</extracomment>
        <translation>Pista %1:  %2</translation>
    </message>
    <message>
        <source>Hint %1: %2, a = %3</source>
        <extracomment>%1 is the hint&apos;s number, %2 a formula, %3 the value of a.</extracomment>
        <translation>Pista %1: %2, a = %3</translation>
    </message>
    <message>
        <source>Hint %1:  %2, a = %3</source>
        <translation>Pista %1:  %2, a = %3</translation>
    </message>
    <message>
        <source>Hint %1: %2, drop remainder</source>
        <extracomment>%1 is the hint&apos;s number, %2 a quotient such as &quot;z = x/y&quot;.</extracomment>
        <translation>Pista %1: %2, descartar el resto</translation>
    </message>
    <message>
        <source>Hint %1: %2, drop remainder, a = %3</source>
        <extracomment>%1 is the hint&apos;s number, %2 a quotient such as &quot;z = a(x/y)&quot;, %3 the value of a.</extracomment>
        <translation>Pista %1: %2, descartar el resto, a = %3</translation>
    </message>
    <message>
        <source>z = Maximum(x,y)</source>
        <translation>z = Máximo(x,y)</translation>
    </message>
    <message>
        <source>z = Minimum(x,y)</source>
        <translation>z = Mínimo(x,y)</translation>
    </message>
    <message>
        <source>z = Maximum(|x|,|y|)</source>
        <translation>z = Máximo(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = Minimum(|x|,|y|)</source>
        <translation>z = Mínimo(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = a times the Maximum(x,y)</source>
        <translation>z = a por Máximo(x,y)</translation>
    </message>
    <message>
        <source>z = a times the Minimum(x,y)</source>
        <translation>z = a por Mínimo(x,y)</translation>
    </message>
    <message>
        <source>z = a times the Maximum(|x|,|y|)</source>
        <translation>z = a por Máximo(|x|,|y|)</translation>
    </message>
    <message>
        <source>z = a times the Minimum(|x|,|y|)</source>
        <translation>z = a por Mínimo(|x|,|y|)</translation>
    </message>
    <message>
        <source> z = Minimum(x,y) or z = Maximum(x,y)</source>
        <extracomment>Begins with a blank, which follows the blank after &quot;Hint 1:&quot;.</extracomment>
        <translation> z = Mínimo(x,y) o z = Máximo(x,y)</translation>
    </message>
    <message>
        <source> z = Minimum(|x|,|y|) or z = Maximum(|x|,|y|)</source>
        <translation> z = Mínimo(|x|,|y|) o z = Máximo(|x|,|y|)</translation>
    </message>
    <message>
        <source> z = a times the Min(x,y) or z = a times the Max(x,y)</source>
        <extracomment>The first hint at the last level, shown on its own: it has no &quot;Hint 1:&quot; and begins with a blank.</extracomment>
        <translation> z = a por Mínimo(x,y) o z = a por Máximo(x,y)</translation>
    </message>
    <message>
        <source> z = a times the Min(|x|,|y|) or z = a times the Max(|x|,|y|)</source>
        <translation> z = a por Mínimo(|x|,|y|) o z = a por Máximo(|x|,|y|)</translation>
    </message>
    <message>
        <source> z =  average of x and y, drop remainder</source>
        <extracomment>Begins with a blank and holds two after &quot;z =&quot;: both are part of the design.</extracomment>
        <translation> z =  media de x e y, descartar el resto</translation>
    </message>
    <message>
        <source> z =  average of |x| and |y|, drop remainder </source>
        <translation> z =  media de |x| e |y|, descartar el resto </translation>
    </message>
    <message>
        <source> z =  a plus the average of x and y, drop remainder </source>
        <translation> z =  a más la media de x e y, descartar el resto </translation>
    </message>
    <message>
        <source> z =  a plus the average of |x| and |y|, drop remainder </source>
        <translation> z =  a más la media de |x| e |y|, descartar el resto </translation>
    </message>
    <message>
        <source> z =  a plus the average of |x| and |y| + </source>
        <extracomment>The formula really ends in &quot; + &quot;: the value of a follows it in the hint.</extracomment>
        <translation> z =  a más la media de |x| e |y| + </translation>
    </message>
    <message>
        <source>z = a(x/y) or z = a(y/x)  drop remainder</source>
        <translation>z = a(x/y) o z = a(y/x)  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|x|/y) or z = a(|y|/x)  drop remainder</source>
        <translation>z = a(|x|/y) o z = a(|y|/x)  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(x²/y) or z = a(y²/x)  drop remainder</source>
        <translation>z = a(x²/y) o z = a(y²/x)  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(x³/y) or z = a(y³/x)  drop remainder</source>
        <translation>z = a(x³/y) o z = a(y³/x)  descartar el resto</translation>
    </message>
    <message>
        <source>z = a(|x³|/y) or z = a(|y³|/x)  drop remainder</source>
        <translation>z = a(|x³|/y) o z = a(|y³|/x)  descartar el resto</translation>
    </message>
    <message>
        <source>z = x/y or z = y/x  drop remainder</source>
        <translation>z = x/y o z = y/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = |x|/y or z = |y|/x  drop remainder</source>
        <translation>z = |x|/y o z = |y|/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = x²/y or z = y²/x  drop remainder</source>
        <translation>z = x²/y o z = y²/x  descartar el resto</translation>
    </message>
    <message>
        <source>z = |x³|/y or z = |y³|/x  drop remainder</source>
        <translation>z = |x³|/y o z = |y³|/x  descartar el resto</translation>
    </message>
    <message>
        <source> z = ax + b or z = ay + b</source>
        <translation> z = ax + b o z = ay + b</translation>
    </message>
    <message>
        <source> z = a|x| + b or z = a|y| + b</source>
        <translation> z = a|x| + b o z = a|y| + b</translation>
    </message>
    <message>
        <source> z = ax² + b or z = ay² + b</source>
        <translation> z = ax² + b o z = ay² + b</translation>
    </message>
    <message>
        <source> z = ax³ + b or z = ay³ + b</source>
        <translation> z = ax³ + b o z = ay³ + b</translation>
    </message>
    <message>
        <source> z = a|x³| + b or z = a|y³| + b</source>
        <translation> z = a|x³| + b o z = a|y³| + b</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Score Not Saved</source>
        <translation>Puntuación no guardada</translation>
    </message>
    <message>
        <source>Sorry, the result of this game could not be saved.  The folder of the game may be read-only or the disk may be full.  You can go on playing, but this game will not count in your scores.</source>
        <translation>Lo sentimos, no se pudo guardar el resultado de esta partida.  Puede que la carpeta del juego sea de solo lectura o que el disco esté lleno.  Puedes seguir jugando, pero esta partida no contará en tus puntuaciones.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>Level 1  either of two functions</source>
        <extracomment>The blanks and dashes of these level captions are designed; keep them as they stand.</extracomment>
        <translation>Nivel 1  una de dos funciones</translation>
    </message>
    <message>
        <source>Level 2  any of three functions</source>
        <translation>Nivel 2  cualquiera de tres funciones</translation>
    </message>
    <message>
        <source>Level 3  any of four functions</source>
        <translation>Nivel 3  cualquiera de cuatro funciones</translation>
    </message>
    <message>
        <source>Level 4  any of five functions</source>
        <translation>Nivel 4  cualquiera de cinco funciones</translation>
    </message>
    <message>
        <source>Level 5 - any of six functions</source>
        <translation>Nivel 5 - cualquiera de seis funciones</translation>
    </message>
    <message>
        <source>Level 6-  any of seven functions</source>
        <translation>Nivel 6-  cualquiera de siete funciones</translation>
    </message>
    <message>
        <source>Level 7 - any of eight functions</source>
        <translation>Nivel 7 - cualquiera de ocho funciones</translation>
    </message>
    <message>
        <source>Level 8 -  any of nine functions</source>
        <translation>Nivel 8 -  cualquiera de nueve funciones</translation>
    </message>
    <message>
        <source>Level 9 - any of ten functions</source>
        <translation>Nivel 9 - cualquiera de diez funciones</translation>
    </message>
    <message>
        <source>Level 10 - any of 11 functions</source>
        <translation>Nivel 10 - cualquiera de 11 funciones</translation>
    </message>
    <message>
        <source>Level 11 -  any of 12 functions</source>
        <translation>Nivel 11 -  cualquiera de 12 funciones</translation>
    </message>
    <message>
        <source>Level 12 -  any of 13 functions</source>
        <translation>Nivel 12 -  cualquiera de 13 funciones</translation>
    </message>
    <message>
        <source>Level 13 -  any of 14 functions</source>
        <translation>Nivel 13 -  cualquiera de 14 funciones</translation>
    </message>
    <message>
        <source>Level 14 -  any of 15 functions</source>
        <translation>Nivel 14 -  cualquiera de 15 funciones</translation>
    </message>
    <message>
        <source>Level 15 -  any of 16 functions</source>
        <translation>Nivel 15 -  cualquiera de 16 funciones</translation>
    </message>
    <message>
        <source>Level 16 -  any of 17 functions</source>
        <translation>Nivel 16 -  cualquiera de 17 funciones</translation>
    </message>
    <message>
        <source>Level 17 -  any of 18 functions</source>
        <translation>Nivel 17 -  cualquiera de 18 funciones</translation>
    </message>
    <message>
        <source>Level 18 -  any of 19 functions</source>
        <translation>Nivel 18 -  cualquiera de 19 funciones</translation>
    </message>
    <message>
        <source>Level 19 -  any of 20 functions</source>
        <translation>Nivel 19 -  cualquiera de 20 funciones</translation>
    </message>
    <message>
        <source>Level 20 -  any of 21 functions</source>
        <translation>Nivel 20 -  cualquiera de 21 funciones</translation>
    </message>
    <message>
        <source>Level 21 - Quorvant! More Parameters</source>
        <translation>Nivel 21 - ¡Quorvant! Más parámetros</translation>
    </message>
    <message>
        <source>Level  1  Either of two functions.</source>
        <translation>Nivel  1  Una de dos funciones.</translation>
    </message>
    <message>
        <source>Level  2  Any of three functions</source>
        <translation>Nivel  2  Cualquiera de tres funciones</translation>
    </message>
    <message>
        <source>Level  3  Any of four functions</source>
        <translation>Nivel  3  Cualquiera de cuatro funciones</translation>
    </message>
    <message>
        <source>Level  4  Any of five functions</source>
        <translation>Nivel  4  Cualquiera de cinco funciones</translation>
    </message>
    <message>
        <source>Level  5  Any of six functions</source>
        <translation>Nivel  5  Cualquiera de seis funciones</translation>
    </message>
    <message>
        <source>Level  6  Any of seven functions</source>
        <translation>Nivel  6  Cualquiera de siete funciones</translation>
    </message>
    <message>
        <source>Level  7  Any of eight functions</source>
        <translation>Nivel  7  Cualquiera de ocho funciones</translation>
    </message>
    <message>
        <source>Function 1  z = Maximum(x,y) or z =Minimum(x,y)</source>
        <extracomment>The formulas and their blanks are designed; only the words around them are to be translated.</extracomment>
        <translation>Función 1  z = Máximo(x,y) o z =Mínimo(x,y)</translation>
    </message>
    <message>
        <source>Function 2  z = Maximum( |x| , |y| ) or z = Minimum( |x| , |y| )</source>
        <translation>Función 2  z = Máximo( |x| , |y| ) o z = Mínimo( |x| , |y| )</translation>
    </message>
    <message>
        <source>Function 3  Average, z = (x + y)/2  Drop Remainder</source>
        <translation>Función 3  Media, z = (x + y)/2  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 4  Average of Absolute Values, z = ( | x |  + | y| )/2</source>
        <translation>Función 4  Media de los valores absolutos, z = ( | x |  + | y| )/2</translation>
    </message>
    <message>
        <source>Function 5  z = x/y  or  z = y/x  Drop Remainder</source>
        <translation>Función 5  z = x/y  o  z = y/x  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 6  z = |x|/y  or  z = |y|/x  Drop Remainder</source>
        <translation>Función 6  z = |x|/y  o  z = |y|/x  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 7  z = ax + b  or  z = ay + b</source>
        <translation>Función 7  z = ax + b  o  z = ay + b</translation>
    </message>
    <message>
        <source>Function 8   z = a|x| + b  or  z = a|y| + b</source>
        <translation>Función 8   z = a|x| + b  o  z = a|y| + b</translation>
    </message>
    <message>
        <source>Function 9  z = ax ² + b  or  z = ay²  + b</source>
        <translation>Función 9  z = ax ² + b  o  z = ay²  + b</translation>
    </message>
    <message>
        <source>Function 10  z = axy+ b</source>
        <translation>Función 10  z = axy+ b</translation>
    </message>
    <message>
        <source>Function 11   z = a|xy|+ b</source>
        <translation>Función 11   z = a|xy|+ b</translation>
    </message>
    <message>
        <source>Function 12  z = x²/y  or  z = y²/x  Drop Remainder</source>
        <translation>Función 12  z = x²/y  o  z = y²/x  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 13  z = x³/y  or  z = y³/x  Drop Remainder</source>
        <translation>Función 13  z = x³/y  o  z = y³/x  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 14  z = |x³|/y  or  z = |y³|/x  Drop Remainder</source>
        <translation>Función 14  z = |x³|/y  o  z = |y³|/x  Descartar el resto</translation>
    </message>
    <message>
        <source>Function 15  z = ax ³+ b  or  z = ay³ + b</source>
        <translation>Función 15  z = ax ³+ b  o  z = ay³ + b</translation>
    </message>
    <message>
        <source>Function 16   z = a|x| ³+ b  or  z = a|y|³ + b</source>
        <translation>Función 16   z = a|x| ³+ b  o  z = a|y|³ + b</translation>
    </message>
    <message>
        <source>Function 17  z = ax + by + c</source>
        <translation>Función 17  z = ax + by + c</translation>
    </message>
    <message>
        <source>Function 18   z = a|x| + b|y|+ c</source>
        <translation>Función 18   z = a|x| + b|y|+ c</translation>
    </message>
    <message>
        <source>Function 19  z = ax ² + by² + c</source>
        <translation>Función 19  z = ax ² + by² + c</translation>
    </message>
    <message>
        <source>Function 20  z = ax ³+ by³+ c</source>
        <translation>Función 20  z = ax ³+ by³+ c</translation>
    </message>
    <message>
        <source>Function 21  z = a|x| ³+ b|y|³+ c</source>
        <translation>Función 21  z = a|x| ³+ b|y|³+ c</translation>
    </message>
    <message>
        <source>Calculate Value</source>
        <translation>Calcular el valor</translation>
    </message>
    <message>
        <source>Choose Formula</source>
        <translation>Elegir la fórmula</translation>
    </message>
    <message>
        <source>Figure Formula and Calculate</source>
        <translation>Descubrir la fórmula y calcular</translation>
    </message>
    <message>
        <source>%1  Seconds</source>
        <extracomment>%1 is 5; the two blanks before the word are designed.</extracomment>
        <translation>%1  segundos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <extracomment>%1 is 30; the board&apos;s menu writes this one entry in small letters.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>No Hint</source>
        <translation>Sin pistas</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <extracomment>%1 is a number of seconds, 10 to 60.</extracomment>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Instructions For Beginners</source>
        <translation>Instrucciones para principiantes</translation>
    </message>
    <message>
        <source> General Description</source>
        <translation> Descripción general</translation>
    </message>
    <message>
        <source>General Description</source>
        <translation>Descripción general</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Sistema de puntuación</translation>
    </message>
    <message>
        <source>Combat! Game Instructions</source>
        <translation>Instrucciones del juego ¡Combate!</translation>
    </message>
    <message>
        <source>Browsing (recommended)</source>
        <translation>Explorar (recomendado)</translation>
    </message>
    <message>
        <source>What is algebra?</source>
        <translation>¿Qué es el álgebra?</translation>
    </message>
    <message>
        <source>What Is Algebra?</source>
        <translation>¿Qué es el álgebra?</translation>
    </message>
    <message>
        <source>Why Play?</source>
        <translation>¿Por qué jugar?</translation>
    </message>
    <message>
        <source>Game Tips and Strategies</source>
        <translation>Consejos y estrategias del juego</translation>
    </message>
    <message>
        <source>About Zenquo</source>
        <translation>Acerca de Zenquo</translation>
    </message>
    <message>
        <source>Pictures of functions</source>
        <translation>Imágenes de funciones</translation>
    </message>
    <message>
        <source>Playing with the keyboard</source>
        <translation>Jugar con el teclado</translation>
    </message>
    <message>
        <source>Absolute Value</source>
        <translation>Valor absoluto</translation>
    </message>
    <message>
        <source>Drop Remainder</source>
        <translation>Descartar el resto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Algebra Game</source>
        <translation>Juego de álgebra</translation>
    </message>
    <message>
        <source>Individual Function Practice Game</source>
        <translation>Juego de práctica de una función</translation>
    </message>
    <message>
        <source>Ways To Play</source>
        <translation>Modos de juego</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Hint Delay</source>
        <translation>Espera de las pistas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Glossary</source>
        <translation>Glosario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Partida de diez problemas</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Partida contrarreloj</translation>
    </message>
    <message>
        <source>Combat! Zenquo Game</source>
        <translation>¡Combate! Partida de Zenquo</translation>
    </message>
    <message>
        <source>Practise my weak functions</source>
        <translation>Practicar mis funciones débiles</translation>
    </message>
    <message>
        <source>My Progress</source>
        <translation>Mi progreso</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Desktop language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Designed</source>
        <translation>Diseño original</translation>
    </message>
    <message>
        <source>High contrast</source>
        <translation>Alto contraste</translation>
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
        <translation>Sin límite de tiempo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>NextGame</name>
    <message>
        <source>Individual Function Practice Game...</source>
        <translation>Juego de práctica de una función...</translation>
    </message>
    <message>
        <source>Algebra Game...</source>
        <translation>Juego de álgebra...</translation>
    </message>
    <message>
        <source>Function %1...</source>
        <extracomment>%1 is the function&apos;s number, 1 to 21.</extracomment>
        <translation>Función %1...</translation>
    </message>
    <message>
        <source>Quorvant Level</source>
        <translation>Nivel Quorvant</translation>
    </message>
    <message>
        <source>Quorvant Level...</source>
        <translation>Nivel Quorvant...</translation>
    </message>
    <message>
        <source>Level %1...</source>
        <extracomment>%1 is the level&apos;s number, 1 to 20.</extracomment>
        <translation>Nivel %1...</translation>
    </message>
    <message>
        <source>Calculate Value</source>
        <translation>Calcular el valor</translation>
    </message>
    <message>
        <source>Choose Formula </source>
        <extracomment>The blank at the end is designed: the message reads &quot;Choose Formula . &quot;.</extracomment>
        <translation>Elegir la fórmula </translation>
    </message>
    <message>
        <source>Figure Formula and Calculate </source>
        <extracomment>The blank at the end is designed, as in &quot;Choose Formula &quot;.</extracomment>
        <translation>Descubrir la fórmula y calcular </translation>
    </message>
    <message>
        <source>You were playing the %1%2%3. <byte value="xd"/><byte value="xd"/> You will be advanced to the %4%5%6. </source>
        <extracomment>The game played, then the game to come, each as its kind (%1, %4), its game (%2, %5) and its way to play (%3, %6). The two line breaks and the blanks around them are designed.</extracomment>
        <translation>Estabas jugando al %1%2%3. <byte value="xd"/><byte value="xd"/> Ahora pasarás al %4%5%6. </translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Picture of the Function</source>
        <translation>Imagen de la función</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Right formula:  </source>
        <extracomment>Put before the right formula&apos;s caption; the two blanks at the end are designed.</extracomment>
        <translation>Fórmula correcta:  </translation>
    </message>
    <message>
        <source>Your choice:  </source>
        <extracomment>Put before the caption of the formula the player chose; the two blanks at the end are designed.</extracomment>
        <translation>Tu elección:  </translation>
    </message>
    <message>
        <source>Heat map of z</source>
        <translation>Mapa de calor de z</translation>
    </message>
    <message>
        <source>Surface of z</source>
        <translation>Superficie de z</translation>
    </message>
    <message>
        <source>Colour legend of z</source>
        <translation>Leyenda de colores de z</translation>
    </message>
    <message>
        <source>Turn the surface: drag it with the left mouse button or use the arrow keys.  Tab: next control.  Close: Esc.</source>
        <translation>Gira la superficie: arrástrala con el botón izquierdo del ratón o usa las teclas de flecha.  Tab: siguiente control.  Cerrar: Esc.</translation>
    </message>
    <message>
        <source>The 3D surface needs OpenGL, which this display does not offer, so the heat map is shown alone.</source>
        <translation>La superficie en 3D necesita OpenGL, que esta pantalla no ofrece, así que solo se muestra el mapa de calor.</translation>
    </message>
    <message>
        <source>The 3D surface cannot be shown: %1</source>
        <extracomment>%1 says why, in English: the surface&apos;s module is missing or damaged.</extracomment>
        <translation>No se puede mostrar la superficie en 3D: %1</translation>
    </message>
    <message>
        <source>Right formula: %1. %2</source>
        <extracomment>%1 is the formula, %2 the sentence on the range of z.</extracomment>
        <translation>Fórmula correcta: %1. %2</translation>
    </message>
    <message>
        <source>Your choice: %1. %2</source>
        <extracomment>%1 is the formula the player chose, %2 the sentence on the range of z.</extracomment>
        <translation>Tu elección: %1. %2</translation>
    </message>
    <message>
        <source>Over x from %1 to %2 and y from %3 to %4, z runs from %5 to %6.</source>
        <translation>Para x de %1 a %2 e y de %3 a %4, z va de %5 a %6.</translation>
    </message>
    <message>
        <source>It misses the table&apos;s z in column %1.</source>
        <extracomment>%1 is the number of one column of the table.</extracomment>
        <translation>No coincide con la z de la tabla en la columna %1.</translation>
    </message>
    <message>
        <source>It misses the table&apos;s z in columns %1.</source>
        <extracomment>%1 lists the numbers of the columns, &quot;2, 5, 7&quot;.</extracomment>
        <translation>No coincide con la z de la tabla en las columnas %1.</translation>
    </message>
    <message>
        <source>The table&apos;s points:</source>
        <translation>Los puntos de la tabla:</translation>
    </message>
    <message>
        <source>column %1: x = %2, y = %3, z = %4</source>
        <extracomment>One column of the table: %1 its number, %2 to %4 its x, y and z.</extracomment>
        <translation>columna %1: x = %2, y = %3, z = %4</translation>
    </message>
    <message>
        <source>column %1 (asked): x = %2, y = %3, z = %4</source>
        <extracomment>The column whose z the player had to find: %1 its number, %2 to %4 its x, y and z.</extracomment>
        <translation>columna %1 (pedida): x = %2, y = %3, z = %4</translation>
    </message>
    <message>
        <source>From %1 (blue) to %2 (red)</source>
        <extracomment>The colour legend&apos;s description: %1 is the lowest z, %2 the highest.</extracomment>
        <translation>De %1 (azul) a %2 (rojo)</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Quillory Presents</source>
        <translation>Quillory presenta</translation>
    </message>
    <message>
        <source>Zenquo</source>
        <extracomment>The game&apos;s name on the splash screen.</extracomment>
        <translation>Zenquo</translation>
    </message>
    <message>
        <source>Press Any Key To Continue</source>
        <translation>Pulsa cualquier tecla para continuar</translation>
    </message>
    <message>
        <source>Hope you enjoyed playing!</source>
        <translation>¡Esperamos que te haya gustado jugar!</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Goodbye, %1!!!</source>
        <extracomment>%1 is the player&apos;s first name; before anyone has signed in it is empty (&quot;Goodbye, !!!&quot;).</extracomment>
        <translation>¡¡¡Adiós, %1!!!</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Practice function %1</source>
        <extracomment>%1 is the function&apos;s number, 1 to 21.</extracomment>
        <translation>Práctica de la función %1</translation>
    </message>
    <message>
        <source>Algebra level %1</source>
        <translation>Álgebra (nivel %1)</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>A kind of game: %1 the game (&quot;Algebra level 4&quot;), %2 the way to play, %3 Ten Problem or Time Trial Game, as the menus name them.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>No games of this kind yet</source>
        <translation>Todavía no hay partidas de este tipo</translation>
    </message>
    <message>
        <source>%1 Time Trial</source>
        <extracomment>%1 is a game, e.g. &quot;Algebra level 4&quot;: the games of it played as Time Trial Games.</extracomment>
        <translation>%1 contrarreloj</translation>
    </message>
    <message>
        <source>Your first %1 game: %2</source>
        <extracomment>%1 is the game (&quot;Algebra level 4&quot;), %2 the score.</extracomment>
        <translation>Tu primera partida de %1: %2</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3</source>
        <extracomment>The last %1 games (up to 5) of the game %2 (&quot;Algebra level 4&quot;) averaged %3.</extracomment>
        <translation>Media de tus últimas %1 partidas de %2: %3</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, up %4 from the game before</source>
        <extracomment>%1 games of %2 averaged %3, %4 more than the one game before them.</extracomment>
        <translation>Media de tus últimas %1 partidas de %2: %3, %4 más que la partida anterior</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, up %4 from the %5 before</source>
        <translation>Media de tus últimas %1 partidas de %2: %3, %4 más que las %5 anteriores</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, down %4 from the game before</source>
        <extracomment>%1 games of %2 averaged %3, %4 less than the one game before them.</extracomment>
        <translation>Media de tus últimas %1 partidas de %2: %3, %4 menos que la partida anterior</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, down %4 from the %5 before</source>
        <translation>Media de tus últimas %1 partidas de %2: %3, %4 menos que las %5 anteriores</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, the same as the game before</source>
        <extracomment>%1 games of %2 averaged %3, as the one game before them did.</extracomment>
        <translation>Media de tus últimas %1 partidas de %2: %3, igual que la partida anterior</translation>
    </message>
    <message>
        <source>Average of your last %1 %2 games: %3, the same as the %5 before</source>
        <translation>Media de tus últimas %1 partidas de %2: %3, igual que las %5 anteriores</translation>
    </message>
    <message>
        <source>Zenquo - Progress of %1</source>
        <translation>Zenquo - Progreso de %1</translation>
    </message>
    <message>
        <source>YOUR PROGRESS</source>
        <translation>TU PROGRESO</translation>
    </message>
    <message>
        <source>&amp;Way to play</source>
        <translation>&amp;Modo de juego</translation>
    </message>
    <message>
        <source>Game &amp;type</source>
        <translation>&amp;Tipo de partida</translation>
    </message>
    <message>
        <source>The chart cannot be shown: %1</source>
        <translation>No se puede mostrar el gráfico: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>F&amp;unctions</source>
        <translation>F&amp;unciones</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <source>YOUR FUNCTIONS</source>
        <translation>TUS FUNCIONES</translation>
    </message>
    <message>
        <source>How sure you are of each function</source>
        <translation>Cuánto dominas cada función</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>How sure</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Last answer</source>
        <translation>Última respuesta</translation>
    </message>
    <message>
        <source>Sure</source>
        <extracomment>Three answers in a row right at the first try without a hint.</extracomment>
        <translation>Seguro</translation>
    </message>
    <message>
        <source>Learning</source>
        <translation>Aprendiendo</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Todavía no</translation>
    </message>
    <message>
        <source>Not seen</source>
        <translation>Sin ver</translation>
    </message>
    <message>
        <source>Practise next: function %1, then function %2.</source>
        <extracomment>%1 and %2 are the numbers of two functions, the one to practise first first.</extracomment>
        <translation>Practica ahora la función %1 y después la función %2.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Chart of your scores</source>
        <translation>Gráfico de tus puntuaciones</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Average of last 5</source>
        <translation>Media de las últimas 5</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Mejor: %1</translation>
    </message>
</context>
<context>
    <name>Quit</name>
    <message>
        <source>Are You Sure You Want To Quit?</source>
        <translation>¿Seguro que quieres salir?</translation>
    </message>
    <message>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
</context>
<context>
    <name>Ranks</name>
    <message>
        <source>NOVICE</source>
        <extracomment>The ranks&apos; words on the score summary&apos;s ladders, lowest first.
----------
The same names in capitals, as &quot;Your old rank was %1.&quot; shows them.</extracomment>
        <translation>NOVATO</translation>
    </message>
    <message>
        <source>LEARNER</source>
        <translation>APRENDIZ</translation>
    </message>
    <message>
        <source>VETERAN</source>
        <translation>VETERANO</translation>
    </message>
    <message>
        <source>CALCULATOR</source>
        <translation>CALCULISTA</translation>
    </message>
    <message>
        <source>MATH PRO</source>
        <translation>EXPERTO EN MATES</translation>
    </message>
    <message>
        <source>MATH WHIZ</source>
        <translation>AS DE LAS MATES</translation>
    </message>
    <message>
        <source>MATH GENIUS</source>
        <translation>GENIO DE LAS MATES</translation>
    </message>
    <message>
        <source>QUORVANT</source>
        <translation>QUORVANT</translation>
    </message>
    <message>
        <source>novice</source>
        <extracomment>The ranks as the promotion sentences name them, lowest first: the second is the ladder&apos;s LEARNER.</extracomment>
        <translation>novato</translation>
    </message>
    <message>
        <source>player</source>
        <translation>jugador</translation>
    </message>
    <message>
        <source>veteran</source>
        <translation>veterano</translation>
    </message>
    <message>
        <source>calculator</source>
        <translation>calculista</translation>
    </message>
    <message>
        <source>math pro</source>
        <translation>experto en mates</translation>
    </message>
    <message>
        <source>math whiz</source>
        <translation>as de las mates</translation>
    </message>
    <message>
        <source>math genius</source>
        <translation>genio de las mates</translation>
    </message>
    <message>
        <source>Quorvant</source>
        <translation>Quorvant</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <translation>JUGADOR</translation>
    </message>
</context>
<context>
    <name>SignIn</name>
    <message>
        <source>You must enter your name to play!</source>
        <translation>¡Tienes que escribir tu nombre para jugar!</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>The title of the box that refuses a name.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Your name cannot contain a double quote (&quot;) or a special character such as a tab or a line break.  Please type your name with letters, numbers and blanks.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Tu nombre no puede contener comillas dobles (&quot;) ni caracteres especiales como un tabulador o un salto de línea.  Escribe tu nombre con letras, números y espacios.</translation>
    </message>
    <message>
        <source>Your name cannot contain an invisible character, such as a zero-width space or a mark that changes the writing direction.  Please type your name with letters, numbers and blanks.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Tu nombre no puede contener caracteres invisibles, como un espacio de ancho cero o una marca que cambia la dirección de la escritura.  Escribe tu nombre con letras, números y espacios.</translation>
    </message>
    <message>
        <source>Sorry, your first name is already being used by another player.  Please enter your first and last name.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Lo siento, otro jugador ya usa tu nombre.  Escribe tu nombre y tu apellido.</translation>
    </message>
    <message>
        <source>Name Error</source>
        <translation>Error en el nombre</translation>
    </message>
    <message>
        <source>Welcome to Zenquo</source>
        <translation>Te damos la bienvenida a Zenquo</translation>
    </message>
    <message>
        <source>Please Sign In</source>
        <translation>Inicia sesión</translation>
    </message>
    <message>
        <source>First time players, please type your name.  When you&apos;re done, click OK.</source>
        <extracomment>The two blanks between the sentences are designed.</extracomment>
        <translation>Si es tu primera vez, escribe tu nombre.  Cuando termines, haz clic en OK.</translation>
    </message>
    <message>
        <source>Otherwise, please select your name from the list.</source>
        <translation>Si no, elige tu nombre de la lista.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 equals %2</source>
        <extracomment>%1 is x, y or z, %2 the value in the square.</extracomment>
        <translation>%1 es igual a %2</translation>
    </message>
    <message>
        <source>minus %1</source>
        <extracomment>A negative number read aloud; %1 is its value without the sign.</extracomment>
        <translation>menos %1</translation>
    </message>
    <message>
        <source>question mark</source>
        <translation>signo de interrogación</translation>
    </message>
    <message>
        <source>answer %1: %2</source>
        <extracomment>%1 is the digit that picks the answer square, %2 its value.</extracomment>
        <translation>respuesta %1: %2</translation>
    </message>
    <message>
        <source>answer: %1</source>
        <extracomment>An answer square no digit picks; %1 is its value.</extracomment>
        <translation>respuesta: %1</translation>
    </message>
    <message>
        <source>, crossed out</source>
        <extracomment>Said after an answer square&apos;s name.</extracomment>
        <translation>, tachada</translation>
    </message>
    <message>
        <source>, the right answer</source>
        <extracomment>Said after an answer square&apos;s name.</extracomment>
        <translation>, la respuesta correcta</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>%1 row</source>
        <extracomment>%1 is x, y or z.</extracomment>
        <translation>fila de %1</translation>
    </message>
    <message>
        <source>formula: %1</source>
        <extracomment>%1 is the formula, as shown.</extracomment>
        <translation>fórmula: %1</translation>
    </message>
    <message>
        <source>formula %1: %2</source>
        <extracomment>%1 is the digit that ticks the formula, %2 the formula.</extracomment>
        <translation>fórmula %1: %2</translation>
    </message>
    <message>
        <source>, wrong</source>
        <extracomment>Said after a formula choice&apos;s name.</extracomment>
        <translation>, incorrecta</translation>
    </message>
    <message>
        <source>Right. %1</source>
        <extracomment>%1 is the score label as shown, or nothing in the two-player game.</extracomment>
        <translation>Correcto. %1</translation>
    </message>
    <message>
        <source>Wrong. %1</source>
        <extracomment>%1 is the score label as shown, or nothing in the two-player game.</extracomment>
        <translation>Incorrecto. %1</translation>
    </message>
    <message>
        <source>Player Q %1</source>
        <extracomment>%1 is the player&apos;s score label as shown.</extracomment>
        <translation>Jugador Q %1</translation>
    </message>
    <message>
        <source>Player P %1</source>
        <extracomment>%1 is the player&apos;s score label as shown.</extracomment>
        <translation>Jugador P %1</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>   compute %1 times %2 = %3</source>
        <extracomment>The last step when a multiplies the value: %1 is a, %2 the value, %3 the result.</extracomment>
        <translation>   Calcula %1 · %2 = %3</translation>
    </message>
    <message>
        <source>   compute %1 plus %2 = %3</source>
        <extracomment>The last step when a is added to the value: %1 is a, %2 the value, %3 the result.</extracomment>
        <translation>   Calcula %1 + %2 = %3</translation>
    </message>
    <message>
        <source>Step %1.%2</source>
        <extracomment>%1 is the step&apos;s number, %2 the step, which begins with its own blanks.</extracomment>
        <translation>Paso %1.%2</translation>
    </message>
    <message>
        <source>  determine the correct formula: %1</source>
        <extracomment>%1 is the problem&apos;s formula as shown under the table.</extracomment>
        <translation>  Determina la fórmula correcta: %1</translation>
    </message>
    <message>
        <source>   compute the absolute value of %1 = %2</source>
        <extracomment>%1 is a value, %2 its absolute value.</extracomment>
        <translation>   Calcula el valor absoluto: |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of x² :    %1 times  %2 = %3</source>
        <extracomment>%1 and %2 are the value, %3 its square.</extracomment>
        <translation>  Calcula el valor de x²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of y² :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de y²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax:    %1 times  %2 = %3</source>
        <extracomment>%1 is a, %2 the value, %3 their product.</extracomment>
        <translation>  Calcula el valor de ax:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|x|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute %1/%2 = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient, which is whole.</extracomment>
        <translation>  Calcula %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x³ :    %1 x %1 x %1 = %2</source>
        <extracomment>%1 is the value, %2 its cube.</extracomment>
        <translation>  Calcula el valor de x³:    %1 · %1 · %1 = %2</translation>
    </message>
    <message>
        <source>  compute the value of y³ :    %1 x %1 x %1 = %2</source>
        <translation>  Calcula el valor de y³:    %1 · %1 · %1 = %2</translation>
    </message>
    <message>
        <source>  compute  %1/%2, drop remainder = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient without its remainder.</extracomment>
        <translation>  Calcula %1/%2 y descarta el resto: %3</translation>
    </message>
    <message>
        <source>  compute  %1/%2 = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient, which is whole.</extracomment>
        <translation>  Calcula %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of x³ :   |%1| = %2</source>
        <extracomment>%1 is the cube, %2 its absolute value.</extracomment>
        <translation>  Calcula el valor absoluto de x³:   |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the absolute value of y³ :   |%1| = %2</source>
        <translation>  Calcula el valor absoluto de y³:   |%1| = %2</translation>
    </message>
    <message>
        <source>  compute  |x³|/y :   %1/%2 = %3</source>
        <extracomment>%1 is the absolute value of the cube, %2 the divisor, %3 the quotient.</extracomment>
        <translation>  Calcula |x³|/y:   %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute  |x³|/y, drop remainder :   %1/%2 = %3</source>
        <translation>  Calcula |x³|/y y descarta el resto:   %1/%2 da %3</translation>
    </message>
    <message>
        <source>  compute  |y³|/x :   %1/%2 = %3</source>
        <translation>  Calcula |y³|/x:   %1/%2 = %3</translation>
    </message>
    <message>
        <source>  compute  |y³|/x, drop remainder :   %1/%2 = %3</source>
        <translation>  Calcula |y³|/x y descarta el resto:   %1/%2 da %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ax³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma x³ + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ax³ + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay³:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ay³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y³ to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma y³ + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay³ to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ay³ + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of x³ :    %1 = %2</source>
        <translation>  Calcula el valor absoluto |x³|:    |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the absolute value of y³ :    %1 = %2</source>
        <translation>  Calcula el valor absoluto |y³|:    |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of a|x³|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|x³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma |x³| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma a|x³| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|y³|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|y³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |y³| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma |y³| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|y³| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma a|y³| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de by:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x + y:    %1 + %2 = %3</source>
        <translation>  Calcula el valor de x + y:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x + y to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x + y + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x to by:    %1 + %2 = %3</source>
        <translation>  Ahora suma x + by:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x + by to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x + by + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax + y:    %1 + %2 = %3</source>
        <translation>  Calcula el valor de ax + y:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax + y to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax + y + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax to by:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax + by:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax + by to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax + by + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of b|y|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de b|y|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x| + |y|:    %1 + %2 = %3</source>
        <translation>  Calcula el valor de |x| + |y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| + |y| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x| + |y| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| to b|y|:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x| + b|y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| + b|y| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x| + b|y| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x| + |y|:    %1 + %2 = %3</source>
        <translation>  Calcula el valor de a|x| + |y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| + |y| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x| + |y| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| to b|y|:    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x| + b|y|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| + b|y| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x| + b|y| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax² :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ax²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by² :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de by²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x² + y² :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de x² + y²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² + y² to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x² + y² + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² to by²:    %1 + %2 = %3</source>
        <translation>  Ahora suma x² + by²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² + by² to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x² + by² + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax² + y² :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de ax² + y²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² + y² to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax² + y² + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to by² :    %1 + %2 = %3</source>
        <translation>  Ahora suma ax² + by²:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to by² to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax² + by² + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³ :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ax³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of by³ :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de by³:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of x³ + y³ :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de x³ + y³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ + y³ to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x³ + y³ + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ to by³:    %1 + %2 = %3</source>
        <translation>  Ahora suma x³ + by³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x³ + by³ to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma x³ + by³ + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ax³ + y³ :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de ax³ + y³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ + y³ to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax³ + y³ + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to by³ :    %1 + %2 = %3</source>
        <translation>  Ahora suma ax³ + by³:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax³ to by³ to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma ax³ + by³ + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x³| :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|x³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of b|y³| :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de b|y³|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x³| + |y³| :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de |x³| + |y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| + |y³| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x³| + |y³| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| to b|y³|:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x³| + b|y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x³| + b|y³| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma |x³| + b|y³| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|x³| + |y³| :    %1 + %2 = %3</source>
        <translation>  Calcula el valor de a|x³| + |y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| + |y³| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x³| + |y³| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b|y³| :    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x³| + b|y³|:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x³| to b|y³| to c:    %1 + %2 = %3</source>
        <translation>  Ahora suma a|x³| + b|y³| + c:    %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of |x³| :    |%1 x %1 x %1| = %2</source>
        <translation>  Calcula el valor de |x³|:    |%1 · %1 · %1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of |y³| :    |%1 x %1 x %1| = %2</source>
        <translation>  Calcula el valor de |y³|:    |%1 · %1 · %1| = %2</translation>
    </message>
    <message>
        <source>   %1 is the maximum (largest) of %2 and %3</source>
        <extracomment>%1 is the larger of the two values %2 and %3.</extracomment>
        <translation>   %1 es el máximo (el mayor) de %2 y %3</translation>
    </message>
    <message>
        <source>  %1 is the maximum (largest) of %2 and %3</source>
        <translation>  %1 es el máximo (el mayor) de %2 y %3</translation>
    </message>
    <message>
        <source>   %1 is the minimum (smallest) of %2 and %3</source>
        <extracomment>%1 is the smaller of the two values %2 and %3.</extracomment>
        <translation>   %1 es el mínimo (el menor) de %2 y %3</translation>
    </message>
    <message>
        <source>  %1 is the minimum (smallest) of %2 and %3</source>
        <translation>  %1 es el mínimo (el menor) de %2 y %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of %1 = %2</source>
        <extracomment>%1 is a value, %2 its absolute value.</extracomment>
        <translation>  Calcula el valor absoluto: |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the sum of %1 and %2 = %3</source>
        <extracomment>%1 and %2 are the two values, %3 their sum.</extracomment>
        <translation>  Calcula la suma: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  divide the sum by two %1/%2 = %3</source>
        <extracomment>%1 is the sum, %2 the divisor 2, %3 the quotient.</extracomment>
        <translation>  Divide la suma entre dos: %1/%2 = %3</translation>
    </message>
    <message>
        <source>   compute the sum of %1 and %2 = %3</source>
        <translation>   Calcula la suma: %1 + %2 = %3</translation>
    </message>
    <message>
        <source>   divide the sum by two %1/%2 = %3</source>
        <translation>   Divide la suma entre dos: %1/%2 = %3</translation>
    </message>
    <message>
        <source>   divide the sum by two, drop remainder %1/%2 = %3</source>
        <translation>   Divide la suma entre dos y descarta el resto: %1/%2 da %3</translation>
    </message>
    <message>
        <source>  divide the sum by two:  %1/%2 = %3</source>
        <translation>  Divide la suma entre dos:  %1/%2 = %3</translation>
    </message>
    <message>
        <source>  divide the sum by two, drop remainder:  %1/%2 = %3</source>
        <translation>  Divide la suma entre dos y descarta el resto:  %1/%2 da %3</translation>
    </message>
    <message>
        <source>  compute %1/%2, drop remainder  = %3</source>
        <extracomment>%1 is the dividend, %2 the divisor, %3 the quotient without its remainder.</extracomment>
        <translation>  Calcula %1/%2 y descarta el resto: %3</translation>
    </message>
    <message>
        <source>  take the value of x:    %1</source>
        <translation>  Toma el valor de x:    %1</translation>
    </message>
    <message>
        <source>  take the value of y:    %1</source>
        <translation>  Toma el valor de y:    %1</translation>
    </message>
    <message>
        <source>  now add x to b:   %1 + %2 = %3</source>
        <extracomment>%1 is the value, %2 is b, %3 their sum.</extracomment>
        <translation>  Ahora suma x + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ax + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ay:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma y + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ay + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add |x| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma |x| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|x| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma a|x| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of a|y|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|y|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |y| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma |y| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|y| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma a|y| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add x² to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma x² + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ax² to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ax² + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of ay² :    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de ay²:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add y² to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma y² + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add ay² to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma ay² + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of xy:    %1 times  %2 = %3</source>
        <extracomment>%1 is x, %2 is y, %3 their product.</extracomment>
        <translation>  Calcula el valor de xy:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  compute the value of axy:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de axy:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add xy to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma xy + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add axy to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma axy + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  compute the absolute value of  %1 = %2</source>
        <translation>  Calcula el valor absoluto:  |%1| = %2</translation>
    </message>
    <message>
        <source>  compute the value of a|xy|:    %1 times  %2 = %3</source>
        <translation>  Calcula el valor de a|xy|:    %1 · %2 = %3</translation>
    </message>
    <message>
        <source>  now add |xy| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma |xy| + b:   %1 + %2 = %3</translation>
    </message>
    <message>
        <source>  now add a|xy| to b:   %1 + %2 = %3</source>
        <translation>  Ahora suma a|xy| + b:   %1 + %2 = %3</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>SCORE SUMMARY</source>
        <translation>RESUMEN DE PUNTUACIONES</translation>
    </message>
    <message>
        <source>THIS GAME</source>
        <translation>ESTA PARTIDA</translation>
    </message>
    <message>
        <source>YOUR HIGHEST</source>
        <extracomment>The first line of a box label; the second line is &quot;SCORE&quot;.</extracomment>
        <translation>TU PUNTUACIÓN</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>MÁS ALTA</translation>
    </message>
    <message>
        <source>AVERAGE</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>RANK</source>
        <translation>RANGO</translation>
    </message>
    <message>
        <source>This Game</source>
        <translation>Esta partida</translation>
    </message>
    <message>
        <source>Play the same game again</source>
        <translation>Volver a jugar el mismo juego</translation>
    </message>
    <message>
        <source>Advance to the next recommended game</source>
        <translation>Avanzar al siguiente juego recomendado</translation>
    </message>
    <message>
        <source>See my progress</source>
        <translation>Ver mi progreso</translation>
    </message>
    <message>
        <source>To play again at a different level, use the menu at the top.</source>
        <translation>Para jugar en otro nivel, usa el menú de arriba.</translation>
    </message>
    <message>
        <source>You&apos;ve been promoted...</source>
        <translation>Has ascendido...</translation>
    </message>
    <message>
        <source>Keep up the good work!!!</source>
        <translation>¡¡¡Sigue así!!!</translation>
    </message>
    <message>
        <source>Your Highest Scores:  </source>
        <extracomment>The scores follow this text; keep the two blanks at its end.</extracomment>
        <translation>Tus puntuaciones más altas:  </translation>
    </message>
    <message>
        <source>Ten Problem Game</source>
        <translation>Partida de diez problemas</translation>
    </message>
    <message>
        <source>Functions practised: %1</source>
        <extracomment>%1 lists the numbers of the functions a practice of weak functions drew, &quot;3, 7, 12&quot;.</extracomment>
        <translation>Funciones practicadas: %1</translation>
    </message>
    <message>
        <source>Time Trial Game</source>
        <translation>Partida contrarreloj</translation>
    </message>
    <message>
        <source> LEVEL%1</source>
        <extracomment>%1 is the level&apos;s number with a blank before it (&quot; 4&quot;).</extracomment>
        <translation> NIVEL%1</translation>
    </message>
    <message>
        <source>YOUR LAST %1 GAME</source>
        <extracomment>%1 is a number of games with a blank before it (&quot; 10&quot;): the designed text has two blanks there.</extracomment>
        <translation>TUS ÚLTIMAS %1 PARTIDAS</translation>
    </message>
    <message>
        <source>For Your Last %1 Games</source>
        <extracomment>%1 is a number of games with a blank before it (&quot; 10&quot;): the designed text has two blanks there.</extracomment>
        <translation>En tus últimas %1 partidas</translation>
    </message>
    <message>
        <source>Congratulations, %1!!!!</source>
        <extracomment>%1 is the player&apos;s first name.</extracomment>
        <translation>¡¡¡¡Enhorabuena, %1!!!!</translation>
    </message>
    <message>
        <source>Your old rank was %1.</source>
        <extracomment>%1 is a rank&apos;s name in capitals, e.g. &quot;PLAYER&quot;.</extracomment>
        <translation>Tu rango anterior era %1.</translation>
    </message>
    <message>
        <source>Your new rank is %1.</source>
        <extracomment>%1 is a rank&apos;s name in capitals, e.g. &quot;VETERAN&quot;.</extracomment>
        <translation>Tu nuevo rango es %1.</translation>
    </message>
    <message>
        <source>More time: not ranked</source>
        <translation>Más tiempo: sin clasificar</translation>
    </message>
    <message>
        <source>No time limit: not ranked</source>
        <translation>Sin límite de tiempo: sin clasificar</translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>You are in Function One of the Individual Function Practice Game, using the Calculate Value way to play.  To play, determine which is larger, x or y?  That value is called the maximum(x,y).  Now click on that value from the purple squares with the yellow numbers.
</source>
        <translation>Estás en la Función 1 del Juego de práctica de una función, en el modo de juego Calcular el valor.  Para jugar, averigua cuál es mayor: ¿x o y?  Ese valor se llama Máximo(x,y).  Ahora haz clic en ese valor entre las casillas moradas con los números amarillos.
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
        <translation>Estás en el modo &quot;Descubrir la fórmula y calcular&quot;.  En el modo anterior te 
daban la fórmula y tenías que calcular.  Ahora primero tienes que descubrir 
cuál es la fórmula.  En este nivel la fórmula es o bien Máximo(x,y) o bien 
Mínimo(x,y).  ¿Sabes cuál de las dos es?  Fíjate en que los valores de z son 
siempre el mayor de los valores de x e y que tienen justo encima.  Por tanto, 
la fórmula es Máximo(x,y).  Ahora busca la casilla de z con el símbolo &quot;?&quot;.  De 
las casillas de x e y de encima, elige el valor mayor.  Haz clic ahora en la 
casilla morada (4.ª fila) con ese valor.  Si aciertas, parpadeará la imagen &quot;¡Correcto!&quot;

</translation>
    </message>
</context>
<context>
    <name>zenquo::BoardAccessibility</name>
    <message>
        <source>solution step %1</source>
        <translation>paso %1 de la solución</translation>
    </message>
    <message>
        <source>instruction</source>
        <translation>instrucción</translation>
    </message>
    <message>
        <source>status bar</source>
        <translation>barra de estado</translation>
    </message>
    <message>
        <source>S key</source>
        <translation>tecla S</translation>
    </message>
    <message>
        <source>V key</source>
        <translation>tecla V</translation>
    </message>
    <message>
        <source>start button</source>
        <translation>botón de inicio</translation>
    </message>
    <message>
        <source>announcements</source>
        <translation>avisos</translation>
    </message>
</context>
<context>
    <name>ClassReport</name>
    <message>
        <source>Zenquo - Class Report</source>
        <translation>Zenquo - Informe de la clase</translation>
    </message>
    <message>
        <source>CLASS REPORT</source>
        <translation>INFORME DE LA CLASE</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>All games</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>&amp;From</source>
        <translation>&amp;Desde</translation>
    </message>
    <message>
        <source>&amp;To</source>
        <translation>&amp;Hasta</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Informe de la clase</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Last game date</source>
        <translation>Fecha de la última partida</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Última partida</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Mejor puntuación</translation>
    </message>
    <message>
        <source>Average of last 5</source>
        <translation>Media de las últimas 5</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Trend</source>
        <translation>Tendencia</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Last %1 games</source>
        <translation>Últimas %1 partidas</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1, %2  -  %3</source>
        <extracomment>%1 is the number of players, %2 the number of games, %3 the games shown.</extracomment>
        <translation>%1, %2  -  %3</translation>
    </message>
    <message numerus="yes">
        <source>%n players</source>
        <translation>
            <numerusform>%n jugador</numerusform>
            <numerusform>%n jugadores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n games</source>
        <translation>
            <numerusform>%n partida</numerusform>
            <numerusform>%n partidas</numerusform>
        </translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>sube %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>baja %1</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>no trend yet</source>
        <translation>aún sin tendencia</translation>
    </message>
    <message>
        <source>%1, all dates</source>
        <translation>%1, todas las fechas</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, del %2 al %3</translation>
    </message>
    <message>
        <source>%1, from %2</source>
        <translation>%1, desde el %2</translation>
    </message>
    <message>
        <source>%1, up to %2</source>
        <translation>%1, hasta el %2</translation>
    </message>
    <message>
        <source>Zenquo class report</source>
        <translation>Informe de la clase de Zenquo</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>sure</source>
        <translation>seguro</translation>
    </message>
    <message>
        <source>learning</source>
        <translation>aprendiendo</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>todavía no</translation>
    </message>
    <message>
        <source>not seen</source>
        <translation>sin ver</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>P&amp;untos</translation>
    </message>
    <message>
        <source>&amp;By function</source>
        <translation>Por &amp;función</translation>
    </message>
    <message>
        <source>&amp;Roster...</source>
        <translation>&amp;Lista de clase...</translation>
    </message>
    <message>
        <source>Choose a roster</source>
        <translation>Elegir una lista de clase</translation>
    </message>
    <message>
        <source>Could not read the roster %1</source>
        <translation>No se pudo leer la lista de clase %1</translation>
    </message>
    <message>
        <source>&amp;Way to play</source>
        <translation>&amp;Modo de juego</translation>
    </message>
    <message>
        <source>&amp;Needs help</source>
        <translation>Necesita a&amp;yuda</translation>
    </message>
    <message>
        <source>Class report by function</source>
        <translation>Informe de la clase por función</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Not in the roster: %1</source>
        <translation>No están en la lista de clase: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadAloudButton</name>
    <message>
        <source>Read aloud</source>
        <translation>Escuchar</translation>
    </message>
</context>
</TS>
