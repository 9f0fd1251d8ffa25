/*
 * Checks which addresses an opener accepts and what it hands on to be started. An accepted address
 * goes to a launcher, a replaceable function that takes a program and its arguments as a list,
 * while a refusal or a failed launch returns false and is logged. The tests of opening pass in a
 * recording or failing launcher, so no browser starts.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/services/url_opener.h"

using platform::UrlOpener;

TEST(UrlOpener, OpensOnlyHttpHttpsAndMailto) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The refused rows cover other schemes, a missing scheme, an accepted scheme with no host or
  // recipient, and stray blanks, line breaks or dashes. The scheme may be in upper case.
  const Case cases[] = {
      {"https://example.com/store?id=vn.cards&x=1", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/", true},
      {"mailto:hotro@example.com?subject=Ti%E1%BA%BFn%20l%C3%AAn", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/x", false},
      {"data:text/html,<b>x</b>", false},
      {"intent://x#Intent;end", false},
      {"example.com", false},
      {"", false},
      {"https:", false},
      {"https:/example.com", false},
      {"https:///etc/passwd", false},
      {"mailto:", false},
      {" https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--help", false},
      {"-https://example.com", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::allowed(c.url), c.allowed) << "'" << c.url << "'";
}

TEST(UrlOpener, HandsTheAddressToTheLauncherAsOneArgumentOrRefusesIt) {
  std::vector<std::vector<std::string>> launched;
  UrlOpener opener([&](const std::vector<std::string>& argv) {
    launched.push_back(argv);
    return true;
  });
  platform::log::Capture cap;
  // Has no blank, which would get it refused, but many characters that a shell would act on.
  const std::string shelly = "https://example.com/?q=$(touch${IFS}pwned);echo`id`|cat&x='a'\"b\">out";
  EXPECT_TRUE(opener.open(shelly));
  EXPECT_FALSE(opener.open("javascript:alert(document.cookie)"));
  EXPECT_FALSE(opener.open("file:///home"));
  ASSERT_EQ(launched.size(), 1u);
  // Exactly two arguments: the address was neither split nor quoted on its way.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", shelly}));
  EXPECT_EQ(opener.opened(), std::vector<std::string>{shelly});
  EXPECT_EQ(cap.count("refused"), 2);
  EXPECT_FALSE(opener.open("javascript:x\nE forged line"));
  // The line break is logged as the four characters \x0a, so an address cannot begin a log line of
  // its own.
  EXPECT_TRUE(cap.contains("javascript:x\\x0aE forged line"));
}

TEST(UrlOpener, ALauncherThatFailsIsReported) {
  UrlOpener opener([](const std::vector<std::string>&) { return false; });
  platform::log::Capture cap;
  EXPECT_FALSE(opener.open("https://example.com"));
  EXPECT_TRUE(cap.contains("could not start"));
}

// The real launcher starts programs directly: a missing program fails, an
// argument full of shell characters reaches the program untouched.
TEST(UrlOpener, TheSpawnLauncherRunsNoShell) {
  auto launch = UrlOpener::spawnLauncher();
  EXPECT_FALSE(launch({"vncards-no-such-program-xyz"}));
  EXPECT_TRUE(launch({"true", "; exit 1 | $(false) &"}));
  // An empty list names no program, which counts as a failed launch.
  EXPECT_FALSE(launch({}));
}
