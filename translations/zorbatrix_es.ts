<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>captions</name>
    <message>
        <location filename="../src/game/captions.cpp" line="+27"/>
        <source>TOTAL CLEANUP BONUS +%1</source>
        <translation>BONO DE LIMPIEZA +%1</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <location filename="../src/shell/links.cpp" line="+19"/>
        <source>No web browser could be started to open the page.</source>
        <translation>No se ha podido iniciar ningún navegador web para abrir la página.</translation>
    </message>
</context>
<context>
    <name>news</name>
    <message>
        <location filename="../src/game/news.cpp" line="+19"/>
        <source>Field cleared: cleanup bonus, %1 points. Score %2.</source>
        <translation>Campo despejado: bono de limpieza, %1 puntos. Puntuación %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game over! Score %1.</source>
        <translation>¡Fin del juego! Puntuación %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A high score: please enter your name and press Enter.</source>
        <translation>Un puesto en la clasificación: escriba su nombre y pulse Intro.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter for a new game.</source>
        <translation>Pulse Intro para una nueva partida.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>red ball, column %1, row %2</source>
        <translation>bola roja, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>green ball, column %1, row %2</source>
        <translation>bola verde, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>blue ball, column %1, row %2</source>
        <translation>bola azul, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>yellow ball, column %1, row %2</source>
        <translation>bola amarilla, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>purple ball, column %1, row %2</source>
        <translation>bola morada, columna %1, fila %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>bomb, column %1, row %2</source>
        <translation>bomba, columna %1, fila %2</translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>%n balls selected, worth %1.</source>
        <translation>
            <numerusform>%n bola seleccionada, valor %1.</numerusform>
            <numerusform>%n bolas seleccionadas, valor %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A lone ball, nothing selected.</source>
        <translation>Una bola sola, nada seleccionado.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Removed %n balls for %1 points. Score %2.</source>
        <translation>
            <numerusform>%n bola eliminada por %1 puntos. Puntuación %2.</numerusform>
            <numerusform>%n bolas eliminadas por %1 puntos. Puntuación %2.</numerusform>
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
    <name>zorbatrix::AboutWindow</name>
    <message>
        <location filename="../src/shell/about_window.cpp" line="+26"/>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Dedicated to:</source>
        <translation>Dedicado a:</translation>
    </message>
    <message>
        <location line="+1"/>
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
    <name>zorbatrix::MainWindow</name>
    <message>
        <location filename="../src/shell/main_window.cpp" line="+79"/>
        <source>F2 deals a new game, the arrow keys move over the balls, Space clicks one, F10 opens the menu.</source>
        <translation>F2 reparte una nueva partida, las flechas recorren las bolas, Espacio pulsa una de ellas, F10 abre el menú.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Game</source>
        <translation>Juego</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Please visit :</source>
        <translation>Visite:</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Game over!</source>
        <translation>¡Fin del juego!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source> Please enter your name:</source>
        <extracomment>Shown white on blue; the blank before it keeps the words off the box&apos;s edge.</extracomment>
        <translation> Escriba su nombre:</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Your score could not be saved.</source>
        <translation>No se ha podido guardar su puntuación.</translation>
    </message>
    <message>
        <location filename="../src/shell/popup_menu.cpp" line="+41"/>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Info....</source>
        <translation>Información....</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Check for updates...</source>
        <translation>Buscar actualizaciones...</translation>
    </message>
</context>
</TS>
