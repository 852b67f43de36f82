// The tables that register with an event booking as its detail (participants, sale lines,
// resource bookings, schedule) let go of it when the booking is freed first, and follow the next one.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "companydb/event_booking_fixture.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_schedule_tables.h"
#include "tables/em/booking_tables.h"
#include "tables/em/participants_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

class BookingDetailLinks : public EventBookingTest {
 public:
  BookingDetailLinks() { EnsureTableClassesRegistered(); }
};

// One detail kind: its table, open on the company, with its link and master behind functions.
struct DetailKind {
  const char* name;
  std::function<std::unique_ptr<TvqTable>(TvqDefaultDatabase&)> make;
  std::function<void(TvqTable&, TTableEMBooking*)> link;
  std::function<TTableEMBooking*(TvqTable&)> master;
};

template <class Detail>
DetailKind Kind(const char* name) {
  return {name,
          [](TvqDefaultDatabase& company) -> std::unique_ptr<TvqTable> {
            auto table = std::make_unique<Detail>();
            table->SetDatabase(&company);
            table->Open();
            return table;
          },
          [](TvqTable& table, TTableEMBooking* booking) {
            static_cast<Detail&>(table).LinkMaster(booking);
          },
          [](TvqTable& table) { return static_cast<Detail&>(table).MasterTable(); }};
}

TEST_F(BookingDetailLinks, AFreedBookingIsNoMasterAndTheDetailFollowsTheNextOne) {
  const DetailKind kinds[] = {Kind<TTableEMParticipants>("participants"),
                              Kind<TTableEMBookingSaleLines>("sale lines"),
                              Kind<TTableEMResourceBooking>("resource bookings"),
                              Kind<TTableEMBookingSchedule>("schedule")};
  for (const DetailKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<TvqTable> detail = kind.make(*database);
    {
      std::unique_ptr<TTableEMBooking> shortLived = Bookings();
      kind.link(*detail, shortLived.get());
      ASSERT_EQ(kind.master(*detail), shortLived.get());
    }
    EXPECT_EQ(kind.master(*detail), nullptr) << "the freed booking is still its master";
    std::unique_ptr<TTableEMBooking> next = Bookings();
    int nextOwnRuns = 0;
    next->InternalAfterScroll = [&](TvqTable&) { ++nextOwnRuns; };
    kind.link(*detail, next.get());
    nextOwnRuns = 0;
    next->First();
    EXPECT_EQ(kind.master(*detail), next.get());
    EXPECT_EQ(nextOwnRuns, 1) << "the next booking's own handler runs after the detail's";
    kind.link(*detail, nullptr);
  }
}

}  // namespace
}  // namespace brennic::test
