<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backdrop</name>
    <message>
        <location filename="../assets/pictures/backgrounds.cpp" line="+243"/>
        <source>clear the board!</source>
        <translation>räumen Sie das Feld!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SCORE</source>
        <translation>PUNKTESTAND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGHSCORES</source>
        <translation>BESTENLISTE</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <location filename="../packaging/desktop_texts.cpp" line="+46"/>
        <source>Zorbatrix</source>
        <extracomment>The game&apos;s name; most languages keep it as it is</extracomment>
        <translation>Zorbatrix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Puzzle Game</source>
        <extracomment>What kind of program this is, in a desktop&apos;s menu</extracomment>
        <translation>Denkspiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the field of coloured balls by removing groups of the same colour, with the mouse or the keyboard</source>
        <extracomment>The tooltip in a desktop&apos;s menu</extracomment>
        <translation>Räumen Sie mit Maus oder Tastatur das Feld voller farbiger Kugeln, indem Sie Gruppen gleicher Farbe entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>puzzle;balls;colours;groups;bomb;keyboard;screen reader;accessibility;</source>
        <extracomment>Words a desktop&apos;s search matches, each ended by a semicolon, no spaces around them</extracomment>
        <translation>Puzzle;Denkspiel;Kugeln;Farben;Gruppen;Bombe;Tastatur;Bildschirmleser;Screenreader;Barrierefreiheit;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Now and then a ball turns into a bomb for a moment: click it to blast away the balls around it. Clearing the whole field earns a bonus. The game is over when no two balls of the same colour touch, and a good score earns a place in the high-score table. A screen reader such as Orca reads out the field, the score and the high-score table.</source>
        <extracomment>Second paragraph of a software centre&apos;s description</extracomment>
        <translation>Ab und zu wird eine Kugel für einen Moment zur Bombe: Klicken Sie sie an, um die Kugeln um sie herum wegzusprengen. Wer das ganze Feld räumt, erhält einen Bonus. Das Spiel ist vorbei, wenn sich keine zwei Kugeln gleicher Farbe mehr berühren, und ein guter Punktestand bringt einen Platz in der Bestenliste. Ein Bildschirmleser wie Orca liest das Feld, den Punktestand und die Bestenliste vor.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Play with Symbols on the Balls</source>
        <extracomment>The menu entry&apos;s second way to start: with a symbol on each ball, for players who cannot tell the colours apart</extracomment>
        <translation>Mit Symbolen auf den Kugeln spielen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the field of coloured balls, group by group</source>
        <extracomment>One line in a software centre, no full stop</extracomment>
        <translation>Räumen Sie das Feld voller farbiger Kugeln, Gruppe für Gruppe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zorbatrix is a puzzle game played with the mouse or entirely from the keyboard. The field holds eleven columns and twelve rows of balls in five colours. A click on a ball selects its group, the balls of the same colour joined to it left, right, above and below, and shows what removing the group is worth: %1 points for n balls. A second click removes the group; the balls above fall down and emptied columns gather at the left.</source>
        <extracomment>First paragraph of a software centre&apos;s description</extracomment>
        <translation>Zorbatrix ist ein Denkspiel, das sich mit der Maus oder ganz mit der Tastatur spielen lässt. Das Feld hat elf Spalten und zwölf Zeilen mit Kugeln in fünf Farben. Ein Klick auf eine Kugel wählt ihre Gruppe aus – die Kugeln gleicher Farbe, die links, rechts, oben und unten an ihr hängen – und zeigt, was das Entfernen der Gruppe wert ist: %1 Punkte für n Kugeln. Ein zweiter Klick entfernt die Gruppe; die Kugeln darüber fallen nach unten, und geleerte Spalten rücken nach links.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A group selected and what it is worth</source>
        <extracomment>The caption of the game&apos;s screenshot in a software centre, at most 50 characters</extracomment>
        <translation>Eine ausgewählte Gruppe und ihr Wert</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <location filename="../src/words/captions.cpp" line="+27"/>
        <source>TOTAL CLEANUP BONUS +%1</source>
        <translation>AUFRÄUMBONUS +%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1, no entry yet</source>
        <translation>%1, noch kein Eintrag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2, %3 points</source>
        <translation>%1, %2, %3 Punkte</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <location filename="../src/commands/key_list.hpp" line="+42"/>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>F1</source>
        <extracomment>Key names as the keyboard labels them; the keys themselves stay the same</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../src/shell/windows/how_to_play.cpp" line="+110"/>
        <source>How to play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+I</source>
        <extracomment>Key names as the keyboard labels them (Ctrl is Strg on a German one)</extracomment>
        <translation>Strg+I</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Info.... (the About window)</source>
        <translation>Info.... (das Fenster „Über“)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2, Ctrl+N</source>
        <translation>F2, Strg+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>symbols on the balls, on or off (kept for the next start)</source>
        <translation>Symbole auf den Kugeln an oder aus (bleibt für den nächsten Start erhalten)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>full screen, on or off</source>
        <translation>Vollbild ein oder aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F10, Alt+G</source>
        <translation>F10, Alt+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the menu; Up/Down move the highlight, Enter chooses, Escape closes</source>
        <translation>öffnet das Menü; Hoch/Runter bewegen die Markierung, Eingabe wählt, Esc schließt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move the cursor (a black and white square band around the ball) to the nearest ball that way, over empty places</source>
        <translation>bewegen den Cursor (ein schwarz-weißes quadratisches Band um die Kugel) zur nächsten Kugel in dieser Richtung, über leere Plätze hinweg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the first, the last ball of the row</source>
        <translation>die erste, die letzte Kugel der Reihe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>click the ball under the cursor: select its group, remove it, blast the bomb</source>
        <translation>klickt die Kugel unter dem Cursor an: wählt ihre Gruppe, entfernt sie, zündet die Bombe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter, Space</source>
        <translation>Eingabe, Leertaste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK on the game-over panel; with the name entry, type the name and press Enter</source>
        <translation>OK im Feld am Spielende; bei der Namenseingabe den Namen tippen und Eingabe drücken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closes the About and How to play windows; leaves full screen when nothing else is open</source>
        <translation>schließt die Fenster „Über“ und „Spielanleitung“; verlässt das Vollbild, wenn sonst nichts offen ist</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <location filename="../src/shell/desktop/links.cpp" line="+21"/>
        <source>No web browser could be started to open the page.</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Seite zu öffnen.</translation>
    </message>
</context>
<context>
    <name>news</name>
    <message>
        <location filename="../src/words/news.cpp" line="+19"/>
        <source>Field cleared: cleanup bonus, %1 points. Score %2.</source>
        <translation>Feld geräumt: Aufräumbonus, %1 Punkte. Punktestand %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game over! Score %1.</source>
        <translation>Spiel vorbei! Punktestand %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A high score: please enter your name and press Enter.</source>
        <translation>Ein Platz in der Bestenliste: Bitte geben Sie Ihren Namen ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter for a new game.</source>
        <translation>Drücken Sie die Eingabetaste, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <location filename="../src/board/ball_kinds.hpp" line="+37"/>
        <source>red ball, column %1, row %2</source>
        <translation>rote Kugel, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>green ball, column %1, row %2</source>
        <translation>grüne Kugel, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>blue ball, column %1, row %2</source>
        <translation>blaue Kugel, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yellow ball, column %1, row %2</source>
        <translation>gelbe Kugel, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>purple ball, column %1, row %2</source>
        <translation>violette Kugel, Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bomb, column %1, row %2</source>
        <translation>Bombe, Spalte %1, Zeile %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/words/news.cpp" line="+17"/>
        <source>%n balls selected, worth %1.</source>
        <translation>
            <numerusform>%n Kugel ausgewählt, Wert %1.</numerusform>
            <numerusform>%n Kugeln ausgewählt, Wert %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A lone ball, nothing selected.</source>
        <translation>Eine einzelne Kugel, nichts ausgewählt.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Removed %n balls for %1 points. Score %2.</source>
        <translation>
            <numerusform>%n Kugel für %1 Punkte entfernt. Punktestand %2.</numerusform>
            <numerusform>%n Kugeln für %1 Punkte entfernt. Punktestand %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Bomb blast removed %n balls, %1 points. Score %2.</source>
        <translation>
            <numerusform>Die Bombe hat %n Kugel gesprengt, %1 Punkte. Punktestand %2.</numerusform>
            <numerusform>Die Bombe hat %n Kugeln gesprengt, %1 Punkte. Punktestand %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bomb blast removed %n balls. Score %1.</source>
        <translation>
            <numerusform>Die Bombe hat %n Kugel gesprengt. Punktestand %1.</numerusform>
            <numerusform>Die Bombe hat %n Kugeln gesprengt. Punktestand %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New game. Score 0.</source>
        <translation>Neues Spiel. Punktestand 0.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1, rank %2, %3 points.</source>
        <translation>Eingetragen: %1, Platz %2, %3 Punkte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved yet: it is kept and saved later.</source>
        <translation>Ihr Punktestand konnte noch nicht gespeichert werden: Er bleibt erhalten und wird später gespeichert.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bomb at column %1, row %2.</source>
        <translation>Bombe in Spalte %1, Zeile %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb at column %1, row %2 went out.</source>
        <translation>Die Bombe in Spalte %1, Zeile %2 ist erloschen.</translation>
    </message>
</context>
<context>
    <name>symbols</name>
    <message>
        <location filename="../src/shell/views/symbol_texts.hpp" line="+9"/>
        <source>Symbols on</source>
        <translation>Symbole an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbols off</source>
        <translation>Symbole aus</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F3 shows or hides a symbol on each ball.</source>
        <translation>F3 zeigt oder verbirgt ein Symbol auf jeder Kugel.</translation>
    </message>
</context>
<context>
    <name>usage</name>
    <message>
        <location filename="../src/shell/desktop/usage.hpp" line="+14"/>
        <source>Usage: zorbatrix [--symbols | --no-symbols]
       zorbatrix -h | --help | --version

Clear the field of coloured balls by removing groups of the same colour.

  --symbols     show a symbol on each ball, so that no two kinds differ by colour alone
  --no-symbols  show the balls without symbols
  -h, --help    show this text and end
  --version     show the version and end

F3 turns the symbols on or off during play; the choice is kept for the next start.
</source>
        <translation>Aufruf: zorbatrix [--symbols | --no-symbols]
        zorbatrix -h | --help | --version

Räumen Sie das Feld voller farbiger Kugeln, indem Sie Gruppen gleicher Farbe entfernen.

  --symbols     zeigt ein Symbol auf jeder Kugel, sodass sich keine zwei Kugelsorten nur durch die Farbe unterscheiden
  --no-symbols  zeigt die Kugeln ohne Symbole
  -h, --help    zeigt diesen Text und beendet das Programm
  --version     zeigt die Version und beendet das Programm

F3 schaltet die Symbole während des Spiels ein oder aus; die Wahl gilt auch beim nächsten Start.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &quot;%1&quot;; see zorbatrix --help</source>
        <translation>unbekannte Option &quot;%1&quot;; siehe zorbatrix --help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected word &quot;%1&quot;: the game takes options only; see zorbatrix --help</source>
        <translation>unerwartetes Wort &quot;%1&quot;: das Spiel nimmt nur Optionen; siehe zorbatrix --help</translation>
    </message>
</context>
<context>
    <name>zorbatrix::AboutWindow</name>
    <message>
        <location filename="../src/shell/windows/about_window.cpp" line="+27"/>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dedicated to:</source>
        <translation>Gewidmet:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sponsored by :</source>
        <translation>Gesponsert von:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FREEWARE</source>
        <translation>FREEWARE</translation>
    </message>
</context>
<context>
    <name>zorbatrix::HowToPlayWindow</name>
    <message>
        <location filename="../src/shell/windows/how_to_play.cpp" line="-31"/>
        <source>The aim</source>
        <translation>Das Ziel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group.</source>
        <translation>Räumen Sie das Feld voller farbiger Kugeln. Kugeln einer Farbe, die sich links, rechts, oben oder unten berühren, bilden eine Gruppe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select and remove</source>
        <translation>Auswählen und entfernen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The balls above fall into the gap. A column left empty closes up: the columns on its right move to the left.</source>
        <translation>Die Kugeln darüber fallen in die Lücke. Eine leer gewordene Spalte schließt sich: Die Spalten rechts davon rücken nach links.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb</source>
        <translation>Die Bombe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end</source>
        <translation>Das Spielende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing the whole field earns %1 extra points. The game is over when no two balls of the same colour touch. A score good enough for the table of the best %2 asks for your name: type it and press Enter.</source>
        <translation>Wer das ganze Feld räumt, erhält einen Aufräumbonus von %1 Punkten. Das Spiel ist vorbei, wenn sich keine zwei Kugeln gleicher Farbe mehr berühren. Kommt Ihr Punktestand unter die besten %2, fragt das Spiel nach Ihrem Namen: Tippen Sie ihn ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For players who cannot tell the colours apart, F3 puts a symbol on every ball: a ring on red, a triangle on green, a plus on blue, a square on yellow and an X on purple. The game keeps the choice for the next start.</source>
        <translation>Wenn Sie die Farben schlecht unterscheiden können, setzt F3 ein Symbol auf jede Kugel: einen Ring auf die roten, ein Dreieck auf die grünen, ein Plus auf die blauen, ein Quadrat auf die gelben und ein X auf die violetten. Das Spiel merkt sich die Wahl für den nächsten Start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your files</source>
        <translation>Ihre Dateien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High scores: %1</source>
        <translation>Bestenliste: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zorbatrix %1 is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Zorbatrix %1 ist freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pictures are drawn with the fonts Lato and Liberation Sans, both under the SIL Open Font License.</source>
        <translation>Die Bilder sind mit den Schriften Lato und Liberation Sans gezeichnet, die beide unter der SIL Open Font License stehen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click a ball to select its group: its balls get a frame, and above the score you see what removing the group is worth: %1 points for n balls. Two balls are worth %2 points, five balls %3, ten balls %4. Click the group again to remove it. A ball on its own cannot be removed.</source>
        <translation>Klicken Sie auf eine Kugel, um ihre Gruppe auszuwählen. Die Kugeln der Gruppe bekommen einen Rahmen, und über dem Punktestand sehen Sie, was das Entfernen der Gruppe wert ist: %1 Punkte für n Kugeln. Zwei Kugeln sind %2 Punkte wert, fünf Kugeln %3, zehn Kugeln %4. Klicken Sie die Gruppe noch einmal an, um sie zu entfernen. Eine einzelne Kugel lässt sich nicht entfernen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now and then a ball turns into a bomb for about %1 seconds. Click it to blast away the balls around it, whatever their colour. A blast scores what the selected group is worth; with no group selected it scores nothing, so select a big group first.</source>
        <translation>Ab und zu wird eine Kugel für etwa %1 Sekunden zur Bombe. Klicken Sie sie an, um die Kugeln um sie herum wegzusprengen, gleich welcher Farbe. Eine Sprengung bringt so viele Punkte, wie die ausgewählte Gruppe wert ist; ist keine Gruppe ausgewählt, bringt sie nichts. Wählen Sie also vorher eine große Gruppe aus.</translation>
    </message>
</context>
<context>
    <name>zorbatrix::MainWindow</name>
    <message>
        <location filename="../src/shell/views/popup_menu.cpp" line="+32"/>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../src/shell/views/start_screen.cpp" line="+18"/>
        <source>Please visit :</source>
        <translation>Besuchen Sie:</translation>
    </message>
    <message>
        <location filename="../src/shell/views/game_over_panel.cpp" line="+25"/>
        <source>Game over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Please enter your name:</source>
        <extracomment>Shown white on blue; the blank before it keeps the words off the box&apos;s edge.</extracomment>
        <translation> Bitte geben Sie Ihren Namen ein:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The name is full: it takes %1 characters at most.</source>
        <translation>Das Namensfeld ist voll: Es nimmt höchstens %1 Zeichen auf.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/save_messages.cpp" line="+41"/>
        <source>%1 there is no file the game can use</source>
        <translation>%1 ist keine Datei, die das Spiel verwenden kann</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved in %1: %2. It is kept beside the high-score file and goes into it with the next save that gets through; Retry tries again now.</source>
        <translation>Ihr Punktestand konnte nicht in %1 gespeichert werden: %2. Er wird neben der Datei der Bestenliste aufbewahrt und beim nächsten gelungenen Speichern dort eingetragen; „Wiederholen“ versucht es jetzt gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your score could not be saved in %1: %2. It stays in the table while the game runs; Retry tries again now, and the game tries once more as it ends.</source>
        <translation>Ihr Punktestand konnte nicht in %1 gespeichert werden: %2. Er bleibt in der Bestenliste, solange das Spiel läuft; „Wiederholen“ versucht es jetzt gleich noch einmal, und beim Beenden versucht es das Spiel ein letztes Mal.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Another game is saving its scores: yours is kept and will be saved as soon as it is done.</source>
        <translation>Ein anderes Spiel speichert gerade seine Punktestände: Ihr Punktestand bleibt erhalten und wird gespeichert, sobald es fertig ist.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your score is saved.</source>
        <translation>Ihr Punktestand ist gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/popup_menu.hpp" line="+27"/>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info....</source>
        <translation>Info....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for updates...</source>
        <translation>Nach Updates suchen...</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/main_window.cpp" line="+114"/>
        <source>F1 tells how to play. F2 starts a new game, the arrow keys move the cursor over the balls, Space clicks the ball under it, F10 opens the menu.</source>
        <translation>F1 zeigt die Spielanleitung. F2 startet ein neues Spiel, die Pfeiltasten bewegen den Cursor über die Kugeln, die Leertaste klickt die Kugel unter dem Cursor an, F10 öffnet das Menü.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/score_box.cpp" line="+27"/>
        <source>Score: %1</source>
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Selection worth: %1</source>
        <translation>Wert der Auswahl: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/views/table_view.cpp" line="+33"/>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
</context>
</TS>
