<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Backdrop</name>
    <message>
        <location filename="../assets/pictures/backgrounds.cpp" line="+243"/>
        <source>clear the board!</source>
        <translation>maak het veld leeg!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>SCORE</source>
        <translation>SCORE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HIGHSCORES</source>
        <translation>RANGLIJST</translation>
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
        <translation>Puzzelspel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clear the field of coloured balls by removing groups of the same colour, with the mouse or the keyboard</source>
        <extracomment>The tooltip in a desktop&apos;s menu</extracomment>
        <translation>Maak het veld met gekleurde ballen leeg door groepen van dezelfde kleur weg te halen, met de muis of het toetsenbord</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>puzzle;balls;colours;groups;bomb;keyboard;screen reader;accessibility;</source>
        <extracomment>Words a desktop&apos;s search matches, each ended by a semicolon, no spaces around them</extracomment>
        <translation>puzzel;ballen;kleuren;groepen;bom;toetsenbord;schermlezer;toegankelijkheid;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Now and then a ball turns into a bomb for a moment: click it to blast away the balls around it. Clearing the whole field earns a bonus. The game is over when no two balls of the same colour touch, and a good score earns a place in the high-score table. A screen reader such as Orca reads out the field, the score and the high-score table.</source>
        <extracomment>Second paragraph of a software centre&apos;s description</extracomment>
        <translation>Af en toe verandert een bal even in een bom: klik erop om de ballen eromheen weg te blazen. Wie het hele veld leegmaakt, krijgt een bonus. Het spel is afgelopen als geen twee ballen van dezelfde kleur elkaar nog raken, en een goede score levert een plek op de ranglijst op. Een schermlezer zoals Orca leest het veld, de score en de ranglijst voor.</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Play with Symbols on the Balls</source>
        <extracomment>The menu entry&apos;s second way to start: with a symbol on each ball, for players who cannot tell the colours apart</extracomment>
        <translation>Spelen met symbolen op de ballen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear the field of coloured balls, group by group</source>
        <extracomment>One line in a software centre, no full stop</extracomment>
        <translation>Maak het veld met gekleurde ballen leeg, groep voor groep</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zorbatrix is a puzzle game played with the mouse or entirely from the keyboard. The field holds eleven columns and twelve rows of balls in five colours. A click on a ball selects its group, the balls of the same colour joined to it left, right, above and below, and shows what removing the group is worth: %1 points for n balls. A second click removes the group; the balls above fall down and emptied columns gather at the left.</source>
        <extracomment>First paragraph of a software centre&apos;s description</extracomment>
        <translation>Zorbatrix is een puzzelspel dat met de muis of volledig met het toetsenbord wordt gespeeld. Het veld heeft elf kolommen en twaalf rijen ballen in vijf kleuren. Een klik op een bal selecteert zijn groep, de ballen van dezelfde kleur die links, rechts, boven en onder aan hem grenzen, en toont wat het weghalen van de groep waard is: %1 punten voor n ballen. Een tweede klik haalt de groep weg; de ballen erboven vallen naar beneden en lege kolommen schuiven naar links.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>A group selected and what it is worth</source>
        <extracomment>The caption of the game&apos;s screenshot in a software centre, at most 50 characters</extracomment>
        <translation>Een geselecteerde groep en wat die waard is</translation>
    </message>
</context>
<context>
    <name>captions</name>
    <message>
        <location filename="../src/words/captions.cpp" line="+27"/>
        <source>TOTAL CLEANUP BONUS +%1</source>
        <translation>OPRUIMBONUS +%1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1, no entry yet</source>
        <translation>%1, nog leeg</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2, %3 points</source>
        <translation>%1, %2, %3 punten</translation>
    </message>
</context>
<context>
    <name>keys</name>
    <message>
        <location filename="../src/commands/key_list.hpp" line="+42"/>
        <source>Keys:</source>
        <translation>Toetsen:</translation>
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
        <translation>Speluitleg</translation>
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
        <translation>Info.... (het venster „Over”)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2, Ctrl+N</source>
        <translation>F2, Ctrl+N</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>symbols on the balls, on or off (kept for the next start)</source>
        <translation>symbolen op de ballen, aan of uit (blijft bewaard voor de volgende start)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>full screen, on or off</source>
        <translation>volledig scherm, aan of uit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F10, Alt+G</source>
        <translation>F10, Alt+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>open the menu; Up/Down move the highlight, Enter chooses, Escape closes</source>
        <translation>opent het menu; Omhoog/Omlaag verplaatsen de markering, Enter kiest, Esc sluit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>arrow keys</source>
        <translation>pijltjestoetsen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>move the cursor (a black and white square band around the ball) to the nearest ball that way, over empty places</source>
        <translation>verplaatsen de cursor (een zwart-witte vierkante band om de bal) naar de dichtstbijzijnde bal in die richting, over lege plaatsen heen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>the first, the last ball of the row</source>
        <translation>de eerste, de laatste bal van de rij</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Space, Enter</source>
        <translation>Spatiebalk, Enter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>click the ball under the cursor: select its group, remove it, blast the bomb</source>
        <translation>klikt de bal onder de cursor: selecteert zijn groep, haalt die weg, laat de bom ontploffen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Enter, Space</source>
        <translation>Enter, Spatiebalk</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK on the game-over panel; with the name entry, type the name and press Enter</source>
        <translation>OK op het paneel aan het einde van het spel; bij de naaminvoer de naam typen en op Enter drukken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>closes the About and How to play windows; leaves full screen when nothing else is open</source>
        <translation>sluit de vensters „Over” en „Speluitleg”; verlaat het volledige scherm als verder niets open is</translation>
    </message>
</context>
<context>
    <name>links</name>
    <message>
        <location filename="../src/shell/desktop/links.cpp" line="+21"/>
        <source>No web browser could be started to open the page.</source>
        <translation>Er kon geen webbrowser worden gestart om de pagina te openen.</translation>
    </message>
</context>
<context>
    <name>news</name>
    <message>
        <location filename="../src/words/news.cpp" line="+19"/>
        <source>Field cleared: cleanup bonus, %1 points. Score %2.</source>
        <translation>Veld leeg: opruimbonus, %1 punten. Score %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Game over! Score %1.</source>
        <translation>Einde spel! Score %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A high score: please enter your name and press Enter.</source>
        <translation>Een plek op de ranglijst: voer uw naam in en druk op Enter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Press Enter for a new game.</source>
        <translation>Druk op Enter voor een nieuw spel.</translation>
    </message>
    <message>
        <location filename="../src/board/ball_kinds.hpp" line="+37"/>
        <source>red ball, column %1, row %2</source>
        <translation>rode bal, kolom %1, rij %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>green ball, column %1, row %2</source>
        <translation>groene bal, kolom %1, rij %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>blue ball, column %1, row %2</source>
        <translation>blauwe bal, kolom %1, rij %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>yellow ball, column %1, row %2</source>
        <translation>gele bal, kolom %1, rij %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>purple ball, column %1, row %2</source>
        <translation>paarse bal, kolom %1, rij %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>bomb, column %1, row %2</source>
        <translation>bom, kolom %1, rij %2</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/words/news.cpp" line="+17"/>
        <source>%n balls selected, worth %1.</source>
        <translation>
            <numerusform>%n bal geselecteerd, waarde %1.</numerusform>
            <numerusform>%n ballen geselecteerd, waarde %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A lone ball, nothing selected.</source>
        <translation>Een losse bal, niets geselecteerd.</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Removed %n balls for %1 points. Score %2.</source>
        <translation>
            <numerusform>%n bal weggehaald voor %1 punten. Score %2.</numerusform>
            <numerusform>%n ballen weggehaald voor %1 punten. Score %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>Bomb blast removed %n balls, %1 points. Score %2.</source>
        <translation>
            <numerusform>De bom heeft %n bal opgeblazen, %1 punten. Score %2.</numerusform>
            <numerusform>De bom heeft %n ballen opgeblazen, %1 punten. Score %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Bomb blast removed %n balls. Score %1.</source>
        <translation>
            <numerusform>De bom heeft %n bal opgeblazen. Score %1.</numerusform>
            <numerusform>De bom heeft %n ballen opgeblazen. Score %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>New game. Score 0.</source>
        <translation>Nieuw spel. Score 0.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Recorded %1, rank %2, %3 points.</source>
        <translation>Genoteerd: %1, plaats %2, %3 punten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved yet: it is kept and saved later.</source>
        <translation>Uw score kon nog niet worden opgeslagen: hij blijft bewaard en wordt later opgeslagen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Bomb at column %1, row %2.</source>
        <translation>Bom in kolom %1, rij %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb at column %1, row %2 went out.</source>
        <translation>De bom in kolom %1, rij %2 is gedoofd.</translation>
    </message>
</context>
<context>
    <name>symbols</name>
    <message>
        <location filename="../src/shell/views/symbol_texts.hpp" line="+9"/>
        <source>Symbols on</source>
        <translation>Symbolen aan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbols off</source>
        <translation>Symbolen uit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F3 shows or hides a symbol on each ball.</source>
        <translation>F3 toont of verbergt een symbool op elke bal.</translation>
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
        <translation>Gebruik: zorbatrix [--symbols | --no-symbols]
         zorbatrix -h | --help | --version

Maak het veld met gekleurde ballen leeg door groepen van dezelfde kleur weg te halen.

  --symbols     toont een symbool op elke bal, zodat geen twee soorten ballen alleen in kleur verschillen
  --no-symbols  toont de ballen zonder symbolen
  -h, --help    toont deze tekst en sluit af
  --version     toont de versie en sluit af

F3 zet de symbolen tijdens het spel aan of uit; de keuze blijft bewaard voor de volgende keer.
</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>unknown option &quot;%1&quot;; see zorbatrix --help</source>
        <translation>onbekende optie &quot;%1&quot;; zie zorbatrix --help</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected word &quot;%1&quot;: the game takes options only; see zorbatrix --help</source>
        <translation>onverwacht woord &quot;%1&quot;: het spel neemt alleen opties; zie zorbatrix --help</translation>
    </message>
</context>
<context>
    <name>zorbatrix::AboutWindow</name>
    <message>
        <location filename="../src/shell/windows/about_window.cpp" line="+27"/>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Dedicated to:</source>
        <translation>Gewijd aan:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sponsored by :</source>
        <translation>Sponsor:</translation>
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
        <translation>Het doel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear the field of coloured balls. Balls of one colour that touch left, right, above or below make a group.</source>
        <translation>Maak het veld met gekleurde ballen leeg. Ballen van één kleur die elkaar links, rechts, boven of onder raken, vormen een groep.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Select and remove</source>
        <translation>Selecteren en weghalen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The balls above fall into the gap. A column left empty closes up: the columns on its right move to the left.</source>
        <translation>De ballen erboven vallen in het gat. Een kolom die leeg raakt, schuift dicht: de kolommen rechts ervan schuiven naar links.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The bomb</source>
        <translation>De bom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The end</source>
        <translation>Het einde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clearing the whole field earns %1 extra points. The game is over when no two balls of the same colour touch. A score good enough for the table of the best %2 asks for your name: type it and press Enter.</source>
        <translation>Wie het hele veld leegmaakt, krijgt een opruimbonus van %1 punten. Het spel is afgelopen als geen twee ballen van dezelfde kleur elkaar nog raken. Hoort uw score bij de beste %2, dan vraagt het spel om uw naam: typ die in en druk op Enter.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For players who cannot tell the colours apart, F3 puts a symbol on every ball: a ring on red, a triangle on green, a plus on blue, a square on yellow and an X on purple. The game keeps the choice for the next start.</source>
        <translation>Als u de kleuren moeilijk uit elkaar kunt houden, zet F3 een symbool op elke bal: een ring op de rode, een driehoek op de groene, een plusteken op de blauwe, een vierkant op de gele en een X op de paarse. Het spel onthoudt de keuze voor de volgende start.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your files</source>
        <translation>Uw bestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High scores: %1</source>
        <translation>Ranglijst: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Settings: %1</source>
        <translation>Instellingen: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zorbatrix %1 is free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).</source>
        <translation>Zorbatrix %1 is vrije software onder de GNU General Public License, versie 3 of later (GPL-3.0-or-later).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The pictures are drawn with the fonts Lato and Liberation Sans, both under the SIL Open Font License.</source>
        <translation>De afbeeldingen zijn getekend met de lettertypen Lato en Liberation Sans, beide onder de SIL Open Font License.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Click a ball to select its group: its balls get a frame, and above the score you see what removing the group is worth: %1 points for n balls. Two balls are worth %2 points, five balls %3, ten balls %4. Click the group again to remove it. A ball on its own cannot be removed.</source>
        <translation>Klik op een bal om zijn groep te selecteren: de ballen van de groep krijgen een kader, en boven de score ziet u wat het weghalen van de groep waard is: %1 punten voor n ballen. Twee ballen zijn %2 punten waard, vijf ballen %3, tien ballen %4. Klik nog eens op de groep om die weg te halen. Een losse bal kan niet worden weggehaald.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Now and then a ball turns into a bomb for about %1 seconds. Click it to blast away the balls around it, whatever their colour. A blast scores what the selected group is worth; with no group selected it scores nothing, so select a big group first.</source>
        <translation>Af en toe verandert een bal voor ongeveer %1 seconden in een bom. Klik erop om de ballen eromheen weg te blazen, welke kleur ze ook hebben. Een ontploffing levert op wat de geselecteerde groep waard is; zonder geselecteerde groep levert ze niets op, dus selecteer eerst een grote groep.</translation>
    </message>
</context>
<context>
    <name>zorbatrix::MainWindow</name>
    <message>
        <location filename="../src/shell/views/popup_menu.cpp" line="+32"/>
        <source>Game</source>
        <translation>Spel</translation>
    </message>
    <message>
        <location filename="../src/shell/views/start_screen.cpp" line="+18"/>
        <source>Please visit :</source>
        <translation>Kijk op:</translation>
    </message>
    <message>
        <location filename="../src/shell/views/game_over_panel.cpp" line="+25"/>
        <source>Game over!</source>
        <translation>Einde spel!</translation>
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
        <translation> Voer uw naam in:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The name is full: it takes %1 characters at most.</source>
        <translation>Het naamveld is vol: er passen hoogstens %1 tekens in.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your name</source>
        <translation>Uw naam</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/save_messages.cpp" line="+41"/>
        <source>%1 there is no file the game can use</source>
        <translation>%1 is geen bestand dat het spel kan gebruiken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your score could not be saved in %1: %2. It is kept beside the high-score file and goes into it with the next save that gets through; Retry tries again now.</source>
        <translation>Uw score kon niet worden opgeslagen in %1: %2. Hij wordt naast het bestand van de ranglijst bewaard en komt erin zodra het opslaan weer lukt; met „Opnieuw proberen” probeert u het nu meteen nog eens.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Your score could not be saved in %1: %2. It stays in the table while the game runs; Retry tries again now, and the game tries once more as it ends.</source>
        <translation>Uw score kon niet worden opgeslagen in %1: %2. Hij blijft op de ranglijst staan zolang het spel loopt; met „Opnieuw proberen” probeert u het nu meteen nog eens, en bij het afsluiten probeert het spel het nog één keer.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Another game is saving its scores: yours is kept and will be saved as soon as it is done.</source>
        <translation>Een ander spel slaat net zijn scores op: uw score blijft bewaard en wordt opgeslagen zodra dat klaar is.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Your score is saved.</source>
        <translation>Uw score is opgeslagen.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/popup_menu.hpp" line="+27"/>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Info....</source>
        <translation>Info....</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <location filename="../src/shell/windows/main_window.cpp" line="+114"/>
        <source>F1 tells how to play. F2 starts a new game, the arrow keys move the cursor over the balls, Space clicks the ball under it, F10 opens the menu.</source>
        <translation>F1 toont de speluitleg. F2 start een nieuw spel, de pijltjestoetsen verplaatsen de cursor over de ballen, de spatiebalk klikt op de bal onder de cursor, F10 opent het menu.</translation>
    </message>
    <message>
        <location filename="../src/shell/views/score_box.cpp" line="+27"/>
        <source>Score: %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Selection worth: %1</source>
        <translation>Waarde van de selectie: %1</translation>
    </message>
    <message>
        <location filename="../src/shell/views/table_view.cpp" line="+33"/>
        <source>High scores</source>
        <translation>Ranglijst</translation>
    </message>
</context>
</TS>
