#include <gtest/gtest.h>

#include "core/Lifetime.h"
#include "core/Scramble.h"
#include "core/TextUtils.h"
#include "platform/headless/HeadlessHost.h"
#include "shell/Contract.h"
#include "shell/SettingFiles.h"
#include "support/TestSupport.h"
#include "text/SystemLocale.h"
#include "text/TGBBIG5Convert.h"

using testing_support::ScopedExecutableFolder;
using testing_support::TempDir;

namespace {

struct ContractFixture : ::testing::Test {
  ContractFixture() : exe(dir.Path()) {
    testing_support::ResetHeadlessHost();
    CreateForm1();
  }
  ~ContractFixture() override {
    EndAllLifetimes();
    LanguageType = 0;
    SetSimplifiedLocale(true);
  }
  TempDir dir;
  ScopedExecutableFolder exe;
};

std::string ScrambledFile(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += ScrambleText(l) + "\r\n";
  return out;
}

}  // namespace

TEST_F(ContractFixture, NoFileNoWindow) {
  EXPECT_FALSE(ShowContract().stop);
  // Language type 2 reads only its own file.
  dir.Write("agrees.dat", ScrambledFile({"条款"}));
  LanguageType = 2;
  EXPECT_FALSE(ShowContract().stop);
  EXPECT_TRUE(platform::headless().Agreements().empty());
}

TEST_F(ContractFixture, AgreeingGoesOnWithTheTextShown) {
  dir.Write("Agrees.dat", ScrambledFile({"第一条：遵守规则", "", "Line 3"}));
  platform::headless().QueueAgreementAnswer(true);
  StartupStep step = ShowContract();
  EXPECT_FALSE(step.stop);
  EXPECT_EQ(Form1->StartupStopped, 0);
  EXPECT_EQ(Form1->AgreementShowing, 0);
  ASSERT_EQ(platform::headless().Agreements().size(), 1u);
  const platform::RecordedAgreement& a = platform::headless().Agreements()[0];
  EXPECT_EQ(a.caption, "QVOnLine Contract");
  EXPECT_EQ(a.lines, (std::vector<std::string>{"第一条：遵守规则", "", "Line 3"}));
  EXPECT_EQ(a.agreeText, "同意");
  EXPECT_EQ(a.refuseText, "不同意");
}

TEST_F(ContractFixture, RefusingOrClosingStopsTheProgram) {
  dir.Write("agrees_gat.dat", "");  // an empty agreement still asks
  LanguageType = 2;
  platform::headless().QueueAgreementAnswer(false);
  StartupStep step = ShowContract();
  EXPECT_TRUE(step.stop);
  EXPECT_EQ(step.exitCode, 0);
  EXPECT_EQ(Form1->StartupStopped, 1);
  EXPECT_EQ(Form1->AgreementShowing, 1);  // still up when the program ends
  ASSERT_EQ(platform::headless().Agreements().size(), 1u);
  EXPECT_TRUE(platform::headless().Agreements()[0].lines.empty());
}

TEST_F(ContractFixture, TraditionalLocaleShowsBig5) {
  dir.Write("agrees.dat", ScrambledFile({"简体条款"}));
  SetSimplifiedLocale(false);
  platform::headless().QueueAgreementAnswer(true);
  EXPECT_FALSE(ShowContract().stop);
  const platform::RecordedAgreement& a = platform::headless().Agreements()[0];
  EXPECT_EQ(a.lines[0], TGBBIG5Convert::GbToBig5("简体条款"));
  EXPECT_EQ(a.agreeText, TGBBIG5Convert::GbToBig5("同意"));
  EXPECT_NE(a.lines[0], "简体条款");
}
