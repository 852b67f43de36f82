// The other ledger tables: the checks of the standard texts, voucher series, account symbols,
// institutions and case categories; the input schemes and record breakdowns that share a file;
// the links a VAT result takes with it; and the export lines, whose fields are bound by place.
#include <gtest/gtest.h>

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/definitions/generated/gl_records.h"
#include "support/raised_message.h"
#include "support/scoped_country.h"
#include "tables/control_settings.h"
#include "tables/gl/account_tables.h"
#include "tables/gl/input_scheme_tables.h"
#include "tables/gl/journal_text_table.h"
#include "tables/gl/journal_buffer_tables.h"
#include "tables/gl/ledger_code_tables.h"
#include "tables/gl/vat_tables.h"
#include "tables/planned_tables_fixture.h"
#include "tables/validation_refusal.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_files.h"

namespace brennic::test {
namespace {

// Checks several ledger tables through the classes registered for them: which rows they refuse,
// what they calculate, which fields they show and what a deletion takes along. The constructor
// sets the dimension switches and stores the few accounts, dimensions, periods and users that the
// rules look up. Tests then open a table class, fill a row from texts and post or validate it,
// often reading the result back through a second table object. The last test rewrites a table
// definition on disk, so it finishes with the correct layout before it starts changing it.
class GLLedgerTables : public PlannedTablesTest {
 protected:
  GLLedgerTables()
      : PlannedTablesTest({u"GLJTEXT", u"GLVOUCHE", u"GLACCSYM", u"GLSTOFNU", u"GLMALAFL",
                           u"SCHSHEAD", u"SCHSLINE", u"GLVATRES", u"GELINKS", u"GLEXPTRA",
                           u"GLACCNTS", u"GEDIM1", u"GEDIM2", u"DOFUNDS", u"GEPERIOD", u"USERS",
                           u"GECTRLN", u"GECTRLS", u"GEDEFREC", u"USERCOMP", u"GLACCMAP"}) {
    // Dimension 1 is on, 2 and 3 are off, which lets the standard text cases show that a
    // switched-off dimension is still looked up.
    for (const auto& [number, value] : {std::pair{kGeDim1, 1}, {kGeDim2, 0}, {kGeDim3, 0}}) {
      database->SetGeCtrlNumber(number, value);
    }
    // Has to follow the changes above, so that tables opened later do not work with control values
    // stored before them.
    database->ClearStoreValue();
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"7000"}, {u"Name", u"Laun"}});
    // A heading account: it exists, but a standard text may not name it. The missing account 1
    // gets a different refusal.
    AddRaw(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", u"7999"}, {u"AccountType", u"1"}});
    AddRaw(IDTABLEGEDIMENSION1, {{u"Number", u"D1"}});
    AddRaw(IDTABLEGEDIMENSION2, {{u"Number", u"V2"}});
    AddRaw(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", u"2024"}});
    AddRaw(IDTABLEUSERS, {{u"UserId", u"ANNA"}});
  }

  // Stores a row given as texts and returns its record id, or 0 when the table has no RecordId
  // field.
  int32_t AddRaw(int32_t tableId, TypedFieldValues fields) {
    // Users are kept in the SYSTEM database, the other tables used here in COMPANY.
    auto table = database->Factory(tableId, tableId == IDTABLEUSERS ? u"SYSTEM" : u"COMPANY");
    table->Insert();
    Fill(*table, fields);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  // Creates the class registered for the id, so that its own rules run. The id must have a
  // registered class, and the caller owns the table.
  std::unique_ptr<TvqTable> OpenClass(int32_t tableId) {
    return std::unique_ptr<TvqTable>(database->Factory(FindTableClassById(tableId)->create));
  }
};

TEST_F(GLLedgerTables, EachTableChecksItsRowRuleByRule) {
  // Lasts for the whole test, as the identification number check is the Icelandic one. The two
  // numbers tried differ in the ninth digit: the weighted sum of the first eight is 79, 79 mod 11
  // is 2 and 11 - 2 is 9, so 9 passes and 8 fails.
  test_support::ScopedCountry iceland(u"IS");
  const struct {
    int32_t tableId;
    // An empty refusal text means that the row must pass. The lists are written in place inside
    // the array, which keeps their elements alive as long as the array; a list taken from a
    // temporary would dangle.
    std::initializer_list<RefusalCase> cases;
  } tables[] = {
      {IDTABLEGLJOURNALTEXT,
       {{"a whole text", {{u"Code", u"LA"}, {u"Text", u"Laun"}, {u"Account", u"7000"},
                          {u"Dim1", u"D1"}, {u"Dim2", u"V2"}}, u""},
        {"no code", {{u"Code", u" "}, {u"Text", u"Laun"}}, u"Slá verður inn kóda."},
        {"no text", {{u"Code", u"LA"}, {u"Text", u"  "}}, u"Dagbókartexti er tómur"},
        {"a missing account", {{u"Code", u"LA"}, {u"Text", u"T"}, {u"Account", u"1"}},
         u"Innsleginn bókhaldslykill er ekki til."},
        {"a heading account", {{u"Code", u"LA"}, {u"Text", u"T"}, {u"Account", u"7999"}},
         u"Bókhaldslykill 7999 er ekki bókunarlykill."},
        {"a missing department", {{u"Code", u"LA"}, {u"Text", u"T"}, {u"Dim1", u"D9"}},
         u"Innslegin deild er ekki til."},
        // Dimensions 2 and 3 are off, and still checked.
        {"a missing project", {{u"Code", u"LA"}, {u"Text", u"T"}, {u"Dim2", u"V9"}},
         u"Innslegið verkefni er ekki til."},
        {"a missing task", {{u"Code", u"LA"}, {u"Text", u"T"}, {u"Dim3", u"F9"}},
         u"Innslegið viðfangsefni er ekki til."}}},
      {IDTABLEGLVOUCHERSERIES,
       {{"a series ending in digits",
         {{u"Series", u"A"}, {u"AccountPeriod", u"2024"}, {u"User", u"ANNA"},
          {u"VoucherSerie", u"XX-0000001"}}, u""},
        {"no series", {{u"Series", u""}, {u"VoucherSerie", u"X1"}}, u"Slá verður inn seríu."},
        {"a missing period", {{u"Series", u"A"}, {u"AccountPeriod", u"2030"},
                              {u"VoucherSerie", u"X1"}},
         u"Valið bókhaldstímabil 2030 er ekki til"},
        {"a missing user", {{u"Series", u"A"}, {u"AccountPeriod", u"2024"}, {u"User", u"ONNUR"},
                            {u"VoucherSerie", u"X1"}},
         u"Notandi ONNUR er ekki til."},
        {"no voucher series", {{u"Series", u"A"}, {u"AccountPeriod", u"2024"}},
         u"Fylla þarf út fylgiskjalaseríu."},
        {"a series ending in a hyphen", {{u"Series", u"A"}, {u"AccountPeriod", u"2024"},
                                         {u"VoucherSerie", u"XX-"}},
         u"Fylgiskjalasería þarf að hafa númer í endann, t.d. XX-0000001"}}},
      {IDTABLEGLACCOUNTSYMBOL,
       {{"symbol and description", {{u"Symbol", u"S"}, {u"Description", u"Sjóður"}}, u""},
        {"neither: only the symbol is missed", {}, u"Slá verður inn tákn."},
        {"no description", {{u"Symbol", u"S"}}, u"Slá verður inn lýsingu."}}},
      {IDTABLEGLSTOFNUN,
       {{"a valid identification number",
         {{u"Number", u"1"}, {u"Name", u"Skóli"}, {u"SSNumber", u"1201743399"}}, u""},
        {"no identification number", {{u"Number", u"1"}, {u"Name", u"Skóli"}}, u""},
        {"an invalid identification number",
         {{u"Number", u"1"}, {u"Name", u"Skóli"}, {u"SSNumber", u"1201743389"}},
         u"Kennitalan: 1201743389 er ekki lögleg."},
        {"no number", {{u"Name", u"Skóli"}}, u"Reiturinn númer stofnunar má ekki vera tómur"},
        {"no name", {{u"Number", u"1"}}, u"Reiturinn heiti stofnunar má ekki vera tómur"}}},
      {IDTABLEGLMALAFL,
       {{"number and name", {{u"Number", u"01"}, {u"Name", u"Fræðslumál"}}, u""},
        {"no number", {{u"Name", u"Fræðslumál"}}, u"Reiturinn númer málaflokks má ekki vera tómur"},
        {"no name", {{u"Number", u"01"}}, u"Reiturinn heiti málaflokks má ekki vera tómur"}}},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(ToUtf8(IntToStr(t.tableId)));
    // One table object serves all cases of its id, so a refused row must not disturb the one after
    // it.
    auto table = OpenClass(t.tableId);
    ExpectRefusals(*table, t.cases);
  }
}

TEST_F(GLLedgerTables, AStandardTextKeepsItsTrailingBlanksAndAMappingNamesItsAccount) {
  auto texts = Open<TTableGLJournalText>();
  texts->Insert();
  Fill(*texts, {{u"Code", u"LA"}, {u"Text", u"Laun fyrir  "}});
  texts->Post();
  // A second table object reads the stored row, so the two trailing blanks are proved to be in the
  // file and not just in the writer's buffer.
  auto reader = Open<TTableGLJournalText>();
  reader->First();
  EXPECT_EQ(reader->Obj()->Text()->GetAsString(), u"Laun fyrir  ");

  auto mappings = Open<TTableGLAccountMapping>();
  // Turned on before the rows are read, so that the name is looked up as the table moves.
  mappings->AccountName()->SetActive(true);
  // Account 7000 exists and 1 does not; a mapping to an unknown account can still be posted.
  for (const char16_t* account : {u"7000", u"1"}) {
    mappings->Insert();
    Fill(*mappings, {{u"VQAccountNumber", account}, {u"ForeignAccountNumber", u"F"}});
    mappings->Post();
  }
  mappings->First();
  EXPECT_EQ(mappings->AccountName()->GetAsString(), u"Laun");
  mappings->Next();
  // Empty rather than "Laun": the name found for the row before must not linger when the lookup
  // fails.
  EXPECT_EQ(mappings->AccountName()->GetAsString(), u"");
}

TEST_F(GLLedgerTables, ARefusedAccountSymbolIsNotStoredWhenMessagesAreCollected) {
  String shown;
  database->OnShowValidateErrorEvent = [&shown](TvqTable*, const String& text) { shown += text; };
  auto symbols = OpenClass(IDTABLEGLACCOUNTSYMBOL);
  symbols->Insert();
  Fill(*symbols, {{u"Description", u"Sjóður"}});
  // The handler receives the text, yet ValidatePost still raises. That is what keeps the row from
  // being stored while messages are collected.
  EXPECT_NE(RaisedMessage([&] { symbols->ValidatePost(); }), kNothingRaised);
  // The handler holds a reference to the local string, so it is taken off before that string goes
  // out of scope; the database outlives the test body.
  database->OnShowValidateErrorEvent = nullptr;
  EXPECT_NE(shown.find(u"Slá verður inn tákn."), String::npos) << ToUtf8(shown);
  EXPECT_EQ(database->Factory(IDTABLEGLACCOUNTSYMBOL, u"COMPANY")->GetRecordCount(), 0);
}

// Both classes work on the same rows and are told apart by HeadType, which the test never sets: a
// new scheme gets 0 and a new breakdown 1.
TEST_F(GLLedgerTables, InputSchemesAndRecordBreakdownsShareTheirFileApart) {
  auto schemes = Open<TTableGLInputSchemeSHeads>();
  auto breakdowns = Open<TTableGLRecordBreakdownHead>();
  for (const char16_t* code : {u"S1", u"S2"}) {
    schemes->Insert();
    schemes->Obj()->Code()->SetAsString(code);
    schemes->Post();
  }
  breakdowns->Insert();
  breakdowns->Obj()->Code()->SetAsString(u"B1");
  breakdowns->Post();
  // Walks the table from its first row and joins code and head type, as in "S1 0;S2 0;", so a row
  // of the other kind would show up at once.
  auto codes = [](TvqTable& table) {
    String all;
    for (table.First(); !table.Eof(); table.Next()) {
      all += table.vqFieldByName(u"Code")->GetAsString() + u" " +
             table.vqFieldByName(u"HeadType")->GetAsString() + u";";
    }
    return all;
  };
  EXPECT_EQ(codes(*schemes), u"S1 0;S2 0;");
  EXPECT_EQ(codes(*breakdowns), u"B1 1;");
  EXPECT_EQ(breakdowns->DisplayName(), u"Færsluskiptingar");
  // A breakdown reuses the scheme's Voucher field as a colour, with its own label and a colour
  // list to choose from.
  EXPECT_EQ(breakdowns->Obj()->Voucher()->DisplayLabel(), u"Litur");
  EXPECT_EQ(breakdowns->Obj()->Voucher()->FieldOptions, foColorCombox);
  EXPECT_TRUE(schemes->Obj()->IsDisabled()->VisibleSystemState());
  EXPECT_FALSE(breakdowns->Obj()->IsDisabled()->VisibleSystemState());
}

TEST_F(GLLedgerTables, AVatResultShowsTheFiguresOfItsCountrysReturn) {
  for (const char16_t* country : {u"IS", u"GB"}) {
    SCOPED_TRACE(ToUtf8(country));
    test_support::ScopedCountry scoped(country);
    // Opened after the country is set, on each pass anew, so that the visible fields are those of
    // that country.
    auto results = Open<TTableGLElectronicVATResults>();
    const bool iceland = String(country) == u"IS";
    EXPECT_EQ(results->Obj()->Revenue245()->VisibleSystemState(), iceland);
    EXPECT_EQ(results->Obj()->Balance()->VisibleSystemState(), iceland);
    EXPECT_EQ(results->Obj()->GbVatOutBox1()->VisibleSystemState(), !iceland);
    EXPECT_EQ(results->Obj()->GbECPurchaseBox9()->VisibleSystemState(), !iceland);
  }
}

TEST_F(GLLedgerTables, DeletingAVatResultTakesOnlyItsOwnLinksOfKindEight) {
  auto results = Open<TTableGLElectronicVATResults>();
  results->Insert();
  results->Obj()->VATNumberEx()->SetAsString(u"12345");
  results->Post();
  // Read after the post because the record id is part of it: record 1 would give GLVATRES-1-12345.
  const String key = results->LinkKey();
  EXPECT_EQ(key, u"GLVATRES-" + IntToStr(results->RecordId()->GetAsInteger()) + u"-12345");
  // Two links match in both unit and key, one has another unit, and one has a key that merely
  // begins with the result's key, which a comparison by prefix would delete too.
  const struct {
    int32_t system;
    String keyFrom;
    bool goes;
  } links[] = {{8, key, true}, {8, key, true}, {7, key, false}, {8, key + u"9", false}};
  // Has to be a reference: the distance from the start of the array gives the link's index, which
  // is stored in KeyTo to recognise the surviving rows.
  for (const auto& link : links) {
    AddRaw(IDTABLEGELINKS, {{u"SystemUnit", IntToStr(link.system)}, {u"KeyFrom", link.keyFrom},
                            {u"KeyTo", IntToStr(static_cast<int32_t>(&link - links))}});
  }
  results->Delete();
  EXPECT_TRUE(results->IsEmpty());
  auto left = database->Factory(IDTABLEGELINKS, u"COMPANY");
  EXPECT_EQ(left->GetRecordCount(), 2);
  for (left->First(); !left->Eof(); left->Next()) {
    const int32_t which = left->vqFieldByName(u"KeyTo")->GetAsInteger();
    // Two rows out of four would also remain if the wrong ones were deleted, so each survivor is
    // looked up by its stored index.
    EXPECT_FALSE(links[which].goes) << which;
  }
}

TEST_F(GLLedgerTables, ExportLinesBindTheirFieldsByPlaceAndRefuseAnotherLayout) {
  {
    // Kept in a block of its own, so that this table is gone before its definition is rewritten
    // below.
    auto lines = Open<TTableGlExportTrans>();
    EXPECT_EQ(lines->Bound(TExportTransField::HeadId)->FieldName(), u"HeadId");
    EXPECT_EQ(lines->Bound(TExportTransField::RecordType)->FieldName(), u"RecordType");
    EXPECT_EQ(lines->Bound(TExportTransField::Amount)->FieldName(), u"Amount");
  }
  const sample::SampleTableDef& original = sample::SampleTable(u"GLEXPTRA");
  const struct {
    const char* name;
    size_t keptFields;
    // Counts from 1 like the refusal text, hence the subtraction below: position 19 is element 18,
    // the Amount field.
    int mistypedPosition;  // 1-based; 0: none
    const char16_t* refusal;
  } layouts[] = {
      {"too few fields", 22, 0, u"GLEXPTRA.DAT: the definition has 22 fields; the export lines need 23"},
      {"a text where an amount belongs", 23, 19,
       u"GLEXPTRA.DAT: field 19 (Amount) must be an amount field"},
  };
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // A fresh copy for each layout, or the field cut off by the first would also be missing from
    // the second.
    sample::SampleTableDef changed = original;
    changed.fields.resize(layout.keptFields);
    if (layout.mistypedPosition != 0) {
      changed.fields[static_cast<size_t>(layout.mistypedPosition - 1)].typeCode = 1018;
    }
    // Lays the fields end to end again: sizes 4 and 8, for instance, give offsets 0 and 4 and the
    // next field starts at 12.
    int32_t offset = 0;
    for (sample::SampleFieldDef& field : changed.fields) {
      field.offset = offset;
      offset += field.size;
    }
    // Replaces the definition that the next opening reads, so the refusal comes from opening the
    // table and not from using a field.
    sample::WriteTableTab(installation.TableDefinitionFolder(), changed);
    const String raised = RaisedMessage([&] { Open<TTableGlExportTrans>(); });
    EXPECT_NE(raised.find(layout.refusal), String::npos) << ToUtf8(raised);
  }
}

}  // namespace
}  // namespace brennic::test
