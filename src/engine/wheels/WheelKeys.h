#pragma once
// Key numbers (bankers): c of the chosen numbers on every ticket. The guarantee "t if m" then
// holds for the draws holding every key: whenever m drawn balls are among the chosen numbers
// and the keys are among them, some ticket holds t of them. Such a wheel is a wheel of the
// other v − c numbers, tickets of k − c and "t − c if m − c", the keys added to every ticket
// (when t ≤ c the keys alone hold t, and one ticket is the wheel); it is made and checked as
// that wheel of the other numbers. With no keys every function here is its plain counterpart.

#include <QStringView>
#include <bit>

#include "engine/wheels/Wheel.h"
#include "engine/wheels/WheelGenerate.h"
#include "engine/wheels/WheelVerify.h"

// The keys of a field ("7 19"): numbers parted by blanks or commas, each among the chosen
// numbers, none twice, fewer than a ticket holds and at most m. Fault says why not.
struct TWheelKeys {
  iArray Numbers;             // ascending
  TTicketMask Positions = 0;  // their positions among the chosen numbers
  QString Fault;
  int Count() const { return std::popcount(Positions); }
};
TWheelKeys ParseWheelKeys(QStringView text, const iArray& numbers, int k, int m);

// The shape (no tickets) of the wheel of the other numbers: v − c, k − c, t − c, m − c; its
// T is 0 or less when the keys alone hold t.
TWheel OthersShape(int v, int k, int t, int m, TTicketMask keys);
// The tickets of a wheel of the other numbers spread over the positions that are no key, the
// keys added: the wheel "t if m" of every chosen number.
TWheel AddKeys(const TWheel& others, TTicketMask keys, int t, int m);
// The positions of a set of the other numbers' wheel (1 … v − c) among every chosen number.
TTicketMask SpreadOverOthers(TTicketMask set, TTicketMask keys);

// Why the wheel's tickets do not hold every key ("" when they do), naming the first ticket
// that lacks one.
QString KeysMissingFault(const TWheel& wheel, const TWheelKeys& keys);

// The check of the guarantee over the m-sets holding the keys (C(v − c, m − c) of them), as
// the check of the wheel of the other numbers; its first failing set among every chosen
// number. Every ticket holds the keys (KeysMissingFault).
TWheelCheck VerifyWithKeys(const TWheel& wheel, TTicketMask keys, int threads = 0,
                           const TWheelProgress& progress = nullptr);

// The generator's wheel of the other numbers for a wheel with keys that is to hold every
// guarantee asked (`asked`: the wheel's own "t if m" first): shaped by the first guarantee the
// keys alone do not hold (v − c, k − c, t − c, m − c), the others the keys do not hold its Also;
// its T is 0 or less when the keys alone hold every one. Without keys: the wheel asked.
TWheelGenerateParams OthersParams(int v, int k, const std::vector<TWheelGuarantee>& asked,
                                  TTicketMask keys);

// The generator on the other numbers (`others`: OthersParams, with the start and the budget),
// the keys added to the wheels it returns (one ticket when the keys alone hold every guarantee).
// Its Check is that of the first guarantee asked (the wheel's own) and its AlsoChecks those of
// the others asked, each over the draws holding the keys: stopped, claiming nothing, when no
// wheel was proved. Its LowerBound is the highest of the guarantees' (KeyedLowerBound).
TWheelGenerateResult GenerateWithKeys(const TWheelGenerateParams& others, TTicketMask keys,
                                      const std::vector<TWheelGuarantee>& asked,
                                      const TWheelProgress& progress = nullptr);

// The wheel checked for each other guarantee with the keys (VerifyWithKeys).
std::vector<std::pair<TWheelGuarantee, TWheelCheck>> VerifyAlsoWithKeys(
    const TWheel& wheel, const std::vector<TWheelGuarantee>& also, TTicketMask keys,
    const TWheelProgress& progress = nullptr);
