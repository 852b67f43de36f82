/*
 * Keeps the values, heads and lines of the variation registers consistent. A line table can be
 * tied to a head table through LinkMaster: each then points to the other, and the head's
 * after-scroll event sets the line table's range to the current head. Deleting a head uses that
 * link when there is one and otherwise opens a line table for the purpose. The duplicate checks
 * compare record ids or sequence numbers to tell another row from the one being validated.
 */
#include "tables/in/variation_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

constexpr int32_t kLinesOfHead = 0;  // PERSISTENT: INVALINE index 0 (HeadId, SequenceNumber)
constexpr int32_t kEveryMemo = -1;

void InCompanyFolder(TvqTable& table, const String& fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"COMPANY");
  table.UseCompany = true;
  table.SetTableID(tableId);
}

int32_t RecordIdOf(const TvqTable& table) { return table.RecordId()->GetAsInteger(); }

}  // namespace

// --- values ---

TTableINVariationText::TTableINVariationText() {
  InCompanyFolder(*this, u"INVATEXT.DAT", IDTABLEINVARIATIONTEXT);
}

void TTableINVariationText::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableINVariationText::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String code = fObj->Code()->GetAsString();
  // The exists call must come before the record ids are compared, because it is what puts the
  // company's shared text table on the row with this code. Validating record 7 again finds record
  // 7 and passes, while another row with the same code fails.
  if (code.empty()) {
    messages.Fail(u"Fylla þarf út auðkenni eiginleika.", 3039391, fObj->Code());
  } else if (company.INVariationTextExists(code, false) &&
             RecordIdOf(tables::INVariationTextTable(company)) != RecordIdOf(*this)) {
    messages.Fail(u"Þegar er til eiginleiki með þessu auðkenni.", 3039392, fObj->Code());
  }
  messages.RaiseIfAny();
}

bool TTableINVariationText::CanDelete(String& errorText) {
  if (!TvqTable::CanDelete(errorText)) return false;
  if (DefaultDatabase(*this).INVariationTextHasTransAction(fObj->Code()->GetAsString())) {
    errorText = FormatCatalogMessage(
        u"Ekki má fella þennan eiginleika vöruafbrigðis þar sem hann hefur skráningu.", {},
        3021237);
    return false;
  }
  return true;
}

// --- heads ---

TTableINVariationHead::TTableINVariationHead() {
  InCompanyFolder(*this, u"INVAHEAD.DAT", IDTABLEINVARIATIONHEAD);
}

TTableINVariationHead::~TTableINVariationHead() {
  // The line table can outlive this head, so it must drop its pointer before the memory goes.
  if (fLines != nullptr) fLines->LinkMaster(nullptr);
}

void TTableINVariationHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableINVariationHead::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String code = fObj->Code()->GetAsString();
  if (code.empty()) {
    messages.Fail(u"Fylla þarf út auðkenni.", 3021256, fObj->Code());
  } else if (company.INVariationHeadExists(code, false) &&
             RecordIdOf(tables::INVariationHeadTable(company)) != RecordIdOf(*this)) {
    messages.Fail(u"Þegar er til afbrigði með þessu auðkenni.", 3039393, fObj->Code());
  }
  messages.RaiseIfAny();
}

// Without a linked line table the lines are found by their head, so that none is left without
// one.
void TTableINVariationHead::InternalDelete() {
  const int32_t headId = RecordIdOf(*this);
  TransactionScope transaction(*Database());
  try {
    DefaultDatabase(*this).DeleteGeMemo(IDTABLEINVARIATIONHEAD, headId, Database(), kEveryMemo,
                                        kEveryMemo);
    if (fLines != nullptr) {
      // Delete leaves the table on the following row, so there is no Next; calling it would skip
      // every second line. The range set through the link limits the loop to this head's lines.
      for (fLines->First(); !fLines->Eof();) fLines->Delete();
    } else {
      DeleteLinesWithoutLinkedTable(headId);
    }
    // The head goes last, after its memo and lines, and Commit is reached only when all three
    // steps succeed.
    TvqTable::InternalDelete();
  } catch (...) {
    // A failed delete can leave the line table in the middle of an edit or insert, which is
    // cancelled before the error goes on to the caller.
    if (fLines != nullptr && (fLines->State() == dsEdit || fLines->State() == dsInsert)) {
      fLines->Cancel();
    }
    throw;
  }
  transaction.Commit();
}

void TTableINVariationHead::DeleteLinesWithoutLinkedTable(int32_t headId) {
  const auto lines = DefaultDatabase(*this).Factory(IDTABLEINVARIATIONLINE, u"COMPANY");
  lines->SetIndexNumber(kLinesOfHead);
  lines->SetRange({Variant::Integer(headId)});
  RestoreOnExit cancel([&lines] { lines->CancelRange(); });
  for (lines->First(); !lines->Eof();) lines->Delete();
}

// --- lines ---

TTableINVariationLine::TTableINVariationLine() {
  InCompanyFolder(*this, u"INVALINE.DAT", IDTABLEINVARIATIONLINE);
  SetSeqNumberIndexNumber(kLinesOfHead);
}

TTableINVariationLine::~TTableINVariationLine() {
  // Unlinking comes first, since the master's scroll handler captures this object. A database that
  // is being destroyed frees the own head itself, and a delete here would then free it twice.
  LinkMaster(nullptr);
  if (fOwnHead && !(Database() && Database()->Destroying())) delete fOwnHead;
}

void TTableINVariationLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableINVariationLine::LinkMaster(TTableINVariationHead* head) {
  if (head == fMaster) return;
  if (fMaster != nullptr) {
    fMaster->fLines = nullptr;
    fMaster->AfterScroll = nullptr;
    fMaster = nullptr;
    fPreviousAfterScroll = nullptr;
  }
  if (head == nullptr) return;
  fMaster = head;
  head->fLines = this;
  // The former handler is saved before it is replaced, so AfterMasterScroll can pass the event on.
  // Nothing is positioned here; the range comes with the head's next scroll.
  fPreviousAfterScroll = head->AfterScroll;
  head->AfterScroll = [this](DataSetCore& dataSet) { AfterMasterScroll(dataSet); };
}

void TTableINVariationLine::AfterMasterScroll(DataSetCore& dataSet) {
  if (fMaster != nullptr) {
    SetIndexNumber(kLinesOfHead);
    // Lower and upper bound are the same, so a head with record id 42 shows just the lines with
    // HeadId 42. The former handler runs afterwards and finds the lines already in place.
    const Variant headId = Variant::Integer(RecordIdOf(*fMaster));
    SetRange({headId}, {headId});
    First();
  }
  if (fPreviousAfterScroll) fPreviousAfterScroll(dataSet);
}

TTableINVariationHead& TTableINVariationLine::Head() {
  if (fMaster != nullptr) return *fMaster;
  if (fOwnHead == nullptr) {
    auto head = std::make_unique<TTableINVariationHead>();
    head->SetDatabase(Database());
    fOwnHead = head.release();
  }
  if (!fOwnHead->Active()) fOwnHead->Open();
  const int32_t headId = fObj->HeadId()->GetAsInteger();
  // The own head is moved only when it stands on another row, so repeated calls for lines of one
  // head need no new search. IsEmpty is tested first because an empty table has no record id to
  // compare.
  if (fOwnHead->IsEmpty() || RecordIdOf(*fOwnHead) != headId) {
    fOwnHead->SetIndexNumber(0);
    fOwnHead->Findkey({Variant::Integer(headId)});
  }
  return *fOwnHead;
}

void TTableINVariationLine::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  if (fMaster != nullptr) fObj->HeadId()->SetAsInteger(RecordIdOf(*fMaster));
}

void TTableINVariationLine::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  TValidationMessages messages(*this);
  const String code = fObj->HeadCode()->GetAsString();
  if (code.empty()) {
    messages.Fail(u"Skrá þarf inn eiginleika.", 3021258, fObj->HeadCode());
  } else if (!company.INVariationTextExists(code, false)) {
    messages.Fail(u"Þessi eiginleiki er ekki til.", 3021259, fObj->HeadCode());
  } else {
    const String headCode = Head().Obj()->Code()->GetAsString();
    const int32_t found = company.INVariationLineExists(headCode, code, false);
    if (found != 0 && found != fObj->SequenceNumber()->GetAsInteger()) {
      messages.Fail(u"Þegar er búið að skrá þennan eiginleika.", 3021260, fObj->HeadCode());
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
