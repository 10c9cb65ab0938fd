#pragma once
// Inputs of lotrix-cli other than the draws file: a table of rows read as the clipboard text
// is read (one row per line that holds a number), and the generator seed.

#include <QCommandLineParser>
#include <QString>
#include <cstdint>
#include <optional>

#include "cli/framework/Options.h"
#include "engine/base/Arrays.h"

// The rows of a text file, or of standard input for "-", read and bounded as a draws file is
// (128 MB, 2,000,000 rows, plain text only). Nothing, with the reason on stderr, when refused.
std::optional<iArray2D> ReadRowsFile(const QString& path);

// The whole text of such a file, with the same bounds; nothing, with the reason on stderr.
std::optional<QString> ReadTextFile(const QString& path);

// --seed S: nothing when not given; *ok false (said on stderr) for no whole number.
std::optional<uint64_t> SeedOption(const QCommandLineParser& parser, bool* ok);

// The seed option of a record with `std::optional<uint64_t> Seed` (the generator's seed).
template <typename TParams>
TOption<TParams> Seed(const QString& help) {
  return Custom<TParams>(QStringLiteral("seed"), QStringLiteral("S"), help,
                         [](const TOptionContext& context, TParams& params) {
                           bool ok = true;
                           params.Seed = SeedOption(context.Parser, &ok);
                           return ok ? int{kExitOk} : int{kExitUsage};
                         });
}
