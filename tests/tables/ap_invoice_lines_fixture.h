// A company for storing and converting purchase invoice lines: VAT code S (24 %) and Z (0 %),
// both on VAT account 2710; accounts 4000 (S), 4100 (Z) and 2000 (no code), and the files a
// general-ledger journal line needs. Lines are filled without their field reactions, so that a
// case states the line it stores.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "records/definitions/generated/ap_records.h"
#include "support/row_insert.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/variant_short_forms.h"

namespace brennic::test {

using Values = std::vector<std::pair<const char16_t*, Variant>>;

class APInvoiceLinesTest : public PlannedCompanyTest {
 protected:
  APInvoiceLinesTest()
      : PlannedCompanyTest(
            {u"APIHEAD",  u"APILINE",  u"APILBR",   u"APVEND",   u"APLCODES", u"APTRANS",
             u"GELINKS",  u"GEMEMO",   u"GENUMBER", u"GEPERIOD", u"GLACCNTS", u"GETAX",
             u"GETAXOLD", u"GEDIM1",   u"GEDIM2",   u"CURHEADS", u"CURLINES", u"GECURHE",
             u"GECURLI",  u"USERS",    u"SOHMISC",  u"APVBAL",   u"USERCOMP", u"GEDEFREC",
             u"GLJHEAD",  u"GLJLINE",  u"GLJLINEX", u"GLJTEXT",  u"GLDIMACC", u"GEFILELI",
             u"ARCUST",   u"ARLCODES", u"ARTRANS",  u"DOFUNDS",  u"PJJOB",    u"PJLCODES",
             u"FAASSETS", u"FALCODES", u"GLTRANS",  u"GLABAL",   u"GEREFR",   u"GEEMPL",
             u"INITEMS",  u"GEREQUES"}) {
    AddCurrency(u"ISK", 0);
    for (const char16_t* code : {u"S", u"Z"}) {
      Add(IDTABLEGETAXCODES, {{u"Number", S(code)},
                              {u"TaxType", I(0)},
                              {u"Percent", D(code == String(u"S") ? 24 : 0)},
                              {u"ValidFromDate", Variant::UInt32(PackDateRec(2000, 1, 1))},
                              {u"AccountNumber", S(u"2710")}});
    }
    for (const auto& [account, code] :
         {std::pair{u"4000", u"S"}, {u"4100", u"Z"}, {u"2000", u""}, {u"2710", u""}}) {
      Add(IDTABLEGLCHARTOFACCOUNTS, {{u"Number", S(account)}, {u"TaxCode", S(code)}});
    }
  }

  void Add(int32_t tableId, FieldValues values) {
    InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }

  void OpenHead() {
    lines.reset();
    heads = database->Factory<TTableAPInvoiceHead>();
    heads->Insert();
    heads->Obj()->Vendor()->SetAsString(u"V1");
    heads->Obj()->InvoiceNumber()->SetAsString(u"R-1");
    heads->Post();
    lines = database->Factory<TTableAPInvoiceLine>();
    heads->ActiveDetail(lines.get());
  }
  int32_t HeadId() const { return heads->Obj()->RecordId()->GetAsInteger(); }

  void Set(const Values& values) {
    for (const auto& [field, value] : values) {
      lines->AssignValueNoChangeEvent(lines->vqFieldByName(field), value);
    }
  }
  // An expense line of 12 400 on the account, VAT included, with the values.
  void StoreLine(const char16_t* account, const Values& values = {}) {
    lines->Insert();
    Set({{u"Account", S(account)}, {u"CurAmount", D(12400)}, {u"InputAmount", D(12400)},
         {u"InvoiceDate", Variant::UInt32(PackDateRec(2024, 5, 10))}});
    Set(values);
    lines->Post();
  }
  // Edits the head's first line.
  void EditLine(const Values& values) {
    lines->First();
    lines->Edit();
    Set(values);
    lines->Post();
  }

  // The head's lines in sequence order, "+offset tLineType cCode account amount", the offset
  // counted from the first line.
  String StoredLines() {
    auto table = database->Factory(IDTABLEAPINVOICELINE, u"COMPANY");
    table->SetIndexNumber(0);
    table->SetRange({I(HeadId())});
    String text;
    int32_t first = -1;
    for (table->First(); !table->Eof(); table->Next()) {
      const auto field = [&](const char16_t* name) { return table->vqFieldByName(name); };
      const int32_t sequence = field(u"SequenceNumber")->GetAsInteger();
      if (first < 0) first = sequence;
      if (!text.empty()) text += u" | ";
      text += u"+" + IntToStr(sequence - first) + u" t" +
              IntToStr(field(u"LineType")->GetAsInteger()) + u" c" +
              IntToStr(field(u"Code")->GetAsInteger()) + u" " + field(u"Account")->GetAsString() +
              u" " + FloatToStr(field(u"Amount")->GetAsFloat());
    }
    return text;
  }

  std::unique_ptr<TTableAPInvoiceHead> heads;
  std::unique_ptr<TTableAPInvoiceLine> lines;
};

}  // namespace brennic::test
