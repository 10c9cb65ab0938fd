<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TCli</name>
    <message>
        <source>The first draw tested (default: the 100th before the last).</source>
        <translation>Die erste geprüfte Ziehung (Standard: die 100. vor der letzten).</translation>
    </message>
    <message>
        <source>The last draw tested (default: the last draw).</source>
        <translation>Die letzte geprüfte Ziehung (Standard: die letzte Ziehung).</translation>
    </message>
    <message>
        <source>Output format (default text).</source>
        <translation>Ausgabeformat (Standard text).</translation>
    </message>
    <message>
        <source>With --format svg: the chart of the survivors per draw (hits red).</source>
        <translation>Mit --format svg: das Diagramm der Verbliebenen je Ziehung (Treffer rot).</translation>
    </message>
    <message>
        <source>lotrix-cli backtest: --format svg needs --output FILE</source>
        <translation>lotrix-cli backtest: --format svg braucht --output FILE</translation>
    </message>
    <message>
        <source>Threads of the walks (default 0: all cores).</source>
        <translation>Threads der Durchläufe (Standard 0: alle Kerne).</translation>
    </message>
    <message>
        <source>test the forecast filters over a range of past draws</source>
        <translation>die Prognosefilter über einen Bereich vergangener Ziehungen testen</translation>
    </message>
    <message>
        <source>lotrix-cli backtest: a filter range was cut</source>
        <translation>lotrix-cli backtest: ein Filterbereich wurde gekürzt</translation>
    </message>
    <message>
        <source>D: the balls drawn</source>
        <translation>D: die gezogenen Kugeln</translation>
    </message>
    <message>
        <source>L: the highest ball</source>
        <translation>L: die höchste Kugel</translation>
    </message>
    <message>
        <source>B: the matched balls, %1..%2 (default %3). The number is grouped by the locale&apos;s thousands separator.</source>
        <translation>B: die getroffenen Kugeln, %1..%2 (Standard %3). Die Zahl wird mit dem Tausendertrennzeichen des Gebietsschemas gruppiert.</translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 needs an amount of 0 or more, not &quot;%2&quot;</source>
        <translation>lotrix-cli: --%1 braucht einen Betrag von 0 oder mehr, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>k, the payout factor of a winning stake (default 45,0; &quot;,&quot; or &quot;.&quot; as the decimal separator, an exponent allowed).</source>
        <translation>k, der Auszahlungsfaktor eines gewinnenden Einsatzes (Standard 45,0; &quot;,&quot; oder &quot;.&quot; als Dezimaltrennzeichen, ein Exponent ist erlaubt).</translation>
    </message>
    <message>
        <source>S0, the smallest stake (default 20; its first number).</source>
        <translation>S0, der kleinste Einsatz (Standard 20; seine erste Zahl).</translation>
    </message>
    <message>
        <source>n, the stakes placed per step (default 1).</source>
        <translation>n, die Einsätze je Schritt (Standard 1).</translation>
    </message>
    <message>
        <source>C0, the money already spent (default 0).</source>
        <translation>C0, das bereits ausgegebene Geld (Standard 0).</translation>
    </message>
    <message>
        <source>P, the profit wanted (default 1000).</source>
        <translation>P, der gewünschte Gewinn (Standard 1000).</translation>
    </message>
    <message>
        <source>N, the number of steps</source>
        <translation>N, die Anzahl der Schritte</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Aufruf: </translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>lotrix-cli: --%1 muss eines von %2 sein, nicht &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Formats: text is the report as plain lines; ansi adds terminal colours; html is a
standalone page; json is a stable contract for scripts:
  {&quot;lines&quot;:[{&quot;text&quot;:&quot;...&quot;,&quot;spans&quot;:[{&quot;col&quot;:0,&quot;len&quot;:2,&quot;color&quot;:&quot;#ff0000&quot;,
    &quot;background&quot;:&quot;#ffffff&quot;,&quot;bold&quot;:true}]}]}
  Every line of the report in order; each span marks len characters from col (counted in
  characters, not bytes) and is applied in order, later spans winning. &quot;color&quot; and
  &quot;bold&quot; are null when the span leaves them unchanged; &quot;background&quot; is always set.
</source>
        <translation>Formate: text ist der Bericht als einfache Zeilen; ansi fügt Terminalfarben hinzu; html ist
eine eigenständige Seite; json ist ein stabiler Vertrag für Skripte:
  {&quot;lines&quot;:[{&quot;text&quot;:&quot;...&quot;,&quot;spans&quot;:[{&quot;col&quot;:0,&quot;len&quot;:2,&quot;color&quot;:&quot;#ff0000&quot;,
    &quot;background&quot;:&quot;#ffffff&quot;,&quot;bold&quot;:true}]}]}
  Jede Zeile des Berichts der Reihe nach; jeder Span markiert len Zeichen ab col (gezählt in
  Zeichen, nicht Bytes) und wird der Reihe nach angewandt, spätere Spans gewinnen. &quot;color&quot; und
  &quot;bold&quot; sind null, wenn der Span sie unverändert lässt; &quot;background&quot; ist immer gesetzt.
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source> left</source>
        <translation> übrig</translation>
    </message>
    <message>
        <source>Draws in the code history</source>
        <translation>Ziehungen in der Code-Historie</translation>
    </message>
    <message>
        <source>Add the code history and its frequency table.</source>
        <translation>Die Code-Historie und ihre Häufigkeitstabelle hinzufügen.</translation>
    </message>
    <message>
        <source>Add the frequency table of the pooled differences and the zones.</source>
        <translation>Die Häufigkeitstabelle der zusammengefassten Differenzen und die Zonen hinzufügen.</translation>
    </message>
    <message>
        <source>print the history as the draws panel shows it, or save it</source>
        <translation>die Historie so ausgeben, wie das Ziehungsfenster sie zeigt, oder sie speichern</translation>
    </message>
    <message>
        <source>The draws file.</source>
        <translation>Die Ziehungsdatei.</translation>
    </message>
    <message>
        <source>Balls of each draw in ascending order.</source>
        <translation>Die Kugeln jeder Ziehung in aufsteigender Reihenfolge.</translation>
    </message>
    <message>
        <source>Write the history to OUT instead of printing it.</source>
        <translation>Die Historie nach OUT schreiben, statt sie auszugeben.</translation>
    </message>
    <message>
        <source>lotrix-cli draws: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli draws: genau eine FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>H: the length of the value series</source>
        <translation>H: die Länge der Wertereihe</translation>
    </message>
    <message>
        <source>write a table of rows as a workbook (.xlsx), a document (.docx) or text</source>
        <translation>eine Tabelle von Zeilen als Arbeitsmappe (.xlsx), Dokument (.docx) oder Text schreiben</translation>
    </message>
    <message>
        <source>Writes the rows of a text table (one row per line that holds numbers, &quot;-&quot;: standard
input) as the window&apos;s File -&gt; Export does: OUT ending in .xlsx is a workbook with one
number per cell, .docx a document with one table, any other name the clipboard text.
At most 2,000 rows for a workbook or document, 1,000,000 for the text.</source>
        <translation>Schreibt die Zeilen einer Texttabelle (eine Zeile je Textzeile mit Zahlen, &quot;-&quot;: Standard-
eingabe), wie Datei -&gt; Export im Fenster: OUT mit Endung .xlsx ist eine Arbeitsmappe mit einer
Zahl je Zelle, .docx ein Dokument mit einer Tabelle, jeder andere Name der Text der Zwischenablage.
Höchstens 2.000 Zeilen für Arbeitsmappe oder Dokument, 1.000.000 für den Text.</translation>
    </message>
    <message>
        <source>The table to export.</source>
        <translation>Die zu exportierende Tabelle.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>Die zu schreibende Datei.</translation>
    </message>
    <message>
        <source>lotrix-cli export: give --rows FILE and --to OUT (see --help)</source>
        <translation>lotrix-cli export: --rows FILE und --to OUT angeben (siehe --help)</translation>
    </message>
    <message>
        <source>Sort both frequency tables by count.</source>
        <translation>Beide Häufigkeitstabellen nach Anzahl sortieren.</translation>
    </message>
    <message>
        <source>Show where each value occurs in the series.</source>
        <translation>Zeigen, wo jeder Wert in der Reihe vorkommt.</translation>
    </message>
    <message>
        <source>List the frequency table by sum instead of by count.</source>
        <translation>Die Häufigkeitstabelle nach Summe statt nach Anzahl auflisten.</translation>
    </message>
    <message>
        <source>V: the level</source>
        <translation>V: die Schwelle</translation>
    </message>
    <message>
        <source>A hit is a sum &gt;= V (default: a sum &lt;= V).</source>
        <translation>Ein Treffer ist eine Summe &gt;= V (Standard: eine Summe &lt;= V).</translation>
    </message>
    <message>
        <source>run a forecast (&quot;New&quot;) and print its result pane</source>
        <translation>eine Prognose ausführen (&quot;New&quot;) und ihr Ergebnisfenster ausgeben</translation>
    </message>
    <message>
        <source>M, the size of the automatic selection (%1..%2, default %3).</source>
        <translation>M, die Größe der automatischen Auswahl (%1..%2, Standard %3).</translation>
    </message>
    <message>
        <source>all (default; the selection above 1.000.000 rows) or auto.</source>
        <translation>all (Standard; die Auswahl ab 1.000.000 Zeilen) oder auto.</translation>
    </message>
    <message>
        <source>Seed of the automatic selection (default: the clock).</source>
        <translation>Startwert der automatischen Auswahl (Standard: die Uhr).</translation>
    </message>
    <message>
        <source>Threads of the walk (default 0: all cores).</source>
        <translation>Threads des Durchlaufs (Standard 0: alle Kerne).</translation>
    </message>
    <message>
        <source>After the run, write the table the showing displayed to OUT as File -&gt; Export does (.xlsx a workbook, .docx a document, any other name the clipboard text).</source>
        <translation>Nach dem Lauf die angezeigte Tabelle nach OUT schreiben, wie Datei -&gt; Export (.xlsx eine Arbeitsmappe, .docx ein Dokument, jeder andere Name der Text der Zwischenablage).</translation>
    </message>
    <message>
        <source>Ticks any-range filter I (0..9) with the ball set TEXT
                              and the allowed numbers of its balls WINTEXT. Repeatable.
</source>
        <translation>Setzt den Beliebiger-Bereich-Filter I (0..9) mit der Kugelmenge TEXT
                              und den erlaubten Anzahlen ihrer Kugeln WINTEXT. Wiederholbar.
</translation>
    </message>
    <message>
        <source>lotrix-cli %1: --any-range needs I (0..9), TEXT and WINTEXT</source>
        <translation>lotrix-cli %1: --any-range braucht I (0..9), TEXT und WINTEXT</translation>
    </message>
    <message>
        <source>Filter 01: allowed numbers of even balls, e.g. &quot; 1 .. 4&quot;.</source>
        <translation>Filter 01: erlaubte Anzahlen gerader Kugeln, z. B. &quot; 1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>Filter 02: allowed numbers of consecutive pairs, e.g. &quot; 0 1&quot;.</source>
        <translation>Filter 02: erlaubte Anzahlen aufeinanderfolgender Paare, z. B. &quot; 0 1&quot;.</translation>
    </message>
    <message>
        <source>Filter 03: allowed sums, e.g. &quot; 72 .. 107 120 .. 124&quot;.</source>
        <translation>Filter 03: erlaubte Summen, z. B. &quot; 72 .. 107 120 .. 124&quot;.</translation>
    </message>
    <message>
        <source>Filter 04: first / last ball, e.g. &quot; 1 .. 10 / 25 .. 36&quot;.</source>
        <translation>Filter 04: erste / letzte Kugel, z. B. &quot; 1 .. 10 / 25 .. 36&quot;.</translation>
    </message>
    <message>
        <source>Filter 05: hot/warm/cold codes, e.g. &quot;212  122  0XX&quot;.</source>
        <translation>Filter 05: Heiß/Warm/Kalt-Codes, z. B. &quot;212  122  0XX&quot;.</translation>
    </message>
    <message>
        <source>Filter 06: difference zone codes, e.g. &quot;211  121  0XX&quot;.</source>
        <translation>Filter 06: Codes der Differenzzonen, z. B. &quot;211  121  0XX&quot;.</translation>
    </message>
    <message>
        <source>lotrix-cli %1: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli %1: genau eine FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>H: the draws before T in the history lines</source>
        <translation>H: die Ziehungen vor T in den Zeilen der Historie</translation>
    </message>
    <message>
        <source>O: the draws before T whose balls feed the ball frequency table, %1..%2 (default: the hot window P = round(10 x MaxBall / BallsInDraw)).</source>
        <translation>O: die Ziehungen vor T, deren Kugeln in die Kugel-Häufigkeitstabelle eingehen, %1..%2 (Standard: das heiße Fenster P = round(10 x MaxBall / BallsInDraw)).</translation>
    </message>
    <message>
        <source>Add the Markov tables of Total and Win of the three classes.</source>
        <translation>Die Markov-Tabellen von Total und Win der drei Klassen hinzufügen.</translation>
    </message>
    <message>
        <source>Add the WinCodes of the history and their frequency table.</source>
        <translation>Die WinCodes der Historie und ihre Häufigkeitstabelle hinzufügen.</translation>
    </message>
    <message>
        <source>Add the frequency table of the balls of the last O draws.</source>
        <translation>Die Häufigkeitstabelle der Kugeln der letzten O Ziehungen hinzufügen.</translation>
    </message>
    <message>
        <source>Sort that table by frequency.</source>
        <translation>Diese Tabelle nach Häufigkeit sortieren.</translation>
    </message>
    <message>
        <source>lotrix-cli: --seed needs a whole number, not &quot;%1&quot;</source>
        <translation>lotrix-cli: --seed braucht eine ganze Zahl, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>lotrix-cli: --intervals needs a json list of texts, e.g. &apos;[&quot;1 .. 9&quot;]&apos;</source>
        <translation>lotrix-cli: --intervals braucht eine JSON-Liste von Texten, z. B. &apos;[&quot;1 .. 9&quot;]&apos;</translation>
    </message>
    <message>
        <source>lotrix-cli: at most %1 intervals</source>
        <translation>lotrix-cli: höchstens %1 Intervalle</translation>
    </message>
    <message>
        <source>Start from the stored interval set N, 0..9 (read, never written).</source>
        <translation>Vom gespeicherten Intervallsatz N, 0..9, ausgehen (wird gelesen, nie geschrieben).</translation>
    </message>
    <message>
        <source>Several interval texts at once, as a json list: &apos;[&quot;1 .. 9&quot;,&quot;&quot;,&quot;10 .. 18&quot;]&apos;.</source>
        <translation>Mehrere Intervalltexte auf einmal, als JSON-Liste: &apos;[&quot;1 .. 9&quot;,&quot;&quot;,&quot;10 .. 18&quot;]&apos;.</translation>
    </message>
    <message>
        <source>The next interval text, e.g. &quot;1 .. 9&quot; (repeatable; after --intervals).</source>
        <translation>Der nächste Intervalltext, z. B. &quot;1 .. 9&quot; (wiederholbar; nach --intervals).</translation>
    </message>
    <message>
        <source>H: past draws in each Win history</source>
        <translation>H: vergangene Ziehungen in jeder Win-Historie</translation>
    </message>
    <message>
        <source>Add a Markov table for each interval.</source>
        <translation>Eine Markov-Tabelle für jedes Intervall hinzufügen.</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli COMMAND [arguments]

Lotrix studies the history of one number lottery (K balls out of N). A draws file
holds one draw per line: the draw number, then the balls. Its name gives the
lottery: &quot;5x36 results.txt&quot; is 5 balls out of 36.

Commands:
</source>
        <translation>Aufruf: lotrix-cli COMMAND [Argumente]

Lotrix untersucht die Historie einer Zahlenlotterie (K Kugeln aus N). Eine Ziehungsdatei
enthält eine Ziehung je Zeile: die Ziehungsnummer, dann die Kugeln. Ihr Name nennt die
Lotterie: &quot;5x36 results.txt&quot; sind 5 Kugeln aus 36.

Befehle:
</translation>
    </message>
    <message>
        <source>lotrix-cli: unknown command &quot;%1&quot;</source>
        <translation>lotrix-cli: unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Leave the rows of T .. T + 9 unfilled (&quot;Show next&quot; unticked).</source>
        <translation>Die Zeilen von T .. T + 9 leer lassen (&quot;Nächste zeigen&quot; nicht angehakt).</translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>lotrix-cli: --%1 braucht eine ganze Zahl, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>, %1..%2 (default %3).</source>
        <translation>, %1..%2 (Standard %3).</translation>
    </message>
    <message>
        <source>The analysed draw T (default: the next, undrawn draw).</source>
        <translation>Die analysierte Ziehung T (Standard: die nächste, noch nicht gezogene Ziehung).</translation>
    </message>
    <message>
        <source>The candidate table: one row per line of FILE (&quot;-&quot;: standard input) that holds numbers, read as the clipboard text is read (without it there is no table).</source>
        <translation>Die Kandidatentabelle: eine Zeile je Textzeile von FILE (&quot;-&quot;: Standardeingabe), die Zahlen enthält, gelesen wie der Text der Zwischenablage (ohne sie gibt es keine Tabelle).</translation>
    </message>
    <message>
        <source>W: the past draws compared</source>
        <translation>W: die verglichenen vergangenen Ziehungen</translation>
    </message>
    <message>
        <source>lotrix-cli report past-matches: --filter and --filter-text exclude each other</source>
        <translation>lotrix-cli report past-matches: --filter und --filter-text schließen einander aus</translation>
    </message>
    <message>
        <source>Write the kept rows to FILE as the clipboard text (&quot;в Буфер&quot;).</source>
        <translation>Die behaltenen Zeilen als Text der Zwischenablage nach FILE schreiben (&quot;in Zwischenablage&quot;).</translation>
    </message>
    <message>
        <source>Filter by this match filter (&quot;Фильтровать&quot; ticked): allowed values of the count of draws sharing 0, 1, 2, ... balls, the groups separated by &quot;/&quot;, each a number list, an empty group allowing anything (&quot;10..30 / 0..5&quot;).</source>
        <translation>Nach diesem Übereinstimmungsfilter filtern (&quot;Filtern&quot; angehakt): erlaubte Werte der Anzahl der Ziehungen, die 0, 1, 2, ... Kugeln teilen, die Gruppen durch &quot;/&quot; getrennt, jede eine Zahlenliste, eine leere Gruppe erlaubt alles (&quot;10..30 / 0..5&quot;).</translation>
    </message>
    <message>
        <source>The match filter field with &quot;Фильтровать&quot; unticked: only rewritten, every row kept.</source>
        <translation>Das Feld des Übereinstimmungsfilters bei nicht angehaktem &quot;Filtern&quot;: nur umgeschrieben, jede Zeile bleibt.</translation>
    </message>
    <message>
        <source>Hh: the real draws listed</source>
        <translation>Hh: die aufgelisteten echten Ziehungen</translation>
    </message>
    <message>
        <source>For each of the draws T-Hh .. T-1, how many of its W predecessors shared 0, 1, .., K balls with it; then per match count its series (newest first) and how often each value occurs in it (under its heading, each value padded to 5 characters and its count to 15).</source>
        <translation>Für jede der Ziehungen T-Hh .. T-1, wie viele ihrer W Vorgängerinnen 0, 1, .., K Kugeln mit ihr teilten; dann je Übereinstimmungsanzahl ihre Reihe (neueste zuerst) und wie oft jeder Wert darin vorkommt (unter ihrer Überschrift, jeder Wert auf 5 Zeichen aufgefüllt und seine Anzahl auf 15).</translation>
    </message>
    <message>
        <source>lotrix-cli: a report of more than 100,000 lines or 10,000,000 characters is not written as PDF (this one has %1 lines, %2 characters); use --format html or text</source>
        <translation>lotrix-cli: ein Bericht von mehr als 100.000 Zeilen oder 10.000.000 Zeichen wird nicht als PDF geschrieben (dieser hat %1 Zeilen, %2 Zeichen); --format html oder text verwenden</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: these parameters give nothing to chart</source>
        <translation>lotrix-cli report %1: diese Parameter ergeben nichts zum Darstellen</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: this report has no chart (these have: %2)</source>
        <translation>lotrix-cli report %1: dieser Bericht hat kein Diagramm (diese haben eines: %2)</translation>
    </message>
    <message>
        <source>R: balls per range</source>
        <translation>R: Kugeln je Bereich</translation>
    </message>
    <message>
        <source>P: ranges in the pool</source>
        <translation>P: Bereiche im Pool</translation>
    </message>
    <message>
        <source>The balls the ranges are drawn from (default: all).</source>
        <translation>Die Kugeln, aus denen die Bereiche gezogen werden (Standard: alle).</translation>
    </message>
    <message>
        <source>Seed of the random fill (default: the clock).</source>
        <translation>Startwert der Zufallsfüllung (Standard: die Uhr).</translation>
    </message>
    <message>
        <source>The series as typed: every run of digits is one value. The deviation is the sum of its first tenth over the sum of its last tenth.</source>
        <translation>Die Reihe wie eingegeben: jede Ziffernfolge ist ein Wert. Die Abweichung ist die Summe ihres ersten Zehntels geteilt durch die Summe ihres letzten Zehntels.</translation>
    </message>
    <message>
        <source>The pool report&apos;s deviation is this of its series: for every available ball, the number of ranges holding it, sorted ascending.</source>
        <translation>Die Abweichung des Pool-Berichts ist die seiner Reihe: für jede verfügbare Kugel die Anzahl der Bereiche, die sie enthalten, aufsteigend sortiert.</translation>
    </message>
    <message>
        <source>The series, newest value first: every run of digits is one value.</source>
        <translation>Die Reihe, neuester Wert zuerst: jede Ziffernfolge ist ein Wert.</translation>
    </message>
    <message>
        <source>Sort the frequency table by count.</source>
        <translation>Die Häufigkeitstabelle nach Anzahl sortieren.</translation>
    </message>
    <message>
        <source>Show the gaps between the occurrences of each value.</source>
        <translation>Die Abstände zwischen den Vorkommen jedes Werts zeigen.</translation>
    </message>
    <message>
        <source>Sort the gaps after the first one.</source>
        <translation>Die Abstände nach dem ersten sortieren.</translation>
    </message>
    <message>
        <source>Add the Markov table of the series.</source>
        <translation>Die Markov-Tabelle der Reihe hinzufügen.</translation>
    </message>
    <message>
        <source>Past draws listed</source>
        <translation>Aufgelistete vergangene Ziehungen</translation>
    </message>
    <message>
        <source>Draws in the source group</source>
        <translation>Ziehungen in der Quellgruppe</translation>
    </message>
    <message>
        <source>From a draw back to the newest draw of its group</source>
        <translation>Von einer Ziehung zurück bis zur neuesten Ziehung ihrer Gruppe</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --%2 %3 is required</source>
        <translation>lotrix-cli report %1: --%2 %3 ist erforderlich</translation>
    </message>
    <message>
        <source>The file to write instead of standard output; needed by --format pdf (at most 100,000 lines or 10,000,000 characters) and svg (%1).</source>
        <translation>Die Datei, die statt der Standardausgabe geschrieben wird; nötig für --format pdf (höchstens 100.000 Zeilen oder 10.000.000 Zeichen) und svg (%1).</translation>
    </message>
    <message>
        <source>the report&apos;s charts, one under another</source>
        <translation>die Diagramme des Berichts, eines unter dem anderen</translation>
    </message>
    <message>
        <source>none: this report has no chart</source>
        <translation>none: dieser Bericht hat kein Diagramm</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: unexpected arguments (see --help)</source>
        <translation>lotrix-cli report %1: unerwartete Argumente (siehe --help)</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: its --output is the file of its rows</source>
        <translation>lotrix-cli report %1: sein --output ist die Datei seiner Zeilen</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --format pdf and svg need --output FILE</source>
        <translation>lotrix-cli report %1: --format pdf und svg brauchen --output FILE</translation>
    </message>
    <message>
        <source>run one report and print it (see: report --help)</source>
        <translation>einen Bericht ausführen und ausgeben (siehe: report --help)</translation>
    </message>
    <message>
        <source>The foton kind: Single, Double (default), Triple, Four, Drop2.3, Drop2.4 or Drop3.4 (&quot;Drop 2.3&quot; too).</source>
        <translation>Die Foton-Art: Single, Double (Standard), Triple, Four, Drop2.3, Drop2.4 oder Drop3.4 (auch &quot;Drop 2.3&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli: --kind must be Single, Double, Triple, Four, Drop2.3, Drop2.4 or Drop3.4, not &quot;%1&quot;</source>
        <translation>lotrix-cli: --kind muss Single, Double, Triple, Four, Drop2.3, Drop2.4 oder Drop3.4 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>H: the history length</source>
        <translation>H: die Länge der Historie</translation>
    </message>
    <message>
        <source>The balls the fotons are made of (default: all).</source>
        <translation>Die Kugeln, aus denen die Fotonen bestehen (Standard: alle).</translation>
    </message>
    <message>
        <source>Sort the list by skip (never-flashed fotons last).</source>
        <translation>Die Liste nach Pause sortieren (nie aufgeleuchtete Fotonen zuletzt).</translation>
    </message>
    <message>
        <source>List only fotons whose skip is in TEXT, e.g. &quot;0 .. 5&quot; (the Filter box ticked).</source>
        <translation>Nur Fotonen auflisten, deren Pause in TEXT liegt, z. B. &quot;0 .. 5&quot; (Filter-Kästchen angehakt).</translation>
    </message>
    <message>
        <source>Print at most 20 values.</source>
        <translation>Höchstens 20 Werte ausgeben.</translation>
    </message>
    <message>
        <source>Sort the table by count.</source>
        <translation>Die Tabelle nach Anzahl sortieren.</translation>
    </message>
    <message>
        <source>S: balls per slice</source>
        <translation>S: Kugeln je Scheibe</translation>
    </message>
    <message>
        <source>M: the largest ball skip a listed slice may hold, %1..%2 (default %3: no limit).</source>
        <translation>M: die größte Kugelpause, die eine aufgelistete Scheibe enthalten darf, %1..%2 (Standard %3: keine Grenze).</translation>
    </message>
    <message>
        <source>H: past draws</source>
        <translation>H: vergangene Ziehungen</translation>
    </message>
    <message>
        <source>check a draws file and print what the desktop would say</source>
        <translation>eine Ziehungsdatei prüfen und ausgeben, was das Fenster sagen würde</translation>
    </message>
    <message>
        <source>Reads the lottery from the file name (&quot;6x49 ...&quot; = 6 balls of 49) and checks every
draw. Prints the messages the desktop would show, in their order, and exits 1 when the
history is invalid. Message lines are separated by CR in json, by line ends in text.</source>
        <translation>Liest die Lotterie aus dem Dateinamen (&quot;6x49 ...&quot; = 6 Kugeln aus 49) und prüft jede
Ziehung. Gibt die Meldungen, die das Fenster zeigen würde, in ihrer Reihenfolge aus und endet mit 1,
wenn die Historie ungültig ist. Meldungszeilen sind in json durch CR getrennt, in text durch Zeilenenden.</translation>
    </message>
    <message>
        <source>Output: text (default) or json.</source>
        <translation>Ausgabe: text (Standard) oder json.</translation>
    </message>
    <message>
        <source>lotrix-cli validate: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli validate: genau eine FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>The chosen numbers, e.g. &quot;1 .. 20&quot; or &quot;3 8 11 19 24 30&quot;.</source>
        <translation>Die gewählten Zahlen, z. B. &quot;1 .. 20&quot; oder &quot;3 8 11 19 24 30&quot;.</translation>
    </message>
    <message>
        <source>M: when this many drawn balls are among the chosen numbers, %1..%2 (default %3: as T).</source>
        <translation>M: wenn so viele gezogene Kugeln unter den gewählten Zahlen sind, %1..%2 (Standard %3: wie T).</translation>
    </message>
    <message>
        <source>K: the numbers of a ticket</source>
        <translation>K: die Zahlen eines Tipps</translation>
    </message>
    <message>
        <source>Seed of the search (with --threads 1 the same wheel every run).</source>
        <translation>Startwert der Suche (mit --threads 1 bei jedem Lauf dasselbe System).</translation>
    </message>
    <message>
        <source>Threads of the search (default 0: all cores).</source>
        <translation>Threads der Suche (Standard 0: alle Kerne).</translation>
    </message>
    <message>
        <source>Makes the smallest wheel it can prove within the time: tickets of K of the chosen numbers such that,
whenever M drawn balls are among them, some ticket holds T of those. The output says
whether it started from the library&apos;s wheel, the lower bound and the prize table.</source>
        <translation>Erzeugt das kleinste System, das es in der Zeit beweisen kann: Tipps aus K der gewählten Zahlen, sodass,
wann immer M gezogene Kugeln darunter sind, ein Tipp T davon enthält. Die Ausgabe sagt,
ob es vom System der Bibliothek ausging, die untere Schranke und den Gewinnplan.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: no wheel was proved within %1 s; give it more time (--seconds)</source>
        <translation>lotrix-cli wheel generate: in %1 s wurde kein System bewiesen; mehr Zeit geben (--seconds)</translation>
    </message>
    <message>
        <source>K: the balls a draw holds, for the prize table, %1..%2 (default %3: the ticket size).</source>
        <translation>K: die Kugeln einer Ziehung, für den Gewinnplan, %1..%2 (Standard %3: die Tippgröße).</translation>
    </message>
    <message>
        <source>The wheel file.</source>
        <translation>Die Systemdatei.</translation>
    </message>
    <message>
        <source>give exactly one FILE (see --help)</source>
        <translation>genau eine FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>The first draw (default: the 100th before the last).</source>
        <translation>Die erste Ziehung (Standard: die 100. vor der letzten).</translation>
    </message>
    <message>
        <source>The last draw (default: the last draw).</source>
        <translation>Die letzte Ziehung (Standard: die letzte Ziehung).</translation>
    </message>
    <message>
        <source>How the wheel would have done: its tickets on the chosen numbers judged over the draws T1 .. T2 of
the draws file, per draw the best ticket and the tickets at each match, then a summary.</source>
        <translation>Wie sich das System geschlagen hätte: seine Tipps auf den gewählten Zahlen, bewertet über die Ziehungen T1 .. T2
der Ziehungsdatei, je Ziehung der beste Tipp und die Tipps je Richtigen, dann eine Zusammenfassung.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel history: give the DRAWS file and --wheel WHEEL (see --help)</source>
        <translation>lotrix-cli wheel history: die Datei DRAWS und --wheel WHEEL angeben (siehe --help)</translation>
    </message>
    <message>
        <source>generate, verify or history-check a wheel (see: wheel --help)</source>
        <translation>ein System erzeugen, prüfen oder an der Historie messen (siehe: wheel --help)</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli wheel generate|verify|history [options]

  generate  make the smallest wheel it can prove
  verify    check a wheel file&apos;s guarantee and show its prize table
  history   judge a wheel&apos;s tickets over past draws

lotrix-cli wheel SUBCOMMAND --help shows its options.
</source>
        <translation>Aufruf: lotrix-cli wheel generate|verify|history [Optionen]

  generate  das kleinste System erzeugen, das es beweisen kann
  verify    die Garantie einer Systemdatei prüfen und ihren Gewinnplan zeigen
  history   die Tipps eines Systems über vergangene Ziehungen bewerten

lotrix-cli wheel SUBCOMMAND --help zeigt seine Optionen.
</translation>
    </message>
    <message>
        <source>lotrix-cli: the PDF writer (the module lotrix-pdf) could not be loaded: %1</source>
        <translation>lotrix-cli: der PDF-Schreiber (das Modul lotrix-pdf) konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>A new draws file to write; its name gives K and N (&quot;6x49 lotto.txt&quot;).</source>
        <translation>Eine neu zu schreibende Ziehungsdatei; ihr Name gibt K und N an (&quot;6x49 lotto.txt&quot;).</translation>
    </message>
    <message>
        <source>An existing draws file to add the file&apos;s newer draws to.</source>
        <translation>Eine vorhandene Ziehungsdatei, an die die neueren Ziehungen der Datei angefügt werden.</translation>
    </message>
    <message>
        <source>The ball columns: &quot;Num1..Num6&quot;, &quot;3..8&quot; or &quot;N1 N2 N3 N4 N5 N6&quot; (names or numbers from 1), or the one column holding every ball (default: guessed).</source>
        <translation>Die Kugelspalten: &quot;Num1..Num6&quot;, &quot;3..8&quot; oder &quot;N1 N2 N3 N4 N5 N6&quot; (Namen oder Nummern ab 1), oder die eine Spalte mit allen Kugeln (Standard: erraten).</translation>
    </message>
    <message>
        <source>The draw number&apos;s column, or none (default: guessed).</source>
        <translation>Die Spalte der Ziehungsnummer, oder none (Standard: erraten).</translation>
    </message>
    <message>
        <source>The date&apos;s column, or none (default: guessed).</source>
        <translation>Die Spalte des Datums, oder none (Standard: erraten).</translation>
    </message>
    <message>
        <source>Columns never read, separated by commas.</source>
        <translation>Nie gelesene Spalten, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>The oldest draw&apos;s number when the file has none (default: 1, or on from the appended history&apos;s last draw).</source>
        <translation>Die Nummer der ältesten Ziehung, wenn die Datei keine hat (Standard: 1, oder weiter ab der letzten Ziehung der ergänzten Historie).</translation>
    </message>
    <message>
        <source>Write the good rows and list the bad ones.</source>
        <translation>Die guten Zeilen schreiben und die schlechten auflisten.</translation>
    </message>
    <message>
        <source>import a published result file (CSV, TSV, JSON) into a draws file</source>
        <translation>eine veröffentlichte Ergebnisdatei (CSV, TSV, JSON) in eine Ziehungsdatei importieren</translation>
    </message>
    <message>
        <source>The result file.</source>
        <translation>Die Ergebnisdatei.</translation>
    </message>
    <message>
        <source>lotrix-cli import: give one SOURCE and either --output or --append (see --help)</source>
        <translation>lotrix-cli import: eine SOURCE und entweder --output oder --append angeben (siehe --help)</translation>
    </message>
    <message>
        <source>lotrix-cli import: &quot;%1&quot; exists; add the new draws to it with --append, or name a new file</source>
        <translation>lotrix-cli import: &quot;%1&quot; existiert; die neuen Ziehungen mit --append anfügen oder eine neue Datei nennen</translation>
    </message>
    <message>
        <source>Written: %1 (%2 draws).</source>
        <translation>Geschrieben: %1 (%2 Ziehungen).</translation>
    </message>
    <message>
        <source>Appended to %1: %2 new draws (%3 already there).</source>
        <translation>An %1 angefügt: %2 neue Ziehungen (%3 schon vorhanden).</translation>
    </message>
    <message>
        <source>Nothing new: the history already holds every draw of the file.</source>
        <translation>Nichts Neues: die Historie enthält bereits jede Ziehung der Datei.</translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation>Nichts geschrieben.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s rows, for a file whose draw numbers or dates do not tell it (nothing is written then without it).</source>
        <translation>Die Reihenfolge der Zeilen der Datei, für eine Datei, deren Ziehungsnummern oder Daten sie nicht verraten (ohne sie wird dann nichts geschrieben).</translation>
    </message>
    <message>
        <source>Give the order: --order oldest-first or --order newest-first.</source>
        <translation>Die Reihenfolge angeben: --order oldest-first oder --order newest-first.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: interrupted before a wheel was proved</source>
        <translation>lotrix-cli wheel generate: unterbrochen, bevor ein System bewiesen war</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: the wheel was not verified, so %1 is not written</source>
        <translation>lotrix-cli wheel generate: das System wurde nicht verifiziert, daher wird %1 nicht geschrieben</translation>
    </message>
    <message>
        <source>S: the time the generator may take, its verification and the prize table included, %1..%2 (default %3).</source>
        <translation>S: die Zeit, die der Generator brauchen darf, seine Verifikation und der Gewinnplan eingeschlossen, %1..%2 (Standard %3).</translation>
    </message>
    <message>
        <source>Also write the wheel file (its header with the guarantees, the keys and the chosen numbers, then one ticket per line as positions) to FILE, once every guarantee is proved.</source>
        <translation>Auch die Systemdatei (ihr Kopf mit den Garantien, den Bankzahlen und den gewählten Zahlen, dann ein Tipp je Zeile als Positionen) nach FILE schreiben, sobald jede Garantie bewiesen ist.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel history: --from %1 is after --to %2</source>
        <translation>lotrix-cli wheel history: --from %1 liegt nach --to %2</translation>
    </message>
    <message>
        <source>No progress bar and no notice of success on stderr; problems are still said.</source>
        <translation>Kein Fortschrittsbalken und keine Erfolgsmeldung auf stderr; Probleme werden weiterhin gemeldet.</translation>
    </message>
    <message>
        <source>Output format: text, the only one this command has.</source>
        <translation>Ausgabeformat: text, das einzige, das dieser Befehl hat.</translation>
    </message>
    <message>
        <source>Reports (lotrix-cli report NAME --help for the options of one):</source>
        <translation>Berichte (lotrix-cli report NAME --help für die Optionen eines Berichts):</translation>
    </message>
    <message>
        <source>lotrix-cli report: unknown report &quot;%1&quot; (see: lotrix-cli report --help)</source>
        <translation>lotrix-cli report: unbekannter Bericht &quot;%1&quot; (siehe: lotrix-cli report --help)</translation>
    </message>
    <message>
        <source>q, a step&apos;s chance of winning: 0,02, 2 %, 1/45 or &quot;1 in 45&quot; (default: none; given, the money at risk follows the table).</source>
        <translation>q, die Gewinnchance eines Schritts: 0,02, 2 %, 1/45 oder &quot;1 in 45&quot; (Standard: keine; angegeben, folgt das eingesetzte Geld der Tabelle).</translation>
    </message>
    <message>
        <source>H: the draws before T that are tested</source>
        <translation>H: die Ziehungen vor T, die getestet werden</translation>
    </message>
    <message>
        <source>Tests the null hypothesis that each draw is K balls taken at random from N, every combination equally likely, draws independent: the balls&apos; counts, the most and the least drawn ball, the even counts and their transitions, the pairs, the gaps, the runs of the sums and the repeats. Each test gives its statistic, p and Holm-adjusted p; the verdict is taken at the 5 % level.</source>
        <translation>Testet die Nullhypothese, dass jede Ziehung K zufällig aus N genommene Kugeln sind, jede Kombination gleich wahrscheinlich, die Ziehungen unabhängig: die Anzahlen der Kugeln, die am häufigsten und die am seltensten gezogene Kugel, die Anzahlen gerader Kugeln und ihre Übergänge, die Paare, die Abstände, die Läufe der Summen und die Wiederholungen. Jeder Test gibt seine Statistik, p und das Holm-korrigierte p; das Urteil fällt auf dem 5-%-Niveau.</translation>
    </message>
    <message>
        <source>lotrix-cli: the filter set was not saved to %1: %2</source>
        <translation>lotrix-cli: der Filtersatz wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>A filter set (JSON) giving the available balls and every filter field; the options given override its fields.</source>
        <translation>Ein Filtersatz (JSON) mit den verfügbaren Kugeln und jedem Filterfeld; die angegebenen Optionen überschreiben seine Felder.</translation>
    </message>
    <message>
        <source>Write the filter set these options make to FILE (JSON), then run.</source>
        <translation>Den Filtersatz, den diese Optionen ergeben, nach FILE (JSON) schreiben, dann ausführen.</translation>
    </message>
    <message>
        <source>  A report compared with chance adds &quot;chance&quot;: {&quot;null&quot;, &quot;n&quot;, &quot;expected&quot;:
  {value: probability}, &quot;fit_statistic&quot;, &quot;fit_dof&quot;, &quot;fit_p&quot;, &quot;markov_p&quot;} (a
  p-value that could not be found is null); a report of several comparisons gives
  {&quot;sections&quot;: [the same with &quot;name&quot; and &quot;fit_p_holm&quot;]}.
</source>
        <translation>  Ein mit dem Zufall verglichener Bericht fügt &quot;chance&quot; hinzu: {&quot;null&quot;, &quot;n&quot;, &quot;expected&quot;:
  {value: probability}, &quot;fit_statistic&quot;, &quot;fit_dof&quot;, &quot;fit_p&quot;, &quot;markov_p&quot;} (ein
  p-Wert, der nicht bestimmt werden konnte, ist null); ein Bericht mehrerer Vergleiche gibt
  {&quot;sections&quot;: [dasselbe mit &quot;name&quot; und &quot;fit_p_holm&quot;]}.
</translation>
    </message>
    <message>
        <source>Key numbers on every ticket, among the chosen numbers, e.g. &quot;7 19&quot;: the guarantee then holds for the draws holding them all.</source>
        <translation>Bankzahlen auf jedem Tipp, unter den gewählten Zahlen, z. B. &quot;7 19&quot;: die Garantie gilt dann für die Ziehungen, die sie alle enthalten.</translation>
    </message>
    <message>
        <source>T: the balls a ticket is sure to hold, %1..%2 (default %3; verify: the file&apos;s header, else %3); or several guarantees at once, &quot;3 if 4, 4 if 6&quot;.</source>
        <translation>T: die Kugeln, die ein Tipp sicher enthält, %1..%2 (Standard %3; verify: der Dateikopf, sonst %3); oder mehrere Garantien auf einmal, &quot;3 if 4, 4 if 6&quot;.</translation>
    </message>
    <message>
        <source>give M in the guarantees (&quot;T if M&quot;) or with --if, not both</source>
        <translation>M in den Garantien (&quot;T if M&quot;) oder mit --if angeben, nicht beides</translation>
    </message>
    <message>
        <source>Make the wheel found as even as it can be: each chosen number on about as many tickets as the others (the panel&apos;s Balanced).</source>
        <translation>Das gefundene System so gleichmäßig wie möglich machen: jede gewählte Zahl auf etwa so vielen Tipps wie die anderen (das Ausgewogen des Fensters).</translation>
    </message>
    <message>
        <source>Start from nothing, not from the library&apos;s wheel (to measure the generator).</source>
        <translation>Bei null beginnen, nicht beim System der Bibliothek (um den Generator zu messen).</translation>
    </message>
    <message>
        <source>After the forecast, wheel its survivors: the fewest tickets such that, whichever survivor is drawn, some ticket holds T of its balls (1..K of the lottery).</source>
        <translation>Nach der Prognose ein System aus ihren Verbliebenen bilden: die wenigsten Tipps, sodass, welche Verbliebene auch gezogen wird, ein Tipp T ihrer Kugeln enthält (1..K der Lotterie).</translation>
    </message>
    <message>
        <source>S: the time the wheel (--wheel) may take, its verification included, 1..3600 (default 60).</source>
        <translation>S: die Zeit, die das System (--wheel) brauchen darf, seine Verifikation eingeschlossen, 1..3600 (Standard 60).</translation>
    </message>
    <message>
        <source>Walks every combination of the available balls, keeps those that pass the ticked
filters (a filter option ticks its filter with that text) and prints the result pane:
the win statistics, all filtered combinations or the automatic random selection, and
the filter statistics. Messages go to stderr (to &quot;messages&quot; in json). With --wheel T
it then wheels the survivors for &quot;T if K&quot; and prints the tickets and the verdict.</source>
        <translation>Durchläuft jede Kombination der verfügbaren Kugeln, behält die, die die angehakten
Filter bestehen (eine Filteroption hakt ihren Filter mit diesem Text an) und gibt das Ergebnisfenster aus:
die Gewinnstatistik, alle gefilterten Kombinationen oder die automatische Zufallsauswahl, und
die Filterstatistik. Meldungen gehen nach stderr (in json nach &quot;messages&quot;). Mit --wheel T
bildet es dann ein System aus den Verbliebenen für &quot;T if K&quot; und gibt die Tipps und das Urteil aus.</translation>
    </message>
    <message>
        <source>lotrix-cli %1: --%2 %3 is outside %4..%5</source>
        <translation>lotrix-cli %1: --%2 %3 liegt außerhalb von %4..%5</translation>
    </message>
    <message>
        <source>valid: %1, %2 draws, numbers %3 to %4</source>
        <translation>gültig: %1, %2 Ziehungen, Zahlen %3 bis %4</translation>
    </message>
    <message>
        <source>The pool to analyse in a game of two (&quot;5x69+1x26 powerball.txt&quot;): 1 the main pool (default), 2 the second pool, read as a game of its own (1 of 26).</source>
        <translation>Die zu analysierende Trommel in einem Spiel mit zwei (&quot;5x69+1x26 powerball.txt&quot;): 1 die Haupttrommel (Standard), 2 die zweite Trommel, gelesen als eigenes Spiel (1 aus 26).</translation>
    </message>
    <message>
        <source>lotrix-cli report pool: your own tickets are read with --tickets FILE</source>
        <translation>lotrix-cli report pool: eigene Tipps werden mit --tickets FILE gelesen</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --pool 2 reads the second pool, and this game has one pool (a name such as &quot;5x69+1x26 powerball.txt&quot; gives two)</source>
        <translation>lotrix-cli report %1: --pool 2 liest die zweite Trommel, und dieses Spiel hat eine Trommel (ein Name wie &quot;5x69+1x26 powerball.txt&quot; ergibt zwei)</translation>
    </message>
    <message>
        <source>The game as a draws file names it (&quot;6x49&quot;, &quot;5x69+1x26&quot;, &quot;20x80&quot;), or a draws file: only its name is read.</source>
        <translation>Das Spiel, wie eine Ziehungsdatei es nennt (&quot;6x49&quot;, &quot;5x69+1x26&quot;, &quot;20x80&quot;), oder eine Ziehungsdatei: nur ihr Name wird gelesen.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: --second needs --game naming a game of two pools, e.g. &quot;5x69+1x26&quot;</source>
        <translation>lotrix-cli wheel generate: --second braucht --game mit einem Spiel mit zwei Trommeln, z. B. &quot;5x69+1x26&quot;</translation>
    </message>
    <message>
        <source>The game as a draws file names it, e.g. &quot;5x69+1x26&quot; or &quot;6x49 lotto.txt&quot;: the chosen numbers go up to its N, the prize table up to its K (unless --drawn), and --second plays its second pool.</source>
        <translation>Das Spiel, wie eine Ziehungsdatei es nennt, z. B. &quot;5x69+1x26&quot; oder &quot;6x49 lotto.txt&quot;: die gewählten Zahlen reichen bis zu seinem N, der Gewinnplan bis zu seinem K (außer mit --drawn), und --second spielt seine zweite Trommel.</translation>
    </message>
    <message>
        <source>A game of two pools: the second pool&apos;s balls to play with the tickets, e.g. &quot;4 9 17&quot; (1..N2; default: none).</source>
        <translation>Ein Spiel mit zwei Trommeln: die Kugeln der zweiten Trommel, die mit den Tipps gespielt werden, z. B. &quot;4 9 17&quot; (1..N2; Standard: keine).</translation>
    </message>
    <message>
        <source>every (default): every ticket once with each of the second-pool balls (each set of K2 of them); cycle: the tickets take them in turn.</source>
        <translation>every (Standard): jeder Tipp einmal mit jeder der Kugeln der zweiten Trommel (jeder Menge von K2 davon); cycle: die Tipps nehmen sie der Reihe nach.</translation>
    </message>
    <message>
        <source>k: keno tickets of k balls, 1..min(20, K), judged against the K balls of each draw (hits 0 … k) beside the counts chance alone gives (default: tickets as before).</source>
        <translation>k: Keno-Tipps mit k Kugeln, 1..min(20, K), bewertet gegen die K Kugeln jeder Ziehung (Treffer 0 … k) neben den Anzahlen, die der Zufall allein ergibt (Standard: Tipps wie bisher).</translation>
    </message>
    <message>
        <source>For every row, how many of the draws T-1 .. T-W shared exactly 0, 1, .., min(K, row length) balls with it (a draw before the first shares none); with --filter a row is kept when every non-empty group allows its count. At most 1,000,000 rows. With --spots k every row is a keno ticket of k balls (a table with another row is refused), and the pairs of a row and a draw with 0 … k hits, over every row, are set beside the count expected were each draw a random K of N (the hypergeometric law).</source>
        <translation>Für jede Zeile, wie viele der Ziehungen T-1 .. T-W genau 0, 1, .., min(K, Zeilenlänge) Kugeln mit ihr teilten (eine Ziehung vor der ersten teilt keine); mit --filter bleibt eine Zeile, wenn jede nicht leere Gruppe ihre Anzahl erlaubt. Höchstens 1.000.000 Zeilen. Mit --spots k ist jede Zeile ein Keno-Tipp mit k Kugeln (eine Tabelle mit einer anderen Zeile wird abgelehnt), und die Paare aus einer Zeile und einer Ziehung mit 0 … k Treffern, über alle Zeilen, werden der Anzahl gegenübergestellt, die zu erwarten wäre, wenn jede Ziehung zufällige K aus N wäre (die hypergeometrische Verteilung).</translation>
    </message>
    <message>
        <source>lotrix-cli report pool: --spots and --range-size exclude each other</source>
        <translation>lotrix-cli report pool: --spots und --range-size schließen einander aus</translation>
    </message>
    <message>
        <source>Judge your own tickets instead of a random fill: one ticket per line of FILE (&quot;-&quot;: standard input) that holds numbers, its distinct balls of the lottery kept; in a game of two pools the main balls, a &quot;+&quot; and the second pool&apos;s (&quot;3 7 19 22 31 + 9&quot;), a ticket without them refused; with --spots k, every ticket of k balls.</source>
        <translation>Eigene Tipps statt einer Zufallsfüllung bewerten: ein Tipp je Textzeile von FILE (&quot;-&quot;: Standardeingabe), die Zahlen enthält, seine verschiedenen Kugeln der Lotterie behalten; in einem Spiel mit zwei Trommeln die Hauptkugeln, ein &quot;+&quot; und die der zweiten Trommel (&quot;3 7 19 22 31 + 9&quot;), ein Tipp ohne sie wird abgelehnt; mit --spots k jeder Tipp mit k Kugeln.</translation>
    </message>
    <message>
        <source>Each range&apos;s Win is how many of its balls draw T holds. Its bonus comes from the bonus table of draw T: over the W = round(10 N / K) draws T-1 .. T-W (newest first, a draw outside the table counting 0), Even = [v, c0, c1, .., cK] where v is the newest draw&apos;s even count and cn how often a draw with v even balls was followed, by the next newer draw, by one with n even balls (the Markov row of the newest value); Consecutive is the same for the pairs of neighbouring balls. The bonus adds, over every K-ball part of the range with e even balls and s neighbouring pairs, c_e of Even + c_s of Consecutive (the parts are counted, not walked). The deviation is that of the series: for every available ball, the number of ranges holding it, sorted ascending. In a game of two pools each range also holds K2 random balls of the second pool and its win is counted in each pool, written &quot;3 + 1&quot; (main + second). With --spots k the ranges are keno tickets of k balls, and the tickets with 0 … k hits are set beside the count expected were each ticket a random k of the available balls (of all N for your own tickets): the hypergeometric law.</source>
        <translation>Das Win jedes Bereichs ist, wie viele seiner Kugeln Ziehung T enthält. Sein Bonus kommt aus der Bonustabelle der Ziehung T: über die W = round(10 N / K) Ziehungen T-1 .. T-W (neueste zuerst, eine Ziehung außerhalb der Tabelle zählt 0) ist Even = [v, c0, c1, .., cK], wobei v die Anzahl gerader Kugeln der neuesten Ziehung ist und cn, wie oft auf eine Ziehung mit v geraden Kugeln als nächstneuere Ziehung eine mit n geraden Kugeln folgte (die Markov-Zeile des neuesten Werts); Consecutive ist dasselbe für die Paare benachbarter Kugeln. Der Bonus addiert über jeden K-Kugel-Teil des Bereichs mit e geraden Kugeln und s Nachbarpaaren c_e aus Even + c_s aus Consecutive (die Teile werden gezählt, nicht durchlaufen). Die Abweichung ist die der Reihe: für jede verfügbare Kugel die Anzahl der Bereiche, die sie enthalten, aufsteigend sortiert. In einem Spiel mit zwei Trommeln enthält jeder Bereich auch K2 zufällige Kugeln der zweiten Trommel, und sein Gewinn wird in jeder Trommel gezählt, geschrieben &quot;3 + 1&quot; (Haupt + zweite). Mit --spots k sind die Bereiche Keno-Tipps mit k Kugeln, und die Tipps mit 0 … k Treffern werden der Anzahl gegenübergestellt, die zu erwarten wäre, wenn jeder Tipp zufällige k der verfügbaren Kugeln wäre (aller N für eigene Tipps): die hypergeometrische Verteilung.</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns (names or numbers from 1, separated by commas), for a draws file of two pools (&quot;5x69+1x26 powerball.txt&quot;), or none (default: the columns named as one: &quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …).</source>
        <translation>Die Spalten der zweiten Trommel (Namen oder Nummern ab 1, durch Kommas getrennt), für eine Ziehungsdatei mit zwei Trommeln (&quot;5x69+1x26 powerball.txt&quot;), oder none (Standard: die so benannten Spalten: &quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …).</translation>
    </message>
    <message>
        <source>Read the file from line N on: lines as an editor numbers them, the header&apos;s line counted (the first data line of a file with a header is line 2); records from 1 in JSON.</source>
        <translation>Die Datei ab Zeile N lesen: Zeilen, wie ein Editor sie nummeriert, die Kopfzeile mitgezählt (die erste Datenzeile einer Datei mit Kopfzeile ist Zeile 2); in JSON Datensätze ab 1.</translation>
    </message>
    <message>
        <source>Read the file up to line N (counted as --from-line).</source>
        <translation>Die Datei bis Zeile N lesen (gezählt wie bei --from-line).</translation>
    </message>
    <message>
        <source>Read the rows dated D or later (yyyy-MM-dd, or as the file writes its dates).</source>
        <translation>Die Zeilen mit Datum D oder später lesen (yyyy-MM-dd oder wie die Datei ihre Daten schreibt).</translation>
    </message>
    <message>
        <source>Read the rows dated D or earlier.</source>
        <translation>Die Zeilen mit Datum D oder früher lesen.</translation>
    </message>
    <message>
        <source>%1 (or %2)</source>
        <translation>%1 (oder %2)</translation>
    </message>
    <message>
        <source>lotrix-cli import: give each end of the part as a line or as a date, not both (see --help)</source>
        <translation>lotrix-cli import: jedes Ende des Teils als Zeile oder als Datum angeben, nicht beides (siehe --help)</translation>
    </message>
    <message>
        <source>Reads a result file as lotteries and sites publish them (comma, semicolon, tab or
blank separated, with or without a header; JSON records), finds the draw number,
date and ball columns, and writes the draws oldest first, numbered and checked, to a
new draws file (--output) or after the last draw of an existing one (--append).
Nothing is written unless every row is good, or --skip-bad is given, nor when the
file&apos;s order cannot be known (no draw numbers, no dates that read) and --order is
not given. Every draw the file shares with the history is compared with it.
A draws file of two pools (&quot;5x69+1x26 powerball.txt&quot;) takes its second pool from the
columns named as one (&quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …) or from those
--bonus names. When values above the draws file&apos;s highest ball (of either pool) fill
one part of the file and are missing from the rest, the game&apos;s range changed there:
the report names the lines and dates, and nothing is written until the part that
fits is chosen with --from-line/--to-line or --from-date/--to-date. Exits 0 when
written cleanly, 1 on problems in the rows, 2 on bad input. SOURCE - reads stdin.</source>
        <translation>Liest eine Ergebnisdatei, wie Lotterien und Webseiten sie veröffentlichen (durch Komma, Semikolon,
Tab oder Leerzeichen getrennt, mit oder ohne Kopfzeile; JSON-Datensätze), findet die Spalten für
Ziehungsnummer, Datum und Kugeln und schreibt die Ziehungen, älteste zuerst, nummeriert und
geprüft, in eine neue Ziehungsdatei (--output) oder hinter die letzte Ziehung einer vorhandenen
(--append). Nichts wird geschrieben, außer jede Zeile ist gut oder --skip-bad ist angegeben, und
auch nicht, wenn die Reihenfolge der Datei nicht erkennbar ist (keine Ziehungsnummern, keine
lesbaren Daten) und --order fehlt. Jede Ziehung, die die Datei mit der Historie teilt, wird mit
ihr verglichen. Eine Ziehungsdatei mit zwei Trommeln (&quot;5x69+1x26 powerball.txt&quot;) nimmt ihre zweite
Trommel aus den so benannten Spalten (&quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …) oder aus denen,
die --bonus nennt. Wenn Werte über der höchsten Kugel der Ziehungsdatei (einer der Trommeln) einen
Teil der Datei füllen und im Rest fehlen, hat sich dort der Zahlenbereich des Spiels geändert: der
Bericht nennt die Zeilen und Daten, und nichts wird geschrieben, bis der passende Teil mit
--from-line/--to-line oder --from-date/--to-date gewählt ist. Endet mit 0, wenn sauber
geschrieben, 1 bei Problemen in den Zeilen, 2 bei falscher Eingabe. SOURCE - liest stdin.</translation>
    </message>
    <message>
        <source>Take the part that fits: %1.</source>
        <translation>Den passenden Teil nehmen: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s prize table (JSON: price, currency, jackpot, tiers; the window reads NAME.prizes.json beside the draws file): money beside the matches</source>
        <translation>Der Gewinnplan des Spiels (JSON: price, currency, jackpot, tiers; das Fenster liest NAME.prizes.json neben der Ziehungsdatei): Geld neben den Richtigen</translation>
    </message>
    <message>
        <source>
In json the pane&apos;s &quot;lines&quot; come with &quot;messages&quot;, &quot;draw&quot;, &quot;shown&quot; (all, auto, none), &quot;counters&quot; (total, filtered and per filter
accepted and denied; filter 0 is the common line), &quot;stored&quot; and &quot;auto&quot; (rows) and &quot;fields&quot;
(every field as the panel shows it after the run); with --wheel, &quot;wheel&quot; (&quot;tickets&quot;,
&quot;covered&quot;, &quot;survivors&quot;, &quot;verified&quot;, &quot;t&quot;, &quot;seconds&quot;); with --second, &quot;second&quot; (&quot;balls&quot;, &quot;play&quot;,
&quot;tickets&quot;); with --prizes, &quot;value&quot; (&quot;cost&quot;, &quot;expected_won&quot;,
&quot;expected_net&quot;, &quot;ev_per_ticket&quot;, &quot;currency&quot;) of the tickets shown.

</source>
        <translation>
In json kommen die &quot;lines&quot; des Fensters mit &quot;messages&quot;, &quot;draw&quot;, &quot;shown&quot; (all, auto, none), &quot;counters&quot; (total, filtered und je Filter
accepted und denied; Filter 0 ist die gemeinsame Zeile), &quot;stored&quot; und &quot;auto&quot; (Zeilen) und &quot;fields&quot;
(jedes Feld, wie das Fenster es nach dem Lauf zeigt); mit --wheel &quot;wheel&quot; (&quot;tickets&quot;,
&quot;covered&quot;, &quot;survivors&quot;, &quot;verified&quot;, &quot;t&quot;, &quot;seconds&quot;); mit --second &quot;second&quot; (&quot;balls&quot;, &quot;play&quot;,
&quot;tickets&quot;); mit --prizes &quot;value&quot; (&quot;cost&quot;, &quot;expected_won&quot;,
&quot;expected_net&quot;, &quot;ev_per_ticket&quot;, &quot;currency&quot;) der gezeigten Tipps.

</translation>
    </message>
    <message>
        <source>--prizes needs --game naming the game it is for</source>
        <translation>--prizes braucht --game mit dem Spiel, für das er gilt</translation>
    </message>
    <message>
        <source>A ticket played: its balls, e.g. &quot;3 7 19 22 31 40&quot; (with a second pool &quot;3 7 19 22 31 + 9&quot;; fewer balls than a draw holds, in a game of one pool, make a keno ticket of that many spots); given once a ticket.</source>
        <translation>Ein gespielter Tipp: seine Kugeln, z. B. &quot;3 7 19 22 31 40&quot; (mit einer zweiten Trommel &quot;3 7 19 22 31 + 9&quot;; weniger Kugeln, als eine Ziehung enthält, ergeben in einem Spiel mit einer Trommel einen Keno-Tipp mit so vielen Kreuzen); einmal je Tipp angeben.</translation>
    </message>
    <message>
        <source>The tickets played, one a line of FILE that holds numbers.</source>
        <translation>Die gespielten Tipps, einer je Textzeile von FILE, die Zahlen enthält.</translation>
    </message>
    <message>
        <source>The draws file: the game the tickets are read against.</source>
        <translation>Die Ziehungsdatei: das Spiel, gegen das die Tipps gelesen werden.</translation>
    </message>
    <message>
        <source>The first draw played (default: the next draw of the draws file).</source>
        <translation>Die erste gespielte Ziehung (Standard: die nächste Ziehung der Ziehungsdatei).</translation>
    </message>
    <message>
        <source>N: the draws played from T on, 1..%1 (default 1).</source>
        <translation>N: die ab T gespielten Ziehungen, 1..%1 (Standard 1).</translation>
    </message>
    <message>
        <source>S: what one ticket cost in one draw (default: the prize table&apos;s price).</source>
        <translation>S: was ein Tipp in einer Ziehung kostete (Standard: der Preis des Gewinnplans).</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give the tickets played (--ticket or --tickets FILE)</source>
        <translation>lotrix-cli tickets add: die gespielten Tipps angeben (--ticket oder --tickets FILE)</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give --stake S, what a ticket cost: no prize table gives its price (--prizes FILE, or %1)</source>
        <translation>lotrix-cli tickets add: --stake S angeben, was ein Tipp kostete: kein Gewinnplan nennt seinen Preis (--prizes FILE oder %1)</translation>
    </message>
    <message>
        <source>Adds an entry to the record of played tickets (made when missing, for the game of the draws file):
the tickets played in the same draws at the same stake. A ticket that does not fit the game
is refused with the reason, and the record is left as it was.</source>
        <translation>Fügt dem Protokoll der gespielten Tipps einen Eintrag hinzu (angelegt, wenn es fehlt, für das Spiel der Ziehungsdatei):
die in denselben Ziehungen zum selben Einsatz gespielten Tipps. Ein Tipp, der nicht zum Spiel passt,
wird mit dem Grund abgelehnt, und das Protokoll bleibt, wie es war.</translation>
    </message>
    <message>
        <source>The record, e.g. &quot;6x49 lotto.tickets.jsonl&quot;.</source>
        <translation>Das Protokoll, z. B. &quot;6x49 lotto.tickets.jsonl&quot;.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give the RECORD and --draws FILE (see --help)</source>
        <translation>lotrix-cli tickets add: das RECORD und --draws FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>%1: line %2 added: tickets %3, draws %4, stake %5, cost %6.</source>
        <translation>%1: Zeile %2 hinzugefügt: Tipps %3, Ziehungen %4, Einsatz %5, Kosten %6.</translation>
    </message>
    <message>
        <source>%1: the tickets of %2; entries: %3; plays (a ticket in a draw): %4.</source>
        <translation>%1: die Tipps von %2; Einträge: %3; Spiele (ein Tipp in einer Ziehung): %4.</translation>
    </message>
    <message>
        <source>Line %1: draws %2 (%3), stake %4: %5</source>
        <translation>Zeile %1: Ziehungen %2 (%3), Einsatz %4: %5</translation>
    </message>
    <message>
        <source>; %1 of its draws drawn</source>
        <translation>; %1 seiner Ziehungen gezogen</translation>
    </message>
    <message>
        <source>The draws file: the tickets are read against its game, and each entry says how many of its draws it holds.</source>
        <translation>Die Ziehungsdatei: die Tipps werden gegen ihr Spiel gelesen, und jeder Eintrag sagt, wie viele seiner Ziehungen sie enthält.</translation>
    </message>
    <message>
        <source>Lists the entries of a record of played tickets: line, tickets, draws, stake.</source>
        <translation>Listet die Einträge eines Protokolls gespielter Tipps auf: Zeile, Tipps, Ziehungen, Einsatz.</translation>
    </message>
    <message>
        <source>The record of played tickets.</source>
        <translation>Das Protokoll der gespielten Tipps.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets list: give exactly one RECORD (see --help)</source>
        <translation>lotrix-cli tickets list: genau ein RECORD angeben (siehe --help)</translation>
    </message>
    <message>
        <source>The draws file the record is checked against.</source>
        <translation>Die Ziehungsdatei, gegen die das Protokoll geprüft wird.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets check: give the RECORD and --draws FILE (see --help)</source>
        <translation>lotrix-cli tickets check: das RECORD und --draws FILE angeben (siehe --help)</translation>
    </message>
    <message>
        <source>Prizes: %1</source>
        <translation>Gewinne: %1</translation>
    </message>
    <message>
        <source>keep the record of played tickets and check it (see: tickets --help)</source>
        <translation>das Protokoll der gespielten Tipps führen und prüfen (siehe: tickets --help)</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli tickets add|list|check RECORD [options]

  add    add the tickets played in some draws to the record (made when missing)
  list   list the record&apos;s entries
  check  check the record against the draws: matches, prizes, the net against chance

The record is a text file of JSON lines, by custom NAME.tickets.jsonl beside the draws file.
lotrix-cli tickets SUBCOMMAND --help shows its options.
</source>
        <translation>Aufruf: lotrix-cli tickets add|list|check RECORD [Optionen]

  add    die in einigen Ziehungen gespielten Tipps dem Protokoll hinzufügen (angelegt, wenn es fehlt)
  list   die Einträge des Protokolls auflisten
  check  das Protokoll gegen die Ziehungen prüfen: Richtige, Gewinne, der Saldo gegen den Zufall

Das Protokoll ist eine Textdatei aus JSON-Zeilen, üblicherweise NAME.tickets.jsonl neben der Ziehungsdatei.
lotrix-cli tickets SUBCOMMAND --help zeigt seine Optionen.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no amount of 0 to %2.</source>
        <translation>&quot;%1&quot; ist kein Betrag von 0 bis %2.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: not proved: %1; no such guarantee is claimed (give it more time with --seconds)</source>
        <translation>lotrix-cli wheel generate: nicht bewiesen: %1; keine solche Garantie wird beansprucht (mit --seconds mehr Zeit geben)</translation>
    </message>
    <message>
        <source>Checks a wheel file (one ticket per line, positions or the chosen numbers) over every set of M of the
chosen numbers: exit 0 when the guarantee holds, 1 with the first set it misses, 2 for bad input.
The chosen numbers, the guarantees and the keys are the file header&apos;s unless the options give them
(a file without a header: positions 1 .. v, 3 if 3, no keys).</source>
        <translation>Prüft eine Systemdatei (ein Tipp je Zeile, Positionen oder die gewählten Zahlen) über jede Menge von M der
gewählten Zahlen: Exit 0, wenn die Garantie gilt, 1 mit der ersten verfehlten Menge, 2 bei falscher Eingabe.
Die gewählten Zahlen, die Garantien und die Bankzahlen sind die des Dateikopfs, außer die Optionen geben sie an
(eine Datei ohne Kopf: Positionen 1 .. v, 3 if 3, keine Bankzahlen).</translation>
    </message>
    <message>
        <source>lotrix-cli draws: --find: %1</source>
        <translation>lotrix-cli draws: --find: %1</translation>
    </message>
    <message>
        <source>No draw holds %1.</source>
        <translation>Keine Ziehung enthält %1.</translation>
    </message>
    <message>
        <source>Only the draws holding all these balls (&quot;3 14 22&quot;, &quot;3 14 + 9&quot;).</source>
        <translation>Nur die Ziehungen, die all diese Kugeln enthalten (&quot;3 14 22&quot;, &quot;3 14 + 9&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli draws: --save writes the whole history in draw order; drop --sorted and --find</source>
        <translation>lotrix-cli draws: --save schreibt die ganze Historie in Ziehungsreihenfolge; --sorted und --find weglassen</translation>
    </message>
    <message>
        <source>k: a keno ticket of k spots against the game&apos;s draw, 0..min(20, K) (default 0: a ticket of the game&apos;s own balls, both pools).</source>
        <translation>k: ein Keno-Tipp mit k Kreuzen gegen die Ziehung des Spiels, 0..min(20, K) (Standard 0: ein Tipp aus den eigenen Kugeln des Spiels, beide Trommeln).</translation>
    </message>
    <message>
        <source>Checks a record of played tickets against the draws file: per draw and ticket the balls matched
and the prize, the cost, what was won and the net; with a prize table (--prizes, else the one
beside the draws file) the expected net of those tickets in those draws, its 95 % band,
the median player&apos;s net and your percentile among such players.
json: the totals, the band (band95, median_net, percentile) and the waiting entries; csv: one line a
ticket in a draw.</source>
        <translation>Prüft ein Protokoll gespielter Tipps gegen die Ziehungsdatei: je Ziehung und Tipp die getroffenen Kugeln
und der Gewinn, die Kosten, das Gewonnene und der Saldo; mit einem Gewinnplan (--prizes, sonst der
neben der Ziehungsdatei) der erwartete Saldo dieser Tipps in diesen Ziehungen, sein 95-%-Band,
der Saldo des Medianspielers und Ihr Perzentil unter solchen Spielern.
json: die Summen, das Band (band95, median_net, percentile) und die wartenden Einträge; csv: eine Zeile je
Tipp in einer Ziehung.</translation>
    </message>
    <message>
        <source>J: the jackpot as advertised, which the prize table&apos;s jackpot tier pays (default: the table&apos;s)</source>
        <translation>J: der beworbene Jackpot, den die Jackpot-Gewinnklasse des Gewinnplans auszahlt (Standard: der der Tabelle)</translation>
    </message>
    <message>
        <source>A ticket of the game&apos;s K main and K2 second-pool balls matches m main and b second-pool balls of a draw in C(K, m) C(N - K, K - m) C(K2, b) C(N2 - K2, K2 - b) of the C(N, K) C(N2, K2) tickets; &quot;1 in&quot; is all tickets over that count. With --spots k, a ticket of k spots hits j of the K drawn balls with the hypergeometric chance C(K, j) C(N - K, k - j) / C(N, k). json: {&quot;tiers&quot;: [{&quot;main&quot;, &quot;second&quot;, &quot;combinations&quot;, &quot;probability&quot;, &quot;one_in&quot;}], &quot;total&quot;: ...}; with --spots the tiers hold &quot;hits&quot; and &quot;at_least&quot; instead of &quot;main&quot; and &quot;second&quot;, and &quot;spots&quot; is k. &quot;any_prize&quot;: {&quot;probability&quot;, &quot;one_in&quot;}, the chance of a tier the prize table pays (without --prizes, of a tier matching a ball). With --prizes FILE: each tier&apos;s &quot;prize&quot; (a tier paid apart with the bonus ball is split, &quot;bonus&quot;: true), the expected value of a ticket, sum of P(tier) times its prize less the price, and the jackpot at which it turns positive; json &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot; (null without a jackpot tier), &quot;price&quot;, &quot;jackpot&quot;, &quot;currency&quot;; a table of keno tiers gives &quot;ev_by_spots&quot; beside them unless --spots k chooses one. A table that states &quot;cash_share&quot;, &quot;tax&quot; or &quot;sales&quot; adds the value in cash: the jackpot at its cash share, shared with the co-winners expected among the sales (Poisson, mean λ = sales × its chance: a winning ticket keeps (1 − e^−λ)/λ of it), every prize less the tax; json &quot;cash&quot;: {&quot;jackpot_cash&quot;, &quot;co_winners&quot;, &quot;jackpot_share&quot;, &quot;tax&quot;, &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot;}; the table&apos;s note follows (json &quot;note&quot;).</source>
        <translation>Ein Tipp aus den K Haupt- und K2 Kugeln der zweiten Trommel des Spiels trifft m Hauptkugeln und b Kugeln der zweiten Trommel einer Ziehung in C(K, m) C(N - K, K - m) C(K2, b) C(N2 - K2, K2 - b) der C(N, K) C(N2, K2) Tipps; &quot;1 in&quot; ist die Anzahl aller Tipps geteilt durch diese Anzahl. Mit --spots k trifft ein Tipp mit k Kreuzen j der K gezogenen Kugeln mit der hypergeometrischen Wahrscheinlichkeit C(K, j) C(N - K, k - j) / C(N, k). json: {&quot;tiers&quot;: [{&quot;main&quot;, &quot;second&quot;, &quot;combinations&quot;, &quot;probability&quot;, &quot;one_in&quot;}], &quot;total&quot;: ...}; mit --spots enthalten die Gewinnklassen &quot;hits&quot; und &quot;at_least&quot; statt &quot;main&quot; und &quot;second&quot;, und &quot;spots&quot; ist k. &quot;any_prize&quot;: {&quot;probability&quot;, &quot;one_in&quot;}, die Chance auf eine Gewinnklasse, die der Gewinnplan auszahlt (ohne --prizes auf eine Gewinnklasse mit einer getroffenen Kugel). Mit --prizes FILE: der &quot;prize&quot; jeder Gewinnklasse (eine mit der Zusatzkugel getrennt ausgezahlte Gewinnklasse wird geteilt, &quot;bonus&quot;: true), der Erwartungswert eines Tipps, die Summe von P(Gewinnklasse) mal ihrem Gewinn abzüglich des Preises, und der Jackpot, ab dem er positiv wird; json &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot; (null ohne Jackpot-Gewinnklasse), &quot;price&quot;, &quot;jackpot&quot;, &quot;currency&quot;; ein Plan mit Keno-Gewinnklassen gibt &quot;ev_by_spots&quot; daneben, außer --spots k wählt eine. Ein Plan, der &quot;cash_share&quot;, &quot;tax&quot; oder &quot;sales&quot; angibt, fügt den Wert in bar hinzu: den Jackpot zu seinem Baranteil, geteilt mit den unter den Verkäufen erwarteten Mitgewinnern (Poisson, Mittel λ = Verkäufe × seine Chance: ein Gewinnertipp behält (1 − e^−λ)/λ davon), jeden Gewinn abzüglich der Steuer; json &quot;cash&quot;: {&quot;jackpot_cash&quot;, &quot;co_winners&quot;, &quot;jackpot_share&quot;, &quot;tax&quot;, &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot;}; die Anmerkung des Plans folgt (json &quot;note&quot;).</translation>
    </message>
    <message>
        <source>  hot-cold adds &quot;chance_classes&quot;: {&quot;draws&quot;, &quot;classes&quot;: [{&quot;class&quot;,
  &quot;in_class&quot;, &quot;drawn&quot;, &quot;expected&quot;, &quot;z&quot;}], &quot;statistic&quot;, &quot;dof&quot;, &quot;p&quot;}; a report
  with tests against chance adds &quot;looked_at&quot;: {&quot;reports&quot;, &quot;tests&quot;,
  &quot;expected_below_0_05&quot;, &quot;chance_of_one_below_0_05&quot;} (this run&apos;s).
</source>
        <translation>  hot-cold fügt &quot;chance_classes&quot; hinzu: {&quot;draws&quot;, &quot;classes&quot;: [{&quot;class&quot;,
  &quot;in_class&quot;, &quot;drawn&quot;, &quot;expected&quot;, &quot;z&quot;}], &quot;statistic&quot;, &quot;dof&quot;, &quot;p&quot;}; ein Bericht
  mit Tests gegen den Zufall fügt &quot;looked_at&quot; hinzu: {&quot;reports&quot;, &quot;tests&quot;,
  &quot;expected_below_0_05&quot;, &quot;chance_of_one_below_0_05&quot;} (die dieses Laufs).
</translation>
    </message>
    <message>
        <source>Distinct filter chains tried on this history, this one among them, instead of those counted (the chain is counted all the same); the verdict allows for them.</source>
        <translation>Verschiedene auf dieser Historie versuchte Filterketten, diese eingeschlossen, statt der gezählten (die Kette wird trotzdem gezählt); das Urteil berücksichtigt sie.</translation>
    </message>
    <message>
        <source>Forget the chains counted on this history before this one is counted.</source>
        <translation>Die auf dieser Historie gezählten Ketten vergessen, bevor diese gezählt wird.</translation>
    </message>
    <message>
        <source>backtest: %1 draws, %2 .. %3; chains tried on this history: %4</source>
        <translation>backtest: %1 Ziehungen, %2 .. %3; auf dieser Historie versuchte Ketten: %4</translation>
    </message>
    <message>
        <source>The available balls, listed one by one (&quot;3 7 12&quot;; default: all).</source>
        <translation>Die verfügbaren Kugeln, einzeln aufgezählt (&quot;3 7 12&quot;; Standard: alle).</translation>
    </message>
    <message>
        <source>For every draw T of the range, runs the forecast of T as &quot;New&quot; would (the classes
and zones of T, every counter) and compares it with what T drew: the survivors, whether
draw T was among them (hit) or the first filter that threw it out (rejected_by, by its
statistics number; 0: a ball of T is not available), and how many survivors shared 0, 1,
..., K balls with it (matches, counted by the walk). The summary
sets the hits against chance: a random selection of as many combinations of the
available balls as the chain kept, at every draw. expected_hits is the hits it would
have on average; lift = hits / expected_hits, lift_ci95 its 95 % interval (Wilson);
p_better = P(hits or more by chance), p_worse = P(hits or fewer), exact
(Poisson-binomial); p_adjusted = 2 * (1 - (1 - min(p_better, p_worse))^tries), at most 1,
is two-sided and allows for the distinct chains tried on this history (counted in the
store the window counts them in; --tries N stands for the count, --reset-tries starts
it again). verdict (two-sided at 5 %, 2.5 % a side): better, worse or chance.
matches_against_chance sets the survivors&apos; matches against the same survivors facing
fair random draws (ci95: null when some draw&apos;s survivors were too many to keep; where a
draw kept more than 2000, from matches_simulated or more fair draws, seeds matches_seed and the
draw&apos;s number).
The backtest describes the past: a lift above 1 alone shows nothing, and no verdict says
what the next draw will be.
A filter&apos;s mean deny share is, over the draws, the share of the combinations reaching
it that it denied. csv: the draws, an empty line, then &quot;summary,value&quot; rows.
json: {&quot;draws&quot;:[{&quot;draw&quot;,&quot;total&quot;,&quot;filtered&quot;,&quot;hit&quot;,&quot;rejected_by&quot;,&quot;matches&quot;,&quot;filters&quot;:[{&quot;filter&quot;,&quot;accepted&quot;,&quot;denied&quot;}]}],&quot;summary&quot;:{&quot;draws&quot;,&quot;hits&quot;,&quot;lift&quot;,
&quot;expected_hits&quot;,&quot;p_better&quot;,&quot;p_worse&quot;,&quot;p_two_sided&quot;,&quot;lift_ci95&quot;,&quot;tries&quot;,&quot;p_adjusted&quot;,
&quot;verdict&quot;,&quot;matches_against_chance&quot;:[{&quot;at_least&quot;,&quot;observed&quot;,&quot;expected&quot;,&quot;ci95&quot;}],&quot;matches_simulated&quot;,&quot;matches_seed&quot;,...}}</source>
        <translation>Führt für jede Ziehung T des Bereichs die Prognose von T aus, wie &quot;New&quot; es täte (die Klassen
und Zonen von T, jeder Zähler), und vergleicht sie mit dem, was T zog: die Verbliebenen, ob
Ziehung T darunter war (hit) oder der erste Filter, der sie ausschloss (rejected_by, nach seiner
Statistiknummer; 0: eine Kugel von T ist nicht verfügbar), und wie viele Verbliebene 0, 1,
..., K Kugeln mit ihr teilten (matches, vom Durchlauf gezählt). Die Zusammenfassung
stellt die Treffer dem Zufall gegenüber: eine zufällige Auswahl von so vielen Kombinationen der
verfügbaren Kugeln, wie die Kette behielt, bei jeder Ziehung. expected_hits sind die Treffer, die sie
im Mittel hätte; lift = hits / expected_hits, lift_ci95 sein 95-%-Intervall (Wilson);
p_better = P(hits oder mehr durch Zufall), p_worse = P(hits oder weniger), exakt
(Poisson-Binomial); p_adjusted = 2 * (1 - (1 - min(p_better, p_worse))^tries), höchstens 1,
ist zweiseitig und berücksichtigt die auf dieser Historie versuchten verschiedenen Ketten (gezählt im
Speicher, in dem das Fenster sie zählt; --tries N steht für die Anzahl, --reset-tries beginnt
sie neu). verdict (zweiseitig bei 5 %, 2,5 % je Seite): better, worse oder chance.
matches_against_chance stellt die Richtigen der Verbliebenen denselben Verbliebenen gegenüber, die
fairen Zufallsziehungen begegnen (ci95: null, wenn die Verbliebenen einer Ziehung zu viele zum Behalten waren; wo eine
Ziehung mehr als 2000 behielt, aus matches_simulated oder mehr fairen Ziehungen, Startwerte matches_seed und die
Nummer der Ziehung).
Der Backtest beschreibt die Vergangenheit: ein Lift über 1 allein zeigt nichts, und kein Urteil sagt,
was die nächste Ziehung sein wird.
Der mittlere Ablehnungsanteil eines Filters ist, über die Ziehungen, der Anteil der Kombinationen, die ihn
erreichten, den er ablehnte. csv: die Ziehungen, eine leere Zeile, dann Zeilen &quot;summary,value&quot;.
json: {&quot;draws&quot;:[{&quot;draw&quot;,&quot;total&quot;,&quot;filtered&quot;,&quot;hit&quot;,&quot;rejected_by&quot;,&quot;matches&quot;,&quot;filters&quot;:[{&quot;filter&quot;,&quot;accepted&quot;,&quot;denied&quot;}]}],&quot;summary&quot;:{&quot;draws&quot;,&quot;hits&quot;,&quot;lift&quot;,
&quot;expected_hits&quot;,&quot;p_better&quot;,&quot;p_worse&quot;,&quot;p_two_sided&quot;,&quot;lift_ci95&quot;,&quot;tries&quot;,&quot;p_adjusted&quot;,
&quot;verdict&quot;,&quot;matches_against_chance&quot;:[{&quot;at_least&quot;,&quot;observed&quot;,&quot;expected&quot;,&quot;ci95&quot;}],&quot;matches_simulated&quot;,&quot;matches_seed&quot;,...}}</translation>
    </message>
    <message>
        <source>H: the draws before T that are read</source>
        <translation>H: die Ziehungen vor T, die gelesen werden</translation>
    </message>
    <message>
        <source>A draw takes its balls one by one, each in proportion to its weight. For each ball, its count of draws gives the posterior of its weight ω against the others (weight 1; prior flat on log ω from 0.01 to 100): the median, the 95 % credible interval and the chance that ω &gt; 1.1, the balls sorted by that chance. A fair game has ω = 1 for every ball; the last line names the balls whose interval does not hold 1.</source>
        <translation>Eine Ziehung nimmt ihre Kugeln eine nach der anderen, jede im Verhältnis zu ihrem Gewicht. Für jede Kugel ergibt ihre Anzahl an Ziehungen die A-posteriori-Verteilung ihres Gewichts ω gegenüber den anderen (Gewicht 1; Prior flach auf log ω von 0,01 bis 100): den Median, das 95-%-Glaubwürdigkeitsintervall und die Wahrscheinlichkeit, dass ω &gt; 1,1, die Kugeln nach dieser Wahrscheinlichkeit sortiert. Ein faires Spiel hat ω = 1 für jede Kugel; die letzte Zeile nennt die Kugeln, deren Intervall die 1 nicht enthält.</translation>
    </message>
    <message>
        <source>The language of everything the run prints: en, ru or de (or eng, rus, deu, english, russian, german, in any case; default: the system&apos;s, from LC_ALL, LC_MESSAGES, LANG and LANGUAGE, English when it is neither Russian nor German).</source>
        <translation>Die Sprache von allem, was der Lauf ausgibt: en, ru oder de (oder eng, rus, deu, english, russian, german, in beliebiger Schreibweise; Vorgabe: die des Systems, aus LC_ALL, LC_MESSAGES, LANG und LANGUAGE, Englisch, wenn sie weder Russisch noch Deutsch ist).</translation>
    </message>
    <message>
        <source>
lotrix-cli COMMAND --help shows the options of one command. Every command takes
--format (text, and json where it makes sense), --quiet (no progress bar or notice
of success on stderr) and --lang en|ru|de, the language of everything the run prints:
without --lang, the system&apos;s (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), English
when it is neither Russian nor German.
Exit status: 0 success, 1 invalid data, 2 bad usage.

Examples:
</source>
        <translation>
lotrix-cli COMMAND --help zeigt die Optionen eines Befehls. Jeder Befehl nimmt
--format (text, und json, wo es sinnvoll ist), --quiet (kein Fortschrittsbalken und keine
Erfolgsmeldung auf stderr) und --lang en|ru|de, die Sprache von allem, was der Lauf ausgibt:
ohne --lang die des Systems (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), Englisch,
wenn sie weder Russisch noch Deutsch ist.
Exit-Status: 0 Erfolg, 1 ungültige Daten, 2 falscher Aufruf.

Beispiele:
</translation>
    </message>
    <message>
        <source>The preset: a shipped or your own preset&apos;s id (&quot;powerball&quot;), or a preset file (default: the one the history was last updated with).</source>
        <translation>Die Voreinstellung: die ID einer mitgelieferten oder eigenen Voreinstellung (&quot;powerball&quot;) oder eine Voreinstellungsdatei (Standard: die, mit der die Historie zuletzt aktualisiert wurde).</translation>
    </message>
    <message>
        <source>Read the results from this address or file instead of the preset&apos;s (works offline with a file).</source>
        <translation>Die Ergebnisse von dieser Adresse oder Datei lesen statt von der der Voreinstellung (mit einer Datei auch offline).</translation>
    </message>
    <message>
        <source>Give a download up when the source sends nothing for S seconds (default 30; tried three times).</source>
        <translation>Einen Download abbrechen, wenn die Quelle S Sekunden lang nichts sendet (Standard 30; drei Versuche).</translation>
    </message>
    <message>
        <source>Say what would be appended; write nothing.</source>
        <translation>Sagen, was angefügt würde; nichts schreiben.</translation>
    </message>
    <message>
        <source>Write the draws of a later game (the game&apos;s rules changed) to the history of that game beside this one.</source>
        <translation>Die Ziehungen eines späteren Spiels (die Regeln des Spiels haben sich geändert) in die Historie jenes Spiels neben dieser schreiben.</translation>
    </message>
    <message>
        <source>Nothing new: %1 already holds every draw of the source.</source>
        <translation>Nichts Neues: %1 enthält schon jede Ziehung der Quelle.</translation>
    </message>
    <message>
        <source>Would append %1 new draws to %2 (--dry-run: nothing written).</source>
        <translation>Würde %1 neue Ziehungen an %2 anfügen (--dry-run: nichts geschrieben).</translation>
    </message>
    <message>
        <source>append the draws a history lacks from its publisher&apos;s result file</source>
        <translation>die Ziehungen, die einer Historie fehlen, aus der Ergebnisdatei ihres Herausgebers anfügen</translation>
    </message>
    <message>
        <source>Reads the results a preset describes (presets/ beside the program, or your own in the
configuration directory&apos;s presets folder) from the preset&apos;s address, or from
--address, and appends to the history NAME the draws of its game that it lacks,
checked as an import checks them (every draw both hold is compared). The address
is shown before it is used; nothing is contacted otherwise. A source unchanged
since the last update is not downloaded again. Where the game&apos;s rules changed (its
ranges), the draws of the new rules are never appended to NAME: they are named, and
--split writes them to the history of the new game beside NAME. Nothing is written
on any failure. Exits 0 when up to date, 1 on a failure or a problem in the rows,
2 on bad input.</source>
        <translation>Liest die Ergebnisse, die eine Voreinstellung beschreibt (presets/ neben dem Programm oder
eigene im Ordner presets des Konfigurationsverzeichnisses), von der Adresse der
Voreinstellung oder von --address und fügt der Historie NAME die Ziehungen ihres Spiels
an, die ihr fehlen, geprüft wie bei einem Import (jede Ziehung, die beide enthalten, wird
verglichen). Die Adresse wird vor ihrer Verwendung angezeigt; sonst wird nichts
kontaktiert. Eine seit der letzten Aktualisierung unveränderte Quelle wird nicht erneut
heruntergeladen. Wo sich die Regeln des Spiels geändert haben (seine Bereiche), werden
die Ziehungen der neuen Regeln nie an NAME angefügt: sie werden genannt, und --split
schreibt sie in die Historie des neuen Spiels neben NAME. Bei jedem Fehler wird nichts
geschrieben. Endet mit 0, wenn aktuell, 1 bei einem Fehler oder einem Problem in den
Zeilen, 2 bei falscher Eingabe.</translation>
    </message>
    <message>
        <source>The draws file (&quot;5x69+1x26 powerball.txt&quot;).</source>
        <translation>Die Ziehungsdatei (&quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli update: give one NAME (see --help)</source>
        <translation>lotrix-cli update: einen NAME angeben (siehe --help)</translation>
    </message>
    <message>
        <source>lotrix-cli update: %1 has no preset yet: name one with --preset.</source>
        <translation>lotrix-cli update: %1 hat noch keine Voreinstellung: eine mit --preset nennen.</translation>
    </message>
    <message>
        <source>Source: %1 (preset %2)</source>
        <translation>Quelle: %1 (Voreinstellung %2)</translation>
    </message>
    <message>
        <source>Nothing new: the source has not changed since the last update.</source>
        <translation>Nichts Neues: die Quelle hat sich seit der letzten Aktualisierung nicht geändert.</translation>
    </message>
    <message>
        <source>Nothing new: the source holds no draw of %1&apos;s game.</source>
        <translation>Nichts Neues: die Quelle enthält keine Ziehung des Spiels von %1.</translation>
    </message>
    <message>
        <source>From %1 the game is %2: the source&apos;s %3 draws of it are not appended to %4.</source>
        <translation>Ab %1 ist das Spiel %2: die %3 Ziehungen der Quelle davon werden nicht an %4 angefügt.</translation>
    </message>
    <message>
        <source>--split writes them to %1.</source>
        <translation>--split schreibt sie in %1.</translation>
    </message>
    <message>
        <source>The preset could not be remembered beside %1.</source>
        <translation>Die Voreinstellung konnte nicht neben %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Prints every draw: the draw number right-aligned in 5 characters, 3 spaces, then each
ball right-aligned in 4. With --sorted the balls of each draw are in ascending order.
With --save OUT the history (in draw order; lines ended by LF when FILE&apos;s are, else by
CR LF) is checked and written to OUT as the draws panel&apos;s Save writes it: OUT is
replaced only when every byte is written, never beyond the 128 MB a draws file may
hold, and a refused or failed save exits 1 with the message on stderr.
A game of two pools (&quot;5x69+1x26 powerball.txt&quot;) writes &quot;   +&quot; before the second
pool&apos;s balls.
json: {&quot;draws&quot;:[{&quot;draw&quot;:1,&quot;balls&quot;:[19,24,27,35,18]},...]} (with a second pool
also &quot;second&quot;:[9]; with the draw&apos;s date, where an import or an update kept it
beside the history, &quot;date&quot;:&quot;2024-08-27&quot;); with --save
{&quot;written&quot;:true,&quot;messages&quot;:[...]}, the messages there instead of on stderr.
With --find &quot;3 14 22&quot; only the draws holding all those balls (&quot;3 14 22 + 9&quot; with
the second pool&apos;s); when none does, stderr says so and the exit status is 0.</source>
        <translation>Gibt jede Ziehung aus: die Ziehungsnummer rechtsbündig in 5 Zeichen, 3 Leerzeichen, dann jede
Kugel rechtsbündig in 4. Mit --sorted stehen die Kugeln jeder Ziehung in aufsteigender Reihenfolge.
Mit --save OUT wird die Historie (in Ziehungsreihenfolge; Zeilen enden mit LF, wenn die von FILE es tun,
sonst mit CR LF) geprüft und nach OUT geschrieben, wie Speichern im Ziehungsfenster sie schreibt: OUT wird
nur ersetzt, wenn jedes Byte geschrieben ist, nie über die 128 MB hinaus, die eine Ziehungsdatei
enthalten darf, und ein abgelehntes oder gescheitertes Speichern endet mit 1 und der Meldung auf stderr.
Ein Spiel mit zwei Trommeln (&quot;5x69+1x26 powerball.txt&quot;) schreibt &quot;   +&quot; vor die Kugeln
der zweiten Trommel.
json: {&quot;draws&quot;:[{&quot;draw&quot;:1,&quot;balls&quot;:[19,24,27,35,18]},...]} (mit zweiter Trommel
auch &quot;second&quot;:[9]; mit dem Datum der Ziehung, wo ein Import oder eine Aktualisierung es
neben der Historie ablegte, &quot;date&quot;:&quot;2024-08-27&quot;); mit --save
{&quot;written&quot;:true,&quot;messages&quot;:[...]}, die Meldungen dort statt auf stderr.
Mit --find &quot;3 14 22&quot; nur die Ziehungen, die all diese Kugeln enthalten (&quot;3 14 22 + 9&quot; mit
denen der zweiten Trommel); enthält keine sie, sagt stderr das und der Exit-Status ist 0.</translation>
    </message>
    <message>
        <source>The draws&apos; dates could not be written to %1.</source>
        <translation>Die Daten der Ziehungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
</TS>
