<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>TCli</name>
    <message>
        <source>The first draw tested (default: the 100th before the last).</source>
        <translation>Первый проверяемый тираж (по умолчанию: 100-й до последнего).</translation>
    </message>
    <message>
        <source>The last draw tested (default: the last draw).</source>
        <translation>Последний проверяемый тираж (по умолчанию: последний тираж).</translation>
    </message>
    <message>
        <source>Output format (default text).</source>
        <translation>Формат вывода (по умолчанию text).</translation>
    </message>
    <message>
        <source>With --format svg: the chart of the survivors per draw (hits red).</source>
        <translation>С --format svg: график оставшихся комбинаций по тиражам (попадания красным).</translation>
    </message>
    <message>
        <source>lotrix-cli backtest: --format svg needs --output FILE</source>
        <translation>lotrix-cli backtest: для --format svg нужен --output FILE</translation>
    </message>
    <message>
        <source>Threads of the walks (default 0: all cores).</source>
        <translation>Потоки обходов (по умолчанию 0: все ядра).</translation>
    </message>
    <message>
        <source>test the forecast filters over a range of past draws</source>
        <translation>проверить фильтры прогноза на диапазоне прошедших тиражей</translation>
    </message>
    <message>
        <source>lotrix-cli backtest: a filter range was cut</source>
        <translation>lotrix-cli backtest: диапазон фильтра был обрезан</translation>
    </message>
    <message>
        <source>D: the balls drawn</source>
        <translation>D: выпавшие шары</translation>
    </message>
    <message>
        <source>L: the highest ball</source>
        <translation>L: наибольший шар</translation>
    </message>
    <message>
        <source>B: the matched balls, %1..%2 (default %3). The number is grouped by the locale&apos;s thousands separator.</source>
        <translation>B: угаданные шары, %1..%2 (по умолчанию %3). Число группируется разделителем тысяч текущей локали.</translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 needs an amount of 0 or more, not &quot;%2&quot;</source>
        <translation>lotrix-cli: для --%1 нужна сумма 0 или больше, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>k, the payout factor of a winning stake (default 45,0; &quot;,&quot; or &quot;.&quot; as the decimal separator, an exponent allowed).</source>
        <translation>k, коэффициент выплаты выигрышной ставки (по умолчанию 45,0; десятичный разделитель &quot;,&quot; или &quot;.&quot;, допускается экспонента).</translation>
    </message>
    <message>
        <source>S0, the smallest stake (default 20; its first number).</source>
        <translation>S0, наименьшая ставка (по умолчанию 20; её первое число).</translation>
    </message>
    <message>
        <source>n, the stakes placed per step (default 1).</source>
        <translation>n, число ставок на шаг (по умолчанию 1).</translation>
    </message>
    <message>
        <source>C0, the money already spent (default 0).</source>
        <translation>C0, уже потраченные деньги (по умолчанию 0).</translation>
    </message>
    <message>
        <source>P, the profit wanted (default 1000).</source>
        <translation>P, желаемый профит (по умолчанию 1000).</translation>
    </message>
    <message>
        <source>N, the number of steps</source>
        <translation>N, число шагов</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Показать эту справку.</translation>
    </message>
    <message>
        <source>Usage: </source>
        <translation>Использование: </translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 must be one of %2, not &quot;%3&quot;</source>
        <translation>lotrix-cli: значение --%1 должно быть одним из %2, а не &quot;%3&quot;</translation>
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
        <translation>Форматы: text — отчёт простыми строками; ansi добавляет цвета терминала; html —
самостоятельная страница; json — стабильный контракт для скриптов:
  {&quot;lines&quot;:[{&quot;text&quot;:&quot;...&quot;,&quot;spans&quot;:[{&quot;col&quot;:0,&quot;len&quot;:2,&quot;color&quot;:&quot;#ff0000&quot;,
    &quot;background&quot;:&quot;#ffffff&quot;,&quot;bold&quot;:true}]}]}
  Все строки отчёта по порядку; каждый span отмечает len символов начиная с col (счёт
  в символах, а не в байтах) и применяется по порядку, более поздние span имеют
  приоритет. &quot;color&quot; и &quot;bold&quot; равны null, когда span их не меняет; &quot;background&quot;
  задан всегда.
</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source> left</source>
        <translation> осталось</translation>
    </message>
    <message>
        <source>Draws in the code history</source>
        <translation>Тиражей в истории кодов</translation>
    </message>
    <message>
        <source>Add the code history and its frequency table.</source>
        <translation>Добавить историю кодов и её таблицу частот.</translation>
    </message>
    <message>
        <source>Add the frequency table of the pooled differences and the zones.</source>
        <translation>Добавить таблицу частот всех разниц окна и зоны.</translation>
    </message>
    <message>
        <source>print the history as the draws panel shows it, or save it</source>
        <translation>вывести историю так, как её показывает панель тиражей, или сохранить её</translation>
    </message>
    <message>
        <source>The draws file.</source>
        <translation>Файл тиражей.</translation>
    </message>
    <message>
        <source>Balls of each draw in ascending order.</source>
        <translation>Шары каждого тиража по возрастанию.</translation>
    </message>
    <message>
        <source>Write the history to OUT instead of printing it.</source>
        <translation>Записать историю в OUT вместо вывода на экран.</translation>
    </message>
    <message>
        <source>lotrix-cli draws: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli draws: укажите ровно один FILE (см. --help)</translation>
    </message>
    <message>
        <source>H: the length of the value series</source>
        <translation>H: длина ряда значений</translation>
    </message>
    <message>
        <source>write a table of rows as a workbook (.xlsx), a document (.docx) or text</source>
        <translation>записать таблицу строк как книгу Excel (.xlsx), документ Word (.docx) или текст</translation>
    </message>
    <message>
        <source>Writes the rows of a text table (one row per line that holds numbers, &quot;-&quot;: standard
input) as the window&apos;s File -&gt; Export does: OUT ending in .xlsx is a workbook with one
number per cell, .docx a document with one table, any other name the clipboard text.
At most 2,000 rows for a workbook or document, 1,000,000 for the text.</source>
        <translation>Записывает строки текстовой таблицы (по одной на каждую строку с числами; &quot;-&quot;: стандартный
ввод) так же, как Файл -&gt; Экспорт окна: OUT с окончанием .xlsx — книга Excel с одним
числом в ячейке, .docx — документ Word с одной таблицей, любое другое имя — текст буфера
обмена. Не более 2,000 строк для книги или документа, 1,000,000 для текста.</translation>
    </message>
    <message>
        <source>The table to export.</source>
        <translation>Таблица для экспорта.</translation>
    </message>
    <message>
        <source>The file to write.</source>
        <translation>Файл для записи.</translation>
    </message>
    <message>
        <source>lotrix-cli export: give --rows FILE and --to OUT (see --help)</source>
        <translation>lotrix-cli export: укажите --rows FILE и --to OUT (см. --help)</translation>
    </message>
    <message>
        <source>Sort both frequency tables by count.</source>
        <translation>Сортировать обе таблицы частот по количеству.</translation>
    </message>
    <message>
        <source>Show where each value occurs in the series.</source>
        <translation>Показать, где встречается каждое значение ряда.</translation>
    </message>
    <message>
        <source>List the frequency table by sum instead of by count.</source>
        <translation>Выводить таблицу частот по сумме, а не по количеству.</translation>
    </message>
    <message>
        <source>V: the level</source>
        <translation>V: уровень</translation>
    </message>
    <message>
        <source>A hit is a sum &gt;= V (default: a sum &lt;= V).</source>
        <translation>Попадание — сумма &gt;= V (по умолчанию: сумма &lt;= V).</translation>
    </message>
    <message>
        <source>run a forecast (&quot;New&quot;) and print its result pane</source>
        <translation>выполнить прогноз (&quot;New&quot;) и вывести его панель результатов</translation>
    </message>
    <message>
        <source>M, the size of the automatic selection (%1..%2, default %3).</source>
        <translation>M, размер автоматической выборки (%1..%2, по умолчанию %3).</translation>
    </message>
    <message>
        <source>all (default; the selection above 1.000.000 rows) or auto.</source>
        <translation>all (по умолчанию; свыше 1.000.000 строк — выборка) или auto.</translation>
    </message>
    <message>
        <source>Seed of the automatic selection (default: the clock).</source>
        <translation>Зерно автоматической выборки (по умолчанию: текущее время).</translation>
    </message>
    <message>
        <source>Threads of the walk (default 0: all cores).</source>
        <translation>Потоки обхода (по умолчанию 0: все ядра).</translation>
    </message>
    <message>
        <source>After the run, write the table the showing displayed to OUT as File -&gt; Export does (.xlsx a workbook, .docx a document, any other name the clipboard text).</source>
        <translation>После выполнения записать показанную таблицу в OUT так же, как Файл -&gt; Экспорт (.xlsx — книга Excel, .docx — документ Word, любое другое имя — текст буфера обмена).</translation>
    </message>
    <message>
        <source>Ticks any-range filter I (0..9) with the ball set TEXT
                              and the allowed numbers of its balls WINTEXT. Repeatable.
</source>
        <translation>Отмечает фильтр произвольного ряда I (0..9) с набором шаров TEXT
                              и допустимым числом его шаров WINTEXT. Можно повторять.
</translation>
    </message>
    <message>
        <source>lotrix-cli %1: --any-range needs I (0..9), TEXT and WINTEXT</source>
        <translation>lotrix-cli %1: для --any-range нужны I (0..9), TEXT и WINTEXT</translation>
    </message>
    <message>
        <source>Filter 01: allowed numbers of even balls, e.g. &quot; 1 .. 4&quot;.</source>
        <translation>Фильтр 01: допустимое число чётных шаров, например &quot; 1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>Filter 02: allowed numbers of consecutive pairs, e.g. &quot; 0 1&quot;.</source>
        <translation>Фильтр 02: допустимое число пар последовательных шаров, например &quot; 0 1&quot;.</translation>
    </message>
    <message>
        <source>Filter 03: allowed sums, e.g. &quot; 72 .. 107 120 .. 124&quot;.</source>
        <translation>Фильтр 03: допустимые суммы, например &quot; 72 .. 107 120 .. 124&quot;.</translation>
    </message>
    <message>
        <source>Filter 04: first / last ball, e.g. &quot; 1 .. 10 / 25 .. 36&quot;.</source>
        <translation>Фильтр 04: первый / последний шар, например &quot; 1 .. 10 / 25 .. 36&quot;.</translation>
    </message>
    <message>
        <source>Filter 05: hot/warm/cold codes, e.g. &quot;212  122  0XX&quot;.</source>
        <translation>Фильтр 05: коды горячих/тёплых/холодных, например &quot;212  122  0XX&quot;.</translation>
    </message>
    <message>
        <source>Filter 06: difference zone codes, e.g. &quot;211  121  0XX&quot;.</source>
        <translation>Фильтр 06: коды зон разниц, например &quot;211  121  0XX&quot;.</translation>
    </message>
    <message>
        <source>lotrix-cli %1: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli %1: укажите ровно один FILE (см. --help)</translation>
    </message>
    <message>
        <source>H: the draws before T in the history lines</source>
        <translation>H: тиражи до T в строках истории</translation>
    </message>
    <message>
        <source>O: the draws before T whose balls feed the ball frequency table, %1..%2 (default: the hot window P = round(10 x MaxBall / BallsInDraw)).</source>
        <translation>O: тиражи до T, шары которых учитывает таблица частот шаров, %1..%2 (по умолчанию: горячее окно P = round(10 x MaxBall / BallsInDraw)).</translation>
    </message>
    <message>
        <source>Add the Markov tables of Total and Win of the three classes.</source>
        <translation>Добавить таблицы Маркова Total и Win трёх классов.</translation>
    </message>
    <message>
        <source>Add the WinCodes of the history and their frequency table.</source>
        <translation>Добавить ВинКоды истории и их таблицу частот.</translation>
    </message>
    <message>
        <source>Add the frequency table of the balls of the last O draws.</source>
        <translation>Добавить таблицу частот шаров последних O тиражей.</translation>
    </message>
    <message>
        <source>Sort that table by frequency.</source>
        <translation>Сортировать эту таблицу по частоте.</translation>
    </message>
    <message>
        <source>lotrix-cli: --seed needs a whole number, not &quot;%1&quot;</source>
        <translation>lotrix-cli: для --seed нужно целое число, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>lotrix-cli: --intervals needs a json list of texts, e.g. &apos;[&quot;1 .. 9&quot;]&apos;</source>
        <translation>lotrix-cli: для --intervals нужен json-список текстов, например &apos;[&quot;1 .. 9&quot;]&apos;</translation>
    </message>
    <message>
        <source>lotrix-cli: at most %1 intervals</source>
        <translation>lotrix-cli: не более %1 интервалов</translation>
    </message>
    <message>
        <source>Start from the stored interval set N, 0..9 (read, never written).</source>
        <translation>Начать с хранимого набора интервалов N, 0..9 (только чтение, никогда не записывается).</translation>
    </message>
    <message>
        <source>Several interval texts at once, as a json list: &apos;[&quot;1 .. 9&quot;,&quot;&quot;,&quot;10 .. 18&quot;]&apos;.</source>
        <translation>Несколько текстов интервалов сразу, json-списком: &apos;[&quot;1 .. 9&quot;,&quot;&quot;,&quot;10 .. 18&quot;]&apos;.</translation>
    </message>
    <message>
        <source>The next interval text, e.g. &quot;1 .. 9&quot; (repeatable; after --intervals).</source>
        <translation>Следующий текст интервала, например &quot;1 .. 9&quot; (можно повторять; после --intervals).</translation>
    </message>
    <message>
        <source>H: past draws in each Win history</source>
        <translation>H: прошлые тиражи в каждой истории Win</translation>
    </message>
    <message>
        <source>Add a Markov table for each interval.</source>
        <translation>Добавить таблицу Маркова для каждого интервала.</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli COMMAND [arguments]

Lotrix studies the history of one number lottery (K balls out of N). A draws file
holds one draw per line: the draw number, then the balls. Its name gives the
lottery: &quot;5x36 results.txt&quot; is 5 balls out of 36.

Commands:
</source>
        <translation>Использование: lotrix-cli COMMAND [аргументы]

Lotrix исследует историю одной числовой лотереи (K шаров из N). Файл тиражей
содержит по одному тиражу в строке: номер тиража, затем шары. Его имя задаёт
лотерею: &quot;5x36 results.txt&quot; — 5 шаров из 36.

Команды:
</translation>
    </message>
    <message>
        <source>lotrix-cli: unknown command &quot;%1&quot;</source>
        <translation>lotrix-cli: неизвестная команда &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Leave the rows of T .. T + 9 unfilled (&quot;Show next&quot; unticked).</source>
        <translation>Оставить строки T .. T + 9 незаполненными (флажок &quot;Показывать следующие&quot; снят).</translation>
    </message>
    <message>
        <source>lotrix-cli: --%1 needs a whole number, not &quot;%2&quot;</source>
        <translation>lotrix-cli: для --%1 нужно целое число, а не &quot;%2&quot;</translation>
    </message>
    <message>
        <source>, %1..%2 (default %3).</source>
        <translation>, %1..%2 (по умолчанию %3).</translation>
    </message>
    <message>
        <source>The analysed draw T (default: the next, undrawn draw).</source>
        <translation>Анализируемый тираж T (по умолчанию: следующий, ещё не разыгранный тираж).</translation>
    </message>
    <message>
        <source>The candidate table: one row per line of FILE (&quot;-&quot;: standard input) that holds numbers, read as the clipboard text is read (without it there is no table).</source>
        <translation>Таблица кандидатов: по одной строке на каждую строку FILE (&quot;-&quot;: стандартный ввод), содержащую числа; читается так же, как текст буфера обмена (без этой опции таблицы нет).</translation>
    </message>
    <message>
        <source>W: the past draws compared</source>
        <translation>W: сравниваемые прошлые тиражи</translation>
    </message>
    <message>
        <source>lotrix-cli report past-matches: --filter and --filter-text exclude each other</source>
        <translation>lotrix-cli report past-matches: --filter и --filter-text исключают друг друга</translation>
    </message>
    <message>
        <source>Write the kept rows to FILE as the clipboard text (&quot;в Буфер&quot;).</source>
        <translation>Записать оставшиеся строки в FILE как текст буфера обмена (&quot;в Буфер&quot;).</translation>
    </message>
    <message>
        <source>Filter by this match filter (&quot;Фильтровать&quot; ticked): allowed values of the count of draws sharing 0, 1, 2, ... balls, the groups separated by &quot;/&quot;, each a number list, an empty group allowing anything (&quot;10..30 / 0..5&quot;).</source>
        <translation>Фильтровать по этому фильтру совпадений (флажок &quot;Фильтровать&quot; отмечен): допустимые значения числа тиражей, имеющих 0, 1, 2, ... общих шаров; группы разделены &quot;/&quot;, каждая — список чисел, пустая группа допускает всё (&quot;10..30 / 0..5&quot;).</translation>
    </message>
    <message>
        <source>The match filter field with &quot;Фильтровать&quot; unticked: only rewritten, every row kept.</source>
        <translation>Поле фильтра совпадений при снятом флажке &quot;Фильтровать&quot;: только перезаписывается, все строки остаются.</translation>
    </message>
    <message>
        <source>Hh: the real draws listed</source>
        <translation>Hh: показываемые реальные тиражи</translation>
    </message>
    <message>
        <source>For each of the draws T-Hh .. T-1, how many of its W predecessors shared 0, 1, .., K balls with it; then per match count its series (newest first) and how often each value occurs in it (under its heading, each value padded to 5 characters and its count to 15).</source>
        <translation>Для каждого из тиражей T-Hh .. T-1 — сколько из его W предшественников имели с ним 0, 1, .., K общих шаров; затем для каждого числа совпадений — его ряд (новые первыми) и как часто в нём встречается каждое значение (под его заголовком; каждое значение дополнено до 5 символов, его количество — до 15).</translation>
    </message>
    <message>
        <source>lotrix-cli: a report of more than 100,000 lines or 10,000,000 characters is not written as PDF (this one has %1 lines, %2 characters); use --format html or text</source>
        <translation>lotrix-cli: отчёт более чем из 100,000 строк или 10,000,000 символов не записывается в PDF (в этом строк: %1, символов: %2); используйте --format html или text</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: these parameters give nothing to chart</source>
        <translation>lotrix-cli report %1: при этих параметрах на графике нечего показать</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: this report has no chart (these have: %2)</source>
        <translation>lotrix-cli report %1: у этого отчёта нет графика (он есть у: %2)</translation>
    </message>
    <message>
        <source>R: balls per range</source>
        <translation>R: шаров в ряду</translation>
    </message>
    <message>
        <source>P: ranges in the pool</source>
        <translation>P: рядов в пуле</translation>
    </message>
    <message>
        <source>The balls the ranges are drawn from (default: all).</source>
        <translation>Шары, из которых составляются ряды (по умолчанию: все).</translation>
    </message>
    <message>
        <source>Seed of the random fill (default: the clock).</source>
        <translation>Зерно случайного заполнения (по умолчанию: текущее время).</translation>
    </message>
    <message>
        <source>The series as typed: every run of digits is one value. The deviation is the sum of its first tenth over the sum of its last tenth.</source>
        <translation>Ряд в том виде, как введён: каждая последовательность цифр — одно значение. Отклонение — сумма его первой десятой части, делённая на сумму последней десятой части.</translation>
    </message>
    <message>
        <source>The pool report&apos;s deviation is this of its series: for every available ball, the number of ranges holding it, sorted ascending.</source>
        <translation>Отклонение отчёта пула — это отклонение его ряда чисел: для каждого доступного шара — число содержащих его рядов, по возрастанию.</translation>
    </message>
    <message>
        <source>The series, newest value first: every run of digits is one value.</source>
        <translation>Ряд, новые значения первыми: каждая последовательность цифр — одно значение.</translation>
    </message>
    <message>
        <source>Sort the frequency table by count.</source>
        <translation>Сортировать таблицу частот по количеству.</translation>
    </message>
    <message>
        <source>Show the gaps between the occurrences of each value.</source>
        <translation>Показать шаги между появлениями каждого значения.</translation>
    </message>
    <message>
        <source>Sort the gaps after the first one.</source>
        <translation>Сортировать шаги после первого.</translation>
    </message>
    <message>
        <source>Add the Markov table of the series.</source>
        <translation>Добавить таблицу Маркова ряда.</translation>
    </message>
    <message>
        <source>Past draws listed</source>
        <translation>Показываемые прошлые тиражи</translation>
    </message>
    <message>
        <source>Draws in the source group</source>
        <translation>Тиражей в исходной группе</translation>
    </message>
    <message>
        <source>From a draw back to the newest draw of its group</source>
        <translation>Отступ от тиража до новейшего тиража его группы</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --%2 %3 is required</source>
        <translation>lotrix-cli report %1: требуется --%2 %3</translation>
    </message>
    <message>
        <source>The file to write instead of standard output; needed by --format pdf (at most 100,000 lines or 10,000,000 characters) and svg (%1).</source>
        <translation>Файл для записи вместо стандартного вывода; нужен для --format pdf (не более 100,000 строк или 10,000,000 символов) и svg (%1).</translation>
    </message>
    <message>
        <source>the report&apos;s charts, one under another</source>
        <translation>графики отчёта, один под другим</translation>
    </message>
    <message>
        <source>none: this report has no chart</source>
        <translation>none: у этого отчёта нет графика</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: unexpected arguments (see --help)</source>
        <translation>lotrix-cli report %1: лишние аргументы (см. --help)</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: its --output is the file of its rows</source>
        <translation>lotrix-cli report %1: --output этого отчёта — файл его строк</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --format pdf and svg need --output FILE</source>
        <translation>lotrix-cli report %1: для --format pdf и svg нужен --output FILE</translation>
    </message>
    <message>
        <source>run one report and print it (see: report --help)</source>
        <translation>построить один отчёт и вывести его (см. report --help)</translation>
    </message>
    <message>
        <source>The foton kind: Single, Double (default), Triple, Four, Drop2.3, Drop2.4 or Drop3.4 (&quot;Drop 2.3&quot; too).</source>
        <translation>Вид фотона: Single, Double (по умолчанию), Triple, Four, Drop2.3, Drop2.4 или Drop3.4 (также &quot;Drop 2.3&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli: --kind must be Single, Double, Triple, Four, Drop2.3, Drop2.4 or Drop3.4, not &quot;%1&quot;</source>
        <translation>lotrix-cli: --kind должен быть Single, Double, Triple, Four, Drop2.3, Drop2.4 или Drop3.4, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>H: the history length</source>
        <translation>H: длина истории</translation>
    </message>
    <message>
        <source>The balls the fotons are made of (default: all).</source>
        <translation>Шары, из которых составляются фотоны (по умолчанию: все).</translation>
    </message>
    <message>
        <source>Sort the list by skip (never-flashed fotons last).</source>
        <translation>Сортировать список по пропуску (ни разу не вспыхивавшие фотоны в конце).</translation>
    </message>
    <message>
        <source>List only fotons whose skip is in TEXT, e.g. &quot;0 .. 5&quot; (the Filter box ticked).</source>
        <translation>Показывать только фотоны, чей пропуск есть в TEXT, например &quot;0 .. 5&quot; (флажок &quot;Фильтр&quot; отмечен).</translation>
    </message>
    <message>
        <source>Print at most 20 values.</source>
        <translation>Вывести не более 20 значений.</translation>
    </message>
    <message>
        <source>Sort the table by count.</source>
        <translation>Сортировать таблицу по количеству.</translation>
    </message>
    <message>
        <source>S: balls per slice</source>
        <translation>S: шаров в срезе</translation>
    </message>
    <message>
        <source>M: the largest ball skip a listed slice may hold, %1..%2 (default %3: no limit).</source>
        <translation>M: наибольший пропуск шара, допустимый в показываемом срезе, %1..%2 (по умолчанию %3: без ограничения).</translation>
    </message>
    <message>
        <source>H: past draws</source>
        <translation>H: прошлые тиражи</translation>
    </message>
    <message>
        <source>check a draws file and print what the desktop would say</source>
        <translation>проверить файл тиражей и вывести то, что сообщила бы настольная версия</translation>
    </message>
    <message>
        <source>Reads the lottery from the file name (&quot;6x49 ...&quot; = 6 balls of 49) and checks every
draw. Prints the messages the desktop would show, in their order, and exits 1 when the
history is invalid. Message lines are separated by CR in json, by line ends in text.</source>
        <translation>Определяет лотерею по имени файла (&quot;6x49 ...&quot; = 6 шаров из 49) и проверяет каждый
тираж. Выводит сообщения, которые показала бы настольная версия, в их порядке, и
завершается с кодом 1, если история некорректна. Строки сообщений разделяются CR в json
и концами строк в text.</translation>
    </message>
    <message>
        <source>Output: text (default) or json.</source>
        <translation>Вывод: text (по умолчанию) или json.</translation>
    </message>
    <message>
        <source>lotrix-cli validate: give exactly one FILE (see --help)</source>
        <translation>lotrix-cli validate: укажите ровно один FILE (см. --help)</translation>
    </message>
    <message>
        <source>The chosen numbers, e.g. &quot;1 .. 20&quot; or &quot;3 8 11 19 24 30&quot;.</source>
        <translation>Выбранные числа, например &quot;1 .. 20&quot; или &quot;3 8 11 19 24 30&quot;.</translation>
    </message>
    <message>
        <source>M: when this many drawn balls are among the chosen numbers, %1..%2 (default %3: as T).</source>
        <translation>M: если столько выпавших шаров окажется среди выбранных чисел, %1..%2 (по умолчанию %3: как T).</translation>
    </message>
    <message>
        <source>K: the numbers of a ticket</source>
        <translation>K: сколько чисел в билете</translation>
    </message>
    <message>
        <source>Seed of the search (with --threads 1 the same wheel every run).</source>
        <translation>Начальное значение поиска (с --threads 1 каждый запуск даёт ту же карусель).</translation>
    </message>
    <message>
        <source>Threads of the search (default 0: all cores).</source>
        <translation>Потоков поиска (по умолчанию 0: все ядра).</translation>
    </message>
    <message>
        <source>Makes the smallest wheel it can prove within the time: tickets of K of the chosen numbers such that,
whenever M drawn balls are among them, some ticket holds T of those. The output says
whether it started from the library&apos;s wheel, the lower bound and the prize table.</source>
        <translation>Строит наименьшую карусель, которую успевает доказать: билеты по K из выбранных чисел, такие, что
если среди них M выпавших шаров, какой-то билет содержит T из них. Вывод говорит,
начат ли поиск с карусели из библиотеки, и показывает нижнюю границу и таблицу призов.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: no wheel was proved within %1 s; give it more time (--seconds)</source>
        <translation>lotrix-cli wheel generate: за %1 с не доказано ни одной карусели; дайте больше времени (--seconds)</translation>
    </message>
    <message>
        <source>K: the balls a draw holds, for the prize table, %1..%2 (default %3: the ticket size).</source>
        <translation>K: сколько шаров в тираже, для таблицы призов, %1..%2 (по умолчанию %3: размер билета).</translation>
    </message>
    <message>
        <source>The wheel file.</source>
        <translation>Файл карусели.</translation>
    </message>
    <message>
        <source>give exactly one FILE (see --help)</source>
        <translation>укажите ровно один FILE (см. --help)</translation>
    </message>
    <message>
        <source>The first draw (default: the 100th before the last).</source>
        <translation>Первый тираж (по умолчанию: сотый до последнего).</translation>
    </message>
    <message>
        <source>The last draw (default: the last draw).</source>
        <translation>Последний тираж (по умолчанию: последний).</translation>
    </message>
    <message>
        <source>How the wheel would have done: its tickets on the chosen numbers judged over the draws T1 .. T2 of
the draws file, per draw the best ticket and the tickets at each match, then a summary.</source>
        <translation>Как сыграла бы карусель: её билеты на выбранных числах сверяются с тиражами T1 .. T2
файла тиражей; по каждому тиражу — лучший билет и число билетов при каждом совпадении, затем итог.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel history: give the DRAWS file and --wheel WHEEL (see --help)</source>
        <translation>lotrix-cli wheel history: укажите файл DRAWS и --wheel WHEEL (см. --help)</translation>
    </message>
    <message>
        <source>generate, verify or history-check a wheel (see: wheel --help)</source>
        <translation>создать, проверить карусель или сверить её с историей (см. wheel --help)</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli wheel generate|verify|history [options]

  generate  make the smallest wheel it can prove
  verify    check a wheel file&apos;s guarantee and show its prize table
  history   judge a wheel&apos;s tickets over past draws

lotrix-cli wheel SUBCOMMAND --help shows its options.
</source>
        <translation>Использование: lotrix-cli wheel generate|verify|history [параметры]

  generate  построить наименьшую карусель, которую удаётся доказать
  verify    проверить гарантию файла карусели и показать её таблицу призов
  history   сверить билеты карусели с прошлыми тиражами

lotrix-cli wheel SUBCOMMAND --help описывает её параметры.
</translation>
    </message>
    <message>
        <source>lotrix-cli: the PDF writer (the module lotrix-pdf) could not be loaded: %1</source>
        <translation>lotrix-cli: модуль записи PDF (lotrix-pdf) не загружен: %1</translation>
    </message>
    <message>
        <source>A new draws file to write; its name gives K and N (&quot;6x49 lotto.txt&quot;).</source>
        <translation>Новый файл тиражей; его имя задаёт K и N («6x49 lotto.txt»).</translation>
    </message>
    <message>
        <source>An existing draws file to add the file&apos;s newer draws to.</source>
        <translation>Существующий файл тиражей, к которому добавить более новые тиражи.</translation>
    </message>
    <message>
        <source>The ball columns: &quot;Num1..Num6&quot;, &quot;3..8&quot; or &quot;N1 N2 N3 N4 N5 N6&quot; (names or numbers from 1), or the one column holding every ball (default: guessed).</source>
        <translation>Столбцы шаров: «Num1..Num6», «3..8» или «N1 N2 N3 N4 N5 N6» (имена или номера с 1) либо один столбец со всеми шарами (по умолчанию угадываются).</translation>
    </message>
    <message>
        <source>The draw number&apos;s column, or none (default: guessed).</source>
        <translation>Столбец номера тиража или none (по умолчанию угадывается).</translation>
    </message>
    <message>
        <source>The date&apos;s column, or none (default: guessed).</source>
        <translation>Столбец даты или none (по умолчанию угадывается).</translation>
    </message>
    <message>
        <source>Columns never read, separated by commas.</source>
        <translation>Столбцы, которые не читаются, через запятую.</translation>
    </message>
    <message>
        <source>The oldest draw&apos;s number when the file has none (default: 1, or on from the appended history&apos;s last draw).</source>
        <translation>Номер самого старого тиража, если в файле номеров нет (по умолчанию 1 или следом за последним тиражом дополняемой истории).</translation>
    </message>
    <message>
        <source>Write the good rows and list the bad ones.</source>
        <translation>Записать хорошие строки и перечислить плохие.</translation>
    </message>
    <message>
        <source>import a published result file (CSV, TSV, JSON) into a draws file</source>
        <translation>импорт опубликованного файла результатов (CSV, TSV, JSON) в файл тиражей</translation>
    </message>
    <message>
        <source>The result file.</source>
        <translation>Файл результатов.</translation>
    </message>
    <message>
        <source>lotrix-cli import: give one SOURCE and either --output or --append (see --help)</source>
        <translation>lotrix-cli import: укажите один SOURCE и либо --output, либо --append (см. --help)</translation>
    </message>
    <message>
        <source>lotrix-cli import: &quot;%1&quot; exists; add the new draws to it with --append, or name a new file</source>
        <translation>lotrix-cli import: «%1» уже есть; добавьте к нему новые тиражи с --append или назовите новый файл</translation>
    </message>
    <message>
        <source>Written: %1 (%2 draws).</source>
        <translation>Записано: %1 (тиражей: %2).</translation>
    </message>
    <message>
        <source>Appended to %1: %2 new draws (%3 already there).</source>
        <translation>Дописано в %1: новых тиражей %2 (уже были: %3).</translation>
    </message>
    <message>
        <source>Nothing new: the history already holds every draw of the file.</source>
        <translation>Ничего нового: в истории уже есть все тиражи файла.</translation>
    </message>
    <message>
        <source>Nothing written.</source>
        <translation>Ничего не записано.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s rows, for a file whose draw numbers or dates do not tell it (nothing is written then without it).</source>
        <translation>Порядок строк файла, если его не показывают ни номера тиражей, ни даты (без него тогда ничего не записывается).</translation>
    </message>
    <message>
        <source>Give the order: --order oldest-first or --order newest-first.</source>
        <translation>Задайте порядок: --order oldest-first или --order newest-first.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: interrupted before a wheel was proved</source>
        <translation>lotrix-cli wheel generate: прервано до того, как была доказана карусель</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: the wheel was not verified, so %1 is not written</source>
        <translation>lotrix-cli wheel generate: карусель не проверена, поэтому %1 не записан</translation>
    </message>
    <message>
        <source>S: the time the generator may take, its verification and the prize table included, %1..%2 (default %3).</source>
        <translation>S: сколько секунд может работать генератор вместе с проверкой и таблицей призов, %1..%2 (по умолчанию %3).</translation>
    </message>
    <message>
        <source>Also write the wheel file (its header with the guarantees, the keys and the chosen numbers, then one ticket per line as positions) to FILE, once every guarantee is proved.</source>
        <translation>Записать также файл карусели (заголовок с гарантиями, ключевыми номерами и выбранными числами, затем по билету в строке в виде позиций) в FILE, если доказана каждая гарантия.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel history: --from %1 is after --to %2</source>
        <translation>lotrix-cli wheel history: --from %1 позже --to %2</translation>
    </message>
    <message>
        <source>No progress bar and no notice of success on stderr; problems are still said.</source>
        <translation>Без индикатора прогресса и без сообщений об успехе в stderr; о проблемах сообщается по-прежнему.</translation>
    </message>
    <message>
        <source>Output format: text, the only one this command has.</source>
        <translation>Формат вывода: text, единственный у этой команды.</translation>
    </message>
    <message>
        <source>Reports (lotrix-cli report NAME --help for the options of one):</source>
        <translation>Отчёты (lotrix-cli report NAME --help — параметры одного из них):</translation>
    </message>
    <message>
        <source>lotrix-cli report: unknown report &quot;%1&quot; (see: lotrix-cli report --help)</source>
        <translation>lotrix-cli report: неизвестный отчёт &quot;%1&quot; (см. lotrix-cli report --help)</translation>
    </message>
    <message>
        <source>q, a step&apos;s chance of winning: 0,02, 2 %, 1/45 or &quot;1 in 45&quot; (default: none; given, the money at risk follows the table).</source>
        <translation>q, шанс выигрыша шага: 0,02, 2 %, 1/45 или &quot;1 из 45&quot; (по умолчанию не задан; если задан, после таблицы — деньги под риском).</translation>
    </message>
    <message>
        <source>H: the draws before T that are tested</source>
        <translation>H: число проверяемых тиражей до T</translation>
    </message>
    <message>
        <source>Tests the null hypothesis that each draw is K balls taken at random from N, every combination equally likely, draws independent: the balls&apos; counts, the most and the least drawn ball, the even counts and their transitions, the pairs, the gaps, the runs of the sums and the repeats. Each test gives its statistic, p and Holm-adjusted p; the verdict is taken at the 5 % level.</source>
        <translation>Проверяет нулевую гипотезу: каждый тираж — K шаров, взятых наугад из N, все комбинации равновероятны, тиражи независимы: частоты шаров, самый частый и самый редкий шар, число чётных и его переходы, пары, промежутки, серии сумм и повторы. Каждый тест даёт статистику, p и p с поправкой Холма; вывод делается на уровне 5 %.</translation>
    </message>
    <message>
        <source>lotrix-cli: the filter set was not saved to %1: %2</source>
        <translation>lotrix-cli: набор фильтров не сохранён в %1: %2</translation>
    </message>
    <message>
        <source>A filter set (JSON) giving the available balls and every filter field; the options given override its fields.</source>
        <translation>Набор фильтров (JSON): доступные шары и все поля фильтров; заданные параметры заменяют его поля.</translation>
    </message>
    <message>
        <source>Write the filter set these options make to FILE (JSON), then run.</source>
        <translation>Записать набор фильтров, заданный этими параметрами, в FILE (JSON), затем выполнить команду.</translation>
    </message>
    <message>
        <source>  A report compared with chance adds &quot;chance&quot;: {&quot;null&quot;, &quot;n&quot;, &quot;expected&quot;:
  {value: probability}, &quot;fit_statistic&quot;, &quot;fit_dof&quot;, &quot;fit_p&quot;, &quot;markov_p&quot;} (a
  p-value that could not be found is null); a report of several comparisons gives
  {&quot;sections&quot;: [the same with &quot;name&quot; and &quot;fit_p_holm&quot;]}.
</source>
        <translation>  Отчёт, сравнённый со случаем, добавляет &quot;chance&quot;: {&quot;null&quot;, &quot;n&quot;, &quot;expected&quot;:
  {значение: вероятность}, &quot;fit_statistic&quot;, &quot;fit_dof&quot;, &quot;fit_p&quot;, &quot;markov_p&quot;}
  (p-значение, которое найти нельзя, равно null); отчёт из нескольких сравнений даёт
  {&quot;sections&quot;: [то же самое с &quot;name&quot; и &quot;fit_p_holm&quot;]}.
</translation>
    </message>
    <message>
        <source>Key numbers on every ticket, among the chosen numbers, e.g. &quot;7 19&quot;: the guarantee then holds for the draws holding them all.</source>
        <translation>Ключевые номера на каждом билете, из выбранных чисел, например «7 19»: гарантия тогда действует для тиражей, в которых выпали они все.</translation>
    </message>
    <message>
        <source>T: the balls a ticket is sure to hold, %1..%2 (default %3; verify: the file&apos;s header, else %3); or several guarantees at once, &quot;3 if 4, 4 if 6&quot;.</source>
        <translation>T: сколько шаров наверняка будет в билете, %1..%2 (по умолчанию %3; verify: из заголовка файла, иначе %3); или несколько гарантий сразу, &quot;3 if 4, 4 if 6&quot;.</translation>
    </message>
    <message>
        <source>give M in the guarantees (&quot;T if M&quot;) or with --if, not both</source>
        <translation>задайте M в гарантиях (&quot;T if M&quot;) или через --if, но не так и так</translation>
    </message>
    <message>
        <source>Make the wheel found as even as it can be: each chosen number on about as many tickets as the others (the panel&apos;s Balanced).</source>
        <translation>Сделать найденную карусель как можно ровнее: каждое выбранное число примерно на стольких же билетах, что и остальные (флажок «Поровну» панели).</translation>
    </message>
    <message>
        <source>Start from nothing, not from the library&apos;s wheel (to measure the generator).</source>
        <translation>Начать с нуля, а не с карусели из библиотеки (чтобы измерить генератор).</translation>
    </message>
    <message>
        <source>After the forecast, wheel its survivors: the fewest tickets such that, whichever survivor is drawn, some ticket holds T of its balls (1..K of the lottery).</source>
        <translation>После прогноза построить колесо из выживших: наименьшее число билетов, таких что при выпадении любой выжившей комбинации какой-то билет содержит T её шаров (1..K лотереи).</translation>
    </message>
    <message>
        <source>S: the time the wheel (--wheel) may take, its verification included, 1..3600 (default 60).</source>
        <translation>S: время, которое может занять колесо (--wheel), вместе с проверкой, 1..3600 (по умолчанию 60).</translation>
    </message>
    <message>
        <source>Walks every combination of the available balls, keeps those that pass the ticked
filters (a filter option ticks its filter with that text) and prints the result pane:
the win statistics, all filtered combinations or the automatic random selection, and
the filter statistics. Messages go to stderr (to &quot;messages&quot; in json). With --wheel T
it then wheels the survivors for &quot;T if K&quot; and prints the tickets and the verdict.</source>
        <translation>Обходит все комбинации доступных шаров, оставляет те, что проходят отмеченные фильтры
(опция фильтра отмечает свой фильтр с заданным текстом), и выводит панель результатов:
статистику выигрышей, все отфильтрованные комбинации или автоматическую случайную
выборку и статистику фильтров. Сообщения идут в stderr (в &quot;messages&quot; в json). С --wheel T
затем строит колесо из выживших для &quot;T из K&quot; и выводит билеты и вердикт.</translation>
    </message>
    <message>
        <source>lotrix-cli %1: --%2 %3 is outside %4..%5</source>
        <translation>lotrix-cli %1: --%2 %3 вне %4..%5</translation>
    </message>
    <message>
        <source>valid: %1, %2 draws, numbers %3 to %4</source>
        <translation>корректно: %1, тиражей: %2, числа от %3 до %4</translation>
    </message>
    <message>
        <source>The pool to analyse in a game of two (&quot;5x69+1x26 powerball.txt&quot;): 1 the main pool (default), 2 the second pool, read as a game of its own (1 of 26).</source>
        <translation>Барабан для анализа в игре с двумя барабанами (&quot;5x69+1x26 powerball.txt&quot;): 1 — основной (по умолчанию), 2 — второй, как отдельная игра (1 из 26).</translation>
    </message>
    <message>
        <source>lotrix-cli report pool: your own tickets are read with --tickets FILE</source>
        <translation>lotrix-cli report pool: свои билеты читаются из --tickets FILE</translation>
    </message>
    <message>
        <source>lotrix-cli report %1: --pool 2 reads the second pool, and this game has one pool (a name such as &quot;5x69+1x26 powerball.txt&quot; gives two)</source>
        <translation>lotrix-cli report %1: --pool 2 читает второй барабан, а в этой игре барабан один (имя вида &quot;5x69+1x26 powerball.txt&quot; даёт два)</translation>
    </message>
    <message>
        <source>The game as a draws file names it (&quot;6x49&quot;, &quot;5x69+1x26&quot;, &quot;20x80&quot;), or a draws file: only its name is read.</source>
        <translation>Игра, как её называет файл тиражей (&quot;6x49&quot;, &quot;5x69+1x26&quot;, &quot;20x80&quot;), или файл тиражей: читается только его имя.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: --second needs --game naming a game of two pools, e.g. &quot;5x69+1x26&quot;</source>
        <translation>lotrix-cli wheel generate: --second требует --game, называющий игру из двух барабанов, например &quot;5x69+1x26&quot;</translation>
    </message>
    <message>
        <source>The game as a draws file names it, e.g. &quot;5x69+1x26&quot; or &quot;6x49 lotto.txt&quot;: the chosen numbers go up to its N, the prize table up to its K (unless --drawn), and --second plays its second pool.</source>
        <translation>Игра, как её называет файл тиражей, например &quot;5x69+1x26&quot; или &quot;6x49 lotto.txt&quot;: выбранные числа не выше её N, таблица выигрышей до её K (если не задан --drawn), а --second играет её второй барабан.</translation>
    </message>
    <message>
        <source>A game of two pools: the second pool&apos;s balls to play with the tickets, e.g. &quot;4 9 17&quot; (1..N2; default: none).</source>
        <translation>Игра из двух барабанов: шары второго барабана, которые играют с билетами, например &quot;4 9 17&quot; (1..N2; по умолчанию: никаких).</translation>
    </message>
    <message>
        <source>every (default): every ticket once with each of the second-pool balls (each set of K2 of them); cycle: the tickets take them in turn.</source>
        <translation>every (по умолчанию): каждый билет по разу с каждым из шаров второго барабана (каждым набором из K2 их); cycle: билеты берут их по очереди.</translation>
    </message>
    <message>
        <source>k: keno tickets of k balls, 1..min(20, K), judged against the K balls of each draw (hits 0 … k) beside the counts chance alone gives (default: tickets as before).</source>
        <translation>k: билеты кено из k шаров (спотов), 1..min(20, K), сверяются с K шарами каждого тиража (совпадения 0 … k) рядом с тем, что даёт одна случайность (по умолчанию: билеты как прежде).</translation>
    </message>
    <message>
        <source>For every row, how many of the draws T-1 .. T-W shared exactly 0, 1, .., min(K, row length) balls with it (a draw before the first shares none); with --filter a row is kept when every non-empty group allows its count. At most 1,000,000 rows. With --spots k every row is a keno ticket of k balls (a table with another row is refused), and the pairs of a row and a draw with 0 … k hits, over every row, are set beside the count expected were each draw a random K of N (the hypergeometric law).</source>
        <translation>Для каждой строки — сколько из тиражей T-1 .. T-W имели с ней ровно 0, 1, .., min(K, длина строки) общих шаров (тираж до первого не имеет общих); с --filter строка остаётся, если каждая непустая группа допускает её количество. Не более 1,000,000 строк. С --spots k каждая строка — билет кено из k шаров (таблица с другой строкой отклоняется), а пары строки и тиража с 0 … k совпадениями по всем строкам сопоставляются с числом, ожидаемым, будь каждый тираж случайными K из N (гипергеометрический закон).</translation>
    </message>
    <message>
        <source>lotrix-cli report pool: --spots and --range-size exclude each other</source>
        <translation>lotrix-cli report pool: --spots и --range-size исключают друг друга</translation>
    </message>
    <message>
        <source>Judge your own tickets instead of a random fill: one ticket per line of FILE (&quot;-&quot;: standard input) that holds numbers, its distinct balls of the lottery kept; in a game of two pools the main balls, a &quot;+&quot; and the second pool&apos;s (&quot;3 7 19 22 31 + 9&quot;), a ticket without them refused; with --spots k, every ticket of k balls.</source>
        <translation>Оценить собственные билеты вместо случайного заполнения: по одному билету на каждую строку FILE (&quot;-&quot;: стандартный ввод), содержащую числа; берутся её различные шары лотереи; в игре с двумя барабанами — основные шары, &quot;+&quot; и шары второго барабана (&quot;3 7 19 22 31 + 9&quot;), билет без них отклоняется; с --spots k каждый билет из k шаров.</translation>
    </message>
    <message>
        <source>Each range&apos;s Win is how many of its balls draw T holds. Its bonus comes from the bonus table of draw T: over the W = round(10 N / K) draws T-1 .. T-W (newest first, a draw outside the table counting 0), Even = [v, c0, c1, .., cK] where v is the newest draw&apos;s even count and cn how often a draw with v even balls was followed, by the next newer draw, by one with n even balls (the Markov row of the newest value); Consecutive is the same for the pairs of neighbouring balls. The bonus adds, over every K-ball part of the range with e even balls and s neighbouring pairs, c_e of Even + c_s of Consecutive (the parts are counted, not walked). The deviation is that of the series: for every available ball, the number of ranges holding it, sorted ascending. In a game of two pools each range also holds K2 random balls of the second pool and its win is counted in each pool, written &quot;3 + 1&quot; (main + second). With --spots k the ranges are keno tickets of k balls, and the tickets with 0 … k hits are set beside the count expected were each ticket a random k of the available balls (of all N for your own tickets): the hypergeometric law.</source>
        <translation>Win ряда — сколько его шаров содержит тираж T. Его бонус берётся из таблицы бонусов тиража T: по W = round(10 N / K) тиражам T-1 .. T-W (новые первыми, тираж вне таблицы считается за 0) Четные = [v, c0, c1, .., cK], где v — число чётных шаров в новейшем тираже, а cn — как часто за тиражом с v чётными шарами следующий, более новый тираж имел n чётных шаров (строка Маркова новейшего значения); Слипы — то же для пар соседних шаров. Бонус суммирует по всем частям ряда из K шаров с e чётными шарами и s парами соседних c_e из Четных + c_s из Слипов (части подсчитываются, а не обходятся). Отклонение — это отклонение ряда чисел: для каждого доступного шара — число содержащих его рядов, по возрастанию. В игре с двумя барабанами каждый ряд содержит также K2 случайных шаров второго барабана, а его выигрыш считается в каждом барабане и записывается &quot;3 + 1&quot; (основной + второй). С --spots k ряды — билеты кено из k шаров, и билеты с 0 … k совпадениями сопоставляются с числом, ожидаемым, будь каждый билет случайными k из доступных шаров (из всех N для ваших билетов): гипергеометрический закон.</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns (names or numbers from 1, separated by commas), for a draws file of two pools (&quot;5x69+1x26 powerball.txt&quot;), or none (default: the columns named as one: &quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …).</source>
        <translation>Столбцы второго барабана (имена или номера с 1, через запятую) для файла тиражей с двумя барабанами (&quot;5x69+1x26 powerball.txt&quot;), или none (по умолчанию: столбцы, названные как второй барабан: &quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …).</translation>
    </message>
    <message>
        <source>Read the file from line N on: lines as an editor numbers them, the header&apos;s line counted (the first data line of a file with a header is line 2); records from 1 in JSON.</source>
        <translation>Читать файл начиная со строки N: строки нумеруются, как в редакторе, строка заголовка тоже считается (первая строка данных файла с заголовком — строка 2); в JSON — записи с 1.</translation>
    </message>
    <message>
        <source>Read the file up to line N (counted as --from-line).</source>
        <translation>Читать файл до строки N включительно (счёт как у --from-line).</translation>
    </message>
    <message>
        <source>Read the rows dated D or later (yyyy-MM-dd, or as the file writes its dates).</source>
        <translation>Читать строки с датой D и позже (yyyy-MM-dd или как даты записаны в файле).</translation>
    </message>
    <message>
        <source>Read the rows dated D or earlier.</source>
        <translation>Читать строки с датой D и раньше.</translation>
    </message>
    <message>
        <source>%1 (or %2)</source>
        <translation>%1 (или %2)</translation>
    </message>
    <message>
        <source>lotrix-cli import: give each end of the part as a line or as a date, not both (see --help)</source>
        <translation>lotrix-cli import: задайте каждый конец части строкой или датой, но не тем и другим сразу (см. --help)</translation>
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
        <translation>Читает файл результатов в том виде, в каком его публикуют лотереи и сайты (значения через
запятую, точку с запятой, табуляцию или пробелы, с заголовком или без; записи JSON),
находит столбцы номера тиража, даты и шаров и записывает тиражи от старых к новым,
пронумерованными и проверенными, в новый файл тиражей (--output) или после последнего
тиража существующего (--append). Ничего не записывается, если не все строки хороши и не
задан --skip-bad, а также если порядок файла узнать нельзя (нет номеров тиражей и
читаемых дат) и не задан --order. Каждый тираж, общий у файла и истории, сверяется с ней.
Файл тиражей с двумя барабанами (&quot;5x69+1x26 powerball.txt&quot;) берёт второй барабан из
столбцов, названных как он (&quot;red_ball&quot;, &quot;Powerball&quot;, &quot;Lucky Star 1&quot;, …), или из тех, что
указаны в --bonus. Когда значения больше наибольшего шара файла тиражей (любого барабана)
заполняют одну часть файла и отсутствуют в остальной, там изменился диапазон игры: отчёт
называет строки и даты, и ничего не записывается, пока подходящая часть не выбрана через
--from-line/--to-line или --from-date/--to-date. Код 0 — записано без ошибок, 1 — ошибки
в строках, 2 — неверный ввод. SOURCE - читает stdin.</translation>
    </message>
    <message>
        <source>Take the part that fits: %1.</source>
        <translation>Возьмите подходящую часть: %1.</translation>
    </message>
    <message>
        <source>The game&apos;s prize table (JSON: price, currency, jackpot, tiers; the window reads NAME.prizes.json beside the draws file): money beside the matches</source>
        <translation>Таблица призов игры (JSON: price, currency, jackpot, tiers; окно читает NAME.prizes.json рядом с файлом тиражей): деньги рядом с совпадениями</translation>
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
В json к строкам панели &quot;lines&quot; добавляются &quot;messages&quot;, &quot;draw&quot;, &quot;shown&quot; (all, auto, none),
&quot;counters&quot; (total, filtered и для каждого фильтра accepted и denied; фильтр 0 — общая
строка), &quot;stored&quot; и &quot;auto&quot; (строки) и &quot;fields&quot; (каждое поле так, как его показывает
панель после выполнения); с --wheel — &quot;wheel&quot; (&quot;tickets&quot;, &quot;covered&quot;,
&quot;survivors&quot;, &quot;verified&quot;, &quot;t&quot;, &quot;seconds&quot;); с --second — &quot;second&quot; (&quot;balls&quot;,
&quot;play&quot;, &quot;tickets&quot;); с --prizes — &quot;value&quot; (&quot;cost&quot;, &quot;expected_won&quot;,
&quot;expected_net&quot;, &quot;ev_per_ticket&quot;, &quot;currency&quot;) показанных билетов.

</translation>
    </message>
    <message>
        <source>--prizes needs --game naming the game it is for</source>
        <translation>--prizes требует --game, называющий игру, для которой таблица призов</translation>
    </message>
    <message>
        <source>A ticket played: its balls, e.g. &quot;3 7 19 22 31 40&quot; (with a second pool &quot;3 7 19 22 31 + 9&quot;; fewer balls than a draw holds, in a game of one pool, make a keno ticket of that many spots); given once a ticket.</source>
        <translation>Сыгранный билет: его шары, например &quot;3 7 19 22 31 40&quot; (со вторым барабаном &quot;3 7 19 22 31 + 9&quot;; меньше шаров, чем в тираже, в игре с одним барабаном — билет кено с таким числом спотов); по разу на каждый билет.</translation>
    </message>
    <message>
        <source>The tickets played, one a line of FILE that holds numbers.</source>
        <translation>Сыгранные билеты: по одному на каждой строке FILE, где есть числа.</translation>
    </message>
    <message>
        <source>The draws file: the game the tickets are read against.</source>
        <translation>Файл тиражей: игра, по которой читаются билеты.</translation>
    </message>
    <message>
        <source>The first draw played (default: the next draw of the draws file).</source>
        <translation>Первый сыгранный тираж (по умолчанию: следующий тираж файла тиражей).</translation>
    </message>
    <message>
        <source>N: the draws played from T on, 1..%1 (default 1).</source>
        <translation>N: сколько тиражей сыграно начиная с T, 1..%1 (по умолчанию 1).</translation>
    </message>
    <message>
        <source>S: what one ticket cost in one draw (default: the prize table&apos;s price).</source>
        <translation>S: стоимость одного билета в одном тираже (по умолчанию: цена из таблицы призов).</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give the tickets played (--ticket or --tickets FILE)</source>
        <translation>lotrix-cli tickets add: укажите сыгранные билеты (--ticket или --tickets FILE)</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give --stake S, what a ticket cost: no prize table gives its price (--prizes FILE, or %1)</source>
        <translation>lotrix-cli tickets add: укажите --stake S, стоимость билета: нет таблицы призов с его ценой (--prizes FILE или %1)</translation>
    </message>
    <message>
        <source>Adds an entry to the record of played tickets (made when missing, for the game of the draws file):
the tickets played in the same draws at the same stake. A ticket that does not fit the game
is refused with the reason, and the record is left as it was.</source>
        <translation>Добавляет запись в журнал сыгранных билетов (создаёт его, если его нет, для игры файла тиражей):
билеты, сыгранные в одних и тех же тиражах с одной ставкой. Билет, не подходящий к игре,
отклоняется с указанием причины, и журнал остаётся как был.</translation>
    </message>
    <message>
        <source>The record, e.g. &quot;6x49 lotto.tickets.jsonl&quot;.</source>
        <translation>Журнал, например &quot;6x49 lotto.tickets.jsonl&quot;.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets add: give the RECORD and --draws FILE (see --help)</source>
        <translation>lotrix-cli tickets add: укажите RECORD и --draws FILE (см. --help)</translation>
    </message>
    <message>
        <source>%1: line %2 added: tickets %3, draws %4, stake %5, cost %6.</source>
        <translation>%1: добавлена строка %2: билетов %3, тиражи %4, ставка %5, стоимость %6.</translation>
    </message>
    <message>
        <source>%1: the tickets of %2; entries: %3; plays (a ticket in a draw): %4.</source>
        <translation>%1: билеты игры %2; записей: %3; игр (билет в тираже): %4.</translation>
    </message>
    <message>
        <source>Line %1: draws %2 (%3), stake %4: %5</source>
        <translation>Строка %1: тиражи %2 (%3), ставка %4: %5</translation>
    </message>
    <message>
        <source>; %1 of its draws drawn</source>
        <translation>; из её тиражей разыграно %1</translation>
    </message>
    <message>
        <source>The draws file: the tickets are read against its game, and each entry says how many of its draws it holds.</source>
        <translation>Файл тиражей: билеты читаются по его игре, и у каждой записи сказано, сколько её тиражей в нём есть.</translation>
    </message>
    <message>
        <source>Lists the entries of a record of played tickets: line, tickets, draws, stake.</source>
        <translation>Перечисляет записи журнала сыгранных билетов: строка, билеты, тиражи, ставка.</translation>
    </message>
    <message>
        <source>The record of played tickets.</source>
        <translation>Журнал сыгранных билетов.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets list: give exactly one RECORD (see --help)</source>
        <translation>lotrix-cli tickets list: укажите ровно один RECORD (см. --help)</translation>
    </message>
    <message>
        <source>The draws file the record is checked against.</source>
        <translation>Файл тиражей, по которому проверяется журнал.</translation>
    </message>
    <message>
        <source>lotrix-cli tickets check: give the RECORD and --draws FILE (see --help)</source>
        <translation>lotrix-cli tickets check: укажите RECORD и --draws FILE (см. --help)</translation>
    </message>
    <message>
        <source>Prizes: %1</source>
        <translation>Призы: %1</translation>
    </message>
    <message>
        <source>keep the record of played tickets and check it (see: tickets --help)</source>
        <translation>вести журнал сыгранных билетов и проверять его (см.: tickets --help)</translation>
    </message>
    <message>
        <source>Usage: lotrix-cli tickets add|list|check RECORD [options]

  add    add the tickets played in some draws to the record (made when missing)
  list   list the record&apos;s entries
  check  check the record against the draws: matches, prizes, the net against chance

The record is a text file of JSON lines, by custom NAME.tickets.jsonl beside the draws file.
lotrix-cli tickets SUBCOMMAND --help shows its options.
</source>
        <translation>Использование: lotrix-cli tickets add|list|check RECORD [параметры]

  add    добавить в журнал билеты, сыгранные в нескольких тиражах (журнал создаётся, если его нет)
  list   перечислить записи журнала
  check  проверить журнал по тиражам: совпадения, выигрыши, итог против случая

Журнал — текстовый файл строк JSON, обычно NAME.tickets.jsonl рядом с файлом тиражей.
lotrix-cli tickets SUBCOMMAND --help описывает её параметры.
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no amount of 0 to %2.</source>
        <translation>&quot;%1&quot; — не сумма от 0 до %2.</translation>
    </message>
    <message>
        <source>lotrix-cli wheel generate: not proved: %1; no such guarantee is claimed (give it more time with --seconds)</source>
        <translation>lotrix-cli wheel generate: не доказано: %1; такая гарантия не заявляется (дайте больше времени, --seconds)</translation>
    </message>
    <message>
        <source>Checks a wheel file (one ticket per line, positions or the chosen numbers) over every set of M of the
chosen numbers: exit 0 when the guarantee holds, 1 with the first set it misses, 2 for bad input.
The chosen numbers, the guarantees and the keys are the file header&apos;s unless the options give them
(a file without a header: positions 1 .. v, 3 if 3, no keys).</source>
        <translation>Проверяет файл карусели (билет в строке, позиции или выбранные числа) на каждом наборе из M
выбранных чисел: код 0, если гарантия выполнена, 1 — с первым нарушающим набором, 2 — при неверном вводе.
Выбранные числа, гарантии и ключевые номера берутся из заголовка файла, если их не задают параметры
(файл без заголовка: позиции 1 .. v, 3 если 3, без ключевых номеров).</translation>
    </message>
    <message>
        <source>lotrix-cli draws: --find: %1</source>
        <translation>lotrix-cli draws: --find: %1</translation>
    </message>
    <message>
        <source>No draw holds %1.</source>
        <translation>Ни в одном тираже нет %1.</translation>
    </message>
    <message>
        <source>Only the draws holding all these balls (&quot;3 14 22&quot;, &quot;3 14 + 9&quot;).</source>
        <translation>Только тиражи, в которых есть все эти шары (&quot;3 14 22&quot;, &quot;3 14 + 9&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli draws: --save writes the whole history in draw order; drop --sorted and --find</source>
        <translation>lotrix-cli draws: --save пишет всю историю в порядке тиражей; уберите --sorted и --find</translation>
    </message>
    <message>
        <source>k: a keno ticket of k spots against the game&apos;s draw, 0..min(20, K) (default 0: a ticket of the game&apos;s own balls, both pools).</source>
        <translation>k: билет кено из k спотов против тиража игры, 0..min(20, K) (по умолчанию 0: билет из шаров самой игры, оба барабана).</translation>
    </message>
    <message>
        <source>Checks a record of played tickets against the draws file: per draw and ticket the balls matched
and the prize, the cost, what was won and the net; with a prize table (--prizes, else the one
beside the draws file) the expected net of those tickets in those draws, its 95 % band,
the median player&apos;s net and your percentile among such players.
json: the totals, the band (band95, median_net, percentile) and the waiting entries; csv: one line a
ticket in a draw.</source>
        <translation>Проверяет журнал сыгранных билетов по файлу тиражей: для каждого тиража и билета совпавшие шары
и выигрыш, стоимость, выигранное и итог; с таблицей призов (--prizes, иначе та, что лежит
рядом с файлом тиражей) — матожидание итога этих билетов в этих тиражах, его 95 % полоса,
итог медианного игрока и ваш процентиль среди таких игроков.
json: итоги, полоса (band95, median_net, percentile) и ждущие записи; csv: одна строка на
билет в тираже.</translation>
    </message>
    <message>
        <source>J: the jackpot as advertised, which the prize table&apos;s jackpot tier pays (default: the table&apos;s)</source>
        <translation>J: объявленный джекпот, который платит уровень джекпота таблицы призов (по умолчанию — из таблицы)</translation>
    </message>
    <message>
        <source>A ticket of the game&apos;s K main and K2 second-pool balls matches m main and b second-pool balls of a draw in C(K, m) C(N - K, K - m) C(K2, b) C(N2 - K2, K2 - b) of the C(N, K) C(N2, K2) tickets; &quot;1 in&quot; is all tickets over that count. With --spots k, a ticket of k spots hits j of the K drawn balls with the hypergeometric chance C(K, j) C(N - K, k - j) / C(N, k). json: {&quot;tiers&quot;: [{&quot;main&quot;, &quot;second&quot;, &quot;combinations&quot;, &quot;probability&quot;, &quot;one_in&quot;}], &quot;total&quot;: ...}; with --spots the tiers hold &quot;hits&quot; and &quot;at_least&quot; instead of &quot;main&quot; and &quot;second&quot;, and &quot;spots&quot; is k. &quot;any_prize&quot;: {&quot;probability&quot;, &quot;one_in&quot;}, the chance of a tier the prize table pays (without --prizes, of a tier matching a ball). With --prizes FILE: each tier&apos;s &quot;prize&quot; (a tier paid apart with the bonus ball is split, &quot;bonus&quot;: true), the expected value of a ticket, sum of P(tier) times its prize less the price, and the jackpot at which it turns positive; json &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot; (null without a jackpot tier), &quot;price&quot;, &quot;jackpot&quot;, &quot;currency&quot;; a table of keno tiers gives &quot;ev_by_spots&quot; beside them unless --spots k chooses one. A table that states &quot;cash_share&quot;, &quot;tax&quot; or &quot;sales&quot; adds the value in cash: the jackpot at its cash share, shared with the co-winners expected among the sales (Poisson, mean λ = sales × its chance: a winning ticket keeps (1 − e^−λ)/λ of it), every prize less the tax; json &quot;cash&quot;: {&quot;jackpot_cash&quot;, &quot;co_winners&quot;, &quot;jackpot_share&quot;, &quot;tax&quot;, &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot;}; the table&apos;s note follows (json &quot;note&quot;).</source>
        <translation>Билет из K шаров основного барабана и K2 шаров второго совпадает с m основными и b шарами второго барабана тиража в C(K, m) C(N - K, K - m) C(K2, b) C(N2 - K2, K2 - b) из C(N, K) C(N2, K2) билетов; &quot;1 из&quot; — все билеты, делённые на это число. С --spots k билет из k спотов угадывает j из K выпавших шаров с гипергеометрической вероятностью C(K, j) C(N - K, k - j) / C(N, k). json: {&quot;tiers&quot;: [{&quot;main&quot;, &quot;second&quot;, &quot;combinations&quot;, &quot;probability&quot;, &quot;one_in&quot;}], &quot;total&quot;: ...}; с --spots уровни содержат &quot;hits&quot; и &quot;at_least&quot; вместо &quot;main&quot; и &quot;second&quot;, а &quot;spots&quot; равно k. &quot;any_prize&quot;: {&quot;probability&quot;, &quot;one_in&quot;} — вероятность уровня, который платит таблица призов (без --prizes — уровня хотя бы с одним совпавшим шаром). С --prizes FILE: &quot;prize&quot; каждого уровня (уровень, который платится отдельно с бонусным шаром, делится на два, &quot;bonus&quot;: true), матожидание билета — сумма P(уровня) на его приз минус цена, и джекпот, при котором оно становится положительным; json &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot; (null без уровня джекпота), &quot;price&quot;, &quot;jackpot&quot;, &quot;currency&quot;; таблица с уровнями кено даёт рядом с ними &quot;ev_by_spots&quot;, если --spots k не выбирает одно число. Таблица, в которой указаны &quot;cash_share&quot;, &quot;tax&quot; или &quot;sales&quot;, добавляет матожидание наличными: джекпот по его денежной доле, разделённый с другими победителями, ожидаемыми среди проданных билетов (по Пуассону со средним λ = продажи × его шанс: выигрышный билет получает (1 − e^−λ)/λ джекпота), каждый приз за вычетом налога; json &quot;cash&quot;: {&quot;jackpot_cash&quot;, &quot;co_winners&quot;, &quot;jackpot_share&quot;, &quot;tax&quot;, &quot;ev_per_ticket&quot;, &quot;break_even_jackpot&quot;}; за ними следует примечание таблицы (json &quot;note&quot;).</translation>
    </message>
    <message>
        <source>  hot-cold adds &quot;chance_classes&quot;: {&quot;draws&quot;, &quot;classes&quot;: [{&quot;class&quot;,
  &quot;in_class&quot;, &quot;drawn&quot;, &quot;expected&quot;, &quot;z&quot;}], &quot;statistic&quot;, &quot;dof&quot;, &quot;p&quot;}; a report
  with tests against chance adds &quot;looked_at&quot;: {&quot;reports&quot;, &quot;tests&quot;,
  &quot;expected_below_0_05&quot;, &quot;chance_of_one_below_0_05&quot;} (this run&apos;s).
</source>
        <translation>  hot-cold добавляет &quot;chance_classes&quot;: {&quot;draws&quot;, &quot;classes&quot;: [{&quot;class&quot;,
  &quot;in_class&quot;, &quot;drawn&quot;, &quot;expected&quot;, &quot;z&quot;}], &quot;statistic&quot;, &quot;dof&quot;, &quot;p&quot;}; отчёт
  с проверками против случая добавляет &quot;looked_at&quot;: {&quot;reports&quot;, &quot;tests&quot;,
  &quot;expected_below_0_05&quot;, &quot;chance_of_one_below_0_05&quot;} (за этот запуск).
</translation>
    </message>
    <message>
        <source>Distinct filter chains tried on this history, this one among them, instead of those counted (the chain is counted all the same); the verdict allows for them.</source>
        <translation>Разные цепочки фильтров, испытанные на этой истории, включая эту, вместо подсчитанных (цепочка всё равно учитывается); вывод их учитывает.</translation>
    </message>
    <message>
        <source>Forget the chains counted on this history before this one is counted.</source>
        <translation>Забыть цепочки, подсчитанные на этой истории, прежде чем учесть эту.</translation>
    </message>
    <message>
        <source>backtest: %1 draws, %2 .. %3; chains tried on this history: %4</source>
        <translation>backtest: тиражей %1, %2 .. %3; испытано цепочек на этой истории: %4</translation>
    </message>
    <message>
        <source>The available balls, listed one by one (&quot;3 7 12&quot;; default: all).</source>
        <translation>Доступные шары, по одному (&quot;3 7 12&quot;; по умолчанию: все).</translation>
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
        <translation>Для каждого тиража T диапазона выполняет прогноз T так, как это сделал бы &quot;New&quot; (классы
и зоны T, все счётчики), и сравнивает его с тем, что выпало в T: оставшиеся комбинации,
был ли тираж T среди них (hit) или первый фильтр, который его отбросил (rejected_by, по
номеру его статистики; 0: шар T недоступен), и сколько оставшихся комбинаций имели с ним
0, 1, ..., K общих шаров (matches, подсчитано при обходе). Сводка
сравнивает попадания со случаем: в каждом тираже случайная выборка стольких комбинаций
доступных шаров, сколько оставила цепочка. expected_hits — сколько попаданий у неё в
среднем; lift = hits / expected_hits, lift_ci95 — его 95 % интервал (Уилсона);
p_better = P(столько попаданий или больше случайно), p_worse = P(столько или меньше), точно
(пуассон-биномиальный закон); p_adjusted = 2 * (1 - (1 - min(p_better, p_worse))^tries), не
больше 1, двусторонний и учитывает разные цепочки, испытанные на этой истории (они
считаются там же, где их считает окно; --tries N заменяет этот счёт, --reset-tries начинает
его заново). verdict (двусторонний на уровне 5 %, по 2,5 % с каждой стороны): better, worse
или chance. matches_against_chance сравнивает совпадения оставшихся комбинаций с теми же
комбинациями против честных случайных тиражей (ci95: null, если оставшихся комбинаций
какого-то тиража слишком много, чтобы их сохранить; где тираж оставил больше 2000 — по
matches_simulated или более смоделированным честным тиражам, зёрна matches_seed и номер тиража).
Бэктест описывает прошлое: подъём выше 1 сам по себе ничего не показывает, и никакой вывод
не говорит, каким будет следующий тираж.
Средняя доля отброшенных фильтра — это, в среднем по тиражам, доля дошедших до него
комбинаций, которые он отклонил. csv: тиражи, пустая строка, затем строки &quot;summary,value&quot;.
json: {&quot;draws&quot;:[{&quot;draw&quot;,&quot;total&quot;,&quot;filtered&quot;,&quot;hit&quot;,&quot;rejected_by&quot;,&quot;matches&quot;,&quot;filters&quot;:[{&quot;filter&quot;,&quot;accepted&quot;,&quot;denied&quot;}]}],&quot;summary&quot;:{&quot;draws&quot;,&quot;hits&quot;,&quot;lift&quot;,
&quot;expected_hits&quot;,&quot;p_better&quot;,&quot;p_worse&quot;,&quot;p_two_sided&quot;,&quot;lift_ci95&quot;,&quot;tries&quot;,&quot;p_adjusted&quot;,
&quot;verdict&quot;,&quot;matches_against_chance&quot;:[{&quot;at_least&quot;,&quot;observed&quot;,&quot;expected&quot;,&quot;ci95&quot;}],&quot;matches_simulated&quot;,&quot;matches_seed&quot;,...}}</translation>
    </message>
    <message>
        <source>H: the draws before T that are read</source>
        <translation>H: сколько тиражей до T читается</translation>
    </message>
    <message>
        <source>A draw takes its balls one by one, each in proportion to its weight. For each ball, its count of draws gives the posterior of its weight ω against the others (weight 1; prior flat on log ω from 0.01 to 100): the median, the 95 % credible interval and the chance that ω &gt; 1.1, the balls sorted by that chance. A fair game has ω = 1 for every ball; the last line names the balls whose interval does not hold 1.</source>
        <translation>Тираж берёт шары по одному, каждый с вероятностью, пропорциональной его весу. Для каждого шара число его выпадений даёт апостериорное распределение его веса ω относительно остальных (вес 1; априорное распределение равномерно по log ω от 0,01 до 100): медиану, 95 % доверительный интервал и вероятность того, что ω &gt; 1,1; шары упорядочены по этой вероятности. В честной игре ω = 1 у каждого шара; последняя строка называет шары, чей интервал не содержит 1.</translation>
    </message>
    <message>
        <source>The language of everything the run prints: en, ru or de (or eng, rus, deu, english, russian, german, in any case; default: the system&apos;s, from LC_ALL, LC_MESSAGES, LANG and LANGUAGE, English when it is neither Russian nor German).</source>
        <translation>Язык всего, что печатает запуск: en, ru или de (или eng, rus, deu, english, russian, german, в любом регистре; по умолчанию — язык системы, из LC_ALL, LC_MESSAGES, LANG и LANGUAGE, английский, если это не русский и не немецкий).</translation>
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
lotrix-cli COMMAND --help показывает опции одной команды. Каждая команда принимает
--format (text, и json, где это имеет смысл), --quiet (без индикатора прогресса и
сообщений об успехе в stderr) и --lang en|ru|de — язык всего, что выводит запуск:
без --lang это язык системы (LC_ALL, LC_MESSAGES, LANG, LANGUAGE), английский,
если это не русский и не немецкий.
Код завершения: 0 — успех, 1 — неверные данные, 2 — неверное использование.

Примеры:
</translation>
    </message>
    <message>
        <source>The preset: a shipped or your own preset&apos;s id (&quot;powerball&quot;), or a preset file (default: the one the history was last updated with).</source>
        <translation>Пресет: id поставляемого или вашего собственного пресета (&quot;powerball&quot;) или файл пресета (по умолчанию: тот, с которым история обновлялась в последний раз).</translation>
    </message>
    <message>
        <source>Read the results from this address or file instead of the preset&apos;s (works offline with a file).</source>
        <translation>Читать результаты с этого адреса или из этого файла вместо адреса пресета (с файлом работает без сети).</translation>
    </message>
    <message>
        <source>Give a download up when the source sends nothing for S seconds (default 30; tried three times).</source>
        <translation>Прервать загрузку, если источник ничего не присылает S секунд (по умолчанию 30; три попытки).</translation>
    </message>
    <message>
        <source>Say what would be appended; write nothing.</source>
        <translation>Сообщить, что было бы дописано; ничего не записывать.</translation>
    </message>
    <message>
        <source>Write the draws of a later game (the game&apos;s rules changed) to the history of that game beside this one.</source>
        <translation>Записать тиражи более поздней игры (правила игры изменились) в историю той игры рядом с этой.</translation>
    </message>
    <message>
        <source>Nothing new: %1 already holds every draw of the source.</source>
        <translation>Ничего нового: в %1 уже есть все тиражи источника.</translation>
    </message>
    <message>
        <source>Would append %1 new draws to %2 (--dry-run: nothing written).</source>
        <translation>Было бы дописано в %2: новых тиражей %1 (--dry-run: ничего не записано).</translation>
    </message>
    <message>
        <source>append the draws a history lacks from its publisher&apos;s result file</source>
        <translation>дописать в историю недостающие тиражи из файла результатов её издателя</translation>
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
        <translation>Читает результаты, описанные пресетом (presets/ рядом с программой или ваши собственные
в папке presets каталога настроек), с адреса пресета или с --address и дописывает
в историю NAME недостающие в ней тиражи её игры, проверенные так же, как при импорте
(сравнивается каждый тираж, который есть в обоих). Адрес показывается перед
использованием; больше ни к чему программа не обращается. Источник, не изменившийся
с последнего обновления, повторно не загружается. Если правила игры изменились (её
диапазоны), тиражи по новым правилам никогда не дописываются в NAME: они называются,
а --split записывает их в историю новой игры рядом с NAME. При любой ошибке ничего
не записывается. Код 0 — история актуальна, 1 — ошибка или проблема в строках,
2 — неверный ввод.</translation>
    </message>
    <message>
        <source>The draws file (&quot;5x69+1x26 powerball.txt&quot;).</source>
        <translation>Файл тиражей (&quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>lotrix-cli update: give one NAME (see --help)</source>
        <translation>lotrix-cli update: укажите один NAME (см. --help)</translation>
    </message>
    <message>
        <source>lotrix-cli update: %1 has no preset yet: name one with --preset.</source>
        <translation>lotrix-cli update: у %1 ещё нет пресета: укажите его с --preset.</translation>
    </message>
    <message>
        <source>Source: %1 (preset %2)</source>
        <translation>Источник: %1 (пресет %2)</translation>
    </message>
    <message>
        <source>Nothing new: the source has not changed since the last update.</source>
        <translation>Ничего нового: источник не изменился с последнего обновления.</translation>
    </message>
    <message>
        <source>Nothing new: the source holds no draw of %1&apos;s game.</source>
        <translation>Ничего нового: в источнике нет ни одного тиража игры %1.</translation>
    </message>
    <message>
        <source>From %1 the game is %2: the source&apos;s %3 draws of it are not appended to %4.</source>
        <translation>С %1 игра — %2: её тиражи из источника (%3) не дописываются в %4.</translation>
    </message>
    <message>
        <source>--split writes them to %1.</source>
        <translation>--split записывает их в %1.</translation>
    </message>
    <message>
        <source>The preset could not be remembered beside %1.</source>
        <translation>Не удалось запомнить пресет рядом с %1.</translation>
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
        <translation>Выводит каждый тираж: номер тиража, выровненный вправо в 5 символах, 3 пробела, затем
каждый шар, выровненный вправо в 4. С --sorted шары каждого тиража идут по возрастанию.
С --save OUT история (в порядке тиражей; строки завершаются LF, если так в FILE, иначе
CR LF) проверяется и записывается в OUT так же, как это делает кнопка &quot;Сохранить&quot;
панели тиражей: OUT заменяется, только когда записан каждый байт, и никогда сверх 128 МБ,
которые может содержать файл тиражей, а при отказе или сбое сохранения программа
завершается с кодом 1 и сообщением в stderr.
Игра с двумя барабанами (&quot;5x69+1x26 powerball.txt&quot;) пишет &quot;   +&quot; перед шарами второго
барабана.
json: {&quot;draws&quot;:[{&quot;draw&quot;:1,&quot;balls&quot;:[19,24,27,35,18]},...]} (со вторым барабаном ещё
&quot;second&quot;:[9]; с датой тиража, если импорт или обновление сохранили её
рядом с историей, &quot;date&quot;:&quot;2024-08-27&quot;); с --save
{&quot;written&quot;:true,&quot;messages&quot;:[...]}, сообщения там, а не в stderr.
С --find &quot;3 14 22&quot; — только тиражи, в которых есть все эти шары (&quot;3 14 22 + 9&quot; — с шарами
второго барабана); если таких нет, об этом говорит stderr, а код выхода 0.</translation>
    </message>
    <message>
        <source>The draws&apos; dates could not be written to %1.</source>
        <translation>Не удалось записать даты тиражей в %1.</translation>
    </message>
</context>
</TS>
