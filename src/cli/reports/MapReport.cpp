// lotrix-cli report map: the draws map as characters, or its cells in json.
#include <QJsonArray>

#include "cli/reports/Report.h"

using namespace Qt::StringLiterals;

namespace {

// {"labels":[30 draw numbers], "filled":[[balls of row i, ascending] x 30], "cell": s}
QJsonObject MapJson(const TTiraMapParams& params, const TLottery* lottery) {
  const TTiraMap map = BuildTiraMap(*lottery, params);
  QJsonArray labels, filled;
  for (const int32_t label : map.Labels) labels.append(label);
  for (const iArray& row : map.Filled) {
    QJsonArray balls;
    for (const int32_t ball : row) balls.append(ball);
    filled.append(balls);
  }
  return {{u"labels"_s, labels}, {u"filled"_s, filled}, {u"cell"_s, map.Cell}};
}

const auto map = Declare<TTiraMapParams>([] {
  using P = TTiraMapParams;
  return TReportDeclaration<P>{
      .Options = {Draw<P>(),
                  Switch(
                      u"no-show-next"_s,
                      TCli::tr("Leave the rows of T .. T + 9 unfilled (\"Show next\" unticked)."),
                      &P::ShowNext, false)},
      .Extra = &MapJson};
});

}  // namespace
