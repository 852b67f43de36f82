#include "tables/ge/shares_tables.h"

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/amount_words.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/ge/ge_codes.h"

namespace brennic {
namespace {

// PERSISTENT: the views the fields look up.
constexpr int32_t kSharesViewPostCodes = 12032;
constexpr int32_t kSharesViewCountries = 12033;
constexpr int32_t kViewBanks = 12042;
constexpr int32_t kAmountStringSize = 150;
constexpr int32_t kHeadSearchIndex = 1;

}  // namespace

TTableGeSharesHead::TTableGeSharesHead() { SetUpCompanyTable(*this, IDTABLEGESHARESHEAD); }

const TableClassInfo* TTableGeSharesHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableGeSharesLine");
}

void TTableGeSharesHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Shareholder()->Viewid = ge::kViewCustomers;
  fObj->ZipCode()->Viewid = kSharesViewPostCodes;
  fObj->CountryCode()->Viewid = kSharesViewCountries;
  fObj->BankCode()->Viewid = kViewBanks;
}

TTableGeSharesLine::TTableGeSharesLine() {
  SetUpCompanyTable(*this, IDTABLEGESHARESLINE);
  SetSeqNumberIndexNumber(0);
}

void TTableGeSharesLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"AmountString", FormatCatalogMessage(u"Upphæð", {}, 3050663), ftString,
                 kAmountStringSize, nullptr, false, 0, 0);
}

void TTableGeSharesLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fAmountString = vqFieldByName(u"AmountString", true);
}

void TTableGeSharesLine::DoLookupFields() {
  BaseLineTable::DoLookupFields();
  AnsiStr words;
  AmountInWords(false, false, "", words, fObj->NominalValue()->GetAsFloat());
  fAmountString->SetAsString(FromAnsi(words));
}

GeSharesHeadObject* TTableGeSharesLine::GeSharesHeadObj() {
  auto* head = dynamic_cast<TTableGeSharesHead*>(MasterTable());
  if (head == nullptr) throw Exception(u"Error _TTableGeSharesLine.GetGeSharesHeadObj");
  const String headId = fObj->HeadId()->GetAsString();
  if (head->RecordId()->GetAsString() != headId) {
    head->SetIndexNumber(kHeadSearchIndex);
    head->Findkey({Variant::Str(headId)});
  }
  return head->Obj();
}

}  // namespace brennic
