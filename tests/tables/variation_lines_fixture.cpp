/*
 * Gives tests a line table in four key layouts, the stock rows around it, and plain copies of what
 * was stored. One definition per layout produces both the data file and its table definition, and
 * TestVariationLines opens the file by the same base name, so the three have to agree. The
 * fixture's constructor creates the files before a test can open lines. The Add methods then write
 * rows through the database's own tables, and the readers open a new table and walk it from the
 * first row.
 */
#include "tables/variation_lines_fixture.h"

#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/base/head_line_fillers.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

using sample::IndexKind;
using sample::SampleFieldDef;
using sample::SampleIndexDef;
using sample::SampleTableDef;

// The one source of the layout's name: the definition, the data file and the table class all take
// it from here. The return after the switch is reached only by a value outside the enumeration.
String FileBase(VariationLineLayout layout) {
  switch (layout) {
    case VariationLineLayout::kRecordId:
      return u"VLINEID";
    case VariationLineLayout::kHeadId:
      return u"VLINEHD";
    case VariationLineLayout::kHeadNoFiller:
      return u"VLINENF";
    case VariationLineLayout::kNoKey:
      return u"VLINENK";
  }
  return String();
}

// The layouts differ in their leading fields and their single index; the fields after those are
// the same for all four. A new layout also needs a name in FileBase and a place in the loop of the
// fixture's constructor.
SampleTableDef LineDefinition(VariationLineLayout layout) {
  SampleTableDef table;
  table.tableName = FileBase(layout);
  std::vector<SampleFieldDef> fields;
  switch (layout) {
    case VariationLineLayout::kRecordId:
      fields = {{u"RecordId", 1004, 4}};
      // The one layout whose key is numbered automatically, so a line can be found by its record
      // id alone.
      table.indexes = {{0, {u"RecordId"}, IndexKind::kAutoIncrement}};
      break;
    case VariationLineLayout::kHeadId:
      fields = {{u"HeadId", 1000, 4}, {u"SequenceNumber", 1000, 4}, {u"FixedFiller", 1006, 27}};
      // Duplicates are allowed, so two lines with the same head and sequence number can both be
      // stored. This is also the one layout with a FixedFiller field.
      table.indexes = {{0, {u"HeadId", u"SequenceNumber"}, IndexKind::kDuplicates}};
      break;
    case VariationLineLayout::kHeadNoFiller:
      fields = {{u"HeadId", 1000, 4}, {u"SequenceNumber", 1000, 4}};
      table.indexes = {{0, {u"HeadId", u"SequenceNumber"}, IndexKind::kDuplicates}};
      break;
    case VariationLineLayout::kNoKey:
      // No leading fields here. Lines are ordered by item code, which several of them may share,
      // so no key tells one line from another.
      table.indexes = {{0, {u"ItemCode"}, IndexKind::kDuplicates}};
      break;
  }
  const SampleFieldDef common[] = {{u"ItemCode", 1018, 21},       {u"Warehouse", 1018, 11},
                                   {u"Quantity", 1011, 8},        {u"QuantityDelivered", 1011, 8},
                                   {u"CountedQuantity", 1011, 8}, {u"CountDate", 1022, 4},
                                   {u"InvoiceNumber", 1000, 4},   {u"JournalDate", 1022, 4},
                                   {u"NetWeight", 1011, 8},       {u"NumberOfPackages", 1011, 8}};
  fields.insert(fields.end(), std::begin(common), std::end(common));
  // Offsets follow from the order and the sizes, with no gaps. In kHeadNoFiller the head id is at
  // 0, the sequence number at 4, the item code at 8 and the warehouse at 8 + 21 = 29. In kNoKey
  // the item code is at 0.
  int32_t offset = 0;
  for (SampleFieldDef& field : fields) {
    field.offset = offset;
    offset += field.size;
  }
  table.fields = fields;
  return table;
}

// Callers name the row type themselves, because a lambda converts to the function pointer only
// once Row is known. An empty table gives an empty vector.
template <class Row>
std::vector<Row> ReadRows(TvqDefaultDatabase& database, int32_t tableId,
                          Row (*read)(const TvqTable&)) {
  std::unique_ptr<TvqTable> table = database.Factory(tableId, u"COMPANY");
  std::vector<Row> rows;
  for (table->First(); !table->Eof(); table->Next()) rows.push_back(read(*table));
  return rows;
}

int32_t Int(const TvqTable& table, const char16_t* name) {
  return table.vqFieldByName(name)->GetAsInteger();
}
std::string Text(const TvqTable& table, const char16_t* name) {
  return Narrow(table.vqFieldByName(name)->GetAsString());
}

}  // namespace

// Copies each character as it is into one char, with no conversion, so it suits plain ASCII such
// as item codes and serial numbers.
std::string Narrow(const String& text) { return std::string(text.begin(), text.end()); }

TestVariationLines::TestVariationLines(VariationLineLayout layout, int32_t tableId) {
  SetTableName(FileBase(layout) + u".DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
}

// The base call has to come first, since the fields must exist before they can be looked up. All
// ten names are among the common fields, so the same code serves every layout. The base class then
// works through these pointers and not through the names.
void TestVariationLines::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  SetItemCodeField(vqFieldByName(u"ItemCode"));
  SetDateField(vqFieldByName(u"JournalDate"));
  SetInvoiceNumberField(vqFieldByName(u"InvoiceNumber"));
  WareHouseField = vqFieldByName(u"Warehouse");
  QuantityField = vqFieldByName(u"Quantity");
  QuantityDeliveredField = vqFieldByName(u"QuantityDelivered");
  CountedQuantityField = vqFieldByName(u"CountedQuantity");
  CountedDateField = vqFieldByName(u"CountDate");
  NetWeightField = vqFieldByName(u"NetWeight");
  NumberOfPackagesField = vqFieldByName(u"NumberOfPackages");
}

void TestVariationLines::Set(const char16_t* field, const String& value) {
  vqFieldByName(field)->SetAsString(value);
}
void TestVariationLines::Set(const char16_t* field, double value) {
  vqFieldByName(field)->SetAsFloat(value);
}
// Needs the kHeadId layout, as the number is kept inside the FixedFiller field.
void TestVariationLines::SetFixedNumber(uint32_t number) {
  SetLineFixedSeqNumber(*FixedFiller(), number);
}
// The serial comes first here, but the item code comes first in the collection's own call, and
// both are strings, so a swap would compile unnoticed. The collection is local and lasts only for
// this call.
void TestVariationLines::AddSerial(const String& serial, const String& itemCode) {
  TSerialNumberCollection added;
  added.AddSerialNumberItem(itemCode, serial, String(), 0);
  AddSerialNumbersCollection(&added);
}

VariationLinesTest::VariationLinesTest()
    : PlannedTablesTest({u"GECTRLN", u"INITEMS", u"INITMWH", u"INVAITWH", u"INTRANS", u"INVATRAN",
                         u"INSERIAL", u"INSERLTR", u"INGROUPS", u"USERS",
                         u"GECTRLS", u"CURHEADS", u"GEDEFREC"}) {
  // Every test gets the files of all four layouts, so one test can open several of them.
  for (VariationLineLayout layout :
       {VariationLineLayout::kRecordId, VariationLineLayout::kHeadId,
        VariationLineLayout::kHeadNoFiller, VariationLineLayout::kNoKey}) {
    const SampleTableDef table = LineDefinition(layout);
    // The data file goes to the company's folder and the definition to the shared definition
    // folder. Both come from the same table value, which keeps the field offsets in step.
    sample::CreateTableFile(installation.CompanyFolder(u"ALFA") + FileBase(layout) + u".DAT",
                            table);
    sample::WriteTableTab(installation.TableDefinitionFolder(), table);
  }
}

// The switches, the database and the master table are all set before Open. The lines hold a plain
// pointer to the fixture's database, so they must not outlive it.
std::unique_ptr<TestVariationLines> VariationLinesTest::OpenLines(VariationLineLayout layout,
                                                                  bool serials, bool variations) {
  auto lines = std::make_unique<TestVariationLines>(layout);
  lines->usesSerials = serials;
  lines->usesVariations = variations;
  lines->SetDatabase(database.get());
  lines->SetMasterVariationTableId(IDTABLESOHEAD);
  lines->Open();
  return lines;
}

// Stored as it stands: the item's own post would add stock and price rows of its own.
void VariationLinesTest::AddItem(const String& itemCode, const String& variation) {
  auto items = database->Factory(IDTABLEINITEMS, u"COMPANY");
  items->Insert();
  items->vqFieldByName(u"ItemCode")->SetAsString(itemCode);
  items->vqFieldByName(u"Variation")->SetAsString(variation);
  items->Post();
}

void VariationLinesTest::AddSerialRow(const String& itemCode, const String& serial, int32_t invoice,
                                      int32_t date) {
  // The table belongs to the database and is only borrowed, so it is neither closed nor freed
  // here.
  TvqTable& serials = tables::InSerialNumberTable(*database);
  serials.Insert();
  serials.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
  serials.vqFieldByName(u"SerialNumber")->SetAsString(serial);
  serials.vqFieldByName(u"InvoiceNumber")->SetAsInteger(invoice);
  serials.vqFieldByName(u"DateOfSale")->SetAsInteger(date);
  serials.Post();
}

// Writes one warehouse row and one variation row for each tuple, all pointing back to the first.
// The total on the warehouse row is not filled in from the variations, and an empty list leaves
// the warehouse row alone.
void VariationLinesTest::AddStock(
    const String& itemCode, const String& warehouse,
    const std::vector<std::tuple<String, String, double>>& variations) {
  TvqTable& rows = tables::InItemWarehouseTable(*database);
  rows.Insert();
  rows.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
  rows.vqFieldByName(u"Warehouse")->SetAsString(warehouse);
  rows.Post();
  // The id is read after the post, when the row has been stored, and before the variation rows
  // that need it.
  const int32_t rowId = rows.RecordId()->GetAsInteger();
  TvqTable& variationRows = tables::INVariationItemWareHouseTable(*database);
  for (const auto& [subGroup1, subGroup2, quantity] : variations) {
    variationRows.Insert();
    variationRows.vqFieldByName(u"ItemWareHouseRecordId")->SetAsInteger(rowId);
    variationRows.vqFieldByName(u"SubGroup1")->SetAsString(subGroup1);
    variationRows.vqFieldByName(u"SubGroup2")->SetAsString(subGroup2);
    variationRows.vqFieldByName(u"Quantity")->SetAsFloat(quantity);
    variationRows.Post();
  }
}

// Works as AddStock does, but a variation row here names its master by table id and record id
// together, since one table of variation rows can serve several kinds of master.
void VariationLinesTest::AddMovement(
    const String& itemCode, const String& warehouse, int32_t date, int32_t headId,
    const std::vector<std::tuple<String, String, double>>& variations) {
  TvqTable& movements = tables::IntransTable(*database);
  movements.Insert();
  movements.vqFieldByName(u"ItemCode")->SetAsString(itemCode);
  movements.vqFieldByName(u"Warehouse")->SetAsString(warehouse);
  movements.vqFieldByName(u"JournalDate")->SetAsInteger(date);
  movements.vqFieldByName(u"HeadId")->SetAsInteger(headId);
  movements.Post();
  const int32_t movementId = movements.RecordId()->GetAsInteger();
  TvqTable& rows = tables::INVariationTransTable(*database);
  for (const auto& [subGroup1, subGroup2, quantity] : variations) {
    rows.Insert();
    rows.vqFieldByName(u"MasterTableId")->SetAsInteger(IDTABLEINTRANSACTIONS);
    rows.vqFieldByName(u"MasterTableRecId")->SetAsInteger(movementId);
    rows.vqFieldByName(u"SubGroup1")->SetAsString(subGroup1);
    rows.vqFieldByName(u"SubGroup2")->SetAsString(subGroup2);
    rows.vqFieldByName(u"Quantity")->SetAsFloat(quantity);
    rows.Post();
  }
}

std::vector<StoredSerialLink> VariationLinesTest::SerialLinks() {
  return ReadRows<StoredSerialLink>(*database, IDTABLEINSERIALTRANSACTION, [](const TvqTable& t) {
    return StoredSerialLink{Text(t, u"SerialNumber"), Int(t, u"LinkToTable"),
                            Int(t, u"LinkToRecordId"), Int(t, u"LinkToLineId"),
                            Int(t, u"IntransStatus")};
  });
}

std::vector<StoredSerial> VariationLinesTest::Serials() {
  return ReadRows<StoredSerial>(*database, IDTABLEINSERIALNUMBERS, [](const TvqTable& t) {
    return StoredSerial{Text(t, u"ItemCode"), Text(t, u"SerialNumber"), Int(t, u"InvoiceNumber"),
                        Int(t, u"DateOfSale")};
  });
}

// Returns the rows of every master table, so a test has to look at the master table id to tell a
// movement's variations from those of its lines.
std::vector<StoredVariation> VariationLinesTest::VariationRows() {
  return ReadRows<StoredVariation>(*database, IDTABLEINVARIATIONITEMTRANS, [](const TvqTable& t) {
    return StoredVariation{
        Int(t, u"MasterTableId"),     Int(t, u"MasterTableRecId"),
        Int(t, u"MasterTableLineId"), Text(t, u"SubGroup1"),
        Text(t, u"SubGroup2"),        t.vqFieldByName(u"Quantity")->GetAsFloat()};
  });
}

// Counts through a table of its own with serials and variations switched off, so the position of
// any lines the test has open is not moved.
int32_t VariationLinesTest::LineCount(VariationLineLayout layout) {
  auto lines = OpenLines(layout, false, false);
  int32_t count = 0;
  for (lines->First(); !lines->Eof(); lines->Next()) ++count;
  return count;
}

}  // namespace brennic::test
