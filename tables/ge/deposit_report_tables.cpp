#include "tables/ge/deposit_report_tables.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/address_checks.h"
#include "foundation/messages.h"
#include "foundation/random_texts.h"
#include "platform/exception.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ar_records.h"
#include "tables/ar/customer_table.h"
#include "tables/company_table_setup.h"
#include "tables/ge/deposit_barcode_tables.h"
#include "tables/ge/ge_helpers.h"
#include "tables/ge/hidden_field.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the lines are numbered on index 0 (HeadId, SequenceNumber); registers, bar codes
// and sums are found on index 1; the report types and total types stored in the rows.
constexpr int32_t kLinesByHeadIndex = 0;
constexpr int32_t kKeyIndex = 1;
constexpr int32_t kViewEmailAddresses = 1031;
constexpr int32_t kReportTypeCopy = 0;
constexpr int32_t kReportTypeReversal = 3;
constexpr int32_t kTotalDeleted = 0;
constexpr int32_t kTotalReported = 2;
// PERSISTENT: the record manager's answers to an insert whose key a row has already, and to a
// write of a row that changed since it was read.
constexpr int32_t kStatusDuplicateKey = 5;
constexpr int32_t kStatusChangedSinceRead = 80;
constexpr int kSumWriteAttempts = 5;
constexpr int32_t kCustomerNameSize = 31;
constexpr int32_t kBarcodeDescriptionSize = 51;
// Customers of record type 2 and up are no ordinary customers.
constexpr bool kWithTypeCheck = false;

template <class T>
void OpenMember(TvqTable& owner, T*& member) {
  if (member == nullptr) {
    member = new T();
    T** at = &member;
    member->SetLinkToVarible([at] { *at = nullptr; });
  }
  if (member->Active()) return;
  member->SetDatabase(owner.Database());
  member->Open();
}

template <class T>
void FreeMember(TvqTable& owner, T*& member) {
  if (member != nullptr && !(owner.Database() && owner.Database()->Destroying())) delete member;
  member = nullptr;
}

template <class T>
std::unique_ptr<T> OpenPrivate(TvqTable& owner) {
  auto table = std::make_unique<T>();
  table->SetDatabase(owner.Database());
  table->Open();
  return table;
}

bool FindBarcode(TTableGeReBarcodes& barcodes, const String& barcode) {
  barcodes.SetIndexNumber(kKeyIndex);
  return !barcode.empty() && barcodes.Findkey({Variant::Str(barcode)});
}

String BarcodeDescriptionLabel() {
  return FormatCatalogMessage(u"Strikamerki - lýsing", {}, 3048597);
}

// The sum row of the key on index 1, current in sums; false when there is none.
bool FindSum(TTableGeReDMSum& sums, const String& barcode, const String& period,
             int32_t totalType) {
  sums.SetIndexNumber(kKeyIndex);
  return sums.Findkey({Variant::Str(barcode), Variant::Str(period), Variant::Integer(totalType)});
}

void CancelQuietly(TvqTable& table) {
  try {
    table.Cancel();
  } catch (...) {
    // The first failure is the one the caller must see.
  }
}

// Adds quantity to the current sum row under its waiting record lock: without the lock two
// processes that read the row at once would both write their own total over it.
void AddToCurrentSum(TTableGeReDMSum& sums, double quantity) {
  const TvqTableBookmark lock = sums.Lock(lmM_WAIT_LOCK);
  try {
    sums.Edit();  // the row as the lock read it
    TvqField* total = sums.Obj()->Quantity();
    total->SetAsFloat(total->GetAsFloat() + quantity);
    sums.Post();
  } catch (...) {
    CancelQuietly(sums);
    try {
      sums.UnLock(lock);
    } catch (...) {
      // As above.
    }
    throw;
  }
  sums.UnLock(lock);
}

// Inserts the sum row with quantity; false when another process made the row meanwhile (nothing
// written then).
bool InsertSum(TTableGeReDMSum& sums, const String& barcode, const String& period, double quantity,
               int32_t totalType) {
  try {
    sums.Insert();
    sums.Obj()->Barcode()->SetAsString(barcode);
    sums.Obj()->Period()->SetAsString(period);
    sums.Obj()->TotalType()->SetAsInteger(totalType);
    sums.Obj()->Quantity()->SetAsFloat(quantity);
    sums.Post();
  } catch (const EvqDatabaseError& e) {
    CancelQuietly(sums);
    if (e.ErrorNumber() != kStatusDuplicateKey) throw;
    return false;
  } catch (...) {
    CancelQuietly(sums);
    throw;
  }
  return true;
}

}  // namespace

// --- customers ---

void TTableGeReDMCustomers::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  Obj()->Number()->Viewid = IDTABLEARCUSTOMERS;
  Obj()->Email()->Viewid = kViewEmailAddresses;
  fCustomerName = vqFieldByName(u"CustomerName", true);
}

void TTableGeReDMCustomers::DoCreateCalcFields() {
  TDefaultRecordTable::DoCreateCalcFields();
  AddLookupField(u"CustomerName", u"Nafn", ftString, kCustomerNameSize, nullptr, false, 0, 0);
}

void TTableGeReDMCustomers::DoFieldChange(TvqField& field) {
  TDefaultRecordTable::DoFieldChange(field);
  if (&field != Obj()->Number()) return;
  auto customers = OpenPrivate<TTableARCustomer>(*this);
  customers->SetIndexNumber(kKeyIndex);
  if (!customers->Findkey({Variant::Str(field.GetAsString())})) return;
  Obj()->Email()->SetAsString(customers->Obj()->Email()->GetAsString());
  Obj()->PhoneMobile()->SetAsString(customers->Obj()->PhoneMobile()->GetAsString());
}

void TTableGeReDMCustomers::DoLookupFields() {
  TDefaultRecordTable::DoLookupFields();
  if (fCustomerName == nullptr || !fCustomerName->Active()) return;
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  fCustomerName->SetAsString(company ? company->CustomerName(Obj()->Number()->GetAsString())
                                     : String());
}

void TTableGeReDMCustomers::Validate(StringList* warningMessage) {
  TDefaultRecordTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase* company = ge::CompanyOf(*this);
  TvqField* number = Obj()->Number();
  if (company == nullptr ||
      !company->ARCustomerExists(number->GetAsString(), false, kWithTypeCheck)) {
    messages.FailFormatted(u"Skuldunautur er ekki til.", number);
  }
  const String email = Obj()->Email()->GetAsString();
  if (!email.empty() && !IsValidEmailList(email)) {
    messages.FailFormatted(u"Netfang er ekki á réttu formi.", Obj()->Email());
  }
  messages.RaiseIfAny();
}

void TTableGeReDMWEBUsers::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  HideFromDisplay(*Obj()->Password());
}

// --- sums ---

TTableGeReDMSum::~TTableGeReDMSum() { FreeMember(*this, fTableGeReBarcodes); }

void TTableGeReDMSum::DoCreateFields() {
  TDefaultRecordTable::DoCreateFields();
  Obj()->Barcode()->Viewid = IDTABLEGEREBARCODES;
  fBarcodeDescription = vqFieldByName(u"BarcodeDescription", true);
}

void TTableGeReDMSum::DoCreateCalcFields() {
  TDefaultRecordTable::DoCreateCalcFields();
  AddLookupField(u"BarcodeDescription", BarcodeDescriptionLabel(), ftString,
                 kBarcodeDescriptionSize, nullptr, false, 0, 0);
}

void TTableGeReDMSum::InternalOpen() {
  TDefaultRecordTable::InternalOpen();
  OpenMember(*this, fTableGeReBarcodes);
}

void TTableGeReDMSum::DoOnCalcFields() {
  TDefaultRecordTable::DoOnCalcFields();
  if (fBarcodeDescription == nullptr || !fBarcodeDescription->Active() ||
      fTableGeReBarcodes == nullptr) {
    return;
  }
  if (FindBarcode(*fTableGeReBarcodes, Obj()->Barcode()->GetAsString())) {
    fBarcodeDescription->SetAsString(fTableGeReBarcodes->Obj()->Description()->GetAsString());
  }
}

// --- lines ---

TTableGeReDMLine::TTableGeReDMLine() {
  SetUpCompanyTable(*this, IDTABLEGEREDMLINE);
  SetSeqNumberIndexNumber(kLinesByHeadIndex);
}

TTableGeReDMLine::~TTableGeReDMLine() {
  FreeMember(*this, SumTable);
  FreeMember(*this, fTableGeReBarcodes);
}

void TTableGeReDMLine::DoCreateFields() {
  BaseLineTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Barcode()->Viewid = IDTABLEGEREBARCODES;
  fBarcodeDescription = vqFieldByName(u"BarcodeDescription", true);
}

void TTableGeReDMLine::DoCreateCalcFields() {
  BaseLineTable::DoCreateCalcFields();
  AddLookupField(u"BarcodeDescription", BarcodeDescriptionLabel(), ftString,
                 kBarcodeDescriptionSize, nullptr, false, 0, 0);
}

void TTableGeReDMLine::InternalOpen() {
  BaseLineTable::InternalOpen();
  OpenMember(*this, SumTable);
  OpenMember(*this, fTableGeReBarcodes);
}

void TTableGeReDMLine::DoOnCalcFields() {
  BaseLineTable::DoOnCalcFields();
  if (fBarcodeDescription == nullptr || !fBarcodeDescription->Active() ||
      fTableGeReBarcodes == nullptr) {
    return;
  }
  const String barcode = fObj->Barcode()->GetAsString();
  if (barcode.empty()) return;
  fBarcodeDescription->SetAsString(FormatCatalogMessage(u"-- Ekki á skrá --", {}, 3048598));
  if (FindBarcode(*fTableGeReBarcodes, barcode)) {
    fBarcodeDescription->SetAsString(fTableGeReBarcodes->Obj()->Description()->GetAsString());
  }
}

BaseHeadTable& TTableGeReDMLine::Head() {
  if (MasterTable() != nullptr) return *MasterTable();
  return *GetMaster(*FindTableClassByName(u"_TTableGeReDMHead"));
}

String TTableGeReDMLine::HeadPeriod() { return Head().vqFieldByName(u"Period")->GetAsString(); }

void TTableGeReDMLine::UpdateDepositSum(const String& barcode, const String& period,
                                        double quantity, int32_t totalType) {
  OpenMember(*this, SumTable);
  TTableGeReDMSum& sums = *SumTable;
  RunInTransaction(*Database(), [&] {
    for (int attempt = 1;; ++attempt) {
      try {
        if (FindSum(sums, barcode, period, totalType)) {
          AddToCurrentSum(sums, quantity);
          return;
        }
        if (InsertSum(sums, barcode, period, quantity, totalType)) return;
        // Another process made the row: add to it on the next round.
      } catch (const EvqDatabaseError& e) {
        // The row changed between the read and the lock: read it again.
        if (e.ErrorNumber() != kStatusChangedSinceRead || attempt == kSumWriteAttempts) throw;
      }
      if (attempt == kSumWriteAttempts) {
        throw Exception(u"The deposit sum of " + barcode + u" could not be written.");
      }
    }
  });
}

void TTableGeReDMLine::InternalPost() {
  const String period = HeadPeriod();
  RunInTransaction(*Database(), [&] {
    if (State() == dsEdit) {
      const TDataSetState saved = SetTempState(dsOldValue);
      String oldBarcode;
      double oldQuantity = 0;
      try {
        oldBarcode = fObj->Barcode()->GetAsString();
        oldQuantity = fObj->Quantity()->GetAsFloat();
      } catch (...) {
        RestoreState(saved);
        throw;
      }
      RestoreState(saved);
      UpdateDepositSum(oldBarcode, period, -oldQuantity, kTotalReported);
    }
    UpdateDepositSum(fObj->Barcode()->GetAsString(), period, fObj->Quantity()->GetAsFloat(),
                     kTotalReported);
    BaseLineTable::InternalPost();
  });
}

void TTableGeReDMLine::InternalDelete() {
  const String period = HeadPeriod();
  RunInTransaction(*Database(), [&] {
    UpdateDepositSum(fObj->Barcode()->GetAsString(), period, -fObj->Quantity()->GetAsFloat(),
                     kTotalReported);
    BaseLineTable::InternalDelete();
  });
}

void TTableGeReDMLine::Validate(StringList* warningMessage) {
  BaseLineTable::Validate(warningMessage);
  fObj->BarcodeNotRegistered()->SetAsBoolean(false);
  fObj->BorrowedFromCustomer()->SetAsString(String());
  fObj->NotValid()->SetAsBoolean(false);
  TValidationMessages messages(*this);
  const String barcode = fObj->Barcode()->GetAsString();
  if (barcode.empty()) {
    messages.FailFormatted(u" Strikamerki má ekki vanta.", fObj->Barcode());
  } else {
    OpenMember(*this, fTableGeReBarcodes);
    if (FindBarcode(*fTableGeReBarcodes, barcode)) {
      const String owner = fTableGeReBarcodes->Obj()->Owner()->GetAsString();
      if (owner != Head().vqFieldByName(u"CustomerNumber")->GetAsString()) {
        if (warningMessage != nullptr) {
          warningMessage->Add(barcode + u" Strikamerki tilheyrir öðrum ábyrgðaraðila.");
        }
        fObj->BorrowedFromCustomer()->SetAsString(owner.empty() ? String(u"- Enginn -") : owner);
        fObj->NotValid()->SetAsBoolean(true);
      }
    } else {
      if (warningMessage != nullptr)
        warningMessage->Add(barcode + u" Strikamerki ekki til á skrá.");
      fObj->BarcodeNotRegistered()->SetAsBoolean(true);
      fObj->NotValid()->SetAsBoolean(true);
    }
  }
  messages.RaiseIfAny();
}

// --- heads ---

TTableGeReDMHead::TTableGeReDMHead() { SetUpCompanyTable(*this, IDTABLEGEREDMHEAD); }

const TableClassInfo* TTableGeReDMHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableGeReDMLine");
}

void TTableGeReDMHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->CustomerNumber()->Viewid = IDTABLEGEREDMCUSTOMER;
  fObj->Period()->Viewid = IDTABLEGEREDMPERIOD;
  fObj->Email()->Viewid = kViewEmailAddresses;
}

void TTableGeReDMHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  fObj->GuidValue()->SetAsString(NewGuidText());
}

void TTableGeReDMHead::DoFieldChange(TvqField& field) {
  BaseHeadTable::DoFieldChange(field);
  if (&field != fObj->CustomerNumber()) return;
  auto customers = OpenPrivate<TTableGeReDMCustomers>(*this);
  customers->SetIndexNumber(kKeyIndex);
  if (!customers->Findkey({Variant::Str(field.GetAsString())})) return;
  fObj->Email()->SetAsString(customers->Obj()->Email()->GetAsString());
  fObj->PhoneMobile()->SetAsString(customers->Obj()->PhoneMobile()->GetAsString());
}

void TTableGeReDMHead::ForEachLine(const std::function<void(TTableGeReDMLine&)>& visit) {
  auto lines = OpenPrivate<TTableGeReDMLine>(*this);
  lines->SetIndexNumber(kLinesByHeadIndex);
  lines->SetRange({RecordId()->GetAsVariant()});
  for (lines->First(); !lines->Eof(); lines->Next()) visit(*lines);
}

void TTableGeReDMHead::InternalPost() {
  RunInTransaction(*Database(), [&] {
    if (State() == dsEdit) {
      const TDataSetState saved = SetTempState(dsOldValue);
      bool wasDeleted = false;
      String oldPeriod;
      try {
        wasDeleted = fObj->Deleted()->GetAsBoolean();
        oldPeriod = fObj->Period()->GetAsString();
      } catch (...) {
        RestoreState(saved);
        throw;
      }
      RestoreState(saved);
      const bool deleted = fObj->Deleted()->GetAsBoolean();
      const String period = fObj->Period()->GetAsString();
      if (deleted != wasDeleted) {
        // Added when the report is marked deleted and taken away when the mark goes, so that
        // undoing a delete leaves the total as it was. A period change in the same post is not
        // carried over.
        const double sign = deleted ? 1 : -1;
        ForEachLine([&](TTableGeReDMLine& line) {
          line.UpdateDepositSum(line.Obj()->Barcode()->GetAsString(), period,
                                sign * line.Obj()->Quantity()->GetAsFloat(), kTotalDeleted);
        });
      } else if (period != oldPeriod) {
        ForEachLine([&](TTableGeReDMLine& line) {
          const String barcode = line.Obj()->Barcode()->GetAsString();
          const double quantity = line.Obj()->Quantity()->GetAsFloat();
          line.UpdateDepositSum(barcode, oldPeriod, -quantity, kTotalReported);
          line.UpdateDepositSum(barcode, period, quantity, kTotalReported);
        });
      }
    }
    BaseHeadTable::InternalPost();
  });
}

void TTableGeReDMHead::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    if (!DetailActive()) {
      if (TvqDefaultDatabase* company = ge::CompanyOf(*this)) {
        // Each line's own delete takes its quantity from the sums.
        company->TableDeleteTransactions(
            [] { return static_cast<TvqTable*>(new TTableGeReDMLine()); }, kLinesByHeadIndex,
            {RecordId()->GetAsVariant()}, this);
      }
    }
    BaseHeadTable::InternalDelete();
  });
}

int32_t TTableGeReDMHead::CopyReport() { return CopyOrReverse(kReportTypeCopy, 1); }

int32_t TTableGeReDMHead::ReverseReport() { return CopyOrReverse(kReportTypeReversal, -1); }

int32_t TTableGeReDMHead::CopyOrReverse(int32_t reportType, double factor) {
  const bool reversal = reportType == kReportTypeReversal;
  const int32_t currentId = RecordId()->GetAsInteger();
  return RunInTransaction(*Database(), [&] {
    auto heads = OpenPrivate<TTableGeReDMHead>(*this);
    GeReDMHeadObject& to = *heads->Obj();
    heads->Insert();
    for (auto [from, into] : {std::pair{fObj->CustomerNumber(), to.CustomerNumber()},
                              {fObj->Period(), to.Period()},
                              {fObj->Email(), to.Email()},
                              {fObj->PhoneMobile(), to.PhoneMobile()},
                              {fObj->Notification(), to.Notification()}}) {
      into->SetAsVariant(from->GetAsVariant());
    }
    to.ReportType()->SetAsInteger(reportType);
    (reversal ? to.ReversalRecordId() : to.CopyRecordId())->SetAsInteger(currentId);
    heads->Post();
    const int32_t newId = heads->RecordId()->GetAsInteger();

    auto lines = OpenPrivate<TTableGeReDMLine>(*this);
    lines->ActiveMaster(heads.get(), true);
    ForEachLine([&](TTableGeReDMLine& line) {
      lines->Insert();
      lines->Obj()->Barcode()->SetAsString(line.Obj()->Barcode()->GetAsString());
      lines->Obj()->Quantity()->SetAsFloat(factor * line.Obj()->Quantity()->GetAsFloat());
      lines->Post();
    });
    lines->ActiveMaster(nullptr, false);

    Edit();
    if (reversal) fObj->ReversalRecordId()->SetAsInteger(newId);
    Post();
    return newId;
  });
}

void TTableGeReDMHead::ValidateLinesBeforeDisplay() {
  ForEachLine([](TTableGeReDMLine& line) {
    line.Edit();
    line.Validate(nullptr);
    line.Post();
  });
}

}  // namespace brennic
