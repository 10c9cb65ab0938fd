#pragma once
// How strongly is one ball favoured? The balls of a draw are taken one by one without
// replacement, each in proportion to its weight; one ball of weight ω stands against N − 1
// balls of weight 1, so it is in a draw of K with chance
//   P(ω) = 1 − ∏_{j=0}^{K−1} (N − 1 − j) / (N − 1 − j + ω)
// (K/N at ω = 1). Its count of draws over a history gives a binomial likelihood of ω; with a
// flat prior on log ω over kWeightLow … kWeightHigh, cut into kWeightCells cells of equal
// width, the posterior gives the median, the 95 % credible interval and the chance that the
// ball is favoured by more than a tenth.

#include <vector>

inline constexpr double kWeightLow = 0.01, kWeightHigh = 100;
inline constexpr int kWeightCells = 8000;
inline constexpr double kFavoured = 1.1;  // "favoured": ω above this

// P(ω) above; 1 when K ≥ N (every ball is in every draw).
double DrawnChance(double weight, int k, int n);

struct TWeightPosterior {
  double Median = 1, Low = kWeightLow, High = kWeightHigh;  // the 2.5 % and 97.5 % points
  double Favoured = 0;                                      // P(ω > kFavoured)
  bool Holds(double weight) const { return Low <= weight && weight <= High; }
};

// The posteriors of balls of one game: the chances P(ω) of the grid are computed once.
class TWeightGrid {
public:
  TWeightGrid(int k, int n);
  // The posterior of a ball drawn `count` times in `draws` draws (no draws: the prior).
  TWeightPosterior Posterior(int count, int draws) const;

private:
  std::vector<double> m_logDrawn, m_logMissed;  // log P(ω), log(1 − P(ω)) at the cells' middles
};
