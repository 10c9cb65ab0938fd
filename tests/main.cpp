// Test entry point: settings go to a private temporary folder, never the user's own; every
// test starts in English (the texts of the code), a test of the Russian texts installs them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "TestLocale.h"
#include "engine/base/Language.h"

namespace {

class TEnglishAtStart : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { UseLanguage(TLanguage::English); }
};

}  // namespace

int main(int argc, char** argv) {
  PinTestLocale();
  QTemporaryDir configHome;
  qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new TEnglishAtStart);
  return RUN_ALL_TESTS();
}
