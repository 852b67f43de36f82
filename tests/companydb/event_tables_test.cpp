// The table classes of the event log, the database cache and the event module as the registry
// hands them out.
#include <gtest/gtest.h>

#include <memory>

#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "tables/table_classes.h"

namespace brennic {
namespace {

// Looks up each table class by its registered name, makes an instance and compares its file name,
// data area, company flag and table id with the expected row. The same registry entry must then
// come back when searched by id, which ties the name and the id together. The classes have to be
// registered before the first lookup. The instance gets no database, so what it answers comes from
// the class itself.
TEST(EventTables, TheRegistryMakesEachClassWithItsFileAreaAndId) {
  EnsureTableClassesRegistered();
  // One row for each class: the name is the registry key, with its leading underscore, and the
  // file and id are what an instance must report. A new class is covered by adding a row.
  const struct {
    const char16_t* className;
    const char16_t* file;
    int32_t id;
  } cases[] = {
      {u"_TTableGeEventLog", u"GEEVLOG.DAT", 10314},
      {u"_TTableGEMemo", u"GEMEMO.DAT", 10249},
      {u"_TTableGeGroups", u"GEGROUPS.DAT", 10336},
      {u"_TTableEMResource", u"EMRES.DAT", 11355},
      {u"_TTableEMResourceGroup", u"EMRGROUP.DAT", 11357},
      {u"_TTableEMResourceBookingPeriods", u"EMRBOPER.DAT", 11393},
      {u"_TTableEMResourceGroupOwner", u"EMRGOWN.DAT", 11358},
      {u"_TTableEMBookingType", u"EMBOTYPE.DAT", 11359},
      {u"_TTableEMMasterGroup", u"EMMGROUP.DAT", 11360},
      {u"_TTableEMMasterGroupLinks", u"EMMLINK.DAT", 11361},
      {u"_TTableEMResourceBooking", u"EMRBOOK.DAT", 11356},
      {u"_TTableEMResourceBookingPrices", u"EMRBPRIC.DAT", 11395},
      {u"_TTableEMCourses", u"EMCOURSE.DAT", 11375},
      {u"_TTableEMCourseMaterial", u"EMCOUMAT.DAT", 11397},
      {u"_TTableEMCourseSemester", u"EMCOUSEM.DAT", 11398},
      {u"_TTableEMCourseStudents", u"EMCOUSTU.DAT", 11399},
      {u"_TTableEMBookingSchedule", u"EMBSCH.DAT", 11386},
      {u"_TTableEMParticipantsSchedule", u"EMPARSCH.DAT", 11389},
      {u"_TTableEMWaitingList", u"EMWAITLS.DAT", 11396},
      {u"_TTableEMReservation", u"EMRESV.DAT", 11387},
      {u"_TTableEMResourceReservation", u"EMRRESV.DAT", 11388},
      {u"_TTableEMResourceLink", u"EMRLINK.DAT", 11390},
      {u"_TTableEMResourceAvailability", u"EMRESAVA.DAT", 11391},
      {u"_TTableEMResourcePrices", u"EMRESPRI.DAT", 11392},
      {u"_TTableEMParticipants", u"EMPART.DAT", 11347},
      {u"_TTableEMPrice", u"EMPRICE.DAT", 11348},
      {u"_TTableEMPriceSetup", u"EMPRICES.DAT", 11349},
      {u"_TTableEMVoucher", u"EMVHER.DAT", 11350},
      {u"_TTableEMVouchers", u"EMVHERS.DAT", 11351},
      {u"_TTableEMLocation", u"EMLOCAT.DAT", 11352},
      {u"_TTableEMSpecialNeeds", u"EMSNEED.DAT", 11353},
      {u"_TTableEMBookingSaleLines", u"EMBSOL.DAT", 11370},
      {u"_TTableEMInvoices", u"EMIVHE.DAT", 11372},
      {u"_TTableEMInvoiceLines", u"EMIVHELI.DAT", 11373},
      {u"_TTableEMHotelMemoPageTypes", u"EMHMEMTY.DAT", 11374},
      {u"_TTableEMHotelroomOptionsSelection", u"EMHROPSE.DAT", 11362},
      {u"_TTableEMIncludedRoomOptions", u"EMHINOPS.DAT", 11363},
      {u"_TTableEMRoomOptionsLinks", u"EMHROPLN.DAT", 11365},
      {u"_TTableEMHotelroomPrices", u"EMHRPRIC.DAT", 11367},
      {u"_TTableEMResourceOptions", u"EMHROPTS.DAT", 11364},
      {u"_TTableEMHotelroomUsage", u"EMROOMUS.DAT", 11368},
      {u"_TTableEMHotelroomBookings", u"EMHRBOOK.DAT", 11369},
  };
  for (const auto& c : cases) {
    // Adds the class name to each failure in this pass, since the checks below are the same for
    // all rows.
    SCOPED_TRACE(ToUtf8(c.className));
    const TableClassInfo* info = FindTableClassByName(c.className);
    // An ASSERT and not an EXPECT, because info is dereferenced next. A name that is not found
    // ends the test there, and the rows after it are not checked.
    ASSERT_NE(info, nullptr);
    // The registry's create function gives a raw pointer, so the unique_ptr takes ownership and
    // frees the table at the end of the pass.
    std::unique_ptr<TvqTable> table(info->create());
    EXPECT_EQ(table->TableName(), c.file);
    EXPECT_EQ(table->Datapath(), u"COMPANY");
    EXPECT_TRUE(table->UseCompany);
    EXPECT_EQ(table->TableID(), c.id);
    // Compares pointers, not contents: the id must lead to the very entry the name gave. If two
    // classes shared an id, at least one of them would fail here.
    EXPECT_EQ(FindTableClassById(c.id), info);
  }
}

}  // namespace
}  // namespace brennic
