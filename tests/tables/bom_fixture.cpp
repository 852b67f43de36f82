/*
 * Writes the master data, stock and bills that the BOM tests build on, straight into the files
 * through plain tables, and opens a BOM journal through its own table classes. The helpers share
 * the database of the base class, and each opens its own table for the call, so nothing stays
 * positioned or in edit mode between them. Bills come before their lines, which refer to the
 * record id AddBill returns. A stock row and the transaction behind it are stored together so that
 * the two agree.
 */
#include "tables/bom_fixture.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"

namespace brennic::test {

BomTest::BomTest()
    : PlannedTablesTest({u"INBMHEAD", u"INBMLINE", u"INITEMS",  u"INITMWH",  u"INWHOUSE", u"INTRANS",
                         u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GEMEMO",   u"INBARCOD", u"INGROUPS",
                         u"USERS",    u"GEDEFREC", u"CURHEADS", u"CURLINES", u"INSLCODE", u"INPLCODE",
                         u"GETAX",    u"INCPWH",   u"GENUMBER", u"INBATCH",  u"INITBHWH", u"INTOTALS",
                         u"INSERIAL", u"INSERLTR", u"INVATRAN", u"INVAITWH", u"GETAXOLD", u"GEDIM1",
                         u"INBMFITM", u"GEPERIOD", u"INUCLINK", u"INUNITS",  u"INITMVND", u"APVEND",
                         u"INBOMJHE", u"INBOMJLI", u"INBOMJLF", u"INBOMPPH", u"INBOMPPL", u"INBOMPSL",
                         u"INBOMPPF"}) {
  // Stored in the body because AddRow needs the database, which the base class has set up by then.
  for (const char16_t* code : {u"A", u"B"}) AddRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)}});
}

std::unique_ptr<TvqTable> BomTest::Plain(int32_t tableId) { return database->Factory(tableId, u"COMPANY"); }

// The fields in more are set last, so they can add to the standard ones or override them. The
// description is made from the code: C1 becomes "Vara C1".
void BomTest::AddItem(const char16_t* code, int32_t itemClass, double cost, double price, FieldValues more) {
  const std::unique_ptr<TvqTable> items = Plain(IDTABLEINITEMS);
  items->Insert();
  items->vqFieldByName(u"ItemCode")->SetAsString(code);
  items->vqFieldByName(u"Description")->SetAsString(String(u"Vara ") + code);
  items->vqFieldByName(u"ItemClass")->SetAsInteger(itemClass);
  items->vqFieldByName(u"CostPrice")->SetAsFloat(cost);
  items->vqFieldByName(u"UnitPrice1")->SetAsFloat(price);
  for (const auto& [field, value] : more) items->vqFieldByName(field)->SetAsVariant(value);
  items->Post();
}

// Both rows are written on their own and must carry the same quantity, since neither is derived
// from the other here. A quantity of 0 still stores both, which gives the item a stock row that
// can be found. Origin 26 keeps the receipt apart from transactions the tested tables write.
void BomTest::AddStock(const char16_t* item, const char16_t* warehouse, double quantity) {
  AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(item)},
                                  {u"Warehouse", Variant::Str(warehouse)},
                                  {u"Quantity", Variant::Double(quantity)}});
  AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(26)},
                                 {u"ItemCode", Variant::Str(item)},
                                 {u"Warehouse", Variant::Str(warehouse)},
                                 {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, 1))},
                                 {u"Quantity", Variant::Double(quantity)}});
}

// The item is linked by its code alone and is not looked up or created here, so a test adds it
// with AddItem.
int32_t BomTest::AddBill(const char16_t* number, const char16_t* item, int32_t type, double amountProduced) {
  return AddRow(IDTABLEINBOMHEAD, {{u"Number", Variant::Str(number)},
                                   {u"Description", Variant::Str(String(u"Uppskrift ") + number)},
                                   {u"ItemCode", Variant::Str(item)},
                                   {u"BOMType", Variant::Integer(type)},
                                   {u"AmountProduced", Variant::Double(amountProduced)}});
}

// As in AddItem, the fields in more come last and win over the parameters.
void BomTest::AddBillLine(int32_t headId, int32_t sequence, const char16_t* item, const char16_t* warehouse,
                          double quantity, FieldValues more) {
  const std::unique_ptr<TvqTable> lines = Plain(IDTABLEINBOMLINE);
  lines->Insert();
  lines->vqFieldByName(u"HeadId")->SetAsInteger(headId);
  lines->vqFieldByName(u"SequenceNumber")->SetAsInteger(sequence);
  lines->vqFieldByName(u"ItemCode")->SetAsString(item);
  lines->vqFieldByName(u"Warehouse")->SetAsString(warehouse);
  lines->vqFieldByName(u"Quantity")->SetAsFloat(quantity);
  for (const auto& [field, value] : more) lines->vqFieldByName(field)->SetAsVariant(value);
  lines->Post();
}

double BomTest::Stock(const char16_t* item, const char16_t* warehouse) {
  const std::unique_ptr<TvqTable> stock = Plain(IDTABLEINITEMWAREHOUSE);
  stock->SetIndexNumber(1);
  // Told apart from a stock of 0, which a row can hold.
  if (!stock->Findkey({Variant::Str(item), Variant::Str(warehouse)})) return -999;
  return stock->vqFieldByName(u"Quantity")->GetAsFloat();
}

void BomTest::OpenBomJournal(std::unique_ptr<TTableInBOMJournalHead>& heads,
                             std::unique_ptr<TTableInBOMJournalLine>& lines) {
  heads = Open<TTableInBOMJournalHead>();
  lines = Open<TTableInBOMJournalLine>();
  // The head is stored before the lines are attached, so that it exists when the first line is
  // entered. Only a plain pointer to the line table is handed over: the caller owns both tables,
  // and must detach the lines with ActiveDetail(nullptr) if they are destroyed before the head.
  heads->Insert();
  heads->Obj()->BOMJournalCode()->SetAsString(u"FR");
  heads->Post();
  heads->ActiveDetail(lines.get());
}

}  // namespace brennic::test
