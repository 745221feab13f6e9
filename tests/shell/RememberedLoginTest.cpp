#include <gtest/gtest.h>

#include "platform/Files.h"
#include "shell/TFal_ForTeststr.h"
#include "support/TestSupport.h"

TEST(RememberedLogin, AnAcceptedLoginEmptiesTheFileAndNothingElseTouchesIt) {
  testing_support::TempDir dir;
  testing_support::ScopedExecutableFolder exe(dir.Path());
  dir.Write("prlfile/login.dat", "account and password of an older client");
  TFal_ForTeststr remembered;
  std::string account = "a", password = "p";
  for (uint8_t mode : {0, 1, 3}) {
    EXPECT_TRUE(remembered.RememberLogin(mode, account, password));
    EXPECT_EQ(dir.Read("prlfile/login.dat"), "account and password of an older client");
  }
  EXPECT_TRUE(remembered.RememberLogin(2, account, password));
  EXPECT_EQ(dir.Read("prlfile/login.dat"), "");
  EXPECT_EQ(account, "a");
  EXPECT_EQ(password, "p");
  // Without the folder the file cannot be made: reported, nothing thrown.
  testing_support::TempDir empty;
  testing_support::ScopedExecutableFolder other(empty.Path());
  EXPECT_TRUE(remembered.RememberLogin(1, account, password));
  EXPECT_FALSE(remembered.RememberLogin(2, account, password));
}
