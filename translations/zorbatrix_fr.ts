<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Backdrop</name>
    <message>
        <location filename="../assets/pictures/backgrounds.cpp" line="+243"/>
        <source>clear the board!</source>
        <translation>videz le plateau&#x202f;!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGHSCORES</source>
        <translation>PALMARÈS</translation>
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
        <translation>Jeu de réflexion</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the field of coloured balls by removing groups of the same colour, with the mouse or the keyboard</source>
        <extracomment>The tooltip in a desktop&apos;s menu</extracomment>
        <translation>Videz le plateau de ses boules colorées en retirant des groupes de même couleur, à la souris ou au clavier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>puzzle;balls;colours;groups;bomb;keyboard;screen reader;accessibility;</source>
        <extracomment>Words a desktop&apos;s search matches, each ended by a semicolon, no spaces around them</extracomment>
        <translation>puzzle;réflexion;boules;couleurs;groupes;bombe;clavier;lecteur d’écran;accessibilité;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Now and then a ball turns into a bomb for a moment: click it to blast away the balls around it. Clearing the whole field earns a bonus. The game is over when no two balls of the same colour touch, and a good score earns a place in the high-score table. A screen reader such as Orca reads out the field, the score and the high-score table.</source>
        <extracomment>Second paragraph of a software centre&apos;s description</extracomment>
        <translation>De temps en temps, une boule se change en bombe pendant un instant&#xa0;: cliquez dessus pour faire sauter les boules qui l’entourent. Vider tout le plateau rapporte un bonus. La partie est terminée quand plus aucune boule n’en touche une autre de même couleur, et un bon score vous vaut une place au palmarès. Un lecteur d’écran comme Orca lit à voix haute le plateau, le score et le palmarès.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Play with Symbols on the Balls</source>
        <extracomment>The menu entry&apos;s second way to start: with a symbol on each ball, for players who cannot tell the colours apart</extracomment>
        <translation>Jouer avec des symboles sur les boules</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the field of coloured balls, group by group</source>
        <extracomment>One line in a software centre, no full stop</extracomment>
        <translation>Videz le plateau de ses boules colorées, groupe par groupe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zorbatrix is a puzzle game played with the mouse or entirely from the keyboard. The field holds eleven columns and twelve rows of balls in five colours. A click on a ball selects its group, the balls of the same colour joined to it left, right, above and below, and shows what removing the group is worth: %1 points for n balls. A second click removes the group; the balls above fall down and emptied columns gather at the left.</source>
        <extracomment>First paragraph of a software centre&apos;s description</extracomment>
        <translation>Zorbatrix est un jeu de réflexion qui se joue à la souris ou entièrement au clavier. Le plateau compte onze colonnes et douze lignes de boules de cinq couleurs. Un clic sur une boule sélectionne son groupe, les boules de même couleur qui la touchent à gauche, à droite, au-dessus et au-dessous, et affiche ce que rapporte le retrait du groupe&#xa0;: %1 points pour n boules. Un second clic retire le groupe&#x202f;; les boules du dessus tombent et les colonnes vidées se regroupent à gauche.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A group selected and what it is worth</source>
        <extracomment>The caption of the game&apos;s screenshot in a software centre, at most 50 characters</extracomment>
        <translation>Un groupe sélectionné et sa valeur</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <location filename="../src/words/captions.cpp" line="+27"/>
        <source>TOTAL CLEANUP BONUS +%1</source>
        <translation>BONUS DE NETTOYAGE +%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1, no entry yet</source>
        <translation>%1, pas encore d’inscription</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2, %3 points</source>
        <translation>%1, %2, %3 points</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <location filename="../src/commands/key_list.hpp" line="+42"/>
        <source>Keys:</source>
        <translation>Touches&#xa0;:</translation>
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
        <translation>Comment jouer</translation>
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
        <translation>À propos.... (la fenêtre «&#xa0;À propos&#xa0;»)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2, Ctrl+N</source>
        <translation>F2, Ctrl+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>symbols on the balls, on or off (kept for the next start)</source>
        <translation>symboles sur les boules, activés ou non (gardé pour le prochain lancement)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>full screen, on or off</source>
        <translation>plein écran, activé ou non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F10, Alt+G</source>
        <translation>F10, Alt+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the menu; Up/Down move the highlight, Enter chooses, Escape closes</source>
        <translation>ouvre le menu&#x202f;; Haut/Bas déplacent la sélection, Entrée choisit, Échap ferme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arrow keys</source>
        <translation>touches fléchées</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move the cursor (a black and white square band around the ball) to the nearest ball that way, over empty places</source>
        <translation>déplacent le curseur (un cadre carré noir et blanc autour de la boule) vers la boule la plus proche dans ce sens, par-dessus les places vides</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the first, the last ball of the row</source>
        <translation>la première, la dernière boule de la rangée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>click the ball under the cursor: select its group, remove it, blast the bomb</source>
        <translation>clique la boule sous le curseur&#xa0;: sélectionne son groupe, le retire, fait sauter la bombe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter, Space</source>
        <translation>Entrée, Espace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK on the game-over panel; with the name entry, type the name and press Enter</source>
        <translation>OK sur le panneau de fin de partie&#x202f;; avec la saisie du nom, tapez le nom et appuyez sur Entrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closes the About and How to play windows; leaves full screen when nothing else is open</source>
        <translation>ferme les fenêtres «&#xa0;À propos&#xa0;» et «&#xa0;Comment jouer&#xa0;»&#x202f;; quitte le plein écran si rien d’autre n’est ouvert</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <location filename="../src/shell/desktop/links.cpp" line="+21"/>
        <source>No web browser could be started to open the page.</source>
        <translation>Aucun navigateur web n’a pu être lancé pour ouvrir la page.</translation>
    </message>
</context>
<context>
    <name>news</name>
    <message>
        <location filename="../src/words/news.cpp" line="+19"/>
        <source>Field cleared: cleanup bonus, %1 points. Score %2.</source>
        <translation>Plateau vidé&#xa0;: bonus de nettoyage, %1 points. Score %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game over! Score %1.</source>
        <translation>Fin de partie&#x202f;! Score %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A high score: please enter your name and press Enter.</source>
        <translation>Une place au palmarès&#xa0;: saisissez votre nom et appuyez sur Entrée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter for a new game.</source>
        <translation>Appuyez sur Entrée pour commencer une nouvelle partie.</translation>
    </message>
    <message>
        <location filename="../src/board/ball_kinds.hpp" line="+37"/>
        <source>red ball, column %1, row %2</source>
        <translation>boule rouge, colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>green ball, column %1, row %2</source>
        <translation>boule verte, colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>blue ball, column %1, row %2</source>
        <translation>boule bleue, colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yellow ball, column %1, row %2</source>
        <translation>boule jaune, colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>purple ball, column %1, row %2</source>
        <translation>boule violette, colonne %1, ligne %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bomb, column %1, row %2</source>
        <translation>bombe, colonne %1, ligne %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/words/news.cpp" line="+17"/>
        <source>%n balls selected, worth %1.</source>
        <translation>
            <numerusform>%n boule sélectionnée, valeur %1.</numerusform>
            <numerusform>%n boules sélectionnées, valeur %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A lone ball, nothing selected.</source>
        <translation>Une boule isolée, rien n’est sélectionné.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Removed %n balls for %1 points. Score %2.</source>
        <translation>
            <numerusform>%n boule retirée pour %1 points. Score %2.</numerusform>
            <numerusform>%n boules retirées pour %1 points. Score %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Bomb blast removed %n balls, %1 points. Score %2.</source>
        <translation>
            <numerusform>La bombe a fait sauter %n boule, %1 points. Score %2.</numerusform>
            <numerusform>La bombe a fait sauter %n boules, %1 points. Score %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bomb blast removed %n balls. Score %1.</source>
        <translation>
            <numerusform>La bombe a fait sauter %n boule. Score %1.</numerusform>
            <numerusform>La bombe a fait sauter %n boules. Score %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New game. Score 0.</source>
        <translation>Nouvelle partie. Score 0.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1, rank %2, %3 points.</source>
        <translation>Inscrit au palmarès&#xa0;: %1, rang %2, %3 points.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved yet: it is kept and saved later.</source>
        <translation>Votre score n’a pas encore pu être enregistré&#xa0;: il est conservé et sera enregistré plus tard.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bomb at column %1, row %2.</source>
        <translation>Bombe en colonne %1, ligne %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb at column %1, row %2 went out.</source>
        <translation>La bombe en colonne %1, ligne %2 s’est éteinte.</translation>
    </message>
</context>
<context>
    <name>symbols</name>
    <message>
        <location filename="../src/shell/views/symbol_texts.hpp" line="+9"/>
        <source>Symbols on</source>
        <translation>Symboles activés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbols off</source>
        <translation>Symboles désactivés</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F3 shows or hides a symbol on each ball.</source>
        <translation>F3 affiche ou masque un symbole sur chaque boule.</translation>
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
        <translation>Utilisation&#xa0;: zorbatrix [--symbols | --no-symbols]
              zorbatrix -h | --help | --version

Videz le plateau de ses boules colorées en retirant des groupes de même couleur.

  --symbols     affiche un symbole sur chaque boule, pour que deux sortes de boules ne se distinguent jamais par la seule couleur
  --no-symbols  affiche les boules sans symbole
  -h, --help    affiche ce texte et quitte
  --version     affiche la version et quitte

F3 active ou désactive les symboles pendant la partie&#x202f;; ce choix est conservé pour le prochain lancement.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &quot;%1&quot;; see zorbatrix --help</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»&#x202f;; voir zorbatrix --help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected word &quot;%1&quot;: the game takes options only; see zorbatrix --help</source>
        <translation>mot inattendu «&#xa0;%1&#xa0;»&#xa0;: le jeu ne prend que des options&#x202f;; voir zorbatrix --help</translation>
    </message>
</context>
<context>
    <name>zorbatrix::AboutWindow</name>
    <message>
        <location filename="../src/shell/windows/about_window.cpp" line="+27"/>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dedicated to:</source>
        <translation>Dédié à&#xa0;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sponsored by :</source>
        <translation>Parrainé par&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>FREEWARE</source>
        <translation>LOGICIEL GRATUIT</translation>
    </message>
</context>
<context>
    <name>zorbatrix::HowToPlayWindow</name>
    <message>
        <location filename="../src/shell/windows/how_to_play.cpp" line="-31"/>
        <source>The aim</source>
        <translation>Le but</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group.</source>
        <translation>Videz le plateau de ses boules colorées. Les boules d’une même couleur qui se touchent à gauche, à droite, au-dessus ou au-dessous forment un groupe.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select and remove</source>
        <translation>Sélectionner et retirer</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The balls above fall into the gap. A column left empty closes up: the columns on its right move to the left.</source>
        <translation>Les boules du dessus tombent pour combler le vide. Une colonne vidée se referme&#xa0;: les colonnes à sa droite se décalent vers la gauche.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb</source>
        <translation>La bombe</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end</source>
        <translation>La fin de partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing the whole field earns %1 extra points. The game is over when no two balls of the same colour touch. A score good enough for the table of the best %2 asks for your name: type it and press Enter.</source>
        <translation>Vider tout le plateau rapporte un bonus de nettoyage de %1 points. La partie est terminée quand plus aucune boule n’en touche une autre de même couleur. Si votre score se classe parmi les %2 meilleurs, le jeu vous demande votre nom&#xa0;: saisissez-le et appuyez sur Entrée.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For players who cannot tell the colours apart, F3 puts a symbol on every ball: a ring on red, a triangle on green, a plus on blue, a square on yellow and an X on purple. The game keeps the choice for the next start.</source>
        <translation>Si vous distinguez mal les couleurs, F3 place un symbole sur chaque boule&#xa0;: un anneau sur les rouges, un triangle sur les vertes, un signe plus sur les bleues, un carré sur les jaunes et un X sur les violettes. Le jeu garde ce choix pour le prochain lancement.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your files</source>
        <translation>Vos fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High scores: %1</source>
        <translation>Palmarès&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings: %1</source>
        <translation>Paramètres&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zorbatrix %1 is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Zorbatrix %1 est un logiciel libre distribué sous la GNU General Public License, version 3 ou ultérieure (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pictures are drawn with the fonts Lato and Liberation Sans, both under the SIL Open Font License.</source>
        <translation>Les images sont dessinées avec les polices Lato et Liberation Sans, toutes deux sous licence SIL Open Font License.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click a ball to select its group: its balls get a frame, and above the score you see what removing the group is worth: %1 points for n balls. Two balls are worth %2 points, five balls %3, ten balls %4. Click the group again to remove it. A ball on its own cannot be removed.</source>
        <translation>Cliquez sur une boule pour sélectionner son groupe&#xa0;: ses boules sont encadrées, et au-dessus du score s’affiche ce que rapporte le retrait du groupe&#xa0;: %1 points pour n boules. Deux boules rapportent %2 points, cinq boules %3, dix boules %4. Cliquez de nouveau sur le groupe pour le retirer. Une boule isolée ne peut pas être retirée.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now and then a ball turns into a bomb for about %1 seconds. Click it to blast away the balls around it, whatever their colour. A blast scores what the selected group is worth; with no group selected it scores nothing, so select a big group first.</source>
        <translation>De temps en temps, une boule se change en bombe pendant environ %1 secondes. Cliquez dessus pour faire sauter les boules qui l’entourent, quelle que soit leur couleur. Une explosion rapporte ce que vaut le groupe sélectionné&#x202f;; sans groupe sélectionné, elle ne rapporte rien. Sélectionnez donc d’abord un grand groupe.</translation>
    </message>
</context>
<context>
    <name>zorbatrix::MainWindow</name>
    <message>
        <location filename="../src/shell/views/popup_menu.cpp" line="+32"/>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <location filename="../src/shell/views/start_screen.cpp" line="+18"/>
        <source>Please visit :</source>
        <translation>Visitez&#xa0;:</translation>
    </message>
    <message>
        <location filename="../src/shell/views/game_over_panel.cpp" line="+25"/>
        <source>Game over!</source>
        <translation>Fin de partie&#x202f;!</translation>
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
        <translation> Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The name is full: it takes %1 characters at most.</source>
        <translation>Le champ du nom est plein&#xa0;: il accepte %1 caractères au plus.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/save_messages.cpp" line="+41"/>
        <source>%1 there is no file the game can use</source>
        <translation>%1 n’est pas un fichier utilisable par le jeu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved in %1: %2. It is kept beside the high-score file and goes into it with the next save that gets through; Retry tries again now.</source>
        <translation>Votre score n’a pas pu être enregistré dans %1&#xa0;: %2. Il est conservé à côté du fichier du palmarès et y entrera au prochain enregistrement réussi&#x202f;; «&#xa0;Réessayer&#xa0;» fait une nouvelle tentative tout de suite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your score could not be saved in %1: %2. It stays in the table while the game runs; Retry tries again now, and the game tries once more as it ends.</source>
        <translation>Votre score n’a pas pu être enregistré dans %1&#xa0;: %2. Il reste au palmarès tant que le jeu est ouvert&#x202f;; «&#xa0;Réessayer&#xa0;» fait une nouvelle tentative tout de suite, et le jeu en fera une dernière en se fermant.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Another game is saving its scores: yours is kept and will be saved as soon as it is done.</source>
        <translation>Une autre partie enregistre ses scores&#xa0;: le vôtre est conservé et sera enregistré dès qu’elle aura terminé.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your score is saved.</source>
        <translation>Votre score est enregistré.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/popup_menu.hpp" line="+27"/>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info....</source>
        <translation>À propos....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for updates...</source>
        <translation>Mises à jour...</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/main_window.cpp" line="+114"/>
        <source>F1 tells how to play. F2 starts a new game, the arrow keys move the cursor over the balls, Space clicks the ball under it, F10 opens the menu.</source>
        <translation>F1 explique comment jouer. F2 commence une nouvelle partie, les touches fléchées déplacent le curseur sur les boules, la touche Espace clique sur la boule sous le curseur, F10 ouvre le menu.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/score_box.cpp" line="+27"/>
        <source>Score: %1</source>
        <translation>Score&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Selection worth: %1</source>
        <translation>Valeur de la sélection&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/views/table_view.cpp" line="+33"/>
        <source>High scores</source>
        <translation>Palmarès</translation>
    </message>
</context>
</TS>
