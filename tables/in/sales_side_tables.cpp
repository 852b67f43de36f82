/*
 * Configures payer-share fields and checks payer-share and prescription usage rows. Both checks
 * collect their failures in a TValidationMessages and raise them together at the end, so one wrong
 * value does not hide the next. The payer-share check runs from single values, through codes
 * required by the row's type fields, to look-ups of the filled codes in the company database. The
 * prescription check searches its own table for another row with the same code and form.
 */
#include "tables/in/sales_side_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "platform/format.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the look-up views and the prescription index by code and form.
constexpr int32_t kViewPayerGroups = 8485;
constexpr int32_t kPrescriptionsByCodeAndForm = 2;

// Negative values count as unset, and so does anything below the threshold: 0.00005 is unset,
// 0.0001 is set. A percent of -5 with an amount of 100 therefore gives the message about the
// negative percent but not the one about both being filled.
bool IsSet(double value) { return value >= 0.0001; }

}  // namespace

void TTableInPayerShare::DoCreateFields() {
  TBoundTable::DoCreateFields();
  INPayerShareObject* obj = Obj();
  obj->Customer()->StringRJust = true;
  obj->Customer()->Viewid = IDTABLEARCUSTOMERS;
  obj->CustomerPayerGroup()->Viewid = kViewPayerGroups;
  obj->Item()->Viewid = IDTABLEINITEMS;
  obj->ItemGroup()->Viewid = IDTABLEINGROUPS;
  obj->DiscountGroupId()->Viewid = IDTABLEINDISCGROUPS;
  obj->CustomerShareDiscountItemCode()->Viewid = IDTABLEINITEMS;
  // The assignment replaces the whole FieldOptions value of these four fields, so it has to follow
  // the base call that creates them.
  for (TvqField* field : {obj->PayerSharePercent(), obj->PayerShareAmount(),
                          obj->CustomerShareDiscount(), obj->ToDate()}) {
    field->FieldOptions = foSumKindNone;
  }
}

// Each check names its own field: the last one that failed is named at the end. The look-ups go
// to this table's own company database.
void TTableInPayerShare::Validate(StringList*) {
  INPayerShareObject* obj = Obj();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this, TReportedField::kLastFailing);
  const double percent = obj->PayerSharePercent()->GetAsFloat();
  const double amount = obj->PayerShareAmount()->GetAsFloat();
  if (IsNegativeAmount(percent)) {
    messages.Fail(u"Hlutur greiðanda má ekki vera negatíf.", 3014058, obj->PayerSharePercent());
  }
  if (IsNegativeAmount(amount)) {
    messages.Fail(u"Hlutur greiðanda (kr) má ekki vera negatíf tala.", 3021539,
                  obj->PayerShareAmount());
  }
  // Percent 50 with amount 1000 fails, while percent 50 with amount 0 passes. Both left at zero
  // pass here too.
  if (IsSet(percent) && IsSet(amount)) {
    messages.Fail(u"Ekki má vera skráð bæði í hlutur greiðanda %% og kr.", 3021540,
                  obj->PayerSharePercent());
  }
  // A date that was not filled in reads as integer 0.
  if (obj->ToDate()->GetAsInteger() == 0) {
    messages.Fail(u"Gildir til dagsetningu má ekki vanta.", 3011160, obj->ToDate());
  }
  // Each row applies only when ItemPriceType equals its type, so at most one of the three can
  // fail. With type 1 an empty ItemGroup fails, but an empty Item does not; a type outside 0 to 2
  // requires none of them.
  const struct {
    TvqField* typeField;
    int32_t type;
    TvqField* code;
    const char16_t* text;
    int32_t id;
  } required[] = {
      {obj->ItemPriceType(), 0, obj->Item(), u"Það verður að velja vöru.", 3040015},
      {obj->ItemPriceType(), 1, obj->ItemGroup(), u"Það verður að velja vöruflokk.", 3040016},
      {obj->ItemPriceType(), 2, obj->DiscountGroupId(), u"Það verður að velja afsláttarflokk.",
       3040017},
  };
  for (const auto& r : required) {
    if (r.typeField->GetAsInteger() == r.type && r.code->GetAsString().empty()) {
      messages.Fail(r.text, r.id, r.code);
    }
  }
  // A customer-share discount needs an item code to go with it; without a discount the code may
  // stay empty.
  if (IsSet(obj->CustomerShareDiscount()->GetAsFloat()) &&
      obj->CustomerShareDiscountItemCode()->GetAsString().empty()) {
    messages.Fail(u"Það verður að velja afsláttarvöru.", 3040018,
                  obj->CustomerShareDiscountItemCode());
  }
  const int32_t payerType = obj->CustomerPriceType()->GetAsInteger();
  if (payerType == 0 && obj->Customer()->GetAsString().empty()) {
    messages.Fail(u"Það verður að velja greiðanda.", 3040019, obj->Customer());
  } else if (payerType == 1 && obj->CustomerPayerGroup()->GetAsString().empty()) {
    messages.Fail(u"Það verður að velja greiðandahóp.", 3040020, obj->CustomerPayerGroup());
  }
  // The member pointers let one loop run a different existence check for each code. Both item
  // fields share ItemExists but keep their own message ids.
  const struct {
    TvqField* code;
    bool (TvqDefaultDatabase::*exists)(const String&, bool);
    const char16_t* text;
    int32_t id;
  } codes[] = {
      {obj->Customer(), &TvqDefaultDatabase::CustomerExists, u"Greiðandi nr. %s er ekki til.",
       3040021},
      {obj->CustomerPayerGroup(), &TvqDefaultDatabase::ARPayerGExists,
       u"Greiðandahópur nr. %s er ekki til.", 3040022},
      {obj->Item(), &TvqDefaultDatabase::ItemExists, u"Vara nr. %s er ekki til.", 3040023},
      {obj->ItemGroup(), &TvqDefaultDatabase::ItemGroupExists, u"Vöruflokkur nr. %s er ekki til.",
       3040024},
      {obj->DiscountGroupId(), &TvqDefaultDatabase::DiscountGroupExists,
       u"Afsláttarflokkur nr. %s er ekki til.", 3040025},
      {obj->CustomerShareDiscountItemCode(), &TvqDefaultDatabase::ItemExists,
       u"Vara nr. %s er ekki til.", 3040026},
  };
  // An empty code is skipped because the checks above decide whether it may be missing. These
  // look-ups run last, so an unknown code takes the reported field from an earlier failure: a
  // negative percent with an unknown Item gives two messages and names Item.
  for (const auto& c : codes) {
    const String code = c.code->GetAsString();
    if (!code.empty() && !(company.*c.exists)(code, false)) {
      messages.Fail(c.text, {code}, c.id, c.code);
    }
  }
  messages.RaiseIfAnyOnLastField();
}

void TTableInPrescriptionUsageInfo::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  InPrescriptionUsageObject* obj = Obj();
  TValidationMessages messages(*this);
  const String code = obj->Code()->GetAsString();
  const String form = obj->Form()->GetAsString();
  // An empty code does not end the check; the search for a duplicate below still runs with it.
  if (code.empty()) messages.FailFormatted(u"Slá verður inn Auðkenni", obj->Code());
  // The search uses a separate instance of the same table, so its index, range and movement leave
  // the row being validated where it is.
  auto rows = DefaultDatabase(*this).Factory(TableID(), u"COMPANY");
  rows->SetIndexNumber(kPrescriptionsByCodeAndForm);
  const std::vector<Variant> key = {Variant::Str(code), Variant::Str(form)};
  rows->SetRange(key, key);
  const int32_t ownId = RecordId()->GetAsInteger();
  for (rows->First(); !rows->Eof(); rows->Next()) {
    if (rows->RecordId()->GetAsInteger() == ownId) continue;  // this row, stored before
    messages.FailFormatted(
        Format(u"Athugið að ekki er leyfilegt að nota aftur sama par af auðkenni: %s og formi: %s",
               {code, form}),
        obj->Code());
    // One message is enough, however many rows share the pair.
    break;
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
