// A company for storing and deleting journal lines with their companion lines: period 2024, VAT
// code S (24 %, account 2710) and Z (0 %), accounts 4000 (S), 4100 (Z), 2000 (no code) and 2001
// (S), 4200 (X, whose VAT account 2720 is closed), and a head of period 2024. The lines are set without field-change rules, so that a case
// states the line it stores; the companion lines run their rules as the store writes them.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/row_insert.h"
#include "tables/gl/journal_line_table.h"
#include "tables/gl_journal_lines_fixture.h"

namespace brennic::test {

using LineValues = std::vector<std::pair<const char16_t*, Variant>>;

class GLJournalLineStoreTest : public PlannedCompanyTest {
 protected:
  GLJournalLineStoreTest()
      : PlannedCompanyTest(
            {u"GLJHEAD",  u"GLJLINE",  u"GLJLINEX", u"GLPJLINE", u"GLPJLINX", u"GLJTEXT",
             u"GLACCNTS", u"GLDIMACC", u"GELINKS",  u"GEFILELI", u"GEMEMO",   u"CURHEADS",
             u"CURLINES", u"GECURHE",  u"GECURLI",  u"ARCUST",   u"ARLCODES", u"ARTRANS",
             u"APVEND",   u"APLCODES", u"APTRANS",  u"GETAX",    u"GETAXOLD", u"GEDIM1",
             u"GEDIM2",   u"DOFUNDS",  u"USERS",    u"PJJOB",    u"PJLCODES", u"FAASSETS",
             u"FALCODES", u"GEPERIOD", u"GLTRANS",  u"GLABAL",   u"GLEXPTRA", u"GEREFR",
             u"GEEMPL",   u"INITEMS",  u"ARBSPCLM", u"ARPBSHEA", u"ORLOTTIC", u"ORLTTRAN",
             u"ARCBAL",   u"APVBAL"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    AddRate(u"EUR", PackDateRec(2024, 1, 1), {.sell = 150, .buy = 140, .cust = 145});
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", Variant::Str(u"2024")},
                                  {u"FromDate", Variant::UInt32(PackDateRec(2024, 1, 1))},
                                  {u"ToDate", Variant::UInt32(PackDateRec(2024, 12, 31))}});
    TaxCode(u"S", 24, u"2710");
    TaxCode(u"Z", 0, u"2710");
    TaxCode(u"X", 24, u"2720");  // its VAT account is closed
    for (const auto& [account, code] : {std::pair{u"4000", u"S"}, {u"4100", u"Z"}, {u"4200", u"X"},
                                        {u"2000", u""}, {u"2001", u"S"}, {u"2710", u""}}) {
      Add(IDTABLEGLCHARTOFACCOUNTS,
          {{u"Number", Variant::Str(account)}, {u"TaxCode", Variant::Str(code)}});
    }
    Add(IDTABLEGLCHARTOFACCOUNTS,
        {{u"Number", Variant::Str(u"2720")}, {u"LedgerClosed", Variant::Boolean(true)}});
  }

  int32_t Add(int32_t tableId, const LineValues& values) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->Insert();
    for (const auto& [field, value] : values) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    const TvqField* recordId = table->vqFindField(u"RecordId");
    return recordId != nullptr ? recordId->GetAsInteger() : 0;
  }
  void TaxCode(const String& number, double percent, const String& account) {
    Add(IDTABLEGETAXCODES, {{u"Number", Variant::Str(number)},
                            {u"TaxType", Variant::Integer(1)},
                            {u"Percent", Variant::Double(percent)},
                            {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))},
                            {u"AccountNumber", Variant::Str(account)},
                            {u"PercentageOfVAT", Variant::Double(100)}});
  }

  // A head of the journal type in period 2024, and the lines of the class bound to it.
  template <class Lines = TTableGLJournalLine>
  void OpenHead(int32_t journalType, const String& code = String()) {
    lines.reset();
    heads = database->Factory<TestJournalHead>();
    heads->Insert();
    heads->vqFieldByName(u"JournalType")->SetAsInteger(journalType);
    heads->vqFieldByName(u"Code")->SetAsString(code);
    heads->vqFieldByName(u"AccountPeriod")->SetAsString(u"2024");
    heads->vqFieldByName(u"Description")->SetAsString(u"Dagbók");
    heads->Post();
    lines = database->Factory<Lines>();
    lines->ActiveMaster(heads.get(), true);
    lines->NoFieldChangeEvent = true;
  }
  int32_t HeadId() const { return heads->RecordId()->GetAsInteger(); }
  // A GL line of 12 400 ISK on account on 10.05.2024, with the values, stored; its amounts as the
  // entry rules leave them.
  void StoreLine(const String& account, const LineValues& values = {}) {
    lines->Insert();
    Set({{u"JournalDate", Variant::UInt32(PackDateRec(2024, 5, 10))},
         {u"SubAccount", Variant::Str(account)},
         {u"Account", Variant::Str(account)},
         {u"CurrencyCode", Variant::Str(u"ISK")},
         {u"Exchange", Variant::Double(1)},
         {u"CurAmount", Variant::Double(12400)},
         {u"Amount", Variant::Double(12400)},
         {u"InputAmount", Variant::Double(12400)},
         {u"Text", Variant::Str(u"Sala")},
         {u"Voucher", Variant::Str(u"V1")}});
    Set(values);
    lines->Post();
  }
  // Edits the head's first line with the values and stores it.
  void EditLine(const LineValues& values) {
    lines->First();
    lines->Edit();
    Set(values);
    lines->Post();
  }
  void Set(const LineValues& values) {
    for (const auto& [field, value] : values) lines->vqFieldByName(field, true)->SetAsVariant(value);
  }

  // The head's lines in sequence order: "+offset tType account amount", the offset counted from
  // the first line, joined by " | ".
  String StoredLines(int32_t tableId = IDTABLEGLJOURNALLINE) {
    auto table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(0);
    table->SetRange({Variant::Integer(HeadId())});
    String text;
    int32_t first = -1;
    for (table->First(); !table->Eof(); table->Next()) {
      const int32_t sequence = table->vqFieldByName(u"SequenceNumber")->GetAsInteger();
      if (first < 0) first = sequence;
      if (!text.empty()) text += u" | ";
      text += u"+" + IntToStr(sequence - first) + u" t" +
              IntToStr(table->vqFieldByName(u"LineType")->GetAsInteger()) + u" " +
              table->vqFieldByName(u"Account")->GetAsString() + u" " +
              FloatToStr(table->vqFieldByName(u"Amount")->GetAsFloat());
    }
    return text;
  }
  int32_t Count(int32_t tableId) {
    return database->Factory(tableId, u"COMPANY")->GetRecordCount();
  }

  std::unique_ptr<TestJournalHead> heads;
  std::unique_ptr<TTableGLJournalLine> lines;
};

}  // namespace brennic::test
