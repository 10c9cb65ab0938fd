#pragma once
// The m-sets a ticket meets in t or more positions, and the ranks of m-sets: what the
// generator counts and the verifier marks.

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/wheels/Wheel.h"

// Ranks of m-sets in colexicographic order: Σ C(position, index + 1).
class TRanks {
public:
  TRanks(int v, int m)
      : m_table(static_cast<size_t>(v + 1) * static_cast<size_t>(m + 2), 0), m_m(m) {
    for (int n = 0; n <= v; ++n) {
      Set(n, 0, 1);
      for (int r = 1; r <= m + 1; ++r) Set(n, r, n == 0 ? 0 : Get(n - 1, r - 1) + Get(n - 1, r));
    }
  }
  int64_t Rank(TTicketMask set) const {
    int64_t rank = 0;
    int index = 1;
    for (; set != 0; set &= set - 1) rank += Get(std::countr_zero(set), index++);
    return rank;
  }

private:
  int64_t Get(int n, int r) const { return At(m_table, n * (m_m + 2) + r); }
  void Set(int n, int r, int64_t value) { At(m_table, n * (m_m + 2) + r) = value; }
  std::vector<int64_t> m_table;
  int m_m;
};

// The index combinations of r among n, each as a list of indices.
std::vector<std::vector<int>> Combinations(int n, int r);

// The m-sets a ticket meets in t or more positions: i of its k positions (i = t … min(k, m))
// and m - i of the other v - k, from slot combinations shared by every ticket.
class TCoverPattern {
public:
  TCoverPattern(int v, int k, int t, int m) : m_v(v) {
    for (int i = t; i <= std::min(k, m); ++i)
      if (m - i <= v - k) m_parts.push_back({Combinations(k, i), Combinations(v - k, m - i)});
  }
  template <typename F>
  void ForEach(TTicketMask ticket, F&& each) const {
    int inside[kMaxWheelNumbers], outside[kMaxWheelNumbers];
    int in = 0, out = 0;
    for (int p = 0; p < m_v; ++p) {
      if ((ticket >> p) & 1)
        inside[in++] = p;
      else
        outside[out++] = p;
    }
    for (const auto& [insideCombinations, outsideCombinations] : m_parts) {
      m_outside.clear();
      for (const std::vector<int>& combination : outsideCombinations) {
        TTicketMask mask = 0;
        for (const int slot : combination) mask |= TTicketMask{1} << outside[slot];
        m_outside.push_back(mask);
      }
      for (const std::vector<int>& combination : insideCombinations) {
        TTicketMask mask = 0;
        for (const int slot : combination) mask |= TTicketMask{1} << inside[slot];
        for (const TTicketMask rest : m_outside) each(mask | rest);
      }
    }
  }

private:
  struct TPart {
    std::vector<std::vector<int>> Inside, Outside;
  };
  int m_v;
  std::vector<TPart> m_parts;
  mutable std::vector<TTicketMask> m_outside;
};

// The m-sets one ticket meets in t or more positions: Σ C(k, i) C(v - k, m - i), i = t … m.
int64_t SetsPerTicket(int v, int k, int t, int m);
// The most slot combinations a TCoverPattern of this shape holds (its memory, in entries).
int64_t CoverPatternSize(int v, int k, int t, int m);
