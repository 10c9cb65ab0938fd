// lotrix-cli report triplets: the close triples of one draw.
#include "cli/reports/Report.h"

namespace {

const auto triplets = Declare<TTripletsParams>(
    [] { return TReportDeclaration<TTripletsParams>{{Draw<TTripletsParams>()}}; });

}  // namespace
