#include "tables/ge/time_clock_tables.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/company_table_setup.h"
#include "tables/ge/ge_codes.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: where the register keeps a stamp's memo, and its size as the table defines it.
constexpr int32_t kMemoMiscId = 100;
constexpr int32_t kMemoPageId = 100;
constexpr int32_t kMemoTextSize = 2001;
constexpr int32_t kStampNameSize = 41;
constexpr int32_t kTransTypeDescSize = 31;
constexpr int32_t kPaymentCodeSize = 4;
constexpr int32_t kTransTypeDim1Size = 12;
// The memo delete's "every memo and page of the record".
constexpr int32_t kTimeClockAllMemos = -1;

// The display labels' message ids, which differ between the open and the completed stamps.
struct StampLabelIds {
  int32_t memoText, employeeName, transTypeDesc, transTypeColor, transTypePaymCode,
      transTypeDim1;
};
constexpr StampLabelIds kOpenStampLabels{3041243, 3037564, 3041866, 3041867, 3042844, 3042845};
constexpr StampLabelIds kCompletedStampLabels{3041244, 3044491, 3044492,
                                              3044493, 3044494, 3044495};

void AddCalculated(TvqTable& table, const char16_t* name, const String& text, int32_t messageId,
                   TFieldType type, int32_t size) {
  table.AddLookupField(name, FormatCatalogMessage(text, {}, messageId), type, size, nullptr, false,
                       0, 0);
}

void AddStampFields(TvqTable& table, const StampLabelIds& ids) {
  AddCalculated(table, u"MemoText", u"Lýsing stimplunar", ids.memoText, ftString, kMemoTextSize);
  AddCalculated(table, u"EmployeeName", u"Nafn starfsmanns", ids.employeeName, ftString,
                kStampNameSize);
  AddCalculated(table, u"TransTypeDesc", u"Tegund stimplunar-lýsing", ids.transTypeDesc, ftString,
                kTransTypeDescSize);
  AddCalculated(table, u"TransTypeColor", u"Tegund stimplunar-litur", ids.transTypeColor,
                ftInteger, 4);
  AddCalculated(table, u"TransTypePaymCode", u"Teg. stimplunar-launaliður", ids.transTypePaymCode,
                ftString, kPaymentCodeSize);
  AddCalculated(table, u"TransTypeDim1", u"Teg. stimplunar-deild", ids.transTypeDim1, ftString,
                kTransTypeDim1Size);
}

void BindStampFields(TvqTable& table, TimeClockStampFields& calc) {
  calc.fMemoText = table.vqFieldByName(u"MemoText", true);
  calc.fMemoText->RecordModifiedOnChange = true;
  calc.fMemoText->SetActive(true);
  calc.fEmployeeName = table.vqFieldByName(u"EmployeeName", true);
  calc.fTransTypeDesc = table.vqFieldByName(u"TransTypeDesc", true);
  calc.fTransTypeColor = table.vqFieldByName(u"TransTypeColor", true);
  calc.fTransTypeColor->FieldOptions = foColorCombox;
  calc.fTransTypePaymCode = table.vqFieldByName(u"TransTypePaymCode", true);
  calc.fTransTypeDim1 = table.vqFieldByName(u"TransTypeDim1", true);
}

// A calculated field the class adds only under a switch; null without it.
TvqField* OptionalField(TvqTable& table, const char16_t* name) {
  return dynamic_cast<TvqField*>(table.FindField(name));
}

bool IsActive(const TvqField* field) { return field != nullptr && field->Active(); }

void CalcStampFields(TvqDefaultDatabase& company, const TimeClockStampFields& calc,
                     const String& employee, int32_t transType) {
  if (IsActive(calc.fEmployeeName)) calc.fEmployeeName->SetAsString(company.EmployeeName(employee));
  if (IsActive(calc.fTransTypeDesc)) {
    calc.fTransTypeDesc->SetAsString(company.GeTransTypeDescription(transType));
  }
  if (IsActive(calc.fTransTypeColor)) {
    calc.fTransTypeColor->SetAsInteger(company.GeTransTypeColor(transType));
  }
  if ((IsActive(calc.fTransTypePaymCode) || IsActive(calc.fTransTypeDim1)) &&
      company.GeTransTypeExists(transType, false)) {
    TvqTable& types = tables::GeTransTypeTable(company);
    calc.fTransTypePaymCode->SetAsString(types.vqFieldByName(u"GeneralPaymentCode")->GetAsString());
    calc.fTransTypeDim1->SetAsString(types.vqFieldByName(u"Dim1")->GetAsString());
  }
}

// Fills an active memo field from the register and marks it unchanged.
void LookUpMemo(TvqTable& table, TvqField* memoText) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (!IsActive(memoText) || company == nullptr) return;
  memoText->SetAsString(company->GetGeMemo(table.TableID(), table.RecordId()->GetAsInteger(),
                                           kMemoMiscId, kMemoPageId));
  memoText->SetModified(false);
}

// Adds the line of the stamp-in date and time and the text to the memo field.
void AddStampLine(TvqField& memoText, TvqField& stampInDate, TvqField& stampInTime,
                  const String& text) {
  String memo = memoText.GetAsString();
  if (!memo.empty()) memo += u"\n";
  memo += stampInDate.GetAsString() + u" " + stampInTime.GetAsString() + u" - " + text;
  memoText.SetAsString(memo);
}

// After the post, outside its transaction: a failing write leaves the stamp posted and
// reaches the caller.
void WriteMemo(TvqTable& table, const String& memo) {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (company == nullptr) return;
  company->InsertUpdateGeMemo(table.TableID(), table.RecordId()->GetAsInteger(), kMemoMiscId,
                              kMemoPageId, memo, ge::kMemoPrintWithLine, table.Database());
}

}  // namespace

double PackedTimeInHours(uint32_t packedTime) {
  const TTimeTypeRec parts = TimeRecParts(packedTime);
  return parts.Hour + parts.Min / 60.0 + parts.Sec / 3600.0 + parts.hSec / 360000.0;
}

// --- open stamps ---

TTableGEOpenTimeClock::TTableGEOpenTimeClock() { SetUpCompanyTable(*this, IDTABLEGEOPENTIMECLOCK); }

void TTableGEOpenTimeClock::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  BindStampFields(*this, fCalc);
  fDim1Name = OptionalField(*this, u"Dim1Name");
  fDim2Name = OptionalField(*this, u"Dim2Name");
  fJobName = OptionalField(*this, u"JobName");
  fPhaseName = OptionalField(*this, u"PhaseName");
  fObj->Employee()->Viewid = IDTABLEGEEMPLOYEES;
  fObj->TransType()->Viewid = IDTABLEGETRANSTYPE;
  fObj->Dim1()->Viewid = IDTABLEGEDIMENSION1;
  fObj->Dim2()->Viewid = IDTABLEGEDIMENSION2;
  fObj->Dim3()->Viewid = IDTABLEGEDIMENSION3;
  fObj->JobNumber()->Viewid = IDTABLEPJJOB;
  fObj->PhaseId()->Viewid = IDTABLEPJPHASES;
  fObj->TaskId()->Viewid = IDTABLEPJTASKS;
  fObj->ReasonCodeId()->Viewid = IDTABLEGEREASONCODES;
}

void TTableGEOpenTimeClock::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddStampFields(*this, kOpenStampLabels);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  if (company->TimeClockUseDim1()) {
    AddCalculated(*this, u"Dim1Name", u"Deildarheiti", 3038619, ftString, kStampNameSize);
  }
  if (company->TimeClockUseDim2()) {
    AddCalculated(*this, u"Dim2Name", u"Heiti verkefnis", 3038620, ftString, kStampNameSize);
  }
  if (company->TimeClockUseProject()) {
    AddCalculated(*this, u"JobName", u"Verklýsing", 3038621, ftString, kStampNameSize);
  }
  if (company->TimeClockUseProjectPhaeses()) {
    AddCalculated(*this, u"PhaseName", u"Verkþáttarlýsing", 3038622, ftString, kStampNameSize);
  }
}

void TTableGEOpenTimeClock::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  CalcStampFields(*company, fCalc, fObj->Employee()->GetAsString(),
                  fObj->TransType()->GetAsInteger());
  if (IsActive(fDim1Name)) fDim1Name->SetAsString(company->Dim1Name(fObj->Dim1()->GetAsString()));
  if (IsActive(fDim2Name)) fDim2Name->SetAsString(company->Dim2Name(fObj->Dim2()->GetAsString()));
  if (IsActive(fJobName)) fJobName->SetAsString(company->JobName(fObj->JobNumber()->GetAsString()));
  if (IsActive(fPhaseName)) {
    fPhaseName->SetAsString(company->PjPhaseName(fObj->PhaseId()->GetAsString()));
  }
}

void TTableGEOpenTimeClock::DoFieldChange(TvqField& field) {
  TvqTable::DoFieldChange(field);
  if (&field != fObj->Employee() || !fObj->Dim1()->GetAsString().empty()) return;
  fObj->Dim1()->SetAsString(DefaultDatabase(*this).EmployeeDim1(field.GetAsString()));
}

void TTableGEOpenTimeClock::DoLookupFields() {
  TvqTable::DoLookupFields();
  LookUpMemo(*this, fCalc.fMemoText);
}

void TTableGEOpenTimeClock::InternalOpen() {
  TvqTable::InternalOpen();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (!company.TimeClockUseDim1()) HideField(fObj->Dim1());
  if (!company.TimeClockUseDim2()) HideField(fObj->Dim2());
  if (!company.TimeClockUseProject()) HideField(fObj->JobNumber());
  if (!company.TimeClockUseProjectPhaeses()) HideField(fObj->PhaseId());
  HideField(fObj->Dim3());
  HideField(fObj->TaskId());
}

void TTableGEOpenTimeClock::InternalPost() {
  const String text = fObj->Text()->GetAsString();
  const bool addLine = fCalc.fMemoText != nullptr && !text.empty();
  if (addLine) AddStampLine(*fCalc.fMemoText, *fObj->StampInDate(), *fObj->StampInTime(), text);
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = addLine ? fCalc.fMemoText->GetAsString() : String();
  TvqTable::InternalPost();
  if (addLine) WriteMemo(*this, memo);
}

void TTableGEOpenTimeClock::InternalDelete() {
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  const int32_t recordId = RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    if (company != nullptr) {
      company->DeleteGeMemo(IDTABLEGEOPENTIMECLOCK, recordId, Database(), kTimeClockAllMemos,
                            kTimeClockAllMemos);
    }
    TvqTable::InternalDelete();
  });
}

void TTableGEOpenTimeClock::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  if (Trim(fObj->Employee()->GetAsString()).empty()) {
    messages.Fail(u"Nauðsynlegt að velja starfsmann", 3037429, fObj->Employee());
  }
  messages.RaiseIfAny();
}

// --- completed and posted stamps ---

TTableGETimeClockTrans::TTableGETimeClockTrans() {
  SetUpCompanyTable(*this, IDTABLEGETIMECLOCKTRANSACTIONS);
}

TTableGEPTimeClockTrans::TTableGEPTimeClockTrans() {
  SetUpCompanyTable(*this, IDTABLEGEPTIMECLOCKTRANSACTIONS);
}

void TTableGETimeClockTrans::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  BindStampFields(*this, fCalc);
  fWorkingTimeDouble = vqFieldByName(u"WorkingTimeDouble", true);
  fObj->Employee()->Viewid = IDTABLEGEEMPLOYEES;
  fObj->TransType()->Viewid = IDTABLEGETRANSTYPE;
}

void TTableGETimeClockTrans::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddStampFields(*this, kCompletedStampLabels);
  AddCalculated(*this, u"WorkingTimeDouble", u"Vinnutími(reikn)", 3047904, ftFloat, 8);
}

void TTableGETimeClockTrans::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company != nullptr) {
    CalcStampFields(*company, fCalc, fObj->Employee()->GetAsString(),
                    fObj->TransType()->GetAsInteger());
  }
  if (IsActive(fWorkingTimeDouble)) {
    fWorkingTimeDouble->SetAsFloat(PackedTimeInHours(fObj->WorkingTime()->GetAsTime()));
  }
}

void TTableGETimeClockTrans::DoLookupFields() {
  TvqTable::DoLookupFields();
  LookUpMemo(*this, fCalc.fMemoText);
}

void TTableGETimeClockTrans::InternalPost() {
  const bool leaveMemoLineOut = fLeaveMemoLineOut;
  fLeaveMemoLineOut = false;
  TvqField* memoText = fCalc.fMemoText;
  bool memoChanged = memoText != nullptr && memoText->Modified();
  const String text = fObj->Text()->GetAsString();
  if (memoText != nullptr && !text.empty() && !leaveMemoLineOut) {
    AddStampLine(*memoText, *fObj->StampInDate(), *fObj->StampInTime(), text);
    memoChanged = true;
  }
  // The write reads the row back into the buffer: the memo is taken before it.
  const String memo = memoChanged ? memoText->GetAsString() : String();
  TvqTable::InternalPost();
  if (memoChanged) WriteMemo(*this, memo);
}

}  // namespace brennic
