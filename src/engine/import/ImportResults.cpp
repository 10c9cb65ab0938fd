#include "engine/import/ImportResults.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/base/Language.h"
#include "engine/import/ImportRows.h"
#include "engine/lottery/Lottery.h"

using namespace import_rows;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Import)
};

// The good rows as draws, oldest first. Without draw numbers every row keeps its place in the
// order: a bad row's number stays missing, so no later draw moves.
void TakeDraws(TImport& import, const TReadRows& read, const std::vector<int32_t>& order,
               int64_t firstDraw) {
  import.Draws.reserve(read.Rows.size() - static_cast<size_t>(import.BadRows));
  import.Places.reserve(import.Draws.capacity());
  import.Dates.reserve(import.Draws.capacity());
  int64_t slot = firstDraw;
  for (const int32_t index : order) {
    const TReadRow& row = read.Rows[static_cast<size_t>(index)];
    const int64_t number = import.OwnNumbers ? row.Number : slot++;
    if (row.Bad) continue;
    iArray draw;
    draw.reserve(read.K + 1);
    draw.push_back(static_cast<int32_t>(std::min<int64_t>(number, kMaxDrawNumber + 1LL)));
    for (const uint8_t ball : read.BallsOf(row)) draw.push_back(ball);
    import.Draws.push_back(std::move(draw));
    import.Places.push_back(import.Table.Rows[static_cast<size_t>(row.Row)].Place);
    import.Dates.push_back(row.Date);
  }
}

// The part the options name, its dates read as the file writes them; false (the fault said)
// when it does not read, or is by dates in a file without them.
bool ReadPart(TImport& import, const TImportOptions& options, TImportPart& part) {
  if (!ReadImportPart(options.Part, import.Columns.Dates.DayFirst, part, import.Fault))
    return false;
  if (part.ByDates() && !import.Columns.Dates.Reads())
    import.Fault = TText::tr(
        "The part of the file is given by dates, and the file has no dates that read: give it "
        "by lines.");
  return import.Fault.isEmpty();
}

}  // namespace

bool TImport::Has(TImportProblem::TKind kind) const {
  return std::any_of(Problems.begin(), Problems.end(),
                     [&](const TImportProblem& p) { return p.Kind == kind; });
}

bool TImport::Writable() const {
  return Fault.isEmpty() && !Draws.empty() && OrderKnown && !Has(TImportProblem::Sequence) &&
         (SkipBad || !Has(TImportProblem::BadRow));
}

TImport ImportResults(QStringView text, const TImportOptions& options) {
  TImport import;
  import.SkipBad = options.SkipBad;
  import.MainBalls = options.Second.Has() ? options.BallsInDraw : 0;
  import.Table = ReadResultTable(text);
  import.Fault = import.Table.Fault;
  if (import.Fault.isEmpty())
    import.Columns = FindImportColumns(import.Table, options, import.Fault);
  TImportPart part;
  if (!import.Fault.isEmpty() || !ReadPart(import, options, part)) {
    import.Table.DropText();
    return import;
  }
  import.OwnNumbers = import.Columns.Draw >= 0;
  import.Numbered = import.OwnNumbers || options.FirstDraw > 0;
  TReadRows read = ReadRows(import, options, part);
  if (const TQuietPools changed = FindRangeChanges(import, read, options, part);
      changed[0] || changed[1]) {
    import.Problems.clear();  // read again without a bad row for every value of the other range
    import.UnlistedProblems = 0;
    read = ReadRows(import, options, part, changed);
  }
  if (read.Rows.empty() && !part.Whole()) {
    import.Fault = TText::tr("No row of the file lies in the part asked for (%1).")
                       .arg(options.Part.trimmed());
    import.Table.DropText();
    return import;
  }
  const std::vector<int32_t> order = Ordered(import, read.Rows, options.Order);
  CheckNumbers(import, read.Rows, order);
  CheckRepeats(import, read, order);
  CheckDates(import, read.Rows, order);
  import.Rows = static_cast<int64_t>(read.Rows.size());
  import.BadRows = std::ranges::count_if(read.Rows, &TReadRow::Bad);
  TakeDraws(import, read, order, options.FirstDraw > 0 ? options.FirstDraw : 1);
  if (!import.Draws.empty() && import.Draws.back().front() > kMaxDrawNumber)
    import.Fault = TText::tr("The draws would be numbered past %1.").arg(CountText(kMaxDrawNumber));
  import.Table.DropText();
  return import;
}
