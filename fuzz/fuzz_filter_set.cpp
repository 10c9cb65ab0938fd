// Fuzzes the filter set reader. Bytes it accepts make a set whose canonical file reads back to
// the same set and the same bytes (load then save is byte-identical), and whose key reads back
// as the set without its name; bytes it refuses come with a reason.
#include <cstddef>
#include <cstdint>

#include "engine/forecast/FilterSet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TFilterSetRead read = ReadFilterSet(
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (!read.Set) {
    if (read.Fault.isEmpty()) __builtin_trap();
    return 0;
  }
  const QByteArray bytes = FilterSetJson(*read.Set);
  const TFilterSetRead again = ReadFilterSet(bytes);
  if (!again.Set || FilterSetJson(*again.Set) != bytes) __builtin_trap();
  const TFilterSetRead key = ReadFilterSet(FilterSetKey(*read.Set));
  if (!key.Set || !key.Set->Name.isEmpty() || key.Set->Fields != again.Set->Fields ||
      key.Set->AvailableBalls != again.Set->AvailableBalls)
    __builtin_trap();
  return 0;
}
