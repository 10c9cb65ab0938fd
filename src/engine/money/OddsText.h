#pragma once
// The odds report's figures as text, in the notation of the current language (NumberText):
// counts of tickets exact however large, "1 in" always with two decimals, chances always with
// an exponent, and a table whose columns never touch.

#include <QString>
#include <QStringList>
#include <boost/multiprecision/cpp_int.hpp>
#include <vector>

#include "engine/document/ReportPane.h"

// A count of tickets past 64 bits (keno's 20 of 80 has C(80, 20), about 3.5e18, of them).
using TTicketCount = boost::multiprecision::cpp_int;

// C(n, k) exactly; 0 when k < 0 or k > n.
TTicketCount ExactBinomial(int n, int k);
// Its digits grouped as the language groups them: 3,535,316,142,212,174,320.
QString TicketCountText(const TTicketCount& count);
// total / count to two decimals, rounded half up, exactly: "38.32", "292,201,338.00"; "-" for a
// count of 0.
QString OneInText(const TTicketCount& total, const TTicketCount& count);
// Four significant digits and an exponent: "3.422e-09", "2.331e-01" ("2,331e-01" in Russian);
// "0" for 0.
QString ChanceText(double chance);
// Rows of cells as the pane's lines: the first column to the left, the others to the right,
// each as wide as its widest cell and two spaces apart.
void AddColumns(const std::vector<QStringList>& rows, TReportPane& pane);
