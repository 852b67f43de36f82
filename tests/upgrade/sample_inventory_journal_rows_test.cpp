// The sample's inventory journals through the upgrade: no step converts them, so the posted
// movement and transfer journals, their origin-5 transactions and serial links, and the open
// plating journal with its origin-42 row come out of the table synchronisation byte-equal, and
// the classes read them. A copy of the posted movement journal is a new open journal.
#include <gtest/gtest.h>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_journal_head.h"
#include "tables/in/inventory_journal_line.h"
#include "tools/sample/step_rows.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// The lines of one head as "item quantity warehouse>to;".
template <typename Heads, typename Lines>
String JournalLines(TvqDefaultDatabase& database, int32_t headId, bool* posted = nullptr) {
  auto heads = database.Factory<Heads>();
  auto lines = database.Factory<Lines>();
  lines->ActiveMaster(heads.get(), true);
  heads->SetIndexNumber(0);
  if (!heads->Findkey({Variant::Integer(headId)})) return u"(no head)";
  if (posted != nullptr) *posted = heads->Obj()->Posted()->GetAsBoolean();
  String text;
  for (lines->First(); !lines->Eof(); lines->Next()) {
    const InJournalLineObject& line = *lines->Obj();
    text += line.ItemCode()->GetAsString() + u" " + line.Qantity()->GetAsString() + u" " +
            line.Warehouse()->GetAsString() + u">" + line.ToWarehouse()->GetAsString() + u";";
  }
  lines->ActiveMaster(nullptr, true);
  return text;
}

String PostedJournalLines(TvqDefaultDatabase& database, int32_t headId, bool* posted = nullptr) {
  return JournalLines<TTableInPostedJournalHead, TTableInPostedJournalLine>(database, headId,
                                                                            posted);
}

String OpenJournalLines(TvqDefaultDatabase& database, int32_t headId, bool* posted = nullptr) {
  return JournalLines<TTableInJournalHead, TTableInJournalLine>(database, headId, posted);
}

// Rows of a plain table whose field holds value, as the values of the fields listed.
String RowsWhere(TvqDefaultDatabase& database, int32_t tableId, const String& field, int32_t value,
                 const std::vector<String>& shown) {
  const auto table = database.Factory(tableId, u"COMPANY");
  String text;
  for (table->First(); !table->Eof(); table->Next()) {
    if (table->vqFieldByName(field)->GetAsInteger() != value) continue;
    for (const String& name : shown) text += table->vqFieldByName(name)->GetAsString() + u" ";
    text += u";";
  }
  return text;
}

TEST(SampleInventoryJournalRows, TheJournalsComeOutAsTheyWentIn) {
  for (const char16_t* table : {u"INPJHEAD", u"INPJLINE", u"INPLATHE", u"INPLATLI", u"INTRANS",
                                u"INSERIAL", u"INSERLTR", u"INBATCH"}) {
    SCOPED_TRACE(ToUtf8(table));
    ExpectOnly(ExpectedChanges(table));
  }
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  bool posted = false;
  EXPECT_EQ(ToUtf8(PostedJournalLines(forn, sample::kSampleTransferJournal, &posted)),
            "RADVARA 1 AP>BR;LOTUVARA 2 AP>BR;");
  EXPECT_TRUE(posted);
  // Each transfer line moved out at its own number and in at the next.
  EXPECT_EQ(
      ToUtf8(RowsWhere(forn, IDTABLEINTRANSACTIONS, u"HeadId", sample::kSampleTransferJournal,
                       {u"Origin", u"SequenceNumber", u"ItemCode", u"Warehouse", u"Quantity"})),
      "5 1 RADVARA AP -1 ;5 2 RADVARA BR 1 ;5 2 LOTUVARA AP -2 ;5 3 LOTUVARA BR 2 ;");
  EXPECT_EQ(
      ToUtf8(RowsWhere(forn, IDTABLEINTRANSACTIONS, u"HeadId", sample::kSamplePlatingLineId,
                       {u"Origin", u"SequenceNumber", u"ItemCode", u"Quantity", u"Reference"})),
      "42 0 HUDVARA -4 WOP-000001 ;");
  EXPECT_EQ(ToUtf8(RowsWhere(forn, IDTABLEINSERIALTRANSACTION, u"LinkToRecordId",
                             sample::kSampleMovementJournal, {u"SerialNumber", u"LinkToLineId"})),
            "RV-2001 1 ;RV-2002 1 ;");
}

TEST(SampleInventoryJournalRows, APostedJournalIsCopiedIntoAnOpenOneAndStays) {
  const TestInstallation copy = UpgradedCompanyCopy(u"FORN");
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  const String source = PostedJournalLines(forn, sample::kSampleMovementJournal);
  EXPECT_EQ(ToUtf8(source), "RADVARA 2 AP>;LOTUVARA 6 AP>;");

  const int32_t copied = forn.CopyInJHead(sample::kSampleMovementJournal, true);
  ASSERT_GT(copied, 0);
  auto heads = forn.Factory<TTableInJournalHead>();
  heads->SetIndexNumber(0);
  ASSERT_TRUE(heads->Findkey({Variant::Integer(copied)}));
  EXPECT_FALSE(heads->Obj()->Posted()->GetAsBoolean());
  EXPECT_FALSE(heads->Obj()->Checked()->GetAsBoolean());
  EXPECT_EQ(ToUtf8(heads->Obj()->UserName()->GetAsString()), "Admin");
  EXPECT_EQ(heads->Obj()->InventoryCode()->GetAsInteger(), 0);
  bool posted = true;
  EXPECT_EQ(OpenJournalLines(forn, copied, &posted), source);
  EXPECT_FALSE(posted);
  EXPECT_EQ(PostedJournalLines(forn, sample::kSampleMovementJournal, &posted), source);
  EXPECT_TRUE(posted);
  EXPECT_EQ(ToUtf8(RowsWhere(forn, IDTABLEINSERIALTRANSACTION, u"LinkToRecordId",
                             sample::kSampleMovementJournal, {u"SerialNumber", u"LinkToTable"})),
            "RV-2001 9229 ;RV-2002 9229 ;");
}

}  // namespace
}  // namespace brennic::test
