/*
 * Opens the donation transactions table and fills three calculated fields as rows are looked up.
 * DoCreateCalcFields adds those fields from kCalcFields, DoCreateFields then ties the stored
 * fields to their lookup views and keeps pointers to the calculated ones, and DoLookupFields
 * writes their values through the company database. That order matters, because the lookup step
 * dereferences the pointers that the field step has set.
 */
#include "tables/do/do_transaction_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up, the memo's kind and page, and the field sizes.
struct View {
  TvqField* (DoTransObject::*field)() const;
  int32_t view;
};
constexpr View kViews[] = {
    {&DoTransObject::Fund, 11012},          {&DoTransObject::Supporter, 8448},
    {&DoTransObject::Appeal, 11016},        {&DoTransObject::BatchCustomer, 8448},
    {&DoTransObject::BatchWorkplaceId, 8505}, {&DoTransObject::Dim1, 10242},
    {&DoTransObject::Dim2, 10243},          {&DoTransObject::GLIncomeAccount, 8192},
    {&DoTransObject::GLContraAccount, 8192}, {&DoTransObject::CurrencyCode, 12046},
    {&DoTransObject::GLBankAccount, 8201},  {&DoTransObject::Grant, 10587},
};
constexpr int32_t kMemoKind = 0;
constexpr int32_t kMemoPage = 0;

struct CalcField {
  const char16_t* name;
  int32_t size;
  int32_t captionId;
};
// DoCreateFields picks these by position: 0 is the name, 1 the memo text, 2 the e-mail. A new
// field goes at the end, or those three indexes have to change with it.
constexpr CalcField kCalcFields[] = {
    {u"Supporter name", 51, 3025704},
    {u"Detail text", 2001, 3025897},
    {u"Supporter email", 101, 3028265},
};

}  // namespace

TTableDoTransaction::TTableDoTransaction()
    : TBoundTable(u"DOTRANS.DAT", u"COMPANY", IDTABLEDOTRANSACTIONS) {
  // The property is a negative one, so false is what lets the calculated fields run.
  SetBoolProp(tbpDoNotCalcFields, false);
}

void TTableDoTransaction::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const CalcField& f : kCalcFields) {
    AddLookupField(f.name, FormatCatalogMessage(f.name, {}, f.captionId), ftString, f.size,
                   nullptr, false, 0, 0);
  }
}

void TTableDoTransaction::DoCreateFields() {
  TBoundTable::DoCreateFields();
  DoTransObject* obj = Obj();
  obj->Supporter()->StringRJust = true;
  for (const View& v : kViews) (obj->*v.field)()->Viewid = v.view;
  fSupporterName = vqFieldByName(kCalcFields[0].name, true);
  fMemoText = vqFieldByName(kCalcFields[1].name, true);
  fSupporterEmail = vqFieldByName(kCalcFields[2].name, true);
}

void TTableDoTransaction::DoLookupFields() {
  TBoundTable::DoLookupFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String supporter = Obj()->Supporter()->GetAsString();
  if (fSupporterName->Active()) fSupporterName->SetAsString(company.DoSupporterName(supporter));
  // The memo is found by this table's id together with the row's RecordId. An inactive field skips
  // its company call altogether.
  if (fMemoText->Active()) {
    fMemoText->SetAsString(
        company.GetGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoKind, kMemoPage));
  }
  if (fSupporterEmail->Active()) {
    fSupporterEmail->SetAsString(company.DoSupporterEmail(supporter));
  }
}

}  // namespace brennic
