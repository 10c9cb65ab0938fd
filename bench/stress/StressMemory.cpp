// The hostile inputs within the file bounds, each run through lotrix-cli as a script would
// run it: peak memory (the child's maximum resident set) and the median wall time of three
// runs. Exits 1 when any command passes 1 GiB, the bound every command must stay under.
//   build/bench/lotrix_stress [--quick] [WORD]   (--quick: one run each instead of three;
//   WORD: only the commands whose description holds it, e.g. import)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr long kMemoryBoundKiB = 1024L * 1024L;
constexpr int kDraws = 2'000'000;

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// `draws` random draws of k balls out of n, one per line, numbered from 1 (or, as a table of
// tickets, not numbered).
QByteArray History(int k, int n, int draws, unsigned seed, bool numbered = true) {
  std::mt19937 random(seed);
  std::vector<int> balls(static_cast<size_t>(n));
  QByteArray text;
  text.reserve(static_cast<qsizetype>(draws) * (8 + 3 * k));
  for (int draw = 1; draw <= draws; ++draw) {
    for (int b = 0; b < n; ++b) balls[static_cast<size_t>(b)] = b + 1;
    if (numbered) text += QByteArray::number(draw);
    for (int i = 0; i < k; ++i) {
      std::swap(balls[static_cast<size_t>(i)],
                balls[static_cast<size_t>(i) + random() % static_cast<size_t>(n - i)]);
      if (numbered || i > 0) text += ' ';
      text += QByteArray::number(balls[static_cast<size_t>(i)]);
    }
    text += '\n';
  }
  return text;
}

struct TMeasure {
  int Status = -1;
  double Seconds = 0;
  long PeakKiB = 0;
};

// Runs lotrix-cli with the arguments, its output thrown away.
TMeasure RunCli(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string program = LOTRIX_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copy = arguments;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  TMeasure m;
  m.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  m.PeakKiB = usage.ru_maxrss;
  m.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 3;
  std::string only;
  for (int a = 1; a < argc; ++a) {
    const std::string argument = argv[a];
    if (argument == "--quick")
      runs = 1;
    else
      only = argument;
  }
  QTemporaryDir dir;
  auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)).toStdString(); };
  std::fprintf(stderr, "writing the inputs into %s ...\n", qPrintable(dir.path()));

  // 2,000,000 lines of 33 one-digit numbers (134 MB, within the 128 MiB bound): refused at line 1.
  QByteArray wide;
  const QByteArray line = "1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 2 3 4 5 6\n";
  wide.reserve(line.size() * kDraws);
  for (int i = 0; i < kDraws; ++i) wide += line;
  // One line of 120 MB of numbers, and 1,000,000 rows of 40 keno balls: sources to filter.
  QByteArray oneLine;
  oneLine.reserve(120'000'002);
  for (int v = 0; oneLine.size() < 120'000'000; ++v)
    oneLine += QByteArray::number(v % 49 + 1) + ' ';
  oneLine += '\n';
  std::string series;
  for (int v = 1; v <= 10000; ++v) series += std::to_string(v) + ' ';
  // Result files to import: 950,000 keno rows with a date and 20 balls (71 MB), 2,000,001 rows of
  // 5 of 36 without numbers or dates, and one line of 124 MB.
  QByteArray kenoRows =
      "Date,B1,B2,B3,B4,B5,B6,B7,B8,B9,B10,B11,B12,B13,B14,B15,B16,B17,B18,B19,B20\n";
  {
    const QByteArray draws = History(20, 80, 950'000, 8, false);
    int row = 0;
    for (const QByteArray& balls : draws.split('\n')) {
      if (balls.isEmpty()) continue;
      const int day = row++ / 200;
      kenoRows += QByteArray::number(2000 + day / 365) + '-' +
                  QByteArray::number(1 + day / 28 % 12).rightJustified(2, '0') + '-' +
                  QByteArray::number(1 + day % 28).rightJustified(2, '0') + ',' +
                  QByteArray(balls).replace(' ', ',') + '\n';
    }
  }
  QByteArray newer = "Draw,N1,N2,N3,N4,N5,N6\n";
  for (int draw = kDraws + 1; draw <= kDraws + 10; ++draw)
    newer += QByteArray::number(draw) + ",1,2,3,4,5,6\n";
  QByteArray longLine;
  longLine.reserve(124'000'002);
  while (longLine.size() < 124'000'000) longLine += "12,";
  longLine += '\n';
  if (!WriteFile(QString::fromStdString(path("5x36 wide.txt")), wide) ||
      !WriteFile(QString::fromStdString(path("20x80 long.txt")), History(20, 80, kDraws, 1)) ||
      !WriteFile(QString::fromStdString(path("6x49 long.txt")), History(6, 49, kDraws, 2)) ||
      !WriteFile(QString::fromStdString(path("14x29 forecast.txt")), History(14, 29, 200, 3)) ||
      !WriteFile(QString::fromStdString(path("12x30 forecast.txt")), History(12, 30, 200, 4)) ||
      !WriteFile(QString::fromStdString(path("6x49 short.txt")), History(6, 49, 200, 5)) ||
      !WriteFile(QString::fromStdString(path("tickets.txt")),
                 History(6, 49, 1'000'000, 6, false)) ||
      !WriteFile(QString::fromStdString(path("one line.txt")), oneLine) ||
      !WriteFile(QString::fromStdString(path("keno results.csv")), kenoRows) ||
      !WriteFile(QString::fromStdString(path("2M rows.csv")),
                 History(5, 36, kDraws + 1, 9, false)) ||
      !WriteFile(QString::fromStdString(path("long line.csv")), longLine) ||
      !WriteFile(QString::fromStdString(path("6x49 newer.csv")), newer) ||
      !WriteFile(QString::fromStdString(path("keno tickets.txt")),
                 History(40, 80, 1'000'000, 7, false))) {
    std::fprintf(stderr, "could not write the inputs\n");
    return 2;
  }
  wide.clear();
  oneLine.clear();
  kenoRows.clear();
  longLine.clear();

  const std::string wideFile = path("5x36 wide.txt"), keno = path("20x80 long.txt"),
                    lotto = path("6x49 long.txt"), f14 = path("14x29 forecast.txt"),
                    f12 = path("12x30 forecast.txt"), lottoShort = path("6x49 short.txt"),
                    tickets = path("tickets.txt"), oneLineFile = path("one line.txt"),
                    kenoTickets = path("keno tickets.txt"), pdf = path("skips.pdf");
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"validate, 2M lines of 33 numbers", {"validate", wideFile}},
      {"report even, 2M lines of 33 numbers", {"report", "even", wideFile}},
      {"validate, 2M draws of 20/80", {"validate", keno}},
      {"draws, 2M draws of 20/80", {"draws", keno}},
      {"draws --sorted, 2M draws of 20/80", {"draws", keno, "--sorted"}},
      {"report hot-cold, 2M draws of 20/80", {"report", "hot-cold", keno}},
      {"report even, 2M draws of 6/49", {"report", "even", lotto}},
      {"draws --save, 2M draws of 6/49", {"draws", lotto, "--save", path("6x49 saved.txt")}},
      {"forecast 14/29 (77.6M), 1 thread", {"forecast", f14, "--threads", "1"}},
      {"forecast 14/29 (77.6M), 2 threads", {"forecast", f14, "--threads", "2"}},
      {"forecast 14/29 (77.6M), 4 threads", {"forecast", f14, "--threads", "4"}},
      {"forecast 14/29 (77.6M), 16 threads", {"forecast", f14, "--threads", "16"}},
      {"forecast 12/30 (86.5M), 1024 threads", {"forecast", f12, "--threads", "1024"}},
      {"report past-matches, 1M rows of 6/49, W=30",
       {"report", "past-matches", lottoShort, "--source", tickets}},
      {"report past-matches, 1M rows, W=30, filtered",
       {"report", "past-matches", lottoShort, "--source", tickets, "--filter",
        "10 .. 30 / 0 .. 15"}},
      {"report skips Triple, 2M draws of 20/80, H=9999",
       {"report", "skips", keno, "--kind", "Triple", "--history", "9999"}},
      {"report skips Four, 2M draws of 20/80, H=9999",
       {"report", "skips", keno, "--kind", "Four", "--history", "9999"}},
      {"the same as PDF (refused: too long for pages)",
       {"report", "skips", keno, "--kind", "Four", "--history", "9999", "--format", "pdf",
        "--output", pdf}},
      {"report past-matches, one 120 MB line",
       {"report", "past-matches", lottoShort, "--source", oneLineFile}},
      {"report past-matches, 1M rows of 40 over 2M 20/80",
       {"report", "past-matches", keno, "--source", kenoTickets}},
      {"report range, 10,000 distinct, all columns",
       {"report", "range", "--series-text", series, "--series", "--steps", "--markov"}},
      {"import, 950,000 keno rows with dates",
       {"import", path("keno results.csv"), "--output", path("20x80 imported.txt")}},
      {"import, 2,000,001 rows of 5/36 (refused: past the bound)",
       {"import", path("2M rows.csv"), "--output", path("5x36 imported.txt"), "--order",
        "oldest-first"}},
      {"import --append onto 2M draws of 6/49 (refused: past it)",
       {"import", path("6x49 newer.csv"), "--append", lotto}},
      {"import, one 124 MB line (refused)",
       {"import", path("long line.csv"), "--output", path("5x36 line.txt")}},
  };

  bool over = false;
  std::printf("%-50s %6s %10s %12s\n", "command", "exit", "median s", "peak MiB");
  std::fflush(stdout);  // before the children inherit the buffer
  for (const auto& [name, arguments] : cases) {
    if (!only.empty() && name.find(only) == std::string::npos) continue;
    std::vector<double> seconds;
    long peak = 0;
    int status = 0;
    for (int r = 0; r < runs; ++r) {
      const TMeasure m = RunCli(arguments);
      seconds.push_back(m.Seconds);
      peak = std::max(peak, m.PeakKiB);
      status = m.Status;
    }
    std::sort(seconds.begin(), seconds.end());
    over = over || peak >= kMemoryBoundKiB;
    std::printf("%-50s %6d %10.2f %12.1f%s\n", name.c_str(), status, seconds[seconds.size() / 2],
                static_cast<double>(peak) / 1024.0, peak >= kMemoryBoundKiB ? "  OVER 1 GiB" : "");
    std::fflush(stdout);
  }
  return over ? 1 : 0;
}
