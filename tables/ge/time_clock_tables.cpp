#include "tables/ge/time_clock_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"

namespace brennic {
namespace {

// PERSISTENT: where the register keeps a stamp's memo, and its size as the table defines it.
constexpr int32_t kMemoMiscId = 100;
constexpr int32_t kMemoPageId = 100;
constexpr int32_t kMemoTextSize = 2001;
constexpr int32_t kMemoAction = 1;

}  // namespace

TTableGETimeClockTrans::TTableGETimeClockTrans() {
  SetUpCompanyTable(*this, IDTABLEGETIMECLOCKTRANSACTIONS);
}

TTableGEPTimeClockTrans::TTableGEPTimeClockTrans() {
  SetUpCompanyTable(*this, IDTABLEGEPTIMECLOCKTRANSACTIONS);
}

void TTableGETimeClockTrans::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;
  fMemoText->SetActive(true);
}

void TTableGETimeClockTrans::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", FormatCatalogMessage(u"Lýsing stimplunar", {}, 3041244), ftString,
                 kMemoTextSize, nullptr, false, 0, 0);
}

void TTableGETimeClockTrans::DoLookupFields() {
  TvqTable::DoLookupFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (fMemoText == nullptr || !fMemoText->Active() || company == nullptr) return;
  fMemoText->SetAsString(
      company->GetGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId, kMemoPageId));
  fMemoText->SetModified(false);
}

void TTableGETimeClockTrans::InternalPost() {
  const bool leaveMemoLineOut = fLeaveMemoLineOut;
  fLeaveMemoLineOut = false;
  bool memoChanged = fMemoText != nullptr && fMemoText->Modified();
  const String text = fObj->Text()->GetAsString();
  if (fMemoText != nullptr && !text.empty() && !leaveMemoLineOut) {
    String memo = fMemoText->GetAsString();
    if (!memo.empty()) memo += u"\n";
    memo += fObj->StampInDate()->GetAsString() + u" " + fObj->StampInTime()->GetAsString() +
            u" - " + text;
    fMemoText->SetAsString(memo);
    memoChanged = true;
  }
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? fMemoText->GetAsString() : String();
  TvqTable::InternalPost();
  // Outside the post: a failing memo write leaves the stamp posted and reaches the caller.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (memoChanged && company != nullptr) {
    company->InsertUpdateGeMemo(TableID(), RecordId()->GetAsInteger(), kMemoMiscId, kMemoPageId,
                                memo, kMemoAction, Database());
  }
}

}  // namespace brennic
