// Details that follow one master through chained after-scroll handlers: each runs its own and
// then the one it found, and unbinding puts back what it replaced without cutting the others off.
#include <gtest/gtest.h>

#include <string>

#include "records/base/after_scroll_link.h"

namespace brennic::test {
namespace {

struct Detail {
  std::string name;
  std::string* trail;
  TAfterScrollLink link{};
  void Bind(TvqTable* master) {
    link.Link(master, [this](TvqTable& dataSet) {
      *trail += name;
      link.RunPrevious(dataSet);
    });
  }
};

std::string Scroll(TvqTable& master, std::string& trail) {
  trail.clear();
  if (master.InternalAfterScroll) master.InternalAfterScroll(master);
  return trail;
}

TEST(AfterScrollLink, ChainedDetailsAllFollowAndUnbindingLeavesTheOthers) {
  TvqTable master;
  std::string trail;
  master.InternalAfterScroll = [&](TvqTable&) { trail += "M"; };
  Detail a{"A", &trail}, b{"B", &trail}, c{"C", &trail};
  a.Bind(&master);
  b.Bind(&master);
  c.Bind(&master);
  EXPECT_EQ(Scroll(master, trail), "CBAM");

  b.link.Unlink();  // in the middle: passes on from then on
  EXPECT_EQ(Scroll(master, trail), "CAM");
  c.link.Unlink();  // on top: its former handler is back
  EXPECT_EQ(Scroll(master, trail), "AM");
  a.link.Unlink();
  EXPECT_EQ(Scroll(master, trail), "M");
  EXPECT_EQ(a.link.Master(), nullptr);
}

TEST(AfterScrollLink, RebindingMovesTheDetailAndTheSameMasterChangesNothing) {
  TvqTable first, second;
  std::string trail;
  Detail a{"A", &trail};
  a.Bind(&first);
  EXPECT_FALSE(a.link.Link(&first, nullptr)) << "the bound master again changes nothing";
  EXPECT_EQ(Scroll(first, trail), "A");
  a.Bind(&second);
  EXPECT_FALSE(static_cast<bool>(first.InternalAfterScroll)) << "the first master got its empty handler back";
  EXPECT_EQ(Scroll(second, trail), "A");
  {
    Detail gone{"G", &trail};
    gone.Bind(&second);
    EXPECT_EQ(Scroll(second, trail), "GA");
  }  // a destroyed detail unbinds itself
  EXPECT_EQ(Scroll(second, trail), "A");
}

}  // namespace
}  // namespace brennic::test
