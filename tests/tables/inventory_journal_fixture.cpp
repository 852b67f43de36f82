/*
 * Sets up journal data in real tables and keeps one journal open for a test. The constructor names
 * the files and adds the period and warehouses that the rows refer to; AddItem then has to come
 * before AddStock, which only raises a warehouse row that exists. OpenJournal stores a head and
 * attaches a line table to it, and NewLine starts lines there. The head table holds a plain
 * pointer to the line table, so the link is cut before either is released.
 */
#include "tables/inventory_journal_fixture.h"

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/in_records.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {

InventoryJournalTest::InventoryJournalTest()
    : PlannedTablesTest({u"INJHEAD",  u"INJLINE",  u"INPJHEAD", u"INPJLINE", u"INITEMS",  u"INITMWH",
                         u"INWHOUSE", u"INTRANS",  u"GECTRLN",  u"GECTRLS",  u"GECTRLU",  u"GENUMBER",
                         u"GEMEMO",   u"INSERIAL", u"INSERLTR", u"INVATRAN", u"INVAITWH", u"INITMVND",
                         u"INBARCOD", u"CURHEADS", u"CURLINES", u"INUCLINK", u"INUNITS",  u"APVEND",
                         u"GEPERIOD", u"GETAX",    u"INBATCH",  u"INITBHWH", u"INCPWH",   u"USERS",
                         u"SOLINE",   u"INTOTALS", u"GEDIM1",   u"GEDEFREC", u"INGROUPS", u"USERCOMP", u"SOPHEAD",
                         u"SOPLINE",  u"SOLINEX",  u"SOPLINEX", u"PPOJHEAD", u"PPOJLINE", u"GETASKS",  u"SOHMISC",
                         u"ARCUST",   u"GESPERSN", u"POSTCODE", u"GEEMPL",   u"SOHEAD",   u"INCUPRIC",
                         u"ARPAYERG", u"INSPECPR", u"INPRDISC", u"INQUDISC", u"INPAYERS", u"GETAXOLD",
                         u"GECURHE",  u"GECURLI",  u"SOCPREG",  u"INPLATHE", u"INPLATLI", u"INPPLATH",
                         u"INPPLATL", u"GEPPERSN", u"POJLAPI",  u"POPJLAPL", u"POJTYPES", u"GELINKS",  u"INPRTRAN",
                         // the posted project journals an origin check reads, and what their classes open
                         u"PJPJHEAD", u"PJPJLINE", u"PJJOB",    u"PJPHASES", u"PJTASKS",  u"PJJOBPHA",
                         u"PJJOBTAS", u"PJLCODES", u"PJTAXCOD", u"PJGROUPS"}) {
  // OpenJournal writes this period into each head, and the dates that AddStock and NewLine use in
  // March 2024 fall inside it.
  AddRow(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                       {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                       {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
  InstallVocabulary();  // the status and kind texts of the refusals
  for (const char16_t* code : {u"A", u"B"}) AddRow(IDTABLEINWAREHOUSE, {{u"Code", Variant::Str(code)}});
}

InventoryJournalTest::~InventoryJournalTest() {
  // The members are released lines first, so the head must let go of the line table beforehand or
  // it would keep a dangling pointer. heads is null when a test never opened a journal.
  if (heads != nullptr) heads->ActiveDetail(nullptr);
  lines.reset();
  heads.reset();
}

std::unique_ptr<TvqTable> InventoryJournalTest::Plain(int32_t tableId) {
  return database->Factory(tableId, u"COMPANY");
}

void InventoryJournalTest::AddItem(const char16_t* code, FieldValues more) {
  const std::unique_ptr<TvqTable> items = Plain(IDTABLEINITEMS);
  items->Insert();
  items->vqFieldByName(u"ItemCode")->SetAsString(code);
  // The extra fields come after the code and before Post, so an item is stored once with all its
  // values.
  for (const auto& [field, value] : more) items->vqFieldByName(field)->SetAsVariant(value);
  items->Post();
  // AddStock finds its stock row by item and warehouse, so an item needs one in both before stock
  // is added.
  for (const char16_t* warehouse : {u"A", u"B"}) {
    AddRow(IDTABLEINITEMWAREHOUSE, {{u"ItemCode", Variant::Str(code)}, {u"Warehouse", Variant::Str(warehouse)}});
  }
}

void InventoryJournalTest::AddStock(const char16_t* item, const char16_t* warehouse, double quantity) {
  // Stock lives in two places: the transaction added here and the running quantity on the item's
  // warehouse row. Both go through plain tables, so the second is brought up to date by hand
  // below. Adding 10 to a new item gives one transaction and a quantity of 10.
  AddRow(IDTABLEINTRANSACTIONS, {{u"Origin", Variant::Integer(26)},
                      {u"ItemCode", Variant::Str(item)},
                      {u"Warehouse", Variant::Str(warehouse)},
                      {u"JournalDate", Variant::UInt32(PackDateRec(2024, 3, 1))},
                      {u"Quantity", Variant::Double(quantity)}});
  const std::unique_ptr<TvqTable> stock = Plain(IDTABLEINITEMWAREHOUSE);
  stock->SetIndexNumber(1);
  // Without a row for the pair the quantity is left alone and only the transaction exists.
  if (stock->Findkey({Variant::Str(item), Variant::Str(warehouse)})) {
    stock->Edit();
    stock->vqFieldByName(u"Quantity")->SetAsFloat(stock->vqFieldByName(u"Quantity")->GetAsFloat() + quantity);
    stock->Post();
  }
}

void InventoryJournalTest::OpenJournal(int32_t kind, bool posted, FieldValues more) {
  // A test may open several journals in turn. The old line table is detached before it is freed,
  // as in the destructor.
  if (heads != nullptr) heads->ActiveDetail(nullptr);
  lines.reset();
  if (posted) {
    // The posted tables are held through the pointers of the open classes, so tests use heads and
    // lines alike for both sorts of journal.
    heads = Open<TTableInPostedJournalHead>();
    lines = Open<TTableInPostedJournalLine>();
  } else {
    heads = Open<TTableInJournalHead>();
    lines = Open<TTableInJournalLine>();
  }
  heads->Insert();
  heads->Obj()->InventoryCode()->SetAsInteger(kind);
  heads->Obj()->Description()->SetAsString(u"Dagbók");
  heads->Obj()->AccountPeriod()->SetAsString(u"2024");
  // Given fields are set after the defaults, so a caller can override the description or the
  // period.
  for (const auto& [field, value] : more) heads->vqFieldByName(field)->SetAsVariant(value);
  heads->Post();
  // Attached only after Post, so the lines hang on a head that is already stored.
  heads->ActiveDetail(lines.get());
}

// The reference points into the current line table, so it must not be used after another
// OpenJournal. The line stays in insert state until the caller posts or cancels it.
InJournalLineObject& InventoryJournalTest::NewLine(const char16_t* item) {
  lines->Insert();
  InJournalLineObject& line = *lines->Obj();
  line.JournalDate()->SetAsDate(PackDateRec(2024, 3, 4));
  line.ItemCode()->SetAsString(item);
  return line;
}

int32_t InventoryJournalTest::Count(int32_t tableId) { return Plain(tableId)->GetRecordCount(); }

}  // namespace brennic::test
