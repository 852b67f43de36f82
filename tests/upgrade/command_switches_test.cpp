#include "upgrade/command_switches.h"

#include <gtest/gtest.h>

namespace brennic {
namespace {

TEST(CommandSwitches, PrefixCaseAndFirstMatch) {
  struct Case {
    std::vector<String> args;
    String name;
    bool found;
    String value;
  };
  const Case cases[] = {
      {{u"-U:my.ini"}, u"U", true, u"my.ini"},
      {{u"-Umy.ini"}, u"U", true, u"my.ini"},
      {{u"/u::x"}, u"U", true, u":x"},  // only one colon belongs to the switch
      {{u"-dataversion:497"}, u"DataVersion", true, u"497"},
      {{u"-INFO"}, u"INFO", true, u""},
      {{u"-INF"}, u"INFO", false, u""},
      {{u"INFO"}, u"INFO", false, u""},  // no switch character
      {{u"-F:a", u"-F:b"}, u"F", true, u"a"},  // the first one counts
      {{u"-SILENTLOG"}, u"SO", false, u""},
      {{u"-VQPOS:c"}, u"V", true, u"QPOS:c"},  // a longer parameter matches the shorter name
      {{}, u"?", false, u""},
  };
  for (const Case& c : cases) {
    String value = u"unset";
    EXPECT_EQ(FindSwitch(c.args, c.name, &value), c.found) << ToUtf8(c.name);
    if (c.found) {
      EXPECT_EQ(value, c.value) << ToUtf8(c.name);
    }
  }
}

}  // namespace
}  // namespace brennic
