/*
 * Adds display values to two bank tables: the union's name beside each bank transaction, and
 * values of the posted journal beside each journal link. One constant table drives the journal
 * values from creation through look-up to copying, so its rows and the cached field pointers share
 * the same index. The values are worked out in the calculated-field handlers, and only for active
 * fields. The link table also owns a posted-head table that it opens and closes with itself.
 */
#include "tables/or/bank_transfer_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/or_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/messages.h"
#include "tables/or/member_field_events.h"
#include "tables/or/posted_journal_tables.h"

namespace brennic {
namespace {

// A journal value beside a link: the calculated field and the posted head's field it shows.
struct BankLinkJournalField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  TFieldType type;
  int32_t size;
  const char16_t* headField;
};

// Row i describes fJournalFields[i]. A new row needs kJournalFieldCount raised with it; a count
// above the number of rows would leave entries with null names for the loops below.
constexpr BankLinkJournalField
    kBankLinkJournalFields[TTableORJournalBankTransLink::kJournalFieldCount] = {
        {u"JournalCustomer", u"Launagreiðandi", 3025788, ftString, 13, u"Customer"},
        {u"JournalCustomerName", u"Nafn", 3025789, ftString, 31, u"CustomerName"},
        {u"JournalMembershipCompany", u"Aðildarfélag", 3025790, ftString, 5, u"MembershipCompany"},
        {u"JournalTotalAmount", u"Samtals upphæð", 3025791, ftFloat, 8, u"TotalAmount"},
        {u"JournalDateFrom", u"Tímabil frá", 3025792, ftDate, 4, u"DateFrom"},
        {u"JournalDateTo", u"Tímabil til", 3025793, ftDate, 4, u"DateTo"},
        {u"JournalLinkBatchID", u"Tengd skilagrein", 3027501, ftInteger, 4, u"LinkBatchId"},
};

// The target's type picks the accessor. A type without a case of its own is carried over as text.
void CopyBankLinkJournalValue(TvqField& target, const TvqField& source) {
  switch (target.DataType()) {
    case ftFloat:
      target.SetAsFloat(source.GetAsFloat());
      break;
    case ftDate:
      target.SetAsDate(source.GetAsDate());
      break;
    case ftInteger:
      target.SetAsInteger(source.GetAsInteger());
      break;
    default:
      target.SetAsString(source.GetAsString());
      break;
  }
}

}  // namespace

TTableORBankTransactionsRecords::TTableORBankTransactionsRecords()
    : TBoundTable(u"COMPANY", IDTABLEORBANKTRANSACTIONSRECORDS) {}

void TTableORBankTransactionsRecords::DoCreateFields() {
  TBoundTable::DoCreateFields();
  ORBankTransactionsRecordsObject& row = *Obj();
  row.MembershipCompany()->OnGetDisplayTextForValue = MembershipCompanyDisplayText;
  row.CompanyLinkType()->FieldOptions = foBookingCompanyType;
  HideField(row.NotUsed_BatchNumber());
  // Finds the field that DoCreateCalcFields adds, so the name must be spelled the same in both
  // places.
  fMembershipCompanyName = vqFieldByName(u"MembershipCompanyName", true);
}

void TTableORBankTransactionsRecords::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  AddLookupField(u"MembershipCompanyName", FormatCatalogMessage(u"Nafn félags", {}, 3026315),
                 ftString, 61, nullptr, false, 0, 0);
}

void TTableORBankTransactionsRecords::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  if (fMembershipCompanyName->Active()) {
    fMembershipCompanyName->SetAsString(
        DefaultDatabase(*this).MembershipCompanyName(Obj()->MembershipCompany()->GetAsString()));
  }
}

TTableORJournalBankTransLink::TTableORJournalBankTransLink()
    : TBoundTable(u"COMPANY", IDTABLEORJOURNALBANKTRANSLINK),
      fPostedHeads(new TTableORPostedJournalHead()) {}

TTableORJournalBankTransLink::~TTableORJournalBankTransLink() {
  // A database being freed frees the posted heads it holds itself.
  const bool destroying = Database() && Database()->Destroying();
  // Deleting heads that a dying database still holds would free them twice; heads attached to no
  // database have no other owner and are freed here.
  if (!destroying || fPostedHeads->Database() == nullptr) delete fPostedHeads;
}

TTableORPostedJournalHead& TTableORJournalBankTransLink::TableORPostedJournalHead() {
  OpenTableForDatabase(&DefaultDatabase(*this), fPostedHeads, false);
  return *fPostedHeads;
}

void TTableORJournalBankTransLink::DoCreateFields() {
  TBoundTable::DoCreateFields();
  for (size_t i = 0; i < kJournalFieldCount; ++i) {
    fJournalFields[i] = vqFieldByName(kBankLinkJournalFields[i].name, true);
  }
}

void TTableORJournalBankTransLink::DoCreateCalcFields() {
  TBoundTable::DoCreateCalcFields();
  for (const BankLinkJournalField& field : kBankLinkJournalFields) {
    AddLookupField(field.name, FormatCatalogMessage(field.label, {}, field.labelId), field.type,
                   field.size, nullptr, false, 0, 0);
  }
}

void TTableORJournalBankTransLink::DoOnCalcFields() {
  TBoundTable::DoOnCalcFields();
  bool anyActive = false;
  for (const TvqField* field : fJournalFields) anyActive = anyActive || field->Active();
  // Spares the journal look-up on every row when none of the journal fields is in use.
  if (!anyActive) return;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The copy below reads the current record of the company's shared head table, so it relies on
  // this call to put that table on the journal. Nothing that moves the table may come in between.
  // A link without a posted journal copies nothing.
  if (!company.ORPostedJournalExists(Obj()->JournalBatchID()->GetAsInteger(), false)) return;
  const TvqTable& heads = tables::ORPostedJournalHeadTable(company);
  for (size_t i = 0; i < kJournalFieldCount; ++i) {
    if (!fJournalFields[i]->Active()) continue;
    CopyBankLinkJournalValue(*fJournalFields[i],
                             *heads.vqFieldByName(kBankLinkJournalFields[i].headField, true));
  }
}

void TTableORJournalBankTransLink::InternalOpen() {
  // The heads follow the link table's database and are open before its own open runs;
  // InternalClose goes the opposite way.
  fPostedHeads->SetDatabase(Database());
  fPostedHeads->Open();
  TBoundTable::InternalOpen();
}

void TTableORJournalBankTransLink::InternalClose() {
  TBoundTable::InternalClose();
  fPostedHeads->Close();
}

}  // namespace brennic
