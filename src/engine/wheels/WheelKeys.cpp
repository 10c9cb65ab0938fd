#include "engine/wheels/WheelKeys.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "engine/base/Combinatorics.h"

using namespace Qt::StringLiterals;

namespace {

struct TText {
  Q_DECLARE_TR_FUNCTIONS(Wheels)
};

// The keys as numbers, or why the text is no list of them.
QString ReadKeyNumbers(QStringView text, iArray& keys) {
  static const QRegularExpression parts(u"[\\s,;]+"_s);
  for (const QString& piece : text.toString().split(parts, Qt::SkipEmptyParts)) {
    bool number = false;
    const int key = piece.toInt(&number);
    if (!number || key < 1)
      return TText::tr(
                 "The key numbers hold \"%1\": give the keys as whole numbers parted by "
                 "blanks or commas.")
          .arg(piece);
    if (std::ranges::find(keys, key) != keys.end())
      return TText::tr("The key %1 is given twice.").arg(key);
    keys.push_back(key);
  }
  std::ranges::sort(keys);
  return {};
}

}  // namespace

TWheelKeys ParseWheelKeys(QStringView text, const iArray& numbers, int k, int m) {
  TWheelKeys keys;
  keys.Fault = ReadKeyNumbers(text, keys.Numbers);
  if (!keys.Fault.isEmpty()) return keys;
  iArray sorted = numbers;
  std::ranges::sort(sorted);
  for (const int32_t key : keys.Numbers) {
    const auto at = std::ranges::lower_bound(sorted, key);
    if (at == sorted.end() || *at != key) {
      keys.Fault = TText::tr("The key %1 is not among the chosen numbers.").arg(key);
      keys.Positions = 0;
      return keys;
    }
    keys.Positions |= TTicketMask{1} << (at - sorted.begin());
  }
  const int c = keys.Count();
  if (c >= k)
    keys.Fault = TText::tr(
                     "%n keys leave no room on tickets of %1 numbers: give fewer keys than "
                     "a ticket holds.",
                     nullptr, c)
                     .arg(k);
  else if (c > m)
    keys.Fault =
        TText::tr("%n keys cannot all be among %1 drawn balls: give at most m keys.", nullptr, c)
            .arg(m);
  if (!keys.Fault.isEmpty()) keys.Positions = 0;
  return keys;
}

TWheel OthersShape(int v, int k, int t, int m, TTicketMask keys) {
  const int c = std::popcount(keys);
  return {v - c, k - c, t - c, m - c, {}};
}

TTicketMask SpreadOverOthers(TTicketMask set, TTicketMask keys) {
  TTicketMask spread = 0;
  for (TTicketMask free = ~keys; set != 0; set >>= 1, free &= free - 1)
    if ((set & 1) != 0) spread |= free & -free;
  return spread;
}

namespace {

// A set of every chosen number's positions, those that are no key as positions 1 … v − c.
TTicketMask GatherOthers(TTicketMask set, TTicketMask keys) {
  TTicketMask gathered = 0;
  for (int p = 0, bit = 0; p < kMaxWheelNumbers; ++p) {
    if (((keys >> p) & 1) != 0) continue;
    if (((set >> p) & 1) != 0) gathered |= TTicketMask{1} << bit;
    ++bit;
  }
  return gathered;
}

}  // namespace

TWheel AddKeys(const TWheel& others, TTicketMask keys, int t, int m) {
  const int c = std::popcount(keys);
  TWheel wheel{others.V + c, others.K + c, t, m, {}};
  wheel.Tickets.reserve(others.Tickets.size());
  for (const TTicketMask ticket : others.Tickets)
    wheel.Tickets.push_back(SpreadOverOthers(ticket, keys) | keys);
  return wheel;
}

QString KeysMissingFault(const TWheel& wheel, const TWheelKeys& keys) {
  for (size_t i = 0; i < wheel.Tickets.size(); ++i) {
    const TTicketMask missing = keys.Positions & ~wheel.Tickets[i];
    if (missing == 0) continue;
    // The keys' positions ascend with them: the first missing is the key of its rank.
    const TTicketMask below = (missing & -missing) - 1;
    const int32_t key = At(keys.Numbers, std::popcount(keys.Positions & below));
    return TText::tr("Ticket %1 lacks the key %2: with keys, every ticket holds every key.")
        .arg(i + 1)
        .arg(key);
  }
  return {};
}

TWheelCheck VerifyWithKeys(const TWheel& wheel, TTicketMask keys, int threads,
                           const TWheelProgress& progress) {
  if (keys == 0) return VerifyWheel(wheel, threads, progress);
  TWheel others = OthersShape(wheel.V, wheel.K, wheel.T, wheel.M, keys);
  if (others.T <= 0) {
    // The keys alone hold t: any ticket meets every set holding them.
    if (!wheel.Tickets.empty()) return {true, false, BinomialCount(others.V, others.M), 0, 0};
    const TTicketMask first = SpreadOverOthers((TTicketMask{1} << others.M) - 1, keys) | keys;
    return {false, false, BinomialCount(others.V, others.M), BinomialCount(others.V, others.M),
            first};
  }
  for (const TTicketMask ticket : wheel.Tickets)
    others.Tickets.push_back(GatherOthers(ticket, keys));
  TWheelCheck check = VerifyWheel(others, threads, progress);
  if (check.Failing > 0) check.FirstFailing = SpreadOverOthers(check.FirstFailing, keys) | keys;
  return check;
}

TWheelGenerateParams OthersParams(int v, int k, const std::vector<TWheelGuarantee>& asked,
                                  TTicketMask keys) {
  const int c = std::popcount(keys);
  const TWheelGuarantee own = asked.empty() ? TWheelGuarantee{} : asked.front();
  TWheelGenerateParams params{v - c, k - c, own.T - c, own.M - c};
  std::vector<TWheelGuarantee> others;
  for (const auto& [t, m] : asked)
    if (t > c) others.push_back({t - c, m - c});
  if (others.empty()) return params;
  params.T = others.front().T;
  params.M = others.front().M;
  params.Also.assign(others.begin() + 1, others.end());
  return params;
}

namespace {

// The check of a guarantee asked of a wheel with keys, from the checks the generator made of
// the other numbers' wheel (`made`); stopped, claiming nothing, without a proved wheel.
TWheelCheck KeyedCheck(const TWheelGenerateResult& made, const TWheelGenerateParams& others,
                       TWheelGuarantee asked, TTicketMask keys) {
  const int c = std::popcount(keys);
  const TWheelGuarantee own{asked.T - c, asked.M - c};
  const int64_t subsets = BinomialCount(others.V, std::max(own.M, 0));
  TWheelCheck check{false, true, subsets, 0, 0};
  if (!made.Wheel) return check;
  if (own.T <= 0) return {true, false, subsets, 0, 0};  // the keys alone hold t
  if (own == TWheelGuarantee{others.T, others.M}) check = made.Check;
  for (const auto& [guarantee, also] : made.AlsoChecks)
    if (guarantee == own) check = also;
  if (check.Failing > 0) check.FirstFailing = SpreadOverOthers(check.FirstFailing, keys) | keys;
  return check;
}

}  // namespace

TWheelGenerateResult GenerateWithKeys(const TWheelGenerateParams& others, TTicketMask keys,
                                      const std::vector<TWheelGuarantee>& asked,
                                      const TWheelProgress& progress) {
  TWheelGenerateResult made;
  if (others.T <= 0) {
    made.Wheel = TWheel{others.V, others.K, others.T, others.M, {(TTicketMask{1} << others.K) - 1}};
  } else {
    made = GenerateWheel(others, progress);
  }
  const int c = std::popcount(keys);
  const int v = others.V + c, k = others.K + c;
  const TWheelGuarantee own =
      asked.empty() ? TWheelGuarantee{others.T + c, others.M + c} : asked.front();
  TWheelGenerateResult result = made;
  result.Check = KeyedCheck(made, others, own, keys);
  result.AlsoChecks.clear();
  result.LowerBound = KeyedLowerBound(v, k, own.T, own.M, keys);
  for (size_t i = 1; i < asked.size(); ++i) {
    result.AlsoChecks.emplace_back(asked[i], KeyedCheck(made, others, asked[i], keys));
    result.LowerBound =
        std::max(result.LowerBound, KeyedLowerBound(v, k, asked[i].T, asked[i].M, keys));
  }
  if (made.Wheel) result.Wheel = AddKeys(*made.Wheel, keys, own.T, own.M);
  if (made.Unproved) result.Unproved = AddKeys(*made.Unproved, keys, own.T, own.M);
  return result;
}

std::vector<std::pair<TWheelGuarantee, TWheelCheck>> VerifyAlsoWithKeys(
    const TWheel& wheel, const std::vector<TWheelGuarantee>& also, TTicketMask keys,
    const TWheelProgress& progress) {
  std::vector<std::pair<TWheelGuarantee, TWheelCheck>> checks;
  for (const TWheelGuarantee& asked : also) {
    TWheel other = wheel;
    other.T = asked.T;
    other.M = asked.M;
    checks.emplace_back(asked, VerifyWithKeys(other, keys, 0, progress));
    if (checks.back().second.Cancelled) break;
  }
  return checks;
}
