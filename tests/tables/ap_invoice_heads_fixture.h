// A company for entering, storing and validating purchase invoice heads: vendors, departments
// with approvers, payment terms, and every file the head and its lines read. Rows are stored
// through the plain tables, so that a case states what it starts from.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_list.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "support/collected_validation.h"
#include "support/row_insert.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "vocabulary/validation_messages.h"

namespace brennic::test {

// A code as a right-aligned field keeps it.
inline String Right12(const char16_t* code) {
  return FromAnsi(RightAlignShort(ToAnsi(String(code)), 12));
}

inline String Coded(int32_t code) {
  String text;
  ValidationErrorText(code, text);
  return text;
}

struct ValidationOutcome {
  std::vector<String> messages;
  std::vector<String> warnings;
  String field;
  bool Has(const String& text) const {
    return std::find(messages.begin(), messages.end(), text) != messages.end();
  }
  bool Warned(const String& text) const {
    return std::find(warnings.begin(), warnings.end(), text) != warnings.end();
  }
};

// The day the validation tests pin the clock to, as an invoice date.
inline const int32_t kMay10 = static_cast<int32_t>(PackDateRec(2024, 5, 10));

class APInvoiceHeadsTest : public PlannedCompanyTest {
 protected:
  APInvoiceHeadsTest()
      : PlannedCompanyTest(
            {u"APIHEAD",  u"APILINE",  u"APPIHEAD", u"APPILINE", u"APILBR",   u"APVEND",
             u"APLCODES", u"APTRANS",  u"GELINKS",  u"GEMEMO",   u"GENUMBER", u"GEPERIOD",
             u"GLACCNTS", u"GETAX",    u"GETAXOLD", u"GEDIM1",   u"GEDIM2",
             u"CURHEADS", u"CURLINES", u"GECURHE",  u"GECURLI",  u"USERS",    u"SOHMISC",
             u"APVBAL",   u"USERCOMP", u"GEDEFREC", u"GLJHEAD",  u"GLJLINE",  u"GLJLINEX",
             u"GLJTEXT",  u"GLDIMACC", u"GEFILELI", u"ARCUST",   u"ARLCODES", u"ARTRANS",
             u"DOFUNDS",  u"PJJOB",    u"PJLCODES", u"FAASSETS", u"FALCODES", u"GLTRANS",
             u"GLABAL",   u"GEREFR",   u"GEEMPL",   u"INITEMS",  u"GEREQUES", u"ARPTERM",
             u"GEUBLHE",  u"GEUBLLN",  u"POJHEAD",  u"BANKS",    u"SCHSHEAD", u"PJPHASES",
             u"PJTASKS"}) {
    AddCurrency(u"ISK", 0);
    AddCurrency(u"EUR", 2);
    Add(IDTABLEARPAYMENTTERMS,
        {{u"Code", S(u"T30")}, {u"MonthsAdded", I(0)}, {u"NumberOfDays", I(30)}});
    Add(IDTABLEARPAYMENTTERMS,
        {{u"Code", S(u"M2")}, {u"MonthsAdded", I(2)}, {u"NumberOfDays", I(5)}});
    for (const auto& [code, approver] : {std::pair{u"D1", u"E4"}, {u"D2", u"E5"}, {u"D3", u""}}) {
      Add(IDTABLEGEDIMENSION1, {{u"Number", S(code)}, {u"DimApproverer", Variant::Str(Right12(approver))}});
    }
  }

  static Variant S(const char16_t* text) { return Variant::Str(text); }
  static Variant I(int32_t value) { return Variant::Integer(value); }
  static Variant D(double value) { return Variant::Double(value); }

  void Add(int32_t tableId, FieldValues values) {
    InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  using Row = std::vector<std::pair<const char16_t*, Variant>>;
  // A vendor with a name and an identification number, and the values.
  void AddVendor(const char16_t* number, const Row& values) {
    auto vendors = database->Factory(IDTABLEAPVENDORS, u"COMPANY");
    vendors->Insert();
    vendors->vqFieldByName(u"Number")->SetAsString(Right12(number));
    vendors->vqFieldByName(u"Name")->SetAsString(u"Birgir hf.");
    vendors->vqFieldByName(u"SSNumber")->SetAsString(u"5501012220");
    for (const auto& [field, value] : values) vendors->vqFieldByName(field)->SetAsVariant(value);
    vendors->Post();
  }
  void SetCompanyIdNumber(const char16_t* idNumber) {
    database->CurrentGeCompanyObject();
    TvqTable& companies = tables::GeCompTable(*database);
    companies.Edit();
    companies.vqFieldByName(u"SSNumber")->SetAsString(idNumber);
    companies.Post();
  }
  void UseDimension1() {
    database->SetGeCtrlNumber(2, 1);
    database->ClearStoreValue();
  }

  // The field's value as text: numbers in figures, texts without their padding.
  static String Value(TvqField& field) {
    if (field.DataType() == ftString) return Trim(field.GetAsString());
    if (field.DataType() == ftFloat) return FloatToStr(field.GetAsFloat());
    return IntToStr(field.GetAsInteger());
  }

  // What Validate reports for the row the table is on: each collected message without its
  // value, the warnings, and the field the refusal points at.
  ValidationOutcome ValidateRow(TvqTable& table) {
    ValidationOutcome outcome;
    database->OnShowValidateErrorEvent = [](TvqTable*, const String&) {};
    table.OnThrowValidateMessage = [&](TvqTable&, const String& text, TvqField* field) {
      outcome.messages = CollectedMessages(text);
      outcome.field = field != nullptr ? field->FieldName() : String();
    };
    StringList warnings;
    table.Validate(&warnings);
    table.OnThrowValidateMessage = nullptr;
    database->OnShowValidateErrorEvent = nullptr;
    for (int i = 0; i < warnings.Count(); ++i) outcome.warnings.push_back(warnings[i]);
    return outcome;
  }

  std::unique_ptr<TTableAPInvoiceHead> OpenHeads() {
    return database->Factory<TTableAPInvoiceHead>();
  }
};

}  // namespace brennic::test
