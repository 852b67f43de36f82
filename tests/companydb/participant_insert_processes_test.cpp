// Two processes storing the first participants of one booking at once: both are stored and the
// booking's control row, made by whichever comes first, counts both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/numbering_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "tables/em/participants_table.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

TEST(ParticipantInsertChild, StoreOneParticipant) {
  int result = 0;
  {
    TvqDefaultDatabase db;
    if (!test::ConnectChild(db)) GTEST_SKIP() << "started by the two-process test only";
    try {
      EnsureTableClassesRegistered();
      TTableEMParticipants participants;
      participants.SetDatabase(&db);
      participants.Open();
      participants.Insert();
      participants.Obj()->EventBookingRecordId()->SetAsInteger(1);
      participants.Obj()->ParticipantsType()->SetAsInteger(TTableEMParticipants::kFreeText);
      participants.Obj()->ParticipantName()->SetAsString(u"Barn " + IntToStr(test::ChildIndex()));
      participants.Post();
    } catch (...) {
      result = 3;
    }
  }
  ShutdownDatabaseRegistry();
  std::_Exit(result);
}

TEST(ParticipantInsertProcesses, BothFirstParticipantsOfABookingAreCounted) {
  int32_t counted = -1, rows = 0;
  {
    test::NumberingCompany company({}, {u"EMBOOK", u"EMBCTRL", u"EMPART"});
    {
      TvqDefaultDatabase db;
      company.Connect(db);
      std::unique_ptr<TvqTable> bookings = db.Factory(IDTABLEEMBOOKING, u"COMPANY");
      bookings->Insert();
      bookings->vqFieldByName(u"BookingNumber")->SetAsString(u"B1");
      bookings->Post();
      ASSERT_EQ(bookings->vqFieldByName(u"RecordId")->GetAsInteger(), 1);
    }
    ASSERT_TRUE(test::RunChildren(company, 2, "ParticipantInsertChild.StoreOneParticipant", {}));
    TvqDefaultDatabase db;
    company.Connect(db);
    counted = db.EMBookGetParticipantsCount(1);
    std::unique_ptr<TvqTable> participants = db.Factory(IDTABLEEMPARTICIPANTS, u"COMPANY");
    for (participants->First(); !participants->Eof(); participants->Next()) ++rows;
  }
  ShutdownDatabaseRegistry();
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(rows, 2);
}

}  // namespace
}  // namespace brennic
