<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Backdrop</name>
    <message>
        <location filename="../assets/pictures/backgrounds.cpp" line="+243"/>
        <source>clear the board!</source>
        <translation>¡despeje el tablero!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SCORE</source>
        <translation>PUNTUACIÓN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGHSCORES</source>
        <translation>RÉCORDS</translation>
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
        <translation>Juego de lógica</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the field of coloured balls by removing groups of the same colour, with the mouse or the keyboard</source>
        <extracomment>The tooltip in a desktop&apos;s menu</extracomment>
        <translation>Despeje el tablero de bolas de colores quitando grupos del mismo color, con el ratón o el teclado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>puzzle;balls;colours;groups;bomb;keyboard;screen reader;accessibility;</source>
        <extracomment>Words a desktop&apos;s search matches, each ended by a semicolon, no spaces around them</extracomment>
        <translation>puzle;lógica;bolas;colores;grupos;bomba;teclado;lector de pantalla;accesibilidad;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Now and then a ball turns into a bomb for a moment: click it to blast away the balls around it. Clearing the whole field earns a bonus. The game is over when no two balls of the same colour touch, and a good score earns a place in the high-score table. A screen reader such as Orca reads out the field, the score and the high-score table.</source>
        <extracomment>Second paragraph of a software centre&apos;s description</extracomment>
        <translation>De vez en cuando una bola se convierte en bomba por un momento: haga clic en ella para hacer estallar las bolas que la rodean. Despejar todo el tablero da una bonificación. La partida termina cuando ya no se tocan dos bolas del mismo color, y una buena puntuación gana un puesto en la tabla de récords. Un lector de pantalla como Orca lee en voz alta el tablero, la puntuación y la tabla de récords.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Play with Symbols on the Balls</source>
        <extracomment>The menu entry&apos;s second way to start: with a symbol on each ball, for players who cannot tell the colours apart</extracomment>
        <translation>Jugar con símbolos en las bolas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the field of coloured balls, group by group</source>
        <extracomment>One line in a software centre, no full stop</extracomment>
        <translation>Despeje el tablero de bolas de colores, grupo a grupo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zorbatrix is a puzzle game played with the mouse or entirely from the keyboard. The field holds eleven columns and twelve rows of balls in five colours. A click on a ball selects its group, the balls of the same colour joined to it left, right, above and below, and shows what removing the group is worth: %1 points for n balls. A second click removes the group; the balls above fall down and emptied columns gather at the left.</source>
        <extracomment>First paragraph of a software centre&apos;s description</extracomment>
        <translation>Zorbatrix es un juego de lógica que se juega con el ratón o solo con el teclado. El tablero tiene once columnas y doce filas de bolas de cinco colores. Un clic en una bola selecciona su grupo, las bolas del mismo color unidas a ella por la izquierda, la derecha, arriba y abajo, y muestra cuánto vale quitar el grupo: %1 puntos por n bolas. Un segundo clic quita el grupo; las bolas de encima caen y las columnas vacías se juntan a la izquierda.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A group selected and what it is worth</source>
        <extracomment>The caption of the game&apos;s screenshot in a software centre, at most 50 characters</extracomment>
        <translation>Un grupo seleccionado y lo que vale</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <location filename="../src/words/captions.cpp" line="+27"/>
        <source>TOTAL CLEANUP BONUS +%1</source>
        <translation>¡TABLERO DESPEJADO! +%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1, no entry yet</source>
        <translation>%1, todavía libre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2, %3 points</source>
        <translation>%1, %2, %3 puntos</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <location filename="../src/commands/key_list.hpp" line="+42"/>
        <source>Keys:</source>
        <translation>Teclas:</translation>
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
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ctrl+I</source>
        <extracomment>Key names as the keyboard labels them (Ctrl is Strg on a German one)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Info.... (the About window)</source>
        <translation>Información.... (la ventana «Acerca de»)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2, Ctrl+N</source>
        <translation>F2, Ctrl+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>symbols on the balls, on or off (kept for the next start)</source>
        <translation>símbolos en las bolas, sí o no (se guarda para el próximo inicio)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>full screen, on or off</source>
        <translation>pantalla completa, sí o no</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F10, Alt+G</source>
        <translation>F10, Alt+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the menu; Up/Down move the highlight, Enter chooses, Escape closes</source>
        <translation>abre el menú; Arriba/Abajo mueven el resaltado, Intro elige, Esc cierra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arrow keys</source>
        <translation>teclas de flecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move the cursor (a black and white square band around the ball) to the nearest ball that way, over empty places</source>
        <translation>mueven el cursor (una banda cuadrada en blanco y negro alrededor de la bola) a la bola más cercana en ese sentido, sobre los huecos vacíos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the first, the last ball of the row</source>
        <translation>la primera, la última bola de la fila</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space, Enter</source>
        <translation>Espacio, Intro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>click the ball under the cursor: select its group, remove it, blast the bomb</source>
        <translation>hace clic en la bola bajo el cursor: selecciona su grupo, lo quita, hace estallar la bomba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter, Space</source>
        <translation>Intro, Espacio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK on the game-over panel; with the name entry, type the name and press Enter</source>
        <translation>Aceptar en el panel de fin de partida; con la entrada del nombre, escriba el nombre y pulse Intro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closes the About and How to play windows; leaves full screen when nothing else is open</source>
        <translation>cierra las ventanas «Acerca de» y «Cómo se juega»; sale de la pantalla completa si no hay nada más abierto</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <location filename="../src/shell/desktop/links.cpp" line="+21"/>
        <source>No web browser could be started to open the page.</source>
        <translation>No se ha podido iniciar ningún navegador web para abrir la página.</translation>
    </message>
</context>
<context>
    <name>news</name>
    <message>
        <location filename="../src/words/news.cpp" line="+19"/>
        <source>Field cleared: cleanup bonus, %1 points. Score %2.</source>
        <translation>Tablero despejado: bonificación de %1 puntos. Puntuación %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game over! Score %1.</source>
        <translation>¡Fin del juego! Puntuación %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A high score: please enter your name and press Enter.</source>
        <translation>Un puesto en la tabla de récords: escriba su nombre y pulse Intro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter for a new game.</source>
        <translation>Pulse Intro para empezar una partida nueva.</translation>
    </message>
    <message>
        <location filename="../src/board/ball_kinds.hpp" line="+37"/>
        <source>red ball, column %1, row %2</source>
        <translation>bola roja, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>green ball, column %1, row %2</source>
        <translation>bola verde, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>blue ball, column %1, row %2</source>
        <translation>bola azul, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yellow ball, column %1, row %2</source>
        <translation>bola amarilla, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>purple ball, column %1, row %2</source>
        <translation>bola morada, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bomb, column %1, row %2</source>
        <translation>bomba, columna %1, fila %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/words/news.cpp" line="+17"/>
        <source>%n balls selected, worth %1.</source>
        <translation>
            <numerusform>%n bola seleccionada, vale %1.</numerusform>
            <numerusform>%n bolas seleccionadas, valen %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A lone ball, nothing selected.</source>
        <translation>Una bola suelta, no hay nada seleccionado.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Removed %n balls for %1 points. Score %2.</source>
        <translation>
            <numerusform>%n bola quitada por %1 puntos. Puntuación %2.</numerusform>
            <numerusform>%n bolas quitadas por %1 puntos. Puntuación %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Bomb blast removed %n balls, %1 points. Score %2.</source>
        <translation>
            <numerusform>La bomba ha hecho estallar %n bola, %1 puntos. Puntuación %2.</numerusform>
            <numerusform>La bomba ha hecho estallar %n bolas, %1 puntos. Puntuación %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bomb blast removed %n balls. Score %1.</source>
        <translation>
            <numerusform>La bomba ha hecho estallar %n bola. Puntuación %1.</numerusform>
            <numerusform>La bomba ha hecho estallar %n bolas. Puntuación %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New game. Score 0.</source>
        <translation>Nueva partida. Puntuación 0.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1, rank %2, %3 points.</source>
        <translation>Registrado: %1, puesto %2, %3 puntos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved yet: it is kept and saved later.</source>
        <translation>Su puntuación aún no se ha podido guardar: se conserva y se guardará más tarde.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bomb at column %1, row %2.</source>
        <translation>Bomba en la columna %1, fila %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb at column %1, row %2 went out.</source>
        <translation>La bomba de la columna %1, fila %2 se ha apagado.</translation>
    </message>
</context>
<context>
    <name>symbols</name>
    <message>
        <location filename="../src/shell/views/symbol_texts.hpp" line="+9"/>
        <source>Symbols on</source>
        <translation>Símbolos activados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbols off</source>
        <translation>Símbolos desactivados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F3 shows or hides a symbol on each ball.</source>
        <translation>F3 muestra u oculta un símbolo en cada bola.</translation>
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
        <translation>Uso: zorbatrix [--symbols | --no-symbols]
     zorbatrix -h | --help | --version

Despeje el tablero de bolas de colores quitando grupos del mismo color.

  --symbols     muestra un símbolo en cada bola, para que ningún tipo de bola se distinga de otro solo por el color
  --no-symbols  muestra las bolas sin símbolos
  -h, --help    muestra este texto y sale
  --version     muestra la versión y sale

F3 activa o desactiva los símbolos durante la partida; la elección se guarda para el próximo inicio.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &quot;%1&quot;; see zorbatrix --help</source>
        <translation>opción desconocida &quot;%1&quot;; consulte zorbatrix --help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected word &quot;%1&quot;: the game takes options only; see zorbatrix --help</source>
        <translation>palabra inesperada &quot;%1&quot;: el juego solo admite opciones; consulte zorbatrix --help</translation>
    </message>
</context>
<context>
    <name>zorbatrix::AboutWindow</name>
    <message>
        <location filename="../src/shell/windows/about_window.cpp" line="+27"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dedicated to:</source>
        <translation>Dedicado a:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sponsored by :</source>
        <translation>Patrocinado por:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FREEWARE</source>
        <translation>GRATUITO</translation>
    </message>
</context>
<context>
    <name>zorbatrix::HowToPlayWindow</name>
    <message>
        <location filename="../src/shell/windows/how_to_play.cpp" line="-31"/>
        <source>The aim</source>
        <translation>El objetivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group.</source>
        <translation>Despeje el tablero de bolas de colores. Las bolas de un mismo color que se tocan por la izquierda, por la derecha, por arriba o por abajo forman un grupo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select and remove</source>
        <translation>Seleccionar y quitar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The balls above fall into the gap. A column left empty closes up: the columns on its right move to the left.</source>
        <translation>Las bolas de encima caen al hueco. Una columna que se queda vacía se cierra: las columnas de su derecha se desplazan a la izquierda.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb</source>
        <translation>La bomba</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end</source>
        <translation>El final</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing the whole field earns %1 extra points. The game is over when no two balls of the same colour touch. A score good enough for the table of the best %2 asks for your name: type it and press Enter.</source>
        <translation>Despejar todo el tablero da una bonificación de %1 puntos. La partida termina cuando ya no se tocan dos bolas del mismo color. Si su puntuación queda entre las %2 mejores, el juego le pide su nombre: escríbalo y pulse Intro.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For players who cannot tell the colours apart, F3 puts a symbol on every ball: a ring on red, a triangle on green, a plus on blue, a square on yellow and an X on purple. The game keeps the choice for the next start.</source>
        <translation>Si le cuesta distinguir los colores, F3 pone un símbolo en cada bola: un anillo en las rojas, un triángulo en las verdes, un signo más en las azules, un cuadrado en las amarillas y una X en las moradas. El juego recuerda la elección para el próximo inicio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your files</source>
        <translation>Sus archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High scores: %1</source>
        <translation>Tabla de récords: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings: %1</source>
        <translation>Configuración: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zorbatrix %1 is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Zorbatrix %1 es software libre bajo la Licencia Pública General de GNU, versión 3 o posterior (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pictures are drawn with the fonts Lato and Liberation Sans, both under the SIL Open Font License.</source>
        <translation>Las imágenes están dibujadas con las fuentes Lato y Liberation Sans, ambas bajo la SIL Open Font License.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click a ball to select its group: its balls get a frame, and above the score you see what removing the group is worth: %1 points for n balls. Two balls are worth %2 points, five balls %3, ten balls %4. Click the group again to remove it. A ball on its own cannot be removed.</source>
        <translation>Haga clic en una bola para seleccionar su grupo: sus bolas quedan enmarcadas, y encima de la puntuación verá cuánto vale quitar el grupo: %1 puntos por n bolas. Dos bolas valen %2 puntos; cinco bolas, %3; diez bolas, %4. Vuelva a hacer clic en el grupo para quitarlo. Una bola suelta no se puede quitar.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now and then a ball turns into a bomb for about %1 seconds. Click it to blast away the balls around it, whatever their colour. A blast scores what the selected group is worth; with no group selected it scores nothing, so select a big group first.</source>
        <translation>De vez en cuando una bola se convierte en bomba durante unos %1 segundos. Haga clic en ella para hacer estallar las bolas que la rodean, sean del color que sean. Una explosión suma lo que vale el grupo seleccionado; si no hay ningún grupo seleccionado, no suma nada, así que seleccione antes un grupo grande.</translation>
    </message>
</context>
<context>
    <name>zorbatrix::MainWindow</name>
    <message>
        <location filename="../src/shell/views/popup_menu.cpp" line="+32"/>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <location filename="../src/shell/views/start_screen.cpp" line="+18"/>
        <source>Please visit :</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <location filename="../src/shell/views/game_over_panel.cpp" line="+25"/>
        <source>Game over!</source>
        <translation>¡Fin del juego!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Please enter your name:</source>
        <extracomment>Shown white on blue; the blank before it keeps the words off the box&apos;s edge.</extracomment>
        <translation> Escriba su nombre:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The name is full: it takes %1 characters at most.</source>
        <translation>El campo del nombre está lleno: admite %1 caracteres como máximo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/save_messages.cpp" line="+41"/>
        <source>%1 there is no file the game can use</source>
        <translation>%1 no es un archivo que el juego pueda usar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved in %1: %2. It is kept beside the high-score file and goes into it with the next save that gets through; Retry tries again now.</source>
        <translation>Su puntuación no se ha podido guardar en %1: %2. Se conserva junto al archivo de la tabla de récords y pasará a él en el próximo guardado que salga bien; «Reintentar» lo intenta de nuevo ahora mismo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your score could not be saved in %1: %2. It stays in the table while the game runs; Retry tries again now, and the game tries once more as it ends.</source>
        <translation>Su puntuación no se ha podido guardar en %1: %2. Sigue en la tabla mientras el juego esté abierto; «Reintentar» lo intenta de nuevo ahora mismo, y el juego lo intentará una vez más al cerrarse.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Another game is saving its scores: yours is kept and will be saved as soon as it is done.</source>
        <translation>Otra partida está guardando sus puntuaciones: la suya se conserva y se guardará en cuanto termine.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your score is saved.</source>
        <translation>Su puntuación se ha guardado.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/popup_menu.hpp" line="+27"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info....</source>
        <translation>Información....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/main_window.cpp" line="+114"/>
        <source>F1 tells how to play. F2 starts a new game, the arrow keys move the cursor over the balls, Space clicks the ball under it, F10 opens the menu.</source>
        <translation>F1 explica cómo se juega. F2 empieza una partida nueva, las teclas de flecha mueven el cursor por las bolas, la barra espaciadora hace clic en la bola bajo el cursor, F10 abre el menú.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/score_box.cpp" line="+27"/>
        <source>Score: %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Selection worth: %1</source>
        <translation>Valor de la selección: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/views/table_view.cpp" line="+33"/>
        <source>High scores</source>
        <translation>Tabla de récords</translation>
    </message>
</context>
</TS>
