// Details linked by hand to a head: each scroll of the head runs every linked detail in link
// order and then the head's own handler; a detail unlinked or freed drops out alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "db/table/table.h"
#include "records/base/detail_link.h"

namespace brennic::test {
namespace {

// Collects one mark for each handler that runs, in order, so a scroll can be compared as a single
// string.
struct DetailLinkTrail {
  std::string marks;
};

// The handler keeps a reference to the trail, so the trail must outlive the detail; the tests
// declare it first.
struct LinkedDetail {
  LinkedDetail(const char* name, DetailLinkTrail& trail)
      : link([name, &trail](TvqTable&) { trail.marks += name; }) {}
  TDetailLink link;
};

// Starts from an empty trail, so the result holds this scroll only. A head without a handler gives
// an empty string.
std::string ScrollHead(TvqTable& head, DetailLinkTrail& trail) {
  trail.marks.clear();
  if (head.InternalAfterScroll) head.InternalAfterScroll(head);
  return trail.marks;
}

TEST(DetailLink, EachLinkedDetailFollowsThenTheHeadAndOneLeavesAlone) {
  TvqTable head;
  DetailLinkTrail trail;
  // Set before any detail is linked, as it is the handler that must still run last, after the
  // details.
  head.InternalAfterScroll = [&trail](TvqTable&) { trail.marks += "H"; };
  TDetailLinks details(head);
  LinkedDetail crew("C", trail), costs("K", trail), divisions("D", trail);
  EXPECT_TRUE(crew.link.Link(details));
  EXPECT_TRUE(costs.link.Link(details));
  EXPECT_TRUE(divisions.link.Link(details));
  // Linking again to the same head returns false and must not add a second entry, or K would show
  // twice in the next scroll.
  EXPECT_FALSE(costs.link.Link(details)) << "the linked head again changes nothing";
  EXPECT_EQ(ScrollHead(head, trail), "CKDH");
  EXPECT_EQ(crew.link.Master(), &head);

  // Whichever goes first, the others and the head's own handler keep running.
  crew.link.Unlink();
  EXPECT_EQ(crew.link.Master(), nullptr);
  EXPECT_EQ(ScrollHead(head, trail), "KDH");
  {
    // Its destructor at the end of the block must unlink it, or the next scroll would call into a
    // freed detail.
    LinkedDetail freed("F", trail);
    freed.link.Link(details);
    EXPECT_EQ(ScrollHead(head, trail), "KDFH");
  }
  EXPECT_EQ(ScrollHead(head, trail), "KDH");
  divisions.link.Unlink();
  costs.link.Unlink();
  EXPECT_EQ(details.Count(), 0u);
  EXPECT_EQ(ScrollHead(head, trail), "H");
}

TEST(DetailLink, ADetailMovesBetweenHeadsAndAFreedHeadLetsItsDetailsGo) {
  TvqTable first, second;
  DetailLinkTrail trail;
  LinkedDetail detail("A", trail);
  // Declared after the detail and so destroyed before it: at the end of the test the list goes
  // first while the detail is still linked.
  TDetailLinks secondDetails(second);
  {
    TDetailLinks firstDetails(first);
    detail.link.Link(firstDetails);
    // No Unlink in between: linking to another head takes the detail out of the first list, as the
    // empty scroll and the zero count show.
    detail.link.Link(secondDetails);
    EXPECT_EQ(ScrollHead(first, trail), "");
    EXPECT_EQ(firstDetails.Count(), 0u);
    // Linked back so that the first list ends with a detail still in it.
    detail.link.Link(firstDetails);
  }
  EXPECT_EQ(detail.link.Master(), nullptr) << "the head's list went and let it go";
  EXPECT_FALSE(static_cast<bool>(first.InternalAfterScroll)) << "the head's empty handler is back";
  EXPECT_TRUE(detail.link.Link(secondDetails));
  EXPECT_EQ(ScrollHead(second, trail), "A");
}

// The list changes while a scroll is walking it: F runs first and unlinks L, which is next in
// line. L must not run in that same scroll, and F stays linked.
TEST(DetailLink, AReactionThatUnlinksADetailLaterInLineSkipsIt) {
  TvqTable head;
  DetailLinkTrail trail;
  TDetailLinks details(head);
  LinkedDetail later("L", trail);
  TDetailLink first([&](TvqTable&) {
    trail.marks += "F";
    later.link.Unlink();
  });
  first.Link(details);
  later.link.Link(details);
  EXPECT_EQ(ScrollHead(head, trail), "F");
  EXPECT_EQ(details.Count(), 1u);
}

}  // namespace
}  // namespace brennic::test
