<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AvailableBalls</name>
    <message>
        <source>&quot;%1&quot;: list the balls one by one (&quot;1 2 3&quot;), not as a range</source>
        <translation>&quot;%1&quot;: перечислите шары по одному (&quot;1 2 3&quot;), а не диапазоном</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ball number</source>
        <translation>&quot;%1&quot; — не номер шара</translation>
    </message>
    <message>
        <source>%1 is not a ball of this game (1 … %2)</source>
        <translation>%1 — не шар этой игры (1 … %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n balls listed, fewer than the %1 of a combination</source>
        <translation>
            <numerusform>указан %n шар, меньше %1 шаров комбинации</numerusform>
            <numerusform>указано %n шара, меньше %1 шаров комбинации</numerusform>
            <numerusform>указано %n шаров, меньше %1 шаров комбинации</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Backtest</name>
    <message>
        <source>Backtest of the forecast filters. Draws </source>
        <translation>Бэктест фильтров прогноза. Тиражи </translation>
    </message>
    <message>
        <source>Draws tested:               </source>
        <translation>Тиражей проверено:          </translation>
    </message>
    <message>
        <source>Draw among the survivors:   </source>
        <translation>Тираж среди оставшихся:     </translation>
    </message>
    <message>
        <source>Mean survivors:             </source>
        <translation>Среднее число оставшихся:   </translation>
    </message>
    <message>
        <source>Mean kept share:            </source>
        <translation>Средняя доля оставшихся:    </translation>
    </message>
    <message>
        <source>Filter                           draws rejected  mean deny share</source>
        <translation>Фильтр                         отбросил тиражей  средняя доля отброшенных</translation>
    </message>
    <message>
        <source>  Draw      Survivors   Kept, %  Hit    Filter   Matches 0, 1, ...</source>
        <translation> Тираж       Осталось   Доля, %  Тираж  Фильтр   Совпадения 0, 1, ...</translation>
    </message>
    <message>
        <source> (not counted: more than 16,000,000 survivors)</source>
        <translation> (не сосчитаны: больше 16 000 000 оставшихся)</translation>
    </message>
    <message>
        <source>Lift (hits / expected hits): </source>
        <translation>Лифт (попадания / ожидаемые): </translation>
    </message>
    <message numerus="yes">
        <source>, after %n tries</source>
        <translation>
            <numerusform>, после %n попытки</numerusform>
            <numerusform>, после %n попыток</numerusform>
            <numerusform>, после %n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>Better than a random selection (%1)</source>
        <translation>Лучше случайного выбора (%1)</translation>
    </message>
    <message>
        <source>Worse than a random selection (%1)</source>
        <translation>Хуже случайного выбора (%1)</translation>
    </message>
    <message>
        <source>Not distinguishable from a random selection of the same size (%1)</source>
        <translation>Не отличить от случайного выбора того же размера (%1)</translation>
    </message>
    <message>
        <source>Expected hits by chance:</source>
        <translation>Ожидаемо попаданий случайно:</translation>
    </message>
    <message>
        <source>Lift, 95 % interval:</source>
        <translation>Лифт, 95 % интервал:</translation>
    </message>
    <message>
        <source>P(hits ≥ %1) by chance:</source>
        <translation>P(попаданий ≥ %1) случайно:</translation>
    </message>
    <message>
        <source>P(hits ≤ %1) by chance:</source>
        <translation>P(попаданий ≤ %1) случайно:</translation>
    </message>
    <message>
        <source>Chains tried:</source>
        <translation>Испытано цепочек:</translation>
    </message>
    <message>
        <source>Verdict: </source>
        <translation>Вывод: </translation>
    </message>
    <message>
        <source>Chance here: at every draw as many combinations as the chain kept, taken at random from</source>
        <translation>Случай здесь: в каждом тираже столько комбинаций, сколько оставила цепочка, взятых наугад</translation>
    </message>
    <message>
        <source>the combinations of the available balls; the hits&apos; law is then exact (Poisson-binomial).</source>
        <translation>из комбинаций доступных шаров; закон попаданий тогда точный (пуассон-биномиальный).</translation>
    </message>
    <message>
        <source>Survivors with at least j balls of the draw, mean per draw:</source>
        <translation>Оставшиеся, совпавшие с тиражом хотя бы в j шарах, в среднем за тираж:</translation>
    </message>
    <message>
        <source>   j      observed      expected   95 % range by chance</source>
        <translation>   j       выпало      ожидалось   95 % диапазон случая</translation>
    </message>
    <message>
        <source>Available balls: %1.</source>
        <translation>Доступные шары: %1.</translation>
    </message>
    <message>
        <source>Chance here: the same survivors against fair random draws of the whole game, independent</source>
        <translation>Случай здесь: те же оставшиеся комбинации против честных случайных тиражей всей игры, независимых</translation>
    </message>
    <message>
        <source>from draw to draw; the expected mean is exact, the range counts every pair of survivors</source>
        <translation>от тиража к тиражу; ожидаемое среднее точно, диапазон учитывает каждую пару оставшихся</translation>
    </message>
    <message>
        <source>(all of them: the range is exact up to the normal law).</source>
        <translation>(все пары: диапазон точен с точностью до нормального закона).</translation>
    </message>
    <message>
        <source>two-sided p %1</source>
        <translation>двусторонний p %1</translation>
    </message>
    <message>
        <source>This looks like chance: the filters do no better than a random pick of the same size.</source>
        <translation>Похоже на случай: фильтры справляются не лучше случайного выбора того же размера.</translation>
    </message>
    <message>
        <source>the filters kept the real draw more often than a random pick of the same size</source>
        <translation>фильтры оставляли настоящий тираж чаще, чем случайный выбор того же размера</translation>
    </message>
    <message>
        <source>the filters kept the real draw less often than a random pick of the same size</source>
        <translation>фильтры оставляли настоящий тираж реже, чем случайный выбор того же размера</translation>
    </message>
    <message>
        <source>Unusual at the 5 % level: %1, which happens by chance less than once in 1000 backtests.</source>
        <translation>Необычно на уровне 5 %: %1; случай даёт такое реже, чем раз в 1000 бэктестов.</translation>
    </message>
    <message numerus="yes">
        <source>Unusual at the 5 % level: %1, which happens by chance about once in %n backtests.</source>
        <translation>
            <numerusform>Необычно на уровне 5 %: %1; случай даёт такое примерно раз в %n бэктест.</numerusform>
            <numerusform>Необычно на уровне 5 %: %1; случай даёт такое примерно раз в %n бэктеста.</numerusform>
            <numerusform>Необычно на уровне 5 %: %1; случай даёт такое примерно раз в %n бэктестов.</numerusform>
        </translation>
    </message>
    <message>
        <source> (two-sided p after them: %1)</source>
        <translation> (двусторонний p с их учётом: %1)</translation>
    </message>
    <message>
        <source>The verdict is two-sided at the 5 % level (2.5 % a side, each allowing for the chains tried);</source>
        <translation>Вывод двусторонний на уровне 5 % (по 2,5 % с каждой стороны, с учётом испытанных цепочек);</translation>
    </message>
    <message>
        <source>what was tested shows the past, not the next draw.</source>
        <translation>проверенное показывает прошлое, а не следующий тираж.</translation>
    </message>
    <message>
        <source>No range: the survivors of some draw were too many to keep.</source>
        <translation>Диапазона нет: оставшихся комбинаций некоторого тиража слишком много, чтобы их сохранить.</translation>
    </message>
    <message>
        <source>(where a draw kept more than %1: from %2 or more fair draws simulated against them, seeds %3 and the draw).</source>
        <translation>(где оставшихся больше %1 — по %2 и более смоделированным честным тиражам; зёрна %3 и номер тиража).</translation>
    </message>
    <message>
        <source>Backtest: survivors</source>
        <translation>Бэктест: оставшиеся комбинации (Backtest: survivors)</translation>
    </message>
    <message>
        <source>Backtest: hits against chance</source>
        <translation>Бэктест: попадания против случая (Backtest: hits against chance)</translation>
    </message>
</context>
<context>
    <name>Bias</name>
    <message>
        <source>Bias of each ball</source>
        <translation>Смещение каждого шара</translation>
    </message>
    <message>
        <source>Model: a draw takes its balls one by one, each in proportion to its weight; a ball of weight ω against %1 of weight 1 is drawn with chance 1 − ∏ (%1 − j)/(%1 − j + ω), j = 0 … %2, which is %3/%4 at ω = 1.</source>
        <translation>Модель: тираж берёт шары по одному, каждый с вероятностью, пропорциональной его весу; шар веса ω среди %1 шаров веса 1 выпадает с вероятностью 1 − ∏ (%1 − j)/(%1 − j + ω), j = 0 … %2, то есть %3/%4 при ω = 1.</translation>
    </message>
    <message>
        <source>Each ball&apos;s count of draws gives the posterior of its ω (binomial likelihood, prior flat on log ω from %1 to %2 in %3 cells); a fair game has ω = 1 for every ball.</source>
        <translation>Число выпадений шара даёт апостериорное распределение его ω (биномиальное правдоподобие, априорное распределение равномерно по log ω от %1 до %2, %3 ячеек); в честной игре ω = 1 у каждого шара.</translation>
    </message>
    <message>
        <source>Every ball&apos;s interval holds 1: no ball is shown to be favoured.</source>
        <translation>Интервал каждого шара содержит 1: ни один шар не оказался предпочтительным.</translation>
    </message>
    <message>
        <source>%1 (above 1)</source>
        <translation>%1 (выше 1)</translation>
    </message>
    <message>
        <source>%1 (below 1)</source>
        <translation>%1 (ниже 1)</translation>
    </message>
    <message>
        <source>Balls whose interval does not hold 1: %1. Of %2 balls of a fair game, about %3 miss 1 by chance alone.</source>
        <translation>Шары, чей интервал не содержит 1: %1. Из %2 шаров честной игры примерно у %3 интервал не содержит 1 по чистой случайности.</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Выпал</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Медиана</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95 % интервал</translation>
    </message>
    <message>
        <source>P(ω &gt; 1.1)</source>
        <translation>P(ω &gt; 1,1)</translation>
    </message>
    <message>
        <source>Each ball&apos;s weight: median and 95 % interval against 1</source>
        <translation>Вес каждого шара: медиана и 95 % интервал против 1</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Draws result</source>
        <translation>Результаты тиражей</translation>
    </message>
    <message>
        <source>In draw order.</source>
        <translation>В порядке выпадения</translation>
    </message>
    <message>
        <source>In numerical order</source>
        <translation>Упорядоченные</translation>
    </message>
    <message>
        <source>Any range 0</source>
        <translation>Произвольный ряд 0</translation>
    </message>
    <message>
        <source>Any range 1</source>
        <translation>Произвольный ряд 1</translation>
    </message>
    <message>
        <source>Any range 2</source>
        <translation>Произвольный ряд 2</translation>
    </message>
    <message>
        <source>Any range 3</source>
        <translation>Произвольный ряд 3</translation>
    </message>
    <message>
        <source>Any range 4</source>
        <translation>Произвольный ряд 4</translation>
    </message>
    <message>
        <source>Any range 5</source>
        <translation>Произвольный ряд 5</translation>
    </message>
    <message>
        <source>Any range 6</source>
        <translation>Произвольный ряд 6</translation>
    </message>
    <message>
        <source>Any range 7</source>
        <translation>Произвольный ряд 7</translation>
    </message>
    <message>
        <source>Any range 8</source>
        <translation>Произвольный ряд 8</translation>
    </message>
    <message>
        <source>Any range 9</source>
        <translation>Произвольный ряд 9</translation>
    </message>
    <message>
        <source>Show next</source>
        <translation>Показывать следующие</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Реверс</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Source Range &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Исходный ряд &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>Chosen numbers</source>
        <translation>Выбранные числа</translation>
    </message>
    <message>
        <source>Ticket size</source>
        <translation>Размер билета</translation>
    </message>
    <message>
        <source>Guarantee t</source>
        <translation>Гарантия t</translation>
    </message>
    <message>
        <source>if m drawn</source>
        <translation>если выпало m</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунд</translation>
    </message>
    <message>
        <source>History from draw</source>
        <translation>История с тиража</translation>
    </message>
    <message>
        <source>to draw</source>
        <translation>по тираж</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Load…</source>
        <translation>Загрузить…</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Ball columns</source>
        <translation>Столбцы шаров</translation>
    </message>
    <message>
        <source>Draw number column</source>
        <translation>Столбец номера тиража</translation>
    </message>
    <message>
        <source>Date column</source>
        <translation>Столбец даты</translation>
    </message>
    <message>
        <source>Columns not read</source>
        <translation>Не читать столбцы</translation>
    </message>
    <message>
        <source>First draw number</source>
        <translation>Номер первого тиража</translation>
    </message>
    <message>
        <source>Skip bad rows</source>
        <translation>Пропустить плохие строки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Order of the rows</source>
        <translation>Порядок строк</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Save set…</source>
        <translation>Сохранить набор…</translation>
    </message>
    <message>
        <source>Load set…</source>
        <translation>Загрузить набор…</translation>
    </message>
    <message>
        <source>Chains tried:</source>
        <translation>Испытано цепочек:</translation>
    </message>
    <message>
        <source>Win chance to the martingale</source>
        <translation>Шанс в мартингейл</translation>
    </message>
    <message>
        <source>Key numbers</source>
        <translation>Ключевые номера</translation>
    </message>
    <message>
        <source>Also guarantee</source>
        <translation>Ещё гарантии</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Поровну</translation>
    </message>
    <message>
        <source>Wheel the survivors</source>
        <translation>Колесо из выживших</translation>
    </message>
    <message>
        <source>Odds of every prize tier</source>
        <translation>Шансы всех призов</translation>
    </message>
    <message>
        <source>Spots</source>
        <translation>Споты</translation>
    </message>
    <message>
        <source>Second pool</source>
        <translation>Барабан 2</translation>
    </message>
    <message>
        <source>In turn</source>
        <translation>По очереди</translation>
    </message>
    <message>
        <source>Second pool columns</source>
        <translation>Столбцы второго барабана</translation>
    </message>
    <message>
        <source>Part of the file</source>
        <translation>Часть файла</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Jackpot</source>
        <translation>Джекпот</translation>
    </message>
    <message>
        <source>Start a prize table</source>
        <translation>Начать таблицу призов</translation>
    </message>
    <message>
        <source>Save prize table</source>
        <translation>Сохранить таблицу призов</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Билеты</translation>
    </message>
    <message>
        <source>First draw</source>
        <translation>Первый тираж</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Тиражей</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Entries whose draws the history does not hold yet wait: they are checked when their draws arrive (Check again after an import).</source>
        <translation>Записи, чьих тиражей ещё нет в истории, ждут: они проверяются, когда их тиражи появятся (проверьте снова после импорта).</translation>
    </message>
    <message>
        <source>Take the shown tickets</source>
        <translation>Взять показанные билеты</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Прочитать заново</translation>
    </message>
    <message>
        <source>Start stake</source>
        <translation>Начальная ставка</translation>
    </message>
    <message>
        <source>Num stakes</source>
        <translation>Число ставок</translation>
    </message>
    <message>
        <source>Start cost</source>
        <translation>Нач. затраты</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Навар</translation>
    </message>
    <message>
        <source>Odds</source>
        <translation>Коэф. (Odds)</translation>
    </message>
    <message>
        <source>Win chance</source>
        <translation>Шанс выигрыша</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги (Steps)</translation>
    </message>
    <message>
        <source>Sort by count</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Show series</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Show steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Sort steps</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Markov chains</source>
        <translation>Цепи Маркова</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота (Frequency)</translation>
    </message>
    <message>
        <source>Slice Size</source>
        <translation>Размер Среза</translation>
    </message>
    <message>
        <source>Max Skip</source>
        <translation>Макс Пропуск</translation>
    </message>
    <message>
        <source>Slices</source>
        <translation>Срезы</translation>
    </message>
    <message>
        <source>Win History</source>
        <translation>История Win</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>ВинКод (WinCode)</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зоны (Zone)</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>Сортировка (Sort)</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серия (Series)</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Набор</translation>
    </message>
    <message>
        <source>Interval  01</source>
        <translation>Интервал (Interval)  01</translation>
    </message>
    <message>
        <source>Interval  02</source>
        <translation>Интервал (Interval)  02</translation>
    </message>
    <message>
        <source>Interval  03</source>
        <translation>Интервал (Interval)  03</translation>
    </message>
    <message>
        <source>Interval  04</source>
        <translation>Интервал (Interval)  04</translation>
    </message>
    <message>
        <source>Interval  05</source>
        <translation>Интервал (Interval)  05</translation>
    </message>
    <message>
        <source>Interval  06</source>
        <translation>Интервал (Interval)  06</translation>
    </message>
    <message>
        <source>Interval  07</source>
        <translation>Интервал (Interval)  07</translation>
    </message>
    <message>
        <source>Interval  08</source>
        <translation>Интервал (Interval)  08</translation>
    </message>
    <message>
        <source>Interval  09</source>
        <translation>Интервал (Interval)  09</translation>
    </message>
    <message>
        <source>Interval  10</source>
        <translation>Интервал (Interval)  10</translation>
    </message>
    <message>
        <source>Interval  11</source>
        <translation>Интервал (Interval)  11</translation>
    </message>
    <message>
        <source>Interval  12</source>
        <translation>Интервал (Interval)  12</translation>
    </message>
    <message>
        <source>Markov Chains</source>
        <translation>Цепи Маркова / Markov Chains</translation>
    </message>
    <message>
        <source>Number of the Draws</source>
        <translation>Число тиражей</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>5 x 36 Stoloto (Russia)</source>
        <translation>5 x 36 Столото (Россия)</translation>
    </message>
    <message>
        <source>6 x 45 Stoloto (Russia)</source>
        <translation>6 x 45 Столото (Россия)</translation>
    </message>
    <message>
        <source>Recognize</source>
        <translation>Распознать</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Draws tested</source>
        <translation>Тиражи (Draws)</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четные</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Слипы</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма Шаров (Sum)</translation>
    </message>
    <message>
        <source>First / Last ball</source>
        <translation>Первый / Последний (First / Last ball)</translation>
    </message>
    <message>
        <source>Hot / Cold</source>
        <translation>Горячие / Холодные (Hot / Cold)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Разницы (Differences)</translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation>Бэктест (Backtest)</translation>
    </message>
    <message>
        <source>Range Size</source>
        <translation>Длина Ряда (Range Size)</translation>
    </message>
    <message>
        <source>Pool Size</source>
        <translation>Размер Пула (Pool Size)</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Генератор Случайных Чисел</translation>
    </message>
    <message>
        <source>Keno spots</source>
        <translation>Споты (Spots)</translation>
    </message>
    <message>
        <source>Next Draw</source>
        <translation>Тираж</translation>
    </message>
    <message>
        <source>Available numbers</source>
        <translation>Доступные Шары (Available numbers)</translation>
    </message>
    <message>
        <source>FORECAST:</source>
        <translation>ПРОГНОЗ (FORECAST):</translation>
    </message>
    <message>
        <source>Forecasts number</source>
        <translation>Число прогнозов</translation>
    </message>
    <message>
        <source>Auto choise</source>
        <translation>Автовыбор (Auto choise)</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>тиражей</translation>
    </message>
    <message>
        <source>Matches:  0 / 1 / 2 / 3 / 4 / 5 / ...</source>
        <translation>Совпадений:  0 / 1 / 2 / 3 / 4 / 5 / ...</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>История совпадений</translation>
    </message>
    <message>
        <source>from Clipboard</source>
        <translation>из Буфера</translation>
    </message>
    <message>
        <source>from Forecast</source>
        <translation>из Прогноза</translation>
    </message>
    <message>
        <source>Filter rows</source>
        <translation>Фильтровать</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>to Clipboard</source>
        <translation>в Буфер</translation>
    </message>
    <message>
        <source>Number of Sets</source>
        <translation>Число Сетов</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Исходники</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счет (Score)</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Прогноз</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>График (Chart)</translation>
    </message>
</context>
<context>
    <name>Chance</name>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Observed %</source>
        <translation>Выпало %</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Ожидалось %</translation>
    </message>
    <message>
        <source>z = (observed − expected count) / sqrt(n·p·(1 − p)), n = %1 (the values compared); by chance alone |z| &gt; 1.96 in about 1 cell of 20.</source>
        <translation>z = (выпало − ожидалось) / sqrt(n·p·(1 − p)), n = %1 (сравниваемые значения); случай сам по себе даёт |z| &gt; 1.96 примерно в одной клетке из 20.</translation>
    </message>
    <message>
        <source>Fit to the law: no test, too few values (%1): fewer than two cells expect 5 each.</source>
        <translation>Согласие с законом: проверки нет, мало значений (%1): меньше двух клеток ожидают по 5.</translation>
    </message>
    <message>
        <source>Fit to the law: χ² = %1, dof = %2, p = %3 (Pearson; cells expecting fewer than 5 pooled).</source>
        <translation>Согласие с законом: χ² = %1, степеней свободы %2, p = %3 (Пирсон; клетки, где ожидается меньше 5, объединены).</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: no test, too many distinct values (%1, at most %2).</source>
        <translation>Таблица Маркова, каждое значение против следующего: проверки нет, слишком много разных значений (%1, не больше %2).</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: no test, too few pairs (%1) for 5 expected pairs in a cell.</source>
        <translation>Таблица Маркова, каждое значение против следующего: проверки нет, мало пар (%1) для 5 ожидаемых пар в клетке.</translation>
    </message>
    <message>
        <source>Markov table, each value against the next: χ² = %1, dof = %2, p = %3 (Pearson&apos;s test of independence, %4 pairs; values with fewer than 5 expected pairs pooled).</source>
        <translation>Таблица Маркова, каждое значение против следующего: χ² = %1, степеней свободы %2, p = %3 (проверка независимости Пирсона, пар: %4; значения, где ожидается меньше 5 пар, объединены).</translation>
    </message>
    <message>
        <source>The fit&apos;s p with Holm&apos;s adjustment for the sections (%1): %2.</source>
        <translation>p согласия с поправкой Холма на число разделов (%1): %2.</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; the value&apos;s law is exact (%3).</source>
        <translation>Нулевая гипотеза: честный тираж %1 из %2 шаров, все наборы равновероятны; закон значения точный (%3).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; each draw&apos;s value has an exact law (%3) given what comes before it, and the law shown is the mean of the draws&apos; laws (where they differ, Pearson&apos;s p errs on the large side).</source>
        <translation>Нулевая гипотеза: честный тираж %1 из %2 шаров, все наборы равновероятны; у значения каждого тиража точный закон (%3) при том, что было до него, а показан средний из законов тиражей (где законы различаются, p Пирсона скорее завышено).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls, every set of them equally likely; each draw&apos;s code counts its gaps in its own zones, its law by simulation (%3 random sets, seed %4, the same sets for every draw), and the law shown is the mean of the draws&apos; laws.</source>
        <translation>Нулевая гипотеза: честный тираж %1 из %2 шаров, все наборы равновероятны; код тиража считает его разницы в его собственных зонах, закон кода найден моделированием (случайных наборов: %3, зерно %4, одни и те же наборы для всех тиражей), а показан средний из законов тиражей.</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls; a gap between neighbouring drawn balls is g with chance C(%2 − g, %3)/C(%2, %1) (exact). The gaps of one draw are not independent: the fit&apos;s p is approximate.</source>
        <translation>Нулевая гипотеза: честный тираж %1 из %2 шаров; разница соседних выпавших шаров равна g с вероятностью C(%2 − g, %3)/C(%2, %1) (точно). Разницы одного тиража зависят друг от друга: p согласия приближённое.</translation>
    </message>
    <message>
        <source>Null: each typed value is independent of the one before (the values&apos; own shares taken as they are). No lottery&apos;s law applies to a typed series, so its values are not fitted to one.</source>
        <translation>Нулевая гипотеза: каждое введённое значение не зависит от предыдущего (доли самих значений берутся как есть). Закон лотереи к введённому ряду не применим, поэтому согласие с законом не проверяется.</translation>
    </message>
    <message>
        <source>The Markov table pairs each draw&apos;s Total with its Win, which depends on Total by chance alone: no test of independence.</source>
        <translation>Таблица Маркова сводит Total тиража с его Win, а Win зависит от Total и при чистом случае: проверки независимости нет.</translation>
    </message>
    <message>
        <source>hypergeometric</source>
        <translation>гипергеометрический</translation>
    </message>
    <message>
        <source>the sets counted over the balls</source>
        <translation>наборы пересчитаны по шарам</translation>
    </message>
    <message>
        <source>the values&apos; shares differ from their law</source>
        <translation>доли значений расходятся с их законом</translation>
    </message>
    <message>
        <source>each value leans on the one before</source>
        <translation>каждое значение зависит от предыдущего</translation>
    </message>
    <message>
        <source>No test could be made: too few draws to tell anything from chance.</source>
        <translation>Проверить нечего: слишком мало тиражей, чтобы отличить что-либо от случая.</translation>
    </message>
    <message>
        <source>This looks like chance: nothing here beats a random pick.</source>
        <translation>Похоже на случай: ничто здесь не лучше случайного выбора.</translation>
    </message>
    <message>
        <source>less than once in a million reports</source>
        <translation>реже раза на миллион отчётов</translation>
    </message>
    <message>
        <source>about once in %1 reports</source>
        <translation>примерно раз в %1 отчётов</translation>
    </message>
    <message numerus="yes">
        <source>This looks like chance: the smallest p of %n tests (%1) comes by luck alone %2.</source>
        <translation>
            <numerusform>Похоже на случай: наименьшее p из %n проверки (%1) выпадает по одному везению %2.</numerusform>
            <numerusform>Похоже на случай: наименьшее p из %n проверок (%1) выпадает по одному везению %2.</numerusform>
            <numerusform>Похоже на случай: наименьшее p из %n проверок (%1) выпадает по одному везению %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unusual at the 5 % level: %1 (p = %2), which happens by chance %3.</source>
        <translation>Необычно на уровне 5 %: %1 (p = %2); случай даёт такое %3.</translation>
    </message>
    <message>
        <source>No draws before draw %1.</source>
        <translation>Нет тиражей до тиража %1.</translation>
    </message>
    <message numerus="yes">
        <source>Draws %1 - %2 before draw %3 (%n in all), %4 of %5.</source>
        <translation>
            <numerusform>Тиражи %1 - %2 до тиража %3 (всего %n), %4 из %5.</numerusform>
            <numerusform>Тиражи %1 - %2 до тиража %3 (всего %n), %4 из %5.</numerusform>
            <numerusform>Тиражи %1 - %2 до тиража %3 (всего %n), %4 из %5.</numerusform>
        </translation>
    </message>
    <message>
        <source>Against chance</source>
        <translation>Против случая (Against chance)</translation>
    </message>
</context>
<context>
    <name>ChanceTally</name>
    <message numerus="yes">
        <source>Reports with a test against chance this session: %n (tests: %1); a fair history gives about %2 p below 0.05 among those tests (at least one: %3 %).</source>
        <translation>
            <numerusform>Отчётов с проверкой против случая за этот сеанс: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
            <numerusform>Отчётов с проверкой против случая за этот сеанс: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
            <numerusform>Отчётов с проверкой против случая за этот сеанс: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reports with a test against chance in this run: %n (tests: %1); a fair history gives about %2 p below 0.05 among those tests (at least one: %3 %).</source>
        <translation>
            <numerusform>Отчётов с проверкой против случая в этом запуске: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
            <numerusform>Отчётов с проверкой против случая в этом запуске: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
            <numerusform>Отчётов с проверкой против случая в этом запуске: %n (проверок: %1); честная история даёт среди этих проверок примерно %2 p ниже 0,05 (хотя бы одно: %3 %).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Expected by chance</source>
        <translation>Ожидается случайно</translation>
    </message>
    <message>
        <source>95 % band by chance</source>
        <translation>Случайный коридор 95 %</translation>
    </message>
    <message>
        <source>Draw %1: %2</source>
        <translation>Тираж (Draw) %1: %2</translation>
    </message>
    <message>
        <source>%1: %2 times</source>
        <translation>%1: %2 раз (times)</translation>
    </message>
    <message>
        <source>, expected %1, 95 %: %2 – %3</source>
        <translation>, ожидается (expected) %1, 95 %: %2 – %3</translation>
    </message>
</context>
<context>
    <name>Differences</name>
    <message>
        <source>Difference:</source>
        <translation>Разницы (Difference):</translation>
    </message>
    <message>
        <source> Draw        Balls                </source>
        <comment>column heads, 34 characters</comment>
        <translation> Тираж       Шары                 </translation>
    </message>
    <message>
        <source>Difference</source>
        <comment>column head, 10 characters</comment>
        <translation>   Разницы</translation>
    </message>
    <message>
        <source>       WinCode</source>
        <comment>column head, 14 characters</comment>
        <translation>        ВинКод</translation>
    </message>
    <message>
        <source>WinCode of the differences for draw #%1: %2</source>
        <translation>ВинКод Разниц для тиража #%1: %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History WinCode</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History) WinCode</translation>
    </message>
    <message>
        <source>Win in Zone%1:</source>
        <translation>ВинКод (Win in Zone%1):</translation>
    </message>
    <message>
        <source>Frequency of WinCodes:</source>
        <translation>Частота выпадения ВинКодов:</translation>
    </message>
    <message>
        <source>Frequency of &quot;Differences&quot;.</source>
        <translation>Частота выпадения &quot;Разниц&quot;.</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Differences by zones:</source>
        <translation>Разницы по Зонам:</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Разницы (Differences)</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>ВинКоды (WinCode)</translation>
    </message>
</context>
<context>
    <name>Download</name>
    <message>
        <source>%1 is larger than a result file may be (%2 MB): nothing was kept.</source>
        <translation>%1 больше, чем может быть файл результатов (%2 МБ): ничего не сохранено.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Файл %1 не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>The server answered %1 %2 for %3.</source>
        <translation>Сервер ответил %1 %2 на запрос %3.</translation>
    </message>
    <message>
        <source>%1 sent nothing for %2 s: the download was given up.</source>
        <translation>%1 ничего не присылал %2 с: загрузка прекращена.</translation>
    </message>
    <message>
        <source>%1 could not be downloaded: %2.</source>
        <translation>Не удалось загрузить %1: %2.</translation>
    </message>
    <message>
        <source>The download of %1 ended early: %2 of %3 bytes.</source>
        <translation>Загрузка %1 оборвалась раньше времени: получено %2 из %3 байт.</translation>
    </message>
    <message>
        <source>%1 is no http, https or file address.</source>
        <translation>%1 — не адрес http, https или file.</translation>
    </message>
</context>
<context>
    <name>DrawFind</name>
    <message>
        <source>&quot;%1&quot; is no second-pool ball: give whole numbers 1 … %2, ranges as &quot;1 .. 4&quot;.</source>
        <translation>&quot;%1&quot; — не шар второго барабана: укажите целые числа 1 … %2, диапазоны как &quot;1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no ball: give whole numbers 1 … %2, ranges as &quot;1 .. 4&quot;.</source>
        <translation>&quot;%1&quot; — не шар: укажите целые числа 1 … %2, диапазоны как &quot;1 .. 4&quot;.</translation>
    </message>
    <message>
        <source>%1 second-pool balls: a draw holds %2 of them.</source>
        <translation>Шаров второго барабана: %1, а в тираже их %2.</translation>
    </message>
    <message>
        <source>%1 balls: a draw holds %2.</source>
        <translation>Шаров: %1, а в тираже их %2.</translation>
    </message>
    <message>
        <source>&quot;+&quot; parts the second pool&apos;s balls, and %1 has none.</source>
        <translation>&quot;+&quot; отделяет шары второго барабана, а в игре %1 его нет.</translation>
    </message>
    <message>
        <source>One &quot;+&quot; parts the main balls from the second pool&apos;s.</source>
        <translation>Основные шары от шаров второго барабана отделяет один &quot;+&quot;.</translation>
    </message>
    <message>
        <source>Give the balls to find, e.g. &quot;3 14 22&quot;.</source>
        <translation>Укажите шары для поиска, например &quot;3 14 22&quot;.</translation>
    </message>
</context>
<context>
    <name>DrawsMap</name>
    <message>
        <source>Draws map</source>
        <translation>Карта тиражей (Draws map)</translation>
    </message>
</context>
<context>
    <name>EvenConsecutive</name>
    <message>
        <source>Statistics of &quot;Even&quot; balls. Draws # %1-%2</source>
        <translation>Статистика выпадения &quot;Четных&quot; Шаров. Тиражи # %1-%2</translation>
    </message>
    <message>
        <source>    Even</source>
        <comment>column head, 8 characters</comment>
        <translation>  Четные</translation>
    </message>
    <message>
        <source>Number of &quot;Even&quot; balls in the next draw #%1: %2</source>
        <translation>Число &quot;Четных&quot; Шаров в следующем тираже #%1: %2</translation>
    </message>
    <message>
        <source>Even:</source>
        <translation>Четные (Even):</translation>
    </message>
    <message>
        <source>Frequency of even balls.</source>
        <translation>Частота выпадения Четных.</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>frequency column head</comment>
        <translation>Четные</translation>
    </message>
    <message>
        <source>Statistics of &quot;Consecutive&quot; pairs. Draws # %1-%2</source>
        <translation>Статистика выпадения &quot;Слипов&quot;. Тиражи # %1-%2</translation>
    </message>
    <message>
        <source>   Pairs</source>
        <comment>column head, 8 characters</comment>
        <translation>   Слипы</translation>
    </message>
    <message>
        <source>Number of &quot;Consecutive&quot; pairs in the next draw #%1: %2</source>
        <translation>Число &quot;Слипов&quot; в следующем тираже #%1: %2</translation>
    </message>
    <message>
        <source>Consecutive:</source>
        <translation>Слипы (Consecutive):</translation>
    </message>
    <message>
        <source>Frequency of consecutive pairs.</source>
        <translation>Частота выпадения Слипов.</translation>
    </message>
    <message>
        <source>Pairs</source>
        <comment>frequency column head</comment>
        <translation>Слипы</translation>
    </message>
    <message>
        <source>Draw         Balls  </source>
        <comment>column heads, 20 characters</comment>
        <translation>Тираж        Шары   </translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History)</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Таблица Маркова (Markov Table).</translation>
    </message>
    <message>
        <source>Even</source>
        <comment>chart title</comment>
        <translation>Четные (Even)</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <comment>chart title</comment>
        <translation>Слипы (Consecutive)</translation>
    </message>
</context>
<context>
    <name>Expected</name>
    <message>
        <source>, with the jackpot at %1</source>
        <translation> при джекпоте %1</translation>
    </message>
    <message>
        <source>Expected value of a ticket: it wins %1 on average, a net of %2.</source>
        <translation>Матожидание билета: в среднем он выигрывает %1, итог %2.</translation>
    </message>
    <message>
        <source>Prize table: a ticket costs %1, the jackpot is taken as %2.</source>
        <translation>Таблица призов: билет стоит %1, джекпот принят равным %2.</translation>
    </message>
    <message>
        <source>It turns positive with a jackpot of %1 or more (taxes, annuities and a jackpot shared with other winners aside).</source>
        <translation>Оно становится положительным при джекпоте от %1 (без учёта налогов, выплат в рассрочку и раздела джекпота с другими победителями).</translation>
    </message>
    <message>
        <source>Tickets: %1, costing %2; they win %3 on average: an expected net of %4 (%5 a ticket)</source>
        <translation>Билетов: %1, стоимость %2; в среднем они выигрывают %3: ожидаемый итог %4 (%5 на билет)</translation>
    </message>
    <message>
        <source>k = %1: </source>
        <translation>k = %1: </translation>
    </message>
    <message>
        <source>The jackpot in cash: %1, %2 % of the advertised %3.</source>
        <translation>Джекпот наличными: %1, %2 % объявленного %3.</translation>
    </message>
    <message>
        <source>Tax on every prize: %1 %.</source>
        <translation>Налог на каждый приз: %1 %.</translation>
    </message>
    <message>
        <source>Sharing: of %1 other tickets sold, %2 are expected to win the jackpot too (λ = sales × its chance; the co-winners Poisson), so a winning ticket takes (1 − e^−λ)/λ = %3 % of it on average.</source>
        <translation>Раздел: из %1 других проданных билетов джекпот ожидаемо выиграют ещё %2 (λ = продажи × его шанс; число других победителей по Пуассону), так что выигрышный билет получает в среднем (1 − e^−λ)/λ = %3 % джекпота.</translation>
    </message>
    <message>
        <source>In cash, after tax and sharing: it wins %1 on average, a net of %2.</source>
        <translation>Наличными, после налога и раздела: в среднем он выигрывает %1, итог %2.</translation>
    </message>
    <message>
        <source>In cash, after tax and sharing, it turns positive with an advertised jackpot of %1 or more, the sales the same.</source>
        <translation>Наличными, после налога и раздела, оно становится положительным при объявленном джекпоте от %1 при тех же продажах.</translation>
    </message>
    <message>
        <source>The prize table&apos;s note: %1</source>
        <translation>Примечание таблицы призов: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>No data to export<byte value="xd"/>or data over 1.000.000 lines.</source>
        <translation>Нет данных для экспорта<byte value="xd"/>или данных более 1.000.000 строк.</translation>
    </message>
    <message>
        <source>In the export table more than 1.000.000 lines. Export to Clipboard is not available.</source>
        <translation>В таблице экспорта более 1.000.000 строк. Экспорт в Буфер Обмена не доступен.</translation>
    </message>
    <message>
        <source>In the export table more than 2.000 lines. Export to %1 is not available.<byte value="xd"/>Use export via Clipboard.</source>
        <translation>В таблице экспорта более 2.000 строк. Экспорт в %1 не доступен.<byte value="xd"/>Используйте экспорт через Буфер Обмена.</translation>
    </message>
    <message>
        <source>Forecast results copied to Clipboard.</source>
        <translation>Результаты прогноза скопированы в буфер обмена.</translation>
    </message>
    <message>
        <source>The export could not be written to the file &quot;%1&quot;</source>
        <translation>Экспорт не удалось записать в файл &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Saved to &quot;%1&quot;</source>
        <translation>Сохранено в &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Тираж</translation>
    </message>
</context>
<context>
    <name>FileKind</name>
    <message>
        <source>it holds a draws history</source>
        <translation>в нём история тиражей</translation>
    </message>
    <message>
        <source>it holds a prize table</source>
        <translation>в нём таблица призов</translation>
    </message>
    <message>
        <source>it holds a record of tickets</source>
        <translation>в нём журнал билетов</translation>
    </message>
    <message>
        <source>it holds a wheel</source>
        <translation>в нём карусель</translation>
    </message>
    <message>
        <source>it holds a filter set</source>
        <translation>в нём набор фильтров</translation>
    </message>
    <message>
        <source>it holds JSON</source>
        <translation>в нём JSON</translation>
    </message>
    <message>
        <source>it is the prize table of the draws file in use</source>
        <translation>это таблица призов открытого файла тиражей</translation>
    </message>
    <message>
        <source>it is the record of tickets of the draws file in use</source>
        <translation>это журнал билетов открытого файла тиражей</translation>
    </message>
    <message>
        <source>it is the draws file in use</source>
        <translation>это открытый файл тиражей</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not written: %2; nothing was changed, choose another file.</source>
        <translation>Файл &quot;%1&quot; не записан: %2; ничего не изменено, выберите другой файл.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a draws history: it holds no line of numbers.</source>
        <translation>Файл &quot;%1&quot; — не история тиражей: в нём нет ни одной строки с числами.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not a draws history: %2.</source>
        <translation>Файл &quot;%1&quot; — не история тиражей: %2.</translation>
    </message>
</context>
<context>
    <name>FilterSet</name>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>неизвестное поле &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2 expected</source>
        <translation>&quot;%1&quot;: ожидается %2</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is longer than %2 characters</source>
        <translation>&quot;%1&quot; длиннее %2 знаков</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true или false</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>список</translation>
    </message>
    <message numerus="yes">
        <source>&quot;any-range&quot; holds %n entries; a set has at most 10</source>
        <translation>
            <numerusform>&quot;any-range&quot; содержит %n запись; в наборе их не больше 10</numerusform>
            <numerusform>&quot;any-range&quot; содержит %n записи; в наборе их не больше 10</numerusform>
            <numerusform>&quot;any-range&quot; содержит %n записей; в наборе их не больше 10</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;version&quot; is missing</source>
        <translation>нет поля &quot;version&quot;</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>целое число</translation>
    </message>
    <message>
        <source>&quot;version&quot; is %1; versions start at 1</source>
        <translation>&quot;version&quot; равно %1, а версии начинаются с 1</translation>
    </message>
    <message>
        <source>it was made by a newer Lotrix (filter set version %1; this one reads %2)</source>
        <translation>он создан более новой версией Lotrix (версия набора фильтров %1; эта версия читает %2)</translation>
    </message>
    <message>
        <source>it is not JSON (an error at byte %1)</source>
        <translation>это не JSON (ошибка в байте %1)</translation>
    </message>
    <message>
        <source>it is no JSON object</source>
        <translation>это не объект JSON</translation>
    </message>
    <message>
        <source>it is larger than 8 MB</source>
        <translation>он больше 8 МБ</translation>
    </message>
    <message>
        <source>The filter set %1 cannot be loaded: %2</source>
        <translation>Набор фильтров %1 не загружен: %2</translation>
    </message>
</context>
<context>
    <name>FirstLastBall</name>
    <message>
        <source>Last ball of draw #%1 : %2</source>
        <translation>Последний шар тиража #%1 : %2</translation>
    </message>
    <message>
        <source>First ball of draw #%1 : %2</source>
        <translation>Первый шар тиража #%1 : %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History)</translation>
    </message>
    <message>
        <source>Last Ball:</source>
        <translation>Последний Шар (Last Ball):</translation>
    </message>
    <message>
        <source>First Ball:</source>
        <translation>Первый Шар (First Ball):</translation>
    </message>
    <message>
        <source>Frequency of the last ball.</source>
        <translation>Частота выпадения Последнего Шара.</translation>
    </message>
    <message>
        <source>Frequency of the first ball.</source>
        <translation>Частота выпадения Первого Шара.</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Last Ball</source>
        <comment>title</comment>
        <translation>Последний Шар (Last Ball)</translation>
    </message>
    <message>
        <source>First Ball</source>
        <comment>title</comment>
        <translation>Первый Шар (First Ball)</translation>
    </message>
</context>
<context>
    <name>Forecast</name>
    <message>
        <source>%1 available balls (%2): fewer than the %3 of a draw — list every ball; this field reads no ranges</source>
        <translation>Доступных шаров: %1 (%2) — меньше %3 шаров тиража: перечислите каждый шар, диапазонов это поле не читает</translation>
    </message>
    <message>
        <source>Ranges in the filter fields are cut at 99999:<byte value="xd"/>larger values never occur in a forecast.</source>
        <translation>Диапазоны в полях фильтров ограничены числом 99999:<byte value="xd"/>большие значения в прогнозе не встречаются.</translation>
    </message>
    <message>
        <source>Filter statistic %1 (%2):</source>
        <translation>Статистика фильтра %1 (%2):</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четные</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Слипы</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма Шаров</translation>
    </message>
    <message>
        <source>First/Last ball</source>
        <translation>Первый/Последний Шар</translation>
    </message>
    <message>
        <source>Hot/Cold</source>
        <translation>Горячие/Холодные</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Разницы</translation>
    </message>
    <message>
        <source>Any range %1</source>
        <translation>Произвольный ряд %1</translation>
    </message>
    <message>
        <source>No forecast was made or no combinations for the marked filters.<byte value="xd"/>Set the filters differently and press the &quot;New&quot; button.</source>
        <translation>Расчет не производился или нет комбинаций, удовлетворяющих всем фильтрам.<byte value="xd"/>Установите другие значения фильтров и нажмите кнопку &quot;New&quot; (Новый прогноз).</translation>
    </message>
    <message>
        <source>Total possible combinations: %1<byte value="xd"/>Filtered %2<byte value="xd"/>You must change the filter values<byte value="xd"/>to reduce the number of the filtered combinations less than 1.000.000.<byte value="xd"/>Random %3 combinations will be shown.</source>
        <translation>Всего возможных комбинаций: %1<byte value="xd"/>Отфильтровано %2<byte value="xd"/>Измените значения фильтров<byte value="xd"/>для уменьшения числа отфильтрованых комбинаций менее 1.000.000.<byte value="xd"/>Показаны будут случайные %3 комбинаций.</translation>
    </message>
    <message>
        <source>      No.</source>
        <translation>    # п/п</translation>
    </message>
    <message>
        <source>        Numbers</source>
        <translation>        Шары</translation>
    </message>
    <message>
        <source>   Accepted= </source>
        <translation>   Принято=  </translation>
    </message>
    <message>
        <source>       Denied= </source>
        <translation>    Отклонено= </translation>
    </message>
    <message>
        <source>Filters statistic:</source>
        <translation>Статистика фильтров:</translation>
    </message>
    <message>
        <source>Available numbers:     </source>
        <translation>Доступные Шары:        </translation>
    </message>
    <message>
        <source>Unavailable numbers:   </source>
        <translation>Недоступные Шары:      </translation>
    </message>
    <message>
        <source>Used numbers:          </source>
        <translation>Использованные Шары:   </translation>
    </message>
    <message>
        <source>Total combinations:                                </source>
        <translation>Всего комбинаций:                                          </translation>
    </message>
    <message>
        <source>Common statistic:                             </source>
        <translation>Общая статистика:                             </translation>
    </message>
    <message>
        <source>%1 of %2 has %3 combinations; the forecast is offered below %4</source>
        <translation>у лотереи %1 из %2 — %3 комбинаций; прогноз доступен, если их меньше %4</translation>
    </message>
    <message>
        <source>%1 is too large a number (at most 2147483647).</source>
        <translation>%1 — слишком большое число (не больше 2147483647).</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the numbers here are 0 or more.</source>
        <translation>&quot;%1&quot;: числа здесь — 0 или больше.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: write numbers and ranges such as &quot;2 5 .. 9&quot;.</source>
        <translation>&quot;%1&quot; — не число: пишите числа и диапазоны, например &quot;2 5 .. 9&quot;.</translation>
    </message>
    <message>
        <source>it holds no number: write numbers and ranges such as &quot;2 5 .. 9&quot;.</source>
        <translation>в поле нет чисел: пишите числа и диапазоны, например &quot;2 5 .. 9&quot;.</translation>
    </message>
    <message>
        <source>Filter %1 (%2), its allowed counts: %3</source>
        <translation>Фильтр %1 (%2), допустимые количества: %3</translation>
    </message>
    <message>
        <source>Filter %1 (%2): %3</source>
        <translation>Фильтр %1 (%2): %3</translation>
    </message>
    <message>
        <source>Win statistic of all filtered combinations:</source>
        <translation>Статистика выигрышей всех отфильтрованных комбинаций:</translation>
    </message>
    <message>
        <source>(the first %1 of %2 combinations in walk order)</source>
        <translation>(первые %1 из %2 комбинаций в порядке перебора / the first %1 of %2 combinations in walk order)</translation>
    </message>
    <message>
        <source>Win statistic of the pool &quot;Auto Forecast&quot;:</source>
        <translation>Статистика выигрышей Пула &quot;Прогноз Авто&quot;:</translation>
    </message>
    <message>
        <source>Ball forecast for draw No. %1</source>
        <translation>Прогноз Шаров для тиража № %1</translation>
    </message>
    <message>
        <source>Ball forecast for draw No.: %1</source>
        <translation>Прогноз Шаров для тиража №: %1</translation>
    </message>
    <message>
        <source>Possible combinations in all: %1<byte value="xd"/>Walking through more than 100,000,000 combinations is beyond the computer<byte value="xd"/>and makes no practical sense.</source>
        <translation>Всего возможных комбинаций: %1<byte value="xd"/>Перебор более 100.000.000 комбинаций превышает возможности компьютера<byte value="xd"/>и не имеет практического смысла.</translation>
    </message>
</context>
<context>
    <name>Frequency</name>
    <message>
        <source>%1: %2 rows of %3 characters, more than %4 characters.</source>
        <translation>%1: %2 строк (rows) по %3 знаков (characters), больше %4 знаков (characters).</translation>
    </message>
    <message>
        <source>Steps not shown</source>
        <translation>Шаги не показаны (steps not shown)</translation>
    </message>
    <message>
        <source>Series not shown</source>
        <translation>Серия не показана (series not shown)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота (Frequency)</translation>
    </message>
    <message>
        <source> Skip   ..   Steps</source>
        <translation> Skip   ..   Шаги (Steps)</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Series &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Серия (Series) &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>In order of frequency: </source>
        <translation>В порядке частоты выпадения: </translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>The draw the reports and the forecast are for: only the draws before it count</source>
        <translation>Тираж, для которого строятся отчёты и прогноз: учитываются только тиражи до него</translation>
    </message>
    <message>
        <source>The balls the forecast may use; empty: every ball</source>
        <translation>Шары, из которых составляется прогноз; пусто: все шары</translation>
    </message>
    <message>
        <source>Every ball</source>
        <translation>Все шары</translation>
    </message>
    <message>
        <source>Empty the list (every ball)</source>
        <translation>Очистить список (все шары)</translation>
    </message>
    <message>
        <source>How many real draws the match history lists</source>
        <translation>Сколько реальных тиражей показывает история совпадений</translation>
    </message>
    <message>
        <source>How many past draws the series and tables cover</source>
        <translation>Сколько прошлых тиражей охватывают ряд и таблицы</translation>
    </message>
    <message>
        <source>The past draws whose balls the frequency table counts (the classes do not depend on it)</source>
        <translation>Прошлые тиражи, шары которых считает таблица частоты (на классы не влияет)</translation>
    </message>
    <message>
        <source>Add the Markov tables of the three classes</source>
        <translation>Добавить таблицы Маркова трёх классов</translation>
    </message>
    <message>
        <source>Add the WinCodes of the history and their frequency</source>
        <translation>Добавить ВинКоды истории и их частоту</translation>
    </message>
    <message>
        <source>Add the frequency of the balls of the window</source>
        <translation>Добавить частоту шаров окна</translation>
    </message>
    <message>
        <source>Sort the gaps after the first one</source>
        <translation>Сортировать шаги после первого</translation>
    </message>
    <message>
        <source>Order the frequency table by count</source>
        <translation>Упорядочить таблицу частот по частоте</translation>
    </message>
    <message>
        <source>Show where each value occurs in the series</source>
        <translation>Показать, где встречается каждое значение ряда</translation>
    </message>
    <message>
        <source>Add the difference codes of the history and their frequency</source>
        <translation>Добавить коды разниц истории и их частоту</translation>
    </message>
    <message>
        <source>Add the pooled differences and their zones</source>
        <translation>Добавить все разницы окна и их зоны</translation>
    </message>
    <message>
        <source>How many earlier draws make the group a draw repeats from</source>
        <translation>Сколько предыдущих тиражей составляют группу, из которой повторяются шары</translation>
    </message>
    <message>
        <source>From a draw back to the newest draw of its group</source>
        <translation>Отступ от тиража до последнего тиража его группы</translation>
    </message>
    <message>
        <source>The level the sum of a draw is compared with</source>
        <translation>Уровень, с которым сравнивается сумма тиража</translation>
    </message>
    <message>
        <source>A hit: the sum at or below the level, or at or above it</source>
        <translation>Попадание: сумма не выше уровня или не ниже его</translation>
    </message>
    <message>
        <source>Any series of numbers, newest first</source>
        <translation>Любой ряд чисел, новые первыми</translation>
    </message>
    <message>
        <source>Show the gaps between the occurrences of each value</source>
        <translation>Показать шаги между появлениями каждого значения</translation>
    </message>
    <message>
        <source>Add the Markov table of the series</source>
        <translation>Добавить таблицу Маркова ряда</translation>
    </message>
    <message>
        <source>Run the report for the series (F5)</source>
        <translation>Построить отчёт по ряду (F5)</translation>
    </message>
    <message>
        <source>Turn the series round</source>
        <translation>Развернуть ряд</translation>
    </message>
    <message>
        <source>Empty the series</source>
        <translation>Очистить ряд</translation>
    </message>
    <message>
        <source>M: how many combinations the automatic selection shows</source>
        <translation>M: сколько комбинаций показывает автовыбор</translation>
    </message>
    <message>
        <source>Show only the automatic selection</source>
        <translation>Показывать только автовыбор</translation>
    </message>
    <message>
        <source>Walk every combination through the ticked filters</source>
        <translation>Перебрать все комбинации через отмеченные фильтры</translation>
    </message>
    <message>
        <source>Show the last forecast again, with a new selection</source>
        <translation>Показать последний прогноз снова, с новым автовыбором</translation>
    </message>
    <message>
        <source>Allowed numbers of even balls, e.g. &quot; 1 .. 4&quot;</source>
        <translation>Допустимое число чётных шаров, например &quot; 1 .. 4&quot;</translation>
    </message>
    <message>
        <source>Allowed numbers of neighbouring pairs, e.g. &quot; 0 1&quot;</source>
        <translation>Допустимое число пар соседних шаров, например &quot; 0 1&quot;</translation>
    </message>
    <message>
        <source>Allowed sums, e.g. &quot; 72 .. 107&quot;</source>
        <translation>Допустимые суммы, например &quot; 72 .. 107&quot;</translation>
    </message>
    <message>
        <source>Allowed first / last balls, e.g. &quot; 1 .. 10 / 25 .. 36&quot;</source>
        <translation>Допустимые первый / последний шары, например &quot; 1 .. 10 / 25 .. 36&quot;</translation>
    </message>
    <message>
        <source>Allowed hot/warm/cold codes, X for any digit, e.g. &quot;212  0XX&quot;</source>
        <translation>Допустимые коды горячих/тёплых/холодных, X - любая цифра, например &quot;212  0XX&quot;</translation>
    </message>
    <message>
        <source>Allowed difference zone codes, X for any digit</source>
        <translation>Допустимые коды зон разниц, X - любая цифра</translation>
    </message>
    <message>
        <source>Allowed numbers of balls from the set</source>
        <translation>Допустимое число шаров из набора</translation>
    </message>
    <message>
        <source>A set of balls, e.g. &quot;1 .. 9&quot;</source>
        <translation>Набор шаров, например &quot;1 .. 9&quot;</translation>
    </message>
    <message>
        <source>Use this filter in the next forecast</source>
        <translation>Учитывать этот фильтр в следующем прогнозе</translation>
    </message>
    <message>
        <source>List only the fotons whose skip is in the list beside</source>
        <translation>Показывать только фотоны, чей пропуск есть в списке рядом</translation>
    </message>
    <message>
        <source>Allowed skips, e.g. &quot;0 .. 5&quot; (0: never flashed)</source>
        <translation>Допустимые пропуски, например &quot;0 .. 5&quot; (0: не выпадал)</translation>
    </message>
    <message>
        <source>The skip frequency prints at most 20 values</source>
        <translation>Частота пропусков показывает не более 20 значений</translation>
    </message>
    <message>
        <source>Sort the skip frequency by count</source>
        <translation>Сортировать частоту пропусков</translation>
    </message>
    <message>
        <source>The foton kind: how many balls, and how many of them must come up</source>
        <translation>Вид фотона: сколько шаров и сколько из них должно выпасть</translation>
    </message>
    <message>
        <source>Also fill the rows of the analysed draw and the nine after it</source>
        <translation>Заполнять и строки анализируемого тиража и девяти следующих</translation>
    </message>
    <message>
        <source>Add a Markov table for each interval (a click runs the report)</source>
        <translation>Добавить таблицу Маркова каждого интервала (щелчок строит отчёт)</translation>
    </message>
    <message>
        <source>The stored set of intervals that Save writes and that is shown</source>
        <translation>Хранимый набор интервалов: его показывают и в него пишет Save</translation>
    </message>
    <message>
        <source>S: balls in each slice</source>
        <translation>S: шаров в каждом срезе</translation>
    </message>
    <message>
        <source>M: list only slices whose every ball came up within M draws; 0: all</source>
        <translation>M: показывать только срезы, все шары которых выпадали за последние M тиражей; 0: все</translation>
    </message>
    <message>
        <source>D: the balls drawn</source>
        <translation>D: шаров в тираже</translation>
    </message>
    <message>
        <source>L: the highest ball</source>
        <translation>L: наибольший шар</translation>
    </message>
    <message>
        <source>B: the balls a combination matches</source>
        <translation>B: угаданных шаров</translation>
    </message>
    <message>
        <source>Number of stakes</source>
        <translation>Число ставок</translation>
    </message>
    <message>
        <source>Start cost</source>
        <translation>Начальные затраты</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Профит</translation>
    </message>
    <message>
        <source>Odds k: the payout factor of a winning stake</source>
        <translation>Коэффициент k: выплата на выигравшую ставку</translation>
    </message>
    <message>
        <source>Number of steps</source>
        <translation>Число шагов</translation>
    </message>
    <message>
        <source>Balls in each range of the pool</source>
        <translation>Шаров в каждом ряду пула</translation>
    </message>
    <message>
        <source>Ranges in the pool</source>
        <translation>Рядов в пуле</translation>
    </message>
    <message>
        <source>W: how many past draws each row is compared with</source>
        <translation>W: со сколькими прошлыми тиражами сравнивается каждая строка</translation>
    </message>
    <message>
        <source>Take the table to filter from the clipboard</source>
        <translation>Взять таблицу для фильтрации из буфера обмена</translation>
    </message>
    <message>
        <source>Take the table the last forecast showed</source>
        <translation>Взять таблицу последнего показанного прогноза</translation>
    </message>
    <message>
        <source>Allowed counts of draws sharing 0 / 1 / 2 / ... balls with a row; empty: any</source>
        <translation>Допустимое число тиражей с 0 / 1 / 2 / ... общими шарами; пусто: любое</translation>
    </message>
    <message>
        <source>Filter the table and list the rows kept</source>
        <translation>Отфильтровать таблицу и показать оставшиеся строки</translation>
    </message>
    <message>
        <source>Copy the rows kept to the clipboard</source>
        <translation>Скопировать оставшиеся строки в буфер обмена</translation>
    </message>
    <message>
        <source>The match counts of the real draws</source>
        <translation>Число совпадений реальных тиражей</translation>
    </message>
    <message>
        <source>The first draw the backtest tests; auto: the 100th before the last</source>
        <translation>Первый проверяемый тираж; авто: сотый от последнего</translation>
    </message>
    <message>
        <source>The last draw the backtest tests; auto: the last draw</source>
        <translation>Последний проверяемый тираж; авто: последний тираж</translation>
    </message>
    <message>
        <source>Run these filters as of every draw of the range and judge them</source>
        <translation>Применить эти фильтры к каждому тиражу диапазона и оценить их</translation>
    </message>
    <message>
        <source>Turn the listing pasted into the result pane into draw lines</source>
        <translation>Превратить вставленный в окно результатов список в строки тиражей</translation>
    </message>
    <message>
        <source>The lottery whose published results listing is pasted into the result pane</source>
        <translation>Лотерея, таблица результатов которой вставлена в окно результатов</translation>
    </message>
    <message>
        <source>Not available: results are recognised from the pasted listing</source>
        <translation>Недоступно: результаты распознаются из вставленной таблицы</translation>
    </message>
    <message>
        <source>The foton kind of the listing: how many balls make a group</source>
        <translation>Вид фотона списка: сколько шаров в группе</translation>
    </message>
    <message>
        <source>List every foton of the kind over the available balls (the Flash listing)</source>
        <translation>Перечислить все фотоны этого вида из доступных шаров (список «Вспышка»)</translation>
    </message>
    <message>
        <source>Kept for compatibility: does nothing</source>
        <translation>Оставлена для совместимости: ничего не делает</translation>
    </message>
    <message>
        <source>The v numbers the wheel plays, e.g. &quot;1 .. 20&quot;; empty: the available balls</source>
        <translation>v чисел, которыми играет карусель, например «1 .. 20»; пусто — доступные шары</translation>
    </message>
    <message>
        <source>k: the numbers of each ticket</source>
        <translation>k: сколько чисел в каждом билете</translation>
    </message>
    <message>
        <source>t: the matches some ticket is sure to hold</source>
        <translation>t: сколько совпадений наверняка будет в одном из билетов</translation>
    </message>
    <message>
        <source>m: when this many drawn balls are among the chosen numbers</source>
        <translation>m: если столько выпавших шаров окажется среди выбранных чисел</translation>
    </message>
    <message>
        <source>The time the generator may take</source>
        <translation>Сколько времени может работать генератор</translation>
    </message>
    <message>
        <source>The first draw of the history; 0: 100 draws back</source>
        <translation>Первый тираж истории; 0 — 100 тиражей назад</translation>
    </message>
    <message>
        <source>The last draw of the history; 0: the last draw</source>
        <translation>Последний тираж истории; 0 — последний тираж</translation>
    </message>
    <message>
        <source>The library&apos;s wheel when there is one; pressed again, the smallest wheel the generator proves in the time</source>
        <translation>Карусель из библиотеки, если она есть; при повторном нажатии — наименьшая карусель, которую генератор докажет за отведённое время</translation>
    </message>
    <message>
        <source>Check the shown wheel for the guarantee of the fields</source>
        <translation>Проверить показанную карусель на гарантию из полей</translation>
    </message>
    <message>
        <source>A wheel file: one ticket per line, positions or numbers</source>
        <translation>Файл карусели: билет в строке, позиции или числа</translation>
    </message>
    <message>
        <source>The shown wheel as a text file of positions</source>
        <translation>Показанная карусель — в текстовый файл позиций</translation>
    </message>
    <message>
        <source>How the wheel&apos;s tickets would have done in past draws</source>
        <translation>Как сыграли бы билеты карусели в прошлых тиражах</translation>
    </message>
    <message>
        <source>The match before (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>The next match (F3, Enter)</source>
        <translation>Следующее совпадение (F3, Enter)</translation>
    </message>
    <message>
        <source>Close the find field (Esc)</source>
        <translation>Закрыть поиск (Esc)</translation>
    </message>
    <message>
        <source>The ball columns: &quot;Num1..Num6&quot;, &quot;3..8&quot; or names; empty: guessed</source>
        <translation>Столбцы шаров: «Num1..Num6», «3..8» или имена; пусто — угадываются</translation>
    </message>
    <message>
        <source>The draw number&apos;s column, or none; empty: guessed</source>
        <translation>Столбец номера тиража или none; пусто — угадывается</translation>
    </message>
    <message>
        <source>The date&apos;s column, or none; empty: guessed</source>
        <translation>Столбец даты или none; пусто — угадывается</translation>
    </message>
    <message>
        <source>Columns never read, separated by commas</source>
        <translation>Столбцы, которые не читаются, через запятую</translation>
    </message>
    <message>
        <source>The oldest draw&apos;s number when the file has none; 0: after the lottery&apos;s last draw</source>
        <translation>Номер самого старого тиража, если в файле номеров нет; 0 — после последнего тиража лотереи</translation>
    </message>
    <message>
        <source>Import the good rows; the bad ones are listed in the preview</source>
        <translation>Импортировать хорошие строки; плохие перечислены в просмотре</translation>
    </message>
    <message>
        <source>Read the file again as the fields say, and show what it gives</source>
        <translation>Прочитать файл заново, как велят поля, и показать, что получится</translation>
    </message>
    <message>
        <source>Forget the file; nothing is written</source>
        <translation>Забыть файл; ничего не записывается</translation>
    </message>
    <message>
        <source>Which row of the file is the oldest draw: as its draw numbers or dates show, or as you say for a file they do not tell</source>
        <translation>Какая строка файла — самый старый тираж: как показывают номера тиражей или даты, или как скажете вы, если они этого не говорят</translation>
    </message>
    <message>
        <source>Add the new draws to the lottery shown above and save it</source>
        <translation>Добавить новые тиражи в лотерею, указанную выше, и сохранить её</translation>
    </message>
    <message>
        <source>A step&apos;s chance of winning: 0,02, 2 %, 1/45 (the calculator&apos;s number of combinations N as 1/N); given, the money at risk follows the table</source>
        <translation>Шанс выигрыша шага: 0,02, 2 %, 1/45 (число комбинаций N калькулятора как 1/N); если задан, после таблицы — деньги под риском</translation>
    </message>
    <message>
        <source>Distinct filter chains backtested on this history: the verdict allows for every one, since one of many chains looks good by luck</source>
        <translation>Разные цепочки фильтров, проверенные бэктестом на этой истории: вывод учитывает каждую, ведь одна из многих выглядит удачной случайно</translation>
    </message>
    <message>
        <source>Count the chains tried on this history from none again</source>
        <translation>Считать испытанные на этой истории цепочки заново</translation>
    </message>
    <message>
        <source>How many draws before the analysed one the tests cover</source>
        <translation>Сколько тиражей до анализируемого охватывают тесты</translation>
    </message>
    <message>
        <source>Save these filters and the available balls as a file</source>
        <translation>Сохранить эти фильтры и доступные шары в файл</translation>
    </message>
    <message>
        <source>Set every filter and the available balls from a file</source>
        <translation>Взять все фильтры и доступные шары из файла</translation>
    </message>
    <message>
        <source>Copy the chance of matching B balls, 1 in the number of combinations, into the martingale planner&apos;s win chance</source>
        <translation>Перенести шанс угадать B шаров, 1 из числа комбинаций, в шанс выигрыша стратегии мартингейл</translation>
    </message>
    <message>
        <source>Numbers on every ticket, among the chosen ones, e.g. &quot;7 19&quot;; the guarantee then holds for the draws holding them all</source>
        <translation>Номера на каждом билете, из выбранных, например «7 19»; гарантия тогда действует для тиражей, в которых выпали они все</translation>
    </message>
    <message>
        <source>Other guarantees the wheel must hold as well, e.g. &quot;4 if 6&quot; or &quot;2 if 3, 4 if 6&quot;; empty: none</source>
        <translation>Другие гарантии, которые карусель тоже должна выполнять, например «4 если 6» или «2 если 3, 4 если 6»; пусто — нет</translation>
    </message>
    <message>
        <source>Each chosen number on about as many tickets as the others (the generator&apos;s wheel)</source>
        <translation>Каждое выбранное число примерно на стольких же билетах, что и остальные (карусель генератора)</translation>
    </message>
    <message>
        <source>The fewest tickets that hold t balls of whichever combination of the last forecast is drawn</source>
        <translation>Наименьшее число билетов, содержащих t шаров любой выпавшей комбинации последнего прогноза</translation>
    </message>
    <message>
        <source>t: whichever survivor is drawn, some ticket holds t of its balls</source>
        <translation>t: какая бы выжившая комбинация ни выпала, какой-то билет содержит t её шаров</translation>
    </message>
    <message>
        <source>The time the wheel may take, its check included</source>
        <translation>Время, которое может занять колесо, вместе с проверкой</translation>
    </message>
    <message>
        <source>The pool the reports read in a game of two: the main pool, or the second pool as a game of its own</source>
        <translation>Барабан, который читают отчёты в игре с двумя барабанами: основной или второй, как отдельная игра</translation>
    </message>
    <message>
        <source>k: the odds of a keno ticket of k spots; 0: a ticket of the game&apos;s own balls</source>
        <translation>k: шансы билета кено из k спотов; 0: билет из шаров самой игры</translation>
    </message>
    <message>
        <source>The second pool&apos;s balls to play with the tickets, e.g. &quot;4 9 17&quot;; empty: none</source>
        <translation>Шары второго барабана, которые играют с билетами, например &quot;4 9 17&quot;; пусто: никаких</translation>
    </message>
    <message>
        <source>The tickets take the second-pool balls in turn; unchecked: every ticket with each of them</source>
        <translation>Билеты берут шары второго барабана по очереди; без отметки: каждый билет с каждым из них</translation>
    </message>
    <message>
        <source>The second pool&apos;s balls to play with the combinations, e.g. &quot;4 9 17&quot;; empty: none</source>
        <translation>Шары второго барабана, которые играют с комбинациями, например &quot;4 9 17&quot;; пусто: никаких</translation>
    </message>
    <message>
        <source>The combinations take the second-pool balls in turn; unchecked: every combination with each of them</source>
        <translation>Комбинации берут шары второго барабана по очереди; без отметки: каждая комбинация с каждым из них</translation>
    </message>
    <message>
        <source>Keno: the tickets are of this many spots, their hits in the history beside what chance gives; 0: none</source>
        <translation>Кено: билеты из стольких спотов, их совпадения в истории рядом с тем, что даёт случайность; 0: нет</translation>
    </message>
    <message>
        <source>Keno: tickets of this many balls, their hits beside what chance gives; 0: ranges of the range size</source>
        <translation>Кено: билеты из стольких шаров, их совпадения рядом с тем, что даёт случайность; 0: ряды длины ряда</translation>
    </message>
    <message>
        <source>Keno: every row a ticket of this many balls, the hits beside what chance gives; 0: rows of any length</source>
        <translation>Кено: каждая строка — билет из стольких шаров, совпадения рядом с тем, что даёт случайность; 0: строки любой длины</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns, separated by commas, or none; empty: those named as one (&quot;red_ball&quot;, &quot;Powerball&quot;, …). Only for a lottery of two pools</source>
        <translation>Столбцы второго барабана через запятую, или none; пусто: столбцы, названные как второй барабан (&quot;red_ball&quot;, &quot;Powerball&quot;, …). Только для лотереи с двумя барабанами</translation>
    </message>
    <message>
        <source>The lines or the dates to read: &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot;, &quot;2025-04-08..&quot; (the header is line 1); empty: the whole file</source>
        <translation>Строки или даты, которые читать: &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot;, &quot;2025-04-08..&quot; (заголовок — строка 1); пусто: весь файл</translation>
    </message>
    <message>
        <source>Every prize tier of the open game, both pools: its count of tickets and one in how many; with the prize table, the expected value of a ticket and the jackpot at which it turns positive</source>
        <translation>Каждый призовой уровень открытой игры, оба барабана: число билетов в нём и один из скольких; с таблицей призов — матожидание билета и джекпот, при котором оно становится положительным</translation>
    </message>
    <message>
        <source>The price of one ticket</source>
        <translation>Цена одного билета</translation>
    </message>
    <message>
        <source>The currency of the amounts (CAD, EUR); may be empty</source>
        <translation>Валюта сумм (CAD, EUR); может быть пустой</translation>
    </message>
    <message>
        <source>The jackpot the expected value is taken at</source>
        <translation>Джекпот, при котором считается матожидание</translation>
    </message>
    <message>
        <source>A tier&apos;s prize: an amount (10), jackpot, or a share of the prize pool (6 %) with the estimate of what it pays; empty: nothing</source>
        <translation>Приз уровня: сумма (10), джекпот или доля призового фонда (6 %) с оценкой выигрыша; пусто — ничего</translation>
    </message>
    <message>
        <source>A new table of the game&apos;s match classes, no prizes yet</source>
        <translation>Новая таблица из классов совпадений игры, пока без призов</translation>
    </message>
    <message>
        <source>Write the table beside the draws file, NAME.prizes.json</source>
        <translation>Записать таблицу рядом с файлом тиражей, NAME.prizes.json</translation>
    </message>
    <message>
        <source>The entries of the record: the tickets played together in the same draws at the same stake</source>
        <translation>Записи журнала: билеты, сыгранные вместе в одних тиражах с одной ставкой</translation>
    </message>
    <message>
        <source>The tickets of a new entry, one a line: &quot;3 7 19 22 31 40&quot;, &quot;+&quot; before a second pool&apos;s balls; fewer balls than the game draws make a keno ticket</source>
        <translation>Билеты новой записи, по одному в строке: &quot;3 7 19 22 31 40&quot;, &quot;+&quot; перед шарами второго барабана; меньше шаров, чем выпадает в игре, — билет кено</translation>
    </message>
    <message>
        <source>The first draw played</source>
        <translation>Первый сыгранный тираж</translation>
    </message>
    <message>
        <source>How many draws in a row the tickets play</source>
        <translation>Сколько тиражей подряд играют билеты</translation>
    </message>
    <message>
        <source>The amount paid for a ticket in a draw</source>
        <translation>Сумма, уплаченная за билет в одном тираже</translation>
    </message>
    <message>
        <source>Add the tickets as an entry and save the record</source>
        <translation>Добавить билеты записью и сохранить журнал</translation>
    </message>
    <message>
        <source>Add the tickets of a text file, one a line, as an entry of the first draw, draws and stake above</source>
        <translation>Добавить билеты из текстового файла, по одному в строке, записью с первым тиражом, числом тиражей и ставкой выше</translation>
    </message>
    <message>
        <source>Check the record against the history: what was won, and the net against what chance gives</source>
        <translation>Проверить журнал по истории: что выиграно и итог против того, что даёт случай</translation>
    </message>
    <message>
        <source>Fill the field with the tickets the window showed last: a wheel, a random pool or the forecast&apos;s selection</source>
        <translation>Заполнить поле билетами, показанными последними: карусель, случайный пул или выборка прогноза</translation>
    </message>
    <message>
        <source>Remove the chosen entry and save the record (asked first)</source>
        <translation>Удалить выбранную запись и сохранить журнал (сначала спрашивает)</translation>
    </message>
    <message>
        <source>Read the record from its file again: another program may have changed it</source>
        <translation>Прочитать журнал из файла заново: его могла изменить другая программа</translation>
    </message>
    <message>
        <source>Text to find in the draws, or balls (&quot;3 14 22&quot;, &quot;5 12 + 9&quot;): every draw holding them all is marked (Enter: the next one)</source>
        <translation>Текст для поиска в тиражах или шары («3 14 22», «5 12 + 9»): подсвечивается каждый тираж, где есть они все (Enter — следующий)</translation>
    </message>
    <message>
        <source>The next match (Enter)</source>
        <translation>Следующее совпадение (Enter)</translation>
    </message>
    <message>
        <source>The smallest stake: each step stakes what wins back all spent and the profit, never less than this, so the first stake may be more</source>
        <translation>Наименьшая ставка: каждый шаг ставит столько, чтобы выигрыш вернул всё потраченное и навар, но не меньше этой, поэтому первая ставка может быть больше</translation>
    </message>
    <message>
        <source>How many draws before the analysed one the balls&apos; weights are read from</source>
        <translation>По скольким тиражам до анализируемого оцениваются веса шаров</translation>
    </message>
</context>
<context>
    <name>HotCold</name>
    <message>
        <source>Hot, warm and cold balls in the next draw: of the balls each class held at a draw, how many that draw took (draws: %1).</source>
        <translation>Горячие, тёплые и холодные шары в следующем тираже: сколько шаров каждого класса на момент тиража этот тираж взял (тиражей: %1).</translation>
    </message>
    <message>
        <source>Null: a fair draw of %1 of the %2 balls takes each ball of a class with chance %1/%2, whatever the draws before it (hypergeometric).</source>
        <translation>Нулевая гипотеза: честный тираж %1 из %2 шаров берёт каждый шар класса с вероятностью %1/%2, каковы бы ни были тиражи до него (гипергеометрический закон).</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Горячие</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Теплые</translation>
    </message>
    <message>
        <source>Cold</source>
        <translation>Холодные</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>In class</source>
        <translation>В классе</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Выпало</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Ожидается</translation>
    </message>
    <message>
        <source>Drawn %</source>
        <translation>Выпало %</translation>
    </message>
    <message>
        <source>Expected %</source>
        <translation>Ожидается %</translation>
    </message>
    <message>
        <source>In class: the class&apos;s balls summed over the draws; z = (drawn − expected) / its standard deviation.</source>
        <translation>В классе: шары класса, сложенные по тиражам; z = (выпало − ожидается) / стандартное отклонение.</translation>
    </message>
    <message>
        <source>No test: no class held a ball that could vary.</source>
        <translation>Проверки нет: ни в одном классе число выпавших шаров не могло меняться.</translation>
    </message>
    <message>
        <source>Test: χ² = %1, dof = %2, p = %3 (the classes&apos; counts against their hypergeometric law draw by draw, asymptotic).</source>
        <translation>Проверка: χ² = %1, dof = %2, p = %3 (выпавшие шары классов против их гипергеометрического закона, тираж за тиражом, асимптотически).</translation>
    </message>
    <message>
        <source>the hot, warm or cold balls came in the next draw more often or less often than chance gives</source>
        <translation>горячие, тёплые или холодные шары выпадали в следующем тираже чаще или реже, чем даёт случай</translation>
    </message>
    <message>
        <source>Hot:</source>
        <translation>Горячие   (Hot):</translation>
    </message>
    <message>
        <source>Warm:</source>
        <translation>Теплые   (Warm):</translation>
    </message>
    <message>
        <source>Cold:</source>
        <translation>Холодные (Cold):</translation>
    </message>
    <message>
        <source>Hot, warm and cold balls.</source>
        <translation>Горячие, Теплые и Холодные Шары.</translation>
    </message>
    <message>
        <source>Win.Total     Balls for draw #%1</source>
        <translation>Win.Total     Шары для тиража #%1</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1. History Win.Total</source>
        <translation>&lt;-- &lt;-- # %1. История (History) Win.Total</translation>
    </message>
    <message>
        <source>Markov chains. Hot balls.</source>
        <translation>Цепи Маркова. Горячие Шары.</translation>
    </message>
    <message>
        <source>Markov chains. Warm balls.</source>
        <translation>Цепи Маркова. Теплые Шары.</translation>
    </message>
    <message>
        <source>Markov chains. Cold balls.</source>
        <translation>Цепи Маркова. Холодные Шары.</translation>
    </message>
    <message>
        <source>WinCode</source>
        <translation>ВинКоды (WinCode)</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1. History Win</source>
        <translation>&lt;-- &lt;-- # %1. История (History) Win</translation>
    </message>
    <message>
        <source>Frequency of WinCodes:</source>
        <translation>Частота выпадения ВинКодов:</translation>
    </message>
    <message>
        <source>Frequency of balls:</source>
        <translation>Частота выпадения Шаров:</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Hot / Warm / Cold</source>
        <translation>Горячие / Теплые / Холодные (Hot / Warm / Cold)</translation>
    </message>
    <message>
        <source>Hot</source>
        <comment>chart legend</comment>
        <translation>Горячие (Hot)</translation>
    </message>
    <message>
        <source>Warm</source>
        <comment>chart legend</comment>
        <translation>Теплые (Warm)</translation>
    </message>
    <message>
        <source>Cold</source>
        <comment>chart legend</comment>
        <translation>Холодные (Cold)</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>The file has no column %1 (its columns: %2).</source>
        <translation>В файле нет столбца %1 (его столбцы: %2).</translation>
    </message>
    <message>
        <source>The ball columns %1 run backwards.</source>
        <translation>Столбцы шаров %1 идут в обратном порядке.</translation>
    </message>
    <message>
        <source>%1 ball columns are named, and a draw has %2 balls (or name the one column that holds them all).</source>
        <translation>Названо столбцов шаров: %1, а в тираже %2 шаров (или назовите один столбец, где записаны все).</translation>
    </message>
    <message>
        <source>No %1 columns of balls 1 … %2 were found (the columns: %3): name the ball columns.</source>
        <translation>Не найдено %1 столбцов с шарами 1 … %2 (столбцы: %3): назовите столбцы шаров.</translation>
    </message>
    <message>
        <source>%1 numbers in %2, and a draw has %3 balls</source>
        <translation>%1 чисел в %2, а в тираже %3 шаров</translation>
    </message>
    <message>
        <source>no ball in %1</source>
        <translation>нет шара в %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is no ball number</source>
        <translation>«%1» в %2 — не номер шара</translation>
    </message>
    <message>
        <source>ball %1 is outside 1 … %2</source>
        <translation>шар %1 вне 1 … %2</translation>
    </message>
    <message>
        <source>ball %1 is there twice</source>
        <translation>шар %1 записан дважды</translation>
    </message>
    <message>
        <source>the draw number &quot;%1&quot; is no whole number from 1 to %2</source>
        <translation>номер тиража «%1» — не целое число от 1 до %2</translation>
    </message>
    <message>
        <source>%1: the date &quot;%2&quot; does not read as a date (%3, as the others)</source>
        <translation>%1: дата «%2» не читается как дата (%3, как остальные)</translation>
    </message>
    <message>
        <source>%1: draw %2 again (%3 has it too)</source>
        <translation>%1: тираж %2 ещё раз (он же в %3)</translation>
    </message>
    <message>
        <source>draws %1 … %2 are missing (between %3 and %4)</source>
        <translation>нет тиражей %1 … %2 (между %3 и %4)</translation>
    </message>
    <message>
        <source>%1 follows draw %2: the rows between are not imported, so the draws would not follow one another (mend those rows, or read no draw numbers)</source>
        <translation>%1 идёт за тиражом %2: строки между ними не импортируются, и тиражи не шли бы подряд (исправьте эти строки или не читайте номера тиражей)</translation>
    </message>
    <message>
        <source>%1: the date %2 comes before that of the draw before it (%3, %4): a mistyped date?</source>
        <translation>%1: дата %2 раньше даты предыдущего тиража (%3, %4): опечатка в дате?</translation>
    </message>
    <message>
        <source>%1: the same date as %2 (%3)</source>
        <translation>%1: та же дата, что в %2 (%3)</translation>
    </message>
    <message>
        <source>The draws would be numbered past %1.</source>
        <translation>Номера тиражей вышли бы за %1.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and none of its draws is the history&apos;s last one (draw %1: %2): give the number of its oldest draw.</source>
        <translation>В файле нет номеров тиражей, и ни один его тираж не совпадает с последним тиражом истории (тираж %1: %2): укажите номер его самого старого тиража.</translation>
    </message>
    <message>
        <source>draw %1: the file has %2, the history %3 (a corrected result, or another lottery?)</source>
        <translation>тираж %1: в файле %2, в истории %3 (исправленный результат или другая лотерея?)</translation>
    </message>
    <message>
        <source>the history ends at draw %1 and the file&apos;s new draws start at %2: draws %3 … %4 are missing</source>
        <translation>история кончается тиражом %1, а новые тиражи файла начинаются с %2: нет тиражей %3 … %4</translation>
    </message>
    <message>
        <source>Draw numbers: %1.</source>
        <translation>Номера тиражей: %1.</translation>
    </message>
    <message>
        <source>Draw numbers: none in the file; the draws are numbered from %1.</source>
        <translation>Номера тиражей: в файле нет; тиражи нумеруются с %1.</translation>
    </message>
    <message>
        <source>Dates: %1 (read as %2).</source>
        <translation>Даты: %1 (читаются как %2).</translation>
    </message>
    <message>
        <source>Dates: none.</source>
        <translation>Даты: нет.</translation>
    </message>
    <message>
        <source>Balls: the first numbers of %1.</source>
        <translation>Шары: первые числа из %1.</translation>
    </message>
    <message>
        <source>Balls: %1.</source>
        <translation>Шары: %1.</translation>
    </message>
    <message>
        <source>Not read: %1.</source>
        <translation>Не читаются: %1.</translation>
    </message>
    <message>
        <source>Read: %1, %2 rows%3.</source>
        <translation>Прочитано: %1, строк: %2%3.</translation>
    </message>
    <message>
        <source>, the first line names the columns</source>
        <translation>, первая строка — названия столбцов</translation>
    </message>
    <message>
        <source>Order: the newest draw first; written oldest first.</source>
        <translation>Порядок: сначала новейший тираж; записываются от старых к новым.</translation>
    </message>
    <message>
        <source>Order: the oldest draw first, as written.</source>
        <translation>Порядок: сначала самый старый тираж, как и записываются.</translation>
    </message>
    <message>
        <source>Draws read: %1 (%2 … %3).</source>
        <translation>Прочитано тиражей: %1 (%2 … %3).</translation>
    </message>
    <message>
        <source>First: %1</source>
        <translation>Первый:    %1</translation>
    </message>
    <message>
        <source>Last:  %1</source>
        <translation>Последний: %1</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>предупреждение: %1</translation>
    </message>
    <message>
        <source>… and %1 more.</source>
        <translation>… и ещё %1.</translation>
    </message>
    <message>
        <source>Rows not imported: %1.</source>
        <translation>Не импортировано строк: %1.</translation>
    </message>
    <message>
        <source>Line %1 holds more than %2 fields: this is no table of draws.</source>
        <translation>В строке %1 больше %2 полей: это не таблица тиражей.</translation>
    </message>
    <message>
        <source>A JSON file over 32 MB is not imported: save it as CSV.</source>
        <translation>Файл JSON больше 32 МБ не импортируется: сохраните его как CSV.</translation>
    </message>
    <message>
        <source>The JSON holds no list of draws.</source>
        <translation>В JSON нет списка тиражей.</translation>
    </message>
    <message>
        <source>The file holds no rows.</source>
        <translation>В файле нет строк.</translation>
    </message>
    <message>
        <source>comma-separated</source>
        <translation>через запятую</translation>
    </message>
    <message>
        <source>semicolon-separated</source>
        <translation>через точку с запятой</translation>
    </message>
    <message>
        <source>tab-separated</source>
        <translation>через табуляцию</translation>
    </message>
    <message>
        <source>separated by bars</source>
        <translation>через черту |</translation>
    </message>
    <message>
        <source>separated by blanks</source>
        <translation>через пробелы</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>line %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>After the history&apos;s last draw (%1): %2 new draws, %3 already there.</source>
        <translation>После последнего тиража истории (%1): новых тиражей %2, уже есть %3.</translation>
    </message>
    <message>
        <source>the order given is the newest draw first, and the file&apos;s dates run the oldest first</source>
        <translation>задан порядок «сначала новейший тираж», а даты файла идут от старых к новым</translation>
    </message>
    <message>
        <source>the order given is the oldest draw first, and the file&apos;s dates run the newest first</source>
        <translation>задан порядок «сначала самый старый тираж», а даты файла идут от новых к старым</translation>
    </message>
    <message>
        <source>%1: the same draw as %2 (the same balls on the same date)</source>
        <translation>%1: тот же тираж, что и %2 (те же шары в тот же день)</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and the history&apos;s last draw (draw %1) is in it %2 times: give the number of its oldest draw.</source>
        <translation>В файле нет номеров тиражей, а последний тираж истории (тираж %1) встречается в нём %2 раз: укажите номер самого старого тиража файла.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and its draws fit the history with its last draw at %1 and at %2 alike: give the number of its oldest draw.</source>
        <translation>В файле нет номеров тиражей, и его тиражи одинаково совпадают с историей, если её последний тираж — %1 и если %2: укажите номер самого старого тиража файла.</translation>
    </message>
    <message>
        <source>The file has no draw numbers of its own, and %1 of its draws disagree with the history where the two meet: a draw missing from the file would number every new draw wrongly, so nothing is written.</source>
        <translation>В файле нет своих номеров тиражей, и его тиражи (%1) расходятся с историей там, где они совпадают по месту: если в файле пропущен тираж, все новые тиражи получили бы неверные номера, поэтому ничего не записывается.</translation>
    </message>
    <message>
        <source>%1 follows draw %2: the rows between are not imported, and a file without draw numbers keeps their places, so the draws would not follow one another (mend those rows)</source>
        <translation>%1 идёт после тиража %2: строки между ними не импортируются, а в файле без номеров тиражей они сохраняют свои места, поэтому тиражи не шли бы подряд (исправьте эти строки)</translation>
    </message>
    <message>
        <source>The draws file would hold %1 draws, more than %2, the most this program reads: nothing is written.</source>
        <translation>В файле тиражей было бы %1 тиражей — больше %2, наибольшего числа, которое читает программа: ничего не записывается.</translation>
    </message>
    <message>
        <source>Dates: %1 (read as %2; two-digit years 69 … 99 are 1969 … 1999, 00 … 68 are 2000 … 2068).</source>
        <translation>Даты: %1 (читаются как %2; двузначные годы 69 … 99 — это 1969 … 1999, 00 … 68 — 2000 … 2068).</translation>
    </message>
    <message>
        <source>Order: not known: the file has no draw numbers and no dates that tell which draw came first, so nothing is written until the order is given.</source>
        <translation>Порядок: неизвестен — в файле нет ни номеров тиражей, ни дат, по которым видно, какой тираж был раньше, поэтому ничего не записывается, пока порядок не задан.</translation>
    </message>
    <message>
        <source>Order: the newest draw first, as given; written oldest first.</source>
        <translation>Порядок: сначала новейший тираж, как задано; записываются от старых к новым.</translation>
    </message>
    <message>
        <source>Order: the oldest draw first, as given.</source>
        <translation>Порядок: сначала самый старый тираж, как задано.</translation>
    </message>
    <message>
        <source>The list read: %1.</source>
        <translation>Прочитан список: %1.</translation>
    </message>
    <message>
        <source>The list read: %1 (the file holds others too: %2).</source>
        <translation>Прочитан список: %1 (в файле есть и другие: %2).</translation>
    </message>
    <message>
        <source>The file holds more than %1 rows, the most an import reads: split it.</source>
        <translation>В файле больше %1 строк — больше, чем читает импорт: разделите его.</translation>
    </message>
    <message>
        <source>Line %1: a quote (&quot;) opened here is never closed: the rest of the file would be one field.</source>
        <translation>Строка %1: открытая здесь кавычка (&quot;) нигде не закрыта — весь остаток файла стал бы одним полем.</translation>
    </message>
    <message>
        <source>lines %1–%2</source>
        <translation>строки %1–%2</translation>
    </message>
    <message>
        <source>The file is no valid JSON: %1.</source>
        <translation>Файл не является корректным JSON: %1.</translation>
    </message>
    <message>
        <source>%1 is read as another column already, or skipped: it cannot hold the second pool.</source>
        <translation>%1 уже читается как другой столбец или пропускается: второго барабана в нём быть не может.</translation>
    </message>
    <message>
        <source>The second pool&apos;s columns are named, and the draws file has one pool (its name gives a second one after a &quot;+&quot;, as &quot;5x69+1x26 powerball.txt&quot; does).</source>
        <translation>Указаны столбцы второго барабана, а в файле тиражей один барабан (второй задаёт имя файла после &quot;+&quot;, как в &quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>The draws file holds a second pool of %1 of %2, and no column of the file is read as it (the columns: %3): name its columns, or import into a draws file of one pool.</source>
        <translation>В файле тиражей есть второй барабан, %1 из %2, а ни один столбец файла не читается как он (столбцы: %3): укажите его столбцы или импортируйте в файл тиражей с одним барабаном.</translation>
    </message>
    <message>
        <source>The part of the file &quot;%1&quot; has no &quot;..&quot;: write it as &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot; or &quot;2025-04-08..&quot;.</source>
        <translation>В части файла «%1» нет &quot;..&quot;: запишите её как &quot;778..&quot;, &quot;..777&quot;, &quot;10..500&quot; или &quot;2025-04-08..&quot;.</translation>
    </message>
    <message>
        <source>The part&apos;s start &quot;%1&quot; is neither a line number nor a date.</source>
        <translation>Начало части «%1» — ни номер строки, ни дата.</translation>
    </message>
    <message>
        <source>The part&apos;s end &quot;%1&quot; is neither a line number nor a date.</source>
        <translation>Конец части «%1» — ни номер строки, ни дата.</translation>
    </message>
    <message>
        <source>Second pool: the numbers of %1 past the first %2.</source>
        <translation>Второй барабан: числа %1 после первых %2.</translation>
    </message>
    <message>
        <source>Second pool: %1.</source>
        <translation>Второй барабан: %1.</translation>
    </message>
    <message>
        <source>ball %1 of the second pool is outside 1 … %2</source>
        <translation>шар %1 второго барабана вне 1 … %2</translation>
    </message>
    <message>
        <source>ball %1 of the second pool is there twice</source>
        <translation>шар %1 второго барабана записан дважды</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is no ball number of the second pool</source>
        <translation>«%1» в %2 — не номер шара второго барабана</translation>
    </message>
    <message>
        <source>%1 of the second pool&apos;s balls in %2, and a draw has %3</source>
        <translation>шаров второго барабана в %2: %1, а в тираже их %3</translation>
    </message>
    <message>
        <source>%1: the date &quot;%2&quot; does not read, so the part by dates cannot hold it</source>
        <translation>%1: дата «%2» не читается, и часть файла по датам не может её включить</translation>
    </message>
    <message>
        <source>The part of the file is given by dates, and the file has no dates that read: give it by lines.</source>
        <translation>Часть файла задана датами, а читаемых дат в файле нет: задайте её строками.</translation>
    </message>
    <message>
        <source>from %1 on</source>
        <translation>«%1 … конец»</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>«начало … %1»</translation>
    </message>
    <message>
        <source>The second pool&apos;s highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Наибольшее значение второго барабана — %1 в части «начало … %2» и %3 в части «%4 … конец»: похоже, здесь изменился диапазон игры, и в 1 … %6 укладывается только часть %5. Ничего не записывается, пока не выбрана часть, которую брать.</translation>
    </message>
    <message>
        <source>The main pool&apos;s highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Наибольшее значение основного барабана — %1 в части «начало … %2» и %3 в части «%4 … конец»: похоже, здесь изменился диапазон игры, и в 1 … %6 укладывается только часть %5. Ничего не записывается, пока не выбрана часть, которую брать.</translation>
    </message>
    <message>
        <source>The balls&apos; highest value is %1 up to %2 and %3 from %4 on: the game&apos;s range seems to have changed there, and only the part %5 fits 1 … %6. Nothing is written until the part to take is chosen.</source>
        <translation>Наибольшее значение шаров — %1 в части «начало … %2» и %3 в части «%4 … конец»: похоже, здесь изменился диапазон игры, и в 1 … %6 укладывается только часть %5. Ничего не записывается, пока не выбрана часть, которую брать.</translation>
    </message>
    <message>
        <source>No row of the file lies in the part asked for (%1).</source>
        <translation>В заданной части файла (%1) нет ни одной строки.</translation>
    </message>
    <message>
        <source>Second pool: %1, the first of the columns named as one; %2 could hold it too and is not read (name the second pool&apos;s columns to read another).</source>
        <translation>Второй барабан: %1, первый из столбцов, названных так; %2 тоже мог бы его содержать и не читается (чтобы читать другой, назовите столбцы второго барабана).</translation>
    </message>
    <message>
        <source>The second pool&apos;s highest value is %1 up to %2 and %3 from %4 on, where about %5 draws with a %6 were expected: the game&apos;s range may have changed there, though 1 … %7 holds both parts (take the part of one game if it did)</source>
        <translation>Наибольшее значение второго барабана — %1 в части «начало … %2» и %3 в части «%4 … конец», где ожидалось около %5 тиражей с %6: похоже, здесь изменился диапазон игры, хотя 1 … %7 вмещает обе части (если так, возьмите часть одной игры)</translation>
    </message>
    <message>
        <source>The balls&apos; highest value is %1 up to %2 and %3 from %4 on, where about %5 draws with a %6 were expected: the game&apos;s range may have changed there, though 1 … %7 holds both parts (take the part of one game if it did)</source>
        <translation>Наибольшее значение шаров — %1 в части «начало … %2» и %3 в части «%4 … конец», где ожидалось около %5 тиражей с %6: похоже, здесь изменился диапазон игры, хотя 1 … %7 вмещает обе части (если так, возьмите часть одной игры)</translation>
    </message>
</context>
<context>
    <name>Intervals</name>
    <message>
        <source>Interval %1</source>
        <translation>Интервал (Interval) %1</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Таблица Маркова (Markov Table).</translation>
    </message>
    <message>
        <source>Intervals of balls. Draw # %1</source>
        <translation>Интервалы Шаров. Тираж # %1</translation>
    </message>
    <message>
        <source>&quot;Interval %1&quot;:</source>
        <translation>&quot;Интервал (Interval) %1&quot;:</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. Win History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История Win (Win History)</translation>
    </message>
    <message>
        <source>Frequency of Win in the interval.</source>
        <translation>Частота выигрышей (Win) в интервале.</translation>
    </message>
</context>
<context>
    <name>Lottery</name>
    <message>
        <source>The history holds %1 draws, more than the draws editor holds: it shows the newest %2, read-only.<byte value="xd"/>Edit a history this long in a text editor.</source>
        <translation>В истории %1 тиражей - больше, чем помещается в редактор тиражей: он показывает последние %2 и только для чтения.<byte value="xd"/>Редактируйте такую длинную историю в текстовом редакторе.</translation>
    </message>
    <message>
        <source>Error at line %1: (Draw number %2), </source>
        <translation>Ошибка в строке %1: (Тираж номер %2), </translation>
    </message>
    <message>
        <source>Error in source data. The draw results not loaded.<byte value="xd"/>Correct the error and click button Save.</source>
        <translation>Ошибка в исходных данных. Результаты тиражей не загружены.<byte value="xd"/>Исправьте ошибку и нажмите кнопку Сохранить.</translation>
    </message>
    <message>
        <source>The draw results not saved.<byte value="xd"/>Correct the errors in the source data and click button Save.</source>
        <translation>Результаты тиражей не сохранены.<byte value="xd"/>Исправьте ошибки в исходных данных и нажмите кнопку Сохранить.</translation>
    </message>
    <message>
        <source>The draw results were saved.</source>
        <translation>Результаты тиражей успешно сохранены.</translation>
    </message>
    <message>
        <source>This line holds a number above 2147483647: it is too large and was not read.</source>
        <translation>В этой строке есть число больше 2147483647: оно слишком велико и не прочитано.</translation>
    </message>
    <message>
        <source>The draws would take %1 bytes, more than the %2 bytes (128 MB) of the largest file this program reads: nothing was written.</source>
        <translation>Тиражи заняли бы %1 байт - больше %2 байт (128 МБ), наибольшего файла, который читает программа: ничего не записано.</translation>
    </message>
    <message>
        <source>The draw results could not be written to the file %1</source>
        <translation>Результаты тиражей не удалось записать в файл %1</translation>
    </message>
    <message>
        <source>The draw results file is not found &quot;%1&quot;<byte value="xd"/>Enter the draw results to the table &quot;In draw order&quot; and click button Save.</source>
        <translation>Не обнаружен файл &quot;%1&quot;<byte value="xd"/>Введите результаты тиражей в таблицу &quot;В порядке выпадения&quot; и нажмите кнопку Сохранить.</translation>
    </message>
    <message>
        <source>File name error.<byte value="xd"/>Rename source data file as described in the Help %1.</source>
        <translation>Ошибка наименования файла.<byte value="xd"/>Переименуйте файл с исходными данными, как описано в инструкции %1.</translation>
    </message>
    <message>
        <source>The number %1 in the name is too large: the highest ball is at most %2.</source>
        <translation>Число %1 в имени слишком велико: наибольший номер шара - не больше %2.</translation>
    </message>
    <message>
        <source>The name %1 holds fewer than two numbers: the first is the balls per draw, the second the highest ball (&quot;6x49 lotto.txt&quot;).</source>
        <translation>В имени %1 меньше двух чисел: первое - число шаров в тираже, второе - наибольший номер шара (&quot;6x49 lotto.txt&quot;).</translation>
    </message>
    <message>
        <source>The balls per draw (K = %1) and the highest ball (N = %2) must be above 0.</source>
        <translation>Число шаров в тираже (K = %1) и наибольший номер шара (N = %2) должны быть больше 0.</translation>
    </message>
    <message>
        <source>The balls per draw (K = %1) must be fewer than the highest ball (N = %2).</source>
        <translation>Число шаров в тираже (K = %1) должно быть меньше наибольшего номера шара (N = %2).</translation>
    </message>
    <message>
        <source>The highest ball (N = %1) must be at most %2.</source>
        <translation>Наибольший номер шара (N = %1) должен быть не больше %2.</translation>
    </message>
    <message>
        <source>A draw number is at most %1, so that the draws before and after it have numbers.</source>
        <translation>Номер тиража - не больше %1, чтобы у тиражей до и после него были номера.</translation>
    </message>
    <message>
        <source>The draw before is %1, so this one must be %2.</source>
        <translation>Предыдущий тираж - %1, значит этот должен быть %2.</translation>
    </message>
    <message>
        <source>Error at line %1: Draw number error %2</source>
        <translation>Ошибка в строке %1: Неправильный номер тиража %2</translation>
    </message>
    <message>
        <source>Numbers more than %1.</source>
        <translation>Шаров больше, чем %1.</translation>
    </message>
    <message>
        <source>Numbers less than %1.</source>
        <translation>Шаров меньше, чем %1.</translation>
    </message>
    <message>
        <source>There is a number out of range 1 - %1.</source>
        <translation>Шар вне диапазона 1 - %1.</translation>
    </message>
    <message>
        <source>There are same numbers.</source>
        <translation>Есть одинаковые Шары.</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; holds no draw: it is empty.</source>
        <translation>В файле тиражей &quot;%1&quot; нет ни одного тиража: он пуст.</translation>
    </message>
    <message>
        <source>The draws in the editor have unsaved changes.<byte value="xd"/>Save them before going on?</source>
        <translation>В редакторе тиражей есть несохранённые изменения.<byte value="xd"/>Сохранить их, прежде чем продолжить?</translation>
    </message>
    <message>
        <source>Select the draw results file.</source>
        <translation>Выберите файл с результатами тиражей.</translation>
    </message>
    <message>
        <source>The draws would take %1 lines, more than the %2 lines with numbers this program reads: nothing was written.</source>
        <translation>Тиражи заняли бы %1 строк — больше %2 строк с числами, которые читает программа: ничего не записано.</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; has changed since it was read (another program wrote it): nothing was written over it. Open it again, then repeat.</source>
        <translation>Файл тиражей &quot;%1&quot; изменился после того, как был прочитан (его записала другая программа): поверх него ничего не записано. Откройте его снова и повторите.</translation>
    </message>
    <message>
        <source>The second pool after &quot;+&quot; takes K2 balls of N2 (&quot;5x69+1x26 powerball.txt&quot;): K2 above 0 and below N2, N2 at most %1.</source>
        <translation>Второй барабан после &quot;+&quot; — это K2 шаров из N2 (&quot;5x69+1x26 powerball.txt&quot;): K2 больше 0 и меньше N2, N2 не больше %1.</translation>
    </message>
    <message>
        <source>There is a main-pool number out of range 1 - %1.</source>
        <translation>Шар основного барабана вне диапазона 1 - %1.</translation>
    </message>
    <message>
        <source>There is a second-pool number out of range 1 - %1.</source>
        <translation>Шар второго барабана вне диапазона 1 - %1.</translation>
    </message>
    <message>
        <source>There are same numbers in the main pool.</source>
        <translation>Есть одинаковые Шары в основном барабане.</translation>
    </message>
    <message>
        <source>There are same numbers in the second pool.</source>
        <translation>Есть одинаковые Шары во втором барабане.</translation>
    </message>
    <message>
        <source>Numbers more than %1: %2 of the main pool, then %3 of the second pool.</source>
        <translation>Шаров больше, чем %1: %2 основного барабана, затем %3 второго барабана.</translation>
    </message>
    <message>
        <source>Numbers less than %1: %2 of the main pool, then %3 of the second pool.</source>
        <translation>Шаров меньше, чем %1: %2 основного барабана, затем %3 второго барабана.</translation>
    </message>
    <message>
        <source>%1 of %2 + %3 of %4</source>
        <translation>%1 из %2 + %3 из %4</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Error at line %1: %2 is a negative number; draw numbers and balls are 1 or more (a &quot;-&quot; between two numbers only parts them).</source>
        <translation>Ошибка в строке %1: %2 — отрицательное число; номера тиражей и шары — от 1 (&quot;-&quot; между двумя числами лишь разделяет их).</translation>
    </message>
    <message>
        <source>The draws file &quot;%1&quot; is being written by another program (%2, process %3 on %4): nothing was written; try again when it has finished. If no other program is writing it, delete &quot;%5&quot;.</source>
        <translation>Файл тиражей &quot;%1&quot; сейчас записывает другая программа (%2, процесс %3 на %4): ничего не записано; повторите, когда она закончит. Если никакая другая программа его не пишет, удалите &quot;%5&quot;.</translation>
    </message>
    <message>
        <source>The name %1 is not understood: a &quot;+&quot; after the first two numbers starts a second pool, K2 balls of N2, written right after it (&quot;5x69+1x26 powerball.txt&quot;).</source>
        <translation>Имя %1 не понято: &quot;+&quot; после первых двух чисел начинает второй барабан, K2 шаров из N2, записанный сразу после него (&quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>Lottery &quot;%1&quot;</source>
        <translation>Лотерея &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The record &quot;%1&quot; is being written by another program (%2, process %3 on %4): nothing was written; try again when it has finished. If no other program is writing it, delete &quot;%5&quot;.</source>
        <translation>Журнал &quot;%1&quot; сейчас записывает другая программа (%2, процесс %3 на %4): ничего не записано; повторите, когда она закончит. Если никакая другая программа его не пишет, удалите &quot;%5&quot;.</translation>
    </message>
</context>
<context>
    <name>Markov</name>
    <message>
        <source>Too many distinct values: %1 cells at most</source>
        <translation>Слишком много разных значений для таблицы (too many distinct values): %1 клеток (cells) наибольшее</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New Lottery</source>
        <translation>Новая лотерея</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save report as…</source>
        <translation>Сохранить отчёт как…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Буфер</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Тиражи</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Анализ</translation>
    </message>
    <message>
        <source>Draws map</source>
        <translation>Карта тиражей</translation>
    </message>
    <message>
        <source>Hot / Warm / Cold</source>
        <translation>Горячие / Теплые / Холодные</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четные</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Слипы</translation>
    </message>
    <message>
        <source>First / Last ball</source>
        <translation>Первый / Последний Шар</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма Шаров</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Интервалы</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторы</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Разницы</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Прогноз</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Комбинации</translation>
    </message>
    <message>
        <source>Backtest</source>
        <translation>Бэктест</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Генератор Случайных Чисел</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Профи</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Калькулятор</translation>
    </message>
    <message>
        <source>Wheeling systems</source>
        <translation>Карусели</translation>
    </message>
    <message>
        <source>Martingale strategy</source>
        <translation>Догон</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Пропуски</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Ряд</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Срезы</translation>
    </message>
    <message>
        <source>Caterpillar</source>
        <translation>Гусеница</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Import results into a new lottery…</source>
        <translation>Обновление баз в новую лотерею…</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Мои билеты</translation>
    </message>
    <message>
        <source>Bias of each ball</source>
        <translation>Смещение каждого шара</translation>
    </message>
    <message>
        <source>Import results…</source>
        <translation>Обновление баз (Import results)…</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Случайность (Randomness)</translation>
    </message>
    <message>
        <source>Import results</source>
        <translation>Обновление баз</translation>
    </message>
    <message>
        <source>Photons</source>
        <translation>Фотоны</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Идеи</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Pair sums</source>
        <translation>Суммы пар</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
    <message>
        <source>Hot Balls</source>
        <translation>Горячие Шары</translation>
    </message>
    <message>
        <source>Pop-up Balls</source>
        <translation>Всплывающие Шары</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поля</translation>
    </message>
    <message>
        <source>Pairs</source>
        <translation>Пары</translation>
    </message>
    <message>
        <source>Ordinates</source>
        <translation>Ординаты</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message>
        <source>Clusters</source>
        <translation>Кластеры</translation>
    </message>
    <message>
        <source>Neural network</source>
        <translation>Нейронная сеть</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Серии</translation>
    </message>
    <message>
        <source>Cycles</source>
        <translation>Циклы</translation>
    </message>
    <message>
        <source>Reserve</source>
        <translation>Резерв</translation>
    </message>
    <message>
        <source>Codes</source>
        <translation>Коды</translation>
    </message>
    <message>
        <source>Frequent Balls</source>
        <translation>Частые Шары</translation>
    </message>
    <message>
        <source>Codes (Auto)</source>
        <translation>Коды (Авто)</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Дождик</translation>
    </message>
    <message>
        <source>Intervals (Pro)</source>
        <translation>Интервалы (Проф)</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Триплеты</translation>
    </message>
    <message>
        <source>Even 5x36</source>
        <translation>Четные 5х36</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Описание (Manual)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Update results…</source>
        <translation>Загрузить новые тиражи…</translation>
    </message>
</context>
<context>
    <name>Odds</name>
    <message>
        <source>Tickets of k spots are keno tickets of one pool; this game has two.</source>
        <translation>Билеты из k спотов — это билеты кено с одним барабаном; в этой игре их два.</translation>
    </message>
    <message>
        <source>A ticket of %1 spots against a draw of %2: of its %3 choices, how many hit j of the drawn balls.</source>
        <translation>Билет из %1 спотов против тиража %2: из %3 вариантов билета сколько угадывают j выпавших шаров.</translation>
    </message>
    <message>
        <source>P(j) = C(%1, j) C(%2, %3 - j) / C(%4, %3), the hypergeometric law.</source>
        <translation>P(j) = C(%1, j) C(%2, %3 - j) / C(%4, %3), гипергеометрический закон.</translation>
    </message>
    <message>
        <source>Every prize tier of %1: of the %2 tickets, how many match, and one in how many tickets that is.</source>
        <translation>Каждый призовой уровень игры %1: из %2 билетов сколько совпадают и один из скольких билетов это.</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Угадано</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Совпало</translation>
    </message>
    <message>
        <source>Combinations</source>
        <translation>Комбинаций</translation>
    </message>
    <message>
        <source>Probability</source>
        <translation>Вероятность</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Не меньше</translation>
    </message>
    <message>
        <source>1 in</source>
        <translation>1 из</translation>
    </message>
    <message>
        <source>The tiers add up to %1 of all tickets.</source>
        <translation>Уровни вместе составляют %1 всех билетов.</translation>
    </message>
    <message>
        <source>%1 + bonus</source>
        <translation>%1 + бонус</translation>
    </message>
    <message>
        <source>Any prize (a tier the prize table pays): 1 in %1, a chance of %2.</source>
        <translation>Любой приз (уровень, который платит таблица призов): 1 из %1, вероятность %2.</translation>
    </message>
    <message>
        <source>Any match (a tier of one ball or more; no prize table pays these tickets): 1 in %1, a chance of %2.</source>
        <translation>Любое совпадение (уровень от одного шара; таблицы призов для таких билетов нет): 1 из %1, вероятность %2.</translation>
    </message>
    <message>
        <source>Prize</source>
        <translation>Приз</translation>
    </message>
</context>
<context>
    <name>Panels</name>
    <message>
        <source>Neural network</source>
        <translation>Нейронная сеть (Neural network)</translation>
    </message>
    <message>
        <source>Martingale strategy</source>
        <translation>Стратегия мартингейл (Martingale strategy)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Ряд (Range)</translation>
    </message>
    <message>
        <source>Skips</source>
        <translation>Пропуски (Skips)</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Срезы (Slice)</translation>
    </message>
    <message>
        <source>Wheeling systems</source>
        <translation>Карусели (Wheeling systems)</translation>
    </message>
    <message>
        <source>Bias of each ball</source>
        <translation>Смещение каждого шара (Bias of each ball)</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разницы (Difference)</translation>
    </message>
    <message>
        <source>Draws map</source>
        <translation>Карта тиражей (Draws map)</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Четные (Even)</translation>
    </message>
    <message>
        <source>Consecutive numbers</source>
        <translation>Слипы (Consecutive numbers)</translation>
    </message>
    <message>
        <source>First ball / Last ball</source>
        <translation>Первый Шар (First ball) / Последний Шар (Last ball)</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма Шаров (Sum)</translation>
    </message>
    <message>
        <source>Hot. Warm. Cold</source>
        <translation>Горячие. Теплые. Холодные. (Hot. Warm. Cold)</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Интервалы (Intervals)</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Случайность (Randomness)</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Повторы (Repeats)</translation>
    </message>
    <message>
        <source>Import results</source>
        <translation>Обновление баз (Import results)</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Прогноз (Forecast)</translation>
    </message>
    <message>
        <source>My tickets</source>
        <translation>Мои билеты (My tickets)</translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Генератор Случайных Чисел (Random Number Generator)</translation>
    </message>
    <message>
        <source>Even for 5x36</source>
        <translation>Четные для 5х36</translation>
    </message>
    <message>
        <source>Intervals (Pro)</source>
        <translation>Интервалы (Проф)</translation>
    </message>
    <message>
        <source>Past matches</source>
        <translation>Совпадения в последних тиражах</translation>
    </message>
    <message>
        <source>Tests</source>
        <translation>Тесты</translation>
    </message>
    <message>
        <source>Triplets</source>
        <translation>Триплеты (Triplets)</translation>
    </message>
</context>
<context>
    <name>PastMatches</name>
    <message>
        <source>List cut: showing %1 of %2 lines; %3.</source>
        <translation>Список обрезан (list cut): показаны %1 из %2 строк (lines); %3.</translation>
    </message>
    <message>
        <source>The table to filter has more than 1,000,000 rows and was not loaded.</source>
        <translation>Таблица для фильтрации длиннее 1.000.000 строк и не загружена. (The table to filter has more than 1,000,000 rows and was not loaded.)</translation>
    </message>
    <message>
        <source>No forecast was run: there is no table to filter.</source>
        <translation>Прогноз не рассчитывался. Подходящей таблицы для фильтрации нет.</translation>
    </message>
    <message>
        <source>The clipboard holds no table to filter.</source>
        <translation>Подходящей таблицы для фильтрации в Буфере обмена нет.</translation>
    </message>
    <message>
        <source>The table to filter, from the Forecast. Rows: %1.</source>
        <translation>Исходная таблица для фильтрации из Прогноза. Всего строк %1.</translation>
    </message>
    <message>
        <source>The table to filter, from the clipboard. Rows: %1.</source>
        <translation>Исходная таблица для фильтрации из Буфера обмена. Всего строк %1.</translation>
    </message>
    <message>
        <source>the filtering reads them all</source>
        <translation>фильтрация читает все (the filtering reads them all)</translation>
    </message>
    <message>
        <source>   No.    Source   Row:</source>
        <translation>   п/п      исх.   Ряд:</translation>
    </message>
    <message>
        <source>       matches:   0</source>
        <translation>    совпадения:   0</translation>
    </message>
    <message>
        <source>Filtering the source table by matches in the past %1 draws. Draws #%2 - %3.</source>
        <translation>Фильтрация исходной Таблицы по совпадению в прошедших %1 тиражах. Тиражи №%2 - %3.</translation>
    </message>
    <message>
        <source>the copy to the clipboard takes them all</source>
        <translation>«в Буфер» копирует все (copies them all)</translation>
    </message>
    <message>
        <source>  Val.     Frequency</source>
        <translation>  Сч.        Частота</translation>
    </message>
    <message>
        <source>Matches in the past %1 draws.</source>
        <translation>Совпадения в прошедших %1 тиражах.</translation>
    </message>
    <message>
        <source>  No.        Draw    Balls:</source>
        <translation>  п/п       Тираж     Шары:</translation>
    </message>
    <message>
        <source>          matches:   0</source>
        <translation>       совпадения:   0</translation>
    </message>
    <message>
        <source>&lt;-- Match history %1 &lt;--</source>
        <translation>&lt;-- История совпадений %1 &lt;--</translation>
    </message>
</context>
<context>
    <name>Pool</name>
    <message>
        <source> (balls in no range: %1)</source>
        <translation> (шаров вне пула: %1 / balls in no range: %1)</translation>
    </message>
    <message>
        <source>  No.       Pool balls:</source>
        <translation># п/п       Пул (Pool):</translation>
    </message>
    <message>
        <source>        Bonus</source>
        <translation>        Бонус</translation>
    </message>
    <message>
        <source>Win statistic of the pool &quot;Random Number Generator&quot;:</source>
        <translation>Статистика выигрышей Пула &quot;Генератор Случайных Чисел&quot;:</translation>
    </message>
    <message>
        <source>Total combinations = </source>
        <translation>Всего Комбинаций   = </translation>
    </message>
    <message>
        <source>Matches %1 + %2     = </source>
        <translation>Совпадений %1 + %2  = </translation>
    </message>
    <message>
        <source>Random Number Generator</source>
        <translation>Генератор Случайных Чисел (Random Number Generator)</translation>
    </message>
    <message>
        <source>Pools Win Statistic</source>
        <translation>Статистика выигрышей Пула (Pools Win Statistic)</translation>
    </message>
    <message>
        <source>  Win           %%          Frequency</source>
        <translation>  Win           %%          Частота (Frequency)</translation>
    </message>
    <message>
        <source>Pools Number Statistic</source>
        <translation>Статистика Чисел Пула (Pools Number Statistic)</translation>
    </message>
    <message>
        <source>Pool:</source>
        <translation>Пул (Pool):</translation>
    </message>
    <message>
        <source>Deviation = </source>
        <translation>Разброс Шаров Пула (Deviation) = </translation>
    </message>
</context>
<context>
    <name>PrizeTable</name>
    <message>
        <source>it needs either &quot;prize&quot; (an amount or &quot;jackpot&quot;) or &quot;share&quot;.</source>
        <translation>нужен либо &quot;prize&quot; (сумма или &quot;jackpot&quot;), либо &quot;share&quot;.</translation>
    </message>
    <message>
        <source>its &quot;share&quot; is no fraction above 0 and below 1.</source>
        <translation>его &quot;share&quot; — не доля больше 0 и меньше 1.</translation>
    </message>
    <message>
        <source>it is not an object {&quot;main&quot;: …}.</source>
        <translation>это не объект {&quot;main&quot;: …}.</translation>
    </message>
    <message>
        <source>&quot;main&quot;, &quot;second&quot; and &quot;spots&quot; are whole numbers of matches, and &quot;main&quot; is required.</source>
        <translation>&quot;main&quot;, &quot;second&quot; и &quot;spots&quot; — целые числа совпадений, &quot;main&quot; обязателен.</translation>
    </message>
    <message>
        <source>&quot;bonus&quot; is true or false.</source>
        <translation>&quot;bonus&quot; — true или false.</translation>
    </message>
    <message>
        <source>a keno tier (&quot;spots&quot;) has no second pool and no bonus ball.</source>
        <translation>у уровня кено (&quot;spots&quot;) нет второго барабана и бонусного шара.</translation>
    </message>
    <message>
        <source>The prize table has no &quot;tiers&quot;: a list of {&quot;main&quot;: m, …}.</source>
        <translation>В таблице призов нет &quot;tiers&quot; — списка {&quot;main&quot;: m, …}.</translation>
    </message>
    <message>
        <source>The prize table has %1 tiers; at most %2 are read.</source>
        <translation>В таблице призов %1 уровней; читается не более %2.</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1: %2</source>
        <translation>Уровень %1 таблицы призов: %2</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1 repeats the matches of an earlier tier.</source>
        <translation>Уровень %1 таблицы призов повторяет совпадения более раннего уровня.</translation>
    </message>
    <message>
        <source>Line %1: %2 (the prize table is JSON).</source>
        <translation>Строка %1: %2 (таблица призов — это JSON).</translation>
    </message>
    <message>
        <source>The prize table is a JSON object {&quot;price&quot;: …, &quot;tiers&quot;: […]}.</source>
        <translation>Таблица призов — это JSON-объект {&quot;price&quot;: …, &quot;tiers&quot;: […]}.</translation>
    </message>
    <message>
        <source>keno tiers (&quot;spots&quot;) are for a game of one pool.</source>
        <translation>уровни кено (&quot;spots&quot;) — для игры с одним барабаном.</translation>
    </message>
    <message>
        <source>%1 hits of %2 spots.</source>
        <translation>%1 угаданных из %2 чисел.</translation>
    </message>
    <message>
        <source>%1 + %2 matches in a game of %3.</source>
        <translation>%1 + %2 совпадений в игре %3.</translation>
    </message>
    <message>
        <source>a bonus ball beside %1 of %2 main balls.</source>
        <translation>бонусный шар при %1 из %2 основных шаров.</translation>
    </message>
    <message>
        <source>The prize table is for %1; these draws are %2.</source>
        <translation>Таблица призов для %1, а эти тиражи — %2.</translation>
    </message>
    <message>
        <source>The prize table&apos;s tier %1 does not fit the game: %2</source>
        <translation>Уровень %1 таблицы призов не подходит к игре: %2</translation>
    </message>
    <message>
        <source>%1: a prize table is a small file; this one holds %2 bytes.</source>
        <translation>%1: таблица призов — небольшой файл, а в этом %2 байт.</translation>
    </message>
    <message>
        <source>%1: the prize table could not be read: %2</source>
        <translation>%1: не удалось прочитать таблицу призов: %2</translation>
    </message>
    <message>
        <source>its &quot;prize&quot; is neither an amount of 0 to %1 nor &quot;jackpot&quot;.</source>
        <translation>его &quot;prize&quot; — ни сумма от 0 до %1, ни &quot;jackpot&quot;.</translation>
    </message>
    <message>
        <source>a share needs an &quot;estimate&quot; of what it pays, an amount of 0 to %1.</source>
        <translation>доле нужна оценка выплаты &quot;estimate&quot; — сумма от 0 до %1.</translation>
    </message>
    <message>
        <source>The prize table&apos;s &quot;price&quot; (of one ticket) is no amount above 0 and at most %1.</source>
        <translation>&quot;price&quot; таблицы призов (цена билета) — не сумма больше 0 и не больше %1.</translation>
    </message>
    <message>
        <source>The prize table&apos;s &quot;jackpot&quot; is no amount of 0 to %1.</source>
        <translation>&quot;jackpot&quot; таблицы призов — не сумма от 0 до %1.</translation>
    </message>
    <message>
        <source>The price of a ticket is above %1, the most this program takes.</source>
        <translation>Цена билета больше %1 — больше, чем принимает программа.</translation>
    </message>
    <message>
        <source>The jackpot is above %1, the most this program takes.</source>
        <translation>Джекпот больше %1 — больше, чем принимает программа.</translation>
    </message>
    <message>
        <source>The prize of tier %1 is above %2, the most this program takes.</source>
        <translation>Приз уровня %1 больше %2 — больше, чем принимает программа.</translation>
    </message>
    <message>
        <source>fraction above 0 and at most 1 (the jackpot&apos;s cash value as a share of the advertised one)</source>
        <translation>доля больше 0 и не больше 1 (денежная стоимость джекпота как доля объявленного)</translation>
    </message>
    <message>
        <source>fraction of 0 or more and below 1 (the share of every prize taken as tax)</source>
        <translation>доля от 0 и меньше 1 (часть каждого приза, удерживаемая как налог)</translation>
    </message>
    <message>
        <source>count of 0 to %1 (the tickets sold in a draw besides the player&apos;s)</source>
        <translation>число от 0 до %1 (билеты, проданные в тираже, кроме билета игрока)</translation>
    </message>
    <message>
        <source>Line %1: the prize table&apos;s &quot;%2&quot; is no %3.</source>
        <translation>Строка %1: &quot;%2&quot; таблицы призов — не %3.</translation>
    </message>
</context>
<context>
    <name>PrizeTableGrid</name>
    <message>
        <source>%1 of %2 spots</source>
        <translation>%1 из %2 спотов</translation>
    </message>
    <message>
        <source> + bonus</source>
        <translation> + бонус</translation>
    </message>
    <message>
        <source>Row %1 (%2)</source>
        <translation>Строка %1 (%2)</translation>
    </message>
    <message>
        <source>jackpot</source>
        <translation>джекпот</translation>
    </message>
    <message>
        <source>%1: a share of the prize pool is above 0 % and below 100 %, not &quot;%2&quot;.</source>
        <translation>%1: доля призового фонда больше 0 % и меньше 100 %, а не &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1: a share needs an estimate of what it pays, an amount of 0 or more.</source>
        <translation>%1: доле нужна оценка выигрыша, сумма 0 или больше.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is no prize. Write an amount (10), jackpot, or a share of the prize pool (6 %) with its estimate.</source>
        <translation>%1: &quot;%2&quot; — не приз. Напишите сумму (10), джекпот или долю призового фонда (6 %) с её оценкой.</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Совпадение</translation>
    </message>
    <message>
        <source>Prize or share</source>
        <translation>Приз или доля</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>The price of a ticket is no amount above 0: &quot;%1&quot;.</source>
        <translation>Цена билета — не сумма больше 0: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The jackpot is no amount of 0 or more: &quot;%1&quot;.</source>
        <translation>Джекпот — не сумма 0 или больше: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>Randomness</name>
    <message>
        <source>χ² asymptotic</source>
        <translation>χ², асимптотически</translation>
    </message>
    <message>
        <source>exact binomial, Šidák over %1 balls</source>
        <translation>точно, биномиальный закон, Шидак по N = %1</translation>
    </message>
    <message>
        <source>normal asymptotic</source>
        <translation>нормальный закон, асимптотически</translation>
    </message>
    <message>
        <source>too short a history for this test: left out</source>
        <translation>история слишком коротка для этого теста: он не учтён</translation>
    </message>
    <message>
        <source>balls: Pearson&apos;s X² of the %1 ball counts (%2 expected each) times (N − 1)/(N − K) = %3, as a draw takes its balls without replacement.</source>
        <translation>balls: X² Пирсона по частотам шаров (шаров: %1, ожидается по %2) умножен на (N − 1)/(N − K) = %3, так как тираж берёт шары без возвращения.</translation>
    </message>
    <message>
        <source>ball-extremes: the most drawn ball %1 (%2 times, p = %3) and the least drawn ball %4 (%5 times, p = %6), each against the binomial law of %7 draws at %8, two-sided; the smaller p Šidák-adjusted over the %9 balls.</source>
        <translation>ball-extremes: чаще всех выпадал шар %1 (выпаданий: %2, p = %3), реже всех шар %4 (выпаданий: %5, p = %6), каждый против биномиального закона %7 тиражей с вероятностью %8, двусторонне; меньшее p с поправкой Шидака по всем шарам (N = %9).</translation>
    </message>
    <message>
        <source>even: the even balls per draw against the hypergeometric law (%1 of the %2 balls are even), %3 cells after pooling the tails to at least 5 expected.</source>
        <translation>even: число чётных шаров в тираже против гипергеометрического закона (чётных %1 из %2 шаров); ячеек после объединения хвостов до ожидаемых 5 и более: %3.</translation>
    </message>
    <message>
        <source>markov-even: independence of the even counts of consecutive draws, Pearson&apos;s test on their table of transitions, %1 × %1 after pooling.</source>
        <translation>markov-even: независимость числа чётных шаров соседних тиражей, критерий Пирсона по таблице переходов, %1 × %1 после объединения.</translation>
    </message>
    <message>
        <source>pairs: Pearson&apos;s X² of the %1 pairs&apos; counts (%2 expected each) less the part the balls&apos; own counts explain, divided by %3, the variance of the rest.</source>
        <translation>pairs: X² Пирсона по частотам пар (пар: %1, ожидается по %2) за вычетом части, которую объясняют частоты самих шаров, делённый на %3, дисперсию остатка.</translation>
    </message>
    <message>
        <source>gaps: each ball&apos;s waiting times against the geometric law: at each lag g, how often a ball absent for g − 1 draws is drawn at the g-th, against %1; lags below %2 one by one, %2 and longer pooled.</source>
        <translation>gaps: время ожидания каждого шара против геометрического закона: для каждого промежутка g — как часто шар, не выпадавший g − 1 тиражей, выпадает в g-м, против %1; промежутки меньше %2 по одному, %2 и длиннее вместе.</translation>
    </message>
    <message>
        <source>sum-runs: runs up and down of the draws&apos; sums (%1 values, equal neighbours taken once): %2 runs, %3 expected, standard deviation %4; the statistic is the normal score.</source>
        <translation>sum-runs: серии подъёмов и спадов сумм тиражей (значений: %1, равные соседи взяты один раз): серий %2, ожидается %3, стандартное отклонение %4; статистика — нормированное отклонение.</translation>
    </message>
    <message>
        <source>repeats: the balls each draw shares with the draw before against the hypergeometric law, %1 cells after pooling the tails to at least 5 expected.</source>
        <translation>repeats: шары, общие с предыдущим тиражом, против гипергеометрического закона; ячеек после объединения хвостов до ожидаемых 5 и более: %1.</translation>
    </message>
    <message>
        <source>No test could run: the history is too short.</source>
        <translation>Ни один тест не выполнен: история слишком коротка.</translation>
    </message>
    <message>
        <source>Consistent with fair draws</source>
        <translation>Согласуется со случайными тиражами</translation>
    </message>
    <message>
        <source>Not consistent with fair draws: %1</source>
        <translation>Не согласуется со случайными тиражами: %1</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>dof</source>
        <translation>ст.св.</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>Holm p</source>
        <translation>p Холма</translation>
    </message>
    <message>
        <source>p computed by</source>
        <translation>как найдено p</translation>
    </message>
    <message numerus="yes">
        <source>Verdict at the 5 % level on the Holm-adjusted p-values (tests run: %n):</source>
        <translation>
            <numerusform>Вывод на уровне 5 % по p-значениям с поправкой Холма (выполнено тестов: %n):</numerusform>
            <numerusform>Вывод на уровне 5 % по p-значениям с поправкой Холма (выполнено тестов: %n):</numerusform>
            <numerusform>Вывод на уровне 5 % по p-значениям с поправкой Холма (выполнено тестов: %n):</numerusform>
        </translation>
    </message>
    <message>
        <source>does not apply to draws of one ball: left out</source>
        <translation>тест не применим к тиражам из одного шара: он не учтён</translation>
    </message>
    <message>
        <source>does not apply to this game: left out</source>
        <translation>тест не применим к этой игре: он не учтён</translation>
    </message>
    <message>
        <source>Null hypothesis: each draw is one ball taken at random from %1, every ball equally likely, draws independent.</source>
        <translation>Нулевая гипотеза: каждый тираж — один шар из %1, взятый наугад, все шары равновероятны, тиражи независимы.</translation>
    </message>
    <message numerus="yes">
        <source>Null hypothesis: each draw is %n balls taken at random from %1, every combination equally likely, draws independent.</source>
        <translation>
            <numerusform>Нулевая гипотеза: каждый тираж — %n из %1 шаров, взятых наугад, все комбинации равновероятны, тиражи независимы.</numerusform>
            <numerusform>Нулевая гипотеза: каждый тираж — %n из %1 шаров, взятых наугад, все комбинации равновероятны, тиражи независимы.</numerusform>
            <numerusform>Нулевая гипотеза: каждый тираж — %n из %1 шаров, взятых наугад, все комбинации равновероятны, тиражи независимы.</numerusform>
        </translation>
    </message>
    <message>
        <source>some balls are drawn more often than others</source>
        <translation>одни шары выпадают чаще других</translation>
    </message>
    <message>
        <source>the most or the least drawn ball</source>
        <translation>самый частый или самый редкий шар</translation>
    </message>
    <message>
        <source>the even counts</source>
        <translation>число чётных шаров</translation>
    </message>
    <message>
        <source>the even count leans on the draw before</source>
        <translation>число чётных зависит от предыдущего тиража</translation>
    </message>
    <message>
        <source>some pairs come together more often than others</source>
        <translation>одни пары выпадают вместе чаще других</translation>
    </message>
    <message>
        <source>how long the balls wait between draws</source>
        <translation>сколько тиражей шары ждут выпадения</translation>
    </message>
    <message>
        <source>the sums&apos; ups and downs</source>
        <translation>подъёмы и спады сумм</translation>
    </message>
    <message>
        <source>the balls repeated from the draw before</source>
        <translation>повторы шаров предыдущего тиража</translation>
    </message>
    <message>
        <source>Randomness</source>
        <translation>Случайность (Randomness)</translation>
    </message>
</context>
<context>
    <name>RangeStatistic</name>
    <message>
        <source>The Range statistic.</source>
        <translation>Статистика Ряда. (The Range statistic).</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- Source Range &lt;-- &lt;--</source>
        <translation>&lt;-- &lt;-- Исходный Ряд (Source Range) &lt;-- &lt;--</translation>
    </message>
    <message>
        <source>Number of balls = %1</source>
        <translation>Число Шаров = %1</translation>
    </message>
    <message>
        <source>Only the first %1 values are used.</source>
        <translation>Учтены только первые %1 значений (only the first %1 values are used).</translation>
    </message>
    <message>
        <source>Frequency of balls:</source>
        <translation>Частота выпадения Шаров:</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Markov chains:</source>
        <translation>Цепи Маркова:</translation>
    </message>
    <message>
        <source>Last value</source>
        <translation>Последнее</translation>
    </message>
    <message>
        <source>Should be next:</source>
        <comment>15 characters</comment>
        <translation>Должно выпасть:</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>chart title</comment>
        <translation>Ряд (Range)</translation>
    </message>
</context>
<context>
    <name>RecordCheck</name>
    <message>
        <source>tickets of the game&apos;s own balls</source>
        <translation>билетов из шаров самой игры</translation>
    </message>
    <message>
        <source>%1 of %2 spots</source>
        <translation>%1 из %2 чисел</translation>
    </message>
    <message>
        <source>Tickets played and checked: %1.</source>
        <translation>Сыграно и проверено билетов: %1.</translation>
    </message>
    <message>
        <source>Matched     Tickets   Won</source>
        <translation>Совпало     Билетов   Выигрыш</translation>
    </message>
    <message>
        <source>Cost %1, won %2, net %3.</source>
        <translation>Стоимость %1, выигрыш %2, итог %3.</translation>
    </message>
    <message>
        <source>Cost %1. No prize table: matches only.</source>
        <translation>Стоимость %1. Таблицы призов нет: только совпадения.</translation>
    </message>
    <message>
        <source>%1: below the band; chance gives a net this low less than 2.5 % of the time.</source>
        <translation>%1: ниже полосы; случай даёт столь низкий итог реже чем в 2,5 % случаев.</translation>
    </message>
    <message>
        <source>%1: above the band; chance gives a net this high less than 2.5 % of the time.</source>
        <translation>%1: выше полосы; случай даёт столь высокий итог реже чем в 2,5 % случаев.</translation>
    </message>
    <message>
        <source>%1: within the band, as chance alone gives it.</source>
        <translation>%1: в пределах полосы, как и даёт один случай.</translation>
    </message>
    <message>
        <source>The band is exact: the tickets&apos; prize laws convolved draw by draw.</source>
        <translation>Полоса точная: свёртка законов выигрыша билетов тираж за тиражом.</translation>
    </message>
    <message>
        <source>The band comes from %1 simulated histories of the same draws (seed %2).</source>
        <translation>Полоса получена по %1 смоделированным историям тех же тиражей (seed %2).</translation>
    </message>
    <message>
        <source>This history holds no bonus ball: a ticket of m + bonus is counted and paid as m.</source>
        <translation>В этой истории нет бонусного шара: билет с m + бонус считается и оплачивается как m.</translation>
    </message>
    <message>
        <source>The prize table pays nothing for %1.</source>
        <translation>Таблица призов ничего не платит для %1.</translation>
    </message>
    <message>
        <source>keno tickets of k = %1</source>
        <translation>билетов кено с k = %1</translation>
    </message>
    <message>
        <source>Waiting: the entry of line %1, from draw %2: draws the history does not hold yet: %3.</source>
        <translation>Ждёт: запись строки %1, с тиража %2: тиражей, которых ещё нет в истории: %3.</translation>
    </message>
    <message>
        <source>Waiting too: %1 more entries.</source>
        <translation>Ждут также ещё записей: %1.</translation>
    </message>
    <message>
        <source>You won %1 more than the median player</source>
        <translation>Вы выиграли на %1 больше медианного игрока</translation>
    </message>
    <message>
        <source>You won %1 less than the median player</source>
        <translation>Вы выиграли на %1 меньше медианного игрока</translation>
    </message>
    <message>
        <source>Against chance (null: every draw a random draw of the game, the table&apos;s prizes): players of these tickets in these draws end with a net of %1 on average (the mean) and %2 at the median; 95 % of them end between %3 and %4.</source>
        <translation>Против случая (нулевая гипотеза: каждый тираж — случайный тираж игры, призы по таблице): у игравших этими билетами в этих тиражах итог в среднем %1 (матожидание), у медианного игрока %2; у 95 % из них итог между %3 и %4.</translation>
    </message>
    <message>
        <source>The mean lies above most players: a few rare large prizes pull it up, while most players never win them.</source>
        <translation>Среднее выше итога большинства игроков: его поднимают немногие редкие крупные призы, которых большинство так и не выигрывает.</translation>
    </message>
    <message>
        <source>Your net, %1, lies at percentile %2: %2 % of such players end below it.</source>
        <translation>Ваш итог, %1, — на %2-м процентиле: у %2 % таких игроков итог ниже.</translation>
    </message>
    <message>
        <source>Cumulative net against chance: the expected (mean) line, the median player (dotted) and the 95 % band</source>
        <translation>Накопленный итог против случая: ожидаемая (средняя) линия, медианный игрок (пунктир) и 95 % полоса</translation>
    </message>
</context>
<context>
    <name>Repeats</name>
    <message>
        <source>Repeats</source>
        <comment>chart title</comment>
        <translation>Повторы (Repeats)</translation>
    </message>
    <message>
        <source>Repeats of the previous draw.</source>
        <translation>Повторы предыдущих 1 тиражей.</translation>
    </message>
    <message>
        <source>Repeats of the previous %1 draws.</source>
        <translation>Повторы предыдущих %1 тиражей.</translation>
    </message>
    <message>
        <source>Win.Total     Balls for draw #%1</source>
        <translation>Win.Total     Шары для тиража #%1</translation>
    </message>
    <message>
        <source>Repeats:</source>
        <translation>Повторы:</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History Win.Total</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History) Win.Total</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History Win. Indent = %3</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History) Win. Отступ (Indent) = %3</translation>
    </message>
    <message>
        <source>Frequency of &quot;Repeats&quot;.</source>
        <translation>Частота выпадения &quot;Повторов&quot;.</translation>
    </message>
    <message>
        <source>Markov Table.</source>
        <translation>Таблица Маркова (Markov Table).</translation>
    </message>
</context>
<context>
    <name>ReportSave</name>
    <message>
        <source>This report has no chart: save it as HTML, text or PDF.</source>
        <translation>У этого отчёта нет графика: сохраните его как HTML, текст или PDF.</translation>
    </message>
    <message>
        <source>A report of more than 100,000 lines or 10,000,000 characters is not laid out on pages (PDF, print): save it as HTML or text.</source>
        <translation>Отчёт длиннее 100 000 строк или 10 000 000 знаков не переносится на страницы (PDF, печать): сохраните его как HTML или текст.</translation>
    </message>
    <message>
        <source>The result pane is empty: there is no report to save or print.</source>
        <translation>Окно результатов пусто: сохранять и печатать нечего.</translation>
    </message>
    <message>
        <source>The report could not be written to the file &quot;%1&quot;</source>
        <translation>Отчёт не удалось записать в файл &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>This report reads draws of at least %1 balls; these draws hold %2: it has nothing to show.</source>
        <translation>Этот отчёт читает тиражи не менее чем из %1 шаров; в этих тиражах их %2: показать нечего.</translation>
    </message>
</context>
<context>
    <name>SecondPool</name>
    <message>
        <source>This game has no second pool: no second-pool balls can be played with it (a draws file named as &quot;5x69+1x26 powerball.txt&quot; has one).</source>
        <translation>У этой игры нет второго барабана: шары второго барабана с ней не играются (он есть у файла тиражей с именем вида &quot;5x69+1x26 powerball.txt&quot;).</translation>
    </message>
    <message>
        <source>The second-pool balls hold &quot;%1&quot;: give whole numbers 1 … %2 parted by blanks or commas, and ranges as &quot;1 .. 10&quot;.</source>
        <translation>В шарах второго барабана есть &quot;%1&quot;: дайте целые числа 1 … %2 через пробелы или запятые, а диапазоны как &quot;1 .. 10&quot;.</translation>
    </message>
    <message>
        <source>Choose %1 second-pool balls or more: a ticket plays %1 of them.</source>
        <translation>Шаров второго барабана должно быть не меньше %1: билет играет %1 из них.</translation>
    </message>
    <message>
        <source>The chosen second-pool balls make %1 sets of %2, more than %3: choose fewer balls.</source>
        <translation>Наборов из %2 выбранных шаров второго барабана — %1, больше %3: выберите меньше шаров.</translation>
    </message>
    <message>
        <source>Tickets played: %1, each main-pool combination with each of the %2 second-pool balls (%3).</source>
        <translation>Билетов в игре: %1, каждая комбинация основного барабана с каждым из шаров второго барабана (%3; их %2).</translation>
    </message>
    <message>
        <source>Tickets played: %1, the main-pool combinations taking the %2 second-pool balls (%3) in turn.</source>
        <translation>Билетов в игре: %1, комбинации основного барабана берут по очереди шары второго барабана (%3; их %2).</translation>
    </message>
    <message>
        <source>Tickets played: %1, each main-pool combination with each of the %2 sets of %4 second-pool balls (of %3).</source>
        <translation>Билетов в игре: %1, каждая комбинация основного барабана с каждым набором из %4 шаров второго барабана (из %3; наборов: %2).</translation>
    </message>
    <message>
        <source>Tickets played: %1, the main-pool combinations taking the %2 sets of %4 second-pool balls (of %3) in turn.</source>
        <translation>Билетов в игре: %1, комбинации основного барабана берут по очереди наборы из %4 шаров второго барабана (из %3; наборов: %2).</translation>
    </message>
    <message>
        <source>With their second-pool balls the tickets are %1, more than %2: they are not written out; choose fewer second-pool balls or play them in turn.</source>
        <translation>С шарами второго барабана билетов %1, больше %2: они не выписываются; выберите меньше шаров второго барабана или играйте ими по очереди.</translation>
    </message>
</context>
<context>
    <name>Skips</name>
    <message>
        <source>List cut: %1 of %2 lines shown. Narrow it with the Filter, fewer available numbers or a shorter History.</source>
        <translation>Список обрезан (list cut): показаны %1 из %2 строк (lines). Сузьте его фильтром (Filter), меньшим числом доступных шаров (available numbers) или меньшей историей (History).</translation>
    </message>
    <message>
        <source>List cut: %1 of %2 lines shown. Narrow it with fewer available numbers.</source>
        <translation>Список обрезан (list cut): показаны %1 из %2 строк (lines). Сузьте его меньшим числом доступных шаров (available numbers).</translation>
    </message>
    <message>
        <source>Distribution of the &quot;Skip&quot; parameter over the last draw:</source>
        <translation>Распределение параметра &quot;Пропуск&quot; (Skip) за последние 1 тиражей:</translation>
    </message>
    <message>
        <source>Distribution of the &quot;Skip&quot; parameter over the last %1 draws:</source>
        <translation>Распределение параметра &quot;Пропуск&quot; (Skip) за последние %1 тиражей:</translation>
    </message>
    <message>
        <source>Flash.</source>
        <translation>Вспышка.</translation>
    </message>
</context>
<context>
    <name>Slices</name>
    <message>
        <source>Slice #%1</source>
        <translation>Срез (Slice) #%1</translation>
    </message>
    <message>
        <source>Slices. Draw # %1</source>
        <translation>Срезы. Тираж # %1</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. Win History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История Win (Win History)</translation>
    </message>
    <message>
        <source>Frequency of Win in the slice.</source>
        <translation>Частота выигрышей (Win) в Срезе.</translation>
    </message>
    <message>
        <source>TotalWin History.</source>
        <translation>История TotalWin.</translation>
    </message>
</context>
<context>
    <name>Spots</name>
    <message>
        <source>Spots: %1 is more than this lottery allows (1 … %2, that is min(20, K)).</source>
        <translation>Споты: %1 — больше, чем допускает эта лотерея (1 … %2, то есть min(20, K)).</translation>
    </message>
    <message>
        <source>Under chance (%1), with how many hits:</source>
        <translation>При одной случайности (%1), по числу совпадений:</translation>
    </message>
    <message>
        <source>   Hits     Observed     Expected</source>
        <translation>  Совп.    Наблюдено    Ожидается</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) is not of %3 spots (different balls: %4): the tickets are refused.</source>
        <translation>Билет %1 (&quot;%2&quot;) — не из %3 спотов (разных шаров: %4): билеты не приняты.</translation>
    </message>
    <message>
        <source>each ticket a random %1 of %2 balls</source>
        <translation>каждый билет — случайные %1 из %2 шаров</translation>
    </message>
    <message>
        <source>each draw a random %1 of %2 balls</source>
        <translation>каждый тираж — случайные %1 из %2 шаров</translation>
    </message>
</context>
<context>
    <name>Sum</name>
    <message>
        <source>Sum of balls of draws # %1-%2</source>
        <translation>Сумма Шаров тиража # %1-%2</translation>
    </message>
    <message>
        <source>Draw         Balls  </source>
        <comment>column heads, 20 characters</comment>
        <translation>Тираж        Шары   </translation>
    </message>
    <message>
        <source>    Sum</source>
        <comment>column head, 7 characters</comment>
        <translation>  Сумма</translation>
    </message>
    <message>
        <source>Sum of balls in the next draw # %1: %2</source>
        <translation>Сумма Шаров в следующем тираже # %1: %2</translation>
    </message>
    <message>
        <source>&lt;-- &lt;-- # %1 - %2. History</source>
        <translation>&lt;-- &lt;-- # %1 - %2. История (History)</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Сумма Шаров (Sum):</translation>
    </message>
    <message>
        <source>Frequency of &quot;Sum of balls of a draw&quot;.</source>
        <translation>Частота выпадения &quot;Сумма Шаров тиража&quot;.</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Sum</source>
        <comment>chart title</comment>
        <translation>Сумма Шаров (Sum)</translation>
    </message>
</context>
<context>
    <name>TController</name>
    <message>
        <source>No program could open the manual (a PDF viewer is needed). It is here:<byte value="xd"/>%1</source>
        <translation>Описание не открылось: нет программы для файлов PDF. Оно лежит здесь:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>The manual &quot;%1&quot; is not found beside the program.</source>
        <translation>Описание &quot;%1&quot; не найдено рядом с программой.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Отменено.</translation>
    </message>
    <message>
        <source>The forecast was cancelled.</source>
        <translation>Расчет прогноза отменен.</translation>
    </message>
    <message>
        <source>%1x%2 new lottery.txt</source>
        <translation>%1x%2 новая лотерея.txt</translation>
    </message>
    <message>
        <source>Draws files (*.txt)</source>
        <translation>Файлы тиражей (*.txt)</translation>
    </message>
    <message>
        <source>Nothing was imported: the report above says why.</source>
        <translation>Ничего не импортировано: причина — в отчёте выше.</translation>
    </message>
    <message>
        <source>The file has no draw numbers, and its dates do not tell which draw came first.<byte value="xd"/>Which row of the file is the oldest draw?</source>
        <translation>В файле нет номеров тиражей, а по его датам не видно, какой тираж был раньше.<byte value="xd"/>Какая строка файла — самый старый тираж?</translation>
    </message>
    <message>
        <source>The first row (oldest first)</source>
        <translation>Первая (сначала старые)</translation>
    </message>
    <message>
        <source>The last row (newest first)</source>
        <translation>Последняя (сначала новые)</translation>
    </message>
    <message numerus="yes">
        <source>%n new draws imported into %1.</source>
        <translation>
            <numerusform>%n новый тираж импортирован в %1.</numerusform>
            <numerusform>%n новых тиража импортированы в %1.</numerusform>
            <numerusform>%n новых тиражей импортированы в %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 draws · analysed draw %3</source>
        <translation>%1 · %2 тиражей · анализ тиража %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists: open it, then add the new draws with File → Import results….</source>
        <translation>«%1» уже есть: откройте его и добавьте новые тиражи через Файл → Обновление баз (Import results)….</translation>
    </message>
    <message>
        <source>There is nothing to import: choose a result file with File → Import results…, or paste a table into the pane and press &quot;Recognize&quot;.</source>
        <translation>Импортировать нечего: выберите файл результатов через Файл → Обновление баз (Import results)… или вставьте таблицу в окно результатов и нажмите «Распознать».</translation>
    </message>
    <message>
        <source>No preset describes the results of %1: update this history from a file with File → Import results….</source>
        <translation>Ни один пресет не описывает результаты игры %1: дополните эту историю из файла через Файл → Обновление баз (Import results)….</translation>
    </message>
    <message>
        <source>Which publisher&apos;s results update %1?</source>
        <translation>Результатами какого издателя дополнить %1?</translation>
    </message>
    <message>
        <source>Download the results of %1 from<byte value="xd"/>%2?</source>
        <translation>Загрузить результаты %1 с адреса<byte value="xd"/>%2?</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Open the history to update first (File → Open).</source>
        <translation>Сначала откройте историю, которую нужно дополнить (Файл → Открыть).</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Источник: %1</translation>
    </message>
    <message>
        <source>Nothing new: the source has not changed since the last update.</source>
        <translation>Ничего нового: источник не изменился с последнего обновления.</translation>
    </message>
    <message numerus="yes">
        <source>From %1 the game is %2: the source&apos;s %n draws of it belong in &quot;%3&quot; (File → Import results into a new lottery…).</source>
        <translation>
            <numerusform>С %1 игра — %2: %n тираж источника по этим правилам относится к «%3» (Файл → Обновление баз в новую лотерею…).</numerusform>
            <numerusform>С %1 игра — %2: %n тиража источника по этим правилам относятся к «%3» (Файл → Обновление баз в новую лотерею…).</numerusform>
            <numerusform>С %1 игра — %2: %n тиражей источника по этим правилам относятся к «%3» (Файл → Обновление баз в новую лотерею…).</numerusform>
        </translation>
    </message>
    <message>
        <source>The draws&apos; dates could not be written to %1.</source>
        <translation>Не удалось записать даты тиражей в %1.</translation>
    </message>
</context>
<context>
    <name>TPanelCalculator</name>
    <message>
        <source>The prize table is not saved: %1</source>
        <translation>Таблица призов не сохранена: %1</translation>
    </message>
    <message>
        <source>The prize table could not be saved as %1: %2. The file is as it was.</source>
        <translation>Таблицу призов не удалось сохранить как %1: %2. Файл остался прежним.</translation>
    </message>
    <message>
        <source>Prize table: open a draws file; its table is NAME.prizes.json beside it.</source>
        <translation>Таблица призов: откройте файл тиражей; его таблица — NAME.prizes.json рядом с ним.</translation>
    </message>
    <message>
        <source>The prize table does not read and is left as it is: %1</source>
        <translation>Таблица призов не читается и оставлена как есть: %1</translation>
    </message>
    <message>
        <source>This game has no prize table yet (%1). Start one: its tiers are the game&apos;s match classes; fill in the price and the prizes, then save it.</source>
        <translation>У этой игры ещё нет таблицы призов (%1). Начните её: уровни — классы совпадений игры; заполните цену и призы, затем сохраните.</translation>
    </message>
    <message>
        <source>A new prize table: fill in the price and the prizes, then save it as %1.</source>
        <translation>Новая таблица призов: заполните цену и призы, затем сохраните её как %1.</translation>
    </message>
    <message>
        <source>Prize table %1: edit a cell, then save it.</source>
        <translation>Таблица призов %1: измените ячейку, затем сохраните.</translation>
    </message>
    <message>
        <source>The prize table is not used: %1</source>
        <translation>Таблица призов не используется: %1</translation>
    </message>
</context>
<context>
    <name>TPanelMain</name>
    <message>
        <source>Main pool</source>
        <translation>Барабан 1</translation>
    </message>
    <message>
        <source>Second pool</source>
        <translation>Барабан 2</translation>
    </message>
</context>
<context>
    <name>TPanelMyTickets</name>
    <message>
        <source>Open a draws file: its record of tickets is NAME.tickets.jsonl beside it.</source>
        <translation>Откройте файл тиражей: его журнал билетов — NAME.tickets.jsonl рядом с ним.</translation>
    </message>
    <message>
        <source>The record does not read and is left as it is: %1</source>
        <translation>Журнал билетов не читается и оставлен как есть: %1</translation>
    </message>
    <message>
        <source>%1, entries: %2.</source>
        <translation>%1, записей: %2.</translation>
    </message>
    <message>
        <source>Write the tickets to add, one a line.</source>
        <translation>Напишите добавляемые билеты, по одному в строке.</translation>
    </message>
    <message>
        <source>The entry is not added: %1</source>
        <translation>Запись не добавлена: %1</translation>
    </message>
    <message>
        <source>Choose the entry to remove in the list.</source>
        <translation>Выберите в списке запись для удаления.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>The record holds no tickets yet: add them first.</source>
        <translation>В журнале ещё нет билетов: сначала добавьте их.</translation>
    </message>
    <message>
        <source>The tickets are checked without prizes: %1</source>
        <translation>Билеты проверены без призов: %1</translation>
    </message>
    <message>
        <source>No tickets have been shown yet: make a wheel, a random pool or a forecast, then take its tickets.</source>
        <translation>Билеты ещё не показывались: постройте карусель, случайный пул или прогноз, затем возьмите его билеты.</translation>
    </message>
    <message>
        <source>The tickets shown last are of another game (%1).</source>
        <translation>Последние показанные билеты — другой игры (%1).</translation>
    </message>
    <message>
        <source>The set shown last holds no tickets of the game.</source>
        <translation>В последнем показанном наборе нет билетов этой игры.</translation>
    </message>
    <message>
        <source>Tickets in the set shown last: %1; the field takes at most %2 at once. The field is as it was.</source>
        <translation>Билетов в последнем показанном наборе: %1; поле принимает не больше %2 за раз. Поле оставлено как было.</translation>
    </message>
    <message>
        <source>%1: entries: %2; plays (a ticket in a draw): %3.</source>
        <translation>%1: записей: %2; игр (билет в тираже): %3.</translation>
    </message>
    <message>
        <source>The record could not be saved: %1. The file is as it was.</source>
        <translation>Журнал не удалось сохранить: %1. Файл остался прежним.</translation>
    </message>
    <message>
        <source>%1 is not read yet: Read again reads it.</source>
        <translation>%1 ещё не прочитан: его читает кнопка «Прочитать заново».</translation>
    </message>
    <message>
        <source>The stake is no amount of 0 to %1: &quot;%2&quot;.</source>
        <translation>Ставка — не сумма от 0 до %1: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Remove the entry of line %1 (tickets: %2; plays: %3) from the record? It is saved at once and cannot be undone.</source>
        <translation>Удалить из журнала запись строки %1 (билетов: %2; игр: %3)? Журнал сохраняется сразу, отменить нельзя.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 is no regular file (a folder, a device or a pipe).</source>
        <translation>%1 — не обычный файл (папка, устройство или канал).</translation>
    </message>
    <message>
        <source>%1 holds more than %2 bytes; a file of tickets is read up to that.</source>
        <translation>В %1 больше %2 байт; файл билетов читается не больше этого.</translation>
    </message>
</context>
<context>
    <name>TPanelPrognoz</name>
    <message>
        <source>Draw %1 is outside the draws %2 … %3 of this lottery: the backtest takes %4.<byte value="xd"/></source>
        <translation>Тираж %1 вне тиражей %2 … %3 этой лотереи: бэктест берёт %4.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Filter sets (*.json)</source>
        <translation>Наборы фильтров (*.json)</translation>
    </message>
    <message>
        <source>The filter set was not saved to %1: %2</source>
        <translation>Набор фильтров не сохранён в %1: %2</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Load a filter set</source>
        <translation>Загрузить набор фильтров</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>авто</translation>
    </message>
    <message>
        <source>Available balls: %1.</source>
        <translation>Доступные шары: %1.</translation>
    </message>
</context>
<context>
    <name>TPanelShowResult</name>
    <message>
        <source>Find in the report</source>
        <translation>Найти в отчёте</translation>
    </message>
</context>
<context>
    <name>TPanelTirazhi</name>
    <message>
        <source>Not found.</source>
        <translation>Не найдено.</translation>
    </message>
    <message>
        <source>No draw holds all these balls.</source>
        <translation>Ни один тираж не содержит всех этих шаров.</translation>
    </message>
    <message>
        <source>Draws holding all these balls: %1 (%2)</source>
        <translation>Тиражи со всеми этими шарами: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TPanelUpload</name>
    <message>
        <source>0 draw lines were recognised: paste the results listing of the chosen lottery into the result pane and press again.</source>
        <translation>Распознано 0 строк тиражей: вставьте в окно результатов таблицу результатов выбранной лотереи и нажмите снова.</translation>
    </message>
    <message>
        <source>The import was cancelled: nothing was written.</source>
        <translation>Импорт отменён: ничего не записано.</translation>
    </message>
    <message>
        <source>the pasted table</source>
        <translation>вставленной таблицы</translation>
    </message>
    <message>
        <source>Press Import to add the new draws to the lottery.</source>
        <translation>Нажмите «Импорт», чтобы добавить новые тиражи в лотерею.</translation>
    </message>
    <message>
        <source>Nothing new: the lottery already holds every draw of the file.</source>
        <translation>Ничего нового: в лотерее уже есть все тиражи файла.</translation>
    </message>
    <message>
        <source>Nothing can be imported as it stands: mend the file or the fields, and press Preview.</source>
        <translation>В таком виде импортировать нельзя: исправьте файл или поля и нажмите «Просмотр».</translation>
    </message>
    <message>
        <source>As the file shows</source>
        <translation>Как в файле</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Сначала старые</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Сначала новые</translation>
    </message>
    <message>
        <source>Press Import: it asks which draw comes first, since neither draw numbers nor dates tell it (or choose the order of the rows, and press Preview).</source>
        <translation>Нажмите «Импорт»: программа спросит, какой тираж был раньше, так как ни номера тиражей, ни даты этого не говорят (или выберите порядок строк и нажмите «Просмотр»).</translation>
    </message>
    <message>
        <source>Into the open lottery &quot;%1&quot; (%2)</source>
        <translation>В открытую лотерею «%1» (%2)</translation>
    </message>
    <message>
        <source>Into a new lottery &quot;%1&quot; (%2)</source>
        <translation>В новую лотерею «%1» (%2)</translation>
    </message>
    <message>
        <source>Import of %1 into &quot;%2&quot; (%3):</source>
        <translation>Импорт %1 в «%2» (%3):</translation>
    </message>
    <message>
        <source>Write the part that fits, %1, in &quot;Part of the file&quot;, and press Preview.</source>
        <translation>Впишите подходящую часть, %1, в поле &quot;Часть файла&quot; и нажмите Preview.</translation>
    </message>
    <message>
        <source>No lottery of the list is chosen: choose the one whose results listing is pasted into the result pane, or paste a table of results to import.</source>
        <translation>Лотерея из списка не выбрана: выберите ту, чьи результаты вставлены в окно результатов, или вставьте таблицу результатов для импорта.</translation>
    </message>
    <message>
        <source>Choose a result file with File → Import results…, or paste a table into the pane and press &quot;Recognize&quot;.</source>
        <translation>Выберите файл результатов через Файл → Обновление баз (Import results)… или вставьте таблицу в окно результатов и нажмите «Распознать».</translation>
    </message>
</context>
<context>
    <name>TPanelWheel</name>
    <message>
        <source>From the library of wheels. Press Generate again to search for a smaller one, starting from this one.</source>
        <translation>Из библиотеки каруселей. Нажмите «Создать» ещё раз, чтобы искать карусель меньше, начиная с этой.</translation>
    </message>
    <message>
        <source>No wheel was proved within %1 s: give the generator more time.</source>
        <translation>За %1 с не доказано ни одной карусели: дайте генератору больше времени.</translation>
    </message>
    <message>
        <source>No wheel to verify: generate or load one first.</source>
        <translation>Нет карусели для проверки: сначала создайте или загрузите её.</translation>
    </message>
    <message>
        <source>%1 is no wheel for these numbers: %2</source>
        <translation>%1 — не карусель для этих чисел: %2</translation>
    </message>
    <message>
        <source>Loaded from %1.</source>
        <translation>Загружено из %1.</translation>
    </message>
    <message>
        <source>No wheel to check: generate or load one first.</source>
        <translation>Нет карусели для проверки по истории: сначала создайте или загрузите её.</translation>
    </message>
    <message>
        <source>No draws to check the wheel on: open a draws file first.</source>
        <translation>Нет тиражей для проверки карусели: сначала откройте файл тиражей.</translation>
    </message>
    <message>
        <source>No wheel to save: generate or load one first.</source>
        <translation>Нет карусели для сохранения: сначала создайте или загрузите её.</translation>
    </message>
    <message>
        <source>Wheels (*.txt)</source>
        <translation>Карусели (*.txt)</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>The wheel was not saved to %1: %2</source>
        <translation>Карусель не сохранена в %1: %2</translation>
    </message>
    <message>
        <source>From the library of wheels.</source>
        <translation>Из библиотеки каруселей.</translation>
    </message>
    <message>
        <source>This wheel is proven minimal: no wheel of this shape has fewer tickets, so there is nothing to search for.</source>
        <translation>Эта карусель доказанно наименьшая: ни у одной карусели такого вида нет меньше билетов, искать нечего.</translation>
    </message>
</context>
<context>
    <name>TRecordModel</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Tickets</source>
        <translation>Билеты</translation>
    </message>
    <message>
        <source>Draws</source>
        <translation>Тиражи</translation>
    </message>
    <message>
        <source>Stake</source>
        <translation>Ставка</translation>
    </message>
</context>
<context>
    <name>TReportView</name>
    <message>
        <source>&quot;%1&quot; is not in the report</source>
        <translation>«%1» в отчёте не найдено</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Save report as…</source>
        <translation>Сохранить отчёт как…</translation>
    </message>
</context>
<context>
    <name>TextRows</name>
    <message>
        <source>The draws file %1</source>
        <translation>Файл тиражей %1</translation>
    </message>
    <message>
        <source>The file %1</source>
        <translation>Файл %1</translation>
    </message>
    <message>
        <source> is not a plain-text draws file: </source>
        <translation> - не текстовый файл тиражей: </translation>
    </message>
    <message>
        <source> is not a plain-text file: </source>
        <translation> - не текстовый файл: </translation>
    </message>
    <message>
        <source> is not found.</source>
        <translation> не найден.</translation>
    </message>
    <message>
        <source>it holds NUL bytes (UTF-16 without a byte-order mark, or a binary file).</source>
        <translation>в нём есть нулевые байты (UTF-16 без метки порядка байтов или двоичный файл).</translation>
    </message>
    <message>
        <source> cannot be read: </source>
        <translation> не читается: </translation>
    </message>
    <message>
        <source> is larger than %1 bytes (128 MB), the largest file this program reads.</source>
        <translation> больше %1 байт (128 МБ), а это наибольший файл, который читает программа.</translation>
    </message>
    <message>
        <source> holds more than %1 lines with numbers, the most draws this program reads.</source>
        <translation> содержит больше %1 строк с числами, а это наибольшее число тиражей, которое читает программа.</translation>
    </message>
    <message>
        <source> holds more than %1 lines with numbers, the most this program reads.</source>
        <translation> содержит больше %1 строк с числами, а это наибольшее число тиражей, которое читает программа.</translation>
    </message>
    <message>
        <source>The wheel file %1</source>
        <translation>Файл карусели %1</translation>
    </message>
    <message>
        <source>it is a folder, a device or a pipe.</source>
        <translation>это папка, устройство или канал.</translation>
    </message>
    <message>
        <source> is larger than %1 bytes (64 MB), the largest wheel file this program reads.</source>
        <translation> больше %1 байт (64 МБ), а это наибольший файл карусели, который читает программа.</translation>
    </message>
</context>
<context>
    <name>TicketRecord</name>
    <message>
        <source>&quot;draws&quot; is a list of 1 to %1 draw numbers.</source>
        <translation>&quot;draws&quot; — список от 1 до %1 номеров тиражей.</translation>
    </message>
    <message>
        <source>&quot;draws&quot; holds something other than a draw number.</source>
        <translation>в &quot;draws&quot; есть не номер тиража.</translation>
    </message>
    <message>
        <source>&quot;draws&quot; lists a draw twice.</source>
        <translation>в &quot;draws&quot; тираж указан дважды.</translation>
    </message>
    <message>
        <source>an entry needs &quot;from&quot; (its first draw) or &quot;draws&quot; (a list).</source>
        <translation>записи нужен &quot;from&quot; (первый тираж) или &quot;draws&quot; (список).</translation>
    </message>
    <message>
        <source>&quot;count&quot; is a whole number of draws, 1 or more.</source>
        <translation>&quot;count&quot; — целое число тиражей, от 1.</translation>
    </message>
    <message>
        <source>an entry needs &quot;tickets&quot;: a list of tickets.</source>
        <translation>записи нужен &quot;tickets&quot; — список билетов.</translation>
    </message>
    <message>
        <source>a ticket is a text of its balls, such as &quot;3 7 19 22 31 40&quot;.</source>
        <translation>билет — текст из его шаров, например &quot;3 7 19 22 31 40&quot;.</translation>
    </message>
    <message>
        <source>%1 at character %2.</source>
        <translation>%1 в символе %2.</translation>
    </message>
    <message>
        <source>a line is a JSON object {…}.</source>
        <translation>строка — это JSON-объект {…}.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>an entry plays 1 to %1 draws.</source>
        <translation>запись играет от 1 до %1 тиражей.</translation>
    </message>
    <message>
        <source>its draws run past draw %1.</source>
        <translation>её тиражи уходят за тираж %1.</translation>
    </message>
    <message>
        <source>a record of tickets begins with {&quot;lotrix_tickets&quot;: 1, &quot;game&quot;: …}.</source>
        <translation>запись билетов начинается с {&quot;lotrix_tickets&quot;: 1, &quot;game&quot;: …}.</translation>
    </message>
    <message>
        <source>the record plays more than %1 tickets in all.</source>
        <translation>в записи сыграно больше %1 билетов.</translation>
    </message>
    <message>
        <source>The record is of %1; these draws are %2.</source>
        <translation>Запись для %1, а эти тиражи — %2.</translation>
    </message>
    <message>
        <source>a ticket is one line.</source>
        <translation>билет — это одна строка.</translation>
    </message>
    <message>
        <source>%1: the record could not be read: %2</source>
        <translation>%1: не удалось прочитать запись: %2</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; holds no balls.</source>
        <translation>в билете &quot;%1&quot; нет шаров.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; has %2 main balls; a ticket of %3 has %4.</source>
        <translation>в билете &quot;%1&quot; %2 основных шаров; в билете игры %3 их %4.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; has %2 second-pool balls; a ticket of %3 has %4.</source>
        <translation>в билете &quot;%1&quot; %2 шаров второго барабана; в билете игры %3 их %4.</translation>
    </message>
    <message>
        <source>the ticket &quot;%1&quot; names a ball twice.</source>
        <translation>билет &quot;%1&quot; называет шар дважды.</translation>
    </message>
    <message>
        <source>Line %1: the record would hold more than %2 bytes, the most that is read.</source>
        <translation>Строка %1: в журнале стало бы больше %2 байт — больше, чем читается.</translation>
    </message>
    <message>
        <source>%1: the entry of line %2 is no longer in the record (another program changed it): nothing was removed.</source>
        <translation>%1: записи строки %2 в журнале уже нет (его изменила другая программа): ничего не удалено.</translation>
    </message>
    <message>
        <source>&quot;stake&quot; is the amount paid for a ticket in a draw, 0 to %1.</source>
        <translation>&quot;stake&quot; — сумма, уплаченная за билет в тираже, от 0 до %1.</translation>
    </message>
    <message>
        <source>the record&apos;s entries hold more than %1 tickets, the most a record holds (each counted once, however many draws it plays).</source>
        <translation>в записях журнала больше %1 билетов — больше, чем вмещает журнал (каждый считается один раз, сколько бы тиражей он ни играл).</translation>
    </message>
    <message>
        <source>The reading was cancelled.</source>
        <translation>Чтение отменено.</translation>
    </message>
    <message>
        <source>%1: the record is no regular file (a folder, a device or a pipe).</source>
        <translation>%1: журнал — не обычный файл (папка, устройство или канал).</translation>
    </message>
    <message>
        <source>%1: the record holds more than %2 bytes, the most that is read.</source>
        <translation>%1: в журнале больше %2 байт — больше, чем читается.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>The odds k = %1 are not above the n = %2 stakes of a step: no win returns what was spent, so there is no table.</source>
        <translation>Коэффициент k = %1 не больше числа ставок шага n = %2: выигрыш не возвращает потраченного, и таблицы нет.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; — недопустимое число с плавающей точкой</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds the ball %3, outside 1 … %4 of this lottery: the tickets are refused.</source>
        <translation>Билет %1 (&quot;%2&quot;) содержит шар %3 вне 1 … %4 этой лотереи: билеты не приняты.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a win chance: write a share (0,02), a percentage (2 %) or one in N (1/45).</source>
        <translation>&apos;%1&apos; — не шанс выигрыша: напишите долю (0,02), процент (2 %) или один из N (1/45).</translation>
    </message>
    <message>
        <source>On average this series loses money: its expected net result is negative.</source>
        <translation>В среднем эта серия проигрывает: её ожидаемый итог отрицателен.</translation>
    </message>
    <message>
        <source>(Steps played until the first win; a win at step i pays that step&apos;s profit, losing every step costs the last step&apos;s cost.)</source>
        <translation>(Шаги играются до первого выигрыша; выигрыш на шаге i приносит навар этого шага, проигрыш всех шагов стоит затрат последнего шага.)</translation>
    </message>
    <message>
        <source>Win chance per step:</source>
        <translation>Шанс выигрыша шага:</translation>
    </message>
    <message>
        <source>Chance of losing every step:</source>
        <translation>Шанс проиграть все шаги:</translation>
    </message>
    <message>
        <source>Money at risk (the stakes of every step):</source>
        <translation>Под риском (ставки всех шагов):</translation>
    </message>
    <message>
        <source>Expected net result of the series:</source>
        <translation>Ожидаемый итог серии:</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) is not the main balls, a &quot;+&quot; and the balls of the second pool (as in &quot;3 7 19 22 31 + 9&quot;): the tickets are refused.</source>
        <translation>Билет %1 (&quot;%2&quot;) — не основные шары, &quot;+&quot; и шары второго барабана (как в &quot;3 7 19 22 31 + 9&quot;): билеты не приняты.</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds the ball %3 in its second pool, outside 1 … %4: the tickets are refused.</source>
        <translation>Билет %1 (&quot;%2&quot;) содержит во втором барабане шар %3 вне 1 … %4: билеты не приняты.</translation>
    </message>
    <message>
        <source>Martingale: odds %1, profit %2</source>
        <translation>Мартингейл: коэффициент %1, прибыль %2</translation>
    </message>
    <message>
        <source>Ticket %1 (&quot;%2&quot;) holds a &quot;+&quot;, but %3 has no second pool: the tickets are refused.</source>
        <translation>Билет %1 (&quot;%2&quot;) содержит &quot;+&quot;, но в игре %3 нет второго барабана: билеты не приняты.</translation>
    </message>
    <message>
        <source>The start stake, %1, is the smallest stake: each step stakes (profit + all spent) / (k − n), rounded to a whole stake, and never less.</source>
        <translation>Начальная ставка, %1, — наименьшая ставка: каждый шаг ставит (навар + всё потраченное) / (k − n), округлённое до целой ставки, но не меньше неё.</translation>
    </message>
    <message>
        <source>The amounts of step %1 pass 64-bit integers; the table stops here.</source>
        <translation>Суммы шага %1 не помещаются в 64-битные числа: таблица остановлена (the amounts of step %1 pass 64-bit integers; the table stops here).</translation>
    </message>
</context>
<context>
    <name>Triplets</name>
    <message>
        <source>Triplets:</source>
        <translation>Триплеты (Triplets):</translation>
    </message>
    <message>
        <source>Source Range:</source>
        <translation>Исходный Ряд:</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>rule %1 needs a &quot;from&quot; date (yyyy-MM-dd) and a &quot;game&quot; (&quot;6x49&quot;, &quot;5x70+1x24&quot;)</source>
        <translation>правилу %1 нужны дата &quot;from&quot; (yyyy-MM-dd) и игра &quot;game&quot; (&quot;6x49&quot;, &quot;5x70+1x24&quot;)</translation>
    </message>
    <message>
        <source>the rules must run oldest first (rule %1)</source>
        <translation>правила должны идти от старых к новым (правило %1)</translation>
    </message>
    <message>
        <source>&quot;rules&quot; must list at least one game</source>
        <translation>в &quot;rules&quot; должна быть хотя бы одна игра</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must name the &quot;date&quot; column</source>
        <translation>в &quot;columns&quot; должен быть назван столбец &quot;date&quot;</translation>
    </message>
    <message>
        <source>&quot;columns&quot; must name the &quot;balls&quot; columns</source>
        <translation>в &quot;columns&quot; должны быть названы столбцы &quot;balls&quot;</translation>
    </message>
    <message>
        <source>&quot;second&quot; and &quot;skip&quot; must be lists of column names</source>
        <translation>&quot;second&quot; и &quot;skip&quot; должны быть списками имён столбцов</translation>
    </message>
    <message>
        <source>over %1 KB, no preset</source>
        <translation>больше %1 КБ, это не пресет</translation>
    </message>
    <message>
        <source>not JSON (%1 at byte %2)</source>
        <translation>не JSON (%1 в байте %2)</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не объект JSON</translation>
    </message>
    <message>
        <source>&quot;title&quot; is missing</source>
        <translation>нет &quot;title&quot;</translation>
    </message>
    <message>
        <source>&quot;address&quot; must be an http, https or file address</source>
        <translation>значение &quot;address&quot; должно быть адресом http, https или file</translation>
    </message>
    <message>
        <source>&quot;format&quot; must be one of %1</source>
        <translation>значение &quot;format&quot; должно быть одним из %1</translation>
    </message>
    <message>
        <source>&quot;file&quot; must be a file name without a folder</source>
        <translation>значение &quot;file&quot; должно быть именем файла без папки</translation>
    </message>
    <message>
        <source>The preset %1 is not read: %2.</source>
        <translation>Пресет %1 не прочитан: %2.</translation>
    </message>
    <message>
        <source>The preset file %1 cannot be read.</source>
        <translation>Файл пресета %1 не удаётся прочитать.</translation>
    </message>
    <message>
        <source>No preset &quot;%1&quot; (the presets: %2).</source>
        <translation>Нет пресета &quot;%1&quot; (пресеты: %2).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>The source is no zip archive, though its preset says it is zipped.</source>
        <translation>Источник — не zip-архив, хотя по его пресету он упакован в zip.</translation>
    </message>
    <message numerus="yes">
        <source>The zip archive holds no single table (%n member(s)).</source>
        <translation>
            <numerusform>В zip-архиве нет единственной таблицы (%n файл).</numerusform>
            <numerusform>В zip-архиве нет единственной таблицы (%n файла).</numerusform>
            <numerusform>В zip-архиве нет единственной таблицы (%n файлов).</numerusform>
        </translation>
    </message>
    <message>
        <source>The table in the zip archive is larger than a result file may be (%1 MB).</source>
        <translation>Таблица в zip-архиве больше, чем может быть файл результатов (%1 МБ).</translation>
    </message>
    <message>
        <source>The zip archive is damaged: its table does not read.</source>
        <translation>Zip-архив повреждён: его таблица не читается.</translation>
    </message>
    <message>
        <source>The source is larger than a result file may be (%1 MB).</source>
        <translation>Источник больше, чем может быть файл результатов (%1 МБ).</translation>
    </message>
    <message>
        <source>The source is no text: binary data where a result table was expected.</source>
        <translation>Источник — не текст: двоичные данные там, где ожидалась таблица результатов.</translation>
    </message>
    <message>
        <source>The source gave a web page, not a result file: the publisher may have moved the file.</source>
        <translation>Источник выдал веб-страницу, а не файл результатов: возможно, издатель перенёс файл.</translation>
    </message>
    <message>
        <source>The source is empty.</source>
        <translation>Источник пуст.</translation>
    </message>
    <message>
        <source>The source reads as %1, not as the preset&apos;s %2: the publisher changed its layout.</source>
        <translation>Источник читается как %1, а не как %2 из пресета: издатель изменил его структуру.</translation>
    </message>
    <message>
        <source>The history&apos;s game, %1, is none of the preset&apos;s (%2).</source>
        <translation>Игра истории, %1, не входит в игры пресета (%2).</translation>
    </message>
</context>
<context>
    <name>WheelMoney</name>
    <message>
        <source>Prize table in money: what the whole wheel wins when j drawn balls are among the chosen numbers, no second-pool ball matched (least / mean / most)</source>
        <translation>Таблица призов в деньгах: выигрыш всей карусели, если j выпавших шаров среди выбранных чисел, а во втором барабане совпадений нет (меньше всего / в среднем / больше всего)</translation>
    </message>
    <message>
        <source>Prize table in money: what the whole wheel wins when j drawn balls are among the chosen numbers (least / mean / most)</source>
        <translation>Таблица призов в деньгах: выигрыш всей карусели, если j выпавших шаров среди выбранных чисел (меньше всего / в среднем / больше всего)</translation>
    </message>
    <message>
        <source>not tallied</source>
        <translation>не подсчитано</translation>
    </message>
</context>
<context>
    <name>Wheels</name>
    <message>
        <source>A wheel is made of 2 to %1 chosen numbers, not %2.</source>
        <translation>Карусель строится из 2–%1 выбранных чисел, а не из %2.</translation>
    </message>
    <message>
        <source>The guarantee &quot;%1 if %2&quot; needs 1 ≤ t ≤ m.</source>
        <translation>Гарантия «%1 если %2» требует 1 ≤ t ≤ m.</translation>
    </message>
    <message numerus="yes">
        <source>Tickets of %1 numbers over %2 chosen numbers cannot guarantee %3: a ticket holds at least t and fewer than the chosen numbers.</source>
        <translation>
            <numerusform>Билеты по %1 числу из %2 выбранных не дают гарантии %3: в билете не меньше t чисел и меньше, чем выбрано.</numerusform>
            <numerusform>Билеты по %1 числа из %2 выбранных не дают гарантии %3: в билете не меньше t чисел и меньше, чем выбрано.</numerusform>
            <numerusform>Билеты по %1 чисел из %2 выбранных не дают гарантии %3: в билете не меньше t чисел и меньше, чем выбрано.</numerusform>
        </translation>
    </message>
    <message>
        <source>The condition m = %1 is more than the %2 chosen numbers.</source>
        <translation>Условие m = %1 больше, чем %2 выбранных чисел.</translation>
    </message>
    <message numerus="yes">
        <source>%1 numbers have %2 sets of %3: a wheel is checked over at most %4 of them.</source>
        <translation>
            <numerusform>Выбрано чисел: %1, наборов по %3 числу из них — %2; карусель проверяется не более чем на %4 наборах.</numerusform>
            <numerusform>Выбрано чисел: %1, наборов по %3 числа из них — %2; карусель проверяется не более чем на %4 наборах.</numerusform>
            <numerusform>Выбрано чисел: %1, наборов по %3 чисел из них — %2; карусель проверяется не более чем на %4 наборах.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The wheel is for %1 numbers, and %2 are chosen.</source>
        <translation>
            <numerusform>Карусель рассчитана на %1 число, а выбрано %2.</numerusform>
            <numerusform>Карусель рассчитана на %1 числа, а выбрано %2.</numerusform>
            <numerusform>Карусель рассчитана на %1 чисел, а выбрано %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Schönheim bound</source>
        <translation>граница Шёнхайма</translation>
    </message>
    <message>
        <source>volume bound</source>
        <translation>объёмная граница</translation>
    </message>
    <message>
        <source>Line %1: a wheel&apos;s header names v, k, t and m.</source>
        <translation>Строка %1: заголовок карусели называет v, k, t и m.</translation>
    </message>
    <message>
        <source>More than %1 tickets: no wheel this program handles.</source>
        <translation>Больше %1 билетов: такую карусель программа не обрабатывает.</translation>
    </message>
    <message>
        <source>The text holds no ticket.</source>
        <translation>В тексте нет ни одного билета.</translation>
    </message>
    <message>
        <source>Line %1: %2 is neither a position 1 … %3 nor one of the chosen numbers.</source>
        <translation>Строка %1: %2 — ни позиция 1 … %3, ни одно из выбранных чисел.</translation>
    </message>
    <message>
        <source>Line %1: %2 stands twice in the ticket.</source>
        <translation>Строка %1: %2 дважды в билете.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: a ticket of %2 numbers in a wheel of tickets of %3.</source>
        <translation>
            <numerusform>Строка %1: билет из %2 числа в карусели из билетов по %3.</numerusform>
            <numerusform>Строка %1: билет из %2 чисел в карусели из билетов по %3.</numerusform>
            <numerusform>Строка %1: билет из %2 чисел в карусели из билетов по %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Prize table: tickets with i matches when j drawn balls are among the chosen numbers (least / mean / most)</source>
        <translation>Таблица призов: билетов с i совпадениями, если j выпавших шаров среди выбранных чисел (меньше всего / в среднем / больше всего)</translation>
    </message>
    <message numerus="yes">
        <source>not tallied: %1 sets of %2 numbers, too many to walk</source>
        <translation>
            <numerusform>не подсчитано: наборов по %2 числу — %1, слишком много для перебора</numerusform>
            <numerusform>не подсчитано: наборов по %2 числа — %1, слишком много для перебора</numerusform>
            <numerusform>не подсчитано: наборов по %2 чисел — %1, слишком много для перебора</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wheel: %1 numbers, tickets of %2, guarantee %3 if %4: %5 tickets</source>
        <translation>
            <numerusform>Карусель: выбрано чисел %1, билеты по %2, гарантия %3 если %4: %5 билет</numerusform>
            <numerusform>Карусель: выбрано чисел %1, билеты по %2, гарантия %3 если %4: %5 билета</numerusform>
            <numerusform>Карусель: выбрано чисел %1, билеты по %2, гарантия %3 если %4: %5 билетов</numerusform>
        </translation>
    </message>
    <message>
        <source>Chosen numbers: %1</source>
        <translation>Выбранные числа: %1</translation>
    </message>
    <message numerus="yes">
        <source>The guarantee holds: each of the %1 sets of %2 chosen numbers meets a ticket in %3 or more.</source>
        <translation>
            <numerusform>Гарантия выполнена: каждый набор по %2 выбранному числу (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
            <numerusform>Гарантия выполнена: каждый набор по %2 выбранных числа (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
            <numerusform>Гарантия выполнена: каждый набор по %2 выбранных чисел (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>The guarantee fails on %1 of the %2 sets of %3; the first: %4.</source>
        <translation>Гарантия нарушена: не покрыто наборов по %3 — %1 из %2; первый: %4.</translation>
    </message>
    <message numerus="yes">
        <source>Lower bound (%1): %2 tickets; this wheel has %3.</source>
        <translation>
            <numerusform>Нижняя граница (%1): %2 билет; в этой карусели %3.</numerusform>
            <numerusform>Нижняя граница (%1): %2 билета; в этой карусели %3.</numerusform>
            <numerusform>Нижняя граница (%1): %2 билетов; в этой карусели %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>     No.   Ticket</source>
        <translation>       №   Билет</translation>
    </message>
    <message>
        <source>No draw of the lottery lies in the range.</source>
        <translation>Ни один тираж лотереи не попадает в диапазон.</translation>
    </message>
    <message numerus="yes">
        <source>How the wheel would have done: draws %1 - %2 (%3 draws)</source>
        <translation>
            <numerusform>Как сыграла бы карусель: тиражи %1 - %2 (%3 тираж)</numerusform>
            <numerusform>Как сыграла бы карусель: тиражи %1 - %2 (%3 тиража)</numerusform>
            <numerusform>Как сыграла бы карусель: тиражи %1 - %2 (%3 тиражей)</numerusform>
        </translation>
    </message>
    <message>
        <source>   Draw   Best   tickets with 0 … %1 balls</source>
        <translation>  Тираж Лучший  билетов с 0 … %1 шарами</translation>
    </message>
    <message>
        <source>Draws with a ticket of %1 or more: %2 of %3</source>
        <translation>Тиражей с совпадением %1 или больше: %2 из %3</translation>
    </message>
    <message>
        <source>Tickets by matches over every draw: %1</source>
        <translation>Билетов по совпадениям за все тиражи: %1</translation>
    </message>
    <message>
        <source>Stopped after %1 s: the best wheel so far.</source>
        <translation>Остановлено через %1 с: лучшая карусель на этот момент.</translation>
    </message>
    <message>
        <source>Generated in %1 s.</source>
        <translation>Создано за %1 с.</translation>
    </message>
    <message numerus="yes">
        <source>Started from the library&apos;s wheel of %1 tickets.</source>
        <translation>
            <numerusform>Начато с карусели из библиотеки на %1 билет.</numerusform>
            <numerusform>Начато с карусели из библиотеки на %1 билета.</numerusform>
            <numerusform>Начато с карусели из библиотеки на %1 билетов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: %2 is no whole number 0 … 2147483647.</source>
        <translation>Строка %1: %2 — не целое число 0 … 2147483647.</translation>
    </message>
    <message>
        <source>Line %1: %2 is neither a position nor a chosen number.</source>
        <translation>Строка %1: %2 — ни позиция, ни выбранное число.</translation>
    </message>
    <message>
        <source>Line %1: the chosen number %2 is not one of 1 … %3.</source>
        <translation>Строка %1: выбранное число %2 не входит в 1 … %3.</translation>
    </message>
    <message>
        <source>Line %1: the chosen number %2 stands twice.</source>
        <translation>Строка %1: выбранное число %2 указано дважды.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: the header names %2 chosen numbers for a wheel of %3.</source>
        <translation>
            <numerusform>Строка %1: в заголовке выбранных чисел — %2, а карусель рассчитана на %3 число.</numerusform>
            <numerusform>Строка %1: в заголовке выбранных чисел — %2, а карусель рассчитана на %3 числа.</numerusform>
            <numerusform>Строка %1: в заголовке выбранных чисел — %2, а карусель рассчитана на %3 чисел.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 numbers have %2 sets of %3: the generator keeps a count for each of at most %4 of them (a wheel this large can be verified, not generated).</source>
        <translation>
            <numerusform>Выбрано чисел: %1, наборов по %3 числу из них — %2; генератор ведёт счёт не более чем для %4 наборов (карусель такого размера можно проверить, но не создать).</numerusform>
            <numerusform>Выбрано чисел: %1, наборов по %3 числа из них — %2; генератор ведёт счёт не более чем для %4 наборов (карусель такого размера можно проверить, но не создать).</numerusform>
            <numerusform>Выбрано чисел: %1, наборов по %3 чисел из них — %2; генератор ведёт счёт не более чем для %4 наборов (карусель такого размера можно проверить, но не создать).</numerusform>
        </translation>
    </message>
    <message>
        <source>The chosen numbers hold &quot;%1&quot;: give whole numbers 1 … %2 parted by blanks or commas, and ranges as &quot;1 .. 10&quot;.</source>
        <translation>В выбранных числах есть «%1»: нужны целые числа 1 … %2 через пробел или запятую, диапазоны — как «1 .. 10».</translation>
    </message>
    <message numerus="yes">
        <source>The chosen numbers %1 are above %2, the lottery&apos;s largest ball.</source>
        <translation>
            <numerusform>Выбранное число %1 больше %2, наибольшего шара лотереи.</numerusform>
            <numerusform>Выбранные числа %1 больше %2, наибольшего шара лотереи.</numerusform>
            <numerusform>Выбранные числа %1 больше %2, наибольшего шара лотереи.</numerusform>
        </translation>
    </message>
    <message>
        <source>First the least tickets with %1 or more matches: the guarantee makes it 1 or more once j reaches %2.</source>
        <translation>Сначала — наименьшее число билетов с %1 или больше совпадениями: гарантия делает его не меньше 1, когда j достигает %2.</translation>
    </message>
    <message>
        <source>not tallied: the work was stopped</source>
        <translation>не подсчитано: работа остановлена</translation>
    </message>
    <message>
        <source>Verification stopped when interrupted: no guarantee is claimed.</source>
        <translation>Проверка прервана: гарантия не заявляется.</translation>
    </message>
    <message>
        <source>Verification stopped at the budget: no guarantee is claimed.</source>
        <translation>Проверка остановлена: отведённое время вышло, гарантия не заявляется.</translation>
    </message>
    <message>
        <source>As few tickets as the bound: no wheel of this shape has fewer, so this one is proven minimal.</source>
        <translation>Билетов столько же, сколько даёт нижняя граница: меньшей карусели такого вида нет, доказано, что она наименьшая.</translation>
    </message>
    <message>
        <source>published bound, %1</source>
        <translation>опубликованная граница, %1</translation>
    </message>
    <message>
        <source>Best published: %1 (%2).</source>
        <translation>Лучшая опубликованная: %1 (%2).</translation>
    </message>
    <message>
        <source>The key numbers hold &quot;%1&quot;: give the keys as whole numbers parted by blanks or commas.</source>
        <translation>В ключевых номерах есть «%1»: укажите ключевые номера целыми числами через пробелы или запятые.</translation>
    </message>
    <message>
        <source>The key %1 is given twice.</source>
        <translation>Ключевой номер %1 указан дважды.</translation>
    </message>
    <message>
        <source>The key %1 is not among the chosen numbers.</source>
        <translation>Ключевого номера %1 нет среди выбранных чисел.</translation>
    </message>
    <message numerus="yes">
        <source>%n keys leave no room on tickets of %1 numbers: give fewer keys than a ticket holds.</source>
        <translation>
            <numerusform>%n ключевой номер не оставляет места на билетах из %1 чисел: ключевых номеров должно быть меньше, чем чисел в билете.</numerusform>
            <numerusform>%n ключевых номера не оставляют места на билетах из %1 чисел: ключевых номеров должно быть меньше, чем чисел в билете.</numerusform>
            <numerusform>%n ключевых номеров не оставляют места на билетах из %1 чисел: ключевых номеров должно быть меньше, чем чисел в билете.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n keys cannot all be among %1 drawn balls: give at most m keys.</source>
        <translation>
            <numerusform>%n ключевой номер не может быть среди %1 выпавших шаров: ключевых номеров должно быть не больше m.</numerusform>
            <numerusform>%n ключевых номера не могут все быть среди %1 выпавших шаров: ключевых номеров должно быть не больше m.</numerusform>
            <numerusform>%n ключевых номеров не могут все быть среди %1 выпавших шаров: ключевых номеров должно быть не больше m.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ticket %1 lacks the key %2: with keys, every ticket holds every key.</source>
        <translation>В билете %1 нет ключевого номера %2: с ключевыми номерами каждый билет содержит их все.</translation>
    </message>
    <message>
        <source>Prize table: tickets with i matches when j drawn balls are among the chosen numbers, the keys among them (least / mean / most)</source>
        <translation>Таблица призов: билетов с i совпадениями, если j выпавших шаров среди выбранных чисел и ключевые номера среди них (меньше всего / в среднем / больше всего)</translation>
    </message>
    <message numerus="yes">
        <source>The guarantee holds for the draws holding the keys: each of the %1 sets of %2 chosen numbers holding them meets a ticket in %3 or more.</source>
        <translation>
            <numerusform>Гарантия выполнена для тиражей с ключевыми номерами: каждый набор по %2 выбранному числу с ними (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
            <numerusform>Гарантия выполнена для тиражей с ключевыми номерами: каждый набор по %2 выбранных числа с ними (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
            <numerusform>Гарантия выполнена для тиражей с ключевыми номерами: каждый набор по %2 выбранных чисел с ними (всего наборов: %1) совпадает с каким-либо билетом в %3 или больше.</numerusform>
        </translation>
    </message>
    <message>
        <source>The guarantee fails on %1 of the %2 sets of %3 holding the keys; the first: %4.</source>
        <translation>Гарантия не выполнена на %1 из %2 наборов по %3 с ключевыми номерами; первый: %4.</translation>
    </message>
    <message>
        <source>Key %1 is on every ticket: the guarantee holds for the draws holding it.</source>
        <translation>Ключевой номер %1 стоит на каждом билете: гарантия действует для тиражей, в которых он выпал.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Keys %1 are on every ticket: the guarantee holds for the draws holding both keys.</source>
        <translation>Ключевые номера %1 стоят на каждом билете: гарантия действует для тиражей, в которых выпали оба.</translation>
    </message>
    <message numerus="yes">
        <source>Keys %1 are on every ticket: the guarantee holds for the draws holding all %n keys.</source>
        <translation>
            <numerusform>Ключевые номера %1 стоят на каждом билете: гарантия действует для тиражей, в которых выпали все %n ключевой номер.</numerusform>
            <numerusform>Ключевые номера %1 стоят на каждом билете: гарантия действует для тиражей, в которых выпали все %n ключевых номера.</numerusform>
            <numerusform>Ключевые номера %1 стоят на каждом билете: гарантия действует для тиражей, в которых выпали все %n ключевых номеров.</numerusform>
        </translation>
    </message>
    <message>
        <source>The keys alone hold %1 matches: one ticket is enough; this wheel has %2.</source>
        <translation>Одни ключевые номера дают %1 совпадения: достаточно одного билета; в этой карусели %2.</translation>
    </message>
    <message>
        <source>Tickets holding each number: the counts differ by at most %1.</source>
        <translation>Билетов с каждым числом: количества различаются не больше чем на %1.</translation>
    </message>
    <message>
        <source>Tickets holding each number: the counts of the numbers besides the keys differ by at most %1.</source>
        <translation>Билетов с каждым числом: количества для чисел, кроме ключевых, различаются не больше чем на %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no guarantee: write T if M, e.g. 3 if 4.</source>
        <translation>«%1» — не гарантия: пишите T если M, например 3 если 4.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a guarantee T if M needs 1 ≤ T ≤ M ≤ %2.</source>
        <translation>«%1»: гарантии T если M нужно 1 ≤ T ≤ M ≤ %2.</translation>
    </message>
    <message>
        <source>No guarantee is given: write T if M, e.g. 3 if 4.</source>
        <translation>Гарантия не задана: пишите T если M, например 3 если 4.</translation>
    </message>
    <message>
        <source>The guarantee must be 1 … %1: a ticket holds at most the %1 balls of a combination, not %2.</source>
        <translation>Гарантия должна быть от 1 до %1: билет содержит не более %1 шаров комбинации, а не %2.</translation>
    </message>
    <message>
        <source>The forecast kept %1 combinations: the wheel takes at most %2 (tick more filters).</source>
        <translation>Прогноз оставил %1 комбинаций: колесо берёт не более %2 (включите больше фильтров).</translation>
    </message>
    <message>
        <source>Combinations of %1 balls: the wheel takes combinations of at most %2.</source>
        <translation>Комбинации из %1 шаров: колесо берёт комбинации не более чем из %2.</translation>
    </message>
    <message>
        <source>The wheel&apos;s index would hold %1 entries (C(%2, %3) for each of %4 combinations) and %5 sets of %3 of their %6 balls: at most %7 of each. Take fewer combinations or another guarantee.</source>
        <translation>Индекс колеса содержал бы %1 записей (C(%2, %3) для каждой из %4 комбинаций) и %5 наборов по %3 из их %6 шаров: допустимо не более %7 каждого. Возьмите меньше комбинаций или другую гарантию.</translation>
    </message>
    <message>
        <source>Wheel of the survivors: &quot;%1 if %2&quot; over %3 combinations</source>
        <translation>Колесо из выживших: &quot;%1 из %2&quot; по %3 комбинациям</translation>
    </message>
    <message>
        <source>Cancelled before a wheel was found.</source>
        <translation>Отменено до того, как колесо было найдено.</translation>
    </message>
    <message numerus="yes">
        <source>Tickets: %n, found in %1 s.</source>
        <translation>
            <numerusform>Билетов: %n, найдено за %1 с.</numerusform>
            <numerusform>Билетов: %n, найдено за %1 с.</numerusform>
            <numerusform>Билетов: %n, найдено за %1 с.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancelled: the smallest wheel found until then.</source>
        <translation>Отменено: наименьшее колесо, найденное до этого момента.</translation>
    </message>
    <message>
        <source>Verified: whichever of the %1 combinations is drawn, some ticket holds %2 of its balls.</source>
        <translation>Проверено: какая бы из %1 комбинаций ни выпала, какой-то билет содержит %2 её шаров.</translation>
    </message>
    <message>
        <source>Not verified: %1 of the %2 combinations have no ticket holding %3 of their balls.</source>
        <translation>Не проверено: для %1 из %2 комбинаций нет билета, содержащего %3 их шаров.</translation>
    </message>
    <message>
        <source>Prize table of both pools: a draw&apos;s best ticket, main + second-pool matches, when j drawn balls are among the chosen numbers and c drawn second-pool balls among the chosen ones (least / most)</source>
        <translation>Таблица выигрышей обоих барабанов: лучший билет тиража, совпадения основного + второго барабана, когда j выпавших шаров среди выбранных чисел и c выпавших шаров второго барабана среди выбранных (наименьшее / наибольшее)</translation>
    </message>
    <message>
        <source>not tallied: too long to walk, or the work was stopped</source>
        <translation>не подсчитано: слишком долгий перебор, или работа остановлена</translation>
    </message>
    <message>
        <source>The wheel&apos;s tickets hold %1 numbers, not the %2 spots asked.</source>
        <translation>Билеты колеса содержат по %1 чисел, а спотов задано %2.</translation>
    </message>
    <message>
        <source>Every ticket plays no ball of the second pool.</source>
        <translation>Билеты не играют ни одного шара второго барабана.</translation>
    </message>
    <message>
        <source>The tickets play the second pool as well: matches are written &quot;main + second&quot;.</source>
        <translation>Билеты играют и второй барабан: совпадения записаны как &quot;основной + второй&quot;.</translation>
    </message>
    <message>
        <source>   Draw    Best   tickets with 0 … %1 balls of the main pool</source>
        <translation>  Тираж  Лучший  билетов с 0 … %1 шарами основного барабана</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>Line %1: the key position %2 is not one of 1 … %3.</source>
        <translation>Строка %1: ключевая позиция %2 — не одна из 1 … %3.</translation>
    </message>
    <message>
        <source>Line %1: the key position %2 stands twice.</source>
        <translation>Строка %1: ключевая позиция %2 указана дважды.</translation>
    </message>
    <message numerus="yes">
        <source>Line %1: %n keys leave no room on tickets of %2 numbers.</source>
        <translation>
            <numerusform>Строка %1: %n ключевой номер не оставляет места на билетах из %2 чисел.</numerusform>
            <numerusform>Строка %1: %n ключевых номера не оставляют места на билетах из %2 чисел.</numerusform>
            <numerusform>Строка %1: %n ключевых номеров не оставляют места на билетах из %2 чисел.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Line %1: %n keys cannot all be among %2 drawn balls.</source>
        <translation>
            <numerusform>Строка %1: %n ключевой номер не может быть среди %2 выпавших шаров.</numerusform>
            <numerusform>Строка %1: %n ключевых номера не могут все быть среди %2 выпавших шаров.</numerusform>
            <numerusform>Строка %1: %n ключевых номеров не могут все быть среди %2 выпавших шаров.</numerusform>
        </translation>
    </message>
    <message>
        <source>Line %1: the ticket lacks the key position %2, which every ticket holds.</source>
        <translation>Строка %1: в билете нет ключевой позиции %2, а она есть в каждом билете.</translation>
    </message>
    <message>
        <source>Verification of %1 if %2 stopped when interrupted: that guarantee is not claimed.</source>
        <translation>Проверка гарантии %1 если %2 прервана: эта гарантия не заявляется.</translation>
    </message>
    <message>
        <source>Verification of %1 if %2 stopped at the budget: that guarantee is not claimed.</source>
        <translation>Проверка гарантии %1 если %2 остановлена: отведённое время вышло, эта гарантия не заявляется.</translation>
    </message>
    <message>
        <source>%1 of %2 if %3</source>
        <translation>%1 для %2 если %3</translation>
    </message>
</context>
<context>
    <name>WinStatistic</name>
    <message>
        <source>Total combinations = </source>
        <translation>Всего Комбинаций   = </translation>
    </message>
    <message>
        <source>Matches %1         = </source>
        <translation>Совпадений %1      = </translation>
    </message>
</context>
</TS>
