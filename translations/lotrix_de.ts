<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AvailableBalls</name>
    <message>
        <source>&quot;%1&quot;: list the balls one by one (&quot;1 2 3&quot;), not as a range</source>
        <translation>&quot;%1&quot;: die Kugeln einzeln aufzählen (&quot;1 2 3&quot;), nicht als Bereich</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ball number</source>
        <translation>&quot;%1&quot; ist keine Kugelnummer</translation>
    </message>
    <message>
        <source>%1 is not a ball of this game (1 … %2)</source>
        <translation>%1 ist keine Kugel dieses Spiels (1 … %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n balls listed, fewer than the %1 of a combination</source>
        <translation>
            <numerusform>%n Kugel aufgezählt, weniger als die %1 einer Kombination</numerusform>
            <numerusform>%n Kugeln aufgezählt, weniger als die %1 einer Kombination</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>Backtest of the forecast filters. Draws </source>
        <translation>Backtest der Prognosefilter. Ziehungen </translation>
    </message>
    <message>
        <source>Draws tested:               </source>
        <translation>Getestete Ziehungen:        </translation>
    </message>
    <message>
        <source>Draw among the survivors:   </source>
        <translation>Ziehung unter Verbliebenen: </translation>
    </message>
    <message>
        <source>Mean survivors:             </source>
        <translation>Mittel der Verbliebenen:    </translation>
    </message>
    <message>
        <source>Mean kept share:            </source>
        <translation>Mittl. behaltener Anteil:   </translation>
    </message>
    <message>
        <source>Filter                           draws rejected  mean deny share</source>
        <translation>Filter                         abgel. Ziehungen   Ø Ablehnanteil</translation>
    </message>
    <message>
        <source>  Draw      Survivors   Kept, %  Hit    Filter   Matches 0, 1, ...</source>
        <translation>   Nr.    Verbliebene Anteil, %  Treff. Filter   Richtige 0, 1, ...</translation>
    </message>
    <message>
        <source> (not counted: more than 16,000,000 survivors)</source>
        <translation> (nicht gezählt: mehr als 16.000.000 Verbliebene)</translation>
    </message>
    <message>
        <source>Lift (hits / expected hits): </source>
        <translation>Lift (Treffer / Erwartung): </translation>
    </message>
    <message numerus="yes">
        <source>, after %n tries</source>
        <translation>
            <numerusform>, nach %n Versuch</numerusform>
            <numerusform>, nach %n Versuchen</numerusform>
        </translation>
    </message>
    <message>
        <source>Better than a random selection (%1)</source>
        <translation>Besser als eine Zufallsauswahl (%1)</translation>
    </message>
    <message>
        <source>Worse than a random selection (%1)</source>
        <translation>Schlechter als eine Zufallsauswahl (%1)</translation>
    </message>
    <message>
        <source>Not distinguishable from a random selection of the same size (%1)</source>
        <translation>Nicht unterscheidbar von einer Zufallsauswahl gleicher Größe (%1)</translation>
    </message>
    <message>
        <source>Expected hits by chance:</source>
        <translation>Erwartete Treffer durch Zufall:</translation>
    </message>
    <message>
        <source>Lift, 95 % interval:</source>
        <translation>Lift, 95-%-Intervall:</translation>
    </message>
    <message>
        <source>P(hits ≥ %1) by chance:</source>
        <translation>P(Treffer ≥ %1) durch Zufall:</translation>
    </message>
    <message>
        <source>P(hits ≤ %1) by chance:</source>
        <translation>P(Treffer ≤ %1) durch Zufall:</translation>
    </message>
    <message>
        <source>Chains tried:</source>
        <translation>Versuchte Ketten:</translation>
    </message>
    <message>
        <source>Verdict: </source>
        <translation>Urteil: </translation>
    </message>
    <message>
        <source>Chance here: at every draw as many combinations as the chain kept, taken at random from</source>
        <translation>Zufall hier: bei jeder Ziehung so viele Kombinationen, wie die Kette behielt, zufällig gewählt aus</translation>
    </message>
    <message>
        <source>the combinations of the available balls; the hits&apos; law is then exact (Poisson-binomial).</source>
        <translation>den Kombinationen der verfügbaren Kugeln; die Verteilung der Treffer ist dann exakt (Poisson-Binomial).</translation>
    </message>
    <message>
        <source>Survivors with at least j balls of the draw, mean per draw:</source>
        <translation>Verbliebene mit mindestens j Kugeln der Ziehung, Mittel je Ziehung:</translation>
    </message>
    <message>
        <source>   j      observed      expected   95 % range by chance</source>
        <translation>   j    beobachtet      erwartet   95-%-Bereich des Zufalls</translation>
    </message>
    <message>
        <source>Available balls: %1.</source>
        <translation>Verfügbare Kugeln: %1.</translation>
    </message>
    <message>
        <source>Chance here: the same survivors against fair random draws of the whole game, independent</source>
        <translation>Zufall hier: dieselben Verbliebenen gegen faire Zufallsziehungen des ganzen Spiels, unabhängig</translation>
    </message>
    <message>
        <source>from draw to draw; the expected mean is exact, the range counts every pair of survivors</source>
        <translation>von Ziehung zu Ziehung; das erwartete Mittel ist exakt, der Bereich zählt jedes Paar von Verbliebenen</translation>
    </message>
    <message>
        <source>(all of them: the range is exact up to the normal law).</source>
        <translation>(alle: der Bereich ist bis auf die Normalverteilung exakt).</translation>
    </message>
    <message>
        <source>two-sided p %1</source>
        <translation>zweiseitiges p %1</translation>
    </message>
    <message>
        <source>This looks like chance: the filters do no better than a random pick of the same size.</source>
        <translation>Das sieht nach Zufall aus: die Filter sind nicht besser als eine Zufallsauswahl gleicher Größe.</translation>
    </message>
    <message>
        <source>the filters kept the real draw more often than a random pick of the same size</source>
        <translation>die Filter behielten die echte Ziehung öfter als eine Zufallsauswahl gleicher Größe</translation>
    </message>
    <message>
        <source>the filters kept the real draw less often than a random pick of the same size</source>
        <translation>die Filter behielten die echte Ziehung seltener als eine Zufallsauswahl gleicher Größe</translation>
    </message>
    <message>
        <source>Unusual at the 5 % level: %1, which happens by chance less than once in 1000 backtests.</source>
        <translation>Ungewöhnlich auf dem 5-%-Niveau: %1, was durch Zufall seltener als einmal in 1000 Backtests vorkommt.</translation>
    </message>
    <message numerus="yes">
        <source>Unusual at the 5 % level: %1, which happens by chance about once in %n backtests.</source>
        <translation>
            <numerusform>Ungewöhnlich auf dem 5-%-Niveau: %1, was durch Zufall etwa einmal in %n Backtest vorkommt.</numerusform>
            <numerusform>Ungewöhnlich auf dem 5-%-Niveau: %1, was durch Zufall etwa einmal in %n Backtests vorkommt.</numerusform>
        </translation>
    </message>
    <message>
        <source> (two-sided p after them: %1)</source>
        <translation> (zweiseitiges p danach: %1)</translation>
    </message>
    <message>
        <source>The verdict is two-sided at the 5 % level (2.5 % a side, each allowing for the chains tried);</source>
        <translation>Das Urteil ist zweiseitig auf dem 5-%-Niveau (2,5 % je Seite, jeweils unter Berücksichtigung der versuchten Ketten);</translation>
    </message>
    <message>
        <source>what was tested shows the past, not the next draw.</source>
        <translation>das Getestete zeigt die Vergangenheit, nicht die nächste Ziehung.</translation>
    </message>
    <message>
        <source>No range: the survivors of some draw were too many to keep.</source>
        <translation>Kein Bereich: die Verbliebenen einer Ziehung waren zu viele zum Behalten.</translation>
    </message>
    <message>
        <source>(where a draw kept more than %1: from %2 or more fair draws simulated against them, seeds %3 and the draw).</source>
        <translation>(wo eine Ziehung mehr als %1 behielt: aus %2 oder mehr dagegen simulierten fairen Ziehungen, Startwerte %3 und die Ziehung).</translation>
    </message>
    <message>
        <source>Backtest: survivors</source>
        <translation>Backtest: Verbliebene</translation>
    </message>
    <message>
        <source>Backtest: hits against chance</source>
        <translation>Backtest: Treffer gegen den Zufall</translation>
    </message>
</context>
<context>
    <name>Bias</name>
    <message>
        <source>Bias of each ball</source>
        <translation>Verzerrung jeder Kugel</translation>
    </message>
    <message>
        <source>Model: a draw takes its balls one by one, each in proportion to its weight; a ball of weight ω against %1 of weight 1 is drawn with chance 1 − ∏ (%1 − j)/(%1 − j + ω), j = 0 … %2, which is %3/%4 at ω = 1.</source>
        <translation>Modell: eine Ziehung nimmt ihre Kugeln eine nach der anderen, jede im Verhältnis zu ihrem Gewicht; eine Kugel des Gewichts ω unter %1 des Gewichts 1 wird mit der Wahrscheinlichkeit 1 − ∏ (%1 − j)/(%1 − j + ω), j = 0 … %2 gezogen, das ist %3/%4 bei ω = 1.</translation>
    </message>
    <message>
        <source>Each ball&apos;s count of draws gives the posterior of its ω (binomial likelihood, prior flat on log ω from %1 to %2 in %3 cells); a fair game has ω = 1 for every ball.</source>
        <translation>Die Anzahl der Ziehungen einer Kugel ergibt die A-posteriori-Verteilung ihres ω (binomiale Likelihood, Prior flach auf log ω von %1 bis %2 in %3 Zellen); ein faires Spiel hat ω = 1 für jede Kugel.</translation>
    </message>
    <message>
        <source>Every ball&apos;s interval holds 1: no ball is shown to be favoured.</source>
        <translation>Das Intervall jeder Kugel enthält die 1: keine Kugel ist nachweislich bevorzugt.</translation>
    </message>
    <message>
        <source>%1 (above 1)</source>
        <translation>%1 (über 1)</translation>
    </message>
    <message>
        <source>%1 (below 1)</source>
        <translation>%1 (unter 1)</translation>
    </message>
    <message>
        <source>Balls whose interval does not hold 1: %1. Of %2 balls of a fair game, about %3 miss 1 by chance alone.</source>
        <translation>Kugeln, deren Intervall die 1 nicht enthält: %1. Von %2 Kugeln eines fairen Spiels verfehlen etwa %3 die 1 allein durch Zufall.</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>P(ω &gt; 1.1)</source>
        <translation>P(ω &gt; 1,1)</translation>
    </message>
    <message>
        <source>Each ball&apos;s weight: median and 95 % interval against 1</source>
        <translation>Gewicht jeder Kugel: Median und 95-%-Intervall gegenüber 1</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Draws result</source>
        <translation>Ziehungsergebnisse</translation>
    </message>
    <message>
        <source>In draw order.</source>
        <translation>In Ziehungsreihenfolge.</translation>
    </message>
    <message>
        <source>In numerical order</source>
        <translation>In numerischer Reihenfolge</translation>
    </message>
    <message>
        <source>Any range 0</source>
        <translation>Beliebiger Bereich 0</translation>
    </message>
    <message>
        <source>Any range 1</source>
        <translation>Beliebiger Bereich 1</translation>
    </message>
    <message>
        <source>Any range 2</source>
        <translation>Beliebiger Bereich 2</translation>
    </message>
    <message>
        <source>Any range 3</source>
        <translation>Beliebiger Bereich 3</translation>
    </message>
    <message>
        <source>Any range 4</source>
        <translation>Beliebiger Bereich 4</translation>
    </message>
    <message>
        <source>Any range 5</source>
        <translation>Beliebiger Bereich 5</translation>
    </message>
    <message>
        <source>Any range 6</source>
        <translation>Beliebiger Bereich 6</translation>
    </message>
    <message>
        <source>Any range 7</source>
        <translation>Beliebiger Bereich 7</translation>
    </message>
    <message>
        <source>Any range 8</source>
        <translation>Beliebiger Bereich 8</translation>
    </message>
    <message>
        <source>Any range 9</source>
        <translation>Beliebiger Bereich 9</translation>
    </message>
    <message>
        <source>Show next</source>
        <translation>Nächste zeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Source Range &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Quellreihe &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>Chosen numbers</source>
        <translation>Gewählte Zahlen</translation>
    </message>
    <message>
        <source>Ticket size</source>
        <translation>Tippgröße</translation>
    </message>
    <message>
        <source>Guarantee t</source>
        <translation>Garantie t</translation>
    </message>
    <message>
        <source>if m drawn</source>
        <translation>wenn m gezogen</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>History from draw</source>
        <translation>Historie ab Ziehung</translation>
    </message>
    <message>
        <source>to draw</source>
        <translation>bis Ziehung</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Ball columns</source>
        <translation>Kugelspalten</translation>
    </message>
    <message>
        <source>Draw number column</source>
        <translation>Spalte Ziehungsnummer</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Spalte Datum</translation>
    </message>
    <message>
        <source>Columns not read</source>
        <translation>Nicht gelesene Spalten</translation>
    </message>
    <message>
        <source>First draw number</source>
        <translation>Erste Ziehungsnummer</translation>
    </message>
    <message>
        <source>Skip bad rows</source>
        <translation>Schlechte Zeilen überspringen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Order of the rows</source>
        <translation>Reihenfolge der Zeilen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save set…</source>
        <translation>Satz speichern…</translation>
    </message>
    <message>
        <source>Load set…</source>
        <translation>Satz laden…</translation>
    </message>
    <message>
        <source>Chains tried:</source>
        <translation>Versuchte Ketten:</translation>
    </message>
    <message>
        <source>Win chance to the martingale</source>
        <translation>Chance in Martingale</translation>
    </message>
    <message>
        <source>Key numbers</source>
        <translation>Bankzahlen</translation>
    </message>
    <message>
        <source>Also guarantee</source>
        <translation>Weitere Garantien</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Ausgewogen</translation>
    </message>
    <message>
        <source>Wheel the survivors</source>
        <translation>Übrige als System</translation>
    </message>
    <message>
        <source>Odds of every prize tier</source>
        <translation>Chancen jeder Gewinnklasse</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Kreuze</translation>
    </message>
    <message>
        <source>Second pool</source>
        <translation>Zweite Trommel</translation>
    </message>
    <message>
        <source>In turn</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Second pool columns</source>
        <translation>Spalten der zweiten Trommel</translation>
    </message>
    <message>
        <source>Part of the file</source>
        <translation>Teil der Datei</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Jackpot</translation>
    </message>
    <message>
        <source>Start a prize table</source>
        <translation>Gewinnplan anlegen</translation>
    </message>
    <message>
        <source>Save prize table</source>
        <translation>Gewinnplan speichern</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>First draw</source>
        <translation>Erste Ziehung</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Einsatz</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importieren…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Entries whose draws the history does not hold yet wait: they are checked when their draws arrive (Check again after an import).</source>
        <translation>Einträge, deren Ziehungen die Historie noch nicht enthält, warten: sie werden geprüft, wenn ihre Ziehungen eintreffen (nach einem Import erneut Prüfen).</translation>
    </message>
    <message>
        <source>Take the shown tickets</source>
        <translation>Gezeigte Tipps übernehmen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Neu einlesen</translation>
    </message>
    <message>
        <source>Start stake</source>
        <translation>Starteinsatz</translation>
    </message>
    <message>
        <source>Num stakes</source>
        <translation>Anz. Einsätze</translation>
    </message>
    <message>
        <source>Start cost</source>
        <translation>Startkosten</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Win chance</source>
        <translation>Gewinnchance</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Sort by count</source>
        <translation>Nach Anzahl sortieren</translation>
    </message>
    <message>
        <source>Show series</source>
        <translation>Reihe zeigen</translation>
    </message>
    <message>
        <source>Show steps</source>
        <translation>Schritte zeigen</translation>
    </message>
    <message>
        <source>Sort steps</source>
        <translation>Schritte sortieren</translation>
    </message>
    <message>
        <source>Markov chains</source>
        <translation>Markov-Ketten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Slice Size</source>
        <translation>Scheibengröße</translation>
    </message>
    <message>
        <source>Max Skip</source>
        <translation>Max. Pause</translation>
    </message>
    <message>
        <source>Slices</source>
        <translation>Scheiben</translation>
    </message>
    <message>
        <source>Win History</source>
        <translation>Win-Historie</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>WinCode</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>Sortiert</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Interval  01</source>
        <translation>Intervall 01</translation>
    </message>
    <message>
        <source>Interval  02</source>
        <translation>Intervall 02</translation>
    </message>
    <message>
        <source>Interval  03</source>
        <translation>Intervall 03</translation>
    </message>
    <message>
        <source>Interval  04</source>
        <translation>Intervall 04</translation>
    </message>
    <message>
        <source>Interval  05</source>
        <translation>Intervall 05</translation>
    </message>
    <message>
        <source>Interval  06</source>
        <translation>Intervall 06</translation>
    </message>
    <message>
        <source>Interval  07</source>
        <translation>Intervall 07</translation>
    </message>
    <message>
        <source>Interval  08</source>
        <translation>Intervall 08</translation>
    </message>
    <message>
        <source>Interval  09</source>
        <translation>Intervall 09</translation>
    </message>
    <message>
        <source>Interval  10</source>
        <translation>Intervall 10</translation>
    </message>
    <message>
        <source>Interval  11</source>
        <translation>Intervall 11</translation>
    </message>
    <message>
        <source>Interval  12</source>
        <translation>Intervall 12</translation>
    </message>
    <message>
        <source>Markov Chains</source>
        <translation>Markov-Ketten</translation>
    </message>
    <message>
        <source>Number of the Draws</source>
        <translation>Anzahl Ziehungen</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>5 x 36 Stoloto (Russia)</source>
        <translation>5 x 36 Stoloto (Russland)</translation>
    </message>
    <message>
        <source>6 x 45 Stoloto (Russia)</source>
        <translation>6 x 45 Stoloto (Russland)</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Draws tested</source>
        <translation>Getestete Ziehungen</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aufeinanderfolgende</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>First / Last ball</source>
        <translation>Erste / Letzte Kugel</translation>
    </message>
    <message>
        <source>Hot / Cold</source>
        <translation>Heiß / Kalt</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <source>Range Size</source>
        <translation>Bereichsgröße</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Poolgröße</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Zufallszahlengenerator</translation>
    </message>
    <message>
        <source>Keno spots</source>
        <translation>Keno-Kreuze</translation>
    </message>
    <message>
        <source>Next Draw</source>
        <translation>Ziehung</translation>
    </message>
    <message>
        <source>Available numbers</source>
        <translation>Verfügbare Zahlen</translation>
    </message>
    <message>
        <source>FORECAST:</source>
        <translation>PROGNOSE:</translation>
    </message>
    <message>
        <source>Forecasts number</source>
        <translation>Anzahl Prognosen</translation>
    </message>
    <message>
        <source>Auto choise</source>
        <translation>Autoauswahl</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Matches:  0 / 1 / 2 / 3 / 4 / 5 / ...</source>
        <translation>Richtige:  0 / 1 / 2 / 3 / 4 / 5 / ...</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Historie der Richtigen</translation>
    </message>
    <message>
        <source>from Clipboard</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>from Forecast</source>
        <translation>aus Prognose</translation>
    </message>
    <message>
        <source>Filter rows</source>
        <translation>Zeilen filtern</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>to Clipboard</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation type="unfinished">Anzahl Sätze</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Observed %</source>
        <translation>Beobachtet %</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Erwartet %</translation>
    </message>
    <message>
        <source>z = (observed − expected count) / sqrt(n·p·(1 − p)), n = %1 (the values compared); by chance alone |z| &gt; 1.96 in about 1 cell of 20.</source>
        <translation>z = (beobachtete − erwartete Anzahl) / sqrt(n·p·(1 − p)), n = %1 (die verglichenen Werte); allein durch Zufall ist |z| &gt; 1,96 in etwa 1 Zelle von 20.</translation>
    </message>
    <message>
        <source>Fit to the law: no test, too few values (%1): fewer than two cells expect 5 each.</source>
        <translation>Anpassung an die Verteilung: kein Test, zu wenige Werte (%1): weniger als zwei Zellen erwarten je 5.</translation>
    </message>
    <message>
        <source>Fit to the law: χ² = %1, dof = %2, p = %3 (Pearson; cells expecting fewer than 5 pooled).</source>
        <translation>Anpassung an die Verteilung: χ² = %1, FG = %2, p = %3 (Pearson; Zellen mit weniger als 5 Erwarteten zusammengefasst).</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: no test, too many distinct values (%1, at most %2).</source>
        <translation>Markov-Tabelle, jeder Wert gegen den nächsten: kein Test, zu viele verschiedene Werte (%1, höchstens %2).</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: no test, too few pairs (%1) for 5 expected pairs in a cell.</source>
        <translation>Markov-Tabelle, jeder Wert gegen den nächsten: kein Test, zu wenige Paare (%1) für 5 erwartete Paare in einer Zelle.</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: χ² = %1, dof = %2, p = %3 (Pearson&apos;s test of independence, %4 pairs; values with fewer than 5 expected pairs pooled).</source>
        <translation>Markov-Tabelle, jeder Wert gegen den nächsten: χ² = %1, FG = %2, p = %3 (Pearsons Unabhängigkeitstest, %4 Paare; Werte mit weniger als 5 erwarteten Paaren zusammengefasst).</translation>
    </message>
    <message>
        <source>The fit&apos;s p with Holm&apos;s adjustment for the sections (%1): %2.</source>
        <translation>Das p der Anpassung mit Holm-Korrektur für die Abschnitte (%1): %2.</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; the value&apos;s law is exact (%3).</source>
        <translation>Nullhypothese: eine faire Ziehung von %1 der %2 Kugeln, jede Menge davon gleich wahrscheinlich; die Verteilung des Werts ist exakt (%3).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; each draw&apos;s value has an exact law (%3) given what comes before it, and the law shown is the mean of the draws&apos; laws (where they differ, Pearson&apos;s p errs on the large side).</source>
        <translation>Nullhypothese: eine faire Ziehung von %1 der %2 Kugeln, jede Menge davon gleich wahrscheinlich; der Wert jeder Ziehung hat eine exakte Verteilung (%3), gegeben das Vorangehende, und die gezeigte Verteilung ist das Mittel der Verteilungen der Ziehungen (wo sie sich unterscheiden, irrt Pearsons p zur großen Seite).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; each draw&apos;s code counts its gaps in its own zones, its law by simulation (%3 random sets, seed %4, the same sets for every draw), and the law shown is the mean of the draws&apos; laws.</source>
        <translation>Nullhypothese: eine faire Ziehung von %1 der %2 Kugeln, jede Menge davon gleich wahrscheinlich; der Code jeder Ziehung zählt ihre Abstände in ihren eigenen Zonen, seine Verteilung durch Simulation (%3 Zufallsmengen, Startwert %4, dieselben Mengen für jede Ziehung), und die gezeigte Verteilung ist das Mittel der Verteilungen der Ziehungen.</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls; a gap between neighbouring drawn balls is g with chance C(%2 − g, %3)/C(%2, %1) (exact). The gaps of one draw are not independent: the fit&apos;s p is approximate.</source>
        <translation>Nullhypothese: eine faire Ziehung von %1 der %2 Kugeln; ein Abstand zwischen benachbarten gezogenen Kugeln ist g mit der Wahrscheinlichkeit C(%2 − g, %3)/C(%2, %1) (exakt). Die Abstände einer Ziehung sind nicht unabhängig: das p der Anpassung ist genähert.</translation>
    </message>
    <message>
        <source>Null: each typed value is independent of the one before (the values&apos; own shares taken as they are). No lottery&apos;s law applies to a typed series, so its values are not fitted to one.</source>
        <translation>Nullhypothese: jeder eingegebene Wert ist unabhängig vom vorigen (die eigenen Anteile der Werte so genommen, wie sie sind). Für eine eingegebene Reihe gilt keine Lotterieverteilung, daher werden ihre Werte an keine angepasst.</translation>
    </message>
    <message>
        <source>The Markov table pairs each draw&apos;s Total with its Win, which depends on Total by chance alone: no test of independence.</source>
        <translation>Die Markov-Tabelle paart das Total jeder Ziehung mit ihrem Win, das schon durch Zufall allein von Total abhängt: kein Unabhängigkeitstest.</translation>
    </message>
    <message>
        <source>hypergeometric</source>
        <translation>hypergeometrisch</translation>
    </message>
    <message>
        <source>the sets counted over the balls</source>
        <translation>die über die Kugeln gezählten Mengen</translation>
    </message>
    <message>
        <source>the values&apos; shares differ from their law</source>
        <translation>die Anteile der Werte weichen von ihrer Verteilung ab</translation>
    </message>
    <message>
        <source>each value leans on the one before</source>
        <translation>jeder Wert stützt sich auf den vorigen</translation>
    </message>
    <message>
        <source>No test could be made: too few draws to tell anything from chance.</source>
        <translation>Kein Test möglich: zu wenige Ziehungen, um etwas vom Zufall zu unterscheiden.</translation>
    </message>
    <message>
        <source>This looks like chance: nothing here beats a random pick.</source>
        <translation>Das sieht nach Zufall aus: nichts hier schlägt eine Zufallsauswahl.</translation>
    </message>
    <message>
        <source>less than once in a million reports</source>
        <translation>seltener als einmal in einer Million Berichten</translation>
    </message>
    <message>
        <source>about once in %1 reports</source>
        <translation>etwa einmal in %1 Berichten</translation>
    </message>
    <message numerus="yes">
        <source>This looks like chance: the smallest p of %n tests (%1) comes by luck alone %2.</source>
        <translation>
            <numerusform>Das sieht nach Zufall aus: das kleinste p von %n Test (%1) kommt allein durch Glück %2 vor.</numerusform>
            <numerusform>Das sieht nach Zufall aus: das kleinste p von %n Tests (%1) kommt allein durch Glück %2 vor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusual at the 5 % level: %1 (p = %2), which happens by chance %3.</source>
        <translation>Ungewöhnlich auf dem 5-%-Niveau: %1 (p = %2), was durch Zufall %3 vorkommt.</translation>
    </message>
    <message>
        <source>No draws before draw %1.</source>
        <translation>Keine Ziehungen vor Ziehung %1.</translation>
    </message>
    <message numerus="yes">
        <source>Draws %1 - %2 before draw %3 (%n in all), %4 of %5.</source>
        <translation>
            <numerusform>Ziehungen %1 - %2 vor Ziehung %3 (%n insgesamt), %4 von %5.</numerusform>
            <numerusform>Ziehungen %1 - %2 vor Ziehung %3 (%n insgesamt), %4 von %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Gegen den Zufall</translation>
    </message>
</context>
<context>
    <name>ChanceTally</name>
    <message numerus="yes">
        <source>Reports with a test against chance this session: %n (tests: %1); a fair history gives about %2 p below 0.05 among those tests (at least one: %3 %).</source>
        <translation>
            <numerusform>Berichte mit einem Test gegen den Zufall in dieser Sitzung: %n (Tests: %1); eine faire Historie ergibt unter diesen Tests etwa %2 p unter 0,05 (mindestens eines: %3 %).</numerusform>
            <numerusform>Berichte mit einem Test gegen den Zufall in dieser Sitzung: %n (Tests: %1); eine faire Historie ergibt unter diesen Tests etwa %2 p unter 0,05 (mindestens eines: %3 %).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reports with a test against chance in this run: %n (tests: %1); a fair history gives about %2 p below 0.05 among those tests (at least one: %3 %).</source>
        <translation>
            <numerusform>Berichte mit einem Test gegen den Zufall in diesem Lauf: %n (Tests: %1); eine faire Historie ergibt unter diesen Tests etwa %2 p unter 0,05 (mindestens eines: %3 %).</numerusform>
            <numerusform>Berichte mit einem Test gegen den Zufall in diesem Lauf: %n (Tests: %1); eine faire Historie ergibt unter diesen Tests etwa %2 p unter 0,05 (mindestens eines: %3 %).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Expected by chance</source>
        <translation>Erwartet durch Zufall</translation>
    </message>
    <message>
        <source>95 % band by chance</source>
        <translation>95-%-Band des Zufalls</translation>
    </message>
    <message>
        <source>Draw %1: %2</source>
        <translation>Ziehung %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2-mal</translation>
    </message>
    <message>
        <source>, expected %1, 95 %: %2 – %3</source>
        <translation>, erwartet %1, 95 %: %2 – %3</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>Difference:</source>
        <translation>Differenz:</translation>
    </message>
    <message>
        <source> Draw        Balls                </source>
        <comment>column heads, 34 characters</comment>
        <translation> Ziehung     Kugeln               </translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>column head, 10 characters</comment>
        <translation>Differenz </translation>
    </message>
    <message>
        <source>       WinCode</source>
        <comment>column head, 14 characters</comment>
        <translation>       WinCode</translation>
    </message>
    <message>
        <source>WinCode of the differences for draw #%1: %2</source>
        <translation>WinCode der Differenzen für Ziehung #%1: %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History WinCode</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie WinCode</translation>
    </message>
    <message>
        <source>Win in Zone%1:</source>
        <translation>Win in Zone%1:</translation>
    </message>
    <message>
        <source>Frequency of WinCodes:</source>
        <translation>Häufigkeit der WinCodes:</translation>
    </message>
    <message>
        <source>Frequency of &quot;Differences&quot;.</source>
        <translation>Häufigkeit der &quot;Differenzen&quot;.</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff.</translation>
    </message>
    <message>
        <source>Differences by zones:</source>
        <translation>Differenzen nach Zonen:</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>WinCode</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>%1 is larger than a result file may be (%2 MB): nothing was kept.</source>
        <translation>%1 ist größer, als eine Ergebnisdatei sein darf (%2 MB): nichts wurde behalten.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation>Der Server antwortete %1 %2 für %3.</translation>
    </message>
    <message>
        <source>%1 sent nothing for %2 s: the download was given up.</source>
        <translation>%1 hat %2 s lang nichts gesendet: der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2.</source>
        <translation>%1 konnte nicht heruntergeladen werden: %2.</translation>
    </message>
    <message>
        <source>The download of %1 ended early: %2 of %3 bytes.</source>
        <translation>Der Download von %1 endete vorzeitig: %2 von %3 Bytes.</translation>
    </message>
    <message>
        <source>%1 is no http, https or file address.</source>
        <translation>%1 ist keine http-, https- oder file-Adresse.</translation>
    </message>
</context>
<context>
    <name>DrawFind</name>
    <message>
        <source>&quot;%1&quot; is no second-pool ball: give whole numbers 1 … %2, ranges as &quot;1 .. 4&quot;.</source>
        <translation>&quot;%1&quot; ist keine Kugel der zweiten Trommel: ganze Zahlen 1 … %2 angeben, Bereiche als &quot;1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no ball: give whole numbers 1 … %2, ranges as &quot;1 .. 4&quot;.</source>
        <translation>&quot;%1&quot; ist keine Kugel: ganze Zahlen 1 … %2 angeben, Bereiche als &quot;1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>%1 second-pool balls: a draw holds %2 of them.</source>
        <translation>%1 Kugeln der zweiten Trommel: eine Ziehung enthält %2 davon.</translation>
    </message>
    <message>
        <source>%1 balls: a draw holds %2.</source>
        <translation>%1 Kugeln: eine Ziehung enthält %2.</translation>
    </message>
    <message>
        <source>&quot;+&quot; parts the second pool&apos;s balls, and %1 has none.</source>
        <translation>&quot;+&quot; trennt die Kugeln der zweiten Trommel ab, und %1 hat keine.</translation>
    </message>
    <message>
        <source>One &quot;+&quot; parts the main balls from the second pool&apos;s.</source>
        <translation>Ein &quot;+&quot; trennt die Hauptkugeln von denen der zweiten Trommel.</translation>
    </message>
    <message>
        <source>Give the balls to find, e.g. &quot;3 14 22&quot;.</source>
        <translation>Die zu suchenden Kugeln angeben, z. B. &quot;3 14 22&quot;.</translation>
    </message>
</context>
<context>
    <name>DrawsMap</name>
    <message>
        <source>Draws map</source>
        <translation>Ziehungskarte</translation>
    </message>
</context>
<context>
    <name>EvenConsecutive</name>
    <message>
        <source>Statistics of &quot;Even&quot; balls. Draws # %1-%2</source>
        <translation>Statistik der &quot;geraden&quot; Kugeln. Ziehungen # %1-%2</translation>
    </message>
    <message>
        <source>    Even</source>
        <comment>column head, 8 characters</comment>
        <translation>  Gerade</translation>
    </message>
    <message>
        <source>Number of &quot;Even&quot; balls in the next draw #%1: %2</source>
        <translation>Anzahl &quot;gerader&quot; Kugeln in der nächsten Ziehung #%1: %2</translation>
    </message>
    <message>
        <source>Even:</source>
        <translation>Gerade:</translation>
    </message>
    <message>
        <source>Frequency of even balls.</source>
        <translation>Häufigkeit gerader Kugeln.</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>frequency column head</comment>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Statistics of &quot;Consecutive&quot; pairs. Draws # %1-%2</source>
        <translation>Statistik der Paare &quot;aufeinanderfolgender Zahlen&quot;. Ziehungen # %1-%2</translation>
    </message>
    <message>
        <source>   Pairs</source>
        <comment>column head, 8 characters</comment>
        <translation>   Paare</translation>
    </message>
    <message>
        <source>Number of &quot;Consecutive&quot; pairs in the next draw #%1: %2</source>
        <translation>Anzahl der Paare &quot;aufeinanderfolgender Zahlen&quot; in der nächsten Ziehung #%1: %2</translation>
    </message>
    <message>
        <source>Consecutive:</source>
        <translation>Aufeinanderfolgende:</translation>
    </message>
    <message>
        <source>Frequency of consecutive pairs.</source>
        <translation>Häufigkeit der Paare aufeinanderfolgender Zahlen.</translation>
    </message>
    <message>
        <source>Pairs</source>
        <comment>frequency column head</comment>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Draw         Balls  </source>
        <comment>column heads, 20 characters</comment>
        <translation>Ziehung      Kugeln </translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Markov-Tabelle.</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>chart title</comment>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <comment>chart title</comment>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
</context>
<context>
    <name>Expected</name>
    <message>
        <source>, with the jackpot at %1</source>
        <translation>, bei einem Jackpot von %1</translation>
    </message>
    <message>
        <source>Expected value of a ticket: it wins %1 on average, a net of %2.</source>
        <translation>Erwartungswert eines Tipps: er gewinnt im Mittel %1, netto %2.</translation>
    </message>
    <message>
        <source>Prize table: a ticket costs %1, the jackpot is taken as %2.</source>
        <translation>Gewinnplan: ein Tipp kostet %1, der Jackpot wird mit %2 angesetzt.</translation>
    </message>
    <message>
        <source>It turns positive with a jackpot of %1 or more (taxes, annuities and a jackpot shared with other winners aside).</source>
        <translation>Er wird positiv ab einem Jackpot von %1 (Steuern, Renten und ein mit anderen Gewinnern geteilter Jackpot außer Acht gelassen).</translation>
    </message>
    <message>
        <source>Tickets: %1, costing %2; they win %3 on average: an expected net of %4 (%5 a ticket)</source>
        <translation>Tipps: %1, Kosten %2; sie gewinnen im Mittel %3: ein erwarteter Saldo von %4 (%5 je Tipp)</translation>
    </message>
    <message>
        <source>k = %1: </source>
        <translation>k = %1: </translation>
    </message>
    <message>
        <source>The jackpot in cash: %1, %2 % of the advertised %3.</source>
        <translation>Der Jackpot in bar: %1, %2 % der beworbenen %3.</translation>
    </message>
    <message>
        <source>Tax on every prize: %1 %.</source>
        <translation>Steuer auf jeden Gewinn: %1 %.</translation>
    </message>
    <message>
        <source>Sharing: of %1 other tickets sold, %2 are expected to win the jackpot too (λ = sales × its chance; the co-winners Poisson), so a winning ticket takes (1 − e^−λ)/λ = %3 % of it on average.</source>
        <translation>Teilung: von %1 anderen verkauften Tipps gewinnen erwartungsgemäß %2 ebenfalls den Jackpot (λ = Verkäufe × seine Chance; die Mitgewinner Poisson-verteilt), daher erhält ein Gewinnertipp im Mittel (1 − e^−λ)/λ = %3 % davon.</translation>
    </message>
    <message>
        <source>In cash, after tax and sharing: it wins %1 on average, a net of %2.</source>
        <translation>In bar, nach Steuer und Teilung: er gewinnt im Mittel %1, netto %2.</translation>
    </message>
    <message>
        <source>In cash, after tax and sharing, it turns positive with an advertised jackpot of %1 or more, the sales the same.</source>
        <translation>In bar, nach Steuer und Teilung, wird er positiv ab einem beworbenen Jackpot von %1, bei gleichen Verkäufen.</translation>
    </message>
    <message>
        <source>The prize table&apos;s note: %1</source>
        <translation>Die Anmerkung des Gewinnplans: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>No data to export<byte value="xd"/>or data over 1.000.000 lines.</source>
        <translation>Keine Daten zum Exportieren<byte value="xd"/>oder Daten mit mehr als 1.000.000 Zeilen.</translation>
    </message>
    <message>
        <source>In the export table more than 1.000.000 lines. Export to Clipboard is not available.</source>
        <translation>In der Exporttabelle mehr als 1.000.000 Zeilen. Export in die Zwischenablage ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>In the export table more than 2.000 lines. Export to %1 is not available.<byte value="xd"/>Use export via Clipboard.</source>
        <translation>In der Exporttabelle mehr als 2.000 Zeilen. Export nach %1 ist nicht verfügbar.<byte value="xd"/>Export über die Zwischenablage verwenden.</translation>
    </message>
    <message>
        <source>Forecast results copied to Clipboard.</source>
        <translation>Prognoseergebnisse in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>The export could not be written to the file &quot;%1&quot;</source>
        <translation>Der Export konnte nicht in die Datei &quot;%1&quot; geschrieben werden</translation>
    </message>
    <message>
        <source>Saved to &quot;%1&quot;</source>
        <translation>Gespeichert unter &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Ziehung</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it holds a draws history</source>
        <translation>sie enthält eine Ziehungshistorie</translation>
    </message>
    <message>
        <source>it holds a prize table</source>
        <translation>sie enthält einen Gewinnplan</translation>
    </message>
    <message>
        <source>it holds a record of tickets</source>
        <translation>sie enthält ein Tippprotokoll</translation>
    </message>
    <message>
        <source>it holds a wheel</source>
        <translation>sie enthält ein System</translation>
    </message>
    <message>
        <source>it holds a filter set</source>
        <translation>sie enthält einen Filtersatz</translation>
    </message>
    <message>
        <source>it holds JSON</source>
        <translation>sie enthält JSON</translation>
    </message>
    <message>
        <source>it is the prize table of the draws file in use</source>
        <translation>sie ist der Gewinnplan der verwendeten Ziehungsdatei</translation>
    </message>
    <message>
        <source>it is the record of tickets of the draws file in use</source>
        <translation>sie ist das Tippprotokoll der verwendeten Ziehungsdatei</translation>
    </message>
    <message>
        <source>it is the draws file in use</source>
        <translation>sie ist die verwendete Ziehungsdatei</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not written: %2; nothing was changed, choose another file.</source>
        <translation>Die Datei &quot;%1&quot; wird nicht geschrieben: %2; nichts wurde geändert, eine andere Datei wählen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a draws history: it holds no line of numbers.</source>
        <translation>Die Datei &quot;%1&quot; ist keine Ziehungshistorie: sie enthält keine Zahlenzeile.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a draws history: %2.</source>
        <translation>Die Datei &quot;%1&quot; ist keine Ziehungshistorie: %2.</translation>
    </message>
</context>
<context>
    <name>FilterSet</name>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>unbekanntes Feld &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 expected</source>
        <translation>&quot;%1&quot;: %2 erwartet</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true oder false</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message numerus="yes">
        <source>&quot;any-range&quot; holds %n entries; a set has at most 10</source>
        <translation>
            <numerusform>&quot;any-range&quot; enthält %n Eintrag; ein Satz hat höchstens 10</numerusform>
            <numerusform>&quot;any-range&quot; enthält %n Einträge; ein Satz hat höchstens 10</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>&quot;version&quot; fehlt</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1; versions start at 1</source>
        <translation>&quot;version&quot; ist %1; Versionen beginnen bei 1</translation>
    </message>
    <message>
        <source>it was made by a newer Lotrix (filter set version %1; this one reads %2)</source>
        <translation>er wurde von einem neueren Lotrix erstellt (Filtersatz-Version %1; dieses liest %2)</translation>
    </message>
    <message>
        <source>it is not JSON (an error at byte %1)</source>
        <translation>er ist kein JSON (ein Fehler bei Byte %1)</translation>
    </message>
    <message>
        <source>it is no JSON object</source>
        <translation>er ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>it is larger than 8 MB</source>
        <translation>er ist größer als 8 MB</translation>
    </message>
    <message>
        <source>The filter set %1 cannot be loaded: %2</source>
        <translation>Der Filtersatz %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>FirstLastBall</name>
    <message>
        <source>Last ball of draw #%1 : %2</source>
        <translation>Letzte Kugel der Ziehung #%1 : %2</translation>
    </message>
    <message>
        <source>First ball of draw #%1 : %2</source>
        <translation>Erste Kugel der Ziehung #%1 : %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie</translation>
    </message>
    <message>
        <source>Last Ball:</source>
        <translation>Letzte Kugel:</translation>
    </message>
    <message>
        <source>First Ball:</source>
        <translation>Erste Kugel:</translation>
    </message>
    <message>
        <source>Frequency of the last ball.</source>
        <translation>Häufigkeit der letzten Kugel.</translation>
    </message>
    <message>
        <source>Frequency of the first ball.</source>
        <translation>Häufigkeit der ersten Kugel.</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Last Ball</source>
        <comment>title</comment>
        <translation>Letzte Kugel</translation>
    </message>
    <message>
        <source>First Ball</source>
        <comment>title</comment>
        <translation>Erste Kugel</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>%1 available balls (%2): fewer than the %3 of a draw — list every ball; this field reads no ranges</source>
        <translation>%1 verfügbare Kugeln (%2): weniger als die %3 einer Ziehung — jede Kugel aufzählen; dieses Feld liest keine Bereiche</translation>
    </message>
    <message>
        <source>Ranges in the filter fields are cut at 99999:<byte value="xd"/>larger values never occur in a forecast.</source>
        <translation>Bereiche in den Filterfeldern werden bei 99999 gekappt:<byte value="xd"/>größere Werte kommen in einer Prognose nie vor.</translation>
    </message>
    <message>
        <source>Filter statistic %1 (%2):</source>
        <translation>Filterstatistik %1 (%2):</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>First/Last ball</source>
        <translation>Erste/Letzte Kugel</translation>
    </message>
    <message>
        <source>Hot/Cold</source>
        <translation>Heiß/Kalt</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>Any range %1</source>
        <translation>Beliebiger Bereich %1</translation>
    </message>
    <message>
        <source>No forecast was made or no combinations for the marked filters.<byte value="xd"/>Set the filters differently and press the &quot;New&quot; button.</source>
        <translation>Keine Prognose erstellt oder keine Kombinationen für die markierten Filter.<byte value="xd"/>Die Filter anders setzen und die Schaltfläche &quot;New&quot; drücken.</translation>
    </message>
    <message>
        <source>Total possible combinations: %1<byte value="xd"/>Filtered %2<byte value="xd"/>You must change the filter values<byte value="xd"/>to reduce the number of the filtered combinations less than 1.000.000.<byte value="xd"/>Random %3 combinations will be shown.</source>
        <translation>Mögliche Kombinationen insgesamt: %1<byte value="xd"/>Gefiltert %2<byte value="xd"/>Sie müssen die Filterwerte ändern,<byte value="xd"/>um die Zahl der gefilterten Kombinationen unter 1.000.000 zu senken.<byte value="xd"/>Zufällige %3 Kombinationen werden gezeigt.</translation>
    </message>
    <message>
        <source>      No.</source>
        <translation>      Nr.</translation>
    </message>
    <message>
        <source>        Numbers</source>
        <translation>         Zahlen</translation>
    </message>
    <message>
        <source>   Accepted= </source>
        <translation> Angenommen= </translation>
    </message>
    <message>
        <source>       Denied= </source>
        <translation>    Abgelehnt= </translation>
    </message>
    <message>
        <source>Filters statistic:</source>
        <translation>Filterstatistik:</translation>
    </message>
    <message>
        <source>Available numbers:     </source>
        <translation>Verfügbare Zahlen:     </translation>
    </message>
    <message>
        <source>Unavailable numbers:   </source>
        <translation>Gesperrte Zahlen:      </translation>
    </message>
    <message>
        <source>Used numbers:          </source>
        <translation>Benutzte Zahlen:       </translation>
    </message>
    <message>
        <source>Total combinations:                                </source>
        <translation>Kombinationen insgesamt:                           </translation>
    </message>
    <message>
        <source>Common statistic:                             </source>
        <translation>Gesamtstatistik:                              </translation>
    </message>
    <message>
        <source>%1 of %2 has %3 combinations; the forecast is offered below %4</source>
        <translation>%1 aus %2 hat %3 Kombinationen; die Prognose wird unter %4 angeboten</translation>
    </message>
    <message>
        <source>%1 is too large a number (at most 2147483647).</source>
        <translation>%1 ist eine zu große Zahl (höchstens 2147483647).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the numbers here are 0 or more.</source>
        <translation>&quot;%1&quot;: die Zahlen hier sind 0 oder mehr.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: write numbers and ranges such as &quot;2 5 .. 9&quot;.</source>
        <translation>&quot;%1&quot; ist keine Zahl: Zahlen und Bereiche schreiben, etwa &quot;2 5 .. 9&quot;.</translation>
    </message>
    <message>
        <source>it holds no number: write numbers and ranges such as &quot;2 5 .. 9&quot;.</source>
        <translation>keine Zahl darin: Zahlen und Bereiche schreiben, etwa &quot;2 5 .. 9&quot;.</translation>
    </message>
    <message>
        <source>Filter %1 (%2), its allowed counts: %3</source>
        <translation>Filter %1 (%2), seine erlaubten Anzahlen: %3</translation>
    </message>
    <message>
        <source>Filter %1 (%2): %3</source>
        <translation>Filter %1 (%2): %3</translation>
    </message>
    <message>
        <source>Win statistic of all filtered combinations:</source>
        <translation>Gewinnstatistik aller gefilterten Kombinationen:</translation>
    </message>
    <message>
        <source>(the first %1 of %2 combinations in walk order)</source>
        <translation>(die ersten %1 von %2 Kombinationen in Durchlaufreihenfolge)</translation>
    </message>
    <message>
        <source>Win statistic of the pool &quot;Auto Forecast&quot;:</source>
        <translation>Gewinnstatistik des Pools &quot;Auto-Prognose&quot;:</translation>
    </message>
    <message>
        <source>Ball forecast for draw No. %1</source>
        <translation>Kugelprognose für Ziehung Nr. %1</translation>
    </message>
    <message>
        <source>Ball forecast for draw No.: %1</source>
        <translation>Kugelprognose für Ziehung Nr.: %1</translation>
    </message>
    <message>
        <source>Possible combinations in all: %1<byte value="xd"/>Walking through more than 100,000,000 combinations is beyond the computer<byte value="xd"/>and makes no practical sense.</source>
        <translation>Mögliche Kombinationen insgesamt: %1</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>%1: %2 rows of %3 characters, more than %4 characters.</source>
        <translation>%1: %2 Zeilen zu %3 Zeichen, mehr als %4 Zeichen.</translation>
    </message>
    <message>
        <source>Steps not shown</source>
        <translation>Schritte nicht gezeigt</translation>
    </message>
    <message>
        <source>Series not shown</source>
        <translation>Reihe nicht gezeigt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source> Skip   ..   Steps</source>
        <translation> Pause  ..   Schritte</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Series &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Reihe &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>In order of frequency: </source>
        <translation>Nach Häufigkeit geordnet: </translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>The draw the reports and the forecast are for: only the draws before it count</source>
        <translation>Die Ziehung, für die die Berichte und die Prognose gelten: nur die Ziehungen davor zählen</translation>
    </message>
    <message>
        <source>The balls the forecast may use; empty: every ball</source>
        <translation>Die Kugeln, die die Prognose verwenden darf; leer: jede Kugel</translation>
    </message>
    <message>
        <source>Every ball</source>
        <translation>Jede Kugel</translation>
    </message>
    <message>
        <source>Empty the list (every ball)</source>
        <translation>Die Liste leeren (jede Kugel)</translation>
    </message>
    <message>
        <source>How many real draws the match history lists</source>
        <translation>Wie viele echte Ziehungen die Übereinstimmungshistorie auflistet</translation>
    </message>
    <message>
        <source>How many past draws the series and tables cover</source>
        <translation>Wie viele vergangene Ziehungen die Reihen und Tabellen abdecken</translation>
    </message>
    <message>
        <source>The past draws whose balls the frequency table counts (the classes do not depend on it)</source>
        <translation>Die vergangenen Ziehungen, deren Kugeln die Häufigkeitstabelle zählt (die Klassen hängen nicht davon ab)</translation>
    </message>
    <message>
        <source>Add the Markov tables of the three classes</source>
        <translation>Die Markov-Tabellen der drei Klassen hinzufügen</translation>
    </message>
    <message>
        <source>Add the WinCodes of the history and their frequency</source>
        <translation>Die WinCodes der Historie und ihre Häufigkeit hinzufügen</translation>
    </message>
    <message>
        <source>Add the frequency of the balls of the window</source>
        <translation>Die Häufigkeit der Kugeln des Fensters hinzufügen</translation>
    </message>
    <message>
        <source>Sort the gaps after the first one</source>
        <translation>Die Abstände nach dem ersten sortieren</translation>
    </message>
    <message>
        <source>Order the frequency table by count</source>
        <translation>Die Häufigkeitstabelle nach Anzahl ordnen</translation>
    </message>
    <message>
        <source>Show where each value occurs in the series</source>
        <translation>Zeigen, wo jeder Wert in der Reihe vorkommt</translation>
    </message>
    <message>
        <source>Add the difference codes of the history and their frequency</source>
        <translation>Die Differenzcodes der Historie und ihre Häufigkeit hinzufügen</translation>
    </message>
    <message>
        <source>Add the pooled differences and their zones</source>
        <translation>Die zusammengefassten Differenzen und ihre Zonen hinzufügen</translation>
    </message>
    <message>
        <source>How many earlier draws make the group a draw repeats from</source>
        <translation>Wie viele frühere Ziehungen die Gruppe bilden, aus der eine Ziehung wiederholt</translation>
    </message>
    <message>
        <source>From a draw back to the newest draw of its group</source>
        <translation>Von einer Ziehung zurück bis zur neuesten Ziehung ihrer Gruppe</translation>
    </message>
    <message>
        <source>The level the sum of a draw is compared with</source>
        <translation>Die Schwelle, mit der die Summe einer Ziehung verglichen wird</translation>
    </message>
    <message>
        <source>A hit: the sum at or below the level, or at or above it</source>
        <translation>Ein Treffer: die Summe auf oder unter der Schwelle, oder auf oder über ihr</translation>
    </message>
    <message>
        <source>Any series of numbers, newest first</source>
        <translation>Eine beliebige Zahlenreihe, neueste zuerst</translation>
    </message>
    <message>
        <source>Show the gaps between the occurrences of each value</source>
        <translation>Die Abstände zwischen den Vorkommen jedes Werts zeigen</translation>
    </message>
    <message>
        <source>Add the Markov table of the series</source>
        <translation>Die Markov-Tabelle der Reihe hinzufügen</translation>
    </message>
    <message>
        <source>Run the report for the series (F5)</source>
        <translation>Den Bericht für die Reihe ausführen (F5)</translation>
    </message>
    <message>
        <source>Turn the series round</source>
        <translation>Die Reihe umdrehen</translation>
    </message>
    <message>
        <source>Empty the series</source>
        <translation>Die Reihe leeren</translation>
    </message>
    <message>
        <source>M: how many combinations the automatic selection shows</source>
        <translation>M: wie viele Kombinationen die automatische Auswahl zeigt</translation>
    </message>
    <message>
        <source>Show only the automatic selection</source>
        <translation>Nur die automatische Auswahl zeigen</translation>
    </message>
    <message>
        <source>Walk every combination through the ticked filters</source>
        <translation>Jede Kombination durch die angehakten Filter schicken</translation>
    </message>
    <message>
        <source>Show the last forecast again, with a new selection</source>
        <translation>Die letzte Prognose erneut zeigen, mit einer neuen Auswahl</translation>
    </message>
    <message>
        <source>Allowed numbers of even balls, e.g. &quot; 1 .. 4&quot;</source>
        <translation>Erlaubte Anzahlen gerader Kugeln, z. B. &quot; 1 .. 4&quot;</translation>
    </message>
    <message>
        <source>Allowed numbers of neighbouring pairs, e.g. &quot; 0 1&quot;</source>
        <translation>Erlaubte Anzahlen von Nachbarpaaren, z. B. &quot; 0 1&quot;</translation>
    </message>
    <message>
        <source>Allowed sums, e.g. &quot; 72 .. 107&quot;</source>
        <translation>Erlaubte Summen, z. B. &quot; 72 .. 107&quot;</translation>
    </message>
    <message>
        <source>Allowed first / last balls, e.g. &quot; 1 .. 10 / 25 .. 36&quot;</source>
        <translation>Erlaubte erste / letzte Kugeln, z. B. &quot; 1 .. 10 / 25 .. 36&quot;</translation>
    </message>
    <message>
        <source>Allowed hot/warm/cold codes, X for any digit, e.g. &quot;212  0XX&quot;</source>
        <translation>Erlaubte Heiß/Warm/Kalt-Codes, X für jede Ziffer, z. B. &quot;212  0XX&quot;</translation>
    </message>
    <message>
        <source>Allowed difference zone codes, X for any digit</source>
        <translation>Erlaubte Codes der Differenzzonen, X für jede Ziffer</translation>
    </message>
    <message>
        <source>Allowed numbers of balls from the set</source>
        <translation>Erlaubte Anzahlen von Kugeln aus der Menge</translation>
    </message>
    <message>
        <source>A set of balls, e.g. &quot;1 .. 9&quot;</source>
        <translation>Eine Kugelmenge, z. B. &quot;1 .. 9&quot;</translation>
    </message>
    <message>
        <source>Use this filter in the next forecast</source>
        <translation>Diesen Filter in der nächsten Prognose verwenden</translation>
    </message>
    <message>
        <source>List only the fotons whose skip is in the list beside</source>
        <translation>Nur die Fotonen auflisten, deren Pause in der Liste daneben liegt</translation>
    </message>
    <message>
        <source>Allowed skips, e.g. &quot;0 .. 5&quot; (0: never flashed)</source>
        <translation>Erlaubte Pausen, z. B. &quot;0 .. 5&quot; (0: nie aufgeleuchtet)</translation>
    </message>
    <message>
        <source>The skip frequency prints at most 20 values</source>
        <translation>Die Pausenhäufigkeit gibt höchstens 20 Werte aus</translation>
    </message>
    <message>
        <source>Sort the skip frequency by count</source>
        <translation>Die Pausenhäufigkeit nach Anzahl sortieren</translation>
    </message>
    <message>
        <source>The foton kind: how many balls, and how many of them must come up</source>
        <translation>Die Foton-Art: wie viele Kugeln, und wie viele davon kommen müssen</translation>
    </message>
    <message>
        <source>Also fill the rows of the analysed draw and the nine after it</source>
        <translation>Auch die Zeilen der analysierten Ziehung und der neun danach füllen</translation>
    </message>
    <message>
        <source>Add a Markov table for each interval (a click runs the report)</source>
        <translation>Eine Markov-Tabelle für jedes Intervall hinzufügen (ein Klick führt den Bericht aus)</translation>
    </message>
    <message>
        <source>The stored set of intervals that Save writes and that is shown</source>
        <translation>Der gespeicherte Intervallsatz, den Speichern schreibt und der gezeigt wird</translation>
    </message>
    <message>
        <source>S: balls in each slice</source>
        <translation>S: Kugeln in jeder Scheibe</translation>
    </message>
    <message>
        <source>M: list only slices whose every ball came up within M draws; 0: all</source>
        <translation>M: nur Scheiben auflisten, deren jede Kugel innerhalb von M Ziehungen kam; 0: alle</translation>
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
        <source>B: the balls a combination matches</source>
        <translation>B: die Kugeln, die eine Kombination trifft</translation>
    </message>
    <message>
        <source>Number of stakes</source>
        <translation>Anzahl der Einsätze</translation>
    </message>
    <message>
        <source>Start cost</source>
        <translation>Startkosten</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Odds k: the payout factor of a winning stake</source>
        <translation>Quote k: der Auszahlungsfaktor eines gewinnenden Einsatzes</translation>
    </message>
    <message>
        <source>Number of steps</source>
        <translation>Anzahl der Schritte</translation>
    </message>
    <message>
        <source>Balls in each range of the pool</source>
        <translation>Kugeln in jedem Bereich des Pools</translation>
    </message>
    <message>
        <source>Ranges in the pool</source>
        <translation>Bereiche im Pool</translation>
    </message>
    <message>
        <source>W: how many past draws each row is compared with</source>
        <translation>W: mit wie vielen vergangenen Ziehungen jede Zeile verglichen wird</translation>
    </message>
    <message>
        <source>Take the table to filter from the clipboard</source>
        <translation>Die zu filternde Tabelle aus der Zwischenablage nehmen</translation>
    </message>
    <message>
        <source>Take the table the last forecast showed</source>
        <translation>Die Tabelle nehmen, die die letzte Prognose zeigte</translation>
    </message>
    <message>
        <source>Allowed counts of draws sharing 0 / 1 / 2 / ... balls with a row; empty: any</source>
        <translation>Erlaubte Anzahlen von Ziehungen, die 0 / 1 / 2 / ... Kugeln mit einer Zeile teilen; leer: beliebig</translation>
    </message>
    <message>
        <source>Filter the table and list the rows kept</source>
        <translation>Die Tabelle filtern und die behaltenen Zeilen auflisten</translation>
    </message>
    <message>
        <source>Copy the rows kept to the clipboard</source>
        <translation>Die behaltenen Zeilen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>The match counts of the real draws</source>
        <translation>Die Übereinstimmungsanzahlen der echten Ziehungen</translation>
    </message>
    <message>
        <source>The first draw the backtest tests; auto: the 100th before the last</source>
        <translation>Die erste Ziehung, die der Backtest testet; auto: die 100. vor der letzten</translation>
    </message>
    <message>
        <source>The last draw the backtest tests; auto: the last draw</source>
        <translation>Die letzte Ziehung, die der Backtest testet; auto: die letzte Ziehung</translation>
    </message>
    <message>
        <source>Run these filters as of every draw of the range and judge them</source>
        <translation>Diese Filter zum Stand jeder Ziehung des Bereichs ausführen und bewerten</translation>
    </message>
    <message>
        <source>Turn the listing pasted into the result pane into draw lines</source>
        <translation>Die in das Ergebnisfenster eingefügte Liste in Ziehungszeilen umwandeln</translation>
    </message>
    <message>
        <source>The lottery whose published results listing is pasted into the result pane</source>
        <translation>Die Lotterie, deren veröffentlichte Ergebnisliste in das Ergebnisfenster eingefügt ist</translation>
    </message>
    <message>
        <source>Not available: results are recognised from the pasted listing</source>
        <translation>Nicht verfügbar: Ergebnisse werden aus der eingefügten Liste erkannt</translation>
    </message>
    <message>
        <source>The foton kind of the listing: how many balls make a group</source>
        <translation>Die Foton-Art der Liste: wie viele Kugeln eine Gruppe bilden</translation>
    </message>
    <message>
        <source>List every foton of the kind over the available balls (the Flash listing)</source>
        <translation>Jedes Foton der Art über die verfügbaren Kugeln auflisten (die Flash-Liste)</translation>
    </message>
    <message>
        <source>Kept for compatibility: does nothing</source>
        <translation>Aus Kompatibilitätsgründen vorhanden: tut nichts</translation>
    </message>
    <message>
        <source>The v numbers the wheel plays, e.g. &quot;1 .. 20&quot;; empty: the available balls</source>
        <translation>Die v Zahlen, die das System spielt, z. B. &quot;1 .. 20&quot;; leer: die verfügbaren Kugeln</translation>
    </message>
    <message>
        <source>k: the numbers of each ticket</source>
        <translation>k: die Zahlen jedes Tipps</translation>
    </message>
    <message>
        <source>t: the matches some ticket is sure to hold</source>
        <translation>t: die Richtigen, die ein Tipp sicher enthält</translation>
    </message>
    <message>
        <source>m: when this many drawn balls are among the chosen numbers</source>
        <translation>m: wenn so viele gezogene Kugeln unter den gewählten Zahlen sind</translation>
    </message>
    <message>
        <source>The time the generator may take</source>
        <translation>Die Zeit, die der Generator brauchen darf</translation>
    </message>
    <message>
        <source>The first draw of the history; 0: 100 draws back</source>
        <translation>Die erste Ziehung der Historie; 0: 100 Ziehungen zurück</translation>
    </message>
    <message>
        <source>The last draw of the history; 0: the last draw</source>
        <translation>Die letzte Ziehung der Historie; 0: die letzte Ziehung</translation>
    </message>
    <message>
        <source>The library&apos;s wheel when there is one; pressed again, the smallest wheel the generator proves in the time</source>
        <translation>Das System der Bibliothek, wenn es eines gibt; erneut gedrückt, das kleinste System, das der Generator in der Zeit beweist</translation>
    </message>
    <message>
        <source>Check the shown wheel for the guarantee of the fields</source>
        <translation>Das gezeigte System auf die Garantie der Felder prüfen</translation>
    </message>
    <message>
        <source>A wheel file: one ticket per line, positions or numbers</source>
        <translation>Eine Systemdatei: ein Tipp je Zeile, Positionen oder Zahlen</translation>
    </message>
    <message>
        <source>The shown wheel as a text file of positions</source>
        <translation>Das gezeigte System als Textdatei aus Positionen</translation>
    </message>
    <message>
        <source>How the wheel&apos;s tickets would have done in past draws</source>
        <translation>Wie sich die Tipps des Systems in vergangenen Ziehungen geschlagen hätten</translation>
    </message>
    <message>
        <source>The match before (Shift+F3)</source>
        <translation>Der vorige Fund (Umschalt+F3)</translation>
    </message>
    <message>
        <source>The next match (F3, Enter)</source>
        <translation>Der nächste Fund (F3, Eingabe)</translation>
    </message>
    <message>
        <source>Close the find field (Esc)</source>
        <translation>Das Suchfeld schließen (Esc)</translation>
    </message>
    <message>
        <source>The ball columns: &quot;Num1..Num6&quot;, &quot;3..8&quot; or names; empty: guessed</source>
        <translation>Die Kugelspalten: &quot;Num1..Num6&quot;, &quot;3..8&quot; oder Namen; leer: erraten</translation>
    </message>
    <message>
        <source>The draw number&apos;s column, or none; empty: guessed</source>
        <translation>Die Spalte der Ziehungsnummer, oder none; leer: erraten</translation>
    </message>
    <message>
        <source>The date&apos;s column, or none; empty: guessed</source>
        <translation>Die Spalte des Datums, oder none; leer: erraten</translation>
    </message>
    <message>
        <source>Columns never read, separated by commas</source>
        <translation>Nie gelesene Spalten, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>The oldest draw&apos;s number when the file has none; 0: after the lottery&apos;s last draw</source>
        <translation>Die Nummer der ältesten Ziehung, wenn die Datei keine hat; 0: nach der letzten Ziehung der Lotterie</translation>
    </message>
    <message>
        <source>Import the good rows; the bad ones are listed in the preview</source>
        <translation>Die guten Zeilen importieren; die schlechten werden in der Vorschau aufgelistet</translation>
    </message>
    <message>
        <source>Read the file again as the fields say, and show what it gives</source>
        <translation>Die Datei erneut so lesen, wie die Felder sagen, und zeigen, was sich ergibt</translation>
    </message>
    <message>
        <source>Forget the file; nothing is written</source>
        <translation>Die Datei vergessen; nichts wird geschrieben</translation>
    </message>
    <message>
        <source>Which row of the file is the oldest draw: as its draw numbers or dates show, or as you say for a file they do not tell</source>
        <translation>Welche Zeile der Datei die älteste Ziehung ist: wie ihre Ziehungsnummern oder Daten zeigen, oder wie Sie es für eine Datei angeben, bei der sie es nicht verraten</translation>
    </message>
    <message>
        <source>Add the new draws to the lottery shown above and save it</source>
        <translation>Die neuen Ziehungen zur oben gezeigten Lotterie hinzufügen und sie speichern</translation>
    </message>
    <message>
        <source>A step&apos;s chance of winning: 0,02, 2 %, 1/45 (the calculator&apos;s number of combinations N as 1/N); given, the money at risk follows the table</source>
        <translation>Die Gewinnchance eines Schritts: 0,02, 2 %, 1/45 (die Anzahl der Kombinationen N des Rechners als 1/N); angegeben, folgt das eingesetzte Geld der Tabelle</translation>
    </message>
    <message>
        <source>Distinct filter chains backtested on this history: the verdict allows for every one, since one of many chains looks good by luck</source>
        <translation>Verschiedene auf dieser Historie getestete Filterketten: das Urteil berücksichtigt jede, da eine von vielen Ketten durch Glück gut aussieht</translation>
    </message>
    <message>
        <source>Count the chains tried on this history from none again</source>
        <translation>Die auf dieser Historie versuchten Ketten wieder von null an zählen</translation>
    </message>
    <message>
        <source>How many draws before the analysed one the tests cover</source>
        <translation>Wie viele Ziehungen vor der analysierten die Tests abdecken</translation>
    </message>
    <message>
        <source>Save these filters and the available balls as a file</source>
        <translation>Diese Filter und die verfügbaren Kugeln als Datei speichern</translation>
    </message>
    <message>
        <source>Set every filter and the available balls from a file</source>
        <translation>Jeden Filter und die verfügbaren Kugeln aus einer Datei setzen</translation>
    </message>
    <message>
        <source>Copy the chance of matching B balls, 1 in the number of combinations, into the martingale planner&apos;s win chance</source>
        <translation>Die Chance, B Kugeln zu treffen, 1 zu der Anzahl der Kombinationen, in die Gewinnchance des Martingale-Planers kopieren</translation>
    </message>
    <message>
        <source>Numbers on every ticket, among the chosen ones, e.g. &quot;7 19&quot;; the guarantee then holds for the draws holding them all</source>
        <translation>Zahlen auf jedem Tipp, unter den gewählten, z. B. &quot;7 19&quot;; die Garantie gilt dann für die Ziehungen, die sie alle enthalten</translation>
    </message>
    <message>
        <source>Other guarantees the wheel must hold as well, e.g. &quot;4 if 6&quot; or &quot;2 if 3, 4 if 6&quot;; empty: none</source>
        <translation>Weitere Garantien, die das System ebenfalls halten muss, z. B. &quot;4 if 6&quot; oder &quot;2 if 3, 4 if 6&quot;; leer: keine</translation>
    </message>
    <message>
        <source>Each chosen number on about as many tickets as the others (the generator&apos;s wheel)</source>
        <translation>Jede gewählte Zahl auf etwa so vielen Tipps wie die anderen (das System des Generators)</translation>
    </message>
    <message>
        <source>The fewest tickets that hold t balls of whichever combination of the last forecast is drawn</source>
        <translation>Die wenigsten Tipps, die t Kugeln jeder Kombination der letzten Prognose enthalten, welche auch gezogen wird</translation>
    </message>
    <message>
        <source>t: whichever survivor is drawn, some ticket holds t of its balls</source>
        <translation>t: welche Verbliebene auch gezogen wird, ein Tipp enthält t ihrer Kugeln</translation>
    </message>
    <message>
        <source>The time the wheel may take, its check included</source>
        <translation>Die Zeit, die das System brauchen darf, seine Prüfung eingeschlossen</translation>
    </message>
    <message>
        <source>The pool the reports read in a game of two: the main pool, or the second pool as a game of its own</source>
        <translation>Die Trommel, die die Berichte in einem Spiel mit zwei lesen: die Haupttrommel oder die zweite Trommel als eigenes Spiel</translation>
    </message>
    <message>
        <source>k: the odds of a keno ticket of k spots; 0: a ticket of the game&apos;s own balls</source>
        <translation>k: die Chancen eines Keno-Tipps mit k Kreuzen; 0: ein Tipp aus den eigenen Kugeln des Spiels</translation>
    </message>
    <message>
        <source>The second pool&apos;s balls to play with the tickets, e.g. &quot;4 9 17&quot;; empty: none</source>
        <translation>Die Kugeln der zweiten Trommel, die mit den Tipps gespielt werden, z. B. &quot;4 9 17&quot;; leer: keine</translation>
    </message>
    <message>
        <source>The tickets take the second-pool balls in turn; unchecked: every ticket with each of them</source>
        <translation>Die Tipps nehmen die Kugeln der zweiten Trommel der Reihe nach; nicht angehakt: jeder Tipp mit jeder davon</translation>
    </message>
    <message>
        <source>The second pool&apos;s balls to play with the combinations, e.g. &quot;4 9 17&quot;; empty: none</source>
        <translation>Die Kugeln der zweiten Trommel, die mit den Kombinationen gespielt werden, z. B. &quot;4 9 17&quot;; leer: keine</translation>
    </message>
    <message>
        <source>The combinations take the second-pool balls in turn; unchecked: every combination with each of them</source>
        <translation>Die Kombinationen nehmen die Kugeln der zweiten Trommel der Reihe nach; nicht angehakt: jede Kombination mit jeder davon</translation>
    </message>
    <message>
        <source>Keno: the tickets are of this many spots, their hits in the history beside what chance gives; 0: none</source>
        <translation>Keno: die Tipps haben so viele Kreuze, ihre Treffer in der Historie neben dem, was der Zufall ergibt; 0: keine</translation>
    </message>
    <message>
        <source>Keno: tickets of this many balls, their hits beside what chance gives; 0: ranges of the range size</source>
        <translation>Keno: Tipps mit so vielen Kugeln, ihre Treffer neben dem, was der Zufall ergibt; 0: Bereiche der Bereichsgröße</translation>
    </message>
    <message>
        <source>Keno: every row a ticket of this many balls, the hits beside what chance gives; 0: rows of any length</source>
        <translation>Keno: jede Zeile ein Tipp mit so vielen Kugeln, die Treffer neben dem, was der Zufall ergibt; 0: Zeilen beliebiger Länge</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns, separated by commas, or none; empty: those named as one (&quot;red_ball&quot;, &quot;Powerball&quot;, …). Only for a lottery of two pools</source>
        <translation>Die Spalten der zweiten Trommel, durch Kommas getrennt, oder none; leer: die so benannten (&quot;red_ball&quot;, &quot;Powerball&quot;, …). Nur für eine Lotterie mit zwei Trommeln</translation>
    </message>
    <message>
        <source>The lines or the dates to read: &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot;, &quot;2025-04-08..&quot; (the header is line 1); empty: the whole file</source>
        <translation>Die zu lesenden Zeilen oder Daten: &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot;, &quot;2025-04-08..&quot; (die Kopfzeile ist Zeile 1); leer: die ganze Datei</translation>
    </message>
    <message>
        <source>Every prize tier of the open game, both pools: its count of tickets and one in how many; with the prize table, the expected value of a ticket and the jackpot at which it turns positive</source>
        <translation>Jede Gewinnklasse des geöffneten Spiels, beide Trommeln: ihre Anzahl an Tipps und 1 zu wie vielen; mit dem Gewinnplan der Erwartungswert eines Tipps und der Jackpot, ab dem er positiv wird</translation>
    </message>
    <message>
        <source>The price of one ticket</source>
        <translation>Der Preis eines Tipps</translation>
    </message>
    <message>
        <source>The currency of the amounts (CAD, EUR); may be empty</source>
        <translation>Die Währung der Beträge (CAD, EUR); darf leer sein</translation>
    </message>
    <message>
        <source>The jackpot the expected value is taken at</source>
        <translation>Der Jackpot, bei dem der Erwartungswert berechnet wird</translation>
    </message>
    <message>
        <source>A tier&apos;s prize: an amount (10), jackpot, or a share of the prize pool (6 %) with the estimate of what it pays; empty: nothing</source>
        <translation>Der Gewinn einer Gewinnklasse: ein Betrag (10), jackpot, oder ein Anteil am Gewinntopf (6 %) mit der Schätzung dessen, was er zahlt; leer: nichts</translation>
    </message>
    <message>
        <source>A new table of the game&apos;s match classes, no prizes yet</source>
        <translation>Ein neuer Plan der Gewinnklassen des Spiels, noch ohne Gewinne</translation>
    </message>
    <message>
        <source>Write the table beside the draws file, NAME.prizes.json</source>
        <translation>Den Plan neben die Ziehungsdatei schreiben, NAME.prizes.json</translation>
    </message>
    <message>
        <source>The entries of the record: the tickets played together in the same draws at the same stake</source>
        <translation>Die Einträge des Protokolls: die zusammen in denselben Ziehungen zum selben Einsatz gespielten Tipps</translation>
    </message>
    <message>
        <source>The tickets of a new entry, one a line: &quot;3 7 19 22 31 40&quot;, &quot;+&quot; before a second pool&apos;s balls; fewer balls than the game draws make a keno ticket</source>
        <translation>Die Tipps eines neuen Eintrags, einer je Zeile: &quot;3 7 19 22 31 40&quot;, &quot;+&quot; vor den Kugeln einer zweiten Trommel; weniger Kugeln, als das Spiel zieht, ergeben einen Keno-Tipp</translation>
    </message>
    <message>
        <source>The first draw played</source>
        <translation>Die erste gespielte Ziehung</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets play</source>
        <translation>Wie viele Ziehungen in Folge die Tipps spielen</translation>
    </message>
    <message>
        <source>The amount paid for a ticket in a draw</source>
        <translation>Der für einen Tipp in einer Ziehung bezahlte Betrag</translation>
    </message>
    <message>
        <source>Add the tickets as an entry and save the record</source>
        <translation>Die Tipps als Eintrag hinzufügen und das Protokoll speichern</translation>
    </message>
    <message>
        <source>Add the tickets of a text file, one a line, as an entry of the first draw, draws and stake above</source>
        <translation>Die Tipps einer Textdatei, einer je Zeile, als Eintrag mit der ersten Ziehung, den Ziehungen und dem Einsatz oben hinzufügen</translation>
    </message>
    <message>
        <source>Check the record against the history: what was won, and the net against what chance gives</source>
        <translation>Das Protokoll gegen die Historie prüfen: was gewonnen wurde, und der Saldo gegenüber dem, was der Zufall ergibt</translation>
    </message>
    <message>
        <source>Fill the field with the tickets the window showed last: a wheel, a random pool or the forecast&apos;s selection</source>
        <translation>Das Feld mit den Tipps füllen, die das Fenster zuletzt zeigte: ein System, ein Zufallspool oder die Auswahl der Prognose</translation>
    </message>
    <message>
        <source>Remove the chosen entry and save the record (asked first)</source>
        <translation>Den gewählten Eintrag entfernen und das Protokoll speichern (nach Rückfrage)</translation>
    </message>
    <message>
        <source>Read the record from its file again: another program may have changed it</source>
        <translation>Das Protokoll erneut aus seiner Datei lesen: ein anderes Programm kann es geändert haben</translation>
    </message>
    <message>
        <source>Text to find in the draws, or balls (&quot;3 14 22&quot;, &quot;5 12 + 9&quot;): every draw holding them all is marked (Enter: the next one)</source>
        <translation>Text, der in den Ziehungen gesucht wird, oder Kugeln (&quot;3 14 22&quot;, &quot;5 12 + 9&quot;): jede Ziehung, die sie alle enthält, wird markiert (Eingabe: die nächste)</translation>
    </message>
    <message>
        <source>The next match (Enter)</source>
        <translation>Der nächste Fund (Eingabe)</translation>
    </message>
    <message>
        <source>The smallest stake: each step stakes what wins back all spent and the profit, never less than this, so the first stake may be more</source>
        <translation>Der kleinste Einsatz: jeder Schritt setzt, was alles Ausgegebene und den Gewinn zurückgewinnt, nie weniger als dies, daher kann der erste Einsatz höher sein</translation>
    </message>
    <message>
        <source>How many draws before the analysed one the balls&apos; weights are read from</source>
        <translation>Wie viele Ziehungen vor der analysierten die Gewichte der Kugeln gelesen werden</translation>
    </message>
</context>
<context>
    <name>HotCold</name>
    <message>
        <source>Hot, warm and cold balls in the next draw: of the balls each class held at a draw, how many that draw took (draws: %1).</source>
        <translation>Heiße, warme und kalte Kugeln in der nächsten Ziehung: von den Kugeln, die jede Klasse bei einer Ziehung enthielt, wie viele diese Ziehung zog (Ziehungen: %1).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls takes each ball of a class with chance %1/%2, whatever the draws before it (hypergeometric).</source>
        <translation>Nullhypothese: eine faire Ziehung von %1 der %2 Kugeln nimmt jede Kugel einer Klasse mit der Wahrscheinlichkeit %1/%2, was immer die Ziehungen davor waren (hypergeometrisch).</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Kalt</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>In class</source>
        <translation>In Klasse</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Erwartet</translation>
    </message>
    <message>
        <source>Drawn %</source>
        <translation>Gezogen %</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Erwartet %</translation>
    </message>
    <message>
        <source>In class: the class&apos;s balls summed over the draws; z = (drawn − expected) / its standard deviation.</source>
        <translation>In Klasse: die Kugeln der Klasse, über die Ziehungen summiert; z = (gezogen − erwartet) / ihre Standardabweichung.</translation>
    </message>
    <message>
        <source>No test: no class held a ball that could vary.</source>
        <translation>Kein Test: keine Klasse enthielt eine Kugel, die schwanken konnte.</translation>
    </message>
    <message>
        <source>Test: χ² = %1, dof = %2, p = %3 (the classes&apos; counts against their hypergeometric law draw by draw, asymptotic).</source>
        <translation>Test: χ² = %1, FG = %2, p = %3 (die Anzahlen der Klassen gegen ihre hypergeometrische Verteilung Ziehung für Ziehung, asymptotisch).</translation>
    </message>
    <message>
        <source>the hot, warm or cold balls came in the next draw more often or less often than chance gives</source>
        <translation>die heißen, warmen oder kalten Kugeln kamen in der nächsten Ziehung öfter oder seltener, als der Zufall ergibt</translation>
    </message>
    <message>
        <source>Hot:</source>
        <translation>Heiß:</translation>
    </message>
    <message>
        <source>Warm:</source>
        <translation>Warm:</translation>
    </message>
    <message>
        <source>Cold:</source>
        <translation>Kalt:</translation>
    </message>
    <message>
        <source>Hot, warm and cold balls.</source>
        <translation>Heiße, warme und kalte Kugeln.</translation>
    </message>
    <message>
        <source>Win.Total     Balls for draw #%1</source>
        <translation>Win.Total     Kugeln für Ziehung #%1</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1. History Win.Total</source>
        <translation>&lt;-- &lt;-- # %1. Historie Win.Total</translation>
    </message>
    <message>
        <source>Markov chains. Hot balls.</source>
        <translation>Markov-Ketten. Heiße Kugeln.</translation>
    </message>
    <message>
        <source>Markov chains. Warm balls.</source>
        <translation>Markov-Ketten. Warme Kugeln.</translation>
    </message>
    <message>
        <source>Markov chains. Cold balls.</source>
        <translation>Markov-Ketten. Kalte Kugeln.</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>WinCode</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1. History Win</source>
        <translation>&lt;-- &lt;-- # %1. Historie Win</translation>
    </message>
    <message>
        <source>Frequency of WinCodes:</source>
        <translation>Häufigkeit der WinCodes:</translation>
    </message>
    <message>
        <source>Frequency of balls:</source>
        <translation>Häufigkeit der Kugeln:</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Hot / Warm / Cold</source>
        <translation>Heiß / Warm / Kalt</translation>
    </message>
    <message>
        <source>Hot</source>
        <comment>chart legend</comment>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Warm</source>
        <comment>chart legend</comment>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Cold</source>
        <comment>chart legend</comment>
        <translation>Kalt</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The file has no column %1 (its columns: %2).</source>
        <translation>Die Datei hat keine Spalte %1 (ihre Spalten: %2).</translation>
    </message>
    <message>
        <source>The ball columns %1 run backwards.</source>
        <translation>Die Kugelspalten %1 laufen rückwärts.</translation>
    </message>
    <message>
        <source>%1 ball columns are named, and a draw has %2 balls (or name the one column that holds them all).</source>
        <translation>%1 Kugelspalten sind genannt, und eine Ziehung hat %2 Kugeln (oder die eine Spalte nennen, die sie alle enthält).</translation>
    </message>
    <message>
        <source>No %1 columns of balls 1 … %2 were found (the columns: %3): name the ball columns.</source>
        <translation>Keine %1 Spalten mit Kugeln 1 … %2 gefunden (die Spalten: %3): die Kugelspalten nennen.</translation>
    </message>
    <message>
        <source>%1 numbers in %2, and a draw has %3 balls</source>
        <translation>%1 Zahlen in %2, und eine Ziehung hat %3 Kugeln</translation>
    </message>
    <message>
        <source>no ball in %1</source>
        <translation>keine Kugel in %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is no ball number</source>
        <translation>&quot;%1&quot; in %2 ist keine Kugelnummer</translation>
    </message>
    <message>
        <source>ball %1 is outside 1 … %2</source>
        <translation>Kugel %1 liegt außerhalb von 1 … %2</translation>
    </message>
    <message>
        <source>ball %1 is there twice</source>
        <translation>Kugel %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is no whole number from 1 to %2</source>
        <translation>die Ziehungsnummer &quot;%1&quot; ist keine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>%1: the date &quot;%2&quot; does not read as a date (%3, as the others)</source>
        <translation>%1: das Datum &quot;%2&quot; lässt sich nicht als Datum lesen (%3, wie die anderen)</translation>
    </message>
    <message>
        <source>%1: draw %2 again (%3 has it too)</source>
        <translation>%1: Ziehung %2 erneut (%3 hat sie auch)</translation>
    </message>
    <message>
        <source>draws %1 … %2 are missing (between %3 and %4)</source>
        <translation>Ziehungen %1 … %2 fehlen (zwischen %3 und %4)</translation>
    </message>
    <message>
        <source>%1 follows draw %2: the rows between are not imported, so the draws would not follow one another (mend those rows, or read no draw numbers)</source>
        <translation>%1 folgt auf Ziehung %2: die Zeilen dazwischen werden nicht importiert, also würden die Ziehungen nicht aufeinander folgen (diese Zeilen reparieren oder keine Ziehungsnummern lesen)</translation>
    </message>
    <message>
        <source>%1: the date %2 comes before that of the draw before it (%3, %4): a mistyped date?</source>
        <translation>%1: das Datum %2 liegt vor dem der Ziehung davor (%3, %4): ein vertipptes Datum?</translation>
    </message>
    <message>
        <source>%1: the same date as %2 (%3)</source>
        <translation>%1: dasselbe Datum wie %2 (%3)</translation>
    </message>
    <message>
        <source>The draws would be numbered past %1.</source>
        <translation>Die Ziehungen würden über %1 hinaus nummeriert.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and none of its draws is the history&apos;s last one (draw %1: %2): give the number of its oldest draw.</source>
        <translation>Die Datei hat keine Ziehungsnummern, und keine ihrer Ziehungen ist die letzte der Historie (Ziehung %1: %2): die Nummer ihrer ältesten Ziehung angeben.</translation>
    </message>
    <message>
        <source>draw %1: the file has %2, the history %3 (a corrected result, or another lottery?)</source>
        <translation>Ziehung %1: die Datei hat %2, die Historie %3 (ein korrigiertes Ergebnis oder eine andere Lotterie?)</translation>
    </message>
    <message>
        <source>the history ends at draw %1 and the file&apos;s new draws start at %2: draws %3 … %4 are missing</source>
        <translation>die Historie endet bei Ziehung %1 und die neuen Ziehungen der Datei beginnen bei %2: Ziehungen %3 … %4 fehlen</translation>
    </message>
    <message>
        <source>Draw numbers: %1.</source>
        <translation>Ziehungsnummern: %1.</translation>
    </message>
    <message>
        <source>Draw numbers: none in the file; the draws are numbered from %1.</source>
        <translation>Ziehungsnummern: keine in der Datei; die Ziehungen werden ab %1 nummeriert.</translation>
    </message>
    <message>
        <source>Dates: %1 (read as %2).</source>
        <translation>Daten: %1 (gelesen als %2).</translation>
    </message>
    <message>
        <source>Dates: none.</source>
        <translation>Daten: keine.</translation>
    </message>
    <message>
        <source>Balls: the first numbers of %1.</source>
        <translation>Kugeln: die ersten Zahlen von %1.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <translation>Kugeln: %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <translation>Nicht gelesen: %1.</translation>
    </message>
    <message>
        <source>Read: %1, %2 rows%3.</source>
        <translation>Gelesen: %1, %2 Zeilen%3.</translation>
    </message>
    <message>
        <source>, the first line names the columns</source>
        <translation>, die erste Zeile benennt die Spalten</translation>
    </message>
    <message>
        <source>Order: the newest draw first; written oldest first.</source>
        <translation>Reihenfolge: die neueste Ziehung zuerst; geschrieben älteste zuerst.</translation>
    </message>
    <message>
        <source>Order: the oldest draw first, as written.</source>
        <translation>Reihenfolge: die älteste Ziehung zuerst, wie geschrieben.</translation>
    </message>
    <message>
        <source>Draws read: %1 (%2 … %3).</source>
        <translation>Gelesene Ziehungen: %1 (%2 … %3).</translation>
    </message>
    <message>
        <source>First: %1</source>
        <translation>Erste:  %1</translation>
    </message>
    <message>
        <source>Last:  %1</source>
        <translation>Letzte: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… und %1 weitere.</translation>
    </message>
    <message>
        <source>Rows not imported: %1.</source>
        <translation>Nicht importierte Zeilen: %1.</translation>
    </message>
    <message>
        <source>Line %1 holds more than %2 fields: this is no table of draws.</source>
        <translation>Zeile %1 enthält mehr als %2 Felder: das ist keine Ziehungstabelle.</translation>
    </message>
    <message>
        <source>A JSON file over 32 MB is not imported: save it as CSV.</source>
        <translation>Eine JSON-Datei über 32 MB wird nicht importiert: als CSV speichern.</translation>
    </message>
    <message>
        <source>The JSON holds no list of draws.</source>
        <translation>Das JSON enthält keine Liste von Ziehungen.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>Die Datei enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>kommagetrennt</translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation>semikolongetrennt</translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation>tabulatorgetrennt</translation>
    </message>
    <message>
        <source>separated by bars</source>
        <translation>durch senkrechte Striche getrennt</translation>
    </message>
    <message>
        <source>separated by blanks</source>
        <translation>durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>After the history&apos;s last draw (%1): %2 new draws, %3 already there.</source>
        <translation>Nach der letzten Ziehung der Historie (%1): %2 neue Ziehungen, %3 schon vorhanden.</translation>
    </message>
    <message>
        <source>the order given is the newest draw first, and the file&apos;s dates run the oldest first</source>
        <translation>die angegebene Reihenfolge ist die neueste Ziehung zuerst, und die Daten der Datei laufen älteste zuerst</translation>
    </message>
    <message>
        <source>the order given is the oldest draw first, and the file&apos;s dates run the newest first</source>
        <translation>die angegebene Reihenfolge ist die älteste Ziehung zuerst, und die Daten der Datei laufen neueste zuerst</translation>
    </message>
    <message>
        <source>%1: the same draw as %2 (the same balls on the same date)</source>
        <translation>%1: dieselbe Ziehung wie %2 (dieselben Kugeln am selben Datum)</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and the history&apos;s last draw (draw %1) is in it %2 times: give the number of its oldest draw.</source>
        <translation>Die Datei hat keine Ziehungsnummern, und die letzte Ziehung der Historie (Ziehung %1) steht %2-mal darin: die Nummer ihrer ältesten Ziehung angeben.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and its draws fit the history with its last draw at %1 and at %2 alike: give the number of its oldest draw.</source>
        <translation>Die Datei hat keine Ziehungsnummern, und ihre Ziehungen passen gleichermaßen zur Historie mit deren letzter Ziehung bei %1 wie bei %2: die Nummer ihrer ältesten Ziehung angeben.</translation>
    </message>
    <message>
        <source>The file has no draw numbers of its own, and %1 of its draws disagree with the history where the two meet: a draw missing from the file would number every new draw wrongly, so nothing is written.</source>
        <translation>Die Datei hat keine eigenen Ziehungsnummern, und %1 ihrer Ziehungen weichen von der Historie ab, wo beide sich treffen: eine in der Datei fehlende Ziehung würde jede neue Ziehung falsch nummerieren, daher wird nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 follows draw %2: the rows between are not imported, and a file without draw numbers keeps their places, so the draws would not follow one another (mend those rows)</source>
        <translation>%1 folgt auf Ziehung %2: die Zeilen dazwischen werden nicht importiert, und eine Datei ohne Ziehungsnummern behält ihre Plätze, also würden die Ziehungen nicht aufeinander folgen (diese Zeilen reparieren)</translation>
    </message>
    <message>
        <source>The draws file would hold %1 draws, more than %2, the most this program reads: nothing is written.</source>
        <translation>Die Ziehungsdatei würde %1 Ziehungen enthalten, mehr als %2, die Obergrenze dieses Programms: nichts wird geschrieben.</translation>
    </message>
    <message>
        <source>Dates: %1 (read as %2; two-digit years 69 … 99 are 1969 … 1999, 00 … 68 are 2000 … 2068).</source>
        <translation>Daten: %1 (gelesen als %2; zweistellige Jahre 69 … 99 sind 1969 … 1999, 00 … 68 sind 2000 … 2068).</translation>
    </message>
    <message>
        <source>Order: not known: the file has no draw numbers and no dates that tell which draw came first, so nothing is written until the order is given.</source>
        <translation>Reihenfolge: unbekannt: die Datei hat keine Ziehungsnummern und keine Daten, die verraten, welche Ziehung zuerst kam, daher wird nichts geschrieben, bis die Reihenfolge angegeben ist.</translation>
    </message>
    <message>
        <source>Order: the newest draw first, as given; written oldest first.</source>
        <translation>Reihenfolge: die neueste Ziehung zuerst, wie angegeben; geschrieben älteste zuerst.</translation>
    </message>
    <message>
        <source>Order: the oldest draw first, as given.</source>
        <translation>Reihenfolge: die älteste Ziehung zuerst, wie angegeben.</translation>
    </message>
    <message>
        <source>The list read: %1.</source>
        <translation>Die gelesene Liste: %1.</translation>
    </message>
    <message>
        <source>The list read: %1 (the file holds others too: %2).</source>
        <translation>Die gelesene Liste: %1 (die Datei enthält auch andere: %2).</translation>
    </message>
    <message>
        <source>The file holds more than %1 rows, the most an import reads: split it.</source>
        <translation>Die Datei enthält mehr als %1 Zeilen, die Obergrenze eines Imports: sie aufteilen.</translation>
    </message>
    <message>
        <source>Line %1: a quote (&quot;) opened here is never closed: the rest of the file would be one field.</source>
        <translation>Zeile %1: ein hier geöffnetes Anführungszeichen (&quot;) wird nie geschlossen: der Rest der Datei wäre ein Feld.</translation>
    </message>
    <message>
        <source>lines %1–%2</source>
        <translation>Zeilen %1–%2</translation>
    </message>
    <message>
        <source>The file is no valid JSON: %1.</source>
        <translation>Die Datei ist kein gültiges JSON: %1.</translation>
    </message>
    <message>
        <source>%1 is read as another column already, or skipped: it cannot hold the second pool.</source>
        <translation>%1 wird schon als andere Spalte gelesen oder übersprungen: sie kann nicht die zweite Trommel enthalten.</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns are named, and the draws file has one pool (its name gives a second one after a &quot;+&quot;, as &quot;5x69+1x26 powerball.txt&quot; does).</source>
        <translation>Die Spalten der zweiten Trommel sind genannt, und die Ziehungsdatei hat eine Trommel (ihr Name ergibt eine zweite nach einem &quot;+&quot;, wie es &quot;5x69+1x26 powerball.txt&quot; tut).</translation>
    </message>
    <message>
        <source>The draws file holds a second pool of %1 of %2, and no column of the file is read as it (the columns: %3): name its columns, or import into a draws file of one pool.</source>
        <translation>Die Ziehungsdatei enthält eine zweite Trommel von %1 aus %2, und keine Spalte der Datei wird als sie gelesen (die Spalten: %3): ihre Spalten nennen oder in eine Ziehungsdatei mit einer Trommel importieren.</translation>
    </message>
    <message>
        <source>The part of the file &quot;%1&quot; has no &quot;..&quot;: write it as &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot; or &quot;2025-04-08..&quot;.</source>
        <translation>Der Teil der Datei &quot;%1&quot; hat kein &quot;..&quot;: ihn als &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot; oder &quot;2025-04-08..&quot; schreiben.</translation>
    </message>
    <message>
        <source>The part&apos;s start &quot;%1&quot; is neither a line number nor a date.</source>
        <translation>Der Anfang des Teils &quot;%1&quot; ist weder eine Zeilennummer noch ein Datum.</translation>
    </message>
    <message>
        <source>The part&apos;s end &quot;%1&quot; is neither a line number nor a date.</source>
        <translation>Das Ende des Teils &quot;%1&quot; ist weder eine Zeilennummer noch ein Datum.</translation>
    </message>
    <message>
        <source>Second pool: the numbers of %1 past the first %2.</source>
        <translation>Zweite Trommel: die Zahlen von %1 nach den ersten %2.</translation>
    </message>
    <message>
        <source>Second pool: %1.</source>
        <translation>Zweite Trommel: %1.</translation>
    </message>
    <message>
        <source>ball %1 of the second pool is outside 1 … %2</source>
        <translation>Kugel %1 der zweiten Trommel liegt außerhalb von 1 … %2</translation>
    </message>
    <message>
        <source>ball %1 of the second pool is there twice</source>
        <translation>Kugel %1 der zweiten Trommel kommt doppelt vor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is no ball number of the second pool</source>
        <translation>&quot;%1&quot; in %2 ist keine Kugelnummer der zweiten Trommel</translation>
    </message>
    <message>
        <source>%1 of the second pool&apos;s balls in %2, and a draw has %3</source>
        <translation>%1 der Kugeln der zweiten Trommel in %2, und eine Ziehung hat %3</translation>
    </message>
    <message>
        <source>%1: the date &quot;%2&quot; does not read, so the part by dates cannot hold it</source>
        <translation>%1: das Datum &quot;%2&quot; lässt sich nicht lesen, daher kann der Teil nach Daten es nicht enthalten</translation>
    </message>
    <message>
        <source>The part of the file is given by dates, and the file has no dates that read: give it by lines.</source>
        <translation>Der Teil der Datei ist durch Daten angegeben, und die Datei hat keine lesbaren Daten: ihn durch Zeilen angeben.</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <translation>ab %1</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>bis %1</translation>
    </message>
    <message>
        <source>The second pool&apos;s highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Der höchste Wert der zweiten Trommel ist %1 bis %2 und %3 ab %4: der Zahlenbereich des Spiels scheint sich dort geändert zu haben, und nur der Teil %5 passt zu 1 … %6. Nichts wird geschrieben, bis der zu nehmende Teil gewählt ist.</translation>
    </message>
    <message>
        <source>The main pool&apos;s highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Der höchste Wert der Haupttrommel ist %1 bis %2 und %3 ab %4: der Zahlenbereich des Spiels scheint sich dort geändert zu haben, und nur der Teil %5 passt zu 1 … %6. Nichts wird geschrieben, bis der zu nehmende Teil gewählt ist.</translation>
    </message>
    <message>
        <source>The balls&apos; highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Der höchste Wert der Kugeln ist %1 bis %2 und %3 ab %4: der Zahlenbereich des Spiels scheint sich dort geändert zu haben, und nur der Teil %5 passt zu 1 … %6. Nichts wird geschrieben, bis der zu nehmende Teil gewählt ist.</translation>
    </message>
    <message>
        <source>No row of the file lies in the part asked for (%1).</source>
        <translation>Keine Zeile der Datei liegt im gewünschten Teil (%1).</translation>
    </message>
    <message>
        <source>Second pool: %1, the first of the columns named as one; %2 could hold it too and is not read (name the second pool&apos;s columns to read another).</source>
        <translation>Zweite Trommel: %1, die erste der so benannten Spalten; %2 könnte sie auch enthalten und wird nicht gelesen (die Spalten der zweiten Trommel nennen, um eine andere zu lesen).</translation>
    </message>
    <message>
        <source>The second pool&apos;s highest value is %1 up to %2 and %3 from %4 on, where about %5 draws with a %6 were expected: the game&apos;s range may have changed there, though 1 … %7 holds both parts (take the part of one game if it did)</source>
        <translation>Der höchste Wert des zweiten Pools ist %1 bis %2 und %3 ab %4, wo etwa %5 Ziehungen mit einer %6 zu erwarten waren: Der Zahlenbereich des Spiels hat sich dort vielleicht geändert, obwohl 1 … %7 beide Teile fasst (dann den Teil eines Spiels nehmen)</translation>
    </message>
    <message>
        <source>The balls&apos; highest value is %1 up to %2 and %3 from %4 on, where about %5 draws with a %6 were expected: the game&apos;s range may have changed there, though 1 … %7 holds both parts (take the part of one game if it did)</source>
        <translation>Der höchste Wert der Kugeln ist %1 bis %2 und %3 ab %4, wo etwa %5 Ziehungen mit einer %6 zu erwarten waren: Der Zahlenbereich des Spiels hat sich dort vielleicht geändert, obwohl 1 … %7 beide Teile fasst (dann den Teil eines Spiels nehmen)</translation>
    </message>
</context>
<context>
    <name>Intervals</name>
    <message>
        <source>Interval %1</source>
        <translation>Intervall %1</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Markov-Tabelle.</translation>
    </message>
    <message>
        <source>Intervals of balls. Draw # %1</source>
        <translation>Intervalle der Kugeln. Ziehung # %1</translation>
    </message>
    <message>
        <source>&quot;Interval %1&quot;:</source>
        <translation>&quot;Intervall %1&quot;:</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. Win History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Win-Historie</translation>
    </message>
    <message>
        <source>Frequency of Win in the interval.</source>
        <translation>Häufigkeit von Win im Intervall.</translation>
    </message>
</context>
<context>
    <name>Lottery</name>
    <message>
        <source>The history holds %1 draws, more than the draws editor holds: it shows the newest %2, read-only.<byte value="xd"/>Edit a history this long in a text editor.</source>
        <translation>Die Historie enthält %1 Ziehungen, mehr als der Ziehungseditor fasst: er zeigt die neuesten %2, schreibgeschützt.<byte value="xd"/>Eine so lange Historie in einem Texteditor bearbeiten.</translation>
    </message>
    <message>
        <source>Error at line %1: (Draw number %2), </source>
        <translation>Fehler in Zeile %1: (Ziehungsnummer %2), </translation>
    </message>
    <message>
        <source>Error in source data. The draw results not loaded.<byte value="xd"/>Correct the error and click button Save.</source>
        <translation>Fehler in den Quelldaten. Die Ziehungsergebnisse wurden nicht geladen.<byte value="xd"/>Den Fehler korrigieren und auf Speichern klicken.</translation>
    </message>
    <message>
        <source>The draw results not saved.<byte value="xd"/>Correct the errors in the source data and click button Save.</source>
        <translation>Die Ziehungsergebnisse wurden nicht gespeichert.<byte value="xd"/>Die Fehler in den Quelldaten korrigieren und auf Speichern klicken.</translation>
    </message>
    <message>
        <source>The draw results were saved.</source>
        <translation>Die Ziehungsergebnisse wurden gespeichert.</translation>
    </message>
    <message>
        <source>This line holds a number above 2147483647: it is too large and was not read.</source>
        <translation>Diese Zeile enthält eine Zahl über 2147483647: sie ist zu groß und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The draws would take %1 bytes, more than the %2 bytes (128 MB) of the largest file this program reads: nothing was written.</source>
        <translation>Die Ziehungen würden %1 Bytes belegen, mehr als die %2 Bytes (128 MB) der größten Datei, die dieses Programm liest: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The draw results could not be written to the file %1</source>
        <translation>Die Ziehungsergebnisse konnten nicht in die Datei %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The draw results file is not found &quot;%1&quot;<byte value="xd"/>Enter the draw results to the table &quot;In draw order&quot; and click button Save.</source>
        <translation>Die Datei der Ziehungsergebnisse wurde nicht gefunden &quot;%1&quot;<byte value="xd"/>Die Ziehungsergebnisse in die Tabelle &quot;In Ziehungsreihenfolge&quot; eingeben und auf Speichern klicken.</translation>
    </message>
    <message>
        <source>File name error.<byte value="xd"/>Rename source data file as described in the Help %1.</source>
        <translation>Fehler im Dateinamen.<byte value="xd"/>Die Quelldatei umbenennen, wie in der Hilfe %1 beschrieben.</translation>
    </message>
    <message>
        <source>The number %1 in the name is too large: the highest ball is at most %2.</source>
        <translation>Die Zahl %1 im Namen ist zu groß: die höchste Kugel ist höchstens %2.</translation>
    </message>
    <message>
        <source>The name %1 holds fewer than two numbers: the first is the balls per draw, the second the highest ball (&quot;6x49 lotto.txt&quot;).</source>
        <translation>Der Name %1 enthält weniger als zwei Zahlen: die erste ist die Kugelzahl je Ziehung, die zweite die höchste Kugel (&quot;6x49 lotto.txt&quot;).</translation>
    </message>
    <message>
        <source>The balls per draw (K = %1) and the highest ball (N = %2) must be above 0.</source>
        <translation>Die Kugelzahl je Ziehung (K = %1) und die höchste Kugel (N = %2) müssen über 0 liegen.</translation>
    </message>
    <message>
        <source>The balls per draw (K = %1) must be fewer than the highest ball (N = %2).</source>
        <translation>Die Kugelzahl je Ziehung (K = %1) muss kleiner als die höchste Kugel (N = %2) sein.</translation>
    </message>
    <message>
        <source>The highest ball (N = %1) must be at most %2.</source>
        <translation>Die höchste Kugel (N = %1) darf höchstens %2 sein.</translation>
    </message>
    <message>
        <source>A draw number is at most %1, so that the draws before and after it have numbers.</source>
        <translation>Eine Ziehungsnummer ist höchstens %1, damit die Ziehungen davor und danach Nummern haben.</translation>
    </message>
    <message>
        <source>The draw before is %1, so this one must be %2.</source>
        <translation>Die Ziehung davor ist %1, also muss diese %2 sein.</translation>
    </message>
    <message>
        <source>Error at line %1: Draw number error %2</source>
        <translation>Fehler in Zeile %1: Fehler in Ziehungsnummer %2</translation>
    </message>
    <message>
        <source>Numbers more than %1.</source>
        <translation>Mehr Zahlen als %1.</translation>
    </message>
    <message>
        <source>Numbers less than %1.</source>
        <translation>Weniger Zahlen als %1.</translation>
    </message>
    <message>
        <source>There is a number out of range 1 - %1.</source>
        <translation>Es gibt eine Zahl außerhalb des Bereichs 1 - %1.</translation>
    </message>
    <message>
        <source>There are same numbers.</source>
        <translation>Es gibt gleiche Zahlen.</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; holds no draw: it is empty.</source>
        <translation>Die Ziehungsdatei &quot;%1&quot; enthält keine Ziehung: sie ist leer.</translation>
    </message>
    <message>
        <source>The draws in the editor have unsaved changes.<byte value="xd"/>Save them before going on?</source>
        <translation>Die Ziehungen im Editor haben ungespeicherte Änderungen.<byte value="xd"/>Sie vor dem Fortfahren speichern?</translation>
    </message>
    <message>
        <source>Select the draw results file.</source>
        <translation>Die Datei der Ziehungsergebnisse wählen.</translation>
    </message>
    <message>
        <source>The draws would take %1 lines, more than the %2 lines with numbers this program reads: nothing was written.</source>
        <translation>Die Ziehungen würden %1 Zeilen belegen, mehr als die %2 Zeilen mit Zahlen, die dieses Programm liest: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; has changed since it was read (another program wrote it): nothing was written over it. Open it again, then repeat.</source>
        <translation>Die Ziehungsdatei &quot;%1&quot; hat sich seit dem Lesen geändert (ein anderes Programm hat sie geschrieben): nichts wurde darüber geschrieben. Sie erneut öffnen, dann wiederholen.</translation>
    </message>
    <message>
        <source>The second pool after &quot;+&quot; takes K2 balls of N2 (&quot;5x69+1x26 powerball.txt&quot;): K2 above 0 and below N2, N2 at most %1.</source>
        <translation>Die zweite Trommel nach &quot;+&quot; nimmt K2 Kugeln aus N2 (&quot;5x69+1x26 powerball.txt&quot;): K2 über 0 und unter N2, N2 höchstens %1.</translation>
    </message>
    <message>
        <source>There is a main-pool number out of range 1 - %1.</source>
        <translation>Es gibt eine Zahl der Haupttrommel außerhalb des Bereichs 1 - %1.</translation>
    </message>
    <message>
        <source>There is a second-pool number out of range 1 - %1.</source>
        <translation>Es gibt eine Zahl der zweiten Trommel außerhalb des Bereichs 1 - %1.</translation>
    </message>
    <message>
        <source>There are same numbers in the main pool.</source>
        <translation>Es gibt gleiche Zahlen in der Haupttrommel.</translation>
    </message>
    <message>
        <source>There are same numbers in the second pool.</source>
        <translation>Es gibt gleiche Zahlen in der zweiten Trommel.</translation>
    </message>
    <message>
        <source>Numbers more than %1: %2 of the main pool, then %3 of the second pool.</source>
        <translation>Mehr Zahlen als %1: %2 der Haupttrommel, dann %3 der zweiten Trommel.</translation>
    </message>
    <message>
        <source>Numbers less than %1: %2 of the main pool, then %3 of the second pool.</source>
        <translation>Weniger Zahlen als %1: %2 der Haupttrommel, dann %3 der zweiten Trommel.</translation>
    </message>
    <message>
        <source>%1 of %2 + %3 of %4</source>
        <translation>%1 aus %2 + %3 aus %4</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>Error at line %1: %2 is a negative number; draw numbers and balls are 1 or more (a &quot;-&quot; between two numbers only parts them).</source>
        <translation>Fehler in Zeile %1: %2 ist eine negative Zahl; Ziehungsnummern und Kugeln sind 1 oder mehr (ein &quot;-&quot; zwischen zwei Zahlen trennt sie nur).</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; is being written by another program (%2, process %3 on %4): nothing was written; try again when it has finished. If no other program is writing it, delete &quot;%5&quot;.</source>
        <translation>Die Ziehungsdatei &quot;%1&quot; wird gerade von einem anderen Programm geschrieben (%2, Prozess %3 auf %4): nichts wurde geschrieben; erneut versuchen, wenn es fertig ist. Wenn kein anderes Programm sie schreibt, &quot;%5&quot; löschen.</translation>
    </message>
    <message>
        <source>The name %1 is not understood: a &quot;+&quot; after the first two numbers starts a second pool, K2 balls of N2, written right after it (&quot;5x69+1x26 powerball.txt&quot;).</source>
        <translation>Der Name %1 wird nicht verstanden: ein &quot;+&quot; nach den ersten zwei Zahlen beginnt eine zweite Trommel, K2 Kugeln aus N2, direkt danach geschrieben (&quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>Lottery &quot;%1&quot;</source>
        <translation>Lotterie &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The record &quot;%1&quot; is being written by another program (%2, process %3 on %4): nothing was written; try again when it has finished. If no other program is writing it, delete &quot;%5&quot;.</source>
        <translation>Das Protokoll &quot;%1&quot; wird gerade von einem anderen Programm geschrieben (%2, Prozess %3 auf %4): nichts wurde geschrieben; erneut versuchen, wenn es fertig ist. Wenn kein anderes Programm es schreibt, &quot;%5&quot; löschen.</translation>
    </message>
</context>
<context>
    <name>Markov</name>
    <message>
        <source>Too many distinct values: %1 cells at most</source>
        <translation>Zu viele verschiedene Werte: höchstens %1 Zellen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation>Neue Lotterie</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Erneut öffnen</translation>
    </message>
    <message>
        <source>Save report as…</source>
        <translation>Bericht speichern unter…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Draws map</source>
        <translation>Ziehungskarte</translation>
    </message>
    <message>
        <source>Hot / Warm / Cold</source>
        <translation>Heiß / Warm / Kalt</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>First / Last ball</source>
        <translation>Erste / Letzte Kugel</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenzen</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Kombinationen</translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation>Backtest</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Zufallszahlengenerator</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Wheeling systems</source>
        <translation>Lottosysteme</translation>
    </message>
    <message>
        <source>Martingale strategy</source>
        <translation>Martingale-Strategie</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Caterpillar</source>
        <translation>Raupe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Import results into a new lottery…</source>
        <translation>Ergebnisse in eine neue Lotterie importieren…</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Meine Tipps</translation>
    </message>
    <message>
        <source>Bias of each ball</source>
        <translation>Verzerrung jeder Kugel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Import results…</source>
        <translation>Ergebnisse importieren…</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Zufälligkeit</translation>
    </message>
    <message>
        <source>Import results</source>
        <translation>Ergebnisse importieren</translation>
    </message>
    <message>
        <source>Photons</source>
        <translation>Fotonen</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Ideen</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Pair sums</source>
        <translation>Paarsummen</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Hot Balls</source>
        <translation>Heiße Kugeln</translation>
    </message>
    <message>
        <source>Pop-up Balls</source>
        <translation type="unfinished">Auftauchende Kugeln</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Paare</translation>
    </message>
    <message>
        <source>Ordinates</source>
        <translation>Ordinaten</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Clusters</source>
        <translation>Cluster</translation>
    </message>
    <message>
        <source>Neural network</source>
        <translation>Neuronales Netz</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Zyklen</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>Frequent Balls</source>
        <translation>Häufige Kugeln</translation>
    </message>
    <message>
        <source>Codes (Auto)</source>
        <translation>Codes (Auto)</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Intervals (Pro)</source>
        <translation>Intervalle (Pro)</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Tripel</translation>
    </message>
    <message>
        <source>Even 5x36</source>
        <translation>Gerade 5x36</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Update results…</source>
        <translation>Ergebnisse aktualisieren…</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>Tickets of k spots are keno tickets of one pool; this game has two.</source>
        <translation>Tipps mit k Kreuzen sind Keno-Tipps einer Trommel; dieses Spiel hat zwei.</translation>
    </message>
    <message>
        <source>A ticket of %1 spots against a draw of %2: of its %3 choices, how many hit j of the drawn balls.</source>
        <translation>Ein Tipp mit %1 Kreuzen gegen eine Ziehung von %2: von seinen %3 Wahlmöglichkeiten, wie viele j der gezogenen Kugeln treffen.</translation>
    </message>
    <message>
        <source>P(j) = C(%1, j) C(%2, %3 - j) / C(%4, %3), the hypergeometric law.</source>
        <translation>P(j) = C(%1, j) C(%2, %3 - j) / C(%4, %3), die hypergeometrische Verteilung.</translation>
    </message>
    <message>
        <source>Every prize tier of %1: of the %2 tickets, how many match, and one in how many tickets that is.</source>
        <translation>Jede Gewinnklasse von %1: von den %2 Tipps, wie viele treffen, und 1 zu wie vielen Tipps das ist.</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Richtige</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Kombinationen</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Wahrscheinlichkeit</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 zu</translation>
    </message>
    <message>
        <source>The tiers add up to %1 of all tickets.</source>
        <translation>Die Gewinnklassen ergeben zusammen %1 aller Tipps.</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + Zusatzkugel</translation>
    </message>
    <message>
        <source>Any prize (a tier the prize table pays): 1 in %1, a chance of %2.</source>
        <translation>Irgendein Gewinn (eine Gewinnklasse, die der Gewinnplan auszahlt): 1 zu %1, eine Chance von %2.</translation>
    </message>
    <message>
        <source>Any match (a tier of one ball or more; no prize table pays these tickets): 1 in %1, a chance of %2.</source>
        <translation>Irgendein Treffer (eine Gewinnklasse mit einer Kugel oder mehr; kein Gewinnplan zahlt diese Tipps aus): 1 zu %1, eine Chance von %2.</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Gewinn</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Neural network</source>
        <translation>Neuronales Netz</translation>
    </message>
    <message>
        <source>Martingale strategy</source>
        <translation>Martingale-Strategie</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Pausen</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Scheibe</translation>
    </message>
    <message>
        <source>Wheeling systems</source>
        <translation>Lottosysteme</translation>
    </message>
    <message>
        <source>Bias of each ball</source>
        <translation>Verzerrung jeder Kugel</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Draws map</source>
        <translation>Ziehungskarte</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Aufeinanderfolgende Zahlen</translation>
    </message>
    <message>
        <source>First ball / Last ball</source>
        <translation>Erste Kugel / Letzte Kugel</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Hot. Warm. Cold</source>
        <translation>Heiß. Warm. Kalt</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Zufälligkeit</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Import results</source>
        <translation>Ergebnisse importieren</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prognose</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Meine Tipps</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Zufallszahlengenerator</translation>
    </message>
    <message>
        <source>Even for 5x36</source>
        <translation>Gerade für 5x36</translation>
    </message>
    <message>
        <source>Intervals (Pro)</source>
        <translation>Intervalle (Pro)</translation>
    </message>
    <message>
        <source>Past matches</source>
        <translation>Richtige in früheren Ziehungen</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Tripel</translation>
    </message>
</context>
<context>
    <name>PastMatches</name>
    <message>
        <source>List cut: showing %1 of %2 lines; %3.</source>
        <translation>Liste gekürzt: %1 von %2 Zeilen gezeigt; %3.</translation>
    </message>
    <message>
        <source>The table to filter has more than 1,000,000 rows and was not loaded.</source>
        <translation>Die zu filternde Tabelle hat mehr als 1.000.000 Zeilen und wurde nicht geladen.</translation>
    </message>
    <message>
        <source>No forecast was run: there is no table to filter.</source>
        <translation>Es wurde keine Prognose ausgeführt: es gibt keine zu filternde Tabelle.</translation>
    </message>
    <message>
        <source>The clipboard holds no table to filter.</source>
        <translation>Die Zwischenablage enthält keine zu filternde Tabelle.</translation>
    </message>
    <message>
        <source>The table to filter, from the Forecast. Rows: %1.</source>
        <translation>Die zu filternde Tabelle, aus der Prognose. Zeilen: %1.</translation>
    </message>
    <message>
        <source>The table to filter, from the clipboard. Rows: %1.</source>
        <translation>Die zu filternde Tabelle, aus der Zwischenablage. Zeilen: %1.</translation>
    </message>
    <message>
        <source>the filtering reads them all</source>
        <translation>die Filterung liest alle</translation>
    </message>
    <message>
        <source>   No.    Source   Row:</source>
        <translation>   Nr.   Quelle  Zeile:</translation>
    </message>
    <message>
        <source>       matches:   0</source>
        <translation>      Richtige:   0</translation>
    </message>
    <message>
        <source>Filtering the source table by matches in the past %1 draws. Draws #%2 - %3.</source>
        <translation>Filterung der Quelltabelle nach Richtigen in den vergangenen %1 Ziehungen. Ziehungen #%2 - %3.</translation>
    </message>
    <message>
        <source>the copy to the clipboard takes them all</source>
        <translation>die Kopie in die Zwischenablage nimmt alle</translation>
    </message>
    <message>
        <source>  Val.     Frequency</source>
        <translation>  Wert    Häufigkeit</translation>
    </message>
    <message>
        <source>Matches in the past %1 draws.</source>
        <translation>Richtige in den vergangenen %1 Ziehungen.</translation>
    </message>
    <message>
        <source>  No.        Draw    Balls:</source>
        <translation>  Nr.     Ziehung   Kugeln:</translation>
    </message>
    <message>
        <source>          matches:   0</source>
        <translation>         Richtige:   0</translation>
    </message>
    <message>
        <source>&lt;-- Match history %1 &lt;--</source>
        <translation>&lt;-- Historie der Richtigen %1 &lt;--</translation>
    </message>
</context>
<context>
    <name>Pool</name>
    <message>
        <source> (balls in no range: %1)</source>
        <translation> (Kugeln in keinem Bereich: %1)</translation>
    </message>
    <message>
        <source>  No.       Pool balls:</source>
        <translation>  Nr.       Poolkugeln:</translation>
    </message>
    <message>
        <source>        Bonus</source>
        <translation>        Bonus</translation>
    </message>
    <message>
        <source>Win statistic of the pool &quot;Random Number Generator&quot;:</source>
        <translation>Gewinnstatistik des Pools &quot;Zufallszahlengenerator&quot;:</translation>
    </message>
    <message>
        <source>Total combinations = </source>
        <translation>Kombinationen ges. = </translation>
    </message>
    <message>
        <source>Matches %1 + %2     = </source>
        <translation>Richtige %1 + %2    = </translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Zufallszahlengenerator</translation>
    </message>
    <message>
        <source>Pools Win Statistic</source>
        <translation>Gewinnstatistik der Pools</translation>
    </message>
    <message>
        <source>  Win           %%          Frequency</source>
        <translation>  Win           %%          Häufigkeit</translation>
    </message>
    <message>
        <source>Pools Number Statistic</source>
        <translation>Zahlenstatistik der Pools</translation>
    </message>
    <message>
        <source>Pool:</source>
        <translation>Pool:</translation>
    </message>
    <message>
        <source>Deviation = </source>
        <translation>Streuung = </translation>
    </message>
</context>
<context>
    <name>PrizeTable</name>
    <message>
        <source>it needs either &quot;prize&quot; (an amount or &quot;jackpot&quot;) or &quot;share&quot;.</source>
        <translation>sie braucht entweder &quot;prize&quot; (einen Betrag oder &quot;jackpot&quot;) oder &quot;share&quot;.</translation>
    </message>
    <message>
        <source>its &quot;share&quot; is no fraction above 0 and below 1.</source>
        <translation>ihr &quot;share&quot; ist kein Bruch über 0 und unter 1.</translation>
    </message>
    <message>
        <source>it is not an object {&quot;main&quot;: …}.</source>
        <translation>sie ist kein Objekt {&quot;main&quot;: …}.</translation>
    </message>
    <message>
        <source>&quot;main&quot;, &quot;second&quot; and &quot;spots&quot; are whole numbers of matches, and &quot;main&quot; is required.</source>
        <translation>&quot;main&quot;, &quot;second&quot; und &quot;spots&quot; sind ganze Zahlen von Richtigen, und &quot;main&quot; ist erforderlich.</translation>
    </message>
    <message>
        <source>&quot;bonus&quot; is true or false.</source>
        <translation>&quot;bonus&quot; ist true oder false.</translation>
    </message>
    <message>
        <source>a keno tier (&quot;spots&quot;) has no second pool and no bonus ball.</source>
        <translation>eine Keno-Gewinnklasse (&quot;spots&quot;) hat keine zweite Trommel und keine Zusatzkugel.</translation>
    </message>
    <message>
        <source>The prize table has no &quot;tiers&quot;: a list of {&quot;main&quot;: m, …}.</source>
        <translation>Der Gewinnplan hat keine &quot;tiers&quot;: eine Liste von {&quot;main&quot;: m, …}.</translation>
    </message>
    <message>
        <source>The prize table has %1 tiers; at most %2 are read.</source>
        <translation>Der Gewinnplan hat %1 Gewinnklassen; höchstens %2 werden gelesen.</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1: %2</source>
        <translation>Gewinnklasse %1 des Gewinnplans: %2</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1 repeats the matches of an earlier tier.</source>
        <translation>Gewinnklasse %1 des Gewinnplans wiederholt die Richtigen einer früheren Gewinnklasse.</translation>
    </message>
    <message>
        <source>Line %1: %2 (the prize table is JSON).</source>
        <translation>Zeile %1: %2 (der Gewinnplan ist JSON).</translation>
    </message>
    <message>
        <source>The prize table is a JSON object {&quot;price&quot;: …, &quot;tiers&quot;: […]}.</source>
        <translation>Der Gewinnplan ist ein JSON-Objekt {&quot;price&quot;: …, &quot;tiers&quot;: […]}.</translation>
    </message>
    <message>
        <source>keno tiers (&quot;spots&quot;) are for a game of one pool.</source>
        <translation>Keno-Gewinnklassen (&quot;spots&quot;) sind für ein Spiel mit einer Trommel.</translation>
    </message>
    <message>
        <source>%1 hits of %2 spots.</source>
        <translation>%1 Treffer bei %2 Kreuzen.</translation>
    </message>
    <message>
        <source>%1 + %2 matches in a game of %3.</source>
        <translation>%1 + %2 Richtige in einem Spiel %3.</translation>
    </message>
    <message>
        <source>a bonus ball beside %1 of %2 main balls.</source>
        <translation>eine Zusatzkugel neben %1 von %2 Hauptkugeln.</translation>
    </message>
    <message>
        <source>The prize table is for %1; these draws are %2.</source>
        <translation>Der Gewinnplan ist für %1; diese Ziehungen sind %2.</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1 does not fit the game: %2</source>
        <translation>Gewinnklasse %1 des Gewinnplans passt nicht zum Spiel: %2</translation>
    </message>
    <message>
        <source>%1: a prize table is a small file; this one holds %2 bytes.</source>
        <translation>%1: ein Gewinnplan ist eine kleine Datei; diese enthält %2 Bytes.</translation>
    </message>
    <message>
        <source>%1: the prize table could not be read: %2</source>
        <translation>%1: der Gewinnplan konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>its &quot;prize&quot; is neither an amount of 0 to %1 nor &quot;jackpot&quot;.</source>
        <translation>ihr &quot;prize&quot; ist weder ein Betrag von 0 bis %1 noch &quot;jackpot&quot;.</translation>
    </message>
    <message>
        <source>a share needs an &quot;estimate&quot; of what it pays, an amount of 0 to %1.</source>
        <translation>ein Anteil braucht eine Schätzung (&quot;estimate&quot;) dessen, was er zahlt, einen Betrag von 0 bis %1.</translation>
    </message>
    <message>
        <source>The prize table&apos;s &quot;price&quot; (of one ticket) is no amount above 0 and at most %1.</source>
        <translation>Der &quot;price&quot; (eines Tipps) des Gewinnplans ist kein Betrag über 0 und höchstens %1.</translation>
    </message>
    <message>
        <source>The prize table&apos;s &quot;jackpot&quot; is no amount of 0 to %1.</source>
        <translation>Der &quot;jackpot&quot; des Gewinnplans ist kein Betrag von 0 bis %1.</translation>
    </message>
    <message>
        <source>The price of a ticket is above %1, the most this program takes.</source>
        <translation>Der Preis eines Tipps liegt über %1, der Obergrenze dieses Programms.</translation>
    </message>
    <message>
        <source>The jackpot is above %1, the most this program takes.</source>
        <translation>Der Jackpot liegt über %1, der Obergrenze dieses Programms.</translation>
    </message>
    <message>
        <source>The prize of tier %1 is above %2, the most this program takes.</source>
        <translation>Der Gewinn der Gewinnklasse %1 liegt über %2, der Obergrenze dieses Programms.</translation>
    </message>
    <message>
        <source>fraction above 0 and at most 1 (the jackpot&apos;s cash value as a share of the advertised one)</source>
        <translation>Bruch über 0 und höchstens 1 (der Barwert des Jackpots als Anteil des beworbenen)</translation>
    </message>
    <message>
        <source>fraction of 0 or more and below 1 (the share of every prize taken as tax)</source>
        <translation>Bruch von 0 oder mehr und unter 1 (der Anteil jedes Gewinns, der als Steuer abgeht)</translation>
    </message>
    <message>
        <source>count of 0 to %1 (the tickets sold in a draw besides the player&apos;s)</source>
        <translation>Anzahl von 0 bis %1 (die in einer Ziehung neben denen des Spielers verkauften Tipps)</translation>
    </message>
    <message>
        <source>Line %1: the prize table&apos;s &quot;%2&quot; is no %3.</source>
        <translation>Zeile %1: &quot;%2&quot; des Gewinnplans ist ungültig, erwartet: %3.</translation>
    </message>
</context>
<context>
    <name>PrizeTableGrid</name>
    <message>
        <source>%1 of %2 spots</source>
        <translation>%1 von %2 Kreuzen</translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation> + Zusatzkugel</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Zeile %1 (%2)</translation>
    </message>
    <message>
        <source>jackpot</source>
        <translation>jackpot</translation>
    </message>
    <message>
        <source>%1: a share of the prize pool is above 0 % and below 100 %, not &quot;%2&quot;.</source>
        <translation>%1: ein Anteil am Gewinntopf liegt über 0 % und unter 100 %, nicht &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: a share needs an estimate of what it pays, an amount of 0 or more.</source>
        <translation>%1: ein Anteil braucht eine Schätzung dessen, was er zahlt, einen Betrag von 0 oder mehr.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no prize. Write an amount (10), jackpot, or a share of the prize pool (6 %) with its estimate.</source>
        <translation>%1: &quot;%2&quot; ist kein Gewinn. Einen Betrag (10), jackpot oder einen Anteil am Gewinntopf (6 %) mit seiner Schätzung schreiben.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Richtige</translation>
    </message>
    <message>
        <source>Prize or share</source>
        <translation>Gewinn oder Anteil</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Schätzung</translation>
    </message>
    <message>
        <source>The price of a ticket is no amount above 0: &quot;%1&quot;.</source>
        <translation>Der Preis eines Tipps ist kein Betrag über 0: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The jackpot is no amount of 0 or more: &quot;%1&quot;.</source>
        <translation>Der Jackpot ist kein Betrag von 0 oder mehr: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>χ² asymptotic</source>
        <translation>χ² asymptotisch</translation>
    </message>
    <message>
        <source>exact binomial, Šidák over %1 balls</source>
        <translation>exakt binomial, Šidák über %1 Kugeln</translation>
    </message>
    <message>
        <source>normal asymptotic</source>
        <translation>normal asymptotisch</translation>
    </message>
    <message>
        <source>too short a history for this test: left out</source>
        <translation>zu kurze Historie für diesen Test: ausgelassen</translation>
    </message>
    <message>
        <source>balls: Pearson&apos;s X² of the %1 ball counts (%2 expected each) times (N − 1)/(N − K) = %3, as a draw takes its balls without replacement.</source>
        <translation>balls: Pearsons X² der %1 Kugelanzahlen (je %2 erwartet) mal (N − 1)/(N − K) = %3, da eine Ziehung ihre Kugeln ohne Zurücklegen nimmt.</translation>
    </message>
    <message>
        <source>ball-extremes: the most drawn ball %1 (%2 times, p = %3) and the least drawn ball %4 (%5 times, p = %6), each against the binomial law of %7 draws at %8, two-sided; the smaller p Šidák-adjusted over the %9 balls.</source>
        <translation>ball-extremes: die am häufigsten gezogene Kugel %1 (%2-mal, p = %3) und die am seltensten gezogene Kugel %4 (%5-mal, p = %6), jede gegen die Binomialverteilung von %7 Ziehungen bei %8, zweiseitig; das kleinere p Šidák-korrigiert über die %9 Kugeln.</translation>
    </message>
    <message>
        <source>even: the even balls per draw against the hypergeometric law (%1 of the %2 balls are even), %3 cells after pooling the tails to at least 5 expected.</source>
        <translation>even: die geraden Kugeln je Ziehung gegen die hypergeometrische Verteilung (%1 der %2 Kugeln sind gerade), %3 Zellen nach Zusammenfassen der Ränder auf mindestens 5 Erwartete.</translation>
    </message>
    <message>
        <source>markov-even: independence of the even counts of consecutive draws, Pearson&apos;s test on their table of transitions, %1 × %1 after pooling.</source>
        <translation>markov-even: Unabhängigkeit der Anzahlen gerader Kugeln aufeinanderfolgender Ziehungen, Pearsons Test auf ihrer Übergangstabelle, %1 × %1 nach dem Zusammenfassen.</translation>
    </message>
    <message>
        <source>pairs: Pearson&apos;s X² of the %1 pairs&apos; counts (%2 expected each) less the part the balls&apos; own counts explain, divided by %3, the variance of the rest.</source>
        <translation>pairs: Pearsons X² der Anzahlen der %1 Paare (je %2 erwartet) abzüglich des Teils, den die eigenen Anzahlen der Kugeln erklären, geteilt durch %3, die Varianz des Rests.</translation>
    </message>
    <message>
        <source>gaps: each ball&apos;s waiting times against the geometric law: at each lag g, how often a ball absent for g − 1 draws is drawn at the g-th, against %1; lags below %2 one by one, %2 and longer pooled.</source>
        <translation>gaps: die Wartezeiten jeder Kugel gegen die geometrische Verteilung: bei jeder Verzögerung g, wie oft eine g − 1 Ziehungen abwesende Kugel bei der g-ten gezogen wird, gegen %1; Verzögerungen unter %2 einzeln, %2 und länger zusammengefasst.</translation>
    </message>
    <message>
        <source>sum-runs: runs up and down of the draws&apos; sums (%1 values, equal neighbours taken once): %2 runs, %3 expected, standard deviation %4; the statistic is the normal score.</source>
        <translation>sum-runs: Auf- und Abwärtsläufe der Summen der Ziehungen (%1 Werte, gleiche Nachbarn einmal genommen): %2 Läufe, %3 erwartet, Standardabweichung %4; die Statistik ist der Normalwert.</translation>
    </message>
    <message>
        <source>repeats: the balls each draw shares with the draw before against the hypergeometric law, %1 cells after pooling the tails to at least 5 expected.</source>
        <translation>repeats: die Kugeln, die jede Ziehung mit der Ziehung davor teilt, gegen die hypergeometrische Verteilung, %1 Zellen nach Zusammenfassen der Ränder auf mindestens 5 Erwartete.</translation>
    </message>
    <message>
        <source>No test could run: the history is too short.</source>
        <translation>Kein Test konnte laufen: die Historie ist zu kurz.</translation>
    </message>
    <message>
        <source>Consistent with fair draws</source>
        <translation>Vereinbar mit fairen Ziehungen</translation>
    </message>
    <message>
        <source>Not consistent with fair draws: %1</source>
        <translation>Nicht vereinbar mit fairen Ziehungen: %1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>dof</source>
        <translation>FG</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Holm p</source>
        <translation>Holm-p</translation>
    </message>
    <message>
        <source>p computed by</source>
        <translation>p berechnet durch</translation>
    </message>
    <message numerus="yes">
        <source>Verdict at the 5 % level on the Holm-adjusted p-values (tests run: %n):</source>
        <translation>
            <numerusform>Urteil auf dem 5-%-Niveau über die Holm-korrigierten p-Werte (durchgeführter Test: %n):</numerusform>
            <numerusform>Urteil auf dem 5-%-Niveau über die Holm-korrigierten p-Werte (durchgeführte Tests: %n):</numerusform>
        </translation>
    </message>
    <message>
        <source>does not apply to draws of one ball: left out</source>
        <translation>gilt nicht für Ziehungen einer Kugel: ausgelassen</translation>
    </message>
    <message>
        <source>does not apply to this game: left out</source>
        <translation>gilt nicht für dieses Spiel: ausgelassen</translation>
    </message>
    <message>
        <source>Null hypothesis: each draw is one ball taken at random from %1, every ball equally likely, draws independent.</source>
        <translation>Nullhypothese: jede Ziehung ist eine zufällig aus %1 genommene Kugel, jede Kugel gleich wahrscheinlich, die Ziehungen unabhängig.</translation>
    </message>
    <message numerus="yes">
        <source>Null hypothesis: each draw is %n balls taken at random from %1, every combination equally likely, draws independent.</source>
        <translation>
            <numerusform>Nullhypothese: jede Ziehung ist %n zufällig aus %1 genommene Kugel, jede Kombination gleich wahrscheinlich, die Ziehungen unabhängig.</numerusform>
            <numerusform>Nullhypothese: jede Ziehung sind %n zufällig aus %1 genommene Kugeln, jede Kombination gleich wahrscheinlich, die Ziehungen unabhängig.</numerusform>
        </translation>
    </message>
    <message>
        <source>some balls are drawn more often than others</source>
        <translation>manche Kugeln werden öfter gezogen als andere</translation>
    </message>
    <message>
        <source>the most or the least drawn ball</source>
        <translation>die am häufigsten oder am seltensten gezogene Kugel</translation>
    </message>
    <message>
        <source>the even counts</source>
        <translation>die Anzahlen gerader Kugeln</translation>
    </message>
    <message>
        <source>the even count leans on the draw before</source>
        <translation>die Anzahl gerader Kugeln stützt sich auf die Ziehung davor</translation>
    </message>
    <message>
        <source>some pairs come together more often than others</source>
        <translation>manche Paare kommen öfter zusammen als andere</translation>
    </message>
    <message>
        <source>how long the balls wait between draws</source>
        <translation>wie lange die Kugeln zwischen Ziehungen warten</translation>
    </message>
    <message>
        <source>the sums&apos; ups and downs</source>
        <translation>das Auf und Ab der Summen</translation>
    </message>
    <message>
        <source>the balls repeated from the draw before</source>
        <translation>die aus der Ziehung davor wiederholten Kugeln</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Zufälligkeit</translation>
    </message>
</context>
<context>
    <name>RangeStatistic</name>
    <message>
        <source>The Range statistic.</source>
        <translation>Die Bereichsstatistik.</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Source Range &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Quellreihe &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>Number of balls = %1</source>
        <translation>Anzahl der Kugeln = %1</translation>
    </message>
    <message>
        <source>Only the first %1 values are used.</source>
        <translation>Nur die ersten %1 Werte werden verwendet.</translation>
    </message>
    <message>
        <source>Frequency of balls:</source>
        <translation>Häufigkeit der Kugeln:</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Markov chains:</source>
        <translation>Markov-Ketten:</translation>
    </message>
    <message>
        <source>Last value</source>
        <translation>Letzter Wert</translation>
    </message>
    <message>
        <source>Should be next:</source>
        <comment>15 characters</comment>
        <translation>Sollte folgen:</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>chart title</comment>
        <translation>Bereich</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <source>tickets of the game&apos;s own balls</source>
        <translation>Tipps aus den eigenen Kugeln des Spiels</translation>
    </message>
    <message>
        <source>%1 of %2 spots</source>
        <translation>%1 von %2 Kreuzen</translation>
    </message>
    <message>
        <source>Tickets played and checked: %1.</source>
        <translation>Gespielte und geprüfte Tipps: %1.</translation>
    </message>
    <message>
        <source>Matched     Tickets   Won</source>
        <translation>Richtige      Tipps   Gewonnen</translation>
    </message>
    <message>
        <source>Cost %1, won %2, net %3.</source>
        <translation>Kosten %1, gewonnen %2, Saldo %3.</translation>
    </message>
    <message>
        <source>Cost %1. No prize table: matches only.</source>
        <translation>Kosten %1. Kein Gewinnplan: nur Richtige.</translation>
    </message>
    <message>
        <source>%1: below the band; chance gives a net this low less than 2.5 % of the time.</source>
        <translation>%1: unter dem Band; der Zufall ergibt einen so niedrigen Saldo in weniger als 2,5 % der Fälle.</translation>
    </message>
    <message>
        <source>%1: above the band; chance gives a net this high less than 2.5 % of the time.</source>
        <translation>%1: über dem Band; der Zufall ergibt einen so hohen Saldo in weniger als 2,5 % der Fälle.</translation>
    </message>
    <message>
        <source>%1: within the band, as chance alone gives it.</source>
        <translation>%1: innerhalb des Bands, wie es der Zufall allein ergibt.</translation>
    </message>
    <message>
        <source>The band is exact: the tickets&apos; prize laws convolved draw by draw.</source>
        <translation>Das Band ist exakt: die Gewinnverteilungen der Tipps Ziehung für Ziehung gefaltet.</translation>
    </message>
    <message>
        <source>The band comes from %1 simulated histories of the same draws (seed %2).</source>
        <translation>Das Band stammt aus %1 simulierten Historien derselben Ziehungen (Startwert %2).</translation>
    </message>
    <message>
        <source>This history holds no bonus ball: a ticket of m + bonus is counted and paid as m.</source>
        <translation>Diese Historie enthält keine Zusatzkugel: ein Tipp mit m + Zusatzkugel wird als m gezählt und ausgezahlt.</translation>
    </message>
    <message>
        <source>The prize table pays nothing for %1.</source>
        <translation>Der Gewinnplan zahlt nichts für %1.</translation>
    </message>
    <message>
        <source>keno tickets of k = %1</source>
        <translation>Keno-Tipps mit k = %1</translation>
    </message>
    <message>
        <source>Waiting: the entry of line %1, from draw %2: draws the history does not hold yet: %3.</source>
        <translation>Wartend: der Eintrag in Zeile %1, ab Ziehung %2: Ziehungen, die die Historie noch nicht enthält: %3.</translation>
    </message>
    <message>
        <source>Waiting too: %1 more entries.</source>
        <translation>Ebenfalls wartend: %1 weitere Einträge.</translation>
    </message>
    <message>
        <source>You won %1 more than the median player</source>
        <translation>Sie haben %1 mehr gewonnen als der Medianspieler</translation>
    </message>
    <message>
        <source>You won %1 less than the median player</source>
        <translation>Sie haben %1 weniger gewonnen als der Medianspieler</translation>
    </message>
    <message>
        <source>Against chance (null: every draw a random draw of the game, the table&apos;s prizes): players of these tickets in these draws end with a net of %1 on average (the mean) and %2 at the median; 95 % of them end between %3 and %4.</source>
        <translation>Gegen den Zufall (Nullhypothese: jede Ziehung eine Zufallsziehung des Spiels, die Gewinne des Plans): Spieler dieser Tipps in diesen Ziehungen enden im Mittel (Durchschnitt) mit einem Saldo von %1 und im Median mit %2; 95 % von ihnen enden zwischen %3 und %4.</translation>
    </message>
    <message>
        <source>The mean lies above most players: a few rare large prizes pull it up, while most players never win them.</source>
        <translation>Der Durchschnitt liegt über den meisten Spielern: einige seltene große Gewinne ziehen ihn hoch, während die meisten Spieler sie nie gewinnen.</translation>
    </message>
    <message>
        <source>Your net, %1, lies at percentile %2: %2 % of such players end below it.</source>
        <translation>Ihr Saldo, %1, liegt bei Perzentil %2: %2 % solcher Spieler enden darunter.</translation>
    </message>
    <message>
        <source>Cumulative net against chance: the expected (mean) line, the median player (dotted) and the 95 % band</source>
        <translation>Kumulierter Saldo gegen den Zufall: die erwartete (mittlere) Linie, der Medianspieler (gepunktet) und das 95-%-Band</translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>Repeats</source>
        <comment>chart title</comment>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Repeats of the previous draw.</source>
        <translation>Wiederholungen der vorigen Ziehung.</translation>
    </message>
    <message>
        <source>Repeats of the previous %1 draws.</source>
        <translation>Wiederholungen der vorigen %1 Ziehungen.</translation>
    </message>
    <message>
        <source>Win.Total     Balls for draw #%1</source>
        <translation>Win.Total     Kugeln für Ziehung #%1</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <translation>Wiederholungen:</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History Win.Total</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie Win.Total</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History Win. Indent = %3</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie Win. Versatz = %3</translation>
    </message>
    <message>
        <source>Frequency of &quot;Repeats&quot;.</source>
        <translation>Häufigkeit der &quot;Wiederholungen&quot;.</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Markov-Tabelle.</translation>
    </message>
</context>
<context>
    <name>ReportSave</name>
    <message>
        <source>This report has no chart: save it as HTML, text or PDF.</source>
        <translation>Dieser Bericht hat kein Diagramm: ihn als HTML, Text oder PDF speichern.</translation>
    </message>
    <message>
        <source>A report of more than 100,000 lines or 10,000,000 characters is not laid out on pages (PDF, print): save it as HTML or text.</source>
        <translation>Ein Bericht von mehr als 100.000 Zeilen oder 10.000.000 Zeichen wird nicht auf Seiten gesetzt (PDF, Druck): ihn als HTML oder Text speichern.</translation>
    </message>
    <message>
        <source>The result pane is empty: there is no report to save or print.</source>
        <translation>Das Ergebnisfenster ist leer: es gibt keinen Bericht zum Speichern oder Drucken.</translation>
    </message>
    <message>
        <source>The report could not be written to the file &quot;%1&quot;</source>
        <translation>Der Bericht konnte nicht in die Datei &quot;%1&quot; geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>This report reads draws of at least %1 balls; these draws hold %2: it has nothing to show.</source>
        <translation>Dieser Bericht liest Ziehungen von mindestens %1 Kugeln; diese Ziehungen enthalten %2: er hat nichts zu zeigen.</translation>
    </message>
</context>
<context>
    <name>SecondPool</name>
    <message>
        <source>This game has no second pool: no second-pool balls can be played with it (a draws file named as &quot;5x69+1x26 powerball.txt&quot; has one).</source>
        <translation>Dieses Spiel hat keine zweite Trommel: keine Kugeln der zweiten Trommel können damit gespielt werden (eine Ziehungsdatei mit einem Namen wie &quot;5x69+1x26 powerball.txt&quot; hat eine).</translation>
    </message>
    <message>
        <source>The second-pool balls hold &quot;%1&quot;: give whole numbers 1 … %2 parted by blanks or commas, and ranges as &quot;1 .. 10&quot;.</source>
        <translation>Die Kugeln der zweiten Trommel enthalten &quot;%1&quot;: ganze Zahlen 1 … %2 angeben, durch Leerzeichen oder Kommas getrennt, und Bereiche als &quot;1 .. 10&quot;.</translation>
    </message>
    <message>
        <source>Choose %1 second-pool balls or more: a ticket plays %1 of them.</source>
        <translation>%1 oder mehr Kugeln der zweiten Trommel wählen: ein Tipp spielt %1 davon.</translation>
    </message>
    <message>
        <source>The chosen second-pool balls make %1 sets of %2, more than %3: choose fewer balls.</source>
        <translation>Die gewählten Kugeln der zweiten Trommel ergeben %1 Mengen von %2, mehr als %3: weniger Kugeln wählen.</translation>
    </message>
    <message>
        <source>Tickets played: %1, each main-pool combination with each of the %2 second-pool balls (%3).</source>
        <translation>Gespielte Tipps: %1, jede Kombination der Haupttrommel mit jeder der %2 Kugeln der zweiten Trommel (%3).</translation>
    </message>
    <message>
        <source>Tickets played: %1, the main-pool combinations taking the %2 second-pool balls (%3) in turn.</source>
        <translation>Gespielte Tipps: %1, die Kombinationen der Haupttrommel nehmen die %2 Kugeln der zweiten Trommel (%3) der Reihe nach.</translation>
    </message>
    <message>
        <source>Tickets played: %1, each main-pool combination with each of the %2 sets of %4 second-pool balls (of %3).</source>
        <translation>Gespielte Tipps: %1, jede Kombination der Haupttrommel mit jeder der %2 Mengen von %4 Kugeln der zweiten Trommel (aus %3).</translation>
    </message>
    <message>
        <source>Tickets played: %1, the main-pool combinations taking the %2 sets of %4 second-pool balls (of %3) in turn.</source>
        <translation>Gespielte Tipps: %1, die Kombinationen der Haupttrommel nehmen die %2 Mengen von %4 Kugeln der zweiten Trommel (aus %3) der Reihe nach.</translation>
    </message>
    <message>
        <source>With their second-pool balls the tickets are %1, more than %2: they are not written out; choose fewer second-pool balls or play them in turn.</source>
        <translation>Mit ihren Kugeln der zweiten Trommel sind es %1 Tipps, mehr als %2: sie werden nicht ausgeschrieben; weniger Kugeln der zweiten Trommel wählen oder sie der Reihe nach spielen.</translation>
    </message>
</context>
<context>
    <name>Skips</name>
    <message>
        <source>List cut: %1 of %2 lines shown. Narrow it with the Filter, fewer available numbers or a shorter History.</source>
        <translation>Liste gekürzt: %1 von %2 Zeilen gezeigt. Mit dem Filter, weniger verfügbaren Zahlen oder einer kürzeren Historie eingrenzen.</translation>
    </message>
    <message>
        <source>List cut: %1 of %2 lines shown. Narrow it with fewer available numbers.</source>
        <translation>Liste gekürzt: %1 von %2 Zeilen gezeigt. Mit weniger verfügbaren Zahlen eingrenzen.</translation>
    </message>
    <message>
        <source>Distribution of the &quot;Skip&quot; parameter over the last draw:</source>
        <translation>Verteilung des Parameters &quot;Pause&quot; über die letzte Ziehung:</translation>
    </message>
    <message>
        <source>Distribution of the &quot;Skip&quot; parameter over the last %1 draws:</source>
        <translation>Verteilung des Parameters &quot;Pause&quot; über die letzten %1 Ziehungen:</translation>
    </message>
    <message>
        <source>Flash.</source>
        <translation>Flash.</translation>
    </message>
</context>
<context>
    <name>Slices</name>
    <message>
        <source>Slice #%1</source>
        <translation>Scheibe #%1</translation>
    </message>
    <message>
        <source>Slices. Draw # %1</source>
        <translation>Scheiben. Ziehung # %1</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. Win History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Win-Historie</translation>
    </message>
    <message>
        <source>Frequency of Win in the slice.</source>
        <translation>Häufigkeit von Win in der Scheibe.</translation>
    </message>
    <message>
        <source>TotalWin History.</source>
        <translation>TotalWin-Historie.</translation>
    </message>
</context>
<context>
    <name>Spots</name>
    <message>
        <source>Spots: %1 is more than this lottery allows (1 … %2, that is min(20, K)).</source>
        <translation>Kreuze: %1 ist mehr, als diese Lotterie erlaubt (1 … %2, also min(20, K)).</translation>
    </message>
    <message>
        <source>Under chance (%1), with how many hits:</source>
        <translation>Unter dem Zufall (%1), mit wie vielen Treffern:</translation>
    </message>
    <message>
        <source>   Hits     Observed     Expected</source>
        <translation> Treff.   Beobachtet     Erwartet</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) is not of %3 spots (different balls: %4): the tickets are refused.</source>
        <translation>Tipp %1 (&quot;%2&quot;) hat nicht %3 Kreuze (verschiedene Kugeln: %4): die Tipps werden abgelehnt.</translation>
    </message>
    <message>
        <source>each ticket a random %1 of %2 balls</source>
        <translation>jeder Tipp zufällige %1 von %2 Kugeln</translation>
    </message>
    <message>
        <source>each draw a random %1 of %2 balls</source>
        <translation>jede Ziehung zufällige %1 von %2 Kugeln</translation>
    </message>
</context>
<context>
    <name>Sum</name>
    <message>
        <source>Sum of balls of draws # %1-%2</source>
        <translation>Summe der Kugeln der Ziehungen # %1-%2</translation>
    </message>
    <message>
        <source>Draw         Balls  </source>
        <comment>column heads, 20 characters</comment>
        <translation>Ziehung      Kugeln </translation>
    </message>
    <message>
        <source>    Sum</source>
        <comment>column head, 7 characters</comment>
        <translation>  Summe</translation>
    </message>
    <message>
        <source>Sum of balls in the next draw # %1: %2</source>
        <translation>Summe der Kugeln in der nächsten Ziehung # %1: %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. Historie</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Frequency of &quot;Sum of balls of a draw&quot;.</source>
        <translation>Häufigkeit der &quot;Summe der Kugeln einer Ziehung&quot;.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>chart title</comment>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>TController</name>
    <message>
        <source>No program could open the manual (a PDF viewer is needed). It is here:<byte value="xd"/>%1</source>
        <translation>Kein Programm konnte das Handbuch öffnen (ein PDF-Betrachter wird benötigt). Es liegt hier:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The manual &quot;%1&quot; is not found beside the program.</source>
        <translation>Das Handbuch &quot;%1&quot; wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>The forecast was cancelled.</source>
        <translation>Die Prognose wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1x%2 new lottery.txt</source>
        <translation>%1x%2 neue Lotterie.txt</translation>
    </message>
    <message>
        <source>Draws files (*.txt)</source>
        <translation>Ziehungsdateien (*.txt)</translation>
    </message>
    <message>
        <source>Nothing was imported: the report above says why.</source>
        <translation>Nichts wurde importiert: der Bericht oben sagt, warum.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and its dates do not tell which draw came first.<byte value="xd"/>Which row of the file is the oldest draw?</source>
        <translation>Die Datei hat keine Ziehungsnummern, und ihre Daten verraten nicht, welche Ziehung zuerst kam.<byte value="xd"/>Welche Zeile der Datei ist die älteste Ziehung?</translation>
    </message>
    <message>
        <source>The first row (oldest first)</source>
        <translation>Die erste Zeile (älteste zuerst)</translation>
    </message>
    <message>
        <source>The last row (newest first)</source>
        <translation>Die letzte Zeile (neueste zuerst)</translation>
    </message>
    <message numerus="yes">
        <source>%n new draws imported into %1.</source>
        <translation>
            <numerusform>%n neue Ziehung in %1 importiert.</numerusform>
            <numerusform>%n neue Ziehungen in %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 draws · analysed draw %3</source>
        <translation>%1 · %2 Ziehungen · analysierte Ziehung %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists: open it, then add the new draws with File → Import results….</source>
        <translation>&quot;%1&quot; existiert bereits: die Datei öffnen und dann die neuen Ziehungen mit Datei → Ergebnisse importieren… hinzufügen.</translation>
    </message>
    <message>
        <source>There is nothing to import: choose a result file with File → Import results…, or paste a table into the pane and press &quot;Recognize&quot;.</source>
        <translation>Es gibt nichts zu importieren: eine Ergebnisdatei mit Datei → Ergebnisse importieren… wählen oder eine Tabelle in das Fenster einfügen und &quot;Erkennen&quot; drücken.</translation>
    </message>
    <message>
        <source>No preset describes the results of %1: update this history from a file with File → Import results….</source>
        <translation>Keine Voreinstellung beschreibt die Ergebnisse von %1: Ergänzen Sie diese Historie aus einer Datei mit Datei → Ergebnisse importieren….</translation>
    </message>
    <message>
        <source>Which publisher&apos;s results update %1?</source>
        <translation>Mit den Ergebnissen welches Herausgebers soll %1 ergänzt werden?</translation>
    </message>
    <message>
        <source>Download the results of %1 from<byte value="xd"/>%2?</source>
        <translation>Die Ergebnisse von %1 herunterladen von<byte value="xd"/>%2?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Open the history to update first (File → Open).</source>
        <translation>Öffnen Sie zuerst die zu ergänzende Historie (Datei → Öffnen).</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Nothing new: the source has not changed since the last update.</source>
        <translation>Nichts Neues: Die Quelle hat sich seit der letzten Aktualisierung nicht geändert.</translation>
    </message>
    <message numerus="yes">
        <source>From %1 the game is %2: the source&apos;s %n draws of it belong in &quot;%3&quot; (File → Import results into a new lottery…).</source>
        <translation>
            <numerusform>Ab %1 ist das Spiel %2: %n Ziehung der Quelle gehört in &quot;%3&quot; (Datei → Ergebnisse in eine neue Lotterie importieren…).</numerusform>
            <numerusform>Ab %1 ist das Spiel %2: %n Ziehungen der Quelle gehören in &quot;%3&quot; (Datei → Ergebnisse in eine neue Lotterie importieren…).</numerusform>
        </translation>
    </message>
    <message>
        <source>The draws&apos; dates could not be written to %1.</source>
        <translation>Die Daten der Ziehungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>TPanelCalculator</name>
    <message>
        <source>The prize table is not saved: %1</source>
        <translation>Der Gewinnplan ist nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The prize table could not be saved as %1: %2. The file is as it was.</source>
        <translation>Der Gewinnplan konnte nicht als %1 gespeichert werden: %2. Die Datei ist, wie sie war.</translation>
    </message>
    <message>
        <source>Prize table: open a draws file; its table is NAME.prizes.json beside it.</source>
        <translation>Gewinnplan: eine Ziehungsdatei öffnen; ihr Plan ist NAME.prizes.json daneben.</translation>
    </message>
    <message>
        <source>The prize table does not read and is left as it is: %1</source>
        <translation>Der Gewinnplan lässt sich nicht lesen und bleibt, wie er ist: %1</translation>
    </message>
    <message>
        <source>This game has no prize table yet (%1). Start one: its tiers are the game&apos;s match classes; fill in the price and the prizes, then save it.</source>
        <translation>Dieses Spiel hat noch keinen Gewinnplan (%1). Einen anlegen: seine Gewinnklassen sind die Richtigen-Klassen des Spiels; Preis und Gewinne eintragen, dann speichern.</translation>
    </message>
    <message>
        <source>A new prize table: fill in the price and the prizes, then save it as %1.</source>
        <translation>Ein neuer Gewinnplan: Preis und Gewinne eintragen, dann als %1 speichern.</translation>
    </message>
    <message>
        <source>Prize table %1: edit a cell, then save it.</source>
        <translation>Gewinnplan %1: eine Zelle bearbeiten, dann speichern.</translation>
    </message>
    <message>
        <source>The prize table is not used: %1</source>
        <translation>Der Gewinnplan wird nicht verwendet: %1</translation>
    </message>
</context>
<context>
    <name>TPanelMain</name>
    <message>
        <source>Main pool</source>
        <translation>Haupttrommel</translation>
    </message>
    <message>
        <source>Second pool</source>
        <translation>Zweite Trommel</translation>
    </message>
</context>
<context>
    <name>TPanelMyTickets</name>
    <message>
        <source>Open a draws file: its record of tickets is NAME.tickets.jsonl beside it.</source>
        <translation>Eine Ziehungsdatei öffnen: ihr Tippprotokoll ist NAME.tickets.jsonl daneben.</translation>
    </message>
    <message>
        <source>The record does not read and is left as it is: %1</source>
        <translation>Das Protokoll lässt sich nicht lesen und bleibt, wie es ist: %1</translation>
    </message>
    <message>
        <source>%1, entries: %2.</source>
        <translation>%1, Einträge: %2.</translation>
    </message>
    <message>
        <source>Write the tickets to add, one a line.</source>
        <translation>Die hinzuzufügenden Tipps schreiben, einen je Zeile.</translation>
    </message>
    <message>
        <source>The entry is not added: %1</source>
        <translation>Der Eintrag wird nicht hinzugefügt: %1</translation>
    </message>
    <message>
        <source>Choose the entry to remove in the list.</source>
        <translation>Den zu entfernenden Eintrag in der Liste wählen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The record holds no tickets yet: add them first.</source>
        <translation>Das Protokoll enthält noch keine Tipps: sie zuerst hinzufügen.</translation>
    </message>
    <message>
        <source>The tickets are checked without prizes: %1</source>
        <translation>Die Tipps werden ohne Gewinne geprüft: %1</translation>
    </message>
    <message>
        <source>No tickets have been shown yet: make a wheel, a random pool or a forecast, then take its tickets.</source>
        <translation>Es wurden noch keine Tipps gezeigt: ein System, einen Zufallspool oder eine Prognose erstellen, dann ihre Tipps übernehmen.</translation>
    </message>
    <message>
        <source>The tickets shown last are of another game (%1).</source>
        <translation>Die zuletzt gezeigten Tipps gehören zu einem anderen Spiel (%1).</translation>
    </message>
    <message>
        <source>The set shown last holds no tickets of the game.</source>
        <translation>Die zuletzt gezeigte Menge enthält keine Tipps des Spiels.</translation>
    </message>
    <message>
        <source>Tickets in the set shown last: %1; the field takes at most %2 at once. The field is as it was.</source>
        <translation>Tipps in der zuletzt gezeigten Menge: %1; das Feld nimmt höchstens %2 auf einmal. Das Feld ist, wie es war.</translation>
    </message>
    <message>
        <source>%1: entries: %2; plays (a ticket in a draw): %3.</source>
        <translation>%1: Einträge: %2; Spiele (ein Tipp in einer Ziehung): %3.</translation>
    </message>
    <message>
        <source>The record could not be saved: %1. The file is as it was.</source>
        <translation>Das Protokoll konnte nicht gespeichert werden: %1. Die Datei ist, wie sie war.</translation>
    </message>
    <message>
        <source>%1 is not read yet: Read again reads it.</source>
        <translation>%1 ist noch nicht gelesen: Neu einlesen liest es.</translation>
    </message>
    <message>
        <source>The stake is no amount of 0 to %1: &quot;%2&quot;.</source>
        <translation>Der Einsatz ist kein Betrag von 0 bis %1: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Remove the entry of line %1 (tickets: %2; plays: %3) from the record? It is saved at once and cannot be undone.</source>
        <translation>Den Eintrag in Zeile %1 (Tipps: %2; Spiele: %3) aus dem Protokoll entfernen? Es wird sofort gespeichert, und das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>%1 is no regular file (a folder, a device or a pipe).</source>
        <translation>%1 ist keine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>%1 holds more than %2 bytes; a file of tickets is read up to that.</source>
        <translation>%1 enthält mehr als %2 Bytes; eine Tippdatei wird bis dahin gelesen.</translation>
    </message>
</context>
<context>
    <name>TPanelPrognoz</name>
    <message>
        <source>Draw %1 is outside the draws %2 … %3 of this lottery: the backtest takes %4.<byte value="xd"/></source>
        <translation>Ziehung %1 liegt außerhalb der Ziehungen %2 … %3 dieser Lotterie: der Backtest nimmt %4.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Filter sets (*.json)</source>
        <translation>Filtersätze (*.json)</translation>
    </message>
    <message>
        <source>The filter set was not saved to %1: %2</source>
        <translation>Der Filtersatz wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Load a filter set</source>
        <translation>Einen Filtersatz laden</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Available balls: %1.</source>
        <translation>Verfügbare Kugeln: %1.</translation>
    </message>
</context>
<context>
    <name>TPanelShowResult</name>
    <message>
        <source>Find in the report</source>
        <translation>Im Bericht suchen</translation>
    </message>
</context>
<context>
    <name>TPanelTirazhi</name>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source>No draw holds all these balls.</source>
        <translation>Keine Ziehung enthält all diese Kugeln.</translation>
    </message>
    <message>
        <source>Draws holding all these balls: %1 (%2)</source>
        <translation>Ziehungen, die all diese Kugeln enthalten: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPanelUpload</name>
    <message>
        <source>0 draw lines were recognised: paste the results listing of the chosen lottery into the result pane and press again.</source>
        <translation>0 Ziehungszeilen wurden erkannt: die Ergebnisliste der gewählten Lotterie in das Ergebnisfenster einfügen und erneut drücken.</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was written.</source>
        <translation>Der Import wurde abgebrochen: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>the pasted table</source>
        <translation>die eingefügte Tabelle</translation>
    </message>
    <message>
        <source>Press Import to add the new draws to the lottery.</source>
        <translation>Importieren drücken, um die neuen Ziehungen zur Lotterie hinzuzufügen.</translation>
    </message>
    <message>
        <source>Nothing new: the lottery already holds every draw of the file.</source>
        <translation>Nichts Neues: die Lotterie enthält bereits jede Ziehung der Datei.</translation>
    </message>
    <message>
        <source>Nothing can be imported as it stands: mend the file or the fields, and press Preview.</source>
        <translation>So, wie es ist, kann nichts importiert werden: die Datei oder die Felder reparieren und Vorschau drücken.</translation>
    </message>
    <message>
        <source>As the file shows</source>
        <translation>Wie die Datei zeigt</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Älteste zuerst</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>Press Import: it asks which draw comes first, since neither draw numbers nor dates tell it (or choose the order of the rows, and press Preview).</source>
        <translation>Importieren drücken: es fragt, welche Ziehung zuerst kommt, da weder Ziehungsnummern noch Daten es verraten (oder die Reihenfolge der Zeilen wählen und Vorschau drücken).</translation>
    </message>
    <message>
        <source>Into the open lottery &quot;%1&quot; (%2)</source>
        <translation>In die geöffnete Lotterie &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Into a new lottery &quot;%1&quot; (%2)</source>
        <translation>In eine neue Lotterie &quot;%1&quot; (%2)</translation>
    </message>
    <message>
        <source>Import of %1 into &quot;%2&quot; (%3):</source>
        <translation>Import von %1 in &quot;%2&quot; (%3):</translation>
    </message>
    <message>
        <source>Write the part that fits, %1, in &quot;Part of the file&quot;, and press Preview.</source>
        <translation>Den passenden Teil, %1, in &quot;Teil der Datei&quot; schreiben und Vorschau drücken.</translation>
    </message>
    <message>
        <source>No lottery of the list is chosen: choose the one whose results listing is pasted into the result pane, or paste a table of results to import.</source>
        <translation>Keine Lotterie der Liste ist gewählt: die wählen, deren Ergebnisliste in das Ergebnisfenster eingefügt ist, oder eine Ergebnistabelle zum Importieren einfügen.</translation>
    </message>
    <message>
        <source>Choose a result file with File → Import results…, or paste a table into the pane and press &quot;Recognize&quot;.</source>
        <translation>Eine Ergebnisdatei mit Datei → Ergebnisse importieren… wählen oder eine Tabelle in das Fenster einfügen und &quot;Erkennen&quot; drücken.</translation>
    </message>
</context>
<context>
    <name>TPanelWheel</name>
    <message>
        <source>From the library of wheels. Press Generate again to search for a smaller one, starting from this one.</source>
        <translation>Aus der Systembibliothek. Erneut Erzeugen drücken, um von diesem aus nach einem kleineren zu suchen.</translation>
    </message>
    <message>
        <source>No wheel was proved within %1 s: give the generator more time.</source>
        <translation>In %1 s wurde kein System bewiesen: dem Generator mehr Zeit geben.</translation>
    </message>
    <message>
        <source>No wheel to verify: generate or load one first.</source>
        <translation>Kein System zu verifizieren: zuerst eines erzeugen oder laden.</translation>
    </message>
    <message>
        <source>%1 is no wheel for these numbers: %2</source>
        <translation>%1 ist kein System für diese Zahlen: %2</translation>
    </message>
    <message>
        <source>Loaded from %1.</source>
        <translation>Geladen aus %1.</translation>
    </message>
    <message>
        <source>No wheel to check: generate or load one first.</source>
        <translation>Kein System zu prüfen: zuerst eines erzeugen oder laden.</translation>
    </message>
    <message>
        <source>No draws to check the wheel on: open a draws file first.</source>
        <translation>Keine Ziehungen, an denen das System zu prüfen ist: zuerst eine Ziehungsdatei öffnen.</translation>
    </message>
    <message>
        <source>No wheel to save: generate or load one first.</source>
        <translation>Kein System zu speichern: zuerst eines erzeugen oder laden.</translation>
    </message>
    <message>
        <source>Wheels (*.txt)</source>
        <translation>Systeme (*.txt)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The wheel was not saved to %1: %2</source>
        <translation>Das System wurde nicht in %1 gespeichert: %2</translation>
    </message>
    <message>
        <source>From the library of wheels.</source>
        <translation>Aus der Systembibliothek.</translation>
    </message>
    <message>
        <source>This wheel is proven minimal: no wheel of this shape has fewer tickets, so there is nothing to search for.</source>
        <translation>Dieses System ist nachweislich minimal: kein System dieser Form hat weniger Tipps, also gibt es nichts zu suchen.</translation>
    </message>
</context>
<context>
    <name>TRecordModel</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Ziehungen</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Einsatz</translation>
    </message>
</context>
<context>
    <name>TReportView</name>
    <message>
        <source>&quot;%1&quot; is not in the report</source>
        <translation>&quot;%1&quot; ist nicht im Bericht</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen…</translation>
    </message>
    <message>
        <source>Save report as…</source>
        <translation>Bericht speichern unter…</translation>
    </message>
</context>
<context>
    <name>TextRows</name>
    <message>
        <source>The draws file %1</source>
        <translation>Die Ziehungsdatei %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Die Datei %1</translation>
    </message>
    <message>
        <source> is not a plain-text draws file: </source>
        <translation> ist keine Ziehungsdatei im Klartext: </translation>
    </message>
    <message>
        <source> is not a plain-text file: </source>
        <translation> ist keine Klartextdatei: </translation>
    </message>
    <message>
        <source> is not found.</source>
        <translation> wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>it holds NUL bytes (UTF-16 without a byte-order mark, or a binary file).</source>
        <translation>sie enthält NUL-Bytes (UTF-16 ohne Byte-Order-Mark oder eine Binärdatei).</translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> kann nicht gelesen werden: </translation>
    </message>
    <message>
        <source> is larger than %1 bytes (128 MB), the largest file this program reads.</source>
        <translation> ist größer als %1 Bytes (128 MB), die größte Datei, die dieses Programm liest.</translation>
    </message>
    <message>
        <source> holds more than %1 lines with numbers, the most draws this program reads.</source>
        <translation> enthält mehr als %1 Zeilen mit Zahlen, mehr Ziehungen, als dieses Programm liest.</translation>
    </message>
    <message>
        <source> holds more than %1 lines with numbers, the most this program reads.</source>
        <translation> enthält mehr als %1 Zeilen mit Zahlen, mehr, als dieses Programm liest.</translation>
    </message>
    <message>
        <source>The wheel file %1</source>
        <translation>Die Systemdatei %1</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe.</source>
        <translation>sie ist ein Ordner, ein Gerät oder eine Pipe.</translation>
    </message>
    <message>
        <source> is larger than %1 bytes (64 MB), the largest wheel file this program reads.</source>
        <translation> ist größer als %1 Bytes (64 MB), die größte Systemdatei, die dieses Programm liest.</translation>
    </message>
</context>
<context>
    <name>TicketRecord</name>
    <message>
        <source>&quot;draws&quot; is a list of 1 to %1 draw numbers.</source>
        <translation>&quot;draws&quot; ist eine Liste von 1 bis %1 Ziehungsnummern.</translation>
    </message>
    <message>
        <source>&quot;draws&quot; holds something other than a draw number.</source>
        <translation>&quot;draws&quot; enthält etwas anderes als eine Ziehungsnummer.</translation>
    </message>
    <message>
        <source>&quot;draws&quot; lists a draw twice.</source>
        <translation>&quot;draws&quot; führt eine Ziehung doppelt auf.</translation>
    </message>
    <message>
        <source>an entry needs &quot;from&quot; (its first draw) or &quot;draws&quot; (a list).</source>
        <translation>ein Eintrag braucht &quot;from&quot; (seine erste Ziehung) oder &quot;draws&quot; (eine Liste).</translation>
    </message>
    <message>
        <source>&quot;count&quot; is a whole number of draws, 1 or more.</source>
        <translation>&quot;count&quot; ist eine ganze Zahl von Ziehungen, 1 oder mehr.</translation>
    </message>
    <message>
        <source>an entry needs &quot;tickets&quot;: a list of tickets.</source>
        <translation>ein Eintrag braucht &quot;tickets&quot;: eine Liste von Tipps.</translation>
    </message>
    <message>
        <source>a ticket is a text of its balls, such as &quot;3 7 19 22 31 40&quot;.</source>
        <translation>ein Tipp ist ein Text seiner Kugeln, etwa &quot;3 7 19 22 31 40&quot;.</translation>
    </message>
    <message>
        <source>%1 at character %2.</source>
        <translation>%1 bei Zeichen %2.</translation>
    </message>
    <message>
        <source>a line is a JSON object {…}.</source>
        <translation>eine Zeile ist ein JSON-Objekt {…}.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>an entry plays 1 to %1 draws.</source>
        <translation>ein Eintrag spielt 1 bis %1 Ziehungen.</translation>
    </message>
    <message>
        <source>its draws run past draw %1.</source>
        <translation>seine Ziehungen reichen über Ziehung %1 hinaus.</translation>
    </message>
    <message>
        <source>a record of tickets begins with {&quot;lotrix_tickets&quot;: 1, &quot;game&quot;: …}.</source>
        <translation>ein Tippprotokoll beginnt mit {&quot;lotrix_tickets&quot;: 1, &quot;game&quot;: …}.</translation>
    </message>
    <message>
        <source>the record plays more than %1 tickets in all.</source>
        <translation>das Protokoll spielt insgesamt mehr als %1 Tipps.</translation>
    </message>
    <message>
        <source>The record is of %1; these draws are %2.</source>
        <translation>Das Protokoll ist für %1; diese Ziehungen sind %2.</translation>
    </message>
    <message>
        <source>a ticket is one line.</source>
        <translation>ein Tipp ist eine Zeile.</translation>
    </message>
    <message>
        <source>%1: the record could not be read: %2</source>
        <translation>%1: das Protokoll konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; holds no balls.</source>
        <translation>der Tipp &quot;%1&quot; enthält keine Kugeln.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; has %2 main balls; a ticket of %3 has %4.</source>
        <translation>der Tipp &quot;%1&quot; hat %2 Hauptkugeln; ein Tipp von %3 hat %4.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; has %2 second-pool balls; a ticket of %3 has %4.</source>
        <translation>der Tipp &quot;%1&quot; hat %2 Kugeln der zweiten Trommel; ein Tipp von %3 hat %4.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; names a ball twice.</source>
        <translation>der Tipp &quot;%1&quot; nennt eine Kugel doppelt.</translation>
    </message>
    <message>
        <source>Line %1: the record would hold more than %2 bytes, the most that is read.</source>
        <translation>Zeile %1: das Protokoll würde mehr als %2 Bytes enthalten, die Lesegrenze.</translation>
    </message>
    <message>
        <source>%1: the entry of line %2 is no longer in the record (another program changed it): nothing was removed.</source>
        <translation>%1: der Eintrag in Zeile %2 ist nicht mehr im Protokoll (ein anderes Programm hat es geändert): nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>&quot;stake&quot; is the amount paid for a ticket in a draw, 0 to %1.</source>
        <translation>&quot;stake&quot; ist der für einen Tipp in einer Ziehung bezahlte Betrag, 0 bis %1.</translation>
    </message>
    <message>
        <source>the record&apos;s entries hold more than %1 tickets, the most a record holds (each counted once, however many draws it plays).</source>
        <translation>die Einträge des Protokolls enthalten mehr als %1 Tipps, die Obergrenze eines Protokolls (jeder einmal gezählt, wie viele Ziehungen er auch spielt).</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Das Lesen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1: the record is no regular file (a folder, a device or a pipe).</source>
        <translation>%1: das Protokoll ist keine reguläre Datei (ein Ordner, ein Gerät oder eine Pipe).</translation>
    </message>
    <message>
        <source>%1: the record holds more than %2 bytes, the most that is read.</source>
        <translation>%1: das Protokoll enthält mehr als %2 Bytes, die Lesegrenze.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>The odds k = %1 are not above the n = %2 stakes of a step: no win returns what was spent, so there is no table.</source>
        <translation>Die Quote k = %1 liegt nicht über den n = %2 Einsätzen eines Schritts: kein Gewinn bringt das Ausgegebene zurück, daher gibt es keine Tabelle.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds the ball %3, outside 1 … %4 of this lottery: the tickets are refused.</source>
        <translation>Tipp %1 (&quot;%2&quot;) enthält die Kugel %3, außerhalb von 1 … %4 dieser Lotterie: die Tipps werden abgelehnt.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a win chance: write a share (0,02), a percentage (2 %) or one in N (1/45).</source>
        <translation>&apos;%1&apos; ist keine Gewinnchance: einen Anteil (0,02), einen Prozentsatz (2 %) oder 1 zu N (1/45) schreiben.</translation>
    </message>
    <message>
        <source>On average this series loses money: its expected net result is negative.</source>
        <translation>Im Mittel verliert diese Serie Geld: ihr erwartetes Nettoergebnis ist negativ.</translation>
    </message>
    <message>
        <source>(Steps played until the first win; a win at step i pays that step&apos;s profit, losing every step costs the last step&apos;s cost.)</source>
        <translation>(Schritte, gespielt bis zum ersten Gewinn; ein Gewinn bei Schritt i zahlt den Gewinn dieses Schritts, jeden Schritt zu verlieren kostet die Kosten des letzten Schritts.)</translation>
    </message>
    <message>
        <source>Win chance per step:</source>
        <translation>Gewinnchance je Schritt:</translation>
    </message>
    <message>
        <source>Chance of losing every step:</source>
        <translation>Chance, jeden Schritt zu verlieren:</translation>
    </message>
    <message>
        <source>Money at risk (the stakes of every step):</source>
        <translation>Eingesetztes Geld (die Einsätze jedes Schritts):</translation>
    </message>
    <message>
        <source>Expected net result of the series:</source>
        <translation>Erwartetes Nettoergebnis der Serie:</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) is not the main balls, a &quot;+&quot; and the balls of the second pool (as in &quot;3 7 19 22 31 + 9&quot;): the tickets are refused.</source>
        <translation>Tipp %1 (&quot;%2&quot;) besteht nicht aus den Hauptkugeln, einem &quot;+&quot; und den Kugeln der zweiten Trommel (wie in &quot;3 7 19 22 31 + 9&quot;): die Tipps werden abgelehnt.</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds the ball %3 in its second pool, outside 1 … %4: the tickets are refused.</source>
        <translation>Tipp %1 (&quot;%2&quot;) enthält die Kugel %3 in seiner zweiten Trommel, außerhalb von 1 … %4: die Tipps werden abgelehnt.</translation>
    </message>
    <message>
        <source>Martingale: odds %1, profit %2</source>
        <translation>Martingale: Quote %1, Gewinn %2</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds a &quot;+&quot;, but %3 has no second pool: the tickets are refused.</source>
        <translation>Tipp %1 (&quot;%2&quot;) enthält ein &quot;+&quot;, aber %3 hat keine zweite Trommel: die Tipps werden abgelehnt.</translation>
    </message>
    <message>
        <source>The start stake, %1, is the smallest stake: each step stakes (profit + all spent) / (k − n), rounded to a whole stake, and never less.</source>
        <translation>Der Starteinsatz, %1, ist der kleinste Einsatz: jeder Schritt setzt (Gewinn + alles Ausgegebene) / (k − n), auf einen ganzen Einsatz gerundet, und nie weniger.</translation>
    </message>
    <message>
        <source>The amounts of step %1 pass 64-bit integers; the table stops here.</source>
        <translation>Die Beträge von Schritt %1 übersteigen 64-Bit-Ganzzahlen; die Tabelle endet hier.</translation>
    </message>
</context>
<context>
    <name>Triplets</name>
    <message>
        <source>Triplets:</source>
        <translation>Tripel:</translation>
    </message>
    <message>
        <source>Source Range:</source>
        <translation>Quellreihe:</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>rule %1 needs a &quot;from&quot; date (yyyy-MM-dd) and a &quot;game&quot; (&quot;6x49&quot;, &quot;5x70+1x24&quot;)</source>
        <translation>Regel %1 braucht ein Datum &quot;from&quot; (yyyy-MM-dd) und ein Spiel &quot;game&quot; (&quot;6x49&quot;, &quot;5x70+1x24&quot;)</translation>
    </message>
    <message>
        <source>the rules must run oldest first (rule %1)</source>
        <translation>die Regeln müssen nach Alter geordnet sein, die älteste zuerst (Regel %1)</translation>
    </message>
    <message>
        <source>&quot;rules&quot; must list at least one game</source>
        <translation>&quot;rules&quot; muss mindestens ein Spiel nennen</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must name the &quot;date&quot; column</source>
        <translation>&quot;columns&quot; muss die Spalte &quot;date&quot; nennen</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must name the &quot;balls&quot; columns</source>
        <translation>&quot;columns&quot; muss die Spalten &quot;balls&quot; nennen</translation>
    </message>
    <message>
        <source>&quot;second&quot; and &quot;skip&quot; must be lists of column names</source>
        <translation>&quot;second&quot; und &quot;skip&quot; müssen Listen von Spaltennamen sein</translation>
    </message>
    <message>
        <source>over %1 KB, no preset</source>
        <translation>über %1 KB, keine Voreinstellung</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>kein JSON (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;title&quot; is missing</source>
        <translation>&quot;title&quot; fehlt</translation>
    </message>
    <message>
        <source>&quot;address&quot; must be an http, https or file address</source>
        <translation>&quot;address&quot; muss eine http-, https- oder file-Adresse sein</translation>
    </message>
    <message>
        <source>&quot;format&quot; must be one of %1</source>
        <translation>&quot;format&quot; muss eines von %1 sein</translation>
    </message>
    <message>
        <source>&quot;file&quot; must be a file name without a folder</source>
        <translation>&quot;file&quot; muss ein Dateiname ohne Ordner sein</translation>
    </message>
    <message>
        <source>The preset %1 is not read: %2.</source>
        <translation>Die Voreinstellung %1 wurde nicht gelesen: %2.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read.</source>
        <translation>Die Voreinstellungsdatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; (the presets: %2).</source>
        <translation>Keine Voreinstellung &quot;%1&quot; (die Voreinstellungen: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The source is no zip archive, though its preset says it is zipped.</source>
        <translation>Die Quelle ist kein Zip-Archiv, obwohl ihre Voreinstellung sie als gezippt angibt.</translation>
    </message>
    <message numerus="yes">
        <source>The zip archive holds no single table (%n member(s)).</source>
        <translation>
            <numerusform>Das Zip-Archiv enthält nicht genau eine Tabelle (%n Eintrag).</numerusform>
            <numerusform>Das Zip-Archiv enthält nicht genau eine Tabelle (%n Einträge).</numerusform>
        </translation>
    </message>
    <message>
        <source>The table in the zip archive is larger than a result file may be (%1 MB).</source>
        <translation>Die Tabelle im Zip-Archiv ist größer, als eine Ergebnisdatei sein darf (%1 MB).</translation>
    </message>
    <message>
        <source>The zip archive is damaged: its table does not read.</source>
        <translation>Das Zip-Archiv ist beschädigt: seine Tabelle lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The source is larger than a result file may be (%1 MB).</source>
        <translation>Die Quelle ist größer, als eine Ergebnisdatei sein darf (%1 MB).</translation>
    </message>
    <message>
        <source>The source is no text: binary data where a result table was expected.</source>
        <translation>Die Quelle ist kein Text: Binärdaten, wo eine Ergebnistabelle erwartet wurde.</translation>
    </message>
    <message>
        <source>The source gave a web page, not a result file: the publisher may have moved the file.</source>
        <translation>Die Quelle lieferte eine Webseite, keine Ergebnisdatei: der Herausgeber hat die Datei vielleicht verschoben.</translation>
    </message>
    <message>
        <source>The source is empty.</source>
        <translation>Die Quelle ist leer.</translation>
    </message>
    <message>
        <source>The source reads as %1, not as the preset&apos;s %2: the publisher changed its layout.</source>
        <translation>Die Quelle liest sich als %1, nicht wie in der Voreinstellung als %2: der Herausgeber hat ihren Aufbau geändert.</translation>
    </message>
    <message>
        <source>The history&apos;s game, %1, is none of the preset&apos;s (%2).</source>
        <translation>Das Spiel der Historie, %1, ist keines der Voreinstellung (%2).</translation>
    </message>
</context>
<context>
    <name>WheelMoney</name>
    <message>
        <source>Prize table in money: what the whole wheel wins when j drawn balls are among the chosen numbers, no second-pool ball matched (least / mean / most)</source>
        <translation>Gewinnplan in Geld: was das ganze System gewinnt, wenn j gezogene Kugeln unter den gewählten Zahlen sind, ohne getroffene Kugel der zweiten Trommel (kleinster / mittlerer / größter)</translation>
    </message>
    <message>
        <source>Prize table in money: what the whole wheel wins when j drawn balls are among the chosen numbers (least / mean / most)</source>
        <translation>Gewinnplan in Geld: was das ganze System gewinnt, wenn j gezogene Kugeln unter den gewählten Zahlen sind (kleinster / mittlerer / größter)</translation>
    </message>
    <message>
        <source>not tallied</source>
        <translation>nicht ausgezählt</translation>
    </message>
</context>
<context>
    <name>Wheels</name>
    <message>
        <source>A wheel is made of 2 to %1 chosen numbers, not %2.</source>
        <translation>Ein System besteht aus 2 bis %1 gewählten Zahlen, nicht %2.</translation>
    </message>
    <message>
        <source>The guarantee &quot;%1 if %2&quot; needs 1 ≤ t ≤ m.</source>
        <translation>Die Garantie &quot;%1 if %2&quot; braucht 1 ≤ t ≤ m.</translation>
    </message>
    <message numerus="yes">
        <source>Tickets of %1 numbers over %2 chosen numbers cannot guarantee %3: a ticket holds at least t and fewer than the chosen numbers.</source>
        <translation>
            <numerusform>Tipps aus %1 Zahl über %2 gewählte Zahlen können %3 nicht garantieren: ein Tipp enthält mindestens t und weniger als die gewählten Zahlen.</numerusform>
            <numerusform>Tipps aus %1 Zahlen über %2 gewählte Zahlen können %3 nicht garantieren: ein Tipp enthält mindestens t und weniger als die gewählten Zahlen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The condition m = %1 is more than the %2 chosen numbers.</source>
        <translation>Die Bedingung m = %1 ist mehr als die %2 gewählten Zahlen.</translation>
    </message>
    <message numerus="yes">
        <source>%1 numbers have %2 sets of %3: a wheel is checked over at most %4 of them.</source>
        <translation>
            <numerusform>%1 Zahlen haben %2 Mengen von %3: ein System wird über höchstens %4 davon geprüft.</numerusform>
            <numerusform>%1 Zahlen haben %2 Mengen von %3: ein System wird über höchstens %4 davon geprüft.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel is for %1 numbers, and %2 are chosen.</source>
        <translation>
            <numerusform>Das System ist für %1 Zahlen, und %2 sind gewählt.</numerusform>
            <numerusform>Das System ist für %1 Zahlen, und %2 sind gewählt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schönheim bound</source>
        <translation>Schönheim-Schranke</translation>
    </message>
    <message>
        <source>volume bound</source>
        <translation>Volumenschranke</translation>
    </message>
    <message>
        <source>Line %1: a wheel&apos;s header names v, k, t and m.</source>
        <translation>Zeile %1: der Kopf eines Systems nennt v, k, t und m.</translation>
    </message>
    <message>
        <source>More than %1 tickets: no wheel this program handles.</source>
        <translation>Mehr als %1 Tipps: kein System, das dieses Programm verarbeitet.</translation>
    </message>
    <message>
        <source>The text holds no ticket.</source>
        <translation>Der Text enthält keinen Tipp.</translation>
    </message>
    <message>
        <source>Line %1: %2 is neither a position 1 … %3 nor one of the chosen numbers.</source>
        <translation>Zeile %1: %2 ist weder eine Position 1 … %3 noch eine der gewählten Zahlen.</translation>
    </message>
    <message>
        <source>Line %1: %2 stands twice in the ticket.</source>
        <translation>Zeile %1: %2 steht zweimal im Tipp.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a ticket of %2 numbers in a wheel of tickets of %3.</source>
        <translation>
            <numerusform>Zeile %1: ein Tipp aus %2 Zahlen in einem System aus Tipps zu %3.</numerusform>
            <numerusform>Zeile %1: ein Tipp aus %2 Zahlen in einem System aus Tipps zu %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prize table: tickets with i matches when j drawn balls are among the chosen numbers (least / mean / most)</source>
        <translation>Gewinnplan: Tipps mit i Richtigen, wenn j gezogene Kugeln unter den gewählten Zahlen sind (kleinster / mittlerer / größter)</translation>
    </message>
    <message numerus="yes">
        <source>not tallied: %1 sets of %2 numbers, too many to walk</source>
        <translation>
            <numerusform>nicht ausgezählt: %1 Mengen von %2 Zahlen, zu viele zum Durchlaufen</numerusform>
            <numerusform>nicht ausgezählt: %1 Mengen von %2 Zahlen, zu viele zum Durchlaufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wheel: %1 numbers, tickets of %2, guarantee %3 if %4: %5 tickets</source>
        <translation>
            <numerusform>System: %1 Zahlen, Tipps zu %2, Garantie %3 if %4: %5 Tipps</numerusform>
            <numerusform>System: %1 Zahlen, Tipps zu %2, Garantie %3 if %4: %5 Tipps</numerusform>
        </translation>
    </message>
    <message>
        <source>Chosen numbers: %1</source>
        <translation>Gewählte Zahlen: %1</translation>
    </message>
    <message numerus="yes">
        <source>The guarantee holds: each of the %1 sets of %2 chosen numbers meets a ticket in %3 or more.</source>
        <translation>
            <numerusform>Die Garantie gilt: jede der %1 Mengen von %2 gewählten Zahlen trifft einen Tipp in %3 oder mehr.</numerusform>
            <numerusform>Die Garantie gilt: jede der %1 Mengen von %2 gewählten Zahlen trifft einen Tipp in %3 oder mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>The guarantee fails on %1 of the %2 sets of %3; the first: %4.</source>
        <translation>Die Garantie scheitert an %1 der %2 Mengen von %3; die erste: %4.</translation>
    </message>
    <message numerus="yes">
        <source>Lower bound (%1): %2 tickets; this wheel has %3.</source>
        <translation>
            <numerusform>Untere Schranke (%1): %2 Tipps; dieses System hat %3.</numerusform>
            <numerusform>Untere Schranke (%1): %2 Tipps; dieses System hat %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>     No.   Ticket</source>
        <translation>     Nr.   Tipp</translation>
    </message>
    <message>
        <source>No draw of the lottery lies in the range.</source>
        <translation>Keine Ziehung der Lotterie liegt im Bereich.</translation>
    </message>
    <message numerus="yes">
        <source>How the wheel would have done: draws %1 - %2 (%3 draws)</source>
        <translation>
            <numerusform>Wie sich das System geschlagen hätte: Ziehungen %1 - %2 (%3 Ziehungen)</numerusform>
            <numerusform>Wie sich das System geschlagen hätte: Ziehungen %1 - %2 (%3 Ziehungen)</numerusform>
        </translation>
    </message>
    <message>
        <source>   Draw   Best   tickets with 0 … %1 balls</source>
        <translation>    Nr.  Beste   Tipps mit 0 … %1 Kugeln</translation>
    </message>
    <message>
        <source>Draws with a ticket of %1 or more: %2 of %3</source>
        <translation>Ziehungen mit einem Tipp mit %1 oder mehr: %2 von %3</translation>
    </message>
    <message>
        <source>Tickets by matches over every draw: %1</source>
        <translation>Tipps nach Richtigen über alle Ziehungen: %1</translation>
    </message>
    <message>
        <source>Stopped after %1 s: the best wheel so far.</source>
        <translation>Nach %1 s angehalten: das bisher beste System.</translation>
    </message>
    <message>
        <source>Generated in %1 s.</source>
        <translation>In %1 s erzeugt.</translation>
    </message>
    <message numerus="yes">
        <source>Started from the library&apos;s wheel of %1 tickets.</source>
        <translation>
            <numerusform>Ausgehend vom System der Bibliothek mit %1 Tipps.</numerusform>
            <numerusform>Ausgehend vom System der Bibliothek mit %1 Tipps.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2 is no whole number 0 … 2147483647.</source>
        <translation>Zeile %1: %2 ist keine ganze Zahl 0 … 2147483647.</translation>
    </message>
    <message>
        <source>Line %1: %2 is neither a position nor a chosen number.</source>
        <translation>Zeile %1: %2 ist weder eine Position noch eine gewählte Zahl.</translation>
    </message>
    <message>
        <source>Line %1: the chosen number %2 is not one of 1 … %3.</source>
        <translation>Zeile %1: die gewählte Zahl %2 ist keine von 1 … %3.</translation>
    </message>
    <message>
        <source>Line %1: the chosen number %2 stands twice.</source>
        <translation>Zeile %1: die gewählte Zahl %2 steht zweimal.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: the header names %2 chosen numbers for a wheel of %3.</source>
        <translation>
            <numerusform>Zeile %1: der Kopf nennt %2 gewählte Zahlen für ein System aus %3.</numerusform>
            <numerusform>Zeile %1: der Kopf nennt %2 gewählte Zahlen für ein System aus %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 numbers have %2 sets of %3: the generator keeps a count for each of at most %4 of them (a wheel this large can be verified, not generated).</source>
        <translation>
            <numerusform>%1 Zahlen haben %2 Mengen von %3: der Generator führt eine Zählung für jede von höchstens %4 davon (ein so großes System kann verifiziert, nicht erzeugt werden).</numerusform>
            <numerusform>%1 Zahlen haben %2 Mengen von %3: der Generator führt eine Zählung für jede von höchstens %4 davon (ein so großes System kann verifiziert, nicht erzeugt werden).</numerusform>
        </translation>
    </message>
    <message>
        <source>The chosen numbers hold &quot;%1&quot;: give whole numbers 1 … %2 parted by blanks or commas, and ranges as &quot;1 .. 10&quot;.</source>
        <translation>Die gewählten Zahlen enthalten &quot;%1&quot;: ganze Zahlen 1 … %2 angeben, durch Leerzeichen oder Kommas getrennt, und Bereiche als &quot;1 .. 10&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>The chosen numbers %1 are above %2, the lottery&apos;s largest ball.</source>
        <translation>
            <numerusform>Die gewählten Zahlen %1 liegen über %2, der größten Kugel der Lotterie.</numerusform>
            <numerusform>Die gewählten Zahlen %1 liegen über %2, der größten Kugel der Lotterie.</numerusform>
        </translation>
    </message>
    <message>
        <source>First the least tickets with %1 or more matches: the guarantee makes it 1 or more once j reaches %2.</source>
        <translation>Zuerst die wenigsten Tipps mit %1 oder mehr Richtigen: die Garantie macht es 1 oder mehr, sobald j %2 erreicht.</translation>
    </message>
    <message>
        <source>not tallied: the work was stopped</source>
        <translation>nicht ausgezählt: die Arbeit wurde angehalten</translation>
    </message>
    <message>
        <source>Verification stopped when interrupted: no guarantee is claimed.</source>
        <translation>Verifikation bei Unterbrechung angehalten: keine Garantie wird beansprucht.</translation>
    </message>
    <message>
        <source>Verification stopped at the budget: no guarantee is claimed.</source>
        <translation>Verifikation am Budget angehalten: keine Garantie wird beansprucht.</translation>
    </message>
    <message>
        <source>As few tickets as the bound: no wheel of this shape has fewer, so this one is proven minimal.</source>
        <translation>So wenige Tipps wie die Schranke: kein System dieser Form hat weniger, also ist dieses nachweislich minimal.</translation>
    </message>
    <message>
        <source>published bound, %1</source>
        <translation>veröffentlichte Schranke, %1</translation>
    </message>
    <message>
        <source>Best published: %1 (%2).</source>
        <translation>Bestes veröffentlichtes: %1 (%2).</translation>
    </message>
    <message>
        <source>The key numbers hold &quot;%1&quot;: give the keys as whole numbers parted by blanks or commas.</source>
        <translation>Die Bankzahlen enthalten &quot;%1&quot;: die Bankzahlen als ganze Zahlen angeben, durch Leerzeichen oder Kommas getrennt.</translation>
    </message>
    <message>
        <source>The key %1 is given twice.</source>
        <translation>Die Bankzahl %1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>The key %1 is not among the chosen numbers.</source>
        <translation>Die Bankzahl %1 ist keine der gewählten Zahlen.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys leave no room on tickets of %1 numbers: give fewer keys than a ticket holds.</source>
        <translation>
            <numerusform>%n Bankzahl lässt keinen Platz auf Tipps zu %1 Zahlen: weniger Bankzahlen angeben, als ein Tipp enthält.</numerusform>
            <numerusform>%n Bankzahlen lassen keinen Platz auf Tipps zu %1 Zahlen: weniger Bankzahlen angeben, als ein Tipp enthält.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys cannot all be among %1 drawn balls: give at most m keys.</source>
        <translation>
            <numerusform>%n Bankzahl kann nicht unter %1 gezogenen Kugeln sein: höchstens m Bankzahlen angeben.</numerusform>
            <numerusform>%n Bankzahlen können nicht alle unter %1 gezogenen Kugeln sein: höchstens m Bankzahlen angeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ticket %1 lacks the key %2: with keys, every ticket holds every key.</source>
        <translation>Tipp %1 fehlt die Bankzahl %2: mit Bankzahlen enthält jeder Tipp jede Bankzahl.</translation>
    </message>
    <message>
        <source>Prize table: tickets with i matches when j drawn balls are among the chosen numbers, the keys among them (least / mean / most)</source>
        <translation>Gewinnplan: Tipps mit i Richtigen, wenn j gezogene Kugeln unter den gewählten Zahlen sind, die Bankzahlen darunter (kleinster / mittlerer / größter)</translation>
    </message>
    <message numerus="yes">
        <source>The guarantee holds for the draws holding the keys: each of the %1 sets of %2 chosen numbers holding them meets a ticket in %3 or more.</source>
        <translation>
            <numerusform>Die Garantie gilt für die Ziehungen, die die Bankzahlen enthalten: jede der %1 Mengen von %2 gewählten Zahlen, die sie enthält, trifft einen Tipp in %3 oder mehr.</numerusform>
            <numerusform>Die Garantie gilt für die Ziehungen, die die Bankzahlen enthalten: jede der %1 Mengen von %2 gewählten Zahlen, die sie enthalten, trifft einen Tipp in %3 oder mehr.</numerusform>
        </translation>
    </message>
    <message>
        <source>The guarantee fails on %1 of the %2 sets of %3 holding the keys; the first: %4.</source>
        <translation>Die Garantie scheitert an %1 der %2 Mengen von %3, die die Bankzahlen enthalten; die erste: %4.</translation>
    </message>
    <message>
        <source>Key %1 is on every ticket: the guarantee holds for the draws holding it.</source>
        <translation>Bankzahl %1 steht auf jedem Tipp: die Garantie gilt für die Ziehungen, die sie enthalten.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Keys %1 are on every ticket: the guarantee holds for the draws holding both keys.</source>
        <translation>Bankzahlen %1 stehen auf jedem Tipp: die Garantie gilt für die Ziehungen, die beide Bankzahlen enthalten.</translation>
    </message>
    <message numerus="yes">
        <source>Keys %1 are on every ticket: the guarantee holds for the draws holding all %n keys.</source>
        <translation>
            <numerusform>Bankzahlen %1 stehen auf jedem Tipp: die Garantie gilt für die Ziehungen, die die %n Bankzahl enthalten.</numerusform>
            <numerusform>Bankzahlen %1 stehen auf jedem Tipp: die Garantie gilt für die Ziehungen, die alle %n Bankzahlen enthalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The keys alone hold %1 matches: one ticket is enough; this wheel has %2.</source>
        <translation>Die Bankzahlen allein ergeben %1 Richtige: ein Tipp genügt; dieses System hat %2.</translation>
    </message>
    <message>
        <source>Tickets holding each number: the counts differ by at most %1.</source>
        <translation>Tipps, die jede Zahl enthalten: die Anzahlen unterscheiden sich um höchstens %1.</translation>
    </message>
    <message>
        <source>Tickets holding each number: the counts of the numbers besides the keys differ by at most %1.</source>
        <translation>Tipps, die jede Zahl enthalten: die Anzahlen der Zahlen neben den Bankzahlen unterscheiden sich um höchstens %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no guarantee: write T if M, e.g. 3 if 4.</source>
        <translation>&quot;%1&quot; ist keine Garantie: T if M schreiben, z. B. 3 if 4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a guarantee T if M needs 1 ≤ T ≤ M ≤ %2.</source>
        <translation>&quot;%1&quot;: eine Garantie T if M braucht 1 ≤ T ≤ M ≤ %2.</translation>
    </message>
    <message>
        <source>No guarantee is given: write T if M, e.g. 3 if 4.</source>
        <translation>Keine Garantie angegeben: T if M schreiben, z. B. 3 if 4.</translation>
    </message>
    <message>
        <source>The guarantee must be 1 … %1: a ticket holds at most the %1 balls of a combination, not %2.</source>
        <translation>Die Garantie muss 1 … %1 sein: ein Tipp enthält höchstens die %1 Kugeln einer Kombination, nicht %2.</translation>
    </message>
    <message>
        <source>The forecast kept %1 combinations: the wheel takes at most %2 (tick more filters).</source>
        <translation>Die Prognose behielt %1 Kombinationen: das System nimmt höchstens %2 (mehr Filter anhaken).</translation>
    </message>
    <message>
        <source>Combinations of %1 balls: the wheel takes combinations of at most %2.</source>
        <translation>Kombinationen aus %1 Kugeln: das System nimmt Kombinationen aus höchstens %2.</translation>
    </message>
    <message>
        <source>The wheel&apos;s index would hold %1 entries (C(%2, %3) for each of %4 combinations) and %5 sets of %3 of their %6 balls: at most %7 of each. Take fewer combinations or another guarantee.</source>
        <translation>Der Index des Systems würde %1 Einträge enthalten (C(%2, %3) für jede von %4 Kombinationen) und %5 Mengen von %3 ihrer %6 Kugeln: höchstens %7 von jedem. Weniger Kombinationen oder eine andere Garantie nehmen.</translation>
    </message>
    <message>
        <source>Wheel of the survivors: &quot;%1 if %2&quot; over %3 combinations</source>
        <translation>System aus den Verbliebenen: &quot;%1 if %2&quot; über %3 Kombinationen</translation>
    </message>
    <message>
        <source>Cancelled before a wheel was found.</source>
        <translation>Abgebrochen, bevor ein System gefunden war.</translation>
    </message>
    <message numerus="yes">
        <source>Tickets: %n, found in %1 s.</source>
        <translation>
            <numerusform>Tipps: %n, gefunden in %1 s.</numerusform>
            <numerusform>Tipps: %n, gefunden in %1 s.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: the smallest wheel found until then.</source>
        <translation>Abgebrochen: das bis dahin kleinste gefundene System.</translation>
    </message>
    <message>
        <source>Verified: whichever of the %1 combinations is drawn, some ticket holds %2 of its balls.</source>
        <translation>Verifiziert: welche der %1 Kombinationen auch gezogen wird, ein Tipp enthält %2 ihrer Kugeln.</translation>
    </message>
    <message>
        <source>Not verified: %1 of the %2 combinations have no ticket holding %3 of their balls.</source>
        <translation>Nicht verifiziert: %1 der %2 Kombinationen haben keinen Tipp, der %3 ihrer Kugeln enthält.</translation>
    </message>
    <message>
        <source>Prize table of both pools: a draw&apos;s best ticket, main + second-pool matches, when j drawn balls are among the chosen numbers and c drawn second-pool balls among the chosen ones (least / most)</source>
        <translation>Gewinnplan beider Trommeln: der beste Tipp einer Ziehung, Richtige Haupt- + zweite Trommel, wenn j gezogene Kugeln unter den gewählten Zahlen sind und c gezogene Kugeln der zweiten Trommel unter den gewählten (kleinster / größter)</translation>
    </message>
    <message>
        <source>not tallied: too long to walk, or the work was stopped</source>
        <translation>nicht ausgezählt: zu lang zum Durchlaufen, oder die Arbeit wurde angehalten</translation>
    </message>
    <message>
        <source>The wheel&apos;s tickets hold %1 numbers, not the %2 spots asked.</source>
        <translation>Die Tipps des Systems enthalten %1 Zahlen, nicht die gewünschten %2 Kreuze.</translation>
    </message>
    <message>
        <source>Every ticket plays no ball of the second pool.</source>
        <translation>Kein Tipp spielt eine Kugel der zweiten Trommel.</translation>
    </message>
    <message>
        <source>The tickets play the second pool as well: matches are written &quot;main + second&quot;.</source>
        <translation>Die Tipps spielen auch die zweite Trommel: Richtige werden &quot;Haupt + zweite&quot; geschrieben.</translation>
    </message>
    <message>
        <source>   Draw    Best   tickets with 0 … %1 balls of the main pool</source>
        <translation>    Nr.   Beste   Tipps mit 0 … %1 Kugeln der Haupttrommel</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the key position %2 is not one of 1 … %3.</source>
        <translation>Zeile %1: die Bankposition %2 ist keine von 1 … %3.</translation>
    </message>
    <message>
        <source>Line %1: the key position %2 stands twice.</source>
        <translation>Zeile %1: die Bankposition %2 steht zweimal.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: %n keys leave no room on tickets of %2 numbers.</source>
        <translation>
            <numerusform>Zeile %1: %n Bankzahl lässt keinen Platz auf Tipps zu %2 Zahlen.</numerusform>
            <numerusform>Zeile %1: %n Bankzahlen lassen keinen Platz auf Tipps zu %2 Zahlen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: %n keys cannot all be among %2 drawn balls.</source>
        <translation>
            <numerusform>Zeile %1: %n Bankzahl kann nicht unter %2 gezogenen Kugeln sein.</numerusform>
            <numerusform>Zeile %1: %n Bankzahlen können nicht alle unter %2 gezogenen Kugeln sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: the ticket lacks the key position %2, which every ticket holds.</source>
        <translation>Zeile %1: dem Tipp fehlt die Bankposition %2, die jeder Tipp enthält.</translation>
    </message>
    <message>
        <source>Verification of %1 if %2 stopped when interrupted: that guarantee is not claimed.</source>
        <translation>Verifikation von %1 if %2 bei Unterbrechung angehalten: diese Garantie wird nicht beansprucht.</translation>
    </message>
    <message>
        <source>Verification of %1 if %2 stopped at the budget: that guarantee is not claimed.</source>
        <translation>Verifikation von %1 if %2 am Budget angehalten: diese Garantie wird nicht beansprucht.</translation>
    </message>
    <message>
        <source>%1 of %2 if %3</source>
        <translation>%1 für %2 if %3</translation>
    </message>
</context>
<context>
    <name>WinStatistic</name>
    <message>
        <source>Total combinations = </source>
        <translation>Kombinationen ges. = </translation>
    </message>
    <message>
        <source>Matches %1         = </source>
        <translation>Richtige %1        = </translation>
    </message>
</context>
</TS>
