#include "tables/do/do_journal_tables.h"

#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/me_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: the views the head's fields look up.
constexpr int32_t kViewDescriptions = 8204;
constexpr int32_t kViewGiftTypes = 11014;
constexpr int32_t kViewEventTypes = 11015;
constexpr int32_t kViewPaymentModes = 8455;

}  // namespace

TTableDoDonorJournalHead::TTableDoDonorJournalHead() {
  SetUpCompanyTable(*this, IDTABLEDOJOURNALHEAD);
}

const TableClassInfo* TTableDoDonorJournalHead::DetailTableClass() const {
  const bool posted = TableID() == IDTABLEDOPOSTEDJOURNALHEAD;
  return FindTableClassByName(posted ? u"_TTableDoPostedDonorJournalLine"
                                     : u"_TTableDoDonorJournalLine");
}

void TTableDoDonorJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Description()->Viewid = kViewDescriptions;
  fObj->Fund()->Viewid = IDTABLEDOFUNDS;
  fObj->Appeal()->Viewid = IDTABLEDOAPPEALS;
  fObj->GiftType()->Viewid = kViewGiftTypes;
  fObj->Event()->Viewid = kViewEventTypes;
  fObj->PaymentMode()->Viewid = kViewPaymentModes;
}

TTableDoPostedDonorJournalHead::TTableDoPostedDonorJournalHead() {
  SetUpCompanyTable(*this, IDTABLEDOPOSTEDJOURNALHEAD);
}

void TTableDoPostedDonorJournalHead::DoCreateFields() {
  TTableDoDonorJournalHead::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

TTableDoDonorJournalLine::TTableDoDonorJournalLine() {
  SetUpCompanyTable(*this, IDTABLEDOJOURNALLINE);
  SetSeqNumberIndexNumber(0);
}

void TTableDoDonorJournalLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableDoPostedDonorJournalLine::TTableDoPostedDonorJournalLine() {
  SetUpCompanyTable(*this, IDTABLEDOPOSTEDJOURNALLINE);
}

void TTableDoPostedDonorJournalLine::DoCreateFields() {
  TTableDoDonorJournalLine::DoCreateFields();
  BindRecordObject(*this, fPostedObj);
}

}  // namespace brennic
