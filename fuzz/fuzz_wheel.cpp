// Fuzzes the wheels: the reader of wheel files (a header line, then one ticket per line as
// positions or as the chosen numbers; its keys and other guarantees), the reader of guarantees ("3
// if 4, 4 if 6"), the verifier and the generator on small shapes. Guarantees read are sound and
// read again from their own text. A wheel the reader accepts has the shape it says and survives its
// own text; the verifier's two walks agree on every wheel; every wheel the generator returns holds
// and is no smaller than the bound.
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelGenerate.h"
#include "engine/wheels/WheelGuarantee.h"
#include "engine/wheels/WheelLibrary.h"
#include "engine/wheels/WheelVerify.h"

namespace {

void CheckRead(const TWheelRead& read) {
  if (!read.Wheel) {
    if (read.Fault.isEmpty()) __builtin_trap();
    return;
  }
  const TWheel& wheel = *read.Wheel;
  if (!WheelShapeFault(wheel.V, wheel.K, wheel.T, wheel.M).isEmpty()) __builtin_trap();
  if (!read.Numbers.empty() && std::ssize(read.Numbers) != wheel.V) __builtin_trap();
  for (const TTicketMask ticket : wheel.Tickets)
    if (std::popcount(ticket) != wheel.K || (wheel.V < 64 && (ticket >> wheel.V) != 0))
      __builtin_trap();
  // The keys are on every ticket, fewer than a ticket holds and at most m.
  for (const TTicketMask ticket : wheel.Tickets)
    if ((ticket & read.Keys) != read.Keys) __builtin_trap();
  if (std::popcount(read.Keys) >= wheel.K || std::popcount(read.Keys) > wheel.M) __builtin_trap();
  const TWheelRead again = ReadWheel(WheelText(wheel, read.Numbers, read.Keys, read.Also));
  if (!again.Wheel || again.Wheel->Tickets != wheel.Tickets || again.Wheel->V != wheel.V ||
      again.Wheel->T != wheel.T || again.Wheel->M != wheel.M || again.Numbers != read.Numbers ||
      again.Keys != read.Keys || again.Also != read.Also)
    __builtin_trap();
}

void CheckGuarantees(const QString& text) {
  const TWheelGuarantees read = ParseWheelGuarantees(text);
  if (!read.Fault.isEmpty()) return;
  if (read.List.empty()) __builtin_trap();
  for (const auto& [t, m] : read.List)
    if (t < 1 || m < t || m > kMaxWheelNumbers) __builtin_trap();
  if (ParseWheelGuarantees(WheelGuaranteesText(read.List)).List != read.List) __builtin_trap();
}

// The same check both ways: by walking the m-sets and by marking them ticket by ticket.
TWheelCheck CheckBothWays(const TWheel& wheel) {
  const TWheelCheck sets = VerifyWheel(wheel, 1, nullptr, TWheelWalk::Sets);
  const TWheelCheck tickets = VerifyWheel(wheel, 1, nullptr, TWheelWalk::Tickets);
  if (sets.Holds != tickets.Holds || sets.Failing != tickets.Failing ||
      sets.FirstFailing != tickets.FirstFailing || sets.Subsets != tickets.Subsets)
    __builtin_trap();
  return sets;
}

// A shape of at most 8 numbers from the first bytes, and up to 12 tickets from the next.
void VerifyAndGenerate(const uint8_t* data, size_t size) {
  if (size < 4) return;
  const int v = 3 + data[0] % 6, k = 1 + data[1] % (v - 1), t = 1 + data[2] % k;
  const int m = t + data[3] % (v - t + 1);
  if (!WheelShapeFault(v, k, t, m).isEmpty()) __builtin_trap();
  TWheel wheel{v, k, t, m, {}};
  for (size_t i = 4; i + 1 < size && wheel.Tickets.size() < 12; i += 2) {
    // A ticket of k positions: the bits of two bytes, filled up from the lowest free ones.
    TTicketMask ticket =
        (static_cast<TTicketMask>(data[i]) << 8 | data[i + 1]) & ((TTicketMask{1} << v) - 1);
    while (std::popcount(ticket) > k) ticket &= ticket - 1;
    for (int p = 0; std::popcount(ticket) < k; ++p) ticket |= TTicketMask{1} << p;
    wheel.Tickets.push_back(ticket);
  }
  const bool holds = CheckBothWays(wheel).Holds && !wheel.Tickets.empty();
  // The generator (its search on a thread of its own) for a quarter of the inputs, so that a
  // run stays fast; the fuzzer keeps those that reach new code of it.
  if ((data[0] & 0xC0) != 0xC0) return;
  TWheelGenerateParams params{v, k, t, m};
  params.Seconds = 5;
  params.Seed = data[0];
  params.Threads = 1;
  params.MaxSteps = 16;
  if (holds) params.Start = wheel;
  const TWheelGenerateResult result = GenerateWheel(params);
  if (result.Wheel && (!CheckBothWays(*result.Wheel).Holds ||
                       std::ssize(result.Wheel->Tickets) < result.LowerBound))
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const iArray numbers = WheelNumbers(u"3 .. 14 20 22");
  CheckRead(ReadWheel(text));
  CheckGuarantees(text);
  CheckRead(ReadWheel(text, TWheelShape{14, 2, 3}, numbers));
  VerifyAndGenerate(data, size);
  return 0;
}
